// The season's calendar and fixture list: the 366 days with their types,
// the round-robin pairing tables, the builders of every competition's
// fixtures and the look-ups the rest of the game uses.
#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "data/competicoes.h"

namespace q12 {

// Weekdays as diadasemana() counts them.
enum DiaSemana : int { kDomingo = 0, kTerca = 2, kQuarta = 3, kQuinta = 4 };

// Whether a competition (or its day type) can be played in this build: its
// draws and stages exist. The setup screen, the command line and a new
// career's options leave the others out, so none of their days is walked.
bool competicaodisponivel(int tipo);

// Day codes of the season, decided from the career options and the year.
struct CodigosDias {
    int liga, livre, copa, estadual, inter1, mundial, inter2, recopa, selecoes, convocacao, setimo;
};
CodigosDias codigosdias();

// Fills the calendar for the current temporada from the career options.
void montacalendario();
// Placement primitive: the first free day of the weekday after every earlier
// placement (never before day 5); -1 when the year has none left.
int colocadia(int diasemana, int tipo);
// Dates of every day of a type, in calendar order.
std::vector<tdata> datasdotipo(int tipo);
// Index 1..366 of the first day of a type, -1 if none.
int primeirodiadotipo(int tipo);
// First day whose type is above 0 (a competition), -1 if none.
int primeirodiacompeticao();
int anotemporada();  // 2011 + temporada

// Round-robin pairing (home, away) positions, 1-based, for n = 20, 10, 6 or 4
// clubs, round 1..n-1 (3 for 4 clubs), turn 1 or 2, match 1..n/2.
std::pair<int, int> pareamento(int n, int rodada, int turno, int partida);

// Appends the fixtures of one competition instance: tipo 1 or 2 with a
// country index, 3 with a state index. Returns the number appended.
int montajogos(int tipo, int indice);
// Every league, state championship and national cup of the season, in that order.
void montajogosdatemporada();
// Continental skeletons for tipo 4 or 6; grupos[continent][group][member],
// continent 0 = South America, 1 = Europe. The South American second
// competition takes its first-round draw list from its groups in order.
using GruposContinentais = std::array<std::array<std::array<int32_t, 4>, 8>, 2>;
int montajogoscontinentais(int tipo, const GruposContinentais& grupos);
// Double round robin of a 20-club fourth division formed during the season.
int montajogosquartadivisao(int indicepais);
// Recopa: campeoes[continent] = {first competition's champion, second's};
// continent 0 = South America, 1 = Europe; a continent with -1 is skipped.
int montarecopa(const std::array<std::array<int32_t, 2>, 2>& campeoes);
// One fully known fixture.
void adicionajogo(int mandante, int visitante, int rodada, tdata data, int chave, int turno,
                  int competicao, int tipo);

// Look-ups.
int acharodada(int competicao, int tipo, int rodada);       // first fixture, -1
int achajogonadata(int clube, tdata data);                  // first fixture, -1
int rodadarecopaatual();                                    // -1 when none unplayed
// True when the country (index) has fixtures of the cup's first round.
bool temprimeirarodadacopa(int indicepais);

}  // namespace q12
