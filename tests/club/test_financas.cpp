#include <gtest/gtest.h>

#include <limits>

#include "club/financas.h"
#include "comum/fixture.h"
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

}  // namespace
}  // namespace q12
