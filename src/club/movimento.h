// Steps that a transfer and a loan move share (club/ only).
#pragma once
#include <cstdint>

namespace q12::movimento {

// The player leaves his club for `novo`: any open loan closed, the club
// index and the squad lists updated, off the transfer list. Returns the old club.
int mudadeclube(int jogador, int novo);
// What follows every move, in order: wage bills, waiting mark, latest
// transfers, star notice, player state, set-piece taker, squad counts.
void depoisdamudanca(int jogador, int velho, int novo, int64_t valor);
// The fourth star at a human club may cost morale.
void estrelasdemais(int jogador, int novo);

}  // namespace q12::movimento
