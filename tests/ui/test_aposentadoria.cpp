/*
 * Tests retirement through the line-up screen and its dialog, on a two-club world made with a
 * fixed seed where club 0 is human. The retire button follows the selected row. The dialog either
 * refuses a blank name and changes nothing, or creates a youth with the typed name and position
 * and takes the old player out of the club. The screen then puts the youth on the old player's row
 * and frees his shirt. The death dialog is checked through its labels.
 */
#include <QtTest>

#include "../match/mundinho.h"
#include "club/ciclovida.h"
#include "data/aleatorio.h"
#include "data/elencos.h"
#include "data/estado.h"
#include "match/decisoes.h"
#include "ui/dialogos_ciclovida.h"
#include "ui/tela_escalacao.h"
#include "ui/ui_texto.h"

using namespace q12;

namespace {

jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }

// Returns the player's row in the screen's list, or -1 when he is absent, which shows that a
// player has left it.
int linhade(const ui::TelaEscalacao& t, int p) {
    for (int r = 0; r < t.lista()->rowCount(); ++r)
        if (t.lista()->jogadorDaLinha(r) == p) return r;
    return -1;
}

// Saves a picture only when Q12_TELAS names a folder. adjustSize runs first so the grab has the
// dialog's laid-out size.
void salva(QWidget& w, const char* arquivo) {
    if (qEnvironmentVariableIsEmpty("Q12_TELAS")) return;
    w.adjustSize();
    w.grab().save(qEnvironmentVariable("Q12_TELAS") + "/" + arquivo);
}

}  // namespace

class TesteAposentadoria : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test, so each test starts from the same seeded world.
    void init() {
        novacarreira();
        semeiafixo(2012);
        teste::criamundinho(2);
        carreira().clubes[0].humano = 1;
        carreira().financas.assign(2, financas_{});
    }

    // The button follows the selected player: 32 or more, not on loan.
    void botaoSoParaVeteranoQueNaoEstaEmprestado() {
        const auto e = elenco(0);
        const int velho = e[3], jovem = e[4], emprestado = e[5];
        J(velho).idade = 34;
        J(jovem).idade = 31;
        // At 36 he is old enough, so only the loan can be what turns the button off.
        J(emprestado).idade = 36;
        J(emprestado).emprestimo = 2;
        ui::TelaEscalacao t(0, 1);
        t.poeSilencioso(true);
        const struct {
            int jogador;
            bool ativo;
        } casos[] = {{velho, true}, {jovem, false}, {emprestado, false}};
        for (const auto& k : casos) {
            t.lista()->setCurrentCell(linhade(t, k.jogador), 1);
            QCOMPARE(t.botaoAposentar()->isEnabled(), k.ativo);
        }
    }

    void nomeVazioNaoFazNada() {
        const int velho = elenco(0)[6];
        J(velho).idade = 38;
        ui::DialogoAposentadoria d(velho);
        QCOMPARE(d.nome()->text(), ui::qs(J(velho).nome));
        QCOMPARE(d.posicao()->currentIndex(), J(velho).posicao);
        QCOMPARE(d.nome()->maxLength(), 30);
        d.nome()->setText("   ");
        const size_t antes = carreira().jogadores.size();
        // A name of spaces only counts as blank: aposentar returns -1, the dialog is not accepted,
        // the player stays at club 0 and no player is added.
        QCOMPARE(d.aposentar(), -1);
        QCOMPARE(d.result(), 0);
        QCOMPARE(J(velho).clube, 0);
        QCOMPARE(carreira().jogadores.size(), antes);
    }

    // A new name and position: the youth takes the row, the shirt of the
    // old man is free and the button is off for the youngster.
    void juvenilOcupaALinhaDoAposentado() {
        ui::TelaEscalacao t(0, 1);
        t.poeSilencioso(true);
        const int velho = t.camisas().atletas[0];  // the starting goalkeeper
        QVERIFY(velho > 0);
        J(velho).idade = 39;
        const int linhas = t.lista()->rowCount();

        ui::DialogoAposentadoria d(velho, &t);
        d.nome()->setText(QString::fromUtf8("João Ninguém da Silva"));
        d.posicao()->setCurrentIndex(4);
        salva(d, "aposentadoria.png");
        const int juvenil = d.aposentar();
        QVERIFY(juvenil > 0);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The box takes 30 characters, the record 20.
        QCOMPARE(ui::qs(J(juvenil).nome), QString::fromUtf8("João Ninguém da Silv"));
        QCOMPARE(J(juvenil).posicao, 4);
        QCOMPARE(J(velho).clube, -1);

        // depoisDeSair updates the screen for the youth, and the row count stays the same because
        // he takes the leaving player's row.
        t.depoisDeSair(juvenil);
        QCOMPARE(t.lista()->rowCount(), linhas);
        QCOMPARE(linhade(t, velho), -1);
        QCOMPARE(t.lista()->jogadorDaLinha(t.lista()->currentRow()), juvenil);
        QCOMPARE(t.lista()->item(t.lista()->currentRow(), 4)->text(), QString("100%"));
        QCOMPARE(t.lista()->item(t.lista()->currentRow(), 7)->text(), QString("0"));
        // The button is off because the youth is too young for it.
        QVERIFY(!t.botaoAposentar()->isEnabled());
        for (int k = 0; k < 18; ++k) QVERIFY(t.camisas().atletas[static_cast<size_t>(k)] != velho);
    }

    void telaDeFalecimento() {
        const int p = elenco(0)[2];
        ui::DialogoFalecimento d(p);
        QCOMPARE(d.windowTitle(), QString("Falecimento do jogador"));
        bool nome = false, texto = false;
        // Every label is searched, so the check does not depend on the dialog's layout.
        for (QLabel* l : d.findChildren<QLabel*>()) {
            nome |= l->text() == ui::qs(J(p).nome);
            texto |= l->text() == QString::fromUtf8(kTextoFalecimento);
        }
        QVERIFY(nome);
        QVERIFY(texto);
        salva(d, "falecimento.png");
    }
};

QTEST_MAIN(TesteAposentadoria)
#include "test_aposentadoria.moc"
