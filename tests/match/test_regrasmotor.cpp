// The engine's in-match rules, each checked so that breaking the rule fails:
// cards, substitution limits, rounding, single steps and the clock's reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "career/ciclo.h"
#include "comum/fixture.h"
#include "data/aleatorio.h"
#include "data/enums.h"
#include "match/dia_comum.h"
#include "career/diadejogo.h"
#include "match/escalacao.h"
#include "match/estatisticas.h"
#include "match/tabelas.h"
#include "mundinho.h"

namespace q12::teste {
namespace {

class RegrasMotor : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        criamundinho(4);
    }
    escalacao_& esc(int i) { return diajogo().escalacoes[static_cast<size_t>(i)]; }
    jogador_& jog(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
    jogodia_& partida() { return diajogo().jogos[1]; }
};

// Places 1..10 then the keeper's place 11 of template 4 (4-4-2):
// 22 (11, 12), 24 (11, 10), 11 (5, 6), 13 (5, 4), 14 (8, 9), 16 (8, 7),
// 2 (3, 6), 9 (1, 4), 6 (2, 3), 8 (2, 1), 1.
constexpr std::array<int32_t, 11> k442 = {22, 24, 11, 13, 14, 16, 2, 9, 6, 8, 1};
std::array<int32_t, 11> com(std::array<int32_t, 11> c, std::initializer_list<std::pair<int, int32_t>> trocas) {
    for (auto [lugar, codigo] : trocas) c[static_cast<size_t>(lugar - 1)] = codigo;
    return c;
}

// One player's strength where it matters; -1: the code's own posicao.
struct Ajuste {
    int lugar, forca, energia = 100, posicao = -1;
};
// A line-up for club 0 whose players all add nothing (forca 1 at energia 1
// rounds to 0) except those adjusted, so one zone holds one known value.
int escalacaozerada(const std::array<int32_t, 11>& codigos, const std::vector<Ajuste>& ajustes) {
    auto& d = diajogo();
    d.escalacoes.push_back(escalacao_{});
    d.donos.resize(d.escalacoes.size() - 1, -1);
    d.donos.push_back(0);
    const int e = static_cast<int>(d.escalacoes.size()) - 1;
    auto& es = d.escalacoes[static_cast<size_t>(e)];
    for (int k = 0; k < 11; ++k) {
        const int32_t c = codigos[static_cast<size_t>(k)];
        int forca = 1, energia = 1, posicao = infocodigo(c).posicao;
        for (const auto& a : ajustes)
            if (a.lugar == k + 1) {
                forca = a.forca;
                energia = a.energia;
                if (a.posicao >= 0) posicao = a.posicao;
            }
        const int p = novojogador(0, posicao, forca);
        carreira().jogadores[static_cast<size_t>(p)].energia = energia;
        carreira().jogadores[static_cast<size_t>(p)].emcampo = 1;
        es.titulares[k] = p;
        es.posicoes[k] = c;
    }
    calcula_forca(e);
    return e;
}

// Counts of a series of seeded matches between two clubs of the small world.
struct Serie {
    std::vector<lance_> lances;
    int amarelos = 0, gols = 0, vitoriascasa = 0, empates = 0;
};
// `relogio` replaces the clock seam after seeding (none: the seeded one).
Serie jogaserie(uint64_t semente, int partidas, Relogio relogio = nullptr) {
    Serie s;
    semeiafixo(semente);
    const Relogio velho = relogio ? poerelogio(relogio) : Relogio();
    for (int i = 0; i < partidas; ++i) {
        // A fresh world each time: energy, injuries and suspensions that a
        // match leaves behind must not shape the next one.
        criamundinho(2);
        preparajogo(0, 1);
        joga_partida(1);
        const auto& m = diajogo().jogos[1];
        s.amarelos += m.amarelos[0] + m.amarelos[1];
        s.gols += m.gols[0] + m.gols[1];
        s.vitoriascasa += m.gols[0] > m.gols[1];
        s.empates += m.gols[0] == m.gols[1];
        s.lances.insert(s.lances.end(), diajogo().lances.begin(), diajogo().lances.end());
    }
    if (relogio) poerelogio(velho);
    return s;
}

bool iguais(const std::vector<lance_>& a, const std::vector<lance_>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const lance_& x, const lance_& y) {
               return x.tipo == y.tipo && x.jogador == y.jogador && x.valor == y.valor && x.passo == y.passo;
           });
}

TEST_F(RegrasMotor, RelogioNaoDecideAPartida) {
    constexpr int kPartidas = 600;
    // A stopped clock and one that moves only every thousand readings (a
    // coarse timer read in a tight loop).
    struct Caso {
        const char* nome;
        Relogio relogio;
    };
    uint64_t leituras = 0;
    const Caso casos[] = {{"parado", [] { return uint64_t{42}; }},
                          {"grosso", [&leituras] { return ++leituras / 1000; }}};
    const Serie base = jogaserie(31, kPartidas);
    for (const auto& c : casos) {
        const Serie s = jogaserie(31, kPartidas, c.relogio);
        // Same seed, whatever the clock says: the very same matches.
        EXPECT_TRUE(iguais(s.lances, base.lances)) << c.nome;
        // Long seeded series of this world average 1.8 yellows, 2.7 goals,
        // 45 % home wins and 27 % draws a match.
        EXPECT_NEAR(static_cast<double>(s.amarelos) / kPartidas, 1.8, 0.3) << c.nome;
        EXPECT_NEAR(static_cast<double>(s.gols) / kPartidas, 2.7, 0.5) << c.nome;
        EXPECT_NEAR(100.0 * s.vitoriascasa / kPartidas, 45, 8) << c.nome;
        EXPECT_NEAR(100.0 * s.empates / kPartidas, 27, 8) << c.nome;
    }
    // And the seed still decides.
    EXPECT_FALSE(iguais(jogaserie(32, 20).lances, jogaserie(31, 20).lances));
}

// --- Rounding --------------------------------------------------------------

TEST_F(RegrasMotor, ForcaArredondaMeioParaParEmCadaFator) {
    struct Valor {
        char campo;  // 'A' ataque, 'D' defesa, 'K' goleiro
        int zona, esperado;
    };
    struct Caso {
        const char* nome;
        std::array<int32_t, 11> codigos;
        bool humano;
        std::vector<Ajuste> ajustes;
        std::vector<Valor> valores;
    };
    const auto semzagueiro = com(k442, {{9, 2}, {10, 9}});
    const auto umzagueiro = com(k442, {{10, 6}});
    const auto quatrozagueiros = com(k442, {{7, 3}, {8, 4}, {9, 5}, {10, 6}});
    const auto cincomeias = com(k442, {{7, 12}});
    const auto quatroatacantes = com(k442, {{3, 20}, {4, 23}});
    const auto seisabertos = com(k442, {{7, 10}, {8, 17}});
    const Caso casos[] = {
        // Out of position x 0.7: 15 -> 10.5 -> 10, 25 -> 17.5 -> 18.
        {"fora de posicao", k442, false, {{1, 15, 100, 2}, {2, 25, 100, 2}}, {{'A', 12, 10}, {'A', 10, 18}}},
        // energia / 100: 21 at 50 -> 10.5 -> 10, 19 at 50 -> 9.5 -> 10; the keeper too.
        {"energia", k442, false, {{1, 21, 50}, {2, 19, 50}, {11, 21, 50}}, {{'A', 12, 10}, {'A', 10, 10}, {'K', 0, 10}}},
        {"energia do goleiro", k442, false, {{11, 19, 50}}, {{'K', 0, 10}}},
        // Outfield keeper: K x 0.1 (15 -> 2, 25 -> 2), D[2] x 0.05 (30 -> 2, 50 -> 2).
        {"goleiro improvisado 1", k442, false, {{11, 15, 100, 2}, {9, 30}}, {{'K', 0, 2}, {'D', 2, 2}}},
        {"goleiro improvisado 2", k442, false, {{11, 25, 100, 2}, {9, 50}}, {{'K', 0, 2}, {'D', 2, 2}}},
        // Human with one defender code: A x 0.7, D x 0.3 (15 -> 4.5 -> 4, 25 -> 7.5 -> 8).
        {"um zagueiro 1", umzagueiro, true, {{1, 15}}, {{'A', 12, 10}, {'D', 12, 4}}},
        {"um zagueiro 2", umzagueiro, true, {{1, 25}}, {{'A', 12, 18}, {'D', 12, 8}}},
        // No defender code: x 0.1 everywhere (5 -> 0, 15 -> 2, 25 -> 2).
        {"sem zagueiro", semzagueiro, false, {{1, 15}, {2, 5}, {11, 25}}, {{'A', 12, 2}, {'D', 12, 2}, {'A', 10, 0}, {'K', 0, 2}}},
        // More than three: K x 0.9 (15 -> 14, 5 -> 4), A and D[1..3] x 0.7.
        {"quatro zagueiros 1", quatrozagueiros, false, {{11, 15}, {1, 15}, {9, 25}}, {{'K', 0, 14}, {'A', 12, 10}, {'D', 1, 18}}},
        {"quatro zagueiros 2", quatrozagueiros, false, {{11, 5}, {1, 25}, {9, 15}}, {{'K', 0, 4}, {'A', 12, 18}, {'D', 1, 10}}},
        // Five midfield codes: D[5] and D[8] x 0.5 (3 -> 2, 5 -> 2).
        {"cinco meias", cincomeias, false, {{7, 3}, {5, 5}}, {{'D', 5, 2}, {'D', 8, 2}, {'D', 9, 5}}},
        // Four forward codes: A[10..12] x 0.3 (5 -> 2, 15 -> 4), A[1..9] x 0.7.
        {"quatro atacantes 1", quatroatacantes, false, {{1, 5}, {2, 15}, {6, 15}}, {{'A', 12, 2}, {'A', 10, 4}, {'A', 7, 10}}},
        {"quatro atacantes 2", quatroatacantes, false, {{1, 15}, {2, 5}, {6, 25}}, {{'A', 12, 4}, {'A', 10, 2}, {'A', 7, 18}}},
        // Six wide codes: D[4..9] x 0.5.
        {"seis abertos 1", seisabertos, false, {{6, 3}}, {{'D', 7, 2}, {'D', 8, 2}}},
        {"seis abertos 2", seisabertos, false, {{6, 5}}, {{'D', 7, 2}, {'D', 8, 2}, {'A', 7, 5}}},
    };
    for (const auto& c : casos) {
        carreira().clubes[0].humano = c.humano;
        const int e = escalacaozerada(c.codigos, c.ajustes);
        for (const auto& v : c.valores) {
            const auto& es = esc(e);
            const int32_t obtido = v.campo == 'K' ? es.goleiro : (v.campo == 'A' ? es.ataque : es.defesa)[v.zona - 1];
            EXPECT_EQ(obtido, v.esperado) << c.nome << ": " << v.campo << v.zona;
        }
    }
}

TEST_F(RegrasMotor, JogadaArredondaDueloEPasse) {
    // Zone 5 of the home side: duel base 20, pass base 30. The line-ups'
    // values are set by hand; the draws are scripted.
    struct Caso {
        const char* nome;
        int ataque, defesa;
        std::vector<int> sorteios;
        int32_t tipo;
    };
    const Caso casos[] = {
        // Duel q = Round(20 - 0.3 x 5) = Round(18.5) = 18: lost on a draw of 17, kept on 18.
        {"duelo 18,5 perde", 55, 50, {99, 17, 99}, 1},
        {"duelo 18,5 segura", 55, 50, {99, 18, 99, 99, 99}, 2},
        // q = Round(20 - 0.3 x 15) = Round(15.5) = 16.
        {"duelo 15,5 perde", 65, 50, {99, 15, 99}, 1},
        {"duelo 15,5 segura", 65, 50, {99, 16, 99, 99, 99}, 2},
        // Pass q = Round(30 - 0.5 x 1) = Round(29.5) = 30: fails on 29, arrives on 30.
        {"passe 29,5 erra", 51, 50, {99, 99, 99, 29}, 9},
        {"passe 29,5 chega", 51, 50, {99, 99, 99, 30, 99}, 2},
        // q = Round(30 - 0.5 x 3) = Round(28.5) = 28.
        {"passe 28,5 erra", 53, 50, {99, 99, 99, 27}, 9},
        {"passe 28,5 chega", 53, 50, {99, 99, 99, 28, 99}, 2},
    };
    for (const auto& c : casos) {
        preparajogo(0, 1);
        esc(0).ataque[4] = c.ataque;
        esc(1).defesa[7] = c.defesa;  // zone 5 seen from the away side is 8
        poesorteios(c.sorteios);
        EXPECT_EQ(jogada(1, 5, 1, 0).tipo, c.tipo) << c.nome;
        EXPECT_EQ(sorteiospendentes(), 0u) << c.nome;
    }
}

TEST_F(RegrasMotor, SorteioDoResultadoArredondaMeioParaPar) {
    // Draws: the result r - 1, then the winner's (or the draw's) count, then
    // the loser's. Equal reputations, away attack 0.
    struct Caso {
        const char* nome;
        int tipo, somaataque, r;
        int golscasa, golsfora;
    };
    const Caso casos[] = {
        // Round(45 / 10) = 4, d = 1, home 48 %: r = 49 is a draw (0-0).
        {"4,5 vira 4", kLiga, 45, 48, 0, 0},
        // Round(75 / 10) = 8, d = 3, home 51 %: r = 51 is a home win (1-0).
        {"7,5 vira 8", kLiga, 75, 50, 1, 0},
        // Neutral, d = 2: draw Round(29.5) = 30 % after home 39 %: r = 69 draws.
        {"neutro 29,5 vira 30", kMundial, 60, 68, 0, 0},
        // Neutral, d = 25: home 79 %, draw Round(6.5) = 6 %: r = 86 is an away win (0-1).
        {"neutro 6,5 vira 6", kMundial, 750, 85, 0, 1},
    };
    for (const auto& c : casos) {
        preparajogo(0, 1);
        diajogo().tipo = c.tipo;
        esc(0).somaataque = c.somaataque;
        esc(1).somaataque = 0;
        poesorteios({c.r, 0, 0});
        sorteia_resultado(1);
        int gols[2] = {};
        for (const auto& g : diajogo().golsprevistos) ++gols[g.lado - 1];
        EXPECT_EQ(gols[0], c.golscasa) << c.nome;
        EXPECT_EQ(gols[1], c.golsfora) << c.nome;
    }
}

// --- Cards -----------------------------------------------------------------

TEST_F(RegrasMotor, SegundoAmareloExpulsaERecalcula) {
    struct Caso {
        bool jaadvertido;
        int tipo;
        bool continua;
    };
    for (const Caso c : {Caso{false, kAmarelo, true}, Caso{true, kSegundoAmarelo, false}}) {
        preparajogo(0, 1);
        auto& e = esc(1);
        const int goleiro = e.titulares[10];
        auto& adv = diajogo().advertidos;
        if (c.jaadvertido) adv.assign(e.titulares, e.titulares + 11);
        const auto antes = adv;
        const escalacao_ original = e;
        // Until an outfield player is booked (a keeper's card changes no zone).
        Cartao k;
        for (int i = 0; i < 5000 && k.jogador <= 0; ++i) {
            k = cartao(1, 10);
            if (k.jogador == goleiro || k.tipo == kVermelho) {
                for (int p : e.titulares) jog(p).emcampo = 1;
                e = original;
                adv = antes;
                k = {};
            }
        }
        ASSERT_GT(k.jogador, 0);
        EXPECT_EQ(k.tipo, c.tipo);
        EXPECT_EQ(jog(k.jogador).emcampo, c.continua);
        EXPECT_NE(std::find(e.titulares, e.titulares + 11, k.jogador), e.titulares + 11);  // stays listed
        EXPECT_EQ(std::count(adv.begin(), adv.end(), k.jogador), 1);
        // The side's strength already counts him out.
        const escalacao_ agora = e;
        calcula_forca(1);
        EXPECT_EQ(agora.somaataque, e.somaataque);
        EXPECT_EQ(agora.somadefesa, e.somadefesa);
        if (!c.continua) {
            EXPECT_LT(e.somaataque, original.somaataque);
        }
    }
}

TEST_F(RegrasMotor, SegundoAmareloNoPassoContaComoExpulsaoESuspende) {
    criacarreira(2);
    preparajogo(0, 1);
    diajogo().estatisticas = true;  // as on a real match day, not an isolated match
    auto& m = partida();
    auto& adv = diajogo().advertidos;
    adv.assign(esc(1).titulares, esc(1).titulares + 11);
    int l = -1;
    for (int i = 0; i < 5000 && l < 0; ++i) {
        // A home player was fouled last step: the away side may be carded.
        m.ladobola = 1;
        m.zona = 5;
        m.ultimolance = kFalta;
        m.passo = 10;
        const int r = simula_passo(1);
        if (r >= 0 && diajogo().lances[static_cast<size_t>(r)].tipo == kLanceCartao) l = r;
    }
    ASSERT_GE(l, 0);
    const lance_ cartao = diajogo().lances[static_cast<size_t>(l)];
    const int p = cartao.jogador;
    EXPECT_EQ(cartao.valor, kSegundoAmarelo);
    EXPECT_EQ(cartao.clube, 1);
    EXPECT_EQ(m.vermelhos[1], 1);
    EXPECT_EQ(m.amarelos[1], 0);
    EXPECT_EQ(m.ultimolance, kCartaoMostrado);
    EXPECT_FALSE(jog(p).emcampo);
    EXPECT_TRUE(expulso(1, p));
    // Suspended for the day's competition, booked as a sending-off.
    EXPECT_GE(jog(p).suspensao[kLiga], 1);
    EXPECT_FALSE(disponivel(p, 1, kLiga));
    const estatistica_* linha = linhatemporada(p, carreira().estado.temporada, 1);
    ASSERT_NE(linha, nullptr);
    EXPECT_EQ(linha->vermelhos, 1);
    EXPECT_EQ(linha->amarelos, 0);
}

// --- Substitution limit ------------------------------------------------------

// Scripted decisions: the replacement for an injured man.
struct EscolheReserva : DecisoesAutomaticas {
    int escolha = -1, chamadas = 0;
    int substitutocontusao(int, int, int) override {
        ++chamadas;
        return escolha;
    }
};

TEST_F(RegrasMotor, LimiteDeSubstituicoesEmCadaCaminho) {
    struct Caminho {
        const char* nome;
        int minimo;  // substitutions left that the path needs
        bool humano;
        // Sets the situation up and tries the path; the man who came on, or -1.
        std::function<int(EscolheReserva&)> tenta;
    };
    auto ateentrar = [](auto f) {
        int r = -1;
        for (int i = 0; i < 3000 && r <= 0; ++i) r = f();
        return r;
    };
    const Caminho caminhos[] = {
        {"contusao, computador", 1, false, [&](EscolheReserva&) {
             for (int p : esc(0).titulares) jog(p).energia = 5;
             Contusao c;
             for (int i = 0; i < 3000 && c.jogador <= 0; ++i) c = contusao(1, 1, 5);
             EXPECT_GT(c.jogador, 0);
             return c.substituto;
         }},
        {"contusao, humano", 1, true, [&](EscolheReserva& d) {
             for (int p : esc(0).titulares) jog(p).energia = 5;
             d.escolha = esc(0).reservas[2];
             const bool semtrocas = partida().substituicoes[0] == 0;
             Contusao c;
             for (int i = 0; i < 3000 && c.jogador <= 0; ++i) c = contusao(1, 1, 5);
             EXPECT_GT(c.jogador, 0);
             if (semtrocas) {
                 EXPECT_EQ(d.chamadas, 0);  // not even asked
             }
             return c.substituto;
         }},
        {"goleiro expulso", 1, false, [&](EscolheReserva&) {
             expulsa(0, esc(0).titulares[10]);
             return substituicao_automatica(1, 1).entra;
         }},
        {"um so zagueiro", 1, false, [&](EscolheReserva&) {
             esc(0).posicoes[9] = 6;  // 4-4-2 with codes 6 and 6
             return substituicao_automatica(1, 1).entra;
         }},
        {"cansaco", 2, false, [&](EscolheReserva&) {
             for (int p : esc(0).titulares) jog(p).energia = 50;
             partida().passo = 120;
             return ateentrar([] { return substituicao_automatica(1, 1).entra; });
         }},
        {"troca do tecnico", 1, true, [&](EscolheReserva&) {
             const int l = substituicao_manual(1, 1, 2, 3);
             return l >= 0 ? diajogo().lances[static_cast<size_t>(l)].valor : -1;
         }},
    };
    for (const auto& c : caminhos)
        for (int restam : {3, 1, 0}) {
            SCOPED_TRACE(std::string(c.nome) + ", restam " + std::to_string(restam));
            criamundinho(4);
            carreira().clubes[0].humano = c.humano;
            preparajogo(0, 1, c.humano);
            EscolheReserva d;
            Decisoes* velho = poedecisoes(&d);
            partida().substituicoes[0] = restam;
            const escalacao_ antes = esc(0);
            const int entrou = c.tenta(d);
            poedecisoes(velho);
            if (restam >= c.minimo) {
                EXPECT_GT(entrou, 0);
                EXPECT_EQ(partida().substituicoes[0], restam - 1);
                continue;
            }
            EXPECT_LE(entrou, 0);
            EXPECT_EQ(partida().substituicoes[0], restam);
            EXPECT_TRUE(std::equal(antes.reservas, antes.reservas + kReservas, esc(0).reservas));
            for (int r : antes.reservas)
                if (r > 0) {
                    EXPECT_FALSE(jog(r).emcampo) << r;
                }
        }
}

TEST_F(RegrasMotor, PartidaSemSubstituicoesNinguemEntra) {
    for (uint64_t semente = 1; semente <= 20; ++semente) {
        criamundinho(2);
        semeiafixo(semente);
        preparajogo(0, 1);
        // Tired sides: injuries and fatigue changes would come often.
        for (auto& j : carreira().jogadores) j.energia = 10;
        partida().substituicoes[0] = partida().substituicoes[1] = 0;
        const escalacao_ casa = esc(0), fora = esc(1);
        joga_partida(1);
        for (const auto& l : diajogo().lances) {
            EXPECT_NE(l.tipo, kLanceSubstituicao) << "semente " << semente;
            EXPECT_NE(l.tipo, kLanceSubstituicaoContusao) << "semente " << semente;
        }
        for (const escalacao_* e : {&casa, &fora})
            for (int r : e->reservas)
                if (r > 0) {
                    EXPECT_FALSE(jog(r).emcampo);
                }
        EXPECT_TRUE(std::equal(casa.titulares, casa.titulares + 11, esc(0).titulares));
        EXPECT_TRUE(std::equal(fora.titulares, fora.titulares + 11, esc(1).titulares));
    }
}

// --- One step ----------------------------------------------------------------

TEST_F(RegrasMotor, UmPassoComSorteioConhecido) {
    // Counters of the side that had the ball (s) and of the other (o).
    struct Contas {
        int roubadas, passes, passeserrados, faltas, finalizacoes;
    };
    struct Caso {
        const char* nome;
        int32_t zona;      // own zone of s
        int32_t anterior;  // ultimolance before the step
        bool vazia;        // s has no attacking strength in the zone
        std::vector<int> sorteios;
        int32_t tipo;      // ultimolance after
        bool trocaposse;
        int32_t zonadepois;  // own zone of the side then in possession
        Contas s, o;
        int32_t zonafora = 0;  // when set: the stored zone after an away attack
    };
    const Caso casos[] = {
        // Foul draw misses, duel lost (1 <= q), no foul on it: the ball is stolen.
        {"roubada", 5, 0, false, {99, 0, 99}, kPerdeuBola, true, 8, {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}},
        {"falta", 5, 0, false, {0}, kFalta, false, 5, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}},
        {"passe certo", 5, 0, false, {99, 99, 99, 99, 99}, kPassou, false, 8, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"passe errado", 5, 0, false, {99, 99, 99, 0}, kErrouPasse, true, 8, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}},
        // A pass arrived where s has nobody: lost at once, and the pass taken back.
        {"passe para zona vazia", 5, kPassou, true, {}, kPasseVazio, true, 8, {0, -1, 1, 0, 0}, {0, 0, 0, 0, 0}},
        // Shot (0 < 85), missed (1 <= q), one draw ignored, then wide: goal kick.
        {"chute fora", 11, 0, false, {99, 99, 0, 0, 0, 99}, kChuteFora, true, 2, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 0}},
        // A corner: own zone 12 for the home side, but home zone 3 (its own 10) for the away side.
        {"escanteio", 11, 0, false, {99, 99, 0, 0, 0, 0, 0}, kEscanteio, false, 12, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 0}, 3},
        // Goal kick after a shot wide: 1..33 to own zone 5, 34..66 to 6.
        {"tiro de meta", 2, kChuteFora, false, {40}, kPassou, false, 6, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : casos)
        for (int s : {1, 2}) {
            SCOPED_TRACE(std::string(c.nome) + ", lado " + std::to_string(s));
            const int o = 3 - s;
            preparajogo(0, 1);
            auto& m = partida();
            m.ladobola = s;
            m.zona = zonapropria(c.zona, s);
            m.ultimolance = c.anterior;
            m.passo = 10;  // step 11: no energy check, no computer change
            // Even strengths in the zone: duel 20 - 0.3 x 0, pass 30 - 0.5 x 0.
            esc(s - 1).ataque[c.zona - 1] = c.vazia ? 0 : 50;
            esc(o - 1).defesa[12 - c.zona] = 50;
            esc(o - 1).goleiro = 50;
            poesorteios(c.sorteios);
            simula_passo(1);
            EXPECT_EQ(sorteiospendentes(), 0u);
            EXPECT_EQ(m.ultimolance, c.tipo);
            const int dono = c.trocaposse ? o : s;
            EXPECT_EQ(m.ladobola, dono);
            EXPECT_EQ(m.zona, s == 2 && c.zonafora ? c.zonafora : zonapropria(c.zonadepois, dono));
            EXPECT_EQ(m.posse[s - 1], 1);
            EXPECT_EQ(m.posse[o - 1], 0);
            for (auto [lado, e] : {std::pair{s, c.s}, std::pair{o, c.o}}) {
                const int i = lado - 1;
                EXPECT_EQ(m.roubadas[i], e.roubadas) << "lado " << lado;
                EXPECT_EQ(m.passes[i], e.passes) << "lado " << lado;
                EXPECT_EQ(m.passeserrados[i], e.passeserrados) << "lado " << lado;
                EXPECT_EQ(m.faltas[i], e.faltas) << "lado " << lado;
                EXPECT_EQ(m.finalizacoes[i], e.finalizacoes) << "lado " << lado;
            }
        }
}

TEST_F(RegrasMotor, ChanceDeChuteDeCadaZona) {
    // With no defence anywhere there is neither foul nor lost duel, so every
    // step either shoots or passes: the shot share is the zone's chance.
    constexpr int kPassos = 3000;
    const int chute[13] = {0, 0, 0, 0, 1, 1, 1, 10, 20, 10, 60, 85, 60};
    for (int s : {1, 2}) {
        preparajogo(0, 1);
        auto& m = partida();
        for (int z = 1; z <= 12; ++z) {
            int chutes = 0;
            for (int i = 0; i < kPassos; ++i) {
                for (auto& d : esc(2 - s).defesa) d = 0;
                for (auto& a : esc(s - 1).ataque) a = 50;
                m.ladobola = s;
                m.zona = zonapropria(z, s);
                m.ultimolance = 0;
                m.passo = 10;
                m.gols[0] = m.gols[1] = 0;
                simula_passo(1);
                chutes += m.ultimolance == kChuteFora || m.ultimolance == kEscanteio || m.ultimolance == -1;
            }
            const double pct = 100.0 * chutes / kPassos;
            if (chute[z] == 0) {
                EXPECT_EQ(chutes, 0) << "lado " << s << " zona " << z;
            } else {
                EXPECT_NEAR(pct, chute[z], 3.0) << "lado " << s << " zona " << z;
            }
        }
    }
}

// --- Possession ----------------------------------------------------------------

TEST(Posse, PercentualArredondaMeioParaPar) {
    struct Caso {
        int casa, fora, esperado;
    } casos[] = {{1, 7, 12},    // 12.5 -> 12
                 {3, 5, 38},    // 37.5 -> 38
                 {7, 1, 88},    // 87.5 -> 88
                 {5, 3, 62},    // 62.5 -> 62
                 {181, 60, 75}, {60, 181, 25}, {0, 0, 50}, {4, 0, 100}};
    for (const auto& c : casos) EXPECT_EQ(percentualposse(c.casa, c.fora), c.esperado) << c.casa << "/" << c.fora;
}

TEST_F(RegrasMotor, PosseNoFimDoJogoArredondaMeioParaPar) {
    struct Caso {
        int gols[2], estilo[2], posse[2], esperado[2];
    } casos[] = {
        // Counter-attack style x 0.7: 45 -> 31.5 -> 32, 15 -> 10.5 -> 10.
        {{0, 0}, {2, 2}, {45, 15}, {32, 10}},
        // The loser x 0.9: 5 -> 4.5 -> 4, 15 -> 13.5 -> 14.
        {{1, 0}, {0, 0}, {100, 5}, {100, 4}},
        {{0, 1}, {0, 0}, {15, 100}, {14, 100}},
        // Both: 50 x 0.9 x 0.7 = 31.5 -> 32; 85 x 0.7 = 59.5 -> 60.
        {{1, 0}, {2, 2}, {85, 50}, {60, 32}},
    };
    for (const auto& c : casos) {
        criacarreira(2);
        poedia(1, kLiga);
        vaiparadia(1);
        humano(0, 0);  // a watched group stops on the clock
        jogo(0, 1, 1, kLiga, 0);
        DecisoesGravadas dec;
        poedecisoes(&dec);
        preparadiadejogo();
        abre_dia();
        ASSERT_EQ(proximo_grupo(), FaseDia::relogio);
        auto& m = diajogo().jogos[1];
        for (int l = 0; l < 2; ++l) {
            m.gols[l] = c.gols[l];
            m.posse[l] = c.posse[l];
            carreira().clubes[static_cast<size_t>(l)].estilo = c.estilo[l];
        }
        encerra_jogos();
        poedecisoes(nullptr);
        EXPECT_EQ(m.posse[0], c.esperado[0]) << c.posse[0];
        EXPECT_EQ(m.posse[1], c.esperado[1]) << c.posse[1];
    }
}

}  // namespace
}  // namespace q12::teste
