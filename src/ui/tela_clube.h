// "Ver todos os times" (F8): any club's squad, chosen by country and club,
// with the market's actions on the selected player: buying, offering and
// borrowing at another club; selling, listing and loans at the own club.
#pragma once
#include <functional>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "ui/modelo_jogadores.h"

namespace q12::ui {

class TelaClube : public QDialog {
    Q_OBJECT
public:
    // Opens on `clube` (the own club when -1) with `jogador` selected.
    explicit TelaClube(int clube = -1, int jogador = -1, QWidget* pai = nullptr);

    void mostraClube(int clube);
    int clube() const { return idclube_; }
    // Selects a player of the club shown (tests, the search).
    void seleciona(int jogador);
    int selecionado() const;

    // The actions, as their buttons run them. In silent mode (tests) a raise
    // demand is answered with `resposta` and no window opens.
    void comprar();
    void fazerOferta();
    void pegarEmprestado();
    void poeSilencioso(bool s, bool resposta = true) { silencioso_ = s; resposta_ = resposta; }
    // The purchase is asked first, with the price and the cash left; silent
    // mode answers "Sim" unless a test gives its own answer here.
    void poeConfirmacaoCompra(std::function<bool(const QString&)> f) { confirmacompra_ = std::move(f); }

    QComboBox* seletorPais() const { return pais_; }
    QComboBox* seletorClube() const { return clubes_; }
    QTableView* tabela() const { return tabela_; }
    ModeloJogadores* modelo() const { return modelo_; }
    QLabel* mensagem() const { return mensagem_; }
    QLabel* ficha() const { return ficha_; }
    QPushButton* botaoComprar() const { return comprar_; }
    QPushButton* botaoOferta() const { return oferta_; }
    QPushButton* botaoEmprestimo() const { return emprestimo_; }

signals:
    // Money or a squad changed (the hub refreshes its cash and squad).
    void mudou();

private:
    void encheClubes();
    void atualizaFicha();
    void atualizaBotoes();
    void avisa(const QString& texto);
    void depoisDeMudar();

    int idclube_ = -1;
    bool silencioso_ = false;
    bool resposta_ = true;
    std::function<bool(const QString&)> confirmacompra_;
    QComboBox* pais_;
    QComboBox* clubes_;
    QLabel* escudo_;
    QLabel* nome_;
    QLabel* ficha_;
    QLabel* detalhe_;
    QLabel* mensagem_;
    QTableView* tabela_;
    ModeloJogadores* modelo_;
    QPushButton *comprar_, *oferta_, *emprestimo_;
};

}  // namespace q12::ui
