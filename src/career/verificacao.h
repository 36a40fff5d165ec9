// Checks of a career's invariants and a summary of its health, for long
// headless runs and the tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace q12 {

// Every broken invariant as one line (empty when all hold): players in at
// most one club and the per-club lists matching the players' clubs, squad
// sizes of the computer clubs, indexes of every list in range, division
// sizes, plausible ages, strengths and cash. With `fimdetemporada` (the last
// day played, before the season end opens) also every fixture played and
// every league table complete and consistent.
std::vector<std::string> verificacarreira(bool fimdetemporada = false);

struct SaudeCarreira {
    int clubes = 0;              // clubs of the played countries and the extras
    int jogadores = 0;           // players with a club
    int semclube = 0;            // players without one
    double idademedia = 0;
    double forcamedia = 0;
    int64_t caixatotal = 0;      // whole units, those clubs
    int elencominimo = 0, elencomaximo = 0;
    int64_t caixaminimo = 0, caixamediana = 0, caixamaximo = 0;
    int idades[5]{};             // players by age: <=20, 21-25, 26-30, 31-35, >=36
    int forcas[5]{};             // by strength: <40, 40-54, 55-69, 70-84, >=85
};
SaudeCarreira saudecarreira();
// One line: "clubes 520 - jogadores 12 480 (idade 26.1, força 61.3) - ...".
std::string textosaude(const SaudeCarreira& s);

}  // namespace q12
