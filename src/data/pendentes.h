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
void classificaeurocopa();        // Eurocopa qualification
void zeracontadoresselecoes();    // national-team tournament counters

// --- The day cycle -----------------------------------------------------------
void passossegundolote(int clube);     // national-team call-ups
void progressoselecoes(int tipo);      // national-team tournaments' stage (8, 9)
void movimentospendentes();            // moves to and from national teams
void iniciaselecoes(int tipo);         // national-team tournament start

// --- Line-ups and the match day ----------------------------------------------
void arquivagrupo();                   // match archive, ratings, team of the week
void avancaetapaselecoes(int tipo);    // national-team tournament stage after its day
int etapaselecoes();                   // stage of the current tournament: 1, the groups

// --- League end and promotion ------------------------------------------------

// --- Season end: steps of other features, in the new season's order ----------
void novotorneioselecoes(int tipo);    // the new year's national-team tournament (7..9)

}  // namespace q12
