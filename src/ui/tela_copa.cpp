/*
 * Draws a cup bracket of 31 ties on a 9-column grid. lugar maps each tie position to a column, a
 * first row and a row span out of 16 bracket rows, so each later tie sits centred against the two
 * before it. The constructor builds all 31 boxes and the country selector once. mostra refills the
 * boxes, either from chaveamentocopa for a country or, for the Sul-Americana entry, from
 * primeirafasesul followed by chaveamentocontinental. Changing the selector calls mostra again.
 * clube and resultado give 1-based access to a box's labels.
 */
#include "ui/tela_copa.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "competitions/calendario.h"
#include "competitions/continentais.h"
#include "competitions/copa.h"
#include "competitions/registro.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/estilo.h"
#include "ui/tela_diajogo.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

// Also bounds the shortened club names, which get this width minus 10 px.
constexpr int kLarguraCaixa = 104;

// Column and first row (of 16) of position p (0-based): round 1 on the outer
// columns, each later round one column further in, the final in the middle.
void lugar(int p, int& coluna, int& linha, int& altura) {
    // Rounds hold 16, 8, 4, 2 and 1 ties. Each round's size is subtracted until p falls inside one
    // round. p=20 gives k=4 in round 1 (n=8); metade=4 and altura=4; k is not below 4, so the
    // column is 8-1=7 and the row is (4%4)*4=0. p=30 runs down to round 4, the final.
    int rodada = 0, k = p, n = 16;
    while (k >= n && n > 1) {
        k -= n;
        n /= 2;
        ++rodada;
    }
    // The final takes the middle column and spans all 16 rows.
    if (rodada == 4) {
        coluna = 4;
        linha = 0;
        altura = 16;
        return;
    }
    // The first half of a round's ties goes to the left column and the second half to the mirrored
    // right column. Round 1 has metade=8, so each box spans 2 rows; round 2 boxes span 4.
    const int metade = n / 2;
    altura = 16 / metade;
    coluna = k < metade ? rodada : 8 - rodada;
    linha = (k % metade) * altura;
}

// Any negative or out-of-range index counts as a club not yet known.
bool clubevalido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }

}  // namespace

TelaCopa::TelaCopa(int indicepais, QWidget* pai) : QDialog(pai) {
    setWindowTitle("Tabela da Copa");
    setFixedSize(1010, 720);
    setStyleSheet("QDialog { background-color: #0b3d1a; } QLabel { color: white; }"
                  "QFrame#caixa { background-color: rgba(255,255,255,28); border: 1px solid rgba(255,255,255,70);"
                  " border-radius: 4px; }");
    titulo_ = new QLabel(this);
    titulo_->setStyleSheet("font-size: 20px; font-weight: bold;");
    paises_ = new QComboBox(this);
    const auto& ps = carreira().paises;
    for (size_t i = 0; i < ps.size(); ++i) paises_->addItem(qsutf8(nomepais(ps[i].pais)), static_cast<int>(i));
    // The Sul-Americana entry exists only with inter2 on and from season 2. Its data,
    // kSulAmericana (-2), cannot collide with a country index.
    const bool sul = carreira().estado.inter2 && carreira().estado.temporada >= 2;
    if (sul) paises_->addItem("Copa Sul-Americana", kSulAmericana);
    paises_->setVisible(ps.size() > 1 || sul);

    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(2);
    // All 31 boxes are created here once; mostra only changes their texts, styles and visibility.
    for (int p = 0; p < 31; ++p) {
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
        // Box rows are offset by 1 because row 0 holds the round names.
        grade->addWidget(c.quadro, linha + 1, coluna, altura, 1, Qt::AlignVCenter);
    }
    // Round names over their columns; the boxes take rows 1..16.
    for (int coluna = 0; coluna < 9; ++coluna) {
        // Mirrored columns share a round: column c shows round 1+min(c, 8-c), so columns 0 and 8
        // show round 1 and column 4 shows round 5, the final.
        auto* fase = new QLabel(qsutf8(nomefasecopa(1 + std::min(coluna, 8 - coluna))), this);
        fase->setAlignment(Qt::AlignCenter);
        fase->setStyleSheet("font-size: 11px; font-weight: bold; color: #a9d8b2;");
        grade->addWidget(fase, 0, coluna);
    }
    // Equal stretch on the 16 bracket rows keeps each box's span proportional.
    for (int r = 1; r <= 16; ++r) grade->setRowStretch(r, 1);

    campeao_ = new QLabel(this);
    campeao_->setAlignment(Qt::AlignCenter);
    campeao_->setStyleSheet("font-size: 18px; font-weight: bold; color: #ffd75a;");
    auto* fechar = new QPushButton("Fechar", this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);

    auto* topo = new QHBoxLayout;
    topo->addWidget(titulo_, 1);
    topo->addWidget(new QLabel("País:", this));
    // Item 1 is the "País:" label just added; it is hidden together with the selector.
    topo->itemAt(1)->widget()->setVisible(ps.size() > 1 || sul);
    topo->addWidget(paises_);
    auto* baixo = new QHBoxLayout;
    baixo->addStretch();
    baixo->addWidget(campeao_, 1);
    baixo->addWidget(fechar);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(10, 8, 10, 8);
    col->addLayout(topo);
    col->addLayout(grade, 1);
    col->addLayout(baixo);

    // Connected before the index is set so every later choice redraws the bracket. Setting index 0
    // on a combo already at 0 emits no signal, so the explicit mostra call below is still needed.
    connect(paises_, &QComboBox::currentIndexChanged, this, [this] { mostra(paises_->currentData().toInt()); });
    // An `indicepais` that is not offered (e.g. the Sul-Americana when unavailable) is not found,
    // and the first entry is shown instead.
    const int i = paises_->findData(indicepais);
    paises_->setCurrentIndex(i >= 0 ? i : 0);
    mostra(paises_->currentData().toInt());
}

void TelaCopa::mostra(int indicepais) {
    const Carreira& c = carreira();
    const bool sul = indicepais == kSulAmericana;
    // An invalid country leaves the boxes as they are.
    if (!sul && (indicepais < 0 || static_cast<size_t>(indicepais) >= c.paises.size())) return;
    std::array<PosicaoCopa, 31> chave{};
    int campeao = -1;
    if (sul) {
        // Its first round, then the round of 16 to the final: a 32-club cup's shape.
        titulo_->setText("Tabela Copa Sul-Americana");
        // Ties fill positions in order: the first-phase ties first, then the continental bracket,
        // in the layout lugar expects.
        size_t p = 0;
        auto poe = [&](const ConfrontoContinental& x) {
            // perna1 is set to 0, so these ties are never taken for a list of entrants.
            chave[p++] = PosicaoCopa{x.clube1, x.clube2, 0, x.rodada, x.resultado};
        };
        for (const auto& x : primeirafasesul()) poe(x);
        for (const auto& x : chaveamentocontinental(kInter2, kRegiaoSul)) poe(x);
        campeao = campeaocontinental(kInter2, kRegiaoSul, c.estado.temporada);
    } else {
        titulo_->setText(qsutf8("Tabela da Copa " + paiscomartigo(c.paises[static_cast<size_t>(indicepais)].pais)));
        chave = chaveamentocopa(indicepais);
        campeao = campeaocopa(indicepais);
    }
    setWindowTitle(titulo_->text());
    for (size_t p = 0; p < chave.size(); ++p) {
        const PosicaoCopa& x = chave[p];
        Caixa& k = caixas_[p];
        const int32_t lados[2] = {x.clube1, x.clube2};
        // A tie shows its clubs once both are known; the list of a 16-club
        // cup's entrants has no opponents.
        const bool lista = x.perna1 < 0 && clubevalido(x.clube1);
        const bool conhecidos = clubevalido(x.clube1) && clubevalido(x.clube2);
        for (int l = 0; l < 2; ++l) {
            QLabel* nome = k.clubes[l];
            const int cl = lados[l];
            // A side is drawn only when both clubs are known, or when it is the single name of an
            // entrant box; otherwise the label is cleared and reset to the plain style.
            const bool mostra = clubevalido(cl) && (conhecidos || (lista && l == 0));
            if (!mostra) {
                nome->clear();
                nome->setToolTip({});
                nome->setStyleSheet("font-size: 11px; padding-left: 2px;");
                continue;
            }
            const QString n = qs(c.clubes[static_cast<size_t>(cl)].nome);
            QFont f = nome->font();
            f.setPixelSize(11);  // the style sheet's size, before the label is polished
            // The name is fitted to the box width and the full name goes into the tooltip.
            nome->setText(nomecurto(n, QFontMetrics(f), kLarguraCaixa - 10));
            nome->setToolTip(n);
            QColor fundo, texto;
            coresclube(cl, fundo, texto);
            nome->setStyleSheet(QString("font-size: 11px; padding-left: 2px; background-color: %1; color: %2;")
                                    .arg(fundo.name(), texto.name()));
        }
        k.clubes[1]->setVisible(!lista);
        // A result is shown only for ties with both clubs known.
        k.resultado->setText(conhecidos ? QString::fromStdString(x.resultado) : QString());
        k.resultado->setVisible(!lista);
    }
    // The champion line stays hidden until campeao holds a valid club.
    campeao_->setText(clubevalido(campeao) ? "Campeão: " + qs(c.clubes[static_cast<size_t>(campeao)].nome) : QString());
    campeao_->setVisible(clubevalido(campeao));
}

QLabel* TelaCopa::clube(int posicao, int lado) const {
    // Positions are 1-based and sides are 1 or 2; anything else returns null.
    if (posicao < 1 || posicao > 31 || lado < 1 || lado > 2) return nullptr;
    return caixas_[static_cast<size_t>(posicao - 1)].clubes[lado - 1];
}

QLabel* TelaCopa::resultado(int posicao) const {
    if (posicao < 1 || posicao > 31) return nullptr;
    return caixas_[static_cast<size_t>(posicao - 1)].resultado;
}

}  // namespace q12::ui
