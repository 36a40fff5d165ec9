// The national cup of every played country: who enters, the draw, the
// two-leg ties round by round, the champion's rewards, and the bracket as the
// screens and the command line show it. All countries' cups share the same
// days and the stage counters etapacopa / jogocopa.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/competicoes.h"

namespace q12 {

constexpr int kCopaGrande = 32;
constexpr int kCopaPequena = 16;

// 32 when the country has a first round (two divisions of 20 or three of
// 10), else 16.
int tamanhocopa(int indicepais);

// The entrants in pot order before the shuffle: pot A then (32-club cup) pot
// B. No club twice, never -1; shorter than the cup when the country has too
// few clubs. Human-managed clubs of the second division always enter a
// 32-club cup ahead of the computer's clubs of that division, also in the
// main country's cup that leaves out the continental clubs.
std::vector<int32_t> entrantescopa(int indicepais);

// Draws the first existing round of one country's cup (new career and each
// new season, once the skeleton exists). Places left empty by a country
// with too few clubs stay -1: the club facing an empty place goes through
// without playing.
void sorteiacopa(int indicepais);
// Every played country's draw.
void sorteiacopas();

// After a second-leg day: decides every tie of the round etapacopa just
// completed in every country and fills the next round, or crowns the
// champion after the final. A tie already decided is not decided again.
void avancacopas();
void avancacopa(int indicepais);

// Winner of a cup tie given its leg-1 fixture (leg 2 follows it): the only
// known club when the other place is empty; decide_confronto, then the
// shoot-out stored on leg 1. -1 while undecided. Draws nothing.
int vencedorcopa(int perna1);

// The champion's and runner-up's prize money through the ledger.
void pagapremioscopa(int campeao, int vice);

// One position of the bracket screen (1..31).
struct PosicaoCopa {
    int32_t clube1 = -1;    // leg-1 home club
    int32_t clube2 = -1;
    int32_t perna1 = -1;    // index of leg 1 in tabela; -1 for a 16-club cup's list of entrants
    int32_t rodada = 0;
    std::string resultado;  // "1x0-0x1;P:4x3"
};
std::array<PosicaoCopa, 31> chaveamentocopa(int indicepais);
// The result text of a tie from its two legs' fixtures.
std::string textoconfronto(const jogo_& perna1, const jogo_& perna2);
// The cup's champion once its final is decided, else -1.
int campeaocopa(int indicepais);
// "1ª fase", "Oitavas de final", "Quartas de final", "Semifinal", "Final".
const char* nomefasecopa(int rodada);

}  // namespace q12
