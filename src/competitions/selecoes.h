// National teams: strength of their players and the tournament counters.
#pragma once

namespace q12 {

// Base strength B of a national-team player by team level and season.
int baseforcaselecao(int nivel, int temporada);

}  // namespace q12
