// The match engine: one match in half-minute steps over a 12-zone pitch.
// A match is a jogodia_ in diajogo().jogos; the runner calls simula_passo
// once per match per tick, so any number of matches (up to 40) advance
// together on one timer. Nothing here allocates once the day's lists are
// reserved (prepara_dia).
#pragma once
#include <cstdint>

#include "match/decisoes.h"
#include "match/partida.h"

namespace q12 {

// Outcome kinds (jogodia_::ultimolance).
enum Lance : int32_t {
    kPerdeuBola = 1, kPassou = 2, kChuteFora = 3, kChuteCerto = 4, kSofreuFalta = 5,
    kEscanteio = 7, kErrouPasse = 9, kPasseVazio = 10, kFalta = 11, kCartaoMostrado = 12,
    kContusao = 17
};

// Day set-up for a runner or a test: empties the matches and lists, reserves
// room so stepping never allocates, and sets the watched flag and day type.
void prepara_dia(int tipo, bool assistido);
// Fills match slot `jogo` (1..40) for two clubs whose line-ups exist.
void prepara_partida(int jogo, int mandante, int visitante);

// Strength of a line-up (zone strengths, keeper value, irregular flag).
void calcula_forca(int esc);
// Draws the open-play score and appends its scheduled goals.
void sorteia_resultado(int jogo);
// One step; index of the lance_ recorded, or -1.
int simula_passo(int jogo);
// Awards the goals scheduled for `passo`; index of the last goal lance_, or -1.
int marca_gols_previstos(int passo, int jogo);
// Whether the match is still stepped at day step `passo`.
bool em_andamento(int jogo, int passo);
// Home share of possession in %, Round(100 x casa / (casa + fora)) half to
// even (both counters 0 count as 1 each); the away share is 100 minus it.
int percentualposse(int32_t casa, int32_t fora);
// The home share shown while match slot `jogo` is played: the side behind
// on the score has its counter x 0.9, a club playing counter-attack its
// counter x 0.7, each product rounded, then percentualposse.
int posseaovivo(int jogo);
// Plays a whole match (sorteia_resultado then steps 1..190) as an unwatched
// group does.
void joga_partida(int jogo);

// Pieces, exposed for the tests and for other features.
struct Jogada {
    int32_t zona, lado, tipo;
};
Jogada jogada(int jogo, int32_t zona, int lado, int32_t anterior);
int32_t destino_passe(int jogo, int32_t zona, int lado);
int jogador_na_posicao(int esc, int32_t codigo);
int jogador_da_zona(int esc, int32_t zona);
int autor_do_gol(int esc, bool contra);
void expulsa(int esc, int jogador);
struct Cartao {
    int jogador = -1;
    int tipo = 0;
};
Cartao cartao(int esc, int passo);
struct Contusao {
    int jogador = -1;
    int substituto = -1;
};
Contusao contusao(int jogo, int lado, int32_t zona);
int cobranca_falta(int jogo, int lado, int goleiro);
Penalti cobranca_penalti(int jogo, int lado, int goleiro);
struct Troca {
    int sai = -1;
    int entra = -1;
};
Troca substituicao_automatica(int jogo, int lado);
// Bench player for a place's code (or a player's place), -1 when none;
// `tira` removes him from the bench.
int substituto_codigo(int esc, int32_t codigo, int colunas, bool tira = true);
int substituto(int esc, int jogador, int colunas, bool tira = true);
void desgaste(int esc, int passo);
int registra_lance(int lado, int jogador, int jogo, int valor, int tipo);

// Club of a line-up: the one it was built for.
int clube_da_escalacao(int esc);
// Whether a player was sent off in a match of the day.
bool expulso(int jogo, int jogador);
// Injury odds: random(N) = 1 hurts.
int chance_contusao(int energia);

}  // namespace q12
