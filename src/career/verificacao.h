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
// day played, before the season end opens) also every fixture played,
// every league table complete and consistent, every league day of the
// calendar played in this season's dates and every competition with a match
// this season crowned.
std::vector<std::string> verificacarreira(bool fimdetemporada = false);

// The history against the results it came from: per club and competition
// type, the all-time points and goals equal the sums over the results
// history; no placing of a competition and season recorded twice; no renown
// level below the level its points reach. Holds for a career whose results
// history started with it (a save of an older version lacks the early results).
std::vector<std::string> verificahistoria();

// The market ledger lines at one moment, to check the trades that follow.
struct RetratoMercado {
    size_t transferencias = 0;
    std::vector<int64_t> vendas, compras;  // per club, whole units
};
RetratoMercado retratomercado();
// Every paid move recorded since `antes` moved its price out of the buyer's
// purchases line and into the seller's sales line, nothing more: money only
// changes hands. Valid over steps where every buyer pays (the computer's
// trades, the window, auctions), not over a human's sale to the computer.
std::vector<std::string> verificatrocas(const RetratoMercado& antes);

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
    double idadedesvio = 0, forcadesvio = 0;  // standard deviations
    int veteranos = 0;           // aged 34 or more
    int forca100 = 0;            // at the strength cap
    double elencomedio = 0;
    int elencos24 = 0;           // league clubs with 24 players or more (daily sellers)
};
SaudeCarreira saudecarreira();
// One line: "clubes 520 - jogadores 12 480 (idade 26.1, força 61.3) - ...".
std::string textosaude(const SaudeCarreira& s);

}  // namespace q12
