// The line-up screen of a human club: squad list, pitch, formation and
// tactics, captain and set-piece taker, kits and the saved line-up.
#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include "match/escalacao.h"
#include "ui/tela_escalacao_campo.h"

namespace q12::ui {

// The squad grid: rows drag out as players, shirts dropped on it go back.
class ListaElenco : public QTableWidget {
    Q_OBJECT
public:
    explicit ListaElenco(QWidget* pai = nullptr);
    int jogadorDaLinha(int linha) const;
signals:
    void camisaDevolvida(int camisa);
    void redimensionada();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void startDrag(Qt::DropActions) override;
    void dragEnterEvent(QDragEnterEvent*) override;
    void dragMoveEvent(QDragMoveEvent*) override;
    void dropEvent(QDropEvent*) override;
};

class TelaEscalacao : public QWidget {
    Q_OBJECT
public:
    TelaEscalacao(int clube, int tipo, QWidget* pai = nullptr);

    // The screen's actions, also driven by the tests.
    void escolheFormacao(int numero);           // 1..10
    bool poeJogador(int jogador, int camisa);    // false + message when refused
    bool trocaCamisas(int a, int b);
    bool mudaCodigo(int camisa, int codigo);
    void tiraCamisa(int camisa);
    // "Jogar >>": the line-up index, or -1 with the message shown.
    int jogar();
    void administrar();

    const Camisas& camisas() const { return camisas_; }
    QString ultimaMensagem() const { return mensagem_; }
    void poeSilencioso(bool s) { silencioso_ = s; }
    Campo* campo() const { return campo_; }
    ListaElenco* lista() const { return lista_; }
    QLabel* avisoContratos() const { return contratos_; }
    QListWidget* formacoes() const { return formacoes_; }
    QPushButton* botaoContrato() const { return contrato_; }
    QCheckBox* caixaSalvar() const { return salvar_; }
    QPushButton* botaoAposentar() const { return aposentar_; }
    // Marks on the squad rows of players whose contract ends within 30 days
    // or has ended (Qt::UserRole + 1 on the row's cells).
    static constexpr int kPapelContrato = Qt::UserRole + 1;
    // 1 starter, 2 bench, 0 neither (Qt::UserRole + 2).
    static constexpr int kPapelEscalado = Qt::UserRole + 2;
    // The contract dialog for a player of the squad; the list is refreshed
    // after a signature.
    void propoeContrato(int jogador);
    // The retirement screen for a veteran of the squad; afterwards the youth
    // takes his row and is selected.
    void aposenta(int jogador);
    // After a player left the squad (retired, loan cancelled): his shirt
    // back, the captain and taker lists and the grid rebuilt; `seleciona`
    // is selected when given.
    void depoisDeSair(int seleciona = -1);

signals:
    void confirmada(int escalacao);
    void voltar();

private:
    void montaLista();
    void atualizaCampo();
    void avisa(const QString& texto);
    void preencheCombos();
    void atualizaBotaoContrato();
    void marcaEscalados();
    void ajustaColunas();
    int clube_, tipo_;
    Camisas camisas_;
    bool silencioso_ = false;
    QString mensagem_;
    ListaElenco* lista_;
    Campo* campo_;
    QListWidget* formacoes_;
    QComboBox *estilo_, *marcacao_, *foco_, *capitao_, *batedor_;
    QCheckBox* salvar_;
    QLabel* disponiveis_;
    QLabel* contratos_;
    QPushButton *jogar_, *administrar_, *contrato_, *aposentar_;
};

}  // namespace q12::ui
