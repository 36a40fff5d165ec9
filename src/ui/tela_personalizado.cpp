/*
 * Lets the player build a custom championship from countries that have clubs. Every such country
 * gets a table row whose "Sel." cell text, "0" or "1", is the selection itself. alterna flips that
 * text and conta recounts the selected countries and clubs, enabling "Continuar" from
 * kMinimoPersonalizado clubs and showing the limit note above kLimitePersonalizado. continuarJogo
 * gathers the selected countries in row order, with the cup flag, the chosen format and the number
 * of humans, into OpcoesNovoJogo for iniciaeescolhe.
 */
#include "ui/tela_personalizado.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QVBoxLayout>

#include "career/novojogo.h"
#include "data/enums.h"
#include "ui/tela_escolhaclube.h"
#include "ui/tela_novojogo.h"
#include "ui/ui_texto.h"

namespace q12::ui {

TelaPersonalizado::TelaPersonalizado(QWidget* titulo, int nhumanos, QWidget* pai)
    : QWidget(pai), titulo_(titulo), nhumanos_(nhumanos) {
    setObjectName("tela");
    setWindowTitle("Campeonato personalizado");
    setFixedSize(1024, 768);
    estilonovojogo(this);
    // Row r of the table is paises_[r]; conta and continuarJogo rely on that order.
    paises_ = paisescomclubes();

    auto* cab = new QLabel("Campeonato personalizado", this);
    cab->setObjectName("titulo");
    auto* instr = new QLabel("Selecione os países que vão participar do campeonato:", this);

    // Columns: flag, selection, country name, club count and country code.
    grade_ = new QTableWidget(static_cast<int>(paises_.size()), 5, this);
    grade_->setHorizontalHeaderLabels({"", "Sel.", "País", "Clubes", "Código"});
    grade_->verticalHeader()->hide();
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionMode(QAbstractItemView::NoSelection);
    grade_->setIconSize(QSize(24, 16));
    for (int r = 0; r < static_cast<int>(paises_.size()); ++r) {
        const int p = paises_[static_cast<size_t>(r)];
        grade_->setItem(r, 0, new QTableWidgetItem(bandeira(p), ""));
        // The "0"/"1" text is the whole selection state; no checkbox is involved.
        auto* m = new QTableWidgetItem("0");
        m->setTextAlignment(Qt::AlignCenter);
        grade_->setItem(r, 1, m);
        grade_->setItem(r, 2, new QTableWidgetItem(qsutf8(nomepais(p))));
        auto* n = new QTableWidgetItem(QString::number(clubesnopais(p)));
        n->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade_->setItem(r, 3, n);
        // The code column shows the country id itself.
        auto* c = new QTableWidgetItem(QString::number(p));
        c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade_->setItem(r, 4, c);
    }
    grade_->setColumnWidth(0, 34);
    grade_->setColumnWidth(1, 40);
    grade_->setColumnWidth(2, 220);
    grade_->setColumnWidth(3, 70);
    grade_->setColumnWidth(4, 60);
    grade_->setFixedWidth(450);
    // Only clicks on the "Sel." column toggle a row. Edit triggers are off, so the text changes
    // only through alterna.
    connect(grade_, &QTableWidget::cellClicked, this, [this](int r, int col) {
        if (col == 1) alterna(r);
    });

    comtimes_ = new QLabel(this);
    selpaises_ = new QLabel(this);
    seltimes_ = new QLabel(this);
    nota_ = new QLabel("(o limite para este campeonato é de 1000 clubes, alguns clubes selecionados não serão incluídos)", this);
    nota_->setWordWrap(true);
    nota_->setStyleSheet("color: #ffd75a;");
    sistema_ = new QComboBox(this);
    sistema_->setMaximumWidth(320);
    // The item data, 4 or 2, is what continuarJogo passes as formato.
    sistema_->addItem("4 divisões com 10 times cada", 4);
    sistema_->addItem("2 divisões com 20 times cada", 2);
    copa_ = new QCheckBox("Jogar Copa de clubes", this);
    copa_->setChecked(true);
    marcaembreve(copa_, kCopa);
    continuar_ = new QPushButton("Continuar >>", this);
    voltar_ = new QPushButton("<< Voltar", this);

    auto* direita = new QVBoxLayout;
    direita->addWidget(comtimes_);
    direita->addWidget(selpaises_);
    direita->addWidget(seltimes_);
    direita->addWidget(nota_);
    direita->addSpacing(20);
    direita->addWidget(new QLabel("Sistema de disputa:", this));
    direita->addWidget(sistema_);
    direita->addSpacing(10);
    direita->addWidget(copa_);
    direita->addStretch();

    auto* meio = new QHBoxLayout;
    meio->addWidget(grade_);
    meio->addSpacing(20);
    meio->addLayout(direita, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(voltar_);
    botoes->addStretch();
    botoes->addWidget(continuar_);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(24, 16, 24, 16);
    col->addWidget(cab);
    col->addWidget(instr);
    col->addLayout(meio, 1);
    col->addLayout(botoes);

    // titulo_ is a QPointer, so it is null here if the title widget has already been destroyed.
    connect(voltar_, &QPushButton::clicked, this, [this] {
        voltaaotitulo(titulo_);
        close();
    });
    connect(continuar_, &QPushButton::clicked, this, &TelaPersonalizado::continuarJogo);
    // Initial totals: nothing is selected yet, so "Continuar" starts disabled unless
    // kMinimoPersonalizado is 0 or less.
    conta();
}

void TelaPersonalizado::alterna(int r) {
    auto* it = grade_->item(r, 1);
    // Any text other than "1" becomes "1".
    it->setText(it->text() == "1" ? "0" : "1");
    conta();
}

// For example, selecting two countries with 20 and 18 clubs shows "Times selecionados: 38". That
// enables "Continuar" if 38 ≥ kMinimoPersonalizado, and shows the note only if 38 >
// kLimitePersonalizado.
void TelaPersonalizado::conta() {
    int np = 0, nt = 0;
    for (int r = 0; r < grade_->rowCount(); ++r)
        if (grade_->item(r, 1)->text() == "1") {
            ++np;
            nt += clubesnopais(paises_[static_cast<size_t>(r)]);
        }
    comtimes_->setText(QString("Países com times: %1").arg(paises_.size()));
    selpaises_->setText(QString("Países selecionados: %1").arg(np));
    seltimes_->setText(QString("Times selecionados: %1").arg(nt));
    nota_->setVisible(nt > kLimitePersonalizado);
    continuar_->setEnabled(nt >= kMinimoPersonalizado);
}

void TelaPersonalizado::continuarJogo() {
    OpcoesNovoJogo o;
    o.fantasia = true;
    for (int r = 0; r < grade_->rowCount(); ++r)
        if (grade_->item(r, 1)->text() == "1") o.paises.push_back(paises_[static_cast<size_t>(r)]);
    o.copa = copa_->isChecked();
    o.formato = sistema_->currentData().toInt();
    o.nhumanos = nhumanos_;
    // The screen closes only if iniciaeescolhe succeeds; otherwise it stays open with the same
    // choices.
    if (iniciaeescolhe(this, o, titulo_)) close();
}

}  // namespace q12::ui
