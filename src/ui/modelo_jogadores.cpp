/*
 * Serves a list of player indices as an eleven-column table model, reading every cell from the
 * career records when the view asks. `mostra` replaces the whole list with a model reset, and
 * `atualiza` repaints all rows in place. `tabelajogadores` puts a sort proxy between the model and
 * a read-only view built by `tabelaleitura`. The proxy sorts by the kPapelOrdem role.
 * `jogadorselecionado` and `selecionajogador` read rows back through the view's model via
 * kPapelJogador, so they keep working in any sort order.
 */
#include "ui/modelo_jogadores.h"

#include "ui/tela_opcoes.h"

#include <QHeaderView>
#include <algorithm>

#include "data/ajudantes.h"
#include "data/datas.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

// Returns null for index 0 and for indices outside the list, so callers can skip stale rows.
const jogador_* jogador(int p) {
    const auto& js = carreira().jogadores;
    return p >= 1 && static_cast<size_t>(p) < js.size() ? &js[static_cast<size_t>(p)] : nullptr;
}

QString dinheirotexto(int64_t v) { return "$" + qsutf8(formatonumero(v)); }

// What the market needs to know about a player at a glance.
QString situacao(const jogador_& j) {
    // A player held on loan shows only the loan's end date; his sale and loan flags are not
    // listed.
    if (j.emprestimo == 2) return "Emprestado até " + qsutf8(textodata(j.fimcontrato));
    QString s;
    if (j.avenda) s = "À venda: " + dinheirotexto(unidades(j.precovenda));
    // Parts are joined with "; ", so a listed player also offered for loan reads "À venda: $… ;
    // Disponível para empréstimo" without a leading separator.
    if (j.emprestimo == 1) s += QString(s.isEmpty() ? "" : "; ") + "Disponível para empréstimo";
    if (j.aguardajogo) s += QString(s.isEmpty() ? "" : "; ") + "Disponível só no próximo jogo";
    return s;
}

}  // namespace

void ModeloJogadores::mostra(std::vector<int32_t> jogadores) {
    // A reset rather than row signals, because the whole list can change length and order at once.
    beginResetModel();
    linhas_ = std::move(jogadores);
    endResetModel();
}

void ModeloJogadores::atualiza() {
    // Nothing is emitted for an empty list, since index(-1, …) would not be a valid corner.
    if (!linhas_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, kColunas - 1));
}

QVariant ModeloJogadores::data(const QModelIndex& i, int papel) const {
    if (!i.isValid() || i.row() >= rowCount()) return {};
    const int p = linhas_[static_cast<size_t>(i.row())];
    const jogador_* j = jogador(p);
    if (!j) return {};
    // The player index is answered for any column before other roles, which lets
    // `jogadorselecionado` read it from column 0.
    if (papel == kPapelJogador) return p;
    const Carreira& c = carreira();
    const bool clubevalido = j->clube >= 0 && static_cast<size_t>(j->clube) < c.clubes.size();
    // Names sort lowercased so case does not matter. Numeric columns return numbers, so 9 sorts
    // before 10, and money uses the raw amounts. The other columns sort by their display text.
    if (papel == kPapelOrdem) {
        switch (i.column()) {
            case kNome: return qs(j->nome).toLower();
            case kPosicao: return j->posicao;
            case kIdade: return j->idade;
            case kForca: return j->forca;
            case kValor: return static_cast<qlonglong>(j->passe);
            case kSalario: return static_cast<qlonglong>(j->salario);
            default: return data(i, Qt::DisplayRole);
        }
    }
    // Sorted views reorder the rows, so only the position colours are set
    // here; the view alternates its own rows otherwise.
    if (papel == Qt::BackgroundRole)
        return c.estado.opcornalista ? QVariant(fundolinhaelenco(j->posicao, i.row())) : QVariant();
    // Numbers are centred or right-aligned; text columns stay on the left.
    if (papel == Qt::TextAlignmentRole) {
        switch (i.column()) {
            case kPosicao: case kIdade: case kForca: case kLado: return QVariant(Qt::AlignCenter);
            case kValor: case kSalario: return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            default: return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    if (papel == Qt::ToolTipRole) {
        switch (i.column()) {
            case kPosicao: return qsutf8(textoposicao(j->posicao));
            case kCaract:
                return qsutf8(textocaract(j->caract1)) + " / " + qsutf8(textocaract(j->caract2));
            // These columns repeat their display text as tooltips, since the view elides long text
            // at the right.
            case kNome: case kClube: case kSituacao: return data(i, Qt::DisplayRole);
            default: return {};
        }
    }
    // Star players get a bold name, in addition to the star mark in the display text.
    if (papel == Qt::FontRole && i.column() == kNome && j->estrela) {
        QFont f;
        f.setBold(true);
        return f;
    }
    if (papel != Qt::DisplayRole) return {};
    switch (i.column()) {
        // The name carries a star mark for star players, and the club column shows "-" when the
        // club index is out of range.
        case kNome: return j->estrela ? qs(j->nome) + " \u2605" : qs(j->nome);
        case kPosicao: return qsutf8(letraposicao(j->posicao));
        case kIdade: return j->idade;
        case kForca: return j->forca;
        case kCaract: return qsutf8(textocaracts(j->caract1, j->caract2));
        case kLado: return qsutf8(letralado(j->lado));
        case kNacionalidade: return qsutf8(nomepais(j->nacionalidade));
        case kClube: return clubevalido ? qs(c.clubes[static_cast<size_t>(j->clube)].nome) : QString("-");
        case kValor: return dinheirotexto(unidades(j->passe));
        case kSalario: return dinheirotexto(unidades(j->salario));
        case kSituacao: return situacao(*j);
        default: return {};
    }
}

QVariant ModeloJogadores::headerData(int s, Qt::Orientation o, int papel) const {
    if (o != Qt::Horizontal) return {};
    // Both arrays hold one entry per column, in the order of the Coluna enum.
    static const char* const cab[] = {"Nome", "Pos", "Idade", "Força", "Caract.", "Lado",
                                      "Nacionalidade", "Clube", "Valor", "Salário", "Situação"};
    static const char* const dicas[] = {"Nome (\u2605: estrela)", "Posição", "Idade", "Força", "Características",
                                        "Lado (D direito, E esquerdo)", "Nacionalidade", "Clube", "Valor do passe",
                                        "Salário semanal", "À venda, empréstimo"};
    // Sections outside 0..kColunas-1 get no header, which keeps the array reads in bounds.
    if (s < 0 || s >= kColunas) return {};
    if (papel == Qt::DisplayRole) return QString::fromUtf8(cab[s]);
    if (papel == Qt::ToolTipRole) return QString::fromUtf8(dicas[s]);
    return {};
}

QTableView* tabelaleitura(QAbstractItemModel* modelo, QWidget* pai) {
    // The view is made read-only with whole-row single selection. Wrapping is turned off and long
    // text is elided, so every row stays one line of 22 pixels.
    auto* v = new QTableView(pai);
    v->setModel(modelo);
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(22);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setAlternatingRowColors(true);
    v->setWordWrap(false);
    v->setTextElideMode(Qt::ElideRight);
    return v;
}

QTableView* tabelajogadores(ModeloJogadores* modelo, const std::vector<int>& colunas, QWidget* pai) {
    // The proxy is parented to `pai`, so it lives as long as the widget that shows the table.
    auto* proxy = new QSortFilterProxyModel(pai);
    proxy->setSourceModel(modelo);
    proxy->setSortRole(ModeloJogadores::kPapelOrdem);
    QTableView* v = tabelaleitura(proxy, pai);
    v->setSortingEnabled(true);
    v->sortByColumn(-1, Qt::AscendingOrder);  // the model's own order until a header is clicked
    // Any column not listed in `colunas` is hidden; the model still serves all eleven.
    for (int k = 0; k < ModeloJogadores::kColunas; ++k)
        v->setColumnHidden(k, std::find(colunas.begin(), colunas.end(), k) == colunas.end());
    QHeaderView* h = v->horizontalHeader();
    h->setSectionResizeMode(QHeaderView::Interactive);
    h->setStretchLastSection(true);
    // Starting widths are in column order; the user can resize them, and the last visible section
    // stretches to fill the rest.
    const int larguras[ModeloJogadores::kColunas] = {170, 36, 44, 44, 66, 40, 100, 170, 104, 84, 150};
    for (int k = 0; k < ModeloJogadores::kColunas; ++k) v->setColumnWidth(k, larguras[k]);
    return v;
}

int jogadorselecionado(const QTableView* v) {
    const QModelIndex i = v->currentIndex();
    // A current index whose row is not selected counts as no selection, so -1 is returned.
    if (!i.isValid() || !v->selectionModel()->isRowSelected(i.row(), i.parent())) return -1;
    bool ok = false;
    // Reads through the view's model, the proxy when sorted, which forwards the role to the source
    // row.
    const int p = v->model()->data(i.siblingAtColumn(0), ModeloJogadores::kPapelJogador).toInt(&ok);
    return ok ? p : -1;
}

void selecionajogador(QTableView* v, int jogador) {
    QAbstractItemModel* m = v->model();
    // A linear scan in the view's current row order; the first row holding the player is selected
    // and scrolled into view, and nothing happens when none does.
    for (int r = 0; r < m->rowCount(); ++r) {
        const QModelIndex i = m->index(r, 0);
        if (m->data(i, ModeloJogadores::kPapelJogador).toInt() == jogador) {
            v->setCurrentIndex(i);
            v->selectRow(r);
            v->scrollTo(i);
            return;
        }
    }
}

}  // namespace q12::ui
