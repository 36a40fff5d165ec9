// "Escolha da seleção para treinar na ...": the national teams of one row of
// the tournament's draw that invite the human, each with its flag; teams
// already coached by a human are disabled, empty places hidden. "OK" is
// enabled once a team is chosen.
#pragma once
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <array>

namespace q12::ui {

class DialogoConviteSelecao : public QDialog {
    Q_OBJECT
public:
    DialogoConviteSelecao(int tipo, const std::array<int, 8>& selecoes, const std::array<bool, 8>& livres,
                          QWidget* pai = nullptr);
    QListWidget* lista() const { return lista_; }
    QPushButton* botaoOk() const { return ok_; }
    // The slot 0..7 chosen, -1 none.
    int escolha() const;

private:
    QListWidget* lista_;
    QPushButton* ok_;
};

}  // namespace q12::ui
