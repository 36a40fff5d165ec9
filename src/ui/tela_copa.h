// "Tabela da Copa ...": a country's national cup as a bracket of 31 ties,
// round 1 on the outer columns, the final in the middle, with each tie's
// result text and, after the final, the champion.
#pragma once
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <array>

namespace q12::ui {

class TelaCopa : public QDialog {
    Q_OBJECT
public:
    // `indicepais`: the played country shown first, or the view of the South
    // American second competition's bracket ("Tabela Copa Sul-Americana").
    static constexpr int kSulAmericana = -2;
    explicit TelaCopa(int indicepais, QWidget* pai = nullptr);

    void mostra(int indicepais);
    QLabel* titulo() const { return titulo_; }
    QComboBox* paises() const { return paises_; }
    // Position 1..31: its clubs (lado 1 = leg-1 home club, 2) and result.
    QLabel* clube(int posicao, int lado) const;
    QLabel* resultado(int posicao) const;
    QLabel* campeao() const { return campeao_; }

private:
    struct Caixa {
        QFrame* quadro = nullptr;
        QLabel* clubes[2] = {nullptr, nullptr};
        QLabel* resultado = nullptr;
    };
    std::array<Caixa, 31> caixas_;
    QLabel* titulo_;
    QComboBox* paises_;
    QLabel* campeao_;
};

}  // namespace q12::ui
