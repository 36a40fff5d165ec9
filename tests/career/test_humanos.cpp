/*
 * Tests for adding and removing human managers. The fixture builds a career with two clubs and
 * eight manager entries; the first two belong to clubs 0 and 1, and entry 1 is marked human and
 * recorded in humanos slot 0. Each test then calls podeadicionarhumano, adicionatecnicohumano or
 * removetecnicohumano and checks the returned index or Remocao code. It also checks the fields the
 * call wrote into the manager entry and the humanos slot.
 */
#include <gtest/gtest.h>

#include "career/humanos.h"
#include "comum/fixture.h"
#include "data/estado.h"

namespace q12 {
namespace {

class Humanos : public teste::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        Carreira& c = carreira();
        c.estado.formato = 2;
        c.estado.pais = 29;
        // Every slot starts at -1 (empty), so only slot 0, set below, counts as taken.
        for (auto& h : c.estado.humanos) h = -1;
        // Two clubs with computer managers, one human at club 1, six spare entries.
        c.clubes.assign(2, clubevazio());
        c.tecnicos.assign(8, tecnicovazio());
        for (int i = 0; i < 2; ++i) {
            c.tecnicos[static_cast<size_t>(i)].nome.set("Computador");
            c.tecnicos[static_cast<size_t>(i)].clube = i;
        }
        // Entry 1 is both human and attached to club 1, so slot 0 is a human who has a club;
        // RecusaRemoverQuemTemClube depends on this.
        c.tecnicos[1].humano = 1;
        c.estado.humanos[0] = 1;
    }
};

// Beside the one human from SetUp, five more are accepted and each gets an index of at least 2, so
// entries 0 and 1 are never handed out; after that, adding is refused with -1.
TEST_F(Humanos, AdicionaAteSeisERemoveSemClube) {
    EXPECT_TRUE(podeadicionarhumano());
    std::vector<int> novos;
    for (int i = 0; i < 5; ++i) {
        int t = adicionatecnicohumano("Novo " + std::to_string(i));
        ASSERT_GE(t, 2);
        novos.push_back(t);
    }
    EXPECT_FALSE(podeadicionarhumano());
    EXPECT_EQ(adicionatecnicohumano("Sétimo"), -1);
    // The new human has no club (-1), takes the career's pais (29 from SetUp) and, with formato 2,
    // division 2.
    const tecnico_& n = carreira().tecnicos[static_cast<size_t>(novos[0])];
    EXPECT_EQ(n.clube, -1);
    EXPECT_EQ(n.divisao, 2);
    EXPECT_EQ(n.pais, 29);
    EXPECT_EQ(n.humano, 1);
    EXPECT_EQ(n.novohumano, 1);
    // A new human without a club can leave at once; that enables adding again.
    EXPECT_EQ(removetecnicohumano(1), Remocao::ok);
    EXPECT_TRUE(carreira().tecnicos[static_cast<size_t>(novos[0])].nome.vazio());
    EXPECT_EQ(carreira().estado.humanos[1], -1);
    EXPECT_TRUE(podeadicionarhumano());
    // The freed slot and entry are reused, with a clean record.
    carreira().tecnicos[static_cast<size_t>(novos[0])].nacional = 9;
    carreira().tecnicos[static_cast<size_t>(novos[0])].nome.limpa();
    EXPECT_EQ(adicionatecnicohumano("Outro"), novos[0]);
    EXPECT_EQ(carreira().tecnicos[static_cast<size_t>(novos[0])].nacional, 0);
    EXPECT_EQ(carreira().estado.humanos[1], novos[0]);
}

TEST_F(Humanos, RecusaRemoverQuemTemClube) {
    // Slot 0 holds entry 1, which has a club, so it is refused and left untouched; slot 3 is empty
    // and slot 9 also gives invalido.
    EXPECT_EQ(removetecnicohumano(0), Remocao::temclube);
    EXPECT_EQ(carreira().estado.humanos[0], 1);
    EXPECT_EQ(carreira().tecnicos[1].nome.view(), "Computador");
    EXPECT_EQ(removetecnicohumano(3), Remocao::invalido);
    EXPECT_EQ(removetecnicohumano(9), Remocao::invalido);
    EXPECT_EQ(adicionatecnicohumano(""), -1);
}

TEST_F(Humanos, DivisoesDeDezComecamNaQuarta) {
    // With formato 4 the new human starts in division 4 rather than 2.
    carreira().estado.formato = 4;
    int t = adicionatecnicohumano("Dez");
    ASSERT_GE(t, 0);
    EXPECT_EQ(carreira().tecnicos[static_cast<size_t>(t)].divisao, 4);
}

}  // namespace
}  // namespace q12
