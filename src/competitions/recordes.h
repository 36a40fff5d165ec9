// The history records written as competitions end: titles with the renown
// they bring, campaigns and top scorers. They are never deleted.
#pragma once
#include <cstdint>

#include "data/historico.h"

namespace q12 {

// A placing of a club: tipo 1 with (country id, division), 2 with the
// country id, 3 with (state index, group), the others with the country id
// (continent). Appends the title record (with the club's manager), the
// manager's title record for placings 1 and 2, and the renown.
void registratitulo(int tipo, int clube, int pais, int colocacao, int divisao);
// How far a club went in a competition of this season.
void registracampanha(int clube, int etapa, int tipo, int complemento);
// The top scorer of a finished competition (registry index) this season.
void registragoleador(int competicao, int clube, int jogador, int gols);
// A played match in the results history: friendlies, club competitions
// (types 0 to 6 and 10); national-team matches are not kept.
void registraconfronto(int mandante, int visitante, int golsmandante, int golsvisitante, int tipo);
bool tipoconfronto(int tipo);

// Renown points a placing brings: league (division 1 only), cup, first
// continental, Club World Cup, second continental, Recopa; 0 otherwise.
int32_t pontosreputacao(int tipo, int colocacao, int divisao);
// Renown level for a total of renown points (0 "Municipal" .. 5 "Mundial").
int32_t nivelreputacao(int32_t pontos);

// The club of the first title record of that season with the placing for a
// registry entry, -1 when none.
int32_t colocadoem(int competicao, int temporada, int colocacao);
// That record itself (manager included), nullptr when none.
const historico_* titulode(int competicao, int temporada, int colocacao);

// --- Top scorers, awarded as each competition ends -------------------------

// Most goals in the registry entry; level on goals, fewer matches played in
// it, then the lower player index. jogador 0 when nobody scored.
struct Artilheiro {
    int32_t jogador = 0;
    int32_t clube = -1;
    int32_t gols = 0;
    int32_t jogos = 0;
};
Artilheiro artilheirodacompeticao(int competicao);
// The award when a competition ends: tipo 1 with (country index, division),
// tipo 2 with (country index, -), tipo 3 with (state, group), other types
// with (-, -) of their single registry entry. Writes the top-scorer record;
// league: 1.5 million to the club through its ledger and the star flag;
// cup 1 million; state 500 thousand; others nothing. Once per entry and season.
void premiaartilheiro(int tipo, int indice, int divisao);

}  // namespace q12
