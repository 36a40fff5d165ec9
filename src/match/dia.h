// The match day as every floor sees it: the clock's constants and minutes,
// the day's state, the events as the scoreboard shows them and the observer
// that shows them. The runner that fills it lives with the season.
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
// The minute of the match (1..90 and beyond) of day step n.
int minutodejogo(int n);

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

}  // namespace q12
