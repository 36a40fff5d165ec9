// The Brazilian state championships: groups drawn when a career starts and
// renewed every season, ten group days, a two-leg final, the champions with
// their prizes and, in the fourth-division mode, Brazil's fourth division
// formed from them. The records live in carreira().estaduais.
#pragma once
#include <cstdint>
#include <vector>

namespace q12 {

inline constexpr const char* kTituloCampeoesEstaduais = "Campeões Estaduais ";
inline constexpr const char* kPremiosEstaduais =
    "Prêmios:Campeão 1 milhão; Vice-campeão: 500 mil; Time do artilheiro: 500 mil.";

// Played groups for a state with n Brazilian clubs: none below six, then one
// per six clubs up to four.
int gruposestaduais(int n);

// Career start (before the club choice): every state with six Brazilian
// clubs or more gets its groups by level, then a waiting group of the next
// six; each group is shuffled and its clubs get their group number.
void montaestaduais();
// Season start, before the state fixtures: the first of each group goes up,
// the last goes down (the waiting group's first club enters the lowest
// group), groups shuffled, flags, managers and counters set anew. The
// season end calls it.
void renovaestaduais();

// After every state day, the tables already sorted: at the end of the group
// phase the final's fixtures (and the fourth-division candidates); after
// each leg its goals; after the second leg, once per season, the champions,
// their prizes and the fourth division.
void progressoestadual();

// The final: 1 when finalist 1 (the group winner) is champion, 2 otherwise.
// Legs won, then aggregate goals; level on both, the group winner.
// gols = {f1 leg 1, f2 leg 1, f1 leg 2, f2 leg 2}.
int vencedorfinal(const int32_t gols[4]);

// Top scorer of a played group: most goals in its competition, then fewer
// matches played in it, then the lower player index. jogador 0 (and no
// prize) when nobody scored.
struct ArtilheiroEstadual {
    int32_t jogador = 0;
    int32_t clube = -1;
    int32_t gols = 0;
};
ArtilheiroEstadual artilheiroestadual(int estado, int grupo);

// One row of the champions' screen, for every active state once its final
// is over.
struct CampeaoEstadual {
    int32_t estado = -1;
    int32_t campeao = -1;
    int32_t vice = -1;
    ArtilheiroEstadual artilheiro;  // of group 1
};
std::vector<CampeaoEstadual> campeoesestaduais();

// Fourth-division mode: Brazil's fourth division from the candidates of the
// state championships. False (nothing changes) when fewer than 20 clubs can
// be taken or the division exists already.
bool montaquartadivisao();

// "Continuar >>" of the champions' screen: every human club of the played
// countries left outside the league loses its manager ("Demitido!"), and
// the pair goes to demitidos for the season end.
void continuacampeoes();

// The state championship the match-day screen shows on a state day: the
// first with a human club, else São Paulo, Rio, Minas or the first active.
int estadoexibido();

}  // namespace q12
