// Line-ups and tactics: availability, the computer's line-up builder, the
// day's line-ups and suspensions, the human line-up's confirmation, changes
// made during a match, kits and saved line-ups.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "match/partida.h"

namespace q12 {

// Available for competition type `tipo` (0..10; other values skip the card
// and suspension checks) on the current date.
bool disponivel(int jogador, int clube, int tipo);
// Why a player of the club cannot play: "" when he can. UTF-8 for the screen.
std::string motivoindisponivel(int jogador, int clube, int tipo);

// Available players per posicao 0..4, then Meio Campo players with funcao 0.
using Disponiveis = std::array<int32_t, 6>;
// Sets the club's `disponiveis` for the day's type and returns it.
int conta_disponiveis(int clube);
// Every club in [0, n) in one pass over the players.
void conta_disponiveis_todos(int n);
int conta_disponiveis(int clube, int tipo, Disponiveis* contagem = nullptr);
// Names for the shirts of one eleven (Windows-1252, like the records): the
// surname; initial + surname ("J. Silva") when another shirt shares it; the
// full name when even that repeats. An empty shirt (<= 0) gets "".
std::vector<std::string> nomesdascamisas(std::span<const int32_t> jogadores);

// Counted for the competition of the club's next unplayed fixture (a league
// suspension counts on a day without matches too); the day's type when none.
int disponiveisproximojogo(int clube);

// The sorted candidates of one line-up build; each is taken at most once.
struct Candidatos {
    std::vector<int32_t> lista;
    std::vector<uint8_t> marcado;
};
// Best unused candidate for a place: required posicao, preferred lado (-1
// any), role (-1 any) and the place's code (-1 for a bench slot). Marks him.
int melhor_candidato(Candidatos& c, int posicao, int lado, int funcao, int codigo);
// Candidates ranked as the computer ranks them (value, then energia).
Candidatos candidatos_computador(int clube, int tipo);

// New line-up for a (computer) club; its index, also stored in the club.
int monta_escalacao(int clube);
int monta_escalacao(int clube, int formacao);  // a given template 1..10
void sorteia_tatica(int clube);

// Clubs whose line-ups the computer builds today, as far as the records say
// (league, cup, state, continental groups and national-team groups). Days of
// friendlies, the Club World Cup and the Recopa take their clubs from the
// fixtures, so the caller passes them.
std::vector<int> clubes_do_dia(int tipo);
// Builds the computer clubs' line-ups (and tactics, except on types 0 and 5),
// then serves suspensions. The day cycle adjusts the limits just before it.
void prepara_escalacoes(int tipo, std::span<const int> clubes);
void prepara_escalacoes(int tipo);
void cumpre_suspensoes(int tipo);

// The human line-up screen's eighteen shirts: 1 the goalkeeper, 2..11 the
// other starters, 12..18 the bench (0 = empty), and the eleven codes.
struct Camisas {
    std::array<int32_t, kLugares> codigos{};
    std::array<int32_t, 18> atletas{};
};
inline constexpr const char* kMsgOnzeJogadores =
    "Selecione 11 jogadores, arrastando-os da lista   sobre  as camisas.";
// The template 1..10 whose spots the shirts take, in any order; 0 after a
// move no template has.
int formacaodascamisas(const Camisas& c);
// Shirts filled automatically for template 1..10 from the club's available
// players, strongest first.
Camisas preenche_camisas(int clube, int formacao, int tipo);
struct Confirmacao {
    int escalacao = -1;             // -1: not confirmed, see `erro`
    std::string erro;               // UTF-8
    std::vector<int32_t> cansados;  // starters whose mood dropped
};
// "Jogar >>": builds the human club's line-up. Players that are not the
// club's, not available or listed twice count as empty shirts.
Confirmacao confirma_escalacao(int clube, const Camisas& c, int tipo, bool copadomundo = false);

// Changes during a match, for the in-match tactics screen. Each returns false
// when the rules refuse it.
bool troca_lugares(int jogo, int lado, int k1, int k2);             // places 0..10
bool muda_codigo(int jogo, int lado, int k, int32_t codigo);          // places 0..9
// Bench slot 0..6 onto place 0..10; the type 19 event index, or -1.
int substituicao_manual(int jogo, int lado, int k, int vaga);

// Kits: the picture for the club's kit 1..3, falling back to the first kit;
// empty when even that is missing (the screen draws a plain shirt).
std::string camisa(int clube, int uniforme);
// The in-match screen's kit choice for computer clubs.
void escolhe_uniformes(int mandante, int visitante);

// Saved line-ups (option "opescalacao").
void salva_escalacao(int clube, const Camisas& c);
// The club's saved shirts, with players no longer fit to play left empty.
bool restaura_escalacao(int clube, int tipo, Camisas& c);

// A new set-piece taker when the club's is gone: starters first, then the
// first test passed of finisher, playmaker, passer, anybody.
void reescolhe_batedor(int clube);

}  // namespace q12
