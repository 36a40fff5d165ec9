// "Últimas transferências": the latest moves of players, all of them or one
// club's, and the managers' hirings.
#pragma once
#include <QAbstractTableModel>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <vector>

namespace q12::ui {

// Rows are indexes into ultimastransferencias, newest first.
class ModeloTransferencias : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloTransferencias(QObject* pai = nullptr) : QAbstractTableModel(pai) {}
    void mostra(std::vector<int> linhas);
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(linhas_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return 5; }
    QVariant data(const QModelIndex& i, int papel) const override;
    QVariant headerData(int s, Qt::Orientation o, int papel) const override;

private:
    std::vector<int> linhas_;
};

class TelaTransferencias : public QDialog {
    Q_OBJECT
public:
    explicit TelaTransferencias(QWidget* pai = nullptr);
    // Players' moves: every club (-1) or one club's.
    void mostraJogadores(int clube);
    void mostraTecnicos();

    QRadioButton* opcaoJogadores() const { return jogadores_; }
    QRadioButton* opcaoTecnicos() const { return tecnicos_; }
    QComboBox* seletorClube() const { return clubes_; }
    QLabel* titulo() const { return titulo_; }
    QLabel* vazio() const { return vazio_; }
    QTableView* tabela() const { return tabela_; }
    ModeloTransferencias* modelo() const { return modelo_; }
    QTableView* tabelaTecnicos() const { return tabelatecnicos_; }

private:
    QRadioButton *jogadores_, *tecnicos_;
    QComboBox* clubes_;
    QLabel* titulo_;
    QLabel* vazio_;
    QTableView* tabela_;
    ModeloTransferencias* modelo_;
    QTableView* tabelatecnicos_;
};

}  // namespace q12::ui
