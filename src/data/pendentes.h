// Steps of features not built yet, all in one list. Each is called at its
// place in the fixed order of its caller and does nothing until its feature
// lands; then its body moves to that feature's folder and the callers
// include that header instead. They sit at the bottom layer because callers
// on every layer reach them (the match runner, the league end, the day
// cycle, world creation).
#pragma once
#include <cstdint>

#include "data/registros.h"

namespace q12 {

// --- World creation and the club choice --------------------------------------
void esvaziarlistascarreira();    // friendlies and the 600-byte career list

// --- The day cycle -----------------------------------------------------------
void movimentospendentes();            // moves to and from national teams

// --- Line-ups and the match day ----------------------------------------------
void arquivagrupo();                   // match archive, ratings, team of the week
int etapaselecoes();                   // stage of the current tournament: 1, the groups

}  // namespace q12
