/*
 * Builds fresh records with their "none" index fields set to -1, and reads and writes club table
 * counters through bounds checks that keep every access inside the 7 x 10 array.
 */
#include "data/registros.h"

#include <cstring>

namespace q12 {

// Zero-initialised first. tecnico, escalacao, capitao, batedor and estado then become -1, and
// uniforme starts at 1 rather than 0.
clube_ clubevazio() {
    clube_ c{};
    c.tecnico = -1;
    c.escalacao = -1;
    c.capitao = -1;
    c.batedor = -1;
    c.estado = -1;
    c.uniforme = 1;
    return c;
}

jogador_ jogadorvazio() {
    jogador_ j{};
    j.clube = -1;
    return j;
}

tecnico_ tecnicovazio() {
    tecnico_ t{};
    t.clube = -1;
    t.ultimoclube = -1;
    return t;
}

// Every slot of both 4 x 20 tables is -1, so an unfilled slot is never read as club 0.
pais_ paisvazio() {
    pais_ p{};
    for (auto& linha : p.divisoes)
        for (auto& v : linha) v = -1;
    for (auto& linha : p.classificacao)
        for (auto& v : linha) v = -1;
    return p;
}

// linha 0..6 covers the Contador rows and tipo 0..9 the columns. Out-of-range reads give 0, and
// out-of-range writes and sums do nothing.
int32_t lecontador(const clube_& c, int linha, int tipo) {
    if (linha < 0 || linha > 6 || tipo < 0 || tipo > 9) return 0;
    return c.contadores[linha][tipo];
}
void poecontador(clube_& c, int linha, int tipo, int32_t valor) {
    if (linha < 0 || linha > 6 || tipo < 0 || tipo > 9) return;
    c.contadores[linha][tipo] = valor;
}
void somacontador(clube_& c, int linha, int tipo, int32_t delta) {
    if (linha < 0 || linha > 6 || tipo < 0 || tipo > 9) return;
    c.contadores[linha][tipo] += delta;
}

}  // namespace q12
