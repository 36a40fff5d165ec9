// The groups of the national-team tournament with their tables (points,
// games, wins, draws, defeats, goals for and against, goal difference).
#pragma once
#include <QDialog>
#include <QTableWidget>
#include <vector>

namespace q12::ui {

class TelaGruposSelecoes : public QDialog {
    Q_OBJECT
public:
    explicit TelaGruposSelecoes(QWidget* pai = nullptr);
    const std::vector<QTableWidget*>& tabelas() const { return tabelas_; }

private:
    std::vector<QTableWidget*> tabelas_;
};

}  // namespace q12::ui
