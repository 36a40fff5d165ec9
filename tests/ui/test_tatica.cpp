/*
 * Tests the tactics screen and the injury dialog on a small world built before each slot from a
 * fixed seed, with club 0 set as human and a match prepared by `preparajogo`. Most tests call the
 * screen's own methods (shirt swaps, position-code changes, the injury choice) and then read the
 * results back from `diajogo().escalacoes[0]` and `diajogo().jogos[1]`. Other tests write match
 * numbers, coach names and clock state straight into `diajogo()`, `estadodia()` and `carreira()`,
 * then build a new `TelaTatica` and compare its labels, header and title. The header test puts
 * `estadodia()` back to a default `EstadoDia` at its end.
 */
#include <QtTest>

#include "../match/mundinho.h"
#include "data/aleatorio.h"
#include "data/estado.h"
#include "match/escalacao.h"
#include "match/motor.h"
#include "match/tabelas.h"
#include "career/diadejogo.h"
#include "campo_teste.h"
#include "ui/dialogo_contusao.h"
#include "ui/dialogo_decisoes_qt.h"
#include "ui/ui_texto.h"
#include "ui/tela_tatica.h"

using namespace q12;

class TesteTatica : public QObject {
    Q_OBJECT
private slots:
    // Runs before every slot, so each test starts from the same three-club world with seed 12345.
    void init() {
        novacarreira();
        semeiafixo(12345);
        teste::criamundinho(3);
        carreira().clubes[0].humano = 1;
        teste::preparajogo(0, 1, true);
    }

    void trocasESubstituicao() {
        ui::TelaTatica t(1, 1);
        QCOMPARE(t.formacaoTexto(1), QString("4-4-2"));
        auto& e = diajogo().escalacoes[0];
        const int a = e.titulares[0], b = e.titulares[1];
        QVERIFY(t.trocaCamisas(1, 2));  // shirts 1, 2 are places 1, 2
        QCOMPARE(e.titulares[0], b);
        QCOMPARE(e.titulares[1], a);
        // mudaCodigo refuses the keeper's shirt and the code 1 on shirt 3, but accepts 20 there,
        // which turns the 4-4-2 into 4-3-3.
        QVERIFY(!t.mudaCodigo(0, 5));   // the keeper's shirt
        QVERIFY(!t.mudaCodigo(3, 1));
        QVERIFY(t.mudaCodigo(3, 20));
        QCOMPARE(t.formacaoTexto(1), QString("4-3-3"));
        const int entra = e.reservas[4];
        // Shirt 11 + 4 = 15 is bench slot 4. Swapping it with shirt 5 puts the reserve in place 5
        // and empties the bench slot instead of moving the starter onto it.
        QVERIFY(t.trocaCamisas(11 + 4, 5));
        QCOMPARE(e.titulares[4], entra);
        QCOMPARE(e.reservas[4], -1);
        QCOMPARE(diajogo().jogos[1].substituicoes[0], 2);
        if (!qEnvironmentVariableIsEmpty("Q12_TELA")) {
            t.resize(1000, 690);
            QVERIFY(t.width() <= 1024 && t.height() <= 768);
            t.grab().save(qEnvironmentVariable("Q12_TELA"));
        }
    }

    // The statistics panel: possession with the losing side's and the
    // counter-attack's reductions, then each side's counters.
    void estatisticasDoJogo() {
        struct Caso {
            int posse0, posse1, gols0, gols1, estilo0, estilo1;
            const char* casa;
            const char* fora;
        };
        // Possession as shares of the adjusted sum: 90/160 = 56.25 shows as 56% and 70/160 = 43.75
        // as 44%; in the last case 127/187 = 67.9 gives 68% and 60/187 = 32.1 gives 32%.
        const Caso casos[] = {
            {100, 100, 0, 1, 0, 2, "56%", "44%"},  // 90 against 70
            {100, 100, 1, 1, 0, 0, "50%", "50%"},
            {0, 0, 2, 0, 0, 0, "50%", "50%"},      // nothing yet: 1 and 1
            {181, 60, 0, 0, 2, 0, "68%", "32%"},   // 127 against 60
        };
        auto& m = diajogo().jogos[1];
        for (const Caso& k : casos) {
            m.posse[0] = k.posse0;
            m.posse[1] = k.posse1;
            m.gols[0] = k.gols0;
            m.gols[1] = k.gols1;
            carreira().clubes[static_cast<size_t>(m.mandante)].estilo = k.estilo0;
            carreira().clubes[static_cast<size_t>(m.visitante)].estilo = k.estilo1;
            // Shots and away fouls are the same in every case, so only the possession labels
            // depend on the case.
            m.finalizacoes[0] = 7;
            m.finalizacoes[1] = 3;
            m.faltas[1] = 11;
            // A new screen is built after each case's state is written.
            ui::TelaTatica t(1, 1);
            QVERIFY(t.findChild<QWidget*>("estatisticas"));
            QCOMPARE(t.findChild<QLabel*>("estatistica0casa")->text(), QString(k.casa));
            QCOMPARE(t.findChild<QLabel*>("estatistica0fora")->text(), QString(k.fora));
            QCOMPARE(t.findChild<QLabel*>("estatistica1casa")->text(), QString("7"));
            QCOMPARE(t.findChild<QLabel*>("estatistica1fora")->text(), QString("3"));
            QCOMPARE(t.findChild<QLabel*>("estatistica4fora")->text(), QString("11"));
        }
    }

    void cabecalhoDizJogoPlacarMinutoVezEExpulso() {
        Carreira& c = carreira();
        auto& m = diajogo().jogos[1];
        m.gols[0] = 2;
        m.gols[1] = 1;
        const QString jogo = ui::qs(c.clubes[0].nome) + " 2 x 1 " + ui::qs(c.clubes[1].nome);
        estadodia().njogos = 1;  // the group on the clock
        estadodia().passo = 120;
        {
            ui::TelaTatica t(1, 1);
            // Step 120 appears in the header as minutodejogo(120) followed by an apostrophe.
            QCOMPARE(t.cabecalho()->text(), "<b>" + jogo + QString(" - %1'</b>").arg(minutodejogo(120)));
        }
        // Half time; two humans: whose side it is; his own red card just now.
        estadodia().passo = kPassoIntervalo;
        estadodia().meiotempo = true;
        // With two humans and a coach named Ana on club 0, the half-time header says whose turn it
        // is.
        c.estado.nhumanos = 2;
        tecnico_ tc = tecnicovazio();
        tc.nome.set("Ana");
        c.tecnicos.push_back(tc);
        c.clubes[0].tecnico = static_cast<int32_t>(c.tecnicos.size()) - 1;
        const int expulso = diajogo().escalacoes[0].titulares[3];
        // A red card for side 0 at the half-time step names the sent-off player only on that
        // side's screen.
        diajogo().lances.push_back({kLanceCartao, 0, expulso, kVermelho, kPassoIntervalo, 1});
        ui::TelaTatica t(1, 1);
        const QString texto = t.cabecalho()->text();
        QVERIFY2(texto.startsWith("<b>" + jogo + " - Intervalo</b><br>Vez de Ana - " + ui::qs(c.clubes[0].nome)),
                 qPrintable(texto));
        QVERIFY2(texto.contains("Expulso: " + ui::qs(c.jogadores[static_cast<size_t>(expulso)].nome)), qPrintable(texto));
        // The other side's screen names no one sent off.
        ui::TelaTatica outro(1, 2);
        // The window title names the home club first from either side.
        const QString titulo = "Tática - " + ui::qs(c.clubes[0].nome) + " x " + ui::qs(c.clubes[1].nome);
        QCOMPARE(outro.windowTitle(), titulo);
        QCOMPARE(t.windowTitle(), titulo);
        QVERIFY(!outro.cabecalho()->text().contains("Expulso"));
        QVERIFY(!outro.cabecalho()->text().contains("Vez de Ana"));
        if (!qEnvironmentVariableIsEmpty("Q12_TELAS")) {
            t.resize(1000, 690);
            t.grab().save(qEnvironmentVariable("Q12_TELAS") + "/tatica-cabecalho.png");
        }
        // Puts the day state back to its defaults so the half-time and clock settings do not reach
        // later checks.
        estadodia() = EstadoDia{};
    }

    void camisasNaoSeSobrepoemEmNenhumaFormacao() {
        auto& e = diajogo().escalacoes[0];
        // Each formation from 1 to kFormacoes is loaded: its code 0 goes to place 10, the
        // keeper's, and codes 1 to 10 go to places 0 to 9. The window must be exposed before
        // sobreposicao reads the pitch, and an empty result means no shirts overlap.
        for (int f = 1; f <= kFormacoes; ++f) {
            const auto& cods = formacao(f).codigos;
            e.posicoes[10] = cods[0];
            for (int k = 0; k < 10; ++k) e.posicoes[k] = cods[static_cast<size_t>(k + 1)];
            ui::TelaTatica t(1, 1);
            t.resize(1000, 690);
            t.show();
            QVERIFY(QTest::qWaitForWindowExposed(&t));
            const QString falha = teste::sobreposicao(*t.campo());
            QVERIFY2(falha.isEmpty(), qPrintable(QString(formacao(f).nome) + ": " + falha));
        }
    }

    void dialogoDeContusao() {
        auto& e = diajogo().escalacoes[0];
        const int goleiro = e.titulares[10];
        // The keeper is taken off the pitch before the dialog is built for him.
        carreira().jogadores[static_cast<size_t>(goleiro)].emcampo = 0;
        ui::DialogoContusao d(1, 1, goleiro);
        // A keeper is hurt and the bench has one: only keepers are offered.
        QCOMPARE(d.lista()->count(), 1);
        QCOMPARE(d.botao()->text(), QString("Substituir"));
        d.botao()->click();
        // The player chosen to come on is a keeper, that is, `posicao` 0.
        QCOMPARE(carreira().jogadores[static_cast<size_t>(d.escolhido())].posicao, 0);
        // No keeper on the bench: outfielders, to improvise in goal.
        for (int& r : e.reservas)
            if (r > 0 && carreira().jogadores[static_cast<size_t>(r)].posicao == 0) r = -1;
        ui::DialogoContusao d2(1, 1, goleiro);
        QCOMPARE(d2.legenda()->text(), QString("Improvisar como goleiro:"));
        // Six outfield players remain on the bench, and all of them are offered.
        QCOMPARE(d2.lista()->count(), 6);
        // Empty bench: the button closes and returns none.
        for (int& r : e.reservas) r = -1;
        ui::DialogoContusao d3(1, 1, goleiro);
        QCOMPARE(d3.botao()->text(), QString("Fechar"));
        d3.botao()->click();
        QCOMPARE(d3.escolhido(), -1);
    }
};

QTEST_MAIN(TesteTatica)
#include "test_tatica.moc"
