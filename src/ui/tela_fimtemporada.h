// "Fim da temporada": the champions and the final tables of the season.
#pragma once
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QWidget>

#include "ui/tela_classificacao.h"

namespace q12::ui {

class ModeloArtilheiros;

class TelaFimTemporada : public QWidget {
    Q_OBJECT
public:
    explicit TelaFimTemporada(QWidget* pai = nullptr);
    QTableWidget* campeoes() const { return campeoes_; }
    QComboBox* divisoes() const { return divisoes_; }
    QTableView* tabela() const { return tabela_; }
    ModeloClassificacao* modelo() const { return modelo_; }
    QPushButton* botaoSair() const { return sair_; }

private:
    void mostraDivisao();
    QTableWidget* campeoes_;
    QComboBox* divisoes_;
    QTableView* tabela_;
    ModeloClassificacao* modelo_;
    QPushButton* sair_;
    ModeloArtilheiros* artilheiros_;
};

// Members of a division of a played country (index into paises), 1..4.
std::vector<int32_t> clubesdivisao(int indicepais, int divisao);

}  // namespace q12::ui
