/*
 * Checks player contracts: the wage a player demands, how an offer is judged against that demand
 * and against a limit, and what signing changes. Also covers end-date arithmetic, the daily check
 * that renews contracts or raises notices according to the career options, display texts and
 * counts, and the annual wage reset. The fixture builds two human first-division clubs in a
 * country outside the big leagues and adds players whose wage and end date each case chooses.
 */
#include <gtest/gtest.h>

#include <string>

#include "career/ciclo.h"
#include "club/contratos.h"
#include "competitions/calendario.h"
#include "club/valores.h"
#include "comum/fixture.h"
#include "data/datas.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {
namespace {

// Both clubs are human, in division 1 at level 18 and country 20. Some cases make club 1 a
// computer club.
class Contratos : public teste::Fixture {
protected:
    void SetUp() override {
        teste::Fixture::SetUp();
        Carreira& c = carreira();
        c.jogadores.assign(1, jogadorvazio());
        c.clubes.assign(2, clubevazio());
        c.financas.assign(2, financas_{});
        for (auto& cl : c.clubes) {
            cl.pais = 20;  // not one of the five big leagues
            cl.divisao = 1;
            cl.nivel = 18;
            cl.humano = 1;
        }
        c.hoje = hoje;
    }
    // Asks 42 000 at a first-division club with little cash.
    int jogador(int64_t salario = 30000, tdata fim = 0) {
        jogador_ j = jogadorvazio();
        j.clube = 0;
        j.forca = 70;
        j.posicao = 3;
        j.idade = 25;
        j.humor = 1;
        j.salario = din(salario);
        // A fim of 0 means the default end, 200 days from today.
        j.fimcontrato = fim > 0 ? fim : hoje + 200;
        carreira().jogadores.push_back(j);
        return static_cast<int>(carreira().jogadores.size()) - 1;
    }
    jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
    // Sets club 0's league position counter, which scales the demand.
    void posicao(int lugar) { carreira().clubes[0].contadores[kPosicao][kLiga] = lugar; }
    const tdata hoje = codificadata(2012, 1, 31);
};

TEST_F(Contratos, ExigenciaPorDuracaoEPosicao) {
    const int p = jogador();
    // The asking wage of 42000 is the base that the duration and position factors multiply.
    ASSERT_EQ(salarioPedido(p), 42000);
    struct Caso { int lugar, duracao; int64_t exigido; };
    // 3rd place gives factors of 1.1, 1.2 and 1.3 for six months, one year and two years, for
    // example 42000 × 1.2 = 50400. Positions 0 and 6 give the same 1.2 for one year. 7th place for
    // six months gives 0.9 (37800), and 10th gives 0.95 (39900) for one year and 1.1 for two.
    const Caso casos[] = {
        {3, kSeisMeses, 46200}, {3, kUmAno, 50400},  {3, kDoisAnos, 54600},
        {0, kUmAno, 50400},     {6, kUmAno, 50400},
        {7, kSeisMeses, 37800}, {10, kUmAno, 39900}, {10, kDoisAnos, 46200},
    };
    for (const auto& k : casos) {
        posicao(k.lugar);
        EXPECT_EQ(exigenciacontrato(p, k.duracao), k.exigido) << k.lugar << " " << k.duracao;
    }
}

TEST_F(Contratos, JogadorBemPagoPedeAumentoSobreOSalario) {
    posicao(10);
    const int p = jogador(60000, hoje + 120);
    // The demand builds on his current 60000 instead of the table's 39900.
    EXPECT_EQ(exigenciacontrato(p, kUmAno), 63990);
    // With at most 30 days left he only asks the table's wage.
    J(p).fimcontrato = hoje + 30;
    EXPECT_EQ(exigenciacontrato(p, kUmAno), 39900);
}

TEST_F(Contratos, AceitaRecusaELimite) {
    posicao(3);
    struct Caso { int64_t w; ResultadoOferta r; std::string msg; };
    // 1 year at a club standing 3rd: d = 50 400, limit 5d = 252 000.
    const Caso casos[] = {
        {50400, ResultadoOferta::assinada, ""},
        {50399, ResultadoOferta::recusada, "Jogador recusou, exige um mínimo de: $50 400"},
        {252000, ResultadoOferta::assinada, ""},
        {252001, ResultadoOferta::acimadolimite, "Salário maior que o limite para este jogador que é $252 000"},
    };
    for (const auto& k : casos) {
        const int p = jogador();
        const Oferta o = ofertacontrato(p, k.w, kUmAno);
        EXPECT_EQ(o.resultado, k.r) << k.w;
        EXPECT_EQ(o.exigido, 50400);
        EXPECT_EQ(o.mensagem, k.msg);
        const bool assinou = k.r == ResultadoOferta::assinada;
        EXPECT_EQ(J(p).salario, din(assinou ? k.w : 30000)) << k.w;
        EXPECT_EQ(J(p).fimcontrato, assinou ? codificadata(2013, 1, 31) : hoje + 200);
    }
}

TEST_F(Contratos, LimiteSoAcimaDeCemMil) {
    // A cheap player: 100 000 is far above five times his demand yet not
    // above 100 000, so it signs; one more is over the limit.
    posicao(10);
    auto barato = [&] {
        const int p = jogador(10000);
        J(p).forca = 20;
        return p;
    };
    const int a = barato();
    ASSERT_EQ(exigenciacontrato(a, kUmAno), 11400);  // 20 x 600 - 600
    const Oferta o = ofertacontrato(a, 100001, kUmAno);
    EXPECT_EQ(o.resultado, ResultadoOferta::acimadolimite);
    // The message still quotes 5 × 11400 = 57000, even though offers up to 100000 sign.
    EXPECT_EQ(o.mensagem, "Salário maior que o limite para este jogador que é $57 000");
    EXPECT_EQ(J(a).salario, din(10000));
    const int b = barato();
    EXPECT_EQ(ofertacontrato(b, 100000, kUmAno).resultado, ResultadoOferta::assinada);
    EXPECT_EQ(J(b).salario, din(100000));
}

TEST_F(Contratos, DatasDasTresDuracoes) {
    struct Caso { tdata hoje; int duracao; tdata fim; };
    // Six months from 31 August ends on the last day of February: the 28th, or the 29th in a leap
    // year. A year or two from 29 February ends on the 28th.
    const Caso casos[] = {
        {codificadata(2012, 1, 31), kSeisMeses, codificadata(2012, 7, 31)},
        {codificadata(2012, 8, 31), kSeisMeses, codificadata(2013, 2, 28)},
        {codificadata(2011, 8, 31), kSeisMeses, codificadata(2012, 2, 29)},
        {codificadata(2012, 2, 29), kUmAno, codificadata(2013, 2, 28)},
        {codificadata(2012, 5, 15), kUmAno, codificadata(2013, 5, 15)},
        {codificadata(2012, 12, 31), kDoisAnos, codificadata(2014, 12, 31)},
        {codificadata(2012, 2, 29), kDoisAnos, codificadata(2014, 2, 28)},
    };
    for (const auto& k : casos) {
        carreira().hoje = k.hoje;
        const int p = jogador();
        // These fields are set so the checks can show that signing resets the notice and r240.
        J(p).avisocontrato = 2;
        J(p).r240 = 5;
        assinacontrato(p, 40000, k.duracao);
        EXPECT_EQ(J(p).fimcontrato, k.fim) << textodata(k.hoje) << " " << k.duracao;
        EXPECT_EQ(J(p).avisocontrato, 0);
        EXPECT_EQ(J(p).r240, 0);
    }
    // The other end-date helpers add fixed day counts to their argument. Here the transfer helper
    // adds 70 when given 4 and 168 when given 2, the return helper adds 120 and the cancellation
    // helper adds 180.
    EXPECT_EQ(fimcontratotransferencia(100, 4), 170);
    EXPECT_EQ(fimcontratotransferencia(100, 2), 268);
    EXPECT_EQ(fimcontratoretorno(100), 220);
    EXPECT_EQ(fimcontratocancelamento(100), 280);
}

TEST_F(Contratos, AssinaturaHumorListaEFolha) {
    struct Caso { int64_t w; bool promessa; int humor; };
    // 10 000 -> 13 001 is more than 30 % and pleases him; 13 000 is not.
    const Caso casos[] = {{13001, false, 2}, {13000, false, 1}, {13000, true, 2}, {13001, true, 3}};
    for (const auto& k : casos) {
        const int p = jogador(10000);
        J(p).promessa = k.promessa;
        J(p).contagemhumor = 4;
        assinacontrato(p, k.w, kUmAno);
        EXPECT_EQ(J(p).humor, k.humor) << k.w << " " << k.promessa;
        EXPECT_EQ(J(p).promessa, 0);
        // contagemhumor is reset only when a promise was pending.
        EXPECT_EQ(J(p).contagemhumor, k.promessa ? 0 : 4);
    }
    // Humor already at 3 stays at 3. Signing takes the player off sale and sets precovenda back to
    // the passe, and the wage bill is recomputed over every player.
    const int p = jogador(10000);
    J(p).humor = 3;
    J(p).promessa = 1;
    J(p).avenda = 1;
    J(p).passe = din(900000);
    J(p).precovenda = din(1500000);
    assinacontrato(p, 20000, kDoisAnos);
    EXPECT_EQ(J(p).humor, 3);
    EXPECT_EQ(J(p).avenda, 0);
    EXPECT_EQ(J(p).precovenda, din(900000));
    int64_t soma = 0;
    for (size_t i = 1; i < carreira().jogadores.size(); ++i) soma += unidades(carreira().jogadores[i].salario);
    EXPECT_EQ(carreira().financas[0].salariosemanal, soma);
}

// With opcontrato on, a contract expired 3 days ago is extended to today + 84 at the same wage and
// its notice is cleared. With it off, nothing changes, and a running contract is untouched either
// way.
TEST_F(Contratos, RenovacaoAutomatica) {
    for (const bool ligado : {false, true}) {
        carreira().estado.opcontrato = ligado;
        carreira().estado.opemails = 3;
        const int p = jogador(25000, hoje - 3);
        const int q = jogador(25000, hoje + 5);
        J(p).avisocontrato = 2;
        verificacontratos(0);
        EXPECT_EQ(J(p).fimcontrato, ligado ? hoje + 84 : hoje - 3);
        EXPECT_EQ(J(p).avisocontrato, ligado ? 0 : 2);
        EXPECT_EQ(J(p).salario, din(25000));
        EXPECT_EQ(J(q).fimcontrato, hoje + 5);  // running contracts are left alone
    }
}

TEST_F(Contratos, AvisosPorOpcao) {
    // For each option: the notice state after 10 days left, then after expiry.
    struct Caso { int opcao; int comdezdias; int expirado; int expiradosemaviso; };
    const Caso casos[] = {
        {0, 1, 2, 2},  // "Sim": both, once each
        {1, 0, 2, 2},  // "Só término": only the second
        {2, 1, 1, 1},  // "Só faltando 3 semanas": only the first, also after expiry
        {3, 0, 0, 0},  // "Não"
    };
    for (const auto& k : casos) {
        carreira().estado.opcontrato = 0;
        carreira().estado.opemails = k.opcao;
        const int p = jogador(25000, hoje + 10);
        const int longe = jogador(25000, hoje + 21);
        const int direto = jogador(25000, hoje - 1);
        verificacontratos(0);
        EXPECT_EQ(J(p).avisocontrato, k.comdezdias) << k.opcao;
        EXPECT_EQ(J(longe).avisocontrato, 0) << k.opcao;
        EXPECT_EQ(J(direto).avisocontrato, k.expiradosemaviso) << k.opcao;
        // The check runs twice after expiry to show that each notice is raised only once. The
        // resize drops this case's players before the next option.
        carreira().hoje = hoje + 11;
        verificacontratos(0);
        verificacontratos(0);
        EXPECT_EQ(J(p).avisocontrato, k.expirado) << k.opcao;
        carreira().hoje = hoje;
        carreira().jogadores.resize(1);
    }
}

TEST_F(Contratos, TextosDaGrade) {
    struct Caso { int dias; const char* texto; };
    // Up to 7 days left shows one week and 8 to 20 shows under three weeks. 21 or more shows
    // nothing, and a negative count shows the contract as expired.
    const Caso casos[] = {
        {-1, "Contrato expirado"},
        {0, "Contrato expira em 1 semana"},
        {7, "Contrato expira em 1 semana"},
        {8, "Contrato expira em menos de 3 semanas"},
        {20, "Contrato expira em menos de 3 semanas"},
        {21, ""},
    };
    for (const auto& k : casos) {
        const int p = jogador(25000, hoje + k.dias);
        EXPECT_EQ(textogradecontrato(J(p), hoje), k.texto) << k.dias;
    }
    const int p = jogador(25000, codificadata(2012, 3, 5));
    // The detail text switches to the loan wording when emprestimo is 2, and to the expired
    // wording the day after the end date.
    EXPECT_EQ(textodetalhecontrato(J(p), hoje), "Contrato até 05/03/2012");
    J(p).emprestimo = 2;
    EXPECT_EQ(textodetalhecontrato(J(p), hoje), "Emprestado até 05/03/2012");
    J(p).emprestimo = 0;
    EXPECT_EQ(textodetalhecontrato(J(p), codificadata(2012, 3, 6)), "Jogador com contrato expirado");
}

TEST_F(Contratos, ContaOsQueTerminamEmTrintaDiasEOsTerminados) {
    struct Caso { int dias; bool emfim; };
    // contratoemfim is true for any contract ending within 30 days, including ones already ended.
    const Caso casos[] = {{-5, true}, {-1, true}, {0, true}, {30, true}, {31, false}, {200, false}};
    for (const auto& k : casos) EXPECT_EQ(contratoemfim(J(jogador(25000, hoje + k.dias)), hoje), k.emfim) << k.dias;
    // Never set, and another club's player ending tomorrow, count in neither.
    J(jogador()).fimcontrato = 0;
    movejogador(jogador(25000, hoje + 1), 1);
    // Counting club 0 covers the six table players and the unset contract, while the player moved
    // to club 1 counts only there. Passing 0 as the third argument brings the count of those
    // ending down to 1.
    const ContagemContratos n = contacontratos(0, hoje);
    EXPECT_EQ(n.terminando, 2);
    EXPECT_EQ(n.terminados, 2);
    EXPECT_EQ(contacontratos(1, hoje).terminando, 1);
    EXPECT_EQ(contacontratos(0, hoje, 0).terminando, 1);
}

// Opening the hub runs the contract checks. That needs a human club and a scheduled league match,
// which the lines below set up.
TEST_F(Contratos, HubVerificaContratos) {
    // Opening the hub runs the contract checks: an expired contract renews.
    Carreira& c = carreira();
    c.estado.opcontrato = 1;
    c.estado.nhumanos = 1;
    c.estado.clubeshumanos[0] = 0;
    c.clubes[0].humano = 1;
    c.estado.tipodia = kLiga;
    adicionajogo(0, 1, 1, c.hoje, -1, 1, 0, kLiga);
    const int p = jogador(25000, c.hoje - 3);
    ASSERT_EQ(abrehub().clube, 0);
    EXPECT_EQ(J(p).fimcontrato, fimcontratorenovacao(c.hoje));
}

TEST_F(Contratos, ReajusteAnualDosSalarios) {
    Carreira& c = carreira();
    c.dia(kDiasCalendario).data = hoje + 300;
    c.clubes[1].humano = 0;
    // Human club: a contract ending before the season's last day is reset,
    // one running past it keeps its wage; a computer club's always resets.
    const int acaba = jogador(10000, hoje + 299);
    const int segue = jogador(10000, hoje + 300);
    const int computador = jogador(90000, hoje + 900);
    movejogador(computador, 1);
    const int semclube = jogador(10000, hoje);
    movejogador(semclube, -1);
    reajustesalarios();
    EXPECT_EQ(J(acaba).salario, din(42000));
    EXPECT_EQ(J(segue).salario, din(10000));
    EXPECT_EQ(J(computador).salario, din(42000));
    EXPECT_EQ(J(semclube).salario, din(10000));
    // Club 0's bill is the reset 42000 plus the kept 10000.
    EXPECT_EQ(c.financas[0].salariosemanal, 52000);
    EXPECT_EQ(c.financas[1].salariosemanal, 42000);
}

}  // namespace
}  // namespace q12
