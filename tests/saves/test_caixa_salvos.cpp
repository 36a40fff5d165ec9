/*
 * Builds a default-world career with one human, alters its inbox, club morale and player mood
 * fields by hand, saves it, and checks that loading gives every one of them back. The fixture
 * method creates the career through the same steps the screens use: start a game, pick a team,
 * create the world. It then plays whole match days. The test compares the loaded career in two
 * ways: its serialized bytes as a whole, and each message and each altered field one by one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "career/ciclo.h"
#include "career/criacao.h"
#include "career/diadejogo.h"
#include "career/novojogo.h"
#include "comum/fixture.h"
#include "data/arquivos.h"
#include "data/caixa.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/decisoes.h"
#include "saves/salvos.h"

namespace q12::teste {
namespace {

// A career of the default world with one human, played a few match days.
class CaixaSalva : public Fixture {
protected:
    // The decisions hook is cleared before the fixture's own teardown, so a decisions object set
    // by one test is not used by the next.
    void TearDown() override {
        poedecisoes(nullptr);
        Fixture::TearDown();
    }
    // Only Brazil is set up, with format 4, and the human takes the first club of division 1. The
    // loop stops early if no day type is left (kNada) or if the season-end screen comes up.
    void carreiracomdias(int dias) {
        poepastajogo(mundopadrao());
        varrecabecalhos();
        OpcoesNovoJogo o;
        o.paises = {kBrasil};
        o.formato = 4;
        ASSERT_EQ(iniciajogo(o), "");
        preparaescolhatimes();
        const auto primeira = clubesdadivisao(0, 1);
        ASSERT_FALSE(primeira.empty());
        ASSERT_EQ(escolhetime(0, primeira[0], "Ana", kBrasil), "");
        ASSERT_TRUE(criamundo().ok);
        // Creation reads the default world's folder; switching back points the game at the
        // fixture's own folder, where saves are written.
        poepastajogo(pasta());
        bool hub = true;
        for (int d = 0; d < dias && carreira().estado.tipodia != kNada; ++d) {
            // The hub turns run only when the previous day did not lead straight into another
            // match day, just as the screens run them.
            if (hub)
                for (Turno t = abrehub(); t.humano >= 0; t = proximoturno()) segundolotehub(t.lote);
            preparadiadejogo();
            joga_dia_inteiro(nullptr);
            const PosDia p = posdia();
            if (p.tela == TelaSeguinte::fimtemporada) break;
            hub = p.depois != TelaSeguinte::diadejogo;
        }
    }
};

// The inbox and every mood and morale field come back from a saved game,
// byte for byte, a dismissed manager's messages (club -1) included.
TEST_F(CaixaSalva, MensagensHumorEMoralIdaEVolta) {
    carreiracomdias(6);
    Carreira& c = carreira();
    const int humano = c.estado.clubeshumanos[0];
    ASSERT_GE(humano, 0);
    ASSERT_FALSE(c.mensagens.empty());  // the welcome, at least
    EXPECT_EQ(c.mensagens[0].texto, 73);
    EXPECT_EQ(c.mensagens[0].clube, humano);
    // The expulsion message goes to the human club and names the first player of its squad. The
    // test later expects its fine flag (multa) to be set after the load.
    enviarMensagem(humano, kCatExpulsao, 5, 0, -1, static_cast<int>(c.elencos[static_cast<size_t>(humano)][0]));
    // A copy of that message, moved to club -1 and marked read, stands for a message whose manager
    // has been dismissed. It is appended last.
    mensagem_ velha = c.mensagens.back();
    velha.clube = -1;
    velha.lida = 1;
    c.mensagens.push_back(velha);
    clube_& cl = c.clubes[static_cast<size_t>(humano)];
    cl.moral = 1;
    cl.recuperacaomoral = 4;
    cl.goleada = 3;
    const int32_t p = c.elencos[static_cast<size_t>(humano)][1];
    jogador_& j = c.jogadores[static_cast<size_t>(p)];
    j.humor = 1;
    j.jogossemjogar = 6;
    j.insatisfeito = 1;
    j.contagemhumor = 3;

    const auto mensagens = c.mensagens;
    ASSERT_TRUE(salvaem(pasta() + "/caixa.s12"));
    // The in-memory career is serialized after the save, so a byte-identical reload means nothing
    // in the file was lost or changed.
    const std::vector<uint8_t> bytes = serializajogo(c);
    novacarreira();
    ASSERT_EQ(carregaarquivo(pasta() + "/caixa.s12"), Carga::ok);
    const Carreira& d = carreira();
    const std::vector<uint8_t> lidos = serializajogo(d);
    ASSERT_EQ(lidos.size(), bytes.size());
    // std::mismatch finds the first byte that differs, so a failure reports its offset.
    const auto diferenca = std::mismatch(lidos.begin(), lidos.end(), bytes.begin());
    EXPECT_TRUE(diferenca.first == lidos.end()) << "byte " << (diferenca.first - lidos.begin());
    ASSERT_EQ(d.mensagens.size(), mensagens.size());
    for (size_t k = 0; k < mensagens.size(); ++k) {
        const mensagem_& a = mensagens[k];
        const mensagem_& b = d.mensagens[k];
        EXPECT_TRUE(a.clube == b.clube && a.data == b.data && a.texto == b.texto && a.remetente == b.remetente &&
                    a.assunto == b.assunto && a.jogador == b.jogador && a.outro == b.outro && a.valor == b.valor &&
                    a.lida == b.lida && a.multa == b.multa)
            << k;
    }
    // The expulsion message sits second from last, because the club -1 copy was pushed after it.
    EXPECT_TRUE(d.mensagens[mensagens.size() - 2].multa);
    const clube_& dc = d.clubes[static_cast<size_t>(humano)];
    EXPECT_EQ(dc.moral, 1);
    EXPECT_EQ(dc.recuperacaomoral, 4);
    EXPECT_EQ(dc.goleada, 3);
    const jogador_& dj = d.jogadores[static_cast<size_t>(p)];
    EXPECT_EQ(dj.humor, 1);
    EXPECT_EQ(dj.jogossemjogar, 6);
    EXPECT_EQ(dj.insatisfeito, 1);
    EXPECT_EQ(dj.contagemhumor, 3);
    // The per-club view leaves out the club -1 copy, so it holds exactly one message fewer than
    // the whole inbox.
    EXPECT_EQ(mensagensdoclube(humano).size(), mensagens.size() - 1);
}

}  // namespace
}  // namespace q12::teste
