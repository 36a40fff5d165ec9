#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "career/ciclo.h"
#include "competitions/classificacao.h"
#include "comum/fixture.h"
#include "data/aleatorio.h"
#include "data/elencos.h"
#include "data/registros.h"
#include "data/texto.h"
#include "match/dia_comum.h"
#include "career/diadejogo.h"

namespace q12::teste {
namespace {

class Ciclo : public Fixture {
protected:
    void TearDown() override {
        poedecisoes(nullptr);
        poeganchosalvar(nullptr);
        Fixture::TearDown();
    }
};

TEST_F(Ciclo, AvancadiaComAmistososEConvocacao) {
    criacarreira(4);
    poedia(1, kLiga);
    poedia(2, kLivre);   // nothing scheduled: skipped
    poedia(3, kLivre);   // a friendly: played
    poedia(4, kConvocacao);
    poedia(5, kNada);
    poedia(6, kCopa);
    vaiparadia(1);
    carreira().amistosos.push_back({0, 1, 0, {}, 0, carreira().dia(3).data});
    avancadia();
    EXPECT_EQ(carreira().estado.diaatual, 3);
    EXPECT_EQ(carreira().hoje, carreira().dia(3).data);
    // Played from the day of the friendly: the call-up day restores energy
    // and is passed over.
    carreira().estado.tipodia = kLivre;
    carreira().jogadores[5].energia = 40;
    const PosDia p = posdia();
    EXPECT_EQ(carreira().estado.diaatual, 6);
    EXPECT_EQ(p.tipo, kCopa);
    EXPECT_EQ(carreira().estado.tipodia, kCopa);
    EXPECT_EQ(carreira().jogadores[5].energia, 100);
}

TEST_F(Ciclo, FimDoCalendarioEncerraATemporada) {
    criacarreira(2);
    poedia(1, kLiga);
    vaiparadia(1);
    jogo(0, 1, 1, kLiga, 0);
    preparadiadejogo();
    joga_dia_inteiro();
    const PosDia p = posdia();
    EXPECT_EQ(p.tela, TelaSeguinte::fimtemporada);
    EXPECT_EQ(carreira().estado.diaatual, kDiasCalendario);
    EXPECT_EQ(carreira().estado.tipodia, kNada);
}

// The day cycle clamps the limits before the computer picks its line-ups:
// a strength out of range gives the line-up built from players in range.
TEST_F(Ciclo, LimitesAntesDasEscalacoes) {
    auto escalacaodoclube0 = [](int forca) {
        limpadiajogo();
        criacarreira(2);
        poedia(1, kLiga);
        vaiparadia(1);
        jogo(0, 1, 1, kLiga, 0);
        for (int32_t p : elenco(0)) carreira().jogadores[static_cast<size_t>(p)].forca = forca;
        semeiafixo(5);
        preparadiadejogo();
        for (int32_t p : elenco(0)) EXPECT_EQ(carreira().jogadores[static_cast<size_t>(p)].forca, 100);
        const int e = carreira().clubes[0].escalacao;
        EXPECT_GE(e, 0);
        return e >= 0 ? diajogo().escalacoes[static_cast<size_t>(e)] : escalacao_{};
    };
    const escalacao_ fora = escalacaodoclube0(300);
    const escalacao_ dentro = escalacaodoclube0(100);
    EXPECT_TRUE(std::equal(std::begin(fora.titulares), std::end(fora.titulares), std::begin(dentro.titulares)));
    EXPECT_EQ(fora.goleiro, dentro.goleiro);
    EXPECT_EQ(fora.somaataque, dentro.somaataque);
    EXPECT_EQ(fora.somadefesa, dentro.somadefesa);
}

// Everything a refused request could have touched, byte for byte.
template <class T>
std::string bytes(const std::vector<T>& v) {
    return std::string(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(T));
}
std::string fotodia() {
    const Carreira& c = carreira();
    const auto& d = diajogo();
    return bytes(c.clubes) + bytes(c.jogadores) + bytes(c.tabela) + bytes(d.escalacoes) + bytes(d.lances) +
           std::string(reinterpret_cast<const char*>(&c.estado), sizeof c.estado) +
           std::string(reinterpret_cast<const char*>(d.jogos.data()), sizeof d.jogos) +
           std::to_string(estadodia().passo) + "/" + std::to_string(static_cast<int>(estadodia().fase));
}

TEST_F(Ciclo, UmDiaDeJogoDeCadaVez) {
    criacarreira(4);
    poedia(1, kLiga);
    poedia(2, kLiga);
    vaiparadia(1);
    humano(0, 0);
    jogo(0, 1, 1, kLiga, 0);
    jogo(2, 3, 1, kLiga, 0);
    jogo(0, 2, 2, kLiga, 0);
    jogo(1, 3, 2, kLiga, 0);
    DecisoesGravadas dec;
    poedecisoes(&dec);
    preparadiadejogo();
    ASSERT_TRUE(abre_dia());
    ASSERT_EQ(proximo_grupo(), FaseDia::relogio);
    for (int i = 0; i < 100; ++i) tique();

    // While the day runs, nothing starts another or moves past it.
    const std::string antes = fotodia();
    testing::internal::CaptureStderr();
    preparadiadejogo();
    EXPECT_FALSE(abre_dia());
    joga_dia_inteiro();
    EXPECT_TRUE(abrehub().recusado);
    EXPECT_TRUE(proximoturno().recusado);
    EXPECT_TRUE(posdia().recusado);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 6) << log;
    EXPECT_TRUE(fotodia() == antes);
    EXPECT_EQ(estadodia().passo, 100);

    // The day ends once; its results are processed once.
    while (estadodia().fase == FaseDia::relogio) tique();
    ASSERT_EQ(proximo_grupo(), FaseDia::fimdia);
    EXPECT_EQ(carreira().estado.rodadaliga, 2);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(abre_dia());
    EXPECT_TRUE(abrehub().recusado);
    EXPECT_EQ(carreira().estado.rodadaliga, 2);
    EXPECT_FALSE(posdia().recusado);
    EXPECT_EQ(carreira().estado.diaatual, 2);
    EXPECT_TRUE(posdia().recusado);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(carreira().estado.diaatual, 2);
    EXPECT_FALSE(carreira().tabela[2].jogado);

    // The next day is played as usual.
    EXPECT_GE(abrehub().humano, 0);
    preparadiadejogo();
    joga_dia_inteiro();
    EXPECT_TRUE(carreira().tabela[2].jogado);
    EXPECT_EQ(carreira().estado.rodadaliga, 3);
}

TEST_F(Ciclo, OrdemDosTurnos) {
    criacarreira(6);
    poedia(1, kCopa);
    vaiparadia(1);
    humano(0, 0);
    humano(1, 2);
    humano(2, 4);
    jogo(2, 3, 1, kCopa, 0);  // only the second human's club is still in the cup
    EXPECT_TRUE(humanojoganodia(kCopa));
    Turno t = abrehub();
    EXPECT_EQ(t.humano, 1);
    EXPECT_EQ(t.clube, 2);
    EXPECT_EQ(carreira().estado.clubeatual, 2);
    EXPECT_EQ(carreira().proximohumano, 2);
    t = proximoturno();
    EXPECT_EQ(t.humano, -1);  // the third human does not play: the match day starts
    // League day: every human in turn order, the second one too although
    // his club has no fixture today.
    carreira().tabela.clear();
    poedia(1, kLiga);
    vaiparadia(1);
    jogo(0, 1, 1, kLiga, 0);
    jogo(4, 5, 1, kLiga, 0);
    EXPECT_EQ(abrehub().humano, 0);
    EXPECT_EQ(proximoturno().humano, 1);
    EXPECT_EQ(carreira().estado.clubeatual, 2);
    EXPECT_EQ(proximoturno().humano, 2);
    EXPECT_EQ(proximoturno().humano, -1);
}

// A human whose club is outside the league (the regional division, or
// relegated out of it) still manages his club on league days; on days whose
// rule names the club's own fixtures he is skipped.
TEST_F(Ciclo, HumanoSemJogoSoTemTurnoEmDiaDeLiga) {
    const struct {
        int tipo;
        bool turno;
    } casos[] = {{kLiga, true}, {kCopa, false}, {kEstadual, false}, {kInter1, false}, {kLivre, false}};
    for (const auto& caso : casos) {
        criacarreira(4);
        poedia(1, caso.tipo);
        vaiparadia(1);
        humano(0, 0);
        jogo(2, 3, 1, caso.tipo, 0);
        EXPECT_EQ(humanojoganodia(caso.tipo), caso.turno) << caso.tipo;
        const Turno t = abrehub();
        EXPECT_EQ(t.humano, caso.turno ? 0 : -1) << caso.tipo;
        if (caso.turno) {
            EXPECT_EQ(t.clube, 0);
        }
    }
    // A slot without a club has nobody to manage.
    criacarreira(4);
    poedia(1, kLiga);
    vaiparadia(1);
    humano(0, 0);
    humano(1, 1);
    carreira().estado.clubeshumanos[0] = -1;
    EXPECT_EQ(abrehub().humano, 1);
    EXPECT_EQ(proximoturno().humano, -1);
}

// The day before a league day, with the human's club idle: the hub, not a
// match day without him.
TEST_F(Ciclo, PosdiaAbreOHubNoDiaDeLigaSemJogoDoHumano) {
    criacarreira(4);
    poedia(1, kLiga);
    poedia(2, kLiga);
    vaiparadia(1);
    humano(0, 0);
    jogo(2, 3, 1, kLiga, 0);
    jogo(2, 3, 2, kLiga, 0);
    preparadiadejogo();
    joga_dia_inteiro();
    const PosDia p = posdia();
    EXPECT_EQ(p.tipo, kLiga);
    // Small squads may hold auctions first; those lead to the hub too.
    EXPECT_TRUE(p.tela == TelaSeguinte::hub || p.tela == TelaSeguinte::leilao);
}

TEST_F(Ciclo, SegundoLoteSoParaOHubAberto) {
    criacarreira(4);
    poedia(1, kLiga);
    vaiparadia(1);
    humano(0, 0);
    humano(1, 2);
    jogo(0, 1, 1, kLiga, 0);
    jogo(2, 3, 1, kLiga, 0);
    carreira().primeirohub = true;
    const Turno a = abrehub();
    const Turno b = proximoturno();  // the first hub closed before its timer fired
    EXPECT_FALSE(segundolotehub(a.lote));
    EXPECT_TRUE(carreira().primeirohub);  // the stale token ran nothing
    EXPECT_EQ(lotehub(), b.lote);
    EXPECT_TRUE(segundolotehub(b.lote));
    EXPECT_EQ(carreira().estado.clubeatual, 2);  // the batch ran for the second human's club
    EXPECT_FALSE(carreira().primeirohub);
    EXPECT_EQ(lotehub(), 0u);
    EXPECT_FALSE(segundolotehub(b.lote));  // once
    const Turno c = abrehub();
    fechahub();
    EXPECT_FALSE(segundolotehub(c.lote));
}

// The league prizes and the national-team tournament start keep season marks
// of their own: one never makes the other happen twice.
TEST_F(Ciclo, PremiosDaLigaEInicioDeTorneioNaoSeRepetem) {
    auto liga = [] {
        criacarreira(10);
        Carreira& c = carreira();
        c.financas.assign(c.clubes.size(), financas_{});
        for (int k = 0; k < 10; ++k) c.paises[0].divisoes[0][k] = k;
        poecontador(c.clubes[3], kPontos, kLiga, 50);  // the champion
        poedia(1, kLiga);
        poedia(2, kCopaMundo);
        poedia(3, kCopaMundo);
        vaiparadia(1);
    };
    Carreira* c;
    int64_t premio;
    {
        SCOPED_TRACE("prizes, then the tournament starts");
        liga();
        c = &carreira();
        ligaencerrada() = 1;
        atualizatabelasliga();
        premio = c->clubes[3].caixa;
        ASSERT_GT(premio, 0);
        posdia();  // into the tournament: its start is marked
        EXPECT_EQ(c->estado.tipodia, kCopaMundo);
        atualizatabelasliga();
        EXPECT_EQ(c->clubes[3].caixa, premio);
    }
    {
        SCOPED_TRACE("the tournament starts, then prizes");
        liga();
        c = &carreira();
        posdia();  // the tournament starts, every player fresh
        ligaencerrada() = 1;
        atualizatabelasliga();
        atualizatabelasliga();
        EXPECT_EQ(c->clubes[3].caixa, premio);
        // The next tournament day does not start it again.
        c->jogadores[5].energia = 40;
        c->etapadia = kDiaJogado;  // the first tournament day was played
        posdia();
        EXPECT_EQ(c->estado.diaatual, 3);
        EXPECT_EQ(c->jogadores[5].energia, 40);
    }
}

TEST_F(Ciclo, SalvamentoAutomatico) {
    static bool sucesso;
    poeganchosalvar([] { return sucesso; });
    // "Início do ano" (inicioano set by a new season): its first opening
    // saves, a failed save is tried again, then nothing more that season;
    // the other modes keep their own rhythm in a new season.
    struct Caso {
        int opsalvar;
        bool inicioano;
        const char* sucessos;  // the hook's answer at openings 1..6
        const char* esperado;  // saves at openings 1..6
    } casos[] = {{0, false, "SSSSSS", "------"}, {1, false, "SSSSSS", "--S--S"}, {2, false, "SSSSSS", "SSSSSS"},
                 {3, false, "SSSSSS", "------"}, {3, true, "SSSSSS", "S-----"},  {3, true, "--SSSS", "--S---"},
                 {0, true, "SSSSSS", "------"},  {2, true, "SSSSSS", "SSSSSS"},  {1, false, "------", "------"}};
    for (const auto& caso : casos) {
        criacarreira(2);
        poedia(1, kLiga);
        vaiparadia(1);
        humano(0, 0);
        jogo(0, 1, 1, kLiga, 0);
        carreira().estado.opsalvar = caso.opsalvar;
        carreira().inicioano = caso.inicioano;
        std::string r;
        for (int i = 0; i < 6; ++i) {
            sucesso = caso.sucessos[i] == 'S';
            r += abrehub().salvou ? 'S' : '-';
        }
        EXPECT_EQ(r, caso.esperado) << caso.opsalvar << " " << caso.inicioano << " " << caso.sucessos;
        // A failed save never resets the count.
        if (std::string(caso.sucessos) == "------") {
            EXPECT_EQ(carreira().diasemsalvar, 6);
        }
    }
    // A failing save is tried again at the next opening once it works.
    sucesso = true;
    EXPECT_TRUE(abrehub().salvou);
    EXPECT_EQ(carreira().diasemsalvar, 0);
}

class Amistosos : public Ciclo {
protected:
    void SetUp() override {
        Ciclo::SetUp();
        criacarreira(6);
        auto& c = carreira();
        for (int i = 0; i < 6; ++i) c.clubes[static_cast<size_t>(i)].nome.set(std::string(1, static_cast<char>('F' - i)) + "clube");
        c.clubes[0].caixa = din(1000000);
        c.clubes[0].reputacao = 1;
        c.clubes[1].divisao = 1;
        c.clubes[2].pais = 9;
        c.clubes[2].nivel = 18;
        c.clubes[3].reputacao = 4;
        humano(0, 0);
        humano(1, 4);
        poedia(1, kLiga);
        poedia(10, kLiga);
        vaiparadia(1);
    }
};

TEST_F(Amistosos, DatasAdversariosECotas) {
    const auto datas = datasamistoso(0, false);
    EXPECT_EQ(datas.size(), static_cast<size_t>(kDiasCalendario - 2));  // free days after today
    const auto pre = datasamistoso(0, true);
    EXPECT_TRUE(pre.empty());  // the league started today
    const auto adv = adversariosamistoso(0);
    ASSERT_EQ(adv.size(), 5u);
    EXPECT_EQ(adv.front(), 5);  // "Aclube" first
    EXPECT_EQ(adv.back(), 1);
    struct Caso {
        int adversario, divisao, nivel;
        bool emcasa;
        int cota;
    } casos[] = {{1, 1, 0, true, 150000}, {1, 1, 0, false, 50000}, {1, 2, 0, true, 100000}, {1, 3, 0, false, 20000},
                 {1, 4, 0, true, 15000},  {1, 0, 0, true, 20000},   {2, 0, 5, true, 60000},   {2, 0, 12, true, 80000},
                 {2, 0, 18, false, 80000}, {2, 0, 25, true, 300000}};
    for (const auto& c : casos) {
        auto& x = carreira().clubes[static_cast<size_t>(c.adversario)];
        x.divisao = c.divisao;
        x.nivel = c.nivel;
        EXPECT_EQ(cotaamistoso(0, c.adversario, c.emcasa), c.cota) << c.adversario << " " << c.divisao << " " << c.nivel;
    }
}

TEST_F(Amistosos, AdversariosEmOrdemDeNome) {
    auto& c = carreira();
    const char* const nomes[] = {"Zumbi", "Ávila", "avaí", "Bahia", "Évora", "Çorum"};
    for (size_t i = 0; i < std::size(nomes); ++i) c.clubes[i].nome.set(utf8_para_cp1252(nomes[i]));
    EXPECT_EQ(adversariosamistoso(0), (std::vector<int>{2, 1, 3, 5, 4}));
}

TEST_F(Amistosos, RecusasEMarcacao) {
    auto& c = carreira();
    const tdata d = c.dia(5).data;
    c.clubes[2].nivel = 18;
    EXPECT_EQ(pedeamistoso(0, 3, d, true).erro, "Cclube rejeitou o amistoso.");
    c.clubes[0].caixa = din(100000);
    EXPECT_EQ(pedeamistoso(0, 2, d, true).erro, "dinheiro insuficiente para a cota de " + textodinheiro(200000));
    c.clubes[0].caixa = din(1000000);
    const auto p = pedeamistoso(0, 2, d, true);
    EXPECT_TRUE(p.erro.empty());
    EXPECT_EQ(p.cota, 200000);
    EXPECT_NE(p.pergunta.find("O clube Dclube quer uma cota de "), std::string::npos);
    DecisoesGravadas dec;
    poedecisoes(&dec);
    EXPECT_TRUE(marcaramistoso(0, 2, d, true));
    EXPECT_EQ(dec.mensagens.back(), kMsgAmistosoMarcado);
    EXPECT_EQ(unidades(c.clubes[0].caixa), 800000);
    ASSERT_EQ(c.amistosos.size(), 1u);
    EXPECT_EQ(c.amistosos[0].mandante, 0);
    EXPECT_EQ(c.tabela.back().tipo, kLivre);
    EXPECT_EQ(c.tabela.back().data, d);
    // The date is taken now: for the own club and for the opponent.
    EXPECT_EQ(datasamistoso(0, false).size(), static_cast<size_t>(kDiasCalendario - 3));
    EXPECT_EQ(pedeamistoso(0, 1, d, true).erro, "Fclube já tem amistoso nesta data");
    EXPECT_EQ(pedeamistoso(5, 2, d, true).erro, "Dclube já tem amistoso nesta data");
    // Against a human club: free, no cash check.
    c.clubes[0].caixa = 0;
    const auto h = pedeamistoso(0, 4, c.dia(6).data, false);
    EXPECT_TRUE(h.erro.empty());
    EXPECT_TRUE(h.humano);
    EXPECT_EQ(h.pergunta, kMsgAmistosoHumano);
    EXPECT_TRUE(marcaramistoso(0, 4, c.dia(6).data, false));
    EXPECT_EQ(c.clubes[0].caixa, 0);
    EXPECT_EQ(c.amistosos.back().mandante, 4);
    // "Não" changes nothing.
    dec.resposta = false;
    c.clubes[0].caixa = din(1000000);
    EXPECT_FALSE(marcaramistoso(0, 1, c.dia(7).data, false));
    EXPECT_EQ(dec.mensagens.back(), kMsgAmistosoRejeitado);
    EXPECT_EQ(c.amistosos.size(), 2u);
    // The friendly day is played and marked.
    carreira().estado.tipodia = kLiga;
    avancadia();
    EXPECT_EQ(c.estado.diaatual, 5);
    c.estado.tipodia = kLivre;
    EXPECT_TRUE(humanojoganodia(kLivre));
    preparadiadejogo();
    joga_dia_inteiro();
    EXPECT_TRUE(c.amistosos[0].jogado);
}

TEST_F(Ciclo, TemporadaPelaLinhaDeComandoEReproduzivel) {
    const std::string cmd = std::string(QUADRELA_CLI) + " jogar --semente 7 --json --pasta " + mundopadrao();
    std::string a, b;
    ASSERT_EQ(executa(cmd, &a), 0);
    ASSERT_EQ(executa(cmd, &b), 0);
    EXPECT_EQ(a, b);
    EXPECT_NE(a.find("\"fim\": true"), std::string::npos);
    EXPECT_NE(a.find("\"artilheiros\": [{"), std::string::npos);
    EXPECT_NE(a.find("\"transferencias\": ["), std::string::npos);
    std::string c;
    ASSERT_EQ(executa(std::string(QUADRELA_CLI) + " jogar --semente 7 --json --dias 3 --pasta " + mundopadrao(), &c), 0);
    EXPECT_NE(c.find("\"dias\": 3,"), std::string::npos);
    EXPECT_NE(c.find("\"fim\": false"), std::string::npos);
}

}  // namespace
}  // namespace q12::teste
