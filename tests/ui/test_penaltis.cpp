/*
 * Qt tests for the penalty screens: choosing the shoot-out takers, the shoot-out board, a single
 * penalty kicked by or against the human, and the match-day board's tie-break mark. Before each
 * test a new career is built with a fixed seed, a two-club world, club 0 human, sound on and a
 * match prepared. Random draws are queued with poesorteios, so each kick's outcome is known in
 * advance, and cleanup empties that queue. Screen texts are checked against the text templates
 * once the names are filled in. Windows are saved as PNGs only when Q12_TELAS names a folder.
 */
#include <QtTest>

#include "../match/mundinho.h"
#include "carreira_ui.h"
#include "competitions/calendario.h"
#include "data/aleatorio.h"
#include "data/enums.h"
#include "data/estado.h"
#include "career/diadejogo.h"
#include "match/penaltis.h"
#include "ui/dialogo_decisoes_qt.h"
#include "ui/sons.h"
#include "ui/tela_diajogo.h"
#include "ui/tela_penaltis.h"
#include "ui/ui_texto.h"

using namespace q12;

namespace {

// Draw values queued with poesorteios: a G draw makes the kick score and a P draw makes it miss,
// as the shoot-out test relies on.
constexpr int G = 0, P = 2;  // random(3) scripted: scores, misses

// The player's name as the screens show it, used to build the expected texts.
QString nome(int p) { return ui::qs(carreira().jogadores[static_cast<size_t>(p)].nome); }
// The player index that the dialogs keep in each list item's UserRole.
int jogadordoitem(const QListWidget* l, int i) { return l->item(i)->data(Qt::UserRole).toInt(); }

// Whether `texto` is one of `modelos` once the names are put in.
bool entre(const std::vector<const char*>& modelos, const QString& texto, const QString& batedor,
           const QString& goleiro) {
    for (const char* m : modelos) {
        QString s = QString::fromUtf8(m);
        // %1 stands for the taker and %2 for the keeper; passing an empty string for an unused
        // name simply removes its placeholder.
        s.replace("%1", batedor);
        s.replace("%2", goleiro);
        // The screen starts its sentence with a capital letter, so the expected text does too; an
        // empty template is left as is.
        if (!s.isEmpty()) s[0] = s[0].toUpper();
        if (s == texto) return true;
    }
    return false;
}

void salvatela(QWidget& w, const char* arquivo) {
    // Screenshots are optional: without Q12_TELAS the widget is never shown and the test runs
    // without a window.
    if (qEnvironmentVariableIsEmpty("Q12_TELAS")) return;
    w.show();
    // A window that never gets exposed is skipped, not failed.
    if (!QTest::qWaitForWindowExposed(&w)) return;
    w.grab().save(qEnvironmentVariable("Q12_TELAS") + "/" + arquivo);
}

}  // namespace

class TestePenaltis : public QObject {
    Q_OBJECT
private slots:
    // The fixed seed makes every draw that is not queued repeat from run to run; the human flag
    // and sound are set before preparajogo builds the match.
    void init() {
        novacarreira();
        semeiafixo(4321);
        teste::criamundinho(2);
        carreira().clubes[0].humano = 1;
        carreira().estado.opsom = 1;
        ui::registrasons();
        teste::preparajogo(0, 1, true);
    }
    // Clears any queued draws so that one test's leftovers cannot steer the next.
    void cleanup() { poesorteios({}); }

    void selecaoDosBatedores() {
        DisputaPenaltis d = novadisputa(1, 0, 1);
        ui::DialogoBatedores s(d, 1);
        QCOMPARE(s.windowTitle(), QString("Desempate por Penaltis - Seleção dos batedores"));
        int32_t disp[kMaxBatedores];
        // disp receives the eleven available takers in the order the dialog must list them.
        const int n = batedoresdisponiveis(1, 0, disp);
        QCOMPARE(n, 11);
        QCOMPARE(s.disponiveis()->count(), 11);
        for (int i = 0; i < n; ++i) QCOMPARE(jogadordoitem(s.disponiveis(), i), disp[i]);
        // "Next" stays disabled until every available taker has a place in the order.
        QVERIFY(!s.botaoProximo()->isEnabled());
        // ">>" takes the chosen one first...
        s.disponiveis()->setCurrentRow(2);
        s.botaoMove()->click();
        QCOMPARE(s.ordem()->count(), 1);
        QCOMPARE(jogadordoitem(s.ordem(), 0), disp[2]);
        QVERIFY(!s.botaoProximo()->isEnabled());
        // ..."Automático" the rest from the last entry up.
        s.botaoAutomatico()->click();
        QCOMPARE(s.disponiveis()->count(), 0);
        QCOMPARE(s.ordem()->count(), 11);
        // With disp[2] already moved, the other ten fill places 1 to 10 in reverse: disp[10],
        // disp[9], … disp[3], disp[1], disp[0].
        QCOMPARE(jogadordoitem(s.ordem(), 1), disp[10]);
        QCOMPARE(jogadordoitem(s.ordem(), 10), disp[0]);
        QVERIFY(s.botaoProximo()->isEnabled());
        salvatela(s, "penaltis-batedores.png");
        s.botaoProximo()->click();
        // "Next" copies the order on screen into side 0 of the shoot-out.
        QCOMPARE(d.nbatedores[0], 11);
        for (int i = 0; i < 11; ++i) QCOMPARE(d.batedores[0][i], jogadordoitem(s.ordem(), i));
        QVERIFY(s.width() <= 1024 && s.height() <= 768);
    }

    // Closed at once, or with nobody on the pitch: the order is whole and
    // nothing waits for a click that cannot come.
    void selecaoSemEscolha() {
        DisputaPenaltis d = novadisputa(1, 0, 1);
        {
            ui::DialogoBatedores s(d, 1);
            // Rejecting the dialog before any choice still leaves a full order of 11.
            s.reject();
            QCOMPARE(d.nbatedores[0], 11);
        }
        const auto& e = diajogo().escalacoes[static_cast<size_t>(diajogo().jogos[1].escmandante)];
        // Taking every home starter off the pitch leaves nobody to choose, so "Next" is enabled at
        // once and stores zero takers.
        for (int p : e.titulares) carreira().jogadores[static_cast<size_t>(p)].emcampo = 0;
        DisputaPenaltis v = novadisputa(1, 0, 1);
        ui::DialogoBatedores s(v, 1);
        QCOMPARE(s.disponiveis()->count(), 0);
        QVERIFY(s.botaoProximo()->isEnabled());
        s.botaoProximo()->click();
        QCOMPARE(v.nbatedores[0], 0);
    }

    void telaDaDisputa() {
        DisputaPenaltis d = novadisputa(1, 0, 1);
        ui::TelaDisputaPenaltis t(d);
        // A very long interval keeps the screen's timer from kicking, so the test drives every
        // kick itself through chuta().
        t.poeIntervalo(1000000);
        QCOMPARE(t.windowTitle(), QString("Desempate por Penaltis"));
        QCOMPARE(t.placar(1)->text(), QString("0"));
        QCOMPARE(t.placar(2)->text(), QString("0"));
        QVERIFY(!t.botaoContinuar()->isEnabled());
        // 3-0 after round 3: over at once.
        poesorteios({G, P, G, P, G, P});
        int chutes = 0;
        while (t.chuta()) ++chutes;
        QCOMPARE(chutes, 5);  // the sixth kick decides and returns false
        QCOMPARE(d.vencedor, 1);
        QCOMPARE(t.placar(1)->text(), QString("3"));
        QCOMPARE(t.placar(2)->text(), QString("0"));
        QCOMPARE(t.chutes(1)->count(), 3);
        QCOMPARE(t.chutes(2)->count(), 3);
        for (int k = 0; k < 3; ++k) {
            // Each row reads "n. name - Gol" or "n. name - Perdeu", with the taker that
            // batedordavez gives for that side and round.
            QCOMPARE(t.chutes(1)->item(k)->text(),
                     QString("%1. %2 - Gol").arg(k + 1).arg(nome(batedordavez(d, 1, k))));
            QCOMPARE(t.chutes(2)->item(k)->text(),
                     QString("%1. %2 - Perdeu").arg(k + 1).arg(nome(batedordavez(d, 2, k))));
        }
        QCOMPARE(t.resultado()->text(), ui::qs(carreira().clubes[0].nome) + " venceu.");
        QVERIFY(t.botaoContinuar()->isEnabled());
        // Once the shoot-out is decided, further calls kick nothing.
        QVERIFY(!t.chuta());
        salvatela(t, "penaltis-disputa.png");
        QVERIFY(t.width() <= 1024 && t.height() <= 768);
    }

    // The whole shoot-out of a human club through the Qt decisions: both
    // screens open, are closed early, and the tie still has a winner stored.
    void disputaHumanaNaoTrava() {
        adicionajogo(0, 1, 1, carreira().hoje, -1, 1, 0, kMundial);
        // The Respondedor deals with the modal dialogs as they open and counts them in dialogos.
        teste::Respondedor respondedor;
        ui::DecisoesQt q;
        // Decisions go through the Qt dialogs only for this call; resetting to nullptr keeps later
        // code from opening windows.
        poedecisoes(&q);
        const int v = disputa_penaltis(1, 0, 1, 0, ModeloPenaltis::mundial);
        poedecisoes(nullptr);
        QVERIFY(v == 1 || v == 2);
        QCOMPARE(respondedor.dialogos, 2);  // takers, then the shoot-out
        const jogodia_& m = diajogo().jogos[1];
        QCOMPARE(int(m.disputapenaltis), 1);
        // v is 1 or 2, so v - 1 indexes the winner's tally and 2 - v the loser's.
        QVERIFY(m.penaltisdisputa[v - 1] > m.penaltisdisputa[2 - v]);
        QCOMPARE(carreira().tabela[0].penmandante, m.penaltisdisputa[0]);
    }

    void penaltiDoHumano() {
        struct Caso {
            int sorteio, resultado;
            const char* som;
        } casos[] = {{0, 1, "gol"}, {99, 2, "goladv"}};
        for (const auto& c : casos) {
            ui::DialogoPenalti p(1, 1, true);
            // Long intervals stop the timers, so avanca() steps through the phases by hand.
            p.poeIntervalos(1000000, 1000000);
            // The sound is checked only when it is registered.
            if (ui::somregistrado("penalty")) QCOMPARE(ui::ultimosom(), QString("penalty"));
            QCOMPARE(p.lista()->count(), 11);
            // The list opens on the default taker that batedorpenalti gives for this side.
            QCOMPARE(jogadordoitem(p.lista(), p.lista()->currentRow()), batedorpenalti(1, 1));
            p.lista()->setCurrentRow(4);
            const int escolhido = jogadordoitem(p.lista(), 4);
            p.botaoBater()->click();
            // "Bater" is disabled after the first click, so the kick cannot start twice.
            QVERIFY(!p.botaoBater()->isEnabled());
            QVERIFY(entre(ui::textospenalti(true).preparo, p.texto()->text(), nome(escolhido), ""));
            p.avanca();
            QVERIFY(entre(ui::textospenalti(true).corrida, p.texto()->text(), "", ""));
            // The draw is queued just before the step that resolves the kick.
            poesorteios({c.sorteio});
            p.avanca();
            QCOMPARE(p.resultado().batedor, escolhido);
            QCOMPARE(p.resultado().resultado, c.resultado);
            const auto& textos = c.resultado == 1 ? ui::textospenalti(true).gol : ui::textospenalti(true).perdeu;
            QVERIFY2(entre(textos, p.texto()->text(), nome(escolhido), ""), qPrintable(p.texto()->text()));
            if (ui::somregistrado(c.som)) QCOMPARE(ui::ultimosom(), QString(c.som));
            if (c.resultado == 1) salvatela(p, "penalti-humano.png");
            p.avanca();
            QCOMPARE(p.result(), int(QDialog::Accepted));
        }
    }

    void penaltiContraOHumano() {
        // Club 1 (computer) kicks against the human's keeper.
        const int batedor = batedorpenalti(1, 2);
        const int goleiro = goleiropenalti(diajogo().jogos[1].escmandante);
        QVERIFY(batedor > 0 && goleiro > 0);
        for (int sorteio : {0, 99}) {
            ui::DialogoPenalti p(1, 2, false);
            p.poeIntervalos(1000000, 1000000);
            // There is no list when the computer kicks, because the human has no taker to choose.
            QVERIFY(p.lista() == nullptr);
            QVERIFY(entre(ui::textospenalti(false).preparo, p.texto()->text(), nome(batedor), ""));
            p.avanca();
            QVERIFY(entre(ui::textospenalti(false).corrida, p.texto()->text(), "", ""));
            poesorteios({sorteio});
            p.avanca();
            const Penalti r = p.resultado();
            QCOMPARE(r.batedor, batedor);
            // A draw below valorpenalti(taker, keeper) scores; with a value of 70, for example,
            // draw 0 scores and draw 99 misses.
            QCOMPARE(r.resultado, sorteio < valorpenalti(batedor, goleiro) ? 1 : 2);
            const auto& textos = r.resultado == 1 ? ui::textospenalti(false).gol : ui::textospenalti(false).perdeu;
            QVERIFY2(entre(textos, p.texto()->text(), nome(batedor), nome(goleiro)), qPrintable(p.texto()->text()));
            if (r.resultado == 2) salvatela(p, "penalti-contra.png");
        }
    }

    // The board marks the match whose tie goes to penalties.
    void quadroAvisaDesempate() {
        // The day is set to one World match so that the board has a row to mark.
        estadodia().tipo = kMundial;
        estadodia().njogos = 1;
        diajogo().njogos = 1;
        ui::TelaDiaJogo t;
        t.grupo(0, true);
        QVERIFY(t.linhas().size() > 1 && t.linhas()[1] != nullptr);
        t.desempate(1);
        QCOMPARE(t.linhas()[1]->textoLance(), QString("Desempate por Penaltis"));
        QCOMPARE(t.linhas()[1]->icone(), QString());
        QCOMPARE(t.rotuloRelogio()->text(), QString("Desempate por Penaltis"));
        t.desempate(7);  // no such row: nothing breaks
        // Resets the day state so that later tests start from the default.
        estadodia() = EstadoDia{};
    }

    // Closed before "Bater": the chosen taker kicks all the same.
    void penaltiFechadoCedo() {
        ui::DialogoPenalti p(1, 1, true);
        p.lista()->setCurrentRow(6);
        const int escolhido = jogadordoitem(p.lista(), 6);
        poesorteios({0});
        // Closing before "Bater" still resolves the kick with the chosen taker, and the queued
        // draw 0 makes it a goal.
        p.reject();
        QCOMPARE(p.resultado().batedor, escolhido);
        QCOMPARE(p.resultado().resultado, 1);
        // Nobody left on the pitch: no kick, and the screen can be closed.
        for (int k = 0; k < kLugares; ++k)
            carreira().jogadores[static_cast<size_t>(diajogo().escalacoes[0].titulares[k])].emcampo = 0;
        ui::DialogoPenalti vazio(1, 1, true);
        QCOMPARE(vazio.lista()->count(), 0);
        // With no takers the button becomes "Fechar", and clicking it records result 0, meaning no
        // kick was taken.
        QCOMPARE(vazio.botaoBater()->text(), QString("Fechar"));
        vazio.botaoBater()->click();
        QCOMPARE(vazio.resultado().resultado, 0);
    }
};

// Creates the application and runs each slot, with init before it and cleanup after it.
QTEST_MAIN(TestePenaltis)
#include "test_penaltis.moc"
