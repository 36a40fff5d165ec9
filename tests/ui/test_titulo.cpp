#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "data/estado.h"
#include "ui/tela_titulo.h"

class TesteTitulo : public QObject {
    Q_OBJECT
private slots:
    void entradasEFundo() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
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
        QVERIFY(t.width() <= 1024 && t.height() <= 768);
    }

    void semFundoNaoFalha() {
        QTemporaryDir dir;
        q12::poepastajogo(dir.path().toStdString());
        q12::ui::TelaTitulo t;
        QVERIFY(!t.temFundo());
        QImage shot = t.grab().toImage();
        QVERIFY(!shot.isNull());
    }
};

QTEST_MAIN(TesteTitulo)
#include "test_titulo.moc"
