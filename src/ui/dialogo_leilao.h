// "Venda de jogador em leilão": one auction, or a computer series, with the
// humans' sealed bids one after another and the result on screen for a
// moment before the next lot or the hub.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "club/leilao.h"

namespace q12::ui {

class DialogoLeilao : public QDialog {
    Q_OBJECT
public:
    // `l`: a computer series (no lot yet) or a human's auction (lot set).
    explicit DialogoLeilao(const Leilao& l, QWidget* pai = nullptr);
    // Chooses the first lot and the first bidder; false when there is
    // nothing to auction (the dialog has nothing to show).
    bool inicia();
    // "Ofertar" with what is typed; the message shown.
    QString ofertar();

    // Test seams.
    void poePausa(int ms) { pausa_ = ms; }
    const Leilao& leilao() const { return l_; }
    int vendidos() const { return vendidos_; }
    QLineEdit* oferta() const { return oferta_; }
    QPushButton* botaoOfertar() const { return ofertar_; }
    QLabel* licitante() const { return licitante_; }
    QLabel* resultado() const { return resultado_; }
    QLabel* aviso() const { return aviso_; }
    QLabel* vendedor() const { return vendedor_; }
    QLabel* jogador() const { return nomejogador_; }
    QLabel* escudoVendedor() const { return escudovendedor_; }
    QLabel* bandeira() const { return bandeira_; }
    QLabel* escudoComprador() const { return escudocomprador_; }

signals:
    // The result stayed on screen; the next lot is on, or the dialog closed.
    void resolvido(bool vendido);

private:
    void mostraLote();
    void proximoLicitante();
    void resolve();
    void depois();
    void porExtenso();

    Leilao l_;
    int pausa_ = 2500;
    int vendidos_ = 0;
    QLabel *vendedor_, *nomejogador_, *detalhes_, *status_, *inicial_;
    QLabel *escudovendedor_, *bandeira_, *escudocomprador_;
    QWidget* painel_;
    QLabel *licitante_, *extenso_, *aviso_, *resultado_;
    QLineEdit* oferta_;
    QPushButton* ofertar_;
};

// Runs the computer series of `quantas` auctions modally (nothing when no
// lot is found) and returns the number of players sold.
int leiloesdocomputador(int quantas, double fator, QWidget* pai);

}  // namespace q12::ui
