// The engine is the hot path of a match day: one full match, and a day of 40.
#include <benchmark/benchmark.h>

#include <string>

#include "data/aleatorio.h"
#include "data/ajudantes.h"
#include "data/estado.h"
#include "match/escalacao.h"
#include "match/motor.h"

namespace {

using namespace q12;

// 80 clubs of 22 players, built in memory so the figure is the engine's alone.
void mundo() {
    // Static, so the world is built once per process and both benchmarks share it; later calls
    // return at once.
    static bool pronto = false;
    if (pronto) return;
    pronto = true;
    novacarreira();
    // A fixed seed, so strengths, ages and characteristics are the same on every run.
    semeiafixo(2012);
    auto& c = carreira();
    // One empty player first, so club i's players land at indices 22i + 1 to 22i + 22.
    c.jogadores.push_back(jogadorvazio());
    // Positions of the 22 players in order: 3 of 0, 4 of 1, 4 of 2, 6 of 3 and 5 of 4.
    constexpr int forma[22] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4};
    for (int i = 0; i < 80; ++i) {
        clube_ cl = clubevazio();
        cl.nome.set("Clube " + std::to_string(i));
        cl.divisao = 1;
        // Reputation cycles through 0 to 5 over the clubs.
        cl.reputacao = i % 6;
        c.clubes.push_back(cl);
        for (int k = 0; k < 22; ++k) {
            jogador_ j = jogadorvazio();
            j.clube = i;
            j.posicao = forma[k];
            j.forca = 30 + random(60);
            j.lado = k % 2;
            j.idade = 18 + random(18);
            j.energia = 100;
            // Players of position 0 draw from 0 to 3, the others from 4 upwards, so the two groups
            // never share a value.
            j.caract1 = forma[k] == 0 ? random(4) : 4 + random(10);
            j.caract2 = forma[k] == 0 ? random(4) : 4 + random(10);
            // Derived last, from the position and characteristics just set.
            j.funcao = derivafuncao(j);
            c.jogadores.push_back(j);
        }
    }
    c.estado.nclubes = 80;
}

// Line-ups for `n` matches; the step loop is what is timed.
void preparadia(int n) {
    limpadiajogo();
    diajogo().tipo = 1;
    // Line-ups for clubs 0 to 2n - 1, built once; reinicia only restores them.
    for (int i = 0; i < 2 * n; ++i) monta_escalacao(i, 4);
    prepara_dia(1, false);
    // Match j pairs clubs 2(j - 1) and 2(j - 1) + 1: match 3 gets clubs 4 and 5.
    for (int j = 1; j <= n; ++j) prepara_partida(j, 2 * (j - 1), 2 * (j - 1) + 1);
}

// Resets what a match changes so every iteration plays a fresh one.
void reinicia(int n) {
    auto& d = diajogo();
    d.lances.clear();
    d.golsprevistos.clear();
    d.advertidos.clear();
    for (int j = 1; j <= n; ++j) {
        auto& m = d.jogos[static_cast<size_t>(j)];
        // Copied before the match is zeroed, to keep its clubs, line-up indices and the players it
        // had on the field.
        const jogodia_ velho = m;
        m = jogodia_{};
        m.mandante = velho.mandante;
        m.visitante = velho.visitante;
        m.escmandante = velho.escmandante;
        m.escvisitante = velho.escvisitante;
        // Both sides get 3 substitutions again.
        m.substituicoes[0] = m.substituicoes[1] = 3;
        for (int lado = 0; lado < 2; ++lado) {
            auto& e = d.escalacoes[static_cast<size_t>(lado == 0 ? m.escmandante : m.escvisitante)];
            // The line-up's starters are put back from what the match recorded, so a player
            // changed during the last run does not carry over.
            for (int k = 0; k < 11; ++k) e.titulares[k] = velho.escalados[lado][k], e.posicoes[k] = velho.posicoesescaladas[lado][k];
            m.escalados[lado][0] = 0;
            for (int k = 0; k < 11; ++k) {
                m.escalados[lado][k] = e.titulares[k];
                m.posicoesescaladas[lado][k] = e.posicoes[k];
                // The starters are marked on the field and refilled with energy, so each iteration
                // plays from the same state.
                carreira().jogadores[static_cast<size_t>(e.titulares[k])].emcampo = 1;
                carreira().jogadores[static_cast<size_t>(e.titulares[k])].energia = 100;
            }
        }
    }
}

void BM_PartidaCompleta(benchmark::State& st) {
    mundo();
    preparadia(1);
    for (auto _ : st) {
        // Resetting is paused out, so only the match is timed.
        st.PauseTiming();
        reinicia(1);
        st.ResumeTiming();
        joga_partida(1);
        benchmark::DoNotOptimize(diajogo().jogos[1].gols[0]);
    }
    st.SetItemsProcessed(st.iterations());
    st.SetLabel("partidas");
}
BENCHMARK(BM_PartidaCompleta);

// A day of 40 matches stepped together, as the runner does on its timer.
void BM_DiaDe40(benchmark::State& st) {
    mundo();
    preparadia(40);
    for (auto _ : st) {
        st.PauseTiming();
        reinicia(40);
        st.ResumeTiming();
        // Every match's result is drawn before any step runs.
        for (int j = 1; j <= 40; ++j) sorteia_resultado(j);
        // Each of 190 steps visits all 40 matches in turn; the goals call runs for every match
        // even when it is not in progress.
        for (int n = 1; n <= 190; ++n)
            for (int j = 1; j <= 40; ++j) {
                if (em_andamento(j, n)) simula_passo(j);
                marca_gols_previstos(n, j);
            }
        benchmark::DoNotOptimize(diajogo().lances.size());
    }
    // Forty items per iteration, so the rate reads as matches per second.
    st.SetItemsProcessed(st.iterations() * 40);
    st.SetLabel("partidas");
}
BENCHMARK(BM_DiaDe40);

}  // namespace
