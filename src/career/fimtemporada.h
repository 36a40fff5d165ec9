// The season end: the work done when its screen opens (teams of the season,
// the next season built step by step, the summaries of the one that ended),
// the top-scorer awards given as each competition ends, and "Continuar >>".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "competitions/recordes.h"
#include "data/historico.h"

namespace q12 {

// --- Opening the season-end screen -------------------------------------------

// Teams of the season, then the new season in its fixed order. Call once,
// after the last calendar day; a second call in the same season end does
// nothing (false).
bool abrefimtemporada();
// The season that just ended (0 before the first season end). Saved: it
// lives in the career's state record.
int temporadaencerrada();

// Team of the season of every division of every played country, appended to
// timesdoano; then the season's rating records are emptied.
void timesdatemporada();
// One division's team (not stored): candidates of the registry entry that
// reached the end-of-season minimum, eleven places by role.
timedoano_ montatimedoano(int competicao);
// The stored team of a season and registry entry, nullptr when none.
const timedoano_* timedoano(int temporada, int competicao);

// --- Summaries (UTF-8, for the screen's grids) -------------------------------

// One grid row: the competition, champion and runner-up with their prizes
// and managers, the top scorer with his goals.
struct LinhaResumo {
    std::string competicao, campeao, vice, artilheiro;
};
// Summary of the season that ended for a played country (index in paises):
// every division, then the national cup.
std::vector<LinhaResumo> resumonacional(int indicepais);
// The continental competitions; empty in the first season end or without
// the international competitions.
std::vector<LinhaResumo> resumointernacional();
// The country the screen preselects: the current human's club's, else
// Brasil, else the first played country. -1 without countries.
int paisresumo();
// Whether the screen shows its country selector (several played countries).
bool variospaisesresumo();

// --- "Continuar >>" ------------------------------------------------------------

struct ContinuacaoFim {
    std::vector<int> demitidos;    // human managers dismissed now (manager indexes)
    bool amistosos = false;        // "Sim" to the pre-season friendlies question:
                                   // every human now arranges friendlies in turn
                                   // (clubeatual his club), then iniciatemporada()
    bool recusado = false;         // no season end open (logged)
};
inline constexpr const char* kPerguntaAmistosos = "Deseja marcar amistosos de pré-temporada?";
inline constexpr const char* kTituloAmistosos = "Amistosos de Pré-temporada";
// Steps 1 to 4: dismissals of humans whose club left the league, the offers
// to the humans dismissed by the state championships, diaatual 1 with its
// date and no friendlies, the friendlies question through decisoes().
// The caller then lets the humans arrange friendlies when asked to and
// calls iniciatemporada().
ContinuacaoFim continuafimtemporada();
// Day 1 of the new calendar: the first day that carries a competition (or a
// free day with a friendly) becomes diaatual, with tipodia and hoje; the
// next hub opening is the first of the season. Returns that day, -1 when
// continuafimtemporada has not run.
int iniciatemporada();
// Whether the season end is open: abrefimtemporada ran, Continue not yet.
bool fimtemporadaaberto();

}  // namespace q12
