// Start-up progress: creates the world half a second after it opens.
#pragma once
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

namespace q12::ui {

void abreprogresso();

class TelaProgresso : public QWidget {
    Q_OBJECT
public:
    explicit TelaProgresso(QWidget* pai = nullptr);
    QProgressBar* barra() const { return barra_; }
    // Creates the world now (the timer calls it); returns false on failure.
    bool criar();

signals:
    void pronto();

private:
    QProgressBar* barra_;
};

}  // namespace q12::ui
