// A new career over the default world with every option on, walked through
// its first days: each step the core has built leaves its mark, whatever the
// test program happens to link.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "career/ciclo.h"
#include "career/criacao.h"
#include "career/novojogo.h"
#include "comum/elencos.h"
#include "comum/fixture.h"
#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/dia_comum.h"
#include "career/diadejogo.h"
#include "match/escalacao.h"

namespace q12::teste {
namespace {

class Passos : public Fixture {
protected:
    void TearDown() override {
        poedecisoes(nullptr);
        Fixture::TearDown();
    }
};

int64_t somatotais(const std::vector<contagem_>& v) {
    return std::accumulate(v.begin(), v.end(), int64_t{0}, [](int64_t s, const contagem_& x) { return s + x.total; });
}

TEST_F(Passos, PrimeirosDiasComTodasAsOpcoes) {
    poepastajogo(mundopadrao());
    semeiafixo(2012);
    varrecabecalhos();
    OpcoesNovoJogo o;
    o.pais = kBrasil;
    o.paises = {kBrasil, 11};
    o.nhumanos = 2;
    o.formato = 2;
    o.copa = o.estadual = o.inter1 = o.inter2 = o.copamundo = o.eurocopa = o.copaamerica = true;
    ASSERT_EQ(iniciajogo(o), "");
    preparaescolhatimes();
    // Brazil's clubs: they play the state days that open the season.
    const std::vector<int> primeira = clubesdadivisao(indicepais(kBrasil), 1);
    ASSERT_GE(primeira.size(), 2u);
    ASSERT_EQ(escolhetime(0, primeira[0], "Ana", kBrasil), "");
    ASSERT_EQ(escolhetime(1, primeira[1], "Bia", kBrasil), "");
    const ResultadoCriacao r = criamundo();
    ASSERT_TRUE(r.ok) << r.erro;
    Carreira& c = carreira();
    c.estado.opescalacao = 1;
    c.estado.opcontrato = 1;
    c.estado.opintervalo = 1;
    EXPECT_TRUE(elencosconferem());
    for (int h : {primeira[0], primeira[1]}) EXPECT_GT(c.clubes[static_cast<size_t>(h)].disponiveis, 0);

    int diasjogados = 0, linhasconfirmadas = 0;
    // Days of competitions not built yet have no matches: walk on to five that do.
    for (int passo = 0; passo < 60 && diasjogados < 5 && c.estado.diaatual < kDiasCalendario; ++passo) {
        const int tipo = c.estado.tipodia;
        SCOPED_TRACE(testing::Message() << "day " << c.estado.diaatual << " type " << tipo);
        // Every human whose turn comes sees his available players and confirms a line-up.
        for (Turno t = abrehub(); t.humano >= 0; t = proximoturno()) {
            EXPECT_GT(c.clubes[static_cast<size_t>(t.clube)].disponiveis, 0);
            EXPECT_TRUE(segundolotehub(t.lote));
            const Confirmacao k = confirma_escalacao(t.clube, preenche_camisas(t.clube, 4, tipo), tipo);
            ASSERT_GE(k.escalacao, 0) << k.erro;
            ++linhasconfirmadas;
            Camisas salvas;
            EXPECT_TRUE(restaura_escalacao(t.clube, tipo, salvas));
        }
        preparadiadejogo();
        const std::vector<int> clubes = clubesdodia();
        // Tired squads show whether the day gives energy back.
        for (int cl : clubes)
            for (int32_t p : elenco(cl)) c.jogadores[static_cast<size_t>(p)].energia = 50;
        const int rodada = c.estado.rodadaliga, jogocopa = c.estado.jogocopa, etapaestadual = c.estado.etapaestadual;
        const int64_t presencas = somatotais(c.presencas);
        joga_dia_inteiro();
        const int jogos = estadodia().jogosdodia;
        if (!clubes.empty()) {
            ++diasjogados;
            EXPECT_GT(jogos, 0);
            // Counters of the day's competition moved on.
            const int depois = tipo == kLiga ? c.estado.rodadaliga : tipo == kCopa ? c.estado.jogocopa : c.estado.etapaestadual;
            const int antes = tipo == kLiga ? rodada : tipo == kCopa ? jogocopa : etapaestadual;
            if (tipo == kLiga || tipo == kCopa || tipo == kEstadual) {
                EXPECT_NE(depois, antes);
            }
            // Appearances recorded: at least the eleven starters on each side.
            EXPECT_GE(somatotais(c.presencas) - presencas, 22 * jogos);
            // Players left out of a line-up recovered.
            for (int cl : clubes) {
                int recuperados = 0;
                for (int32_t p : elenco(cl)) recuperados += c.jogadores[static_cast<size_t>(p)].energia > 50;
                EXPECT_GT(recuperados, 0) << cl;
            }
        }
        const int dia = c.estado.diaatual;
        posdia();
        EXPECT_GT(c.estado.diaatual, dia);
        EXPECT_TRUE(elencosconferem());
    }
    EXPECT_EQ(diasjogados, 5);
    EXPECT_GT(linhasconfirmadas, 0);
    EXPECT_GT(somatotais(c.artilharia), 0);
    EXPECT_FALSE(c.estatisticas.empty());
}

// Saved line-ups, the display country and the date belong to the career: a
// new one starts without them.
TEST_F(Passos, NovaCarreiraSemEscalacoesPaisDeExibicaoNemData) {
    auto mundo = [] {
        criacarreira(4, 2);  // two countries of two clubs
        jogo(0, 1, 1, kLiga, 0);
        jogo(2, 3, 1, kLiga, 1);
        poedia(1, kLiga);
        vaiparadia(1);
    };
    // Which country's group the clock shows when nobody asked.
    auto grupoassistido = [] {
        abre_dia();
        proximo_grupo();
        const int g = estadodia().fase == FaseDia::relogio ? estadodia().grupo : -1;
        while (proximo_grupo() != FaseDia::fimdia)
            while (estadodia().fase == FaseDia::relogio) tique();
        return g;
    };
    mundo();
    carreira().paisexibicao = 1;
    EXPECT_EQ(grupoassistido(), 1);
    salva_escalacao(0, preenche_camisas(0, 4, kLiga));
    Camisas k;
    ASSERT_TRUE(restaura_escalacao(0, kLiga, k));
    ASSERT_NE(carreira().hoje, 0);

    novacarreira();
    EXPECT_EQ(carreira().hoje, 0);
    mundo();
    EXPECT_FALSE(restaura_escalacao(0, kLiga, k));
    EXPECT_EQ(grupoassistido(), 0);
}

}  // namespace
}  // namespace q12::teste
