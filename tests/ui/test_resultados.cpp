// The round results: today's scores, and Enter running posdia exactly once.
#include <QSignalSpy>
#include <QtTest>

#include "career/ciclo.h"
#include "carreira_ui.h"
#include "competitions/registro.h"
#include "data/ajudantes.h"
#include "data/cores.h"
#include "data/enums.h"
#include "career/diadejogo.h"
#include "ui/tela_classificacao.h"
#include "ui/tela_diajogo.h"
#include "ui/tela_resultados.h"
#include "ui/tela_tabelajogos.h"
#include "ui/ui_texto.h"

using namespace q12;

namespace {

// Ana in Brazil's first division, Bia in Argentina's second.
bool doispaises(int& ana, int& bia) {
    novacarreira();
    semeiafixo(2012);
    varredura() = Varredura{};
    poepastajogo(teste::pastamundo());
    varrecabecalhos();
    OpcoesNovoJogo o;
    o.pais = kBrasil;
    o.paises = {11, kBrasil};
    o.nhumanos = 2;
    o.formato = 4;
    if (!iniciajogo(o).empty()) return false;
    preparaescolhatimes();
    const Carreira& c = carreira();
    if (c.paises.size() != 2 || c.paises[0].pais != 11) return false;
    const std::vector<int> br = clubesdadivisao(1, 1), ar = clubesdadivisao(0, 2);
    if (br.empty() || ar.empty()) return false;
    ana = br[0];
    bia = ar[0];
    return escolhetime(0, ana, "Ana", kBrasil).empty() && escolhetime(1, bia, "Bia", 11).empty() && criamundo().ok;
}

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
    // Each human, on his turn, finds his own division first.
    void abreNaDivisaoDoHumanoDaVez() {
        Q12_EXIGE_MUNDO();
        int ana = -1, bia = -1;
        QVERIFY(doispaises(ana, bia));
        Carreira& c = carreira();
        QVERIFY(teste::jogaate([] { return carreira().estado.tipodia == kLiga; }));
        preparadiadejogo();
        joga_dia_inteiro();
        struct Caso {
            int clube, pais, divisao;
        };
        // One page for each human, in turn order, whoever set his line-up last;
        // the last "Continuar >>" ends the day, once.
        c.estado.clubeatual = bia;
        ui::TelaResultados r;
        QSignalSpy fim(&r, &ui::TelaResultados::continuar);
        for (const Caso& k : {Caso{ana, kBrasil, 1}, Caso{bia, 11, 2}}) {
            QCOMPARE(r.vez()->text(), k.clube == ana ? QString("Vez de Ana") : QString("Vez de Bia"));
            QVERIFY(!r.vez()->isHidden());
            QCOMPARE(r.competicoes()->currentData().toInt(), achacompeticao(kLiga, k.pais, k.divisao));
            bool achou = false;
            for (int i = 0; i < r.grade()->rowCount(); ++i) {
                const QTableWidgetItem* it = r.grade()->item(i, 0);
                if (!it || r.grade()->columnSpan(i, 0) > 1) continue;
                const jogo_& j = c.tabela[static_cast<size_t>(it->data(Qt::UserRole).toInt())];
                achou = achou || j.mandante == k.clube || j.visitante == k.clube;
                // Every club fixture drew a crowd and a gate; the screen shows both.
                QVERIFY(j.publico > 0 && j.renda > 0);
                QCOMPARE(r.grade()->item(i, 3)->text(), ui::qsutf8(formatonumero(j.publico)));
                QCOMPARE(r.grade()->item(i, 4)->text(), ui::qsutf8(textodinheiro(j.renda)));
                QVERIFY(!r.grade()->isColumnHidden(3) && !r.grade()->isColumnHidden(4));
            }
            QVERIFY(achou);
            QCOMPARE(fim.count(), 0);
            r.botaoContinuar()->click();
        }
        QCOMPARE(fim.count(), 1);
        r.botaoContinuar()->click();
        QCOMPARE(fim.count(), 1);
        posdia();

        // The fixtures open on the human's country and the round to be played.
        QVERIFY(c.estado.rodadaliga == 2 && c.estado.turnoliga == 1);
        for (const Caso& k : {Caso{ana, kBrasil, 1}, Caso{bia, 11, 2}}) {
            c.estado.clubeatual = k.clube;
            ui::TelaTabelaJogos t;
            QCOMPARE(t.local()->currentText(), ui::qsutf8(nomepais(k.pais)));
            QCOMPARE(t.cabecalho()->text(), QString("2ª rodada - 1º turno"));
            t.rodadas()->setCurrentIndex(0);
            // Played rounds: scores with their attendance, never a 0.
            bool jogado = false;
            for (int i = 0; i < t.grade()->rowCount(); ++i)
                if (t.grade()->columnSpan(i, 0) == 1 && t.grade()->item(i, 1)->text() != "x") {
                    jogado = true;
                    QVERIFY(t.grade()->item(i, 3));
                    QVERIFY(!t.grade()->item(i, 3)->text().isEmpty() && t.grade()->item(i, 3)->text() != "0");
                }
            QVERIFY(jogado);
            // The tables open on his division with his club in its colours.
            ui::TelaClassificacao tc;
            QCOMPARE(tc.titulosTabelas()[0]->text(), QString("%1ª divisão").arg(k.divisao));
            const auto* m = static_cast<const ui::ModeloClassificacao*>(tc.tabelas()[0]->model());
            QColor fundo, texto;
            ui::coresclube(k.clube, fundo, texto);
            int linhas = 0;
            for (int i = 0; i < m->rowCount(); ++i)
                if (m->linhas()[static_cast<size_t>(i)].clube == k.clube) {
                    ++linhas;
                    QCOMPARE(m->data(m->index(i, ui::ModeloClassificacao::kClube), Qt::BackgroundRole).value<QColor>(), fundo);
                }
            QCOMPARE(linhas, 1);
        }
    }

    // The generator's colours read well on every club of the default world, and
    // the screens' pair reads well on every club of a career.
    void coresLegiveisNoMundoPadrao() {
        Q12_EXIGE_MUNDO();
        QVERIFY(teste::criacarreira(1).ok);
        varrecabecalhos();  // the career let its scan go
        QVERIFY(varredura().cabecalhos.size() > 1000);
        int ruins = 0;
        for (const cabecalho_& h : varredura().cabecalhos) ruins += razaocontraste(h.corfundo, h.cortexto) < kContrasteMinimo;
        QCOMPARE(ruins, 0);
        auto rgb = [](const QColor& q) { return static_cast<cor_>(q.red() | (q.green() << 8) | (q.blue() << 16)); };
        Carreira& c = carreira();
        QVERIFY(!c.clubes.empty());
        c.clubes[0].cortexto = c.clubes[0].corfundo;  // a foreign file with one colour
        for (size_t i = 0; i < c.clubes.size(); ++i) {
            QColor fundo, texto;
            ui::coresclube(static_cast<int>(i), fundo, texto);
            QVERIFY2(razaocontraste(rgb(fundo), rgb(texto)) >= kContrasteMinimo, qPrintable(QString::number(i)));
        }
    }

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
