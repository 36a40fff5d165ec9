// The history screens over a small career written by hand: rankings with
// their three views and country selector, head-to-head rows, totals and bar,
// a club's record with its league line, the champions; each fits 1024x768.
#include <QBarSet>
#include <QChartView>
#include <QLineSeries>
#include <QMenuBar>
#include <QtTest>

#include "competitions/historia.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/tela_historia.h"

using namespace q12;

namespace {

constexpr int kArgentina = 11;

// Four clubs: 0 and 1 Brazilian, 2 Argentinian, 3 Brazilian; club 0 plays
// seasons 1..3 in divisions 2, 1, 1 (promoted after the first).
void criacarreira() {
    novacarreira();
    Carreira& c = carreira();
    c.estado.formato = 4;
    c.estado.pais = kBrasil;
    c.estado.nclubes = 4;
    c.estado.clubeatual = 0;
    c.estado.temporada = 4;
    const char* nomes[4] = {"Alfa", "Beta", "Gama", "Delta"};
    const int paises[4] = {kBrasil, kBrasil, kArgentina, kBrasil};
    c.clubes.resize(4);
    for (int i = 0; i < 4; ++i) {
        clube_& cl = c.clubes[static_cast<size_t>(i)];
        cl.nome.set(nomes[i]);
        cl.estadio.set(std::string("Estadio ") + nomes[i]);
        cl.pais = paises[i];
        cl.tecnico = -1;
    }
    c.tecnicos.resize(1);
    c.tecnicos[0].nome.set("Tecnico Um");
    c.competicoes = {competicao_{0, -1, -1}, competicao_{kLiga, kBrasil, 1}, competicao_{kLiga, kBrasil, 2},
                     competicao_{kCopa, kBrasil, -1}};
    c.clubes[0].pontosranking[kLiga - 1] = 12;
    c.clubes[0].pontosranking[kCopa - 1] = 10;
    c.clubes[0].pontosranking[kEstadual - 1] = 5;
    c.clubes[1].pontosranking[kLiga - 1] = 20;
    c.clubes[2].pontosranking[kInter1 - 1] = 20;
    c.clubes[2].pontosranking[kEstadual - 1] = 0;
    c.clubes[3].pontosranking[kEstadual - 1] = 25;
    c.clubes[0].pontosreputacao = 700;
    c.clubes[0].reputacao = 2;
    c.clubes[1].pontosreputacao = 1200;
    c.clubes[1].reputacao = 3;
    // Results: 0 beats 1 twice, one draw, 1 wins once, plus a match with 3.
    c.confrontos = {{0, 1, 2, 0, 1, kLiga}, {1, 0, 1, 1, 2, kLiga}, {0, 1, 3, 1, 2, kCopa},
                    {1, 0, 2, 0, 3, kLiga}, {0, 3, 1, 0, 3, kLiga}, {1, 0, 0, 1, 3, kLivre}};
    for (const confronto_& x : c.confrontos) {
        if (x.tipo == kLivre) continue;
        auto soma = [&](int cl, int p, int q) {
            auto& h = c.clubes[static_cast<size_t>(cl)].historico[x.tipo - 1];
            h[0] += p > q ? 3 : p == q ? 1 : 0;
            h[1] += p;
            h[2] += q;
        };
        soma(x.mandante, x.golsmandante, x.golsvisitante);
        soma(x.visitante, x.golsvisitante, x.golsmandante);
    }
    c.campanhas = {{0, 1, kLiga, 1, 2}, {0, 2, kLiga, 4, 1}, {0, 2, kCopa, 6, -1}, {0, 3, kLiga, 2, 1}};
    c.titulos = {{1, 2, 0, 1, 0}, {2, 3, 0, 1, 0}, {2, 3, 1, 2, -1}, {3, 1, 1, 1, -1}, {3, 1, 0, 2, 0}};
    c.temporadastecnicos = {{0, 10, 5, 2, 0, 0, 0, 2}};
}

// With Q12_TELAS set, each screen is saved there for a look.
void foto(QWidget* w, const char* nome) {
    const QByteArray pasta = qgetenv("Q12_TELAS");
    if (!pasta.isEmpty()) w->grab().save(QString::fromUtf8(pasta) + "/" + nome + ".png");
}

QStringList coluna(QTableWidget* t, int col) {
    QStringList r;
    for (int l = 0; l < t->rowCount(); ++l) r << (t->item(l, col) ? t->item(l, col)->text() : QString());
    return r;
}

}  // namespace

class TesteHistoria : public QObject {
    Q_OBJECT
private slots:
    void init() { criacarreira(); }

    // Brazil is chosen first (the human's country); placing points add up with
    // the state column only in a country view; "Internacional" lists all.
    void rankingDeClubes() {
        ui::TelaRankingClubes t;
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QVERIFY(t.width() <= 1024 && t.height() <= 768);
        foto(&t, "historia-ranking");
        QCOMPARE(t.pais()->currentText(), QString("Brasil"));
        QCOMPARE(t.pais()->itemText(0), QString("Internacional"));
        QTableWidget* g = t.tabela();
        QCOMPARE(coluna(g, 1), QStringList({"Alfa", "Delta", "Beta"}));
        QCOMPARE(coluna(g, 8), QStringList({"27", "25", "20"}));
        QCOMPARE(g->horizontalHeaderItem(5)->text(), QString("Libertadores"));
        QVERIFY(t.legenda()->isHidden());
        t.pais()->setCurrentIndex(0);
        QCOMPARE(coluna(g, 1), QStringList({"Alfa", "Beta", "Gama", "Delta"}));
        QCOMPARE(coluna(g, 8), QStringList({"22", "20", "20", "0"}));

        t.vista(ui::TelaRankingClubes::kPontosCorridos)->click();
        QVERIFY(!t.legenda()->isHidden());
        QCOMPARE(t.legenda()->text(), QString("Legenda: (PG/GP/GC)"));
        // Alfa: league 2-0, 1-1, 0-2, 1-0 = 7 pts 4/3; cup 3-1.
        QCOMPARE(coluna(g, 1).first(), QString("Alfa"));
        QCOMPARE(g->item(0, 2)->text(), QString("7/4/3"));
        QCOMPARE(g->item(0, 3)->text(), QString("3/3/1"));
        QCOMPARE(g->item(0, 8)->text(), QString("10/7/4"));

        t.vista(ui::TelaRankingClubes::kReputacao)->click();
        QCOMPARE(coluna(g, 1).mid(0, 2), QStringList({"Beta", "Alfa"}));
        QCOMPARE(g->item(0, 2)->text(), QString("1 200 pts"));
        QCOMPARE(g->item(0, 3)->text(), QString("Nacional"));
        QCOMPARE(g->item(1, 3)->text(), QString("Regional"));
    }

    // Every result between the two clubs, either way round, with the totals
    // of each club and the first club's wins, draws and defeats drawn.
    void confrontos() {
        ui::TelaConfrontos t(0, 1);
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QVERIFY(t.width() <= 1024 && t.height() <= 768);
        QTableWidget* g = t.tabela();
        QCOMPARE(g->rowCount(), 5);
        QCOMPARE(coluna(g, 0), QStringList({"2012", "2013", "2013", "2014", "2014"}));
        QCOMPARE(g->item(1, 1)->text(), QString("Estadio Beta"));
        QCOMPARE(g->item(1, 2)->text(), QString("Beta"));
        QCOMPARE(g->item(1, 3)->text(), QString("1 x 1"));
        QCOMPARE(coluna(g, 5), QStringList({"Campeonato Brasileiro", "Campeonato Brasileiro", "Copa do Brasil",
                                            "Campeonato Brasileiro", "Amistoso"}));
        QCOMPARE(t.jogos()->text(), QString("5 jogos"));
        QCOMPARE(t.totais(0)->text(), QString("Alfa: 3v 1d 7gp 4gc "));
        QCOMPARE(t.totais(1)->text(), QString("Beta: 1v 3d 4gp 7gc "));
        QCOMPARE(t.barra(0)->at(0), 3.0);
        QCOMPARE(t.barra(1)->at(0), 1.0);
        QCOMPARE(t.barra(2)->at(0), 1.0);
        foto(&t, "historia-confrontos");

        // Two clubs that never met: no row, both lines empty.
        QVERIFY(t.escolhe(1, 2));
        t.mostrar()->click();
        QCOMPARE(g->rowCount(), 0);
        QVERIFY(t.jogos()->text().isEmpty());
        QVERIFY(t.totais(0)->text().isEmpty() && t.totais(1)->text().isEmpty());
        QCOMPARE(t.barra(0)->at(0), 0.0);
    }

    // The record rows by season, the gallery and the league line: one point
    // per season, the promotion a climb from place 11 (2nd division, 1st) to 4.
    void historiaDoClube() {
        ui::TelaHistoriaClube t(0);
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QVERIFY(t.width() <= 1024 && t.height() <= 768);
        QTableWidget* g = t.retrospecto();
        QCOMPARE(coluna(g, 0), QStringList({"2012", "2013", "2013", "2014"}));
        QCOMPARE(coluna(g, 2), QStringList({"1º lugar", "4º lugar", "Campeão", "2º lugar"}));
        QCOMPARE(g->item(1, 1)->text(), QString("Camp. Brasileiro"));
        // 2013 league: 1-1 away; J V E D GP GC.
        QStringList l2013;
        for (int k = 3; k <= 8; ++k) l2013 << g->item(1, k)->text();
        QCOMPARE(l2013, QStringList({"1", "0", "1", "0", "1", "1"}));
        QCOMPARE(g->item(1, 9)->text(), QString("Tecnico Um"));
        QVERIFY(t.galeria()->text().contains("1x Copa do Brasil (2013)"));
        QVERIFY(t.galeria()->text().contains("Camp. Brasileiro - 2ª divisão (2012)"));
        const auto pontos = t.posicoes()->points();
        QCOMPARE(pontos.size(), 3);
        QCOMPARE(pontos[0], QPointF(2012, 11));
        QCOMPARE(pontos[1], QPointF(2013, 4));
        QCOMPARE(pontos[2], QPointF(2014, 2));
        foto(&t, "historia-clube");

        ui::TelaHistoriaClube vazio(2);
        QCOMPARE(vazio.galeria()->text(), QString("(galeria de troféus vazia)"));
        QCOMPARE(vazio.retrospecto()->rowCount(), 0);
        QCOMPARE(vazio.posicoes()->count(), 0);
    }

    void campeoes() {
        ui::TelaCampeoes t;
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QVERIFY(t.width() <= 1024 && t.height() <= 768);
        QTableWidget* g = t.campeoes();
        QCOMPARE(coluna(g, 0), QStringList({"2014", "2013", "2012"}));
        QCOMPARE(coluna(g, 2), QStringList({"Beta", "Alfa", "Alfa"}));
        QCOMPARE(coluna(g, 3), QStringList({"Alfa", "Beta", "-"}));
        QCOMPARE(g->item(1, 4)->text(), QString("Tecnico Um"));
        foto(&t, "historia-campeoes");
    }
};

QTEST_MAIN(TesteHistoria)
#include "test_historia.moc"
