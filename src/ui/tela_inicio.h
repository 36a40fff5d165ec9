// The career's first screen until the hub exists: club, date, next fixture.
#pragma once
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace q12::ui {

void abreinicio();

class TelaInicio : public QWidget {
    Q_OBJECT
public:
    explicit TelaInicio(QWidget* pai = nullptr);
    QLabel* clube() const { return clube_; }
    QLabel* data() const { return data_; }
    QLabel* proximo() const { return proximo_; }
    QPushButton* tabela() const { return tabela_; }

private:
    QLabel* clube_;
    QLabel* data_;
    QLabel* proximo_;
    QPushButton* tabela_;
};

// "Próximo jogo" text of a club from the current day on (UTF-8 QString).
QString textoproximojogo(int clube);

}  // namespace q12::ui
