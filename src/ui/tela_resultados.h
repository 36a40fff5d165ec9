// The round results: every match played today, by competition.
// "Continuar >>" (or Enter) runs the post-day steps; with humans in different
// competitions it first turns to the next human's page.
#pragma once
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

namespace q12::ui {

class TelaResultados : public QWidget {
    Q_OBJECT
public:
    explicit TelaResultados(QWidget* pai = nullptr);
    QComboBox* competicoes() const { return competicoes_; }
    QTableWidget* grade() const { return grade_; }
    QPushButton* botaoContinuar() const { return continuar_; }
    // "Ver súmula": the report of the selected match (double click does the same).
    QPushButton* botaoSumula() const { return sumula_; }
    // Fixture index of a grid row, -1 for a section line.
    int partidadalinha(int linha) const;
    QLabel* cabecalho() const { return cab_; }
    // "Vez de …" while several humans in different competitions each get a page.
    QLabel* vez() const { return vezrotulo_; }
    // Lets the screen close once the controller moved on.
    void liberaFechamento() { podefechar_ = true; }

signals:
    // "Continuar >>": the controller runs posdia and opens the next screen.
    void continuar();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void enchegrade();
    struct Resultado {
        int partida;
        int competicao;  // registry index, 0 for friendlies
    };
    std::vector<Resultado> resultados_;
    struct Vez {
        QString nome;    // the human manager
        int competicao;  // registry index his page opens on
    };
    std::vector<Vez> vezes_;
    size_t vez_ = 0;
    QLabel* vezrotulo_;
    QLabel* cab_;
    QComboBox* competicoes_;
    QTableWidget* grade_;
    QPushButton* continuar_;
    QPushButton* sumula_;
    bool podefechar_ = false;
    bool disparado_ = false;
};

// The scorers of today's fixture `partida` for the side of `clube`, with
// minutes: "Fulano 12', Beltrano 80' (pên.)"; "" without goals.
QString golsdolado(int partida, int clube);

// Registry index of a fixture's competition (0 for a friendly, or when none).
int competicaodojogo(int partida);

}  // namespace q12::ui
