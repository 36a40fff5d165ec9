// The cup's bracket screen: its title, the 31 positions filled from the
// fixtures as the rounds are played, the result texts and the champion; the
// hub's "Tabela Copa" opens it on the player's country.
#include <QRegularExpression>
#include <map>
#include <QtTest>

#include "carreira_ui.h"
#include "competitions/calendario.h"
#include "competitions/copa.h"
#include "data/enums.h"
#include "ui/tela_copa.h"
#include "ui/tela_hub.h"
#include "ui/tela_novojogo.h"
#include "ui/tela_resultados.h"
#include "ui/tela_sumula.h"
#include "match/sumulas.h"
#include "saves/salvos.h"
#include "ui/tela_personalizado.h"
#include "ui/estilo.h"
#include "ui/ui_texto.h"

using namespace q12;

namespace {
void foto(QWidget* w, const char* nome) {
    const QByteArray pasta = qgetenv("Q12_TELAS");
    if (!pasta.isEmpty() && w) w->grab().save(QString::fromUtf8(pasta) + "/" + nome + ".png");
}
QString nome(int c) { return ui::qs(carreira().clubes[static_cast<size_t>(c)].nome); }
}  // namespace

class TesteCopa : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        Q12_EXIGE_MUNDO();
        QVERIFY(teste::criacarreira(1, 4, true).ok);
        QCOMPARE(carreira().estado.copa, 1);
    }

    // The career opens on the first cup day: the hub names the leg.
    void hubMostraOJogoDaCopa() {
        QCOMPARE(carreira().estado.tipodia, kCopa);
        const Turno t = abrehub();
        QVERIFY(t.humano >= 0);
        ui::TelaHub h(t, nullptr, 60000);
        const QString prox = h.rotuloProximo()->text();
        QVERIFY2(prox.contains("Copa do Brasil") && prox.endsWith("(1ª fase, ida)"), qPrintable(prox));
        fechahub();
        h.liberaFechamento();
    }

    // A second leg's row on the round results shows the shoot-out stored on
    // the first leg, side 1 (the first leg's home club) first.
    void resultadosMostramOsPenaltisDaVolta() {
        QVERIFY(teste::jogaate([] { return carreira().estado.tipodia == kCopa && carreira().estado.jogocopa == 2; }));
        preparadiadejogo();
        joga_dia_inteiro();
        auto& tab = carreira().tabela;
        int volta = -1;
        for (size_t k = 0; k < tab.size() && volta < 0; ++k)
            if (tab[k].tipo == kCopa && tab[k].jogado && tab[k].data == carreira().hoje) volta = static_cast<int>(k);
        QVERIFY(volta > 0);
        jogo_& ida = tab[static_cast<size_t>(volta - 1)];
        QCOMPARE(ida.mandante, tab[static_cast<size_t>(volta)].visitante);
        const int antes[2] = {ida.penmandante, ida.penvisitante};
        ida.penmandante = 4;
        ida.penvisitante = 3;
        ui::TelaResultados r;
        ida.penmandante = antes[0];  // the tie was decided already: leave it as played
        ida.penvisitante = antes[1];
        bool achou = false;
        for (int l = 0; l < r.grade()->rowCount(); ++l) {
            QTableWidgetItem* a = r.grade()->item(l, 0);
            if (!a || a->data(Qt::UserRole).toInt() != volta) continue;
            achou = true;
            // As the match report shows it.
            QVERIFY2(r.grade()->item(l, 1)->text().endsWith("(4 x 3 pên.)"), qPrintable(r.grade()->item(l, 1)->text()));
        }
        QVERIFY(achou);
        posdia();
    }

    // Every position agrees with its fixtures, whatever round the cup is in.
    void chaveamentoAcompanhaAsRodadas() {
        for (int etapa : {1, 2, 3, 6}) {
            QVERIFY(teste::jogaate([etapa] { return carreira().estado.etapacopa >= etapa; }));
            ui::TelaCopa t(0);
            QCOMPARE(t.titulo()->text(), QString("Tabela da Copa do Brasil"));
            QVERIFY(t.paises()->isHidden());  // one played country
            const auto& tab = carreira().tabela;
            const int r1 = acharodada(0, kCopa, 1);
            QVERIFY(r1 >= 0);
            int preenchidas = 0;
            std::map<QString, QString> mostrados;
            for (int p = 1; p <= 31; ++p) {
                // Positions follow the fixtures in order, two legs per tie.
                const jogo_& ida = tab[static_cast<size_t>(r1 + 2 * (p - 1))];
                const jogo_& volta = tab[static_cast<size_t>(r1 + 2 * (p - 1) + 1)];
                const bool conhecidos = ida.mandante >= 0 && ida.visitante >= 0;
                preenchidas += conhecidos;
                QCOMPARE(t.clube(p, 1)->toolTip(), conhecidos ? nome(ida.mandante) : QString());
                // Two clubs never look alike on the board.
                for (int l = 1; l <= 2 && conhecidos; ++l) {
                    const QString texto = t.clube(p, l)->text(), dono = t.clube(p, l)->toolTip();
                    auto [it, novo] = mostrados.emplace(texto, dono);
                    QVERIFY2(novo || it->second == dono, qPrintable(texto + ": " + dono + " / " + it->second));
                }
                QCOMPARE(t.clube(p, 2)->toolTip(), conhecidos ? nome(ida.visitante) : QString());
                const QString r = t.resultado(p)->text();
                QCOMPARE(r, conhecidos ? QString::fromStdString(textoconfronto(ida, volta)) : QString());
                if (conhecidos && volta.jogado) {
                    static const QRegularExpression forma("^\\d+x\\d+-\\d+x\\d+(;P:\\d+x\\d+)?$");
                    QVERIFY2(forma.match(r).hasMatch(), qPrintable(r));
                    QCOMPARE(r.startsWith(QString("%1x%2-").arg(ida.golsmandante).arg(ida.golsvisitante)), true);
                }
            }
            // Round r's ties are known once round r-1 is decided.
            const int e = carreira().estado.etapacopa;
            const int esperadas = e == 1 ? 16 : e == 2 ? 24 : e == 3 ? 28 : e == 4 ? 30 : 31;
            QCOMPARE(preenchidas, esperadas);
            const int campeao = campeaocopa(0);
            QCOMPARE(t.campeao()->isHidden(), campeao < 0);
            if (etapa == 6) {
                QVERIFY(campeao >= 0);
                QCOMPARE(t.campeao()->text(), "Campeão: " + nome(campeao));
                QVERIFY(!t.resultado(31)->text().isEmpty());
                t.show();
                QVERIFY(QTest::qWaitForWindowExposed(&t));
                foto(&t, "copa-final");
                // Fits the 1024x768 screen.
                QVERIFY(t.frameGeometry().width() <= 1024 && t.frameGeometry().height() <= 768);
            }
        }
    }

    // Names in a box show whole or in a short form that fits and keeps the
    // clubs of a town apart.
    void nomesCurtosLegiveisEDistintos() {
        QFont f;
        f.setPixelSize(11);
        const QFontMetrics fm(f);
        // The box's width in the game, and one that a font's own widths
        // cannot make roomy enough for the whole names below.
        const int largura = 94;
        const int estreita = fm.horizontalAdvance("Atl. Pedrinhas");
        struct Caso {
            const char* nome;
            const char* curto;
        };
        const Caso casos[] = {
            {"Santos", "Santos"},
            {"Atlético Pedreira", "Atl. Pedreira"},
            {"Atlético Pedrinhas", "Atl. Pedrinhas"},
            {"Esporte Clube São Bernardino", nullptr},  // only fits
        };
        for (const Caso& k : casos) {
            const QString curto = ui::nomecurto(QString::fromUtf8(k.nome), fm, estreita);
            QVERIFY2(fm.horizontalAdvance(curto) <= estreita, qPrintable(curto));
            if (k.curto) QCOMPARE(curto, QString::fromUtf8(k.curto));
        }
        // Every club of the world against every other of its country.
        const auto& cs = carreira().clubes;
        std::map<std::pair<int, QString>, QString> vistos;
        int encurtados = 0;
        for (const clube_& k : cs) {
            const QString n = ui::qs(k.nome);
            if (n.isEmpty()) continue;
            const QString curto = ui::nomecurto(n, fm, largura);
            QVERIFY2(fm.horizontalAdvance(curto) <= largura, qPrintable(curto));
            encurtados += curto != n;
            auto [it, novo] = vistos.emplace(std::pair{static_cast<int>(k.pais), curto}, n);
            QVERIFY2(novo || it->second == n, qPrintable(n + " / " + it->second + " -> " + curto));
        }
        QVERIFY(encurtados > 0);
    }

    void hubAbreAChave() {
        QVERIFY(teste::jogaatehumano());
        const Turno t = abrehub();
        QVERIFY(t.humano >= 0);
        ui::TelaHub h(t, nullptr, 60000);
        QAction* a = h.acao("Tabela Copa");
        QVERIFY(a && a->isVisible() && a->isEnabled());
        a->trigger();
        ui::TelaCopa* copa = h.findChild<ui::TelaCopa*>();
        QVERIFY(copa);
        QCOMPARE(copa->titulo()->text(), QString("Tabela da Copa do Brasil"));
        copa->close();
        fechahub();
        h.liberaFechamento();
    }

    // The cup has one name: the report of a cup match, the season-end summary
    // and a save's preview call it as its bracket does.
    void umSoNomeDaCopa() {
        const auto& tab = carreira().tabela;
        int partida = -1;
        for (size_t k = 0; k < tab.size() && partida < 0; ++k)
            if (tab[k].tipo == kCopa && tab[k].jogado) partida = static_cast<int>(k);
        QVERIFY(partida >= 0);
        const int s = sumuladapartida(tab[static_cast<size_t>(partida)]);
        QVERIFY(s >= 0);
        ui::TelaSumula t(s);
        auto* cabecalho = t.findChild<QLabel*>("cabecalho");
        QVERIFY(cabecalho);
        QVERIFY2(cabecalho->text().startsWith("Copa do Brasil - "), qPrintable(cabecalho->text()));
        QCOMPARE(QString::fromStdString(textoproximojogo(kCopa, 1, 1, carreira().estado.pais)), QString("Copa do Brasil"));
    }

    // Last: the setup screens offer the cup, checked, in both modes.
    void caixasDaCopaNaConfiguracao() {
        ui::TelaNovoJogo nj(nullptr);
        QVERIFY(nj.copa()->isEnabled() && nj.copa()->isChecked());
        QCOMPARE(nj.copa()->text(), QString("Jogar Copa do Brasil"));
        ui::TelaPersonalizado tp(nullptr, 1);
        QVERIFY(tp.copa()->isEnabled() && tp.copa()->isChecked());
        QCOMPARE(tp.copa()->text(), QString("Jogar Copa de clubes"));
    }
};

QTEST_MAIN(TesteCopa)
#include "test_copa.moc"
