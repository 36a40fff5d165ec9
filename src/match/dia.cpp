/*
 * Holds the one match-day state and the observer pointer, and turns a day step into its half, its
 * minute within that half and its minute of the match.
 */
#include "match/dia.h"

#include <algorithm>

#include "data/aleatorio.h"

namespace q12 {

namespace {

EstadoDia estado;
ObservadorDia* observador = nullptr;

}  // namespace

EstadoDia& estadodia() { return estado; }
void poeobservador(ObservadorDia* o) { observador = o; }
ObservadorDia* observadordia() { return observador; }

// Example: step 10 gives Round(5.0) = 5. The first step after kPassoIntervalo gives Round(0.5),
// and the max lifts that to at least 1.
int minutodopasso(int n) {
    if (n <= 0) return 0;
    if (n == 1) return 1;
    if (n <= kPassoIntervalo) return static_cast<int>(arredonda(n / 2.0));
    return std::max(1, static_cast<int>(arredonda((n - kPassoIntervalo) / 2.0)));
}

int tempodopasso(int n) { return n <= kPassoIntervalo ? 1 : 2; }

std::string ApresentacaoLance::html() const {
    std::string s = "<font color=\"";
    s += cor;
    s += "\" size=\"11\" face=\"Arial\"><shad>";
    if (negrito) s += "<b>";
    s += texto;
    s += ' ';
    s += std::to_string(minuto);
    s += "'</shad></font>";
    return s;
}

int minutodejogo(int n) { return minutodopasso(n) + (tempodopasso(n) == 2 ? 45 : 0); }

}  // namespace q12
