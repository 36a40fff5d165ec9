/*
 * Tests the club inbox and the squad mood steps on a two-club career where club 0 is human.
 * Messages are composed by category and type, rendered into subject, sender and body texts,
 * counted as unread with old ones marked read, answered when they ask about a fine, and detached
 * from a dismissed coach's club. The mood tests cover humorJogadores, moralTime, aposjogo and
 * passoselenco, with each random draw scripted through poesorteios so that sorteiospendentes shows
 * how many were used. limpa rebuilds clubs, players and messages, so a test can start over partway
 * through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/demissao.h"
#include "club/humor.h"
#include "comum/fixture.h"
#include "data/aleatorio.h"
#include "data/caixa.h"
#include "data/datas.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {
namespace {

// Club 0 is human, club 1 a computer club; players are added per test.
class Caixa : public teste::Fixture {
protected:
    // Calls limpa after the base setup; tests that loop over squads call it again for each case.
    void SetUp() override {
        teste::Fixture::SetUp();
        limpa();
    }
    // The two clubs again, with no players and no messages.
    void limpa() {
        Carreira& c = carreira();
        c.mensagens.clear();
        c.jogadores.assign(1, jogadorvazio());
        c.clubes.assign(2, clubevazio());
        c.financas.assign(2, financas_{});
        c.clubes[0].nome.set("Lagoa");
        c.clubes[1].nome.set("Serra");
        c.clubes[0].humano = 1;
        c.clubes[0].torcida = 80;
        c.clubes[1].torcida = 80;
        c.estado.formato = 4;
        // Only slot 0 of clubeshumanos names a club; the other slots are -1.
        c.estado.clubeshumanos[0] = 0;
        for (int k = 1; k < kMaxHumanos; ++k) c.estado.clubeshumanos[k] = -1;
        c.hoje = hoje;
        // Rebuilds the squad index after the player table was reset to the dummy alone.
        indexaelencos();
    }
    int jogador(int clube = 0, const char* nome = "Zico") {
        jogador_ j = jogadorvazio();
        j.nome.set(nome);
        j.clube = clube;
        // Mood 3 and a wage of 10000 units are where the fine test starts: 30 % of the wage is
        // 3000, and the mood drops to 2.
        j.humor = 3;
        j.salario = din(10000);
        return acrescentajogador(j);
    }
    // Adds n players named J0, J1, … to the club and returns their indices in order.
    std::vector<int> elencode(int n, int clube = 0) {
        std::vector<int> v;
        for (int k = 0; k < n; ++k) v.push_back(jogador(clube, ("J" + std::to_string(k)).c_str()));
        return v;
    }
    static jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
    // The newest message; callers make sure the list is not empty before using it.
    static const mensagem_& ultima() { return carreira().mensagens.back(); }
    // Set at construction, before SetUp, so limpa can copy it into the career.
    const tdata hoje = codificadata(2012, 5, 6);
};

// Every call of the generator's table: body range, sender, subject; and the
// calls that send nothing.
TEST_F(Caixa, ComposicaoPorCategoriaETipo) {
    const int p = jogador();
    // textomin..textomax and assuntomin..assuntomax are inclusive ranges for the chosen body and
    // subject; remetente must match exactly.
    struct Caso {
        int categoria, tipo, textomin, textomax, remetente, assuntomin, assuntomax;
    };
    const Caso casos[] = {
        {kCatBoasVindas, 0, 73, 73, 1, 1, 1},  {kCatBoasVindas, 1, 1, 1, 1, 1, 1},
        {kCatExpulsao, 2, 12, 17, 1, 2, 2},    {kCatExpulsao, 3, 7, 11, 1, 2, 2},
        {kCatExpulsao, 5, 4, 5, 1, 2, 2},      {kCatExpulsao, 10, 2, 3, 1, 2, 2},
        {kCatJogador, kJogAumento, 67, 67, 3, 10, 10},   {kCatJogador, kJogSemJogar, 53, 54, 3, 11, 11},
        {kCatJogador, kJogMulta, 18, 21, 3, 3, 3},       {kCatJogador, kJogBriga, 57, 58, 3, 13, 13},
        {kCatJogador, kJogTorcida, 59, 60, 3, 14, 14},   {kCatJogador, kJogCansado, 62, 63, 3, 11, 11},
        {kCatContusao, 2, 25, 27, 5, 4, 4},    {kCatContusao, 3, 28, 29, 5, 4, 4},
        {kCatContusao, 4, 30, 31, 5, 4, 4},    {kCatContusao, 6, 32, 35, 5, 4, 4},
        {kCatContusao, 7, 36, 37, 5, 4, 4},    {kCatContusao, 9, 38, 41, 5, 4, 4},
        {kCatContusao, 15, 42, 45, 5, 4, 4},   {kCatContusao, 20, 42, 45, 5, 4, 4},
        {kCatGoleada, 0, 46, 48, 2, 5, 7},     {kCatNoticia, 0, 22, 24, 4, 8, 8},
        {kCatNoticia, 1, 70, 70, 1, 16, 16},   {kCatEstrelas, 0, 51, 52, 1, 9, 9},
        {kCatVendido, 0, 69, 69, 1, 15, 15},   {kCatContrato, 0, 71, 71, 1, 17, 17},
        {kCatContrato, 1, 72, 72, 1, 18, 18},  {kCatEmprestimo, 0, 74, 74, 1, 19, 19},
    };
    // Each call is repeated eight times so that a body drawn at random within its range is checked
    // over several draws.
    for (const Caso& k : casos)
        for (int vez = 0; vez < 8; ++vez) {
            SCOPED_TRACE(std::to_string(k.categoria) + "/" + std::to_string(k.tipo));
            // After the type come the value 500000, the other party 1 and the player p; in the
            // calls below the sixth argument is the player and the fifth the other party.
            ASSERT_TRUE(enviarMensagem(0, k.categoria, k.tipo, 500000, 1, p));
            const mensagem_& m = ultima();
            EXPECT_EQ(m.clube, 0);
            EXPECT_EQ(m.data, hoje);
            EXPECT_GE(m.texto, k.textomin);
            EXPECT_LE(m.texto, k.textomax);
            EXPECT_EQ(m.remetente, k.remetente);
            EXPECT_GE(m.assunto, k.assuntomin);
            EXPECT_LE(m.assunto, k.assuntomax);
            // Only expulsion messages carry the fine flag.
            EXPECT_EQ(m.multa != 0, k.categoria == kCatExpulsao);
            EXPECT_FALSE(m.lida);
        }
    // From here on come calls that must send nothing; the message count is checked as unchanged at
    // the end.
    const size_t n = carreira().mensagens.size();
    // For expulsion the type is the number of games and for injury the number of weeks; one of
    // either sends nothing, while 15 and 20 weeks share the 42..45 range above.
    EXPECT_FALSE(enviarMensagem(0, kCatExpulsao, 1, 0, -1, p));   // one game: no message
    EXPECT_FALSE(enviarMensagem(0, kCatContusao, 1, 0, -1, p));   // one week: none
    // Player 0 is the blank dummy, so a sale notice about him is dropped.
    EXPECT_FALSE(enviarMensagem(0, kCatVendido, 0, 10, 1, 0));    // no player
    EXPECT_FALSE(enviarMensagem(1, kCatBoasVindas, 0));           // computer club
    // Club indices below zero or beyond the club table are refused, like a computer club.
    EXPECT_FALSE(enviarMensagem(-1, kCatBoasVindas, 0));
    EXPECT_FALSE(enviarMensagem(7, kCatBoasVindas, 0));
    EXPECT_FALSE(enviarMensagem(0, 5, 0));                        // no such category
    EXPECT_EQ(carreira().mensagens.size(), n);
}

TEST_F(Caixa, TextosComNomesEPreco) {
    // Records hold Western European bytes; the texts are UTF-8.
    const int p = jogador(0, "Zico"), q = jogador(0, "S\xF3" "crates");
    // The value 1500000 is written out in the body as 1 milhão 500 mil, and the other party 1
    // renders as club Serra.
    enviarMensagem(0, kCatVendido, 0, 1500000, 1, p);
    EXPECT_EQ(assuntomensagem(ultima()), "Zico vendido ao Serra");
    EXPECT_EQ(remetentemensagem(ultima()), "Diretoria");
    EXPECT_EQ(corpomensagem(ultima()), "O jogador que estava à venda foi vendido por 1 milhão 500 mil");
    // In a fight the subject names the player argument first and the other party second; the
    // sender is the player argument.
    enviarMensagem(0, kCatJogador, kJogBriga, 0, q, p);
    EXPECT_EQ(assuntomensagem(ultima()), "Briga entre Zico e Sócrates");
    EXPECT_EQ(remetentemensagem(ultima()), "Jogador: Zico");
    enviarMensagem(0, kCatBoasVindas, 0);
    EXPECT_EQ(assuntomensagem(ultima()), "Bem vindo ao Lagoa");
    // Only the first 29 characters of the long welcome body are compared.
    EXPECT_EQ(corpomensagem(ultima()).substr(0, 29), "Bem vind@ ao nosso clube. Aqu");
}

// Indexes that no longer name anything read as a neutral name.
TEST_F(Caixa, IndicesQueSumiramViramNomeNeutro) {
    // clube -1 makes a welcome read as the unknown club; sender 3, the player sender, is used in
    // every case.
    mensagem_ m{};
    m.clube = -1;
    m.remetente = 3;
    m.texto = 69;
    m.valor = 1000;
    struct Caso {
        int assunto, jogador, outro;
        const char* esperado;
    };
    // Players 999 and 1 << 30 lie past the table, -1 and -7 are negative and club 55 does not
    // exist; player 0 also reads as unknown, and the unknown subject 99 renders empty.
    const Caso casos[] = {
        {15, 999, 1, "Jogador desconhecido vendido ao Serra"},
        {15, -1, 55, "Jogador desconhecido vendido ao clube desconhecido"},
        {13, 0, -7, "Briga entre Jogador desconhecido e Jogador desconhecido"},
        {8, 1 << 30, 1 << 30, "Jogador desconhecido vai para o clube desconhecido"},
        {1, 0, 0, "Bem vindo ao clube desconhecido"},
        {99, 0, 0, ""},
    };
    for (const Caso& k : casos) {
        m.assunto = k.assunto;
        m.jogador = k.jogador;
        m.outro = k.outro;
        EXPECT_EQ(assuntomensagem(m), k.esperado);
        EXPECT_EQ(remetentemensagem(m), "Jogador: Jogador desconhecido");
    }
    // A body index past the text table and a negative sender both render empty.
    m.texto = 500;
    m.remetente = -3;
    EXPECT_EQ(corpomensagem(m), "");
    EXPECT_EQ(remetentemensagem(m), "");
}

TEST_F(Caixa, NaoLidasNovasPrimeiroEVelhasContamComoLidas) {
    Carreira& c = carreira();
    // Five notices for club 0, dated 20, 15, 14, 3 and 0 days back.
    const tdata dias[] = {hoje - 20, hoje - 15, hoje - 14, hoje - 3, hoje};
    for (const tdata d : dias) {
        c.hoje = d;
        enviarMensagem(0, kCatNoticia, 1);
    }
    c.hoje = hoje;
    // Club 1 is made human so that it can receive a message at all.
    c.clubes[1].humano = 1;
    enviarMensagem(1, kCatNoticia, 1);  // another club's
    EXPECT_EQ(naolidas(0), 5);
    // contarNaoLidas marks as read every unread message at least 15 days old: the 15-day one is
    // read and the 14-day one is not, so 5 becomes 3; naolidas only counts and changes nothing.
    EXPECT_EQ(contarNaoLidas(0), 3);  // 15 and 20 days old are read now
    EXPECT_EQ(naolidas(0), 3);
    EXPECT_TRUE(c.mensagens[0].lida && c.mensagens[1].lida);
    EXPECT_FALSE(c.mensagens[2].lida);
    // Indices into the shared list, newest first; club 1's message is index 5.
    EXPECT_EQ(mensagensdoclube(0), (std::vector<int32_t>{4, 3, 2, 1, 0}));
    EXPECT_EQ(mensagensdoclube(1), (std::vector<int32_t>{5}));
    EXPECT_TRUE(mensagensdoclube(-1).empty());
    // lermensagem marks message 3 read, as the count of 2 below shows, yet returns false, and
    // index 999 gives false too; in the fine test it returns true for the unanswered fine message.
    EXPECT_FALSE(lermensagem(3));
    EXPECT_FALSE(lermensagem(999));
    EXPECT_EQ(contarNaoLidas(0), 2);
    // The argument is a count, not a club: 0, the singular 1 and the plural 7 each read
    // differently.
    EXPECT_EQ(textonaolidas(0), "Sem novas notícias");
    EXPECT_EQ(textonaolidas(1), "1 notícia não lida");
    EXPECT_EQ(textonaolidas(7), "7 notícias não lidas");
}

// The fine: asked once; "Sim" keeps 30 % of a wage and angers the player.
TEST_F(Caixa, MultaPerguntadaUmaVez) {
    Carreira& c = carreira();
    const int p = jogador();
    // A three-game suspension sends club 0 one message carrying a fine.
    avisosuspensao(p, 0, 3);
    ASSERT_EQ(c.mensagens.size(), 1u);
    EXPECT_TRUE(lermensagem(0));
    const dinheiro caixa = c.clubes[0].caixa;
    EXPECT_TRUE(responderMulta(0, true));
    // 10000 × 30 % = 3000 units, seen both in the cash and in the diversos line; the anger is mood
    // 3 falling to 2, and a subject-3 reply from the player follows.
    EXPECT_EQ(c.clubes[0].caixa - caixa, din(3000));
    EXPECT_EQ(c.financas[0].diversos, 3000);
    EXPECT_EQ(J(p).humor, 2);
    ASSERT_EQ(c.mensagens.size(), 2u);
    EXPECT_EQ(ultima().assunto, 3);
    EXPECT_EQ(remetentemensagem(ultima()), "Jogador: Zico");
    // Once the fine is answered, reading the message no longer returns true, and a second answer
    // is refused with the cash unchanged.
    EXPECT_FALSE(lermensagem(0));
    EXPECT_FALSE(responderMulta(0, true));  // already answered
    EXPECT_EQ(c.clubes[0].caixa - caixa, din(3000));

    // Ten games makes message 2; refusing the fine clears its flag, keeps mood 2 and sends no
    // reply.
    avisosuspensao(p, 0, 10);
    EXPECT_TRUE(responderMulta(2, false));
    EXPECT_FALSE(c.mensagens[2].multa);
    EXPECT_EQ(J(p).humor, 2);
    EXPECT_EQ(c.mensagens.size(), 3u);
    // A player who has left is not fined.
    avisosuspensao(p, 0, 5);
    // The player moves to club 1 before the answer: the answer is accepted but no cash moves.
    movejogador(p, 1);
    EXPECT_TRUE(responderMulta(3, true));
    EXPECT_EQ(c.clubes[0].caixa - caixa, din(3000));
}

TEST_F(Caixa, AvisosDasOutrasPartes) {
    Carreira& c = carreira();
    const int p = jogador();
    // Nine days ahead sends nothing, like a one-week injury; 107 days gives the 42..45 range, like
    // 15 and 20 weeks.
    avisocontusao(p, 0, hoje + 7 * 1 + 2);
    EXPECT_TRUE(c.mensagens.empty());
    avisocontusao(p, 0, hoje + 7 * 15 + 2);
    ASSERT_EQ(c.mensagens.size(), 1u);
    EXPECT_GE(ultima().texto, 42);
    EXPECT_LE(ultima().texto, 45);
    // A one-game suspension sends nothing, as with enviarMensagem.
    avisosuspensao(p, 0, 1);
    EXPECT_EQ(c.mensagens.size(), 1u);
    // The contract notices use bodies 71 and 72, the two contract types in the composition table.
    avisotressemanas(p);
    EXPECT_EQ(ultima().texto, 71);
    avisoexpirado(p);
    EXPECT_EQ(ultima().texto, 72);
    const int q = jogador(1);
    // q belongs to club 1; the notice goes to club 0 with the price as its value and 1, q's club,
    // as the other party.
    avisovenda(q, 0, 250000);
    EXPECT_EQ(ultima().valor, 250000);
    EXPECT_EQ(ultima().outro, 1);
    avisocontratacaoestrela(q, 0);
    EXPECT_EQ(ultima().outro, 1);
    const size_t n = c.mensagens.size();
    // q's club is run by the computer, so no message is added.
    avisotressemanas(q);  // a computer club's player: nobody to tell
    EXPECT_EQ(c.mensagens.size(), n);
    // Only club 0 is human, so the welcome round adds one message with body 73.
    mensagensboasvindas();
    EXPECT_EQ(ultima().texto, 73);
    EXPECT_EQ(c.mensagens.size(), n + 1);
}

// Dismissed: his messages stay in the list with no club, listed nowhere.
TEST_F(Caixa, DemitidoLevaAsMensagens) {
    Carreira& c = carreira();
    // Coach 0 is human and runs club 0; club 1 is made human so that it holds a message of its
    // own.
    c.tecnicos.assign(2, tecnicovazio());
    c.tecnicos[0].humano = 1;
    c.tecnicos[0].clube = 0;
    c.clubes[0].tecnico = 0;
    c.clubes[1].humano = 1;
    enviarMensagem(0, kCatBoasVindas, 0);
    enviarMensagem(1, kCatBoasVindas, 0);
    enviarMensagem(0, kCatNoticia, 1);
    // Club 0's two messages move to club -1, club 1's message stays, and none is deleted.
    demitirTecnico(0, 0);
    ASSERT_EQ(c.mensagens.size(), 3u);
    EXPECT_EQ(c.mensagens[0].clube, -1);
    EXPECT_EQ(c.mensagens[1].clube, 1);
    EXPECT_EQ(c.mensagens[2].clube, -1);
    EXPECT_TRUE(mensagensdoclube(0).empty());
    EXPECT_EQ(contarNaoLidas(0), 0);
    // The welcome now reads as the unknown club because its club is -1.
    EXPECT_EQ(assuntomensagem(c.mensagens[0]), "Bem vindo ao clube desconhecido");
}

// --- Moods ---------------------------------------------------------------------

TEST_F(Caixa, HumorRecuperaEQueixaDeQuemNaoJoga) {
    // All three start at mood 3, set by jogador.
    const auto e = elencode(3);
    J(e[0]).humor = 1;
    J(e[0]).contagemhumor = 1;  // rises today
    J(e[1]).humor = 1;
    J(e[1]).contagemhumor = 4;  // counts down
    J(e[2]).jogossemjogar = 8;  // above 7 in divisions of 10
    // R(10) = 6 > 5: he complains; then no fight (R(100) = 0).
    poesorteios({6, 0, 0});
    const ContagemHumor n = humorJogadores(0);
    EXPECT_EQ(J(e[0]).humor, 2);
    EXPECT_EQ(J(e[0]).contagemhumor, 0);
    EXPECT_EQ(J(e[1]).humor, 1);
    EXPECT_EQ(J(e[1]).contagemhumor, 3);
    // The complaint costs e[2] one mood step, 3 to 2, clears its games-sat-out count, marks it
    // dissatisfied and sends a subject-11 message.
    EXPECT_EQ(J(e[2]).humor, 2);
    EXPECT_EQ(J(e[2]).jogossemjogar, 0);
    EXPECT_TRUE(J(e[2]).insatisfeito);
    ASSERT_EQ(carreira().mensagens.size(), 1u);
    EXPECT_EQ(ultima().assunto, 11);
    EXPECT_EQ(ultima().jogador, e[2]);
    // The counts are taken after the step: moods 2, 1 and 2 give one player at 1 (ruins) and two
    // at 2 (normais).
    EXPECT_EQ(n.ruins, 1);
    EXPECT_EQ(n.normais, 2);
    EXPECT_EQ(n.bons, 0);
    // Divisions of 20: 8 games are not enough.
    carreira().estado.formato = 2;
    J(e[2]).jogossemjogar = 10;
    poesorteios({9, 0});
    humorJogadores(0);
    EXPECT_EQ(J(e[2]).jogossemjogar, 10);
    EXPECT_EQ(carreira().mensagens.size(), 1u);
}

// A fight needs two players besides the last one: with fewer the day passes.
TEST_F(Caixa, BrigaPrecisaDeDoisSorteaveis) {
    struct Caso {
        int elenco;
        bool briga;
    };
    // Squads of 0, 1 and 2 see no fight; squads of 3 and 25 do.
    for (const Caso k : {Caso{0, false}, Caso{1, false}, Caso{2, false}, Caso{3, true}, Caso{25, true}}) {
        limpa();
        SCOPED_TRACE(k.elenco);
        const auto e = elencode(k.elenco);
        // R(100) = 1: a fight; both draws 0 (the second is shifted past the first).
        poesorteios({1, 0, 0});
        humorJogadores(0);
        // Without a fight only the R(100) draw is used, leaving both player draws pending; a fight
        // uses all three.
        EXPECT_EQ(sorteiospendentes(), k.briga ? 0u : 2u);
        ASSERT_EQ(carreira().mensagens.size(), k.briga ? 1u : 0u);
        if (!k.briga) continue;
        const mensagem_& m = ultima();
        EXPECT_EQ(m.assunto, 13);
        EXPECT_NE(m.jogador, m.outro);
        // Both fighters drop to mood 1 with a count of 4, and neither is the squad's last player.
        for (const int p : {m.jogador, m.outro}) {
            EXPECT_EQ(J(p).humor, 1);
            EXPECT_EQ(J(p).contagemhumor, 4);
            EXPECT_NE(p, e.back());
        }
    }
}

TEST_F(Caixa, TorcidaAgrideComTorcidaAbaixoDeVinte) {
    const auto e = elencode(5);
    carreira().clubes[0].torcida = 20;
    poesorteios({0, 1});  // no fight; R(30) = 1 not drawn at 20
    humorJogadores(0);
    EXPECT_TRUE(carreira().mensagens.empty());
    EXPECT_EQ(sorteiospendentes(), 1u);
    carreira().clubes[0].torcida = 19;
    // At 19 the R(30) draw of 1 sets it off, and the third draw, 3, picks e[3], whose mood drops
    // to 1 with a count of 4.
    poesorteios({0, 1, 3});
    humorJogadores(0);
    ASSERT_EQ(carreira().mensagens.size(), 1u);
    EXPECT_EQ(ultima().assunto, 14);
    EXPECT_EQ(ultima().jogador, e[3]);
    EXPECT_EQ(J(e[3]).humor, 1);
    EXPECT_EQ(J(e[3]).contagemhumor, 4);
    // A squad of one has nobody to draw.
    limpa();
    elencode(1);
    carreira().clubes[0].torcida = 5;
    poesorteios({0, 1});
    humorJogadores(0);
    EXPECT_TRUE(carreira().mensagens.empty());
}

// --- Morale --------------------------------------------------------------------

TEST_F(Caixa, MoralPelaContagem) {
    struct Caso {
        int bons, normais, ruins, moral;
    };
    // Each case gives good, normal and bad counts and the morale from 1 to 3; for example 6, 3, 2
    // gives 3 while 6, 3, 5 gives 2, and an empty count gives 2.
    const Caso casos[] = {
        {6, 3, 2, 3}, {6, 3, 5, 2}, {20, 0, 5, 2}, {20, 8, 0, 2}, {20, 7, 4, 3},
        {1, 9, 2, 2}, {2, 3, 6, 1}, {3, 3, 3, 2}, {0, 0, 0, 2},
    };
    for (const Caso& k : casos) {
        ContagemHumor n;
        n.bons = k.bons;
        n.normais = k.normais;
        n.ruins = k.ruins;
        // moralTime also stores its result in the club's moral field.
        EXPECT_EQ(moralTime(0, n), k.moral) << k.bons << " " << k.normais << " " << k.ruins;
        EXPECT_EQ(carreira().clubes[0].moral, k.moral);
    }
    EXPECT_STREQ(textomoral(1), "Moral do time: Ruim");
    EXPECT_STREQ(textomoral(2), "Moral do time: Boa");
    EXPECT_STREQ(textomoral(3), "Moral do time: Excelente");
    EXPECT_STREQ(textomoral(0), "Moral do time: Boa");  // a new career, before any step
}

TEST_F(Caixa, GoleadaDerrubaAMoralQueVoltaComOsDias) {
    clube_& cl = carreira().clubes[0];
    ContagemHumor otimo;
    otimo.bons = 20;
    struct Caso {
        int goleada, sorteio;
        bool cai;
        int dias;
    };
    // The single scripted draw sits on either side of each level's cut: level 1 drops on 51 but
    // not 50, level 3 on 21 but not 20, level 4 on 6 but not 5; the recovery lasts 3, 3, 4 and 5
    // days for levels 1 to 4.
    const Caso casos[] = {
        {1, 50, false, 0}, {1, 51, true, 3}, {2, 41, true, 3}, {3, 20, false, 0},
        {3, 21, true, 4},  {4, 5, false, 0}, {4, 6, true, 5},
    };
    for (const Caso& k : casos) {
        cl.recuperacaomoral = 0;
        cl.goleada = k.goleada;
        poesorteios({k.sorteio});
        // A squad of 20 good players starts at morale 3, so a drop shows as 2.
        const int m = moralTime(0, otimo);
        EXPECT_EQ(m, k.cai ? 2 : 3) << k.goleada << " " << k.sorteio;
        // The same step already counts one day down.
        EXPECT_EQ(cl.recuperacaomoral, k.cai ? k.dias - 1 : 0);
        // The heavy-defeat level is used up by this step whether or not the morale fell.
        EXPECT_EQ(cl.goleada, 0);
    }
    // The countdown: 3 days left, down one a day; at 1 the morale rises a step.
    ContagemHumor normal;
    normal.normais = 20;
    cl.recuperacaomoral = 3;
    EXPECT_EQ(moralTime(0, normal), 2);
    EXPECT_EQ(cl.recuperacaomoral, 2);
    EXPECT_EQ(moralTime(0, normal), 3);
    EXPECT_EQ(cl.recuperacaomoral, 0);
    // With the counter at 0 the morale is back to the squad's plain 2, so the raise lasted one
    // step.
    EXPECT_EQ(moralTime(0, normal), 2);
}

TEST_F(Caixa, GoleadasDepoisDoJogo) {
    Carreira& c = carreira();
    struct Caso {
        int golsmandante, golsvisitante, humano;  // 0 home, 1 away
        int goleada;                               // -1: nothing
    };
    // Margins against club 0: at home a 4-goal loss gives level 1, 5 gives 2, 6 gives 3 and 7 or
    // more gives 4; away it takes one goal more, 5-0 giving 1 and 9-1 only 3.
    const Caso casos[] = {
        {0, 3, 0, -1}, {0, 4, 0, 1}, {1, 6, 0, 2}, {0, 6, 0, 3}, {0, 7, 0, 4}, {2, 11, 0, 4},
        {4, 0, 1, -1}, {5, 0, 1, 1}, {6, 0, 1, 2}, {7, 0, 1, 3}, {9, 1, 1, 3},
    };
    for (const Caso& k : casos) {
        c.mensagens.clear();
        c.clubes[0].goleada = 0;
        // humano picks the side: 0 puts club 0 at home and 1 puts it away.
        const int mandante = k.humano == 0 ? 0 : 1, visitante = 1 - mandante;
        aposjogo(mandante, visitante, k.golsmandante, k.golsvisitante);
        SCOPED_TRACE(std::to_string(k.golsmandante) + "x" + std::to_string(k.golsvisitante));
        // -1 in the table means no level, which is stored as 0.
        EXPECT_EQ(c.clubes[0].goleada, std::max(k.goleada, 0));
        ASSERT_EQ(c.mensagens.size(), k.goleada > 0 ? 1u : 0u);
        if (k.goleada > 0) {
            // Sender 2, as for the heavy-defeat category in the composition table.
            EXPECT_EQ(ultima().remetente, 2);
        }
    }
    // The computer club is never told.
    c.mensagens.clear();
    // Club 1 loses 0-9 at home but, being run by the computer, gets neither a message nor a level.
    aposjogo(1, 0, 0, 9);
    EXPECT_TRUE(c.mensagens.empty());
    EXPECT_EQ(c.clubes[1].goleada, 0);
}

// Games sat out: counted for a fit player left out, cleared for one who
// played, kept for the injured.
TEST_F(Caixa, JogosSemJogarContados) {
    const auto e = elencode(3);
    const int outro = jogador(1);
    // e[0] played, e[1] is fit but was left out, and e[2] is injured until 10 past hoje.
    J(e[0]).escaladodia = 1;
    J(e[0]).jogossemjogar = 5;
    J(e[1]).jogossemjogar = 5;
    J(e[2]).jogossemjogar = 5;
    J(e[2]).lesaoate = hoje + 10;
    aposjogo(0, 1, 1, 1);
    EXPECT_EQ(J(e[0]).jogossemjogar, 0);
    EXPECT_EQ(J(e[1]).jogossemjogar, 6);
    EXPECT_EQ(J(e[2]).jogossemjogar, 5);
    // Club 1's player, fit and not selected, stays at 0, so club 1's squad is not counted here.
    EXPECT_EQ(J(outro).jogossemjogar, 0);
}

TEST_F(Caixa, BoatoDeConvocacaoNaQuintaRodada) {
    Carreira& c = carreira();
    elencode(3);
    c.estado.tipodia = kLiga;
    c.estado.turnoliga = 1;
    c.estado.copamundo = 1;
    struct Caso {
        int temporada, rodada, turno, copa;
        bool boato;
    };
    // A rumour needs round 5 of turn 1 on a league day with copamundo set; seasons 3 and 7 bring
    // it and season 2 does not.
    const Caso casos[] = {{3, 5, 1, 1, true}, {3, 4, 1, 1, false}, {3, 5, 2, 1, false},
                          {2, 5, 1, 1, false}, {3, 5, 1, 0, false}, {7, 5, 1, 1, true}};
    for (const Caso& k : casos) {
        c.mensagens.clear();
        c.estado.temporada = k.temporada;
        c.estado.rodadaliga = k.rodada;
        c.estado.turnoliga = k.turno;
        c.estado.copamundo = static_cast<uint8_t>(k.copa);
        poesorteios({0, 0});
        // Two zero draws are supplied for the step before checking for a subject-16 message.
        passoselenco(0);
        // Subject 16 is the one news type 1 carries in the composition table.
        const bool houve = !c.mensagens.empty() && ultima().assunto == 16;
        EXPECT_EQ(houve, k.boato) << k.temporada << " " << k.rodada;
    }
}

}  // namespace
}  // namespace q12
