/*
 * Tests for verificacarreira, which returns a list of problem lines, and for the saudecarreira
 * summary. cria builds the same seeded one-country career each time, with one human and the
 * continental competitions off. CadaDanoApontado damages one thing per case and looks for a
 * fragment of the expected line. FimDeTemporadaCobraJogosETabelas runs the season-end checks on a
 * fresh career. Saude checks the summary's counts against the career's own data.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "career/criacao.h"
#include "career/novojogo.h"
#include "career/verificacao.h"
#include "comum/fixture.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/decisoes.h"

namespace q12 {
namespace {

class Verificacao : public teste::Fixture {
protected:
    // The fixed seed 4 and the same world make every call build identical data, so each damage
    // case starts from the same career.
    void cria() {
        poepastajogo(teste::mundopadrao());
        semeiafixo(4);
        varrecabecalhos();
        OpcoesNovoJogo o;
        o.paises = {195};
        o.pais = 195;
        o.inter1 = o.inter2 = o.copamundo = o.eurocopa = o.copaamerica = false;
        ASSERT_EQ(iniciajogo(o), "");
        preparaescolhatimes();
        ASSERT_EQ(escolhetime(0, carreira().paises[0].divisoes[0][0], "Ana", 29), "");
        ASSERT_TRUE(criamundo().ok);
        poedecisoes(nullptr);
    }
    // Each line gets a trailing newline, so an empty list joins to "" and a clean report compares
    // equal to it.
    static std::string junta(const std::vector<std::string>& v) {
        std::string s;
        for (const auto& x : v) s += x + "\n";
        return s;
    }
};

// A fresh career holds; each kind of damage is reported by its own line.
TEST_F(Verificacao, CadaDanoApontado) {
    // Each case has a trace name, a function that damages the career, and a fragment that must
    // appear in the report afterwards.
    struct Caso {
        const char* nome;
        std::function<void(Carreira&)> estraga;
        const char* esperado;
    };
    // Returns the first club not run by a human, or -1 if every club is human, so the squad shrink
    // never touches the human's club.
    auto computador = [](Carreira& c) {
        for (int i = 0; i < c.estado.nclubes; ++i)
            if (!c.clubes[static_cast<size_t>(i)].humano) return i;
        return -1;
    };
    const std::vector<Caso> casos = {
        {"clube fora do intervalo", [](Carreira& c) { c.jogadores[1].clube = 999999; }, "fora do intervalo"},
        {"índice desatualizado",
         [](Carreira& c) { c.jogadores[1].clube = c.jogadores[1].clube == 0 ? 1 : 0; },
         "pelos jogadores"},
        {"elenco pequeno",
         [&](Carreira& c) {
             // The squad is copied so the loop walks a fixed list while players are moved out. The
             // bound i + 15 < e.size() leaves the last 15: a squad of 25 moves indices 0 to 9.
             // njogadores is then set to the new size, so the report's message is about squad
             // size.
             const int k = computador(c);
             const std::vector<int32_t> e(elenco(k).begin(), elenco(k).end());
             for (size_t i = 0; i + 15 < e.size() + 0; ++i) movejogador(e[i], -1);
             c.clubes[static_cast<size_t>(k)].njogadores = static_cast<int32_t>(elenco(k).size());
         },
         "elenco de 15"},
        {"técnico inválido", [](Carreira& c) { c.clubes[0].tecnico = -7; }, "técnico -7"},
        {"jogo sem clube", [](Carreira& c) { c.tabela[0].visitante = 123456; }, "jogo 0"},
        {"título sem competição", [](Carreira& c) { c.titulos.push_back({1, 9999, 0, 1, -1}); }, "título"},
        {"divisão desfalcada", [](Carreira& c) { c.paises[0].divisoes[0][3] = -1; }, "clubes em vez de"},
        {"idade", [](Carreira& c) { c.jogadores[elenco(0)[0]].idade = 70; }, "idade 70"},
        {"caixa", [](Carreira& c) { c.clubes[2].caixa = din(9'000'000'000LL); }, "caixa"},
        {"folha", [](Carreira& c) { c.financas[3].salariosemanal += 1'000'000; }, "folha salarial"},
    };
    // cria rebuilds the career for every case, and the report must be empty before the damage.
    // TearDown then SetUp reset the fixture so the next case never sees this one's damage.
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        cria();
        ASSERT_EQ(junta(verificacarreira()), "");
        k.estraga(carreira());
        const std::string r = junta(verificacarreira());
        EXPECT_NE(r.find(k.esperado), std::string::npos) << r;
        TearDown();
        SetUp();
    }
}

// At the season end every fixture is played and every table adds up.
TEST_F(Verificacao, FimDeTemporadaCobraJogosETabelas) {
    cria();
    // Passing true adds the season-end checks. Straight after creation no fixture has a result, so
    // both the unplayed-games line and the league game-count line appear.
    const std::string r = junta(verificacarreira(true));
    EXPECT_NE(r.find("jogos da temporada sem resultado"), std::string::npos) << r;
    EXPECT_NE(r.find("jogos na liga em vez de"), std::string::npos) << r;
    Carreira& c = carreira();
    const int x = c.paises[0].divisoes[0][0];
    clube_& cl = c.clubes[static_cast<size_t>(x)];
    // Counters for one first-division club are set by hand to 2 games, 1 win, 5 points and 3 goals
    // for; the report must repeat these values back.
    poecontador(cl, kPartidas, kLiga, 2);
    poecontador(cl, kVitorias, kLiga, 1);
    poecontador(cl, kPontos, kLiga, 5);
    poecontador(cl, kGolsPro, kLiga, 3);
    const std::string t = junta(verificacarreira(true));
    EXPECT_NE(t.find("P 5"), std::string::npos) << t;
    EXPECT_NE(t.find("gols pró 3, contra 0"), std::string::npos) << t;
}

TEST_F(Verificacao, Saude) {
    cria();
    const SaudeCarreira s = saudecarreira();
    const Carreira& c = carreira();
    // The club count covers the league clubs plus the nextras entries.
    EXPECT_EQ(s.clubes, c.estado.nclubes + c.estado.nextras);
    int comclube = 0;
    // Player index 0 is skipped; only players with clube >= 0 count.
    for (size_t j = 1; j < c.jogadores.size(); ++j) comclube += c.jogadores[j].clube >= 0;
    EXPECT_EQ(s.jogadores, comclube);
    int idades = 0, forcas = 0;
    // Ages and strengths each fall into five buckets, and each set of buckets must add up to the
    // player count.
    for (int k = 0; k < 5; ++k) {
        idades += s.idades[k];
        forcas += s.forcas[k];
    }
    EXPECT_EQ(idades, s.jogadores);
    EXPECT_EQ(forcas, s.jogadores);
    EXPECT_GT(s.idademedia, 16);
    EXPECT_LT(s.idademedia, 40);
    // Cash figures must be ordered minimum, median, maximum, and the smallest squad must not
    // exceed the largest.
    EXPECT_LE(s.caixaminimo, s.caixamediana);
    EXPECT_LE(s.caixamediana, s.caixamaximo);
    EXPECT_LE(s.elencominimo, s.elencomaximo);
    EXPECT_NE(textosaude(s).find("clubes " + std::to_string(s.clubes)), std::string::npos);
}

}  // namespace
}  // namespace q12
