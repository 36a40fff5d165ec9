// The match report from the round results and the fixtures screen, the team
// of the round and "Bola de Ouro" filling up, the referee on the hub.
#include <QChart>
#include <QLineSeries>
#include <QProgressBar>
#include <QtTest>

#include "career/ciclo.h"
#include "carreira_ui.h"
#include "data/enums.h"
#include "match/arbitros.h"
#include "career/diadejogo.h"
#include "match/sumulas.h"
#include "ui/tela_hub.h"
#include "ui/tela_resultados.h"
#include "ui/tela_sumula.h"
#include "ui/tela_tabelajogos.h"

using namespace q12;

namespace {
// Returns the first visible top-level window of type T, or null; used with QTRY_VERIFY to wait for
// a screen opened by a click.
template <class T>
T* aberta() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}
// Processing events right after the closes lets them take effect before the next slot starts.
void fechatudo() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QApplication::processEvents();
}
// Saves a PNG only when Q12_TELAS is set; a null widget is skipped, and unlike the size-checked
// screenshots elsewhere, no size is checked.
void foto(QWidget* w, const char* nome) {
    const QByteArray pasta = qgetenv("Q12_TELAS");
    if (!pasta.isEmpty() && w) w->grab().save(QString::fromUtf8(pasta) + "/" + nome + ".png");
}
// Stop condition for jogaate: a league day on which the human's club has a match.
bool diadeligacomhumano() {
    return carreira().estado.tipodia == kLiga && humanojoganodia(kLiga);
}
int humano() { return carreira().estado.clubeshumanos[0]; }
}  // namespace

class TesteSumula : public QObject {
    Q_OBJECT
private slots:
    // Runs once for the whole class. Every later slot reads this one played league day, and
    // timeDaRodadaEBolaDeOuroEnchem closes it with posdia before playing more, so the slots depend
    // on their order.
    void initTestCase() {
        Q12_EXIGE_MUNDO();
        QVERIFY(teste::criacarreira(1).ok);
        QVERIFY(teste::jogaate(diadeligacomhumano));
        preparadiadejogo();
        joga_dia_inteiro();
    }
    void cleanup() { fechatudo(); }

    // The human's match of the day, from the round results, with ratings,
    // substitutions and the chart.
    void relatorioDosResultados() {
        ui::TelaResultados r;
        r.show();
        int linha = -1;
        // Looks for the grid row holding the human's match; partidadalinha gives -1 for rows that
        // are not matches, and those are skipped.
        for (int i = 0; i < r.grade()->rowCount() && linha < 0; ++i) {
            const int p = r.partidadalinha(i);
            if (p < 0) continue;
            const jogo_& j = carreira().tabela[static_cast<size_t>(p)];
            if (j.mandante == humano() || j.visitante == humano()) linha = i;
        }
        QVERIFY(linha >= 0);
        QVERIFY(!r.botaoSumula()->isEnabled());
        r.grade()->selectRow(linha);
        QVERIFY(r.botaoSumula()->isEnabled());
        r.botaoSumula()->click();
        ui::TelaSumula* t = nullptr;
        QTRY_VERIFY((t = aberta<ui::TelaSumula>()) != nullptr);
        const Carreira& c = carreira();
        // The report screen's sumula() indexes `c.sumulas`; the score label must start with, for
        // example, "2  x  1" for a 2-1 home win.
        const sumula_& f = c.sumulas[static_cast<size_t>(t->sumula())];
        QVERIFY(f.mandante == humano() || f.visitante == humano());
        QVERIFY(t->placar()->text().startsWith(QString("%1  x  %2").arg(f.golsmandante).arg(f.golsvisitante)));
        int substituidos = 0;
        // Counts the substitutions that belong to this report.
        for (const substituido_& x : c.substituidos) substituidos += x.sumula == t->sumula();
        int linhassub = 0;
        // For each side, every rating is "s/n" or in (0, 10]. Rows whose name starts with "↳ " are
        // players coming on and carry a minute/half mark such as "67/2º "; all other rows are the
        // 11 starters.
        for (int lado = 0; lado < 2; ++lado) {
            QTableWidget* g = t->escalacao(lado);
            int titulares = 0;
            for (int i = 0; i < g->rowCount(); ++i) {
                const QString nota = g->item(i, 2)->text();
                QVERIFY2(nota == "s/n" || (nota.toDouble() > 0 && nota.toDouble() <= 10), qPrintable(nota));
                if (g->item(i, 1)->text().startsWith(QString::fromUtf8("↳ "))) {
                    ++linhassub;
                    QVERIFY(g->item(i, 1)->text().contains(QRegularExpression(QString::fromUtf8("\\d+/[12]º "))));
                } else {
                    ++titulares;
                }
            }
            QCOMPARE(titulares, 11);
        }
        QCOMPARE(linhassub, substituidos);
        // Two sides, shots and goals each; the shot lines climb to the totals.
        const auto series = t->grafico()->series();
        QCOMPARE(series.size(), 4);
        for (int lado = 0; lado < 2; ++lado) {
            // Series lado*2 is that side's shots line. Its last y must equal the number of nonzero
            // entries in `finalizacoespassos`, that is, the line adds up one per recorded shot.
            auto* chutes = qobject_cast<QLineSeries*>(series[lado * 2]);
            QVERIFY(chutes);
            int registrados = 0;
            for (uint8_t p : f.finalizacoespassos[lado]) registrados += p > 0;
            QCOMPARE(static_cast<int>(chutes->points().last().y()), registrados);
            QVERIFY(registrados > 0);
        }
        // Row 0, column 0 of the numbers table is the home possession from possemandante, shown
        // with a percent sign.
        QCOMPARE(t->numeros()->item(0, 0)->text(), QString("%1%").arg(possemandante(f)));
        QVERIFY(!t->botaoTimeDaSemana()->isHidden());
        foto(t, "sumula");
        t->botaoTimeDaSemana()->click();
        ui::TelaTimeDaRodada* tr = nullptr;
        QTRY_VERIFY((tr = aberta<ui::TelaTimeDaRodada>()) != nullptr);
        // Only one round has been played, so the round picker has one entry.
        QCOMPARE(tr->rodadas()->count(), 1);
        QVERIFY(!tr->nome(1).isEmpty());  // two keepers per match played: slot 1 filled
        foto(tr, "timedarodada");
    }

    void relatorioDaTabelaDeJogos() {
        ui::TelaTabelaJogos t;
        t.show();
        // It opens on the next round; the played one is a step back.
        int linha = -1;
        // The screen opens on the next round, so it steps back up to three times until some row's
        // column-0 item carries UserRole data, which marks a match whose report a double-click
        // opens.
        for (int volta = 0; volta < 3 && linha < 0; ++volta) {
            for (int i = 0; i < t.grade()->rowCount() && linha < 0; ++i) {
                const QTableWidgetItem* it = t.grade()->item(i, 0);
                if (it && it->data(Qt::UserRole).isValid()) linha = i;
            }
            if (linha < 0) t.anterior()->click();
        }
        QVERIFY(linha >= 0);
        // Emitting the signal directly stands in for a real double-click on column 1.
        emit t.grade()->cellDoubleClicked(linha, 1);
        QTRY_VERIFY(aberta<ui::TelaSumula>() != nullptr);
    }

    // A few rounds later both screens have filled up.
    void timeDaRodadaEBolaDeOuroEnchem() {
        // posdia ends the day played in initTestCase. The loop plays four more league days, with
        // posdia after each, so `rodadas` ends at 5.
        posdia();
        int rodadas = 1;
        for (; rodadas < 5; ++rodadas) {
            QVERIFY(teste::jogaate([] { return carreira().estado.tipodia == kLiga; }));
            preparadiadejogo();
            joga_dia_inteiro();
            posdia();
        }
        ui::TelaTimeDaRodada t;
        // One picker entry per round played, and it opens on the latest one, "5ª rodada".
        QCOMPARE(t.rodadas()->count(), rodadas);
        QCOMPARE(t.rodadas()->currentText(), QString::fromUtf8("%1ª rodada").arg(rodadas));
        QVERIFY(!t.nome(1).isEmpty());
        ui::TelaBolaDeOuro b;
        b.show();
        // The country picker's data is an index into `carreira().paises`; the division picker has
        // one entry per division of that country.
        const pais_& p = carreira().paises[static_cast<size_t>(b.paises()->currentData().toInt())];
        QCOMPARE(b.divisoes()->count(), p.ndivisoes);
        QVERIFY(b.painel(7)->rowCount() > 0);
        QVERIFY(b.painel(7)->rowCount() <= 10);
        for (int k = 0; k < 8; ++k) QVERIFY(b.painel(k)->rowCount() <= 10);
        // Averages are listed best first.
        for (int i = 1; i < b.painel(7)->rowCount(); ++i)
            QVERIFY(b.painel(7)->item(i - 1, 3)->text().toDouble() >= b.painel(7)->item(i, 3)->text().toDouble());
        foto(&b, "boladeouro");
    }

    void hubMostraArbitroERankings() {
        QVERIFY(teste::jogaatehumano());
        // abrehub gives the human's turn, and fechahub further down closes that same turn.
        const Turno tv = abrehub();
        QVERIFY(tv.humano >= 0);
        ui::TelaHub h(tv, nullptr, 60000);
        h.show();
        QVERIFY(!h.rotuloArbitro()->isHidden());
        // The club's referee must be named on the hub label after "Árbitro: ".
        const arbitro_* a = arbitrodoclube(tv.clube);
        QVERIFY(a);
        QVERIFY(h.rotuloArbitro()->text().contains(QString::fromUtf8("Árbitro: ") + QString::fromStdString(nomearbitro(*a))));
        QVERIFY(h.acao("Time da Rodada")->isEnabled());
        QVERIFY(h.acao("Bola de Ouro")->isEnabled());
        foto(&h, "hub-arbitro");
        ui::DialogoArbitro d(*a);
        QCOMPARE(d.windowTitle(), QString::fromUtf8("Árbitro"));
        // The dialog's progress bars are found by object name and show the referee's `tecnica` and
        // `rigor` values.
        QCOMPARE(d.findChild<QProgressBar*>("tecnica")->value(), a->tecnica);
        QCOMPARE(d.findChild<QProgressBar*>("rigor")->value(), a->rigor);
        fechahub();
        h.liberaFechamento();
    }
};

QTEST_MAIN(TesteSumula)
#include "test_sumula.moc"
