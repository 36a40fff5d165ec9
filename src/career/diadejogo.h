// The match-day runner: plays every fixture of the current calendar day in
// groups (per country, continental region or state), watched groups on a
// clock that the screen drives, the others at once. The clock is a plain
// state machine: the screen owns the timer and calls tique() every
// intervalo() milliseconds while relogioativo(); everything it shows comes
// through an ObservadorDia. Human decisions go through decisoes().
//
// Typical screen loop:
//   abre_dia(&obs);
//   for (auto f = proximo_grupo(); f != FaseDia::fimdia; f = proximo_grupo())
//       while (estadodia().fase == FaseDia::relogio) { wait intervalo(); tique(); }
// A screen does the same from its timer slot: stop the timer, tique(), and
// restart it only if relogioativo(); when the phase becomes fimgrupo, call
// proximo_grupo() from outside the tick (e.g. a zero-delay single shot).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "match/dia.h"
#include "match/partida.h"

namespace q12 {


// A match day is open: abre_dia ran and posdia has not yet processed it.
// While it is, no second day starts and no hub opens, whatever a screen asks.
bool diaaberto();
// Logs a request the day's order refuses (standard error, one line).
void recusa(const char* pedido);

// Opens the match day of carreira().estado.tipodia: resets the day state and
// the 41 matches, turns the statistics recording on and decides the groups.
// Line-ups must be ready (the day cycle's preparadiadejogo); a club without
// one gets the computer's, with a message when it cannot field eleven.
// False (logged, nothing changed) while a day is open.
bool abre_dia(ObservadorDia* o = nullptr);
// Runs the pending encerra_jogos if the whistle blew, then visits groups in
// order: unwatched ones are simulated at once, and it stops at the next
// watched one (fase relogio, clock armed) or at the day's end (fimdia: the
// round counters have advanced, exactly once).
FaseDia proximo_grupo();
// Plays the whole day without a clock (tests, command line, benchmark).
void joga_dia_inteiro(ObservadorDia* o = nullptr);

// Pieces of the runner, exposed for the tests and the screens.
// Gathers the group's fixtures into jogos; false (estadodia().erro set) when
// it holds more than 40 matches.
bool prepara_grupo(int grupo);
// Fills match slot 1..40 from fixture `partida` of tabela.
void prepara_jogo(int slot, int tipo, int partida, int mandante, int visitante);
// Arms the clock: "opvelocidade" with a human club in the group, else "opnhvelocidade".
void inicia_relogio();
// One clock tick: one step for every match of the group. Does nothing unless
// the phase is relogio. Never allocates.
FaseDia tique();
// Shows event `lance` (index in lances); reacts to a human's sending-off.
void mostra_lance(int lance);
// Shows every event from index `desde` on: those recorded off the clock (a
// human's substitution in the tactics screen) are shown like the step's own.
void mostra_lances(size_t desde);
// The events of match slot `jogo` of the current group so far, in the order
// they happened (those recorded off the clock included). For the screens;
// the step never calls it.
std::vector<lance_> lancesdojogo(int jogo);
// The goals of today's fixture `partida` (index in tabela) whose group has
// ended, in the order they were scored.
std::vector<lance_> golsdapartida(int partida);
// Whether the event is a goal (own goals included).
bool lancegol(const lance_& l);
// Ends the group's matches and writes everything back; runs once per group.
void encerra_jogos();
// Plays the current (prepared) group at once without display.
void simula_grupo();
// The event's presentation, without showing it.
ApresentacaoLance apresentalance(const lance_& l);

// Keys of the match-day screen.
// Enter or Space: the in-match tactics for the first human match (both sides
// in turn when both clubs are human's); false when the group has none.
bool teclahumano();
// F1..F6 (1..6): new step interval, also kept as "opvelocidade".
void teclavelocidade(int f);

}  // namespace q12
