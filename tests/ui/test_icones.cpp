/*
 * Checks the event icons and the default shirt from q12::ui: each event name renders square at 12,
 * 16 and 32 pixels with over a fifth drawn and a clear top-left corner, the card icons show yellow
 * and red, an unknown name or zero size yields a null pixmap, and the shirt is 96x96 with a
 * see-through lower-left edge and an opaque middle.
 */
#include <QImage>
#include <QtTest>

#include "ui/icones.h"

namespace {
// Counts only pixels with alpha above 200, so faint anti-aliased edges are not taken as drawn.
int opacos(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 200;
    return n;
}
}  // namespace

class TesteIcones : public QObject {
    Q_OBJECT
private slots:
    void iconesDosLances_data() {
        QTest::addColumn<QString>("nome");
        for (const char* n : {"i_gol", "i_golv", "i_ca", "i_cv", "i_cacv", "i_ct", "i_sub"}) QTest::newRow(n) << QString(n);
    }
    void iconesDosLances() {
        QFETCH(QString, nome);
        for (int lado : {12, 16, 32}) {
            QPixmap px = q12::ui::iconeevento(nome, lado);
            QVERIFY(!px.isNull());
            QCOMPARE(px.width(), lado);
            QCOMPARE(px.height(), lado);
            // Something is drawn, and the corners stay see-through.
            QImage img = px.toImage().convertToFormat(QImage::Format_ARGB32);
            // At 16 pixels this needs more than 51 of the 256 pixels opaque.
            QVERIFY(opacos(img) > lado * lado / 5);
            QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
        }
    }

    void cartoesTemSuasCores() {
        auto centro = [](const char* n) {
            // Samples the 32-pixel icon just right of and below its middle.
            return QColor(q12::ui::iconeevento(n, 32).toImage().pixel(20, 18));
        };
        QColor amarelo = centro("i_ca"), vermelho = centro("i_cv");
        QVERIFY(amarelo.red() > 200 && amarelo.green() > 150 && amarelo.blue() < 120);
        QVERIFY(vermelho.red() > 150 && vermelho.green() < 80);
        QVERIFY(q12::ui::iconeevento("i_cacv", 32).toImage() != q12::ui::iconeevento("i_ca", 32).toImage());
    }

    void nomeDesconhecidoNaoDesenha() {
        QVERIFY(q12::ui::iconeevento("i_nada", 16).isNull());
        QVERIFY(q12::ui::iconeevento("i_gol", 0).isNull());
    }

    void camisaPadrao() {
        QImage img = q12::ui::camisapadrao().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(img.size(), QSize(96, 96));
        QCOMPARE(qAlpha(img.pixel(2, 90)), 0);
        QCOMPARE(qAlpha(img.pixel(48, 60)), 255);
    }
};

QTEST_MAIN(TesteIcones)
#include "test_icones.moc"
