/*
 * Shows a small self-deleting start-up window. Half a second later, criar builds the world through
 * criamundo, reporting progress into the bar. On success, the window closes and the controller
 * starts at the first screen the creation reported; on failure, the error is shown and the
 * application quits.
 */
#include "ui/tela_progresso.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

#include "career/criacao.h"
#include "ui/controlador.h"
#include "ui/tela_novojogo.h"
#include "ui/ui_texto.h"

namespace q12::ui {

void abreprogresso() {
    auto* t = new TelaProgresso;
    t->setAttribute(Qt::WA_DeleteOnClose);
    t->show();
    // The world is built from the event loop after the window has been shown; t is the context, so
    // the call is dropped if t is gone.
    QTimer::singleShot(500, t, [t] {
        if (!t->criar()) {
            QApplication::quit();
            return;
        }
        // Read before close, which with WA_DeleteOnClose schedules t's deletion.
        const PrimeiraTela primeira = t->primeira();
        t->close();
        Controlador::instancia().inicia(primeira);
    });
}

TelaProgresso::TelaProgresso(QWidget* pai) : QWidget(pai) {
    setObjectName("tela");
    setWindowTitle("Quadrela 2012");
    setFixedSize(480, 160);
    estilonovojogo(this);
    auto* rotulo = new QLabel("Inicializando o jogo...", this);
    rotulo->setObjectName("titulo");
    rotulo->setAlignment(Qt::AlignCenter);
    barra_ = new QProgressBar(this);
    barra_->setRange(0, 100);
    barra_->setValue(0);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(30, 24, 30, 24);
    col->addWidget(rotulo);
    col->addWidget(barra_);
}

bool TelaProgresso::criar() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultadoCriacao r = criamundo([this](int p) {
        barra_->setValue(p);
        // Repaints the bar while excluding user input, so nothing can be clicked during creation.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    QApplication::restoreOverrideCursor();
    if (!r.ok) {
        // A file that cannot be read ends world creation.
        QMessageBox::critical(this, "Quadrela 2012", qsutf8(r.erro));
        return false;
    }
    primeira_ = r.tela;
    emit pronto();
    return true;
}

}  // namespace q12::ui
