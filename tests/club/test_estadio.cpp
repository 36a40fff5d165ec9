/*
 * Tests the stadium rules for a two-club career in which club 0 is a human first-division side. It
 * covers per-sector ticket prices and building quotes: cost, duration, per-season capacity
 * ceilings and text-box parsing. It also covers paying for a work and completing it. The Estadio
 * fixture builds the career in SetUp and offers foto(), a snapshot of both clubs' records, their
 * ledgers and the number of works, so refused requests can be shown to change nothing.
 * pedeorcamento or pedeorcamentocaixas fill an Orcamento, iniciaobra charges it and records a
 * work, and concluirObras adds a due work's seats to the capacities.
 */
#include <gtest/gtest.h>

#include <string>

#include "club/estadio.h"
#include "club/financas.h"
#include "club/publico.h"
#include "comum/fixture.h"
#include "data/estado.h"

namespace q12 {
namespace {

class Estadio : public teste::Fixture {
protected:
    void SetUp() override {
        teste::Fixture::SetUp();
        Carreira& c = carreira();
        c.clubes.assign(2, clubevazio());
        c.financas.assign(2, financas_{});
        clube_& cl = c.clubes[0];
        cl.divisao = 1;
        cl.humano = 1;
        // Capacities by sector: kGeral holds 5 000, kArquibancada 38 000 and kCamarote 50. The
        // completion test relies on this when 1 000, 2 000 and 10 seats land at 6 000, 40 000 and
        // 60.
        const int32_t cap[4] = {5000, 38000, 3000, 50};
        std::copy(cap, cap + 4, cl.capacidades);
        const int32_t precos[4] = {10, 15, 25, 80};
        std::copy(precos, precos + 4, cl.precos);
        // Ten million units of cash leave room for the quotes below unless a test lowers it.
        cl.caixa = din(10'000'000);
        // Season 1 sets the capacity ceilings, such as 80 000 for the stands, and hoje anchors
        // each quote's end date.
        c.estado.temporada = 1;
        c.hoje = hoje;
    }
    clube_& C() { return carreira().clubes[0]; }
    // Everything a refused request could change.
    std::string foto() const {
        const Carreira& c = carreira();
        // The records are compared as raw bytes, so a change to any field of either club or ledger
        // shows up; works are compared by count only.
        return std::string(reinterpret_cast<const char*>(c.clubes.data()), c.clubes.size() * sizeof(clube_)) +
               std::string(reinterpret_cast<const char*>(c.financas.data()), c.financas.size() * sizeof(financas_)) +
               std::to_string(c.obras.size());
    }
    static constexpr tdata hoje = 41100;
};

// leinteiro trims surrounding spaces and takes only plain digits. Signs, decimals, inner spaces,
// more digits than the limit and a 20-digit string all give nullopt, and leading zeros count
// toward the limit.
TEST(Entradas, InteiroDeAteNDigitos) {
    struct Caso { const char* texto; int digitos; std::optional<int64_t> esperado; };
    const Caso casos[] = {
        {"", 6, std::nullopt},        {"   ", 6, std::nullopt},     {"abc", 6, std::nullopt},
        {"12a", 6, std::nullopt},     {"-5", 6, std::nullopt},      {"+5", 6, std::nullopt},
        {"1.5", 6, std::nullopt},     {"1 000", 6, std::nullopt},   {"1234567", 6, std::nullopt},
        {"99999999999999999999", 6, std::nullopt},                  {"12345", 4, std::nullopt},
        {"999999", 6, 999999},        {" 42 ", 6, 42},              {"0", 6, 0},
        {"000120", 6, 120},           {"9999", 4, 9999},
    };
    for (const Caso& k : casos) EXPECT_EQ(leinteiro(k.texto, k.digitos), k.esperado) << '"' << k.texto << '"';
}

// kGeral accepts 1 to 100 and kCamarote accepts 0 but not -1. Out-of-range sectors and clubs are
// refused.
TEST_F(Estadio, PrecosNaFaixaDoSetor) {
    struct Caso { int setor; int64_t valor; bool aceito; };
    const Caso casos[] = {
        {kGeral, 1, true},     {kGeral, 0, false},    {kGeral, 100, true},  {kGeral, 101, false},
        {kCamarote, 0, true},  {kCamarote, -1, false}, {kCadeira, 4'000'000'000LL, false},
        {kArquibancada, 37, true}, {4, 10, false},    {-1, 10, false},
    };
    for (const Caso& k : casos) {
        const std::string antes = foto();
        // Out-of-range sectors read no price, since indexing precos with 4 or -1 would leave the
        // array.
        const int32_t velho = k.setor >= 0 && k.setor < 4 ? C().precos[k.setor] : 0;
        EXPECT_EQ(poepreco(0, k.setor, k.valor), k.aceito) << k.setor << " " << k.valor;
        if (k.aceito) {
            EXPECT_EQ(C().precos[k.setor], k.valor);
            // Restore the old price so foto() below matches the snapshot taken before the call.
            C().precos[k.setor] = velho;
        }
        EXPECT_EQ(foto(), antes);
    }
    // Club 5 does not exist in the two-club career.
    EXPECT_FALSE(poepreco(5, kGeral, 10));
}

TEST_F(Estadio, OrcamentosDosCasosDeBorda) {
    Orcamento o;
    // 2 000 stands seats to 40 000: 150 a seat, x4 in the first division, plus the project.
    ASSERT_EQ(pedeorcamento(0, {0, 2000, 0, 0}, o), ResultadoOrcamento::pronto);
    // 2 000 x 150 x 4 = 1 200 000, plus the project fee.
    EXPECT_EQ(o.custo, 2000 * 150 * 4 + kCustoProjeto);
    EXPECT_EQ(o.fim, hoje + 3 + 2);
    // Duration: 1 000 seats take 3 + 1 days, 1 500 seats 3 + round(1.5) = 3 + 2, 2 500 seats 3 + 2.
    struct Duracao { std::array<int64_t, 4> pedido; tdata dias; };
    // The total over all sectors sets the time. A single seat still takes 3 + 1 days, and 3 500
    // seats take 3 + round(3.5) = 3 + 4 = 7.
    const Duracao duracoes[] = {{{1, 0, 0, 0}, 4}, {{1000, 0, 0, 0}, 4}, {{500, 500, 300, 200}, 5},
                                {{1000, 500, 0, 0}, 5}, {{0, 2500, 0, 0}, 5}, {{0, 3500, 0, 0}, 7}};
    for (const Duracao& d : duracoes) {
        ASSERT_EQ(pedeorcamento(0, d.pedido, o), ResultadoOrcamento::pronto);
        EXPECT_EQ(o.fim, hoje + d.dias) << d.pedido[0] << " " << d.pedido[1];
    }
    // Divisions: x3 in the second, x1.5 rounded half to even in the third, x1 below.
    struct Divisao { int divisao; int64_t custo; };
    // At 10 000 seats a kGeral seat costs 75, so 100 seats cost 7 500 times the division factor:
    // 22 500, 11 250, 7 500 and 7 500.
    const Divisao divisoes[] = {{2, 3 * 75 * 100}, {3, 11250 + 0}, {4, 75 * 100}, {0, 75 * 100}};
    for (const Divisao& d : divisoes) {
        C().divisao = d.divisao;
        // An all-zero request is refused as vazio whatever the division.
        ASSERT_EQ(pedeorcamento(0, {0, 0, 0, 0}, o), ResultadoOrcamento::vazio);
        C().capacidades[kGeral] = 10000;
        ASSERT_EQ(pedeorcamento(0, {100, 0, 0, 0}, o), ResultadoOrcamento::pronto);
        EXPECT_EQ(o.custo - kCustoProjeto, d.custo) << d.divisao;
    }
    // Half to even: 75 x 1.5 = 112.5 -> 112, 225 x 1.5 = 337.5 -> 338.
    C().divisao = 3;
    ASSERT_EQ(pedeorcamento(0, {1, 0, 0, 0}, o), ResultadoOrcamento::pronto);
    EXPECT_EQ(o.custo - kCustoProjeto, 112);
    ASSERT_EQ(pedeorcamento(0, {3, 0, 0, 0}, o), ResultadoOrcamento::pronto);
    EXPECT_EQ(o.custo - kCustoProjeto, 338);
    C().capacidades[kGeral] = 29999;
    C().divisao = 1;
    // Season 20 raises the kGeral ceiling to 30 000, so one seat on top of 29 999 is allowed; in
    // season 1 that ceiling is 18 000.
    carreira().estado.temporada = 20;
    ASSERT_EQ(pedeorcamento(0, {1, 0, 0, 0}, o), ResultadoOrcamento::pronto);
    EXPECT_EQ(o.custo - kCustoProjeto, 200 * 4);  // the 30 000th seat keeps the last band's price
}

TEST_F(Estadio, CapacidadeMaximaDaTemporada) {
    // First season: the stands stop at 80 000.
    C().capacidades[kArquibancada] = 79000;
    Orcamento o;
    const std::string antes = foto();
    // 79 000 + 1 001 passes the 80 000 ceiling. A six-digit request fails the same way rather than
    // as invalid, and neither changes foto().
    EXPECT_EQ(pedeorcamento(0, {0, 1001, 0, 0}, o), ResultadoOrcamento::semtecnologia);
    EXPECT_EQ(pedeorcamento(0, {0, 999999, 0, 0}, o), ResultadoOrcamento::semtecnologia);
    EXPECT_EQ(foto(), antes);
    // 79 000 + 1 000 reaches the ceiling exactly and is allowed.
    EXPECT_EQ(pedeorcamento(0, {0, 1000, 0, 0}, o), ResultadoOrcamento::pronto);
    struct Caso { int temporada, setor; int32_t maximo; };
    const Caso casos[] = {{1, kGeral, 18000}, {2, kArquibancada, 100000}, {5, kCamarote, 500}, {6, kCamarote, 600},
                          {9, kGeral, 22000}, {10, kArquibancada, 120000}, {19, kCamarote, 700}, {20, kGeral, 30000},
                          {45, kArquibancada, 125000}, {3, kCadeira, 10000}};
    // Ceilings grow with the season in steps per sector; for the stands: 80 000 in season 1, 100
    // 000 in 2, 120 000 in 10 and 125 000 in 45.
    for (const Caso& k : casos) EXPECT_EQ(capacidademaxima(k.temporada, k.setor), k.maximo) << k.temporada;
}

TEST_F(Estadio, CaixasDeExpansaoInvalidasNaoMudamNada) {
    Orcamento o;
    const std::string antes = foto();
    const std::array<std::string_view, 4> invalidas[] = {
        {"", "", "", ""}, {"abc", "-500", "1e3", " "}, {"1234567", "0", "", ""}, {"", "", "", "12345"}};
    for (const auto& caixas : invalidas) {
        EXPECT_EQ(pedeorcamentocaixas(0, caixas, o), ResultadoOrcamento::vazio) << caixas[0] << "|" << caixas[1];
        EXPECT_EQ(foto(), antes);
    }
    // A huge but well-formed number meets the engineers.
    EXPECT_EQ(pedeorcamentocaixas(0, {"999999", "", "", ""}, o), ResultadoOrcamento::semtecnologia);
    // Invalid boxes beside a good one count as nothing.
    ASSERT_EQ(pedeorcamentocaixas(0, {"xyz", "2000", "-3", ""}, o), ResultadoOrcamento::pronto);
    // Only the valid box contributes; the invalid ones become zero instead of rejecting the quote.
    EXPECT_EQ(o.adicoes, (std::array<int32_t, 4>{0, 2000, 0, 0}));
    EXPECT_EQ(foto(), antes);
}

TEST_F(Estadio, ObraPagaEConcluida) {
    Carreira& c = carreira();
    Orcamento o;
    ASSERT_EQ(pedeorcamento(0, {1000, 2000, 0, 10}, o), ResultadoOrcamento::pronto);
    // Not enough cash: nothing paid or recorded.
    C().caixa = din(o.custo - 1);
    const std::string antes = foto();
    EXPECT_EQ(iniciaobra(0, o), ResultadoObra::semdinheiro);
    EXPECT_EQ(foto(), antes);
    // Exactly enough.
    C().caixa = din(o.custo);
    ASSERT_EQ(iniciaobra(0, o), ResultadoObra::iniciada);
    // Paying the full cost leaves exactly zero and books the same amount on the ledger's stadium
    // line.
    EXPECT_EQ(C().caixa, 0);
    EXPECT_EQ(c.financas[0].estadio, o.custo);
    ASSERT_NE(obraaberta(0), nullptr);
    EXPECT_EQ(obraaberta(0)->fim, o.fim);
    // Club 1 has no work, so it gets nullptr.
    EXPECT_EQ(obraaberta(1), nullptr);
    // One work at a time.
    C().caixa = din(o.custo);
    // A second quote while one is open is refused and records nothing.
    EXPECT_EQ(iniciaobra(0, o), ResultadoObra::emandamento);
    EXPECT_EQ(c.obras.size(), 1u);
    // Before its end nothing arrives; a hub opening after it (the manager was
    // away on the day itself) completes it, once.
    c.hoje = o.fim - 1;
    EXPECT_FALSE(concluirObras(0));
    EXPECT_EQ(C().capacidades[kGeral], 5000);
    // Six days past fim still completes the work; club 1 has nothing to complete.
    c.hoje = o.fim + 6;
    EXPECT_FALSE(concluirObras(1));
    EXPECT_TRUE(concluirObras(0));
    // Each sector gains its addition: 5 000 + 1 000, 38 000 + 2 000 and 50 + 10.
    EXPECT_EQ(C().capacidades[kGeral], 6000);
    EXPECT_EQ(C().capacidades[kArquibancada], 40000);
    EXPECT_EQ(C().capacidades[kCamarote], 60);
    // The work is now closed, so a second call adds nothing.
    EXPECT_FALSE(concluirObras(0));
    EXPECT_EQ(C().capacidades[kGeral], 6000);
    EXPECT_EQ(obraaberta(0), nullptr);
    EXPECT_EQ(c.obras.size(), 1u);  // closed works stay listed
    // A quote for nothing starts nothing.
    EXPECT_EQ(iniciaobra(0, Orcamento{}), ResultadoObra::invalida);
}

TEST_F(Estadio, UmaObraPorAbertura) {
    Carreira& c = carreira();
    // Two due works (as a loaded career could hold): one per hub opening.
    for (int k = 0; k < 2; ++k) {
        obra_ w{};
        w.clube = 0;
        w.fim = hoje - 1;
        w.adicoes[kGeral] = 100;
        w.aberta = 1;
        c.obras.push_back(w);
    }
    // Both works ended yesterday and add 100 kGeral seats each. Each call applies one, so the
    // capacity goes 5 000, 5 100, 5 200, and then nothing is due.
    EXPECT_TRUE(concluirObras(0));
    EXPECT_EQ(C().capacidades[kGeral], 5100);
    EXPECT_TRUE(concluirObras(0));
    EXPECT_EQ(C().capacidades[kGeral], 5200);
    EXPECT_FALSE(concluirObras(0));
}

}  // namespace
}  // namespace q12
