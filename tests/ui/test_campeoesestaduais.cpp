// "Campeões Estaduais ": one row per state final, shown by the controller
// between the last state day and the next day, its "Continuar >>" once.
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "career/ciclo.h"
#include "carreira_ui.h"
#include "competitions/estaduais.h"
#include "competitions/registro.h"
#include "data/enums.h"
#include "career/diadejogo.h"
#include "ui/controlador.h"
#include "ui/tela_campeoesestaduais.h"
#include "ui/tela_hub.h"
#include "ui/ui_texto.h"

using namespace q12;

namespace {

// Ana in the first division with the state championships on, played up to
// the last state day's results.
bool ateafinal() {
    // Fixed seed 2012 makes the draw and the results repeatable. The setup is Brazil only with
    // format 4, the cup off and the state championships on.
    novacarreira();
    semeiafixo(2012);
    varredura() = Varredura{};
    poepastajogo(teste::pastamundo());
    varrecabecalhos();
    OpcoesNovoJogo o;
    o.pais = kBrasil;
    o.paises = {kBrasil};
    o.formato = 4;
    o.copa = false;
    o.estadual = true;
    // An empty string from iniciajogo, and later from escolhetime, means success; any failed step
    // returns false, so the caller can QVERIFY it.
    if (!iniciajogo(o).empty()) return false;
    preparaescolhatimes();
    if (!escolhetime(0, clubesdadivisao(0, 1).front(), "Ana", kBrasil).empty() || !criamundo().ok) return false;
    // Plays to state stage 7, then runs that day by hand; completing it must move the stage to 8.
    if (!teste::jogaate([] { return carreira().estado.etapaestadual == 7; })) return false;
    preparadiadejogo();
    joga_dia_inteiro();
    return carreira().estado.etapaestadual == 8;
}

}  // namespace

class TesteCampeoesEstaduais : public QObject {
    Q_OBJECT
private slots:
    void listaCadaEstadoComPremiosEArtilheiro() {
        Q12_EXIGE_MUNDO();
        QVERIFY(ateafinal());
        // After the final, the day's outcome points to the state champions screen.
        QCOMPARE(posdia().tela, TelaSeguinte::finalestadual);
        const Carreira& c = carreira();
        const auto campeoes = campeoesestaduais();
        QVERIFY(!campeoes.empty());
        ui::TelaCampeoesEstaduais t;
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QVERIFY(t.width() <= 1024 && t.height() <= 768);
        auto* premios = t.findChild<QLabel*>("premios");
        QVERIFY(premios);
        QCOMPARE(premios->text(),
                 QString("Prêmios:Campeão 1 milhão; Vice-campeão: 500 mil; Time do artilheiro: 500 mil."));
        QVERIFY(t.findChild<QLabel*>("titulo")->text().startsWith("Campeões Estaduais "));
        QTableWidget* g = t.tabela();
        QCOMPARE(g->rowCount(), static_cast<int>(campeoes.size()));
        for (int r = 0; r < g->rowCount(); ++r) {
            const CampeaoEstadual& x = campeoes[static_cast<size_t>(r)];
            // The number column is 1-based: row 0 shows "1".
            QCOMPARE(g->item(r, ui::TelaCampeoesEstaduais::kNumero)->text(), QString::number(r + 1));
            QCOMPARE(g->item(r, ui::TelaCampeoesEstaduais::kCampeonato)->text(),
                     "Camp. " + ui::qsutf8(campeonatoestado(x.estado)));
            QCOMPARE(g->item(r, ui::TelaCampeoesEstaduais::kCampeao)->text(),
                     ui::qs(c.clubes[static_cast<size_t>(x.campeao)].nome));
            QCOMPARE(g->item(r, ui::TelaCampeoesEstaduais::kVice)->text(),
                     ui::qs(c.clubes[static_cast<size_t>(x.vice)].nome));
            // Ten group days always bring goals: the scorer with his count.
            QVERIFY(x.artilheiro.jogador > 0);
            const QString art = g->item(r, ui::TelaCampeoesEstaduais::kArtilheiro)->text();
            QVERIFY2(art.startsWith(ui::qs(c.jogadores[static_cast<size_t>(x.artilheiro.jogador)].nome) + " - "),
                     qPrintable(art));
            // One goal reads "<name> - 1 gol"; any other count ends in " gols".
            QVERIFY2(art.endsWith(x.artilheiro.gols == 1 ? " gol" : " gols"), qPrintable(art));
        }
        // Every row can be read without scrolling sideways.
        QVERIFY(g->horizontalScrollBar()->maximum() == 0);
        QSignalSpy continuar(&t, &ui::TelaCampeoesEstaduais::continuar);
        // The second click emits nothing more, so the spy holds exactly one signal.
        t.botaoContinuar()->click();
        t.botaoContinuar()->click();
        QCOMPARE(continuar.count(), 1);
    }

    // The controller puts the screen between the final's results and the
    // next day; "Continuar >>" goes on to Ana's hub.
    void controladorMostraDepoisDaFinal() {
        Q12_EXIGE_MUNDO();
        QVERIFY(ateafinal());
        // Keeps the texts of the messages it answers, so the test can search them for "Demitido".
        teste::Respondedor respondedor;
        ui::Controlador& k = ui::Controlador::instancia();
        k.poeAtrasoLote(60000);
        // The champions screen comes up while the day type is already back to league.
        k.continuar();
        auto* t = qobject_cast<ui::TelaCampeoesEstaduais*>(k.telaAtual());
        QVERIFY(t);
        QCOMPARE(carreira().estado.tipodia, kLiga);
        t->botaoContinuar()->click();
        // The hub appears only after events run, hence the retry.
        QTRY_VERIFY(qobject_cast<ui::TelaHub*>(k.telaAtual()));
        // Nobody was sacked on the way to the hub: the list is empty and no answered text mentions
        // it.
        QVERIFY(carreira().demitidos.empty());
        QVERIFY(respondedor.textos.filter("Demitido").isEmpty());
    }
};

QTEST_MAIN(TesteCampeoesEstaduais)
#include "test_campeoesestaduais.moc"
