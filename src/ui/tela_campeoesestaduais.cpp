/*
 * A fixed-size screen lists each record returned by campeoesestaduais as a table row. Each row
 * holds a running number, the state championship's name, the champion in bold and the runner-up,
 * both with crest icons, and the top scorer with a goal count and a club tooltip. The heading adds
 * 2011 to the career's season number. The continue button disables itself before emitting
 * continuar, so one screen emits the signal once.
 */
#include "ui/tela_campeoesestaduais.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "competitions/estaduais.h"
#include "competitions/registro.h"
#include "data/ajudantes.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/tela_novojogo.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

// Builds a club cell: a club index outside the career's list gives a plain "-" cell, and an empty
// crest path gives a cell without an icon.
QTableWidgetItem* itemclube(int clube, bool negrito) {
    const Carreira& c = carreira();
    if (clube < 0 || clube >= static_cast<int>(c.clubes.size())) return new QTableWidgetItem("-");
    const std::string esc = caminhoescudo(clube);
    auto* it = new QTableWidgetItem(esc.empty() ? QIcon() : QIcon(QString::fromStdString(esc)),
                                    qs(c.clubes[static_cast<size_t>(clube)].nome));
    if (negrito) {
        QFont f = it->font();
        f.setBold(true);
        it->setFont(f);
    }
    return it;
}

}  // namespace

TelaCampeoesEstaduais::TelaCampeoesEstaduais(QWidget* pai) : QWidget(pai) {
    const Carreira& c = carreira();
    setObjectName("tela");
    setWindowTitle("Quadrela 2012 - Campeões Estaduais");
    setFixedSize(1024, 768);
    estilonovojogo(this);

    // The year is 2011 plus the season, so season 1 is headed 2012.
    auto* cab = new QLabel(qsutf8(kTituloCampeoesEstaduais) + QString::number(2011 + c.estado.temporada), this);
    cab->setObjectName("titulo");
    cab->setStyleSheet("font-size: 28px; font-weight: bold;");
    auto* premios = new QLabel(qsutf8(kPremiosEstaduais), this);
    premios->setObjectName("premios");
    premios->setStyleSheet("font-size: 15px; color: #ffd75a;");

    tabela_ = new QTableWidget(0, kColunas, this);
    tabela_->setHorizontalHeaderLabels({"Nº", "Campeonato", "Campeão", "Vice-campeão", "Artilheiro"});
    tabela_->verticalHeader()->hide();
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->setSelectionMode(QAbstractItemView::NoSelection);
    tabela_->setFocusPolicy(Qt::NoFocus);
    tabela_->setIconSize(QSize(18, 18));
    tabela_->verticalHeader()->setDefaultSectionSize(21);
    tabela_->setWordWrap(false);
    // Rows follow the order campeoesestaduais returns, and each number is the row count before
    // insertion plus one.
    for (const CampeaoEstadual& x : campeoesestaduais()) {
        const int r = tabela_->rowCount();
        tabela_->insertRow(r);
        auto* n = new QTableWidgetItem(QString::number(r + 1));
        n->setTextAlignment(Qt::AlignCenter);
        tabela_->setItem(r, kNumero, n);
        tabela_->setItem(r, kCampeonato,
                         new QTableWidgetItem(qsutf8(nomecompeticao(achacompeticao(kEstadual, kBrasil, 0, x.estado, 1)))));
        tabela_->setItem(r, kCampeao, itemclube(x.campeao, true));
        tabela_->setItem(r, kVice, itemclube(x.vice, false));
        QString art = "-";
        // The scorer is shown only for a player index greater than 0 and inside the player list;
        // index 0, negatives and out-of-range values leave "-".
        if (x.artilheiro.jogador > 0 && x.artilheiro.jogador < static_cast<int>(c.jogadores.size()))
            art = qs(c.jogadores[static_cast<size_t>(x.artilheiro.jogador)].nome) + " - " +
                  qsutf8(quantidade(x.artilheiro.gols, "gol", "gols"));
        auto* a = new QTableWidgetItem(art);
        // The club tooltip is checked separately, so a scorer can appear without a club tooltip.
        if (x.artilheiro.clube >= 0 && x.artilheiro.clube < static_cast<int>(c.clubes.size()))
            a->setToolTip(qs(c.clubes[static_cast<size_t>(x.artilheiro.clube)].nome));
        tabela_->setItem(r, kArtilheiro, a);
    }
    auto* h = tabela_->horizontalHeader();
    h->setSectionResizeMode(kNumero, QHeaderView::Fixed);
    tabela_->setColumnWidth(kNumero, 36);
    // The number column stays at 36 pixels while the other four columns share the remaining width
    // equally.
    for (int k : {kCampeonato, kCampeao, kVice, kArtilheiro}) h->setSectionResizeMode(k, QHeaderView::Stretch);

    continuar_ = new QPushButton("Continuar >>", this);
    continuar_->setDefault(true);
    connect(continuar_, &QPushButton::clicked, this, [this] {
        // Disabling before the emit keeps a second click, or the default-button Enter key, from
        // emitting continuar again.
        continuar_->setEnabled(false);
        emit continuar();
    });

    auto* baixo = new QHBoxLayout;
    baixo->addStretch();
    baixo->addWidget(continuar_);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(24, 16, 24, 16);
    col->addWidget(cab);
    col->addWidget(premios);
    col->addSpacing(6);
    col->addWidget(tabela_, 1);
    col->addLayout(baixo);
}

}  // namespace q12::ui
