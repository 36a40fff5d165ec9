// The stadium (F6): ticket prices beside the division's reference, the
// capacities and the expansion with its quote.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <array>

#include "club/estadio.h"

namespace q12::ui {

class TelaEstadio : public QDialog {
    Q_OBJECT
public:
    explicit TelaEstadio(int clube, QWidget* pai = nullptr);
    // The price box of a sector and its up/down arrows.
    QLineEdit* preco(int setor) const { return precos_[static_cast<size_t>(setor)]; }
    QToolButton* sobe(int setor) const { return sobe_[static_cast<size_t>(setor)]; }
    QToolButton* desce(int setor) const { return desce_[static_cast<size_t>(setor)]; }
    QLabel* aviso() const { return aviso_; }
    QLabel* titulo() const { return titulo_; }
    QLabel* andamento() const { return andamento_; }
    QPushButton* botaoExpandir() const { return expandir_; }

public slots:
    void atualiza();

signals:
    // The expansion started and was paid.
    void pago();

private:
    int clube_;
    QLabel* titulo_;
    void digitado(int setor);
    void muda(int setor, int delta);

    std::array<QLineEdit*, 4> precos_{};
    std::array<QToolButton*, 4> sobe_{}, desce_{};
    QLabel* aviso_;
    std::array<QLabel*, 4> capacidades_{};
    QLabel* andamento_;
    QPushButton* expandir_;
};

class TelaExpansao : public QDialog {
    Q_OBJECT
public:
    explicit TelaExpansao(int clube, QWidget* pai = nullptr);
    QLineEdit* caixa(int setor) const { return caixas_[static_cast<size_t>(setor)]; }
    QPushButton* botaoOrcamento() const { return orcar_; }
    QPushButton* botaoIniciar() const { return iniciar_; }
    QLabel* mensagem() const { return mensagem_; }
    QLabel* atual() const { return atual_; }

public slots:
    void orcamento();  // "Pedir orçamento"
    void inicia();     // "Iniciar construção"

signals:
    void iniciada();

private:
    int clube_;
    QLabel* atual_;
    std::array<QLineEdit*, 4> caixas_{};
    QLabel* mensagem_;
    QPushButton* orcar_;
    QPushButton* iniciar_;
    Orcamento orcamento_;
    bool temorcamento_ = false;
};

}  // namespace q12::ui
