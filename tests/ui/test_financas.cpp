// The money screens: the ledger with its chart, the bank loan, the stadium
// with its prices and the expansion, and the hub's cash card following them.
#include <QChart>
#include <QLineSeries>
#include <QtTest>

#include "career/ciclo.h"
#include "carreira_ui.h"
#include "club/estadio.h"
#include "club/financas.h"
#include "club/publico.h"
#include "data/ajudantes.h"
#include "data/enums.h"
#include "ui/tela_estadio.h"
#include "ui/tela_financas.h"
#include "ui/tela_hub.h"

using namespace q12;

namespace {
// Saves a picture of the widget only when Q12_TELAS names a folder and the widget exists.
void foto(QWidget* w, const char* nome) {
    const QByteArray pasta = qgetenv("Q12_TELAS");
    if (!pasta.isEmpty() && w) w->grab().save(QString::fromUtf8(pasta) + "/" + nome + ".png");
}
QString cifrao(int64_t v) { return QString::fromStdString(textocifrao(v)); }
// Raw bytes of the club record and its finance record, plus the number of works as text. Two equal
// snapshots show that none of these changed, which is how the tests check that refused input left
// everything alone.
std::string fotodinheiro(int clube) {
    const Carreira& c = carreira();
    const clube_& cl = c.clubes[static_cast<size_t>(clube)];
    return std::string(reinterpret_cast<const char*>(&cl), sizeof cl) +
           std::string(reinterpret_cast<const char*>(&c.financas[static_cast<size_t>(clube)]), sizeof(financas_)) +
           std::to_string(c.obras.size());
}
}  // namespace

class TesteFinancas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        Q12_EXIGE_MUNDO();
        QVERIFY(teste::criacarreira(1).ok);
        // A few league days: gates and wages on the books. Stop on a league
        // day, where every human has a turn (a cup day may give him none).
        QVERIFY(teste::jogaate([] { return carreira().estado.rodadaliga >= 4 && carreira().estado.tipodia == kLiga; }));
    }

    void livroEGrafico() {
        const Turno t = abrehub();
        QVERIFY(t.humano >= 0);
        // The hub is built so the test can check that its cash label follows the loan and the
        // works. It is released with fechahub and liberaFechamento at the end.
        ui::TelaHub hub(t, nullptr, 60000);
        const int clube = t.clube;
        ui::TelaFinancas f(clube);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The ledger screen must fit a 1024 by 768 display.
        QVERIFY(f.width() <= 1024 && f.height() <= 768);
        // The expected texts come from the same ledger the screen reads: entry 0 holds gates and
        // outflow 2 holds wages, both formatted with the same cifrao helper.
        const Livro l = livrocaixa(clube);
        QVERIFY(l.entradas[0].valor > 0);  // gates after home games
        QCOMPARE(f.valor("Ingressos"), cifrao(l.entradas[0].valor));
        QCOMPARE(f.valor("Salários"), cifrao(l.saidas[2].valor));
        QCOMPARE(f.valor("Entradas"), cifrao(l.totalentradas));
        QCOMPARE(f.valor("Saldo"), cifrao(l.saldo));
        QCOMPARE(f.valor("Dinheiro em caixa"), cifrao(l.caixa));
        // The interest line shows only while a loan is outstanding.
        QVERIFY(!f.mostra("Juros semanais"));
        // One point a day the club has seen, the last one today's cash.
        const int pontos = f.serie()->count();
        QVERIFY(pontos >= 3);
        // The chart plots cash in millions, so 2,500,000 in cash gives a last point of 2.5.
        QCOMPARE(f.serie()->at(pontos - 1).y(), static_cast<double>(l.caixa) / 1e6);
        foto(&f, "financas");

        // The loan from the ledger: the ledger, the chart and the hub follow.
        f.botaoEmprestimo()->click();
        auto* e = f.findChild<ui::TelaEmprestimo*>();
        QVERIFY(e);
        QTRY_VERIFY(e->isVisible());
        foto(e, "emprestimo");
        QVERIFY(!e->botaoPagar()->isEnabled());
        const int64_t teto = tetoemprestimo(carreira().clubes[static_cast<size_t>(clube)].divisao);
        int cliques = 0;
        // Each click borrows one installment until reaching the ceiling disables the button, so a
        // ceiling of five installments stops the loop after 5 clicks. The 20-click cap only stops
        // the loop from running forever.
        while (e->botaoPegar()->isEnabled() && cliques < 20) {
            e->botaoPegar()->click();
            ++cliques;
        }
        QCOMPARE(cliques, static_cast<int>(teto / kParcelaEmprestimo));
        QCOMPARE(e->rotuloEmprestado()->text(), cifrao(teto));
        QCOMPARE(e->rotuloJuros()->text(), cifrao(jurossemanais(clube)));
        QVERIFY(e->botaoPagar()->isEnabled());
        QCOMPARE(f.valor("Empréstimo"), cifrao(teto));
        QVERIFY(f.mostra("Juros semanais"));
        // Borrowed money goes straight into cash, and the ledger, the chart's last point and the
        // hub's label all show the raised figure.
        QCOMPARE(f.valor("Dinheiro em caixa"), cifrao(l.caixa + teto));
        QCOMPARE(f.serie()->at(f.serie()->count() - 1).y(), static_cast<double>(l.caixa + teto) / 1e6);
        QCOMPARE(hub.rotuloCaixa()->text(), QString::fromStdString(textodinheiro(l.caixa + teto)));
        while (e->botaoPagar()->isEnabled()) e->botaoPagar()->click();
        // Paying the loan back at once returns cash to the starting figure and hides the interest
        // line again.
        QCOMPARE(f.valor("Dinheiro em caixa"), cifrao(l.caixa));
        QVERIFY(!f.mostra("Juros semanais"));
        e->close();
        fechahub();
        hub.liberaFechamento();
    }

    // Typed prices the boxes refuse leave the club's prices alone.
    void precosDoEstadio() {
        // The screen edits the first human club's record in place, so `cl` reflects every change
        // it makes.
        const int clube = carreira().estado.clubeshumanos[0];
        clube_& cl = carreira().clubes[static_cast<size_t>(clube)];
        ui::TelaEstadio t(clube);
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QVERIFY(t.titulo()->text().endsWith(" lugares"));
        foto(&t, "estadio");
        QCOMPARE(t.preco(kGeral)->text(), QString::number(cl.precos[kGeral]));
        // The arrows move the price by one and hold at the ends.
        const int32_t antes = cl.precos[kGeral];
        t.sobe(kGeral)->click();
        QCOMPARE(cl.precos[kGeral], antes + 1);
        // poepreco sets the price outside the screen, so atualiza must run before the arrows'
        // enabled states reflect it. At the maximum the up arrow is disabled, and a click leaves
        // the price where it is.
        QVERIFY(poepreco(clube, kGeral, kPrecoMaximo));
        t.atualiza();
        QVERIFY(!t.sobe(kGeral)->isEnabled());
        t.sobe(kGeral)->click();
        QCOMPARE(cl.precos[kGeral], kPrecoMaximo);
        QVERIFY(poepreco(clube, kGeral, 1));
        t.atualiza();
        QVERIFY(!t.desce(kGeral)->isEnabled());
        // The kCamarote price can go down to 0 and its down arrow stops there, while the kGeral
        // down arrow is already disabled at 1.
        QVERIFY(poepreco(clube, kCamarote, 0));
        t.atualiza();
        QVERIFY(!t.desce(kCamarote)->isEnabled());
        // Typed prices out of range or not whole numbers: a message, nothing changes.
        QLineEdit* cadeira = t.preco(kCadeira);
        // Each text replaces the box's contents and is confirmed with Return. "1234567" goes in as
        // "123456" because of the six-character limit, and it is refused all the same.
        for (const char* texto : {"abc", "", "-5", "12a", "1234567", "999999", "101", "4.5"}) {
            const std::string foto0 = fotodinheiro(clube);
            // Clearing the warning first makes sure the startsWith check sees a message raised by
            // this entry and not an older one.
            t.aviso()->clear();
            cadeira->setFocus();
            cadeira->selectAll();
            QTest::keyClick(cadeira, Qt::Key_Delete);
            QTest::keyClicks(cadeira, texto);
            QTest::keyClick(cadeira, Qt::Key_Return);
            QVERIFY2(fotodinheiro(clube) == foto0, texto);
            QVERIFY2(t.aviso()->text().startsWith(QString::fromUtf8("Preço inválido para Cadeira")), texto);
            // After a refusal, the box shows the club's unchanged price again.
            QCOMPARE(cadeira->text(), QString::number(cl.precos[kCadeira]));
        }
        QCOMPARE(cadeira->maxLength(), 6);
        // A good one goes in and clears the message.
        cadeira->selectAll();
        // The earlier selectAll makes "33" replace the restored price instead of being appended to
        // it.
        QTest::keyClicks(cadeira, "33");
        QTest::keyClick(cadeira, Qt::Key_Return);
        QCOMPARE(cl.precos[kCadeira], 33);
        QVERIFY(t.aviso()->text().isEmpty());
    }

    void expansao() {
        const Turno tu = abrehub();
        ui::TelaHub hub(tu, nullptr, 60000);
        const int clube = tu.clube;
        clube_& cl = carreira().clubes[static_cast<size_t>(clube)];
        ui::TelaEstadio t(clube);
        t.show();
        QVERIFY(t.botaoExpandir()->isVisible());
        t.botaoExpandir()->click();
        auto* x = t.findChild<ui::TelaExpansao*>();
        QVERIFY(x);
        QTRY_VERIFY(x->isVisible());
        QVERIFY(x->atual()->text().startsWith("Capacidade atual:G:"));
        QCOMPARE(x->caixa(kGeral)->maxLength(), 6);
        QCOMPARE(x->caixa(kCamarote)->maxLength(), 4);
        // Bad boxes: nothing is quoted, nothing changes.
        const std::string antes = fotodinheiro(clube);
        // Empty, blank, negative, zero and non-numeric sizes produce no quote and no message.
        for (const char* texto : {"abc", "", "-500", " ", "0"}) {
            x->caixa(kArquibancada)->setText(texto);
            x->botaoOrcamento()->click();
            QVERIFY2(!x->botaoIniciar()->isVisible(), texto);
            QCOMPARE(x->mensagem()->text(), QString());
        }
        x->caixa(kArquibancada)->clear();
        QTest::keyClicks(x->caixa(kArquibancada), "1234567");
        QCOMPARE(x->caixa(kArquibancada)->text(), QString("123456"));  // the seventh digit never gets in
        x->botaoOrcamento()->click();
        // A six-digit expansion is refused with the technology message, and nothing in the club
        // changes.
        QCOMPARE(x->mensagem()->text(), QString::fromUtf8(kMsgSemTecnologia));
        QVERIFY(!x->botaoIniciar()->isVisible());
        QVERIFY(fotodinheiro(clube) == antes);
        // A real quote; too little cash first.
        x->caixa(kArquibancada)->setText("1000");
        x->botaoOrcamento()->click();
        QVERIFY(x->botaoIniciar()->isVisible());
        QVERIFY(x->mensagem()->text().startsWith("Custo total da obra, incluindo o custo do projeto inicial: $"));
        foto(x, "expansao");
        const dinheiro caixa = cl.caixa;
        // Cash is cut to 1000 to force the shortage message and is then restored, so the second
        // start pays from the real cash.
        cl.caixa = din(1000);
        x->botaoIniciar()->click();
        QCOMPARE(x->mensagem()->text(), QString::fromUtf8(kMsgSemDinheiroObra));
        QVERIFY(carreira().obras.empty());
        cl.caixa = caixa;
        x->botaoIniciar()->click();
        QTRY_VERIFY(!x->isVisible());
        // Starting the work adds exactly one work and takes its cost, which the finance record
        // books under the stadium, straight from cash.
        QCOMPARE(carreira().obras.size(), size_t{1});
        const int64_t custo = carreira().financas[static_cast<size_t>(clube)].estadio;
        QVERIFY(custo > 100000);
        QCOMPARE(cl.caixa, caixa - din(custo));
        // The hub's cash label already shows the reduced cash with no further refresh.
        QCOMPARE(hub.rotuloCaixa()->text(), QString::fromStdString(textodinheiro(unidades(cl.caixa))));
        // While a work is in progress, the expand button is hidden and the progress text shows in
        // its place.
        QVERIFY(!t.botaoExpandir()->isVisible());
        QVERIFY(t.andamento()->isVisible());
        QVERIFY(t.andamento()->text().startsWith(QString::fromUtf8(kTextoObraAndamento)));
        foto(&t, "estadio-obra");
        fechahub();
        hub.liberaFechamento();
    }
};

QTEST_MAIN(TesteFinancas)
#include "test_financas.moc"
