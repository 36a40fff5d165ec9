// "Tabela de jogos": every fixture of a competition round, read-only.
#pragma once
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

namespace q12::ui {

class TelaTabelaJogos : public QWidget {
    Q_OBJECT
public:
    // Values equal the button ids and are compared by order (>= kLibertadores, <= kEstadual), so
    // reordering changes which controls each view shows.
    enum Visao { kNacional = 0, kEstadual, kLibertadores, kSulAmericana, kLigaCampeoes, kCopaUefa };
    explicit TelaTabelaJogos(QWidget* pai = nullptr);

    void mostra(int visao);
    QComboBox* rodadas() const { return rodadas_; }
    QComboBox* local() const { return local_; }
    QLabel* cabecalho() const { return cab_; }
    QTableWidget* grade() const { return grade_; }
    QLabel* aviso() const { return aviso_; }  // why a round has no fixture
    QPushButton* anterior() const { return anterior_; }
    QPushButton* proxima() const { return proxima_; }
    // The cast holds because the constructor adds only QPushButtons to the group.
    QPushButton* botaoVisao(int v) const { return static_cast<QPushButton*>(visoes_->button(v)); }

private:
    void enchelocal();
    void encherodadas();
    void enchegrade();

    // The view shown; the three fill methods read it.
    int visao_ = kNacional;
    QButtonGroup* visoes_;
    QComboBox* local_;
    QComboBox* rodadas_;
    QPushButton* anterior_;
    QPushButton* proxima_;
    QPushButton* fase2_;
    QLabel* cab_;
    QTableWidget* grade_;
    QLabel* aviso_;
};

}  // namespace q12::ui
