// The round results: today's scores, and Enter running posdia exactly once.
#include <QtTest>

#include "career/ciclo.h"
#include "carreira_ui.h"
#include "match/diadejogo.h"
#include "ui/tela_resultados.h"

using namespace q12;

namespace {
// A career whose first match day with the human club was just played.
bool diajogado() {
    if (!teste::criacarreira(1).ok || !teste::jogaatehumano()) return false;
    preparadiadejogo();
    joga_dia_inteiro();
    return true;
}
}  // namespace

class TesteResultados : public QObject {
    Q_OBJECT
private slots:
    void enterChamaPosdia() {
        Q12_EXIGE_MUNDO();
        QVERIFY(diajogado());
        Carreira& c = carreira();
        const int dia = c.estado.diaatual;
        const tdata hoje = c.hoje;
        int jogados = 0;
        for (const jogo_& j : c.tabela) jogados += j.data == hoje && j.jogado;
        QVERIFY(jogados > 0);

        ui::TelaResultados r;
        r.show();
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        QCOMPARE(r.botaoContinuar()->text(), QString("Continuar >>"));
        // All competitions listed: one line per match plus one per competition.
        r.competicoes()->setCurrentIndex(0);
        int linhas = 0;
        for (int i = 0; i < r.grade()->rowCount(); ++i) linhas += r.grade()->columnSpan(i, 0) == 1;
        if (r.competicoes()->itemData(0).toInt() < 0) QCOMPARE(linhas, jogados);
        if (!qEnvironmentVariableIsEmpty("Q12_TELA")) r.grab().save(qEnvironmentVariable("Q12_TELA"));

        int chamadas = 0;
        PosDia p;
        connect(&r, &ui::TelaResultados::continuar, this, [&] {
            ++chamadas;
            p = posdia();
        });
        QTest::keyClick(&r, Qt::Key_Return);
        QCOMPARE(chamadas, 1);
        QVERIFY(c.estado.diaatual > dia);
        QCOMPARE(p.tipo, c.estado.tipodia);
        // A second Enter on the same screen does not run the day again.
        QTest::keyClick(&r, Qt::Key_Enter);
        r.botaoContinuar()->click();
        QCOMPARE(chamadas, 1);
        // Alt+F4 is refused until the controller moves on.
        QVERIFY(!r.close());
        r.liberaFechamento();
        QVERIFY(r.close());
    }

    void autoresDosGolsComMinutos() {
        Q12_EXIGE_MUNDO();
        QVERIFY(diajogado());
        Carreira& c = carreira();
        ui::TelaResultados r;
        r.competicoes()->setCurrentIndex(0);
        // Every goal of every row is under its side's name, with its minute.
        const QRegularExpression minuto("(?<!\\d)\\d+'");
        int gols = 0, comgols = 0;
        for (int i = 0; i < r.grade()->rowCount(); ++i) {
            const QTableWidgetItem* a = r.grade()->item(i, 0);
            if (!a || r.grade()->columnSpan(i, 0) != 1) continue;
            const jogo_& j = c.tabela[static_cast<size_t>(a->data(Qt::UserRole).toInt())];
            const QString casa = a->text().section('\n', 1);
            const QString fora = r.grade()->item(i, 2)->text().section('\n', 1);
            QCOMPARE(static_cast<int>(casa.count(minuto)), j.golsmandante);
            QCOMPARE(static_cast<int>(fora.count(minuto)), j.golsvisitante);
            gols += j.golsmandante + j.golsvisitante;
            comgols += j.golsmandante + j.golsvisitante > 0;
        }
        QVERIFY(gols > 0);
        QVERIFY(comgols > 1);
        if (!qEnvironmentVariableIsEmpty("Q12_TELAS")) {
            r.show();
            QVERIFY(QTest::qWaitForWindowExposed(&r));
            r.grab().save(qEnvironmentVariable("Q12_TELAS") + "/resultados-gols.png");
        }
        r.liberaFechamento();
    }
};

QTEST_MAIN(TesteResultados)
#include "test_resultados.moc"
