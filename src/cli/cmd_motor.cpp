// "motor": many matches between clubs of the default world, for the engine's
// averages (goals, home advantage, cards, injuries).
#include <cmath>
#include <cstdio>
#include <vector>

#include "cli/cmd_partida.h"
#include "cli/comandos.h"
#include "data/aleatorio.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/escalacao.h"
#include "match/motor.h"

namespace q12::cli {

namespace {

// Running totals of a series: the sum, the sum of squares and the count. Mean and spread are
// computed from these, so no sample is ever stored.
struct Media {
    double soma = 0, soma2 = 0;
    long n = 0;
    void poe(double v) {
        soma += v;
        soma2 += v * v;
        ++n;
    }
    // An empty series has mean 0, which avoids dividing by zero.
    double media() const { return n ? soma / static_cast<double>(n) : 0; }
    // Population deviation, sqrt(soma2/n - mean²). For values 1 and 3: soma=4, soma2=10, n=2,
    // mean=2, and 10/2-4=1 gives a deviation of 1. Fewer than two values give 0.
    double desvio() const {
        if (n < 2) return 0;
        const double m = media();
        // Rounding can push soma2/n - m*m slightly below zero, so it is clamped before the square
        // root.
        return std::sqrt(std::max(0.0, soma2 / static_cast<double>(n) - m * m));
    }
};

// Returns 2 when --partidas is malformed or outside 1..10000000, and 1 when the world fails to
// load or has fewer than two clubs in a division. Otherwise it plays n matches and prints the
// averages.
int motor(const Args& a) {
    long long n = 1000;
    if (!opcaointeira(a, "--partidas", n)) return 2;
    if (n < 1 || n > 10000000) {
        std::fprintf(stderr, "--partidas deve estar entre 1 e 10000000\n");
        return 2;
    }
    if (!carregamundopartida()) return 1;
    auto& c = carreira();
    std::vector<int> clubes;
    // Only clubs with a division above 0 are drawn; clubs with divisao 0 never play here.
    for (int i = 0; i < c.estado.nclubes; ++i)
        if (c.clubes[static_cast<size_t>(i)].divisao > 0) clubes.push_back(i);
    if (clubes.size() < 2) {
        std::fprintf(stderr, "O mundo tem menos de dois clubes\n");
        return 1;
    }
    Media gols, golsm, golsv, amarelos, vermelhos, contusoes, substituicoes, passofinal;
    long vm = 0, em = 0, vv = 0;
    std::vector<int32_t> energias;
    for (long long i = 0; i < n; ++i) {
        // Home club drawn uniformly from the eligible list. The visitor is redrawn until it
        // differs, which always ends because the list has at least two entries.
        const int ca = clubes[static_cast<size_t>(random(static_cast<int>(clubes.size())))];
        int cb;
        do cb = clubes[static_cast<size_t>(random(static_cast<int>(clubes.size())))];
        while (cb == ca);
        // The runner gives energy back after a match; so do we, to the only
        // players a match touches.
        energias.clear();
        // Energies are saved home roster first, then visitor. The restore loop below walks the
        // same rosters in the same order and indexes by k, so both loops must visit identical
        // player sequences.
        for (int cl : {ca, cb})
            for (const int32_t p : elenco(cl)) energias.push_back(c.jogadores[static_cast<size_t>(p)].energia);
        jogapartidaisolada(ca, cb);
        // The isolated match is always set up in slot 1 of the match day, so its result is read
        // there.
        const auto& m = diajogo().jogos[1];
        gols.poe(m.gols[0] + m.gols[1]);
        golsm.poe(m.gols[0]);
        golsv.poe(m.gols[1]);
        amarelos.poe(m.amarelos[0] + m.amarelos[1]);
        vermelhos.poe(m.vermelhos[0] + m.vermelhos[1]);
        contusoes.poe(m.contusoes[0] + m.contusoes[1]);
        int subs = 0;
        // Each comparison adds 0 or 1, so both plain and injury substitutions are counted.
        for (const auto& l : diajogo().lances) subs += l.tipo == kLanceSubstituicao || l.tipo == kLanceSubstituicaoContusao;
        substituicoes.poe(subs);
        passofinal.poe(m.passofinal);
        // Win/draw/loss tallies from the home side's view; each is later divided by n for a
        // percentage.
        if (m.gols[0] > m.gols[1]) ++vm;
        else if (m.gols[0] == m.gols[1]) ++em;
        else ++vv;
        size_t k = 0;
        for (int cl : {ca, cb})
            for (const int32_t p : elenco(cl)) {
                jogador_& j = c.jogadores[static_cast<size_t>(p)];
                j.energia = energias[k++];
                // Clears the match flags as well as restoring energy, so the next draw starts from
                // players not marked on the field or selected.
                j.emcampo = 0;
                j.escaladodia = 0;
            }
    }
    const double t = static_cast<double>(n);
    std::printf("Partidas: %lld\n", n);
    auto linha = [](const char* nome, const Media& v) {
        std::printf("%s %6.3f  (desvio %5.3f)\n", alinha(nome, 26).c_str(), v.media(), v.desvio());
    };
    linha("Gols por partida", gols);
    linha("  do mandante", golsm);
    linha("  do visitante", golsv);
    std::printf("Vitórias do mandante      %6.1f%%\nEmpates                   %6.1f%%\nVitórias do visitante     %6.1f%%\n",
                100.0 * static_cast<double>(vm) / t, 100.0 * static_cast<double>(em) / t, 100.0 * static_cast<double>(vv) / t);
    linha("Cartões amarelos", amarelos);
    linha("Expulsões", vermelhos);
    // Only soma and n are combined from yellows and reds, so only the mean is printed for this
    // line, not a deviation.
    Media cartoes;
    cartoes.soma = amarelos.soma + vermelhos.soma;
    cartoes.n = amarelos.n;
    std::printf("%s %6.3f\n", alinha("Cartões (todos)", 26).c_str(), cartoes.media());
    linha("Contusões", contusoes);
    linha("Substituições", substituicoes);
    linha("Último passo", passofinal);
    return 0;
}

}  // namespace

// Registers "motor" with its single valued option --partidas.
REGISTRA_COMANDO("motor", "--partidas N joga N partidas entre clubes sorteados do mundo padrão e mostra as médias", motor,
                 {{"--partidas", "N"}});

}  // namespace q12::cli
