// The match report of an archived match, with both line-ups rated and a
// chart of the match; the team of the round; the season's ratings ("Bola de
// Ouro"); the referee's card.
#pragma once
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "data/estado.h"

class QChartView;
class QChart;

namespace q12::ui {

class TelaSumula : public QDialog {
    Q_OBJECT
public:
    explicit TelaSumula(int sumula, QWidget* pai = nullptr);
    int sumula() const { return indice_; }
    QLabel* placar() const { return placar_; }
    QTableWidget* escalacao(int lado) const { return escalacoes_[lado]; }
    QTableWidget* numeros() const { return numeros_; }
    QListWidget* lances() const { return lances_; }
    QChart* grafico() const { return grafico_; }
    QPushButton* botaoTimeDaSemana() const { return timedasemana_; }

private:
    int indice_;  // in sumulas
    QLabel* placar_;
    QTableWidget* escalacoes_[2];
    QTableWidget* numeros_;
    QListWidget* lances_;
    QChart* grafico_;
    QPushButton* timedasemana_;
};

// Opens the report of a played fixture of the season (index in tabela);
// false when it has no sheet.
bool abresumuladapartida(int partida, QWidget* pai);

class TelaTimeDaRodada : public QDialog {
    Q_OBJECT
public:
    // Opens on competition `competicao` (-1: the human's division) at round
    // `rodada` (-1: the latest).
    explicit TelaTimeDaRodada(int competicao = -1, int rodada = -1, QWidget* pai = nullptr);
    QComboBox* paises() const { return paises_; }
    QComboBox* divisoes() const { return divisoes_; }
    QComboBox* rodadas() const { return rodadas_; }
    // The name shown in slot 1..11 ("" when empty).
    QString nome(int slot) const;

private:
    void enchedivisoes();
    void encherodadas(int rodada);
    void mostra();
    QComboBox* paises_;
    QComboBox* divisoes_;
    QComboBox* rodadas_;
    QLabel* vazio_;
    QLabel* vagas_[11];
};

class TelaBolaDeOuro : public QDialog {
    Q_OBJECT
public:
    explicit TelaBolaDeOuro(QWidget* pai = nullptr);
    QComboBox* paises() const { return paises_; }
    QComboBox* divisoes() const { return divisoes_; }
    // Panels in order: GOLEIRO, LATERAL-DIREITO, ZAGUEIRO, LATERAL-ESQUERDO,
    // VOLANTE, MEIA OFENSIVO, ATACANTE, BOLA DE OURO.
    QTableWidget* painel(int i) const { return paineis_[i]; }

private:
    void enchedivisoes();
    void mostra();
    QComboBox* paises_;
    QComboBox* divisoes_;
    QTableWidget* paineis_[8];
};

// The referee's card: his name and the two attributes as gauges.
class DialogoArbitro : public QDialog {
    Q_OBJECT
public:
    explicit DialogoArbitro(const arbitro_& a, QWidget* pai = nullptr);
};

}  // namespace q12::ui
