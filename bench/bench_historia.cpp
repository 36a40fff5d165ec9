// What the history costs: writing the results history during a season of the
// largest world, against that season's CPU time, and reading it back for the
// history screens after thirty seasons.
#include <benchmark/benchmark.h>

#include <ctime>

#include "comum.h"
#include "historia_comum.h"

#include "career/ciclo.h"
#include "career/diadejogo.h"
#include "competitions/historia.h"
#include "competitions/recordes.h"
#include "data/enums.h"
#include "data/estado.h"

namespace {

double cpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One season of the largest world, played once per run; its CPU seconds.
double temporadajogada() {
    static const double segundos = [] {
        q12::poepastajogo(q12::bench::pastamundopadrao());
        if (!q12::bench::novacarreiramaior(7)) return 0.0;
        const double t0 = cpu();
        q12::bench::jogatemporada();
        return cpu() - t0;
    }();
    return segundos;
}

// The season's results written again, as the match-day runner writes them
// (the list grows from the size it had, as it does in a long career).
void BM_RegistroDosConfrontosDaTemporada(benchmark::State& st) {
    const double temporada = temporadajogada();
    q12::Carreira& c = q12::carreira();
    const std::vector<q12::confronto_> jogos = c.confrontos;
    double gasto = 0;
    for (auto _ : st) {
        const double t0 = cpu();
        for (const q12::confronto_& x : jogos)
            q12::registraconfronto(x.mandante, x.visitante, x.golsmandante, x.golsvisitante, x.tipo);
        gasto += cpu() - t0;
        st.PauseTiming();
        c.confrontos.resize(jogos.size());
        st.ResumeTiming();
    }
    const double n = static_cast<double>(std::max<int64_t>(1, st.iterations()));
    st.counters["partidas"] = static_cast<double>(jogos.size());
    st.counters["temporada_s"] = temporada;
    st.counters["pct_da_temporada"] = temporada > 0 ? 100.0 * gasto / n / temporada : 0;
}
BENCHMARK(BM_RegistroDosConfrontosDaTemporada)->Unit(benchmark::kMicrosecond);

// Reading thirty seasons back: what each history screen asks the core.
void BM_LeituraDaHistoria30Temporadas(benchmark::State& st) {
    temporadajogada();
    static const bool pronto = [] {
        q12::bench::repetehistoria(30);
        return true;
    }();
    (void)pronto;
    const q12::Carreira& c = q12::carreira();
    const int clube = c.paises[0].divisoes[0][0], outro = c.paises[0].divisoes[0][1];
    for (auto _ : st) {
        switch (st.range(0)) {
            case 0: benchmark::DoNotOptimize(q12::retrospecto(clube)); benchmark::DoNotOptimize(q12::posicoesliga(clube)); break;
            case 1: benchmark::DoNotOptimize(q12::rankingcolocacao(q12::kInternacional)); break;
            case 2: benchmark::DoNotOptimize(q12::rankingpontoscorridos(q12::kInternacional)); break;
            case 3: benchmark::DoNotOptimize(q12::totaisconfrontos(clube, outro)); break;
        }
    }
    st.counters["confrontos"] = static_cast<double>(c.confrontos.size());
}
BENCHMARK(BM_LeituraDaHistoria30Temporadas)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
