// A whole seeded season of the default world with the daily market steps
// running and two humans trading every hub turn: money, squads, loans and
// wage bills stay consistent after every step.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "career/ciclo.h"
#include "career/criacao.h"
#include "career/novojogo.h"
#include "club/busca.h"
#include "club/emprestimos.h"
#include "club/mercado.h"
#include "comum/elencos.h"
#include "comum/fixture.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/decisoes.h"
#include "career/diadejogo.h"

namespace q12 {
namespace {

// Answers the market's questions at random (its own generator, so the game's
// draws stay the game's).
struct DecisoesAoAcaso : DecisoesAutomaticas {
    std::mt19937 g{11};
    int perguntas = 0, sims = 0;
    bool sorteia() {
        ++perguntas;
        const bool s = g() % 2 == 0;
        sims += s;
        return s;
    }
    bool vendeaohumano(int, int, int64_t, bool) override { return sorteia(); }
    bool propostacompra(int, int, int64_t, bool) override { return sorteia(); }
    bool pedidoemprestimo(int, int, int, bool) override { return sorteia(); }
};

// Whole units of every ledger line that moves cash with its sign, and the
// cash a hire set anew; the weekly bill and the latest interest are figures,
// not bookings.
int64_t somalinhas(const financas_& f) {
    return static_cast<int64_t>(f.ingressos) + f.vendajogadores + f.premios + f.patrocinio + f.emprestimobanco -
           f.salarios - f.estadio - f.comprajogadores - f.multarescisao - f.diversos + f.acertotecnico;
}

class TemporadaMercado : public teste::Fixture {
protected:
    void TearDown() override {
        poedecisoes(nullptr);
        Fixture::TearDown();
    }

    ::testing::AssertionResult consistente() {
        const Carreira& c = carreira();
        if (auto r = teste::elencosconferem(); !r) return r;
        std::vector<int> abertos(c.jogadores.size(), 0);
        for (const emprestimo_& e : c.emprestimos)
            if (e.jogador > 0) ++abertos[static_cast<size_t>(e.jogador)];
        for (size_t i = 1; i < c.jogadores.size(); ++i) {
            const jogador_& j = c.jogadores[i];
            const int esperado = j.emprestimo == 2 ? 1 : 0;
            if (abertos[i] != esperado)
                return ::testing::AssertionFailure() << "player " << i << " emprestimo " << j.emprestimo << " with "
                                                     << abertos[i] << " open loans";
        }
        for (size_t k = 0; k < c.clubes.size(); ++k) {
            const clube_& cl = c.clubes[k];
            const auto e = elenco(static_cast<int>(k));
            std::array<int, 5> n{};
            int64_t folha = 0;
            for (const int32_t p : e) {
                const jogador_& j = c.jogadores[static_cast<size_t>(p)];
                ++n[static_cast<size_t>(j.posicao)];
                folha += arredonda(static_cast<double>(j.salario) / kEscalaDinheiro);
            }
            if (cl.njogadores != static_cast<int>(e.size()) || !std::equal(n.begin(), n.end(), cl.nposicao))
                return ::testing::AssertionFailure() << "club " << k << " counts " << cl.njogadores << " for " << e.size();
            if (cl.njogadores > kMaxElenco) return ::testing::AssertionFailure() << "club " << k << " holds " << cl.njogadores;
            if (k < c.financas.size() && c.financas[k].salariosemanal != folha)
                return ::testing::AssertionFailure() << "club " << k << " wage bill " << c.financas[k].salariosemanal
                                                     << " for " << folha;
        }
        return ::testing::AssertionSuccess();
    }

    // A few deals for the human's club: listing, loans, offers, buy-outs.
    void negocia(int clube, std::mt19937& g, int& compras) {
        const Carreira& c = carreira();
        const auto meus = std::vector<int32_t>(elenco(clube).begin(), elenco(clube).end());
        if (meus.empty()) return;
        const int meu = meus[g() % meus.size()];
        switch (g() % 6) {
            case 0: listarJogador(meu, arredonda(static_cast<double>(c.jogadores[static_cast<size_t>(meu)].passe) / kEscalaDinheiro)); break;
            case 1: porParaEmprestimo(meu); break;
            case 2: {
                FiltroBusca f;
                f.emprestimo = true;  // offered for loan
                const auto v = buscajogadores(f);
                if (!v.empty()) pegarPorEmprestimo(v[g() % v.size()], clube);
                break;
            }
            case 3:
                if (c.jogadores[static_cast<size_t>(meu)].emprestimo == 2) g() % 2 ? cancelarEmprestimo(meu) : comprarEmprestado(meu);
                break;
            default: {
                const int vendedor = static_cast<int>(g() % static_cast<unsigned>(c.estado.nclubes));
                const auto deles = elenco(vendedor);
                if (deles.empty()) break;
                const int alvo = deles[g() % deles.size()];
                const int64_t valor = arredonda(static_cast<double>(c.jogadores[static_cast<size_t>(alvo)].passe) / kEscalaDinheiro);
                Negocio n = fazerOferta(alvo, clube, valor * 5 / 2);
                if (n.desfecho == Desfecho::aumento) aceitaraumento(n);
                compras += J(alvo).clube == clube;
            }
        }
    }
    const jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
};

TEST_F(TemporadaMercado, InvariantesAoLongoDaTemporada) {
    poepastajogo(teste::mundopadrao());
    semeiafixo(2012);
    varrecabecalhos();
    OpcoesNovoJogo o;
    o.pais = kBrasil;
    o.paises = {kBrasil, 11};
    o.nhumanos = 2;
    o.formato = 2;
    ASSERT_EQ(iniciajogo(o), "");
    preparaescolhatimes();
    const std::vector<int> primeira = clubesdadivisao(0, 1);
    ASSERT_GE(primeira.size(), 2u);
    ASSERT_EQ(escolhetime(0, primeira[0], "Ana", kBrasil), "");
    ASSERT_EQ(escolhetime(1, primeira[5], "Bia", kBrasil), "");
    const ResultadoCriacao r = criamundo();
    ASSERT_TRUE(r.ok) << r.erro;
    DecisoesAoAcaso dec;
    poedecisoes(&dec);
    Carreira& c = carreira();
    ASSERT_TRUE(consistente());
    std::mt19937 g(5);
    int compras = 0, dias = 0;
    bool hub = r.tela == PrimeiraTela::hub;
    while (c.estado.tipodia != kNada && dias < 400) {
        SCOPED_TRACE(testing::Message() << "day " << c.estado.diaatual);
        // The hub phase books only market money: every club's cash moves by
        // exactly its ledger lines, and a seller's sales line by the prices
        // of the moves away from it.
        std::vector<int64_t> caixas, linhas, vendas;
        for (size_t k = 0; k < c.clubes.size(); ++k) {
            caixas.push_back(c.clubes[k].caixa);  // fixed point: whole units truncate differently across 0
            linhas.push_back(k < c.financas.size() ? somalinhas(c.financas[k]) : 0);
            vendas.push_back(k < c.financas.size() ? c.financas[k].vendajogadores : 0);
        }
        const size_t movimentos = c.ultimastransferencias.size();
        if (hub)
            for (Turno t = abrehub(); t.humano >= 0; t = proximoturno()) {
                segundolotehub(t.lote);
                for (int n = 0; n < 3; ++n) negocia(t.clube, g, compras);
                ASSERT_TRUE(consistente());
            }
        std::vector<int64_t> vendido(c.clubes.size(), 0);
        for (size_t i = movimentos; i < c.ultimastransferencias.size(); ++i) {
            const transferencia_& t = c.ultimastransferencias[i];
            if (t.de >= 0) vendido[static_cast<size_t>(t.de)] += t.valor;
        }
        for (size_t k = 0; k < c.financas.size(); ++k) {
            // Exact amounts: whole units truncated on both sides of zero would differ by one.
            ASSERT_EQ(c.clubes[k].caixa - caixas[k], din(somalinhas(c.financas[k]) - linhas[k])) << "club " << k;
            ASSERT_EQ(c.financas[k].vendajogadores - vendas[k], vendido[k]) << "club " << k;
        }
        preparadiadejogo();
        joga_dia_inteiro();
        const PosDia p = posdia();
        ASSERT_TRUE(consistente());
        ++dias;
        if (p.tela == TelaSeguinte::fimtemporada) break;
        hub = p.depois != TelaSeguinte::diadejogo;
    }
    EXPECT_EQ(c.estado.tipodia, kNada);
    // The season really traded: purchases, sales, loans both ways and answers.
    int vendas = 0, emprestimos = 0;
    for (const transferencia_& t : c.ultimastransferencias) {
        const bool humano = c.clubes[static_cast<size_t>(t.de)].humano;
        vendas += humano && t.valor > 0;
        emprestimos += t.valor == 0;
    }
    EXPECT_GT(compras, 3);
    EXPECT_GT(vendas, 3);
    EXPECT_GT(emprestimos, 3);
    EXPECT_GT(dec.perguntas, 3);
    EXPECT_GT(dec.sims, 0);
    EXPECT_FALSE(c.emprestimos.empty());
}

}  // namespace
}  // namespace q12
