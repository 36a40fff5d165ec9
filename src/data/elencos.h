// Each club's players, kept in the career so that a squad costs O(squad)
// and never a scan of every player in the world.
#pragma once
#include <cstdint>
#include <span>

#include "data/registros.h"

namespace q12 {

// The club's players in index order; empty for an unknown club. Valid until
// the next move or the next player added.
std::span<const int32_t> elenco(int clube);
// Every player with a club (national-team pseudo-clubs included), in index
// order: what the daily and season steps walk, so that their cost follows the
// players in the game and not the retired records behind them. Valid until
// the next move or the next player added.
std::span<const int32_t> jogadoresativos();
// The one way to change a player's club (-1: none): sets jogador_::clube and
// both clubs' lists.
void movejogador(int jogador, int clube);
// Appends a player (youth promotion) with his club's list kept as it is
// plus him, without rebuilding the others. Returns his index.
int acrescentajogador(const jogador_& j);
// Rebuilds every list from the players' clubs: after loading, or after the
// tables were refilled in place. Lists also rebuild by themselves when
// players or clubs were appended since they were built.
void indexaelencos();

}  // namespace q12
