// What the benchmarks share: the default world, generated once per run, and
// the largest new career (every offered country, divisions of 20, state
// championships, one human).
#pragma once
#include <filesystem>
#include <string>

#include "career/ciclo.h"
#include "career/criacao.h"
#include "career/diadejogo.h"
#include "career/novojogo.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "editor/gerarmundo.h"

namespace q12::bench {

inline const std::string& pastamundopadrao() {
    static const std::string p = [] {
        auto d = std::filesystem::temp_directory_path() / "q12bench-mundo";
        std::filesystem::remove_all(d);
        gerarmundo(d.string(), 2012);
        return d.string();
    }();
    return p;
}

// Scan to first day; false when any step refuses.
inline bool novacarreiramaior(uint64_t semente) {
    novacarreira();
    semeiafixo(semente);
    varrecabecalhos();
    OpcoesNovoJogo o;
    o.paises = paisesoferecidos();
    o.formato = 2;
    o.estadual = true;
    if (!iniciajogo(o).empty()) return false;
    preparaescolhatimes();
    if (!escolhetime(0, carreira().paises[0].divisoes[0][0], "Bench", 29).empty()) return false;
    return criamundo().ok;
}

// The rest of the season, every human decision automatic; returns the
// matches played.
inline long jogatemporada() {
    long jogos = 0;
    bool hub = true;
    while (carreira().estado.tipodia != kNada) {
        if (hub)
            for (Turno t = abrehub(); t.humano >= 0; t = proximoturno()) segundolotehub(t.lote);
        preparadiadejogo();
        joga_dia_inteiro();
        jogos += estadodia().jogosdodia;
        const PosDia p = posdia();
        if (p.tela == TelaSeguinte::fimtemporada) break;
        hub = p.depois != TelaSeguinte::diadejogo;
    }
    return jogos;
}

}  // namespace q12::bench
