/*
 * Tests publicoPartida, which returns the crowd in each of four sectors for host club 0 against
 * visitor club 1, given a competition type and a context. The fixture builds two first-division
 * clubs in different countries, with large grounds and division reference prices. publico()
 * reseeds before every call, so two calls differ only in the input the test changed. Tests that
 * need exact figures queue 64 zero draws with poesorteios and clear the queue afterwards, which
 * makes each sector exactly a percentage of its seats.
 */
#include <gtest/gtest.h>

#include <vector>

#include "club/publico.h"
#include "comum/fixture.h"
#include "data/aleatorio.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {
namespace {

// Two clubs of different countries with large stadiums and reference prices.
class Publico : public teste::Fixture {
protected:
    void SetUp() override {
        teste::Fixture::SetUp();
        Carreira& c = carreira();
        // Row d of the 5×4 table becomes the reference prices of division d. Both clubs are in
        // division 1, so they copy row 1 and start exactly at their reference.
        const int32_t precos[5][4] = {{3, 12, 15, 25}, {10, 15, 25, 80}, {7, 13, 20, 70}, {5, 12, 17, 40}, {3, 12, 15, 30}};
        std::copy(&precos[0][0], &precos[0][0] + 20, &c.precosdivisao[0][0]);
        c.clubes.assign(2, clubevazio());
        for (int i = 0; i < 2; ++i) {
            clube_& cl = c.clubes[static_cast<size_t>(i)];
            // Countries 10 and 11 differ, which keeps the match out of any same-country rule
            // unless a test sets it.
            cl.pais = 10 + i;
            cl.divisao = 1;
            cl.nivel = 15;
            cl.torcida = 60;
            const int32_t cap[4] = {20000, 60000, 8000, 400};
            std::copy(cap, cap + 4, cl.capacidades);
            std::copy(precos[1], precos[1] + 4, cl.precos);
        }
        c.estado.formato = 4;
        // Round 5 matters: the league's first round uses 50 % where round 5 gives 48 %.
        c.estado.rodadaliga = 5;
        c.estado.turnoliga = 1;
    }
    clube_& H() { return carreira().clubes[0]; }
    clube_& V() { return carreira().clubes[1]; }
    // Reseeding on each call gives repeated calls the same draws, so a change in the result comes
    // only from the altered club field.
    std::array<int32_t, 4> publico(int tipo, ContextoPublico ctx = {}, uint64_t semente = 3) {
        semeiafixo(semente);
        return publicoPartida(0, 1, tipo, ctx);
    }
    // p % of a capacity, rounded half to even as the rules do.
    static int32_t pct(double p, int32_t cap) { return static_cast<int32_t>(arredonda(p * cap / 100.0)); }
};

TEST_F(Publico, PrecoDoMandanteHumanoMudaOPublico12PorCentoPorUnidade) {
    H().humano = 1;
    // The reference run uses the human host's own prices, which equal the division reference.
    const auto referencia = publico(kLiga);
    ASSERT_GT(referencia[kArquibancada], 1000);
    // Two units below the reference: 24 % more, the same draws otherwise.
    H().precos[kArquibancada] -= 2;
    const auto barato = publico(kLiga);
    EXPECT_EQ(barato[kArquibancada],
              referencia[kArquibancada] + static_cast<int32_t>(arredonda(referencia[kArquibancada] * 0.24)));
    EXPECT_EQ(barato[kGeral], referencia[kGeral]);
    // Nine above: the 108 % cut empties the sector, then its floor applies.
    H().precos[kArquibancada] += 2 + 9;
    for (uint64_t s = 1; s <= 50; ++s) {
        const auto caro = publico(kLiga, {}, s);
        EXPECT_GE(caro[kArquibancada], 50);
        EXPECT_LT(caro[kArquibancada], 250);
    }
    // Far below the reference the sector fills up to its seats, never beyond.
    H().precos[kArquibancada] = 0;
    H().precos[kCamarote] = 0;
    const auto lotado = publico(kLiga);
    // With the price at 0 the camarote fills to exactly its capacity, and the arquibancada never
    // exceeds its own.
    EXPECT_EQ(lotado[kCamarote], H().capacidades[kCamarote]);
    EXPECT_LE(lotado[kArquibancada], H().capacidades[kArquibancada]);
    // A computer host's prices change nothing.
    H().humano = 0;
    EXPECT_EQ(publico(kLiga), referencia);
}

TEST_F(Publico, QuartaDivisaoNaLigaNaoEncheOEstadioGrande) {
    H().divisao = V().divisao = 4;
    H().capacidades[kArquibancada] = 40000;
    H().torcida = 100;
    // A weaker host in a Brazilian derby: far more than the seats allowed.
    H().nivel = 3;
    H().pais = V().pais = kBrasil;
    H().estado = V().estado = 25;
    for (uint64_t s = 1; s <= 100; ++s) {
        const auto a = publico(kLiga, {}, s);
        EXPECT_GE(a[kArquibancada], 13000) << s;
        EXPECT_LE(a[kArquibancada], 14999) << s;
    }
    // The cup lets the whole stadium be used.
    for (uint64_t s = 1; s <= 20; ++s) EXPECT_GT(publico(kCopa, {1, false}, s)[kArquibancada], 15000) << s;
}

// With every draw 0 and prices at the reference, each sector holds exactly
// the competition's base percentage of its seats.
TEST_F(Publico, PercentuaisBasePorCompeticao) {
    struct Caso {
        const char* nome;
        int tipo;
        ContextoPublico ctx;
        int formato, dh, dv, torcida, rodada;
        bool mesmopais;
        double pct;  // of every sector
    };
    // Each row sets the host and visitor divisions, the torcida, the league round and whether both
    // clubs share a country. The host's prices are reset to its division's reference, so price
    // adds nothing to the result.
    const Caso casos[] = {
        {"liga 1a rodada", kLiga, {}, 4, 1, 1, 60, 1, false, 50},
        {"liga", kLiga, {}, 4, 1, 1, 60, 5, false, 48},                  // 0.8 T
        {"copa r1 pequeno x grande", kCopa, {1, false}, 4, 3, 1, 60, 5, false, 65},
        {"copa r1 grande x pequeno", kCopa, {1, false}, 4, 1, 4, 60, 5, false, 40},
        {"copa r3 grandes", kCopa, {3, false}, 4, 2, 1, 60, 5, false, 90},
        {"copa r2 formato 2", kCopa, {2, false}, 2, 5, 1, 60, 5, false, 90},
        {"copa sem faixa", kCopa, {2, false}, 4, 3, 3, 60, 5, false, 30},  // 0.5 T
        {"estadual base", kEstadual, {1, false}, 4, 3, 3, 60, 5, false, 30},
        {"estadual grande recebe", kEstadual, {1, false}, 4, 1, 1, 60, 5, false, 70},
        {"estadual grande x pequeno", kEstadual, {1, false}, 4, 1, 4, 60, 5, false, 12},  // 0.2 T
        {"estadual reta final", kEstadual, {6, false}, 4, 3, 3, 60, 5, false, 70},
        {"recopa sem reta final", kRecopa, {6, false}, 4, 3, 3, 60, 5, false, 30},
        {"inter1 grupos europa T60", kInter1, {2, true}, 4, 1, 1, 60, 5, false, 40},
        {"inter1 final sul T60", kInter1, {7, false}, 4, 1, 1, 60, 5, false, 80},
        {"inter1 semi europa T90", kInter1, {6, true}, 4, 1, 1, 90, 5, false, 80},
        {"inter1 acabada T40", kInter1, {8, true}, 4, 1, 1, 40, 5, false, 80},
        {"inter2 oitavas sul outro pais T40", kInter2, {4, false}, 4, 1, 1, 40, 5, false, 30},
        {"inter2 quartas europa mesmo pais T90", kInter2, {5, true}, 4, 1, 1, 90, 5, true, 45},
        {"inter2 final europa outro pais T70", kInter2, {7, true}, 4, 1, 1, 70, 5, false, 75},
        {"amistoso outro pais", kLivre, {}, 4, 1, 2, 60, 5, false, 5},     // D1 host, D2+ visitor
        {"amistoso mesmo pais", kLivre, {}, 4, 2, 2, 60, 5, true, 12},     // 0.2 T
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        Carreira& c = carreira();
        c.estado.formato = k.formato;
        c.estado.rodadaliga = k.rodada;
        H().divisao = k.dh;
        V().divisao = k.dv;
        H().torcida = k.torcida;
        // The visitor gets the host's country or the next one, depending on the row.
        V().pais = k.mesmopais ? H().pais : H().pais + 1;
        std::copy(c.precosdivisao[k.dh], c.precosdivisao[k.dh] + 4, H().precos);
        // Capacities every division lets through.
        const int32_t cap[4] = {2000, 10000, 800, 100};
        std::copy(cap, cap + 4, H().capacidades);
        poesorteios(std::vector<int>(64, 0));
        const auto a = publicoPartida(0, 1, k.tipo, k.ctx);
        // Clearing the queue lets later code draw normally.
        poesorteios({});
        EXPECT_EQ(a[kGeral], pct(k.pct, 2000));
        EXPECT_EQ(a[kArquibancada], pct(k.pct, 10000));
        EXPECT_EQ(a[kCadeira], pct(k.pct, 800));
        EXPECT_EQ(a[kCamarote], pct(k.pct, 100));
    }
}

TEST_F(Publico, AjustesDaLiga) {
    poesorteios(std::vector<int>(64, 0));
    const auto base = publicoPartida(0, 1, kLiga, {});
    // A weaker host draws 15 % more in geral and arquibancada.
    H().nivel = 10;
    poesorteios(std::vector<int>(64, 0));
    const auto fraco = publicoPartida(0, 1, kLiga, {});
    EXPECT_EQ(fraco[kGeral] - base[kGeral], pct(15, H().capacidades[kGeral]));
    EXPECT_EQ(fraco[kArquibancada] - base[kArquibancada], pct(15, H().capacidades[kArquibancada]));
    EXPECT_EQ(fraco[kCadeira], base[kCadeira]);
    // A Brazilian derby of one state.
    H().nivel = V().nivel;
    H().pais = V().pais = kBrasil;
    H().estado = V().estado = 25;
    poesorteios(std::vector<int>(64, 0));
    const auto classico = publicoPartida(0, 1, kLiga, {});
    poesorteios({});
    EXPECT_EQ(classico[kGeral] - base[kGeral], pct(25, H().capacidades[kGeral]));
    EXPECT_EQ(classico[kArquibancada] - base[kArquibancada], pct(35, H().capacidades[kArquibancada]));
    EXPECT_EQ(classico[kCadeira] - base[kCadeira], pct(10, H().capacidades[kCadeira]));
    EXPECT_EQ(classico[kCamarote], base[kCamarote]);
}

TEST_F(Publico, PisosDosSetoresNuncaPassamDosLugares) {
    // A tiny ground: nearly no supporters, a few seats per sector.
    H().torcida = 0;
    const int32_t cap[4] = {30, 60, 5, 0};
    std::copy(cap, cap + 4, H().capacidades);
    // With a torcida of 0, four competition types and 20 seeds must never produce a negative crowd
    // or more than the seats, even where the floors apply.
    for (int tipo : {kLiga, kEstadual, kLivre, kInter1}) {
        for (uint64_t s = 1; s <= 20; ++s) {
            const auto a = publico(tipo, {1, false}, s);
            for (int i = 0; i < kSetores; ++i) {
                EXPECT_GE(a[static_cast<size_t>(i)], 0);
                EXPECT_LE(a[static_cast<size_t>(i)], cap[i]) << tipo << " " << i;
            }
        }
    }
    // Thin crowds in a big ground are raised to the floors.
    const int32_t grande[4] = {20000, 60000, 8000, 400};
    std::copy(grande, grande + 4, H().capacidades);
    // In the big ground with zero draws and no supporters, three sectors are raised to a floor of
    // 50 while the camarote stays at 0.
    poesorteios(std::vector<int>(64, 0));
    const auto a = publicoPartida(0, 1, kLiga, {});
    poesorteios({});
    EXPECT_EQ(a[kGeral], 50);
    EXPECT_EQ(a[kArquibancada], 50);
    EXPECT_EQ(a[kCadeira], 50);
    EXPECT_EQ(a[kCamarote], 0);
}

TEST_F(Publico, ClubesInvalidosETiposSemPublico) {
    // Host -1 and visitor 2 are outside the two clubs, so the result is all zero. The four
    // tournament types below also produce no crowd.
    EXPECT_EQ(publicoPartida(-1, 1, kLiga, {}), (std::array<int32_t, 4>{}));
    EXPECT_EQ(publicoPartida(0, 2, kLiga, {}), (std::array<int32_t, 4>{}));
    for (int tipo : {kMundial, kCopaMundo, kCopaAmerica, kEurocopa})
        EXPECT_EQ(publicoPartida(0, 1, tipo, {}), (std::array<int32_t, 4>{})) << tipo;
}

}  // namespace
}  // namespace q12
