// Start-up progress: creates the world half a second after it opens.
#pragma once
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include "career/criacao.h"

namespace q12::ui {

void abreprogresso();

class TelaProgresso : public QWidget {
    Q_OBJECT
public:
    explicit TelaProgresso(QWidget* pai = nullptr);
    QProgressBar* barra() const { return barra_; }
    // Creates the world now (the timer calls it); returns false on failure.
    bool criar();
    // The career's first screen, known once the world exists.
    PrimeiraTela primeira() const { return primeira_; }

signals:
    void pronto();

private:
    QProgressBar* barra_;
    PrimeiraTela primeira_ = PrimeiraTela::hub;
};

}  // namespace q12::ui
