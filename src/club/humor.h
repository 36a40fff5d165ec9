// The squad's moods and the team's morale: the daily hub steps of a human
// club, what a match does to them, and the fine a manager may impose.
#pragma once
#include <cstddef>
#include <cstdint>

namespace q12 {

// The squad counted by mood after the daily step.
struct ContagemHumor {
    int ruins = 0, normais = 0, bons = 0;  // humor 1, 2, 3
};

// Daily: moods recover, players left out too long complain, maybe a fight
// and the supporters' aggression; returns the mood census.
ContagemHumor humorJogadores(int clube);
// Daily, after the moods: the team's morale from the census, the latest
// heavy defeat and the recovery countdown. Returns the new `moral`.
int moralTime(int clube, const ContagemHumor& n);
// The hub's first batch for the current human: moods, morale and, in a
// World Cup year, the call-up rumour.
void passoselenco(int clube);

// After a final whistle of a club competition: the heavy-defeat rule and the
// games each human squad's players went without playing.
void aposjogo(int mandante, int visitante, int golsmandante, int golsvisitante);

// The answer to a message's fine question. "Sim" keeps 30 % of one week's
// wage for the club, lowers the player's mood and brings his reply; either
// answer clears the question. False when nothing was pending.
bool responderMulta(size_t mensagem, bool multar);

// Selecting a message whose fine question is pending asks it once through
// the decision interface and answers it. False when nothing was asked.
bool perguntarMulta(size_t mensagem);

// "Moral do time: Ruim", "... Boa", "... Excelente"; 0 (never computed)
// reads as "Boa".
const char* textomoral(int moral);

}  // namespace q12
