// The market over the largest world: the hub's daily market steps.
#include <benchmark/benchmark.h>

#include "comum.h"

#include "club/emprestimos.h"
#include "club/mercado.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"

namespace {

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
