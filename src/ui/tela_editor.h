// The team editor: its loading screen and its main screen, with the club and
// national-team lists, the details panel and the player list.
#pragma once
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <memory>

#include "editor/editor.h"

namespace q12::ui {

// Opens the loading screen; the main screen follows, the title screen hides.
void abreeditor(QWidget* titulo);

class TelaCarregaEditor : public QWidget {
    Q_OBJECT
public:
    explicit TelaCarregaEditor(QWidget* pai = nullptr);
    QProgressBar* barra() const { return barra_; }
    QLabel* contagem() const { return contagem_; }
    bool temFundo() const { return !fundo_.isNull(); }
    // Reads the database; null, with the message shown, when it cannot.
    std::unique_ptr<Editor> carrega();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap fundo_;
    QProgressBar* barra_;
    QLabel* contagem_;
};

class TelaEditor : public QWidget {
    Q_OBJECT
public:
    TelaEditor(std::unique_ptr<Editor> e, QWidget* titulo, QWidget* pai = nullptr);

    Editor& editor() { return *e_; }
    bool modoSelecoes() const { return selecoes_; }
    QPushButton* botaoClubes() const { return botaoClubes_; }
    QPushButton* botaoSelecoes() const { return botaoSelecoes_; }
    QPushButton* botaoAdicionar() const { return adicionar_; }
    QPushButton* botaoEditar() const { return editar_; }
    QPushButton* botaoExcluir() const { return excluir_; }
    QPushButton* botaoAdicionarJogador() const { return addjog_; }
    QPushButton* botaoVoltar() const { return voltar_; }
    QTableWidget* lista() const { return lista_; }
    QTableWidget* jogadores() const { return jogadores_; }
    QFrame* painel() const { return painel_; }
    QLabel* rotuloNome() const { return nome_; }
    QLabel* rotuloTotal() const { return total_; }
    QLabel* rotuloTitulares() const { return titulares_; }
    QLabel* rotuloEstado() const { return estado_; }
    QLabel* rotuloStatus() const { return status_; }

    void mudaModo(bool selecoes);
    // The club (table index) or national team (country code) shown; -1 none.
    int atual() const;
    int vagaAtual() const;  // the selected player's slot, -1 none
    // Copies the selected player to his national team (the drop on "Seleções").
    void convocaAtual();

protected:
    void keyPressEvent(QKeyEvent* ev) override;
    bool eventFilter(QObject* o, QEvent* ev) override;

private:
    void encheLista(int selecionar = -1);
    void mostraAtual();
    void encheJogadores(int vaga = -1);
    void responde(const Resposta& r, int vaga = -1);
    bool liberaDanificado();
    void ordena(int coluna);
    void adicionaTime();
    void editaTime();
    void excluiTime();
    void trocaEscudo();
    void adicionaJogador();
    void editaJogador();
    void deletaJogador();
    void transfereJogador();
    void menuJogador(const QPoint& p);

    std::unique_ptr<Editor> e_;
    QWidget* titulo_;
    bool selecoes_ = false;
    QPushButton *botaoClubes_, *botaoSelecoes_, *adicionar_, *editar_, *excluir_;
    QPushButton *addjog_, *editjog_, *deljog_, *voltar_, *sair_;
    QTableWidget* lista_;
    QTableWidget* jogadores_;
    QFrame* painel_;
    QLabel *completo_, *nome_, *nivel_, *tecnico_, *estadio_, *reputacao_, *pais_, *bandeira_, *estado_, *figuraEstado_;
    QLabel *escudo_, *camisa1_, *camisa2_;
    QLabel *total_, *titulares_, *status_;
};

}  // namespace q12::ui
