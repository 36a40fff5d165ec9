// A list of players for the market's screens (search results, a club's
// squad): one row per player index, read from the records on every paint so
// a move or a listing shows as soon as the view repaints.
#pragma once
#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <cstdint>
#include <vector>

namespace q12::ui {

class ModeloJogadores : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna {
        kNome = 0, kPosicao, kIdade, kForca, kCaract, kLado, kNacionalidade, kClube, kValor, kSalario, kSituacao,
        kColunas
    };
    // Sort key of a cell (numbers sort as numbers).
    static constexpr int kPapelOrdem = Qt::UserRole;
    // The player index of a row.
    static constexpr int kPapelJogador = Qt::UserRole + 1;

    explicit ModeloJogadores(QObject* pai = nullptr) : QAbstractTableModel(pai) {}
    void mostra(std::vector<int32_t> jogadores);
    // Cells changed in place (a listing, a loan offer): repaint every row.
    void atualiza();
    const std::vector<int32_t>& jogadores() const { return linhas_; }

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(linhas_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return kColunas; }
    QVariant data(const QModelIndex& i, int papel) const override;
    QVariant headerData(int s, Qt::Orientation o, int papel) const override;

private:
    std::vector<int32_t> linhas_;
};

// A read-only grid of whole-row selections over any model.
QTableView* tabelaleitura(QAbstractItemModel* modelo, QWidget* pai);
// A sortable view over the model with the given columns shown; rows are
// whole-row selections. The proxy sorts by kPapelOrdem.
QTableView* tabelajogadores(ModeloJogadores* modelo, const std::vector<int>& colunas, QWidget* pai);
// The player of the view's current row, or -1.
int jogadorselecionado(const QTableView* v);
// Selects the row of `jogador` when the view shows him.
void selecionajogador(QTableView* v, int jogador);

}  // namespace q12::ui
