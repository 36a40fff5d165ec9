/*
 * Tests for the match engine on a four-club world: zone tables and formation templates, the
 * per-zone strength computed by calcula_forca, whole seeded matches and single engine steps.
 * escalacaomanual builds a hand-made club-0 line-up that strength tests read straight after
 * calcula_forca. The other tests call preparajogo and then play match 1 or step its parts. The
 * seeded tests check that the match record agrees with its event list, that results repeat exactly
 * for a given seed, and that energy, places and codes stay within their limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "comum/fixture.h"
#include "data/aleatorio.h"
#include "match/tabelas.h"
#include "mundinho.h"

namespace q12::teste {
namespace {

class Motor : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        criamundinho(4);
    }
    escalacao_& esc(int i) { return diajogo().escalacoes[static_cast<size_t>(i)]; }
    jogador_& jog(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
    // A hand-made line-up for club 0: every player forca 50, energia 100.
    int escalacaomanual(const std::array<int32_t, 11>& codigos, int posicaogoleiro = 0) {
        auto& d = diajogo();
        d.escalacoes.push_back(escalacao_{});
        // Padding to size-1 with -1 and then pushing 0 makes donos exactly as long as escalacoes,
        // with the new line-up owned by club 0.
        d.donos.resize(d.escalacoes.size() - 1, -1);
        d.donos.push_back(0);
        const int e = static_cast<int>(d.escalacoes.size()) - 1;
        for (int k = 0; k < 11; ++k) {
            const int32_t c = codigos[static_cast<size_t>(k)];
            const int pos = c == 1 ? posicaogoleiro : infocodigo(c).posicao;
            const int p = novojogador(0, pos, 50);
            esc(e).titulares[k] = p;
            esc(e).posicoes[k] = c;
            jog(p).emcampo = 1;
        }
        // Strength is computed only after all eleven places are filled.
        calcula_forca(e);
        return e;
    }
};

// Places 1..10 then the keeper's place 11, as the engine stores them.
std::array<int32_t, 11> lugares(int formacaonum) {
    // The template's code 1 sits at index 0 and moves to index 10. The template [1, c1..c10]
    // becomes [c1..c10, 1].
    const auto& f = formacao(formacaonum);
    std::array<int32_t, 11> r{};
    for (int k = 1; k < 11; ++k) r[static_cast<size_t>(k - 1)] = f.codigos[static_cast<size_t>(k)];
    r[10] = 1;
    return r;
}

TEST_F(Motor, ConversaoDeZonasETabelas) {
    // Side 1 keeps zone numbers and side 2 mirrors them as 13 - z, so zone 3 becomes 10 and
    // mirroring twice gives the zone back. The tables are indexed directly by zone 1..12.
    for (int z = 1; z <= 12; ++z) {
        EXPECT_EQ(zonapropria(z, 1), z);
        EXPECT_EQ(zonapropria(z, 2), 13 - z);
        EXPECT_EQ(zonapropria(zonapropria(z, 2), 2), z);
        for (int8_t d : kDestinosPasse[static_cast<size_t>(z)]) EXPECT_TRUE(zonavalida(d));
        for (int8_t c : kListasZona[static_cast<size_t>(z)]) EXPECT_TRUE(codigovalido(c));
    }
    // Every template puts code 1 first and only there.
    for (int f = 1; f <= 10; ++f) {
        const auto& t = formacao(f);
        EXPECT_EQ(t.codigos[0], 1);
        EXPECT_EQ(std::count(t.codigos.begin(), t.codigos.end(), 1), 1) << t.nome;
    }
}

TEST_F(Motor, ForcaDeUm442Natural) {
    // A natural 4-4-2 has a real keeper and three or fewer defenders, so nothing is cut.
    const int e = escalacaomanual(lugares(4));
    // Zone 2 is covered by codes 6 (2, 3) and 8 (2, 1): 50 each.
    EXPECT_EQ(esc(e).ataque[1], 100);
    EXPECT_EQ(esc(e).defesa[1], 100);
    EXPECT_EQ(esc(e).ataque[10], 100);  // zone 11: codes 22 and 24
    EXPECT_EQ(esc(e).goleiro, 50);
    EXPECT_EQ(esc(e).irregular, 0);
    int soma = 0;
    for (int z = 0; z < 12; ++z) soma += esc(e).ataque[z];
    // somaataque must equal the sum of all twelve zone attack values.
    EXPECT_EQ(esc(e).somaataque, soma);
}

// Three penalties are checked. No defender code cuts the keeper to 5 for any club, but only humans
// are flagged. One defender code cuts to 10 for humans only, and four codes cut to 45.
TEST_F(Motor, VerificacoesDeFormacao) {
    struct Caso {
        const char* nome;
        std::array<int32_t, 11> codigos;
        bool humano;
        int goleiro;      // expected keeper value
        int irregular;
    };
    const Caso casos[] = {
        // No central defender: everything to a tenth, flagged only for humans.
        {"sem zagueiro, computador", {22, 24, 11, 13, 14, 16, 2, 9, 10, 17, 1}, false, 5, 0},
        {"sem zagueiro, humano", {22, 24, 11, 13, 14, 16, 2, 9, 10, 17, 1}, true, 5, 1},
        // One defender code: the milder human cut (keeper x 0.2).
        {"um zagueiro, humano", {22, 24, 11, 13, 14, 16, 2, 9, 6, 17, 1}, true, 10, 1},
        {"um zagueiro, computador", {22, 24, 11, 13, 14, 16, 2, 9, 6, 17, 1}, false, 50, 0},
        // More than three defender codes: keeper x 0.9.
        {"quatro zagueiros, humano", {22, 24, 11, 13, 3, 4, 5, 6, 2, 9, 1}, true, 45, 1},
        {"normal, humano", lugares(4), true, 50, 0},
    };
    for (const auto& c : casos) {
        // humano is set before the line-up is built because calcula_forca reads it.
        carreira().clubes[0].humano = c.humano;
        const int e = escalacaomanual(c.codigos);
        EXPECT_EQ(esc(e).goleiro, c.goleiro) << c.nome;
        EXPECT_EQ(esc(e).irregular, c.irregular) << c.nome;
    }
}

TEST_F(Motor, GoleiroImprovisadoCortaSoOQueVeioAntes) {
    // Keeper's place first in the list: D[2] sums after him stay whole.
    std::array<int32_t, 11> cods = lugares(4);
    // Rotating through reverse iterators moves the last element to the front: [c1..c10, 1] becomes
    // [1, c1..c10].
    std::rotate(cods.rbegin(), cods.rbegin() + 1, cods.rend());  // code 1 now at place 1
    const int e = escalacaomanual(cods, /*posicaogoleiro=*/2);
    EXPECT_EQ(esc(e).goleiro, 5);
    EXPECT_EQ(esc(e).irregular, 1);  // any club
    EXPECT_EQ(esc(e).defesa[1], 100);
    // At place 11 (the usual one) the cut hits everything summed before.
    const int e2 = escalacaomanual(lugares(4), 2);
    EXPECT_EQ(esc(e2).goleiro, 5);
    EXPECT_EQ(esc(e2).defesa[1], 5);
    EXPECT_EQ(esc(e2).defesa[10], 20);
}

TEST_F(Motor, ArredondamentoMeioParaPar) {
    auto cods = lugares(4);
    const int e = escalacaomanual(cods);
    // A Zagueiro at a forward code: 25 x 0.7 = 17.5 -> 18 (even).
    const int p = esc(e).titulares[0];  // code 22 covers zones 11, 12
    // A change to forca or energia only shows after calcula_forca runs again.
    jog(p).posicao = 2;
    jog(p).forca = 25;
    calcula_forca(e);
    // Index 11 is zone 12, and the expected value is this one player's share.
    EXPECT_EQ(esc(e).ataque[11], 18);
    // 27 x 0.7 = 18.9 -> 19; energia 50 x 19 / 100 = 9.5 -> 10.
    jog(p).forca = 27;
    jog(p).energia = 50;
    calcula_forca(e);
    EXPECT_EQ(esc(e).ataque[11], 10);
}

TEST_F(Motor, GoleiroExpulsoContaNoGoleiroMasNaoEmCampo) {
    const int e = escalacaomanual(lugares(4));
    const int g = esc(e).titulares[10];
    // After the sending-off he is no longer on the pitch but still fills place 11. The keeper
    // value keeps its 50.
    expulsa(e, g);
    EXPECT_EQ(jog(g).emcampo, 0);
    EXPECT_EQ(esc(e).titulares[10], g);
    EXPECT_EQ(esc(e).goleiro, 50);
    // The keeper fallback of the zone finder never picks him now.
    for (int i = 0; i < 500; ++i) EXPECT_NE(jogador_da_zona(e, -1), g);
}

TEST_F(Motor, CodigosLixoNaoQuebram) {
    preparajogo(0, 1);
    auto& e = esc(0);
    // Codes 0, 99 and -7, out-of-range ids and a huge bench id are all fed in. The strength step
    // and a full match must still run and end between steps 184 and 190.
    e.posicoes[0] = 0;
    e.posicoes[1] = 99;
    e.posicoes[2] = -7;
    e.titulares[3] = 999999;
    e.titulares[4] = -3;
    e.reservas[0] = 123456789;
    calcula_forca(0);
    joga_partida(1);
    const auto& m = diajogo().jogos[1];
    EXPECT_GE(m.passofinal, 184);
    EXPECT_LE(m.passofinal, 190);
    // A club without players still plays (and loses its keeper value).
    clube_ vazio = clubevazio();
    carreira().clubes.push_back(vazio);
    const int semjog = static_cast<int>(carreira().clubes.size()) - 1;
    // A club with no players builds a line-up with no attack at all.
    preparajogo(0, semjog);
    EXPECT_EQ(esc(1).somaataque, 0);
    joga_partida(1);
    SUCCEED();
}

TEST_F(Motor, PartidaSemeadaMantemInvariantes) {
    // Each seed builds a new world and pairs clubs s%4 and (s+1)%4, so seed 3 plays club 3 against
    // club 0. Every counter on the match record must equal its tally from the event list.
    for (uint64_t semente = 1; semente <= 60; ++semente) {
        criamundinho(4);
        semeiafixo(semente);
        const int a = static_cast<int>(semente % 4), b = static_cast<int>((semente + 1) % 4);
        preparajogo(a, b);
        joga_partida(1);
        const auto& m = diajogo().jogos[1];
        int gols[2] = {}, amarelos[2] = {}, vermelhos[2] = {}, subs[2] = {}, contusoes[2] = {};
        for (const auto& l : diajogo().lances) {
            ASSERT_EQ(l.jogo, 1);
            // Events of the home club count as side 0, and esc(s) is read as side s's line-up.
            const int s = l.clube == m.mandante ? 0 : 1;
            switch (l.tipo) {
                case kLanceGol:
                case kLanceGolContra:
                case kLanceGolFalta:
                case kLanceGolPenalti: ++gols[s]; break;
                case kLanceCartao: (l.valor == kAmarelo ? amarelos : vermelhos)[s]++; break;
                case kLanceSubstituicao:
                case kLanceSubstituicaoContusao: ++subs[s]; break;
                case kLanceContusao: ++contusoes[s]; break;
                default: break;
            }
        }
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(m.gols[s], gols[s]) << "semente " << semente;
            EXPECT_EQ(m.amarelos[s], amarelos[s]);
            EXPECT_EQ(m.vermelhos[s], vermelhos[s]);
            EXPECT_EQ(m.contusoes[s], contusoes[s]);
            // The remaining-substitutions counter starts at kSubstituicoes, so changes used equal
            // kSubstituicoes minus what is left.
            EXPECT_EQ(subs[s], kSubstituicoes - m.substituicoes[s]);
            EXPECT_GE(m.substituicoes[s], 0);
            EXPECT_GE(m.finalizacoes[s], m.gols[s]);
            // Never more than eleven on the pitch, nobody twice.
            const auto& e = esc(s);
            std::set<int> emcampo;
            for (int p : e.titulares)
                if (p > 0 && jog(p).emcampo) emcampo.insert(p);
            EXPECT_LE(emcampo.size(), 11u);
            for (int r : e.reservas)
                if (r > 0) {
                    EXPECT_FALSE(jog(r).emcampo);
                }
            for (int k = 0; k < 10; ++k) EXPECT_NE(e.posicoes[k], 1);
        }
        EXPECT_GE(m.passofinal, 184);
        EXPECT_LE(m.passofinal, 190);
        EXPECT_EQ(m.passo, m.passofinal);
        for (size_t i = 1; i < carreira().jogadores.size(); ++i) {
            EXPECT_GE(carreira().jogadores[i].energia, 1);
            EXPECT_LE(carreira().jogadores[i].energia, 100);
        }
        // In a regular match open play never scores: only scheduled goals and set pieces.
        if (!esc(0).irregular && !esc(1).irregular) {
            int previstos = 0, bolaparada = 0;
            for (const auto& g : diajogo().golsprevistos) previstos += g.jogo == 1;
            for (const auto& l : diajogo().lances) bolaparada += l.tipo == kLanceGolFalta || l.tipo == kLanceGolPenalti;
            EXPECT_EQ(m.gols[0] + m.gols[1], previstos + bolaparada);
        }
    }
}

TEST_F(Motor, MesmaSementeMesmaPartida) {
    auto joga = [](uint64_t s) {
        criamundinho(2);
        semeiafixo(s);
        preparajogo(0, 1);
        joga_partida(1);
        return diajogo().lances;
    };
    // Two runs with seed 77 must match event for event. Seed 78 must differ in size or in some
    // event's step or type.
    const auto a = joga(77), b = joga(77), c = joga(78);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].tipo, b[i].tipo);
        EXPECT_EQ(a[i].jogador, b[i].jogador);
        EXPECT_EQ(a[i].passo, b[i].passo);
        EXPECT_EQ(a[i].valor, b[i].valor);
    }
    bool diferente = a.size() != c.size();
    for (size_t i = 0; !diferente && i < a.size(); ++i) diferente = a[i].passo != c[i].passo || a[i].tipo != c[i].tipo;
    EXPECT_TRUE(diferente);
}

TEST_F(Motor, AcrescimosComDuasExpulsoes) {
    preparajogo(0, 1);
    auto& m = diajogo().jogos[1];
    // With one red card per side, a step taken at 179 must set the end between 188 and 190. Adding
    // five more reds still ends at 190, so 190 is the ceiling.
    m.vermelhos[0] = 1;
    m.vermelhos[1] = 1;
    m.passo = 179;
    simula_passo(1);
    EXPECT_GE(m.passofinal, 188);
    EXPECT_LE(m.passofinal, 190);
    m.vermelhos[0] = 5;
    m.passo = 179;
    simula_passo(1);
    EXPECT_EQ(m.passofinal, 190);
    EXPECT_TRUE(em_andamento(1, 182));
    EXPECT_TRUE(em_andamento(1, 190));
    // Lowering passofinal to 185 makes step 186 count as over.
    m.passofinal = 185;
    EXPECT_FALSE(em_andamento(1, 186));
}

TEST_F(Motor, GolPrevistoDepoisDoFimAindaConta) {
    preparajogo(0, 1);
    auto& m = diajogo().jogos[1];
    m.passo = 185;
    m.passofinal = 185;
    // The entry holds match 1, side 2 and step 188, three steps after the match ended. It must
    // still add a goal and a shot to side index 1.
    diajogo().golsprevistos.push_back({1, 2, 188});
    EXPECT_GE(marca_gols_previstos(188, 1), 0);
    EXPECT_EQ(m.gols[1], 1);
    EXPECT_EQ(m.finalizacoes[1], 1);
}

TEST_F(Motor, SorteioDeResultadoEquilibrado) {
    // Equal sides: home 46 %, draw 29 %, away 25 % (cup day 50/29/21).
    struct Caso {
        int tipo;
        double casa, empate;
    };
    // Match types 1, 2 and 5 are each drawn 20000 times, with the home side made equal by copying
    // line-up 1 over line-up 0. Only the scheduled goals per side decide the tally.
    for (const Caso c : {Caso{1, 46, 29}, Caso{2, 50, 29}, Caso{5, 35, 30}}) {
        criamundinho(2);
        preparajogo(0, 1);
        auto& e0 = esc(0);
        e0 = esc(1);  // the very same strength
        diajogo().tipo = c.tipo;
        int casa = 0, empate = 0;
        const int n = 20000;
        for (int i = 0; i < n; ++i) {
            // The list is cleared before each draw so that each tally counts only that draw's
            // goals.
            diajogo().golsprevistos.clear();
            sorteia_resultado(1);
            int g[2] = {};
            for (const auto& gp : diajogo().golsprevistos) ++g[gp.lado - 1];
            casa += g[0] > g[1];
            empate += g[0] == g[1];
        }
        // 0-0 from a "win" with no goals counts as a draw here, hence the slack.
        EXPECT_NEAR(100.0 * casa / n, c.casa, 3.5) << c.tipo;
        EXPECT_NEAR(100.0 * empate / n, c.empate, 5.0) << c.tipo;
    }
}

TEST_F(Motor, GolsPrevistosEmPassosDistintos) {
    // Across 200 draws against club 3, each scheduled goal falls in steps 1..190. Within a draw no
    // two goals share a step.
    for (int i = 0; i < 200; ++i) {
        preparajogo(0, 3);
        sorteia_resultado(1);
        std::set<int> passos;
        for (const auto& g : diajogo().golsprevistos) {
            EXPECT_GE(g.passo, 1);
            EXPECT_LE(g.passo, 190);
            EXPECT_TRUE(passos.insert(g.passo).second);
        }
    }
}

TEST_F(Motor, CobrancaDeFaltaSemBatedor) {
    preparajogo(0, 1);
    auto& cl = carreira().clubes[0];
    // Taker off the pitch: the first man on it in places 1..10 takes over.
    const int antigo = esc(0).titulares[3];
    cl.batedor = antigo;
    jog(antigo).emcampo = 0;
    cobranca_falta(1, 1, 0);
    EXPECT_EQ(cl.batedor, esc(0).titulares[0]);
    // Nobody on the pitch: no kick and the taker stays as he was.
    for (int p : esc(0).titulares)
        if (p > 0) jog(p).emcampo = 0;
    cl.batedor = antigo;
    // With nobody on the pitch, 200 tries give no kick and the taker is left unchanged. A penalty
    // gives resultado 0.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(cobranca_falta(1, 1, 0), -1);
    EXPECT_EQ(cl.batedor, antigo);
    EXPECT_EQ(cobranca_penalti(1, 1, 0).resultado, 0);
}

// The line-up's club comes from the match even when a club-3 player holds place 11. The kick then
// leaves club 0's taker alone and club 3's taker at -1.
TEST_F(Motor, ClubeDaEscalacaoVemDaPartida) {
    preparajogo(0, 1);
    // A player of another club in the last place must not decide the club.
    const int intruso = novojogador(3, 0, 90);
    jog(intruso).emcampo = 1;
    esc(0).titulares[10] = intruso;
    auto& cl = carreira().clubes[0];
    cl.batedor = esc(0).titulares[2];
    EXPECT_EQ(clube_da_escalacao(0), 0);
    cobranca_falta(1, 1, 0);
    EXPECT_EQ(cl.batedor, esc(0).titulares[2]);
    EXPECT_EQ(carreira().clubes[3].batedor, -1);
}

TEST_F(Motor, SubstituicaoPorCansacoNuncaVaiParaOGol) {
    preparajogo(0, 1);
    auto& m = diajogo().jogos[1];
    auto& e = esc(0);
    // Keeper sent off and only a forward on the bench: no keeper pair.
    expulsa(0, e.titulares[10]);
    const int goleiroantes = e.titulares[10];
    int atacante = -1;
    for (int& r : e.reservas) {
        if (r > 0 && jog(r).posicao == 4 && atacante < 0) atacante = r;
        else r = -1;
    }
    ASSERT_GT(atacante, 0);
    for (int p : e.titulares) jog(p).energia = 50;
    // Step 120 and energia 50 give the automatic change a reason to happen, and it gets up to 100
    // tries.
    m.passo = 120;
    Troca t;
    for (int i = 0; i < 100 && t.entra < 0; ++i) t = substituicao_automatica(1, 1);
    ASSERT_EQ(t.entra, atacante);
    EXPECT_EQ(e.titulares[10], goleiroantes);
    // The forward must enter one of places 1..10 and never the keeper's place.
    EXPECT_NE(std::find(e.titulares, e.titulares + 10, atacante), e.titulares + 10);
    for (int k = 0; k < 10; ++k) EXPECT_NE(e.posicoes[k], 1);
}

TEST_F(Motor, SubstituicaoDoGoleiroDeixaOLugarVazioSemCodigo1) {
    preparajogo(0, 1);
    auto& e = esc(0);
    // With the keeper sent off and a full bench, a posicao 0 player enters place 11. One outfield
    // place is left with id 0, none of places 1..10 takes code 1, and one change is used.
    expulsa(0, e.titulares[10]);
    const auto t = substituicao_automatica(1, 1);
    ASSERT_GT(t.entra, 0);
    EXPECT_EQ(jog(t.entra).posicao, 0);
    EXPECT_EQ(e.titulares[10], t.entra);
    EXPECT_EQ(std::count(e.titulares, e.titulares + 10, 0), 1);
    for (int k = 0; k < 10; ++k) EXPECT_NE(e.posicoes[k], 1);
    for (int r : e.reservas) EXPECT_NE(r, t.entra);
    EXPECT_EQ(diajogo().jogos[1].substituicoes[0], 2);
}

TEST_F(Motor, DesgasteMantemEnergiaNaFaixa) {
    preparajogo(0, 1);
    auto& e = esc(0);
    const int g = e.titulares[10], p = e.titulares[0];
    jog(g).estrela = 1;
    jog(g).idade = 35;
    jog(g).energia = 100;
    jog(p).idade = 95;
    jog(p).energia = 5;
    // desgaste is called with line-up 0 and step 30, then later with step 120. The 95-year-old on
    // energia 5 drops to the floor of 1.
    desgaste(0, 30);
    EXPECT_EQ(jog(g).energia, 100);  // a star keeper of 35 in the first half gains, capped
    EXPECT_EQ(jog(p).energia, 1);
    desgaste(0, 120);
    EXPECT_EQ(jog(g).energia, 98);   // loses 3, gains 1
}

TEST_F(Motor, ChanceDeContusao) {
    // Each pair maps energia to n for the 1-in-n injury chance. The pairs test the edges at 10/11
    // and 80/81, plus the out-of-range values 0 and 101, which give 550.
    const std::pair<int, int> casos[] = {{1, 19}, {10, 19}, {11, 20}, {55, 24}, {61, 25}, {80, 25},
                                          {81, 26}, {100, 26}, {0, 550}, {101, 550}};
    for (auto [energia, n] : casos) EXPECT_EQ(chance_contusao(energia), n) << energia;
}

}  // namespace
}  // namespace q12::teste
