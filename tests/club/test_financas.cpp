#include <gtest/gtest.h>

#include <limits>

#include "club/financas.h"
#include "comum/fixture.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {
namespace {

class Lancamentos : public teste::Fixture {
protected:
    void SetUp() override {
        teste::Fixture::SetUp();
        Carreira& c = carreira();
        c.clubes.assign(2, clubevazio());
        c.financas.assign(2, financas_{});
    }
};

TEST_F(Lancamentos, CaixaELinhaAndamJuntos) {
    Carreira& c = carreira();
    c.clubes[1].caixa = din(1000);
    lancadinheiro(1, &financas_::vendajogadores, 400);
    lancadinheiro(1, &financas_::comprajogadores, -1500);
    lancadinheiro(1, &financas_::comprajogadores, -100);
    EXPECT_EQ(unidades(c.clubes[1].caixa), -200);  // cash may go below zero
    EXPECT_EQ(c.financas[1].vendajogadores, 400);
    EXPECT_EQ(c.financas[1].comprajogadores, 1600);
    EXPECT_EQ(c.financas[0].comprajogadores, 0);
}

TEST_F(Lancamentos, LinhaSaturaEClubeInvalidoNaoMudaNada) {
    Carreira& c = carreira();
    c.financas[0].premios = std::numeric_limits<int32_t>::max() - 5;
    lancadinheiro(0, &financas_::premios, 3'000'000'000LL);
    EXPECT_EQ(c.financas[0].premios, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(unidades(c.clubes[0].caixa), 3'000'000'000LL);
    const Carreira antes = c;
    lancadinheiro(-1, &financas_::premios, 10);
    lancadinheiro(2, &financas_::premios, 10);
    EXPECT_EQ(c.clubes[0].caixa, antes.clubes[0].caixa);
    EXPECT_EQ(c.clubes[1].caixa, antes.clubes[1].caixa);
    EXPECT_EQ(satura32(-5'000'000'000LL), std::numeric_limits<int32_t>::min());
}

// Each prize lands on cash and "Prêmios"; continental ones skip clubs of
// countries not played (index nclubes and above).
TEST_F(Lancamentos, PremiosPorColocacaoEPaisJogado) {
    Carreira& c = carreira();
    c.estado.nclubes = 1;
    struct Caso { const char* nome; void (*paga)(int, int); int colocacao; int64_t jogado, extra; };
    const Caso casos[] = {
        {"copa", premiocopa, 1, 4'000'000, 4'000'000},
        {"copa", premiocopa, 2, 2'000'000, 2'000'000},
        {"copa", premiocopa, 3, 0, 0},
        {"inter1 sul", [](int cl, int col) { premiointer1(cl, col, false); }, 1, 5'000'000, 0},
        {"inter1 sul", [](int cl, int col) { premiointer1(cl, col, false); }, 2, 3'000'000, 0},
        {"inter1 europa", [](int cl, int col) { premiointer1(cl, col, true); }, 1, 7'000'000, 0},
        {"inter1 europa", [](int cl, int col) { premiointer1(cl, col, true); }, 2, 4'000'000, 0},
        {"inter2", premiointer2, 1, 3'000'000, 0},
        {"inter2", premiointer2, 2, 1'500'000, 0},
        {"recopa", premiorecopa, 1, 1'000'000, 0},
        {"recopa", premiorecopa, 2, 500'000, 0},
        {"mundial", premiomundial, 1, 5'000'000, 0},
        {"mundial", premiomundial, 2, 3'000'000, 0},
        {"mundial", premiomundial, 3, 0, 0},
        {"estadual", premioestadual, 1, 1'000'000, 1'000'000},
        {"estadual", premioestadual, 2, 500'000, 500'000},
        {"artilheiro liga", [](int cl, int) { premioartilheiro(cl, kLiga); }, 0, 1'500'000, 1'500'000},
        {"artilheiro copa", [](int cl, int) { premioartilheiro(cl, kCopa); }, 0, 1'000'000, 1'000'000},
        {"artilheiro estadual", [](int cl, int) { premioartilheiro(cl, kEstadual); }, 0, 500'000, 500'000},
        {"artilheiro copa do mundo", [](int cl, int) { premioartilheiro(cl, kCopaMundo); }, 0, 0, 0},
    };
    for (const Caso& k : casos) {
        for (auto& cl : c.clubes) cl.caixa = din(100);
        c.financas.assign(2, financas_{});
        k.paga(0, k.colocacao);
        k.paga(1, k.colocacao);
        EXPECT_EQ(unidades(c.clubes[0].caixa), 100 + k.jogado) << k.nome << " " << k.colocacao;
        EXPECT_EQ(c.financas[0].premios, k.jogado) << k.nome << " " << k.colocacao;
        EXPECT_EQ(unidades(c.clubes[1].caixa), 100 + k.extra) << k.nome << " " << k.colocacao;
        EXPECT_EQ(c.financas[1].premios, k.extra) << k.nome << " " << k.colocacao;
    }
}

}  // namespace
}  // namespace q12
