// One screen at a time: a bouncing Enter on the hub opens one line-up
// screen, and while a day is on the board no request of the controller
// starts another day, opens a hub or runs the day's results twice.
#include <QPointer>
#include <QtTest>

#include "career/ciclo.h"
#include "carreira_ui.h"
#include "data/enums.h"
#include "career/diadejogo.h"
#include "ui/controlador.h"
#include "ui/tela_diajogo.h"
#include "ui/tela_escalacao.h"
#include "ui/tela_hub.h"
#include "ui/tela_resultados.h"

using namespace q12;

namespace {
template <class T>
int visiveis() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<T*>(w) && w->isVisible()) ++n;
    return n;
}
template <class T>
T* aberta() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}
// Key presses as the window system delivers them: to the window that had
// the focus when the key went down (while that window exists), a few
// milliseconds apart.
void enters(QWidget* janela, int vezes) {
    QPointer<QWindow> w = janela->windowHandle();
    for (int i = 0; i < vezes && w; ++i) {
        QTest::keyClick(w, Qt::Key_Return);
        QTest::qWait(5);
    }
}
}  // namespace

class TesteControlador : public QObject {
    Q_OBJECT
private slots:
    void umaTelaDeCadaVez() {
        Q12_EXIGE_MUNDO();
        QVERIFY(teste::criacarreira(2).ok);
        QVERIFY(teste::jogaate([] { return carreira().estado.tipodia == kLiga; }));
        teste::Respondedor respondedor;
        ui::Controlador& k = ui::Controlador::instancia();
        k.poeAtrasoLote(60000);
        k.poePausaFinal(0);
        Carreira& c = carreira();
        // Slow enough that the board is still on while it is tested.
        c.estado.opvelocidade = 20;
        c.estado.opnhvelocidade = 20;
        c.estado.opintervalo = 0;

        // Three Enters on the hub: one line-up screen, the hub hidden.
        k.abreHub();
        auto* hub = qobject_cast<ui::TelaHub*>(k.telaAtual());
        QVERIFY(hub);
        QVERIFY(QTest::qWaitForWindowActive(hub));
        hub->botaoEscalar()->setFocus();
        enters(hub, 3);
        QTest::qWait(50);
        QCOMPARE(visiveis<ui::TelaEscalacao>(), 1);
        QVERIFY(!hub->isVisible());
        // "<< Administrar Time " brings the same hub back, and again one screen.
        auto* e = aberta<ui::TelaEscalacao>();
        e->poeSilencioso(true);
        e->administrar();
        QTRY_VERIFY(hub->isVisible());
        QCOMPARE(visiveis<ui::TelaEscalacao>(), 0);
        QVERIFY(QTest::qWaitForWindowActive(hub));
        hub->botaoEscalar()->setFocus();
        enters(hub, 3);
        QTest::qWait(50);
        QCOMPARE(visiveis<ui::TelaEscalacao>(), 1);

        // Both humans confirm; the day goes on the board.
        for (int vez = 0; vez < 2; ++vez) {
            QTRY_VERIFY(aberta<ui::TelaEscalacao>() || aberta<ui::TelaHub>());
            if (auto* h = aberta<ui::TelaHub>()) h->botaoEscalar()->click();
            QTRY_VERIFY(aberta<ui::TelaEscalacao>());
            QPointer<ui::TelaEscalacao> esc = aberta<ui::TelaEscalacao>();
            esc->poeSilencioso(true);
            if (esc->jogar() < 0) QVERIFY(k.jogaIncompleto(false));
            QTRY_VERIFY(!esc || !esc->isVisible());
        }
        QTRY_VERIFY(aberta<ui::TelaDiaJogo>());
        QWidget* placar = k.telaAtual();
        QVERIFY(qobject_cast<ui::TelaDiaJogo*>(placar));
        QVERIFY(diaaberto());

        // While it runs: no second day, no hub, no results processed.
        const int dia = c.estado.diaatual;
        k.abreDiaJogo();
        k.abreHub();
        k.continuar();
        QCOMPARE(k.telaAtual(), placar);
        QCOMPARE(visiveis<ui::TelaDiaJogo>(), 1);
        QCOMPARE(visiveis<ui::TelaHub>(), 0);
        QCOMPARE(c.estado.diaatual, dia);

        // The results: three Enters process the day once.
        QTRY_VERIFY_WITH_TIMEOUT(aberta<ui::TelaResultados>(), 120000);
        QCOMPARE(k.dias(), 1);
        // The day after, as one posdia finds it (free days without a
        // friendly and the call-up day are passed over).
        int proximo = dia + 1;
        auto passa = [&](int d) {
            const int t = c.dia(d).tipo;
            return t == kConvocacao || (t <= 0 && !(t == kLivre && temamistoso(c.dia(d).data)));
        };
        while (proximo < kDiasCalendario && passa(proximo)) ++proximo;
        auto* r = aberta<ui::TelaResultados>();
        QVERIFY(QTest::qWaitForWindowActive(r));
        enters(r, 3);
        QTRY_VERIFY(!aberta<ui::TelaResultados>());
        QTest::qWait(50);
        QCOMPARE(c.estado.diaatual, proximo);
        QCOMPARE(k.dias(), 1);
        QVERIFY(!diaaberto());
    }
};

QTEST_MAIN(TesteControlador)
#include "test_controlador.moc"
