// Saving and loading the largest career after a whole season: ten countries,
// divisions of 20, the national cup and the state championships.
#include <benchmark/benchmark.h>

#include "comum.h"

#include <filesystem>
#include <vector>

#include "career/ciclo.h"
#include "career/criacao.h"
#include "career/novojogo.h"
#include "competitions/estaduais.h"
#include "data/aleatorio.h"
#include "data/enums.h"
#include "data/estado.h"
#include "career/diadejogo.h"
#include "saves/salvos.h"

namespace {

// A season is built through the new-game flow: options, the human's club, world creation, then day
// after day until the season end; false on any refused step.
bool carreiradatemporada() {
    using namespace q12;
    poepastajogo(bench::pastamundopadrao());
    novacarreira();
    semeiafixo(11);
    varrecabecalhos();
    OpcoesNovoJogo o;
    o.paises = {29, 3, 11, 65, 72, 97, 104, 131, 154, 195};
    o.formato = 2;
    o.copa = true;
    o.estadual = true;
    // A non-empty answer is taken as a refusal.
    if (!iniciajogo(o).empty()) return false;
    preparaescolhatimes();
    // The human takes the first club of the first country's top division.
    if (!escolhetime(0, carreira().paises[0].divisoes[0][0], "Bench", 29).empty()) return false;
    const ResultadoCriacao r = criamundo();
    if (!r.ok) return false;
    // Whether the coming day starts at the hub: first from the creation screen, then from what
    // each day's end asks for.
    bool hub = r.tela == PrimeiraTela::hub;
    while (carreira().estado.tipodia != kNada) {
        if (hub)
            for (Turno t = abrehub(); t.humano >= 0; t = proximoturno()) segundolotehub(t.lote);
        preparadiadejogo();
        joga_dia_inteiro();
        const PosDia p = posdia();
        // The state final's screen is continued headless so the day loop can go on.
        if (p.tela == TelaSeguinte::finalestadual) continuacampeoes();
        // Stopping at the season end leaves the career there; the loop also ends when no day is
        // left.
        if (p.tela == TelaSeguinte::fimtemporada) break;
        hub = p.depois != TelaSeguinte::diadejogo;
    }
    return true;
}

// The saved season, built once per run.
const std::vector<uint8_t>& salvo() {
    // Built and serialised once; an empty vector marks a failed build, and both benchmarks skip on
    // it.
    static const std::vector<uint8_t> b = [] {
        return carreiradatemporada() ? q12::serializajogo(q12::carreira()) : std::vector<uint8_t>{};
    }();
    return b;
}

std::string arquivo() { return (std::filesystem::temp_directory_path() / "q12bench-salvo.s12").string(); }

void BM_SalvarTemporadaMaior(benchmark::State& st) {
    if (salvo().empty()) {
        st.SkipWithError("world creation failed");
        return;
    }
    const std::string caminho = arquivo();
    // Each iteration overwrites the same file with the career left in memory.
    for (auto _ : st)
        if (!q12::salvaem(caminho)) st.SkipWithError("save failed");
    // The size is read before the file is removed.
    st.counters["bytes"] = static_cast<double>(std::filesystem::file_size(caminho));
    std::filesystem::remove(caminho);
}
BENCHMARK(BM_SalvarTemporadaMaior)->Unit(benchmark::kMillisecond);

void BM_CarregarTemporadaMaior(benchmark::State& st) {
    if (salvo().empty()) {
        st.SkipWithError("world creation failed");
        return;
    }
    const std::string caminho = arquivo();
    // Written once from the stored bytes; every iteration loads that same file.
    if (!q12::gravaarquivo(caminho, salvo())) {
        st.SkipWithError("write failed");
        return;
    }
    for (auto _ : st)
        if (q12::carregaarquivo(caminho) != q12::Carga::ok) st.SkipWithError("load refused");
    st.counters["bytes"] = static_cast<double>(salvo().size());
    std::filesystem::remove(caminho);
}
BENCHMARK(BM_CarregarTemporadaMaior)->Unit(benchmark::kMillisecond);

}  // namespace
