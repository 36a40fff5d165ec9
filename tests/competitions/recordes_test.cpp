/*
 * Checks how titles, campaigns and top scorers are recorded and how renown points turn into a
 * club's level. The fixture fixes season 3 and a six-entry competition registry, whose index is
 * what a title records as its competition. It also sets up two clubs: club 0 managed by manager 0
 * and club 1 with none. Each call appends to the career's lists, so the title test reads the last
 * entry after each case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "comum/fixture.h"
#include "competitions/recordes.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {
namespace {

class Recordes : public teste::Fixture {
protected:
    void SetUp() override {
        teste::Fixture::SetUp();
        Carreira& c = carreira();
        c.estado.temporada = 3;
        // Entry order sets the recorded index; a cup title for local 29 is stored as competition
        // 3.
        c.competicoes = {competicao_{0, -1, -1}, competicao_{kLiga, 29, 1}, competicao_{kLiga, 29, 2},
                         competicao_{kCopa, 29, -1}, competicao_{kEstadual, 25, 1}, competicao_{kInter1, -1, 1}};
        c.clubes.resize(2);
        c.tecnicos.resize(1);
        c.clubes[0].tecnico = 0;
        c.clubes[1].tecnico = -1;
    }
};

// Renown by competition and placing, the level raised from the points and
// never lowered, nothing more for a club at the top level.
TEST_F(Recordes, ReputacaoDosTitulos) {
    // Each case gives the inputs, the renown before and after, and the registry index the title
    // should get.
    struct Caso {
        int tipo, local, colocacao, divisao;
        int32_t pontosantes, nivelantes;
        int32_t pontos, nivel;
        int competicao;
    };
    const std::vector<Caso> casos = {
        {kCopa, 29, 1, -1, 950, 2, 1150, 3, 3},          // 950 + 200 reaches level 3
        {kLiga, 29, 2, 1, 0, 0, 90, 1, 1},               // division 1 runner-up
        {kLiga, 29, 1, 2, 40, 1, 40, 1, 2},              // lower divisions bring none
        {kEstadual, 25, 1, 1, 500, 2, 500, 2, 4},        // state titles bring none
        {kInter1, kBrasil, 1, -1, 5000, 3, 10000, 4, 5}, // first continental champion
        {kCopa, 29, 1, -1, 0, 4, 200, 4, 3},             // the level is never lowered
        {kCopa, 29, 1, -1, 123, 5, 123, 5, 3},           // level 5 collects no more
        {kCopa, 29, 3, -1, 10, 0, 10, 0, 3},             // third place: no renown
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << k.tipo << "/" << k.colocacao << "/" << k.pontosantes);
        clube_& cl = carreira().clubes[0];
        cl.pontosreputacao = k.pontosantes;
        cl.reputacao = k.nivelantes;
        registratitulo(k.tipo, 0, k.local, k.colocacao, k.divisao);
        EXPECT_EQ(cl.pontosreputacao, k.pontos);
        EXPECT_EQ(cl.reputacao, k.nivel);
        const historico_& h = carreira().titulos.back();
        EXPECT_EQ(h.temporada, 3);
        EXPECT_EQ(h.competicao, k.competicao);
        EXPECT_EQ(h.clube, 0);
        EXPECT_EQ(h.colocacao, k.colocacao);
        EXPECT_EQ(h.tecnico, 0);
        // colocadoem finds the club from the registry index, the season and the placing.
        EXPECT_EQ(colocadoem(k.competicao, 3, k.colocacao), 0);
    }
    EXPECT_EQ(carreira().titulos.size(), casos.size());
    // Manager titles for the first two placings only.
    EXPECT_EQ(carreira().titulostecnicos.size(), casos.size() - 1);
}

TEST_F(Recordes, LimitesDoNivel) {
    // Level bounds: 0..10 give 0, 11..100 give 1, 101..999 give 2, 1000..9999 give 3, 10000 gives
    // 4 and 100000 gives 5.
    for (const auto& [pontos, nivel] : std::vector<std::pair<int32_t, int32_t>>{
             {0, 0}, {10, 0}, {11, 1}, {100, 1}, {101, 2}, {999, 2}, {1000, 3}, {9999, 3}, {10000, 4}, {100000, 5}})
        EXPECT_EQ(nivelreputacao(pontos), nivel) << pontos;
}

TEST_F(Recordes, SemTecnicoECampanhasEArtilheiros) {
    // Club 1 has no manager, so the title records manager -1 and no manager title is written.
    registratitulo(kCopa, 1, 29, 1, -1);
    EXPECT_EQ(carreira().titulos.back().tecnico, -1);
    EXPECT_TRUE(carreira().titulostecnicos.empty());
    registratitulo(kCopa, 7, 29, 1, -1);  // unknown club: nothing written
    EXPECT_EQ(carreira().titulos.size(), 1u);
    // Nothing was recorded for season 2.
    EXPECT_EQ(colocadoem(3, 2, 1), -1);

    registracampanha(1, 6, kCopa, -1);
    // Club 9 lies outside the two-club list, so this campaign is not recorded.
    registracampanha(9, 6, kCopa, -1);
    ASSERT_EQ(carreira().campanhas.size(), 1u);
    const campanha_& x = carreira().campanhas[0];
    EXPECT_EQ(x.clube, 1);
    EXPECT_EQ(x.temporada, 3);
    EXPECT_EQ(x.tipo, kCopa);
    EXPECT_EQ(x.etapa, 6);
    EXPECT_EQ(x.complemento, -1);

    // The record takes the current season, 3; the competition, player and goals are stored as
    // given.
    registragoleador(1, 0, 5, 21);
    const goleador_& g = carreira().goleadores.back();
    EXPECT_EQ(g.temporada, 3);
    EXPECT_EQ(g.competicao, 1);
    EXPECT_EQ(g.jogador, 5);
    EXPECT_EQ(g.gols, 21);
}

}  // namespace
}  // namespace q12
