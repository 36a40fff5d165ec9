#include <gtest/gtest.h>

#include <vector>

#include "career/ciclo.h"
#include "career/criacao.h"
#include "career/novojogo.h"
#include "club/financas.h"
#include "comum/fixture.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/decisoes.h"
#include "career/diadejogo.h"

namespace q12 {
namespace {

class FinancasTemporada : public teste::Fixture {
protected:
    void TearDown() override {
        poedecisoes(nullptr);
        teste::Fixture::TearDown();
    }
};

// A whole seeded season of one country: every club's cash moves exactly by
// its ledger lines, and the gate line is the sum of its home gates.
TEST_F(FinancasTemporada, CaixaAndaComOLivroAteOFim) {
    poepastajogo(teste::mundopadrao());
    semeiafixo(11);
    varrecabecalhos();
    OpcoesNovoJogo o;
    o.paises = {195};
    o.formato = 2;
    ASSERT_EQ(iniciajogo(o), "");
    preparaescolhatimes();
    ASSERT_EQ(escolhetime(0, carreira().paises[0].divisoes[0][0], "Ana", 29), "");
    const auto criado = criamundo();
    ASSERT_TRUE(criado.ok) << criado.erro;
    poedecisoes(nullptr);
    Carreira& c = carreira();
    const int n = c.estado.nclubes;
    std::vector<int64_t> inicio(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) inicio[static_cast<size_t>(i)] = c.clubes[static_cast<size_t>(i)].caixa;

    bool hub = criado.tela == PrimeiraTela::hub;
    int dias = 0;
    while (c.estado.tipodia != kNada && dias < 400) {
        if (hub)
            for (Turno t = abrehub(); t.humano >= 0; t = proximoturno()) {
                segundolotehub(t.lote);
                // A board that never sacks him: one club's chart covers the season.
                c.clubes[static_cast<size_t>(t.clube)].diretoria = 100;
            }
        preparadiadejogo();
        joga_dia_inteiro();
        ++dias;
        const PosDia p = posdia();
        if (p.tela == TelaSeguinte::fimtemporada) break;
        hub = p.depois != TelaSeguinte::diadejogo;
    }
    ASSERT_EQ(c.estado.tipodia, kNada);

    std::vector<int64_t> gates(static_cast<size_t>(n), 0);
    int jogados = 0;
    for (const jogo_& j : c.tabela) {
        if (!j.jogado || j.mandante < 0 || j.mandante >= n) continue;
        ++jogados;
        EXPECT_GT(j.publico, 0);
        EXPECT_GT(j.renda, 0);
        if (j.tipo == kCopa) {
            gates[static_cast<size_t>(j.mandante)] += j.renda / 2;
            gates[static_cast<size_t>(j.visitante)] += j.renda / 2;
        } else {
            gates[static_cast<size_t>(j.mandante)] += j.renda;
        }
    }
    ASSERT_GT(jogados, 100);
    int pagaram = 0, contratacoes = 0;
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const Livro l = livrocaixa(i);
        const financas_& f = c.financas[static_cast<size_t>(i)];
        EXPECT_EQ(f.ingressos, gates[static_cast<size_t>(i)]);
        EXPECT_EQ(f.emprestimobanco, 0);  // nobody borrowed: no interest outside the lines
        // Each line holds only what its name says; a hire's new cash is apart.
        EXPECT_EQ(f.diversos, 0);
        if (!c.clubes[static_cast<size_t>(i)].humano) {
            EXPECT_EQ(f.patrocinio, 0);
        }
        contratacoes += l.acerto != 0;
        EXPECT_EQ(c.clubes[static_cast<size_t>(i)].caixa - inicio[static_cast<size_t>(i)], din(l.saldo + l.acerto));
        pagaram += f.salarios > 0;
    }
    EXPECT_GE(pagaram, 20);  // every league club paid its Sunday wages
    EXPECT_GT(contratacoes, 0);  // the season had hires, so the reset was met
    // The human club's chart has a point for every day it saw.
    const int humano = c.estado.clubeshumanos[0];
    EXPECT_GE(static_cast<int>(pontoscaixa(humano).size()), dias / 2);
}

}  // namespace
}  // namespace q12
