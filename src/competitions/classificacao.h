// League and group tables: the counters a result changes, the table order and
// its tie-breaks, the positions written back to the clubs, the end-of-league
// prizes and, at the season end, promotion and relegation.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "competitions/calendario.h"
#include "data/registros.h"

namespace q12 {

// 40 bytes: one row of a table while it is sorted. The label is record text
// (Windows-1252, where "º" is one byte), so "20º" fits the three characters.
struct timesort_ {
    int32_t clube;       // 0
    int32_t pontos;      // 4
    int32_t jogos;       // 8
    int32_t vitorias;    // 12
    int32_t empates;     // 16
    int32_t derrotas;    // 20
    int32_t golspro;     // 24
    int32_t golscontra;  // 28
    int32_t saldo;       // 32
    str_<3> rotulo;      // 36: "1º", "" when level with the row above
};
static_assert(sizeof(timesort_) == 40);
static_assert(offsetof(timesort_, saldo) == 32);
static_assert(offsetof(timesort_, rotulo) == 36);

// --- Results ---------------------------------------------------------------

// True when a result of this competition type counts in a table today: league
// always; state championships, continental and national-team tournaments only
// in their round-robin phase; cups, the Recopa and the Club World Cup never.
bool contanatabela(int tipo);
// The match-day runner calls this once per finished match.
void registraresultado(int casa, int golscasa, int golsfora, int fora, int tipo);

// --- Table order -----------------------------------------------------------

// Table order: points, wins, goal difference, goals for; -1 when a goes first.
int comparatabela(const timesort_& a, const timesort_& b);
// One row per club from column `tipo`, sorted; clubs level on all four keys
// keep the order they were listed in. Writes n rows to `saida` and allocates
// nothing; indexes outside clubes give an empty row for club -1.
void ordenatabela(const int32_t* clubes, int n, int tipo, timesort_* saida);
std::vector<timesort_> ordenatabela(const std::vector<int32_t>& clubes, int tipo);
// "1º" for the first row, "" when level with the row above on points, goal
// difference, goals for and wins, else the row number and "º".
void rotulaposicoes(timesort_* tabela, int n);
void rotulaposicoes(std::vector<timesort_>& tabela);
// Place of row i (0-based) by the same rule: a row level with the one above
// shares its place. 1-based; 0 for a row outside the table.
int lugarnatabela(const std::vector<timesort_>& tabela, size_t i);

// --- League tables ---------------------------------------------------------

// Slots of a division: 20 with format 2, 10 with format 4.
int vagasdivisao();
// After every league day: sorts every division of every played country and
// writes posicao (league column) and classificacao. When ligaencerrada() is
// set, the end-of-league consequences run, once per season.
void atualizatabelasliga();
// Prize money: into the club's cash and the prizes line of its ledger.
void pagapremioliga(int clube, int valor);
// Prize of a division's champion (place 1) or runner-up (2); 0 otherwise.
int premioliga(int divisao, int lugar);

// Set by the day cycle when the last league round has been played, cleared
// at the new season. Saved: byte 5256 of estado_ (posdia[0]); the prizes
// paid keep their own season mark (kMarcaPremiosLiga).
uint8_t& ligaencerrada();

// --- Group tables ----------------------------------------------------------

// Members of each group of a competition in draw order, group 1 first; an
// empty list when no club holds that group. `regiao`: the state index for
// type 3, kRegiaoSul or kRegiaoEuropa for types 4 and 6, ignored for 7..9.
std::vector<std::vector<int32_t>> membrosgrupos(int tipo, int regiao);
// After every group day: sorts every group of the competition and writes
// posicao[tipo] (t = 3 state championships, 4 and 6 continental, 7..9
// national-team tournaments).
void atualizatabelasgrupos(int tipo);

// --- Season end ------------------------------------------------------------

// Promotion and relegation of one played country (index into paises), with
// the two newcomers from outside the league entering its last division.
void sobedesce(int indicepais);

}  // namespace q12
