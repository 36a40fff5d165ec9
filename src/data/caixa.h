// The inbox: composing the messages the human clubs receive, the unread
// count and the texts the screens show. It sits at the bottom floor because
// the match day, the market and the contracts all send messages.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/historico.h"

namespace q12 {

// Message categories (the second argument of enviarMensagem).
inline constexpr int kCatBoasVindas = 0;   // kind 0 new career, 1 a job taken
inline constexpr int kCatExpulsao = 1;     // kind = games of suspension
inline constexpr int kCatJogador = 2;      // kinds below
inline constexpr int kCatContusao = 3;     // kind = weeks out
inline constexpr int kCatGoleada = 4;
inline constexpr int kCatNoticia = 9;      // kind 0 a star signed elsewhere, 1 call-up rumour
inline constexpr int kCatEstrelas = 11;
inline constexpr int kCatVendido = 12;
inline constexpr int kCatContrato = 13;    // kind 0 ends within 3 weeks, 1 ended
inline constexpr int kCatEmprestimo = 14;  // loan return waits for room
// Kinds of kCatJogador.
inline constexpr int kJogAumento = 1, kJogSemJogar = 2, kJogMulta = 3, kJogBriga = 4, kJogTorcida = 5,
                     kJogCansado = 6;

// Appends a message for a human club, dated today. Calls for a club that is
// not human-managed, or for an event below the message's threshold (a
// one-game suspension, a one-week injury), send nothing. Returns whether a
// message was added.
bool enviarMensagem(int clube, int categoria, int tipo, int valor = 0, int outro = -1, int jogador = -1);

// Hub refresh: marks the club's unread messages older than 14 days read and
// returns how many unread remain.
int contarNaoLidas(int clube);
// Without marking: the club's unread messages (the inbox screen's close).
int naolidas(int clube);
// "Sem novas notícias", "1 notícia não lida", "n notícias não lidas".
std::string textonaolidas(int n);

// Indexes into carreira().mensagens of the club's messages, newest first.
std::vector<int32_t> mensagensdoclube(int clube);

// The texts of a message, UTF-8. Indexes that no longer name a player or a
// club give a neutral name instead.
std::string remetentemensagem(const mensagem_& m);
std::string assuntomensagem(const mensagem_& m);
std::string corpomensagem(const mensagem_& m);
// The body text number n (1..74), "" outside the table or for empty entries.
const char* textocorpo(int n);

// Selecting a message reads it; returns whether it still asks the fine
// question. Bad indexes do nothing.
bool lermensagem(size_t indice);
inline constexpr const char* kPerguntaMulta = "Deseja multar o jogador em 30% do salário?";

// Notices sent by other features (each checks that the club is human).
void mensagensboasvindas();                              // new career: every human club
void avisosuspensao(int jogador, int clube, int jogos);  // suspension over one game
void avisocontusao(int jogador, int clube, tdata ate);   // injury over one week
void avisotressemanas(int jogador);                      // contract ends within 3 weeks
void avisoexpirado(int jogador);                         // contract ended
void avisosatisfeito(int jogador);                       // a raise over 30 %
void avisocansado(int jogador, int clube);               // an overworked starter
void avisocontratacaoestrela(int jogador, int clube);    // to clube: a star signed elsewhere
void avisoestrelasdemais(int jogador, int clube);        // the star that split the squad
void avisovenda(int jogador, int clube, int64_t preco);  // to clube: its listed player was sold
void avisodevolucaobloqueada(int jogador, int dono);     // the loan return waits for room

}  // namespace q12
