// National teams: strength of their players and the three tournaments (World
// Cup, Copa América, Eurocopa): set-up, group stage, knock-out bracket,
// call-ups, invitations of human managers and the records at the end.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace q12 {

// Base strength B of a national-team player by team level and season.
int baseforcaselecao(int nivel, int temporada);

constexpr int kGruposSelecoes = 8;
constexpr int kFileirasSelecoes = 4;

// 320 bytes, kept in estado_::tabelasselecoes (its own area: the continental
// groups live elsewhere) and saved with it.
struct torneioselecoes_ {
    int32_t grupos[kGruposSelecoes][4];  // 0: pseudo-club indices in draw order, -1 empty
    int32_t tipo;                        // 128: 7..9 of the season's tournament, 0 none
    int32_t etapa;                       // 132: 1..3 groups, then the knock-out rounds
    int32_t turno;                       // 136: always 1
    int32_t ngrupos;                     // 140
    int32_t edicoes[3];                  // 144: editions played: World Cup, Copa América, Eurocopa
    int32_t sede;                        // 156: host's country code, -1 none
    int32_t temporada;                   // 160: season of the set-up
    uint8_t convocou;                    // 164: the humans' call-ups are done
    uint8_t terminado;                   // 165
    uint8_t cancelado;                   // 166: the groups could not be filled: not played
    uint8_t r167;                        // 167
    int32_t indicesede;                  // 168: row of the host table (venues)
    int32_t humanasedicao[6];            // 172: national teams coached by humans this edition, -1
    int32_t tecnicosedicao[6];           // 196: their managers
    int32_t r220[25];                    // 220
};
static_assert(sizeof(torneioselecoes_) == 320);
static_assert(offsetof(torneioselecoes_, tipo) == 128);
static_assert(offsetof(torneioselecoes_, edicoes) == 144);
static_assert(offsetof(torneioselecoes_, convocou) == 164);

// 188 bytes, kept in estado_::convocacao: the invitation rows and the human
// coaches of the current tournament.
struct convitesselecoes_ {
    int32_t fileiras[kFileirasSelecoes][8];  // 0: participants by strength; -1 empty
    int32_t humanas[6];                      // 128: national teams coached by humans, -1
    int32_t nhumanas;                        // 152
    int32_t r156[8];                         // 156
};
static_assert(sizeof(convitesselecoes_) == 188);

torneioselecoes_ torneio();
void gravatorneio(const torneioselecoes_& t);
convitesselecoes_ convites();
void gravaconvites(const convitesselecoes_& c);

// Whether `tipo` is one of the three tournaments.
bool torneioselecoes(int tipo);
// Type of the tournament due in the calendar year `ano` with the career's
// switches (0 none): World Cup when ano mod 4 = 2, Copa América 3, Eurocopa 0.
int torneiodoano(int ano);
// The tournament of this season that is set up and playable (0 none).
int torneioativo();

// Host country code of an edition e: World Cup by its table (cycling for
// every edition past the table), the other two by (e mod 7) + 1 up to 55.
int sedecopamundo(int edicao);
int sedecontinental(int tipo, int edicao);
// Venue v (1-based) of the current host; "" when none.
std::string localselecoes(int v);
// The venue of fixture `partida` (index in tabela) of a tournament.
std::string localdapartida(int partida);
// "Copa do Mundo - 1ª rodada", "Eurocopa - Semi-final", ... for the stage.
std::string rotuloetapa(int tipo, int etapa);
// Stage count of the knock-out: World Cup 7 (final day), the others 6.
int etapafinal(int tipo);
// Display name, UTF-8.
std::string nometorneio(int tipo);

// Set-up, run at the new season (and at world creation for 2012). False
// (with `aviso` set and the tournament not played this year) when the groups
// cannot be filled.
bool montatorneio(int tipo, std::string* aviso = nullptr);
// Group fixtures of the three group days, when the first tournament day comes.
void iniciatorneio(int tipo);
// After a tournament match day: knock-out results into their records and the
// stage counter moves on.
void encerradiatorneio(int tipo);
// After the tables of the day: group-stage end, the next round's pairings and
// fixtures, and the tournament's end.
void progridetorneio(int tipo);

// Groups with their members (pseudo-clubs), in draw order.
std::vector<std::vector<int32_t>> gruposselecoes();
// Knock-out records in use (1-based numbers 1..16 or 1..8).
int nconfrontosselecoes(int tipo);

// What a finished edition must hold: distinct teams in its groups, no empty
// place, every fixture played, one champion and one third place. The
// failures found, in words (empty when sound or when no edition ran).
std::vector<std::string> conferetorneio();
// Placings of the finished edition: champion, runner-up, third, fourth (-1).
std::array<int, 4> colocacoestorneio();

// --- Invitations and human coaches -------------------------------------------

// The row of eight offered to the human of club `clube` (1-based), 0 none.
int fileiraconvite(int tipo, int clube);
// The hub's invitation check for the human of `clube`: asks through
// decisoes() and makes him the coach of the chosen team. True when he took one.
bool convidaselecao(int clube);
// Makes manager `tecnico` the coach of national team `selecao` (pseudo-club).
bool assumeselecao(int tecnico, int selecao);
// The national team manager `tecnico` coaches in the current tournament, -1.
int selecaodotecnicohumano(int tecnico);

// --- Call-ups ------------------------------------------------------------------

// Filters of the call-up search; "Qualquer" is -1 (or empty text).
struct FiltroConvocacao {
    std::string nome;       // UTF-8 start of the name, case ignored
    int posicao = -1;
    int caract1 = -1, caract2 = -1;
    int forca = -1;         // 0 "1..10", 1 "11..30", 2 "31..50", 3 "51..100"
    int idade = -1;         // 0 "16..25", 1 "26..36", 2 "37>"
    int valor = -1;         // 0..6 as listed on the screen
    bool estrelas = false;
};
// Players of the team's country at a club (not at a national team) that pass the filters.
std::vector<int32_t> buscaconvocaveis(int selecao, const FiltroConvocacao& f);
// Outfield limit of a squad; "Continuar >>" needs 2 goalkeepers and at least
// kMinimoLinha outfield players.
constexpr int kMaximoLinha = 20;
constexpr int kMaximoGoleiros = 3;
constexpr int kMinimoLinha = 15;
constexpr int kMinimoGoleiros = 2;
// Whether player `j` may join `lista` (not in it, room for his position).
bool podeconvocar(const std::vector<int32_t>& lista, int j);
bool convocacaocompleta(const std::vector<int32_t>& lista);
// "Continuar >>": the national team's own squad steps aside and the list
// joins it; recorded in convocados. False when the list is not complete.
bool confirmaconvocacao(int selecao, const std::vector<int32_t>& lista);
// Gives every called-up player back to his club.
void devolveconvocados();

// The day cycle, the match-day runner, world creation and the season end
// call these at their places.
void classificaeurocopa();             // Eurocopa qualification
void zeracontadoresselecoes();         // national-team tournament counters
void passossegundolote(int clube);     // national-team call-ups
void progressoselecoes(int tipo);      // tournaments' stage (8, 9)
void iniciaselecoes(int tipo);         // tournament start
void avancaetapaselecoes(int tipo);    // tournament stage after its day
void novotorneioselecoes(int tipo);    // the new year's tournament (7..9)

}  // namespace q12
