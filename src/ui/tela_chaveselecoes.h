// The knock-out bracket of the national-team tournament: each match with its
// teams once known and its result text, then the champion and third place.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QTableWidget>

namespace q12::ui {

class TelaChaveSelecoes : public QDialog {
    Q_OBJECT
public:
    explicit TelaChaveSelecoes(QWidget* pai = nullptr);
    QTableWidget* jogos() const { return jogos_; }
    QLabel* campeao() const { return campeao_; }

private:
    QTableWidget* jogos_;
    QLabel* campeao_;
};

}  // namespace q12::ui
