// The screens' dark look stays on the screens: a message box opened from one
// keeps text that reads against its own background.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <functional>

#include "carreira_ui.h"
#include "ui/tela_diajogo.h"
#include "ui/tela_escolhaclube.h"
#include "ui/tela_novojogo.h"
#include "ui/tela_tabelajogos.h"

namespace {

// Relative luminance of an sRGB pixel: each channel is linearised and then weighted, which gives 0
// for black and 1 for white.
double luminancia(QRgb p) {
    auto canal = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(qRed(p)) + 0.7152 * canal(qGreen(p)) + 0.0722 * canal(qBlue(p));
}

// Contrast ratio of two colours is the lighter over the darker, with 0.05 added to both, so it
// runs from 1 for equal colours to 21 for black on white ((1+0.05)/(0+0.05)).
double contraste(QRgb a, QRgb b) {
    const double x = luminancia(a), y = luminancia(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// Contrast between a message box's text and the background behind it, read
// from the pixels the box paints.
double contrastemensagem(QMessageBox* m) {
    // Finds the box's text label by the object name Qt gives it; if the label is missing or its
    // text is empty, the result is 0, which fails the tests' threshold.
    QLabel* l = m->findChild<QLabel*>("qt_msgbox_label");
    if (!l || l->text().isEmpty()) return 0;
    const QImage img = m->grab().toImage();
    const QRect r(l->mapTo(m, QPoint(0, 0)), l->size());
    // The label's top-left pixel stands for the background, and the text's contrast is the highest
    // contrast of any label pixel against it. Starting from 1 means a label with no visible text
    // scores 1.
    const QRgb fundo = img.pixel(r.topLeft());
    double maior = 1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) maior = std::max(maior, contraste(img.pixel(x, y), fundo));
    return maior;
}

// Runs `abre`, which opens a message box, and measures the box. With
// Q12_TELAS set to a folder the box is also saved there as a PNG.
double medemensagem(const std::function<void()>& abre, QString* texto = nullptr) {
    double c = -1;
    // The zero-delay timer fires only when an event loop runs, which is inside the modal loop
    // `abre` starts, so the box is already up when the lambda looks for it. Accepting the box ends
    // that loop and lets `abre` return. If no message box is the active modal widget, the result
    // stays -1.
    QTimer::singleShot(0, [&] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            c = contrastemensagem(m);
            const QByteArray pasta = qgetenv("Q12_TELAS");
            if (!pasta.isEmpty()) {
                const QWidget* tela = m->parentWidget();
                m->grab().save(QString::fromUtf8(pasta) + "/mensagem-" + (tela ? tela->metaObject()->className() : "") + ".png");
            }
            if (texto) *texto = m->text();
            m->accept();
        }
    });
    abre();
    return c;
}

// The screen's own captions are still light on its dark background.
bool legendasclaras(QWidget* tela, QString* qual) {
    int vistos = 0;
    for (QWidget* w : tela->findChildren<QWidget*>()) {
        // Skips widgets that belong to other windows, such as dialogs parented to the screen, and
        // hidden ones, so only the screen's own visible captions count.
        if (w->window() != tela || !w->isVisibleTo(tela)) continue;
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w) &&
            !qobject_cast<QGroupBox*>(w))
            continue;
        ++vistos;
        const QColor c = w->palette().color(w->foregroundRole());
        // Lightness under 128 counts as dark: grey #808080 (128) passes, while #7f7f7f (127) fails
        // and is named in `qual`.
        if (c.lightness() < 128) {
            *qual = w->metaObject()->className() + QString(" ") + w->objectName() + " " + c.name();
            return false;
        }
    }
    // A screen with no captions at all also fails, so the check cannot pass when there is nothing
    // to check.
    return vistos > 0;
}

}  // namespace

class TesteEstilo : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        // Closing every top-level window between test functions keeps one test's screen from
        // becoming another test's window or modal widget; processing events delivers the closes.
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QApplication::processEvents();
    }

    void mensagemDoNovoJogo() {
        q12::novacarreira();
        q12::poepastajogo(q12::teste::pastamundo());
        q12::ui::TelaNovoJogo t(nullptr);
        t.show();
        // Unticking every league makes the start button refuse and show its warning, and that
        // warning is the box being measured.
        for (int p : t.marcados()) t.marca(p, false);
        QString texto;
        const double c = medemensagem([&] { t.iniciar()->click(); }, &texto);
        QCOMPARE(texto, QString("Selecione pelo menos uma liga"));
        QVERIFY2(c >= 4.5, qPrintable(QString::number(c)));
        QString qual;
        QVERIFY2(legendasclaras(&t, &qual), qPrintable(qual));
    }

    void mensagensDasOutrasTelas() {
        Q12_EXIGE_MUNDO();
        QVERIFY(q12::teste::criacarreira(1).ok);
        q12::ui::TelaTabelaJogos tabela;
        q12::ui::TelaDiaJogo placar;
        q12::ui::TelaEscolhaClube escolha(nullptr);
        for (QWidget* t : std::initializer_list<QWidget*>{&tabela, &placar, &escolha}) {
            t->show();
            const QString nome = t->metaObject()->className();
            // Each screen becomes the parent of an information box; the screen's class name labels
            // failures and the saved picture.
            const double c = medemensagem([t] { QMessageBox::information(t, "Quadrela 2012", "Texto de aviso"); });
            QVERIFY2(c >= 4.5, qPrintable(nome + " " + QString::number(c)));
            QString qual;
            QVERIFY2(legendasclaras(t, &qual), qPrintable(nome + ": " + qual));
            t->hide();
        }
    }
};

QTEST_MAIN(TesteEstilo)
#include "test_estilo.moc"
