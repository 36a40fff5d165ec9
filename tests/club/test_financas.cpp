/*
 * Tests the club money ledger. lancadinheiro moves cash and one financas_ line together, and
 * prizes pay by placing and by whether the club's country is played. fecharFinancasPartida books
 * takings, wages and loan interest after a fixture, and bank loans grow in steps up to a
 * per-division ceiling. Further tests check the season-end resets (zeralivros,
 * dinheiroiniciotemporada), the livrocaixa summary with its currency text, cash rounding to whole
 * units and the daily cash history. Lancamentos builds an empty two-club career; Partida adds
 * wages, cash and a helper that appends a played fixture between the two clubs.
 */
#include <gtest/gtest.h>

#include <limits>

#include "club/financas.h"
#include "comum/fixture.h"
#include "data/aleatorio.h"
#include "data/datas.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {
namespace {

class Lancamentos : public teste::Fixture {
protected:
    void SetUp() override {
        teste::Fixture::SetUp();
        Carreira& c = carreira();
        // Two blank clubs with matching ledger rows; club and ledger indexes line up one to one.
        c.clubes.assign(2, clubevazio());
        c.financas.assign(2, financas_{});
    }
};

TEST_F(Lancamentos, CaixaELinhaAndamJuntos) {
    Carreira& c = carreira();
    c.clubes[1].caixa = din(1000);
    lancadinheiro(1, &financas_::vendajogadores, 400);
    // Outgoing amounts are passed negative, but the ledger line keeps their size. -1 500 and -100
    // make comprajogadores 1 600, while cash goes 1 000 + 400 - 1 600 = -200.
    lancadinheiro(1, &financas_::comprajogadores, -1500);
    lancadinheiro(1, &financas_::comprajogadores, -100);
    EXPECT_EQ(unidades(c.clubes[1].caixa), -200);  // cash may go below zero
    EXPECT_EQ(c.financas[1].vendajogadores, 400);
    EXPECT_EQ(c.financas[1].comprajogadores, 1600);
    EXPECT_EQ(c.financas[0].comprajogadores, 0);
}

TEST_F(Lancamentos, LinhaSaturaEClubeInvalidoNaoMudaNada) {
    Carreira& c = carreira();
    c.financas[0].premios = std::numeric_limits<int32_t>::max() - 5;
    // The int32 line stops at its maximum, while the cash takes the full 3 000 000 000.
    lancadinheiro(0, &financas_::premios, 3'000'000'000LL);
    EXPECT_EQ(c.financas[0].premios, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(unidades(c.clubes[0].caixa), 3'000'000'000LL);
    const Carreira antes = c;
    // Indexes -1 and 2 lie outside the two clubs and leave both cash figures as they were.
    lancadinheiro(-1, &financas_::premios, 10);
    lancadinheiro(2, &financas_::premios, 10);
    EXPECT_EQ(c.clubes[0].caixa, antes.clubes[0].caixa);
    EXPECT_EQ(c.clubes[1].caixa, antes.clubes[1].caixa);
    EXPECT_EQ(satura32(-5'000'000'000LL), std::numeric_limits<int32_t>::min());
}

// Each prize lands on cash and "Prêmios"; continental ones skip clubs of
// countries not played (index nclubes and above).
TEST_F(Lancamentos, PremiosPorColocacaoEPaisJogado) {
    Carreira& c = carreira();
    // Only club 0 is below nclubes, so club 1 stands for a club from a country not played.
    c.estado.nclubes = 1;
    struct Caso { const char* nome; void (*paga)(int, int); int colocacao; int64_t jogado, extra; };
    // jogado is what club 0 should receive and extra what club 1 should. The inter1, inter2,
    // recopa and mundial prizes give club 1 nothing, while copa, estadual and scorer prizes pay
    // both. Third places and the World Cup scorer get 0.
    const Caso casos[] = {
        {"copa", premiocopa, 1, 4'000'000, 4'000'000},
        {"copa", premiocopa, 2, 2'000'000, 2'000'000},
        {"copa", premiocopa, 3, 0, 0},
        {"inter1 sul", [](int cl, int col) { premiointer1(cl, col, false); }, 1, 5'000'000, 0},
        {"inter1 sul", [](int cl, int col) { premiointer1(cl, col, false); }, 2, 3'000'000, 0},
        {"inter1 europa", [](int cl, int col) { premiointer1(cl, col, true); }, 1, 7'000'000, 0},
        {"inter1 europa", [](int cl, int col) { premiointer1(cl, col, true); }, 2, 4'000'000, 0},
        {"inter2", premiointer2, 1, 3'000'000, 0},
        {"inter2", premiointer2, 2, 1'500'000, 0},
        {"recopa", premiorecopa, 1, 1'000'000, 0},
        {"recopa", premiorecopa, 2, 500'000, 0},
        {"mundial", premiomundial, 1, 5'000'000, 0},
        {"mundial", premiomundial, 2, 3'000'000, 0},
        {"mundial", premiomundial, 3, 0, 0},
        {"estadual", premioestadual, 1, 1'000'000, 1'000'000},
        {"estadual", premioestadual, 2, 500'000, 500'000},
        {"artilheiro liga", [](int cl, int) { premioartilheiro(cl, kLiga); }, 0, 1'500'000, 1'500'000},
        {"artilheiro copa", [](int cl, int) { premioartilheiro(cl, kCopa); }, 0, 1'000'000, 1'000'000},
        {"artilheiro estadual", [](int cl, int) { premioartilheiro(cl, kEstadual); }, 0, 500'000, 500'000},
        {"artilheiro copa do mundo", [](int cl, int) { premioartilheiro(cl, kCopaMundo); }, 0, 0, 0},
    };
    for (const Caso& k : casos) {
        // Reset cash to 100 and ledgers to zero so each case measures its own prize alone.
        for (auto& cl : c.clubes) cl.caixa = din(100);
        c.financas.assign(2, financas_{});
        k.paga(0, k.colocacao);
        k.paga(1, k.colocacao);
        EXPECT_EQ(unidades(c.clubes[0].caixa), 100 + k.jogado) << k.nome << " " << k.colocacao;
        EXPECT_EQ(c.financas[0].premios, k.jogado) << k.nome << " " << k.colocacao;
        EXPECT_EQ(unidades(c.clubes[1].caixa), 100 + k.extra) << k.nome << " " << k.colocacao;
        EXPECT_EQ(c.financas[1].premios, k.extra) << k.nome << " " << k.colocacao;
    }
}

// Two clubs and one fixture between them; wages 10 000 and 4 000 a week.
class Partida : public Lancamentos {
protected:
    void SetUp() override {
        Lancamentos::SetUp();
        Carreira& c = carreira();
        c.financas[0].salariosemanal = 10000;
        c.financas[1].salariosemanal = 4000;
        for (auto& cl : c.clubes) cl.caixa = din(1'000'000);
        // Day 30 is past the pre-season cut-off, which the friendly cases place between days 9 and
        // 10.
        c.estado.diaatual = 30;
    }
    // Appends a fixture already played, club 0 at home against club 1, and returns its index for
    // fecharFinancasPartida.
    int jogo(int tipo, tdata data, int32_t renda) {
        jogo_ j{};
        j.mandante = 0;
        j.visitante = 1;
        j.tipo = tipo;
        j.data = data;
        j.renda = renda;
        j.jogado = 1;
        carreira().tabela.push_back(j);
        return static_cast<int>(carreira().tabela.size()) - 1;
    }
    int64_t caixa(int k) { return unidades(carreira().clubes[static_cast<size_t>(k)].caixa); }
    static constexpr tdata domingo = 41105;  // 15 July 2012
    // Three days after domingo, a Wednesday by diadasemana.
    static constexpr tdata quarta = 41108;
};

TEST_F(Partida, RendaSalariosEJurosPorTipoEDia) {
    ASSERT_EQ(diadasemana(domingo), 0);
    ASSERT_EQ(diadasemana(quarta), 3);
    struct Caso {
        const char* nome;
        int tipo;
        tdata data;
        int diaatual;
        int64_t caixa0, caixa1, ingressos0, ingressos1, salarios0, salarios1, juros0;
    };
    // Club 0 owes 1 000 000: 30 000 interest on league and state Sundays.
    const Caso casos[] = {
        {"liga domingo", kLiga, domingo, 30, 9001 - 10000 - 30000, -4000, 9001, 0, 10000, 4000, 30000},
        {"liga quarta", kLiga, quarta, 30, 9001, 0, 9001, 0, 0, 0, 0},
        {"estadual domingo", kEstadual, domingo, 30, 9001 - 10000 - 30000, -4000, 9001, 0, 10000, 4000, 30000},
        {"copa domingo: metade para cada um", kCopa, domingo, 30, 4500, 4500, 4500, 4500, 0, 0, 0},
        {"inter1 domingo", kInter1, domingo, 30, 9001, 0, 9001, 0, 0, 0, 0},
        {"recopa", kRecopa, quarta, 30, 9001, 0, 9001, 0, 0, 0, 0},
        {"amistoso de pre-temporada", kLivre, quarta, 9, 9001 - 10000, -4000, 9001, 0, 10000, 4000, 0},
        {"amistoso depois", kLivre, quarta, 10, 9001, 0, 9001, 0, 0, 0, 0},
        {"copa do mundo", kCopaMundo, domingo, 30, 0, 0, 0, 0, 0, 0, 0},
    };
    // League and state games on Sunday give the home side all 9 001, charge both weekly wages and
    // charge club 0 3% of its loan. Wednesday league games, inter1 and recopa book takings only.
    // Cup takings split 4 500 each, so the odd unit goes to neither. Friendlies charge wages only
    // up to day 9, and World Cup games book nothing.
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        Carreira& c = carreira();
        for (auto& cl : c.clubes) cl.caixa = din(1'000'000);
        c.financas[0] = financas_{};
        c.financas[1] = financas_{};
        c.financas[0].salariosemanal = 10000;
        c.financas[1].salariosemanal = 4000;
        // 3% of this 1 000 000 loan is the 30 000 weekly interest.
        c.financas[0].emprestimobanco = 1'000'000;
        c.estado.diaatual = k.diaatual;
        fecharFinancasPartida(jogo(k.tipo, k.data, 9001));
        EXPECT_EQ(caixa(0) - 1'000'000, k.caixa0);
        EXPECT_EQ(caixa(1) - 1'000'000, k.caixa1);
        EXPECT_EQ(c.financas[0].ingressos, k.ingressos0);
        EXPECT_EQ(c.financas[1].ingressos, k.ingressos1);
        EXPECT_EQ(c.financas[0].salarios, k.salarios0);
        EXPECT_EQ(c.financas[1].salarios, k.salarios1);
        EXPECT_EQ(c.financas[0].juros, k.juros0);
        EXPECT_EQ(c.financas[1].juros, 0);
        // Interest is paid from cash; the loan balance itself stays.
        EXPECT_EQ(c.financas[0].emprestimobanco, 1'000'000);
    }
}

TEST_F(Partida, JurosDoLivroSaoOsDaUltimaSemana) {
    Carreira& c = carreira();
    c.financas[0].emprestimobanco = 1'000'000;
    // Three league Sundays a week apart, with no takings. The salarios line builds to 30 000, but
    // juros holds only the last week's 30 000, while cash paid all three: 3 x (10 000 + 30 000).
    for (int semana = 0; semana < 3; ++semana) fecharFinancasPartida(jogo(kLiga, domingo + 7 * semana, 0));
    EXPECT_EQ(c.financas[0].juros, 30000);
    EXPECT_EQ(c.financas[0].salarios, 30000);
    EXPECT_EQ(caixa(0), 1'000'000 - 3 * (10000 + 30000));
    // Fixtures that do not exist or lack a club book nothing.
    const Carreira antes = c;
    // Indexes -1 and 99 name no fixture, and a fixture whose visitor is -1 lacks a club; none of
    // them books takings or cash.
    fecharFinancasPartida(-1);
    fecharFinancasPartida(99);
    const int sem = jogo(kLiga, domingo, 5000);
    c.tabela[static_cast<size_t>(sem)].visitante = -1;
    fecharFinancasPartida(sem);
    EXPECT_EQ(c.clubes[0].caixa, antes.clubes[0].caixa);
    EXPECT_EQ(c.financas[0].ingressos, antes.financas[0].ingressos);
}

TEST_F(Lancamentos, EmprestimoAteOTetoDaDivisao) {
    Carreira& c = carreira();
    struct Caso { int divisao, passos; };
    // Number of loan steps that reach each division's ceiling: ten in division 1, down to three in
    // division 4 and in division 0.
    const Caso casos[] = {{1, 10}, {2, 6}, {3, 4}, {4, 3}, {0, 3}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.divisao);
        c.clubes[0].divisao = k.divisao;
        c.clubes[0].caixa = din(100);
        c.financas[0] = financas_{};
        // With no loan there is nothing to pay back.
        EXPECT_FALSE(podepagaremprestimo(0));
        EXPECT_FALSE(pagaemprestimo(0));
        for (int p = 1; p <= k.passos; ++p) {
            ASSERT_TRUE(podepegaremprestimo(0)) << p;
            ASSERT_TRUE(pegaemprestimo(0)) << p;
        }
        // Snapshot at the ceiling, so the refused step can be shown to leave cash untouched.
        const Carreira cheio = c;
        EXPECT_FALSE(podepegaremprestimo(0));
        EXPECT_FALSE(pegaemprestimo(0));
        EXPECT_EQ(c.clubes[0].caixa, cheio.clubes[0].caixa);
        EXPECT_EQ(c.financas[0].emprestimobanco, tetoemprestimo(k.divisao));
        EXPECT_EQ(unidades(c.clubes[0].caixa), 100 + tetoemprestimo(k.divisao));
        // Weekly interest is 3% of the balance, rounded: 150 000 on division 1's 5 000 000.
        EXPECT_EQ(jurossemanais(0), arredonda(0.03 * static_cast<double>(tetoemprestimo(k.divisao))));
        // Paying back does not look at the cash, which goes below zero.
        c.clubes[0].caixa = din(100);
        for (int p = 1; p <= k.passos; ++p) ASSERT_TRUE(pagaemprestimo(0)) << p;
        EXPECT_FALSE(pagaemprestimo(0));
        EXPECT_EQ(c.financas[0].emprestimobanco, 0);
        EXPECT_EQ(unidades(c.clubes[0].caixa), 100 - tetoemprestimo(k.divisao));
        EXPECT_EQ(jurossemanais(0), 0);
    }
    EXPECT_EQ(tetoemprestimo(1), 5'000'000);
    // Club 7 does not exist in the two-club career.
    EXPECT_FALSE(pegaemprestimo(7));
}

TEST_F(Lancamentos, FimDeTemporadaLimpaOLivroERefazOCaixa) {
    Carreira& c = carreira();
    c.clubes.assign(6, clubevazio());
    c.financas.assign(6, financas_{});
    c.estado.nclubes = 6;
    for (int i = 0; i < 6; ++i) {
        // Divisions run 0, 1, 2, 3, 4, 0 for clubs 0 to 5, and each ledger line starts at 777 so
        // the reset is visible.
        c.clubes[static_cast<size_t>(i)].divisao = i % 5;
        c.clubes[static_cast<size_t>(i)].caixa = din(80'000'000);
        financas_& f = c.financas[static_cast<size_t>(i)];
        f.ingressos = f.salarios = f.premios = f.juros = f.estadio = f.patrocinio = 777;
        f.emprestimobanco = 1'500'000;
        f.salariosemanal = 12345;
    }
    c.clubes[5].humano = 1;  // division 0: no sponsor
    c.clubes[1].humano = 1;  // division 1
    c.historicocaixa.push_back({1, 3, 41000, 5});
    // zeralivros clears the season lines, keeps the loan balance and weekly wage, and empties the
    // cash history.
    zeralivros();
    for (const financas_& f : c.financas) {
        EXPECT_EQ(f.ingressos + f.salarios + f.premios + f.juros + f.estadio + f.patrocinio, 0);
        EXPECT_EQ(f.emprestimobanco, 1'500'000);
        EXPECT_EQ(f.salariosemanal, 12345);
    }
    EXPECT_TRUE(c.historicocaixa.empty());
    struct Faixa { int64_t de, ate; };  // computer clubs' fresh cash by division
    // Fresh cash for computer clubs depends on the division and on whether state championships
    // run. Starting from 80 000 000 and landing in the bands shows the cash is replaced, not added
    // to.
    for (bool estaduais : {false, true}) {
        SCOPED_TRACE(estaduais);
        c.estado.estadual = estaduais;
        for (auto& cl : c.clubes) cl.caixa = din(80'000'000);
        // Zero sponsorship before each run so the check sees only this run's deposit.
        for (auto& f : c.financas) f.patrocinio = 0;
        dinheiroiniciotemporada();
        const Faixa faixas[5] = {{200'000, 400'000},
                                 {estaduais ? 12'000'000 : 10'000'000, estaduais ? 13'000'000 : 11'000'000},
                                 {estaduais ? 9'000'000 : 5'000'000, estaduais ? 10'000'000 : 6'000'000},
                                 {estaduais ? 4'000'000 : 2'000'000, estaduais ? 5'000'000 : 3'000'000},
                                 {estaduais ? 1'000'000 : 500'000, estaduais ? 1'500'000 : 1'000'000}};
        // Clubs 0, 2, 3 and 4 are computer clubs whose index equals their division, so faixas[i]
        // is their band.
        for (int i : {0, 2, 3, 4}) {
            const int64_t v = unidades(c.clubes[static_cast<size_t>(i)].caixa);
            EXPECT_GE(v, faixas[i].de) << i;
            EXPECT_LT(v, faixas[i].ate) << i;
        }
        // The human in division 1 keeps its cash and receives its 3 000 000 sponsorship on both
        // cash and ledger.
        EXPECT_EQ(unidades(c.clubes[1].caixa), 80'000'000 + 3'000'000);
        EXPECT_EQ(c.financas[1].patrocinio, 3'000'000);
        EXPECT_EQ(unidades(c.clubes[5].caixa), 80'000'000);
        EXPECT_EQ(c.financas[5].patrocinio, 0);
    }
    // Sponsorship by division: 1 500 000 in division 2, 1 000 000 in 3 and 800 000 in 4.
    EXPECT_EQ(patrocinio(2), 1'500'000);
    EXPECT_EQ(patrocinio(3), 1'000'000);
    EXPECT_EQ(patrocinio(4), 800'000);
}

TEST_F(Lancamentos, LivroSomaEntradasESaidas) {
    Carreira& c = carreira();
    financas_& f = c.financas[1];
    f.ingressos = 100;
    f.vendajogadores = 200;
    f.premios = 300;
    f.emprestimobanco = 500'000;
    f.patrocinio = 50;
    f.comprajogadores = 1000;
    f.estadio = 20;
    f.salarios = 30;
    f.juros = 15000;
    f.multarescisao = 5;
    f.salariosemanal = 77;
    c.clubes[1].caixa = din(-42);
    // Five income lines and six expense lines. The loan balance counts as income, the weekly wage
    // enters neither total, and saldo is income minus expenses.
    const Livro l = livrocaixa(1);
    ASSERT_EQ(l.entradas.size(), 5u);
    ASSERT_EQ(l.saidas.size(), 6u);
    EXPECT_EQ(l.totalentradas, 100 + 200 + 300 + 500'000 + 50);
    EXPECT_EQ(l.totalsaidas, 1000 + 20 + 30 + 15000 + 5);
    EXPECT_EQ(l.saldo, l.totalentradas - l.totalsaidas);
    EXPECT_EQ(l.juros, 15000);
    EXPECT_EQ(l.salariosemanal, 77);
    EXPECT_EQ(l.caixa, -42);
    // Thousands are grouped by spaces, and a minus goes ahead of the sign.
    EXPECT_EQ(textocifrao(1'500'000), "$1 500 000");
    EXPECT_EQ(textocifrao(-30000), "-$30 000");
    EXPECT_EQ(textocifrao(0), "$0");
}

// Cash in whole units is rounded, half to even, on both sides of zero; the
// ledger and the money chart show the rounded figure.
TEST_F(Lancamentos, CaixaArredondadoEmUnidades) {
    // The cases treat 5 000 as half a unit: 7.4999 rounds to 7, 2.5 to 2, 3.5 to 4, -5.6 to -6 and
    // -0.6 to -1.
    struct Caso {
        dinheiro caixa;
        int64_t unidades;
    } casos[] = {{din(7) + 4999, 7},   {din(7) + 5001, 8},   {din(2) + 5000, 2},   {din(3) + 5000, 4},
                 {-(din(5) + 6000), -6}, {-(din(5) + 4000), -5}, {-(din(2) + 5000), -2}, {-(din(3) + 5000), -4},
                 {-6000, -1},          {0, 0},               {din(-42), -42}};
    Carreira& c = carreira();
    for (const Caso& k : casos) {
        EXPECT_EQ(unidadescaixa(k.caixa), k.unidades) << k.caixa;
        c.clubes[1].caixa = k.caixa;
        // The same rounded figure must show in the ledger summary and as the last point of the
        // cash chart.
        EXPECT_EQ(livrocaixa(1).caixa, k.unidades) << k.caixa;
        EXPECT_EQ(pontoscaixa(1).back().caixa, k.unidades) << k.caixa;
    }
}

TEST_F(Lancamentos, HistoricoDoCaixaUmPontoPorDia) {
    Carreira& c = carreira();
    c.estado.nhumanos = 1;
    // Club 1 is the only human club, so its cash is the one registered.
    c.estado.clubeshumanos[0] = 1;
    int avisos = 0;
    // The lambda captures nothing, so it reaches the local counter through this static pointer.
    static int* contador = nullptr;
    contador = &avisos;
    // poeavisocaixa returns the previous handler, which is put back after the loop.
    const AvisoCaixa velho = poeavisocaixa([](int clube) {
        if (clube == 1) ++*contador;
    });
    for (int dia = 1; dia <= 3; ++dia) {
        c.hoje = 41000 + dia;
        c.estado.diaatual = dia;
        lancadinheiro(1, &financas_::ingressos, 1000);
        registracaixa();
        lancadinheiro(1, &financas_::ingressos, 1000);
        registracaixa();  // the same day: replaced, not added
    }
    poeavisocaixa(velho);
    // Each of the six registrations called the handler for club 1, including those that replaced
    // the day's point.
    EXPECT_EQ(avisos, 6);
    ASSERT_EQ(c.historicocaixa.size(), 3u);
    // Three days at 2 000 a day.
    EXPECT_EQ(c.historicocaixa[2].caixa, 6000);
    // Today's point follows the cash at once.
    lancadinheiro(1, &financas_::premios, 500);
    const auto pontos = pontoscaixa(1);
    ASSERT_EQ(pontos.size(), 3u);
    EXPECT_EQ(pontos[0].caixa, 2000);
    EXPECT_EQ(pontos[1].caixa, 4000);
    // 6 000 + 500, without another registracaixa.
    EXPECT_EQ(pontos[2].caixa, 6500);
    EXPECT_EQ(pontos[2].data, c.hoje);
    // Club 0 has no history, yet still shows today's point.
    EXPECT_EQ(pontoscaixa(0).size(), 1u);
}

TEST_F(Lancamentos, CaixaSaturaEmVezDeDarAVolta) {
    Carreira& c = carreira();
    // Cash at the maximum minus din(5), plus a huge amount, clamps to the maximum; -5 minus nearly
    // the whole int64 range clamps to the minimum.
    c.clubes[0].caixa = std::numeric_limits<dinheiro>::max() - din(5);
    lancadinheiro(0, &financas_::premios, 4'000'000'000'000'000'000LL);
    EXPECT_EQ(c.clubes[0].caixa, std::numeric_limits<dinheiro>::max());
    c.clubes[1].caixa = din(-5);
    lancadinheiro(1, &financas_::comprajogadores, std::numeric_limits<int64_t>::min() + 1);
    EXPECT_EQ(c.clubes[1].caixa, std::numeric_limits<dinheiro>::min());
}

}  // namespace
}  // namespace q12
