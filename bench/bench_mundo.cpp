// Scanning the club database and loading the whole default world: what a
// player waits for between "Iniciar Jogo" and the first day.
#include <benchmark/benchmark.h>

#include "comum.h"

#include <filesystem>
#include <string>

#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/estado.h"
#include "career/mundo.h"
#include "editor/gerarmundo.h"
#include "match/escalacao.h"
#include "match/partida.h"

namespace {

void carregatudo() {
    q12::novacarreira();
    q12::varrecabecalhos();
    q12::selecionapaises(q12::paisesoferecidos(), 2);
    auto& e = q12::carreira().estado;
    e.copamundo = e.eurocopa = e.copaamerica = 1;
    e.estadual = 1;
    q12::carregamundo();
}

void BM_VarreduraECarga(benchmark::State& st) {
    q12::poepastajogo(q12::bench::pastamundopadrao());
    q12::semeiafixo(7);
    for (auto _ : st) {
        carregatudo();
        benchmark::DoNotOptimize(q12::carreira().jogadores.data());
    }
    st.counters["clubes"] = static_cast<double>(q12::carreira().clubes.size());
    st.counters["jogadores"] = static_cast<double>(q12::carreira().jogadores.size() - 1);
}
BENCHMARK(BM_VarreduraECarga)->Unit(benchmark::kMillisecond);

void BM_Varredura(benchmark::State& st) {
    q12::poepastajogo(q12::bench::pastamundopadrao());
    for (auto _ : st) {
        q12::varrecabecalhos();
        benchmark::DoNotOptimize(q12::varredura().cabecalhos.data());
    }
}
BENCHMARK(BM_Varredura)->Unit(benchmark::kMillisecond);

// A computer line-up inside the whole loaded world: the squad comes from its
// club's list, so the cost follows the squad, not the 28 000 players.
void BM_EscalacaoNoMundoCarregado(benchmark::State& st) {
    q12::poepastajogo(q12::bench::pastamundopadrao());
    q12::semeiafixo(7);
    carregatudo();
    int clube = 0;
    for (auto _ : st) {
        q12::limpadiajogo();
        benchmark::DoNotOptimize(q12::monta_escalacao(clube));
        clube = (clube + 1) % q12::carreira().estado.nclubes;
    }
    st.counters["jogadores"] = static_cast<double>(q12::carreira().jogadores.size() - 1);
}
BENCHMARK(BM_EscalacaoNoMundoCarregado);

}  // namespace
