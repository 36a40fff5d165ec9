// The scoreboard: a whole watched day to "Fim de Jogo" on its timer, the
// minute after half time, the keys, and the board's share of a tick with
// forty watched matches (printed, never asserted).
#include <QtTest>
#include <functional>

#include "career/ciclo.h"
#include "carreira_ui.h"
#include "data/enums.h"
#include "match/decisoes.h"
#include "career/diadejogo.h"
#include "match/escalacao.h"
#include "saves/salvos.h"
#include "ui/dialogo_contusao.h"
#include "ui/dialogo_decisoes_qt.h"
#include "ui/sons.h"
#include "ui/tela_diajogo.h"
#include "ui/ui_texto.h"

using namespace q12;

namespace {
// Counts the tactics screens a watched day asks for, by side.
class DecisoesContadas : public DecisoesAutomaticas {
public:
    void taticas(int jogo, int lado) override {
        ++taticas_;
        lados.push_back({jogo, lado});
        if (durante) durante();
    }
    std::function<void()> durante;  // runs while the "screen" is open
    int taticas_ = 0;
    std::vector<std::pair<int, int>> lados;
};

// A league day with the human club playing, its line-ups ready.
void diadeliga() {
    teste::jogaate([] { return carreira().estado.tipodia == kLiga; });
    preparadiadejogo();
}
}  // namespace

class TesteDiaJogo : public QObject {
    Q_OBJECT
    DecisoesContadas decisoes_;
    Decisoes* anterior_ = nullptr;

private slots:
    void initTestCase() {
        Q12_EXIGE_MUNDO();
        anterior_ = poedecisoes(&decisoes_);
    }
    void cleanupTestCase() { poedecisoes(anterior_); }

    // A shoot-out of a single knock-out match holds the final board 3 s;
    // a two-leg tie's keeps the usual pause, and so does the next group.
    void pausaDepoisDoDesempate() {
        struct Caso {
            int tipo;
            int pausafinal;
            int esperada;
        };
        const Caso casos[] = {{kMundial, 1500, 3000}, {kCopaMundo, 1500, 3000}, {kEurocopa, 4000, 4000},
                              {kCopa, 1500, 1500}, {kInter1, 1500, 1500}, {kMundial, 0, 0}};
        const int tipo = estadodia().tipo;
        for (const Caso& k : casos) {
            ui::TelaDiaJogo t;
            t.poePausaFinal(k.pausafinal);
            estadodia().tipo = k.tipo;
            QCOMPARE(t.pausaDoGrupo(), k.pausafinal);
            t.desempate(0);
            QCOMPARE(t.pausaDoGrupo(), k.esperada);
            t.grupo(1, false);
            QCOMPARE(t.pausaDoGrupo(), k.pausafinal);
        }
        estadodia().tipo = tipo;
    }

    void diaAssistidoAteOFim() {
        QVERIFY(teste::criacarreira(1).ok);
        diadeliga();
        carreira().estado.opvelocidade = 1;
        carreira().estado.opsom = 1;
        carreira().estado.opintervalo = 1;
        ui::registrasons();
        ui::TelaDiaJogo t;
        t.poePausaFinal(0);
        t.show();
        t.inicia();
        QTRY_VERIFY_WITH_TIMEOUT(t.diaEncerrado(), 60000);
        QCOMPARE(t.rotuloRelogio()->text(), QString("Fim de Jogo"));
        QVERIFY(!t.relogioTimer()->isActive());
        QCOMPARE(estadodia().fase, FaseDia::fimdia);
        // 190 ticks per watched group, never more.
        QVERIFY(t.tiques() > 0);
        QCOMPARE(t.tiques() % 190, 0);
        // Every fixture of the day was played and its row shows its score.
        const Carreira& c = carreira();
        int jogados = 0;
        for (const jogo_& j : c.tabela)
            if (j.data == c.hoje && j.tipo == kLiga) {
                QVERIFY(j.jogado);
                ++jogados;
            }
        QVERIFY(jogados > 0);
        for (const auto* l : t.linhas())
            if (l) {
                QCOMPARE(l->golsCasa(), diajogo().jogos[static_cast<size_t>(l->jogo())].gols[0]);
                QCOMPARE(l->golsFora(), diajogo().jogos[static_cast<size_t>(l->jogo())].gols[1]);
            }
        // Half-time screen for the human's side (the option is on by default).
        QVERIFY(decisoes_.taticas_ >= 1);
        // The whistle was heard when the sound files exist.
        if (ui::somregistrado("fimjogo")) QVERIFY(!ui::ultimosom().isEmpty());
        // Closing is allowed once the day is over.
        QVERIFY(t.close());
    }

    // "Pular >>" finishes the day at once, with what the clock would have
    // given: the same seed leaves the same career, skipped or watched.
    void pularDaOsMesmosResultados() {
        std::vector<uint8_t> carreiras[2];
        int tiques[2] = {0, 0};
        for (int pula = 0; pula < 2; ++pula) {
            QVERIFY(teste::criacarreira(1).ok);
            diadeliga();
            carreira().estado.opvelocidade = 1;
            carreira().estado.opnhvelocidade = 1;
            carreira().estado.opsom = 0;
            ui::TelaDiaJogo t;
            t.poePausaFinal(0);
            t.show();
            t.inicia();
            QVERIFY(!t.botaoPular()->isHidden() && t.botaoPular()->isEnabled());
            if (pula) {
                // From the middle of the first group, the clock running.
                QTRY_VERIFY(t.tiques() >= 5);
                if (!qEnvironmentVariableIsEmpty("Q12_TELAS"))
                    t.grab().save(qEnvironmentVariable("Q12_TELAS") + "/diajogo-pular.png");
                t.botaoPular()->click();
                QVERIFY(t.diaEncerrado());  // no waiting
                QVERIFY(!t.relogioTimer()->isActive());
                QCOMPARE(t.rotuloRelogio()->text(), QString("Fim de Jogo"));
            } else {
                QTRY_VERIFY_WITH_TIMEOUT(t.diaEncerrado(), 60000);
            }
            QCOMPARE(estadodia().fase, FaseDia::fimdia);
            tiques[pula] = t.tiques();
            carreiras[pula] = serializajogo(carreira());
            QVERIFY(t.close());
        }
        QCOMPARE(tiques[1], tiques[0]);
        QVERIFY(!carreiras[0].empty());
        QVERIFY(carreiras[1] == carreiras[0]);
    }

    void minutosEIntervalo() {
        QVERIFY(teste::criacarreira(1).ok);
        diadeliga();
        ui::TelaDiaJogo t;
        t.show();
        abre_dia(&t);
        QCOMPARE(proximo_grupo(), FaseDia::relogio);
        // Stepped by hand: the timer never runs here.
        QStringList minutos;
        QString intervalo;
        for (int n = 1; n <= 190; ++n) {
            t.passo();
            QVERIFY(!t.relogioTimer()->isActive() || n < 190);
            t.relogioTimer()->stop();
            if (n == 1) QCOMPARE(t.rotuloRelogio()->text(), QString("1º tempo"));
            if (n == 90) QCOMPARE(t.barra()->valor(), 45);
            if (n == 93) {
                intervalo = t.rotuloRelogio()->text();
                QCOMPARE(t.barra()->valor(), 0);  // the gauge starts again
            }
            if (n == 94) minutos << t.rotuloMinuto()->text();
            if (n == 182) QCOMPARE(t.rotuloRelogio()->text(), QString("Acréscimos"));
        }
        QCOMPARE(intervalo, QString("2º tempo"));
        QCOMPARE(minutos, QStringList{"1'"});
        QCOMPARE(t.rotuloRelogio()->text(), QString("Fim de Jogo"));
        QVERIFY(!t.relogioTimer()->isActive());
        // Another tick after the whistle changes nothing.
        t.passo();
        QCOMPARE(t.tiques(), 190);
        // Alt+F4 is swallowed until the day ends.
        QVERIFY(!t.close());
        QCOMPARE(proximo_grupo(), FaseDia::fimdia);
    }

    void cliqueNoJogoMostraSeusLances() {
        QVERIFY(teste::criacarreira(1).ok);
        diadeliga();
        carreira().estado.opintervalo = 0;
        ui::TelaDiaJogo t;
        t.show();
        abre_dia(&t);
        QCOMPARE(proximo_grupo(), FaseDia::relogio);
        for (int n = 1; n <= 150; ++n) {
            t.passo();
            t.relogioTimer()->stop();
        }
        // The row with the most events so far.
        ui::LinhaJogo* linha = nullptr;
        for (auto* l : t.linhas())
            if (l && (!linha || lancesdojogo(l->jogo()).size() > lancesdojogo(linha->jogo()).size())) linha = l;
        QVERIFY(linha);
        const std::vector<lance_> ls = lancesdojogo(linha->jogo());
        QVERIFY(ls.size() >= 2);
        const QStringList esperadas = ui::TelaDiaJogo::textoLances(linha->jogo());
        QCOMPARE(esperadas.size(), static_cast<int>(ls.size()));
        // The row's latest line is the list's last event, minute apart.
        const QString ultimo = linha->textoLance().section(' ', 0, -2);
        QVERIFY2(esperadas.last().endsWith(ultimo), qPrintable(esperadas.last() + " / " + ultimo));
        QStringList vistas;
        QString cabecalho;
        bool relogioparado = false;
        QTimer::singleShot(0, [&] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d) return;
            relogioparado = !t.relogioTimer()->isActive();
            if (auto* lista = d->findChild<QListWidget*>("lances"))
                for (int i = 0; i < lista->count(); ++i) vistas << lista->item(i)->text();
            if (auto* cab = d->findChild<QLabel*>()) cabecalho = cab->text();
            if (!qEnvironmentVariableIsEmpty("Q12_TELAS"))
                d->grab().save(qEnvironmentVariable("Q12_TELAS") + "/diajogo-lances.png");
            d->close();
        });
        t.relogioTimer()->start();
        QTest::mouseClick(linha, Qt::LeftButton);
        QVERIFY(relogioparado);
        QCOMPARE(vistas, esperadas);
        const jogodia_& m = diajogo().jogos[static_cast<size_t>(linha->jogo())];
        QVERIFY2(cabecalho.contains(QString("%1 x %2").arg(m.gols[0]).arg(m.gols[1])), qPrintable(cabecalho));
        QVERIFY(cabecalho.contains(QString("minuto %1'").arg(minutodejogo(150))));
        // The clock goes on after the list is closed.
        QVERIFY(t.relogioTimer()->isActive());
        t.relogioTimer()->stop();
        while (estadodia().fase == FaseDia::relogio) t.passo();
        QCOMPARE(proximo_grupo(), FaseDia::fimdia);
    }

    void teclas() {
        QVERIFY(teste::criacarreira(1).ok);
        diadeliga();
        ui::TelaDiaJogo t;
        t.show();
        abre_dia(&t);
        QCOMPARE(proximo_grupo(), FaseDia::relogio);
        t.passo();
        // F1..F6 set the interval (and the option).
        const int esperados[] = {3000, 2000, 600, 300, 100, 50};
        for (int f = 0; f < 6; ++f) {
            QTest::keyClick(&t, static_cast<Qt::Key>(Qt::Key_F1 + f));
            QCOMPARE(estadodia().intervalo, esperados[f]);
            QCOMPARE(carreira().estado.opvelocidade, esperados[f]);
        }
        QCOMPARE(t.relogioTimer()->interval(), 50);
        // Enter opens the tactics of the human's match, for his own side.
        decisoes_.lados.clear();
        QTest::keyClick(&t, Qt::Key_Return);
        QCOMPARE(decisoes_.lados.size(), size_t(1));
        const jogodia_& m = diajogo().jogos[static_cast<size_t>(decisoes_.lados[0].first)];
        const int lado = decisoes_.lados[0].second;
        QVERIFY(carreira().clubes[static_cast<size_t>(lado == 1 ? m.mandante : m.visitante)].humano);
        QVERIFY(t.relogioTimer()->isActive());
        t.relogioTimer()->stop();
        while (estadodia().fase == FaseDia::relogio) t.passo();
    }

    // A tick that opens a modal screen never lets another tick in.
    void semDoisTiquesDeUmaVez() {
        QVERIFY(teste::criacarreira(1).ok);
        diadeliga();
        carreira().estado.opintervalo = 1;
        ui::TelaDiaJogo t;
        t.show();
        abre_dia(&t);
        QCOMPARE(proximo_grupo(), FaseDia::relogio);
        int dentro = 0, passos = -1;
        decisoes_.durante = [&] {
            // The half-time screen is open: the timer is off and a tick
            // delivered now (a stray timeout) changes nothing.
            ++dentro;
            QVERIFY(!t.relogioTimer()->isActive());
            QVERIFY(t.emTique());
            passos = estadodia().passo;
            t.passo();
            QCOMPARE(estadodia().passo, passos);
        };
        for (int n = 1; n <= 92; ++n) {
            t.passo();
            t.relogioTimer()->stop();
        }
        decisoes_.durante = nullptr;
        QVERIFY(dentro >= 1);
        QCOMPARE(passos, 92);
        QCOMPARE(t.tiques(), 92);
        QCOMPARE(t.rotuloRelogio()->text(), QString("2º tempo"));
        while (estadodia().fase == FaseDia::relogio) {
            t.passo();
            t.relogioTimer()->stop();
        }
    }

    // Two human clubs in one match: each human gets his own side.
    void doisHumanosNoMesmoJogo() {
        QVERIFY(teste::criacarreira(2).ok);
        Carreira& c = carreira();
        const int a = c.estado.clubeshumanos[0], b = c.estado.clubeshumanos[1];
        // Walk to the league day on which they meet.
        bool achou = false;
        while (!achou && c.estado.diaatual < kDiasCalendario) {
            if (c.estado.tipodia == kLiga)
                for (const jogo_& j : c.tabela)
                    if (j.data == c.hoje && !j.jogado && ((j.mandante == a && j.visitante == b) || (j.mandante == b && j.visitante == a)))
                        achou = true;
            if (!achou) {
                preparadiadejogo();
                joga_dia_inteiro();
                posdia();
            }
        }
        QVERIFY(achou);
        preparadiadejogo();
        ui::TelaDiaJogo t;
        t.show();
        abre_dia(&t);
        QCOMPARE(proximo_grupo(), FaseDia::relogio);
        t.passo();
        t.relogioTimer()->stop();
        decisoes_.lados.clear();
        QTest::keyClick(&t, Qt::Key_Space);
        t.relogioTimer()->stop();
        std::vector<int> lados;
        for (auto [j, l] : decisoes_.lados) {
            const jogodia_& m = diajogo().jogos[static_cast<size_t>(j)];
            if ((m.mandante == a || m.mandante == b) && (m.visitante == a || m.visitante == b)) lados.push_back(l);
        }
        QCOMPARE(lados, (std::vector<int>{1, 2}));
        while (estadodia().fase == FaseDia::relogio) {
            t.passo();
            t.relogioTimer()->stop();
        }
    }

    // The manager's own substitution (Enter, then a bench man on) is on his
    // match's row at once.
    void substituicaoDoHumanoNoPlacar() {
        QVERIFY(teste::criacarreira(1).ok);
        diadeliga();
        ui::TelaDiaJogo t;
        t.show();
        QVERIFY(abre_dia(&t));
        QCOMPARE(proximo_grupo(), FaseDia::relogio);
        for (int n = 0; n < 30; ++n) {
            t.passo();
            t.relogioTimer()->stop();
        }
        int sai = 0, entra = 0;
        decisoes_.durante = [&] {
            const auto [j, lado] = decisoes_.lados.back();
            const jogodia_& m = diajogo().jogos[static_cast<size_t>(j)];
            const auto& e = diajogo().escalacoes[static_cast<size_t>(lado == 1 ? m.escmandante : m.escvisitante)];
            // The first man on the pitch for the first man on the bench.
            for (int k = 0; k < 10 && !entra; ++k)
                for (int v = 0; v < 7 && !entra; ++v) {
                    const int fora = e.titulares[k], dentro = e.reservas[v];
                    if (substituicao_manual(j, lado, k, v) >= 0) {
                        sai = fora;
                        entra = dentro;
                    }
                }
            QVERIFY(entra > 0);
        };
        decisoes_.lados.clear();
        QTest::keyClick(&t, Qt::Key_Return);
        decisoes_.durante = nullptr;
        t.relogioTimer()->stop();
        QCOMPARE(decisoes_.lados.size(), size_t(1));
        const ui::LinhaJogo* linha = t.linhas()[static_cast<size_t>(decisoes_.lados[0].first)];
        QVERIFY(linha);
        const auto& js = carreira().jogadores;
        QVERIFY2(linha->textoLance().startsWith("(" + ui::qs(js[static_cast<size_t>(sai)].nome) + ") " +
                                                ui::qs(js[static_cast<size_t>(entra)].nome)),
                 qPrintable(linha->textoLance()));
        QCOMPARE(linha->icone(), QString("i_sub"));
        if (!qEnvironmentVariableIsEmpty("Q12_TELAS"))
            t.grab().save(qEnvironmentVariable("Q12_TELAS") + "/placar-substituicao.png");
        while (estadodia().fase == FaseDia::relogio) {
            t.passo();
            t.relogioTimer()->stop();
        }
    }

    // A board that is not the day's (one refused, one never started) goes
    // away without taking the day's board off the runner.
    void soOPlacarDoDiaSaiDoDia() {
        QVERIFY(teste::criacarreira(1).ok);
        diadeliga();
        ui::TelaDiaJogo a;
        QVERIFY(abre_dia(&a));
        QCOMPARE(proximo_grupo(), FaseDia::relogio);
        a.passo();
        a.relogioTimer()->stop();
        { ui::TelaDiaJogo nunca; }
        QCOMPARE(observadordia(), static_cast<ObservadorDia*>(&a));
        {
            ui::TelaDiaJogo outro;
            outro.inicia();
            QTest::qWait(20);
            QCOMPARE(estadodia().passo, 1);
            QVERIFY(!outro.relogioTimer()->isActive());
        }
        QCOMPARE(observadordia(), static_cast<ObservadorDia*>(&a));
        while (estadodia().fase == FaseDia::relogio) {
            a.passo();
            a.relogioTimer()->stop();
        }
    }

    // The injury dialog and the penalty screen play their sounds.
    void sonsDosDialogos() {
        QVERIFY(teste::criacarreira(1).ok);
        diadeliga();
        ui::registrasons();
        if (!ui::somregistrado("contusao") || !ui::somregistrado("penalty")) QSKIP("sem os sons do jogo");
        carreira().estado.opsom = 1;
        QVERIFY(abre_dia(nullptr));
        QCOMPARE(proximo_grupo(), FaseDia::relogio);
        tique();
        const int j = estadodia().jogoshumanos[0];
        const jogodia_& m = diajogo().jogos[static_cast<size_t>(j)];
        const int lado = carreira().clubes[static_cast<size_t>(m.mandante)].humano ? 1 : 2;
        const auto& esc = diajogo().escalacoes[static_cast<size_t>(lado == 1 ? m.escmandante : m.escvisitante)];
        {
            ui::DialogoContusao d(j, lado, esc.titulares[0]);
            QCOMPARE(ui::ultimosom(), QString("contusao"));
        }
        teste::Respondedor respondedor;
        ui::DecisoesQt q;
        const Penalti p = q.penalti(j, lado, true);
        QVERIFY(p.batedor > 0);
        QVERIFY(p.resultado == 1 || p.resultado == 2);
        QCOMPARE(ui::ultimosom(), QString("penalty"));
        // The penalty is its own screen now, closed early by the responder.
        QCOMPARE(respondedor.dialogos, 1);
        QVERIFY(respondedor.textos.isEmpty());
        while (estadodia().fase == FaseDia::relogio) tique();
    }

    // Forty watched matches: the board's share of a tick.
    void quarentaJogos() {
        QVERIFY(teste::criacarreira(1, 2).ok);
        diadeliga();
        ui::TelaDiaJogo t;
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        abre_dia(&t);
        QCOMPARE(proximo_grupo(), FaseDia::relogio);
        QCOMPARE(estadodia().njogos, 40);
        qint64 somatela = 0, somatique = 0, piorpintura = 0;
        std::vector<qint64> quadro, tiques, pinturas;
        QElapsedTimer p;
        for (int n = 1; n <= 190; ++n) {
            t.passo();
            t.relogioTimer()->stop();
            somatique += t.ultimoTique();
            quadro.push_back(t.ultimaTela());
            tiques.push_back(t.ultimoTique());
            p.start();
            QApplication::processEvents();  // the repaint of the changed rows
            piorpintura = std::max(piorpintura, p.nsecsElapsed() / 1000);
            somatela += p.nsecsElapsed() / 1000;
            pinturas.push_back(p.nsecsElapsed() / 1000);
        }
        QString caros;
        for (size_t i = 0; i < quadro.size(); ++i)
            if (quadro[i] > 300) caros += QString(" n%1:%2us").arg(i + 1).arg(quadro[i]);
        qInfo("ticks whose board work passed 300 us:%s", qPrintable(caros));
        std::sort(quadro.begin(), quadro.end());
        std::sort(tiques.begin(), tiques.end());
        std::sort(pinturas.begin(), pinturas.end());
        qInfo("40 jogos, repintura depois do tique: mediana %lld us, p99 %lld us, máx %lld us", pinturas[95],
              pinturas[188], pinturas[189]);
        qInfo("40 jogos, por tique: quadro mediana %lld us, p99 %lld us, máx %lld us; tique inteiro mediana %lld us, "
              "p99 %lld us",
              quadro[95], quadro[188], quadro[189], tiques[95], tiques[188]);
        qInfo("40 jogos: tique médio %lld us, pior %lld us; quadro no pior tique %lld us; pintura média %lld us, pior %lld us",
              somatique / 190, t.piorTique(), t.piorTela(), somatela / 190, piorpintura);
        QCOMPARE(t.rotuloRelogio()->text(), QString("Fim de Jogo"));
        if (!qEnvironmentVariableIsEmpty("Q12_TELA")) t.grab().save(qEnvironmentVariable("Q12_TELA"));
    }
};

QTEST_MAIN(TesteDiaJogo)
#include "test_diajogo.moc"
