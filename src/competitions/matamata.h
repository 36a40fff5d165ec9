// Knock-out rounds that advance after their second-leg day, by competition
// type. The match-day runner calls it once per such day, before the stage
// counters move on.
#pragma once

namespace q12 {

void avancamatamata(int tipo);

}  // namespace q12
