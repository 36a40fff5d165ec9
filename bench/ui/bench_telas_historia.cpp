// The history screens opening after thirty seasons of the largest world
// (one played season, its history repeated): built, shown and painted once.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "../comum.h"
#include "../historia_comum.h"

#include "career/ciclo.h"
#include "career/diadejogo.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/tela_historia.h"

namespace {

// Built once per process through a static initialiser; every later call, including those in
// benchmark arguments, returns the cached result, and a failed build stays false.
bool prepara() {
    static const bool ok = [] {
        q12::poepastajogo(q12::bench::pastamundopadrao());
        if (!q12::bench::novacarreiramaior(7)) return false;
        q12::bench::jogatemporada();
        q12::bench::repetehistoria(30);
        return true;
    }();
    return ok;
}

// Each iteration constructs, shows, repaints synchronously and drains events, so the time covers
// construction through first paint.
template <class Tela, class... A>
void abre(benchmark::State& st, A... a) {
    if (!prepara()) {
        st.SkipWithError("world creation failed");
        return;
    }
    for (auto _ : st) {
        Tela t(a...);
        t.show();
        t.repaint();
        QApplication::processEvents();
    }
    st.counters["confrontos"] = static_cast<double>(q12::carreira().confrontos.size());
}

// The k-th club of the first country's top division.
int clube(int k) { return q12::carreira().paises[0].divisoes[0][k]; }

// prepara() is checked first because the divisions exist only once the career is built; on failure
// abre skips the placeholder 0.
void BM_TelaHistoriaClube(benchmark::State& st) { abre<q12::ui::TelaHistoriaClube>(st, prepara() ? clube(0) : 0); }
void BM_TelaRankingClubes(benchmark::State& st) { abre<q12::ui::TelaRankingClubes>(st); }
void BM_TelaConfrontos(benchmark::State& st) {
    abre<q12::ui::TelaConfrontos>(st, prepara() ? clube(0) : 0, prepara() ? clube(1) : 1);
}
void BM_TelaCampeoes(benchmark::State& st) { abre<q12::ui::TelaCampeoes>(st); }
BENCHMARK(BM_TelaHistoriaClube)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TelaRankingClubes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TelaConfrontos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TelaCampeoes)->Unit(benchmark::kMillisecond);

}  // namespace
