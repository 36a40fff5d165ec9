// Leaving the game from the hub: the window's close button and "Sair do
// jogo" both end the program's event loop. A quit that a screen cancels
// would leave the loop running; the watchdog then ends it with 1.
#include <QtTest>
#include <functional>

#include "carreira_ui.h"
#include "data/enums.h"
#include "ui/saida.h"
#include "ui/tela_hub.h"

using namespace q12;

namespace {
// Runs the program's event loop with `acao` queued in it; its exit code.
int rodaprograma(const std::function<void()>& acao) {
    QTimer::singleShot(0, acao);
    QTimer vigia;
    vigia.setSingleShot(true);
    QObject::connect(&vigia, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    vigia.start(20000);
    return QApplication::exec();
}

// The hub of the day on screen, deleted when it closes.
ui::TelaHub* hubnatela() {
    auto* h = new ui::TelaHub(abrehub(), nullptr, 60000);
    h->setAttribute(Qt::WA_DeleteOnClose);
    h->show();
    return h;
}
}  // namespace

class TesteSaida : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        Q12_EXIGE_MUNDO();
        QVERIFY(teste::criacarreira(1).ok);
        QVERIFY(teste::jogaate([] { return carreira().estado.tipodia == kLiga; }));
    }

    void botaoFecharEncerraOJogo() {
        ui::TelaHub* h = hubnatela();
        QVERIFY(QTest::qWaitForWindowExposed(h));
        QPointer<ui::TelaHub> hub = h;
        QCOMPARE(rodaprograma([h] { h->close(); }), 0);
        QVERIFY(ui::saindo());
        QTRY_VERIFY(!hub);
    }

    void sairDoJogoEncerraOJogo() {
        ui::TelaHub* h = hubnatela();
        QVERIFY(QTest::qWaitForWindowExposed(h));
        QPointer<ui::TelaHub> hub = h;
        QAction* sair = h->acao("Sair do jogo");
        QVERIFY(sair && sair->isEnabled());
        QCOMPARE(rodaprograma([sair] { sair->trigger(); }), 0);
        QTRY_VERIFY(!hub);
    }
};

QTEST_MAIN(TesteSaida)
#include "test_saida.moc"
