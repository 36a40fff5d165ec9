// The team editor's screens offscreen: loading, lists, details, the player
// list's keys and marks, and the player form's keys.
#include <QHeaderView>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>

#include "../data/construtor.h"
#include "data/enums.h"
#include "data/estado.h"
#include "editor/editor.h"
#include "ui/dialogos_editor.h"
#include "ui/tela_editor.h"
#include "ui/ui_texto.h"

using namespace q12;
using namespace q12::ui;

// Before every slot, init writes the three club files and the national team file again into the
// same temporary folder. It also sends the editor's warnings into mensagens_, so a slot's checks
// see only the messages that slot caused.
class TesteEditor : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Every text passed to avisoeditor since the last init, in order. Tests compare the whole
    // list, so any extra warning fails them.
    QStringList mensagens_;

    // For example, teams("alfa.q12") gives the temporary folder followed by "/teams/alfa.q12", the
    // folder the editor loads from once poepastajogo points at it.
    std::string teams(const std::string& rel) const { return dir_.path().toStdString() + "/teams/" + rel; }
    // Reads the club back from disk, so the checks see what the editor wrote to the file rather
    // than what it holds in memory.
    static arquivoclube_ ler(const std::string& caminho) {
        arquivoclube_ a;
        leclube(caminho, a);
        return a;
    }
    // Returns null if loading fails or if the bar and counter do not read 3 and "3 de 3". Callers
    // QVERIFY the pointer, so a wrong count fails the test. The three counted files are the .q12
    // clubs; the .s11 file is not among them.
    std::unique_ptr<TelaEditor> abre() {
        TelaCarregaEditor c;
        auto e = c.carrega();
        if (!e) return nullptr;
        // The loading screen counted every club file.
        if (c.barra()->value() != 3 || c.contagem()->text() != "3 de 3") return nullptr;
        return std::make_unique<TelaEditor>(std::move(e), nullptr);
    }
    // Finds the row whose first column reads nome, or -1 if none does. Tests need it because
    // sorting and mode changes move the rows.
    static int linhade(QTableWidget* t, const QString& nome) {
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0)->text() == nome) return r;
        return -1;
    }

private slots:
    // The last number given to clubeteste matches the squad size later seen on screen: 18 for Alfa
    // and 25 for Beta, the latter a full squad.
    void init() {
        QVERIFY(dir_.isValid());
        QDir(dir_.path()).mkpath("teams/selecoes");
        poepastajogo(dir_.path().toStdString());
        arquivoclube_ alfa = teste::clubeteste(kBrasil, "Alfa", 15, 18);
        // Byte order is reversed: the low byte 0x80 becomes the red part of the colour the
        // stylesheet must contain.
        alfa.cab.corfundo = 0x00204080;  // #804020
        alfa.cab.cortexto = 0x00FFFFFF;
        QVERIFY(gravaclube(teams("alfa.q12"), alfa));
        // Country 11 is the one the country sort puts ahead of Brazil.
        QVERIFY(gravaclube(teams("beta.q12"), teste::clubeteste(11, "Beta", 20, 25)));
        QVERIFY(gravaclube(teams("gama.q12"), teste::clubeteste(kBrasil, "Gama", 9, 12)));
        QVERIFY(gravaselecao(teams("selecoes/29.s11"), teste::selecaoteste(kBrasil)));
        mensagens_.clear();
        // Warnings are appended to mensagens_ instead of being shown.
        avisoeditor = [this](QWidget*, const QString& m) { mensagens_ << m; };
    }

    // One scenario whose steps build on each other. After Delete the club has 17 players, and the
    // call-up later leaves that count at 17, so reordering the steps changes the expected numbers.
    void telaPrincipal() {
        auto t = abre();
        QVERIFY(t);
        QVERIFY(t->width() <= 1024 && t->height() <= 768);
        QTableWidget* lista = t->lista();
        QCOMPARE(lista->rowCount(), 3);
        QCOMPARE(lista->horizontalHeaderItem(0)->text(), QString("Clube"));
        QCOMPARE(lista->currentRow(), 0);
        QCOMPARE(t->rotuloNome()->text(), QString("Alfa"));
        QVERIFY(t->painel()->styleSheet().contains("#804020"));
        QVERIFY(!t->rotuloEstado()->isHidden());
        QCOMPARE(t->rotuloEstado()->text(), QString("SP"));

        // Players grouped by position, rows alternating, counts under the list.
        QTableWidget* js = t->jogadores();
        QCOMPARE(js->rowCount(), 18);
        QCOMPARE(js->item(0, 3)->text(), QString("Goleiro"));
        QCOMPARE(js->item(1, 3)->text(), QString("Lateral"));
        QCOMPARE(js->item(0, 2)->background().color(), QColor(Qt::white));
        QCOMPARE(js->item(1, 2)->background().color(), QColor(0xFF, 0xFF, 0xEC));
        QCOMPARE(t->rotuloTotal()->text(), QString("Total: 18 jogadores"));
        QCOMPARE(t->rotuloTitulares()->text(), QString("Titulares: 11"));

        // A twelfth starter is refused; taking one off always works and is written.
        int reserva = -1, titular = -1;
        // Column 0 is empty for a bench player. The loop leaves reserva and titular at the last
        // row of each kind.
        for (int r = 0; r < js->rowCount(); ++r) (js->item(r, 0)->text().isEmpty() ? reserva : titular) = r;
        QVERIFY(reserva >= 0 && titular >= 0);
        // Clicking column 0 toggles the starter mark. With 11 starters already, adding one is
        // refused with a warning and nothing changes.
        emit js->cellClicked(reserva, 0);
        QCOMPARE(mensagens_, QStringList{"O time já tem 11 titulares"});
        emit js->cellClicked(titular, 0);
        QCOMPARE(t->rotuloTitulares()->text(), QString("Titulares: 10"));
        int nofile = 0;
        const arquivoclube_ a = ler(teams("alfa.q12"));
        // Counts the slots in the file that hold a name and the starter flag. The result must be
        // 10, which shows the unmark was written at once.
        for (int k = 0; k < kVagasElenco; ++k) nofile += !vagavazia(a.elenco.nome[k]) && a.elenco.titular[k];
        QCOMPARE(nofile, 10);

        // F5 ages the selected player, F8 puts him on the left, Delete frees his slot.
        js->selectRow(2);
        // The list is grouped by position, so its row number is not the file slot. vagaAtual gives
        // the slot, and later reads index the file with it.
        const int vaga = t->vagaAtual();
        const int idade = ler(teams("alfa.q12")).elenco.idade[vaga];
        QTest::keyClick(js, Qt::Key_F5);
        QTest::keyClick(js, Qt::Key_F8);
        QCOMPARE(static_cast<int>(ler(teams("alfa.q12")).elenco.idade[vaga]), idade + 1);
        QCOMPARE(static_cast<int>(ler(teams("alfa.q12")).elenco.lado[vaga]), static_cast<int>(kEsquerdo));
        QTest::keyClick(js, Qt::Key_Delete);
        QCOMPARE(t->rotuloTotal()->text(), QString("Total: 17 jogadores"));
        QVERIFY(vagavazia(ler(teams("alfa.q12")).elenco.nome[vaga]));

        // The drop of a player on "Seleções" calls him up; the club keeps him.
        js->selectRow(0);
        // Same action as dropping the selected player on "Seleções". The national team file must
        // now hold 24 players, 23 plus this one.
        t->convocaAtual();
        QVERIFY(t->rotuloStatus()->text().endsWith("convocado para a seleção de Brasil"));
        arquivoselecao_ sel;
        QCOMPARE(leselecao(teams("selecoes/29.s11"), sel), Leitura::ok);
        QCOMPARE(sel.reg.njogadores, 24);
        QCOMPARE(t->rotuloTotal()->text(), QString("Total: 17 jogadores"));

        // F7 on the club list: shirt colour class 2.
        QTest::keyClick(lista, Qt::Key_F7);
        QCOMPARE(ler(teams("alfa.q12")).cab.corcamisa, 2);

        // Sorting by country: Argentina's club first, then Brazil's by level.
        emit lista->horizontalHeader()->sectionClicked(2);
        QCOMPARE(lista->item(0, 0)->text(), QString("Beta"));
        QCOMPARE(lista->item(1, 0)->text(), QString("Alfa"));
        QCOMPARE(lista->item(2, 0)->text(), QString("Gama"));

        // A full squad refuses "Adicionar jogador".
        lista->selectRow(linhade(lista, "Beta"));
        QCOMPARE(t->rotuloTotal()->text(), QString("Total: 25 jogadores"));
        // F1 goes to the window, not the list, and asks to add a player. Beta's 25 players make it
        // refuse.
        QTest::keyClick(t.get(), Qt::Key_F1);
        QCOMPARE(mensagens_.last(), QString("Você já tem 25 jogadores no time"));

        // National teams: their own list, club-only details hidden.
        t->botaoSelecoes()->click();
        QVERIFY(t->modoSelecoes());
        QVERIFY(t->botaoSelecoes()->isChecked() && !t->botaoClubes()->isChecked());
        QCOMPARE(lista->rowCount(), 1);
        QCOMPARE(lista->item(0, 0)->text(), QString("Brasil"));
        QVERIFY(!t->botaoExcluir()->isEnabled());
        QVERIFY(t->rotuloEstado()->isHidden());
        QCOMPARE(t->rotuloTotal()->text(), QString("Total: 24 jogadores"));  // 23 and the one called up
    }

    // A damaged club file is listed with a warning and written over only
    // when the user says "Sim"; "Não" leaves its bytes as they were.
    void arquivoDanificadoSoComConfirmacao() {
        const std::string gama = teams("gama.q12");
        // Cutting the file to 100 bytes makes it shorter than a club file, so loading warns and
        // names it.
        std::filesystem::resize_file(gama, 100);
        auto t = abre();
        QVERIFY(t);
        QVERIFY(!mensagens_.isEmpty());
        QVERIFY(mensagens_.join("\n").contains("gama.q12"));
        QStringList perguntas;
        bool responde = false;
        // The answer is captured by reference, so setting responde later changes what the next
        // question returns.
        perguntaeditor = [&](QWidget*, const QString& m) {
            perguntas << m;
            return responde;
        };
        QTableWidget* lista = t->lista();
        lista->selectRow(linhade(lista, "Gama"));
        // F2 on the damaged club asks first. Answering no must leave the file at exactly 100
        // bytes.
        QTest::keyClick(t.get(), Qt::Key_F2);
        QCOMPARE(perguntas.size(), 1);
        QVERIFY(perguntas[0].contains("teams/gama.q12 está danificado"));
        QCOMPARE(std::filesystem::file_size(gama), static_cast<uintmax_t>(100));
        // Said yes once, the file becomes a whole club file and is not asked about again.
        responde = true;
        QTest::keyClick(t.get(), Qt::Key_F2);
        // After a yes the file is rewritten at the full club file size.
        QCOMPARE(std::filesystem::file_size(gama), static_cast<uintmax_t>(kTamanhoArquivoClube));
        QTest::keyClick(t.get(), Qt::Key_F2);
        QCOMPARE(perguntas.size(), 2);
        // Replaces the lambda before the slot ends, because it refers to perguntas and responde,
        // which die with the slot.
        perguntaeditor = [](QWidget*, const QString&) { return false; };
    }

    void formularioJogador() {
        Editor e;
        QVERIFY(carregaeditor(e));
        const int alfa = achaclube(e, "alfa");
        // {false, alfa} opens the form for Alfa's squad, and -1 asks for a new player. It starts
        // at age 25 with Brazil as the country.
        DialogoJogador d(e, {false, alfa}, -1, nullptr);
        QCOMPARE(d.windowTitle(), QString("Adicionar jogador"));
        QCOMPARE(d.idade()->value(), 25);
        QCOMPARE(d.pais()->currentData().toInt(), kBrasil);
        // Position refills both lists at their first entry.
        d.posicao()->setCurrentIndex(kAtacante);
        QCOMPARE(d.caract1()->count(), 10);
        QCOMPARE(d.caract1()->itemText(0), "F1 - " + qsutf8(textocaract(kArm)));
        QCOMPARE(d.caract2()->itemText(9), "9 - " + qsutf8(textocaract(kVel)));
        d.posicao()->setCurrentIndex(kGoleiro);
        QCOMPARE(d.caract1()->count(), 4);
        QCOMPARE(d.caract1()->currentIndex(), 0);
        QCOMPARE(d.caract1()->itemText(1), "F2 - " + qsutf8(textocaract(kDef)));
        // F-keys pick the first characteristic, digits the second; Enter adds.
        d.idade()->setFocus();
        QTest::keyClick(&d, Qt::Key_F3);
        QTest::keyClick(&d, Qt::Key_3);
        QCOMPARE(d.caract1()->currentData().toInt(), static_cast<int>(kRef));
        QCOMPARE(d.caract2()->currentData().toInt(), static_cast<int>(kSai));
        // With an empty name, Enter only warns, and result stays 0.
        QTest::keyClick(&d, Qt::Key_Return);
        QCOMPARE(mensagens_, QStringList{"Nome do jogador em Branco"});
        QCOMPARE(d.result(), 0);
        d.nome()->setText("Zé Goleiro");
        // Typing a letter in the country list selects the first country with it; "M" means "Ma".
        QTest::keyClick(d.pais(), Qt::Key_M);
        QVERIFY(d.pais()->currentText().startsWith("Ma"));
        QTest::keyClick(d.pais(), Qt::Key_B);
        QCOMPARE(d.pais()->currentText().left(1), QString("B"));
        d.pais()->setCurrentIndex(kBrasil);
        QTest::keyClick(&d, Qt::Key_Enter);
        QCOMPARE(d.result(), static_cast<int>(QDialog::Accepted));
        const arquivoclube_ a = ler(teams("alfa.q12"));
        // Slot 18 is the first after Alfa's 18 players. The name is stored in cp1252 and the
        // player is not a starter.
        QCOMPARE(a.elenco.nome[18].view(), utf8_para_cp1252("Zé Goleiro"));
        QCOMPARE(static_cast<int>(a.elenco.caract1[18]), static_cast<int>(kRef));
        QCOMPARE(static_cast<int>(a.elenco.caract2[18]), static_cast<int>(kSai));
        QCOMPARE(static_cast<int>(a.elenco.titular[18]), 0);

        // A national team's player takes its country: no country box.
        DialogoJogador s(e, {true, kBrasil}, -1, nullptr);
        QVERIFY(s.pais()->isHidden());
    }

    void formularioClube() {
        Editor e;
        QVERIFY(carregaeditor(e));
        // -1 opens the form for a new club, with level 10, Brazil as the country and the state box
        // shown.
        DialogoClube d(e, -1, nullptr);
        QCOMPARE(d.windowTitle(), QString("Adicionar Equipe"));
        QCOMPARE(d.nivel()->value(), 10);
        QCOMPARE(d.pais()->currentData().toInt(), kBrasil);
        QVERIFY(!d.estado()->isHidden());
        QCOMPARE(d.nomeCompleto()->maxLength(), 25);
        QCOMPARE(d.estadio()->maxLength(), 30);
        QCOMPARE(d.arquivo()->maxLength(), 21);
        d.nomeCompleto()->setText("Clube Novo");
        d.nomeAbreviado()->setText("Novo");
        d.tecnico()->setText("Ana");
        d.estadio()->setText("Arena");
        d.arquivo()->setText("beta");
        // "beta" already names a club file, so aplica refuses with a warning.
        QVERIFY(!d.aplica());
        QCOMPARE(mensagens_, QStringList{"Arquivo já existe, escolha outro nome"});
        d.arquivo()->setText("novo");
        // Moving to country 11 hides the state box, which shows only for Brazil here. The saved
        // file then holds country 11.
        d.pais()->setCurrentIndex(11);
        QVERIFY(d.estado()->isHidden());
        QVERIFY(d.aplica());
        QCOMPARE(e.clubes[0].arquivo, std::string("novo"));
        QCOMPARE(static_cast<int>(ler(teams("novo.q12")).cab.pais), 11);
    }
};

QTEST_MAIN(TesteEditor)
#include "test_editor.moc"
