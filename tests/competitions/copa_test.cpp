#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "comum/fixture.h"
#include "competitions/calendario.h"
#include "competitions/copa.h"
#include "competitions/matamata.h"
#include "data/aleatorio.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {
namespace {

class Copa : public teste::Fixture {
protected:
    // A played country with `ndiv` divisions of the format's size; only the
    // first `cheias` slots of each division hold a club. Returns its index.
    int pais(int codigo, int ndiv, int formato, int cheias = 20) {
        Carreira& c = carreira();
        c.estado.formato = formato;
        const int tam = formato == 2 ? 20 : 10;
        pais_ p = paisvazio();
        p.pais = codigo;
        p.ndivisoes = ndiv;
        for (int d = 0; d < ndiv; ++d)
            for (int s = 0; s < std::min(tam, cheias); ++s) p.divisoes[d][s] = novoclube(codigo, d + 1);
        c.paises.push_back(p);
        return static_cast<int>(c.paises.size()) - 1;
    }
    int novoclube(int codigo, int divisao) {
        Carreira& c = carreira();
        clube_ cl = clubevazio();
        cl.pais = codigo;
        cl.divisao = divisao;
        cl.torcida = cl.diretoria = 50;
        cl.tecnico = static_cast<int32_t>(c.tecnicos.size());
        c.tecnicos.push_back(tecnicovazio());
        c.clubes.push_back(cl);
        c.financas.emplace_back();
        c.estado.nclubes = static_cast<int32_t>(c.clubes.size());
        return static_cast<int>(c.clubes.size()) - 1;
    }
    // Calendar and cup skeletons of every country, then the draw.
    void monta(int temporada = 1) {
        estado_& e = carreira().estado;
        e.temporada = temporada;
        e.copa = 1;
        e.etapacopa = e.jogocopa = 1;
        montacalendario();
        carreira().tabela.clear();
        for (size_t i = 0; i < carreira().paises.size(); ++i) montajogos(kCopa, static_cast<int>(i));
        sorteiacopas();
    }
    // Writes results for every tie of round r whose two clubs are known and
    // advances as the runner does after the second leg.
    void jogarodada(int r, int casa, int fora) {
        for (jogo_& j : carreira().tabela)
            if (j.tipo == kCopa && j.rodada == r && j.mandante >= 0 && j.visitante >= 0) {
                j.golsmandante = casa;
                j.golsvisitante = fora;
                j.jogado = 1;
            }
        carreira().estado.etapacopa = r;
        avancamatamata(kCopa);
    }
    static clube_& CL(int c) { return carreira().clubes[static_cast<size_t>(c)]; }
    static std::vector<int32_t> sorteados(int indicepais, int rodada) {
        std::vector<int32_t> v;
        for (const jogo_& j : carreira().tabela)
            if (j.tipo == kCopa && j.competicao == indicepais && j.rodada == rodada && (&j - &carreira().tabela[0]) % 2 == 0)
                for (int32_t c : {j.mandante, j.visitante}) v.push_back(c);
        return v;
    }
};

TEST_F(Copa, EntrantesESorteioDeCadaTamanho) {
    struct Caso {
        int formato, ndiv, foradaliga, tamanho;
    };
    for (const Caso caso : {Caso{2, 1, 0, 16}, Caso{2, 2, 0, 32}, Caso{2, 4, 0, 32}, Caso{4, 2, 0, 16},
                            Caso{4, 3, 4, 32}, Caso{4, 4, 0, 32}}) {
        SCOPED_TRACE(std::to_string(caso.formato) + "/" + std::to_string(caso.ndiv));
        novacarreira();
        semeiafixo(11);
        const int ip = pais(kBrasil, caso.ndiv, caso.formato);
        for (int k = 0; k < caso.foradaliga; ++k) novoclube(kBrasil, 0);
        monta();
        ASSERT_EQ(tamanhocopa(ip), caso.tamanho);
        const auto entrantes = entrantescopa(ip);
        ASSERT_EQ(static_cast<int>(entrantes.size()), caso.tamanho);
        const std::set<int32_t> unicos(entrantes.begin(), entrantes.end());
        EXPECT_EQ(unicos.size(), entrantes.size());
        const auto s = sorteados(ip, caso.tamanho == 32 ? 1 : 2);
        ASSERT_EQ(static_cast<int>(s.size()), caso.tamanho);
        EXPECT_EQ(std::set<int32_t>(s.begin(), s.end()), unicos);
        for (size_t c = 0; c < carreira().clubes.size(); ++c)
            EXPECT_EQ(CL(static_cast<int>(c)).participa[kPartCopa], unicos.count(static_cast<int32_t>(c))) << c;
        // Leg 2 swaps the clubs; a 32-club tie sets pot A at home against pot B.
        const auto& t = carreira().tabela;
        const int r1 = acharodada(ip, kCopa, caso.tamanho == 32 ? 1 : 2);
        for (int k = 0; k < caso.tamanho / 2; ++k) {
            const jogo_& a = t[static_cast<size_t>(r1 + 2 * k)];
            const jogo_& b = t[static_cast<size_t>(r1 + 2 * k + 1)];
            EXPECT_EQ(a.mandante, b.visitante);
            EXPECT_EQ(a.visitante, b.mandante);
            if (caso.tamanho == 32) {
                const auto pos = [&](int32_t c) { return std::find(entrantes.begin(), entrantes.end(), c) - entrantes.begin(); };
                EXPECT_LT(pos(a.mandante), 16);
                EXPECT_GE(pos(a.visitante), 16);
            }
        }
        // The first division's top sixteen form pot A of a format-2 cup.
        if (caso.formato == 2 && caso.tamanho == 32) {
            for (int k = 0; k < 16; ++k) EXPECT_EQ(entrantes[static_cast<size_t>(k)], carreira().paises[0].divisoes[0][k]);
        }
        // Later rounds wait for their clubs.
        for (const jogo_& j : t) EXPECT_TRUE(j.rodada == (caso.tamanho == 32 ? 1 : 2) || j.mandante == -1);
    }
}

// A human club in the second division takes a cup place ahead of the
// computer's second-division clubs, also where the main country leaves its
// continental clubs out; a human below the second division does not.
TEST_F(Copa, HumanoDaSegundaDivisaoSempreEntra) {
    for (const bool continental : {false, true}) {
        SCOPED_TRACE(continental);
        novacarreira();
        carreira().estado.pais = kBrasil;
        const int ip = pais(kBrasil, 3, 2);
        const pais_& p = carreira().paises[0];
        const int h1 = p.divisoes[1][18], h2 = p.divisoes[1][19], h3 = p.divisoes[2][0];
        for (int h : {h1, h2, h3}) CL(h).humano = 1;
        if (continental)
            for (int s : {0, 5, 7}) CL(p.divisoes[0][s]).participa[kPartInter1] = 1;
        carreira().estado.temporada = continental ? 2 : 1;
        const auto e = entrantescopa(ip);
        ASSERT_EQ(e.size(), 32u);
        auto dentro = [&](int c) { return std::find(e.begin(), e.end(), c) != e.end(); };
        EXPECT_TRUE(dentro(h1));
        EXPECT_TRUE(dentro(h2));
        EXPECT_FALSE(dentro(h3));
        // Division 1 fills the places its continental clubs leave, then
        // division 2 down to its fourteenth (or eleventh) computer club.
        const int ultimo = continental ? 13 : 10;
        EXPECT_TRUE(dentro(p.divisoes[1][ultimo - 1]));
        EXPECT_FALSE(dentro(p.divisoes[1][ultimo]));
        EXPECT_EQ(dentro(p.divisoes[0][5]), !continental);
    }
}

// Too few clubs for the cup: the empty places give byes, no fixture ever has
// a -1 club on both sides of a played match, and the cup still ends with one
// champion.
TEST_F(Copa, PoucosClubesTerminamComUmCampeao) {
    for (const int clubes : {9, 2, 1}) {
        SCOPED_TRACE(clubes);
        novacarreira();
        semeiafixo(5);
        const int ip = pais(kBrasil, 1, 2, clubes);
        monta();
        const auto e = entrantescopa(ip);
        EXPECT_EQ(static_cast<int>(e.size()), clubes);
        for (int r = 2; r <= 5; ++r) jogarodada(r, 1, 0);
        const int campeao = campeaocopa(ip);
        carreira().estado.etapacopa = 6;
        const int depois = campeaocopa(ip);
        ASSERT_GE(depois, 0);
        EXPECT_TRUE(campeao < 0 || campeao == depois);
        EXPECT_NE(std::find(e.begin(), e.end(), depois), e.end());
        for (int32_t c : e) EXPECT_EQ(CL(c).participa[kPartCopa], 0) << c;
        EXPECT_EQ(unidades(CL(depois).caixa), 4'000'000);
    }
}

// The bracket's 31 positions: a 32-club cup from its first round; a 16-club
// cup from position 17, with its sixteen entrants listed alone in 1..16.
TEST_F(Copa, ChaveamentoDe31Posicoes) {
    for (const int ndiv : {2, 1}) {
        SCOPED_TRACE(ndiv);
        novacarreira();
        semeiafixo(4);
        const int ip = pais(kBrasil, ndiv, 2);
        monta();
        jogarodada(ndiv == 2 ? 1 : 2, 2, 0);
        const auto c = chaveamentocopa(ip);
        const auto& t = carreira().tabela;
        const int primeira = ndiv == 2 ? 1 : 2;
        const size_t desde = ndiv == 2 ? 0 : 16;
        for (size_t p = desde; p < 31; ++p) {
            const int k = static_cast<int>(2 * (p - desde));
            EXPECT_EQ(c[p].perna1, k);
            EXPECT_EQ(c[p].rodada, t[static_cast<size_t>(k)].rodada);
            EXPECT_EQ(c[p].clube1, t[static_cast<size_t>(k)].mandante);
            EXPECT_EQ(c[p].clube2, t[static_cast<size_t>(k)].visitante);
            // Played: "2x0-0x2" and its shoot-out; the next round known, not played.
            const bool jogado = c[p].rodada == primeira;
            EXPECT_EQ(c[p].resultado.rfind("2x0-0x2;P:", 0) == 0, jogado) << p << " " << c[p].resultado;
            EXPECT_EQ(c[p].clube1 >= 0, c[p].rodada <= primeira + 1) << p;
        }
        for (size_t p = 0; p < desde; ++p) {
            EXPECT_EQ(c[p].perna1, -1);
            EXPECT_EQ(c[p].clube1, p % 2 ? c[16 + p / 2].clube2 : c[16 + p / 2].clube1);
            EXPECT_EQ(c[p].clube2, -1);
        }
    }
}

TEST(TextoConfronto, ResultadosDasDuasPernas) {
    auto perna = [](int m, int v, bool jogado, int pm = 0, int pv = 0) {
        jogo_ j{};
        j.golsmandante = m;
        j.golsvisitante = v;
        j.jogado = jogado;
        j.penmandante = pm;
        j.penvisitante = pv;
        return j;
    };
    struct Caso {
        jogo_ a, b;
        const char* texto;
    };
    const Caso casos[] = {
        {perna(0, 0, false), perna(0, 0, false), ""},
        {perna(1, 0, true), perna(0, 0, false), "1x0"},
        // Leg 2 is read from the leg-1 home club's side: its 0, the other's 1.
        {perna(1, 0, true), perna(1, 0, true), "1x0-0x1"},
        {perna(1, 0, true, 4, 3), perna(1, 0, true), "1x0-0x1;P:4x3"},
        {perna(2, 2, true, 0, 1), perna(1, 3, true), "2x2-3x1;P:0x1"},
    };
    for (const Caso& c : casos) EXPECT_EQ(textoconfronto(c.a, c.b), c.texto);
}

// The worked ties: X is at home in leg 1.
TEST_F(Copa, DecisaoDoConfronto) {
    struct Caso {
        int a, b, c, d, pm, pv;
        char quem;  // 'X', 'Y' or '-' undecided
    };
    const Caso casos[] = {
        {2, 1, 1, 1, 0, 0, 'X'},  // X won a leg, Y none
        {0, 1, 1, 2, 0, 0, 'X'},  // a leg each, 2-2, away goals 2 to 1
        {2, 1, 1, 0, 0, 0, 'Y'},  // a leg each, 2-2, away goals 0 to 1
        {1, 0, 1, 0, 4, 3, 'X'},  // level on everything: the shoot-out
        {1, 1, 1, 1, 2, 4, 'Y'},
        {1, 1, 1, 1, 0, 0, '-'},  // no shoot-out recorded yet
    };
    novacarreira();
    const int x = novoclube(kBrasil, 1), y = novoclube(kBrasil, 1);
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.a) + std::to_string(k.b) + std::to_string(k.c) + std::to_string(k.d));
        auto& t = carreira().tabela;
        t.assign(2, jogo_{});
        t[0] = {x, y, k.a, k.b, k.pm, k.pv, kCopa, 5, 1, 1, 0, 1, {}, 0, 0, 0, 0, 0};
        t[1] = {y, x, k.c, k.d, 0, 0, kCopa, 5, 1, 1, 0, 1, {}, 0, 0, 0, 0, 0};
        EXPECT_EQ(vencedorcopa(0), k.quem == 'X' ? x : k.quem == 'Y' ? y : -1);
    }
}

// Confidence after each round's tie, within 0..100.
TEST_F(Copa, ConfiancaPorRodada) {
    struct Caso {
        int rodada, w, l;
    };
    for (const Caso k : {Caso{1, 3, 7}, Caso{2, 5, 5}, Caso{3, 7, 2}, Caso{4, 10, 1}, Caso{5, 12, 1}}) {
        SCOPED_TRACE(k.rodada);
        novacarreira();
        semeiafixo(3);
        const int ip = pais(kBrasil, 2, 2);
        monta();
        const int f = acharodada(ip, kCopa, k.rodada);
        auto& t = carreira().tabela;
        // Two clubs outside the league, so no other tie holds them.
        const int x = novoclube(kBrasil, 0), y = novoclube(kBrasil, 0);
        t[static_cast<size_t>(f)].mandante = t[static_cast<size_t>(f) + 1].visitante = x;
        t[static_cast<size_t>(f)].visitante = t[static_cast<size_t>(f) + 1].mandante = y;
        CL(x).participa[kPartCopa] = CL(y).participa[kPartCopa] = 1;
        CL(x).torcida = 95;
        CL(x).diretoria = CL(y).torcida = CL(y).diretoria = 50;
        for (int perna = 0; perna < 2; ++perna) {
            jogo_& j = t[static_cast<size_t>(f + perna)];
            j.golsmandante = perna == 0 ? 2 : 0;
            j.jogado = 1;
        }
        carreira().estado.etapacopa = k.rodada;
        avancacopa(ip);
        EXPECT_EQ(CL(x).torcida, std::min(100, 95 + k.w));
        EXPECT_EQ(CL(x).diretoria, 50 + k.w - 3);
        EXPECT_EQ(CL(y).torcida, 50 - k.l - 3);
        EXPECT_EQ(CL(y).diretoria, 50 - k.l);
        EXPECT_EQ(CL(y).participa[kPartCopa], 0);
        if (k.rodada < 5) {
            EXPECT_EQ(t[static_cast<size_t>(acharodada(ip, kCopa, k.rodada + 1))].mandante, x);
        }
    }
}

// The final pays, counts and records once, however often the step runs.
TEST_F(Copa, FinalPremiaUmaVez) {
    semeiafixo(9);
    const int ip = pais(kBrasil, 2, 2);
    monta();
    // Every tie 2-1 at home in both legs: level on everything, shoot-outs.
    for (int r = 1; r <= 4; ++r) jogarodada(r, 2, 1);
    const int f = acharodada(ip, kCopa, 5);
    const auto& t = carreira().tabela;
    const int x = t[static_cast<size_t>(f)].mandante, y = t[static_cast<size_t>(f)].visitante;
    ASSERT_GE(x, 0);
    ASSERT_GE(y, 0);
    ASSERT_NE(x, y);
    EXPECT_EQ(campeaocopa(ip), -1);
    jogarodada(5, 3, 0);  // a leg each, 3-3, no away goals: the shoot-out decides
    const int campeao = campeaocopa(ip);
    ASSERT_TRUE(campeao == x || campeao == y);
    const int vice = campeao == x ? y : x;
    const jogo_& j1 = t[static_cast<size_t>(f)];
    EXPECT_NE(j1.penmandante, j1.penvisitante);
    auto retrato = [&] {
        std::string s(reinterpret_cast<const char*>(carreira().clubes.data()), carreira().clubes.size() * sizeof(clube_));
        s.append(reinterpret_cast<const char*>(carreira().financas.data()), carreira().financas.size() * sizeof(financas_));
        s.append(reinterpret_cast<const char*>(carreira().tecnicos.data()), carreira().tecnicos.size() * sizeof(tecnico_));
        s.append(reinterpret_cast<const char*>(t.data()), t.size() * sizeof(jogo_));
        return s;
    };
    EXPECT_EQ(unidades(CL(campeao).caixa), 4'000'000);
    EXPECT_EQ(unidades(CL(vice).caixa), 2'000'000);
    EXPECT_EQ(carreira().financas[static_cast<size_t>(campeao)].premios, 4'000'000);
    EXPECT_EQ(carreira().financas[static_cast<size_t>(vice)].premios, 2'000'000);
    EXPECT_EQ(CL(campeao).pontosranking[kCopa - 1], 10);
    EXPECT_EQ(CL(vice).pontosranking[kCopa - 1], 7);
    EXPECT_EQ(carreira().tecnicos[static_cast<size_t>(CL(campeao).tecnico)].copa, 1);
    EXPECT_EQ(carreira().tecnicos[static_cast<size_t>(CL(vice).tecnico)].copa, 0);
    EXPECT_EQ(CL(campeao).participa[kPartCopa], 0);
    const std::string antes = retrato();
    avancamatamata(kCopa);
    avancacopa(ip);
    EXPECT_EQ(retrato(), antes);
    // Every club but the champion left in some round; only the champion and
    // runner-up were paid.
    int pagos = 0;
    for (const clube_& c : carreira().clubes) pagos += c.caixa != 0;
    EXPECT_EQ(pagos, 2);
}

}  // namespace
}  // namespace q12
