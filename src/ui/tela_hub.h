// The manager's hub: his club, the date, the next fixture and the cash, the
// menu bar of eleven entries with their hints and keys, and "Escalar Time".
#pragma once
#include <QAbstractTableModel>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QFrame>
#include <QPointer>
#include <vector>

#include "career/ciclo.h"

namespace q12::ui {

class TelaHub : public QMainWindow {
    Q_OBJECT
public:
    // The hub of turn `t` (t.clube is clubeatual). The second batch of daily
    // steps runs `atrasolote` ms after the hub is shown, for this turn only.
    explicit TelaHub(const Turno& t, QWidget* pai = nullptr, int atrasolote = 400);

    // Menu entries by their exact text (the top-level ones included).
    QAction* acao(const QString& texto) const;
    QList<QAction*> entradas() const;  // the eleven entries, left to right
    QPushButton* botaoEscalar() const { return escalar_; }
    QLabel* rotuloClube() const { return clube_; }
    QLabel* rotuloData() const { return data_; }
    QLabel* rotuloProximo() const { return proximo_; }
    QLabel* rotuloCaixa() const { return caixa_; }
    QLabel* rotuloElenco() const { return elenco_; }
    QLabel* rotuloVez() const { return vez_; }
    QLabel* rotuloTecnico() const { return tecnico_; }
    QLabel* rotuloArbitro() const { return rotuloarbitro_; }
    // The unread count ("Sem novas notícias", ...) and the morale picture
    // with its hint ("Moral do time: ...").
    QLabel* rotuloNoticias() const { return noticias_; }
    QLabel* figuraMoral() const { return moral_; }
    // "Sua caixa de emails" (F7 or a click on the unread count).
    QDialog* abreCaixa();
    const Turno& turno() const { return turno_; }
    bool loteExecutado() const { return lote_; }
    // Refreshes the texts (after the second batch, a friendly, a new manager).
    void atualiza();
    // The cash card alone, after any booking of the club.
    void atualizaCaixa();
    // "Salvar jogo" (F2): names the career if needed, then writes its file.
    bool salvarJogo();
    // Lets the hub close (the controller moves on); otherwise closing is refused.
    void liberaFechamento() { podefechar_ = true; }

signals:
    void escalar();
    // "Se demitir" was confirmed: the turn passes on.
    void sedemitir();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void montaMenus();
    QAction* item(QMenu* m, const QString& texto, const QString& dica, const QKeySequence& tecla = {},
                  bool ativo = false);
    void abreJogosDoTime();
    static void embreve(QAction* a);
    // The club view over `pai`; the hub's cash and squad follow its deals.
    QDialog* abreClube(int clube, int jogador, QWidget* pai);
    void abreArtilheiros();
    void abreSobre();
    void mostranoticias(int n);

    Turno turno_;
    bool lote_ = false;
    bool podefechar_ = false;
    QFrame* faixa_;
    QLabel* escudo_;
    QLabel* clube_;
    QLabel* tecnico_;
    QLabel* vez_;
    QLabel* data_;
    QLabel* proximo_;
    QLabel* caixa_;
    QLabel* divisao_;
    QLabel* elenco_;
    QLabel* ultimos_;
    QLabel* proximos_;
    QLabel* rotuloarbitro_;  // "Árbitro: " and the referee of the next match
    QLabel* noticias_;
    QLabel* moral_;
    QPushButton* escalar_;
    QList<QAction*> entradas_;
    QAction* emails_ = nullptr;  // F7
};

// "Artilheiros": the season's scorers, model and view.
class ModeloArtilheiros : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloArtilheiros(QObject* pai = nullptr) : QAbstractTableModel(pai) {}
    // competicao -1: every competition summed per player.
    void mostra(int competicao);
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(linhas_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return 5; }
    QVariant data(const QModelIndex& i, int papel) const override;
    QVariant headerData(int s, Qt::Orientation o, int papel) const override;

private:
    struct Linha {
        int jogador, clube, gols, competicao;
    };
    std::vector<Linha> linhas_;
};

class TelaArtilheiros : public QDialog {
    Q_OBJECT
public:
    explicit TelaArtilheiros(QWidget* pai = nullptr);
    QComboBox* competicoes() const { return competicoes_; }
    QTableView* tabela() const { return tabela_; }
    ModeloArtilheiros* modelo() const { return modelo_; }

private:
    QComboBox* competicoes_;
    QTableView* tabela_;
    ModeloArtilheiros* modelo_;
};

// "Jogos do seu time": the own club's fixtures and results of the season.
class TelaJogosTime : public QDialog {
    Q_OBJECT
public:
    explicit TelaJogosTime(int clube, QWidget* pai = nullptr);
    int linhas() const;

private:
    QTableWidget* grade_;
};

}  // namespace q12::ui
