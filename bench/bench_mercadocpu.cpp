// The computer clubs' market over the largest world: one day's trades (the
// heaviest count the rules allow, from the seventh season on, late in the
// season) with an auction series, and the season-end window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "comum.h"

#include "club/leilao.h"
#include "club/mercadocpu.h"
#include "data/aleatorio.h"

namespace {

// This thread's CPU time in ms: the worst day is not a preemption on a shared
// machine.
double cpums() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_TrocasDoDia(benchmark::State& st) {
    q12::poepastajogo(q12::bench::pastamundopadrao());
    if (!q12::bench::novacarreiramaior(7)) {
        st.SkipWithError("world creation failed");
        return;
    }
    double pior = 0, total = 0;
    long dias = 0;
    for (auto _ : st) {
        const double t0 = cpums();
        q12::transferencias(3 + q12::random(3) + 3);
        q12::leiloescomputador(q12::random(3), 0.1);
        const double ms = cpums() - t0;
        pior = std::max(pior, ms);
        total += ms;
        ++dias;
    }
    st.counters["pior dia ms cpu"] = pior;
    st.counters["media ms cpu"] = dias ? total / static_cast<double>(dias) : 0;
}
BENCHMARK(BM_TrocasDoDia)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_JanelaDeFimDeTemporada(benchmark::State& st) {
    q12::poepastajogo(q12::bench::pastamundopadrao());
    long movidos = 0;
    for (auto _ : st) {
        st.PauseTiming();
        if (!q12::bench::novacarreiramaior(11)) {
            st.SkipWithError("world creation failed");
            break;
        }
        st.ResumeTiming();
        movidos += q12::janelatransferencias();
    }
    st.counters["movidos"] = benchmark::Counter(static_cast<double>(movidos), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_JanelaDeFimDeTemporada)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
