// The hub: its eleven menu entries, their states and keys, Alt+F4, and the
// second batch of daily steps bound to the turn it was set for.
#include <QMenuBar>
#include <QStatusBar>
#include <QtTest>

#include "career/ciclo.h"
#include "carreira_ui.h"
#include "data/enums.h"
#include "match/escalacao.h"
#include "ui/tela_amistoso.h"
#include "ui/tela_busca.h"
#include "ui/tela_caixa.h"
#include "ui/tela_clube.h"
#include "ui/tela_transferencias.h"
#include "ui/tela_classificacao.h"
#include "ui/tela_fimtemporada.h"
#include "ui/tela_historia.h"
#include "ui/tela_hub.h"
#include "ui/tela_opcoes.h"
#include "ui/tela_tabelajogos.h"

using namespace q12;

namespace {
template <class T>
T* aberta() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}

void fechatudo() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!qobject_cast<ui::TelaHub*>(w)) w->close();
    QApplication::processEvents();
}

void foto(QWidget* w, const char* nome) {
    const QByteArray pasta = qgetenv("Q12_TELAS");
    if (!pasta.isEmpty() && w) w->grab().save(QString::fromUtf8(pasta) + "/" + nome + ".png");
}

// Shortcuts reach only the active window.
void tecla(ui::TelaHub& h, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    h.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h));
    QTest::keyClick(&h, k, m);
}
}  // namespace

class TesteHub : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        Q12_EXIGE_MUNDO();
        QVERIFY(teste::criacarreira(2).ok);
        // A league day: both humans' clubs play.
        QVERIFY(teste::jogaate([] { return carreira().estado.tipodia == kLiga; }));
    }
    void cleanup() { fechatudo(); }

    void entradasDoMenu() {
        const Turno t = abrehub();
        QVERIFY(t.humano >= 0);
        ui::TelaHub h(t, nullptr, 60000);
        QStringList textos;
        for (QAction* a : h.entradas()) textos << a->text();
        QCOMPARE(textos, QStringList({"Opções", "Tabela de jogos", "Finanças", "Tabela de classificação - F5", "Estádio",
                                      "Ver todos os times", "Procurar jogador", "Ranking de técnicos", "Campeões",
                                      "Artilheiros", "Rankings"}));
        QCOMPARE(h.menuBar()->actions().size(), 11);
        for (QAction* a : h.entradas()) QVERIFY2(!a->statusTip().isEmpty(), qPrintable(a->text()));

        struct Caso {
            const char* texto;
            bool ativo;
            QKeySequence tecla;
        };
        const Caso casos[] = {
            {"Salvar jogo", true, QKeySequence(Qt::Key_F2)},
            {"Se demitir", true, {}},
            {"Sair do jogo", true, {}},
            {"Sobre o jogo", true, {}},
            {"Jogos do seu time", true, QKeySequence(Qt::Key_F4)},
            {"Tabela Sul-Americana", false, {}},
            {"Jogos Amistosos", true, QKeySequence(Qt::Key_F9)},
            {"Finanças do Time", true, QKeySequence("Ctrl+F")},
            {"Empréstimo bancário", true, {}},
            {"Tabela de classificação - F5", true, QKeySequence(Qt::Key_F5)},
            {"Estádio", true, QKeySequence(Qt::Key_F6)},
            {"Ver todos os times", true, QKeySequence(Qt::Key_F8)},
            {"Procurar jogador", true, {}},
            {"Ranking de Técnicos", true, {}},
            {"Adicionar/Remover ténicos", true, {}},
            {"Últimas contratações de técnicos", true, {}},
            {"Campeões", true, {}},
            {"Artilheiros", true, {}},
            {"Ranking de clubes", true, {}},
            {"Histórico completo de confrontos", true, {}},
            {"Transferências de Jogadores", true, {}},
            {"Time da Rodada", false, {}},
            {"Bola de Ouro", false, {}},
            {"Time do Ano", false, {}},
        };
        for (const Caso& c : casos) {
            QAction* a = h.acao(QString::fromUtf8(c.texto));
            QVERIFY2(a, c.texto);
            QVERIFY2(a->isEnabled() == c.ativo, c.texto);
            QVERIFY2(a->shortcut() == c.tecla, c.texto);
            QVERIFY2(!a->statusTip().isEmpty(), c.texto);
        }
        QAction* tabela = h.acao("Tabela de jogos");
        QVERIFY(tabela && tabela->menu());
        bool achou = false;
        for (QAction* a : tabela->menu()->actions())
            if (a->text() == "Tabela de jogos") {
                achou = true;
                QCOMPARE(a->shortcut(), QKeySequence("Ctrl+T"));
                QVERIFY(a->isEnabled());
            }
        QVERIFY(achou);
        // The cup's bracket shows only with the cup; the continental one with it.
        QCOMPARE(h.acao("Tabela Copa")->isVisible(), carreira().estado.copa != 0);
        QCOMPARE(h.acao("2ª fase - Competições internacionais")->isVisible(), carreira().estado.inter1 != 0);
        fechahub();
        h.liberaFechamento();
    }

    // From the second season on, "Time do Ano" opens the team of the season
    // that ended; what the game does not have yet stays disabled and says so;
    // F7 opens the inbox.
    void entradasDaSegundaTemporada() {
        const Turno t = abrehub();
        Carreira& c = carreira();
        const int temporada = c.estado.temporada;
        c.estado.temporada = 2;
        {
            ui::TelaHub h(t, nullptr, 60000);
            h.show();
            QVERIFY(QTest::qWaitForWindowExposed(&h));
            QAction* timedoano = h.acao("Time do Ano");
            QVERIFY(timedoano && timedoano->isEnabled());
            timedoano->trigger();
            QTRY_VERIFY(aberta<ui::TelaTimeDoAno>());
            fechatudo();
            // The history screens open from their entries.
            QAction* campeoes = h.acao("Campeões");
            QVERIFY(campeoes && campeoes->isEnabled());
            campeoes->trigger();
            QTRY_VERIFY(aberta<ui::TelaCampeoes>());
            fechatudo();
            QAction* ranking = h.acao("Ranking de clubes");
            QVERIFY(ranking && ranking->isEnabled());
            ranking->trigger();
            QTRY_VERIFY(aberta<ui::TelaRankingClubes>());
            QVERIFY(aberta<ui::TelaRankingClubes>()->tabela()->rowCount() > 0);
            foto(aberta<ui::TelaRankingClubes>(), "hub-rankingclubes");
            fechatudo();
            QAction* confrontos = h.acao("Histórico completo de confrontos");
            QVERIFY(confrontos && confrontos->isEnabled());
            confrontos->trigger();
            QTRY_VERIFY(aberta<ui::TelaConfrontos>());
            fechatudo();
            // Every disabled entry tells why.
            for (QAction* a : h.entradas()) {
                QList<QAction*> todas{a};
                if (a->menu()) todas += a->menu()->actions();
                for (QAction* b : todas)
                    if (!b->isEnabled() && !b->isSeparator())
                        QVERIFY2(!b->toolTip().isEmpty() && b->toolTip() != b->text(), qPrintable(b->text()));
            }
            // F7 opens the inbox.
            tecla(h, Qt::Key_F7);
            QTRY_VERIFY(aberta<ui::TelaCaixa>());
            fechatudo();
            fechahub();
            h.liberaFechamento();
        }
        c.estado.temporada = temporada;
    }

    void teclasAbremTelas() {
        const Turno t = abrehub();
        ui::TelaHub h(t, nullptr, 60000);
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        h.activateWindow();
        foto(&h, "hub");
        // The keys line stays clear of the big button, however many keys it lists.
        auto* teclas = h.findChild<QLabel*>("teclas");
        auto* escalar = h.findChild<QPushButton*>("escalar");
        QVERIFY(teclas && escalar);
        const QRect areateclas(teclas->mapTo(&h, QPoint(0, 0)), teclas->sizeHint());
        const QRect areabotao(escalar->mapTo(&h, QPoint(0, 0)), escalar->size());
        QVERIFY2(!areateclas.intersects(areabotao), "keys line under the button");
        tecla(h, Qt::Key_F5);
        QTRY_VERIFY(aberta<ui::TelaClassificacao>());
        fechatudo();
        tecla(h, Qt::Key_F9);
        QTRY_VERIFY(aberta<ui::TelaAmistoso>());
        foto(aberta<ui::TelaAmistoso>(), "hub-amistoso");
        fechatudo();
        tecla(h, Qt::Key_F4);
        QTRY_VERIFY(aberta<ui::TelaJogosTime>());
        QVERIFY(aberta<ui::TelaJogosTime>()->linhas() > 0);
        foto(aberta<ui::TelaJogosTime>(), "hub-jogosdotime");
        fechatudo();
        tecla(h, Qt::Key_J, Qt::ControlModifier);
        QTRY_VERIFY(aberta<ui::TelaJogosTime>());
        fechatudo();
        tecla(h, Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY(aberta<ui::TelaTabelaJogos>());
        fechatudo();
        // The club view opens on the own club.
        tecla(h, Qt::Key_F8);
        QTRY_VERIFY(aberta<ui::TelaClube>());
        QCOMPARE(aberta<ui::TelaClube>()->clube(), t.clube);
        fechatudo();
        h.acao("Procurar jogador")->trigger();
        QTRY_VERIFY(aberta<ui::TelaBusca>());
        fechatudo();
        h.acao("Transferências de Jogadores")->trigger();
        QTRY_VERIFY(aberta<ui::TelaTransferencias>());
        fechatudo();
        h.acao("Artilheiros")->trigger();
        QTRY_VERIFY(aberta<ui::TelaArtilheiros>());
        foto(aberta<ui::TelaArtilheiros>(), "hub-artilheiros");
        fechatudo();
        // The fixtures menu with its entries and their hints.
        QMenu* m = h.acao("Tabela de jogos")->menu();
        m->popup(h.mapToGlobal(QPoint(60, 20)));
        QTRY_VERIFY(m->isVisible());
        foto(m, "hub-menu-jogos");
        m->hide();
        fechatudo();
        // Alt+F4 seen as a key is swallowed (the close button ends the game).
        QTest::keyClick(&h, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(h.isVisible());
        QCOMPARE(h.rotuloClube()->text(), QString::fromStdString(
                                              cp1252_para_utf8(carreira().clubes[static_cast<size_t>(t.clube)].nome.view())));
        QVERIFY(!h.rotuloCaixa()->text().isEmpty());
        // Two humans: the turn's owner is named.
        QVERIFY(h.rotuloVez()->isVisible());
        QCOMPARE(h.rotuloVez()->text(), QString("Vez de Ana"));
        fechahub();
        h.liberaFechamento();
    }

    // F3 opens the options over the hub, showing the career's values; its
    // squad-colour switch asks only the hub that opened it to redraw.
    void f3AbreOpcoes() {
        const Turno t = abrehub();
        ui::TelaHub h(t, nullptr, 60000);
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        tecla(h, Qt::Key_F3);
        QTRY_VERIFY(aberta<ui::TelaOpcoes>());
        ui::TelaOpcoes* o = aberta<ui::TelaOpcoes>();
        QCOMPARE(o->parentWidget(), &h);
        QVERIFY(o->isModal());
        QCOMPARE(o->som()->isChecked(), carreira().estado.opsom != 0);
        QCOMPARE(o->ligas()->count(), static_cast<int>(carreira().paises.size()));
        foto(o, "hub-opcoes");
        o->botaoFechar()->click();
        QTRY_VERIFY(!aberta<ui::TelaOpcoes>());
        fechahub();
        h.liberaFechamento();
    }

    void segundoLoteSoParaSeuTurno() {
        // A hub closed before its timer fires never runs the batch.
        // The batch clears primeirohub when it runs, so the flag shows whether it did.
        carreira().primeirohub = true;
        {
            const Turno t = abrehub();
            auto* h = new ui::TelaHub(t, nullptr, 30);
            h->show();
            fechahub();
            h->liberaFechamento();
            delete h;
        }
        QTest::qWait(120);
        QVERIFY(carreira().primeirohub);

        // The next human's hub runs it once, for his own club; the first
        // hub's timer, still alive, finds its token stale.
        const Turno t1 = abrehub();
        ui::TelaHub h1(t1, nullptr, 80);
        const Turno t2 = proximoturno();
        QVERIFY(t2.humano == 1);
        QVERIFY(t2.lote != t1.lote);
        ui::TelaHub h2(t2, nullptr, 10);
        QTRY_VERIFY(h2.loteExecutado());
        QVERIFY(!carreira().primeirohub);
        QCOMPARE(carreira().estado.clubeatual, t2.clube);
        QTest::qWait(150);
        QVERIFY(!h1.loteExecutado());
        QCOMPARE(lotehub(), uint64_t{0});
        QCOMPARE(h2.rotuloVez()->text(), QString("Vez de Bia"));
        fechahub();
        h1.liberaFechamento();
        h2.liberaFechamento();
    }

    // Ana takes the second club and Bia the first: the turns follow the
    // humans, the human slots follow the clubs. Each hub names its own manager.
    void elencoContaContratosEDisponiveis() {
        const Turno t = abrehub();
        QVERIFY(t.humano >= 0);
        Carreira& c = carreira();
        // Set after the hub's own checks ran: one contract ends in ten days,
        // two have ended, and one player is suspended for the next match.
        std::vector<int> elenco;
        for (size_t i = 1; i < c.jogadores.size(); ++i)
            if (c.jogadores[i].clube == t.clube) {
                c.jogadores[i].fimcontrato = c.hoje + 200;
                elenco.push_back(static_cast<int>(i));
            }
        QVERIFY(elenco.size() >= 4);
        auto J = [&](size_t k) -> jogador_& { return c.jogadores[static_cast<size_t>(elenco[k])]; };
        J(0).fimcontrato = c.hoje + 10;
        J(1).fimcontrato = c.hoje - 1;
        J(2).fimcontrato = c.hoje - 30;
        const int antes = conta_disponiveis(t.clube, kLiga);
        J(3).suspensao[kLiga] = 1;
        ui::TelaHub h(t, nullptr, 60000);
        const QStringList linhas = h.rotuloElenco()->text().split('\n');
        QCOMPARE(linhas.size(), 3);
        QCOMPARE(linhas[1], QString("%1 disponíveis para o próximo jogo").arg(antes - 1));
        QCOMPARE(linhas[2], QString("Contratos: 1 vence em 30 dias, 2 vencidos"));
        foto(&h, "hub-contratos");
        J(3).suspensao[kLiga] = 0;
        fechahub();
        h.liberaFechamento();
    }

    void nomesDosTecnicosPeloClube() {
        QVERIFY(teste::criacarreira(2, 4, true, true).ok);
        QVERIFY(teste::jogaate([] { return carreira().estado.tipodia == kLiga; }));
        const Carreira& c = carreira();
        QVERIFY(c.estado.clubeshumanos[0] > c.estado.clubeshumanos[1]);
        const Turno t1 = abrehub();
        QCOMPARE(t1.humano, 0);
        ui::TelaHub h1(t1, nullptr, 60000);
        QCOMPARE(h1.rotuloVez()->text(), QString("Vez de Ana"));
        QCOMPARE(h1.rotuloTecnico()->text(), QString("Técnico: Ana"));
        foto(&h1, "hub-tecnico-do-clube");
        const Turno t2 = proximoturno();
        QCOMPARE(t2.humano, 1);
        ui::TelaHub h2(t2, nullptr, 60000);
        QCOMPARE(h2.rotuloVez()->text(), QString("Vez de Bia"));
        QCOMPARE(h2.rotuloTecnico()->text(), QString("Técnico: Bia"));
        fechahub();
        h1.liberaFechamento();
        h2.liberaFechamento();
    }
};

QTEST_MAIN(TesteHub)
#include "test_hub.moc"
