// The continental competitions on the largest world: the draw of both
// continents, and a whole second season (the first with both competitions,
// the Recopa aside) played headless.
#include <benchmark/benchmark.h>

#include "comum.h"

#include "career/ciclo.h"
#include "competitions/continentais.h"
#include "career/fimtemporada.h"
#include "data/enums.h"
#include "data/estado.h"
#include "career/diadejogo.h"

namespace {

void viraTemporada() {
    q12::abrefimtemporada();
    q12::continuafimtemporada();
    q12::iniciatemporada();
}

// The first season of the largest career, then its season end: the world
// the second season's draw and matches run on.
bool segundatemporada() {
    if (!q12::bench::novacarreiramaior(7)) return false;
    q12::bench::jogatemporada();
    viraTemporada();
    return q12::carreira().estado.temporada == 2;
}

void BM_SorteioDoisContinentes(benchmark::State& st) {
    q12::poepastajogo(q12::bench::pastamundopadrao());
    if (!segundatemporada()) {
        st.SkipWithError("world creation failed");
        return;
    }
    for (auto _ : st) {
        const q12::LinhasContinentais l = q12::linhascontinentais();
        const auto sul = q12::compoesul(l, -1);
        const auto eur = q12::compoeeuropa(l);
        for (const auto* c : {&sul.primeira, &sul.segunda, &eur.primeira, &eur.segunda})
            benchmark::DoNotOptimize(q12::sorteiagrupos(*c));
    }
}
BENCHMARK(BM_SorteioDoisContinentes)->Unit(benchmark::kMicrosecond);

void BM_TemporadaComContinentais(benchmark::State& st) {
    q12::poepastajogo(q12::bench::pastamundopadrao());
    long jogos = 0;
    for (auto _ : st) {
        st.PauseTiming();
        if (!segundatemporada()) {
            st.SkipWithError("world creation failed");
            break;
        }
        st.ResumeTiming();
        jogos += q12::bench::jogatemporada();
    }
    st.counters["partidas"] = static_cast<double>(jogos) / static_cast<double>(std::max<int64_t>(1, st.iterations()));
}
BENCHMARK(BM_TemporadaComContinentais)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
