// Players' life cycle: what a match day costs and gives back, growth and
// decline, the yearly ageing, retirement with its youth replacement, and the
// death of very old players at a human's club.
#pragma once
#include <string>
#include <string_view>

namespace q12 {

// Energy given back after the player's club played, by age and by whether he
// was in the day's line-up; clears escaladodia and keeps that he played
// (jogoudia) for the development step of the same day.
void recuperarEnergia(int jogador);

// --- Growth and decline -----------------------------------------------------
// After a league day (tipo 1: clubs in the league only) or a state round
// (tipo 3): every player of a club or extra club grows (under 32) or declines.
// Other types do nothing.
void evolucaoJogadores(int tipo);
void evoluirJogador(int jogador);
void declinarJogador(int jogador);
// The division ceiling of growth.
bool podeEvoluir(int jogador);

// Before every match day's line-ups: waiting marks cleared, forca into
// 1..100, idade into 16..70, and the played-today marks cleared.
void ajustarLimites();

// --- Season end ---------------------------------------------------------------
// First half: cards and suspensions of types 1..9, energy, values, the yearly
// wage reset (wage bills recomputed).
void renovarJogadores();
// Second half: ageing; computer clubs' listings and loan offers dropped; the
// computer clubs' old players may retire. Players appended by it are not
// visited; players on loan are never retired.
void envelhecerJogadores();

// --- Retirement -------------------------------------------------------------------
// Whether the human may retire the player from his squad: "" or the reason.
std::string podeAposentar(int jogador);
// Retires the player and promotes a youth player of his club in his place.
// `nome` (Windows-1252, empty: the retiring player's) is cut to the record's
// 20 characters; `posicao` 0..4 draws new characteristics, -1 keeps his.
// Returns the youth's index, or -1 when nothing was done (no club, on loan).
int aposentarJogador(int jogador, std::string_view nome = {}, int posicao = -1);

// The hub's death check for the current human's club on a league day: at
// most one very old player dies; the decisions are told. Returns the player
// or -1.
int falecimentoJogador();

}  // namespace q12
