// "Libertadores - 2ª Fase" and the other continental knock-out brackets: the
// 15 ties from the round of 16 to the final, each with its clubs once both
// are known and its result text, and the season's champion once known.
#pragma once
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <array>

namespace q12::ui {

class TelaMataMata : public QDialog {
    Q_OBJECT
public:
    // tipo 4 or 6 and the region (1 South America, 2 Europe) shown first.
    TelaMataMata(int tipo, int regiao, QWidget* pai = nullptr);

    void mostra(int tipo, int regiao);
    QLabel* titulo() const { return titulo_; }
    QComboBox* competicoes() const { return competicoes_; }
    // Tie 1..15 (8 round of 16, 4 quarter-finals, 2 semi-finals, the final).
    QLabel* clube(int confronto, int lado) const;
    QLabel* resultado(int confronto) const;
    QLabel* campeao() const { return campeao_; }

private:
    struct Caixa {
        QFrame* quadro = nullptr;
        QLabel* clubes[2] = {nullptr, nullptr};
        QLabel* resultado = nullptr;
    };
    std::array<Caixa, 15> caixas_;
    QLabel* titulo_;
    QComboBox* competicoes_;
    QLabel* campeao_;
};

}  // namespace q12::ui
