// Players' life cycle: what a match day costs and gives back.
#pragma once

namespace q12 {

// Energy given back after the player's club played, by age and by whether he
// was in the day's line-up; clears escaladodia.
void recuperarEnergia(int jogador);

}  // namespace q12
