// The transfer market's dialogs: the offer for a player, the answer to a
// deal, the sale of an own player, and the three questions other clubs put
// to a human (another human's offer, a computer's offer, a loan request).
#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "club/leilao.h"
#include "club/mercado.h"
#include "ui/campo_milhares.h"

namespace q12::ui {

// The answer to a deal: a raise demand ("Aceitar"/"Recusar") or a refusal ("OK").
class DialogoResposta : public QDialog {
    Q_OBJECT
public:
    DialogoResposta(const QString& texto, bool aumento, QWidget* pai = nullptr);
    QLabel* texto() const { return texto_; }
    QPushButton* botaoAceitar() const { return aceitar_; }
    QPushButton* botaoRecusar() const { return recusar_; }

private:
    QLabel* texto_;
    QPushButton* aceitar_;
    QPushButton* recusar_;
};

// Asks the answer dialog; true when a raise was accepted. Replaceable so the
// tests can answer without a window.
using Resposta = std::function<bool(QWidget* pai, const QString& texto, bool aumento)>;
Resposta respostapadrao();

// The outcome of a purchase on screen: the deal's text, after the answer
// dialog when the player asked for a raise. True when the player moved.
bool concluinegocio(const Negocio& n, const Resposta& resposta, QWidget* pai, QString& texto);

// "Fazer uma oferta": "Fazer proposta pelo jogador".
class DialogoOferta : public QDialog {
    Q_OBJECT
public:
    DialogoOferta(int jogador, int comprador, QWidget* pai = nullptr);
    // "Propor compra"; the text of the outcome ("" when the entry is refused).
    QString propor();
    void poeResposta(Resposta r) { resposta_ = std::move(r); }
    bool comprou() const { return comprou_; }

    CampoMilhares* proposta() const { return proposta_; }
    QPushButton* botaoPropor() const { return propor_; }
    QLabel* valorPasse() const { return passe_; }
    QLabel* aviso() const { return aviso_; }

private:
    void atualizaBotao();
    int indice_, comprador_;
    bool comprou_ = false;
    Resposta resposta_;
    CampoMilhares* proposta_;
    QPushButton* propor_;
    QLabel* passe_;
    QLabel* aviso_;
};

// "Venda de jogador": list the player at a fixed price, or put him up for
// auction from a starting price ("Iniciar leilão" closes the dialog with the
// auction ready; the caller runs it on the auction screen).
class DialogoVenda : public QDialog {
    Q_OBJECT
public:
    explicit DialogoVenda(int jogador, QWidget* pai = nullptr);
    // "Colocar à venda" / "Iniciar leilão": "" when done, else the reason
    // (nothing changes).
    QString colocar();
    // The auction "Iniciar leilão" prepared (jogador 0 when none).
    const Leilao& leilaoPronto() const { return leilao__; }

    QRadioButton* opcaoLeilao() const { return leilao_; }
    QRadioButton* opcaoFixo() const { return fixo_; }
    CampoMilhares* precoInicial() const { return inicial_; }
    CampoMilhares* precoFixo() const { return precofixo_; }
    QPushButton* botao() const { return botao_; }
    QLabel* multa() const { return multa_; }
    QLabel* aviso() const { return aviso_; }

private:
    void atualiza();
    int indice_;
    QRadioButton *leilao_, *fixo_;
    CampoMilhares *inicial_, *precofixo_;
    QPushButton* botao_;
    QLabel *nota_, *rotulomulta_, *multa_, *aviso_;
    Leilao leilao__;
};

// Another human's club wants one of this human's players.
class DialogoVendaHumano : public QDialog {
    Q_OBJECT
public:
    DialogoVendaHumano(int jogador, int comprador, int64_t valor, QWidget* pai = nullptr);
    QLabel* texto() const { return texto_; }

private:
    QLabel* texto_;
};

// "Proposta de compra": a computer club's offer for a player.
class DialogoPropostaCompra : public QDialog {
    Q_OBJECT
public:
    DialogoPropostaCompra(int jogador, int comprador, int64_t valor, QWidget* pai = nullptr);
    QLabel* texto() const { return texto_; }

private:
    QLabel* texto_;
};

// "Proposta de empréstimo": a computer club asks to borrow a player.
class DialogoPedidoEmprestimo : public QDialog {
    Q_OBJECT
public:
    DialogoPedidoEmprestimo(int jogador, int clube, int divisao, QWidget* pai = nullptr);
    QLabel* texto() const { return texto_; }

private:
    QLabel* texto_;
};

}  // namespace q12::ui
