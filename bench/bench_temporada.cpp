// A whole headless season of the largest world: every offered country,
// divisions of 20 and every competition, one human, automatic decisions.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "career/ciclo.h"
#include "career/criacao.h"
#include "career/novojogo.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "editor/gerarmundo.h"
#include "match/diadejogo.h"

namespace {

const std::string& pastatemporada() {
    static std::string p = [] {
        auto d = std::filesystem::temp_directory_path() / "q12bench-temporada";
        std::filesystem::remove_all(d);
        q12::gerarmundo(d.string(), 2012);
        return d.string();
    }();
    return p;
}

bool carreiramaior() {
    q12::novacarreira();
    q12::semeiafixo(7);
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

// Returns the matches played.
long jogatemporada() {
    long jogos = 0;
    bool hub = true;
    while (q12::carreira().estado.tipodia != q12::kNada) {
        if (hub)
            for (q12::Turno t = q12::abrehub(); t.humano >= 0; t = q12::proximoturno()) q12::segundolotehub(t.lote);
        q12::preparadiadejogo();
        q12::joga_dia_inteiro();
        jogos += q12::estadodia().jogosdodia;
        const q12::PosDia p = q12::posdia();
        if (p.tela == q12::TelaSeguinte::fimtemporada) break;
        hub = p.depois != q12::TelaSeguinte::diadejogo;
    }
    return jogos;
}

void BM_TemporadaMaior(benchmark::State& st) {
    q12::poepastajogo(pastatemporada());
    long jogos = 0;
    for (auto _ : st) {
        st.PauseTiming();
        if (!carreiramaior()) {
            st.SkipWithError("world creation failed");
            break;
        }
        st.ResumeTiming();
        jogos += jogatemporada();
    }
    st.counters["partidas/s"] = benchmark::Counter(static_cast<double>(jogos), benchmark::Counter::kIsRate);
    st.counters["partidas"] = static_cast<double>(jogos) / static_cast<double>(std::max<int64_t>(1, st.iterations()));
}
BENCHMARK(BM_TemporadaMaior)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
