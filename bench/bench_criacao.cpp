// A new career from the header scan to its first day, with the largest world:
// every offered country, divisions of 20 and every competition.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "career/criacao.h"
#include "career/novojogo.h"
#include "competitions/calendario.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/estado.h"
#include "editor/gerarmundo.h"

namespace {

const std::string& pastamundo() {
    static std::string p = [] {
        auto d = std::filesystem::temp_directory_path() / "q12bench-criacao";
        std::filesystem::remove_all(d);
        q12::gerarmundo(d.string(), 2012);
        return d.string();
    }();
    return p;
}

__attribute__((noinline)) bool novacarreiramaior() {
    q12::novacarreira();
    q12::semeiafixo(2012);
    q12::varrecabecalhos();
    q12::OpcoesNovoJogo o;
    o.paises = q12::paisesoferecidos();
    o.formato = 2;
    o.estadual = true;
    if (!q12::iniciajogo(o).empty()) return false;
    q12::preparaescolhatimes();
    if (!q12::escolhetime(0, q12::carreira().paises[0].divisoes[0][0], "Bench", 29).empty()) return false;
    return q12::criamundo().ok;
}

void BM_CriacaoMundoMaior(benchmark::State& st) {
    q12::poepastajogo(pastamundo());
    for (auto _ : st) {
        if (!novacarreiramaior()) {
            st.SkipWithError("world creation failed");
            break;
        }
        benchmark::DoNotOptimize(q12::carreira().tabela.data());
    }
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
    e.copa = e.estadual = e.inter1 = e.inter2 = e.copamundo = 1;
    for (auto _ : st) {
        q12::montacalendario();
        benchmark::DoNotOptimize(q12::carreira().calendario.data());
    }
}
BENCHMARK(BM_Calendario);

}  // namespace
