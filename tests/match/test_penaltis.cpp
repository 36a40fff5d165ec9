#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "career/ciclo.h"
#include "comum/fixture.h"
#include "data/aleatorio.h"
#include "match/dia_comum.h"
#include "career/diadejogo.h"
#include "match/penaltis.h"

namespace q12::teste {
namespace {

class Penaltis : public Fixture {
protected:
    void TearDown() override {
        poedecisoes(nullptr);
        poeobservador(nullptr);
        Fixture::TearDown();
    }
};

// Scores written as X's goals first in both legs, as ties are usually quoted:
// leg 1 is X at home (a for X, b for Y), leg 2 is Y at home (d for X, c for Y).
TEST(DecideConfronto, ExemplosResolvidos) {
    struct Caso {
        const char* nome;
        int x1, y1, x2, y2;  // leg 1 X-Y, leg 2 X-Y
        int esperado;
    } casos[] = {
        {"2-1 / 1-1: X wins one leg, the other is drawn", 2, 1, 1, 1, 1},
        {"0-1 / 2-1: a leg each, 2-2, X scored two away", 0, 1, 2, 1, 1},
        {"2-1 / 0-1: a leg each, 2-2, Y scored one away", 2, 1, 0, 1, 2},
        {"1-1 / 1-1: level on everything", 1, 1, 1, 1, 3},
        {"1-0 / 0-1: both home wins, 1-1, no away goal", 1, 0, 0, 1, 3},
        {"3-0 / 1-2: a leg each, X 4-2 on aggregate", 3, 0, 1, 2, 1},
        {"0-0 / 0-0", 0, 0, 0, 0, 3},
        {"0-2 / 3-0: a leg each, X 3-2 on aggregate", 0, 2, 3, 0, 1},
        {"1-1 / 0-0: two draws, Y scored the only away goal", 1, 1, 0, 0, 2},
        {"2-2 / 0-3: Y wins leg 2", 2, 2, 0, 3, 2},
    };
    for (const auto& c : casos) EXPECT_EQ(decide_confronto(c.x1, c.y1, c.y2, c.x2), c.esperado) << c.nome;
}

// Swapping the roles of the two clubs swaps the answer, for every small score.
TEST(DecideConfronto, TrocarOsClubesTrocaOResultado) {
    for (int a = 0; a <= 4; ++a)
        for (int b = 0; b <= 4; ++b)
            for (int c = 0; c <= 4; ++c)
                for (int d = 0; d <= 4; ++d) {
                    const int r = decide_confronto(a, b, c, d);
                    const int t = decide_confronto(c, d, a, b);
                    ASSERT_EQ(t, r == 3 ? 3 : 3 - r) << a << b << c << d;
                }
}

TEST(PenaltisInstantaneos, ModelosPorCompeticao) {
    struct Caso {
        ModeloPenaltis m;
        std::vector<int> sorteios;
        int vencedor, g1, g2;
    } casos[] = {
        // Equal draws favour side 1: 3 and 3 give 4-3.
        {ModeloPenaltis::confronto, {3, 3}, 1, 4, 3},
        {ModeloPenaltis::confronto, {2, 5}, 2, 5, 6},
        {ModeloPenaltis::confronto, {7, 0}, 1, 8, 7},
        // x = draw + 3: side 1 wins x - x-1, side 2 y-1 - y.
        {ModeloPenaltis::selecoes, {4, 4}, 1, 7, 6},
        {ModeloPenaltis::selecoes, {1, 3}, 2, 5, 6},
        // Side 1 wins c+3 - c+2, side 2 d+2 - d+3.
        {ModeloPenaltis::mundial, {2, 2}, 1, 5, 4},
        {ModeloPenaltis::mundial, {0, 6}, 2, 8, 9},
    };
    for (const auto& c : casos) {
        poesorteios(c.sorteios);
        const ResultadoPenaltis r = penaltis_instantaneos(c.m);
        EXPECT_EQ(sorteiospendentes(), 0u);
        EXPECT_EQ(r.vencedor, c.vencedor);
        EXPECT_EQ(r.gols[0], c.g1);
        EXPECT_EQ(r.gols[1], c.g2);
    }
}

// A played tie in the fixture list, its second leg in live slot 1 as the
// match day leaves it after the final whistle.
struct Confronto {
    int ida = -1, volta = -1;
};
Confronto poeconfronto(int tipo, int x, int y, int x1, int y1, int x2, int y2, int rodada = 1, int turno = 2,
                       int competicao = 0) {
    auto& c = carreira();
    Confronto r;
    r.ida = static_cast<int>(c.tabela.size());
    adicionajogo(x, y, tipo == kRecopa ? 1 : rodada, c.dia(1).data, -1, turno == 2 ? 1 : turno, competicao, tipo);
    r.volta = r.ida + 1;
    adicionajogo(y, x, tipo == kRecopa ? 2 : rodada, c.dia(2).data, -1, turno, competicao, tipo);
    jogo_& a = c.tabela[static_cast<size_t>(r.ida)];
    a.golsmandante = x1;
    a.golsvisitante = y1;
    a.jogado = 1;
    jogo_& b = c.tabela[static_cast<size_t>(r.volta)];
    b.golsmandante = y2;
    b.golsvisitante = x2;
    b.jogado = 1;
    auto& d = diajogo();
    d.njogos = 1;
    jogodia_& m = d.jogos[1];
    m = jogodia_{};
    m.mandante = y;
    m.visitante = x;
    m.escmandante = m.escvisitante = -1;
    m.gols[0] = y2;
    m.gols[1] = x2;
    m.partida = r.volta;
    return r;
}

// Side 1 (the first leg's home club, away in the second leg) is stored first
// in the first leg's fixture and in the live second leg alike.
TEST_F(Penaltis, OrdemDosLadosNaDisputaInstantanea) {
    struct Caso {
        std::vector<int> sorteios;
        int vencedor;  // club that goes through
        int penx, peny;
    } casos[] = {{{3, 3}, 0, 4, 3}, {{2, 5}, 1, 5, 6}};
    for (const auto& k : casos) {
        criacarreira(2);
        carreira().estado.jogocopa = 2;
        const Confronto t = poeconfronto(kCopa, 0, 1, 1, 1, 1, 1);
        poesorteios(k.sorteios);
        decideconfrontos(kCopa, 0);
        const jogo_& ida = carreira().tabela[static_cast<size_t>(t.ida)];
        const jogo_& volta = carreira().tabela[static_cast<size_t>(t.volta)];
        EXPECT_EQ(ida.penmandante, k.penx);
        EXPECT_EQ(ida.penvisitante, k.peny);
        EXPECT_EQ(volta.penmandante, 0);
        EXPECT_EQ(volta.penvisitante, 0);
        const jogodia_& m = diajogo().jogos[1];
        EXPECT_EQ(m.disputapenaltis, 1);
        EXPECT_EQ(m.penaltisdisputa[0], k.penx);
        EXPECT_EQ(m.penaltisdisputa[1], k.peny);
        EXPECT_EQ(vencedorconfronto(t.ida, t.volta), k.vencedor);
        // The round results read the same order from either leg.
        const std::array<int, 2> lado1primeiro = {k.penx, k.peny};
        EXPECT_EQ(penaltisdapartida(t.volta), lado1primeiro);
        EXPECT_EQ(penaltisdapartida(t.ida), lado1primeiro);
    }
}

// Which second legs the match day decides, and with which draw.
TEST_F(Penaltis, DiasDeDesempate) {
    struct Caso {
        const char* nome;
        int tipo, rodada, turno, competicao, jogocopa;
        bool desempata;
    } casos[] = {
        {"cup second leg", kCopa, 1, 2, 0, 2, true},
        {"cup first-leg day", kCopa, 1, 2, 0, 1, false},
        {"first continental, round of 16", kInter1, 4, 2, kRegiaoEuropa, 1, true},
        {"first continental, groups", kInter1, 2, 2, kRegiaoSul, 1, false},
        {"second continental, South American first round", kInter2, 1, 2, kRegiaoSul, 1, true},
        {"second continental, European groups", kInter2, 1, 2, kRegiaoEuropa, 1, false},
        {"second continental, European final", kInter2, 7, 2, kRegiaoEuropa, 1, true},
        {"Recopa second leg", kRecopa, 2, -1, kBrasil, 1, true},
        {"league", kLiga, 1, 2, 0, 1, false},
    };
    for (const auto& c : casos) {
        criacarreira(2);
        carreira().estado.jogocopa = c.jogocopa;
        const Confronto t = poeconfronto(c.tipo, 0, 1, 1, 1, 1, 1, c.rodada, c.turno, c.competicao);
        poesorteios({0, 4});
        decideconfrontos(c.tipo, c.competicao);
        const jogo_& ida = carreira().tabela[static_cast<size_t>(t.ida)];
        EXPECT_EQ(diajogo().jogos[1].disputapenaltis, c.desempata ? 1 : 0) << c.nome;
        EXPECT_EQ(ida.penmandante, c.desempata ? 4 : 0) << c.nome;
        EXPECT_EQ(ida.penvisitante, c.desempata ? 5 : 0) << c.nome;
    }
}

// The Recopa's second leg through the whole match day: a level tie always
// leaves with a shoot-out stored on its first leg, a decided one without.
TEST_F(Penaltis, RecopaNoDiaDeJogo) {
    int empates = 0, decididos = 0;
    for (uint64_t s = 1; s <= 12; ++s) {
        criacarreira(2);
        poedia(1, kRecopa);
        poedia(2, kRecopa);
        ASSERT_EQ(montarecopa({{{0, 1}, {-1, -1}}}), 2);
        jogo_& ida = carreira().tabela[0];
        ida.golsmandante = ida.golsvisitante = 1;
        ida.jogado = 1;
        vaiparadia(2);
        semeiafixo(s);
        preparadiadejogo();
        joga_dia_inteiro();
        const jogo_& volta = carreira().tabela[1];
        ASSERT_TRUE(volta.jogado);
        const bool nivelado = decide_confronto(1, 1, volta.golsmandante, volta.golsvisitante) == 3;
        (nivelado ? empates : decididos) += 1;
        EXPECT_EQ(ida.penmandante != ida.penvisitante, nivelado) << s;
        const int v = vencedorconfronto(0, 1);
        EXPECT_TRUE(v == 0 || v == 1) << s;
        if (nivelado) {
            EXPECT_EQ(v, ida.penmandante > ida.penvisitante ? 0 : 1) << s;
        }
    }
    // Both branches were met.
    EXPECT_GT(empates, 0);
    EXPECT_GT(decididos, 0);
}

// A tie one club won needs no shoot-out and draws nothing.
TEST_F(Penaltis, ConfrontoDecididoNaoVaiAosPenaltis) {
    criacarreira(2);
    carreira().estado.jogocopa = 2;
    const Confronto t = poeconfronto(kCopa, 0, 1, 2, 1, 0, 1);  // 2-1 / 0-1: Y on away goals
    poesorteios({0, 0});
    decideconfrontos(kCopa, 0);
    EXPECT_EQ(sorteiospendentes(), 2u);
    EXPECT_EQ(diajogo().jogos[1].disputapenaltis, 0);
    EXPECT_EQ(vencedorconfronto(t.ida, t.volta), 1);
}

// Single knock-out matches: a draw goes straight to the shoot-out, stored in
// the match's own fixture with its home club first.
TEST_F(Penaltis, JogoUnicoDoMundialDeClubes) {
    criacarreira(2);
    jogo(0, 1, 1, kMundial, 0);
    auto& j = carreira().tabela[0];
    j.golsmandante = j.golsvisitante = 2;
    j.jogado = 1;
    auto& d = diajogo();
    d.njogos = 1;
    d.jogos[1] = jogodia_{};
    d.jogos[1].mandante = 0;
    d.jogos[1].visitante = 1;
    d.jogos[1].escmandante = d.jogos[1].escvisitante = -1;
    d.jogos[1].gols[0] = d.jogos[1].gols[1] = 2;
    d.jogos[1].partida = 0;
    poesorteios({1, 5});
    decideconfrontos(kMundial, 0);
    EXPECT_EQ(j.penmandante, 7);
    EXPECT_EQ(j.penvisitante, 8);
    EXPECT_EQ(d.jogos[1].penaltisdisputa[0], 7);
    EXPECT_EQ(d.jogos[1].penaltisdisputa[1], 8);
}

// A level tie that somehow reached the competition without a shoot-out still
// has exactly one winner, drawn once and kept.
TEST_F(Penaltis, ConfrontoEmpatadoSemDisputaGanhaUmVencedor) {
    criacarreira(2);
    const Confronto t = poeconfronto(kCopa, 0, 1, 1, 1, 1, 1);
    const int v = vencedorconfronto(t.ida, t.volta);
    ASSERT_TRUE(v == 0 || v == 1);
    const jogo_& ida = carreira().tabela[static_cast<size_t>(t.ida)];
    EXPECT_NE(ida.penmandante, ida.penvisitante);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(vencedorconfronto(t.ida, t.volta), v);
    carreira().tabela[static_cast<size_t>(t.volta)].jogado = 0;
    EXPECT_EQ(vencedorconfronto(t.ida, t.volta), -1);
}

}  // namespace
}  // namespace q12::teste

namespace q12::teste {
namespace {

// Kicks scripted with random(3): 0 scores, 2 misses.
constexpr int G = 0, P = 2;

TEST(DisputaChutada, ViradaAntecipadaEMorteSubita) {
    struct Caso {
        const char* nome;
        std::vector<int> chutes;
        int vencedor, g1, g2, c1, c2;
    } casos[] = {
        {"3-0 after round 3 is over at once", {G, P, G, P, G, P}, 1, 3, 0, 3, 3},
        {"side 2 out of reach after side 1 misses in round 4", {P, G, P, G, G, G, P}, 2, 1, 3, 4, 3},
        {"side 1 out of reach after its own kick in round 5", {G, G, G, G, G, P, P, P, G}, 1, 4, 2, 5, 4},
        {"side 2 scores the last of the five", {G, G, G, G, G, G, G, G, P, G}, 2, 4, 5, 5, 5},
        {"sudden death: side 1 scores, side 2 misses", {G, G, G, G, G, G, G, G, G, G, G, P}, 1, 6, 5, 6, 6},
        {"sudden death: both miss, then side 2 alone scores",
         {G, G, G, G, G, G, G, G, G, G, P, P, P, G}, 2, 5, 6, 7, 7},
    };
    for (const auto& c : casos) {
        DisputaPenaltis d;
        d.clubes[0] = 0;
        d.clubes[1] = 1;
        poesorteios(c.chutes);
        for (size_t k = 0; k < c.chutes.size(); ++k) {
            ASSERT_EQ(d.vencedor, 0) << c.nome << ": decided early, before kick " << k;
            const int lado = d.vez;
            const int n = d.cobradas[lado];
            EXPECT_EQ(cobra(d), c.chutes[k] == G ? 1 : 2) << c.nome;
            EXPECT_EQ(d.chutes[lado][n], c.chutes[k] == G ? 1 : 2) << c.nome;
        }
        EXPECT_EQ(d.vencedor, c.vencedor) << c.nome;
        EXPECT_EQ(d.gols[0], c.g1) << c.nome;
        EXPECT_EQ(d.gols[1], c.g2) << c.nome;
        EXPECT_EQ(d.cobradas[0], c.c1) << c.nome;
        EXPECT_EQ(d.cobradas[1], c.c2) << c.nome;
        EXPECT_EQ(cobra(d), 0) << c.nome;  // nothing after the winner
    }
}

// Records the shoot-out screens the rules open.
struct DecisoesDisputa : DecisoesGravadas {
    std::vector<int> ladosbatedores;
    int telas = 0;
    bool fechacedo = false;  // the screen is closed before any kick
    void batedores(DisputaPenaltis& d, int lado) override {
        ladosbatedores.push_back(lado);
        DecisoesGravadas::batedores(d, lado);
    }
    void disputapenaltis(DisputaPenaltis& d) override {
        ++telas;
        if (!fechacedo) DecisoesGravadas::disputapenaltis(d);
    }
};

struct Desempates : ObservadorDia {
    std::vector<int> jogos;
    void desempate(int jogo) override { jogos.push_back(jogo); }
};

TEST_F(Penaltis, QuemDisputa) {
    struct Caso {
        const char* nome;
        bool h1, h2, verpenalty, assistido, fechacedo;
        std::vector<int> batedores;  // sides whose takers a human picks
        int telas;
    } casos[] = {
        {"human side 1", true, false, false, true, false, {1}, 1},
        {"human side 2", false, true, false, true, false, {2}, 1},
        {"two humans: side 1 picks first", true, true, false, true, false, {1, 2}, 1},
        {"human closes the screen at once", false, true, false, true, true, {2}, 1},
        {"computers, watched with op_verpenalty", false, false, true, true, false, {}, 1},
        {"computers, watched without it", false, false, false, true, false, {}, 0},
        {"computers, op_verpenalty but not watched", false, false, true, false, false, {}, 0},
    };
    for (const auto& c : casos) {
        criamundinho(2);
        preparajogo(0, 1, c.assistido);
        carreira().clubes[0].humano = c.h1;
        carreira().clubes[1].humano = c.h2;
        carreira().estado.op_verpenalty = c.verpenalty;
        DecisoesDisputa dec;
        dec.fechacedo = c.fechacedo;
        poedecisoes(&dec);
        Desempates obs;
        poeobservador(&obs);
        adicionajogo(0, 1, 1, carreira().hoje, -1, 1, 0, kMundial);
        const int v = disputa_penaltis(1, 0, 1, 0, ModeloPenaltis::mundial);
        EXPECT_EQ(dec.ladosbatedores, c.batedores) << c.nome;
        EXPECT_EQ(dec.telas, c.telas) << c.nome;
        EXPECT_EQ(obs.jogos, c.assistido ? std::vector<int>{1} : std::vector<int>{}) << c.nome;
        const jogodia_& m = diajogo().jogos[1];
        const jogo_& j = carreira().tabela[0];
        ASSERT_TRUE(v == 1 || v == 2) << c.nome;
        EXPECT_EQ(m.disputapenaltis, 1) << c.nome;
        EXPECT_EQ(m.penaltisdisputa[v - 1] > m.penaltisdisputa[2 - v], true) << c.nome;
        EXPECT_EQ(j.penmandante, m.penaltisdisputa[0]) << c.nome;
        EXPECT_EQ(j.penvisitante, m.penaltisdisputa[1]) << c.nome;
        poedecisoes(nullptr);
        poeobservador(nullptr);
    }
}

// A side with every player sent off cannot kick: a defined result, no hang,
// and no taker to show.
TEST_F(Penaltis, LadoSemNinguemEmCampo) {
    for (int vazios : {1, 2}) {
        criamundinho(2);
        preparajogo(0, 1, true);
        carreira().clubes[1].humano = 1;
        const auto& d0 = diajogo();
        for (int lado = 2; lado > 2 - vazios; --lado) {
            const int esc = lado == 1 ? d0.jogos[1].escmandante : d0.jogos[1].escvisitante;
            for (int p : d0.escalacoes[static_cast<size_t>(esc)].titulares) carreira().jogadores[static_cast<size_t>(p)].emcampo = 0;
        }
        DisputaPenaltis d = novadisputa(1, 0, 1);
        EXPECT_EQ(d.nbatedores[1], 0);
        EXPECT_EQ(batedordavez(d, 2, 0), -1);
        EXPECT_EQ(batedordavez(d, 2, 7), -1);
        for (int s = 1; s <= 40; ++s) {
            semeiafixo(static_cast<uint64_t>(s));
            DisputaPenaltis e = d;
            ASSERT_NE(completa(e), 0);
            if (vazios == 1) {
                // Nobody misses forever: side 1 goes through, side 2 never scores.
                EXPECT_EQ(e.vencedor, 1);
                EXPECT_EQ(e.gols[1], 0);
                for (int k = 0; k < e.cobradas[1]; ++k) EXPECT_EQ(e.chutes[1][k], 2);
            }
        }
        // Neither side has anyone: both kick as usual, and someone wins.
        if (vazios == 2) {
            EXPECT_FALSE(d.semjogadores[0] || d.semjogadores[1]);
        }
        DecisoesDisputa dec;
        poedecisoes(&dec);
        EXPECT_NE(disputa_penaltis(1, 0, 1, -1, ModeloPenaltis::confronto), 0);
        EXPECT_EQ(dec.ladosbatedores, std::vector<int>{2});
        poedecisoes(nullptr);
    }
}

// The sudden death is bounded even if every kick went in.
TEST(DisputaChutada, MorteSubitaTemFim) {
    DisputaPenaltis d;
    poesorteios(std::vector<int>(2 * kMaxRodadasPenaltis + 10, G));
    EXPECT_EQ(completa(d), 1);
    EXPECT_EQ(d.cobradas[0], kMaxRodadasPenaltis);
    EXPECT_EQ(d.cobradas[1], kMaxRodadasPenaltis);
    poesorteios({});
}

// --- Penalties in play --------------------------------------------------------

struct Jogadores : Penaltis {
    int batedor = -1, goleiro = -1;
    void prepara() {
        criamundinho(2);
        preparajogo(0, 1, true);
        const auto& d = diajogo();
        batedor = d.escalacoes[static_cast<size_t>(d.jogos[1].escmandante)].titulares[9];
        goleiro = d.escalacoes[static_cast<size_t>(d.jogos[1].escvisitante)].titulares[10];
    }
    jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
};

TEST_F(Jogadores, ChanceDoPenalti) {
    struct Caso {
        const char* nome;
        int b1, b2, bestrela, g1, g2, gestrela, t;
    } casos[] = {
        {"Finalização first, star, against a plain keeper", 9, 4, 1, 0, 2, 0, 85},
        {"plain taker against a star with Def. penalti first", 4, 11, 0, 1, 2, 1, 50},
        {"plain against plain", 4, 11, 0, 0, 2, 0, 70},
        {"Finalização second only", 4, 9, 0, 0, 2, 0, 75},
        {"best taker", 9, 9, 1, 0, 2, 0, 90},
        {"Def. penalti second", 4, 11, 0, 2, 1, 0, 60},
        {"worst case", 4, 11, 0, 1, 1, 1, 40},
    };
    prepara();
    for (const auto& c : casos) {
        J(batedor).caract1 = c.b1;
        J(batedor).caract2 = c.b2;
        J(batedor).estrela = c.bestrela;
        J(goleiro).caract1 = c.g1;
        J(goleiro).caract2 = c.g2;
        J(goleiro).estrela = c.gestrela;
        EXPECT_EQ(valorpenalti(batedor, goleiro), c.t) << c.nome;
        // Scored when T >= random(100) + 1: draws 0..T-1 score, T..99 miss.
        int gols = 0;
        for (int r = 0; r < 100; ++r) {
            poesorteios({r});
            gols += chutapenalti(batedor, goleiro) == 1;
        }
        EXPECT_EQ(gols, c.t) << c.nome;
        poesorteios({c.t - 1});
        EXPECT_EQ(chutapenalti(batedor, goleiro), 1) << c.nome;
        poesorteios({c.t});
        EXPECT_EQ(chutapenalti(batedor, goleiro), 2) << c.nome;
    }
}

TEST_F(Jogadores, GoleiroEBatedor) {
    prepara();
    const auto& d = diajogo();
    const int esc = d.jogos[1].escvisitante;
    auto& e = diajogo().escalacoes[static_cast<size_t>(esc)];
    // Place 11 keeps goal while on the pitch.
    EXPECT_EQ(goleiropenalti(esc), e.titulares[10]);
    // Sent off: a natural keeper elsewhere in the eleven takes over...
    const int g = e.titulares[10];
    J(g).emcampo = 0;
    const int outro = e.titulares[4];
    J(outro).posicao = 0;
    EXPECT_EQ(goleiropenalti(esc), outro);
    // ...else the first man on the pitch.
    J(outro).posicao = 2;
    J(e.titulares[0]).emcampo = 0;
    EXPECT_EQ(goleiropenalti(esc), e.titulares[1]);
    for (int p : e.titulares) J(p).emcampo = 0;
    EXPECT_EQ(goleiropenalti(esc), -1);

    // The taker: the club's batedor on the pitch, else places 10 down to 1.
    const auto& m = d.escalacoes[static_cast<size_t>(d.jogos[1].escmandante)];
    carreira().clubes[0].batedor = m.titulares[3];
    EXPECT_EQ(batedorpenalti(1, 1), m.titulares[3]);
    J(m.titulares[3]).emcampo = 0;
    EXPECT_EQ(batedorpenalti(1, 1), m.titulares[9]);
    // A human's pick from outside his eleven gives the computer's taker.
    poesorteios({0});
    EXPECT_EQ(penalti_humano(1, 1, e.titulares[2]).batedor, m.titulares[9]);
    poesorteios({0});
    const Penalti p = penalti_humano(1, 1, m.titulares[5]);
    EXPECT_EQ(p.batedor, m.titulares[5]);
    EXPECT_EQ(p.resultado, 1);
    // No one left to kick: no kick.
    for (int q : m.titulares) J(q).emcampo = 0;
    EXPECT_EQ(penalti_humano(1, 1, m.titulares[5]).resultado, 0);
    EXPECT_EQ(penalti_contra_humano(1, 1).batedor, -1);
}

}  // namespace
}  // namespace q12::teste
