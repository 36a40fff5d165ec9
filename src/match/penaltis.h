// Knock-out ties and penalties: the two-leg tie rule, penalty shoot-outs
// (kicked on screen, kicked by the computer in a human's stead, or drawn at
// once) and the penalty kicked in play when a human club takes or faces it.
//
// Side order, everywhere: side 1 is the club at home in the first leg of a
// two-leg tie (the away club of the second leg), or the home club of a single
// match. Side 1 kicks first and its goals are stored first: in the live
// match (penaltisdisputa[0]) and in the first leg's fixture (penmandante).
//
// For the competitions (cup, continental, state, national teams):
//   - decide_confronto(a, b, c, d) is the bare two-leg rule on four scores;
//   - vencedorconfronto(ida, volta) names the club that goes through a
//     played tie, reading the shoot-out the match day stored (and drawing one
//     at once should a level tie have none, so a tie always has a winner);
//   - decideconfrontos(tipo, grupo) is the match day's own step: after a
//     group's final whistles it plays the shoot-outs of the ties and single
//     knock-out matches that the group ends level.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "match/decisoes.h"

namespace q12 {

// Two-leg tie: club X is at home in leg 1 and Y in leg 2. a, b = goals of X
// and Y in leg 1; c, d = goals of Y and X in leg 2. Legs won, then the
// aggregate (a + d against b + c), then away goals (d against b).
// 1 = X goes through, 2 = Y, 3 = level on everything: a shoot-out decides.
int decide_confronto(int a, int b, int c, int d);

// How a shoot-out nobody watches is drawn.
enum class ModeloPenaltis : int {
    confronto,  // two-leg ties: cup, continental, Recopa
    selecoes,   // national-team tournaments' knock-out matches
    mundial     // Club World Cup
};
struct ResultadoPenaltis {
    int vencedor = 0;      // 1 or 2
    int gols[2] = {0, 0};  // side 1 first
};
// The instant draw; side 1 wins equal draws.
ResultadoPenaltis penaltis_instantaneos(ModeloPenaltis m);

constexpr int kMaxBatedores = 11;
// Sudden death past this many rounds is settled for side 1. With a 2-in-3
// kick it is never reached in practice; it only bounds the loop.
constexpr int kMaxRodadasPenaltis = 60;

// A shoot-out that is kicked (on screen, or by the computer for a human).
// Plain data: the screen reads it and calls cobra() for every kick.
struct DisputaPenaltis {
    int jogo = 0;               // live match slot 1..40, 0 = none
    int clubes[2] = {-1, -1};   // side 1, side 2
    int rodada = 1;             // round k of the next kick
    int vez = 0;                // side of the next kick: 0 (side 1) or 1
    int gols[2] = {0, 0};
    int cobradas[2] = {0, 0};   // kicks taken per side
    uint8_t chutes[2][kMaxRodadasPenaltis] = {};  // 1 "Gol", 2 "Perdeu"
    // The takers' order, shown beside the kicks (the odds do not depend on
    // it): the players each side has on the pitch.
    int32_t batedores[2][kMaxBatedores] = {};
    int nbatedores[2] = {0, 0};
    // With nobody left on the pitch a side cannot kick: its kicks are missed.
    // (Should neither side have anyone, both kick as usual.)
    bool semjogadores[2] = {false, false};
    int vencedor = 0;           // 1 or 2 once decided
};

// A shoot-out between the clubs of sides 1 and 2 of live match `jogo`
// (`clube1` kicks first). The takers' lists start with every player each
// side has on the pitch, in the "Automático" order.
DisputaPenaltis novadisputa(int jogo, int clube1, int clube2);
// Players of `clube` on the pitch in live match `jogo`, grouped by their
// places' position codes (lowest first), as the takers' screen lists them;
// returns how many (at most kMaxBatedores).
int batedoresdisponiveis(int jogo, int clube, int32_t (&saida)[kMaxBatedores]);
// One kick, by the side whose turn it is (random(3) < 2 scores), then the
// early-win rule of the first five rounds or the sudden death. Returns 1
// scored, 2 missed, 0 when the shoot-out was already decided.
int cobra(DisputaPenaltis& d);
// Kicks until there is a winner; returns it.
int completa(DisputaPenaltis& d);
// The taker of kick n (0-based) of side `lado` (1 or 2): the list taken in
// turn; -1 with an empty list.
int batedordavez(const DisputaPenaltis& d, int lado, int n);
// The winner's name + " venceu." (UTF-8).
std::string textovencedor(const DisputaPenaltis& d);

// The shoot-out of live match `jogo`, whose sides are `clube1` (kicks first)
// and `clube2`: takers' screens and the shoot-out screen when a human club
// plays, the screen alone with "op_verpenalty" on a watched day, else the
// instant draw of `modelo`. Writes disputapenaltis and penaltisdisputa (side
// 1 first) into the live match and penmandante / penvisitante into fixture
// `partida` (the first leg of a tie, or the match itself; -1 = none).
// Returns the winning side, 1 or 2.
int disputa_penaltis(int jogo, int clube1, int clube2, int partida, ModeloPenaltis modelo);

// The first leg of the tie whose second leg is fixture `volta`: the fixture
// of the same type and region with the two clubs swapped, looked for just
// before it (where the calendar puts it) and then further back. -1 = none.
int primeiramao(int volta);
// The shoot-out that settled fixture `partida` (a single match, or either leg
// of a tie: it is stored on the first leg), side 1 first as everywhere;
// {0, 0} without one.
std::array<int, 2> penaltisdapartida(int partida);
// The club that goes through the tie of fixtures `ida` (leg 1) and `volta`
// (leg 2), both played; -1 when not. A level tie with no shoot-out stored
// gets the instant draw now, written into `ida`.
int vencedorconfronto(int ida, int volta);
// The match day's step after group `grupo` of a day of type `tipo` ended:
// second legs of the cup, of the continental knock-out rounds and of the
// Recopa are decided, and level single knock-out matches (Club World Cup,
// national-team knock-out stages) go to a shoot-out. Shows "Desempate por
// Penaltis" on a watched day.
void decideconfrontos(int tipo, int grupo);

// --- Penalties in play with a human club --------------------------------------

// The keeper facing a penalty: the defending line-up's place 11 if he is on
// the pitch, else its first on-pitch natural goalkeeper in places 1..11, else
// its first on-pitch player; -1 with nobody on the pitch.
int goleiropenalti(int esc);
// The computer's taker: the club's batedor if he is on the pitch for it, else
// the first on-pitch player of places 10 down to 1; -1 with none.
int batedorpenalti(int jogo, int lado);
// Chance T in 100 of the kick: 80 with Finalização as the taker's first
// characteristic (else 70), + 5 with it as his second, + 5 for a star; minus
// 15 with Def. penalti as the keeper's first, 10 as his second, 5 for a star.
int valorpenalti(int batedor, int goleiro);
// The kick: 1 scored when T >= random(100) + 1, else 2.
int chutapenalti(int batedor, int goleiro);
// Side `lado` of live match `jogo` kicks, the human having chosen `batedor`
// (a player of that side on the pitch; anyone else gives the computer's
// taker). No taker, no kick (resultado 0).
Penalti penalti_humano(int jogo, int lado, int batedor);
// Side `lado` (a computer club) kicks against a human's keeper.
Penalti penalti_contra_humano(int jogo, int lado);

}  // namespace q12
