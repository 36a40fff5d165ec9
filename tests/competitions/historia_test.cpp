/*
 * Tests for the results history of a career: the recorded matches, the all-time counters per club
 * and competition type, the title list, club renown and the manager ranking. The `Historia`
 * fixture builds a seeded career with every club competition and plays whole seasons as the
 * screens would. `renome` and `nivel` give the expected renown independently, so the ten-season
 * test can replay the titles and compare. The remaining tests fill small careers by hand and check
 * what `verificahistoria` reports and how `rankingtecnicos` orders managers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "career/ciclo.h"
#include "career/criacao.h"
#include "career/diadejogo.h"
#include "career/fimtemporada.h"
#include "career/novojogo.h"
#include "career/verificacao.h"
#include "comum/fixture.h"
#include "competitions/estaduais.h"
#include "competitions/historia.h"
#include "competitions/recordes.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/decisoes.h"

namespace q12 {
namespace {

// Joins the verification messages one per line, so an empty result compares equal to "" and any
// message shows in the failure text.
std::string junta(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += x + "\n";
    return s;
}

class Historia : public teste::Fixture {
protected:
    void TearDown() override {
        poedecisoes(nullptr);
        teste::Fixture::TearDown();
    }

    // Each call reseeds the random source with `semente`, so the same countries, format and seed
    // give the same career every run. The human always takes the first club of the first country's
    // division 1.
    PrimeiraTela cria(const std::vector<int>& paises, int formato, uint64_t semente) {
        poepastajogo(teste::mundopadrao());
        semeiafixo(semente);
        varrecabecalhos();
        OpcoesNovoJogo o;
        o.paises = paises;
        o.pais = paises[0];
        o.formato = formato;
        o.copa = true;
        o.estadual = true;
        // Both continental competitions are on so the history also gets their matches and titles.
        o.inter1 = o.inter2 = true;
        o.copamundo = o.eurocopa = o.copaamerica = false;
        EXPECT_EQ(iniciajogo(o), "");
        preparaescolhatimes();
        const auto clubes = clubesdadivisao(0, 1);
        EXPECT_FALSE(clubes.empty());
        EXPECT_EQ(escolhetime(0, clubes[0], "Ana", kBrasil), "");
        const auto criado = criamundo();
        EXPECT_TRUE(criado.ok) << criado.erro;
        poedecisoes(nullptr);
        return criado.tela;
    }

    static void jogatemporada(PrimeiraTela primeira) {
        Carreira& c = carreira();
        bool hub = primeira == PrimeiraTela::hub;
        // The 400-day cap turns a season that never reaches `kNada` into a test failure instead of
        // an endless loop.
        for (int dias = 0; c.estado.tipodia != kNada && dias < 400; ++dias) {
            if (hub)
                for (Turno t = abrehub(); t.humano >= 0; t = proximoturno()) segundolotehub(t.lote);
            preparadiadejogo();
            joga_dia_inteiro();
            const PosDia p = posdia();
            // A state final stops at its own screen; `continuacampeoes` is called as that screen
            // would before play goes on.
            if (p.tela == TelaSeguinte::finalestadual) continuacampeoes();
            if (p.tela == TelaSeguinte::fimtemporada) return;
            // The hub opens again before the next day unless the screen after this one is another
            // match day.
            hub = p.depois != TelaSeguinte::diadejogo;
        }
        FAIL() << "the season did not end";
    }
};

// Its own copy of the renown rules, so that a change to the game's table
// shows up here.
int32_t renome(int tipo, int colocacao, int divisao) {
    // Only champion and runner-up earn renown. League points count only in division 1, so a
    // division 2 title gives 0.
    if (colocacao > 2) return 0;
    const bool p = colocacao == 1;
    switch (tipo) {
        case kLiga: return divisao == 1 ? (p ? 500 : 90) : 0;
        case kCopa: return p ? 200 : 50;
        case kInter1: return p ? 5000 : 1000;
        case kMundial: return p ? 40000 : 1000;
        case kInter2:
        case kRecopa: return p ? 1000 : 500;
        default: return 0;
    }
}
// Thresholds are inclusive: 1000 points give level 3, 101 give 2, 100 give only 1, 10 give 0.
int32_t nivel(int32_t pts) {
    return pts >= 100000 ? 5 : pts >= 10000 ? 4 : pts >= 1000 ? 3 : pts >= 101 ? 2 : pts >= 11 ? 1 : 0;
}

// Ten seeded seasons of the largest world (every country, divisions of 20,
// every club competition): the all-time counters equal the sums over the
// results history by type, every played match of the kept types is in it
// once, each placing is recorded once, and each club's renown is what its
// titles in order give from where it started.
TEST_F(Historia, DezTemporadasDoMaiorMundoConferemComOsConfrontos) {
    // Ten countries, format 2 and seed 29, with the state championships and both continentals on,
    // so every kept type of match gets played.
    PrimeiraTela primeira = cria({kBrasil, 3, 11, 65, 72, 97, 104, 131, 154, 195}, 2, 29);
    Carreira& c = carreira();
    // Starting points and level of each club; the replay below starts from them.
    std::vector<std::pair<int32_t, int32_t>> inicio;
    for (const clube_& cl : c.clubes) inicio.emplace_back(cl.pontosreputacao, cl.reputacao);
    std::set<int> tipos;
    constexpr int kTemporadas = 10;
    for (int s = 1; s <= kTemporadas; ++s) {
        SCOPED_TRACE(s);
        jogatemporada(primeira);
        ASSERT_FALSE(HasFatalFailure());
        size_t jogados = 0, registrados = 0;
        // A played match of a type `tipoconfronto` accepts must appear exactly once among this
        // season's recorded matches, so the two counts must be equal.
        for (const jogo_& j : c.tabela)
            if (j.jogado && tipoconfronto(j.tipo)) ++jogados;
        for (const confronto_& x : c.confrontos)
            if (x.temporada == c.estado.temporada) {
                ++registrados;
                tipos.insert(x.tipo);
            }
        EXPECT_EQ(registrados, jogados);
        EXPECT_EQ(junta(verificahistoria()), "");
        ASSERT_TRUE(abrefimtemporada());
        ASSERT_FALSE(continuafimtemporada().recusado);
        ASSERT_GT(iniciatemporada(), 0);
        primeira = PrimeiraTela::hub;
    }
    // Over the ten seasons each of these seven types was recorded at least once, so the checks
    // above covered them all.
    for (int t : {kLiga, kCopa, kEstadual, kInter1, kMundial, kInter2, kRecopa}) EXPECT_TRUE(tipos.count(t)) << t;
    EXPECT_FALSE(c.titulos.empty());
    // Replays the titles in the order they were recorded. Each adds its renown to the club's
    // points, and the level is recomputed from the new total.
    std::vector<std::pair<int32_t, int32_t>> renomes = inicio;
    for (const historico_& h : c.titulos) {
        ASSERT_GE(h.competicao, 0);
        ASSERT_LT(static_cast<size_t>(h.competicao), c.competicoes.size());
        const competicao_& k = c.competicoes[static_cast<size_t>(h.competicao)];
        auto& [pts, nv] = renomes[static_cast<size_t>(h.clube)];
        // A club already at level 5 gains no more points here, so the game must stop adding them
        // there too.
        if (nv >= 5) continue;
        pts += renome(k.tipo, h.colocacao, k.subtipo);
        // `max` lets the level rise but never fall.
        nv = std::max(nv, nivel(pts));
    }
    int cresceram = 0;
    for (size_t i = 0; i < c.clubes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.clubes[i].pontosreputacao, renomes[i].first);
        EXPECT_EQ(c.clubes[i].reputacao, renomes[i].second);
        cresceram += renomes[i].first > inicio[i].first;
    }
    // More than ten clubs must have gained points, so the comparison is not passing on unchanged
    // clubs.
    EXPECT_GT(cresceram, 10);
}

// A damaged counter, a repeated title or a level below its points is named.
TEST_F(Historia, VerificacaoApontaCadaDano) {
    Carreira& c = carreira();
    c.clubes.resize(3);
    c.competicoes = {competicao_{kLiga, kBrasil, 1}};
    // A 2-1 league win of club 0 over club 1, then a 0-0 cup draw.
    registraconfronto(0, 1, 2, 1, kLiga);
    registraconfronto(1, 0, 0, 0, kCopa);
    registraconfronto(0, 2, 5, 0, kCopaMundo);  // national-team types are not kept
    registraconfronto(0, 7, 1, 0, kLiga);       // nor unknown clubs
    // Of the four calls only the two between known clubs in kept types are stored.
    ASSERT_EQ(c.confrontos.size(), 2u);
    // Counters that agree with those two matches: the league win gives club 0 {3, 2, 1} and club 1
    // {0, 1, 2}; the cup draw gives each club 1 in slot 0.
    c.clubes[0].historico[kLiga - 1][0] = 3;
    c.clubes[0].historico[kLiga - 1][1] = 2;
    c.clubes[0].historico[kLiga - 1][2] = 1;
    c.clubes[1].historico[kLiga - 1][1] = 1;
    c.clubes[1].historico[kLiga - 1][2] = 2;
    c.clubes[0].historico[kCopa - 1][0] = 1;
    c.clubes[1].historico[kCopa - 1][0] = 1;
    EXPECT_EQ(junta(verificahistoria()), "");

    // Four goals against with no matching match must be named, with the club and type.
    c.clubes[1].historico[kCopa - 1][2] = 4;
    EXPECT_NE(junta(verificahistoria()).find("clube 1 tipo 2: gols contra 4, pelos confrontos 0"), std::string::npos);
    c.clubes[1].historico[kCopa - 1][2] = 0;
    // Three titles with distinct season, competition and placing pass; a second champion of season
    // 1 in competition 0 is a repeat.
    c.titulos = {{1, 0, 0, 1, -1}, {1, 0, 1, 2, -1}, {2, 0, 1, 1, -1}};
    EXPECT_EQ(junta(verificahistoria()), "");
    c.titulos.push_back({1, 0, 2, 1, -1});
    EXPECT_NE(junta(verificahistoria()).find("título repetido: temporada 1 competição 0 colocação 1"), std::string::npos);
    c.titulos.pop_back();
    // 1000 points mean level 3, so level 2 is below its points.
    c.clubes[2].pontosreputacao = 1000;
    c.clubes[2].reputacao = 2;
    EXPECT_NE(junta(verificahistoria()).find("clube 2: reputação 2 com 1000 pontos"), std::string::npos);
}

// Manager ranking views: a manager belongs to his club's country, or to his
// own without a club; the international view counts points without the
// state championships; state titles show only in the Brazilian view; level
// on points, the Club World Cup titles decide.
TEST_F(Historia, RankingDeTecnicosPorPais) {
    Carreira& c = carreira();
    c.clubes.resize(3);
    c.clubes[0].pais = kBrasil;
    c.clubes[1].pais = 11;
    c.clubes[2].pais = 11;
    c.tecnicos.resize(5);
    // Fills one manager: `pontos` feed the country views, `pontosgeral` the international one.
    auto tec = [&](int t, const char* nome, int clube, int nac, int pontos, int geral, int estadual, int mundial) {
        tecnico_& x = c.tecnicos[static_cast<size_t>(t)];
        x.nome.set(nome);
        x.clube = clube;
        x.nacionalidade = nac;
        x.pontos = pontos;
        x.pontosgeral = geral;
        x.estadual = estadual;
        x.mundial = mundial;
    };
    tec(0, "A", 0, 11, 50, 40, 2, 0);    // Brazilian club, Argentinian
    tec(1, "B", -1, 11, 60, 60, 0, 0);   // no club: his own country
    tec(2, "C", 2, kBrasil, 50, 60, 0, 1);
    tec(3, "D", 1, 11, 50, 60, 0, 0);
    // Manager 4 has a club in country 11 but no name, and is absent from that country's list.
    c.tecnicos[4].clube = 1;             // no name: not ranked
    struct Caso {
        int pais;
        std::vector<int32_t> ordem;
        std::vector<int32_t> pontos;
        int estadualdoprimeiro;
    };
    // Country 11: B on 60, then C before D, both on 50, since C has a Club World Cup title.
    // Internationally all three are on 60 and C leads.
    const std::vector<Caso> casos = {
        {kBrasil, {0}, {50}, 2},
        {11, {1, 2, 3}, {60, 50, 50}, 0},
        {kInternacional, {2, 1, 3, 0}, {60, 60, 60, 40}, 0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.pais);
        const auto r = rankingtecnicos(k.pais);
        std::vector<int32_t> ordem, pontos;
        for (const LinhaRankingTecnico& l : r) {
            ordem.push_back(l.tecnico);
            pontos.push_back(l.pontos);
        }
        EXPECT_EQ(ordem, k.ordem);
        EXPECT_EQ(pontos, k.pontos);
        ASSERT_FALSE(r.empty());
        // Only the Brazilian view's leader has state titles to show (2).
        EXPECT_EQ(r[0].e, k.estadualdoprimeiro);
    }
}

}  // namespace
}  // namespace q12
