#include <gtest/gtest.h>

#include "club/ciclovida.h"
#include "comum/fixture.h"
#include "data/estado.h"

namespace q12 {
namespace {

class Recuperacao : public teste::Fixture {
protected:
    int jogador(int idade, int posicao, bool escalado, int energia, bool estrela = false, bool humano = true) {
        Carreira& c = carreira();
        if (c.jogadores.empty()) c.jogadores.push_back(jogadorvazio());
        if (c.clubes.empty()) {
            c.clubes.assign(2, clubevazio());
            c.clubes[0].humano = 1;
        }
        jogador_ j = jogadorvazio();
        j.idade = idade;
        j.posicao = posicao;
        j.escaladodia = escalado ? 1 : 0;
        j.energia = energia;
        j.estrela = estrela ? 1 : 0;
        j.clube = humano ? 0 : 1;
        c.jogadores.push_back(j);
        return static_cast<int>(c.jogadores.size()) - 1;
    }
};

TEST_F(Recuperacao, GanhoPorIdadeEEscalacao) {
    struct Caso { int idade, posicao; bool escalado; int antes, depois; bool estrela; };
    const Caso casos[] = {
        {26, 3, true, 50, 60, false},  {27, 3, true, 50, 70, false},  {34, 4, true, 50, 80, false},
        {26, 0, true, 50, 55, false},  {30, 0, true, 50, 60, false},  {40, 0, true, 50, 64, false},
        {25, 2, false, 30, 85, false}, {26, 2, false, 30, 70, false}, {40, 2, false, 30, 60, false},
        {20, 3, true, 50, 63, true},   {20, 3, false, 90, 100, false},
    };
    for (const auto& k : casos) {
        const int j = jogador(k.idade, k.posicao, k.escalado, k.antes, k.estrela);
        recuperarEnergia(j);
        const jogador_& p = carreira().jogadores[static_cast<size_t>(j)];
        EXPECT_EQ(p.energia, k.depois) << k.idade << " " << k.posicao << " " << k.escalado;
        EXPECT_EQ(p.escaladodia, 0);
    }
}

TEST_F(Recuperacao, ClubeDoComputadorNaoFicaExausto) {
    for (int i = 0; i < 50; ++i) {
        const int j = jogador(30, 3, true, 2, false, false);
        recuperarEnergia(j);
        const int e = carreira().jogadores[static_cast<size_t>(j)].energia;
        EXPECT_GE(e, 20);
        EXPECT_LT(e, 40);
    }
    // A human's exhausted player stays exhausted: managing it is his job.
    const int h = jogador(30, 3, true, 2, false, true);
    recuperarEnergia(h);
    EXPECT_EQ(carreira().jogadores[static_cast<size_t>(h)].energia, 22);
    recuperarEnergia(0);
    recuperarEnergia(9999);
}

}  // namespace
}  // namespace q12
