// The custom championship: countries whose clubs play one championship.
#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

namespace q12::ui {

// A fixed-size screen for choosing a custom championship's countries; the getters expose its
// controls.
class TelaPersonalizado : public QWidget {
    Q_OBJECT
public:
    // nhumanos: the number of humans chosen on the setup screen.
    TelaPersonalizado(QWidget* titulo, int nhumanos, QWidget* pai = nullptr);

    QTableWidget* grade() const { return grade_; }
    QLabel* paisesComTimes() const { return comtimes_; }
    QLabel* paisesSelecionados() const { return selpaises_; }
    QLabel* timesSelecionados() const { return seltimes_; }
    QLabel* nota() const { return nota_; }
    QComboBox* sistema() const { return sistema_; }
    QCheckBox* copa() const { return copa_; }
    QPushButton* continuar() const { return continuar_; }
    QPushButton* voltar() const { return voltar_; }
    // Flips row linha's selection and refreshes the totals, just as a click on the "Sel." cell
    // does.
    void alterna(int linha);

public slots:
    // Builds the new-game options from the current choices and starts the game.
    void continuarJogo();

private:
    void conta();

    // Becomes null if the title widget is destroyed.
    QPointer<QWidget> titulo_;
    QTableWidget* grade_;
    QLabel* comtimes_;
    QLabel* selpaises_;
    QLabel* seltimes_;
    QLabel* nota_;
    QComboBox* sistema_;
    QCheckBox* copa_;
    QPushButton* continuar_;
    QPushButton* voltar_;
    // Country ids in table row order.
    std::vector<int> paises_;
    // Passed unchanged into OpcoesNovoJogo::nhumanos.
    int nhumanos_;
};

}  // namespace q12::ui
