/*
 * Resets the shared match day at two depths: limpajogos clears matches, events, scheduled goals
 * and bookings, while limpadiajogo also drops line-ups and their clubs.
 */
#include "match/partida.h"

namespace q12 {

void limpajogos() {
    auto& d = diajogo();
    d.jogos.fill(jogodia_{});
    d.njogos = 0;
    d.lances.clear();
    d.golsprevistos.clear();
    d.passosprevistos = {};
    // Zeroing the index count with the emptied goal list keeps the per-match step index matching
    // that list.
    d.previstosindexados = 0;
    d.advertidos.clear();
    d.finalizacoes = {};
}

void limpadiajogo() {
    auto& d = diajogo();
    limpajogos();
    d.escalacoes.clear();
    d.donos.clear();
    d.estatisticas = false;
}

}  // namespace q12
