// Steps that a transfer and a loan move share (club/ only).
#pragma once
#include <cstdint>

#include "data/estado.h"

namespace q12::movimento {

inline bool jogadorvalido(int p) { return p > 0 && static_cast<size_t>(p) < carreira().jogadores.size(); }
inline bool clubevalido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }
inline jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
inline clube_& CL(int c) { return carreira().clubes[static_cast<size_t>(c)]; }

// The player leaves his club for `novo`: any open loan closed, the club
// index and the squad lists updated, off the transfer list. Returns the old club.
int mudadeclube(int jogador, int novo);
// What follows every move, in order: wage bills, waiting mark, latest
// transfers, star notice, player state, set-piece taker, squad counts.
void depoisdamudanca(int jogador, int velho, int novo, int64_t valor);
// The fourth star at a human club may cost morale.
void estrelasdemais(int jogador, int novo);

}  // namespace q12::movimento
