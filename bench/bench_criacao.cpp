// A new career from the header scan to its first day, with the largest world:
// every offered country, divisions of 20 and every competition.
#include <benchmark/benchmark.h>

#include "comum.h"

#include <filesystem>

#include "career/criacao.h"
#include "career/novojogo.h"
#include "competitions/calendario.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/estado.h"
#include "editor/gerarmundo.h"

namespace {

void BM_CriacaoMundoMaior(benchmark::State& st) {
    q12::poepastajogo(q12::bench::pastamundopadrao());
    for (auto _ : st) {
        // Each iteration builds the whole world again from the same seed, so the time is a full
        // creation; on failure the loop stops after the error is set.
        if (!q12::bench::novacarreiramaior(2012)) {
            st.SkipWithError("world creation failed");
            break;
        }
        benchmark::DoNotOptimize(q12::carreira().tabela.data());
    }
    // The counters read the world the last iteration left.
    st.counters["clubes"] = static_cast<double>(q12::carreira().clubes.size());
    st.counters["jogos"] = static_cast<double>(q12::carreira().tabela.size());
    st.counters["jogadores"] = static_cast<double>(q12::carreira().jogadores.size());
}
BENCHMARK(BM_CriacaoMundoMaior)->Unit(benchmark::kMillisecond);

void BM_Calendario(benchmark::State& st) {
    q12::novacarreira();
    auto& e = q12::carreira().estado;
    e.formato = 2;
    e.temporada = 3;
    // Every competition flag is on, so the calendar built below holds all of them.
    e.copa = e.estadual = e.inter1 = e.inter2 = e.copamundo = 1;
    for (auto _ : st) {
        // Rebuilt from the same state on each iteration.
        q12::montacalendario();
        benchmark::DoNotOptimize(q12::carreira().calendario.data());
    }
}
BENCHMARK(BM_Calendario);

}  // namespace
