// The squad life cycle's screens: a human retires one of his veterans and
// names the youth player who replaces him; the death of a very old player.
#pragma once
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace q12::ui {

// "Aposentadoria do jogador".
class DialogoAposentadoria : public QDialog {
    Q_OBJECT
public:
    explicit DialogoAposentadoria(int jogador, QWidget* pai = nullptr);
    // "Aposentar": nothing while the name is empty; otherwise the youth's
    // index (the dialog is accepted) or -1 when the rules refused.
    int aposentar();
    int juvenil() const { return juvenil_; }

    QLineEdit* nome() const { return nome_; }
    QComboBox* posicao() const { return posicao_; }
    QPushButton* botaoAposentar() const { return aposentar_; }

private:
    int indice_;
    int juvenil_ = -1;
    QLineEdit* nome_;
    QComboBox* posicao_;
    QPushButton* aposentar_;
};

// "Falecimento do jogador".
class DialogoFalecimento : public QDialog {
    Q_OBJECT
public:
    explicit DialogoFalecimento(int jogador, QWidget* pai = nullptr);
};

}  // namespace q12::ui
