/*
 * Tests the lineup screen against a small generated career: three clubs, a fixed random seed, and
 * club 0 played by the human. Most slots build TelaEscalacao for club 0 and switch it to silent
 * mode, then read any refusal through ultimaMensagem. Starters are changed through poeJogador,
 * tiraCamisa and mudaCodigo, and jogar returns an index into diajogo().escalacoes or -1 when the
 * lineup is refused. Other slots check the player grid's colours, contract marks and status texts,
 * and that the grid and shirts fit a 1024x768 screen. When Q12_TELA or Q12_TELAS is set, some
 * slots also save screenshots to that path.
 */
#include <QHeaderView>
#include <QtTest>

#include <QTemporaryDir>

#include <set>

#include "../match/mundinho.h"
#include "data/aleatorio.h"
#include "data/elencos.h"
#include "data/estado.h"
#include "data/opcoes.h"
#include "match/escalacao.h"
#include "match/tabelas.h"
#include "campo_teste.h"
#include "ui/tela_escalacao.h"
#include "ui/tela_opcoes.h"
#include "ui/ui_texto.h"

using namespace q12;

class TesteEscalacao : public QObject {
    Q_OBJECT
private slots:
    // The fixed seed makes criamundinho give the same squads on every run, so the counts and
    // positions the slots rely on stay the same.
    void init() {
        novacarreira();
        semeiafixo(12345);
        teste::criamundinho(3);
        carreira().clubes[0].humano = 1;
    }

    // " Salvar escalação" is an option: the career and the options file at once.
    void salvarEscalacaoGravaAOpcao() {
        // The options file is written under this folder. It is deleted at the end of the slot,
        // which is why the game folder is set back to "." afterwards.
        QTemporaryDir pasta;
        poepastajogo(pasta.path().toStdString());
        carreira().estado.opescalacao = 0;
        {
            ui::TelaEscalacao t(0, 1);
            QVERIFY(!t.caixaSalvar()->isChecked());
            t.caixaSalvar()->setChecked(true);
            // Each toggle updates the career and writes the options file at once, with no separate
            // save step.
            QCOMPARE(int(carreira().estado.opescalacao), 1);
            QCOMPARE(leconfiguracao("opcoes", "opescalacao"), std::string("1"));
            t.caixaSalvar()->setChecked(false);
            QCOMPARE(leconfiguracao("opcoes", "opescalacao"), std::string("0"));
        }
        poepastajogo(".");
    }

    // Rows take their position's colour with "opcornalista", else alternate;
    // a contract mark stays on top of either.
    void coresDaListaDoElenco() {
        estado_& e = carreira().estado;
        // Loads the default colours so the expected colour of each position is known.
        for (int i = 0; i < 5; ++i) e.cor[i] = kCoresPadrao[static_cast<size_t>(i)];
        for (const int cornalista : {1, 0}) {
            e.opcornalista = static_cast<uint8_t>(cornalista);
            ui::TelaEscalacao t(0, 1);
            int comparadas = 0;
            for (int r = 0; r < t.lista()->rowCount(); ++r) {
                const QTableWidgetItem* it = t.lista()->item(r, 1);
                // Contract-marked rows are skipped because the contract mark replaces either
                // colour.
                if (it->data(ui::TelaEscalacao::kPapelContrato).toBool()) continue;
                const int j = t.lista()->jogadorDaLinha(r);
                const int pos = carreira().jogadores[static_cast<size_t>(j)].posicao;
                const QColor esperada = cornalista ? ui::corqtlista(e.cor[pos])
                                        : r % 2 ? QColor(255, 255, 236) : QColor(Qt::white);
                QCOMPARE(it->background().color(), esperada);
                ++comparadas;
            }
            // Requires more than ten compared rows, so the check cannot pass with almost no rows.
            QVERIFY(comparadas > 10);
        }
    }

    void montaEscalacaoValida() {
        ui::TelaEscalacao t(0, 1);
        t.poeSilencioso(true);
        QCOMPARE(t.formacoes()->count(), 10);
        QCOMPARE(t.formacoes()->currentItem()->text(), QString("4-4-2"));
        QVERIFY(t.lista()->rowCount() == 22);
        // List rows start at 0 and formation numbers at 1, so row 8 is formation 9. Choosing the
        // row moves shirt 1 to that template's spot code.
        t.formacoes()->setCurrentRow(8);  // "3-5-2"
        QCOMPARE(t.camisas().codigos[1], int32_t{formacao(9).codigos[1]});
        const int e = t.jogar();
        QVERIFY(e >= 0);
        const auto& esc = diajogo().escalacoes[static_cast<size_t>(e)];
        QCOMPARE(carreira().clubes[0].escalacao, e);
        std::set<int> vistos;
        for (int k = 0; k < 11; ++k) {
            // Each of the eleven starters is a real player id above 0 and appears only once. In
            // the stored lineup, position value 1 appears only at index 10.
            QVERIFY(esc.titulares[k] > 0);
            QVERIFY(vistos.insert(esc.titulares[k]).second);
            QCOMPARE(esc.posicoes[k] == 1, k == 10);
        }
        QVERIFY(esc.somaataque > 0);
        QCOMPARE(esc.irregular, uint8_t{0});
        if (!qEnvironmentVariableIsEmpty("Q12_TELA")) {
            t.resize(1010, 700);
            t.grab().save(qEnvironmentVariable("Q12_TELA"));
        }
    }

    void recusaJogadorIndisponivel() {
        ui::TelaEscalacao t(0, 1);
        t.poeSilencioso(true);
        // A suspended player dragged onto a shirt is refused with a message.
        int suspenso = 0;
        // Takes the first club 0 player whose posicao is 4. The loop stops once one is found.
        for (size_t i = 1; i < carreira().jogadores.size() && !suspenso; ++i)
            if (carreira().jogadores[i].clube == 0 && carreira().jogadores[i].posicao == 4) suspenso = static_cast<int>(i);
        const int antes = t.camisas().atletas[1];
        // The suspension is set after the screen is built. poeJogador must still check it, refuse
        // the player and leave shirt 1 as it was.
        carreira().jogadores[static_cast<size_t>(suspenso)].suspensao[1] = 2;
        QVERIFY(!t.poeJogador(suspenso, 1));
        QVERIFY(t.ultimaMensagem().contains("Suspenso para este jogo"));
        QCOMPARE(t.camisas().atletas[1], antes);
        // The keeper's shirt keeps code 1; others never take it.
        QVERIFY(!t.mudaCodigo(0, 5));
        QVERIFY(!t.mudaCodigo(3, 1));
        QVERIFY(t.mudaCodigo(3, 12));
        // An empty shirt stops "Jogar >>".
        t.tiraCamisa(4);
        QCOMPARE(t.jogar(), -1);
        QCOMPARE(t.ultimaMensagem(), QString::fromUtf8(kMsgOnzeJogadores));
    }

    void contratoExpiradoECansaco() {
        Carreira& c = carreira();
        // Contract end dates below are set as days relative to this fixed day.
        c.hoje = 41000;
        ui::TelaEscalacao t(0, 1);
        t.poeSilencioso(true);
        QVERIFY(!t.avisoContratos()->isVisibleTo(&t));
        // An expired contract marks the player on the list but does not bar
        // him; as a starter he plays at 10 energy less, and the screen says so.
        const int p = t.camisas().atletas[2];
        auto& jp = c.jogadores[static_cast<size_t>(p)];
        jp.fimcontrato = c.hoje - 1;
        jp.energia = 60;
        // Taking the player off and putting him back makes the screen check him against the
        // changed date. The warning then names him.
        t.tiraCamisa(2);
        QVERIFY(t.poeJogador(p, 2));
        QVERIFY(t.avisoContratos()->isVisibleTo(&t));
        QVERIFY(t.avisoContratos()->text().startsWith("Contrato expirado: " + ui::qs(jp.nome)));
        // A worn-out starter without Resistência complains.
        const int q = t.camisas().atletas[3];
        auto& jq = c.jogadores[static_cast<size_t>(q)];
        // Energy 10 with caract1 4, which is not Resistência per the comment above, should draw a
        // complaint. The complaint brings humor from 3 down to 1.
        jq.energia = 10;
        jq.caract1 = 4;
        jq.humor = 3;
        if (!qEnvironmentVariableIsEmpty("Q12_TELAS")) {
            t.resize(1010, 700);
            t.grab().save(qEnvironmentVariable("Q12_TELAS") + "/escalacao-contrato.png");
        }
        QVERIFY(t.jogar() >= 0);
        // The expired contract costs 10 energy: 60 becomes 50, and at 50 he raises no complaint.
        QCOMPARE(jp.energia, 50);
        QCOMPARE(jq.humor, 1);
        const QString m = t.ultimaMensagem();
        QVERIFY2(m.startsWith("Jogador: " + ui::qs(jq.nome) + " - Reclamação\n"), qPrintable(m));
        QVERIFY2(m.endsWith("Gostaria de ser poupado por 1 ou mais jogos."), qPrintable(m));
        QVERIFY(!m.contains(ui::qs(jp.nome)));  // 50 energy: no complaint
        for (int r = 0; r < t.lista()->rowCount(); ++r)
            if (t.lista()->jogadorDaLinha(r) == p) QCOMPARE(t.lista()->item(r, 11)->text(), QString("Contrato expirado"));
    }

    void marcaContratosNoFimEBotaoProporContrato() {
        Carreira& c = carreira();
        c.hoje = 41000;
        std::vector<int> elenco0;
        for (size_t i = 1; i < c.jogadores.size(); ++i)
            if (c.jogadores[i].clube == 0) {
                // Every club 0 contract is moved 200 days ahead first, so only the four dates set
                // below fall near the 30-day mark.
                c.jogadores[i].fimcontrato = c.hoje + 200;
                elenco0.push_back(static_cast<int>(i));
            }
        QVERIFY(elenco0.size() >= 4);
        // Ended, a week, 30 days: marked; 31 days: not.
        const int dias[] = {-1, 7, 30, 31};
        // Contracts that ended 1 day ago, or end in 7 or 30 days, are marked; one ending in 31
        // days is not. So the window includes day 30.
        for (int k = 0; k < 4; ++k) c.jogadores[static_cast<size_t>(elenco0[static_cast<size_t>(k)])].fimcontrato = c.hoje + dias[k];
        c.jogadores[static_cast<size_t>(elenco0[4])].emprestimo = 2;
        ui::TelaEscalacao t(0, 1);
        t.poeSilencioso(true);
        QVERIFY(t.botaoContrato()->isVisibleTo(&t));
        QVERIFY(!t.botaoContrato()->isEnabled());  // nobody selected
        int linha30 = -1, linhaemprestado = -1;
        for (int r = 0; r < t.lista()->rowCount(); ++r) {
            const int p = t.lista()->jogadorDaLinha(r);
            const bool marcado = p == elenco0[0] || p == elenco0[1] || p == elenco0[2];
            QCOMPARE(t.lista()->item(r, 1)->data(ui::TelaEscalacao::kPapelContrato).toBool(), marcado);
            // Matching "ontrato" covers both "Contrato" and "contrato" in the tooltip.
            QCOMPARE(t.lista()->item(r, 1)->toolTip().contains("ontrato"), marcado);
            if (p == elenco0[2]) linha30 = r;
            if (p == elenco0[4]) linhaemprestado = r;
        }
        QCOMPARE(t.lista()->item(linha30, 11)->text(), QString("Contrato termina em 30 dias"));
        // The button works on the selected player and opens the offer.
        t.lista()->setCurrentCell(linha30, 1);
        QVERIFY(t.botaoContrato()->isEnabled());
        QVERIFY(t.botaoContrato()->text().endsWith(ui::qs(c.jogadores[static_cast<size_t>(elenco0[2])].nome)));
        QString aberto;
        // The zero-delay timer fires from the event loop the dialog runs while open. It records
        // the dialog's class and closes it, so click() returns.
        QTimer::singleShot(0, [&] {
            if (QWidget* d = QApplication::activeModalWidget()) {
                aberto = d->metaObject()->className();
                d->close();
            }
        });
        t.botaoContrato()->click();
        QCOMPARE(aberto, QString("q12::ui::DialogoContrato"));
        // A loaned-in player's date is the loan's: no offer.
        t.lista()->setCurrentCell(linhaemprestado, 1);
        QVERIFY(!t.botaoContrato()->isEnabled());
        if (!qEnvironmentVariableIsEmpty("Q12_TELAS")) {
            t.lista()->setCurrentCell(linha30, 1);
            t.resize(1010, 700);
            t.grab().save(qEnvironmentVariable("Q12_TELAS") + "/escalacao-botao-contrato.png");
        }
    }

    void camisasNaoSeSobrepoemENomesUnicos() {
        // Two starters sharing a surname.
        Carreira& c = carreira();
        ui::TelaEscalacao t(0, 1);
        t.poeSilencioso(true);
        t.resize(1010, 700);
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        const int a = t.camisas().atletas[1], b = t.camisas().atletas[2];
        c.jogadores[static_cast<size_t>(a)].nome.set("Joao Silva");
        c.jogadores[static_cast<size_t>(b)].nome.set("Pedro Silva");
        // For every formation, sobreposicao must report no overlapping shirts, and the eleven
        // shirt labels must all differ.
        for (int f = 1; f <= kFormacoes; ++f) {
            t.escolheFormacao(f);
            const ui::Campo* campo = t.campo();
            const QString falha = teste::sobreposicao(*campo);
            QVERIFY2(falha.isEmpty(), qPrintable(QString(formacao(f).nome) + ": " + falha));
            QSet<QString> nomes;
            for (int i = 0; i < 11; ++i) nomes.insert(campo->nomeCamisa(i));
            QCOMPARE(nomes.size(), 11);
        }
        QSet<QString> silvas;
        for (int i = 0; i < 11; ++i)
            if (campo_tem_silva(t.campo()->nomeCamisa(i))) silvas.insert(t.campo()->nomeCamisa(i));
        // Two starters sharing a surname are told apart by initial: "Joao Silva" and "Pedro Silva"
        // become "J. Silva" and "P. Silva".
        QCOMPARE(silvas, QSet<QString>({"J. Silva", "P. Silva"}));
        if (!qEnvironmentVariableIsEmpty("Q12_TELAS")) t.grab().save(qEnvironmentVariable("Q12_TELAS") + "/escalacao-camisas.png");
    }
    void gradeCabeSemRolagemEMarcaTitulares() {
        ui::TelaEscalacao t(0, 1);
        t.poeSilencioso(true);
        t.resize(1010, 700);
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        auto* l = t.lista();
        int soma = 0;
        for (int c = 0; c < l->columnCount(); ++c) {
            // Every column is at least 18 px wide and its header has a tooltip. The widths
            // together must fit the viewport, so no horizontal scroll bar appears.
            QVERIFY2(l->columnWidth(c) >= 18, qPrintable(QString::number(c)));
            soma += l->columnWidth(c);
            QVERIFY(!l->horizontalHeaderItem(c)->toolTip().isEmpty());
        }
        QVERIFY2(soma <= l->viewport()->width(), qPrintable(QString("%1 > %2").arg(soma).arg(l->viewport()->width())));
        QVERIFY(t.width() <= 1024 && t.height() <= 768);
        // Starters and the bench marked on the grid, as the shirts hold them.
        int titulares = 0, reservas = 0;
        for (int r = 0; r < l->rowCount(); ++r) {
            const int papel = l->item(r, 0)->data(ui::TelaEscalacao::kPapelEscalado).toInt();
            const int p = l->jogadorDaLinha(r);
            const auto& a = t.camisas().atletas;
            const auto pos = std::find(a.begin(), a.end(), p);
            // Shirts 0 to 10 are starters (1), later shirts are the bench (2), and players with no
            // shirt get 0. For example, a player at atletas[12] must be marked 2.
            const int esperado = pos == a.end() ? 0 : pos - a.begin() < 11 ? 1 : 2;
            QCOMPARE(papel, esperado);
            titulares += papel == 1;
            reservas += papel == 2;
        }
        QCOMPARE(titulares, 11);
        QVERIFY(reservas > 0);
        if (!qEnvironmentVariableIsEmpty("Q12_TELAS")) t.grab().save(qEnvironmentVariable("Q12_TELAS") + "/escalacao-grade.png");
    }

    // At the game's 1024x768 the grid shows whole names and every column,
    // the longest status text included, and a listed player says so.
    void gradeMostraNomesInteirosEmTodaColuna() {
        const auto elenco0 = elenco(0);
        QVERIFY(elenco0.size() >= 4);
        const char* nomes[] = {"Felipe Albuquerque S", "Wellington Gonçalves", "Maximiliano Ferreira"};
        // Long names, including one with "ç" stored in cp1252. These names and the two status
        // texts are the widest content the columns must fit.
        for (size_t i = 0; i < 3; ++i) carreira().jogadores[static_cast<size_t>(elenco0[i])].nome.set(utf8_para_cp1252(nomes[i]));
        carreira().jogadores[static_cast<size_t>(elenco0[0])].suspensao[1] = 1;
        carreira().jogadores[static_cast<size_t>(elenco0[1])].avenda = 1;
        ui::TelaEscalacao t(0, 1);
        t.poeSilencioso(true);
        t.setFixedSize(1024, 768);  // as the game opens it
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        auto* l = t.lista();
        const QFontMetrics fm(l->font());
        QStringList situacoes;
        int soma = 0;
        for (int c = 0; c < l->columnCount(); ++c) {
            soma += l->columnWidth(c);
            const QString cab = l->horizontalHeaderItem(c)->text();
            // The header text plus 8 px must fit within the column's width.
            QVERIFY2(QFontMetrics(l->horizontalHeader()->font()).horizontalAdvance(cab) + 8 <= l->columnWidth(c),
                     qPrintable(cab));
            for (int r = 0; r < l->rowCount(); ++r) {
                const QString texto = l->item(r, c)->text();
                // The cell's text with the style's margins (3 px a side): not elided.
                QVERIFY2(fm.horizontalAdvance(texto) + 6 <= l->columnWidth(c),
                         qPrintable(QString("%1: \"%2\" em %3 px").arg(cab, texto).arg(l->columnWidth(c))));
                // Gathers the last column's texts so the suspension and "À venda" statuses can be
                // checked to appear.
                if (c == l->columnCount() - 1) situacoes << texto;
            }
        }
        QVERIFY2(soma <= l->viewport()->width(), qPrintable(QString("%1 > %2").arg(soma).arg(l->viewport()->width())));
        for (size_t i = 0; i < 3; ++i) {
            bool achou = false;
            // The grid must show each name back in UTF-8, whole and unchanged.
            for (int r = 0; r < l->rowCount(); ++r) achou = achou || l->item(r, 1)->text() == QString::fromUtf8(nomes[i]);
            QVERIFY2(achou, nomes[i]);
        }
        QVERIFY(situacoes.contains("Suspenso para este jogo"));
        QVERIFY(situacoes.contains("À venda"));
        if (!qEnvironmentVariableIsEmpty("Q12_TELAS")) t.grab().save(qEnvironmentVariable("Q12_TELAS") + "/escalacao-1024.png");
    }

    void listaMostraAFormacaoEmUso() {
        ui::TelaEscalacao t(0, 1);
        t.poeSilencioso(true);
        for (int f = 1; f <= kFormacoes; ++f) {
            t.escolheFormacao(f);
            // Choosing formation f selects list row f - 1.
            QCOMPARE(t.formacoes()->currentRow(), f - 1);
            QVERIFY(t.formacoes()->currentItem()->isSelected());
        }
        // A shirt moved to a spot of its own: no template is in use.
        t.escolheFormacao(4);
        // Code 23 is not part of formation 4's template, so no row stays selected.
        QVERIFY(t.mudaCodigo(3, 23));
        QCOMPARE(t.formacoes()->currentRow(), -1);
        QVERIFY(t.formacoes()->selectedItems().isEmpty());
        // Back to a template by hand: "4-4-2" has 22 and 24 up front.
        t.formacoes()->setCurrentRow(6);
        QCOMPARE(t.camisas().codigos[1], int32_t{formacao(7).codigos[1]});
    }
    static bool campo_tem_silva(const QString& n) { return n.endsWith("Silva"); }

    // A club with no players: jogar refuses with a message and returns -1.
    void clubeSemJogadoresNaoQuebra() {
        carreira().clubes.push_back(clubevazio());
        const int c = static_cast<int>(carreira().clubes.size()) - 1;
        ui::TelaEscalacao t(c, 1);
        t.poeSilencioso(true);
        QCOMPARE(t.jogar(), -1);
        QVERIFY(!t.ultimaMensagem().isEmpty());
    }
};

QTEST_MAIN(TesteEscalacao)
#include "test_escalacao.moc"
