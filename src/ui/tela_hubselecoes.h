// The national-team hub: on a tournament day it replaces the club hub for a
// human coaching a national team. Call-ups (once per tournament), line-up
// and tactics with the club screens, the tournament, its groups and bracket,
// "Salvar jogo" (F2), "Opções" (F3) and "Jogar >>".
#pragma once
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace q12::ui {

class TelaHubSelecoes : public QWidget {
    Q_OBJECT
public:
    explicit TelaHubSelecoes(int selecao, QWidget* pai = nullptr);
    int selecao() const { return selecao_; }
    QLabel* titulo() const { return titulo_; }
    QLabel* proximo() const { return proximo_; }
    QPushButton* botao(const QString& texto) const;
    bool salvarJogo();
    void atualiza();

signals:
    void escalar();
    void jogar();
    // A dialog of the hub opened (the tests drive it).
    void dialogoAberto(QWidget* d);

private:
    void abre(QWidget* d);
    int selecao_;
    QLabel* titulo_;
    QLabel* proximo_;
    QLabel* convocacao_;
    QLabel* aviso_;
};

}  // namespace q12::ui
