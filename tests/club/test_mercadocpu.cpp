// The computer clubs' market: daily trades, surplus listings and auctions on
// a small hand-built world; the season-end window on the default world.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "career/verificacao.h"
#include "club/leilao.h"
#include "club/mercado.h"
#include "club/mercado_comum.h"
#include "club/mercadocpu.h"
#include "comum/elencos.h"
#include "data/aleatorio.h"

namespace q12 {
namespace {

// Adds up every club's cash in its stored fixed-point form. Tests compare the sum before and after
// a step to show that money only changed hands between clubs, or left through a line they name,
// such as the release fine.
int64_t caixatotal() {
    int64_t s = 0;
    for (const clube_& k : carreira().clubes) s += k.caixa;
    return s;
}

// Builds on the market fixture with a single human, club 0, so every other club is left to the
// computer market.
class MercadoCpu : public teste::MercadoFixture {
protected:
    void SetUp() override {
        MercadoFixture::SetUp();
        estado_& e = carreira().estado;
        // Human slots after the first are set to -1 so that only club 0 counts as human. Seeding
        // with 17 makes the computer's draws repeat from run to run, and the expected counts in
        // the tables depend on that.
        e.nhumanos = 1;
        e.clubeshumanos[0] = 0;
        for (int h = 1; h < kMaxHumanos; ++h) e.clubeshumanos[h] = -1;
        semeiafixo(17);
    }
    // A fresh world for the next case of a table.
    void reinicia() {
        // TearDown followed by SetUp gives each table row the same empty world and the same seed.
        // That way one row's trades, listings or draws never carry into the next row.
        TearDown();
        SetUp();
    }
    // n players of one position.
    std::vector<int> varios(int clube, int posicao, int n, int forca = 50) {
        // Every player gets the same strength, 50 unless one is given, so the cases differ only in
        // how many players hold the position.
        std::vector<int> v;
        for (int i = 0; i < n; ++i) v.push_back(jogador(clube, posicao, forca));
        return v;
    }
};

// --- Daily trades
// ----------------------------------------------------------------

TEST_F(MercadoCpu, TrocaDiariaPagaOPasseEMantemOsElencos) {
    enche(0, 20);
    enche(1, 24);  // the only club of 24: the first seller
    enche(2, 16);
    enche(3, 16);
    enche(4, 16);
    // The squads were filled directly, so the clubs' player and position counts are refreshed
    // here, before the market reads them.
    recontar();
    const int64_t antes = caixatotal();
    int movidos = 0;
    // transferenciaComputador returns 0 when nothing moved and the moved player's index otherwise.
    // Each move must add exactly one record.
    for (int i = 0; i < 200; ++i) {
        std::vector<int64_t> caixas;
        for (int k = 0; k < kClubes; ++k) caixas.push_back(caixa(k));
        const size_t n = carreira().ultimastransferencias.size();
        const int p = transferenciaComputador();
        if (p == 0) continue;
        ++movidos;
        ASSERT_EQ(carreira().ultimastransferencias.size(), n + 1);
        const transferencia_& t = carreira().ultimastransferencias.back();
        if (movidos == 1) {
            EXPECT_EQ(t.de, 1);
        }
        EXPECT_NE(t.para, 0) << "a human's club never buys here";
        EXPECT_NE(t.de, 0);
        // The seller gains and the buyer loses the player's passe in whole units, so the world
        // total stays equal to antes after every move.
        EXPECT_EQ(caixa(t.de) - caixas[static_cast<size_t>(t.de)], unidades(J(p).passe));
        EXPECT_EQ(caixas[static_cast<size_t>(t.para)] - caixa(t.para), unidades(J(p).passe));
        EXPECT_EQ(caixatotal(), antes);
        // A seller is never left with fewer than 16 players.
        EXPECT_GE(CL(t.de).njogadores, 16);
    }
    EXPECT_GT(movidos, 0);
    EXPECT_TRUE(teste::elencosconferem());
    // Club 0 is human: it is never the buyer or the seller, so its 20 players stay put.
    EXPECT_EQ(CL(0).njogadores, 20);
    for (int k = 1; k < kClubes; ++k) {
        // These caps must hold after all 200 calls: at most 28 players and at most 3 goalkeepers
        // per club.
        EXPECT_LE(CL(k).njogadores, 28);
        EXPECT_LE(CL(k).nposicao[kGoleiro], 3);
    }
}

TEST_F(MercadoCpu, TrocaDiariaNuncaMoveEmprestadoNemEnchePorCimaDe28) {
    struct Caso {
        const char* nome;
        int emprestimo;  // given to every player of the seller
        int elencocomprador;
        bool move;
    };
    const Caso casos[] = {{"loaned players stay", 2, 18, false},
                          {"offered for loan may go", 1, 18, true},
                          {"a full buyer with few available buys nothing", 0, 28, false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        reinicia();
        enche(1, 24);
        enche(2, k.elencocomprador);
        recontar();
        // Every player of the seller gets the case's value. 2 keeps them all in place, while 1
        // still lets them be sold.
        for (const int32_t p : elenco(1)) J(p).emprestimo = k.emprestimo;
        for (int b : {0, 3, 4, 5}) CL(b).humano = 1;  // club 2 is the only buyer
        CL(2).disponiveis = 16;                       // a buyer, and never a seller
        // The counts are zeroed after recontar, so club 2 looks to the market as if it had nobody
        // in any position.
        CL(2).nposicao[0] = CL(2).nposicao[1] = CL(2).nposicao[2] = CL(2).nposicao[3] = CL(2).nposicao[4] = 0;
        int movidos = 0;
        // Twenty tries. The row checks only whether any move happened at all.
        for (int i = 0; i < 20; ++i) movidos += transferenciaComputador() != 0;
        EXPECT_EQ(movidos > 0, k.move);
    }
}

TEST_F(MercadoCpu, SemVendedorOuSemClubesNadaAcontece) {
    // No club with players at all, and a world of one club: bounded searches end
    // quietly.
    recontar();
    // With every squad empty no seller exists, and with nclubes 1 there is nobody to trade with.
    // transferencias(5) must then record nothing either.
    EXPECT_EQ(transferenciaComputador(), 0);
    carreira().estado.nclubes = 1;
    EXPECT_EQ(transferenciaComputador(), 0);
    transferencias(5);
    EXPECT_TRUE(carreira().ultimastransferencias.empty());
}

TEST_F(MercadoCpu, ConferenciaDasTrocasApontaDinheiroQueSumiu) {
    enche(0, 20);
    enche(1, 24);
    enche(2, 16);
    enche(3, 16);
    recontar();
    // The snapshot is taken before the trades. verificatrocas returns one text per imbalance it
    // finds, so an empty list means the computer trades balanced.
    const RetratoMercado antes = retratomercado();
    int movidos = 0;
    for (int i = 0; i < 50; ++i) movidos += transferenciaComputador() != 0;
    ASSERT_GT(movidos, 0);
    EXPECT_TRUE(verificatrocas(antes).empty());
    // A human's sale to the computer: the buyer keeps his cash, so the check,
    // which holds only where every buyer pays, names both sides' lines.
    const RetratoMercado depois = retratomercado();
    // Club 2 takes the human's player for 300'000. The check then reports exactly one failure,
    // naming club 2 with no purchases booked.
    venderAoComputador(elenco(0)[0], 2, false, false, 300'000);
    const auto falhas = verificatrocas(depois);
    ASSERT_EQ(falhas.size(), 1u);
    EXPECT_NE(falhas[0].find("clube 2: compras 0"), std::string::npos) << falhas[0];
}

// --- Surplus listing
// --------------------------------------------------------------

TEST_F(MercadoCpu, ListagemDoExcedentePorPosicao) {
    struct Caso {
        int posicao, quantos, listados;
    };
    // Each position is given two squad sizes: the largest that keeps everyone and one that lists
    // one player. For example, two goalkeepers list nobody, while three goalkeepers list one,
    // priced at his passe.
    const Caso casos[] = {{kGoleiro, 2, 0},  {kGoleiro, 3, 1},  {kLateral, 3, 0},   {kLateral, 4, 1},
                          {kZagueiro, 3, 0}, {kZagueiro, 5, 1}, {kMeioCampo, 5, 0}, {kMeioCampo, 6, 1},
                          {kAtacante, 3, 0}, {kAtacante, 4, 1}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << "position " << k.posicao << " x" << k.quantos);
        reinicia();
        varios(1, k.posicao, k.quantos);
        recontar();
        listaexcedentes();
        int listados = 0;
        for (const int32_t p : elenco(1)) {
            listados += J(p).avenda;
            if (J(p).avenda) {
                EXPECT_EQ(J(p).precovenda, J(p).passe);
            }
        }
        EXPECT_EQ(listados, k.listados);
    }
}

TEST_F(MercadoCpu, ListagemPoupaEstrelasTitularesEmprestadosEHumanos) {
    // Six weak laterals. Only lat[5] is neither a star, a starter nor loaned, so he alone can be
    // listed.
    const auto lat = varios(1, kLateral, 6, 30);
    J(lat[0]).estrela = 1;
    J(lat[1]).titular = 1;
    J(lat[2]).emprestimo = 2;
    J(lat[3]).estrela = 1;
    J(lat[4]).titular = 1;
    // The same six laterals at club 0, the human, are never listed.
    const auto humanos = varios(0, kLateral, 6);
    // Offers and listings of earlier seasons are cleared first.
    J(lat[2]).avenda = 1;
    recontar();
    listaexcedentes();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(J(lat[static_cast<size_t>(i)]).avenda, 0) << i;
    EXPECT_EQ(J(lat[5]).avenda, 1);
    EXPECT_EQ(J(lat[2]).emprestimo, 2);
    for (int p : humanos) EXPECT_EQ(J(p).avenda, 0);

    // All of them stars or starters: nobody is listed.
    for (int p : lat) J(p).titular = 1;
    listaexcedentes();
    for (int p : lat) EXPECT_EQ(J(p).avenda, 0);
}

TEST_F(MercadoCpu, LateralFracoOferecidoParaEmprestimoEm69PorCento) {
    struct Caso {
        int forca;
        double minimo, maximo;
    };
    for (const Caso& k : {Caso{39, 0.64, 0.74}, Caso{40, 0.0, 0.0}}) {
        reinicia();
        varios(1, kLateral, 4, k.forca);
        recontar();
        int oferecidos = 0;
        // f is the mean number of club 1's players marked 1 after a call. Across 2000 calls the
        // band 0.64–0.74 leaves room around 69 % at strength 39, and at strength 40 the mean must
        // be exactly 0.
        const int n = 2000;
        for (int i = 0; i < n; ++i) {
            listaexcedentes();
            for (const int32_t p : elenco(1)) oferecidos += J(p).emprestimo == 1;
        }
        const double f = static_cast<double>(oferecidos) / n;
        EXPECT_GE(f, k.minimo) << k.forca;
        EXPECT_LE(f, k.maximo) << k.forca;
    }
}

// --- Auctions
// ---------------------------------------------------------------------

// A human (club 0) auctions his player; clubs 1..5 are the computer buyers.
class Leiloes : public MercadoCpu {
protected:
    // Index of the player under auction. Each fixture below sets it.
    int lote = 0;
    void SetUp() override {
        MercadoCpu::SetUp();
        enche(0, 14);
        // All six clubs get 14 players. The lot is a club 0 striker whose value is 1'000'000,
        // which the table below reads as 1 000 thousand.
        for (int k = 1; k < kClubes; ++k) enche(k, 14);
        lote = jogador(0, kAtacante, 60, 1'000'000);
        recontar();
    }
    // The starting price is given as text in thousands, as a player would type it. An empty return
    // means leilaohumano accepted the lot.
    Leilao humano(int64_t inicialmilhares, double fator) {
        Leilao l;
        EXPECT_EQ(leilaohumano(l, lote, std::to_string(inicialmilhares), fator), "");
        return l;
    }
    void semcompradores() {
        // Every club but the seller becomes human, which leaves no computer club to bid.
        for (int k = 1; k < kClubes; ++k) CL(k).humano = 1;
    }
};

TEST_F(Leiloes, LeilaoDoHumanoSemLanceSegueOFatorDoMercado) {
    struct Caso {
        int64_t inicial;  // thousands; the value is 1 000 thousand
        double fator;
        bool vendido;
    };
    // With a value of 1000 thousand, 1150 never sells. 1050 sells unless the market factor is
    // -0.1, and 900 sells with a factor of either 0 or -0.1.
    const Caso casos[] = {{1150, 0, false},  {1150, 0.1, false},  {1150, -0.1, false}, {1050, 0, true},
                          {1050, 0.1, true}, {1050, -0.1, false}, {900, -0.1, true},   {900, 0, true}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << k.inicial << " fator " << k.fator);
        reinicia();
        const int64_t antes = caixatotal();
        Leilao l = humano(k.inicial, k.fator);
        EXPECT_EQ(proximolicitante(l), -1) << "the seller never bids";
        const ResultadoLeilao r = resolveleilao(l);
        EXPECT_EQ(r.vendido, k.vendido);
        if (r.vendido) {
            // r.preco is in units, so the start in thousands is scaled by 1000 for the comparison.
            EXPECT_GT(r.preco, k.inicial * 1000);
            EXPECT_NE(r.comprador, 0);
            EXPECT_EQ(J(lote).clube, r.comprador);
            EXPECT_EQ(r.texto.rfind("Vendido ao ", 0), 0u);
            // The human seller pays the release fine; nothing else leaves the world.
            EXPECT_EQ(caixatotal(), antes - din(F(0).multarescisao));
        } else {
            EXPECT_EQ(r.texto, kMsgSemCompradores);
            EXPECT_EQ(J(lote).clube, 0);
            EXPECT_EQ(caixatotal(), antes);
        }
    }
}

// Another human bids on a computer club's listed player.
class LeilaoComLance : public Leiloes {
protected:
    void SetUp() override {
        // The roles flip. Club 1 becomes the human in slot 0 and bids, and the lot is a listed
        // striker of club 2, a computer club.
        Leiloes::SetUp();
        CL(0).humano = 0;
        CL(1).humano = 1;
        carreira().estado.clubeshumanos[0] = 1;
        lote = jogador(2, kAtacante, 60, 1'000'000);
        recontar();
        J(lote).avenda = 1;
    }
    Leilao computador(int64_t inicial) {
        // The series supplies the other fields, and the lot, seller and start are then set by
        // hand.
        Leilao l = serieleiloes(1, 0.1);
        l.jogador = lote;
        l.vendedor = 2;
        l.inicial = inicial;
        return l;
    }
};

TEST_F(LeilaoComLance, LanceIgualAoInicialSoVenceNoSorteioOuSemComprador) {
    struct Caso {
        const char* nome;
        int marca;  // the Random(4) draw
        bool comprador;
        int vencedor;
    };
    // The bid equals the 600 thousand start. With mark 1 the human wins at exactly 600'000.
    // Without the mark a computer buyer takes the player for more, and with no computer buyer left
    // the human still wins.
    const Caso casos[] = {{"marked win", 1, true, 1},
                          {"no mark, a computer buyer", 0, true, -2},
                          {"no mark, no computer buyer", 0, false, 1}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        reinicia();
        if (!k.comprador)
            for (int c : {0, 3, 4, 5}) CL(c).humano = 1;
        Leilao l = computador(600'000);
        ASSERT_EQ(proximolicitante(l), 0);
        ASSERT_TRUE(lance(l, "600").aceito);
        ASSERT_EQ(proximolicitante(l), -1);
        // The queued draws fix the Random(4) mark that decides a tie at the start price.
        poesorteios({k.marca, 0});
        const int64_t antes = caixatotal();
        const ResultadoLeilao r = resolveleilao(l);
        ASSERT_TRUE(r.vendido);
        if (k.vencedor == 1) {
            EXPECT_EQ(r.comprador, 1);
            EXPECT_EQ(r.preco, 600'000);
        } else {
            EXPECT_NE(r.comprador, 1);
            EXPECT_GT(r.preco, 600'000) << "a computer buyer pays more than the best bid";
        }
        EXPECT_EQ(J(lote).clube, r.comprador);
        // Whoever wins, the sale only moves money between clubs.
        EXPECT_EQ(caixatotal(), antes);
    }
}

TEST_F(LeilaoComLance, LancesValidosERecusados) {
    // With 800'000 in cash, "900" (900'000) is above the cash and is refused with its own message.
    // "abc" and "1234567" are refused with an empty message, and none of them sets a best bidder.
    CL(1).caixa = din(800'000);
    Leilao l = computador(500'000);
    ASSERT_EQ(proximolicitante(l), 0);
    struct Caso {
        const char* texto;
        bool aceito;
        const char* mensagem;
    };
    const Caso casos[] = {{"abc", false, ""}, {"900", false, kMsgLanceAcimaCaixa}, {"1234567", false, ""}};
    for (const Caso& k : casos) {
        const LanceLeilao r = lance(l, k.texto);
        EXPECT_EQ(r.aceito, k.aceito) << k.texto;
        EXPECT_EQ(r.mensagem, k.mensagem) << k.texto;
        EXPECT_EQ(l.melhorlicitante, -1) << k.texto;
    }
    // An empty bid is accepted without raising melhorlance, and spaces around " 700 " are ignored,
    // giving 700'000.
    EXPECT_TRUE(lance(l, "").aceito);
    EXPECT_EQ(l.melhorlance, 0);
    EXPECT_TRUE(lance(l, " 700 ").aceito);
    EXPECT_EQ(l.melhorlance, 700'000);
    EXPECT_EQ(l.melhorlicitante, 0);

    // Not enough cash for the starting price, or a full squad: no bid at all.
    Leilao caro = computador(900'000);
    // A start of 900'000 exceeds club 1's cash, so it has no turn. After that, 14 more players
    // fill it to 28, and a full squad gets no turn even with cash to spare.
    EXPECT_EQ(proximolicitante(caro), -1);
    CL(1).caixa = din(5'000'000);
    enche(1, 14);
    recontar();
    Leilao cheio = computador(100'000);
    EXPECT_EQ(CL(1).njogadores, 28);
    EXPECT_EQ(proximolicitante(cheio), -1);
}

TEST_F(LeilaoComLance, CompradorDoComputadorPagaMaisQueInicialELance) {
    for (int i = 0; i < 30; ++i) {
        reinicia();
        // Bids run 300+60·i thousand against starts of 300'000+50'000·i. At i=0 they are equal,
        // and from i=1 the bid is higher (360'000 against 350'000). A computer winner must beat
        // both, and a human winner pays exactly his bid.
        Leilao l = computador(300'000 + 50'000 * i);
        proximolicitante(l);
        lance(l, std::to_string(300 + 60 * i));
        proximolicitante(l);
        const ResultadoLeilao r = resolveleilao(l);
        ASSERT_TRUE(r.vendido);
        if (r.comprador != 1) {
            EXPECT_GT(r.preco, l.inicial);
            EXPECT_GT(r.preco, l.melhorlance);
        } else {
            EXPECT_EQ(r.preco, l.melhorlance);
        }
    }
}

TEST_F(LeilaoComLance, SerieDoComputadorSoLeiloaListadosEPula0Comprador) {
    // Club 3 holds 26 players: the seller; only its listed, not loaned, players
    // go.
    enche(3, 12);
    recontar();
    ASSERT_EQ(CL(3).njogadores, 26);
    // Only midfielders are listed. The first midfielder is also marked loaned, so he must never
    // come up as a lot.
    for (const int32_t p : elenco(3)) J(p).avenda = J(p).posicao == kMeioCampo;
    for (const int32_t p : elenco(3))
        if (J(p).posicao == kMeioCampo) {
            J(p).emprestimo = 2;
            break;
        }
    Leilao l = serieleiloes(2, 0);
    int lotes = 0;
    while (escolhelote(l)) {
        ++lotes;
        EXPECT_EQ(l.vendedor, 3);
        EXPECT_EQ(J(l.jogador).posicao, kMeioCampo);
        EXPECT_NE(J(l.jogador).emprestimo, 2);
        // The start lies between half the passe in whole units and that amount plus 999.
        EXPECT_GE(l.inicial, unidades(J(l.jogador).passe) / 2);
        EXPECT_LT(l.inicial, unidades(J(l.jogador).passe) / 2 + 1000);
        resolveleilao(l);
    }
    // The series of two ends after two lots, with none left.
    EXPECT_EQ(lotes, 2);
    EXPECT_EQ(l.restantes, 0);
    // Nothing listed: the screen closes at once.
    for (const int32_t p : elenco(3)) J(p).avenda = 0;
    Leilao vazio = serieleiloes(2, 0);
    EXPECT_FALSE(escolhelote(vazio));
}

TEST_F(Leiloes, HumanoNaoLeiloaEmprestadoNemComElencoCurto) {
    Leilao l;
    J(lote).emprestimo = 2;
    EXPECT_EQ(leilaohumano(l, lote, "100", 0), kMsgJogadorEmprestado);
    J(lote).emprestimo = 0;
    EXPECT_EQ(leilaohumano(l, lote, "abc", 0), kMsgValorInvalido);
    // An empty price is accepted and falls back to the default start.
    EXPECT_EQ(leilaohumano(l, lote, "", 0), "");
    EXPECT_EQ(l.inicial, kPrecoInicialPadrao);
    const auto meus = std::vector<int32_t>(elenco(0).begin(), elenco(0).end());
    // Five of the 14 players go to club -1. The nine that remain are too few to auction one more.
    for (size_t i = 0; i < 5; ++i) movejogador(meus[i], -1);
    recontar();
    EXPECT_EQ(leilaohumano(l, lote, "100", 0), kMsgPoucosJogadores);
}

TEST(MargemLeilao, FaixasDoPreco) {
    struct Caso {
        int64_t preco, minimo, maximo;
    };
    const Caso casos[] = {{0, 1000, 10999},         {100000, 1000, 10999},    {100001, 10000, 59999},
                          {500000, 10000, 59999},   {500001, 30000, 129999},  {1000000, 30000, 129999},
                          {1000001, 50000, 249999}, {2000000, 50000, 249999}, {2000001, 50000, 349999}};
    // The seed is fixed and each price is drawn 200 times. Bands are inclusive at both ends, for
    // example 100000 still draws 1000–10999, while 100001 moves up to 10000–59999.
    semeiafixo(3);
    for (const Caso& k : casos)
        for (int i = 0; i < 200; ++i) {
            const int64_t m = margemcomprador(k.preco);
            ASSERT_GE(m, k.minimo) << k.preco;
            ASSERT_LE(m, k.maximo) << k.preco;
        }
}

}  // namespace
}  // namespace q12
