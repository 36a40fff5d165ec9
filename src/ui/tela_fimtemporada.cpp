/*
 * Builds the season-end screen: building it runs abrefimtemporada under a wait cursor, then shows
 * the ended season's national summary for a chosen country and its international summary. A dialog
 * shows that season's team of the season for each competition. enche fills either summary table
 * from LinhaResumo rows, and the country combo refills the national one. continuar runs
 * continuafimtemporada, opens each human club's friendlies when it asks for them, calls
 * iniciatemporada and emits continuado; continuou_ keeps this to a single run.
 */
#include "ui/tela_fimtemporada.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <array>

#include "career/fimtemporada.h"
#include "competitions/registro.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/tela_amistoso.h"
#include "ui/tela_novojogo.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

QLabel* cabecalho(const QString& texto, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    l->setStyleSheet("font-size: 18px; font-weight: bold;");
    return l;
}

// One fixed row height, shared by the summary tables and by the national table's height in
// mostraNacional.
constexpr int kAlturaLinha = 40;

// Read-only table with no selection; the competition column is fixed at 170px and the other three
// share the rest of the width.
QTableWidget* graderesumo(QWidget* pai) {
    auto* g = new QTableWidget(0, 4, pai);
    g->setHorizontalHeaderLabels({"Competição", "Campeão", "Vice-campeão", "Artilheiro"});
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    g->setWordWrap(true);
    // Two lines each: a champion, his prize and his manager.
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setDefaultSectionSize(kAlturaLinha);
    g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    g->setColumnWidth(0, 170);
    for (int k = 1; k < 4; ++k) g->horizontalHeader()->setSectionResizeMode(k, QHeaderView::Stretch);
    return g;
}

void enche(QTableWidget* g, const std::vector<LinhaResumo>& linhas) {
    // Rows are cleared first, so choosing another country replaces the rows instead of appending
    // to them.
    g->setRowCount(0);
    for (const LinhaResumo& l : linhas) {
        const int r = g->rowCount();
        g->insertRow(r);
        const std::array<const std::string*, 4> textos = {&l.competicao, &l.campeao, &l.vice, &l.artilheiro};
        for (int k = 0; k < 4; ++k) {
            auto* it = new QTableWidgetItem(qsutf8(*textos[static_cast<size_t>(k)]));
            // The tooltip repeats the full text, since a long name can be cut off in a stretched
            // column.
            it->setToolTip(it->text());
            // Columns 0 and 1, the competition and the champion, are bold.
            if (k <= 1) {
                QFont f = it->font();
                f.setBold(true);
                it->setFont(f);
            }
            g->setItem(r, k, it);
        }
    }
}

// The places of a team of the season, in the order they are filled.
constexpr std::array<const char*, 11> kPosicoesTime = {
    "Goleiro", "Lateral-direito", "Zagueiro", "Zagueiro", "Lateral-esquerdo", "Volante",
    "Volante", "Meia ofensivo",   "Meia ofensivo", "Atacante", "Atacante"};

// A player index of 0 or less counts as none and shows "-", like an index past the end; nomeclube
// accepts 0.
QString nomejogador(int p) {
    const auto& js = carreira().jogadores;
    return p > 0 && static_cast<size_t>(p) < js.size() ? qs(js[static_cast<size_t>(p)].nome) : QString("-");
}

QString nomeclube(int k) {
    const auto& cs = carreira().clubes;
    return k >= 0 && static_cast<size_t>(k) < cs.size() ? qs(cs[static_cast<size_t>(k)].nome) : QString("-");
}

}  // namespace

TelaFimTemporada::TelaFimTemporada(QWidget* pai) : QWidget(pai) {
    setObjectName("tela");
    setWindowTitle("Quadrela 2012 - Fim da temporada");
    setFixedSize(1024, 768);
    estilonovojogo(this);
    // abrefimtemporada runs to the end before any widget is built, so everything read below is the
    // turned-over season.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    abrefimtemporada();
    QApplication::restoreOverrideCursor();
    const Carreira& c = carreira();

    auto* cab = new QLabel("Fim da temporada", this);
    cab->setObjectName("titulo");
    cab->setStyleSheet("font-size: 30px; font-weight: bold;");
    // The season number is clamped to at least 1, so 1, 0 or a negative value all show "Temporada
    // 2012", and 3 shows 2014.
    auto* ano = new QLabel(QString("Temporada %1").arg(2011 + std::max(1, temporadaencerrada())), this);
    ano->setStyleSheet("font-size: 16px; color: #ffd75a;");

    paises_ = new QComboBox(this);
    // The combo follows the order of c.paises, so its index is the country index passed to
    // resumonacional.
    for (const pais_& p : c.paises) paises_->addItem(qsutf8(nomepais(p.pais)));
    // A negative paisresumo falls back to the first country; the combo is hidden unless
    // variospaisesresumo is true.
    paises_->setCurrentIndex(std::max(0, paisresumo()));
    paises_->setVisible(variospaisesresumo());
    paises_->setMinimumWidth(200);
    nacional_ = graderesumo(this);
    internacional_ = graderesumo(this);
    enche(internacional_, resumointernacional());
    titulointer_ = cabecalho("Resumo internacional", this);
    // With no international rows the section is hidden, and a stretch takes its place so the
    // buttons stay at the bottom.
    const bool inter = internacional_->rowCount() > 0;
    titulointer_->setVisible(inter);
    internacional_->setVisible(inter);

    timedoano_ = new QPushButton("Time do ano", this);
    continuar_ = new QPushButton("Continuar >>", this);
    continuar_->setDefault(true);
    for (QPushButton* b : {timedoano_, continuar_}) b->setMinimumSize(150, 36);

    auto* linhapais = new QHBoxLayout;
    linhapais->addWidget(cabecalho("Resumo nacional", this));
    linhapais->addStretch();
    linhapais->addWidget(paises_);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(timedoano_);
    baixo->addStretch();
    baixo->addWidget(continuar_);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(24, 18, 24, 18);
    col->addWidget(cab);
    col->addWidget(ano);
    col->addSpacing(8);
    col->addLayout(linhapais);
    col->addWidget(nacional_);
    col->addSpacing(6);
    col->addWidget(titulointer_);
    col->addWidget(internacional_, 1);
    if (!inter) col->addStretch(1);
    col->addLayout(baixo);

    connect(paises_, &QComboBox::currentIndexChanged, this, &TelaFimTemporada::mostraNacional);
    connect(timedoano_, &QPushButton::clicked, this, &TelaFimTemporada::abreTimeDoAno);
    connect(continuar_, &QPushButton::clicked, this, &TelaFimTemporada::continuar);
    mostraNacional();
}

void TelaFimTemporada::mostraNacional() {
    enche(nacional_, resumonacional(paises_->currentIndex()));
    // As tall as the most rows a country has (four divisions and the cup).
    nacional_->setFixedHeight(nacional_->horizontalHeader()->sizeHint().height() + 4 + 5 * kAlturaLinha);
}

void TelaFimTemporada::abreTimeDoAno() {
    TelaTimeDoAno t(this);
    t.exec();
}

void TelaFimTemporada::continuar() {
    // Runs only once: a second click or call returns at once, and the button is disabled before
    // the work starts.
    if (continuou_) return;
    continuou_ = true;
    continuar_->setEnabled(false);
    const ContinuacaoFim r = continuafimtemporada();
    if (r.amistosos) {
        Carreira& c = carreira();
        // The loop is capped at kMaxHumanos and skips bad club indexes. clubeatual is set to each
        // human's club before that club's friendlies dialog, and the dialogs run modal one after
        // another.
        for (int h = 0; h < std::min(c.estado.nhumanos, kMaxHumanos); ++h) {
            const int clube = c.estado.clubeshumanos[h];
            if (clube < 0 || static_cast<size_t>(clube) >= c.clubes.size()) continue;
            c.estado.clubeatual = clube;
            TelaAmistoso t(clube, true, this);
            t.exec();
        }
    }
    // The new season starts only after every friendlies dialog has closed; continuado follows it.
    iniciatemporada();
    emit continuado();
}

// --- Team of the season ---------------------------------------------------------------

TelaTimeDoAno::TelaTimeDoAno(QWidget* pai) : QDialog(pai) {
    setWindowTitle("Time do ano");
    const Carreira& c = carreira();
    divisoes_ = new QComboBox(this);
    const int t = temporadaencerrada();
    // Only entries of the season that ended are listed; each item's data holds its index in
    // c.timesdoano, so mostra finds the entry whatever other seasons are kept.
    for (size_t i = 0; i < c.timesdoano.size(); ++i)
        if (c.timesdoano[i].temporada == t)
            divisoes_->addItem(qsutf8(nomecompeticao(c.timesdoano[i].competicao)), static_cast<int>(i));
    grade_ = new QTableWidget(0, 3, this);
    grade_->setHorizontalHeaderLabels({"Posição", "Jogador", "Clube"});
    grade_->verticalHeader()->hide();
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionMode(QAbstractItemView::NoSelection);
    grade_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    melhor_ = new QLabel(this);
    melhor_->setStyleSheet("font-weight: bold;");
    auto* fechar = new QPushButton("Fechar", this);
    auto* col = new QVBoxLayout(this);
    col->addWidget(divisoes_);
    col->addWidget(grade_, 1);
    col->addWidget(melhor_);
    auto* baixo = new QHBoxLayout;
    baixo->addStretch();
    baixo->addWidget(fechar);
    col->addLayout(baixo);
    connect(divisoes_, &QComboBox::currentIndexChanged, this, &TelaTimeDoAno::mostra);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    resize(560, 460);
    mostra();
}

void TelaTimeDoAno::mostra() {
    grade_->setRowCount(0);
    melhor_->clear();
    const int i = divisoes_->currentData().toInt();
    const auto& l = carreira().timesdoano;
    // With no entry for the season, or a bad index, only the message is shown and the grid stays
    // empty.
    if (divisoes_->count() == 0 || i < 0 || static_cast<size_t>(i) >= l.size()) {
        melhor_->setText("Nenhum jogador atingiu o mínimo de partidas.");
        return;
    }
    const timedoano_& t = l[static_cast<size_t>(i)];
    for (int k = 0; k < 11; ++k) {
        grade_->insertRow(k);
        // A place whose player index is 0 or less shows "-" for both player and club.
        const bool vazio = t.jogadores[k] <= 0;
        grade_->setItem(k, 0, new QTableWidgetItem(qsutf8(kPosicoesTime[static_cast<size_t>(k)])));
        grade_->setItem(k, 1, new QTableWidgetItem(vazio ? QString("-") : nomejogador(t.jogadores[k])));
        grade_->setItem(k, 2, new QTableWidgetItem(vazio ? QString("-") : nomeclube(t.clubes[k])));
    }
    melhor_->setText(t.melhor > 0 ? "Melhor jogador: " + nomejogador(t.melhor) + " (" + nomeclube(t.clubemelhor) + ")"
                                  : QString("Nenhum jogador atingiu o mínimo de partidas."));
}

}  // namespace q12::ui
