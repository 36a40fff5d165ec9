// The inbox on screen: the hub's unread label and morale picture, reading a
// message, and the fine question asked once.
#include <QStatusBar>
#include <QtTest>

#include "career/ciclo.h"
#include "carreira_ui.h"
#include "club/humor.h"
#include "data/caixa.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "match/decisoes.h"
#include "ui/tela_caixa.h"
#include "ui/tela_hub.h"

using namespace q12;

namespace {

// Counts the fine questions and answers them as told.
struct DecisoesMulta : DecisoesAutomaticas {
    // Counts how many times the fine question reached this handler; the test expects 1 even after
    // the same message is selected again.
    int perguntas = 0;
    // Every question gets this answer; true stands for "Sim", so the fine is applied.
    bool resposta = true;
    QString texto;
    bool pergunta(const std::string& t) override {
        ++perguntas;
        // Keeps the last question decoded from UTF-8 so its exact wording can be compared.
        texto = QString::fromUtf8(t.c_str());
        return resposta;
    }
};

// Saves a grab of the widget as <nome>.png in the folder named by Q12_TELAS; with the variable
// unset or empty, or a null widget, nothing is written, so ordinary runs leave no files.
void foto(QWidget* w, const char* nome) {
    const QByteArray pasta = qgetenv("Q12_TELAS");
    if (!pasta.isEmpty() && w) w->grab().save(QString::fromUtf8(pasta) + "/" + nome + ".png");
}

}  // namespace

class TesteCaixa : public QObject {
    Q_OBJECT
    int meuclube = -1;
    // The hub turn opened once in initTestCase; every test builds its own TelaHub from this same
    // turn.
    Turno turno_;

private slots:
    // Needs a career that has reached a league day before the hub can be opened; meuclube comes
    // from that turn, and the check that it is not negative proves a club was assigned.
    void initTestCase() {
        Q12_EXIGE_MUNDO();
        QVERIFY(teste::criacarreira(1).ok);
        QVERIFY(teste::jogaate([] { return carreira().estado.tipodia == kLiga; }));
        turno_ = abrehub();
        meuclube = turno_.clube;
        QVERIFY(meuclube >= 0);
    }
    // Each test then counts only the messages it sends itself.
    void init() { carreira().mensagens.clear(); }
    // multaPerguntadaUmaVez installs a handler that lives on its own stack, so it is removed here
    // and nothing later reaches the destroyed object.
    void cleanup() { poedecisoes(nullptr); }

    // The label counts the unread messages of the last 14 days.
    void rotuloDeNaoLidas() {
        Carreira& c = carreira();
        struct Caso {
            std::vector<int> idades;  // days since each message came
            const char* texto;
        };
        // Ages are in days before today; 14 still counts and 15 does not. For example, {1, 15}
        // leaves only the one-day-old message, giving "1 notícia não lida".
        const Caso casos[] = {
            {{}, "Sem novas notícias"},
            {{0}, "1 notícia não lida"},
            {{0, 3, 14}, "3 notícias não lidas"},
            {{15, 40}, "Sem novas notícias"},
            {{1, 15}, "1 notícia não lida"},
        };
        const tdata hoje = c.hoje;
        for (const Caso& k : casos) {
            c.mensagens.clear();
            for (const int d : k.idades) {
                // Moving today back by d dates the new message d days ago; today is restored after
                // the loop, before the hub reads the messages.
                c.hoje = hoje - d;
                enviarMensagem(meuclube, kCatNoticia, 1);
            }
            c.hoje = hoje;
            ui::TelaHub h(turno_, nullptr, 60000);
            QVERIFY2(h.rotuloNoticias()->text().contains(QString::fromUtf8(k.texto)),
                     qPrintable(h.rotuloNoticias()->text()));
            h.liberaFechamento();
        }
    }

    // Newest first; a selected message shows its body and is read, and the
    // hub's label follows when the inbox closes.
    void lerUmaMensagem() {
        Carreira& c = carreira();
        const int p = elenco(meuclube)[0];
        enviarMensagem(meuclube, kCatBoasVindas, 0);
        // The sale is sent one day after the welcome, so it is the newest and sits on row 0; today
        // is set back so both fall on or before the hub's day.
        c.hoje += 1;
        enviarMensagem(meuclube, kCatVendido, 0, 2500000, 0, p);
        c.hoje -= 1;
        ui::TelaHub h(turno_, nullptr, 60000);
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        QVERIFY(h.rotuloNoticias()->text().contains(QString::fromUtf8("2 notícias não lidas")));
        auto* t = qobject_cast<ui::TelaCaixa*>(h.abreCaixa());
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QString("Sua caixa de emails"));
        QCOMPARE(t->modelo()->rowCount(), 2);
        // Column 3 holds the read flag as 0 or 1.
        QCOMPARE(t->modelo()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QString("lido"));
        const QModelIndex assunto = t->modelo()->index(0, 1);
        QVERIFY(assunto.data().toString().contains(" vendido ao "));
        QCOMPARE(t->modelo()->index(0, 2).data().toString(), QString("Diretoria"));
        QCOMPARE(t->modelo()->index(0, 3).data().toInt(), 0);
        // Selecting the row shows the body, with 2500000 written as "2 milhões 500 mil", and marks
        // it read. The stored list keeps the sale at index 1 and the welcome at 0, the reverse of
        // the table's newest-first order.
        t->tabela()->selectRow(0);
        QCOMPARE(t->corpo()->toPlainText(), QString::fromUtf8("O jogador que estava à venda foi vendido por 2 milhões 500 mil"));
        QCOMPARE(t->modelo()->index(0, 3).data().toInt(), 1);
        QVERIFY(c.mensagens[1].lida);
        QVERIFY(!c.mensagens[0].lida);
        foto(t, "caixa");
        // The screen fits the hub's 1024x768.
        QVERIFY(t->width() <= 1024 && t->height() <= 768);
        t->accept();
        // The label changes only after the inbox closes, hence the retrying check: 2 unread minus
        // the one just read leaves 1.
        QTRY_VERIFY(h.rotuloNoticias()->text().contains(QString::fromUtf8("1 notícia não lida")));
        h.liberaFechamento();
    }

    // "Deseja multar o jogador em 30% do salário?": asked on the first
    // selection only; "Sim" fines and the player's reply arrives.
    void multaPerguntadaUmaVez() {
        Carreira& c = carreira();
        DecisoesMulta d;
        poedecisoes(&d);
        const int p = elenco(meuclube)[1];
        // Starting from 3 makes the fine's one-point drop to 2 visible.
        c.jogadores[static_cast<size_t>(p)].humor = 3;
        // Sent before the welcome, so the sending-off message is the older one and lands on row 1.
        avisosuspensao(p, meuclube, 5);
        enviarMensagem(meuclube, kCatBoasVindas, 0);
        // Cash before the fine; the fine must raise it.
        const dinheiro caixa = c.clubes[static_cast<size_t>(meuclube)].caixa;
        ui::TelaCaixa t(meuclube);
        t.show();
        QCOMPARE(t.modelo()->rowCount(), 2);
        t.tabela()->selectRow(1);  // the sending-off, the older one
        QCOMPARE(d.perguntas, 1);
        QCOMPARE(d.texto, QString::fromUtf8("Deseja multar o jogador em 30% do salário?"));
        // After the question, the sending-off's multa flag is off.
        QVERIFY(!c.mensagens[0].multa);
        QCOMPARE(c.jogadores[static_cast<size_t>(p)].humor, 2);
        QVERIFY(c.clubes[static_cast<size_t>(meuclube)].caixa > caixa);
        // The reply is listed first now.
        QCOMPARE(t.modelo()->rowCount(), 3);
        // The player's reply is now the newest message, so it takes row 0 and pushes the
        // sending-off down to row 2.
        QCOMPARE(t.modelo()->index(0, 1).data().toString(), QString::fromUtf8(":que negócio é esse?"));
        t.tabela()->selectRow(0);
        // Going back to the sending-off asks nothing more: the count stays 1 and the body is the
        // stored message's text.
        t.tabela()->selectRow(2);
        QCOMPARE(d.perguntas, 1);
        QCOMPARE(t.corpo()->toPlainText(), QString::fromUtf8(corpomensagem(c.mensagens[0]).c_str()));
    }

    // The morale picture and its hint follow the club's morale.
    void figuraDaMoral() {
        q12::clube_& cl = carreira().clubes[static_cast<size_t>(meuclube)];
        const int antes = cl.moral;
        // Slot 0 stays empty, so the index matches the morale values 1 to 3.
        QImage figuras[4];
        for (int m = 1; m <= 3; ++m) {
            cl.moral = m;
            ui::TelaHub h(turno_, nullptr, 60000);
            QCOMPARE(h.figuraMoral()->toolTip(), QString::fromUtf8(textomoral(m)));
            figuras[m] = h.figuraMoral()->pixmap().toImage();
            QVERIFY(!figuras[m].isNull());
            h.liberaFechamento();
        }
        // Only neighbouring morale levels are compared.
        QVERIFY(figuras[1] != figuras[2] && figuras[2] != figuras[3]);
        // Restores the club's morale for the tests that follow.
        cl.moral = antes;
    }

    // F7 opens the inbox; with one message of each kind it is photographed.
    void f7AbreACaixa() {
        Carreira& c = carreira();
        const auto e = elenco(meuclube);
        // Any club other than the player's: 1 when the player's club is 0, otherwise 0.
        const int outro = meuclube == 0 ? 1 : 0;
        enviarMensagem(meuclube, kCatBoasVindas, 0);
        enviarMensagem(meuclube, kCatExpulsao, 3, 0, -1, e[0]);
        enviarMensagem(meuclube, kCatContusao, 4, 0, -1, e[1]);
        enviarMensagem(meuclube, kCatGoleada, 0);
        enviarMensagem(meuclube, kCatJogador, kJogSemJogar, 0, -1, e[2]);
        enviarMensagem(meuclube, kCatJogador, kJogBriga, 0, e[4], e[3]);
        enviarMensagem(meuclube, kCatJogador, kJogTorcida, 0, -1, e[5]);
        enviarMensagem(meuclube, kCatNoticia, 0, 0, outro, e[6]);
        enviarMensagem(meuclube, kCatVendido, 0, 1200000, outro, e[7]);
        enviarMensagem(meuclube, kCatContrato, 0, 0, -1, e[8]);
        enviarMensagem(meuclube, kCatEmprestimo, 0, 0, -1, e[9]);
        // One stored message per call above, eleven in all.
        QCOMPARE(c.mensagens.size(), 11u);
        ui::TelaHub h(turno_, nullptr, 60000);
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        // F7 goes to the active window, so the hub must be active before the key is sent.
        h.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h));
        QTest::keyClick(&h, Qt::Key_F7);
        // The inbox appears as a child of the hub only after events are processed, hence the
        // retry.
        QTRY_VERIFY(h.findChild<ui::TelaCaixa*>());
        auto* t = h.findChild<ui::TelaCaixa*>();
        QCOMPARE(t->modelo()->rowCount(), 11);
        t->tabela()->selectRow(2);
        foto(&h, "hub-caixa");
        foto(t, "caixa-cheia");
        t->accept();
        h.liberaFechamento();
    }
};

QTEST_MAIN(TesteCaixa)
#include "test_caixa.moc"
