/*
 * Builds small worlds by hand: Brasil with two divisions of 20 clubs and a second country with
 * one. It plays seeded league rounds and checks the standings screen: headers and hints, row
 * order, zone colours, the player's club colours, switching division and country, and continental
 * and state groups. Each test calls mundopequeno and usually rodadas before building
 * TelaClassificacao, so the screen is built after the data it shows; gruposContinentais calls
 * mostra again after changing the data. captura runs only with Q12_CAPTURA set: it generates a
 * full world and saves a picture of the screen.
 */
#include <QTemporaryDir>
#include <QtTest>
#include <string>

#include "competitions/calendario.h"
#include "competitions/classificacao.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "career/mundo.h"
#include "editor/gerarmundo.h"
#include "ui/tela_classificacao.h"

using namespace q12;

namespace {

// Brasil with two divisions of 20 and Argentina with one; clubs named in
// Windows-1252 ("São ..." ).
void mundopequeno() {
    novacarreira();
    Carreira& c = carreira();
    c.estado.formato = 2;
    c.estado.inter1 = 1;
    c.estado.clubeatual = -1;
    // The second country is shown later as "Camp. Argentino" and has a single division.
    const int paises[2] = {kBrasil, 11};
    const int divisoes[2] = {2, 1};
    int i = 0;
    for (int k = 0; k < 2; ++k) {
        pais_ p = paisvazio();
        p.pais = paises[k];
        p.ndivisoes = divisoes[k];
        for (int d = 0; d < divisoes[k]; ++d)
            for (int s = 0; s < 20; ++s, ++i) {
                clube_ cl = clubevazio();
                // "\xE3" is the Windows-1252 byte the screen must convert, showing "São".
                cl.nome.set("S\xE3o Clube " + std::to_string(i));
                cl.pais = paises[k];
                cl.divisao = d + 1;
                c.clubes.push_back(cl);
                // Each division and its standings start in the same order, slot s holding club i.
                p.divisoes[d][s] = p.classificacao[d][s] = i;
            }
        c.paises.push_back(p);
    }
    // 60 clubs in all.
    c.estado.nclubes = i;
}

// A few league rounds with seeded scores.
void rodadas(int n) {
    // Seed 7 makes every score, and so every table, repeatable.
    semeiafixo(7);
    Carreira& c = carreira();
    for (const pais_& p : c.paises)
        for (int d = 0; d < p.ndivisoes; ++d)
            for (int r = 1; r <= n; ++r)
                for (int m = 1; m <= 10; ++m) {
                    // Pairings come back as 1-based positions in the division, hence the -1. Home
                    // goals are random(4) and away goals random(3).
                    auto [h, a] = pareamento(20, r, 1, m);
                    registraresultado(p.divisoes[d][h - 1], random(4), random(3), p.divisoes[d][a - 1], kLiga);
                }
    // The league tables are updated once, after all rounds are recorded.
    atualizatabelasliga();
}

const ui::ModeloClassificacao* modelo(const QTableView* v) {
    // Assumes each standings view is backed by ModeloClassificacao.
    return static_cast<const ui::ModeloClassificacao*>(v->model());
}

}  // namespace

class TesteClassificacao : public QObject {
    Q_OBJECT
private slots:
    void nacionalColunasDicasERotulos() {
        mundopequeno();
        rodadas(5);
        ui::TelaClassificacao t;
        // Defaults to the national view of the first country, first division.
        QCOMPARE(t.visao(), ui::TelaClassificacao::kVisaoNacional);
        QCOMPARE(t.titulo()->text(), QString("Camp. Brasileiro"));
        QCOMPARE(static_cast<int>(t.tabelas().size()), 1);
        QCOMPARE(t.titulosTabelas()[0]->text(), QString("1ª divisão"));
        const auto* m = modelo(t.tabelas()[0]);
        QCOMPARE(m->rowCount(), 20);
        // Column 0 is the place label and has no header or hint.
        const QStringList titulos = {"", "Clube", "PG", "J", "V", "E", "D", "GP", "GC", "SG"};
        const QStringList dicas = {"", "", "Pontos ganhos", "Jogos", "Vitórias", "Empates", "Derrotas",
                                   "Gols pró", "Gols contra", "Saldo gols"};
        for (int k = 0; k < titulos.size(); ++k) {
            QCOMPARE(m->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString(), titulos[k]);
            QCOMPARE(m->headerData(k, Qt::Horizontal, Qt::ToolTipRole).toString(), dicas[k]);
        }
        // Rows follow the table order; the name is converted from Windows-1252.
        const int lider = carreira().paises[0].classificacao[0][0];
        QCOMPARE(m->data(m->index(0, ui::ModeloClassificacao::kRotulo), Qt::DisplayRole).toString(), QString("1º"));
        QCOMPARE(m->data(m->index(0, ui::ModeloClassificacao::kClube), Qt::DisplayRole).toString(),
                 QString("São Clube %1").arg(lider));
        for (int r = 0; r < 20; ++r) {
            const int j = m->data(m->index(r, ui::ModeloClassificacao::kJ), Qt::DisplayRole).toInt();
            const int v = m->data(m->index(r, ui::ModeloClassificacao::kV), Qt::DisplayRole).toInt();
            const int e = m->data(m->index(r, ui::ModeloClassificacao::kE), Qt::DisplayRole).toInt();
            const int d = m->data(m->index(r, ui::ModeloClassificacao::kD), Qt::DisplayRole).toInt();
            // Ten matches a round cover all 20 clubs, so after 5 rounds every club has played 5.
            QCOMPARE(j, 5);
            QCOMPARE(v + e + d, j);
            const QString rotulo = m->data(m->index(r, 0), Qt::DisplayRole).toString();
            // The place label is either blank or matches the row, for example "3º" on row 2.
            QVERIFY(rotulo.isEmpty() || rotulo == QString("%1º").arg(r + 1));
        }
        // Continental places on top, relegation places at the bottom.
        QCOMPARE(m->data(m->index(0, 3), Qt::BackgroundRole).value<QColor>(), ui::corzona(ui::Zona::continental1));
        QCOMPARE(m->data(m->index(3, 3), Qt::BackgroundRole).value<QColor>(), ui::corzona(ui::Zona::continental1));
        QVERIFY(!m->data(m->index(4, 3), Qt::BackgroundRole).isValid());
        QCOMPARE(m->data(m->index(16, 3), Qt::BackgroundRole).value<QColor>(), ui::corzona(ui::Zona::rebaixamento));
        QVERIFY(t.width() <= 1024 && t.height() <= 768);
    }

    void clubeProprioNasSuasCoresLegiveis() {
        mundopequeno();
        rodadas(3);
        // The player's club comes from a foreign file with grey on red: its row
        // reads in white on its red, its place keeps the zone colour.
        const int meu = carreira().paises[0].classificacao[0][0];
        clube_& cl = carreira().clubes[static_cast<size_t>(meu)];
        // Stored as 0xBBGGRR: reading the bytes from low to high gives red 0xC8=200, green 0x10=16
        // and blue 0x2E=46, the QColor checked below.
        cl.corfundo = 0x2E10C8;
        // The grey text is not used; the row is drawn in white instead.
        cl.cortexto = 0x808080;
        carreira().estado.clubeatual = meu;
        ui::TelaClassificacao t;
        const auto* m = modelo(t.tabelas()[0]);
        int linha = -1;
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->linhas()[static_cast<size_t>(r)].clube == meu) linha = r;
        QVERIFY(linha >= 0);
        for (int col : {int(ui::ModeloClassificacao::kClube), int(ui::ModeloClassificacao::kPG)}) {
            QCOMPARE(m->data(m->index(linha, col), Qt::BackgroundRole).value<QColor>(), QColor(200, 16, 46));
            QCOMPARE(m->data(m->index(linha, col), Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
            QVERIFY(m->data(m->index(linha, col), Qt::FontRole).value<QFont>().bold());
        }
        QVERIFY(linha < 4);  // the leader, in a continental place
        QCOMPARE(m->data(m->index(linha, ui::ModeloClassificacao::kRotulo), Qt::BackgroundRole).value<QColor>(),
                 ui::corzona(ui::Zona::continental1));
        // Every other row stays black on its zone colour.
        const int outra = linha == 0 ? 1 : 0;
        QCOMPARE(m->data(m->index(outra, ui::ModeloClassificacao::kClube), Qt::ForegroundRole).value<QColor>(),
                 QColor(Qt::black));
        QVERIFY(!m->data(m->index(outra, ui::ModeloClassificacao::kClube), Qt::FontRole).value<QFont>().bold());
    }

    void divisoesEPaises() {
        mundopequeno();
        rodadas(2);
        ui::TelaClassificacao t;
        QVERIFY(!t.seletorPais()->isHidden());  // two countries
        QCOMPARE(t.botaoDivisao(2)->text(), QString("Ver 2ª divisão"));
        QCOMPARE(t.botaoDivisao(3)->text(), QString("Ver 3ª divisão"));
        QCOMPARE(t.botaoDivisao(4)->text(), QString("Ver 4ª divisão"));
        QVERIFY(!t.botaoDivisao(2)->isHidden());
        QVERIFY(t.botaoDivisao(3)->isHidden());
        t.botaoDivisao(2)->click();
        QCOMPARE(t.divisao(), 2);
        QCOMPARE(t.titulosTabelas()[0]->text(), QString("2ª divisão"));
        const auto* m = modelo(t.tabelas()[0]);
        // In the second division the top row gets the access colour, row 18 relegation, and row 17
        // nothing.
        QCOMPARE(m->data(m->index(0, 3), Qt::BackgroundRole).value<QColor>(), ui::corzona(ui::Zona::acesso));
        QCOMPARE(m->data(m->index(18, 3), Qt::BackgroundRole).value<QColor>(), ui::corzona(ui::Zona::rebaixamento));
        QVERIFY(!m->data(m->index(17, 3), Qt::BackgroundRole).isValid());  // the last division loses two only
        // Argentina: one division, no division buttons.
        t.seletorPais()->setCurrentIndex(1);
        QCOMPARE(t.divisao(), 1);
        QCOMPARE(t.titulo()->text(), QString("Camp. Argentino"));
        QVERIFY(t.botaoDivisao(2)->isHidden());
    }

    void gruposContinentais() {
        mundopequeno();
        ui::TelaClassificacao t;
        t.mostra(ui::TelaClassificacao::kVisaoLibertadores);
        // With no clubs in groups there are no tables, only the notice.
        QVERIFY(t.tabelas().empty());
        QVERIFY(!t.aviso()->isHidden());
        QCOMPARE(t.aviso()->text(), QString("(grupos ainda não sorteados)"));
        // Brazilian and Argentine clubs drawn into groups 1 and 2.
        for (int i = 0; i < 8; ++i) carreira().clubes[static_cast<size_t>(i * 5)].grupolib = 1 + i % 2;
        // Club 5 beats club 15 2–0, both in group B, so group B is headed by São Clube 5 with 3
        // points.
        registraresultado(5, 2, 0, 15, kInter1);
        atualizatabelasgrupos(kInter1);
        t.mostra(ui::TelaClassificacao::kVisaoLibertadores);
        QVERIFY(t.aviso()->isHidden());
        QCOMPARE(static_cast<int>(t.tabelas().size()), 2);
        QCOMPARE(t.titulosTabelas()[0]->text(), QString("Grupo A"));
        QCOMPARE(t.titulosTabelas()[1]->text(), QString("Grupo B"));
        const auto* m = modelo(t.tabelas()[1]);
        QCOMPARE(m->data(m->index(0, ui::ModeloClassificacao::kClube), Qt::DisplayRole).toString(), QString("São Clube 5"));
        QCOMPARE(m->data(m->index(0, ui::ModeloClassificacao::kPG), Qt::DisplayRole).toInt(), 3);
        t.mostra(ui::TelaClassificacao::kVisaoLigaCampeoes);
        // No clubs are in Champions League groups, so that view shows no tables.
        QVERIFY(t.tabelas().empty());
    }

    void gruposEstaduais() {
        mundopequeno();
        Carreira& c = carreira();
        c.estado.estadual = 1;
        // State 25 is active with one group holding clubs 0 to 5.
        estadual_& sp = c.estaduais[25];
        sp.ativo = 1;
        sp.ngrupos = 1;
        for (int k = 0; k < 6; ++k) {
            sp.grupos[0][k] = k;
            c.clubes[static_cast<size_t>(k)].estado = 25;
            c.clubes[static_cast<size_t>(k)].grupoestadual = 1;
        }
        // Club 4 beats club 0 1–0, so club 4 is listed first and club 0 last of the six.
        registraresultado(4, 1, 0, 0, kEstadual);
        ui::TelaClassificacao t;
        // Views are chosen by the selector's text; setting it switches the screen to the state
        // view.
        t.seletorVisao()->setCurrentIndex(t.seletorVisao()->findText("Estadual"));
        QCOMPARE(t.visao(), ui::TelaClassificacao::kVisaoEstadual);
        QVERIFY(t.botaoDivisao(2)->isHidden());
        QCOMPARE(static_cast<int>(t.tabelas().size()), 1);
        QCOMPARE(t.titulosTabelas()[0]->text(), QString("Grupo 1"));
        const auto* m = modelo(t.tabelas()[0]);
        QCOMPARE(m->rowCount(), 6);
        QCOMPARE(m->data(m->index(0, ui::ModeloClassificacao::kClube), Qt::DisplayRole).toString(), QString("São Clube 4"));
        QCOMPARE(m->data(m->index(5, ui::ModeloClassificacao::kClube), Qt::DisplayRole).toString(), QString("São Clube 0"));
        t.seletorVisao()->setCurrentIndex(0);
        QCOMPARE(t.visao(), ui::TelaClassificacao::kVisaoNacional);
        QCOMPARE(t.titulosTabelas()[0]->text(), QString("1ª divisão"));
    }

    // With Q12_CAPTURA=<file.png>: the default world's Brazilian league after
    // a few rounds, for a look at the screen.
    void captura() {
        const QByteArray destino = qgetenv("Q12_CAPTURA");
        // Skipped unless a destination file is given.
        if (destino.isEmpty()) QSKIP("Q12_CAPTURA not set");
        QTemporaryDir dir;
        // Generates a full world with seed 2012 into a temporary folder, removed when the test
        // ends.
        QVERIFY(gerarmundo(dir.path().toStdString(), 2012));
        novacarreira();
        poepastajogo(dir.path().toStdString());
        varrecabecalhos();
        selecionapaises({kBrasil}, 2);
        carreira().estado.inter1 = 1;
        carreira().estado.inter2 = 1;
        QVERIFY(carregamundo());
        rodadas(7);
        // Eight groups of four drawn from the top division, two rounds played.
        const pais_& br = carreira().paises[0];
        // k from 0 to 31 takes the first 32 clubs of Brasil's division lists: 0–19 from the first,
        // 20–31 from the second. Group 1+k%8 puts k = g, g+8, g+16 and g+24 into group g+1.
        for (int k = 0; k < 32; ++k) carreira().clubes[static_cast<size_t>(br.divisoes[k / 20][k % 20])].grupolib = 1 + k % 8;
        for (int g = 0; g < 8; ++g)
            for (int r = 1; r <= 2; ++r)
                for (int m = 1; m <= 2; ++m) {
                    auto [h, a] = pareamento(4, r, 1, m);
                    // Group member pos (1 to 4) is k = g+8*(pos-1), the same k the assignment
                    // above used. For g=2, pos=3 gives k=18, slot 18 of the first division.
                    auto membro = [&](int pos) { return br.divisoes[(g + 8 * (pos - 1)) / 20][(g + 8 * (pos - 1)) % 20]; };
                    registraresultado(membro(h), random(4), random(3), membro(a), kInter1);
                }
        atualizatabelasgrupos(kInter1);
        ui::TelaClassificacao t;
        // Q12_VISAO=grupos shows the continental groups; Q12_DIVISAO=<n> shows that national
        // division.
        if (qgetenv("Q12_VISAO") == "grupos") t.mostra(ui::TelaClassificacao::kVisaoLibertadores);
        const QByteArray divisao = qgetenv("Q12_DIVISAO");
        if (!divisao.isEmpty()) t.mostra(ui::TelaClassificacao::kVisaoNacional, 0, divisao.toInt());
        t.show();
        // A short wait lets the shown screen paint before it is grabbed.
        QTest::qWait(50);
        QVERIFY(t.grab().save(QString::fromLocal8Bit(destino)));
    }
};

QTEST_MAIN(TesteClassificacao)
#include "test_classificacao.moc"
