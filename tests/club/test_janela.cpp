// The computer market on the default world: the season-end window and the
// daily trades move players between computer clubs only, at their value,
// within the squad bounds, and never a player on loan.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "career/criacao.h"
#include "career/novojogo.h"
#include "club/leilao.h"
#include "club/mercadocpu.h"
#include "comum/elencos.h"
#include "comum/fixture.h"
#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {
namespace {

class MercadoMundo : public teste::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        poepastajogo(teste::mundopadrao());
        semeiafixo(2012);
        varrecabecalhos();
        OpcoesNovoJogo o;
        o.pais = kBrasil;
        o.paises = {kBrasil, 11};
        o.nhumanos = 1;
        o.formato = 2;
        ASSERT_EQ(iniciajogo(o), "");
        preparaescolhatimes();
        const std::vector<int> primeira = clubesdadivisao(0, 1);
        ASSERT_FALSE(primeira.empty());
        humano = primeira[0];
        ASSERT_EQ(escolhetime(0, humano, "Ana", kBrasil), "");
        const ResultadoCriacao r = criamundo();
        ASSERT_TRUE(r.ok) << r.erro;
        ultimo = ultimoclubemercado();
        ASSERT_GT(ultimo, 100);
        for (int k = 0; k <= ultimo; ++k) elencos.push_back(CL(k).njogadores);
    }

    int64_t caixatotal() const {
        int64_t s = 0;
        for (const clube_& k : carreira().clubes) s += k.caixa;
        return s;
    }
    // Every computer club keeps 16..28 players, or what it had when below.
    ::testing::AssertionResult limites() {
        if (auto r = teste::elencosconferem(); !r) return r;
        for (int k = 0; k <= ultimo; ++k) {
            const int n = CL(k).njogadores;
            const int piso = std::min(16, elencos[static_cast<size_t>(k)]);
            if (n > 28 || n < piso) return ::testing::AssertionFailure() << "club " << k << " holds " << n;
        }
        return ::testing::AssertionSuccess();
    }
    // Some players of computer clubs on loan (no registry needed: the mark is
    // what counts).
    std::vector<int> empresta(int quantos) {
        std::vector<int> v;
        for (int k = 1; k <= ultimo && static_cast<int>(v.size()) < quantos; k += 7) {
            if (CL(k).humano || elenco(k).empty()) continue;
            const int p = elenco(k)[0];
            carreira().jogadores[static_cast<size_t>(p)].emprestimo = 2;
            v.push_back(p);
        }
        return v;
    }
    clube_& CL(int k) { return carreira().clubes[static_cast<size_t>(k)]; }

    int humano = -1, ultimo = -1;
    std::vector<int> elencos;
};

TEST_F(MercadoMundo, JanelaDeFimDeTemporada) {
    Carreira& c = carreira();
    const std::vector<int> emprestados = empresta(20);
    // A club that lost every player takes no part and divides by nothing.
    int vazio = -1;
    for (int k = ultimo; k > 0 && vazio < 0; --k)
        if (!CL(k).humano && k >= c.estado.nclubes) vazio = k;
    ASSERT_GE(vazio, 0);
    for (const int32_t p : std::vector<int32_t>(elenco(vazio).begin(), elenco(vazio).end())) movejogador(p, -1);
    contaposicoes(vazio);
    elencos[static_cast<size_t>(vazio)] = 0;
    const std::vector<int32_t> meus(elenco(humano).begin(), elenco(humano).end());
    const int64_t antes = caixatotal();
    const size_t n0 = c.ultimastransferencias.size();

    const int movidos = janelatransferencias();
    EXPECT_GT(movidos, 20);
    EXPECT_EQ(c.ultimastransferencias.size() - n0, static_cast<size_t>(movidos));
    EXPECT_EQ(caixatotal(), antes);
    EXPECT_TRUE(limites());
    EXPECT_TRUE(elenco(vazio).empty());
    EXPECT_TRUE(std::equal(meus.begin(), meus.end(), elenco(humano).begin(), elenco(humano).end()));
    for (size_t i = n0; i < c.ultimastransferencias.size(); ++i) {
        const transferencia_& t = c.ultimastransferencias[i];
        const jogador_& j = c.jogadores[static_cast<size_t>(t.jogador)];
        EXPECT_FALSE(CL(t.de).humano);
        EXPECT_FALSE(CL(t.para).humano);
        EXPECT_EQ(j.clube, t.para);
        EXPECT_EQ(j.transferidojanela, 1);
        EXPECT_EQ(j.contratadojanela, 1);
        EXPECT_EQ(t.valor, unidades(j.passe));
        // A buyer needs fewer than the limit, so it ends with the limit at most.
        constexpr int kLimite[5] = {3, 4, 4, 8, 4};
        EXPECT_LE(CL(t.para).nposicao[j.posicao], kLimite[j.posicao]);
    }
    for (int p : emprestados) EXPECT_EQ(c.jogadores[static_cast<size_t>(p)].emprestimo, 2);
    for (const transferencia_& t : c.ultimastransferencias)
        for (int p : emprestados) EXPECT_NE(t.jogador, p);

    // The next window does not sell again who was bought in this one.
    std::vector<int> comprados;
    for (size_t i = n0; i < c.ultimastransferencias.size(); ++i)
        comprados.push_back(c.ultimastransferencias[i].jogador);
    const size_t n1 = c.ultimastransferencias.size();
    janelatransferencias();
    for (size_t i = n1; i < c.ultimastransferencias.size(); ++i) {
        const transferencia_& t = c.ultimastransferencias[i];
        if (std::find(comprados.begin(), comprados.end(), t.jogador) == comprados.end()) continue;
        // Only the surplus pass may take him, as the weakest beyond the ideal
        // squad.
        EXPECT_EQ(c.jogadores[static_cast<size_t>(t.jogador)].transferidojanela, 1);
    }
    EXPECT_EQ(caixatotal(), antes);
    EXPECT_TRUE(limites());
}

TEST_F(MercadoMundo, TrocasDiariasEListagensMantemDinheiroEElencos) {
    Carreira& c = carreira();
    const std::vector<int> emprestados = empresta(30);
    listaexcedentes();
    for (int p : emprestados) {
        EXPECT_EQ(c.jogadores[static_cast<size_t>(p)].avenda, 0);
        EXPECT_EQ(c.jogadores[static_cast<size_t>(p)].emprestimo, 2);
    }
    const int64_t antes = caixatotal();
    const size_t n0 = c.ultimastransferencias.size();
    for (int dia = 0; dia < 300; ++dia) transferencias(6);
    EXPECT_GT(c.ultimastransferencias.size() - n0, 30u);
    EXPECT_EQ(caixatotal(), antes);
    EXPECT_TRUE(limites());
    for (size_t i = n0; i < c.ultimastransferencias.size(); ++i) {
        const transferencia_& t = c.ultimastransferencias[i];
        EXPECT_FALSE(CL(t.de).humano);
        EXPECT_FALSE(CL(t.para).humano);
        for (int p : emprestados) ASSERT_NE(t.jogador, p);
    }
    // Computer auction series: a listed, not loaned player to a computer club;
    // no human bids here, so the world's money stays where it was.
    const size_t n1 = c.ultimastransferencias.size();
    int vendidos = 0;
    for (int s = 0; s < 40; ++s) vendidos += leiloescomputador(2, 0.1);
    EXPECT_GT(vendidos, 10);
    EXPECT_EQ(c.ultimastransferencias.size() - n1, static_cast<size_t>(vendidos));
    EXPECT_TRUE(limites());
    for (size_t i = n1; i < c.ultimastransferencias.size(); ++i) {
        const transferencia_& t = c.ultimastransferencias[i];
        EXPECT_FALSE(CL(t.para).humano);
        for (int p : emprestados) ASSERT_NE(t.jogador, p);
    }
    EXPECT_EQ(caixatotal(), antes);
}

}  // namespace
}  // namespace q12
