// The market over the largest world: the player search and the hub's daily
// market steps.
#include <benchmark/benchmark.h>

#include "comum.h"

#include "club/emprestimos.h"
#include "club/mercado.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"

namespace {

// Every player of the largest world through the search, with no filter and
// with a name prefix.
void BM_ProcurarJogadores(benchmark::State& st) {
    q12::poepastajogo(q12::bench::pastamundopadrao());
    if (!q12::bench::novacarreiramaior(7)) {
        st.SkipWithError("world creation failed");
        return;
    }
    q12::FiltroBusca f;
    if (st.range(0) == 1) f.nome = "ma";
    if (st.range(0) == 2) {
        f.posicao = q12::kAtacante;
        f.forcamin = 51;
        f.avenda = true;
    }
    size_t achados = 0;
    for (auto _ : st) {
        const auto v = q12::procurarjogadores(f);
        achados = v.size();
        benchmark::DoNotOptimize(v.data());
    }
    st.counters["jogadores"] = static_cast<double>(q12::carreira().jogadores.size());
    st.counters["achados"] = static_cast<double>(achados);
}
BENCHMARK(BM_ProcurarJogadores)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The hub's market steps for one human over a busy squad: half of it listed
// at its value and two players offered for loan, run as on every day.
void BM_PassosDoMercado(benchmark::State& st) {
    q12::poepastajogo(q12::bench::pastamundopadrao());
    long dias = 0;
    for (auto _ : st) {
        st.PauseTiming();
        if (!q12::bench::novacarreiramaior(7)) {
            st.SkipWithError("world creation failed");
            break;
        }
        q12::Carreira& c = q12::carreira();
        const int clube = c.estado.clubeshumanos[0];
        const std::vector<int32_t> elenco(q12::elenco(clube).begin(), q12::elenco(clube).end());
        for (size_t i = 0; i < elenco.size(); i += 2)
            q12::listarJogador(elenco[i], q12::unidades(c.jogadores[static_cast<size_t>(elenco[i])].passe));
        st.ResumeTiming();
        for (int d = 0; d < 100; ++d, ++dias) {
            q12::devolveemprestimos();
            q12::vendaListados(clube);
            q12::propostaRecebida(clube);
            q12::pedidoEmprestimo(clube);
        }
    }
    st.counters["dias/s"] = benchmark::Counter(static_cast<double>(dias), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PassosDoMercado)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
