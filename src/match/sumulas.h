// The season's match archive and the players' match ratings: a sheet per
// match with its events, every player's performance, the season averages per
// competition and, on league days, each division's team of the round.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/estado.h"

namespace q12 {

constexpr int kTempoInteiro = 182;  // steps of a player who played throughout

// The rating of `jogador` in match slot `jogo` (1..40) for `clube`, at a
// place of code `codigo` (-1: the default code of his position). 0 means
// "not rated" (fewer than 30 steps on the pitch and no goal). Draws from the
// game's generator, in the rules' order.
float nota_jogador(int jogador, int jogo, int clube, int codigo);
// The same over a given event list (the match's own events).
float nota_jogador(int jogador, int jogo, int clube, int codigo, std::span<const lancesumula_> lances);

// Archives every match of the runner's current group (after its ties are
// settled) and, on league days, picks the team of the round.
void arquiva_grupo();
// Archives match slot `jogo` as part of runner group `grupo`; the new
// sheet's index. Empties nothing (arquiva_grupo empties the week list).
int arquiva_jogo(int jogo, int grupo);
// Rates the finishers and the replaced players of match slot `jogo` (sheet
// `sumula`, whose events are already archived), records their appearances,
// fills the week list and the season averages.
void avalia_jogo(int jogo, int sumula);
// One team of the round per division of country `pais` (index in paises)
// from the week list.
void time_da_semana(int pais);

// Pieces, for the tests and the screens.
// Award group of a place code for a player (0 goalkeeper, 1 and 5 full-backs,
// 2 central defender, 3 midfielder, 7 defensive midfielder, 4 forward).
int grupopremio(int codigo, const jogador_& j);
// Whether a rating at this code counts for the player's season average.
bool notacontaparamedia(int codigo, const jogador_& j);
// Steps on the pitch from the match's substitutions.
int passosemcampo(int jogador, std::span<const lancesumula_> lances);
// Card class from the events naming the player: 3, 2, 1 or 0.
int classecartao(int jogador, std::span<const lancesumula_> lances);
// The sheet's round number for the day's competition type.
int rodadasumula(int tipo);
// League round counted over both turns (second turn + 19 or + 9).
int rodadacorrida();
// The code slots of the team of the round: slot 1..11 takes codes [de, ate].
struct FaixaCodigos {
    int de, ate;
};
const std::array<FaixaCodigos, 11>& faixastimedasemana();

// The events of sheet s (a contiguous run of lancessumulas).
std::span<const lancesumula_> lancesdasumula(int s);
// Home possession share in %: 100 x home / (home + away), integer division;
// a match with both counters at 0 shows 50.
int possemandante(const sumula_& s);
// Sheets of a day's round, as the round results filter them: date, type and
// group; a state-championship sheet must also be of state `estado`.
std::vector<int> sumulasdodia(tdata data, int tipo, int grupo, int estado = -1);
// The sheet of a played fixture, -1 when none.
int sumuladapartida(const jogo_& j);

// The line-up view of one side (0 home, 1 away): its performances in the
// display order of their codes, each with the players he replaced in turn
// (indices in substituidos, up to three, most recent first).
struct LinhaEscalacao {
    int atuacao = -1;
    std::vector<int> substituidos;
};
std::vector<LinhaEscalacao> escalacaodasumula(int sumula, int lado);
// Display order of the place codes on the report.
const std::array<int, 25>& ordemexibicao();
// "s/n" for 0, else the rating with one decimal ("6.5").
std::string textonota(float nota);
// Minute and half of a step as the report writes them: "23/1º ", "4/2º ".
std::string textominutometade(int passo);
// Minute of the match (1..90 and beyond) of a step.
int minutocorrido(int passo);

// Ratings screen and season awards: the candidates of competition
// `competicao` at league round `rodada` of the current turn (the minimum of
// rated matches grows through the season), by average then matches.
int minimopartidas(int formato, int turno, int rodada);
std::vector<media_> melhoresjogadores(int competicao, int rodada);
// Candidates of one award group among those, in order (-1: all groups).
std::vector<media_> melhoresdogrupo(const std::vector<media_>& candidatos, int grupo, size_t maximo);
// Divisions the ratings screen offers for country `pais` (index in paises).
int divisoesdopais(int pais);
// The most recent team of the round of a competition (nullptr when none).
const timedasemana_* ultimotimedasemana(int competicao);
// The rating of a player in the league round `rodada` of this season, 0 when
// not found.
float notanarodada(int jogador, int rodada);

}  // namespace q12
