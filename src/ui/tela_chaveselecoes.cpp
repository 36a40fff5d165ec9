/*
 * A bracket dialog is built once from the current torneio() record. It has one row per knockout
 * match number from 1 to nconfrontosselecoes(tipo), read from jogosselecoes[n-1]. Matches where
 * neither side is a valid club are skipped, so undrawn matches do not appear, and no rows are
 * added at all when torneioativo() returns 0. The closing label reads places 0 and 2 from
 * colocacoestorneio.
 */
#include "ui/tela_chaveselecoes.h"

#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "competitions/selecoes.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/tela_torneio.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {
// A club index is valid only inside the career's club list; nome shows "?" for anything else.
bool valido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }
QString nome(int c) { return valido(c) ? qs(carreira().clubes[static_cast<size_t>(c)].nome) : QString("?"); }

QString fase(int tipo, int n) {
    // For the World Cup, matches 1-8 are the round of 16, 9-12 the quarter-finals, 13-14 the
    // semi-finals and 15 the final; any higher number is the third-place match. Other tournaments
    // use 1-4, 5-6 and 7 the same way.
    if (tipo == kCopaMundo) return n <= 8 ? "Oitavas de final" : n <= 12 ? "Quartas de final" : n <= 14 ? "Semi-final" : n == 15 ? "Final" : "Decisão 3º lugar";
    return n <= 4 ? "Quartas de final" : n <= 6 ? "Semi-final" : n == 7 ? "Final" : "Decisão 3º lugar";
}
}  // namespace

TelaChaveSelecoes::TelaChaveSelecoes(QWidget* pai) : QDialog(pai) {
    const torneioselecoes_ t = torneio();
    setWindowTitle("Quadrela 2012 - Chaveamento");
    resize(800, 600);
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(qsutf8(nometorneio(t.tipo)) + " " + QString::number(2011 + t.temporada) + " - Mata-mata", this));
    jogos_ = new QTableWidget(0, 4, this);
    jogos_->setHorizontalHeaderLabels({"Fase", "Seleção", "Resultado", "Seleção"});
    jogos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    jogos_->verticalHeader()->hide();
    jogos_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    jogos_->setIconSize(QSize(24, 16));
    const bool ativo = torneioativo() != 0;
    // The active check sits in the loop condition, so an inactive tournament builds an empty
    // table.
    for (int n = 1; ativo && n <= nconfrontosselecoes(t.tipo); ++n) {
        const jogoselecao_& r = carreira().jogosselecoes[static_cast<size_t>(n - 1)];
        // A match with only one known side is still listed, with "?" in place of the other.
        if (!valido(r.lado1) && !valido(r.lado2)) continue;
        const int row = jogos_->rowCount();
        jogos_->insertRow(row);
        jogos_->setItem(row, 0, new QTableWidgetItem(fase(t.tipo, n)));
        auto* a = new QTableWidgetItem(nome(r.lado1));
        a->setIcon(QIcon(bandeiraselecao(r.lado1, 16)));
        jogos_->setItem(row, 1, a);
        // A match with no result text yet shows "x".
        jogos_->setItem(row, 2, new QTableWidgetItem(r.resultado.view().empty() ? "x" : qs(r.resultado)));
        auto* b = new QTableWidgetItem(nome(r.lado2));
        b->setIcon(QIcon(bandeiraselecao(r.lado2, 16)));
        jogos_->setItem(row, 3, b);
    }
    v->addWidget(jogos_, 1);
    const auto lugares = colocacoestorneio();
    // Only the champion slot is checked; when it is valid, an unknown third place is printed as
    // "?".
    campeao_ = new QLabel(valido(lugares[0]) ? "Campeão: " + nome(lugares[0]) + "   3º lugar: " + nome(lugares[2])
                                             : QString("Campeão: a definir"),
                          this);
    v->addWidget(campeao_);
    auto* fechar = new QPushButton("Fechar", this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    v->addWidget(fechar, 0, Qt::AlignRight);
}

}  // namespace q12::ui
