// Shoot-outs: the instant draw runs for every level tie nobody watches, and
// the kicked one for every shoot-out on screen; both should cost nothing.
#include <benchmark/benchmark.h>

#include "data/aleatorio.h"
#include "match/penaltis.h"

namespace {

using namespace q12;

void BM_PenaltisInstantaneos(benchmark::State& s) {
    semeiafixo(2012);
    const auto modelo = static_cast<ModeloPenaltis>(s.range(0));
    int vitorias = 0;
    for (auto _ : s) {
        const ResultadoPenaltis r = penaltis_instantaneos(modelo);
        vitorias += r.vencedor == 1;
        benchmark::DoNotOptimize(r);
    }
    benchmark::DoNotOptimize(vitorias);
}
BENCHMARK(BM_PenaltisInstantaneos)->Arg(0)->Arg(1)->Arg(2);

// A whole kicked shoot-out with no screen: the computer standing in for a human.
void BM_DisputaChutada(benchmark::State& s) {
    semeiafixo(2012);
    for (auto _ : s) {
        DisputaPenaltis d;
        d.clubes[0] = 0;
        d.clubes[1] = 1;
        benchmark::DoNotOptimize(completa(d));
    }
}
BENCHMARK(BM_DisputaChutada);

void BM_DecideConfronto(benchmark::State& s) {
    int a = 0;
    for (auto _ : s) {
        benchmark::DoNotOptimize(decide_confronto(a & 3, (a >> 2) & 3, (a >> 4) & 3, (a >> 6) & 3));
        ++a;
    }
}
BENCHMARK(BM_DecideConfronto);

}  // namespace
