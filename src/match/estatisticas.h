// Player statistics of the season and of the career: scorers, appearances
// and one line per (player, season, club), plus the consequences a card or an
// injury has on the player.
#pragma once
#include <cstdint>
#include <vector>

#include "data/estado.h"

namespace q12 {

// Records "gol", "j", "ca", "cv" or "ct" for a player of a club in a match of
// registry competition `competicao`. The day's competition type comes from
// diajogo().tipo.
void registra_estatistica(int jogador, int clube, int competicao, const char* tipo);

// Suspension length for a draw r = random(35): 10, 5, 3, 2 or 1 games.
int jogossuspensao(int r);

// Entries of a list for one competition (-1: all), most first; ties keep
// list order.
std::vector<contagem_> ranking(const std::vector<contagem_>& lista, int competicao, size_t maximo);
// The season line of (player, season, club), nullptr when none.
const estatistica_* linhatemporada(int jogador, int temporada, int clube);

}  // namespace q12
