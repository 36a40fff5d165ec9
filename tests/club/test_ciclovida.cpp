/*
 * Checks the player life cycle of a career: daily energy recovery, daily growth and decline, the
 * clamping done before match days, season-end renewal and ageing, retirement with a youth
 * replacement, and deaths. Each fixture builds a Carreira directly by assigning players, clubs and
 * finances, with a blank player at index 0, then calls the life-cycle function and inspects the
 * fields it changed. Growth and decline go into the float accumulator evolucao, and strength
 * changes by one point only when that accumulator crosses 1. Random outcomes are pinned with
 * poesorteios, which queues draw results that are used in order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "club/ciclovida.h"
#include "club/mercado.h"
#include "club/valores.h"
#include "comum/elencos.h"
#include "comum/fixture.h"
#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/datas.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/decisoes.h"

namespace q12 {
namespace {

// Builds its career lazily: the first call adds the blank player at index 0 and two clubs, with
// club 0 human and club 1 computer.
class Recuperacao : public teste::Fixture {
protected:
    // Adds a player to club 0 when humano is true and to club 1 otherwise, and returns his index.
    // Clubs are created only while the vector is empty, so later calls reuse them.
    int jogador(int idade, int posicao, bool escalado, int energia, bool estrela = false, bool humano = true) {
        Carreira& c = carreira();
        if (c.jogadores.empty()) c.jogadores.push_back(jogadorvazio());
        if (c.clubes.empty()) {
            c.clubes.assign(2, clubevazio());
            c.clubes[0].humano = 1;
        }
        jogador_ j = jogadorvazio();
        j.idade = idade;
        j.posicao = posicao;
        j.escaladodia = escalado ? 1 : 0;
        j.energia = energia;
        j.estrela = estrela ? 1 : 0;
        j.clube = humano ? 0 : 1;
        c.jogadores.push_back(j);
        return static_cast<int>(c.jogadores.size()) - 1;
    }
};

// Each case gives age, position, whether he was in today's lineup, energy before and energy
// expected after. For example, a 26-year-old at position 3 who played goes from 50 to 60, while a
// 27-year-old goes from 50 to 70. The 90 → 100 case shows the result stops at 100.
TEST_F(Recuperacao, GanhoPorIdadeEEscalacao) {
    struct Caso { int idade, posicao; bool escalado; int antes, depois; bool estrela; };
    const Caso casos[] = {
        {26, 3, true, 50, 60, false},  {27, 3, true, 50, 70, false},  {34, 4, true, 50, 80, false},
        {26, 0, true, 50, 55, false},  {30, 0, true, 50, 60, false},  {40, 0, true, 50, 64, false},
        {25, 2, false, 30, 85, false}, {26, 2, false, 30, 70, false}, {40, 2, false, 30, 60, false},
        {20, 3, true, 50, 63, true},   {20, 3, false, 90, 100, false},
    };
    for (const auto& k : casos) {
        const int j = jogador(k.idade, k.posicao, k.escalado, k.antes, k.estrela);
        // Besides adding energy, recovery clears escaladodia, which is checked below for every
        // case.
        recuperarEnergia(j);
        const jogador_& p = carreira().jogadores[static_cast<size_t>(j)];
        EXPECT_EQ(p.energia, k.depois) << k.idade << " " << k.posicao << " " << k.escalado;
        EXPECT_EQ(p.escaladodia, 0);
    }
}

// A computer club's player at energy 2 must end in [20, 40), and the loop repeats this 50 times. A
// human's player at 2 deterministically gets 22. The calls on indices 0 and 9999 carry no
// expectation beyond not failing.
TEST_F(Recuperacao, ClubeDoComputadorNaoFicaExausto) {
    for (int i = 0; i < 50; ++i) {
        const int j = jogador(30, 3, true, 2, false, false);
        recuperarEnergia(j);
        const int e = carreira().jogadores[static_cast<size_t>(j)].energia;
        EXPECT_GE(e, 20);
        EXPECT_LT(e, 40);
    }
    // A human's exhausted player stays exhausted: managing it is his job.
    const int h = jogador(30, 3, true, 2, false, true);
    recuperarEnergia(h);
    EXPECT_EQ(carreira().jogadores[static_cast<size_t>(h)].energia, 22);
    recuperarEnergia(0);
    recuperarEnergia(9999);
}


// Clubs: 0 human (division 1), 1 computer division 1 nivel 21, 2 computer
// division 2 nivel 19, 3 computer outside the league, 4 an extra foreign
// club, 5 a national team's pseudo-club.
class CicloVida : public teste::Fixture {
protected:
    // Club indices in the order described by the comment above.
    static constexpr int kHumano = 0, kForte = 1, kSegunda = 2, kFora = 3, kExtra = 4, kSelecao = 5;
    // Fixed current date. Contract ends and the season's last calendar day are set relative to it.
    const tdata hoje = codificadata(2012, 5, 6);

    // Six clubs, all in Brazil, each with five million in cash and batedor -1. Their divisions and
    // levels come from the two arrays, so club 3 and above are in division 0.
    void SetUp() override {
        Fixture::SetUp();
        Carreira& c = carreira();
        c.jogadores.assign(1, jogadorvazio());
        c.clubes.assign(6, clubevazio());
        c.financas.assign(6, financas_{});
        const int divisoes[6] = {1, 1, 2, 0, 0, 0};
        const int niveis[6] = {15, 21, 19, 10, 22, 20};
        for (int k = 0; k < 6; ++k) {
            clube_& cl = c.clubes[static_cast<size_t>(k)];
            cl.nome.set(std::string("Clube ") + char('A' + k));
            cl.pais = kBrasil;
            cl.divisao = divisoes[k];
            cl.nivel = niveis[k];
            cl.batedor = -1;
            cl.caixa = din(5'000'000);
        }
        c.clubes[kHumano].humano = 1;
        // nclubes 4 plus nextras 1 covers clubs 0 to 4, which leaves club 5 past both counts.
        c.estado.nclubes = 4;
        c.estado.nextras = 1;
        c.estado.formato = 2;
        c.estado.estadual = 0;
        c.estado.temporada = 1;
        c.estado.tipodia = kLiga;
        c.estado.clubeatual = kHumano;
        c.tecnicos.assign(8, tecnicovazio());
        c.hoje = hoje;
        // Puts the season's last calendar day 200 days out. A contract ending before it, such as
        // hoje + 100, counts as ending this season, while the default hoje + 300 does not.
        c.dia(kDiasCalendario).data = hoje + 200;
    }

    // Players get fixed traits, humor 2, energy 80, a wage of 1000 and a contract ending at hoje +
    // 300. The squads are reindexed and positions recounted after each push, so elenco() and
    // njogadores stay in step with the vector.
    int jogador(int clube, int idade, int forca, int posicao = kMeioCampo) {
        jogador_ j = jogadorvazio();
        j.nome.set("Fulano " + std::to_string(carreira().jogadores.size()));
        j.clube = clube;
        j.idade = idade;
        j.forca = forca;
        j.posicao = posicao;
        j.caract1 = 9;
        j.caract2 = 5;
        j.humor = 2;
        j.energia = 80;
        j.fimcontrato = hoje + 300;
        j.salario = din(1000);
        carreira().jogadores.push_back(j);
        const int p = static_cast<int>(carreira().jogadores.size()) - 1;
        indexaelencos();
        contaposicoes(clube);
        return p;
    }

    // These return references into the vectors. A later push_back can invalidate them, so the code
    // re-fetches through J/CL after any call that may add players.
    static jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
    static clube_& CL(int c) { return carreira().clubes[static_cast<size_t>(c)]; }

    // The club's wage bill as a full sum of its players' wages.
    static int64_t folha(int clube) {
        // Adds up the integer units of each squad member's wage so they can be compared with
        // financas.salariosemanal.
        int64_t s = 0;
        for (const int32_t p : elenco(clube)) s += unidades(J(p).salario);
        return s;
    }
};

// --- Growth -------------------------------------------------------------------

TEST_F(CicloVida, CrescimentoPorIdadeClubeEFormato) {
    struct Caso {
        const char* nome;
        int clube, idade, forca, humor;
        bool jogou;
        int formato;
        bool estadual;
        float esperado;
    };
    // The expected value is a single day's growth. Comparing the first two cases, having played
    // adds 0.05 and humor 3 adds 0.01, and the 16-year-old case shows a floor of 0.01. Format and
    // estadual change the base fraction's denominator: 25, 18 and 37 appear here against 28 and 35
    // elsewhere.
    const Caso casos[] = {
        // The worked case: 11/28 + 0.05 + 0.01 - 0.03.
        {"17 anos, nivel 21", kForte, 17, 45, 3, true, 2, false, 11.0f / 28 + 0.05f + 0.01f - 0.03f},
        {"sem jogar, humor 2", kForte, 17, 45, 2, false, 2, false, 11.0f / 28 - 0.03f},
        {"16 anos: bonus menos freio", kForte, 16, 45, 3, true, 2, false, 0.03f},
        {"16 anos sem bonus: piso", kForte, 16, 80, 2, false, 2, false, 0.01f},
        {"humano nivel 15, formato 4 com estadual", kHumano, 20, 29, 2, false, 4, true, 6.0f / 25},
        {"nivel 19, formato 4 sem estadual", kSegunda, 25, 60, 2, false, 4, false, 5.0f / 18 - 0.04f},
        {"nivel 19, formato 2 com estadual", kSegunda, 29, 75, 2, false, 2, true, 4.0f / 37 - 0.05f},
        {"nivel 10, 31 anos", kFora, 31, 35, 2, false, 2, false, 1.0f / 35 - 0.02f},
        {"32 anos: so bonus", kForte, 32, 20, 3, true, 2, false, 0.06f},
    };
    for (const Caso& k : casos) {
        // Format and estadual are career-wide, so each case sets them before creating its player.
        carreira().estado.formato = k.formato;
        carreira().estado.estadual = k.estadual;
        const int p = jogador(k.clube, k.idade, k.forca);
        J(p).humor = k.humor;
        J(p).jogoudia = k.jogou;
        // Only the accumulator moves here. No case reaches 1 in a single day, so the strength
        // check below must see the old value.
        evoluirJogador(p);
        EXPECT_NEAR(J(p).evolucao, k.esperado, 1e-5) << k.nome;
        EXPECT_EQ(J(p).forca, k.forca) << k.nome;
    }
}

// Daily gain is 11/28 + 0.05 + 0.01 - 0.03 ≈ 0.4229. The running totals are 0.42, 0.85, 1.27 (46,
// leaving 0.27), 0.69, 1.11 (47, leaving 0.11), 0.54 and 0.96, which gives the strength sequence
// checked below.
TEST_F(CicloVida, CasoTrabalhadoGanhaUmPontoACadaDoisOuTresDias) {
    const int p = jogador(kForte, 17, 45);
    J(p).humor = 3;
    std::vector<int> forcas;
    for (int dia = 0; dia < 7; ++dia) {
        J(p).jogoudia = 1;
        evoluirJogador(p);
        forcas.push_back(J(p).forca);
    }
    EXPECT_EQ(forcas, (std::vector<int>{45, 45, 46, 46, 47, 47, 47}));
}

TEST_F(CicloVida, TetoDaDivisaoEDaForca) {
    struct Caso {
        int clube, divisao, forca, depois;
    };
    // The division caps shown are: division 2 lets 80 grow to 81 but not 81, division 3 stops at
    // 61, division 4 stops at 41 and division 5 at 31. Division 1 reaches 100, and division 0 lets
    // 95 grow. An accumulator of 0.999 makes one day enough to cross 1.
    const Caso casos[] = {
        {kSegunda, 2, 81, 81}, {kSegunda, 2, 80, 81}, {kSegunda, 3, 61, 61}, {kSegunda, 3, 60, 61},
        {kSegunda, 4, 41, 41}, {kSegunda, 5, 31, 31}, {kSegunda, 5, 30, 31}, {kForte, 1, 99, 100},
        {kForte, 1, 100, 100}, {kFora, 0, 95, 96},
    };
    for (const Caso& k : casos) {
        CL(k.clube).divisao = k.divisao;
        const int p = jogador(k.clube, 20, k.forca);
        J(p).evolucao = 0.999f;
        // podeEvoluir reflects the division cap only. At strength 100 it is still expected to be
        // true, even though strength does not go past 100.
        EXPECT_EQ(podeEvoluir(p), k.depois > k.forca || k.forca == 100) << k.divisao << " " << k.forca;
        evoluirJogador(p);
        EXPECT_EQ(J(p).forca, k.depois) << "divisao " << k.divisao << " forca " << k.forca;
        // Refused growth stays in the accumulator for a later promotion.
        if (k.depois == k.forca) {
            EXPECT_GT(J(p).evolucao, 0.999f);
        }
    }
}

// --- Decline ------------------------------------------------------------------

TEST_F(CicloVida, DeclinioPorIdadeForcaEPiso) {
    // The expected values follow (age - 31) × a strength factor / a divisor. For example, 40 years
    // at strength 75 gives 9 × 1.5 / 60 = 0.225, and format 2 with estadual uses 70 instead of 60.
    // Cases at a floor get 0: 50 at 32, 25 in division 1 and 20 in division 2. The club outside
    // the league has no floor, even at strength 5.
    struct Caso {
        const char* nome;
        int clube, idade, forca, formato;
        bool estadual;
        float esperado;
    };
    const Caso casos[] = {
        {"32 anos forca 50: nada", kForte, 32, 50, 2, false, 0.0f},
        {"32 anos forca 51", kForte, 32, 51, 2, false, 1.2f / 60},
        {"40 anos forca 75", kForte, 40, 75, 2, false, 9 * 1.5f / 60},
        {"formato 2 com estadual", kForte, 35, 60, 2, true, 4 * 1.2f / 70},
        {"formato 4 sem estadual", kForte, 35, 40, 4, false, 4 * 0.8f / 30},
        {"formato 4 com estadual", kForte, 35, 40, 4, true, 4 * 0.8f / 50},
        {"41 anos, 1a divisao, forca 25: piso", kForte, 41, 25, 2, false, 0.0f},
        {"2a divisao, forca 20: piso", kSegunda, 45, 20, 2, false, 0.0f},
        {"2a divisao, forca 21", kSegunda, 45, 21, 2, false, 14 * 0.8f / 60},
        {"fora da liga: sem piso", kFora, 41, 5, 2, false, 10 * 0.8f / 60},
    };
    for (const Caso& k : casos) {
        carreira().estado.formato = k.formato;
        carreira().estado.estadual = k.estadual;
        const int p = jogador(k.clube, k.idade, k.forca);
        // Decline adds to the same positive accumulator that growth uses. Strength drops a point
        // when it passes 1.
        declinarJogador(p);
        EXPECT_NEAR(J(p).evolucao, k.esperado, 1e-6) << k.nome;
        EXPECT_EQ(J(p).forca, k.forca) << k.nome;
    }
}

// The player is 60 years old at strength 2 outside the league, and 29 × 0.8 / 60 ≈ 0.387 on top of
// 0.9 crosses 1. Strength therefore falls to 1 and 1 is taken off the accumulator. The second call
// crosses 1 again, but strength stays at 1 and the accumulator stays above 1.
TEST_F(CicloVida, DeclinioTiraUmPontoENuncaAbaixoDeUm) {
    const int p = jogador(kFora, 60, 2);
    J(p).evolucao = 0.9f;
    declinarJogador(p);  // 29 x 0.8 / 60 = 0.387
    EXPECT_EQ(J(p).forca, 1);
    EXPECT_NEAR(J(p).evolucao, 0.9f + 29 * 0.8f / 60 - 1, 1e-5);
    J(p).evolucao = 0.95f;
    declinarJogador(p);
    EXPECT_EQ(J(p).forca, 1);
    EXPECT_GT(J(p).evolucao, 1.0f);
}

// On a league day only league clubs take part. A state day adds the club outside the league and
// the extra club, and a cup day moves no one. The national pseudo-club and free agents never take
// part. A non-zero evolucao is what counts as taking part.
TEST_F(CicloVida, EvolucaoDoDiaEscolheQuemParticipa) {
    struct Alvo {
        int clube, idade, forca;
    };
    const Alvo alvos[] = {
        {kForte, 20, 40},    // league club, grows
        {kForte, 36, 60},    // league club, declines
        {kFora, 20, 40},     // outside the league: state days only
        {kExtra, 20, 40},    // extra foreign club: state days only (division 0)
        {kSelecao, 20, 40},  // national team's pseudo-club: never
        {-1, 20, 40},        // free agent: never
    };
    struct Caso {
        int tipo;
        bool mexe[6];
    };
    const Caso casos[] = {
        {kLiga, {true, true, false, false, false, false}},
        {kEstadual, {true, true, true, true, false, false}},
        {kCopa, {false, false, false, false, false, false}},
    };
    for (const Caso& k : casos) {
        std::vector<int> ps;
        // Each case creates fresh players, because players from earlier cases already have a
        // non-zero evolucao.
        for (const Alvo& a : alvos) ps.push_back(jogador(a.clube, a.idade, a.forca));
        evolucaoJogadores(k.tipo);
        for (size_t i = 0; i < ps.size(); ++i)
            EXPECT_EQ(J(ps[i]).evolucao != 0.0f, k.mexe[i]) << "tipo " << k.tipo << " alvo " << i;
    }
}

// Recovery clears escaladodia, yet the 0.05 bonus for playing still shows in the evolution step
// that follows. jogoudia is then cleared by ajustarLimites. The order checked is recovery, then
// evolution, then limits.
TEST_F(CicloVida, QuemJogouGanhaOBonusDoDiaMesmoDepoisDaRecuperacao) {
    const int escalado = jogador(kForte, 20, 20);
    const int reserva = jogador(kForte, 20, 20);
    J(escalado).escaladodia = 1;
    recuperarEnergia(escalado);
    recuperarEnergia(reserva);
    EXPECT_EQ(J(escalado).escaladodia, 0);
    evolucaoJogadores(kLiga);
    EXPECT_NEAR(J(escalado).evolucao - J(reserva).evolucao, 0.05f, 1e-6);
    // The next match day starts afresh.
    ajustarLimites();
    EXPECT_EQ(J(escalado).jogoudia, 0);
}

// --- Limits -------------------------------------------------------------------------

TEST_F(CicloVida, LimitesAntesDoDiaDeJogo) {
    struct Caso {
        int forca, idade, forcadepois, idadedepois;
    };
    // For players waiting for a match, strength is clamped to 1..100 and age to 16..70, and the
    // aguardajogo flag is cleared. For example, 150/80 becomes 100/70 and -7/16 becomes 1/16.
    const Caso casos[] = {
        {150, 80, 100, 70}, {0, 10, 1, 16}, {-7, 16, 1, 16}, {100, 70, 100, 70}, {1, 71, 1, 70}, {55, 33, 55, 33},
    };
    std::vector<int> ps;
    for (const Caso& k : casos) {
        const int p = jogador(kSegunda, k.idade, k.forca);
        J(p).aguardajogo = 1;
        ps.push_back(p);
    }
    // A free agent with out-of-range values keeps them and his flag, so only players with a club
    // are clamped.
    const int livre = jogador(-1, 80, 150);
    J(livre).aguardajogo = 1;
    ajustarLimites();
    for (size_t i = 0; i < ps.size(); ++i) {
        EXPECT_EQ(J(ps[i]).forca, casos[i].forcadepois) << i;
        EXPECT_EQ(J(ps[i]).idade, casos[i].idadedepois) << i;
        EXPECT_EQ(J(ps[i]).aguardajogo, 0) << i;
    }
    EXPECT_EQ(J(livre).forca, 150);
    EXPECT_EQ(J(livre).idade, 80);
    EXPECT_EQ(J(livre).aguardajogo, 1);
}

// --- Season end, first half ------------------------------------------------------

TEST_F(CicloVida, RenovacaoLimpaCartoesEReajustaValoresESalarios) {
    const int comp = jogador(kForte, 25, 70);
    const int humanolongo = jogador(kHumano, 25, 70);
    const int humanofim = jogador(kHumano, 25, 70);
    J(humanofim).fimcontrato = hoje + 100;  // before the season's last day
    for (const int p : {comp, humanolongo, humanofim}) {
        // Every card and suspension slot from 0 to 10 is filled, so the checks below can tell
        // which slots renewal clears.
        for (int t = 0; t <= 10; ++t) {
            J(p).cartoes[t] = 2;
            J(p).suspensao[t] = 3;
        }
        J(p).energia = 12;
    }
    // renovarJogadores clears slots 1 to 9 but keeps 0 and 10, refills energy to 100 and
    // recomputes passe. The wage goes back to salarioPedido for the computer player and for the
    // human player whose contract ends before the last calendar day. The human player with a long
    // contract keeps his 1000, and both clubs' wage bills are recomputed.
    renovarJogadores();
    for (const int p : {comp, humanolongo, humanofim}) {
        EXPECT_EQ(J(p).cartoes[0], 2);
        EXPECT_EQ(J(p).cartoes[10], 2);
        EXPECT_EQ(J(p).suspensao[0], 3);
        EXPECT_EQ(J(p).suspensao[10], 3);
        for (int t = 1; t <= 9; ++t) EXPECT_EQ(J(p).cartoes[t] + J(p).suspensao[t], 0) << t;
        EXPECT_EQ(J(p).energia, 100);
        EXPECT_EQ(J(p).passe, din(calcularPasse(p)));
    }
    EXPECT_EQ(J(comp).salario, din(salarioPedido(comp)));
    EXPECT_EQ(J(humanolongo).salario, din(1000));
    EXPECT_EQ(J(humanofim).salario, din(salarioPedido(humanofim)));
    for (const int cl : {kHumano, kForte}) EXPECT_EQ(carreira().financas[static_cast<size_t>(cl)].salariosemanal, folha(cl));
}

// --- Season end, second half: ageing and retirement ---------------------------------

TEST_F(CicloVida, EnvelhecimentoLimpaEstadosDoComputadorEPoupaOHumano) {
    // Ageing adds a year to players at a club. For the computer's player it clears avenda and
    // emprestimo 1 and empties the transfer list. A loaned player (emprestimo 2) keeps his flag,
    // the human's 40-year-old neither retires nor loses his flags, and the free agent does not
    // age.
    const int comp = jogador(kForte, 25, 60);
    const int emprestado = jogador(kForte, 25, 60);
    const int humano = jogador(kHumano, 40, 60);
    const int livre = jogador(-1, 25, 60);
    J(comp).emprestimo = 1;
    // The player is removed first and then pushed by hand, so the transfer list holds him exactly
    // once.
    retirarDaLista(comp);
    J(comp).avenda = 1;
    J(comp).precovenda = din(1000);
    carreira().listatransferencias.push_back(comp);
    J(emprestado).emprestimo = 2;
    J(humano).avenda = 1;
    J(humano).emprestimo = 1;
    envelhecerJogadores();
    EXPECT_EQ(J(comp).idade, 26);
    EXPECT_EQ(J(comp).avenda, 0);
    EXPECT_EQ(J(comp).emprestimo, 0);
    EXPECT_TRUE(carreira().listatransferencias.empty());
    EXPECT_EQ(J(emprestado).emprestimo, 2);
    EXPECT_EQ(J(humano).idade, 41);  // a human's old player stays
    EXPECT_EQ(J(humano).clube, kHumano);
    EXPECT_EQ(J(humano).avenda, 1);
    EXPECT_EQ(J(humano).emprestimo, 1);
    EXPECT_EQ(J(livre).idade, 25);
}

TEST_F(CicloVida, SorteioDeAposentadoriaNosLimitesDaTabela) {
    struct Caso {
        int idade, posicao, r;
        bool aposenta;
    };
    // r is the queued retirement draw. At the same age goalkeepers need a higher draw, for example
    // 71 versus 51 at 36. A goalkeeper of 49 retires even on 0.
    const Caso casos[] = {
        {35, kAtacante, 99, false}, {36, kAtacante, 50, false}, {36, kAtacante, 51, true},
        {36, kGoleiro, 70, false},  {36, kGoleiro, 71, true},   {38, kZagueiro, 30, false},
        {38, kZagueiro, 31, true},  {40, kGoleiro, 50, false},  {42, kLateral, 11, true},
        {42, kGoleiro, 25, false},  {44, kMeioCampo, 5, false}, {44, kGoleiro, 21, true},
        {46, kAtacante, 4, false},  {46, kGoleiro, 6, true},    {48, kAtacante, 3, false},
        {48, kGoleiro, 1, false},   {48, kGoleiro, 2, true},    {49, kGoleiro, 0, true},
    };
    for (const Caso& k : casos) {
        // novacarreira followed by SetUp rebuilds the whole career, so indices and counts start
        // from the same state in every case.
        novacarreira();
        SetUp();
        // Aged one year by the step before the draw.
        const int p = jogador(kForte, k.idade - 1, 60, k.posicao);
        poesorteios({k.r});
        envelhecerJogadores();
        EXPECT_EQ(J(p).clube == -1, k.aposenta) << k.idade << " " << k.posicao << " r=" << k.r;
        // The club keeps one player either way, because a retiree is replaced by a youth. That
        // youth is also why the vector grows to 3 only when the player retires.
        EXPECT_EQ(CL(kForte).njogadores, 1) << k.idade;  // always replaced
        EXPECT_EQ(carreira().jogadores.size(), k.aposenta ? 3u : 2u);
    }
}

TEST_F(CicloVida, JuvenilDoFimDeTemporadaNaoEnvelheceNemSeAposenta) {
    jogador(kForte, 30, 60);
    const int ultimo = jogador(kForte, 60, 60);  // always retires; last index
    // Retirement draw, manager draw (0: no), age 20, strength, heritage, star.
    poesorteios({0, 0, 0, 0, 0, 0, 0});
    envelhecerJogadores();
    // Exactly one youth is added, right after the retiree. It is neither aged nor drawn for
    // retirement in the same pass, as its age of 20 shows.
    ASSERT_EQ(carreira().jogadores.size(), static_cast<size_t>(ultimo) + 2);
    const int juvenil = ultimo + 1;
    EXPECT_EQ(J(juvenil).idade, 20);
    EXPECT_EQ(J(juvenil).clube, kForte);
    EXPECT_EQ(J(ultimo).clube, -1);
    EXPECT_TRUE(teste::elencosconferem());
}

// A player on loan (emprestimo 2, with a loan record owned by kSegunda) is aged but never retired.
// aposentarJogador returns -1 and leaves him, his loan and the vector untouched. podeAposentar
// still refuses him even once his club is human.
TEST_F(CicloVida, EmprestadoNuncaSeAposentaNemESubstituido) {
    const int p = jogador(kForte, 55, 60);
    J(p).emprestimo = 2;
    emprestimo_ e{};
    e.jogador = p;
    e.fim = hoje + 30;
    e.dono = kSegunda;
    carreira().emprestimos.push_back(e);
    const size_t antes = carreira().jogadores.size();
    envelhecerJogadores();
    EXPECT_EQ(J(p).clube, kForte);
    EXPECT_EQ(J(p).idade, 56);
    EXPECT_EQ(aposentarJogador(p, "Novo", kGoleiro), -1);
    EXPECT_EQ(J(p).clube, kForte);
    EXPECT_EQ(J(p).emprestimo, 2);
    EXPECT_EQ(carreira().emprestimos[0].jogador, p);
    EXPECT_EQ(carreira().jogadores.size(), antes);
    // Nor from the human's screen.
    CL(kForte).humano = 1;
    EXPECT_FALSE(podeAposentar(p).empty());
}

// podeAposentar returns an empty string only when retiring is allowed. The table shows this needs
// a human club, an age of at least 32 and no emprestimo 2. Computer clubs, free agents, index 0
// and out-of-range indices all get a refusal.
TEST_F(CicloVida, PodeAposentarSoVeteranoDoProprioTime) {
    struct Caso {
        int clube, idade, emprestimo;
        bool pode;
    };
    const Caso casos[] = {
        {kHumano, 32, 0, true}, {kHumano, 31, 0, false}, {kHumano, 40, 2, false},
        {kHumano, 40, 1, true}, {kForte, 40, 0, false},  {-1, 40, 0, false},
    };
    for (const Caso& k : casos) {
        const int p = jogador(k.clube, k.idade, 50);
        J(p).emprestimo = k.emprestimo;
        EXPECT_EQ(podeAposentar(p).empty(), k.pode) << k.clube << " " << k.idade << " " << k.emprestimo;
    }
    EXPECT_FALSE(podeAposentar(0).empty());
    EXPECT_FALSE(podeAposentar(99999).empty());
}

// --- Youth promotion --------------------------------------------------------------

TEST_F(CicloVida, JuvenilComecaLimpo) {
    // The veteran is loaded with every kind of state, to check that none of it reaches the youth.
    // It also checks that retirement takes him off the market, the penalty-taker slot and the
    // position counts.
    const int velho = jogador(kHumano, 38, 72, kAtacante);
    const int outro = jogador(kHumano, 25, 50);
    jogador_& v = J(velho);
    v.avenda = 1;
    v.precovenda = din(900'000);
    carreira().listatransferencias.push_back(velho);
    v.emprestimo = 1;
    v.aguardajogo = 1;
    v.transferidojanela = 1;
    v.contratadojanela = 1;
    v.titular = 1;
    v.gols = 140;
    v.golsdia = 2;
    v.totaljogos = 400;
    v.totalcartoes = 33;
    v.jogossemjogar = 5;
    v.insatisfeito = 1;
    v.promessa = 1;
    v.contagemhumor = 4;
    v.evolucao = 0.7f;
    v.lesaoate = hoje + 40;
    v.energia = 30;
    v.avisocontrato = 2;
    for (int t = 0; t <= 10; ++t) v.cartoes[t] = v.suspensao[t] = 1;
    CL(kHumano).batedor = velho;
    // The new index lies past every existing player. The name is cut to 20 characters, and the
    // position comes from the argument, not from the retiree.
    const int juvenil = aposentarJogador(velho, "Zezinho da Base com Nome Comprido", kGoleiro);
    ASSERT_GT(juvenil, outro);
    const jogador_& j = J(juvenil);
    EXPECT_EQ(j.nome.str(), std::string("Zezinho da Base com Nome Comprido").substr(0, 20));
    EXPECT_EQ(j.clube, kHumano);
    EXPECT_EQ(j.posicao, kGoleiro);
    const std::pair<int, int> par{j.caract1, j.caract2};
    // With position kGoleiro, the traits must be one of these three pairs.
    EXPECT_TRUE(par == std::pair(0, 2) || par == std::pair(2, 3) || par == std::pair(3, 0));
    EXPECT_GE(j.idade, 17);
    EXPECT_LE(j.idade, 20);
    EXPECT_EQ(j.avenda, 0);
    EXPECT_EQ(j.precovenda, 0);
    EXPECT_EQ(j.emprestimo, 0);
    EXPECT_EQ(j.aguardajogo, 0);
    EXPECT_EQ(j.transferidojanela, 0);
    EXPECT_EQ(j.contratadojanela, 0);
    EXPECT_EQ(j.titular, 0);
    EXPECT_EQ(j.gols + j.golsdia + j.totaljogos + j.totalcartoes, 0);
    EXPECT_EQ(j.jogossemjogar + j.insatisfeito + j.promessa + j.contagemhumor, 0);
    for (int t = 0; t <= 10; ++t) EXPECT_EQ(j.cartoes[t] + j.suspensao[t], 0) << t;
    EXPECT_EQ(j.evolucao, 0.0f);
    // lesaoate equal to today means no injury, and the new contract runs 28 days.
    EXPECT_EQ(j.lesaoate, hoje);
    EXPECT_EQ(j.energia, 100);
    EXPECT_EQ(j.humor, 3);
    EXPECT_EQ(j.fimcontrato, hoje + 28);
    EXPECT_EQ(j.avisocontrato, 0);
    EXPECT_EQ(j.passe, din(calcularPasse(juvenil)));
    // The wage is computed after the position is set, so it is the asking wage for a goalkeeper.
    EXPECT_EQ(j.salario, din(salarioPedido(juvenil)));  // as the goalkeeper he now is
    // The old man is out of the club and of the market.
    EXPECT_EQ(J(velho).clube, -1);
    EXPECT_EQ(J(velho).avenda, 0);
    EXPECT_EQ(J(velho).emprestimo, 0);
    EXPECT_EQ(carreira().listatransferencias, std::vector<int32_t>{});
    EXPECT_NE(CL(kHumano).batedor, velho);
    EXPECT_EQ(CL(kHumano).njogadores, 2);
    EXPECT_EQ(CL(kHumano).nposicao[kGoleiro], 1);
    EXPECT_EQ(CL(kHumano).nposicao[kAtacante], 0);
    EXPECT_EQ(carreira().financas[kHumano].salariosemanal, folha(kHumano));
    EXPECT_TRUE(teste::elencosconferem());
}

// When no name or position is passed, the youth copies the retiree's name, position and both
// traits.
TEST_F(CicloVida, JuvenilSemNomeNemPosicaoHerdaOsDoAposentado) {
    const int velho = jogador(kForte, 40, 50, kLateral);
    J(velho).caract1 = 6;
    J(velho).caract2 = 13;
    const int juvenil = aposentarJogador(velho);
    EXPECT_EQ(J(juvenil).nome.str(), J(velho).nome.str());
    EXPECT_EQ(J(juvenil).posicao, kLateral);
    EXPECT_EQ(J(juvenil).caract1, 6);
    EXPECT_EQ(J(juvenil).caract2, 13);
}

TEST_F(CicloVida, ForcaDoJuvenilPorTabelaHerancaEEstrela) {
    struct Caso {
        const char* nome;
        int clube, forcavelho;
        bool estrela;
        std::vector<int> sorteios;  // manager, age, f, strength, [heritage], star, [star bonus]
        int forca;
        bool estrelajuvenil;
    };
    // The strength comes from the table plus heritage and the star bonus. For example, a retiree
    // at 70 adds 15 and an inherited star adds 19, and a human club's f=99 gives 14. The bracketed
    // draws are used only on some paths, so each case queues exactly the draws it takes.
    const Caso casos[] = {
        {"humano f=0", kHumano, 20, false, {0, 0, 0, 4, 0}, 6, false},
        {"humano f=99", kHumano, 20, false, {0, 0, 99, 4, 0}, 14, false},
        {"humano f=35", kHumano, 34, false, {0, 0, 35, 7, 0}, 11, false},
        {"nivel 19 f=99 heranca 50", kSegunda, 50, false, {0, 0, 99, 6, 2, 0}, 16 + 5, false},
        {"nivel 21 f=30 heranca 70", kForte, 70, false, {0, 0, 30, 0, 1, 0}, 12 + 15, false},
        {"nivel 21 f=99 heranca 95", kForte, 95, false, {0, 0, 99, 6, 0, 0}, 26 + 30, false},
        {"nivel 21 f=60 heranca 35", kForte, 35, false, {0, 0, 60, 3, 2, 0}, 18 + 2, false},
        {"estrela sem sorte", kForte, 20, true, {0, 0, 0, 0, 0}, 10, false},
        {"estrela herdada", kForte, 20, true, {0, 0, 0, 0, 1, 9}, 10 + 19, true},
        {"estrela nova", kHumano, 20, false, {0, 0, 0, 0, 1, 0}, 12, true},
    };
    for (const Caso& k : casos) {
        const int velho = jogador(k.clube, 40, k.forcavelho);
        J(velho).estrela = k.estrela;
        poesorteios(k.sorteios);
        const int juvenil = aposentarJogador(velho);
        // No queued draw may be left over, which proves each case used every draw it listed.
        EXPECT_EQ(sorteiospendentes(), 0u) << k.nome;
        EXPECT_EQ(J(juvenil).forca, k.forca) << k.nome;
        EXPECT_EQ(J(juvenil).estrela != 0, k.estrelajuvenil) << k.nome;
        EXPECT_EQ(J(juvenil).idade, 20) << k.nome;
    }
}

// When the draw hits, the retiree is appended as a manager with no club, his last club and that
// club's division. The extra club takes no draw at all, so its queued value goes unused.
TEST_F(CicloVida, AposentadoPodeVirarTecnico) {
    struct Caso {
        int clube;
        bool estrela;
        int sorteio;
        bool tecnico;
    };
    const Caso casos[] = {
        {kForte, false, 1, true},    // Random(25) = 1
        {kForte, false, 0, false},
        {kSegunda, true, 1, true},   // a star: Random(3)
        {kExtra, true, 1, false},    // no draw outside the played countries' clubs
    };
    for (const Caso& k : casos) {
        const int velho = jogador(k.clube, 40, 50);
        J(velho).estrela = k.estrela;
        const size_t antes = carreira().tecnicos.size();
        poesorteios({k.sorteio});
        aposentarJogador(velho);
        ASSERT_EQ(carreira().tecnicos.size(), antes + (k.tecnico ? 1 : 0)) << k.clube;
        if (!k.tecnico) continue;
        const tecnico_& t = carreira().tecnicos.back();
        EXPECT_EQ(t.nome.str(), J(velho).nome.str());
        EXPECT_EQ(t.clube, -1);
        EXPECT_EQ(t.ultimoclube, k.clube);
        EXPECT_EQ(t.divisao, CL(k.clube).divisao);
    }
}

// --- Death --------------------------------------------------------------------------

struct DecisoesLuto : DecisoesAutomaticas {
    // Collects, in call order, each player index passed to falecimento.
    std::vector<int> mortos;
    void falecimento(int jogador) override { mortos.push_back(jogador); }
};

// Installs luto as the decisions handler for each test and restores the previous handler in
// TearDown, so later tests are not affected by it.
class Falecimento : public CicloVida {
protected:
    void SetUp() override {
        CicloVida::SetUp();
        anterior_ = poedecisoes(&luto);
    }
    void TearDown() override {
        poedecisoes(anterior_);
        CicloVida::TearDown();
    }
    DecisoesLuto luto;

private:
    Decisoes* anterior_ = nullptr;
};

// No one dies on a cup day. On a league day one death happens per call, and only in the current
// club when it is human: velho1 dies before velho2. The death lowers the points counter from 20 to
// 15 and recomputes the wage bill.
TEST_F(Falecimento, UmPorDiaSoNoTimeDoHumanoEmDiaDeLiga) {
    const int jovem = jogador(kHumano, 30, 50);
    const int velho1 = jogador(kHumano, 61, 50);
    const int velho2 = jogador(kHumano, 65, 50);
    const int computador = jogador(kForte, 70, 50);
    J(velho1).salario = din(7000);
    // After velho1's wage is raised to 7000 the bill is recomputed, so the later 2000 shows his
    // wage was dropped and the two remaining 1000 wages are all that count.
    recalculafolha(kHumano);
    poecontador(CL(kHumano), kPontos, kLiga, 20);

    carreira().estado.tipodia = kCopa;
    EXPECT_EQ(falecimentoJogador(), -1);
    carreira().estado.tipodia = kLiga;
    EXPECT_EQ(falecimentoJogador(), velho1);
    EXPECT_EQ(J(velho1).clube, -1);
    EXPECT_EQ(J(velho2).clube, kHumano);
    EXPECT_EQ(lecontador(CL(kHumano), kPontos, kLiga), 15);
    EXPECT_EQ(CL(kHumano).njogadores, 2);
    EXPECT_EQ(carreira().financas[kHumano].salariosemanal, folha(kHumano));
    // The remaining two players each earn 1000, so the bill is 2000.
    EXPECT_EQ(carreira().financas[kHumano].salariosemanal, 2000);
    EXPECT_EQ(luto.mortos, std::vector<int>{velho1});
    EXPECT_TRUE(teste::elencosconferem());

    // With the computer club as current, no one dies, including its 70-year-old.
    carreira().estado.clubeatual = kForte;  // a computer club's players never die
    EXPECT_EQ(falecimentoJogador(), -1);
    EXPECT_EQ(J(computador).clube, kForte);
    EXPECT_EQ(J(jovem).clube, kHumano);
}

TEST_F(Falecimento, AcimaDe52UmTercoDeChanceEEmprestadoEscapa) {
    struct Caso {
        int idade, sorteio;
        bool morre;
    };
    // Each call uses one draw. At 52 there is no death even on draw 1, and the outcome above that
    // depends on both age and draw.
    const Caso casos[] = {{52, 1, false}, {53, 1, true}, {53, 0, false}, {60, 2, false}, {61, 0, true}};
    for (const Caso& k : casos) {
        const int p = jogador(kHumano, k.idade, 50);
        poesorteios({k.sorteio});
        EXPECT_EQ(falecimentoJogador() == p, k.morre) << k.idade << " " << k.sorteio;
        // Survivors are released from the club so the next case's call sees only its own new
        // player.
        if (!k.morre) movejogador(p, -1);
    }
    // A 70-year-old on loan is never chosen.
    const int emprestado = jogador(kHumano, 70, 50);
    J(emprestado).emprestimo = 2;
    EXPECT_EQ(falecimentoJogador(), -1);
    EXPECT_EQ(J(emprestado).clube, kHumano);
}

}  // namespace
}  // namespace q12
