#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "career/ciclo.h"
#include "career/criacao.h"
#include "career/mundinho.h"
#include "career/novojogo.h"
#include "comum/fixture.h"
#include "competitions/calendario.h"
#include "competitions/estaduais.h"
#include "competitions/registro.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "career/diadejogo.h"

namespace q12 {
namespace {

constexpr int kSP = 25, kRJ = 18, kMG = 10;

class CampeonatoEstadual : public teste::Fixture {
protected:
    void SetUp() override {
        teste::Fixture::SetUp();
        std::filesystem::create_directories(caminhojogo("teams"));
    }
    // A career with the state championships, one human in the first division.
    void cria(int formato) {
        semeiafixo(7);
        varrecabecalhos();
        OpcoesNovoJogo o;
        o.paises = {kBrasil};
        o.formato = formato;
        o.estadual = true;
        o.copa = o.inter1 = o.inter2 = o.copamundo = o.eurocopa = o.copaamerica = false;
        ASSERT_EQ(iniciajogo(o), "");
        preparaescolhatimes();
        ASSERT_EQ(escolhetime(0, clubesdadivisao(0, 1).front(), "Ana", kBrasil), "");
        const auto r = criamundo();
        ASSERT_TRUE(r.ok) << r.erro;
        primeira_ = r.tela;
    }
    // Walks the state days as the screens do, up to the champions' screen.
    int jogaestaduais() {
        bool hub = primeira_ == PrimeiraTela::hub;
        for (int dias = 1; dias <= 20; ++dias) {
            EXPECT_EQ(carreira().estado.tipodia, kEstadual) << "dia " << dias;
            if (hub)
                for (Turno t = abrehub(); t.humano >= 0; t = proximoturno()) segundolotehub(t.lote);
            preparadiadejogo();
            joga_dia_inteiro();
            const PosDia p = posdia();
            if (p.tela == TelaSeguinte::finalestadual) return dias;
            hub = p.depois != TelaSeguinte::diadejogo;
        }
        return -1;
    }
    PrimeiraTela primeira_ = PrimeiraTela::hub;
};

// A whole season of state championships on a seeded world: the groups
// survive world loading, every active state gets one champion from its
// final, and the prizes are paid once.
TEST_F(CampeonatoEstadual, DosGruposAosCampeoes) {
    teste::criaclubes(kBrasil, 14, [](int i) { return 25 - i; }, kSP, "sp");
    teste::criaclubes(kBrasil, 6, [](int i) { return 18 - i; }, kRJ, "rj");
    teste::criaclubes(kBrasil, 5, [](int i) { return 20 - i; }, kMG, "mg");  // too few: no championship
    cria(4);
    Carreira& c = carreira();
    // World loading kept the groups drawn before the club choice.
    for (int s : {kSP, kRJ}) {
        const estadual_& e = c.estaduais[static_cast<size_t>(s)];
        ASSERT_EQ(e.ativo, 1) << s;
        for (int g = 0; g <= e.ngrupos; ++g)
            for (int32_t j : e.grupos[g])
                if (j >= 0) {
                    EXPECT_EQ(c.clubes[static_cast<size_t>(j)].grupoestadual, g + 1) << s << " " << j;
                }
    }
    EXPECT_EQ(c.estaduais[kMG].ativo, 0);
    EXPECT_EQ(c.estado.tipodia, kEstadual);

    ASSERT_EQ(jogaestaduais(), 12);
    EXPECT_EQ(c.estado.etapaestadual, 8);
    const auto campeoes = campeoesestaduais();
    ASSERT_EQ(campeoes.size(), 2u);
    std::map<int32_t, int64_t> premios;
    for (const CampeaoEstadual& x : campeoes) {
        const estadual_& e = c.estaduais[static_cast<size_t>(x.estado)];
        SCOPED_TRACE(x.estado);
        // Both legs played, at the runner-up's home first; the champion follows the rule.
        int32_t gols[4] = {-1, -1, -1, -1};
        int pernas = 0;
        for (const jogo_& j : c.tabela) {
            if (j.tipo != kEstadual || j.competicao != x.estado || j.rodada != 8) continue;
            ++pernas;
            EXPECT_TRUE(j.jogado);
            EXPECT_EQ(j.mandante, j.turno == 1 ? e.finalista2 : e.finalista1);
            const bool f1casa = j.mandante == e.finalista1;
            gols[2 * (j.turno - 1)] = f1casa ? j.golsmandante : j.golsvisitante;
            gols[2 * (j.turno - 1) + 1] = f1casa ? j.golsvisitante : j.golsmandante;
        }
        EXPECT_EQ(pernas, 2);
        EXPECT_EQ(std::vector<int32_t>(gols, gols + 4), std::vector<int32_t>(e.golsfinal, e.golsfinal + 4));
        EXPECT_EQ(x.campeao, vencedorfinal(gols) == 1 ? e.finalista1 : e.finalista2);
        EXPECT_EQ(x.vice, x.campeao == e.finalista1 ? e.finalista2 : e.finalista1);
        // The finalists are group 1's first two.
        EXPECT_EQ(lecontador(c.clubes[static_cast<size_t>(e.finalista1)], kPosicao, kEstadual), 1);
        EXPECT_EQ(lecontador(c.clubes[static_cast<size_t>(e.finalista2)], kPosicao, kEstadual), 2);
        EXPECT_EQ(c.clubes[static_cast<size_t>(x.campeao)].titulosestaduais, 1);
        EXPECT_EQ(c.clubes[static_cast<size_t>(x.campeao)].pontosranking[kEstadual - 1], 5);
        EXPECT_EQ(c.clubes[static_cast<size_t>(x.vice)].pontosranking[kEstadual - 1], 3);
        premios[x.campeao] += 1'000'000;  // the state prizes: 1 million, 500 thousand, 500 thousand
        premios[x.vice] += 500'000;
        for (int g = 1; g <= e.ngrupos; ++g) {
            const ArtilheiroEstadual a = artilheiroestadual(x.estado, g);
            ASSERT_GT(a.jogador, 0) << "ten group days and no goal in group " << g;
            EXPECT_EQ(c.jogadores[static_cast<size_t>(a.jogador)].clube, a.clube);
            premios[a.clube] += 500'000;
        }
    }
    auto confere = [&] {
        for (size_t j = 0; j < c.clubes.size(); ++j) {
            const auto it = premios.find(static_cast<int32_t>(j));
            EXPECT_EQ(c.financas[j].premios, it == premios.end() ? 0 : it->second) << j;
        }
    };
    confere();
    // Once per season, however often the step runs.
    progressoestadual();
    confere();
}

// The fourth-division mode needs divisions of 20: with divisions of 10 the
// calendar has no room for it and it stays off, whatever the clubs.
TEST_F(CampeonatoEstadual, QuartaDivisaoSoComDivisoesDeVinte) {
    // Four strong states fill the league; eight weak ones play only their state groups.
    for (int s : {kSP, kRJ, kMG, 22}) teste::criaclubes(kBrasil, 20, [](int i) { return 25 - i / 2; }, s, std::to_string(s));
    for (int s : {0, 1, 2, 3, 4, 5, 6, 7}) teste::criaclubes(kBrasil, 12, [](int i) { return 10 - i / 2; }, s, std::to_string(s));
    for (int formato : {4, 2}) {
        novacarreira();
        varredura() = Varredura{};
        SCOPED_TRACE(formato);
        cria(formato);
        Carreira& c = carreira();
        EXPECT_EQ(c.paises[0].ndivisoes, formato == 2 ? 3 : 4);
        EXPECT_EQ(c.estado.seried, formato == 2);
        ASSERT_EQ(jogaestaduais(), 12);
        continuacampeoes();
        // Formed from the state championships, or left as it was.
        EXPECT_EQ(c.paises[0].ndivisoes, 4);
        const int32_t* quarta = c.paises[0].divisoes[3];
        EXPECT_EQ(std::count(quarta, quarta + 20, -1), formato == 2 ? 0 : 10);
        EXPECT_EQ(std::set<int32_t>(quarta, quarta + 20).size(), formato == 2 ? 20u : 11u);
        for (int32_t j : std::set<int32_t>(quarta, quarta + 20))
            if (j >= 0) {
                EXPECT_EQ(c.clubes[static_cast<size_t>(j)].divisao, 4);
            }
        EXPECT_TRUE(c.demitidos.empty());
        EXPECT_EQ(c.estado.tipodia, kLiga);
    }
}

}  // namespace
}  // namespace q12
