// A whole headless season of the largest world: every offered country,
// divisions of 20 and every competition, one human, automatic decisions.
#include <benchmark/benchmark.h>

#include "comum.h"

#include <filesystem>

#include "career/ciclo.h"
#include "career/criacao.h"
#include "career/novojogo.h"
#include "career/fimtemporada.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "editor/gerarmundo.h"
#include "career/diadejogo.h"

namespace {

void BM_TemporadaMaior(benchmark::State& st) {
    q12::poepastajogo(q12::bench::pastamundopadrao());
    long jogos = 0;
    for (auto _ : st) {
        // Creation is paused out, so only the season's play is timed.
        st.PauseTiming();
        if (!q12::bench::novacarreiramaior(7)) {
            st.SkipWithError("world creation failed");
            break;
        }
        st.ResumeTiming();
        // The season returns how many matches it played; they add up over iterations.
        jogos += q12::bench::jogatemporada();
    }
    // As a rate, the summed matches are divided by the elapsed time: matches per second.
    st.counters["partidas/s"] = benchmark::Counter(static_cast<double>(jogos), benchmark::Counter::kIsRate);
    // The max keeps the division off zero when no iteration ran.
    st.counters["partidas"] = static_cast<double>(jogos) / static_cast<double>(std::max<int64_t>(1, st.iterations()));
}
BENCHMARK(BM_TemporadaMaior)->Unit(benchmark::kMillisecond)->Iterations(3);

// Ten seasons in a row, each season end opened and continued headless.
void BM_DezTemporadasMaior(benchmark::State& st) {
    q12::poepastajogo(q12::bench::pastamundopadrao());
    constexpr int kTemporadas = 10;
    long jogos = 0;
    for (auto _ : st) {
        st.PauseTiming();
        if (!q12::bench::novacarreiramaior(7)) {
            st.SkipWithError("world creation failed");
            break;
        }
        st.ResumeTiming();
        // After each season its end is opened, continued and the next season started, in that
        // order, so the next call plays the following season.
        for (int t = 0; t < kTemporadas; ++t) {
            jogos += q12::bench::jogatemporada();
            q12::abrefimtemporada();
            q12::continuafimtemporada();
            q12::iniciatemporada();
        }
    }
    // Iterations times ten seasons: with one iteration, 10.
    const double n = static_cast<double>(std::max<int64_t>(1, st.iterations())) * kTemporadas;
    st.counters["temporadas"] = n;
    st.counters["partidas/temporada"] = static_cast<double>(jogos) / n;
    // Rate and invert together turn seasons over time into seconds per season: 10 seasons in 50 s
    // give 5.
    st.counters["s/temporada"] = benchmark::Counter(n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DezTemporadasMaior)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
