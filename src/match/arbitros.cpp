/*
 * Builds the referee table once from the fixed list, draws the day's twelve slots into the career
 * state, and maps a club to one of those slots. tabelaarbitros turns kFixos into arbitro_ records
 * whose nome is the list index, which nomearbitro uses to find the text again. sorteia_arbitros
 * writes carreira().estado.arbitros, and arbitrodoclube only reads it, so that lookup yields
 * nullptr until a draw has run.
 */
#include "match/arbitros.h"

#include <algorithm>

#include "data/aleatorio.h"
#include "data/enums.h"

namespace q12 {

namespace {

struct Fixo {
    const char* nome;  // UTF-8
    int tecnica, rigor, pais;
};

// Our own invented names: 26 Brazilian referees, then 16 foreign ones.
constexpr Fixo kFixos[kArbitros] = {
    {"Adalberto Quintela", 4, 3, 29},  {"Benedito Sarmento", 3, 4, 29},   {"Cláudio Tavares Brum", 5, 2, 29},
    {"Dorival Pimentel", 2, 5, 29},    {"Edson Marcolino", 3, 3, 29},     {"Fabrício Lacerda", 4, 4, 29},
    {"Gilmar Trindade", 2, 3, 29},     {"Heraldo Vasconcelos", 5, 4, 29}, {"Ivanildo Prates", 3, 5, 29},
    {"Jairo Mendonça Leal", 4, 2, 29}, {"Kleber Ataíde", 2, 2, 29},       {"Leonel Barroso", 3, 4, 29},
    {"Moacir Figueiró", 5, 5, 29},     {"Nivaldo Corrêa", 4, 3, 29},      {"Osvaldo Rangel", 1, 4, 29},
    {"Péricles Damasceno", 3, 2, 29},  {"Quirino Abreu", 2, 4, 29},       {"Rosalvo Teixeira", 4, 5, 29},
    {"Sebastião Murta", 3, 3, 29},     {"Tarcísio Valadão", 5, 3, 29},    {"Ubiratan Coelho", 2, 1, 29},
    {"Valdecir Fontoura", 4, 4, 29},   {"Wanderley Sampaio", 3, 2, 29},   {"Xisto Albuquerque", 1, 3, 29},
    {"Yuri Bittencourt", 4, 2, 29},    {"Zacarias Montenegro", 3, 5, 29},
    {"Anders Holmqvist", 4, 3, 1},     {"Bruno Castellani", 3, 4, 1},     {"Dieter Kranzberg", 5, 4, 1},
    {"Émile Vautrin", 4, 2, 1},        {"Fergus MacAllister", 3, 5, 1},   {"Goran Petrovac", 2, 4, 1},
    {"Henrik Sølvberg", 4, 4, 1},      {"Iñaki Arrizabal", 5, 3, 1},      {"Jakub Wierzbicki", 3, 3, 1},
    {"Kees van Dalsum", 4, 2, 1},      {"Luca Benvenuti", 2, 3, 1},       {"Mirko Halvorsen", 3, 5, 1},
    {"Nuno Carvalhais", 4, 3, 1},      {"Oskar Lindqvist", 5, 2, 1},      {"Pavel Dvoracek", 2, 4, 1},
    {"Rui Mascarenhas", 3, 4, 1},
};

}  // namespace

const std::array<arbitro_, kArbitros>& tabelaarbitros() {
    static const std::array<arbitro_, kArbitros> t = [] {
        std::array<arbitro_, kArbitros> r{};
        // Storing the index i as nome is what lets nomearbitro look the name up in kFixos.
        for (int i = 0; i < kArbitros; ++i) r[static_cast<size_t>(i)] = {i, kFixos[i].tecnica, kFixos[i].rigor, kFixos[i].pais};
        return r;
    }();
    return t;
}

std::string nomearbitro(const arbitro_& a) {
    return a.nome >= 0 && a.nome < kArbitros ? std::string(kFixos[a.nome].nome) : std::string();
}

void sorteia_arbitros() {
    struct Chave {
        int chave, indice;
    };
    std::array<Chave, kArbitros> ordem{};
    for (int i = 0; i < kArbitros; ++i) ordem[static_cast<size_t>(i)] = {random(50), i};
    // random(50) over 42 referees gives many equal keys; stable_sort leaves tied entries in list
    // order, so the lower index goes first.
    std::stable_sort(ordem.begin(), ordem.end(), [](const Chave& a, const Chave& b) { return a.chave < b.chave; });
    arbitro_* vagas = carreira().estado.arbitros;
    int nacionais = 0, estrangeiros = 0;
    for (const Chave& k : ordem) {
        const arbitro_& a = tabelaarbitros()[static_cast<size_t>(k.indice)];
        // Brazilian referees fill indices 0..5 and country-1 ones 6..11; once six of a kind are
        // taken the rest are skipped. The list holds 26 and 16, so every slot is filled.
        if (a.pais == kBrasil && nacionais < 6) vagas[nacionais++] = a;
        else if (a.pais == 1 && estrangeiros < 6) vagas[6 + estrangeiros++] = a;
    }
}

const arbitro_* arbitrodoclube(int clube) {
    const Carreira& c = carreira();
    if (clube < 0 || static_cast<size_t>(clube) >= c.clubes.size()) return nullptr;
    const int base = c.clubes[static_cast<size_t>(clube)].pais == kBrasil ? 0 : 6;
    // Clubs share a referee by clube % 6: a non-Brazilian club 14 reads index 6 + 2 = 8.
    const arbitro_& a = c.estado.arbitros[base + clube % 6];
    // An all-zero slot means no draw yet: referee 0 never has tecnica 0.
    return a.tecnica > 0 ? &a : nullptr;
}

}  // namespace q12
