#include <gtest/gtest.h>

#include "career/ciclo.h"
#include "competitions/copa.h"
#include "comum/fixture.h"
#include "data/aleatorio.h"
#include "match/dia_comum.h"
#include "career/diadejogo.h"

namespace q12::teste {
namespace {

class CopaCiclo : public Fixture {
protected:
    void TearDown() override {
        poedecisoes(nullptr);
        Fixture::TearDown();
    }
};

// A 16-club cup over ten cup days, walked as the screens walk them. The
// human's club is knocked out in its first round: from then on the cup days
// give him no turn and play on without him to a champion.
TEST_F(CopaCiclo, HumanoEliminadoNaPrimeiraRodadaNaoTravaOsDias) {
    criacarreira(20);
    semeiafixo(21);
    Carreira& c = carreira();
    pais_& p = c.paises[0];
    p.ndivisoes = 2;
    for (int k = 0; k < 20; ++k) {
        p.divisoes[k / 10][k % 10] = k;
        c.clubes[static_cast<size_t>(k)].divisao = k / 10 + 1;
    }
    c.estado.copa = 1;
    for (int d = 1; d <= 10; ++d) poedia(d, kCopa);
    ASSERT_EQ(montajogos(kCopa, 0), 30);
    const int eu = 0;
    humano(0, eu);
    sorteiacopas();
    ASSERT_EQ(c.clubes[eu].participa[kPartCopa], 1);
    vaiparadia(1);

    int dias = 0, hubs = 0, eliminadoem = 0;
    for (bool fim = false; !fim;) {
        ASSERT_LT(++dias, 20);
        const int hoje = c.estado.diaatual;
        const bool joga = humanojoganodia(c.estado.tipodia);
        EXPECT_EQ(joga, clubejoganodia(eu, kCopa)) << "dia " << hoje;
        if (joga) {
            ++hubs;
            int turnos = 0;
            for (Turno t = abrehub(); t.humano >= 0; t = proximoturno()) ++turnos;
            EXPECT_EQ(turnos, 1);
        }
        preparadiadejogo();
        // The second leg of his first tie: a heavy defeat in both legs.
        if (hoje == 4) {
            for (size_t k = 0; k + 1 < c.tabela.size(); k += 2) {
                jogo_& ida = c.tabela[k];
                if (ida.rodada != 2 || (ida.mandante != eu && ida.visitante != eu)) continue;
                for (jogo_* j : {&ida, &c.tabela[k + 1]}) {
                    j->golsmandante = j->mandante == eu ? 0 : 5;
                    j->golsvisitante = j->visitante == eu ? 0 : 5;
                    j->jogado = 1;
                }
            }
        }
        joga_dia_inteiro();
        // The 16-club cup starts on the third cup day.
        EXPECT_EQ(estadodia().jogosdodia > 0, hoje >= 3) << "dia " << hoje;
        if (hoje == 4) {
            EXPECT_EQ(c.clubes[eu].participa[kPartCopa], 0);
            eliminadoem = hoje;
        }
        const PosDia pd = posdia();
        fim = pd.tela == TelaSeguinte::fimtemporada;
        if (!fim) {
            EXPECT_FALSE(pd.recusado);
            EXPECT_EQ(pd.depois == TelaSeguinte::hub, humanojoganodia(c.estado.tipodia)) << "dia " << c.estado.diaatual;
        }
    }
    EXPECT_EQ(dias, 10);
    EXPECT_EQ(eliminadoem, 4);
    EXPECT_EQ(hubs, 2);  // both legs of round 2 only
    EXPECT_EQ(c.estado.etapacopa, 6);
    const int campeao = campeaocopa(0);
    EXPECT_GE(campeao, 0);
    EXPECT_NE(campeao, eu);
    // No fixture was ever played with an unknown club.
    for (const jogo_& j : c.tabela) EXPECT_TRUE(!j.jogado || (j.mandante >= 0 && j.visitante >= 0));
}

}  // namespace
}  // namespace q12::teste
