// The player search over the whole largest world: it must answer while the
// manager changes a filter (under 5 ms).
#include <benchmark/benchmark.h>

#include "comum.h"

#include "club/busca.h"
#include "data/enums.h"

namespace {

bool prepara() {
    static const bool pronto = [] {
        q12::poepastajogo(q12::bench::pastamundopadrao());
        return q12::bench::novacarreiramaior(7);
    }();
    return pronto;
}

// 0: no filter (every player of the world comes back), 1: a name prefix,
// 2: position, strength, value and a characteristic together.
void BM_BuscaJogadores(benchmark::State& st) {
    if (!prepara()) {
        st.SkipWithError("world creation failed");
        return;
    }
    q12::FiltroBusca f;
    if (st.range(0) == 1) f.nome = "ma";
    if (st.range(0) == 2) {
        f.posicao = q12::kAtacante;
        f.poeforca(3);
        f.poevalor(6);
        f.caract1 = q12::kFin;
    }
    size_t n = 0;
    for (auto _ : st) {
        auto r = q12::buscajogadores(f);
        n = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    st.counters["achados"] = static_cast<double>(n);
    st.counters["jogadores"] = static_cast<double>(q12::carreira().jogadores.size() - 1);
}
BENCHMARK(BM_BuscaJogadores)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
