// The continental club competitions of South America and Europe (first and
// second competition of each), the Recopa and the Club World Cup: who
// qualifies, the group draws, the end of the group stage, the knock-out
// rounds, the finals and what they pay and record.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "competitions/calendario.h"

namespace q12 {

// A country's clubs in qualification order; -1 = none.
using LinhaContinental = std::array<int32_t, 10>;

// Country codes of the continental lists, in their fixed order.
inline constexpr std::array<int, 11> kListaSul = {29, 11, 195, 150, 42, 46, 131, 60, 151, 26, 198};
inline constexpr std::array<int, 28> kListaEuropa = {97, 65, 104, 3,  72,  85,  154, 162, 193, 78,
                                                     160, 62, 21, 159, 192, 15,  52,  31,  88,  171,
                                                     179, 152, 180, 76, 142, 27, 54, 44};
inline constexpr std::array<int, 18> kListaMundial = {107, 9, 43, 49, 57, 129, 1, 190, 51,
                                                      38, 68, 14, 143, 131, 157, 59, 148, 39};
// A country of each continent that names it in the registry and title records.
inline constexpr int kPaisSul = 29;      // Brasil
inline constexpr int kPaisEuropa = 97;   // Inglaterra
// Region codes of the Recopa fixtures.
inline constexpr int kRecopaEuropa = 3;
inline constexpr int kRecopaSul = 29;

// Places of a country in the first (4) or second (6) competition for a
// confederation (1 South America, 0 Europe); 0 for every other case. The
// draw and the tables' zone colours read the same table.
int vagascontinentais(int pais, int tipo, int confederacao);

// The competition (4, 6 or 0) each of a country's places 1..10 leads to,
// read from the draw's own places (the places chosen by chance excluded):
// the tables' zone colours.
std::array<int, 10> zonascontinentais(int pais);

// Row of a played country: `ordem` is its division-1 final order (20
// entries, -1 empty), `campeaocopa` its cup winner or -1.
LinhaContinental linhaclassificacao(int pais, const int32_t* ordem, int campeaocopa);
// Row of a country that is not played, from the clubs of the database.
LinhaContinental linhapaisnaojogado(int pais);

struct LinhasContinentais {
    std::array<LinhaContinental, 11> sul{};
    std::array<LinhaContinental, 28> europa{};
};
// The rows of both lists: played countries from the division-1 orders kept
// by guardaclassificacaocontinental (else the current ones), the others from
// the database.
LinhasContinentais linhascontinentais();
// Keeps the ended season's rows of the played countries before promotion and
// relegation rewrite the division-1 order; the next draw consumes them.
void guardaclassificacaocontinental();

// One competition of one continent: 8 seeds and 24 others. `completa` is
// false when not even the next entries and countries could fill a place.
struct ComposicaoContinental {
    std::array<int32_t, 8> cabecas{};
    std::array<int32_t, 24> outros{};
    bool completa = false;
};
struct ComposicaoContinente {
    ComposicaoContinental primeira, segunda;
};
// `detentor`: the previous first competition's champion or -1.
ComposicaoContinente compoesul(LinhasContinentais linhas, int detentor);
ComposicaoContinente compoeeuropa(const LinhasContinentais& linhas);

using GruposCompeticao = std::array<std::array<int32_t, 4>, 8>;
// Shuffles seeds and others and deals them into eight groups of four.
GruposCompeticao sorteiagrupos(ComposicaoContinental c);

// The season's qualification, draws, skeletons and Recopa (new season).
void continentaisnovatemporada();
// After a day of a continental type (4, 5, 6, 10): group stage end,
// knock-out rounds, finals, the Club World Cup's rounds, the Recopa.
void progressointer(int tipo);
// The knock-out rounds of a type whose second legs are played (idempotent).
void avancamatamatacontinental(int tipo);
// The Club World Cup's entrants and quarter-finals; false cancels it.
bool escolhemundial();

// --- Views for screens and the command line ---------------------------------
struct ConfrontoContinental {
    int32_t clube1 = -1, clube2 = -1;  // clube1 at home in leg 1
    int32_t rodada = 0;
    std::string resultado;
};
// 15 ties: 8 round of 16, 4 quarter-finals, 2 semi-finals, the final.
std::array<ConfrontoContinental, 15> chaveamentocontinental(int tipo, int regiao);
// The first round of the South American second competition (16 ties).
std::array<ConfrontoContinental, 16> primeirafasesul();
// Groups of a competition in member order (member 1 the seed).
std::vector<std::array<int32_t, 4>> gruposcontinentais(int tipo, int regiao);
// The season's champion of a competition (tipo 4, 6, 10 with a region; 5), -1.
int32_t campeaocontinental(int tipo, int regiao, int temporada);
// The Club World Cup's neutral venue: "Yokohama" up to season 5, then "Abu Dhabi".
const char* localmundial(int temporada);
// "Libertadores - 2ª Fase" and the others.
std::string titulochaveamento(int tipo, int regiao);

}  // namespace q12
