// Table upkeep on a league day: every result, then every division re-sorted.
#include <benchmark/benchmark.h>

#include <string>

#include "competitions/calendario.h"
#include "competitions/classificacao.h"
#include "data/aleatorio.h"
#include "data/enums.h"
#include "data/estado.h"

namespace {

// Ten played countries of four 20-club divisions, a season's worth of points.
void mundograde() {
    q12::novacarreira();
    // A fixed seed, so every call rebuilds the same clubs with the same counters and the three
    // benchmarks sort the same points.
    q12::semeiafixo(1);
    auto& c = q12::carreira();
    c.estado.formato = 2;
    // i is each club's index in c.clubes, because it advances with every push_back; after 10 × 4 ×
    // 20 iterations it is 800, the nclubes set at the end.
    int i = 0;
    for (int k = 0; k < 10; ++k) {
        q12::pais_ p = q12::paisvazio();
        p.pais = 60 + k;
        p.ndivisoes = 4;
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 20; ++s, ++i) {
                q12::clube_ cl = q12::clubevazio();
                cl.pais = p.pais;
                cl.divisao = d + 1;
                for (int r = 0; r < 6; ++r) cl.contadores[r][q12::kLiga] = q12::random(60);
                c.clubes.push_back(cl);
                // Slot s of division d holds the club's index in c.clubes, not a position in the
                // table.
                p.divisoes[d][s] = i;
            }
        c.paises.push_back(p);
    }
    c.estado.nclubes = i;
}

void BM_AtualizaTabelasLiga(benchmark::State& st) {
    mundograde();
    for (auto _ : st) {
        q12::atualizatabelasliga();
        benchmark::DoNotOptimize(q12::carreira().paises[0].classificacao[0][0]);
    }
}
BENCHMARK(BM_AtualizaTabelasLiga);

void BM_RodadaCompleta(benchmark::State& st) {
    mundograde();
    auto& c = q12::carreira();
    for (auto _ : st) {
        for (const auto& p : c.paises)
            for (int d = 0; d < 4; ++d)
                for (int m = 1; m <= 10; ++m) {
                    // Pairing m for 20 clubs gives 1-based slots, hence the -1 below; ten pairings
                    // per division make 400 results per iteration over the 40 divisions.
                    auto [h, a] = q12::pareamento(20, 1, 1, m);
                    // The scores vary with m: m = 5 records 1 to 2, m = 6 records 2 to 0.
                    q12::registraresultado(p.divisoes[d][h - 1], m % 4, m % 3, p.divisoes[d][a - 1], q12::kLiga);
                }
        q12::atualizatabelasliga();
    }
}
BENCHMARK(BM_RodadaCompleta);

void BM_OrdenaTabela20(benchmark::State& st) {
    mundograde();
    q12::timesort_ t[20];
    // The first division of the first country: its 20 club indices feed the sort directly.
    const int32_t* clubes = q12::carreira().paises[0].divisoes[0];
    for (auto _ : st) {
        q12::ordenatabela(clubes, 20, q12::kLiga, t);
        // Positions are labelled on the array already sorted, so this must come after
        // ordenatabela.
        q12::rotulaposicoes(t, 20);
        benchmark::DoNotOptimize(t[0]);
    }
}
BENCHMARK(BM_OrdenaTabela20);

}  // namespace
