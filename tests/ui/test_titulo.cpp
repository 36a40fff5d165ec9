/*
 * Exercises the title screen, the start-up helpers around it and the Qt dialog bridge. The first
 * two tests point the game at a temporary folder through poepastajogo before building TelaTitulo.
 * One folder holds a background picture and the other is empty, so the screen is checked both with
 * a background and without one. The button test answers a blocking yes/no question from a timer,
 * because the question runs its own modal loop. The last test feeds argument lists through
 * leargumentos and checks the usage text.
 */
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>

#include "data/estado.h"
#include "ui/dialogo_decisoes_qt.h"
#include "ui/tela_titulo.h"

class TesteTitulo : public QObject {
    Q_OBJECT
private slots:
    void entradasEFundo() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The background is looked for as img/f01.jpg under the game folder, so a small solid JPEG
        // there is enough for temFundo to report true.
        QDir(dir.path()).mkpath("img");
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        QVERIFY(img.save(dir.filePath("img/f01.jpg"), "JPG"));
        q12::poepastajogo(dir.path().toStdString());

        q12::ui::TelaTitulo t;
        QCOMPARE(t.windowTitle(), QString("Quadrela 2012"));
        QCOMPARE(t.botaoNovoJogo()->text(), QString("Novo Jogo"));
        QCOMPARE(t.botaoCarregar()->text(), QString("Carregar Jogo"));
        QCOMPARE(t.botaoEditor()->text(), QString("Editor Equipes"));
        QVERIFY(t.botaoEditor()->isEnabled());
        QCOMPARE(t.rotuloCarregando()->text(), QString("carregando..."));
        QVERIFY(t.temFundo());
        // The screen must fit a 1024×768 display whatever the picture's size.
        QVERIFY(t.width() <= 1024 && t.height() <= 768);
    }

    void semFundoNaoFalha() {
        QTemporaryDir dir;
        // An empty folder has no img/f01.jpg, so the screen must build and paint without a
        // background; grab forces a real paint.
        q12::poepastajogo(dir.path().toStdString());
        q12::ui::TelaTitulo t;
        QVERIFY(!t.temFundo());
        QImage shot = t.grab().toImage();
        QVERIFY(!shot.isNull());
    }

    // The core's questions and Qt's standard buttons speak Portuguese once
    // the start-up installs Qt's translations.
    void botoesPadraoEmPortugues() {
        QVERIFY(q12::ui::traduzqt());
        // Calling it twice must still return true, so a repeated install is accepted.
        QVERIFY(q12::ui::traduzqt());  // a second call changes nothing
        QStringList botoes;
        QString pergunta;
        // pergunta blocks inside its own modal loop, so a 20 ms timer polls for the active message
        // box and answers it from inside that loop.
        QTimer t;
        t.setInterval(20);
        connect(&t, &QTimer::timeout, this, [&] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!m) return;
            pergunta = m->text();
            // Setting Q12_TELAS to a folder also saves a screenshot of the question there.
            if (!qEnvironmentVariableIsEmpty("Q12_TELAS"))
                m->grab().save(qEnvironmentVariable("Q12_TELAS") + "/pergunta-sim-nao.png");
            // remove('&') drops keyboard-mnemonic markers, so the comparison works whether or not
            // a shortcut letter is marked.
            for (QAbstractButton* b : m->buttons()) botoes << b->text().remove('&');
            // Clicking No ends the modal loop and makes pergunta return false, which the QVERIFY
            // below expects.
            m->button(QMessageBox::No)->click();
        });
        t.start();
        q12::ui::DecisoesQt d(nullptr);
        QVERIFY(!d.pergunta("Deseja marcar amistosos de pré-temporada?"));
        t.stop();
        QCOMPARE(pergunta, QString("Deseja marcar amistosos de pré-temporada?"));
        // Button order depends on the platform style, so the texts are sorted before they are
        // compared.
        botoes.sort();
        QCOMPARE(botoes, QStringList({"Não", "Sim"}));
        // A plain button box checks that the installed translation reaches other standard buttons
        // besides Yes and No.
        QDialogButtonBox caixa(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        QCOMPARE(caixa.button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Cancelar"));
        QCOMPARE(caixa.button(QDialogButtonBox::Save)->text().remove('&'), QString("Salvar"));
    }

    // "--help" asks for the usage text instead of starting the game.
    void linhaDeComando() {
        struct Caso {
            std::vector<const char*> args;
            bool ajuda;
            std::string pasta;
        };
        // The fifth case puts Qt's own -platform option before the game's options; "--pasta" and
        // "--help" after it must still be read. The last case gives "--pasta" with no value, which
        // leaves pasta empty and does not turn on help.
        const Caso casos[] = {
            {{"quadrela"}, false, ""},
            {{"quadrela", "--help"}, true, ""},
            {{"quadrela", "-h"}, true, ""},
            {{"quadrela", "--pasta", "/tmp/jogo"}, false, "/tmp/jogo"},
            {{"quadrela", "-platform", "offscreen", "--pasta", "x", "--help"}, true, "x"},
            {{"quadrela", "--pasta"}, false, ""},
        };
        for (const Caso& c : casos) {
            const auto a = q12::ui::leargumentos(static_cast<int>(c.args.size()), c.args.data());
            QCOMPARE(a.ajuda, c.ajuda);
            QCOMPARE(a.pasta, c.pasta);
        }
        const QString ajuda = QString::fromUtf8(q12::ui::textoajuda());
        QVERIFY(ajuda.startsWith("Uso: quadrela"));
        QVERIFY(ajuda.contains("--pasta") && ajuda.contains("--help"));
    }
};

QTEST_MAIN(TesteTitulo)
#include "test_titulo.moc"
