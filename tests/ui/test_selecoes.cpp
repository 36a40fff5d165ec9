// The national-team screens: the invitation, the call-up, a tournament day
// on the national-team hub and its views, and a save made on that day.
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QtTest>
#include <cstdio>

#include "career/ciclo.h"
#include "carreira_ui.h"
#include "competitions/selecoes.h"
#include "data/enums.h"
#include "match/decisoes.h"
#include "saves/salvos.h"
#include "ui/controlador.h"
#include "ui/dialogo_conviteselecao.h"
#include "ui/tela_chaveselecoes.h"
#include "ui/tela_convocacao.h"
#include "ui/tela_diajogo.h"
#include "ui/tela_gruposselecoes.h"
#include "ui/tela_hubselecoes.h"
#include "ui/tela_torneio.h"

using namespace q12;

namespace {

// Returns the first visible top-level window of type T, or null; the tests poll it with
// QTRY_VERIFY to wait for a window that a click or a modal flow opens.
template <class T>
T* aberta() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}

// A picture of the screen for the eye, and its size checked against 1024x768.
void retrata(QWidget* w, const char* nome) {
    const QSize s = w->size();
    // A screen larger than 1024x768 fails the test, with the screen's name as the message; the PNG
    // is written only when Q12_TELAS is set, as `<folder>/<nome>.png`.
    QVERIFY2(s.width() <= 1024 && s.height() <= 768, nome);
    if (!qEnvironmentVariableIsEmpty("Q12_TELAS"))
        w->grab().save(qEnvironmentVariable("Q12_TELAS") + QString("/%1.png").arg(nome));
}

// The team at the head of the first invitation row: index 0 of the same row the invitation test
// passes to the dialog, so picking row 0 there lands on this team.
int primeirolivre() {
    const convitesselecoes_ cv = convites();
    return cv.fileiras[0][0];
}

}  // namespace

class TesteSelecoes : public QObject {
    Q_OBJECT
private slots:
    // Runs after every slot: each top-level window is closed and the decisions interface is
    // cleared, so dialogs installed by one test do not answer prompts in the next.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        poedecisoes(nullptr);
    }

    void conviteEscolheUmaSelecaoLivre() {
        Q12_EXIGE_MUNDO();
        QVERIFY(teste::criacarreira(1).ok);
        // A new career starts with the Eurocopa as the active tournament, which is the tournament
        // the dialog below is built for.
        QCOMPARE(torneioativo(), static_cast<int>(kEurocopa));
        const convitesselecoes_ cv = convites();
        std::array<int, 8> sel{};
        std::array<bool, 8> livres{};
        // Eight teams from the first invitation row; every place is free except index 1.
        for (int k = 0; k < 8; ++k) {
            sel[static_cast<size_t>(k)] = cv.fileiras[0][k];
            livres[static_cast<size_t>(k)] = k != 1;  // the second is already coached by a human
        }
        sel[7] = -1;  // an empty place is hidden
        ui::DialogoConviteSelecao d(kEurocopa, sel, livres);
        // Eight places minus the hidden last one leave 7 rows; row 1 stays listed but cannot be
        // picked.
        QCOMPARE(d.lista()->count(), 7);
        QVERIFY(!d.botaoOk()->isEnabled());
        QVERIFY(!(d.lista()->item(1)->flags() & Qt::ItemIsEnabled));
        // With nothing selected OK is off. Picking row 2 enables it, and escolha() gives 2, the
        // same index as in `sel`, because the hidden place is the last one.
        d.lista()->setCurrentRow(2);
        QVERIFY(d.botaoOk()->isEnabled());
        QCOMPARE(d.escolha(), 2);
        d.show();
        retrata(&d, "convite");

        // Through the decisions interface: the hub's check on league round 5.
        ui::Controlador::instancia();  // installs the dialogs
        Carreira& c = carreira();
        const int clube = c.estado.clubeshumanos[0];
        c.estado.rodadaliga = 5;
        c.estado.turnoliga = 1;
        // convidaselecao opens the dialog as a modal, and its event loop blocks the call; this
        // timer fires inside that loop, picks row 0 and presses OK. If no modal invitation is
        // active when it fires, it does nothing.
        QTimer::singleShot(50, [] {
            auto* dl = qobject_cast<ui::DialogoConviteSelecao*>(QApplication::activeModalWidget());
            if (!dl) return;
            dl->lista()->setCurrentRow(0);
            dl->botaoOk()->click();
        });
        // After the answer the human coaches the first listed team, and that team's club entry has
        // `humano` set to 1.
        QVERIFY(convidaselecao(clube));
        QCOMPARE(selecaodotecnicohumano(c.estado.humanos[0]), primeirolivre());
        QCOMPARE(c.clubes[static_cast<size_t>(primeirolivre())].humano, static_cast<uint8_t>(1));
    }

    void convocacaoPelosBotoes() {
        Q12_EXIGE_MUNDO();
        QVERIFY(teste::criacarreira(1).ok);
        Carreira& c = carreira();
        const int sel = primeirolivre();
        ui::TelaConvocacao t(sel);
        t.show();
        // Continue stays off until the squad is complete, here 2 keepers and 15 outfield players.
        QVERIFY(!t.botaoContinuar()->isEnabled());
        // Goalkeepers first, then outfield players, with the search's own filters.
        t.posicao()->setCurrentIndex(1 + kGoleiro);
        t.procurar();
        QVERIFY(t.achados()->rowCount() >= 2);
        for (int k = 0; k < 2; ++k) {
            t.achados()->selectRow(k);
            QVERIFY(t.adicionar());
        }
        QCOMPARE(t.goleiros()->text(), QString("Goleiros: 2"));
        t.posicao()->setCurrentIndex(0);
        t.procurar();
        int linha = 0;
        // adicionar can refuse a row, so only accepted adds count, up to 15 outfield players.
        for (int r = 0; r < t.achados()->rowCount() && linha < 15; ++r) {
            t.achados()->selectRow(r);
            if (t.achados()->item(r, 2)->text() != "G" && t.adicionar()) ++linha;
        }
        QCOMPARE(linha, 15);
        QCOMPARE(t.linha()->text(), QString("Jogadores de linha: 15"));
        QVERIFY(t.botaoContinuar()->isEnabled());
        // Taking out the player on row 5 leaves the squad short and turns Continue off again.
        t.convocados()->selectRow(5);
        QVERIFY(t.remover());
        QVERIFY(!t.botaoContinuar()->isEnabled());
        retrata(&t, "convocacao");
        t.achados()->selectRow(t.achados()->rowCount() - 1);
        // Walks the results from the bottom up and adds non-keepers until Continue turns on; rows
        // that are already called up or refused are simply passed over.
        for (int r = t.achados()->rowCount() - 1; r >= 0 && !t.botaoContinuar()->isEnabled(); --r) {
            t.achados()->selectRow(r);
            if (t.achados()->item(r, 2)->text() != "G") t.adicionar();
        }
        QVERIFY(t.botaoContinuar()->isEnabled());
        // The squad is copied before Continue is pressed. After the click, each called player's
        // `clube` is the national team.
        const std::vector<int32_t> lista = t.lista();
        t.botaoContinuar()->click();
        for (const int32_t j : lista) QCOMPARE(c.jogadores[static_cast<size_t>(j)].clube, sel);
    }

    void diaDoTorneioNoHubDaSelecao() {
        Q12_EXIGE_MUNDO();
        QVERIFY(teste::criacarreira(1).ok);
        Carreira& c = carreira();
        const int sel = primeirolivre();
        // The human takes the team, and days are played until a Eurocopa day comes up, which is
        // when abreHub shows the national-team hub.
        QVERIFY(assumeselecao(c.estado.humanos[0], sel));
        QVERIFY(teste::jogaate([] { return carreira().estado.tipodia == kEurocopa; }));
        teste::Respondedor respondedor;
        ui::Controlador& k = ui::Controlador::instancia();
        k.poePausaFinal(0);
        k.abreHub();
        auto* h = qobject_cast<ui::TelaHubSelecoes*>(k.telaAtual());
        QVERIFY(h);
        QCOMPARE(h->selecao(), sel);
        QVERIFY(h->titulo()->text().contains("Eurocopa 2012"));
        QVERIFY(h->proximo()->text().contains("Grupo"));
        // The hub fills the whole 1024x768 frame exactly.
        QCOMPARE(h->size(), QSize(1024, 768));
        retrata(h, "hubselecoes");

        QPointer<QWidget> aberto;
        // Each hub button reports the window it opened through this signal. The QPointer turns
        // null if that window is deleted, so the casts below fail instead of dangling.
        connect(h, &ui::TelaHubSelecoes::dialogoAberto, this, [&aberto](QWidget* d) { aberto = d; });
        h->botao("Torneio")->click();
        auto* t = qobject_cast<ui::TelaTorneio*>(aberto.data());
        QVERIFY(t);
        QCOMPARE(t->cabecalho()->text(), QString("Polônia 2012"));
        QVERIFY(t->proximo()->text().startsWith("Próximo jogo: Grupo"));
        // Four groups of four teams each play 6 matches, 4 x 6 = 24, matching the four 4-row group
        // tables checked next.
        QCOMPARE(t->jogos()->rowCount(), 24);
        retrata(t, "torneio");
        t->close();
        h->botao("Grupos")->click();
        auto* g = qobject_cast<ui::TelaGruposSelecoes*>(aberto.data());
        QVERIFY(g);
        QCOMPARE(static_cast<int>(g->tabelas().size()), 4);
        for (QTableWidget* tab : g->tabelas()) QCOMPARE(tab->rowCount(), 4);
        retrata(g, "grupos");
        g->close();
        h->botao("Chaveamento")->click();
        auto* ch = qobject_cast<ui::TelaChaveSelecoes*>(aberto.data());
        QVERIFY(ch);
        // Still in the group stage, as the hub's next match says "Grupo", so the bracket has no
        // rows yet.
        QCOMPARE(ch->jogos()->rowCount(), 0);
        ch->close();

        // A save made now opens this hub again once loaded.
        const std::vector<uint8_t> salvo = serializajogo(c);
        const std::string arq = QDir::tempPath().toStdString() + "/quadrela-selecoes-teste.s12";
        FILE* f = std::fopen(arq.c_str(), "wb");
        QVERIFY(f);
        std::fwrite(salvo.data(), 1, salvo.size(), f);
        std::fclose(f);

        QCOMPARE(carregaarquivo(arq), Carga::ok);
        std::remove(arq.c_str());
        // The day type survives the round trip, so abreHub again opens the national-team hub for
        // the same team.
        QCOMPARE(carreira().estado.tipodia, static_cast<int>(kEurocopa));
        k.abreHub();
        auto* h2 = qobject_cast<ui::TelaHubSelecoes*>(k.telaAtual());
        QVERIFY(h2);
        QCOMPARE(h2->selecao(), sel);

        // "Jogar >>": the day's matches.
        h2->botao("Jogar >>")->click();
        // Polls until a visible day-of-matches screen appears after the click.
        QTRY_VERIFY(aberta<ui::TelaDiaJogo>());
    }

    void clubeVeOTorneioSemSelecao() {
        Q12_EXIGE_MUNDO();
        QVERIFY(teste::criacarreira(1).ok);
        // No team coached: the views are read-only, without a next match.
        ui::TelaTorneio t(-1);
        QVERIFY(!t.proximo()->isVisibleTo(&t));
        QCOMPARE(t.cabecalho()->text(), QString("Polônia 2012"));
        ui::TelaGruposSelecoes g;
        QCOMPARE(static_cast<int>(g.tabelas().size()), 4);
    }
};

QTEST_MAIN(TesteSelecoes)
#include "test_selecoes.moc"
