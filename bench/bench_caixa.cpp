// The inbox after a whole career and the daily squad events: the list a
// screen builds, the unread count, saving and loading with 30 seasons of a
// human club's messages, and the hub's mood and morale step.
#include <benchmark/benchmark.h>

#include "caixa_comum.h"

#include <vector>

#include "club/humor.h"
#include "data/aleatorio.h"
#include "data/caixa.h"
#include "data/datas.h"
#include "data/estado.h"
#include "saves/salvos.h"

namespace {

using q12::bench::carreiracomcaixa;
using q12::bench::humano;

// What the inbox screen does on opening: the club's rows, newest first, and
// the texts of a screenful of them.
void BM_CaixaAbrir(benchmark::State& st) {
    if (!carreiracomcaixa()) {
        st.SkipWithError("world creation failed");
        return;
    }
    const auto& ms = q12::carreira().mensagens;
    for (auto _ : st) {
        const auto linhas = q12::mensagensdoclube(humano());
        size_t n = 0;
        for (size_t r = 0; r < 40 && r < linhas.size(); ++r) {
            const q12::mensagem_& m = ms[static_cast<size_t>(linhas[r])];
            n += q12::textodata(m.data).size() + q12::assuntomensagem(m).size() + q12::remetentemensagem(m).size();
        }
        benchmark::DoNotOptimize(n);
    }
    st.counters["mensagens"] = static_cast<double>(ms.size());
}
BENCHMARK(BM_CaixaAbrir)->Unit(benchmark::kMicrosecond);

// The hub's unread count, at every hub refresh.
void BM_CaixaNaoLidas(benchmark::State& st) {
    if (!carreiracomcaixa()) {
        st.SkipWithError("world creation failed");
        return;
    }
    for (auto _ : st) benchmark::DoNotOptimize(q12::contarNaoLidas(humano()));
}
BENCHMARK(BM_CaixaNaoLidas)->Unit(benchmark::kMicrosecond);

// Saving and loading with and without the messages (arg 1: with).
void BM_SalvarComCaixa(benchmark::State& st) {
    if (!carreiracomcaixa()) {
        st.SkipWithError("world creation failed");
        return;
    }
    q12::Carreira& c = q12::carreira();
    std::vector<q12::mensagem_> guardadas;
    if (st.range(0) == 0) guardadas.swap(c.mensagens);
    size_t bytes = 0;
    for (auto _ : st) {
        const auto b = q12::serializajogo(c);
        bytes = b.size();
        benchmark::DoNotOptimize(b.data());
    }
    if (st.range(0) == 0) guardadas.swap(c.mensagens);
    st.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SalvarComCaixa)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CarregarComCaixa(benchmark::State& st) {
    if (!carreiracomcaixa()) {
        st.SkipWithError("world creation failed");
        return;
    }
    q12::Carreira& c = q12::carreira();
    std::vector<q12::mensagem_> guardadas;
    if (st.range(0) == 0) guardadas.swap(c.mensagens);
    const auto b = q12::serializajogo(c);
    if (st.range(0) == 0) guardadas.swap(c.mensagens);
    for (auto _ : st) {
        q12::Carreira destino;
        benchmark::DoNotOptimize(q12::desserializajogo(b.data(), b.size(), destino));
    }
}
BENCHMARK(BM_CarregarComCaixa)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The hub's daily mood and morale step for the human club.
void BM_HumorDiario(benchmark::State& st) {
    if (!carreiracomcaixa()) {
        st.SkipWithError("world creation failed");
        return;
    }
    q12::Carreira& c = q12::carreira();
    const size_t n = c.mensagens.size();
    for (auto _ : st) {
        q12::passoselenco(humano());
        // Its rare messages must not pile up across millions of runs.
        if (c.mensagens.size() > n + 1000) c.mensagens.resize(n);
    }
    c.mensagens.resize(n);
}
BENCHMARK(BM_HumorDiario)->Unit(benchmark::kMicrosecond);

}  // namespace
