/*
 * Checks the human-coach screen against a small career built in init, which Qt Test runs before
 * each test function so every test starts from the same state. A coach that has just been added
 * can be removed. Removing the coach who runs the only club is refused and leaves the table
 * unchanged.
 */
#include <QtTest>

#include "data/estado.h"
#include "ui/tela_tecnicos.h"

class TesteTecnicos : public QObject {
    Q_OBJECT
private slots:
    void init() {
        q12::novacarreira();
        auto& c = q12::carreira();
        c.estado.formato = 2;
        c.estado.pais = 29;
        // Marks every human slot as empty before slot 0 is pointed at coach 0, so only one human
        // row shows at start.
        for (auto& h : c.estado.humanos) h = -1;
        c.clubes.assign(1, q12::clubevazio());
        c.clubes[0].nome.set("Serrano");
        c.tecnicos.assign(7, q12::tecnicovazio());
        c.tecnicos[0].nome.set("Dono");
        c.tecnicos[0].clube = 0;
        c.tecnicos[0].humano = 1;
        c.estado.humanos[0] = 0;
    }

    void seisHumanosDesabilitaAdicionar() {
        q12::ui::TelaTecnicos t;
        QCOMPARE(t.windowTitle(), QString("Técnicos Humanos:"));
        QCOMPARE(t.tabela()->rowCount(), 1);
        QCOMPARE(t.tabela()->item(0, 2)->text(), QString("Serrano"));
        // Five additions on top of the one existing human give six rows, and at six the add button
        // turns off.
        for (int i = 0; i < 5; ++i) QVERIFY(t.adiciona(QString("Técnico %1").arg(i)));
        QCOMPARE(t.tabela()->rowCount(), 6);
        QVERIFY(!t.botaoAdicionar()->isEnabled());
        // Row 5 is the last coach just added; he has no club, so removal with true succeeds.
        t.tabela()->setCurrentCell(5, 0);
        QVERIFY(t.removeSelecionado(true));
        QVERIFY(t.botaoAdicionar()->isEnabled());
        QCOMPARE(t.tabela()->rowCount(), 5);
    }

    void recusaRemoverComClube() {
        q12::ui::TelaTecnicos t;
        // Row 0 is coach 0, who still has club 0, so removal must fail with the message below.
        t.tabela()->setCurrentCell(0, 0);
        QVERIFY(!t.removeSelecionado(true));
        QCOMPARE(t.ultimaMensagem(), QString("Para remover um técnico antes é necessário demiti-lo do time."));
        QCOMPARE(t.tabela()->rowCount(), 1);
    }
};

QTEST_MAIN(TesteTecnicos)
#include "test_tecnicos.moc"
