#include <gtest/gtest.h>

#include <vector>

#include "comum/fixture.h"
#include "data/aleatorio.h"
#include "match/dia_comum.h"
#include "match/diadejogo.h"
#include "match/penaltis.h"

namespace q12::teste {
namespace {

class Penaltis : public Fixture {
protected:
    void TearDown() override {
        poedecisoes(nullptr);
        poeobservador(nullptr);
        Fixture::TearDown();
    }
};

// Scores written as X's goals first in both legs, as ties are usually quoted:
// leg 1 is X at home (a for X, b for Y), leg 2 is Y at home (d for X, c for Y).
TEST(DecideConfronto, ExemplosResolvidos) {
    struct Caso {
        const char* nome;
        int x1, y1, x2, y2;  // leg 1 X-Y, leg 2 X-Y
        int esperado;
    } casos[] = {
        {"2-1 / 1-1: X wins one leg, the other is drawn", 2, 1, 1, 1, 1},
        {"0-1 / 2-1: a leg each, 2-2, X scored two away", 0, 1, 2, 1, 1},
        {"2-1 / 0-1: a leg each, 2-2, Y scored one away", 2, 1, 0, 1, 2},
        {"1-1 / 1-1: level on everything", 1, 1, 1, 1, 3},
        {"1-0 / 0-1: both home wins, 1-1, no away goal", 1, 0, 0, 1, 3},
        {"3-0 / 1-2: a leg each, X 4-2 on aggregate", 3, 0, 1, 2, 1},
        {"0-0 / 0-0", 0, 0, 0, 0, 3},
        {"0-2 / 3-0: a leg each, X 3-2 on aggregate", 0, 2, 3, 0, 1},
        {"1-1 / 0-0: two draws, Y scored the only away goal", 1, 1, 0, 0, 2},
        {"2-2 / 0-3: Y wins leg 2", 2, 2, 0, 3, 2},
    };
    for (const auto& c : casos) EXPECT_EQ(decide_confronto(c.x1, c.y1, c.y2, c.x2), c.esperado) << c.nome;
}

// Swapping the roles of the two clubs swaps the answer, for every small score.
TEST(DecideConfronto, TrocarOsClubesTrocaOResultado) {
    for (int a = 0; a <= 4; ++a)
        for (int b = 0; b <= 4; ++b)
            for (int c = 0; c <= 4; ++c)
                for (int d = 0; d <= 4; ++d) {
                    const int r = decide_confronto(a, b, c, d);
                    const int t = decide_confronto(c, d, a, b);
                    ASSERT_EQ(t, r == 3 ? 3 : 3 - r) << a << b << c << d;
                }
}

TEST(PenaltisInstantaneos, ModelosPorCompeticao) {
    struct Caso {
        ModeloPenaltis m;
        std::vector<int> sorteios;
        int vencedor, g1, g2;
    } casos[] = {
        // Equal draws favour side 1: 3 and 3 give 4-3.
        {ModeloPenaltis::confronto, {3, 3}, 1, 4, 3},
        {ModeloPenaltis::confronto, {2, 5}, 2, 5, 6},
        {ModeloPenaltis::confronto, {7, 0}, 1, 8, 7},
        // x = draw + 3: side 1 wins x - x-1, side 2 y-1 - y.
        {ModeloPenaltis::selecoes, {4, 4}, 1, 7, 6},
        {ModeloPenaltis::selecoes, {1, 3}, 2, 5, 6},
        // Side 1 wins c+3 - c+2, side 2 d+2 - d+3.
        {ModeloPenaltis::mundial, {2, 2}, 1, 5, 4},
        {ModeloPenaltis::mundial, {0, 6}, 2, 8, 9},
    };
    for (const auto& c : casos) {
        poesorteios(c.sorteios);
        const ResultadoPenaltis r = penaltis_instantaneos(c.m);
        EXPECT_EQ(sorteiospendentes(), 0u);
        EXPECT_EQ(r.vencedor, c.vencedor);
        EXPECT_EQ(r.gols[0], c.g1);
        EXPECT_EQ(r.gols[1], c.g2);
    }
}

// A played tie in the fixture list, its second leg in live slot 1 as the
// match day leaves it after the final whistle.
struct Confronto {
    int ida = -1, volta = -1;
};
Confronto poeconfronto(int tipo, int x, int y, int x1, int y1, int x2, int y2, int rodada = 1, int turno = 2,
                       int competicao = 0) {
    auto& c = carreira();
    Confronto r;
    r.ida = static_cast<int>(c.tabela.size());
    adicionajogo(x, y, tipo == kRecopa ? 1 : rodada, c.dia(1).data, -1, turno == 2 ? 1 : turno, competicao, tipo);
    r.volta = r.ida + 1;
    adicionajogo(y, x, tipo == kRecopa ? 2 : rodada, c.dia(2).data, -1, turno, competicao, tipo);
    jogo_& a = c.tabela[static_cast<size_t>(r.ida)];
    a.golsmandante = x1;
    a.golsvisitante = y1;
    a.jogado = 1;
    jogo_& b = c.tabela[static_cast<size_t>(r.volta)];
    b.golsmandante = y2;
    b.golsvisitante = x2;
    b.jogado = 1;
    auto& d = diajogo();
    d.njogos = 1;
    jogodia_& m = d.jogos[1];
    m = jogodia_{};
    m.mandante = y;
    m.visitante = x;
    m.escmandante = m.escvisitante = -1;
    m.gols[0] = y2;
    m.gols[1] = x2;
    m.partida = r.volta;
    return r;
}

// Side 1 (the first leg's home club, away in the second leg) is stored first
// in the first leg's fixture and in the live second leg alike.
TEST_F(Penaltis, OrdemDosLadosNaDisputaInstantanea) {
    struct Caso {
        std::vector<int> sorteios;
        int vencedor;  // club that goes through
        int penx, peny;
    } casos[] = {{{3, 3}, 0, 4, 3}, {{2, 5}, 1, 5, 6}};
    for (const auto& k : casos) {
        criacarreira(2);
        carreira().estado.jogocopa = 2;
        const Confronto t = poeconfronto(kCopa, 0, 1, 1, 1, 1, 1);
        poesorteios(k.sorteios);
        decideconfrontos(kCopa, 0);
        const jogo_& ida = carreira().tabela[static_cast<size_t>(t.ida)];
        const jogo_& volta = carreira().tabela[static_cast<size_t>(t.volta)];
        EXPECT_EQ(ida.penmandante, k.penx);
        EXPECT_EQ(ida.penvisitante, k.peny);
        EXPECT_EQ(volta.penmandante, 0);
        EXPECT_EQ(volta.penvisitante, 0);
        const jogodia_& m = diajogo().jogos[1];
        EXPECT_EQ(m.disputapenaltis, 1);
        EXPECT_EQ(m.penaltisdisputa[0], k.penx);
        EXPECT_EQ(m.penaltisdisputa[1], k.peny);
        EXPECT_EQ(vencedorconfronto(t.ida, t.volta), k.vencedor);
    }
}

// Which second legs the match day decides, and with which draw.
TEST_F(Penaltis, DiasDeDesempate) {
    struct Caso {
        const char* nome;
        int tipo, rodada, turno, competicao, jogocopa;
        bool desempata;
    } casos[] = {
        {"cup second leg", kCopa, 1, 2, 0, 2, true},
        {"cup first-leg day", kCopa, 1, 2, 0, 1, false},
        {"first continental, round of 16", kInter1, 4, 2, kRegiaoEuropa, 1, true},
        {"first continental, groups", kInter1, 2, 2, kRegiaoSul, 1, false},
        {"second continental, South American first round", kInter2, 1, 2, kRegiaoSul, 1, true},
        {"second continental, European groups", kInter2, 1, 2, kRegiaoEuropa, 1, false},
        {"second continental, European final", kInter2, 7, 2, kRegiaoEuropa, 1, true},
        {"Recopa second leg", kRecopa, 2, -1, kBrasil, 1, true},
        {"league", kLiga, 1, 2, 0, 1, false},
    };
    for (const auto& c : casos) {
        criacarreira(2);
        carreira().estado.jogocopa = c.jogocopa;
        const Confronto t = poeconfronto(c.tipo, 0, 1, 1, 1, 1, 1, c.rodada, c.turno, c.competicao);
        poesorteios({0, 4});
        decideconfrontos(c.tipo, c.competicao);
        const jogo_& ida = carreira().tabela[static_cast<size_t>(t.ida)];
        EXPECT_EQ(diajogo().jogos[1].disputapenaltis, c.desempata ? 1 : 0) << c.nome;
        EXPECT_EQ(ida.penmandante, c.desempata ? 4 : 0) << c.nome;
        EXPECT_EQ(ida.penvisitante, c.desempata ? 5 : 0) << c.nome;
    }
}

// A tie one club won needs no shoot-out and draws nothing.
TEST_F(Penaltis, ConfrontoDecididoNaoVaiAosPenaltis) {
    criacarreira(2);
    carreira().estado.jogocopa = 2;
    const Confronto t = poeconfronto(kCopa, 0, 1, 2, 1, 0, 1);  // 2-1 / 0-1: Y on away goals
    poesorteios({0, 0});
    decideconfrontos(kCopa, 0);
    EXPECT_EQ(sorteiospendentes(), 2u);
    EXPECT_EQ(diajogo().jogos[1].disputapenaltis, 0);
    EXPECT_EQ(vencedorconfronto(t.ida, t.volta), 1);
}

// Single knock-out matches: a draw goes straight to the shoot-out, stored in
// the match's own fixture with its home club first.
TEST_F(Penaltis, JogoUnicoDoMundialDeClubes) {
    criacarreira(2);
    jogo(0, 1, 1, kMundial, 0);
    auto& j = carreira().tabela[0];
    j.golsmandante = j.golsvisitante = 2;
    j.jogado = 1;
    auto& d = diajogo();
    d.njogos = 1;
    d.jogos[1] = jogodia_{};
    d.jogos[1].mandante = 0;
    d.jogos[1].visitante = 1;
    d.jogos[1].escmandante = d.jogos[1].escvisitante = -1;
    d.jogos[1].gols[0] = d.jogos[1].gols[1] = 2;
    d.jogos[1].partida = 0;
    poesorteios({1, 5});
    decideconfrontos(kMundial, 0);
    EXPECT_EQ(j.penmandante, 7);
    EXPECT_EQ(j.penvisitante, 8);
    EXPECT_EQ(d.jogos[1].penaltisdisputa[0], 7);
    EXPECT_EQ(d.jogos[1].penaltisdisputa[1], 8);
}

// A level tie that somehow reached the competition without a shoot-out still
// has exactly one winner, drawn once and kept.
TEST_F(Penaltis, ConfrontoEmpatadoSemDisputaGanhaUmVencedor) {
    criacarreira(2);
    const Confronto t = poeconfronto(kCopa, 0, 1, 1, 1, 1, 1);
    const int v = vencedorconfronto(t.ida, t.volta);
    ASSERT_TRUE(v == 0 || v == 1);
    const jogo_& ida = carreira().tabela[static_cast<size_t>(t.ida)];
    EXPECT_NE(ida.penmandante, ida.penvisitante);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(vencedorconfronto(t.ida, t.volta), v);
    carreira().tabela[static_cast<size_t>(t.volta)].jogado = 0;
    EXPECT_EQ(vencedorconfronto(t.ida, t.volta), -1);
}

}  // namespace
}  // namespace q12::teste
