#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "comum/fixture.h"
#include "competitions/classificacao.h"
#include "data/aleatorio.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {
namespace {

constexpr int kPaisTeste = 97;  // Inglaterra: no state-formed division

// A played country of `nd` divisions, `fora` of its clubs outside the league,
// then `extras` extra foreign clubs and `selecoes` pseudo-clubs of the same
// country code. Clubs are numbered slot by slot, division 1 first.
class Tabelas : public teste::Fixture {
protected:
    void mundo(int formato, int nd, int fora, int extras = 0, int selecoes = 0, int pais = kPaisTeste) {
        Carreira& c = carreira();
        c.estado.formato = formato;
        c.estado.temporada = 1;
        const int n = formato == 4 ? 10 : 20;
        const int reais = nd * n + fora;
        c.estado.nclubes = reais;
        c.estado.nextras = extras;
        pais_ p = paisvazio();
        p.pais = pais;
        p.ndivisoes = nd;
        for (int i = 0; i < reais + extras + selecoes; ++i) {
            clube_ cl = clubevazio();
            cl.nome.set("Clube " + std::to_string(i));
            cl.pais = pais;
            cl.nivel = 10;
            cl.diretoria = cl.torcida = 50;
            cl.tecnico = i;
            const int d = i < nd * n ? i / n : -1;
            if (d >= 0) {
                cl.divisao = d + 1;
                p.divisoes[d][i % n] = i;
                p.classificacao[d][i % n] = i;
            }
            if (i >= reais) cl.nivel = 25;  // tempting, but never newcomers
            c.clubes.push_back(cl);
            tecnico_ t = tecnicovazio();
            t.clube = i;
            c.tecnicos.push_back(t);
        }
        c.financas.assign(c.clubes.size(), financas_{});
        c.paises.push_back(p);
        for (int k = 0; k < 4; ++k) c.precosdivisao[nd][k] = 11 * (k + 1);
    }
    // Gives club `clube` points so that slot order p = 1..n becomes the final order.
    void ordemfinal(const std::vector<int32_t>& ordem) {
        for (size_t k = 0; k < ordem.size(); ++k) {
            clube_& cl = carreira().clubes[static_cast<size_t>(ordem[k])];
            poecontador(cl, kPontos, kLiga, static_cast<int32_t>(100 - k));
        }
        atualizatabelasliga();
    }
    clube_& clube(int i) { return carreira().clubes[static_cast<size_t>(i)]; }
    pais_& pais() { return carreira().paises[0]; }
};

// --- Results ---------------------------------------------------------------

TEST_F(Tabelas, VitoriaEmpateDerrota) {
    mundo(2, 1, 2);
    struct Caso {
        int gc, gf;
        int pc, vc, dc, uc;  // home points, wins, losses, last result
        int pf, vf, df, uf;  // away
    };
    const Caso casos[] = {
        {3, 1, 3, 1, 0, 1, 0, 0, 1, 2},
        {0, 2, 0, 0, 1, 2, 3, 1, 0, 1},
        {2, 2, 1, 0, 0, 0, 1, 0, 0, 0},
        {0, 0, 1, 0, 0, 0, 1, 0, 0, 0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.gc) + "x" + std::to_string(k.gf));
        clube(0) = clubevazio();
        clube(1) = clubevazio();
        clube(0).ultimoresultado = clube(1).ultimoresultado = 7;
        registraresultado(0, k.gc, k.gf, 1, kLiga);
        const clube_& a = clube(0);
        const clube_& b = clube(1);
        EXPECT_EQ(lecontador(a, kPontos, kLiga), k.pc);
        EXPECT_EQ(lecontador(a, kVitorias, kLiga), k.vc);
        EXPECT_EQ(lecontador(a, kDerrotas, kLiga), k.dc);
        EXPECT_EQ(a.ultimoresultado, k.uc);
        EXPECT_EQ(lecontador(b, kPontos, kLiga), k.pf);
        EXPECT_EQ(lecontador(b, kVitorias, kLiga), k.vf);
        EXPECT_EQ(lecontador(b, kDerrotas, kLiga), k.df);
        EXPECT_EQ(b.ultimoresultado, k.uf);
        for (const clube_* x : {&a, &b}) EXPECT_EQ(lecontador(*x, kPartidas, kLiga), 1);
        EXPECT_EQ(lecontador(a, kGolsPro, kLiga), k.gc);
        EXPECT_EQ(lecontador(a, kGolsContra, kLiga), k.gf);
        EXPECT_EQ(lecontador(b, kGolsPro, kLiga), k.gf);
        EXPECT_EQ(lecontador(b, kGolsContra, kLiga), k.gc);
        // Other columns stay untouched.
        EXPECT_EQ(lecontador(a, kPartidas, kEstadual), 0);
    }
}

TEST_F(Tabelas, MataMataECopasNaoMexemNaTabela) {
    mundo(2, 1, 2);
    estado_& e = carreira().estado;
    e.etapaestadual = 6;  // state final
    e.etapainter1 = 4;    // round of 16
    e.etapainter2 = 5;
    for (int tipo : std::initializer_list<int>{kLivre, kCopa, kMundial, kRecopa, kEstadual, kInter1, kInter2, 11, -1, kConvocacao}) {
        SCOPED_TRACE(tipo);
        const clube_ a0 = clube(0), b0 = clube(1);
        registraresultado(0, 4, 1, 1, tipo);
        EXPECT_EQ(std::memcmp(&a0, &clube(0), sizeof(clube_)), 0);
        EXPECT_EQ(std::memcmp(&b0, &clube(1), sizeof(clube_)), 0);
    }
    // In their group phases the same types count.
    e.etapaestadual = 5;
    e.etapainter1 = 3;
    e.etapainter2 = 3;
    for (int tipo : std::initializer_list<int>{kEstadual, kInter1, kInter2, kCopaMundo, kCopaAmerica, kEurocopa}) {
        registraresultado(0, 2, 0, 1, tipo);
        EXPECT_EQ(lecontador(clube(0), kPontos, tipo), 3) << tipo;
        EXPECT_EQ(lecontador(clube(1), kDerrotas, tipo), 1) << tipo;
    }
    // The South American second competition has no group stage: its first
    // knock-out round (the first two days, while the European groups run)
    // counts in its own column so that its draw groups show points; its
    // later rounds, on the European group days 3..6, count nowhere.
    clube(2).pais = clube(3).pais = kBrasil;
    struct Caso {
        int turno, etapa, partidas;
    };
    for (const Caso k : {Caso{1, 1, 1}, Caso{1, 2, 1}, Caso{1, 3, 0}, Caso{2, 1, 0}, Caso{2, 3, 0}}) {
        SCOPED_TRACE(testing::Message() << k.turno << "/" << k.etapa);
        poecontador(clube(2), kPartidas, kInter2, 0);
        poecontador(clube(3), kPartidas, kInter2, 0);
        poecontador(clube(2), kPontos, kInter2, 0);
        e.turnointer2 = k.turno;
        e.etapainter2 = k.etapa;
        const int antes = lecontador(clube(2), kPartidas, kInter1);
        registraresultado(2, 1, 0, 3, kInter2);
        EXPECT_EQ(lecontador(clube(2), kPartidas, kInter2), k.partidas);
        EXPECT_EQ(lecontador(clube(3), kPartidas, kInter2), k.partidas);
        EXPECT_EQ(lecontador(clube(2), kPontos, kInter2), 3 * k.partidas);
        EXPECT_EQ(lecontador(clube(2), kPartidas, kInter1), antes);  // never the first competition's column
    }
}

// --- Table order -----------------------------------------------------------

TEST(OrdemTabela, CriteriosNaOrdem) {
    // pontos, vitorias, saldo, golspro of a and b; expected comparison.
    struct Caso {
        int pa, va, sa, ga, pb, vb, sb, gb, esperado;
    };
    const Caso casos[] = {
        {10, 1, -5, 1, 9, 3, 9, 20, -1},   // points first
        {10, 3, 0, 5, 10, 2, 9, 20, -1},   // then wins
        {10, 3, 4, 5, 10, 3, 3, 20, -1},   // then goal difference
        {10, 3, 4, 6, 10, 3, 4, 5, -1},    // then goals for
        {10, 3, 4, 5, 10, 3, 4, 5, 0},     // level on all four
        {9, 3, 4, 5, 10, 0, -9, 0, 1},
        {10, 2, 9, 9, 10, 3, 0, 0, 1},
    };
    for (const Caso& k : casos) {
        timesort_ a{}, b{};
        a.pontos = k.pa, a.vitorias = k.va, a.saldo = k.sa, a.golspro = k.ga;
        b.pontos = k.pb, b.vitorias = k.vb, b.saldo = k.sb, b.golspro = k.gb;
        EXPECT_EQ(comparatabela(a, b), k.esperado) << k.pa << "/" << k.pb;
        EXPECT_EQ(comparatabela(b, a), -k.esperado);
    }
}

TEST_F(Tabelas, OrdenaERotulaComEmpates) {
    mundo(4, 1, 2);
    // Club: points, wins, losses, goals for, goals against.
    struct Linha {
        int clube, pts, v, d, gp, gc;
    };
    const Linha linhas[] = {
        {0, 10, 3, 0, 8, 4}, {1, 12, 4, 1, 9, 5}, {2, 10, 3, 0, 8, 4}, {3, 10, 3, 0, 9, 5},
        {4, 10, 2, 0, 8, 4}, {5, 7, 2, 1, 3, 3},  {6, 7, 2, 1, 3, 3},  {7, 7, 2, 1, 3, 3},
    };
    for (const Linha& l : linhas) {
        clube_& c = clube(l.clube);
        poecontador(c, kPontos, kLiga, l.pts);
        poecontador(c, kVitorias, kLiga, l.v);
        poecontador(c, kDerrotas, kLiga, l.d);
        poecontador(c, kPartidas, kLiga, l.v + l.d + 3);
        poecontador(c, kGolsPro, kLiga, l.gp);
        poecontador(c, kGolsContra, kLiga, l.gc);
    }
    auto t = ordenatabela({0, 1, 2, 3, 4, 5, 6, 7}, kLiga);
    rotulaposicoes(t);
    std::vector<int> ordem;
    std::vector<std::string> rotulos;
    for (const auto& r : t) {
        ordem.push_back(r.clube);
        rotulos.push_back(cp1252_para_utf8(r.rotulo.view()));
    }
    // 3 beats 0 and 2 on goals for; 0 and 2 are level and keep the listed order;
    // 4 has fewer wins; 5, 6, 7 are level on everything.
    EXPECT_EQ(ordem, (std::vector<int>{1, 3, 0, 2, 4, 5, 6, 7}));
    EXPECT_EQ(rotulos, (std::vector<std::string>{"1º", "2º", "3º", "", "5º", "6º", "", ""}));
    // A level row takes the place of the labelled row above it, as the hub says it.
    std::vector<int> lugares;
    for (size_t i = 0; i <= t.size(); ++i) lugares.push_back(lugarnatabela(t, i));
    EXPECT_EQ(lugares, (std::vector<int>{1, 2, 3, 3, 5, 6, 6, 6, 0}));
    EXPECT_EQ(t[2].empates, 3);
    EXPECT_EQ(t[2].saldo, 4);

    // Listed in another order, level clubs follow that order.
    auto t2 = ordenatabela({7, 6, 5, 2, 0}, kLiga);
    EXPECT_EQ(t2[0].clube, 2);
    EXPECT_EQ(t2[1].clube, 0);
    EXPECT_EQ(t2[2].clube, 7);
    EXPECT_EQ(t2[4].clube, 5);

    // A first place shared: the first row still shows "1º"; 20 rows fit "20º".
    std::vector<timesort_> vinte(20, timesort_{});
    for (int i = 0; i < 20; ++i) vinte[static_cast<size_t>(i)].pontos = 40 - i;
    vinte[1].pontos = 40;
    rotulaposicoes(vinte);
    EXPECT_EQ(cp1252_para_utf8(vinte[0].rotulo.view()), "1º");
    EXPECT_TRUE(vinte[1].rotulo.vazio());
    EXPECT_EQ(cp1252_para_utf8(vinte[19].rotulo.view()), "20º");
}

// --- League tables and the league end ---------------------------------------

TEST_F(Tabelas, PosicoesEClassificacaoAposRodada) {
    mundo(4, 2, 3);
    for (int i = 0; i < 20; ++i) poecontador(clube(i), kPontos, kLiga, i % 10);  // slot 10 leads
    atualizatabelasliga();
    for (int d = 0; d < 2; ++d)
        for (int p = 0; p < 10; ++p) {
            const int cl = pais().classificacao[d][p];
            EXPECT_EQ(cl, d * 10 + 9 - p);
            EXPECT_EQ(lecontador(clube(cl), kPosicao, kLiga), p + 1);
        }
    EXPECT_EQ(pais().classificacao[0][10], -1);
    EXPECT_EQ(clube(9).caixa, 0);  // no prize before the league ends
}

TEST_F(Tabelas, FimDaLigaPremiaUmaVezOPrimeiroNoEmpateTotal) {
    mundo(2, 2, 3);
    // Clubs 0 and 1 level on all four keys at the top; slot order decides.
    for (int i : {0, 1}) {
        poecontador(clube(i), kPontos, kLiga, 80);
        poecontador(clube(i), kVitorias, kLiga, 25);
        poecontador(clube(i), kGolsPro, kLiga, 70);
    }
    std::swap(pais().divisoes[0][0], pais().divisoes[0][1]);  // club 1 listed first
    for (int i = 2; i < 40; ++i) poecontador(clube(i), kPontos, kLiga, 60 - i);
    ligaencerrada() = 1;
    atualizatabelasliga();
    atualizatabelasliga();  // the same day again pays nothing more

    EXPECT_EQ(pais().classificacao[0][0], 1);
    EXPECT_EQ(clube(1).caixa, din(7'000'000));
    EXPECT_EQ(carreira().financas[1].premios, 7'000'000);
    EXPECT_EQ(clube(0).caixa, din(3'500'000));
    EXPECT_EQ(clube(20).caixa, din(2'500'000));  // division 2 champion
    EXPECT_EQ(clube(21).caixa, din(2'000'000));
    EXPECT_EQ(clube(2).caixa, 0);
    // Ranking points 12..1 for division 1 places 1..10 only.
    EXPECT_EQ(clube(1).pontosranking[kLiga - 1], 12);
    EXPECT_EQ(clube(0).pontosranking[kLiga - 1], 10);
    EXPECT_EQ(clube(9).pontosranking[kLiga - 1], 1);  // place 10
    EXPECT_EQ(clube(10).pontosranking[kLiga - 1], 0);
    EXPECT_EQ(clube(20).pontosranking[kLiga - 1], 0);
    // Manager titles: the top division and division 2 counters.
    EXPECT_EQ(carreira().tecnicos[1].nacional, 1);
    EXPECT_EQ(carreira().tecnicos[0].nacional, 0);
    EXPECT_EQ(carreira().tecnicos[20].titulosdivisao[0], 1);
    EXPECT_EQ(carreira().tecnicos[20].nacional, 0);

    // Next season the flag pays again.
    carreira().estado.temporada = 2;
    atualizatabelasliga();
    EXPECT_EQ(clube(1).caixa, din(14'000'000));
}

TEST_F(Tabelas, PremiosPorDivisaoEFormato) {
    mundo(4, 1, 2);
    EXPECT_EQ(premioliga(1, 1), 5'000'000);
    carreira().estado.formato = 2;
    const int esperado[4][2] = {{7'000'000, 3'500'000}, {2'500'000, 2'000'000}, {1'500'000, 1'000'000}, {750'000, 500'000}};
    for (int d = 1; d <= 4; ++d)
        for (int l = 1; l <= 2; ++l) EXPECT_EQ(premioliga(d, l), esperado[d - 1][l - 1]);
    EXPECT_EQ(premioliga(1, 3), 0);
    EXPECT_EQ(premioliga(5, 1), 0);
    pagapremioliga(-1, 10);
    pagapremioliga(999, 10);  // out of range: nothing
}

// --- Promotion and relegation ----------------------------------------------

std::vector<int32_t> linha(const int32_t (&l)[20], int n) { return std::vector<int32_t>(l, l + n); }

TEST_F(Tabelas, UmaDivisaoDe20DoisSaemDoisEntram) {
    mundo(2, 1, 5);
    std::vector<int32_t> ordem;
    for (int i = 19; i >= 0; --i) ordem.push_back(i);  // club 19 champion, club 0 last
    ordemfinal(ordem);
    carreira().estado.rodadaliga = 19;
    carreira().estado.turnoliga = 2;
    for (int i = 20; i < 25; ++i) clube(i).tecnico = -1;
    sobedesce(0);

    const auto d1 = linha(pais().divisoes[0], 20);
    EXPECT_EQ(std::vector<int32_t>(d1.begin(), d1.begin() + 18), std::vector<int32_t>(ordem.begin(), ordem.begin() + 18));
    const std::set<int32_t> novos{d1[18], d1[19]};
    ASSERT_EQ(novos.size(), 2u);
    for (int32_t nv : novos) {
        EXPECT_GE(nv, 20);
        EXPECT_LT(nv, 25);
    }
    EXPECT_EQ(linha(pais().classificacao[0], 20), d1);
    EXPECT_EQ(clube(1).divisao, 0);
    EXPECT_EQ(clube(0).divisao, 0);
    EXPECT_EQ(clube(2).divisao, 1);
    for (int nv : novos) {
        EXPECT_EQ(clube(nv).divisao, 1);
        EXPECT_EQ(clube(nv).diretoria, 100);
        EXPECT_EQ(clube(nv).torcida, 100);
        EXPECT_EQ(clube(nv).precos[3], 44);
    }
    EXPECT_EQ(clube(2).diretoria, 50);
    EXPECT_EQ(carreira().estado.rodadaliga, 1);
    EXPECT_EQ(carreira().estado.turnoliga, 1);
}

TEST_F(Tabelas, DuasDivisoesDe10DoisSobemDoisDescem) {
    mundo(4, 2, 4);
    std::vector<int32_t> ordem;
    for (int i = 0; i < 20; ++i) ordem.push_back(i);  // slot order is the final order
    ordemfinal(ordem);
    sobedesce(0);
    const auto d1 = linha(pais().divisoes[0], 10);
    const auto d2 = linha(pais().divisoes[1], 10);
    EXPECT_EQ(d1, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 10, 11}));
    EXPECT_EQ(std::vector<int32_t>(d2.begin(), d2.begin() + 8), (std::vector<int32_t>{8, 9, 12, 13, 14, 15, 16, 17}));
    for (int nv : {d2[8], d2[9]}) {
        EXPECT_GE(nv, 20);
        EXPECT_LT(nv, 24);
        EXPECT_EQ(clube(nv).divisao, 2);
    }
    for (int i : {8, 9}) EXPECT_EQ(clube(i).divisao, 2);
    for (int i : {10, 11}) EXPECT_EQ(clube(i).divisao, 1);
    for (int i : {18, 19}) EXPECT_EQ(clube(i).divisao, 0);
    EXPECT_EQ(pais().divisoes[0][10], -1);  // slots past 10 stay empty
}

TEST_F(Tabelas, TresDivisoesDe20ContagensPorDivisao) {
    mundo(2, 3, 2);
    std::vector<int32_t> ordem;
    for (int i = 0; i < 60; ++i) ordem.push_back(i);
    ordemfinal(ordem);
    sobedesce(0);
    auto conta = [&](int d, int de, int ate) {
        int n = 0;
        for (int k = 0; k < 20; ++k) n += pais().divisoes[d][k] >= de && pais().divisoes[d][k] < ate;
        return n;
    };
    EXPECT_EQ(conta(0, 0, 20), 16);
    EXPECT_EQ(conta(0, 20, 40), 4);
    EXPECT_EQ(conta(1, 0, 20), 4);
    EXPECT_EQ(conta(1, 20, 40), 12);
    EXPECT_EQ(conta(1, 40, 60), 4);
    EXPECT_EQ(conta(2, 20, 40), 4);
    EXPECT_EQ(conta(2, 40, 60), 14);  // 5..18 stay, 1..4 up, 19 and 20 out
    EXPECT_EQ(conta(2, 60, 62), 2);
    EXPECT_EQ(pais().divisoes[1][0], 16);  // places 17..20 of division 1 head division 2
    EXPECT_EQ(pais().divisoes[2][17], 57);
}

TEST_F(Tabelas, NovatosSoClubesReaisDoPais) {
    // Outside the league: clubs 10 and 11 (level 10), then an extra foreign
    // club and two national-team pseudo-clubs of the same code (level 25).
    mundo(4, 1, 2, 1, 2);
    for (int semente = 1; semente <= 20; ++semente) {
        semeiafixo(static_cast<uint64_t>(semente));
        for (int i = 0; i < 15; ++i) clube(i).divisao = i < 10 ? 1 : 0;
        for (int i = 0; i < 10; ++i) pais().divisoes[0][i] = pais().classificacao[0][i] = i;
        sobedesce(0);
        EXPECT_EQ((std::set<int32_t>{pais().divisoes[0][8], pais().divisoes[0][9]}), (std::set<int32_t>{10, 11}))
            << "semente " << semente;
        for (int i = 12; i < 15; ++i) EXPECT_EQ(clube(i).divisao, 0);
    }
}

TEST_F(Tabelas, ClubeZeroEntraNoSorteioDosNovatos) {
    // Club 0 is outside the league and the strongest candidate; the shuffle
    // must be able to move it like any other club.
    mundo(4, 1, 2);
    clube(0).nivel = 20;
    clube(1).nivel = 5;
    std::set<int32_t> primeiros;
    for (int semente = 1; semente <= 40; ++semente) {
        semeiafixo(static_cast<uint64_t>(semente));
        for (int i = 0; i < 12; ++i) clube(i).divisao = i < 2 ? 0 : 1;
        for (int i = 0; i < 10; ++i) pais().divisoes[0][i] = pais().classificacao[0][i] = i + 2;
        sobedesce(0);
        ASSERT_EQ((std::set<int32_t>{pais().divisoes[0][8], pais().divisoes[0][9]}), (std::set<int32_t>{0, 1}));
        primeiros.insert(pais().divisoes[0][8]);
    }
    EXPECT_EQ(primeiros, (std::set<int32_t>{0, 1}));
}

TEST_F(Tabelas, NovatosSaoDosDezMaisFortesDeFora) {
    // Fifteen clubs outside the league, levels 1..15 in no index order: only
    // the ten strongest (levels 6..15) may come up, and any of them can.
    mundo(4, 1, 15);
    for (int i = 0; i < 15; ++i) clube(10 + i).nivel = (i * 7) % 15 + 1;
    std::set<int32_t> novatos;
    for (int semente = 1; semente <= 60; ++semente) {
        semeiafixo(static_cast<uint64_t>(semente));
        for (int i = 0; i < 25; ++i) clube(i).divisao = i < 10 ? 1 : 0;
        for (int i = 0; i < 10; ++i) pais().divisoes[0][i] = pais().classificacao[0][i] = i;
        sobedesce(0);
        const int32_t a = pais().divisoes[0][8], b = pais().divisoes[0][9];
        ASSERT_NE(a, b);
        for (int32_t nv : {a, b}) {
            ASSERT_GE(nv, 10) << "semente " << semente;
            EXPECT_GE(clube(nv).nivel, 6) << "semente " << semente;
            novatos.insert(nv);
        }
    }
    EXPECT_EQ(novatos.size(), 10u);
}

TEST_F(Tabelas, NovatoAusenteMantemOClubeDoLugar) {
    mundo(4, 3, 1);  // only one club outside the league
    std::vector<int32_t> ordem;
    for (int i = 0; i < 30; ++i) ordem.push_back(i);
    ordemfinal(ordem);
    sobedesce(0);
    EXPECT_EQ(pais().divisoes[2][8], 30);
    EXPECT_EQ(pais().divisoes[2][9], 29);  // place 10 stays
    EXPECT_EQ(clube(29).divisao, 3);
    EXPECT_EQ(clube(28).divisao, 0);
    EXPECT_EQ(clube(30).divisao, 3);
}

TEST_F(Tabelas, QuartaDivisaoEstadualEsvaziada) {
    mundo(2, 4, 4, 0, 0, kBrasil);
    carreira().estado.seried = 1;
    std::vector<int32_t> ordem;
    for (int i = 0; i < 80; ++i) ordem.push_back(i);
    ordemfinal(ordem);
    sobedesce(0);
    EXPECT_EQ(pais().ndivisoes, 3);
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(pais().divisoes[3][k], -1);
        EXPECT_EQ(pais().classificacao[3][k], -1);
    }
    auto divisao = [&](int de, int ate, int d) {
        for (int i = de; i < ate; ++i) EXPECT_EQ(clube(i).divisao, d) << i;
    };
    divisao(40, 44, 2);  // division 3 still promotes
    divisao(44, 56, 3);
    divisao(56, 60, 0);  // relegated into the emptied fourth division
    divisao(60, 64, 3);  // the fourth's top four went up
    divisao(64, 84, 0);
}

// --- Group tables ----------------------------------------------------------

TEST_F(Tabelas, GruposContinentaisEDeSelecoes) {
    mundo(2, 1, 0, 8, 4);
    Carreira& c = carreira();
    // Clubs 20..23 South American group 2, 24..27 European group 2.
    for (int i = 20; i < 28; ++i) {
        c.clubes[static_cast<size_t>(i)].pais = i < 24 ? kBrasil : 97;
        c.clubes[static_cast<size_t>(i)].grupolib = 2;
    }
    poecontador(clube(22), kPontos, kInter1, 6);
    poecontador(clube(25), kPontos, kInter1, 4);
    auto sul = membrosgrupos(kInter1, kRegiaoSul);
    ASSERT_EQ(sul.size(), 2u);
    EXPECT_TRUE(sul[0].empty());
    EXPECT_EQ(sul[1], (std::vector<int32_t>{20, 21, 22, 23}));
    atualizatabelasgrupos(kInter1);
    EXPECT_EQ(lecontador(clube(22), kPosicao, kInter1), 1);
    EXPECT_EQ(lecontador(clube(20), kPosicao, kInter1), 2);
    EXPECT_EQ(lecontador(clube(25), kPosicao, kInter1), 1);
    EXPECT_EQ(lecontador(clube(27), kPosicao, kInter1), 4);
    EXPECT_TRUE(membrosgrupos(kInter2, kRegiaoEuropa).empty());  // not drawn yet

    // National teams: listed by their drawn place in the group.
    for (int k = 0; k < 4; ++k) {
        clube_& s = clube(28 + k);
        s.grupocopa = 1;
        s.lugargrupo = 4 - k;
    }
    auto g = membrosgrupos(kCopaMundo, 0);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0], (std::vector<int32_t>{31, 30, 29, 28}));
    atualizatabelasgrupos(kCopaMundo);
    EXPECT_EQ(lecontador(clube(31), kPosicao, kCopaMundo), 1);
    EXPECT_EQ(lecontador(clube(28), kPosicao, kCopaMundo), 4);
}

TEST_F(Tabelas, GruposEstaduaisNaOrdemDoSorteio) {
    mundo(2, 1, 12);
    Carreira& c = carreira();
    estadual_& est = c.estaduais[25];
    est.ativo = 1;
    est.ngrupos = 1;
    const int32_t sorteio[6] = {25, 21, 24, 20, 23, 22};
    for (int k = 0; k < 6; ++k) {
        est.grupos[0][k] = sorteio[k];
        clube_& cl = clube(sorteio[k]);
        cl.estado = 25;
        cl.grupoestadual = 1;
        // The waiting group never gets a table.
        clube_& espera = clube(26 + k);
        espera.estado = 25;
        espera.grupoestadual = 2;
        est.grupos[1][k] = 26 + k;
    }
    auto g = membrosgrupos(kEstadual, 25);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0], std::vector<int32_t>(sorteio, sorteio + 6));
    poecontador(clube(22), kPontos, kEstadual, 3);
    atualizatabelasgrupos(kEstadual);
    EXPECT_EQ(lecontador(clube(22), kPosicao, kEstadual), 1);
    EXPECT_EQ(lecontador(clube(25), kPosicao, kEstadual), 2);
    EXPECT_EQ(lecontador(clube(23), kPosicao, kEstadual), 6);
    EXPECT_EQ(lecontador(clube(26), kPosicao, kEstadual), 0);
}

}  // namespace
}  // namespace q12
