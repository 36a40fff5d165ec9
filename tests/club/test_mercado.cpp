/*
 * Exercises the transfer market through the MercadoFixture helpers. Tables pin down termination
 * fines, money-box parsing, player willingness and seller pricing. Scenario tests move players
 * between clubs, then check cash, payroll counters, squad counts, transfer history and loan
 * records. Scenarios build squads with enche and jogador and call recontar before any market call.
 * Refusals are proved by comparing Retrato snapshots taken before and after, so a refused call
 * must leave the state untouched, while loan tests drive the calendar through carreira().hoje and
 * computer choices are steered by queuing draws with poesorteios.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "club/emprestimos.h"
#include "club/mercado.h"
#include "club/mercado_comum.h"
#include "comum/elencos.h"
#include "data/aleatorio.h"

namespace q12 {
namespace {

using teste::Retrato;

// Adds nothing to teste::MercadoFixture; it exists so the TEST_F cases below are grouped under the
// Mercado name and share that fixture's setup.
class Mercado : public teste::MercadoFixture {};

TEST(Multa, PorDiasDeContrato) {
    struct Caso { int dias, pct; };
    // Each pair sits on one side of a band edge, giving the schedule: zero or negative days pay 0,
    // 1–30 days 12 %, 31–60 days 15 %, 61–90 days 20 %, 91–180 days 22 %, 181–360 days 25 % and
    // anything longer 30 %.
    const Caso casos[] = {{-5, 0}, {0, 0}, {1, 12}, {30, 12}, {31, 15}, {60, 15}, {61, 20}, {90, 20},
                          {91, 22}, {180, 22}, {181, 25}, {360, 25}, {361, 30}, {5000, 30}};
    // Streaming the day count makes a failing band show which input broke.
    for (const auto& k : casos) EXPECT_EQ(multaRescisao(k.dias), k.pct) << k.dias;
}

TEST(EntradaDinheiro, SoNumerosDeAteSeisDigitos) {
    struct Caso { const char* texto; bool ok; int64_t valor; };
    // lermilhares reads whole thousands after trimming blanks, so " 12 " gives 12 000; signs,
    // decimals, exponents, seven digits and an overflowing run all yield an empty optional.
    const Caso casos[] = {{"300", true, 300000},   {" 12 ", true, 12000}, {"999999", true, 999999000},
                          {"0", true, 0},          {"", false, 0},        {"abc", false, 0},
                          {"-5", false, 0},        {"1234567", false, 0}, {"99999999999999999999", false, 0},
                          {"1.5", false, 0},       {"1e3", false, 0}};
    for (const auto& k : casos) {
        const auto v = lermilhares(k.texto);
        EXPECT_EQ(v.has_value(), k.ok) << k.texto;
        // The value is compared only when one was expected and present, so a wrong has_value is
        // reported once and an empty optional is never dereferenced.
        if (k.ok && v) {
            EXPECT_EQ(*v, k.valor) << k.texto;
        }
    }
    // The sale box: empty is 100 thousand; a non-number reads 1000 and blocks.
    struct CasoVenda { const char* texto; int64_t valor; bool valido; };
    // A parsed "0" keeps its value 0 but is marked invalid, while blank and all-space input take
    // the valid default instead of failing.
    const CasoVenda vendas[] = {{"", 100000, true}, {"  ", 100000, true}, {"250", 250000, true},
                                {"x1", 1000000, false}, {"1234567", 1000000, false}, {"0", 0, false}};
    for (const auto& k : vendas) {
        const EntradaVenda e = entradavenda(k.texto);
        EXPECT_EQ(e.valor, k.valor) << k.texto;
        EXPECT_EQ(e.valido, k.valido) << k.texto;
    }
}

TEST_F(Mercado, VendaDeHumanoComMultaMoveOPrecoEntreOsCaixas) {
    enche(0, 14);
    enche(1, 14);
    const int p = jogador(0, kAtacante);
    // Forty-five days left falls in the 31–60 band, so the 1 000 000 sale carries a 15 % fine of
    // 150 000: the seller's box gains 850 000 while the buyer pays the full price.
    J(p).fimcontrato = hoje + 45;
    // recontar is called after each change to rosters or contract fields and before the market
    // call that depends on them.
    recontar();
    transferirJogador(p, 1, 1'000'000);
    EXPECT_EQ(caixa(0), 5'000'000 + 850'000);
    EXPECT_EQ(F(0).vendajogadores, 1'000'000);
    EXPECT_EQ(F(0).multarescisao, 150'000);
    EXPECT_EQ(caixa(1), 5'000'000 - 1'000'000);
    EXPECT_EQ(F(1).comprajogadores, 1'000'000);

    // The switch spares only the next transfer, and a computer seller never pays one.
    const int q = jogador(0, kMeioCampo);
    const int s = jogador(0, kMeioCampo);
    recontar();
    semmultanaproxima();
    transferirJogador(q, 1, 100'000);
    transferirJogador(s, 1, 100'000);
    EXPECT_EQ(F(0).multarescisao, 150'000 + 25'000);  // s: 200 days left, 25 %
    // q now belongs to club 1, so this sale checks that club's multarescisao stays at zero.
    transferirJogador(q, 2, 100'000);
    EXPECT_EQ(F(1).multarescisao, 0);
}

TEST_F(Mercado, DepoisDaMudancaJogadorListasEContagens) {
    enche(0, 14);
    enche(2, 14);
    // The trailing arguments set strength 60, value 2 000 000 and weekly salary 30 000; that
    // salary is what moves between the two payrolls checked below.
    const int p = jogador(2, kGoleiro, 60, 2'000'000, 30'000);
    lista(p, 2'500'000);
    // These non-default values give the checks after the move something to reset: humor must end
    // at 3, the two counters at 0, and club 2 must choose another batedor.
    J(p).humor = 1;
    J(p).jogossemjogar = 4;
    J(p).avisocontrato = 2;
    CL(2).batedor = p;
    CL(0).humano = 1;
    recontar();
    // The list is built before the sale so the test can see the sale remove p from it.
    montalistatransferencias();
    ASSERT_EQ(carreira().listatransferencias, std::vector<int32_t>{p});
    const int32_t folha0 = F(0).salariosemanal, folha2 = F(2).salariosemanal;

    transferirJogador(p, 0, 2'500'000);
    const jogador_& j = J(p);
    EXPECT_EQ(j.clube, 0);
    EXPECT_EQ(j.avenda, 0);
    EXPECT_EQ(j.precovenda, j.passe);
    EXPECT_EQ(j.humor, 3);
    EXPECT_EQ(j.jogossemjogar, 0);
    EXPECT_EQ(j.avisocontrato, 0);
    EXPECT_EQ(j.fimcontrato, hoje + 70);  // 10 weeks with divisions of 10
    EXPECT_EQ(j.aguardajogo, 0);          // the seller is a computer's
    EXPECT_TRUE(carreira().listatransferencias.empty());
    EXPECT_EQ(F(0).salariosemanal, folha0 + 30'000);
    EXPECT_EQ(F(2).salariosemanal, folha2 - 30'000);
    EXPECT_EQ(CL(0).njogadores, 15);
    // Three keepers after the move means enche left club 0 with two.
    EXPECT_EQ(CL(0).nposicao[kGoleiro], 3);
    EXPECT_EQ(CL(2).njogadores, 14);
    EXPECT_NE(CL(2).batedor, p);
    // The fixture's consistency check over the squad lists, run after the roster change.
    EXPECT_TRUE(teste::elencosconferem());
    ASSERT_EQ(carreira().ultimastransferencias.size(), 1u);
    const transferencia_& t = carreira().ultimastransferencias[0];
    EXPECT_EQ(t.jogador, p);
    EXPECT_EQ(t.de, 2);
    EXPECT_EQ(t.para, 0);
    EXPECT_EQ(t.valor, 2'500'000);
    EXPECT_EQ(t.data, hoje);

    // Between two humans the player waits for the next match.
    CL(2).humano = 1;
    // With both clubs human, even a price of 1 moves him back and sets aguardajogo.
    transferirJogador(p, 2, 1);
    EXPECT_EQ(J(p).aguardajogo, 1);
}

TEST_F(Mercado, SoOJogadorZeroFicaDeFora) {
    const int um = jogador(0, kAtacante);
    // jogador never hands out index 0, so the first created player is 1; 0 is the "no player"
    // result, as comprarReposicao returns it when nothing is bought.
    ASSERT_EQ(um, 1);
    enche(0, 14);
    recontar();
    // With both flags false the 500 000 reaches the seller whole.
    venderAoComputador(1, 3, false, false, 500'000);
    EXPECT_EQ(J(1).clube, 3);
    EXPECT_EQ(caixa(0), 5'000'000 + 500'000);
    // Both calls below target player 0; equal snapshots prove they change nothing.
    const Retrato antes = Retrato::tira();
    transferirJogador(0, 2, 10);
    venderAoComputador(0, 2, false, false, 10);
    EXPECT_EQ(Retrato::tira(), antes);
}

TEST_F(Mercado, VendaAoComputadorSemMultaECompradorNaoPaga) {
    enche(0, 14);
    const int p = jogador(0, kZagueiro);
    J(p).fimcontrato = hoje + 45;
    recontar();
    venderAoComputador(p, 4, false, false, 1'000'000);
    // The 45 days would mean a 15 % fine, yet with both flags false the seller keeps all 1 000 000
    // and the computer buyer's box stays at 5 000 000; the player's passe is reset to the sale
    // price.
    EXPECT_EQ(caixa(0), 6'000'000);
    EXPECT_EQ(F(0).multarescisao, 0);
    EXPECT_EQ(caixa(4), 5'000'000);
    EXPECT_EQ(J(p).passe, din(1'000'000));
    // With the fine (a listed sale).
    const int q = jogador(0, kZagueiro);
    J(q).fimcontrato = hoje + 45;
    recontar();
    venderAoComputador(q, 4, true, true, 1'000'000);
    // With both flags set the 15 % fine applies: 1 000 000 − 150 000 = 850 000 added to 6 000 000.
    EXPECT_EQ(caixa(0), 6'850'000);
    EXPECT_EQ(caixa(4), 5'000'000);
}

TEST_F(Mercado, PrecosAcimaDe32BitsSaturamSoOsCamposDe32Bits) {
    enche(0, 14);
    enche(1, 14);
    // A value of three billion overflows int32 but fits the 64-bit price and cash fields.
    const int p = jogador(1, kAtacante, 99, 3'000'000'000LL);
    recontar();
    CL(0).caixa = din(10'000'000'000LL);
    // Three attackers: 1.3 times the value, 3 900 000 000 in all.
    const Negocio n = fazerOferta(p, 0, 3'900'000'000LL);
    ASSERT_EQ(n.desfecho, Desfecho::comprado);
    // Cash keeps the exact 64-bit amounts, while the 32-bit purchase, sale and history fields
    // clamp to INT32_MAX rather than wrap.
    EXPECT_EQ(caixa(0), 6'100'000'000LL);
    EXPECT_EQ(caixa(1), 5'000'000 + 3'900'000'000LL);
    EXPECT_EQ(F(0).comprajogadores, INT32_MAX);
    EXPECT_EQ(F(1).vendajogadores, INT32_MAX);
    EXPECT_EQ(carreira().ultimastransferencias.back().valor, INT32_MAX);
    // Three times the largest price still means "any price".
    const int a = jogador(2, kAtacante, 10, 5'000'000);
    const int b = jogador(2, kAtacante, 10, 5'000'000);
    recontar();
    // a and b have strength 10, far from 99, so the pick relies on the any-strength fallback;
    // three times INT64_MAX / 2 exceeds int64, yet the result must still be one of them.
    const int comprado = comprarReposicao(1, kAtacante, 99, INT64_MAX / 2);
    EXPECT_TRUE(comprado == a || comprado == b) << comprado;
}

TEST_F(Mercado, VontadeDoJogador) {
    struct Caso { int pais, rv, rb, idade; Vontade v; double f; };
    // Cases vary seller reputation rv, buyer reputation rb and age. At rv 2 or below every case
    // accepts; at rv 3 and 4 a buyer one step lower is accepted; rv 5 against 4 asks a raise whose
    // factor depends on age (0.9 at 24, 0.7 at 27, 1 at 31); rv 5 against 2 and rv 4 against 0
    // refuse.
    const Caso casos[] = {
        {kBrasil, 5, 4, 24, Vontade::aumento, 0.9}, {kBrasil, 5, 4, 27, Vontade::aumento, 0.7},
        {kBrasil, 5, 4, 31, Vontade::aumento, 1},   {kBrasil, 5, 3, 29, Vontade::aumento, 2},
        {kBrasil, 5, 3, 30, Vontade::aumento, 1},   {kBrasil, 5, 2, 20, Vontade::recusa, 0},
        {kBrasil, 4, 0, 20, Vontade::recusa, 0},    {kBrasil, 4, 3, 20, Vontade::aceita, 0},
        {kBrasil, 3, 1, 20, Vontade::aumento, 0.2}, {kBrasil, 3, 2, 20, Vontade::aceita, 0},
        {kBrasil, 2, 0, 20, Vontade::aceita, 0},    {kBrasil, 1, 0, 20, Vontade::aceita, 0},
        {kBrasil, 3, 3, 20, Vontade::aceita, 0},
        // A Portuguese seller: a buyer outside Europe counts one step lower.
        {154, 4, 3, 20, Vontade::aumento, 0.5},     {154, 3, 0, 20, Vontade::recusa, 0},
        {154, 2, 0, 20, Vontade::aumento, 0.2},
    };
    // One midfielder is reused; each case overwrites every field the table varies, so case order
    // does not matter.
    const int p = jogador(1, kMeioCampo);
    for (const auto& k : casos) {
        CL(1).pais = k.pais;
        CL(1).reputacao = k.rv;
        CL(0).reputacao = k.rb;
        J(p).idade = k.idade;
        // Club 1 is the seller and club 0 the buyer throughout.
        const Aceite a = aceitaTransferir(p, 0);
        EXPECT_EQ(a.vontade, k.v) << k.pais << " " << k.rv << " " << k.rb << " " << k.idade;
        EXPECT_DOUBLE_EQ(a.fator, k.f) << k.pais << " " << k.rv << " " << k.rb << " " << k.idade;
    }
}

TEST_F(Mercado, PrecoDoVendedorPorPosicaoEQuantidade) {
    struct Caso { int posicao, n; int64_t minimo; bool reposicao; };
    // Value 1 000 000: the least accepted offer.
    const Caso casos[] = {
        {kGoleiro, 1, 2'500'000, true},   {kGoleiro, 2, 2'000'000, false},  {kGoleiro, 3, 1'500'000, false},
        {kLateral, 1, 2'200'000, true},   {kLateral, 4, 1'200'000, false},  {kZagueiro, 3, 2'000'000, false},
        {kMeioCampo, 2, 2'200'000, false}, {kMeioCampo, 3, 1'200'000, false}, {kMeioCampo, 4, 2'000'000, false},
        {kMeioCampo, 6, 1'200'000, false}, {kAtacante, 3, 1'300'000, false}, {kAtacante, 1, 2'200'000, true},
    };
    for (const auto& k : casos) {
        // Resetting the players to the lone slot 0 makes club 1 hold exactly n players of that
        // position in each case.
        carreira().jogadores.assign(1, jogadorvazio());
        int p = 0;
        for (int i = 0; i < k.n; ++i) p = jogador(1, k.posicao);
        recontar();
        // The exact minimum must pass and one unit less must fail, which pins each multiple.
        Avaliacao a = avaliarProposta(p, k.minimo, 0);
        EXPECT_TRUE(a.aceita) << k.posicao << " " << k.n;
        EXPECT_EQ(a.reposicao, k.reposicao) << k.posicao << " " << k.n;
        a = avaliarProposta(p, k.minimo - 1, 0);
        EXPECT_FALSE(a.aceita) << k.posicao << " " << k.n;
        EXPECT_EQ(a.recusa, kMsgPropostaRecusada);
    }
    // A listed player goes for his value.
    const int p = jogador(1, kAtacante);
    recontar();
    J(p).avenda = 1;
    EXPECT_TRUE(avaliarProposta(p, 1'000'000, 0).aceita);
}

TEST_F(Mercado, VendedorDeDivisaoAcimaPedeAumentoOuRecusa) {
    struct Caso { int formato, D, H, nivel, forca; bool listado; double fator; bool recusa; };
    // Fields: state format, seller division D, buyer division H, seller nivel, strength and listed
    // flag; a nonzero factor is a raise demand and blocks acceptance just as a refusal does. In
    // format 4, D1 against H2 asks 4× at nivel 19 but refuses at 22 unless listed, and for D1
    // against H3 strength 41 gives 5 while 40 gives 3.
    const Caso casos[] = {
        {4, 1, 1, 22, 60, false, 0, false}, {4, 2, 1, 22, 60, false, 0, false},
        {4, 1, 2, 19, 60, false, 4, false}, {4, 1, 2, 19, 50, false, 3, false},
        {4, 1, 2, 22, 60, false, 0, true},  {4, 1, 2, 22, 60, true, 4, false},
        {4, 1, 3, 19, 41, false, 5, false}, {4, 1, 3, 19, 40, false, 3, false},
        {4, 1, 4, 10, 60, true, 0, true},   {4, 2, 3, 19, 60, false, 2, false},
        {4, 2, 4, 17, 60, false, 3, false}, {4, 2, 4, 18, 60, false, 0, true},
        {2, 1, 2, 19, 60, false, 3, false}, {2, 1, 3, 22, 60, false, 0, true},
        {2, 2, 3, 10, 60, false, 0, false},
    };
    const int p = jogador(1, kAtacante);
    // A second attacker keeps p from being the club's only one, so sole-player pricing is not in
    // play.
    jogador(1, kAtacante);
    recontar();
    for (const auto& k : casos) {
        carreira().estado.formato = k.formato;
        CL(1).divisao = k.D;
        CL(0).divisao = k.H;
        CL(1).nivel = k.nivel;
        J(p).forca = k.forca;
        J(p).avenda = k.listado;
        // 5 000 000 is five times the default value, so price alone never decides these cases.
        const Avaliacao a = avaliarProposta(p, 5'000'000, 0);
        const bool aceita = k.fator == 0 && !k.recusa;
        EXPECT_EQ(a.aceita, aceita) << k.formato << " " << k.D << " " << k.H << " " << k.nivel;
        EXPECT_DOUBLE_EQ(a.fator, k.fator) << k.formato << " " << k.D << " " << k.H << " " << k.nivel;
        if (k.recusa) {
            // p is index 1, which the message names as Jogador 1.
            EXPECT_EQ(a.recusa, "Jogador 1 não demonstrou interesse em jogar no seu modesto time.");
        }
    }
}

TEST_F(Mercado, EntradasRuinsNaoMudamNada) {
    enche(0, 26);
    enche(1, 20);
    const int listado = jogador(1, kAtacante, 60, 1'000'000);
    lista(listado, 1'000'000);
    const int emprestado = jogador(0, kAtacante);
    J(emprestado).emprestimo = 2;
    const int emprestadofora = jogador(1, kAtacante);
    J(emprestadofora).emprestimo = 2;
    recontar();
    // 999 999 is below the 1 000 000 price, so both the listed purchase and an equal offer fail
    // for cash.
    CL(0).caixa = din(999'999);
    Retrato antes = Retrato::tira();
    EXPECT_EQ(comprarListado(listado, 0).mensagem, kMsgCaixaInsuficiente);
    EXPECT_EQ(fazerOferta(listado, 0, 1'000'000).mensagem, kMsgCaixaInsuficiente);
    EXPECT_EQ(fazerOferta(listado, 0, 0).mensagem, kMsgValorInvalido);
    EXPECT_EQ(fazerOferta(listado, 0, -100).mensagem, kMsgValorInvalido);
    // listarJogador rejects a negative price and one billion alike.
    EXPECT_EQ(listarJogador(3, -1), kMsgValorInvalido);
    EXPECT_EQ(listarJogador(3, 1'000'000'000), kMsgValorInvalido);
    EXPECT_EQ(listarJogador(emprestado, 1000), kMsgJogadorEmprestado);
    EXPECT_EQ(fazerOferta(emprestadofora, 0, 100).mensagem, kMsgJogadorEmprestado);
    EXPECT_EQ(Retrato::tira(), antes);
    // The same shortfall reports its outcome as bloqueado.
    EXPECT_EQ(comprarListado(listado, 0).desfecho, Desfecho::bloqueado);

    // A full squad of 28.
    CL(0).caixa = din(50'000'000);
    // 26 filled, plus the loaned attacker, plus this one make 28.
    jogador(0, kMeioCampo);
    recontar();
    ASSERT_EQ(CL(0).njogadores, 28);
    // Offering the listed player for loan lets pegarPorEmprestimo reach the squad-limit check too.
    J(listado).emprestimo = 1;
    antes = Retrato::tira();
    EXPECT_EQ(comprarListado(listado, 0).mensagem, kMsgLimiteElenco);
    EXPECT_EQ(fazerOferta(listado, 0, 5'000'000).mensagem, kMsgLimiteElenco);
    EXPECT_EQ(pegarPorEmprestimo(listado, 0), kMsgLimiteElenco);
    EXPECT_EQ(Retrato::tira(), antes);

    // Selling with fewer than 12 players (club 5 has 11).
    enche(5, 11);
    recontar();
    // Any of club 5's players serves, since the refusal depends only on squad size.
    const int p5 = carreira().elencos[5].front();
    antes = Retrato::tira();
    EXPECT_EQ(podevender(p5), kMsgPoucosJogadores);
    EXPECT_EQ(listarJogador(p5, 100'000), kMsgPoucosJogadores);
    EXPECT_EQ(Retrato::tira(), antes);
}

TEST_F(Mercado, CaixaVerificadaEPrecoCobradoSaoOMesmoValor) {
    enche(0, 14);
    enche(1, 14);
    const int p = jogador(1, kMeioCampo, 50, 1'000'000);
    recontar();
    // Five midfielders at the seller: 1.2 times the value.
    CL(0).caixa = din(1'200'000) - 1;
    EXPECT_EQ(fazerOferta(p, 0, 1'200'000).mensagem, kMsgCaixaInsuficiente);
    EXPECT_EQ(J(p).clube, 1);
    CL(0).caixa = din(1'200'000);
    const Negocio n = fazerOferta(p, 0, 1'200'000);
    EXPECT_EQ(n.desfecho, Desfecho::comprado);
    EXPECT_EQ(n.mensagem, kMsgComprado);
    EXPECT_EQ(J(p).clube, 0);
    EXPECT_EQ(CL(0).caixa, 0);
}

TEST_F(Mercado, AceitarAumentoDepoisDaTransferenciaMantemAsFolhas) {
    enche(0, 14);
    enche(1, 14);
    const int p = jogador(1, kAtacante, 50, 1'000'000, 10'000);
    lista(p, 1'000'000);
    // With these reputations the player asks for 50 %: 10 000 × 1.5 = 15 000.
    CL(1).reputacao = 4;
    CL(0).reputacao = 2;
    recontar();
    const Negocio n = comprarListado(p, 0);
    ASSERT_EQ(n.desfecho, Desfecho::aumento);
    EXPECT_EQ(n.novosalario, 15'000);
    EXPECT_EQ(n.mensagem,
              "Para jogar no seu clube Jogador 29 quer um aumento de salário de 50%, passando seu salário para $15 000. "
              "Deseja aceitar?");
    EXPECT_EQ(J(p).clube, 1);  // nothing moved yet
    const int32_t folha0 = F(0).salariosemanal, folha1 = F(1).salariosemanal;
    // aceitaraumento completes the deal held in n: the 10 000 salary leaves club 1's payroll, the
    // new 15 000 joins club 0's, and the box drops by the 1 000 000 price.
    EXPECT_EQ(aceitaraumento(n), kMsgComprado);
    EXPECT_EQ(J(p).clube, 0);
    EXPECT_EQ(J(p).salario, din(15'000));
    EXPECT_EQ(F(1).salariosemanal, folha1 - 10'000);
    EXPECT_EQ(F(0).salariosemanal, folha0 + 15'000);
    EXPECT_EQ(caixa(0), 4'000'000);
    // Accepting twice moves nothing more.
    EXPECT_NE(aceitaraumento(n), kMsgComprado);
    EXPECT_EQ(caixa(0), 4'000'000);
}

TEST_F(Mercado, GoleiroUnicoCustaDuasVezesEMeiaEOVendedorRepoe) {
    enche(0, 14);
    jogador(1, kMeioCampo);
    // Club 1 gets only a midfielder and this keeper, so gol is its sole keeper and costs at least
    // 2.5 × 1 000 000 = 2 500 000.
    const int gol = jogador(1, kGoleiro, 50, 1'000'000);
    // Club 2 has three keepers, one of them in the strength band and price.
    jogador(2, kGoleiro, 90, 100'000);
    // Strength 55 is near gol's 50 and 900 000 is affordable; the 90-strength keeper falls outside
    // the band, and the 52-strength one at 5 000 000 is too dear.
    const int candidato = jogador(2, kGoleiro, 55, 900'000);
    jogador(2, kGoleiro, 52, 5'000'000);
    // Club 3 has two keepers only: never a source.
    jogador(3, kGoleiro, 50, 10);
    jogador(3, kGoleiro, 50, 10);
    recontar();
    EXPECT_EQ(fazerOferta(gol, 0, 2'499'999).desfecho, Desfecho::recusado);
    const Negocio n = fazerOferta(gol, 0, 2'500'000);
    EXPECT_EQ(n.desfecho, Desfecho::comprado);
    EXPECT_EQ(J(gol).clube, 0);
    EXPECT_EQ(J(candidato).clube, 1);
    EXPECT_EQ(CL(1).nposicao[kGoleiro], 1);
    // Seller's box: 5 000 000 + 2 500 000 received − 900 000 paid for the replacement.
    EXPECT_EQ(caixa(1), 5'000'000 + 2'500'000 - 900'000);
}

TEST_F(Mercado, ReposicaoLimitadaSemCandidatosNaoFazNada) {
    // Club 2's extra keepers: one on loan there, one too dear even at three times.
    for (int i = 0; i < 2; ++i) jogador(2, kGoleiro, 50, 5'000'000);
    const int emprestado = jogador(2, kGoleiro, 50, 100);
    J(emprestado).emprestimo = 2;
    jogador(2, kGoleiro, 50, 3'000'001);
    recontar();
    const Retrato antes = Retrato::tira();
    // A return of 0 means nothing was bought, and the snapshot confirms no cash or roster change.
    EXPECT_EQ(comprarReposicao(1, kGoleiro, 50, 1'000'000), 0);
    EXPECT_EQ(Retrato::tira(), antes);
    // Any strength at up to three times the price when none is in the band.
    const int caro = jogador(2, kGoleiro, 99, 3'000'000);
    recontar();
    EXPECT_EQ(comprarReposicao(1, kGoleiro, 50, 1'000'000), caro);
}

TEST_F(Mercado, ListadoPeloValorVendidoAoComputador) {
    enche(0, 14);
    for (int k = 1; k < 4; ++k) enche(k, 25);  // too many players to buy
    recontar();
    const int p = carreira().elencos[0].back();
    J(p).fimcontrato = hoje + 400;
    ASSERT_EQ(listarJogador(p, 1'000'000), "");
    ASSERT_EQ(carreira().listatransferencias, std::vector<int32_t>{p});
    // No room in the whole division: thirty draws, nothing sold.
    vendaListados(0);
    EXPECT_EQ(J(p).clube, 0);
    // Club 3 (slot 9) with room.
    for (int32_t q : std::vector<int32_t>(carreira().elencos[3].begin(), carreira().elencos[3].begin() + 5))
        J(q).clube = -1;
    recontar();
    ASSERT_EQ(CL(3).njogadores, 20);
    // The single queued draw selects club 3's slot.
    poesorteios({9});
    vendaListados(0);
    EXPECT_EQ(J(p).clube, 3);
    EXPECT_EQ(caixa(3), 5'000'000);  // the computer buyer does not pay
    EXPECT_EQ(caixa(0), 5'000'000 + 700'000);  // 30 % fine with over a year left
    EXPECT_EQ(F(0).multarescisao, 300'000);
    EXPECT_TRUE(carreira().listatransferencias.empty());
}

TEST_F(Mercado, PropostaDoComputador) {
    enche(0, 24);
    enche(1, 20);
    recontar();
    const auto elenco0 = carreira().elencos[0];
    // Every other player is offered for loan or on loan.
    for (size_t i = 1; i < elenco0.size(); i += 2) J(elenco0[i]).emprestimo = 1 + static_cast<int>(i % 4 == 1);
    const int alvo = elenco0[0];
    lista(alvo, 1'100'000);
    // Range of playable clubs, the 1/25 draw, no restriction, buyer club 1,
    // then the candidate draw and a +25 % amount (1 250 000 >= the sale price).
    poesorteios({50, 1, 10, 1, 0, 0});
    propostaRecebida(0);
    ASSERT_EQ(dec.propostas.size(), 1u);
    EXPECT_EQ(dec.propostas[0].jogador, alvo);
    EXPECT_EQ(dec.propostas[0].clube, 1);
    // The offer passed to the seller is 880 000, 80 % of the 1 100 000 sale price; with
    // dec.resposta at its starting value it is accepted and alvo moves to club 1.
    EXPECT_EQ(dec.propostas[0].valor, 880'000);  // 80 % of the sale price
    EXPECT_EQ(J(alvo).clube, 1);
    EXPECT_EQ(caixa(0), 5'880'000);  // never a fine
    EXPECT_EQ(caixa(1), 5'000'000);

    // Many days of offers: players offered for loan or on loan never get one.
    dec.resposta = false;
    semeiafixo(3);
    for (int d = 0; d < 3000; ++d) propostaRecebida(0);
    EXPECT_GT(dec.propostas.size(), 5u);
    for (const auto& q : dec.propostas) EXPECT_EQ(J(q.jogador).emprestimo, 0) << q.jogador;
}

TEST_F(Mercado, EmprestimoIdaEVoltaNaData) {
    enche(0, 14);
    enche(4, 14);
    const int p = jogador(4, kAtacante, 40, 500'000, 8'000);
    recontar();
    // An empty string means success; the player becomes emprestimo 1, offered for loan.
    ASSERT_EQ(porParaEmprestimo(p), "");
    EXPECT_EQ(J(p).emprestimo, 1);
    const int64_t c0 = caixa(0), c4 = caixa(4);
    // Taking him costs neither club anything, sets emprestimo 2 with a contract end 180 days out,
    // and opens record 0.
    EXPECT_EQ(pegarPorEmprestimo(p, 0), kMsgEmprestado);
    EXPECT_EQ(J(p).clube, 0);
    EXPECT_EQ(J(p).emprestimo, 2);
    EXPECT_EQ(J(p).fimcontrato, hoje + 180);
    EXPECT_EQ(caixa(0), c0);
    EXPECT_EQ(caixa(4), c4);
    EXPECT_EQ(registroemprestimo(p), 0);
    EXPECT_EQ(carreira().ultimastransferencias.back().valor, 0);
    EXPECT_EQ(podevender(p), kMsgJogadorEmprestado);
    EXPECT_EQ(porParaEmprestimo(p), kMsgJogadorEmprestado);

    // One day before the loan end he stays; on day 180 he returns home, emprestimo clears,
    // fimcontrato becomes hoje + 300, and slot 0 is freed by setting its jogador to -1.
    carreira().hoje = hoje + 179;
    devolveemprestimos();
    EXPECT_EQ(J(p).clube, 0);
    carreira().hoje = hoje + 180;
    devolveemprestimos();
    EXPECT_EQ(J(p).clube, 4);
    EXPECT_EQ(J(p).emprestimo, 0);
    EXPECT_EQ(J(p).fimcontrato, hoje + 300);
    EXPECT_EQ(registroemprestimo(p), -1);
    EXPECT_EQ(carreira().emprestimos[0].jogador, -1);
    EXPECT_TRUE(teste::elencosconferem());
}

TEST_F(Mercado, DevolucaoBloqueadaAvisaUmaVezSoAoHumano) {
    // Human club 0 lends to club 4; computer club 5 lends to club 0.
    enche(0, 27);
    enche(4, 14);
    enche(5, 28);
    jogador(5, kMeioCampo);
    recontar();
    const int meu = carreira().elencos[0].front();
    const int dele = carreira().elencos[5].front();
    emprestarJogador(meu, 4, hoje);
    // Records are added by hand, with owners 0 and 5, so devolveemprestimos tries to return both
    // players.
    carreira().emprestimos.push_back({meu, 0, hoje, 0, 0, {}});
    emprestarJogador(dele, 0, hoje);
    carreira().emprestimos.push_back({dele, 0, hoje, 5, 0, {}});
    jogador(0, kMeioCampo);  // the human club is full again
    recontar();
    ASSERT_EQ(CL(0).njogadores, 28);
    // Both owners are full for three days, so neither player moves; the notice flag goes to 1 on
    // the first day and stays there.
    for (int dia = 0; dia < 3; ++dia) {
        carreira().hoje = hoje + dia;
        devolveemprestimos();
        EXPECT_EQ(J(meu).clube, 4);
        EXPECT_EQ(J(dele).clube, 0);
        EXPECT_EQ(carreira().emprestimos[0].avisado, 1);
        EXPECT_EQ(carreira().emprestimos[1].avisado, 0);  // computer owner: no notice
    }
    // Room again: both go home.
    J(carreira().elencos[0].back()).clube = -1;
    J(carreira().elencos[5].back()).clube = -1;
    recontar();
    devolveemprestimos();
    EXPECT_EQ(J(meu).clube, 0);
    EXPECT_EQ(J(dele).clube, 5);
}

TEST_F(Mercado, RegistroFechadoQuandoOJogadorSeMove) {
    enche(0, 14);
    enche(4, 14);
    const int p = jogador(4, kLateral);
    recontar();
    porParaEmprestimo(p);
    ASSERT_EQ(pegarPorEmprestimo(p, 0), kMsgEmprestado);
    // Any move of the player ends his loan.
    transferirJogador(p, 2, 100);
    EXPECT_EQ(registroemprestimo(p), -1);
    EXPECT_EQ(J(p).emprestimo, 0);
    // cedidos(4) counts club 4's players out on loan and drops back to 0.
    EXPECT_EQ(cedidos(4), 0);
    carreira().hoje = hoje + 400;
    devolveemprestimos();
    // At day 400 the closed record no longer pulls him back to club 4.
    EXPECT_EQ(J(p).clube, 2);
}

TEST_F(Mercado, CancelarEComprarEmprestado) {
    enche(0, 14);
    enche(4, 14);
    const int a = jogador(4, kLateral, 40, 300'000);
    const int b = jogador(4, kZagueiro, 40, 400'000);
    recontar();
    for (int p : {a, b}) {
        ASSERT_EQ(porParaEmprestimo(p), "");
        ASSERT_EQ(pegarPorEmprestimo(p, 0), kMsgEmprestado);
    }
    // Cancelling sends a back to club 4 and closes the record, but leaves the contract end at the
    // loan's hoje + 180.
    EXPECT_EQ(cancelarEmprestimo(a), "");
    EXPECT_EQ(J(a).clube, 4);
    EXPECT_EQ(J(a).emprestimo, 0);
    EXPECT_EQ(J(a).fimcontrato, hoje + 180);
    EXPECT_EQ(registroemprestimo(a), -1);

    // Checked against the figure charged (his value), not a cheaper sale price.
    J(b).precovenda = din(100'000);
    CL(0).caixa = din(400'000) - 1;
    EXPECT_EQ(comprarEmprestado(b), kMsgCaixaInsuficiente);
    EXPECT_EQ(J(b).clube, 0);
    EXPECT_EQ(J(b).emprestimo, 2);
    CL(0).caixa = din(400'000);
    EXPECT_EQ(comprarEmprestado(b), "");
    EXPECT_EQ(J(b).clube, 0);
    EXPECT_EQ(J(b).emprestimo, 0);
    EXPECT_EQ(registroemprestimo(b), -1);
    // Paying 400 000 empties club 0's box and adds to club 4's 5 000 000.
    EXPECT_EQ(caixa(0), 0);
    EXPECT_EQ(caixa(4), 5'400'000);
    EXPECT_TRUE(teste::elencosconferem());
}

// A cancelled loan never sends the player back to an owner that has since
// filled his squad: the cancel is refused and nothing moves.
TEST_F(Mercado, CancelarParaDonoCompletoRecusado) {
    enche(0, 14);
    enche(4, 14);
    const int a = jogador(4, kLateral, 40, 300'000);
    recontar();
    ASSERT_EQ(porParaEmprestimo(a), "");
    ASSERT_EQ(pegarPorEmprestimo(a, 0), kMsgEmprestado);
    // Fourteen more players bring club 4 to kMaxElenco.
    enche(4, 14);
    recontar();
    ASSERT_EQ(CL(4).njogadores, kMaxElenco);
    EXPECT_EQ(cancelarEmprestimo(a), kMsgDonoCompleto);
    EXPECT_EQ(J(a).clube, 0);
    EXPECT_EQ(J(a).emprestimo, 2);
    EXPECT_GE(registroemprestimo(a), 0);
    EXPECT_EQ(CL(4).njogadores, kMaxElenco);
    EXPECT_TRUE(teste::elencosconferem());
}

TEST_F(Mercado, LimitesDeEmprestimo) {
    enche(0, 14);
    enche(4, 20);
    recontar();
    const auto e4 = carreira().elencos[4];
    const auto e0 = carreira().elencos[0];
    // Two own players offered or loaned out at most.
    EXPECT_EQ(porParaEmprestimo(e0[0]), "");
    EXPECT_EQ(porParaEmprestimo(e0[1]), "");
    // The third own offer fails with kMsgLimiteCedidos and leaves emprestimo untouched.
    EXPECT_EQ(porParaEmprestimo(e0[2]), kMsgLimiteCedidos);
    EXPECT_EQ(J(e0[2]).emprestimo, 0);
    // Two players on loan at the human club at most.
    for (int i = 0; i < 3; ++i) porParaEmprestimo(e4[static_cast<size_t>(i)]);
    EXPECT_EQ(J(e4[2]).emprestimo, 0);  // club 4's own limit
    // Withdrawing e4[0] frees club 4's quota, so e4[2] can be offered.
    naoPorParaEmprestimo(e4[0]);
    porParaEmprestimo(e4[2]);
    EXPECT_EQ(pegarPorEmprestimo(e4[1], 0), kMsgEmprestado);
    EXPECT_EQ(pegarPorEmprestimo(e4[2], 0), kMsgEmprestado);
    porParaEmprestimo(e4[0]);
    EXPECT_EQ(J(e4[0]).emprestimo, 0);  // club 4 has two out already
    carreira().emprestimos[0].dono = 5;  // pretend one came from elsewhere
    // With one record reassigned, club 4 counts one player out and may offer e4[0]; club 0 already
    // holds two, so taking him fails.
    porParaEmprestimo(e4[0]);
    const Retrato antes = Retrato::tira();
    EXPECT_EQ(pegarPorEmprestimo(e4[0], 0), kMsgLimiteEmprestados);
    EXPECT_EQ(Retrato::tira(), antes);
}

TEST_F(Mercado, RecusaDeEmprestimoPorDivisao) {
    struct Caso { int formato, D, H, N; bool aceita; };
    // Fields: format, lender division D, borrower division H, lender nivel N. In format 4 a D1
    // lender accepts H2 up to nivel 19 and H3 up to 20, but not H4 even at nivel 1; a D2 lender
    // refuses H3 at 21 and accepts H4 up to 18. In format 2, D1 against H2 accepts up to 20.
    const Caso casos[] = {{4, 1, 1, 25, true},  {4, 1, 2, 20, false}, {4, 1, 2, 19, true}, {4, 1, 3, 21, false},
                          {4, 1, 3, 20, true},  {4, 1, 4, 1, false},  {4, 2, 3, 21, false}, {4, 2, 4, 19, false},
                          {4, 2, 4, 18, true},  {2, 1, 2, 21, false}, {2, 1, 2, 20, true},  {2, 2, 3, 25, true}};
    const int p = jogador(4, kAtacante);
    recontar();
    for (const auto& k : casos) {
        carreira().estado.formato = k.formato;
        CL(4).divisao = k.D;
        CL(0).divisao = k.H;
        CL(4).nivel = k.N;
        // The same player is reused; each case rewrites all four fields.
        EXPECT_EQ(aceitaEmprestimo(p, 0), k.aceita) << k.formato << " " << k.D << " " << k.H << " " << k.N;
    }
}

TEST_F(Mercado, PedidoDeEmprestimoDoComputador) {
    enche(0, 14);
    enche(4, 25);
    enche(5, 20);
    recontar();
    const auto e0 = carreira().elencos[0];
    pedidoEmprestimo(0);
    // pedidoEmprestimo needs an offered player; with none, no request reaches dec.
    EXPECT_TRUE(dec.pedidos.empty());  // nobody offered
    ASSERT_EQ(porParaEmprestimo(e0[7]), "");
    ASSERT_EQ(porParaEmprestimo(e0[5]), "");
    // Last division: the request comes from it. Slot 0 is empty, slot 2 is
    // club 4 (full), slot 7 is club 5.
    CL(0).divisao = 2;
    // Draws 0 and 2 land on an empty slot and on club 4, both skipped, before 7 reaches club 5.
    poesorteios({0, 2, 7});
    pedidoEmprestimo(0);
    ASSERT_EQ(dec.pedidos.size(), 1u);
    // e0[5] is chosen although e0[7] was offered first.
    EXPECT_EQ(dec.pedidos[0].jogador, e0[5]);  // the first offered in index order
    EXPECT_EQ(dec.pedidos[0].clube, 5);
    EXPECT_EQ(J(e0[5]).clube, 5);
    EXPECT_EQ(J(e0[5]).emprestimo, 2);
    const int r = registroemprestimo(e0[5]);
    ASSERT_GE(r, 0);
    EXPECT_EQ(carreira().emprestimos[static_cast<size_t>(r)].dono, 0);
    EXPECT_EQ(carreira().emprestimos[static_cast<size_t>(r)].fim, hoje + 180);
    // A club without a division and outside the state championships gets none.
    CL(0).divisao = 0;
    pedidoEmprestimo(0);
    EXPECT_EQ(dec.pedidos.size(), 1u);
    // No computer club with room in 200 draws: nothing happens.
    CL(0).divisao = 2;
    // Five more players bring club 5 to 25, matching club 4, so no draw finds room.
    enche(5, 5);
    recontar();
    pedidoEmprestimo(0);
    EXPECT_EQ(dec.pedidos.size(), 1u);
    EXPECT_EQ(J(e0[7]).clube, 0);
}

TEST_F(Mercado, UltimasTransferenciasMaisRecentesPrimeiro) {
    enche(0, 14);
    enche(4, 14);
    const int a = jogador(4, kLateral), b = jogador(4, kZagueiro), d = jogador(2, kMeioCampo);
    recontar();
    transferirJogador(a, 0, 300);
    porParaEmprestimo(b);
    pegarPorEmprestimo(b, 0);
    transferirJogador(d, 3, 700);
    // Indices are positions in ultimastransferencias, newest first: 2 is d's sale, 1 b's loan and
    // 0 a's sale. The optional count keeps only the newest entries, and transferenciasdoclube
    // lists the entries involving that club.
    EXPECT_EQ(transferenciasrecentes(), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(transferenciasrecentes(2), (std::vector<int>{2, 1}));
    EXPECT_EQ(transferenciasdoclube(0), (std::vector<int>{1, 0}));
    EXPECT_EQ(transferenciasdoclube(3), (std::vector<int>{2}));
    EXPECT_EQ(carreira().ultimastransferencias[1].valor, 0);  // a loan shows $0
}

}  // namespace
}  // namespace q12
