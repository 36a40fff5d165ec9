// Match ratings, the archive of a played day, the season averages, the team
// of the round and the referees.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "career/ciclo.h"
#include "comum/fixture.h"
#include "data/aleatorio.h"
#include "data/enums.h"
#include "match/arbitros.h"
#include "match/dia_comum.h"
#include "career/diadejogo.h"
#include "match/estatisticas.h"
#include "match/sumulas.h"
#include "mundinho.h"

namespace q12::teste {
namespace {

class Sumulas : public Fixture {
protected:
    void TearDown() override {
        poesorteios({});
        Fixture::TearDown();
    }
    jogador_& jog(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
    jogodia_& partida() { return diajogo().jogos[1]; }
    // Club 0 beats club 1 2-1: 10 shots and 2 goals for, 8 shots against.
    void vitoria() {
        criamundinho(2);
        preparajogo(0, 1);
        jogodia_& m = partida();
        m.gols[0] = 2;
        m.gols[1] = 1;
        m.finalizacoes[0] = 10;
        m.finalizacoes[1] = 8;
        m.posse[0] = m.posse[1] = 90;
        m.roubadas[0] = m.roubadas[1] = 40;
    }
};

// Club 0's squad (criamundinho): players 1..3 keepers, 4..7 full-backs,
// 8..11 centre-backs, 12..17 midfielders, 18..22 forwards.
constexpr int kNosGoleiro = 1, kNosZagueiro = 8, kNosMeia = 12, kNosAtacante = 18;

lancesumula_ gol(int jogador, int passo) { return {kLanceGol, 0, jogador, -1, passo, 0}; }
lancesumula_ troca(int sai, int entra, int passo) { return {kLanceSubstituicao, 0, sai, entra, passo, 0}; }

// Worked cases, each derived by hand from the rating rules; the scripted
// draws are exactly those the rules make, so none may be left over.
TEST_F(Sumulas, NotaDosCasosTrabalhados) {
    struct Caso {
        const char* nome;
        int jogador, codigo, golsdia;
        std::vector<lancesumula_> lances;
        std::vector<int> sorteios;
        float nota;
    };
    const std::vector<Caso> casos = {
        // Won at forca 70: 6.0; a goal +0.5 +1; +2. No draw at all.
        {"atacante com gol", kNosAtacante, 20, 1, {gol(kNosAtacante, 50)}, {}, 9.5f},
        // 6.0 + 1.0 + 2 + 2 = 11 -> random(8) = 1 gives 10 ...
        {"dez, uma vez em oito", kNosAtacante, 20, 2, {gol(kNosAtacante, 50), gol(kNosAtacante, 70)}, {1}, 10.0f},
        // ... otherwise 8 + random(2).
        {"dez vira nove", kNosAtacante, 20, 2, {gol(kNosAtacante, 50), gol(kNosAtacante, 70)}, {0, 1}, 9.0f},
        {"dez vira oito", kNosAtacante, 20, 2, {gol(kNosAtacante, 50), gol(kNosAtacante, 70)}, {5, 0}, 8.0f},
        // A centre-back up front: 6.0 - 1.5 + 2.
        {"fora de posicao", kNosZagueiro, 20, 0, {}, {}, 6.5f},
        // Keeper at 1-1 (the team's 2-1 turned to 1-1 below): 4.5 +1 -0.5, S > 5 with
        // G < 2: random(3) = 1 gives +1; one conceded -0.5 and two quiet draws; +2.
        {"goleiro", kNosGoleiro, 1, 0, {}, {1, 0, 0}, 7.5f},
        // Full-time starter without goals: 6.0 + 2.
        {"noventa minutos", kNosAtacante, 20, 0, {}, {}, 8.0f},
        // Replaced at step 50: under 60 steps, -1.
        {"substituido cedo", kNosAtacante, 20, 0, {troca(kNosAtacante, 19, 50)}, {}, 7.0f},
        // On at 140: 42 steps, -1.
        {"entrou no fim", kNosAtacante, 20, 0, {troca(19, kNosAtacante, 140)}, {}, 7.0f},
        // On at 160, no goal: 22 steps, not rated.
        {"sem nota", kNosAtacante, 20, 0, {troca(19, kNosAtacante, 160)}, {}, 0.0f},
        // On at 160 with a goal: rated, -1 for under 60 steps.
        {"gol salva a nota", kNosAtacante, 20, 1, {troca(19, kNosAtacante, 160), gol(kNosAtacante, 170)}, {}, 8.5f},
        // On at 40 and off at 120: 80 steps on the pitch, no cut.
        {"entrou e saiu", kNosAtacante, 20, 0, {troca(19, kNosAtacante, 40), troca(kNosAtacante, 20, 120)}, {}, 8.0f},
    };
    for (const Caso& c : casos) {
        vitoria();
        if (c.jogador == kNosGoleiro) partida().gols[0] = 1;  // a draw for the keeper's case
        jog(c.jogador).forca = 70;
        jog(c.jogador).golsdia = c.golsdia;
        poesorteios(c.sorteios);
        EXPECT_FLOAT_EQ(nota_jogador(c.jogador, 1, 0, c.codigo, c.lances), c.nota) << c.nome;
        EXPECT_EQ(sorteiospendentes(), 0u) << c.nome;
    }
}

// A midfielder through the possession, balls-won and clean-sheet draws:
// 6.0, +0.5 (random(3) = 1) +0.5 (funcao 0), +1.0 (random(3) = 0),
// +0.5 (codes 11..13, second random(4) = 1), +0.5 clean sheet, +0.5 (second
// random(3) = 1), +2 = 11.5, then random(8) = 1 makes it 10.
TEST_F(Sumulas, NotaDoVolanteComTodosOsSorteios) {
    vitoria();
    partida().gols[0] = 1;
    partida().gols[1] = 0;
    partida().posse[0] = 100;
    partida().posse[1] = 80;
    partida().roubadas[0] = 50;
    partida().finalizacoes[0] = 5;
    jog(kNosMeia).forca = 70;
    jog(kNosMeia).funcao = 0;
    jog(kNosMeia).posicao = kMeioCampo;
    poesorteios({1, 0, 0, 1, 0, 1, 1});
    EXPECT_FLOAT_EQ(nota_jogador(kNosMeia, 1, 0, 12, {}), 10.0f);
    EXPECT_EQ(sorteiospendentes(), 0u);
}

TEST_F(Sumulas, GoleiroComPoucasFinalizacoesFicaEntre5E7) {
    // Whatever the score and his own events, fewer than 3 shots decide.
    for (int contra = 0; contra <= 6; ++contra)
        for (int chutes = 0; chutes <= 2; ++chutes) {
            vitoria();
            partida().gols[1] = contra;
            partida().finalizacoes[1] = chutes;
            const std::vector<lancesumula_> cartoes = {{kLanceCartao, 0, kNosGoleiro, kVermelho, 80, 0},
                                                       {kLanceGolContra, 1, kNosGoleiro, -1, 30, 0}};
            for (int k = 0; k < 20; ++k) {
                const float n = nota_jogador(kNosGoleiro, 1, 0, 1, contra % 2 ? cartoes : std::vector<lancesumula_>{});
                EXPECT_TRUE(n == 5.0f || n == 6.0f || n == 7.0f) << contra << " " << chutes << " " << n;
            }
        }
}

TEST(PassosEmCampo, EntradaESaida) {
    struct Caso {
        std::vector<lancesumula_> lances;
        int passos;
    } casos[] = {
        {{}, 182},
        {{troca(5, 6, 70)}, 70},                     // went off
        {{troca(6, 5, 100)}, 82},                    // came on
        {{troca(6, 5, 40), troca(5, 7, 120)}, 80},  // on, then off again: off minus on
        {{troca(6, 7, 40)}, 182},                    // someone else's change
    };
    for (const auto& c : casos) EXPECT_EQ(passosemcampo(5, c.lances), c.passos);
}

TEST(ClasseCartao, PeloPiorCartao) {
    auto cartao = [](int tipo) { return lancesumula_{kLanceCartao, 0, 5, tipo, 10, 0}; };
    EXPECT_EQ(classecartao(5, {}), 0);
    EXPECT_EQ(classecartao(5, std::vector{cartao(kAmarelo)}), 1);
    EXPECT_EQ(classecartao(5, std::vector{cartao(kVermelho)}), 2);
    EXPECT_EQ(classecartao(5, std::vector{cartao(kAmarelo), cartao(kSegundoAmarelo)}), 3);
    EXPECT_EQ(classecartao(6, std::vector{cartao(kVermelho)}), 0);
}

TEST(GrupoPremio, CodigosECorrecoes) {
    struct Caso {
        int codigo, posicao, funcao, lado, grupo;
        bool conta;
    } casos[] = {
        {1, kGoleiro, 0, 0, 0, true},
        {2, kLateral, 1, 1, 5, true},
        {2, kLateral, 1, 0, 5, false},     // wrong side: not averaged
        {9, kLateral, 1, 0, 1, true},
        {17, kLateral, 0, 0, 1, true},
        {10, kLateral, 1, 1, 5, true},
        {10, kMeioCampo, 1, 0, 3, true},   // a midfielder at a wing-back place: midfielder
        {17, kMeioCampo, 1, 0, 3, true},
        {9, kMeioCampo, 1, 0, 3, false},
        {5, kZagueiro, 0, 0, 2, true},
        {12, kMeioCampo, 0, 0, 7, true},
        {15, kMeioCampo, 1, 0, 3, true},
        {15, kMeioCampo, 0, 0, 7, true},   // a holding midfielder further up: still holding
        {20, kAtacante, 2, 0, 4, true},
        {20, kZagueiro, 0, 0, 4, false},
    };
    for (const Caso& c : casos) {
        jogador_ j = jogadorvazio();
        j.posicao = c.posicao;
        j.funcao = c.funcao;
        j.lado = c.lado;
        EXPECT_EQ(grupopremio(c.codigo, j), c.grupo) << c.codigo << " " << c.posicao;
        EXPECT_EQ(notacontaparamedia(c.codigo, j), c.conta) << c.codigo << " " << c.posicao;
    }
}

TEST_F(Sumulas, TimeDaSemanaPreencheNaOrdemEDeixaVazias) {
    criamundinho(2);
    auto& c = carreira();
    pais_ p = paisvazio();
    p.ndivisoes = 2;
    c.paises = {p};
    c.estado.temporada = 3;
    c.estado.formato = 4;
    c.estado.rodadaliga = 2;
    c.estado.turnoliga = 2;
    // Division 1 only: no code 2, nobody at 14..16, one forward; wing-backs
    // at 10 and 17 rate highest but fit no slot; two holding midfielders tie.
    c.semana = {
        {101, 7.0f, 1, 55, 1, 5, false},  {102, 8.0f, 1, 55, 1, 9, false},  {103, 6.0f, 1, 55, 4, 1, false},
        {104, 9.0f, 1, 55, 7, 1, false},  {105, 7.0f, 1, 55, 5, 1, false},  {106, 10.0f, 1, 55, 10, 1, false},
        {107, 9.5f, 1, 55, 17, 1, false}, {108, 6.0f, 1, 55, 9, 1, false},  {109, 7.5f, 1, 55, 12, 30, false},
        {110, 7.5f, 1, 55, 11, 10, false}, {111, 6.5f, 1, 55, 22, 1, false},
    };
    c.jogadores.resize(120, jogadorvazio());
    for (int k = 101; k <= 111; ++k) c.jogadores[static_cast<size_t>(k)].clube = k % 2;
    time_da_semana(0);
    ASSERT_EQ(c.timesdasemana.size(), 2u);
    const timedasemana_& t = c.timesdasemana[0];
    EXPECT_EQ(t.temporada, 3);
    EXPECT_EQ(t.rodada, 11);  // second turn, divisions of 10
    EXPECT_EQ(t.competicao, 55);
    const int esperado[11] = {102, 0, 104, 105, 108, 110, 109, 0, 0, 111, 0};
    for (int k = 0; k < 11; ++k) EXPECT_EQ(t.escolhidos[k], esperado[k]) << "slot " << k + 1;
    EXPECT_EQ(t.clubesescolhidos[0], 0);
    EXPECT_EQ(t.clubesescolhidos[2], 0);
    EXPECT_EQ(t.clubesescolhidos[3], 1);
    // A division without rated players keeps an all-zero record.
    const timedasemana_& vazio = c.timesdasemana[1];
    EXPECT_EQ(vazio.temporada, 0);
    EXPECT_EQ(vazio.competicao, 0);
    for (int k = 0; k < 11; ++k) EXPECT_EQ(vazio.escolhidos[k], 0);
}

// A late substitute left without a rating is neither averaged nor a
// candidate, while the man he replaced is archived with his own rating.
TEST_F(Sumulas, SemNotaNaoContaNemEntraNaSemana) {
    criamundinho(2);
    auto& c = carreira();
    pais_ p = paisvazio();
    p.ndivisoes = 1;
    c.paises = {p};
    preparajogo(0, 1);
    auto& d = diajogo();
    d.estatisticas = true;
    jogodia_& m = partida();
    m.competicao = 7;
    escalacao_& e = d.escalacoes[static_cast<size_t>(m.escmandante)];
    // The forward at code 22 leaves at step 170 for player 21.
    int lugar = -1;
    for (int k = 0; k < kLugares; ++k)
        if (e.posicoes[k] == 22) lugar = k;
    ASSERT_GE(lugar, 0);
    const int saiu = e.titulares[lugar], entrou = 21;
    ASSERT_NE(saiu, entrou);
    e.titulares[lugar] = entrou;
    d.lances.push_back({kLanceSubstituicao, 0, saiu, entrou, 170, 1});
    const int s = arquiva_jogo(1, 0);
    ASSERT_EQ(s, 0);
    const auto atuacao = std::find_if(c.atuacoes.begin(), c.atuacoes.end(), [&](const atuacao_& a) { return a.jogador == entrou; });
    ASSERT_NE(atuacao, c.atuacoes.end());
    EXPECT_EQ(atuacao->nota, 0.0f);
    EXPECT_EQ(textonota(atuacao->nota), "s/n");
    for (const media_& x : c.medias) EXPECT_NE(x.jogador, entrou);
    for (const semana_& w : c.semana) {
        EXPECT_NE(w.jogador, entrou);
        EXPECT_GT(w.nota, 0.0f);
    }
    ASSERT_EQ(c.substituidos.size(), 1u);
    EXPECT_EQ(c.substituidos[0].jogador, saiu);
    EXPECT_EQ(c.substituidos[0].substituto, entrou);
    EXPECT_EQ(c.substituidos[0].passo, 170);
    EXPECT_GT(c.substituidos[0].nota, 0.0f);
    // Each of the 23 men appears once.
    int jogos = 0;
    for (const contagem_& x : c.presencas) {
        EXPECT_EQ(x.total, 1);
        jogos += x.total;
    }
    EXPECT_EQ(jogos, 23);
    // The line-up view puts the replaced man under his substitute.
    bool achou = false;
    for (const LinhaEscalacao& l : escalacaodasumula(s, 0))
        if (c.atuacoes[static_cast<size_t>(l.atuacao)].jogador == entrou) {
            achou = true;
            ASSERT_EQ(l.substituidos.size(), 1u);
            EXPECT_EQ(c.substituidos[static_cast<size_t>(l.substituidos[0])].jogador, saiu);
        }
    EXPECT_TRUE(achou);
}

// A keeper sent off loses his place to the forward's replacement keeper: he
// is still archived, with his red card and his appearance, and every man who
// played is listed exactly once.
TEST_F(Sumulas, GoleiroExpulsoFicaNaSumula) {
    criamundinho(2);
    auto& c = carreira();
    pais_ p = paisvazio();
    p.ndivisoes = 1;
    c.paises = {p};
    preparajogo(0, 1);
    auto& d = diajogo();
    d.estatisticas = true;
    jogodia_& m = partida();
    m.competicao = 7;
    escalacao_& e = d.escalacoes[static_cast<size_t>(m.escmandante)];
    int gol = -1, ata = -1;
    for (int k = 0; k < kLugares; ++k) {
        if (e.posicoes[k] == 1) gol = k;
        if (e.posicoes[k] >= 18) ata = k;
    }
    ASSERT_GE(gol, 0);
    ASSERT_GE(ata, 0);
    const int goleiro = e.titulares[gol], atacante = e.titulares[ata];
    int reserva = -1;
    for (int g = 1; g <= 3; ++g)
        if (std::find(std::begin(e.titulares), std::end(e.titulares), g) == std::end(e.titulares)) reserva = g;
    ASSERT_GT(reserva, 0);
    d.lances.push_back({kLanceCartao, 0, goleiro, kVermelho, 100, 1});
    d.lances.push_back({kLanceSubstituicao, 0, atacante, reserva, 101, 1});
    jog(goleiro).emcampo = 0;
    e.titulares[gol] = reserva;
    e.titulares[ata] = 0;
    const int s = arquiva_jogo(1, 0);
    ASSERT_EQ(s, 0);
    std::map<int, int> registros;
    for (const atuacao_& a : c.atuacoes)
        if (a.clube == 0) ++registros[a.jogador];
    for (const substituido_& x : c.substituidos) ++registros[x.jogador];
    EXPECT_EQ(registros.size(), 12u);
    for (const auto& [quem, n] : registros) EXPECT_EQ(n, 1) << quem;
    const auto expulso = std::find_if(c.atuacoes.begin(), c.atuacoes.end(), [&](const atuacao_& a) { return a.jogador == goleiro; });
    ASSERT_NE(expulso, c.atuacoes.end());
    EXPECT_EQ(expulso->cartao, 2);
    EXPECT_EQ(expulso->codigo, 1);
    EXPECT_EQ(expulso->emcampo, 0);
    bool presente = false;
    for (const contagem_& x : c.presencas) presente |= x.jogador == goleiro && x.total == 1;
    EXPECT_TRUE(presente);
    bool listado = false;
    for (const LinhaEscalacao& l : escalacaodasumula(s, 0))
        listado |= c.atuacoes[static_cast<size_t>(l.atuacao)].jogador == goleiro;
    EXPECT_TRUE(listado);
}

class DiaArquivado : public Sumulas {
protected:
    // Four clubs of one country, one division; `dias` league days.
    void joga(int dias) {
        criacarreira(4);
        auto& c = carreira();
        c.paises[0].ndivisoes = 1;
        for (int k = 1; k <= dias; ++k) {
            poedia(k, kLiga);
            jogo(0, 1, k, kLiga, 0);
            jogo(2, 3, k, kLiga, 0);
        }
        for (int k = 1; k <= dias; ++k) {
            vaiparadia(k);
            preparadiadejogo();
            joga_dia_inteiro();
            ASSERT_EQ(estadodia().fase, FaseDia::fimdia);
            posdia();
        }
    }
};

TEST_F(DiaArquivado, CadaJogoTemSumulaLancesEAtuacoes) {
    joga(1);
    const auto& c = carreira();
    ASSERT_EQ(c.sumulas.size(), 2u);
    for (size_t s = 0; s < 2; ++s) {
        const sumula_& f = c.sumulas[s];
        const jogo_& j = c.tabela[s];
        EXPECT_EQ(f.mandante, j.mandante);
        EXPECT_EQ(f.golsmandante, j.golsmandante);
        EXPECT_EQ(f.golsvisitante, j.golsvisitante);
        EXPECT_EQ(f.tipo, kLiga);
        EXPECT_EQ(f.rodada, 1);
        EXPECT_EQ(f.data, j.data);
        EXPECT_EQ(sumuladapartida(j), static_cast<int>(s));
        // Goals in the events agree with the score.
        int gols[2] = {0, 0};
        for (const auto& l : lancesdasumula(static_cast<int>(s)))
            if (l.tipo == kLanceGol || l.tipo == kLanceGolContra || l.tipo == kLanceGolFalta || l.tipo == kLanceGolPenalti)
                ++gols[l.clube == f.mandante ? 0 : 1];
        EXPECT_EQ(gols[0], f.golsmandante);
        EXPECT_EQ(gols[1], f.golsvisitante);
        // The chart's shots: every recorded shot, less the one a shotless side is given.
        for (int lado = 0; lado < 2; ++lado) {
            int n = 0;
            for (uint8_t p : f.finalizacoespassos[lado]) n += p > 0;
            EXPECT_LE(n, f.numeros[lado].finalizacoes);
            EXPECT_GE(n, std::min(f.numeros[lado].finalizacoes - 1, kFinalizacoesSumula));
        }
    }
    EXPECT_EQ(c.atuacoes.size(), 44u);
    // Every player who took part appears exactly once.
    std::set<int> partes;
    for (const auto& a : c.atuacoes) partes.insert(a.jogador);
    for (const auto& x : c.substituidos) partes.insert(x.jogador);
    int jogos = 0;
    for (const contagem_& x : c.presencas) jogos += x.total;
    EXPECT_EQ(jogos, static_cast<int>(partes.size()));
    EXPECT_EQ(jogos, static_cast<int>(c.atuacoes.size() + c.substituidos.size()));
    ASSERT_EQ(c.timesdasemana.size(), 1u);
    EXPECT_EQ(c.timesdasemana[0].rodada, 1);
    EXPECT_EQ(c.timesdasemana[0].escolhidos[0] > 0, true);  // two keepers played: slot 1 is filled
}

// The season averages, kept through a side index, agree with a full
// recount of the archived performances.
TEST_F(DiaArquivado, MediasBatemComARecontagem) {
    joga(3);
    const auto& c = carreira();
    ASSERT_EQ(c.sumulas.size(), 6u);
    std::map<std::pair<int, int>, std::pair<double, int>> conta;
    for (const atuacao_& a : c.atuacoes) {
        const jogador_& j = c.jogadores[static_cast<size_t>(a.jogador)];
        // Code 10 is stored as 14; only a full-back tells them apart (he counts at 10 alone).
        const int codigo = a.codigo == 14 && j.posicao == kLateral ? 10 : a.codigo;
        if (a.nota <= 0.0f || !notacontaparamedia(codigo, j)) continue;
        auto& x = conta[{a.jogador, 0}];
        x.first += a.nota;
        x.second += 1;
    }
    std::set<std::pair<int, int>> vistos;
    for (const media_& m : c.medias) {
        EXPECT_TRUE(vistos.insert({m.jogador, m.competicao}).second) << "duplicated " << m.jogador;
        const auto it = conta.find({m.jogador, 0});
        ASSERT_NE(it, conta.end());
        EXPECT_NEAR(m.soma, it->second.first, 1e-3);
        EXPECT_EQ(m.partidas, static_cast<float>(it->second.second));
    }
    EXPECT_EQ(vistos.size(), conta.size());
    EXPECT_EQ(c.timesdasemana.size(), 3u);
    EXPECT_EQ(c.timesdasemana[2].rodada, 3);
}

TEST_F(Sumulas, EstadualFiltraPeloEstado) {
    auto& c = carreira();
    sumula_ a{}, b{}, d{};
    a.tipo = b.tipo = d.tipo = kEstadual;
    a.data = b.data = d.data = 41001;
    a.grupo = b.grupo = d.grupo = 1;
    a.estado = 25;
    b.estado = 18;
    d.estado = 25;
    d.data = 41008;
    c.sumulas = {a, b, d};
    EXPECT_EQ(sumulasdodia(41001, kEstadual, 1, 25), std::vector<int>{0});
    EXPECT_EQ(sumulasdodia(41001, kEstadual, 1, 18), std::vector<int>{1});
    EXPECT_EQ(sumulasdodia(41001, kEstadual, 2, 18), std::vector<int>{});
}

// The archive writes the state beside the state group of a state-championship match.
TEST_F(Sumulas, SumulaEstadualGuardaOEstado) {
    criamundinho(2);
    carreira().clubes[0].grupoestadual = 2;
    preparajogo(0, 1);
    diajogo().tipo = kEstadual;
    carreira().estado.etapaestadual = 3;
    carreira().estado.turnoestadual = 2;
    const int s = arquiva_jogo(1, 25);
    const sumula_& f = carreira().sumulas[static_cast<size_t>(s)];
    EXPECT_EQ(f.tipo, kEstadual);
    EXPECT_EQ(f.estado, 25);
    EXPECT_EQ(f.grupo, 2);
    EXPECT_EQ(f.rodada, 8);  // second turn: stage + 5
    EXPECT_EQ(sumulasdodia(f.data, kEstadual, 2, 25), std::vector<int>{s});
    EXPECT_TRUE(sumulasdodia(f.data, kEstadual, 2, 24).empty());
}

TEST(PosseDaSumula, DivisaoInteiraSemDividirPorZero) {
    struct Caso {
        int casa, fora, pct;
    } casos[] = {{181, 60, 75}, {0, 0, 50}, {50, 50, 50}, {1, 2, 33}, {0, 7, 0}};
    for (const auto& c : casos) {
        sumula_ s{};
        s.numeros[0].posse = c.casa;
        s.numeros[1].posse = c.fora;
        EXPECT_EQ(possemandante(s), c.pct) << c.casa << "/" << c.fora;
    }
}

TEST(TextosDaSumula, NotaEMinuto) {
    EXPECT_EQ(textonota(0.0f), "s/n");
    EXPECT_EQ(textonota(6.5f), "6.5");
    EXPECT_EQ(textominutometade(46), "23/1º ");
    EXPECT_EQ(textominutometade(92), "46/1º ");
    EXPECT_EQ(textominutometade(93), "1/2º ");
    EXPECT_EQ(textominutometade(150), "29/2º ");
}

TEST_F(Sumulas, BolaDeOuroMinimoEOrdem) {
    struct Caso {
        int formato, turno, rodada, minimo;
    } casos[] = {{2, 1, 9, 0}, {2, 1, 10, 5}, {2, 2, 9, 10}, {2, 2, 19, 16},
                 {4, 1, 4, 0}, {4, 1, 5, 3},  {4, 2, 4, 5},  {4, 2, 9, 9}};
    for (const auto& c : casos) EXPECT_EQ(minimopartidas(c.formato, c.turno, c.rodada), c.minimo);
    auto& c = carreira();
    c.estado.formato = 4;
    c.estado.turnoliga = 1;
    c.medias = {{1, 0, 9, 21.0f, 3.0f, 4}, {2, 0, 9, 28.0f, 4.0f, 4}, {3, 0, 9, 16.0f, 2.0f, 0},
                {4, 0, 8, 30.0f, 3.0f, 4}, {5, 0, 9, 24.0f, 3.0f, 0}};
    // Round 5 of the first turn asks 3 rated matches: player 3 is out.
    const auto r = melhoresjogadores(9, 5);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].jogador, 5);  // 8.0
    EXPECT_EQ(r[1].jogador, 2);  // 7.0 in 4 matches
    EXPECT_EQ(r[2].jogador, 1);  // 7.0 in 3
    EXPECT_EQ(melhoresdogrupo(r, 4, 10).size(), 2u);
    EXPECT_EQ(melhoresdogrupo(r, -1, 1).size(), 1u);
    EXPECT_EQ(melhoresjogadores(9, 1).size(), 4u);  // no minimum early on
}

TEST_F(Sumulas, DivisoesOferecidasSaoAsDoPais) {
    auto& c = carreira();
    c.estado.formato = 4;
    pais_ p = paisvazio();
    p.ndivisoes = 2;
    c.paises = {p};
    EXPECT_EQ(divisoesdopais(0), 2);
    EXPECT_EQ(divisoesdopais(1), 0);
}

TEST_F(Sumulas, ArbitrosDoDia) {
    int br = 0, fora = 0;
    std::set<std::string> nomes;
    for (const arbitro_& a : tabelaarbitros()) {
        br += a.pais == kBrasil;
        fora += a.pais == 1;
        EXPECT_GE(a.tecnica, 1);
        EXPECT_LE(a.rigor, 5);
        nomes.insert(nomearbitro(a));
    }
    EXPECT_EQ(br, 26);
    EXPECT_EQ(fora, 16);
    EXPECT_EQ(nomes.size(), 42u);
    criamundinho(8);
    std::set<int> vistos;
    for (int dia = 0; dia < 4; ++dia) {
        sorteia_arbitros();
        std::set<int> hoje;
        const arbitro_* v = carreira().estado.arbitros;
        for (int k = 0; k < kVagasArbitros; ++k) {
            EXPECT_EQ(v[k].pais, k < 6 ? kBrasil : 1) << k;
            EXPECT_TRUE(hoje.insert(v[k].nome).second) << "repeated in a day";
            vistos.insert(v[k].nome);
        }
    }
    EXPECT_GT(vistos.size(), 12u);  // a new draw every day
    carreira().clubes[0].pais = kBrasil;
    carreira().clubes[1].pais = 3;
    ASSERT_NE(arbitrodoclube(0), nullptr);
    EXPECT_EQ(arbitrodoclube(0)->pais, kBrasil);
    EXPECT_EQ(arbitrodoclube(1)->pais, 1);
}

// The side indexes trust a miss, so a list edited in place (a load, a test)
// must not leave them answering for the old contents.
TEST_F(Sumulas, IndicesSeguemListaEditadaNoLugar) {
    criacarreira(2);
    diajogo().tipo = kLiga;
    auto& c = carreira();
    registra_estatistica(3, 0, 5, "j");
    ASSERT_EQ(c.presencas.size(), 1u);
    c.presencas[0] = contagem_{4, 1, 5, 0};
    registra_estatistica(4, 0, 5, "j");
    ASSERT_EQ(c.presencas.size(), 1u);
    EXPECT_EQ(c.presencas[0].total, 2);
}

}  // namespace
}  // namespace q12::teste
