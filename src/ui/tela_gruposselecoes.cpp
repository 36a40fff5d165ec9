/*
 * Builds a dialog with one standings table for each group of the national-team tournament. The
 * current tournament is read once and used for the title and for ordering every group. Groups are
 * fetched only while a tournament is active. Each group's table is filled in the order
 * `ordenatabela` returns, laid out two per grid row, and also kept in `tabelas_` so callers can
 * read it after construction.
 */
#include "ui/tela_gruposselecoes.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "competitions/classificacao.h"
#include "competitions/selecoes.h"
#include "data/estado.h"
#include "ui/tela_torneio.h"
#include "ui/ui_texto.h"

namespace q12::ui {

TelaGruposSelecoes::TelaGruposSelecoes(QWidget* pai) : QDialog(pai) {
    const torneioselecoes_ t = torneio();
    setWindowTitle("Quadrela 2012 - Grupos");
    resize(1000, 700);
    auto* v = new QVBoxLayout(this);
    // The year is 2011 plus the tournament's season, so season 1 is titled 2012.
    auto* titulo = new QLabel(qsutf8(nometorneio(t.tipo)) + " " + QString::number(2011 + t.temporada) + " - Grupos", this);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    titulo->setFont(f);
    v->addWidget(titulo);
    auto* grade = new QGridLayout;
    // With no active tournament the group list stays empty, so no table is built and the message
    // below is shown instead.
    const auto grupos = torneioativo() ? gruposselecoes() : std::vector<std::vector<int32_t>>{};
    for (size_t g = 0; g < grupos.size(); ++g) {
        auto* caixa = new QVBoxLayout;
        // The letter comes from the group index: g = 0 gives A, and g = 2 gives C.
        caixa->addWidget(new QLabel(QString("Grupo %1").arg(QChar('A' + static_cast<int>(g))), this));
        auto* tab = new QTableWidget(0, 9, this);
        tab->setHorizontalHeaderLabels({"Seleção", "P", "J", "V", "E", "D", "GP", "GC", "SG"});
        tab->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tab->verticalHeader()->hide();
        tab->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        tab->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        tab->setIconSize(QSize(24, 16));
        for (const timesort_& r : ordenatabela(grupos[g], t.tipo)) {
            const int row = tab->rowCount();
            tab->insertRow(row);
            // A negative club index shows "-" and is never used to index `clubes`.
            auto* item = new QTableWidgetItem(r.clube >= 0 ? qs(carreira().clubes[static_cast<size_t>(r.clube)].nome) : "-");
            item->setIcon(QIcon(bandeiraselecao(r.clube, 16)));
            tab->setItem(row, 0, item);
            const int nums[8] = {r.pontos, r.jogos, r.vitorias, r.empates, r.derrotas, r.golspro, r.golscontra, r.saldo};
            for (int k = 0; k < 8; ++k) tab->setItem(row, k + 1, new QTableWidgetItem(QString::number(nums[k])));
        }
        caixa->addWidget(tab);
        tabelas_.push_back(tab);
        // Tables fill two columns per row: g = 3 goes to row 1, column 1.
        grade->addLayout(caixa, static_cast<int>(g / 2), static_cast<int>(g % 2));
    }
    v->addLayout(grade, 1);
    if (grupos.empty()) v->addWidget(new QLabel("Nenhum torneio de seleções nesta temporada.", this));
    auto* fechar = new QPushButton("Fechar", this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    v->addWidget(fechar, 0, Qt::AlignRight);
}

}  // namespace q12::ui
