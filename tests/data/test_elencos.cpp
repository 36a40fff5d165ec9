// Each club's list of players: built at loading, kept by every move, always
// equal to a scan of all players.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "comum/elencos.h"
#include "comum/fixture.h"
#include "data/arquivos.h"
#include "data/elencos.h"
#include "data/estado.h"
#include "career/mundo.h"

namespace q12 {
namespace {

class Elencos : public teste::Fixture {
protected:
    void SetUp() override {
        teste::Fixture::SetUp();
        poepastajogo(teste::mundopadrao());
        varrecabecalhos();
        selecionapaises({29, 11}, 2);
        carreira().estado.copamundo = 1;
        ASSERT_TRUE(carregamundo());
    }
};

TEST_F(Elencos, CarregadosComoAVarreduraEComJogadoresDisponiveis) {
    const Carreira& c = carreira();
    EXPECT_TRUE(teste::elencosconferem());
    // National teams join after the clubs and have their lists too.
    ASSERT_FALSE(c.selecoes.empty());
    EXPECT_FALSE(elenco(c.selecoes.back().clube).empty());
    // Loading counts the available players itself, whatever else the
    // program links: a fresh world never shows a club with none.
    for (size_t i = 0; i < c.clubes.size(); ++i) {
        const clube_& cl = c.clubes[i];
        EXPECT_EQ(cl.njogadores, static_cast<int>(elenco(static_cast<int>(i)).size())) << i;
        // National teams count from their first day, not before it.
        if (cl.njogadores > 0 && i < static_cast<size_t>(c.estado.nclubes + c.estado.nextras)) {
            EXPECT_GT(cl.disponiveis, 0) << i;
        }
    }
    EXPECT_TRUE(elenco(-1).empty());
    EXPECT_TRUE(elenco(static_cast<int>(c.clubes.size())).empty());
}

TEST_F(Elencos, MovimentosMantemListasEmOrdem) {
    Carreira& c = carreira();
    const auto a = elenco(0);
    const std::vector<int32_t> antes(a.begin(), a.end());
    ASSERT_GE(antes.size(), 3u);
    struct Caso {
        int jogador, clube;
    };
    const Caso casos[] = {
        {antes[1], 1},   // to another club
        {antes[1], 1},   // to his own club: nothing moves
        {antes[0], -1},  // released
        {antes[0], 0},   // back where he was, in index order
        {antes[2], 2}, {antes[2], 5}, {0, 3}, {static_cast<int>(c.jogadores.size()), 3},  // no such players
    };
    for (const Caso& k : casos) {
        movejogador(k.jogador, k.clube);
        if (k.jogador > 0 && k.jogador < static_cast<int>(c.jogadores.size())) {
            EXPECT_EQ(c.jogadores[static_cast<size_t>(k.jogador)].clube, k.clube);
        }
        ASSERT_TRUE(teste::elencosconferem()) << k.jogador << " -> " << k.clube;
    }
    const auto e = elenco(0);
    EXPECT_EQ(e.size(), antes.size() - 2);
    EXPECT_TRUE(std::is_sorted(e.begin(), e.end()));
    // Players appended after the lists were built join them.
    jogador_ j = jogadorvazio();
    j.clube = 4;
    c.jogadores.push_back(j);
    EXPECT_EQ(elenco(4).back(), static_cast<int32_t>(c.jogadores.size() - 1));
    EXPECT_TRUE(teste::elencosconferem());
}

}  // namespace
}  // namespace q12
