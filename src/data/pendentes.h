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
void mensagensboasvindas();       // one welcome message per human club
void listaexcedentes();           // computer clubs list their surplus players
void zeracontadoresselecoes();    // national-team tournament counters

// --- The day cycle -----------------------------------------------------------
void passosprimeirolote(int clube);    // moods, morale, call-up notice
void passossegundolote(int clube);     // deaths, call-ups
void progressointer(int tipo);         // continental competitions' stage (4, 6)
void progressoselecoes(int tipo);      // national-team tournaments' stage (8, 9)
bool escolhemundial();                 // the club world cup's clubs; false fails
void movimentospendentes();            // moves to and from national teams
void iniciaselecoes(int tipo);         // national-team tournament start
void transferencias(int quantas);      // computer-to-computer transfers

// --- Line-ups and the match day ----------------------------------------------
void ajustalimites();                                  // after the day's line-ups
void registrahistorico(int jogo);      // results history (types below 7 and 10)
void arquivagrupo();                   // match archive, ratings, team of the week
void desenvolvimento();                // weekly development after league and state days
void avancaetapaselecoes(int tipo);    // national-team tournament stage after its day
int etapaselecoes();                   // stage of the current tournament: 1, the groups
void avisosuspensao(int jogador, int clube, int jogos);  // inbox: suspension over one game
void avisocontusao(int jogador, int clube, tdata ate);   // inbox: injury over one week

// --- League end and promotion ------------------------------------------------

// --- Season end: the players' steps -----------------------------------------
void renovarJogadores();      // cards, energy, value and wages before the new season
void envelhecerJogadores();   // ageing, retirements and youth players

// --- Season end: steps of other features, in the new season's order ----------
void janelatransferencias();           // computer clubs' season-end transfer window
void novotorneioselecoes(int tipo);    // the new year's national-team tournament (7..9)
void continentaisnovatemporada();      // qualification, draws, skeletons, Recopa

// --- Contracts: inbox notices ------------------------------------------------
void avisotressemanas(int jogador);
void avisoexpirado(int jogador);
void avisosatisfeito(int jogador);

// --- Transfer market: inbox notices ------------------------------------------
void avisocontratacaoestrela(int jogador, int clube);  // to clube: a star signed elsewhere
void avisoestrelasdemais(int clube);                   // too many stars at the club
void avisovenda(int jogador, int clube);               // to clube: its player was sold
void avisodevolucaobloqueada(int jogador, int dono);   // the loan return waits for room

}  // namespace q12
