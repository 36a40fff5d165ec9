// The squad life cycle over the largest world: the development step after
// every league day and the two season-end halves.
#include <benchmark/benchmark.h>

#include "comum.h"

#include "club/ciclovida.h"
#include "data/enums.h"
#include "data/estado.h"

namespace {

void BM_EvolucaoDoDia(benchmark::State& st) {
    q12::poepastajogo(q12::bench::pastamundopadrao());
    if (!q12::bench::novacarreiramaior(7)) {
        st.SkipWithError("world creation failed");
        return;
    }
    for (auto _ : st) {
        q12::ajustarLimites();
        q12::evolucaoJogadores(q12::kLiga);
    }
    st.counters["jogadores"] = static_cast<double>(q12::carreira().jogadores.size());
}
BENCHMARK(BM_EvolucaoDoDia)->Unit(benchmark::kMicrosecond);

// Ten season ends in a row: renewal, then ageing with its retirements.
void BM_FimDeTemporadaDosJogadores(benchmark::State& st) {
    q12::poepastajogo(q12::bench::pastamundopadrao());
    long aposentados = 0;
    for (auto _ : st) {
        st.PauseTiming();
        if (!q12::bench::novacarreiramaior(7)) {
            st.SkipWithError("world creation failed");
            break;
        }
        const size_t antes = q12::carreira().jogadores.size();
        st.ResumeTiming();
        for (int t = 0; t < 10; ++t) {
            q12::renovarJogadores();
            q12::envelhecerJogadores();
        }
        aposentados += static_cast<long>(q12::carreira().jogadores.size() - antes);
    }
    st.counters["aposentados/temporada"] =
        benchmark::Counter(static_cast<double>(aposentados) / 10.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FimDeTemporadaDosJogadores)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
