/*
 * Tests for picking line-ups, checking who is fit to play and handling in-match changes, run on a
 * three-club world that SetUp rebuilds for each test. The helpers jog and esc index straight into
 * the career's player table and the match day's line-ups, and confere checks a finished line-up's
 * shape. Most tests set up player state, call one selection routine and assert on the line-up or
 * player fields it leaves behind. EmJogo extends the fixture: club 0 is made human and match 1 is
 * prepared, so its line-up is esc(0) and the in-match calls use match 1, side 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "comum/fixture.h"
#include "data/aleatorio.h"
#include "match/decisoes.h"
#include "match/tabelas.h"
#include "mundinho.h"

namespace q12::teste {
namespace {

class Escalacao : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // Three clubs are created; the tests use club indices 0, 1 and 2.
        criamundinho(3);
    }
    jogador_& jog(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
    escalacao_& esc(int i) { return diajogo().escalacoes[static_cast<size_t>(i)]; }
    // The scan starts at 1, so slot 0 is never part of a squad, which fits the tests' use of id 0
    // as an empty shirt. Ids come back in player-table order, so elenco(0)[5] is the sixth club-0
    // player in that table.
    std::vector<int> elenco(int clube) {
        std::vector<int> v;
        for (size_t i = 1; i < carreira().jogadores.size(); ++i)
            if (carreira().jogadores[i].clube == clube) v.push_back(static_cast<int>(i));
        return v;
    }
    // A line-up is sound: eleven distinct players of the club on the pitch,
    // code 1 at place 11 only, bench apart from the starters.
    void confere(int e, int clube) {
        // One set covers both starters and bench, so a player listed in both is caught as a
        // duplicate.
        std::set<int> vistos;
        for (int k = 0; k < 11; ++k) {
            const int p = esc(e).titulares[k];
            // An ASSERT returns from confere at the first empty place, so the later checks never
            // read player 0 for it.
            ASSERT_GT(p, 0) << "lugar " << k + 1;
            EXPECT_EQ(jog(p).clube, clube);
            EXPECT_TRUE(jog(p).emcampo);
            EXPECT_TRUE(vistos.insert(p).second);
            EXPECT_TRUE(codigovalido(esc(e).posicoes[k]));
            // The comparison fails both ways: code 1 at any place other than index 10, or index 10
            // without code 1.
            EXPECT_EQ(esc(e).posicoes[k] == 1, k == 10);
        }
        // Bench ids of 0 or below are empty slots (a used slot becomes -1) and are skipped.
        for (int r : esc(e).reservas)
            if (r > 0) {
                EXPECT_TRUE(vistos.insert(r).second);
                EXPECT_FALSE(jog(r).emcampo);
            }
    }
};

// Shirt names: a unique surname stands alone, a shared surname gets the initial, and a shared
// initial gets the full name. In the last case the trailing space and middle name are dropped,
// giving "M. Silva". Each case appends new players, so ids keep growing across cases.
TEST_F(Escalacao, NomesDasCamisasUnicosNoTime) {
    struct Caso {
        std::vector<const char*> nomes;
        std::vector<const char*> camisas;
    };
    const Caso casos[] = {
        {{"Joao Silva", "Pedro Souza", "Ronaldo"}, {"Silva", "Souza", "Ronaldo"}},
        {{"Joao Silva", "Pedro Silva", "Ronaldo"}, {"J. Silva", "P. Silva", "Ronaldo"}},
        // Same initial too: the full names; the third Silva keeps his initial.
        {{"Joao Silva", "Jose Silva", "Paulo Silva"}, {"Joao Silva", "Jose Silva", "P. Silva"}},
        // A one-word name equal to another's surname.
        {{"Ronaldo", "Cristiano Ronaldo", ""}, {"Ronaldo", "C. Ronaldo", ""}},
        {{"Marcos Paulo Silva ", "Silva"}, {"M. Silva", "Silva"}},
    };
    for (const auto& k : casos) {
        std::vector<int32_t> ids;
        for (const char* n : k.nomes) {
            // An empty name gives id 0, and the expected shirt text for it is empty.
            if (!*n) {
                ids.push_back(0);  // an empty shirt
                continue;
            }
            jogador_ j = jogadorvazio();
            j.nome.set(n);
            carreira().jogadores.push_back(j);
            ids.push_back(static_cast<int32_t>(carreira().jogadores.size()) - 1);
        }
        const std::vector<std::string> r = nomesdascamisas(ids);
        ASSERT_EQ(r.size(), k.camisas.size());
        for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i], k.camisas[i]) << k.nomes[0] << " #" << i;
    }
}

// Each case changes one player, checks that disponivel and motivoindisponivel agree, then restores
// the whole player so no case carries over. Match type 1 reads slot 1 of cartoes and suspensao.
// Three yellows there rule him out and two do not, while slot 2 is ignored. An injury ending today
// still allows play, but one ending tomorrow does not.
TEST_F(Escalacao, Disponibilidade) {
    const int p = elenco(0)[5];
    const tdata hoje = carreira().hoje;
    struct Caso {
        const char* nome;
        void (*prepara)(jogador_&, tdata);
        bool disponivel;
    };
    const Caso casos[] = {
        {"normal", [](jogador_&, tdata) {}, true},
        {"dois amarelos", [](jogador_& j, tdata) { j.cartoes[1] = 2; }, true},
        {"três amarelos", [](jogador_& j, tdata) { j.cartoes[1] = 3; }, false},
        {"amarelos em outra competição", [](jogador_& j, tdata) { j.cartoes[2] = 3; }, true},
        {"suspenso", [](jogador_& j, tdata) { j.suspensao[1] = 1; }, false},
        {"suspenso na copa", [](jogador_& j, tdata) { j.suspensao[2] = 2; }, true},
        {"lesão até hoje", [](jogador_& j, tdata h) { j.lesaoate = h; }, true},
        {"lesão até amanhã", [](jogador_& j, tdata h) { j.lesaoate = h + 1; }, false},
        {"outro clube", [](jogador_& j, tdata) { j.clube = 1; }, false},
    };
    for (const auto& c : casos) {
        const jogador_ antes = jog(p);
        c.prepara(jog(p), hoje);
        EXPECT_EQ(disponivel(p, 0, 1), c.disponivel) << c.nome;
        EXPECT_EQ(motivoindisponivel(p, 0, 1).empty(), c.disponivel) << c.nome;
        jog(p) = antes;
    }
    EXPECT_EQ(motivoindisponivel(p, 0, 1), "");
    // This injury is not undone, so p is missing from the counts below.
    jog(p).lesaoate = hoje + 3;
    EXPECT_EQ(motivoindisponivel(p, 0, 1), "Jogador contundido");
    Disponiveis n{};
    // The count is also stored on the club, and n[0..4] split the same total. n[5] is a separate
    // tally that is not part of that sum.
    EXPECT_EQ(conta_disponiveis(0, 1, &n), 21);
    EXPECT_EQ(carreira().clubes[0].disponiveis, 21);
    EXPECT_EQ(n[0] + n[1] + n[2] + n[3] + n[4], 21);
    int volantes = 0;
    // p is excluded because the injury above makes him unavailable.
    for (int q : elenco(0)) volantes += q != p && jog(q).posicao == 3 && jog(q).funcao == 0;
    EXPECT_EQ(n[5], volantes);
}

// The league day serves one game of p's suspension, and q's three yellows are wiped. The cup day
// leaves the league suspension untouched. A second league day brings it to 0, so both players are
// available again.
TEST_F(Escalacao, SuspensoesCumpridasNoTipoCerto) {
    const int p = elenco(0)[8], q = elenco(0)[9];
    jog(p).suspensao[1] = 2;
    jog(q).cartoes[1] = 3;
    // League day: both miss it; the suspension drops to 1, cards reset.
    prepara_escalacoes(1);
    for (int r : esc(0).titulares) {
        EXPECT_NE(r, p);
        EXPECT_NE(r, q);
    }
    EXPECT_EQ(jog(p).suspensao[1], 1);
    EXPECT_EQ(jog(q).cartoes[1], 0);
    // A cup day counts nothing against the league suspension.
    limpadiajogo();
    // Every club is entered in the cup, so the cup day has matches to prepare.
    for (auto& c : carreira().clubes) c.participa[kPartCopa] = 1;
    prepara_escalacoes(2);
    EXPECT_EQ(jog(p).suspensao[1], 1);
    limpadiajogo();
    prepara_escalacoes(1);
    EXPECT_EQ(jog(p).suspensao[1], 0);
    EXPECT_TRUE(disponivel(p, 0, 1));
    EXPECT_TRUE(disponivel(q, 0, 1));
}


// Each case creates club-2 players in list order, which is the ranking order, and searches with
// the posicao, lado and funcao that infocodigo gives for the code. The second search repeats the
// winner's exact attributes with code -1. It must not return him again, so the first search has to
// mark him as taken.
TEST_F(Escalacao, MelhorCandidato) {
    // Candidates in ranked order, with their (posicao, funcao, lado).
    struct Jog {
        int posicao, funcao, lado;
    };
    struct Caso {
        const char* nome;
        std::vector<Jog> lista;
        int codigo;
        int esperado;  // index into lista, -1 none
    };
    const Caso casos[] = {
        {"lateral do lado pedido", {{1, 0, 0}, {1, 0, 1}}, 2, 1},
        {"lateral de qualquer lado", {{3, 0, 0}, {1, 0, 0}}, 2, 1},
        {"sem lateral, meio campo", {{4, 0, 1}, {3, 1, 0}, {2, 0, 1}}, 2, 1},
        {"zagueiro: volante no passo 2", {{3, 1, 0}, {3, 0, 1}, {1, 0, 0}}, 4, 1},
        {"zagueiro: lateral no passo 3", {{3, 1, 0}, {1, 1, 0}}, 4, 1},
        {"atacante ignora função", {{4, 0, 0}, {4, 2, 1}}, 18, 1},
        {"aberto quer função 1 no passo 2", {{3, 0, 1}, {3, 1, 0}}, 10, 1},
        {"goleiro falta: lateral", {{2, 0, 0}, {1, 0, 0}}, 1, 1},
        {"goleiro falta: zagueiro", {{3, 0, 0}, {2, 0, 0}}, 1, 1},
        {"meia central sem alternativa", {{4, 0, 0}, {2, 0, 0}}, 12, -1},
    };
    for (const auto& c : casos) {
        Candidatos cand;
        std::vector<int> ids;
        for (const auto& j : c.lista) {
            // Club 2, the case's posicao, a strength argument of 50 and the case's side.
            const int p = novojogador(2, j.posicao, 50, j.lado);
            jog(p).funcao = j.funcao;
            ids.push_back(p);
        }
        cand.lista.assign(ids.begin(), ids.end());
        // All entries start unmarked, so every candidate can be chosen.
        cand.marcado.assign(ids.size(), 0);
        const auto& ci = infocodigo(c.codigo);
        const int r = melhor_candidato(cand, ci.posicao, ci.lado, ci.funcao, c.codigo);
        EXPECT_EQ(r, c.esperado < 0 ? -1 : ids[static_cast<size_t>(c.esperado)]) << c.nome;
        if (r > 0) {
            EXPECT_NE(melhor_candidato(cand, jog(r).posicao, jog(r).lado, jog(r).funcao, -1), r) << c.nome;
        }
    }
}

// Template index 0 holds code 1, so places 1..10 take template codes 1..10, shifted by one. The
// keeper's place 11 must hold a posicao 0 player. The returned index is also recorded as the
// club's line-up.
TEST_F(Escalacao, MontaEscalacaoValidaParaCadaFormacao) {
    for (int f = 1; f <= 10; ++f) {
        limpadiajogo();
        const int e = monta_escalacao(0, f);
        EXPECT_EQ(carreira().clubes[0].escalacao, e);
        confere(e, 0);
        for (int k = 0; k < 10; ++k) EXPECT_EQ(esc(e).posicoes[k], formacao(f).codigos[static_cast<size_t>(k + 1)]);
        EXPECT_EQ(jog(esc(e).titulares[10]).posicao, 0);
    }
}

TEST_F(Escalacao, EnergiaBaixaSobeAo30) {
    // Every club-1 squad member, picked or not, must end up with energia 30..39.
    for (int p : elenco(1)) jog(p).energia = 5;
    monta_escalacao(1);
    for (int p : elenco(1)) {
        EXPECT_GE(jog(p).energia, 30);
        EXPECT_LE(jog(p).energia, 39);
    }
}

TEST_F(Escalacao, SemGoleiroDisponivel) {
    // Every club-0 keeper is injured for 30 days, which forces a makeshift keeper.
    for (int p : elenco(0))
        if (jog(p).posicao == 0) jog(p).lesaoate = carreira().hoje + 30;
    const int e = monta_escalacao(0, 4);
    const int g = esc(e).titulares[10];
    ASSERT_GT(g, 0);
    EXPECT_EQ(jog(g).posicao, 1);  // a Lateral first
    // A non-keeper in goal marks the line-up as irregular.
    EXPECT_EQ(esc(e).irregular, 1);
}

TEST_F(Escalacao, ElencoCurtoNaoQuebra) {
    // Seven fit players: places stay empty, nothing breaks.
    const auto v = elenco(0);
    // Every player from the eighth on is suspended for the league, which leaves seven who can
    // play.
    for (size_t i = 7; i < v.size(); ++i) jog(v[i]).suspensao[1] = 1;
    const int e = monta_escalacao(0, 4);
    int cheios = 0;
    for (int p : esc(e).titulares) cheios += p > 0;
    EXPECT_EQ(cheios, 7);
    // A full match is then prepared and played with that short side. Reaching SUCCEED means
    // neither call broke.
    preparajogo(0, 1);
    joga_partida(1);
    SUCCEED();
}

TEST_F(Escalacao, ConfirmaEscalacaoHumana) {
    carreira().clubes[0].humano = 1;
    // Shirt 0 carries code 1, the keeper. The next ten shirts are the outfield and the rest form
    // an 18-man list.
    Camisas c = preenche_camisas(0, 4, 1);
    for (int k = 0; k < 18; ++k) EXPECT_GT(c.atletas[static_cast<size_t>(k)], 0) << k;
    EXPECT_EQ(c.codigos[0], 1);

    // An empty shirt, or an injured man dragged on, cannot be confirmed.
    Camisas falta = c;
    falta.atletas[4] = 0;
    // An empty shirt among the eleven fails with kMsgOnzeJogadores and index -1.
    auto r = confirma_escalacao(0, falta, 1);
    EXPECT_EQ(r.escalacao, -1);
    EXPECT_EQ(r.erro, kMsgOnzeJogadores);
    Camisas lesionado = c;
    jog(lesionado.atletas[3]).lesaoate = carreira().hoje + 10;
    EXPECT_EQ(confirma_escalacao(0, lesionado, 1).escalacao, -1);
    // The injury is undone so that it cannot make the later confirmation fail.
    jog(lesionado.atletas[3]).lesaoate = 0;
    Camisas repetido = c;
    repetido.atletas[5] = repetido.atletas[6];
    EXPECT_EQ(confirma_escalacao(0, repetido, 1).escalacao, -1);

    // An expired contract costs 10 energia but never below 1.
    jog(c.atletas[2]).fimcontrato = carreira().hoje - 1;
    jog(c.atletas[2]).energia = 8;
    r = confirma_escalacao(0, c, 1);
    // ASSERT stops here on failure, so esc is never called with -1.
    ASSERT_GE(r.escalacao, 0);
    confere(r.escalacao, 0);
    // Shirt 0 goes to place 11 and shirt 1 to place 1.
    EXPECT_EQ(esc(r.escalacao).titulares[10], c.atletas[0]);
    EXPECT_EQ(esc(r.escalacao).titulares[0], c.atletas[1]);
    EXPECT_EQ(jog(c.atletas[2]).energia, 5);
    EXPECT_EQ(jog(c.atletas[2]).humor, 1);  // below 15 without Resistência
    // Shirt 12 lands in bench slot 1, and titular 2 marks him as a bench player.
    EXPECT_EQ(jog(c.atletas[12]).titular, 2);
    EXPECT_EQ(esc(r.escalacao).reservas[1], c.atletas[12]);
}

TEST_F(Escalacao, EscalacaoSalva) {
    carreira().estado.opescalacao = 1;
    Camisas c = preenche_camisas(0, 9, 1);
    salva_escalacao(0, c);
    // Saving the same club twice leaves a single stored entry.
    salva_escalacao(0, c);
    EXPECT_EQ(carreira().escalacoessalvas.size(), 1u);
    jog(c.atletas[4]).suspensao[1] = 1;
    movejogador(c.atletas[5], 2);
    Camisas r;
    // On restore, shirts whose player is now suspended or has left the club come back as 0. The
    // other shirts and all codes are unchanged.
    ASSERT_TRUE(restaura_escalacao(0, 1, r));
    EXPECT_EQ(r.codigos, c.codigos);
    EXPECT_EQ(r.atletas[4], 0);
    EXPECT_EQ(r.atletas[5], 0);
    EXPECT_EQ(r.atletas[6], c.atletas[6]);
    // Only club 0 was saved, so restoring club 1 fails.
    EXPECT_FALSE(restaura_escalacao(1, 1, r));
}

class EmJogo : public Escalacao {
protected:
    void SetUp() override {
        Escalacao::SetUp();
        carreira().clubes[0].humano = 1;
        // Club 0 is human and match 1 is ready, so in these tests the line-up is esc(0).
        preparajogo(0, 1, true);
    }
};

TEST_F(EmJogo, TrocasDoTecnico) {
    auto& e = esc(0);
    const int a = e.titulares[0], b = e.titulares[1];
    // The swap moves the two players and leaves each place's code where it was.
    EXPECT_TRUE(troca_lugares(1, 1, 0, 1));
    EXPECT_EQ(e.titulares[0], b);
    EXPECT_EQ(e.titulares[1], a);
    EXPECT_EQ(e.posicoes[0], 22);  // places keep their codes
    // The keeper's code stays in place 11.
    EXPECT_FALSE(muda_codigo(1, 1, 3, 1));
    EXPECT_FALSE(muda_codigo(1, 1, 10, 5));
    EXPECT_FALSE(muda_codigo(1, 1, 3, 26));
    // Code 12 is accepted at an outfield place. Codes at place 11, code 1 elsewhere and code 26
    // are all refused.
    EXPECT_TRUE(muda_codigo(1, 1, 3, 12));
    EXPECT_EQ(e.posicoes[3], 12);
}

TEST_F(EmJogo, SubstituicaoManual) {
    auto& e = esc(0);
    auto& m = diajogo().jogos[1];
    const int sai = e.titulares[2], entra = e.reservas[3];
    // Bench slot 3 replaces place 2, and the returned index points to the new event.
    const int l = substituicao_manual(1, 1, 2, 3);
    ASSERT_GE(l, 0);
    EXPECT_EQ(diajogo().lances[static_cast<size_t>(l)].tipo, kLanceSubstituicao);
    EXPECT_EQ(e.titulares[2], entra);
    EXPECT_EQ(e.reservas[3], -1);
    EXPECT_FALSE(jog(sai).emcampo);
    EXPECT_TRUE(jog(entra).emcampo);
    EXPECT_TRUE(jog(entra).escaladodia);
    // substituicoes counts the changes still left: one used leaves 2.
    EXPECT_EQ(m.substituicoes[0], 2);
    // The same bench slot cannot be used again.
    EXPECT_EQ(substituicao_manual(1, 1, 4, 3), -1);
    // A sent-off player's place stays empty.
    const int expulsoj = e.titulares[5];
    registra_lance(1, expulsoj, 1, kVermelho, kLanceCartao);
    // The red card is recorded before the player is sent off. His id stays at place 5 and the
    // place cannot be refilled.
    expulsa(0, expulsoj);
    EXPECT_EQ(substituicao_manual(1, 1, 5, 4), -1);
    EXPECT_EQ(e.titulares[5], expulsoj);
    // No substitutions left: refused.
    m.substituicoes[0] = 0;
    EXPECT_EQ(substituicao_manual(1, 1, 6, 4), -1);
}

// Scripted decisions: the injury replacement must come from the bench.
class Roteiro : public DecisoesAutomaticas {
public:
    int escolha = -1;
    int chamadas = 0;
    int substitutocontusao(int, int, int) override {
        ++chamadas;
        return escolha;
    }
};

// Each loop repeats the injury roll up to 2000 times until someone is hurt. A pick from another
// club's squad gives no substitute, even though the decision was asked. A bench pick is used and
// his bench slot is emptied.
TEST_F(EmJogo, ContusaoComDecisaoHumana) {
    Roteiro r;
    // poedecisoes returns the decisions it replaces, and they are put back at the end.
    Decisoes* velho = poedecisoes(&r);
    auto& e = esc(0);
    for (int p : e.titulares) jog(p).energia = 5;  // 1 in 19 per try
    // A choice from outside the bench is refused.
    r.escolha = elenco(2)[3];
    Contusao c;
    for (int i = 0; i < 2000 && c.jogador < 0; ++i) c = contusao(1, 1, 5);
    ASSERT_GT(c.jogador, 0);
    EXPECT_EQ(c.substituto, -1);
    EXPECT_GE(r.chamadas, 1);
    // A bench man is taken off the bench.
    r.escolha = e.reservas[2];
    const int escolhido = r.escolha;
    c = {};
    for (int i = 0; i < 2000 && c.jogador < 0; ++i) c = contusao(1, 1, 5);
    ASSERT_GT(c.jogador, 0);
    EXPECT_EQ(c.substituto, escolhido);
    EXPECT_EQ(e.reservas[2], -1);
    EXPECT_TRUE(jog(escolhido).emcampo);
    poedecisoes(velho);
}

// Only three club-0 players are flagged as starters, and the taker starts as a club-1 player. The
// first call must replace him with v[17], and the second must leave that taker in place.
TEST_F(Escalacao, ReescolheBatedor) {
    auto& cl = carreira().clubes[0];
    const auto v = elenco(0);
    for (int p : v) jog(p).titular = 0;
    jog(v[12]).titular = 1;
    jog(v[15]).titular = 1;  // caract1 4 (Arm)
    jog(v[17]).titular = 1;  // caract1 9 (Fin)
    cl.batedor = elenco(1)[0];
    reescolhe_batedor(0);
    EXPECT_EQ(cl.batedor, v[17]);
    reescolhe_batedor(0);  // a taker of the club is kept
    EXPECT_EQ(cl.batedor, v[17]);
}

// Over 2000 draws every tactic field must stay in its range. estilo 2 should come up in about 20 %
// of draws, give or take 4 points.
TEST_F(Escalacao, TaticaSorteadaNaFaixa) {
    int contra = 0;
    for (int i = 0; i < 2000; ++i) {
        sorteia_tatica(0);
        const auto& c = carreira().clubes[0];
        ASSERT_GE(c.estilo, 0);
        ASSERT_LE(c.estilo, 2);
        ASSERT_GE(c.marcacao, 0);
        ASSERT_LE(c.marcacao, 2);
        ASSERT_GE(c.foco, 0);
        ASSERT_LE(c.foco, 1);
        contra += c.estilo == 2;
    }
    EXPECT_NEAR(contra / 2000.0, 0.20, 0.04);
}

}  // namespace
}  // namespace q12::teste
