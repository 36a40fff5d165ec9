/*
 * Shows a continental knockout bracket of 15 ties (round of 16, quarters, semis, final) on a
 * seven-column grid, with the round of 16 on both outer columns and the final in the middle. The
 * combo box stores each competition as tipo * 10 + regiao; picking one decodes that pair and calls
 * mostra, which fills the 15 boxes from chaveamentocontinental and sets the champion line. Box
 * labels are created once in the constructor and only their texts and styles change afterwards.
 * clube() and resultado() expose the labels by 1-based tie and side.
 */
#include "ui/tela_matamata.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "competitions/calendario.h"
#include "competitions/continentais.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/estilo.h"
#include "ui/tela_diajogo.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

// Fixed box width; club names are shortened to fit this width minus 10 pixels.
constexpr int kLarguraCaixa = 118;

// Column (0..6) and first row (of 8) of tie p (0-based): the round of 16 on
// the outer columns, the final in the middle.
void lugar(int p, int& coluna, int& linha, int& altura) {
    // Ties 0 to 7 are the round of 16, 8 to 11 the quarters, 12 and 13 the semis, 14 the final; r
    // walks down from the final until p is at or past that round's first tie, so p must be 0 to
    // 14.
    static constexpr int kInicio[] = {0, 8, 12, 14}, kQuantos[] = {8, 4, 2, 1};
    int r = 3;
    while (p < kInicio[r]) --r;
    const int k = p - kInicio[r], n = kQuantos[r];
    if (n == 1) {
        coluna = 3;
        linha = 0;
        altura = 8;
        return;
    }
    const int metade = n / 2;
    // Each half of a round fills eight rows, so a tie spans 8 / metade rows: e.g. p 5 gives r 0, k
    // 5, metade 4, height 2, column 6 (right half), row (5 % 4) * 2 = 2; p 9 gives column 1, row
    // 4, height 4; p 13 gives column 4, row 0, height 8.
    altura = 8 / metade;
    coluna = k < metade ? r : 6 - r;
    linha = (k % metade) * altura;
}

bool clubevalido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }

}  // namespace

TelaMataMata::TelaMataMata(int tipo, int regiao, QWidget* pai) : QDialog(pai) {
    setFixedSize(940, 560);
    setStyleSheet("QDialog { background-color: #0b2a4a; } QLabel { color: white; }"
                  "QFrame#caixa { background-color: rgba(255,255,255,28); border: 1px solid rgba(255,255,255,70);"
                  " border-radius: 4px; }");
    titulo_ = new QLabel(this);
    titulo_->setStyleSheet("font-size: 20px; font-weight: bold;");
    competicoes_ = new QComboBox(this);
    const estado_& e = carreira().estado;
    competicoes_->addItem("Libertadores", kInter1 * 10 + kRegiaoSul);
    competicoes_->addItem(QString::fromUtf8("Liga dos Campeões"), kInter1 * 10 + kRegiaoEuropa);
    // The second-tier competitions are offered only when the career has them switched on.
    if (e.inter2) {
        competicoes_->addItem("Sul-Americana", kInter2 * 10 + kRegiaoSul);
        competicoes_->addItem("Liga Europa", kInter2 * 10 + kRegiaoEuropa);
    }

    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(8);
    grade->setVerticalSpacing(3);
    for (int p = 0; p < 15; ++p) {
        Caixa& c = caixas_[static_cast<size_t>(p)];
        c.quadro = new QFrame(this);
        c.quadro->setObjectName("caixa");
        c.quadro->setFixedWidth(kLarguraCaixa);
        auto* l = new QVBoxLayout(c.quadro);
        l->setContentsMargins(2, 2, 2, 2);
        l->setSpacing(1);
        for (QLabel*& nome : c.clubes) {
            nome = new QLabel(c.quadro);
            nome->setFixedHeight(17);
            nome->setStyleSheet("font-size: 11px; padding-left: 2px;");
            l->addWidget(nome);
        }
        c.resultado = new QLabel(c.quadro);
        c.resultado->setAlignment(Qt::AlignCenter);
        c.resultado->setStyleSheet("font-size: 11px; color: #ffe680;");
        l->addWidget(c.resultado);
        int coluna, linha, altura;
        lugar(p, coluna, linha, altura);
        // Row 0 holds the stage headings, hence the bracket rows are shifted down by one.
        grade->addWidget(c.quadro, linha + 1, coluna, altura, 1, Qt::AlignVCenter);
    }
    static const char* const kFases[] = {"Oitavas de final", "Quartas de final", "Semi-final", "Final"};
    for (int coluna = 0; coluna < 7; ++coluna) {
        // min(coluna, 6 - coluna) mirrors the headings, so columns 0 and 6 read "Oitavas de final"
        // and column 3 "Final".
        auto* fase = new QLabel(qsutf8(kFases[std::min(coluna, 6 - coluna)]), this);
        fase->setAlignment(Qt::AlignCenter);
        fase->setStyleSheet("font-size: 11px; font-weight: bold; color: #a9c8e8;");
        grade->addWidget(fase, 0, coluna);
    }
    for (int r = 1; r <= 8; ++r) grade->setRowStretch(r, 1);

    campeao_ = new QLabel(this);
    campeao_->setAlignment(Qt::AlignCenter);
    campeao_->setStyleSheet("font-size: 18px; font-weight: bold; color: #ffd75a;");
    auto* fechar = new QPushButton("Fechar", this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);

    auto* topo = new QHBoxLayout;
    topo->addWidget(titulo_, 1);
    topo->addWidget(competicoes_);
    auto* baixo = new QHBoxLayout;
    baixo->addStretch();
    baixo->addWidget(campeao_, 1);
    baixo->addWidget(fechar);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(10, 8, 10, 8);
    col->addLayout(topo);
    col->addLayout(grade, 1);
    col->addLayout(baixo);

    // The value packs tipo and regiao as tipo * 10 + regiao, so a region must stay below 10 for /
    // 10 and % 10 to recover it.
    connect(competicoes_, &QComboBox::currentIndexChanged, this, [this] {
        const int v = competicoes_->currentData().toInt();
        mostra(v / 10, v % 10);
    });
    const int i = competicoes_->findData(tipo * 10 + regiao);
    // A requested competition absent from the list (e.g. a second-tier one while those are off)
    // falls back to the first entry.
    competicoes_->setCurrentIndex(i >= 0 ? i : 0);
    const int v = competicoes_->currentData().toInt();
    // The combo already sits on index 0 after the first addItem, so selecting index 0 emits no
    // change signal; this direct call makes sure the bracket is filled either way.
    mostra(v / 10, v % 10);
}

void TelaMataMata::mostra(int tipo, int regiao) {
    const Carreira& c = carreira();
    titulo_->setText(qsutf8(titulochaveamento(tipo, regiao)));
    setWindowTitle(titulo_->text());
    const auto chave = chaveamentocontinental(tipo, regiao);
    for (size_t p = 0; p < chave.size(); ++p) {
        const ConfrontoContinental& x = chave[p];
        Caixa& k = caixas_[p];
        const bool conhecidos = clubevalido(x.clube1) && clubevalido(x.clube2);
        const int32_t lados[2] = {x.clube1, x.clube2};
        for (int l = 0; l < 2; ++l) {
            QLabel* nome = k.clubes[l];
            // While either side of a tie is not yet a valid club, both name labels are blanked and
            // lose their club colours, and the result is cleared below.
            if (!conhecidos) {
                nome->clear();
                nome->setToolTip({});
                nome->setStyleSheet("font-size: 11px; padding-left: 2px;");
                continue;
            }
            const int cl = lados[l];
            const QString n = qs(c.clubes[static_cast<size_t>(cl)].nome);
            QFont f = nome->font();
            // Setting the size by hand lets the font metrics match what the label will draw, so
            // nomecurto measures the name correctly.
            f.setPixelSize(11);  // the style sheet's size, before the label is polished
            nome->setText(nomecurto(n, QFontMetrics(f), kLarguraCaixa - 10));
            nome->setToolTip(n);
            QColor fundo, texto;
            coresclube(cl, fundo, texto);
            nome->setStyleSheet(QString("font-size: 11px; padding-left: 2px; background-color: %1; color: %2;")
                                    .arg(fundo.name(), texto.name()));
        }
        k.resultado->setText(conhecidos ? QString::fromStdString(x.resultado) : QString());
    }
    // The champion line is hidden, not just left empty, when no valid champion exists for the
    // current season.
    const int campeao = campeaocontinental(tipo, regiao, c.estado.temporada);
    campeao_->setText(clubevalido(campeao) ? QString::fromUtf8("Campeão: ") + qs(c.clubes[static_cast<size_t>(campeao)].nome)
                                           : QString());
    campeao_->setVisible(clubevalido(campeao));
}

QLabel* TelaMataMata::clube(int confronto, int lado) const {
    // Ties are numbered 1 to 15 in bracket order and sides 1 and 2; anything outside those ranges
    // returns nullptr.
    if (confronto < 1 || confronto > 15 || lado < 1 || lado > 2) return nullptr;
    return caixas_[static_cast<size_t>(confronto - 1)].clubes[lado - 1];
}

QLabel* TelaMataMata::resultado(int confronto) const {
    if (confronto < 1 || confronto > 15) return nullptr;
    return caixas_[static_cast<size_t>(confronto - 1)].resultado;
}

}  // namespace q12::ui
