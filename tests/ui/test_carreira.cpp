// The whole first season as two players at one computer would play it: the
// title screen, the setup, both club choices, every hub turn, the line-ups,
// every match day on the board and the round results, to "Fim da temporada".
// With Q12_TELAS set to a folder, each kind of screen is saved there once.
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>
#include <set>

#include "carreira_ui.h"
#include "data/enums.h"
#include "match/decisoes.h"
#include "career/diadejogo.h"
#include "match/escalacao.h"
#include "ui/controlador.h"
#include "ui/tela_hubselecoes.h"
#include "ui/sons.h"
#include "ui/tela_diajogo.h"
#include "ui/tela_escalacao.h"
#include "ui/tela_escolhaclube.h"
#include "ui/tela_fimtemporada.h"
#include "ui/tela_hub.h"
#include "ui/tela_novojogo.h"
#include "ui/tela_progresso.h"
#include "ui/tela_resultados.h"
#include "ui/tela_titulo.h"

using namespace q12;

namespace {
template <class T>
T* aberta() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}

// As a manager would: any empty shirt gets an available player from the list.
void completaescalacao(ui::TelaEscalacao& e, int clube) {
    const int tipo = carreira().estado.tipodia;
    for (int camisa = 0; camisa < 11; ++camisa) {
        const int atual = e.camisas().atletas[static_cast<size_t>(camisa)];
        if (atual > 0 && disponivel(atual, clube, tipo)) continue;
        if (atual > 0)
            qInfo("dia %d (tipo %d): camisa %d com jogador indisponível %d (%s)", carreira().estado.diaatual, tipo, camisa,
                  atual, motivoindisponivel(atual, clube, tipo).c_str());
        const auto& js = carreira().jogadores;
        for (size_t j = 1; j < js.size(); ++j) {
            if (js[j].clube != clube || !motivoindisponivel(static_cast<int>(j), clube, tipo).empty()) continue;
            const auto& a = e.camisas().atletas;
            if (std::find(a.begin(), a.begin() + 11, static_cast<int32_t>(j)) != a.begin() + 11) continue;
            e.poeJogador(static_cast<int>(j), camisa);
            break;
        }
    }
}

std::set<QString> fotografadas;
void foto(QWidget* w, const QString& nome) {
    const QByteArray pasta = qgetenv("Q12_TELAS");
    if (pasta.isEmpty() || !w || !fotografadas.insert(nome).second) return;
    w->grab().save(QString::fromUtf8(pasta) + "/" + nome + ".png");
}
}  // namespace

class TesteCarreira : public QObject {
    Q_OBJECT
private slots:
    void temporadaComDoisHumanos() {
        Q12_EXIGE_MUNDO();
        novacarreira();
        poepastajogo(teste::pastamundo());
        ui::preparainicio();
        semeiafixo(2012);
        teste::Respondedor respondedor;
        ui::TelaTitulo titulo;
        titulo.show();
        titulo.botaoNovoJogo()->click();
        auto* nj = aberta<ui::TelaNovoJogo>();
        QVERIFY(nj);
        nj->humanos()->setCurrentIndex(1);  // two humans
        nj->iniciar()->click();
        auto* ec = aberta<ui::TelaEscolhaClube>();
        QVERIFY(ec);
        const std::vector<int> divisao1 = clubesdadivisao(0, 1);
        ec->nome()->setText("Ana");
        QVERIFY(ec->escolhe(divisao1[0]));
        ec->botao()->click();
        ec->nome()->setText("Bia");
        QVERIFY(ec->escolhe(divisao1[1]));
        ec->botao()->click();

        ui::Controlador& k = ui::Controlador::instancia();
        k.poeAtrasoLote(50);
        QTRY_VERIFY_WITH_TIMEOUT(k.telaAtual() != nullptr, 60000);
        QVERIFY(qobject_cast<ui::TelaHub*>(k.telaAtual()));  // the career opens on the hub
        Carreira& c = carreira();
        QCOMPARE(c.estado.nhumanos, 2);

        std::vector<jogo_> temporada;  // the season's fixtures as the last results saw them
        std::set<int> vezes;         // humans who had a turn
        int turnos = 0, diasassistidos = 0, resultados = 0, enters = 0, incompletos = 0, pulados = 0;
        bool rapido = false;
        QElapsedTimer relogio;
        relogio.start();
        while (!aberta<ui::TelaFimTemporada>()) {
            QVERIFY2(relogio.elapsed() < 1'500'000, "a temporada não terminou");
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            if (auto* e = aberta<ui::TelaEscalacao>()) {
                foto(e, "3-escalacao");
                e->poeSilencioso(true);
                completaescalacao(*e, c.estado.clubeatual);
                if (e->jogar() < 0) {
                    // Injuries and suspensions with no market to refill the
                    // squad: the manager plays with the players he has.
                    QVERIFY2(k.jogaIncompleto(false), qPrintable(e->ultimaMensagem()));
                    ++incompletos;
                }
                QTRY_VERIFY(!aberta<ui::TelaEscalacao>());
            } else if (auto* hs = aberta<ui::TelaHubSelecoes>()) {
                // A human who took a national team plays its day.
                hs->botao("Jogar >>")->click();
                QTRY_VERIFY(!hs->isVisible());
            } else if (auto* h = aberta<ui::TelaHub>()) {
                ++turnos;
                vezes.insert(h->turno().humano);
                QCOMPARE(h->turno().clube, c.estado.clubeatual);
                // A board that never sacks: both humans keep their clubs all season.
                c.clubes[static_cast<size_t>(h->turno().clube)].diretoria = 100;
                QCOMPARE(h->rotuloVez()->text(), QString(h->turno().humano == 0 ? "Vez de Ana" : "Vez de Bia"));
                QTest::qWait(80);  // the second batch of the turn
                foto(h, h->turno().humano == 0 ? "2-hub-ana" : "2-hub-bia");
                h->botaoEscalar()->click();
                QTRY_VERIFY(aberta<ui::TelaEscalacao>());
            } else if (QPointer<ui::TelaDiaJogo> d = aberta<ui::TelaDiaJogo>()) {
                ++diasassistidos;
                if (!rapido) {
                    // The first day starts at the game's own pace, with one look at
                    // the tactics, then runs at the fastest key.
                    QTRY_VERIFY_WITH_TIMEOUT(d->tiques() >= 8 || d->diaEncerrado(), 120000);
                    foto(d, "4-placar");
                    if (!d->diaEncerrado() && estadodia().njogoshumanos > 0) {
                        QTest::keyClick(d, Qt::Key_Return);
                        ++enters;
                    }
                    QTest::keyClick(d, Qt::Key_F6);
                    QTRY_VERIFY_WITH_TIMEOUT(d->diaEncerrado() || d->rotuloRelogio()->text() == "Fim de Jogo", 120000);
                    foto(d, "5-placar-fim");
                    rapido = true;
                    k.poePausaFinal(0);
                    c.estado.opvelocidade = 1;
                    c.estado.opnhvelocidade = 1;
                } else if (d->botaoPular()->isEnabled() && diasassistidos % 7 != 0) {
                    // Every seventh day runs on the clock; the others are skipped,
                    // which plays the same ticks without waiting for them.
                    d->botaoPular()->click();
                    ++pulados;
                }
                // The controller deletes the board once the results are up.
                QTRY_VERIFY_WITH_TIMEOUT(!d || !d->isVisible() || d->diaEncerrado(), 120000);
                QTRY_VERIFY_WITH_TIMEOUT(aberta<ui::TelaResultados>() || aberta<ui::TelaFimTemporada>(), 60000);
            } else if (QPointer<ui::TelaResultados> r = aberta<ui::TelaResultados>()) {
                ++resultados;
                // Opening the season-end screen builds the next season's fixtures.
                temporada = c.tabela;
                // Never an empty day.
                QVERIFY2(r->grade()->rowCount() > 0, qPrintable(QString("dia %1").arg(c.estado.diaatual)));
                foto(r, "6-resultados");
                QTest::keyClick(r, Qt::Key_Return);
                QTRY_VERIFY_WITH_TIMEOUT(!r || !r->isVisible(), 60000);
            }
        }
        auto* fim = aberta<ui::TelaFimTemporada>();
        foto(fim, "7-fimtemporada");
        QCOMPARE(c.estado.diaatual, kDiasCalendario);
        QCOMPARE(c.estado.temporada, 2);
        // The summary names every division's champion.
        QVERIFY(fim->campeoes()->rowCount() > 0);
        for (int r = 0; r < fim->campeoes()->rowCount(); ++r) QVERIFY(!fim->campeoes()->item(r, 1)->text().isEmpty());
        // Every league fixture was played.
        QVERIFY(!temporada.empty());
        for (const jogo_& j : temporada)
            if (j.tipo == kLiga) QVERIFY(j.jogado);
        QCOMPARE(vezes, (std::set<int>{0, 1}));
        // Every league day gives both humans a turn; a cup day (the cup is
        // on by default) each human whose club plays in it.
        QCOMPARE(c.estado.copa, 1);
        QCOMPARE(resultados, 18 + 10 + 6);  // and the Eurocopa's six days
        int turnoscopa = 0;
        for (const jogo_& j : temporada)
            if (j.tipo == kCopa && j.jogado)
                for (int32_t cl : {j.mandante, j.visitante}) turnoscopa += cl == divisao1[0] || cl == divisao1[1];
        QCOMPARE(turnos, 2 * 18 + turnoscopa);
        QVERIFY(enters <= 1);
        QVERIFY(pulados > 0 && pulados < diasassistidos - 1);
        qInfo("escalações incompletas: %d", incompletos);
        qInfo("temporada: %d turnos no hub, %d dias no placar, %d telas de resultados, %d caixas respondidas, %d "
              "diálogos fechados, último som \"%s\", %lld s",
              turnos, diasassistidos, resultados, static_cast<int>(respondedor.textos.size()), respondedor.dialogos,
              qPrintable(ui::ultimosom()), relogio.elapsed() / 1000);
        for (int i = 0; i < std::min<int>(20, static_cast<int>(respondedor.textos.size())); ++i)
            qInfo("mensagem: %s", qPrintable(respondedor.textos[i].left(120)));
    }
};

int main(int argc, char** argv) {
    // A whole season takes minutes, not the default five.
    qputenv("QTEST_FUNCTION_TIMEOUT", "1800000");
    QApplication app(argc, argv);
    TesteCarreira t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_carreira.moc"
