// A long career's history without playing it: after a played season of the
// largest world, its results, campaigns and titles repeated for later
// seasons (home and away swapped on odd seasons), as thirty seasons would
// leave them.
#pragma once
#include <vector>

#include "data/estado.h"

namespace q12::bench {

inline void repetehistoria(int temporadas) {
    Carreira& c = carreira();
    const std::vector<confronto_> conf = c.confrontos;
    const std::vector<campanha_> camp = c.campanhas;
    const std::vector<historico_> tit = c.titulos;
    const std::vector<temporadatecnico_> tec = c.temporadastecnicos;
    for (int s = 1; s < temporadas; ++s) {
        for (confronto_ x : conf) {
            if (s % 2) std::swap(x.mandante, x.visitante);
            x.temporada += s;
            c.confrontos.push_back(x);
        }
        for (campanha_ x : camp) {
            x.temporada += s;
            c.campanhas.push_back(x);
        }
        for (historico_ x : tit) {
            x.temporada += s;
            c.titulos.push_back(x);
        }
        for (temporadatecnico_ x : tec) {
            x.temporada += s;
            c.temporadastecnicos.push_back(x);
        }
    }
}

}  // namespace q12::bench
