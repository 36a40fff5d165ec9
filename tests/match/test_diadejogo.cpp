/*
 * Drives the match day through its public steps: preparadiadejogo builds the day, abre_dia hooks
 * an observer, proximo_grupo runs or opens the next group of matches, tique advances the clock of
 * a watched group one step, and joga_dia_inteiro runs all of it at once. Recorders stand in for
 * the screen (ObservadorDia) and for human choices (DecisoesAutomaticas), and the asserts check
 * clock texts, how groups are formed and watched, competition counters, event display, and the
 * statistics written by registra_estatistica. Every test first rebuilds the shared career with
 * criacarreira, so no test depends on another's world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "career/ciclo.h"
#include "comum/fixture.h"
#include "competitions/classificacao.h"
#include "match/dia_comum.h"
#include "career/diadejogo.h"
#include "match/escalacao.h"
#include "match/estatisticas.h"

namespace q12::teste {
namespace {

// The tests pass pointers to local recorders into poedecisoes and abre_dia; resetting both hooks
// here keeps a later test from reaching objects that no longer exist.
class DiaDeJogo : public Fixture {
protected:
    void TearDown() override {
        poedecisoes(nullptr);
        poeobservador(nullptr);
        Fixture::TearDown();
    }
};

// Keeps each callback's arguments in call order; events and group ends are only counted.
struct Gravador : ObservadorDia {
    std::vector<std::string> relogios;
    std::vector<int> minutos;
    std::vector<std::pair<int, bool>> grupos;
    std::vector<std::string> sons;
    int lances = 0, fins = 0;
    void grupo(int g, bool a) override { grupos.push_back({g, a}); }
    void relogio(const char* t) override { relogios.push_back(t); }
    void minuto(int m) override { minutos.push_back(m); }
    void lance(const ApresentacaoLance&) override { ++lances; }
    void som(const char* s) override { sons.push_back(s); }
    void fimgrupo(int) override { ++fins; }
};

// Cases of the step to clock mapping: steps up to 92 are the first half (92 already shows minute
// 46, stoppage time), step 93 restarts the clock at minute 1 of the second half, and step 190 is
// minute 49 of it.
TEST(Minutos, TextosDoRelogio) {
    struct Caso {
        int passo, minuto, tempo;
    } casos[] = {{1, 1, 1}, {2, 1, 1}, {3, 2, 1}, {5, 2, 1}, {90, 45, 1}, {92, 46, 1}, {93, 1, 2},
                 {94, 1, 2}, {95, 2, 2}, {96, 2, 2}, {182, 45, 2}, {190, 49, 2}};
    for (const auto& c : casos) {
        EXPECT_EQ(minutodopasso(c.passo), c.minuto) << c.passo;
        EXPECT_EQ(tempodopasso(c.passo), c.tempo) << c.passo;
    }
}

TEST_F(DiaDeJogo, RelogioDeUmGrupoAssistidoTerminaUmaVez) {
    // Both humans manage the two sides of match 1, so the watched group holds one human match, not
    // two.
    criacarreira(4);
    poedia(1, kLiga);
    vaiparadia(1);
    humano(0, 0);
    humano(1, 1);
    jogo(0, 1, 1, kLiga, 0);  // two humans face each other
    jogo(2, 3, 1, kLiga, 0);
    DecisoesGravadas dec;
    poedecisoes(&dec);
    preparadiadejogo();
    Gravador g;
    abre_dia(&g);
    ASSERT_EQ(proximo_grupo(), FaseDia::relogio);
    EXPECT_TRUE(estadodia().relogioativo);
    EXPECT_EQ(estadodia().intervalo, kVelocidadeHumano);  // no option set: the default
    EXPECT_EQ(estadodia().njogoshumanos, 1);
    int ticks = 0;
    while (estadodia().fase == FaseDia::relogio) {
        tique();
        ++ticks;
    }
    // One tick per step: the 190 ticks match the last step, 190, in the mapping cases.
    EXPECT_EQ(ticks, 190);
    EXPECT_EQ(estadodia().fase, FaseDia::fimgrupo);
    EXPECT_FALSE(estadodia().relogioativo);
    // Once the whistle goes the step counter drops back to 0 and further ticks leave it there.
    EXPECT_EQ(estadodia().passo, 0);
    // Ticks after the whistle do nothing and nothing is booked yet.
    tique();
    EXPECT_EQ(estadodia().passo, 0);
    // Results are booked only by the next proximo_grupo call, as the counts after it show.
    EXPECT_EQ(lecontador(carreira().clubes[0], kPartidas, kLiga), 0);
    const std::vector<std::string> textos = {"1º tempo", "Intervalo", "2º tempo", "Acréscimos", "Fim de Jogo"};
    EXPECT_EQ(g.relogios, textos);
    // Minutes: 1 first, the gauge reset at half time, never 0 otherwise.
    ASSERT_FALSE(g.minutos.empty());
    EXPECT_EQ(g.minutos.front(), 1);
    int zeros = 0;
    for (int m : g.minutos) zeros += m == 0;
    // Exactly one zero reading: the gauge reset at half time.
    EXPECT_EQ(zeros, 1);
    // Half time: each human gets his own side of the match between them.
    const std::vector<std::pair<int, int>> esperadas = {{1, 1}, {1, 2}};
    // Match 1, side 1 first and then side 2; only the first two openings are checked because later
    // ones may follow.
    ASSERT_GE(dec.taticasabertas.size(), 2u);
    const std::vector<std::pair<int, int>> primeiras(dec.taticasabertas.begin(), dec.taticasabertas.begin() + 2);
    EXPECT_EQ(primeiras, esperadas);
    EXPECT_EQ(proximo_grupo(), FaseDia::fimdia);
    EXPECT_EQ(g.fins, 1);
    EXPECT_EQ(estadodia().jogosdodia, 2);
    // All four clubs now have one league match, the unwatched match 2 included.
    for (int cl = 0; cl < 4; ++cl) EXPECT_EQ(lecontador(carreira().clubes[static_cast<size_t>(cl)], kPartidas, kLiga), 1);
    for (const auto& j : carreira().tabela) EXPECT_TRUE(j.jogado);
    // The day is over: more calls change nothing.
    EXPECT_EQ(proximo_grupo(), FaseDia::fimdia);
    EXPECT_EQ(tique(), FaseDia::fimdia);
    // The league round went from 1 to 2 once, although the day was ended by more than one call.
    EXPECT_EQ(carreira().estado.rodadaliga, 2);
    EXPECT_EQ(lecontador(carreira().clubes[0], kPartidas, kLiga), 1);
    EXPECT_EQ(std::count(g.sons.begin(), g.sons.end(), "intervalo"), 1);
    EXPECT_EQ(std::count(g.sons.begin(), g.sons.end(), "fimjogo"), 1);
}

// Every event shown on a row is in its match's list, in time order; the
// goals outlive their group for the round results.
TEST_F(DiaDeJogo, LancesDeCadaJogoEGolsDoDia) {
    // Clubs 0-3 are country 0 and 4-7 country 1; k / 4 makes the fixtures of clubs 0-3 competition
    // 0 and those of 4-7 competition 1, the human's country.
    criacarreira(8, 4);
    poedia(1, kLiga);
    vaiparadia(1);
    carreira().paises[1].humano = 1;
    humano(0, 5);
    for (int k = 0; k < 8; k += 2) jogo(k, k + 1, 1, kLiga, k / 4);
    preparadiadejogo();
    struct PorJogo : ObservadorDia {
        // Indexed by match number, which starts at 1, so slot 0 stays unused.
        std::vector<int> mostrados = std::vector<int>(kMaxJogosDia, 0);
        void lance(const ApresentacaoLance& l) override { ++mostrados[static_cast<size_t>(l.jogo)]; }
    } obs;
    abre_dia(&obs);
    ASSERT_EQ(proximo_grupo(), FaseDia::relogio);  // country 0 was simulated at once
    while (estadodia().fase == FaseDia::relogio) tique();
    int eventos = 0;
    for (int j = 1; j <= estadodia().njogos; ++j) {
        const std::vector<lance_> ls = lancesdojogo(j);
        EXPECT_EQ(static_cast<int>(ls.size()), obs.mostrados[static_cast<size_t>(j)]) << j;
        EXPECT_TRUE(std::is_sorted(ls.begin(), ls.end(), [](const lance_& a, const lance_& b) { return a.passo < b.passo; }));
        for (const lance_& l : ls) EXPECT_EQ(l.jogo, j);
        eventos += static_cast<int>(ls.size());
    }
    EXPECT_GT(eventos, 0);
    // Match numbers outside 1..njogos return empty lists.
    EXPECT_TRUE(lancesdojogo(0).empty());
    EXPECT_TRUE(lancesdojogo(estadodia().njogos + 1).empty());
    EXPECT_EQ(proximo_grupo(), FaseDia::fimdia);
    int gols = 0;
    // golsdapartida takes the fixture table index k, not the day's match slot, and still answers
    // after the day has ended.
    for (size_t k = 0; k < carreira().tabela.size(); ++k) {
        const jogo_& jg = carreira().tabela[k];
        const std::vector<lance_> gs = golsdapartida(static_cast<int>(k));
        int casa = 0, fora = 0;
        for (const lance_& l : gs) {
            EXPECT_TRUE(lancegol(l));
            (l.clube == jg.mandante ? casa : fora) += 1;
            // Goal minutes count from 1, never 0.
            EXPECT_GE(minutodejogo(l.passo), 1);
        }
        EXPECT_EQ(casa, jg.golsmandante) << k;
        EXPECT_EQ(fora, jg.golsvisitante) << k;
        gols += casa + fora;
    }
    EXPECT_GT(gols, 0);
}

// Continuous match minute: the second half adds 45 to the clock, so step 93 is minute 46 (as is
// first-half stoppage step 92), 182 is 90 and 190 is 94.
TEST(Minutos, MinutoDeJogo) {
    struct Caso { int passo, minuto; } casos[] = {{1, 1}, {90, 45}, {92, 46}, {93, 46}, {95, 47}, {182, 90}, {190, 94}};
    for (const auto& c : casos) EXPECT_EQ(minutodejogo(c.passo), c.minuto) << c.passo;
}

// The group number is the competition given to jogo; only country 1, which has a human, is
// watched.
TEST_F(DiaDeJogo, GruposPorPaisAssistidosSoComHumano) {
    criacarreira(8, 4);  // two countries of four clubs
    poedia(1, kLiga);
    vaiparadia(1);
    carreira().paises[1].humano = 1;
    humano(0, 5);
    jogo(0, 1, 1, kLiga, 0);
    jogo(2, 3, 1, kLiga, 0);
    jogo(4, 5, 1, kLiga, 1);
    jogo(6, 7, 1, kLiga, 1);
    preparadiadejogo();
    Gravador g;
    joga_dia_inteiro(&g);
    const std::vector<std::pair<int, bool>> esperados = {{0, false}, {1, true}};
    EXPECT_EQ(g.grupos, esperados);
    EXPECT_EQ(estadodia().jogosdodia, 4);
    EXPECT_EQ(carreira().estado.rodadaliga, 2);
}

// With no human anywhere only country 0 is watched; country 1 is played at once.
TEST_F(DiaDeJogo, SemHumanoOPaisDeExibicaoEAssistido) {
    criacarreira(8, 4);
    poedia(1, kLiga);
    vaiparadia(1);
    jogo(0, 1, 1, kLiga, 0);
    jogo(4, 5, 1, kLiga, 1);
    preparadiadejogo();
    Gravador g;
    joga_dia_inteiro(&g);
    const std::vector<std::pair<int, bool>> esperados = {{0, true}, {1, false}};
    EXPECT_EQ(g.grupos, esperados);
}

// The two regions become groups 1 and 2; the competition-0 fixture stays unplayed, yet the
// continental stage still advances from 1 to 2.
TEST_F(DiaDeJogo, DiasContinentaisTemOsGrupos1E2) {
    criacarreira(8);
    poedia(1, kInter1);
    vaiparadia(1);
    jogo(0, 1, 1, kInter1, kRegiaoSul);
    jogo(2, 3, 1, kInter1, kRegiaoEuropa);
    jogo(4, 5, 1, kInter1, 0);  // not a continental group: never gathered
    preparadiadejogo();
    Gravador g;
    joga_dia_inteiro(&g);
    const std::vector<std::pair<int, bool>> esperados = {{1, true}, {2, true}};
    EXPECT_EQ(g.grupos, esperados);
    EXPECT_FALSE(carreira().tabela[2].jogado);
    EXPECT_EQ(carreira().estado.etapainter1, 2);
}

// A continental group is watched when one of its clubs comes from a country
// ticked for display (or managed by a human); nobody ticked: both are.
TEST_F(DiaDeJogo, GruposContinentaisSeguemOsPaisesMarcados) {
    struct Caso {
        int verjogos0, verjogos1, humano1;
        std::vector<std::pair<int, bool>> esperados;
    } casos[] = {
        {0, 0, 0, {{1, true}, {2, true}}},
        {1, 0, 0, {{1, true}, {2, false}}},
        {0, 1, 0, {{1, false}, {2, true}}},
        {0, 0, 1, {{1, false}, {2, true}}},
        {1, 1, 0, {{1, true}, {2, true}}},
    };
    for (const Caso& k : casos) {
        // The trace reads as three digits: 100 means only country 0 ticked, 1 means country 1 has
        // a human.
        SCOPED_TRACE(k.verjogos0 * 100 + k.verjogos1 * 10 + k.humano1);
        criacarreira(8, 4);  // clubs 0-3 in country 0, 4-7 in country 1
        poedia(1, kInter1);
        vaiparadia(1);
        carreira().paises[0].verjogos = static_cast<uint8_t>(k.verjogos0);
        carreira().paises[1].verjogos = static_cast<uint8_t>(k.verjogos1);
        carreira().paises[1].humano = static_cast<uint8_t>(k.humano1);
        jogo(0, 1, 1, kInter1, kRegiaoSul);
        jogo(4, 5, 1, kInter1, kRegiaoEuropa);
        preparadiadejogo();
        Gravador g;
        joga_dia_inteiro(&g);
        EXPECT_EQ(g.grupos, k.esperados);
        EXPECT_TRUE(carreira().tabela[0].jogado && carreira().tabela[1].jogado);
    }
}

// On these day types every fixture joins one group whatever competition it carries (7, 0 or a
// region), so all three are played.
TEST_F(DiaDeJogo, DiasDeGrupoUnicoIgnoramACompeticao) {
    struct Caso {
        int tipo;
    } casos[] = {{kLivre}, {kMundial}, {kRecopa}};
    for (const auto& caso : casos) {
        criacarreira(6);
        poedia(1, caso.tipo);
        vaiparadia(1);
        jogo(0, 1, 1, caso.tipo, 7);
        jogo(2, 3, 1, caso.tipo, 0);
        jogo(4, 5, 1, caso.tipo, kRegiaoEuropa);
        preparadiadejogo();
        joga_dia_inteiro();
        EXPECT_EQ(estadodia().jogosdodia, 3) << caso.tipo;
        for (const auto& j : carreira().tabela) EXPECT_TRUE(j.jogado) << caso.tipo;
    }
}

// The Club World Cup is played at its neutral venue, which moves after the
// fifth season; every other match at the home club's stadium.
TEST_F(DiaDeJogo, LocalDoMundialENeutro) {
    struct Caso {
        int tipo, temporada;
        std::string local;
    } casos[] = {{kMundial, 1, "Yokohama"}, {kMundial, 5, "Yokohama"}, {kMundial, 6, "Abu Dhabi"},
                 {kLiga, 6, "Arena do Mandante"}, {kInter1, 2, "Arena do Mandante"}};
    for (const auto& k : casos) {
        criacarreira(2);
        carreira().clubes[0].estadio.set("Arena do Mandante");
        carreira().estado.temporada = k.temporada;
        prepara_jogo(1, k.tipo, -1, 0, 1);
        EXPECT_EQ(diajogo().jogos[1].local.view(), k.local) << k.tipo << " " << k.temporada;
    }
}

// 40 matches in one group are accepted; 41 are refused as a whole: nothing is played, the error
// names the count and the humans get a single message.
TEST_F(DiaDeJogo, GrupoDeMaisDe40JogosRecusado) {
    for (int n : {40, 41}) {
        criacarreira(2 * n);
        poedia(1, kLiga);
        vaiparadia(1);
        for (int i = 0; i < n; ++i) jogo(2 * i, 2 * i + 1, 1, kLiga, 0);
        DecisoesGravadas dec;
        poedecisoes(&dec);
        preparadiadejogo();
        joga_dia_inteiro();
        int jogados = 0;
        for (const auto& j : carreira().tabela) jogados += j.jogado;
        if (n == 40) {
            EXPECT_EQ(jogados, 40);
            EXPECT_TRUE(estadodia().erro.empty());
        } else {
            EXPECT_EQ(jogados, 0);
            EXPECT_NE(estadodia().erro.find("41 jogos"), std::string::npos);
            ASSERT_EQ(dec.mensagens.size(), 1u);
        }
        // The day still ends and its round counts once.
        EXPECT_EQ(estadodia().fase, FaseDia::fimdia);
        EXPECT_EQ(carreira().estado.rodadaliga, 2);
        // Unhooked before dec goes out of scope at the end of the iteration.
        poedecisoes(nullptr);
    }
}

// Fixture with clubs -1 and -1: no match is set up, but the cup leg counter still moves from 1 to
// 2.
TEST_F(DiaDeJogo, DiaSemJogosTerminaSemRelogio) {
    criacarreira(4);
    poedia(1, kCopa);
    vaiparadia(1);
    jogo(-1, -1, 1, kCopa, 0);  // a tie not drawn yet
    preparadiadejogo();
    joga_dia_inteiro();
    EXPECT_EQ(estadodia().fase, FaseDia::fimdia);
    EXPECT_EQ(estadodia().jogosdodia, 0);
    EXPECT_EQ(carreira().estado.jogocopa, 2);
}

// Each umdia clears the fixtures, plays one match on calendar day 1, closes the day with posdia
// and puts diaatual back to 1, so one calendar day serves every round.
TEST_F(DiaDeJogo, ContadoresAvancamUmaVezPorDia) {
    criacarreira(4);
    auto& e = carreira().estado;
    auto umdia = [&](int tipo) {
        poedia(1, tipo);
        vaiparadia(1);
        carreira().tabela.clear();
        // Continental days get a region so that the match forms a group; other types use
        // competition 0.
        jogo(0, 1, 1, tipo, tipo == kInter1 ? kRegiaoSul : 0);
        preparadiadejogo();
        joga_dia_inteiro();
        proximo_grupo();  // extra calls after the day must not count again
        posdia();
        e.diaatual = 1;
    };
    // League: 9 rounds per turn with divisions of 10.
    for (int r = 1; r <= 9; ++r) umdia(kLiga);
    EXPECT_EQ(e.rodadaliga, 1);
    EXPECT_EQ(e.turnoliga, 2);
    EXPECT_FALSE(ligaencerrada());
    for (int r = 1; r <= 9; ++r) umdia(kLiga);
    EXPECT_TRUE(ligaencerrada());
    // Cup: legs, then rounds.
    umdia(kCopa);
    EXPECT_EQ(e.jogocopa, 2);
    EXPECT_EQ(e.etapacopa, 1);
    umdia(kCopa);
    EXPECT_EQ(e.jogocopa, 1);
    EXPECT_EQ(e.etapacopa, 2);
    // State championship: five rounds per turn, then the final's legs.
    for (int r = 1; r <= 5; ++r) umdia(kEstadual);
    EXPECT_EQ(e.etapaestadual, 1);
    EXPECT_EQ(e.turnoestadual, 2);
    for (int r = 1; r <= 7; ++r) umdia(kEstadual);
    EXPECT_EQ(e.etapaestadual, 8);
    // Continental: six group days reach stage 4, then legs.
    for (int r = 1; r <= 6; ++r) umdia(kInter1);
    EXPECT_EQ(e.etapainter1, 4);
    EXPECT_EQ(e.turnointer1, 2);
    umdia(kInter1);
    EXPECT_EQ(e.jogointer1, 2);
    umdia(kInter1);
    EXPECT_EQ(e.etapainter1, 5);
    EXPECT_EQ(e.jogointer1, 1);
}

TEST_F(DiaDeJogo, HumanoSemOnzeJogadoresRecebeAviso) {
    criacarreira(2);
    poedia(1, kLiga);
    vaiparadia(1);
    humano(0, 0);
    for (auto& j : carreira().jogadores)
        if (j.clube == 0 && j.posicao != 0) j.lesaoate = kDia0 + 100;  // only keepers fit
    jogo(0, 1, 1, kLiga, 0);
    DecisoesGravadas dec;
    poedecisoes(&dec);
    // The returned list holds 0; club and human slot are both 0 here. The match is still played
    // afterwards.
    EXPECT_EQ(preparadiadejogo(), std::vector<int>{0});
    joga_dia_inteiro();
    EXPECT_TRUE(carreira().tabela[0].jogado);
    ASSERT_FALSE(dec.mensagens.empty());
    EXPECT_NE(dec.mensagens[0].find("não tem 11 jogadores"), std::string::npos);
}

// Club 0 is the human's and opnegrito is set, so only club 0's events are bold; minutes follow the
// clock mapping, e.g. step 95 gives 2 and step 93 gives 1.
TEST_F(DiaDeJogo, ApresentacaoDosLances) {
    criacarreira(2);
    humano(0, 0);
    auto& d = diajogo();
    d.jogos[1].mandante = 0;
    d.jogos[1].visitante = 1;
    // Stored converted to cp1252, yet each texto compares equal to the literal "Zé".
    carreira().jogadores[3].nome.set(utf8_para_cp1252("Zé"));
    carreira().jogadores[4].nome.set("Ivo");
    carreira().estado.opnegrito = 1;
    struct Caso {
        int tipo, clube, valor, passo;
        const char *icone, *cor, *som, *texto;
        int minuto;
        bool negrito;
    } casos[] = {
        {kLanceGol, 0, -1, 10, "i_gol", "clwhite", "gol", "Zé", 5, true},
        {kLanceGol, 1, -1, 95, "i_gol", "clwhite", "goladv", "Zé", 2, false},
        {kLanceGolContra, 0, -1, 93, "i_golv", "#DFDF00", "gol", "Zé (contra)", 1, true},
        {kLanceGolFalta, 1, -1, 20, "i_gol", "clwhite", "goladv", "Zé (de falta)", 10, false},
        {kLanceGolPenalti, 0, -1, 20, "i_gol", "clwhite", nullptr, "Zé (de penalti)", 10, true},
        {kLancePenaltiPerdido, 0, -1, 20, "i_golv", "#DFDF00", nullptr, "Zé (perdeu penalti)", 10, true},
        {kLanceCartao, 1, kAmarelo, 20, "i_ca", "clyellow", nullptr, "Zé", 10, false},
        {kLanceCartao, 0, kVermelho, 20, "i_cv", "clred", "expulsao", "Zé", 10, true},
        {kLanceCartao, 1, kSegundoAmarelo, 20, "i_cacv", "clred", nullptr, "Zé", 10, false},
        {kLanceContusao, 1, 4, 20, "i_ct", "clred", nullptr, "Zé", 10, false},
        {kLanceSubstituicao, 1, 4, 20, "i_sub", "clwhite", nullptr, "(Zé) Ivo", 10, false},
        {kLanceSubstituicaoContusao, 1, 4, 20, "i_sub", "clred", nullptr, "(Zé) Ivo", 10, false},
    };
    for (const auto& c : casos) {
        // Player 3 (Zé) is the actor; for substitutions the value 4 is Ivo, giving "(Zé) Ivo"; the
        // last field is match number 1.
        const lance_ l{c.tipo, c.clube, 3, c.valor, c.passo, 1};
        const ApresentacaoLance a = apresentalance(l);
        EXPECT_STREQ(a.icone, c.icone) << c.tipo;
        EXPECT_STREQ(a.cor, c.cor) << c.tipo;
        if (c.som) EXPECT_STREQ(a.som, c.som) << c.tipo;
        else EXPECT_EQ(a.som, nullptr) << c.tipo;
        EXPECT_STREQ(a.texto, c.texto) << c.tipo;
        EXPECT_EQ(a.minuto, c.minuto) << c.tipo;
        EXPECT_EQ(a.negrito, c.negrito) << c.tipo;
    }
    const ApresentacaoLance a = apresentalance({kLanceGol, 0, 3, -1, 95, 1});
    // White and bold because club 0 is the human's; step 95 gives the minute 2'.
    EXPECT_EQ(a.html(), "<font color=\"clwhite\" size=\"11\" face=\"Arial\"><shad><b>Zé 2'</shad></font>");
}

TEST_F(DiaDeJogo, ExpulsaoDeHumanoAbreTaticasDoSeuLado) {
    criacarreira(2);
    poedia(1, kLiga);
    vaiparadia(1);
    // The human manages club 1, the away side, hence side 2 in the expected opening.
    humano(0, 1);
    jogo(0, 1, 1, kLiga, 0);
    DecisoesGravadas dec;
    poedecisoes(&dec);
    preparadiadejogo();
    abre_dia(nullptr);
    ASSERT_EQ(proximo_grupo(), FaseDia::relogio);
    tique();
    auto& d = diajogo();
    // A red card for the human side's first starter, appended after the clock has started and
    // shown through mostra_lance.
    d.lances.push_back({kLanceCartao, 1, d.escalacoes[static_cast<size_t>(carreira().clubes[1].escalacao)].titulares[0], kVermelho, 1, 1});
    dec.taticasabertas.clear();
    mostra_lance(static_cast<int>(d.lances.size()) - 1);
    const std::vector<std::pair<int, int>> esperado = {{1, 2}};
    EXPECT_EQ(dec.taticasabertas, esperado);
    // Enter opens the human's side too.
    dec.taticasabertas.clear();
    EXPECT_TRUE(teclahumano());
    EXPECT_EQ(dec.taticasabertas, esperado);
    // Speed key 5 gives an interval of 100 and stores it in the career options as well.
    teclavelocidade(5);
    EXPECT_EQ(estadodia().intervalo, 100);
    EXPECT_EQ(carreira().estado.opvelocidade, 100);
}

// The human's tactics screen makes one substitution each time it opens.
struct DecisoesQueSubstituem : DecisoesAutomaticas {
    int vaga = 0, feitas = 0;
    // vaga advances on every opening, so each call asks for a different substitution; feitas
    // counts only the calls that returned 0 or more.
    void taticas(int jogo, int lado) override { feitas += substituicao_manual(jogo, lado, 2, vaga++) >= 0; }
};
// The board's calls in order: "limpa" for a cleared board, else the event type.
struct GravadorOrdem : ObservadorDia {
    std::vector<std::string> chamadas;
    std::vector<ApresentacaoLance> lances;
    int substituicoes = 0;
    void lance(const ApresentacaoLance& l) override {
        substituicoes += l.tipo == kLanceSubstituicao;
        chamadas.push_back(std::to_string(l.tipo));
        lances.push_back(l);
    }
    void limpalances() override { chamadas.push_back("limpa"); }
};

// Both ways of opening the human's tactics (Enter and a red card) must each make one substitution
// that shows up on the board as the newest event of match 1, side 2.
TEST_F(DiaDeJogo, SubstituicaoDoHumanoChegaAoPlacar) {
    criacarreira(2);
    poedia(1, kLiga);
    vaiparadia(1);
    humano(0, 1);  // the away side
    jogo(0, 1, 1, kLiga, 0);
    DecisoesQueSubstituem dec;
    poedecisoes(&dec);
    preparadiadejogo();
    GravadorOrdem g;
    ASSERT_TRUE(abre_dia(&g));
    ASSERT_EQ(proximo_grupo(), FaseDia::relogio);
    tique();
    auto& d = diajogo();
    const std::string sub = std::to_string(kLanceSubstituicao);
    struct Caso {
        const char* quando;
        std::function<void()> abre;
    } casos[] = {
        {"Enter", [] { EXPECT_TRUE(teclahumano()); }},
        {"expulsão", [&] {
             const int esc = carreira().clubes[1].escalacao;
             d.lances.push_back({kLanceCartao, 1, d.escalacoes[static_cast<size_t>(esc)].titulares[0], kVermelho, 1, 1});
             mostra_lance(static_cast<int>(d.lances.size()) - 1);
         }},
    };
    for (const Caso& c : casos) {
        g.lances.clear();
        const int antes = dec.feitas;
        c.abre();
        ASSERT_EQ(dec.feitas, antes + 1) << c.quando;
        ASSERT_FALSE(g.lances.empty()) << c.quando;
        const ApresentacaoLance& l = g.lances.back();
        EXPECT_EQ(l.tipo, kLanceSubstituicao) << c.quando;
        EXPECT_EQ(l.jogo, 1) << c.quando;
        EXPECT_EQ(l.lado, 2) << c.quando;
        EXPECT_STREQ(l.icone, "i_sub") << c.quando;
        // The shown event points at the last entry of the day's event list, the one just added.
        EXPECT_EQ(l.lance, static_cast<int>(d.lances.size()) - 1) << c.quando;
    }
    // At half time the board is cleared after the tactics screens: the
    // substitution made there is shown on the cleared board, once.
    g.chamadas.clear();
    while (estadodia().passo < kPassoIntervalo) tique();
    const auto limpa = std::find(g.chamadas.begin(), g.chamadas.end(), "limpa");
    ASSERT_NE(limpa, g.chamadas.end());
    EXPECT_EQ(std::count(limpa, g.chamadas.end(), sub), 1);
    EXPECT_EQ(std::count(g.chamadas.begin(), limpa, sub), 0);
    // Two openings above plus the half-time screen make three substitutions.
    EXPECT_EQ(dec.feitas, 3);
    // Every substitution of the match, the computer's too, was shown once.
    while (estadodia().fase == FaseDia::relogio) tique();
    EXPECT_EQ(g.substituicoes, std::count_if(d.lances.begin(), d.lances.end(),
                                             [](const lance_& l) { return l.tipo == kLanceSubstituicao; }));
}

// --- Statistics ------------------------------------------------------------

TEST_F(DiaDeJogo, EstatisticasListasELinhas) {
    // With tipo kLiga as the day type, the cards land in cartoes[kLiga].
    criacarreira(2);
    diajogo().tipo = kLiga;
    auto& c = carreira();
    // Player 3 scores twice in competition 5 and once in 6: two scorer rows, and 3 on the player's
    // own counters.
    registra_estatistica(3, 0, 5, "gol");
    registra_estatistica(3, 0, 5, "gol");
    registra_estatistica(3, 0, 6, "gol");
    registra_estatistica(4, 0, 5, "j");
    registra_estatistica(3, 0, 5, "j");
    registra_estatistica(3, 0, 5, "ca");
    ASSERT_EQ(c.artilharia.size(), 2u);
    EXPECT_EQ(c.artilharia[0].jogador, 3);
    EXPECT_EQ(c.artilharia[0].total, 2);
    EXPECT_EQ(c.artilharia[0].competicao, 5);
    EXPECT_EQ(c.artilharia[0].clube, 0);
    EXPECT_EQ(c.artilharia[1].total, 1);
    ASSERT_EQ(c.presencas.size(), 2u);
    // Presence rows keep insertion order, so player 4, recorded first, is row 0.
    EXPECT_EQ(c.presencas[0].jogador, 4);
    EXPECT_EQ(c.jogadores[3].gols, 3);
    EXPECT_EQ(c.jogadores[3].golsdia, 3);
    EXPECT_EQ(c.jogadores[3].totaljogos, 1);
    EXPECT_EQ(c.jogadores[3].cartoes[kLiga], 1);
    EXPECT_EQ(c.jogadores[3].totalcartoes, 1);
    const estatistica_* l = linhatemporada(3, 1, 0);
    ASSERT_NE(l, nullptr);
    // The season line adds all three goals whatever the competition.
    EXPECT_EQ(l->gols, 3);
    EXPECT_EQ(l->partidas, 1);
    EXPECT_EQ(l->amarelos, 1);
    // A new club (transfer) starts a new season line.
    registra_estatistica(3, 1, 5, "gol");
    // Player 3 at club 0, player 4 at club 0, and now player 3 at club 1: three lines.
    EXPECT_EQ(c.estatisticas.size(), 3u);
    EXPECT_EQ(c.artilharia[0].total, 3);  // same player and competition
    // An edited list (season end) is still searched correctly.
    c.artilharia.clear();
    registra_estatistica(3, 0, 5, "gol");
    ASSERT_EQ(c.artilharia.size(), 1u);
    EXPECT_EQ(c.artilharia[0].total, 1);
}

TEST(Suspensao, TabelaDoSorteio) {
    // By draw value r: 0 gives 10 games, 1-2 give 5, 3-5 give 3, 6-15 give 2 and 16-34 give 1.
    const int esperado[35] = {10, 5, 5, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (int r = 0; r < 35; ++r) EXPECT_EQ(jogossuspensao(r), esperado[r]) << r;
}

TEST_F(DiaDeJogo, ExpulsaoSuspendeNoTipoDoDia) {
    criacarreira(2);
    diajogo().tipo = kCopa;
    registra_estatistica(3, 0, 1, "cv");
    const auto& j = carreira().jogadores[3];
    // The ban applies only to the day's type (kCopa here), within the table's 1 to 10 games.
    EXPECT_GE(j.suspensao[kCopa], 1);
    EXPECT_LE(j.suspensao[kCopa], 10);
    EXPECT_EQ(j.suspensao[kLiga], 0);
    EXPECT_EQ(linhatemporada(3, 1, 0)->vermelhos, 1);
}

TEST_F(DiaDeJogo, ContusaoSemanasEForca) {
    struct Caso {
        int idade, energia, caract1, caract2, forca, forcadepois, minsem, maxsem;
    } casos[] = {
        {22, 100, 4, 5, 50, 47, 1, 1},   // young: one week, -3
        {22, 40, 4, 5, 50, 47, 2, 2},    // tired: one more week
        {28, 100, 12, 5, 50, 48, 1, 3},  // Resistência: +2 back, a week less when over one
        {33, 100, 4, 12, 50, 46, 2, 4},  // second characteristic: +1 back
        {38, 100, 4, 5, 5, 1, 3, 6},     // never below 1
        {45, 100, 4, 5, 50, 50, 4, 7},   // 41..60 lose nothing
    };
    // Strength drops by 3 at 22 and by 4 at 33, with the characteristics in the comments giving
    // some back; at 45 nothing is lost, and 5 at 38 stops at 1.
    for (const auto& c : casos) {
        criacarreira(2);
        diajogo().tipo = kLiga;
        auto& j = carreira().jogadores[3];
        j.idade = c.idade;
        j.energia = c.energia;
        j.caract1 = c.caract1;
        j.caract2 = c.caract2;
        j.forca = c.forca;
        registra_estatistica(3, 0, 1, "ct");
        EXPECT_EQ(j.forca, c.forcadepois) << c.idade;
        // The subtraction and division are done in integers before the result becomes a double, so
        // partial weeks are dropped.
        const double semanas = (j.lesaoate - carreira().hoje - 2) / 7;
        // A serious injury (1 in 300) is 15..20 weeks.
        const bool grave = semanas >= 15 && semanas <= 20;
        if (!grave) {
            EXPECT_GE(semanas, c.minsem) << c.idade;
            EXPECT_LE(semanas, c.maxsem) << c.idade;
        }
        EXPECT_EQ(linhatemporada(3, 1, 0)->contusoes, 1);
    }
}

TEST_F(DiaDeJogo, PresencasDaPartida) {
    criacarreira(2);
    poedia(1, kLiga);
    vaiparadia(1);
    jogo(0, 1, 1, kLiga, 0);
    preparadiadejogo();
    joga_dia_inteiro();
    int partidas = 0;
    for (const auto& p : carreira().presencas) partidas += p.total;
    // 22 starters plus whoever came on.
    EXPECT_GE(partidas, 22);
    EXPECT_LE(partidas, 28);
    int gols = 0;
    for (const auto& a : carreira().artilharia) gols += a.total;
    EXPECT_EQ(gols, carreira().tabela[0].golsmandante + carreira().tabela[0].golsvisitante -
                        // own goals count for nobody's list
                        [] {
                            int n = 0;
                            for (const auto& l : diajogo().lances) n += l.tipo == kLanceGolContra;
                            return n;
                        }());
}

}  // namespace
}  // namespace q12::teste
