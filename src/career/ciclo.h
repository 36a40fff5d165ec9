// The day cycle: the calendar walk, the human managers' turns in the hub,
// the post-day steps in their fixed order, automatic saves and friendlies.
// Nothing here opens a window: each call says which screen comes next and
// the screen (or the command line) acts on it.
//
// One day, as the UI drives it:
//   Turno t = abrehub();                 // or after posdia() said hub
//   if (t.humano < 0) -> start the match day (preparadiadejogo, runner)
//   else show the hub for t.clube; single-shot timer -> segundolotehub(t.lote)
//   "Escalar Time" -> escalartime(); line-up confirmed -> fechahub();
//   Turno p = proximoturno();  p.humano < 0 -> match day, else his hub
//   round results "Continuar >>" -> TelaSeguinte s = posdia();
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/registros.h"

namespace q12 {

// --- Calendar walk ---------------------------------------------------------

// Moves diaatual to the next day that carries a competition, or a free day
// with an unplayed friendly; 366 when none is left. Sets hoje (not tipodia).
void avancadia();

// Whether the club plays on the current day of type `tipo`: it has an unplayed
// fixture of that type today. National-team days (7..9) count the clubs'
// pseudo-clubs.
bool clubejoganodia(int clube, int tipo);
// Whether any human takes a hub turn on the current day of type `tipo`: on
// league days every human who has a club, else a human club that plays.
bool humanojoganodia(int tipo);

// --- Turns -----------------------------------------------------------------

struct Turno {
    int humano = -1;     // slot 0..5 in clubeshumanos; -1: no human plays, start the match day
    int clube = -1;      // his club, now clubeatual
    uint64_t lote = 0;   // token for the second batch of daily steps
    bool salvou = false; // an automatic save was made (and succeeded)
    std::string caixa;   // cash of the club in words, UTF-8
    bool recusado = false;  // a match day is open: no hub (logged)
};

// The hub opens for the first human who takes a turn today (on league days
// the first human with a club, else whose club plays): the auction
// factor, returning loans, the turn, the first batch of daily steps and the
// automatic save. humano -1 when no human club plays after all; refused
// while a match day is open.
Turno abrehub();
// "Jogar >>" or a resignation: the next human who takes a turn today, or -1
// (start the match day). The hub of the previous human is closed (its second
// batch cancelled).
Turno proximoturno();
// Runs the second batch of daily steps (offers, loan requests, deaths,
// call-ups) when `lote` is still the token of the open hub; false (nothing
// done) when the hub closed or another human's hub opened since. Clears
// primeirohub.
bool segundolotehub(uint64_t lote);
// "Se demitir" from the open hub: the question, "Demitido!", then the turn
// goes back by one and passes on (`proximo`). False when he stayed.
bool sedemitir(Turno* proximo);
// The hub closed (line-up confirmed, resignation): cancels its pending batch.
void fechahub();
// The token of the open hub, 0 when none.
uint64_t lotehub();
// "Escalar Time": saves first when opsalvar is 1 or 2. True when it saved.
bool escalartime();

// Automatic save decision of the hub (step 5): whether to save now. Counts
// diasemsalvar; the counter is reset by salvou() only. "Início do ano"
// (opsalvar 3) saves instead at the first opening of each new season
// (Carreira::inicioano).
bool devesalvar();

// The save the day cycle makes. Saving sits above the day cycle, so the
// front ends install salvajogo() (saves/salvos.h), which asks for a name
// through decisoes() when the career has none; tests may install another.
// Without one (nullptr) no automatic save is made. It returns whether the
// save succeeded.
using GanchoSalvar = bool (*)();
void poeganchosalvar(GanchoSalvar g);
// Saves through the hook; diasemsalvar <- 0 only when it succeeded.
bool salvaautomatico();

// --- The match day ---------------------------------------------------------

// Before the runner opens the day: the computer clubs' line-ups (clubs from
// today's fixtures), suspensions served, and for every human club that plays
// without a line-up, the computer's line-up. Returns the human clubs that
// could not field eleven players (the runner also warns about them).
// Does nothing (logged) while a match day is open.
std::vector<int> preparadiadejogo();
// The clubs with an unplayed fixture today of the current day's type.
std::vector<int> clubesdodia();

// --- After the day ---------------------------------------------------------

enum class TelaSeguinte {
    hub,             // abrehub() for the new day
    leilao,          // computer auctions first, then the hub
    hubselecoes,     // national-team invitations and hub (tournament days)
    diadejogo,       // no human plays: open the next match day at once
    finalestadual,   // the state championships' final screen, then as `depois`
    fimtemporada     // the calendar ran out: "Fim da temporada"
};
struct PosDia {
    TelaSeguinte tela = TelaSeguinte::hub;
    TelaSeguinte depois = TelaSeguinte::hub;  // after finalestadual
    int tipo = -1;                            // the new day's type (tipodia)
    int leiloes = 0;                          // auctions to hold before the hub
    bool recusado = false;                    // no played day to process (logged)
};
// "Continuar >>" of the round results: the post-day steps in their order.
// Acts on the counters the runner advanced; never advances them itself.
// Refused while the day is still being played and after it already ran for
// the day: each day is processed once.
PosDia posdia();

// Whether the mid-season value update ran this season (saved in estado_).
bool passeatualizado();

// The free day's friendlies rule for avancadia: an unplayed friendly on `data`.
bool temamistoso(tdata data);

// --- Friendlies ------------------------------------------------------------

inline constexpr const char* kTituloAmistoso = "Marcar amistoso";
inline constexpr const char* kTituloAmistosoPre = "Marcar amistosos pré-temporada";
inline constexpr const char* kMsgAmistosoMarcado = "amistoso marcado";
inline constexpr const char* kMsgAmistosoRejeitado = "amistoso rejeitado";
inline constexpr const char* kMsgAmistosoHumano =
    "Este será um amistoso entre dois times humanos, clique em sim para que seja marcado.";
inline constexpr const char* kMsgAmistosoDesconto =
    "O dinheiro será descontado imediatamente. Confirmar o amistoso?";

// Dates offered to the club: free days after today up to the limit (in
// pre-season the first league or state day), without a friendly of the club.
std::vector<tdata> datasamistoso(int clube, bool pretemporada);
// "Camp. nacional se inicia em " / "Camp. estadual se inicia em " + date, or "".
std::string avisopretemporada();
// Every club of the first nclubes + nextras but the own, sorted by name.
std::vector<int> adversariosamistoso(int clube);
// The fee (units) the opponent asks for the venue.
int cotaamistoso(int clube, int adversario, bool emcasa);

struct PedidoAmistoso {
    std::string erro;      // UTF-8 refusal, "" when it may be confirmed
    std::string pergunta;  // UTF-8 confirmation text (two lines for a fee)
    int cota = 0;          // units; 0 against a human club
    bool humano = false;   // the opponent is a human's club
};
// "Marcar amistoso": checks the date, the opponent and the money.
PedidoAmistoso pedeamistoso(int clube, int adversario, tdata data, bool emcasa);
// "Sim": takes the fee and enters the friendly. Returns "amistoso marcado" or
// the refusal when the request no longer holds.
std::string confirmaamistoso(int clube, int adversario, tdata data, bool emcasa);
// The whole exchange through decisoes(): question, then the message.
// True when the friendly was arranged.
bool marcaramistoso(int clube, int adversario, tdata data, bool emcasa);
// The auction price factor drawn when the hub opens (0, 0.1 or -0.1).
double fatormercado();
// How many computer-to-computer transfers follow a league day, for `dia`, the
// next day with something scheduled (some counts are drawn).
int transferenciasdodia(int dia);

}  // namespace q12
