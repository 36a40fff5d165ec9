// The injury replacement dialog of a watched match.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace q12::ui {

class DialogoContusao : public QDialog {
    Q_OBJECT
public:
    DialogoContusao(int jogo, int lado, int contundido, QWidget* pai = nullptr);
    // The chosen bench player, or -1.
    int escolhido() const;
    QListWidget* lista() const { return lista_; }
    QPushButton* botao() const { return botao_; }
    QLabel* legenda() const { return legenda_; }

private:
    QListWidget* lista_;
    QPushButton* botao_;
    QLabel* legenda_;
    int escolha_ = -1;
};

}  // namespace q12::ui
