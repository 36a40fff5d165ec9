// The history screens: club rankings, head-to-head records, a club's titles
// and season-by-season record, the champions of past seasons.
#pragma once
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

class QChartView;
class QLineSeries;
class QBarSet;

namespace q12::ui {

// "Ranking de clubes": three views over the clubs of one country or of all
// ("Internacional").
class TelaRankingClubes : public QDialog {
    Q_OBJECT
public:
    enum Vista { kColocacao = 0, kPontosCorridos, kReputacao };
    explicit TelaRankingClubes(QWidget* pai = nullptr);
    QComboBox* pais() const { return pais_; }
    QRadioButton* vista(Vista v) const { return vistas_[v]; }
    QTableWidget* tabela() const { return tabela_; }
    QLabel* legenda() const { return legenda_; }
    // Clubs of the rows, in order.
    const std::vector<int>& clubes() const { return clubes_; }

private:
    void enche();
    QComboBox* pais_;
    QRadioButton* vistas_[3];
    QTableWidget* tabela_;
    QLabel* legenda_;
    std::vector<int> clubes_;
};

// "Histórico completo de confrontos": every result between two clubs with
// the totals and a wins/draws/defeats bar of the first club.
class TelaConfrontos : public QDialog {
    Q_OBJECT
public:
    explicit TelaConfrontos(int clube1 = -1, int clube2 = -1, QWidget* pai = nullptr);
    QComboBox* clube(int lado) const { return clubes_[lado]; }
    QPushButton* mostrar() const { return mostrar_; }
    QTableWidget* tabela() const { return tabela_; }
    QLabel* jogos() const { return jogos_; }
    QLabel* totais(int lado) const { return totais_[lado]; }
    // Wins, draws and defeats of the first club, as drawn.
    QBarSet* barra(int k) const { return barras_[k]; }
    bool escolhe(int lado, int clube);

private:
    void mostra();
    QComboBox* clubes_[2];
    QPushButton* mostrar_;
    QTableWidget* tabela_;
    QLabel* jogos_;
    QLabel* totais_[2];
    QBarSet* barras_[3];
};

// A club's history: its trophy gallery, "Retrospecto" and a line of its
// league place by season, divisions stacked so that a promotion climbs.
class TelaHistoriaClube : public QDialog {
    Q_OBJECT
public:
    explicit TelaHistoriaClube(int clube, QWidget* pai = nullptr);
    QLabel* galeria() const { return galeria_; }
    QTableWidget* retrospecto() const { return retrospecto_; }
    QLineSeries* posicoes() const { return posicoes_; }
    QChartView* grafico() const { return grafico_; }

private:
    QLabel* galeria_;
    QTableWidget* retrospecto_;
    QLineSeries* posicoes_;
    QChartView* grafico_;
};

// "Campeões": every placing 1 and 2 of past seasons, and the top scorers
// of every finished competition (the first hundred).
class TelaCampeoes : public QDialog {
    Q_OBJECT
public:
    explicit TelaCampeoes(QWidget* pai = nullptr);
    QTableWidget* campeoes() const { return campeoes_; }
    QTableWidget* artilheiros() const { return artilheiros_; }

private:
    QTableWidget* campeoes_;
    QTableWidget* artilheiros_;
};

}  // namespace q12::ui
