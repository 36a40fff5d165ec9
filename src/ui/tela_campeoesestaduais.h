// "Campeões Estaduais ": every state championship's champion, runner-up and
// top scorer once the finals are over, with the prizes they earned.
#pragma once
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

namespace q12::ui {

class TelaCampeoesEstaduais : public QWidget {
    Q_OBJECT
public:
    enum Coluna { kNumero = 0, kCampeonato, kCampeao, kVice, kArtilheiro, kColunas };
    explicit TelaCampeoesEstaduais(QWidget* pai = nullptr);
    QTableWidget* tabela() const { return tabela_; }
    QPushButton* botaoContinuar() const { return continuar_; }

signals:
    // "Continuar >>": once.
    void continuar();

private:
    QTableWidget* tabela_;
    QPushButton* continuar_;
};

}  // namespace q12::ui
