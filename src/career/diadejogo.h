// The match-day runner: plays every fixture of the current calendar day in
// groups (per country, continental region or state), watched groups on a
// clock that the screen drives, the others at once. The clock is a plain
// state machine: the screen owns the timer and calls tique() every
// intervalo() milliseconds while relogioativo(); everything it shows comes
// through an ObservadorDia. Human decisions go through decisoes().
//
// Typical screen loop:
//   abre_dia(&obs);
//   for (auto f = proximo_grupo(); f != FaseDia::fimdia; f = proximo_grupo())
//       while (estadodia().fase == FaseDia::relogio) { wait intervalo(); tique(); }
// A screen does the same from its timer slot: stop the timer, tique(), and
// restart it only if relogioativo(); when the phase becomes fimgrupo, call
// proximo_grupo() from outside the tick (e.g. a zero-delay single shot).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "match/partida.h"

namespace q12 {

// Step timer defaults and the F1..F6 intervals (milliseconds).
constexpr int kIntervaloAbertura = 1000;
constexpr int kVelocidadeHumano = 800;
constexpr int kVelocidadeSemHumano = 600;
constexpr std::array<int, 6> kIntervalosTeclas = {3000, 2000, 600, 300, 100, 50};
constexpr int kPassoAcrescimos = 182;  // "Acréscimos" is shown, regular steps end
constexpr int kMaxJogosGrupo = kMaxJogosDia - 1;

// Minute shown for day step n: 1 for n = 1, Round(n / 2) up to the interval,
// Round((n - 92) / 2) after it, never below 1 in the second half.
int minutodopasso(int n);
// Half of day step n: 1 up to 92, then 2.
int tempodopasso(int n);

enum class FaseDia : int {
    fechado,   // no day open
    relogio,   // a watched group is on the clock: call tique()
    fimgrupo,  // its final whistle blew: call proximo_grupo() outside the tick
    fimdia     // every group played and the counters advanced: round results
};

// One event as the scoreboard shows it (mostra_lance).
struct ApresentacaoLance {
    int jogo = 0;          // match slot 1..40
    int lance = -1;        // index in diajogo().lances
    int tipo = 0;          // TipoLance
    int lado = 1;          // 1 home, 2 away
    int minuto = 0;        // minute within its half
    int tempo = 1;         // half of the event's step
    const char* icone = "";      // "i_gol", "i_golv", "i_ca", "i_cv", "i_cacv", "i_ct", "i_sub" or ""
    const char* cor = "#DFDF00"; // "clwhite", "clyellow", "clred" or "#DFDF00"
    const char* som = nullptr;   // "gol", "goladv", "expulsao" or nullptr (none)
    bool negrito = false;        // home side's event with "opnegrito" on
    char texto[160] = {};        // UTF-8: name(s) and the " (contra)" style suffix
    // The event line as the labels' markup:
    // <font color="COR" size="11" face="Arial"><shad>[<b>]TEXTO M'</shad></font>
    std::string html() const;
};

// What the match-day screen shows. Every call has a default that ignores it;
// the command line and the tests use the null or a recording observer.
class ObservadorDia {
public:
    virtual ~ObservadorDia() = default;
    // A group's matches are in diajogo().jogos[1..njogos]; `assistido` false
    // means it is played at once and no further calls come until fimgrupo.
    virtual void grupo(int /*grupo*/, bool /*assistido*/) {}
    // Clock texts: "1º tempo", "Intervalo", "2º tempo", "Acréscimos", "Fim de Jogo".
    virtual void relogio(const char* /*texto*/) {}
    // The minute label (m + "'") and the progress gauge; 0 resets the gauge.
    virtual void minuto(int /*m*/) {}
    // An event line, its icon, and the score of its match (diajogo().jogos[jogo].gols).
    virtual void lance(const ApresentacaoLance& /*l*/) {}
    // Half time: clear every match's event line and icon.
    virtual void limpalances() {}
    // Play a sound by alias ("gol", "goladv", "expulsao", "intervalo", "fimjogo").
    virtual void som(const char* /*alias*/) {}
    // The step interval changed (group start, F1..F6).
    virtual void velocidade(int /*ms*/) {}
    // A group's matches ended and were written back.
    virtual void fimgrupo(int /*grupo*/) {}
    // A level tie of match slot `jogo` goes to penalties: "Desempate por Penaltis".
    virtual void desempate(int /*jogo*/) {}
};

// A goal of a fixture played today, kept past its group for the round results.
struct GolDia {
    int32_t partida = -1;  // index in carreira().tabela
    lance_ lance{};        // jogo is the slot it had in its group
};

// The day's state; reset by abre_dia, read by the screens.
struct EstadoDia {
    FaseDia fase = FaseDia::fechado;
    int tipo = 0;                 // the day's competition type
    int grupo = -1;               // current group index
    int proximogrupo = 0;         // next group index to visit
    int ultimogrupo = -1;         // last group index of the day
    int passo = 0;                // 0 before kick-off, 1..190
    int tempo = 1;                // 1 or 2
    bool meiotempo = false;       // half-time flag
    bool instantaneo = false;     // the current group is simulated at once
    int njogos = 0;               // matches of the current group
    std::array<int32_t, kMaxJogosDia> jogoshumanos{};  // slots with a human club, gathered order
    int njogoshumanos = 0;
    int intervalo = kIntervaloAbertura;  // step interval, ms
    bool relogioativo = false;
    bool encerrado = false;       // the current group's encerra_jogos has run
    int jogosdodia = 0;           // matches played since abre_dia
    int gruposassistidos = 0;
    std::string erro;             // UTF-8: why a group or day was refused ("" none)
    std::vector<GolDia> gols;     // goals of the groups already ended, in order
};
EstadoDia& estadodia();

// The observer (not owned; nullptr = none) for the open day.
void poeobservador(ObservadorDia* o);
ObservadorDia* observadordia();

// A match day is open: abre_dia ran and posdia has not yet processed it.
// While it is, no second day starts and no hub opens, whatever a screen asks.
bool diaaberto();
// Logs a request the day's order refuses (standard error, one line).
void recusa(const char* pedido);

// Opens the match day of carreira().estado.tipodia: resets the day state and
// the 41 matches, turns the statistics recording on and decides the groups.
// Line-ups must be ready (the day cycle's preparadiadejogo); a club without
// one gets the computer's, with a message when it cannot field eleven.
// False (logged, nothing changed) while a day is open.
bool abre_dia(ObservadorDia* o = nullptr);
// Runs the pending encerra_jogos if the whistle blew, then visits groups in
// order: unwatched ones are simulated at once, and it stops at the next
// watched one (fase relogio, clock armed) or at the day's end (fimdia: the
// round counters have advanced, exactly once).
FaseDia proximo_grupo();
// Plays the whole day without a clock (tests, command line, benchmark).
void joga_dia_inteiro(ObservadorDia* o = nullptr);

// Pieces of the runner, exposed for the tests and the screens.
// Gathers the group's fixtures into jogos; false (estadodia().erro set) when
// it holds more than 40 matches.
bool prepara_grupo(int grupo);
// Fills match slot 1..40 from fixture `partida` of tabela.
void prepara_jogo(int slot, int tipo, int partida, int mandante, int visitante);
// Arms the clock: "opvelocidade" with a human club in the group, else "opnhvelocidade".
void inicia_relogio();
// One clock tick: one step for every match of the group. Does nothing unless
// the phase is relogio. Never allocates.
FaseDia tique();
// Shows event `lance` (index in lances); reacts to a human's sending-off.
void mostra_lance(int lance);
// Shows every event from index `desde` on: those recorded off the clock (a
// human's substitution in the tactics screen) are shown like the step's own.
void mostra_lances(size_t desde);
// The events of match slot `jogo` of the current group so far, in the order
// they happened (those recorded off the clock included). For the screens;
// the step never calls it.
std::vector<lance_> lancesdojogo(int jogo);
// The goals of today's fixture `partida` (index in tabela) whose group has
// ended, in the order they were scored.
std::vector<lance_> golsdapartida(int partida);
// Whether the event is a goal (own goals included).
bool lancegol(const lance_& l);
// The minute of the match (1..90 and beyond) of day step n.
int minutodejogo(int n);
// Ends the group's matches and writes everything back; runs once per group.
void encerra_jogos();
// Plays the current (prepared) group at once without display.
void simula_grupo();
// The event's presentation, without showing it.
ApresentacaoLance apresentalance(const lance_& l);

// Keys of the match-day screen.
// Enter or Space: the in-match tactics for the first human match (both sides
// in turn when both clubs are human's); false when the group has none.
bool teclahumano();
// F1..F6 (1..6): new step interval, also kept as "opvelocidade".
void teclavelocidade(int f);

}  // namespace q12
