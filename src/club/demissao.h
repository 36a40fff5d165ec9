// A manager leaves his club. The manager career builds the rest of it (the
// offers, the hire); the state championships already dismiss the human
// managers whose club ended outside the league.
#pragma once
#include <string_view>

namespace q12 {

// demitirTecnico: the manager loses the club and the club its manager. For a
// human, his club goes back to the computer: its players come off the
// transfer list with fresh contracts, his slot keeps no club, and the
// country's and the states' human marks are recomputed. Out-of-range
// indexes, or a manager who is not the club's, change nothing.
void demitirTecnico(int clube, int tecnico);

// The squad of a club a human leaves: off the transfer list, moods and loan
// offers reset, fresh contracts.
void renovaelenco(int clube);

}  // namespace q12
