// The inbox screen over 30 seasons of a human club's messages: opening it
// (model, view, first screenful painted) and reading the newest message.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "../caixa_comum.h"
#include "ui/tela_caixa.h"

namespace {

void BM_TelaCaixaAbrir(benchmark::State& st) {
    if (!q12::bench::carreiracomcaixa()) {
        st.SkipWithError("world creation failed");
        return;
    }
    for (auto _ : st) {
        q12::ui::TelaCaixa t(q12::bench::humano());
        t.show();
        benchmark::DoNotOptimize(t.grab());
        t.tabela()->selectRow(0);
    }
    st.counters["mensagens"] = static_cast<double>(q12::carreira().mensagens.size());
}
BENCHMARK(BM_TelaCaixaAbrir)->Unit(benchmark::kMillisecond);

}  // namespace
