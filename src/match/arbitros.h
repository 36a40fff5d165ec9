// Referees: the fixed list of 42 and the day's twelve slots. Referees have no
// effect on play; the hub names the one of the human's next match.
#pragma once
#include <array>
#include <string>

#include "data/estado.h"

namespace q12 {

constexpr int kArbitros = 42;
constexpr int kVagasArbitros = 12;  // slots 1..6 Brazilian, 7..12 foreign

// The fixed list; arbitro_::nome is the entry's own index.
const std::array<arbitro_, kArbitros>& tabelaarbitros();
// UTF-8 name of a referee record ("" when its index is out of range).
std::string nomearbitro(const arbitro_& a);

// Draws the day's slots: every referee gets a key random(50), the list is
// ordered by key, slots 1..6 take the first six with country 29 and 7..12 the
// first six with country 1.
void sorteia_arbitros();

// The referee of a club's next match: a Brazilian club (country 29) gets
// one of slots 1..6, the others one of 7..12. Nullptr before any draw.
const arbitro_* arbitrodoclube(int clube);

}  // namespace q12
