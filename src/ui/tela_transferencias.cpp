/*
 * Shows recent player transfers and manager hirings in one dialog, switching between two read-only
 * tables. Player rows are indexes into ultimastransferencias held by ModeloTransferencias, which
 * reads the career on every data() call, so changing the list only needs a reset through mostra().
 * The club combo filters player moves and is disabled in the managers view. The radio buttons and
 * the combo all go through mostraJogadores or mostraTecnicos, which set the title, the visible
 * table and the empty-list note together.
 */
#include "ui/tela_transferencias.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

#include "club/mercado.h"
#include "data/ajudantes.h"
#include "data/datas.h"
#include "data/estado.h"
#include "ui/dialogos_tecnicos.h"
#include "ui/modelo_jogadores.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {
QString nomeclube(int c) {
    const auto& cs = carreira().clubes;
    return c >= 0 && static_cast<size_t>(c) < cs.size() ? qs(cs[static_cast<size_t>(c)].nome) : QString("-");
}
}  // namespace

void ModeloTransferencias::mostra(std::vector<int> linhas) {
    // A full reset makes views drop their rows and ask rowCount and data again for the new list.
    beginResetModel();
    linhas_ = std::move(linhas);
    endResetModel();
}

QVariant ModeloTransferencias::data(const QModelIndex& i, int papel) const {
    const Carreira& c = carreira();
    if (!i.isValid() || i.row() >= rowCount()) return {};
    const int k = linhas_[static_cast<size_t>(i.row())];
    // Each stored index is checked again on every call, so one outside the current transfer list
    // yields empty cells instead of a read past the end.
    if (k < 0 || static_cast<size_t>(k) >= c.ultimastransferencias.size()) return {};
    const transferencia_& t = c.ultimastransferencias[static_cast<size_t>(k)];
    if (papel == Qt::TextAlignmentRole)
        return i.column() == 4 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    // The tooltip repeats the display text, so a truncated name can be read by hovering.
    if (papel != Qt::DisplayRole && papel != Qt::ToolTipRole) return {};
    switch (i.column()) {
        case 0: return qsutf8(textodata(t.data));
        case 1:
            // A player index of 0 or one out of range shows "?".
            return t.jogador > 0 && static_cast<size_t>(t.jogador) < c.jogadores.size()
                       ? qs(c.jogadores[static_cast<size_t>(t.jogador)].nome)
                       : QString("?");
        case 2: return nomeclube(t.de);
        case 3: return nomeclube(t.para);
        case 4: return "$" + qsutf8(formatonumero(t.valor));
        default: return {};
    }
}

QVariant ModeloTransferencias::headerData(int s, Qt::Orientation o, int papel) const {
    if (o != Qt::Horizontal || papel != Qt::DisplayRole) return {};
    static const char* const cab[] = {"Data", "Jogador", "De", "Para", "Valor"};
    // There are five column titles, and any other section has no header.
    return s >= 0 && s < 5 ? QString::fromUtf8(cab[s]) : QVariant();
}

TelaTransferencias::TelaTransferencias(QWidget* pai) : QDialog(pai) {
    setWindowTitle("Últimas transferências");
    resize(860, 640);
    const Carreira& c = carreira();
    jogadores_ = new QRadioButton("Jogadores", this);
    tecnicos_ = new QRadioButton("Técnicos", this);
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(jogadores_);
    grupo->addButton(tecnicos_);
    jogadores_->setChecked(true);
    clubes_ = new QComboBox(this);
    clubes_->addItem("Todos", -1);
    std::vector<int> cs;
    // Only the first nclubes entries are offered, clamped to the real list size. They are sorted
    // by name, and each combo item carries its club index as data.
    const int n = std::clamp(c.estado.nclubes, 0, static_cast<int>(c.clubes.size()));
    for (int k = 0; k < n; ++k) cs.push_back(k);
    ordenaclubespornome(cs);
    for (int k : cs) clubes_->addItem(nomeclube(k), k);
    clubes_->setMinimumWidth(260);
    titulo_ = new QLabel(this);
    QFont ft = titulo_->font();
    ft.setBold(true);
    ft.setPointSize(ft.pointSize() + 3);
    titulo_->setFont(ft);
    vazio_ = new QLabel(this);
    vazio_->setStyleSheet("color: #555;");

    modelo_ = new ModeloTransferencias(this);
    tabela_ = tabelaleitura(modelo_, this);
    tabela_->setColumnWidth(0, 90);
    tabela_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tabela_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    tabela_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    tabela_->setColumnWidth(4, 120);
    // The manager table uses a plain item model that mostraTecnicos rebuilds. Its three columns
    // match the year, manager and club of each hiring row.
    auto* contratacoes = new QStandardItemModel(0, 3, this);
    contratacoes->setHorizontalHeaderLabels({"Ano", "Técnico", "Clube em que foi admitido"});
    tabelatecnicos_ = tabelaleitura(contratacoes, this);
    tabelatecnicos_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tabelatecnicos_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);

    auto* fechar = new QPushButton("Fechar", this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(jogadores_);
    topo->addWidget(clubes_);
    topo->addSpacing(24);
    topo->addWidget(tecnicos_);
    topo->addStretch();
    auto* col = new QVBoxLayout(this);
    col->addLayout(topo);
    col->addWidget(titulo_);
    col->addWidget(tabela_, 1);
    col->addWidget(tabelatecnicos_, 1);
    col->addWidget(vazio_);
    col->addWidget(fechar, 0, Qt::AlignRight);

    // Choosing a club always goes back to the player view with that filter, even from the managers
    // view.
    connect(clubes_, &QComboBox::currentIndexChanged, this, [this] {
        jogadores_->setChecked(true);
        mostraJogadores(clubes_->currentData().toInt());
    });
    // Only the radio button that becomes checked acts, and the toggled(false) signal of the other
    // one is ignored.
    connect(jogadores_, &QRadioButton::toggled, this, [this](bool s) {
        if (s) mostraJogadores(clubes_->currentData().toInt());
    });
    connect(tecnicos_, &QRadioButton::toggled, this, [this](bool s) {
        if (s) mostraTecnicos();
    });
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    // The dialog opens on every club's moves.
    mostraJogadores(-1);
}

void TelaTransferencias::mostraJogadores(int clube) {
    {
        QSignalBlocker b(clubes_);
        clubes_->setCurrentIndex(std::max(0, clubes_->findData(clube)));
    }
    tabela_->show();
    tabelatecnicos_->hide();
    clubes_->setEnabled(true);
    const bool todos = clube < 0;
    // The all-clubs view asks transferenciasrecentes for 200 entries, while one club uses that
    // club's own list.
    modelo_->mostra(todos ? transferenciasrecentes(200) : transferenciasdoclube(clube));
    titulo_->setText(todos ? QString("Jogadores - todos") : "Jogadores - " + nomeclube(clube));
    // An empty list shows the note below the table, and the note is hidden whenever there are
    // rows.
    vazio_->setText(modelo_->rowCount() == 0 ? QString("Nenhuma transferência registrada.") : QString());
    vazio_->setVisible(modelo_->rowCount() == 0);
}

void TelaTransferencias::mostraTecnicos() {
    auto* m = static_cast<QStandardItemModel*>(tabelatecnicos_->model());
    // Rows are cleared before appending, so switching views back and forth never duplicates
    // entries.
    m->setRowCount(0);
    for (const LinhaContratacao& l : ultimascontratacoestecnicos())
        m->appendRow({new QStandardItem(QString::number(l.ano)), new QStandardItem(qsutf8(l.tecnico)),
                      new QStandardItem(qsutf8(l.clube))});
    titulo_->setText("Técnicos");
    tabela_->hide();
    tabelatecnicos_->show();
    // The club filter does not apply to managers, so the combo stays disabled until the player
    // view is shown again.
    clubes_->setEnabled(false);
    const bool nenhum = tabelatecnicos_->model()->rowCount() == 0;
    vazio_->setText(nenhum ? QString("Nenhuma contratação de técnico registrada.") : QString());
    vazio_->setVisible(nenhum);
}

}  // namespace q12::ui
