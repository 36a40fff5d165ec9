/*
 * Unit tests for the manager rules of a career: board and supporter confidence after a match,
 * table-position lookups, sackings of computer and human managers, hiring with its cash and price
 * reset, job offers and their answers, resignation, per-season manager records and match points,
 * and the consistency checker. The fixture builds one country of 14 clubs in two divisions, each
 * club with its own manager, and installs a DecisoesTecnicos object that scripts and records every
 * answer the code asks of the user. Each test changes clubs and managers through CL and TE, calls
 * the function under test, then checks fields and the recorded decisions. Many tests end by asking
 * the career verifier for manager or human faults.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/verificacao.h"
#include "club/demissao.h"
#include "club/tecnicos.h"
#include "club/financas.h"
#include "comum/fixture.h"
#include "data/ajudantes.h"
#include "data/caixa.h"
#include "data/datas.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/decisoes.h"
#include "career/diadejogo.h"
#include "match/partida.h"

namespace q12 {
namespace {

// Decision double that records the invitations, sacking notices and batches of manager changes it
// is handed and returns scripted answers. Tests use it both to steer the code that consults the
// user and to observe what it was shown.
struct DecisoesTecnicos : DecisoesAutomaticas {
    int resposta = -1;        // convite: slot taken, -1 rejects all
    bool confirma = true;     // pergunta
    // Every offer array passed to convite, in call order; ConviteRejeitadoOuAssumido expects two
    // after three mostraofertas calls, so an offer set with an empty first slot never reaches this
    // hook.
    std::vector<std::array<int, 4>> convites;
    // Stored as the text, "|", then the successor line, so tests can search each part separately
    // with find.
    std::vector<std::string> demissoes;
    // One entry per call, holding the whole batch of swaps shown at once.
    std::vector<std::vector<trocatecnico_>> trocas;
    int convite(int, const std::array<int, 4>& o, int) override {
        convites.push_back(o);
        return resposta;
    }
    void demitido(int, int, const std::string& texto, const std::string& sucessor) override {
        demissoes.push_back(texto + "|" + sucessor);
    }
    void trocastecnicos(const std::vector<trocatecnico_>& v) override { trocas.push_back(v); }
    // Answers every yes/no question; SeDemitirPerguntaAntes flips it to show that resigning asks
    // first and does nothing on a no.
    bool pergunta(const std::string&) override { return confirma; }
};

// One country: division 1 holds clubs 0..5 at positions 1..6, division 2
// clubs 6..13 at positions 1..8. Manager i runs club i; manager 0 ("Ana")
// is human. Manager 14 is idle in division 1; 15 is a free entry (no name).
class Tecnicos : public teste::Fixture {
protected:
    // kReserva and kEntradaLivre are the indices right after the 14 club managers, matching the
    // push order in SetUp.
    static constexpr int kClubes = 14;
    static constexpr int kReserva = 14, kEntradaLivre = 15;
    DecisoesTecnicos dec;

    void SetUp() override {
        Fixture::SetUp();
        Carreira& c = carreira();
        c.jogadores.assign(1, jogadorvazio());
        c.clubes.assign(kClubes, clubevazio());
        c.financas.assign(kClubes, financas_{});
        c.tecnicos.clear();
        pais_ p = paisvazio();
        p.pais = kBrasil;
        p.ndivisoes = 2;
        // Every table slot starts at -1, so only the 14 filled positions read as clubs.
        for (auto& d : p.classificacao)
            for (auto& k : d) k = -1;
        for (int k = 0; k < kClubes; ++k) {
            const int dv = k < 6 ? 1 : 2;
            // Clubs 0..5 take positions 1..6 of division 1 and clubs 6..13 positions 1..8 of
            // division 2; e.g. k = 7 gives division 2, position 2, slot [1][1].
            const int pos = k < 6 ? k + 1 : k - 5;
            p.classificacao[dv - 1][pos - 1] = k;
            p.divisoes[dv - 1][pos - 1] = k;
            clube_& cl = c.clubes[static_cast<size_t>(k)];
            cl.nome.set("Clube " + std::to_string(k));
            cl.pais = kBrasil;
            cl.divisao = dv;
            cl.nivel = 15;
            cl.diretoria = 50;
            cl.torcida = 50;
            cl.caixa = din(1'000'000);
            // The league position counter mirrors the table slot; posicaotabela reads this
            // counter, and the sacking and offer rules are driven by it.
            cl.contadores[kPosicao][kLiga] = pos;
            cl.tecnico = k;
            tecnico_ t = tecnicovazio();
            t.nome.set(k == 0 ? "Ana" : "Tecnico " + std::to_string(k));
            t.clube = k;
            t.ativo = 1;
            // Non-zero for every club manager; TrocaComOutroClube clears it on manager 10 to make
            // him swappable and expects 5 again after the swap.
            t.contratado = 5;
            t.pais = kBrasil;
            t.divisao = dv;
            c.tecnicos.push_back(t);
        }
        // Named idle manager of division 1, left inactive, so it is the one picked as successor
        // when a division-1 club sacks its manager.
        tecnico_ reserva = tecnicovazio();
        reserva.nome.set("Reserva");
        reserva.clube = -1;
        reserva.pais = kBrasil;
        reserva.divisao = 1;
        c.tecnicos.push_back(reserva);
        // Free entry with no name; the sacking code never picks it as successor, as the second
        // half of TrocaComOutroClube checks.
        tecnico_ livre = tecnicovazio();
        livre.clube = -1;
        livre.pais = kBrasil;
        livre.divisao = 2;
        c.tecnicos.push_back(livre);
        c.paises.assign(1, p);
        c.clubes[0].humano = 1;
        c.tecnicos[0].humano = 1;
        // Every human slot is cleared first, so only slot 0 (manager 0 at club 0) counts as human.
        for (int s = 0; s < kMaxHumanos; ++s) c.estado.humanos[s] = c.estado.clubeshumanos[s] = -1;
        c.estado.humanos[0] = 0;
        c.estado.clubeshumanos[0] = 0;
        c.estado.nhumanos = 1;
        c.estado.nclubes = kClubes;
        c.estado.formato = 2;
        c.estado.temporada = 3;
        c.estado.tipodia = kLiga;
        c.hoje = codificadata(2014, 5, 4);
        // precosdivisao[d][k] = 10(d+1)+k lets ContratarRefazCaixaEPrecos predict the reset
        // prices, e.g. division 3, price 2 gives 42.
        for (int d = 0; d < 5; ++d)
            for (int k = 0; k < 4; ++k) c.precosdivisao[d][k] = 10 * (d + 1) + k;
        // Rebuilt after replacing the player and club lists so lookups match the new data.
        indexaelencos();
        // Drops manager events left over from an earlier test.
        eventostecnicos().clear();
        // From here every decision hook goes to dec; TearDown removes it before the fixture is
        // torn down, so nothing keeps pointing at dec once the test ends.
        poedecisoes(&dec);
    }
    void TearDown() override {
        poedecisoes(nullptr);
        Fixture::TearDown();
    }
    clube_& CL(int k) { return carreira().clubes[static_cast<size_t>(k)]; }
    tecnico_& TE(int k) { return carreira().tecnicos[static_cast<size_t>(k)]; }
    // Keeps only verifier messages about managers or humans; an empty result means the checker
    // found no such inconsistency.
    std::vector<std::string> falhastecnicos() {
        std::vector<std::string> r;
        for (const std::string& f : verificacarreira(false))
            if (f.find("técnico") != std::string::npos || f.find("humano") != std::string::npos) r.push_back(f);
        return r;
    }
};

// The worked cases: one result, the two confidences of the first club.
TEST_F(Tecnicos, ConfiancaDepoisDoResultado) {
    // Each case gives the competition, format, whether club 2 is human, a cash sign (-1 in debt, 1
    // in credit), both levels, club 2's position, the score from club 2's side, the venue, and
    // board and supporters before and after.
    struct Caso {
        const char* nome;
        int tipo, formato;
        bool humano;
        int64_t caixa;
        int nivel, nivelrival, posicao;
        int gols, golsrival;
        bool emcasa;
        int diretoria, torcida;      // before
        int diretoria2, torcida2;    // after
    };
    // The last two cases show that both values are clamped: 5 and 3 fall to 0, while 95 and 98
    // rise to 100.
    const Caso casos[] = {
        // -10 (cash) +2 (position 1) -1 (stronger): -9; supporters +3.
        {"lider humano devendo empata em casa", kLiga, 2, true, -1, 16, 15, 1, 1, 1, true, 50, 50, 41, 53},
        {"vitoria fora, 3o lugar", kLiga, 2, false, 1, 15, 15, 3, 2, 1, false, 50, 50, 53, 56},
        {"vitoria do mais fraco, lider, divisoes de 10", kLiga, 4, false, 1, 10, 15, 1, 1, 0, true, 50, 50, 59, 60},
        // -7, -2 (nivel above 20), supporters -15 -> 35 and then -5 pressure.
        {"derrota em casa, 9o, divisoes de 10", kLiga, 4, false, 1, 25, 25, 9, 0, 1, true, 50, 50, 36, 35},
        {"derrota devendo, 18o", kLiga, 2, false, -1, 15, 15, 18, 0, 3, false, 50, 50, 23, 38},
        {"empate fora, 15o", kLiga, 2, false, 1, 15, 15, 15, 2, 2, false, 50, 50, 48, 47},
        {"estadual: humano devendo perde, 4o", kEstadual, 2, true, -1, 15, 15, 4, 0, 1, true, 50, 50, 35, 45},
        {"estadual: vitoria, 2o", kEstadual, 2, false, 1, 15, 15, 2, 1, 0, true, 50, 50, 55, 57},
        {"continental: so forca e pressao", kInter1, 2, false, -1, 15, 20, 1, 0, 0, true, 50, 30, 43, 30},
        {"limites 0..100", kLiga, 2, false, -1, 15, 15, 20, 0, 5, true, 5, 3, 0, 0},
        {"limites: teto", kLiga, 4, false, 1, 10, 15, 1, 3, 0, true, 95, 98, 100, 100},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        Carreira& c = carreira();
        c.estado.formato = k.formato;
        clube_& a = CL(2);
        clube_& b = CL(3);
        a.humano = k.humano;
        a.caixa = din(k.caixa);
        a.nivel = k.nivel;
        b.nivel = k.nivelrival;
        // The rival's cash is fixed, so only club 2's figures change from case to case.
        b.caixa = din(1);
        a.contadores[kPosicao][k.tipo] = k.posicao;
        a.diretoria = k.diretoria;
        a.torcida = k.torcida;
        // confiancaPartida takes the home club first and the goals in home/away order, so an away
        // case swaps both the clubs and the goals.
        if (k.emcasa) confiancaPartida(k.tipo, 2, 3, k.gols, k.golsrival);
        else confiancaPartida(k.tipo, 3, 2, k.golsrival, k.gols);
        EXPECT_EQ(a.diretoria, k.diretoria2);
        EXPECT_EQ(a.torcida, k.torcida2);
        // Cleared so a later case of another competition does not start with this position already
        // set.
        a.contadores[kPosicao][k.tipo] = 0;
    }
}

TEST_F(Tecnicos, PosicaoSoDosTiposDeZeroANove) {
    // Counter t holds t+1, so each return value shows which index was read; types outside 0..9 and
    // a club of -1 give 0.
    for (int t = 0; t < 10; ++t) CL(4).contadores[kPosicao][t] = t + 1;
    EXPECT_EQ(posicaotabela(4, kLiga), 2);
    EXPECT_EQ(posicaotabela(4, 9), 10);
    EXPECT_EQ(posicaotabela(4, kRecopa), 0);
    EXPECT_EQ(posicaotabela(4, -1), 0);
    EXPECT_EQ(posicaotabela(-1, kLiga), 0);
    // The sackings before a Recopa day read 0: nobody goes.
    CL(4).diretoria = 2;
    carreira().estado.tipodia = kRecopa;
    demissoes();
    EXPECT_EQ(CL(4).tecnico, 4);
}

TEST_F(Tecnicos, DemissaoDoComputadorPelaPosicao) {
    // 4th with board 5 stays; 6th goes and the idle manager of the division comes.
    CL(3).diretoria = 5;
    CL(5).diretoria = 5;
    // With this option on, the changes reach trocastecnicos as one batch holding one swap.
    carreira().estado.opvertrocatecnicos = 1;
    demissoes();
    EXPECT_EQ(CL(3).tecnico, 3);
    EXPECT_EQ(CL(5).tecnico, kReserva);
    EXPECT_EQ(TE(kReserva).clube, 5);
    // The sacked manager becomes idle and inactive and remembers his last club, while the club's
    // board resets to 100.
    EXPECT_EQ(TE(5).clube, -1);
    EXPECT_EQ(TE(5).ativo, 0);
    EXPECT_EQ(TE(5).ultimoclube, 5);
    EXPECT_EQ(CL(5).diretoria, 100);
    ASSERT_EQ(dec.trocas.size(), 1u);
    ASSERT_EQ(dec.trocas[0].size(), 1u);
    EXPECT_EQ(dec.trocas[0][0].sai, 5);
    EXPECT_EQ(dec.trocas[0][0].entra, kReserva);
    EXPECT_GE(dec.trocas[0][0].motivo, 1);
    EXPECT_LE(dec.trocas[0][0].motivo, 4);
    EXPECT_TRUE(falhastecnicos().empty());

    // Before a free day nobody is sacked.
    CL(4).diretoria = 1;
    // Board 1 at position 15 would mean a sacking, but a free day skips all sackings.
    CL(4).contadores[kPosicao][kLiga] = 15;
    carreira().estado.tipodia = kLivre;
    demissoes();
    EXPECT_EQ(CL(4).tecnico, 4);
}

TEST_F(Tecnicos, TrocaComOutroClubeSoDeQuemNuncaFoiContratado) {
    // Division 2 (the lowest of formato 2): the scan runs from 17..19 down to 5.
    TE(kReserva).ativo = 1;  // out of the way
    TE(kReserva).clube = -1;
    // Clearing contratado makes manager 10 eligible: clubs 10 and 13 swap managers, and he then
    // reads contratado 5.
    TE(10).contratado = 0;   // position 5
    CL(13).diretoria = 3;    // position 8
    demissoes();
    EXPECT_EQ(CL(13).tecnico, 10);
    EXPECT_EQ(CL(10).tecnico, 13);
    EXPECT_EQ(TE(10).contratado, 5);
    EXPECT_TRUE(falhastecnicos().empty());

    // Now nobody may be taken and the only idle entry is a free one with no
    // name: the club keeps its manager.
    CL(12).diretoria = 3;
    // Manager 10 now has contratado 5, and the only idle entry left is the nameless one, so no
    // successor is found and the sacking is dropped.
    const Substituto s = buscarSubstituto(12);
    EXPECT_EQ(s.entra, -1);
    demissoes();
    EXPECT_EQ(CL(12).tecnico, 12);
    EXPECT_EQ(TE(kEntradaLivre).clube, -1);
}

TEST_F(Tecnicos, HumanoDemitidoMesmoLiderando) {
    // Board 9 is enough to sack a human even in 1st place, while a computer club with board 5 in
    // 4th keeps its manager.
    CL(0).diretoria = 9;
    CL(0).contadores[kPosicao][kLiga] = 1;
    demissoes();
    ASSERT_EQ(dec.demissoes.size(), 1u);
    EXPECT_NE(dec.demissoes[0].find("Ana, Clube 0 resolveu lhe demitir, você não foi aprovado"), std::string::npos);
    EXPECT_NE(dec.demissoes[0].find("|Para seu lugar foi contratado Reserva"), std::string::npos);
    EXPECT_EQ(TE(0).clube, -1);
    EXPECT_EQ(CL(0).humano, 0);
    EXPECT_EQ(CL(0).tecnico, kReserva);
    // The club slot of the human is cleared, but humanos[0] still holds manager 0: the human stays
    // in the career without a job.
    EXPECT_EQ(carreira().estado.clubeshumanos[0], -1);
    EXPECT_EQ(carreira().estado.humanos[0], 0);
    EXPECT_TRUE(falhastecnicos().empty());
}

// Leaving a club drops its friendlies still to play (not on a free day); its
// inbox leaves with the manager.
TEST_F(Tecnicos, DemissaoDoHumanoCancelaAmistososEAvisos) {
    for (const int tipodia : {kLiga, kLivre}) {
        SCOPED_TRACE(tipodia);
        Carreira& c = carreira();
        // Puts Ana back at club 0 at the start of each pass, since the previous pass sacked her.
        contratarTecnico(0, 0);
        c.amistosos.clear();
        c.tabela.clear();
        c.mensagens.clear();
        c.estado.tipodia = tipodia;
        const tdata d = c.hoje + 3;
        // Two friendlies three days ahead, in both the friendly list and the fixture table; only
        // the first involves club 0.
        c.amistosos.push_back({0, 4, 0, {}, 0, d});
        c.amistosos.push_back({5, 4, 0, {}, 0, d});
        jogo_ j{};
        j.tipo = kLivre;
        j.mandante = 0;
        j.visitante = 4;
        j.data = d;
        c.tabela.push_back(j);
        j.mandante = 5;
        c.tabela.push_back(j);
        mensagem_ m{};
        m.clube = 0;
        c.mensagens.push_back(m);
        m.clube = 3;
        c.mensagens.push_back(m);
        demitirTecnico(0, 0);
        // On a league day club 0's friendly is dropped from both lists; on a free day both stay.
        const size_t ficam = tipodia == kLivre ? 2 : 1;
        EXPECT_EQ(c.amistosos.size(), ficam);
        EXPECT_EQ(c.tabela.size(), ficam);
        EXPECT_EQ(c.amistosos.back().mandante, 5);
        EXPECT_EQ(c.tabela.back().mandante, 5);
        // The inbox leaves with the manager: club -1, listed by no club.
        ASSERT_EQ(c.mensagens.size(), 2u);
        EXPECT_EQ(c.mensagens[0].clube, -1);
        EXPECT_EQ(c.mensagens[1].clube, 3);
        EXPECT_TRUE(mensagensdoclube(0).empty());
    }
}

TEST_F(Tecnicos, TextoDaDemissaoPeloMotivo) {
    // Cases run in check order: a resignation first, then division 0, then supporters below 15,
    // then debt, and the plain text otherwise.
    struct Caso { bool renuncia; int divisao, torcida; int64_t caixa; const char* fim; };
    const Caso casos[] = {
        {true, 1, 10, -5, "conforme você solicitou, boa sorte no próximo clube."},
        {false, 0, 10, -5, "nosso time está fora do próximo campeonato nacional. Boa sorte em um novo clube."},
        {false, 1, 14, -5, "porque a pressão da torcida foi grande pois seus resultados não estavam sendo bons."},
        {false, 1, 15, -5, "pois você estava levando nosso clube para um pântano de dívidas sem fim."},
        {false, 1, 15, 5, "você não foi aprovado como treinador de nosso clube, da próxima vez tente ter melhores resultados."},
    };
    for (const Caso& k : casos) {
        CL(0).divisao = k.divisao;
        CL(0).torcida = k.torcida;
        CL(0).caixa = din(k.caixa);
        EXPECT_EQ(textodemissao(0, k.renuncia), std::string("Ana, Clube 0 resolveu lhe demitir, ") + k.fim);
    }
}

TEST_F(Tecnicos, SucessorDoHumanoNuncaFalta) {
    // No idle manager: one of a club outside the league, whose club then gets
    // someone; with none of those either, a new manager.
    TE(kReserva).ativo = 1;
    CL(0).divisao = 2;
    // Club 13 is put outside the league, so its manager 13 is the one chosen.
    CL(13).divisao = 0;
    const int s = substitutoHumano(0);
    EXPECT_EQ(s, 13);
    demitehumano(0, false);
    EXPECT_EQ(CL(0).tecnico, 13);
    // Club 13 is refilled with a newly generated, named manager appended at the end of the manager
    // list.
    ASSERT_GE(CL(13).tecnico, 0);  // a generated manager
    EXPECT_EQ(static_cast<size_t>(CL(13).tecnico), carreira().tecnicos.size() - 1);
    EXPECT_FALSE(TE(CL(13).tecnico).nome.vazio());
    EXPECT_TRUE(falhastecnicos().empty());
}

TEST_F(Tecnicos, ContratarRefazCaixaEPrecos) {
    struct Caso { int divisao; int64_t minimo, maximo; };
    // Each division gets its own cash range, half-open on the right, for the reset cash after a
    // hire.
    const Caso casos[] = {{0, 500'000, 700'000}, {1, 6'000'000, 8'000'000}, {2, 4'000'000, 5'000'000},
                          {3, 2'000'000, 3'000'000}, {4, 1'000'000, 1'500'000}};
    for (const Caso& k : casos) {
        CL(7).divisao = k.divisao;
        CL(7).caixa = din(50'000'000);
        CL(7).diretoria = 3;
        carreira().financas[7].emprestimobanco = 900;
        carreira().financas[7].patrocinio = 1'000'000;
        const financas_ livroantes = carreira().financas[7];
        const dinheiro caixaantes = CL(7).caixa;
        const size_t antes = carreira().contratacoestecnicos.size();
        contratarTecnico(7, kReserva);
        // The reset and the loan written off are booked apart from the lines,
        // which keep their meaning, and everything still adds up to the cash.
        const financas_& f = carreira().financas[7];
        EXPECT_EQ(f.patrocinio, 1'000'000);
        EXPECT_EQ(f.diversos, 0);
        // The loan write-off is booked apart from the lines; e.g. cash going from 50,000,000 to
        // 7,000,000 adds -43,000,000 + 900 = -42,999,100 to acertotecnico.
        EXPECT_EQ(f.acertotecnico - livroantes.acertotecnico, unidades(CL(7).caixa) - unidades(caixaantes) + 900);
        EXPECT_EQ(CL(7).caixa - caixaantes,
                  din(f.acertotecnico - livroantes.acertotecnico + f.emprestimobanco - livroantes.emprestimobanco));
        EXPECT_EQ(livrocaixa(7).acerto, f.acertotecnico);
        EXPECT_EQ(CL(7).tecnico, kReserva);
        EXPECT_EQ(TE(7).clube, -1);  // the previous manager is idle now
        EXPECT_GE(unidades(CL(7).caixa), k.minimo);
        EXPECT_LT(unidades(CL(7).caixa), k.maximo);
        EXPECT_EQ(carreira().financas[7].emprestimobanco, 0);
        // Price 2 follows precosdivisao for the club's division, as set in SetUp.
        EXPECT_EQ(CL(7).precos[2], 10 * (k.divisao + 1) + 2);
        EXPECT_EQ(CL(7).diretoria, 100);
        EXPECT_EQ(CL(7).torcida, 80);
        ASSERT_EQ(carreira().contratacoestecnicos.size(), antes + 1);
        EXPECT_EQ(carreira().contratacoestecnicos.back().clube, 7);
        EXPECT_EQ(carreira().contratacoestecnicos.back().temporada, 3);
        // Hiring manager 7 back restores the club, so the next case starts from the same state.
        contratarTecnico(7, 7);  // back, so the next case hires again
    }
    EXPECT_TRUE(falhastecnicos().empty());
}

TEST_F(Tecnicos, ConviteRejeitadoOuAssumido) {
    // Only the first slot holds a club (5); the other slots are empty.
    Ofertas o{5, -1, -1, -1};
    // "Rejeitar todos": nothing changes.
    dec.resposta = -1;
    EXPECT_FALSE(mostraofertas(0, o));
    EXPECT_EQ(TE(0).clube, 0);
    // "Assumir time" while employed: the two managers swap clubs.
    dec.resposta = 0;
    // Accepting while employed swaps both managers and moves the human flag and the human slot to
    // club 5.
    EXPECT_TRUE(mostraofertas(0, o));
    EXPECT_EQ(CL(5).tecnico, 0);
    EXPECT_EQ(CL(0).tecnico, 5);
    EXPECT_EQ(CL(5).humano, 1);
    EXPECT_EQ(CL(0).humano, 0);
    EXPECT_EQ(carreira().estado.clubeshumanos[0], 5);
    EXPECT_TRUE(falhastecnicos().empty());
    // An empty first slot opens nothing.
    EXPECT_FALSE(mostraofertas(0, Ofertas{-1, 4, -1, -1}));
    EXPECT_EQ(dec.convites.size(), 2u);
}

TEST_F(Tecnicos, DesempregadoAssumeEHumanoGanhaVez) {
    // A human in the sixth slot of a career started by one human.
    TE(kEntradaLivre).nome.set("Bia");
    TE(kEntradaLivre).humano = 1;
    // The human sits in slot 5 while the career was started by one human; accepting club 9 raises
    // nhumanos from 1 to 6, covering slot 5.
    carreira().estado.humanos[5] = kEntradaLivre;
    dec.resposta = 0;
    EXPECT_TRUE(mostraofertas(kEntradaLivre, Ofertas{9, -1, -1, -1}));
    EXPECT_EQ(TE(kEntradaLivre).clube, 9);
    EXPECT_EQ(TE(9).clube, -1);
    EXPECT_EQ(carreira().estado.clubeshumanos[5], 9);
    EXPECT_EQ(carreira().estado.nhumanos, 6);
    EXPECT_TRUE(falhastecnicos().empty());
}

TEST_F(Tecnicos, OfertasPorFormatoEPosicao) {
    Ofertas o;
    // Division 2, 4th, board above 80: division 1 scanned from 8..19 down to 5
    // finds the club at position 6.
    CL(9).humano = 1;
    CL(9).diretoria = 90;
    // Board 90 brings the offer from club 5, the 6th in division 1; board exactly 80 brings none,
    // so the board must be above 80.
    ofertasMeioTemporada(9, o);
    EXPECT_EQ(o[0], 5);
    CL(9).diretoria = 80;
    ofertasMeioTemporada(9, o);
    EXPECT_EQ(o[0], -1);
    // Divisions of 10: no season-end offers at all.
    carreira().estado.formato = 4;
    CL(0).diretoria = 100;
    // With format 4, even a board of 100 produces no season-end invitation.
    ofertasfimtemporada();
    EXPECT_TRUE(dec.convites.empty());
}

TEST_F(Tecnicos, OfertasAoDesempregadoSempreTerminam) {
    carreira().estado.formato = 4;  // positions 4..10 exist in both divisions
    // Ana becomes unemployed; her last club and division are then set so the draw has to exclude
    // club 0.
    demitirTecnico(0, 0);
    TE(0).ultimoclube = 0;
    TE(0).divisao = 1;
    // Every club human or his last one: no offer, and the draw gives up.
    for (int k = 1; k < kClubes; ++k) CL(k).humano = 1;
    Ofertas o;
    // When no club is eligible, every slot stays -1 and the call returns instead of drawing
    // forever.
    ofertasDesempregado(kBrasil, 0, o);
    EXPECT_EQ(o, (Ofertas{-1, -1, -1, -1}));
    // Otherwise each offer is a computer club, not his last, never twice.
    for (int k = 1; k < kClubes; ++k) CL(k).humano = 0;
    // Fifty draws check the random choice: the first slot is always filled, no slot names club 0,
    // and no club appears twice.
    for (int r = 0; r < 50; ++r) {
        ofertasDesempregado(kBrasil, 0, o);
        ASSERT_GE(o[0], 0);
        for (int a = 0; a < 4; ++a) {
            if (o[static_cast<size_t>(a)] < 0) continue;
            EXPECT_NE(o[static_cast<size_t>(a)], 0);
            for (int b = a + 1; b < 4; ++b) EXPECT_NE(o[static_cast<size_t>(a)], o[static_cast<size_t>(b)]);
        }
    }
}

TEST_F(Tecnicos, SeDemitirPerguntaAntes) {
    dec.confirma = false;
    // A "no" to the question leaves her in the job and returns false.
    EXPECT_FALSE(sedemitir(0));
    EXPECT_EQ(TE(0).clube, 0);
    dec.confirma = true;
    EXPECT_TRUE(sedemitir(0));
    EXPECT_EQ(TE(0).clube, -1);
    ASSERT_EQ(dec.demissoes.size(), 1u);
    EXPECT_NE(dec.demissoes[0].find("conforme você solicitou"), std::string::npos);
    // A manager without a club cannot resign again.
    EXPECT_FALSE(sedemitir(0));  // no club any more
    EXPECT_TRUE(falhastecnicos().empty());
}

TEST_F(Tecnicos, RegistroDaTemporada) {
    auto& v = carreira().temporadastecnicos;
    // Manager -1 is ignored and no record is created.
    registroTecnico(-1, 2, 5, "pr");
    EXPECT_TRUE(v.empty());
    // The first call only creates the record, with one game.
    registroTecnico(2, 2, 5, "pr");
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].j, 1);
    EXPECT_EQ(v[0].pr, 0);
    registroTecnico(2, 2, 0, "j");
    registroTecnico(2, 2, 0, "v");
    registroTecnico(2, 2, 0, "d");
    registroTecnico(2, 2, 4, "pr");
    carreira().estado.tipodia = kEstadual;
    // On a state-championship day the 3 points go into the record and pontos but not into
    // pontosgeral.
    registroTecnico(2, 2, 3, "pr");
    pontostecnico(2, 25);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].j, 2);
    EXPECT_EQ(v[0].v, 1);
    EXPECT_EQ(v[0].d, 1);
    EXPECT_EQ(v[0].tit, 1);
    // pr = 4 + 3 + 25 = 32; pontosgeral keeps only the league day's 4.
    EXPECT_EQ(v[0].pr, 32);
    EXPECT_EQ(TE(2).pontos, 32);
    EXPECT_EQ(TE(2).pontosgeral, 4);  // state-day points do not count here
    // Another club or season: a new record.
    carreira().estado.temporada = 4;
    // Season 4 no longer matches the open record, so a second record is created.
    registroTecnico(2, 2, 0, "j");
    EXPECT_EQ(v.size(), 2u);
}

// Points of one match to each manager, by competition, division and group.
TEST_F(Tecnicos, PontosDaPartidaPorCompeticao) {
    struct Caso {
        const char* nome;
        // Divisions and state groups of both clubs, the score, and the expected points for the
        // home and away managers.
        int tipo, divcasa, divfora, grupocasa, grupofora, gm, gv;
        int prcasa, prfora;
    };
    const Caso casos[] = {
        {"liga 1a divisao, vitoria em casa", kLiga, 1, 1, 0, 0, 2, 0, 5, 0},
        {"liga 3a divisao, vitoria fora", kLiga, 3, 3, 0, 0, 0, 1, 0, 3},
        {"liga 1a divisao, empate", kLiga, 1, 1, 0, 0, 1, 1, 3, 4},
        {"liga 4a divisao, empate", kLiga, 4, 4, 0, 0, 0, 0, 0, 1},
        {"estadual grupo 2, vitoria", kEstadual, 0, 0, 2, 1, 1, 0, 2, 0},
        {"estadual, empate grupos 1 e 2", kEstadual, 0, 0, 1, 2, 0, 0, 2, 1},
        {"continental 1, empate", kInter1, 1, 1, 0, 0, 2, 2, 3, 4},
        {"continental 2, vitoria fora", kInter2, 1, 1, 0, 0, 0, 3, 0, 4},
        {"continental 2, empate", kInter2, 1, 1, 0, 0, 1, 1, 3, 2},
        {"copa contra clube sem divisao", kCopa, 1, 0, 0, 0, 1, 0, 0, 0},
        {"copa contra clube da liga", kCopa, 1, 2, 0, 0, 1, 0, 5, 0},
        {"copa, empate", kCopa, 1, 2, 0, 0, 0, 0, 2, 2},
    };
    Carreira& c = carreira();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        c.temporadastecnicos.clear();
        CL(2).divisao = k.divcasa;
        CL(3).divisao = k.divfora;
        CL(2).grupoestadual = k.grupocasa;
        CL(3).grupoestadual = k.grupofora;
        estadodia().tipo = k.tipo;
        // registrotecnico(1) reads match 1 of the day and writes the home record first, then the
        // away one.
        jogodia_& m = diajogo().jogos[1];
        m.mandante = 2;
        m.visitante = 3;
        m.gols[0] = k.gm;
        m.gols[1] = k.gv;
        registrotecnico(1);
        ASSERT_EQ(c.temporadastecnicos.size(), 2u);
        const temporadatecnico_& casa = c.temporadastecnicos[0];
        const temporadatecnico_& fora = c.temporadastecnicos[1];
        EXPECT_EQ(casa.tecnico, 2);
        EXPECT_EQ(casa.j, 1);
        EXPECT_EQ(fora.j, 1);
        EXPECT_EQ(casa.v, k.gm > k.gv ? 1 : 0);
        EXPECT_EQ(casa.d, k.gm < k.gv ? 1 : 0);
        EXPECT_EQ(fora.v, k.gv > k.gm ? 1 : 0);
        EXPECT_EQ(casa.pr, k.prcasa);
        EXPECT_EQ(fora.pr, k.prfora);
    }
}

TEST_F(Tecnicos, VerificacaoApontaTecnicos) {
    // Club 4 loses its manager, and club 5 points to manager 6, who also runs club 6, while
    // manager 5 still names club 5.
    CL(4).tecnico = -1;
    TE(4).clube = -1;
    CL(5).tecnico = 6;
    const auto f = falhastecnicos();
    auto tem = [&](const char* s) {
        for (const auto& x : f)
            if (x.find(s) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(tem("clube 4: sem técnico"));
    EXPECT_TRUE(tem("técnico 6: em dois clubes"));
    EXPECT_TRUE(tem("técnico 5: clube 5 tem o técnico 6"));
    // No humans counted while slot 0 is still filled, which the verifier must report.
    carreira().estado.nhumanos = 0;
    EXPECT_FALSE(falhastecnicos().empty());
}

}  // namespace
}  // namespace q12
