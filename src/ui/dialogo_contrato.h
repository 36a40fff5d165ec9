// "Propor contrato": the contract offer to a player of the human's club, and
// the dialog of a refused offer.
#pragma once
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "club/contratos.h"

namespace q12::ui {

class DialogoContrato : public QDialog {
    Q_OBJECT
public:
    explicit DialogoContrato(int jogador, QWidget* pai = nullptr);

    // The arrows: steps of 500 within the allowed range.
    void sobe();
    void desce();
    // The new-wage box as a number; false when it is not one.
    bool novoSalario(int64_t& w) const;
    // "Oferecer": evaluates, signs or asks through the refusal dialog.
    // Silent mode (tests) shows no window and leaves a refusal unsigned.
    Oferta oferecer();
    void poeSilencioso(bool s) { silencioso_ = s; }

    QLineEdit* campoSalario() const { return salario_; }
    QToolButton* setaCima() const { return cima_; }
    QToolButton* setaBaixo() const { return baixo_; }
    QComboBox* duracao() const { return duracao_; }
    QPushButton* botaoOferecer() const { return oferecer_; }
    QLabel* rotuloTermino() const { return termino_; }
    QLabel* rotuloAtual() const { return atual_; }

private:
    void atualizaBotao();
    int indice_;
    bool silencioso_ = false;
    QLabel* atual_;
    QLabel* termino_;
    QLineEdit* salario_;
    QToolButton* cima_;
    QToolButton* baixo_;
    QComboBox* duracao_;
    QPushButton* oferecer_;
};

// The refused offer: "Aceitar" signs at the demand, "Recusar" changes nothing.
class DialogoRecusaContrato : public QDialog {
    Q_OBJECT
public:
    DialogoRecusaContrato(const QString& mensagem, QWidget* pai = nullptr);
    QPushButton* botaoAceitar() const { return aceitar_; }
    QPushButton* botaoRecusar() const { return recusar_; }

private:
    QPushButton* aceitar_;
    QPushButton* recusar_;
};

}  // namespace q12::ui
