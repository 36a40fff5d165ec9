/*
 * Builds a read-only window listing every fixture of one round of the competition picked with six
 * view buttons. Picking a view calls mostra, which refills the place combo (country or state),
 * then the round combo, then the grid, in that order because each step reads the current data of
 * the combo filled before it. Each round is stored as turno*100+rodada; enchegrade splits that key
 * and filters carreira().tabela by type, competition, round and turn. Played rows carry their
 * fixture index so a double-click opens the match report, and a round with no rows shows a notice
 * in place of the grid.
 */
#include "ui/tela_tabelajogos.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

#include "competitions/calendario.h"
#include "data/ajudantes.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/estilo.h"
#include "ui/tela_matamata.h"
#include "ui/tela_novojogo.h"
#include "ui/tela_sumula.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

// Column indexes of the grid; kNumColunas sizes the table and the span of the heading rows.
enum Coluna { kColMandante = 0, kColPlacar, kColVisitante, kColPublico, kColRenda, kNumColunas };

// Negative club ids and an empty crest path both give an empty icon, so such rows show a name
// without a crest.
QIcon escudo(int clube) {
    if (clube < 0) return QIcon();
    const std::string c = caminhoescudo(clube);
    return c.empty() ? QIcon() : QIcon(QString::fromStdString(c));
}

// Any id outside clubes, negatives included, shows "?" instead of indexing past the vector.
QString nomeclube(int clube) {
    const auto& cl = carreira().clubes;
    if (clube < 0 || clube >= static_cast<int>(cl.size())) return "?";
    return qs(cl[static_cast<size_t>(clube)].nome);
}

}  // namespace

TelaTabelaJogos::TelaTabelaJogos(QWidget* pai) : QWidget(pai, Qt::Window) {
    setObjectName("tela");
    setWindowTitle("Tabela de jogos");
    setFixedSize(1024, 768);
    estilonovojogo(this);
    // Appends a rule on top of the base style so the checked view button turns green; the selector
    // relies on the "tela" object name set above.
    setStyleSheet(styleSheet() + seletortela("tela", "QPushButton:checked") + " { background-color: #2f8a3e; color: white; }");

    // Button ids are 0..5 in the order of the names, matching the Visao enum, so idClicked and
    // botaoVisao map straight to views.
    visoes_ = new QButtonGroup(this);
    auto* topo = new QHBoxLayout;
    const char* const nomes[] = {"Nacional", "Estadual", "Libertadores", "Sul-Americana", "Liga Campeões", "Copa UEFA"};
    for (int v = 0; v < 6; ++v) {
        auto* b = new QPushButton(nomes[v], this);
        b->setCheckable(true);
        visoes_->addButton(b, v);
        topo->addWidget(b);
    }
    topo->addStretch();

    local_ = new QComboBox(this);
    local_->setMinimumWidth(220);
    local_->setIconSize(QSize(24, 16));
    rodadas_ = new QComboBox(this);
    rodadas_->setMinimumWidth(200);
    anterior_ = new QPushButton("<", this);
    proxima_ = new QPushButton(">", this);
    fase2_ = new QPushButton("Tabela 2ª fase", this);
    fase2_->setToolTip("O chaveamento da 2ª fase");
    connect(fase2_, &QPushButton::clicked, this, [this] {
        // Libertadores and Liga Campeões open the kInter1 bracket, the other two kInter2; the two
        // South American views use kRegiaoSul, the others kRegiaoEuropa, e.g. Copa UEFA gives
        // kInter2 in kRegiaoEuropa.
        const bool sul = visao_ == kLibertadores || visao_ == kSulAmericana;
        auto* t = new TelaMataMata(visao_ == kLibertadores || visao_ == kLigaCampeoes ? kInter1 : kInter2,
                                   sul ? kRegiaoSul : kRegiaoEuropa, this);
        // Each click creates a fresh bracket window that blocks the rest of the application and
        // deletes itself when closed.
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->setWindowModality(Qt::ApplicationModal);
        t->show();
    });
    auto* seletores = new QHBoxLayout;
    seletores->addWidget(local_);
    seletores->addWidget(anterior_);
    seletores->addWidget(rodadas_);
    seletores->addWidget(proxima_);
    seletores->addStretch();
    seletores->addWidget(fase2_);

    cab_ = new QLabel(this);
    cab_->setObjectName("titulo");
    cab_->setStyleSheet("font-size: 20px;");

    grade_ = new QTableWidget(0, kNumColunas, this);
    grade_->setHorizontalHeaderLabels({"Mandante", "Placar", "Visitante", "Público", "Renda"});
    grade_->verticalHeader()->hide();
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionMode(QAbstractItemView::NoSelection);
    grade_->setIconSize(QSize(20, 20));
    grade_->horizontalHeader()->setSectionResizeMode(kColMandante, QHeaderView::Stretch);
    grade_->horizontalHeader()->setSectionResizeMode(kColVisitante, QHeaderView::Stretch);
    grade_->setColumnWidth(kColPlacar, 80);
    grade_->setColumnWidth(kColPublico, 100);
    grade_->setColumnWidth(kColRenda, 120);

    aviso_ = new QLabel(this);
    aviso_->setObjectName("aviso");
    aviso_->setAlignment(Qt::AlignCenter);
    aviso_->setStyleSheet("font-size: 18px;");
    aviso_->hide();

    auto* fechar = new QPushButton("Fechar", this);
    auto* baixo = new QHBoxLayout;
    baixo->addStretch();
    baixo->addWidget(fechar);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(20, 14, 20, 14);
    col->addLayout(topo);
    col->addLayout(seletores);
    col->addWidget(cab_);
    col->addWidget(grade_, 1);
    // The grid and the notice share the stretch space; enchegrade keeps just one of them visible.
    col->addWidget(aviso_, 1);
    col->addLayout(baixo);

    connect(visoes_, &QButtonGroup::idClicked, this, [this](int v) { mostra(v); });
    // Refills the rounds before the grid, because enchegrade reads the key of the selected round.
    connect(local_, &QComboBox::activated, this, [this] {
        encherodadas();
        enchegrade();
    });
    // The arrow buttons only move the index and rely on this signal to redraw; encherodadas blocks
    // it while refilling.
    connect(rodadas_, &QComboBox::currentIndexChanged, this, [this] { enchegrade(); });
    connect(anterior_, &QPushButton::clicked, this, [this] {
        // Stops at the first round; enchegrade also disables the arrow there.
        if (rodadas_->currentIndex() > 0) rodadas_->setCurrentIndex(rodadas_->currentIndex() - 1);
    });
    connect(proxima_, &QPushButton::clicked, this, [this] {
        if (rodadas_->currentIndex() + 1 < rodadas_->count()) rodadas_->setCurrentIndex(rodadas_->currentIndex() + 1);
    });
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    // Any played match of the season opens its report.
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        // Only the home cell of a played fixture holds UserRole data, so double-clicks on heading
        // rows or unplayed fixtures do nothing.
        const QTableWidgetItem* it = grade_->item(linha, kColMandante);
        if (it && it->data(Qt::UserRole).isValid()) abresumuladapartida(it->data(Qt::UserRole).toInt(), this);
    });

    const estado_& e = carreira().estado;
    // The Estadual view stays disabled when the career has no state championships; the window
    // opens on Nacional.
    botaoVisao(kEstadual)->setEnabled(e.estadual);
    mostra(kNacional);
}

// The order of the three fills matters: rounds and grid read the combos filled before them.
void TelaTabelaJogos::mostra(int visao) {
    visao_ = visao;
    botaoVisao(visao)->setChecked(true);
    // The second-phase bracket exists only for the four international views.
    fase2_->setVisible(visao >= kLibertadores);
    enchelocal();
    encherodadas();
    enchegrade();
}

// Nacional lists each country with its index in paises as data; Estadual lists the active state
// championships with the state index as data; the other views leave the combo empty and hidden, so
// its current data is invalid there.
void TelaTabelaJogos::enchelocal() {
    const Carreira& c = carreira();
    local_->clear();
    if (visao_ == kNacional) {
        for (size_t i = 0; i < c.paises.size(); ++i)
            local_->addItem(bandeira(c.paises[i].pais), qsutf8(nomepais(c.paises[i].pais)), static_cast<int>(i));
        // The country of the human whose turn it is.
        const int h = c.estado.clubeatual >= 0 ? c.estado.clubeatual : c.estado.clubeshumanos[0];
        // With neither club known, the combo stays on its first country.
        if (h >= 0) {
            // The country is found by its shown name, so the match is on text, not on index.
            const int ip = local_->findText(qsutf8(nomepais(c.clubes[static_cast<size_t>(h)].pais)));
            if (ip >= 0) local_->setCurrentIndex(ip);
        }
    } else if (visao_ == kEstadual) {
        for (int s = 0; s < kNumEstados; ++s)
            if (c.estaduais[static_cast<size_t>(s)].ativo)
                local_->addItem("Camp. " + qsutf8(campeonatoestado(s)), s);
    }
    // Visible only for views 0 and 1 (Nacional, Estadual).
    local_->setVisible(visao_ <= kEstadual);
}

// Rounds per turn are 3 for the international views, 5 for the state one and, for the league, 19
// when formato is 2, else 9; each is listed for both turns, e.g. state gives keys 101..105 then
// 201..205.
void TelaTabelaJogos::encherodadas() {
    const Carreira& c = carreira();
    // Signals are blocked so clearing and refilling doesn't redraw the grid on a half-filled
    // combo; the callers run enchegrade afterwards.
    rodadas_->blockSignals(true);
    rodadas_->clear();
    int R = 3;
    if (visao_ == kNacional) R = c.estado.formato == 2 ? 19 : 9;
    if (visao_ == kEstadual) R = 5;
    for (int turno = 1; turno <= 2; ++turno)
        for (int r = 1; r <= R; ++r)
            rodadas_->addItem(QString("%1ª rodada - %2º turno").arg(r).arg(turno), turno * 100 + r);
    // The league opens on the round being played; the others on their first.
    int atual = 0;
    // The league opens on the round in play: turnoliga 2 and rodadaliga 4 find key 204; a key not
    // found (-1) falls back to index 0, and a turn past 2 jumps to the last round.
    if (visao_ == kNacional && c.estado.turnoliga <= 2)
        atual = std::max(0, rodadas_->findData(c.estado.turnoliga * 100 + c.estado.rodadaliga));
    else if (visao_ == kNacional)
        atual = rodadas_->count() - 1;
    rodadas_->setCurrentIndex(atual);
    rodadas_->blockSignals(false);
}

void TelaTabelaJogos::enchegrade() {
    const Carreira& c = carreira();
    grade_->setRowCount(0);
    const int chave = rodadas_->currentData().toInt();
    // E.g. key 107 gives turno 1, rodada 7.
    const int turno = chave / 100, rodada = chave % 100;
    cab_->setText(QString("%1ª rodada - %2º turno").arg(rodada).arg(turno));
    int tipo = kLiga, competicao = -1;
    switch (visao_) {
        // An empty place combo gives competition -1, so only fixtures whose competicao is -1
        // match.
        case kNacional: tipo = kLiga; competicao = local_->currentData().isValid() ? local_->currentData().toInt() : -1; break;
        case kEstadual: tipo = kEstadual; competicao = local_->currentData().isValid() ? local_->currentData().toInt() : -1; break;
        // International views fix the type to kInter1 or kInter2 and the competition to a region
        // constant.
        case kLibertadores: tipo = kInter1; competicao = kRegiaoSul; break;
        case kSulAmericana: tipo = kInter2; competicao = kRegiaoSul; break;
        case kLigaCampeoes: tipo = kInter1; competicao = kRegiaoEuropa; break;
        case kCopaUefa: tipo = kInter2; competicao = kRegiaoEuropa; break;
    }
    // Last heading written; a heading row is inserted whenever a fixture's group differs from it,
    // so a group that reappears after another one gets a second heading.
    int grupo = -1;
    for (const jogo_& j : c.tabela) {
        if (j.competicao != competicao || j.tipo != tipo || j.rodada != rodada || j.turno != turno) continue;
        // Heading rows: the division in league views, the group in state views.
        int g = -1;
        QString titulo;
        // With a home id outside clubes, g stays -1 and no heading is written.
        if (j.mandante >= 0 && j.mandante < static_cast<int>(c.clubes.size())) {
            const clube_& m = c.clubes[static_cast<size_t>(j.mandante)];
            if (tipo == kLiga) {
                g = m.divisao;
                titulo = QString("%1ª divisão").arg(g);
            } else if (tipo == kEstadual) {
                g = m.grupoestadual;
                titulo = QString("Grupo %1").arg(g);
            } else {
                g = tipo == kInter1 ? m.grupolib : m.gruposul;
                titulo = QString("Grupo %1").arg(g);
            }
        }
        // g > 0 also leaves division or group 0 without a heading.
        if (g != grupo && g > 0) {
            grupo = g;
            const int r = grade_->rowCount();
            grade_->insertRow(r);
            auto* it = new QTableWidgetItem(titulo);
            QFont f = it->font();
            f.setBold(true);
            it->setFont(f);
            it->setBackground(QColor(220, 235, 220));
            grade_->setItem(r, 0, it);
            grade_->setSpan(r, 0, 1, kNumColunas);
        }
        const int r = grade_->rowCount();
        grade_->insertRow(r);
        auto* mandante = new QTableWidgetItem(escudo(j.mandante), nomeclube(j.mandante));
        if (j.jogado) {
            // The fixture's index in tabela, taken from its address, since j refers to an element
            // of c.tabela.
            mandante->setData(Qt::UserRole, static_cast<int>(&j - c.tabela.data()));
            mandante->setToolTip("Clique duas vezes para ver a súmula");
        }
        grade_->setItem(r, kColMandante, mandante);
        // Unplayed fixtures show just "x".
        auto* placar = new QTableWidgetItem(j.jogado ? QString("%1 x %2").arg(j.golsmandante).arg(j.golsvisitante) : "x");
        placar->setTextAlignment(Qt::AlignCenter);
        grade_->setItem(r, kColPlacar, placar);
        grade_->setItem(r, kColVisitante, new QTableWidgetItem(escudo(j.visitante), nomeclube(j.visitante)));
        // Attendance and income stay blank until the match has them.
        if (j.jogado && j.publico > 0) {
            auto* p = new QTableWidgetItem(qsutf8(formatonumero(j.publico)));
            p->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grade_->setItem(r, kColPublico, p);
            // Income stays blank when zero even though attendance is shown.
            auto* d = new QTableWidgetItem(j.renda > 0 ? qsutf8(formatonumero(j.renda)) : QString());
            d->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grade_->setItem(r, kColRenda, d);
        }
    }
    // The arrows follow the current index, so they grey out at the first and last rounds.
    anterior_->setEnabled(rodadas_->currentIndex() > 0);
    proxima_->setEnabled(rodadas_->currentIndex() + 1 < rodadas_->count());
    // An empty round says why rather than showing a bare grid.
    QString aviso;
    if (grade_->rowCount() == 0) {
        // True when the competition has a fixture in any round, not only the one shown.
        const bool temjogos = std::any_of(c.tabela.begin(), c.tabela.end(), [&](const jogo_& j) {
            return j.tipo == tipo && j.competicao == competicao;
        });
        const estado_& e = c.estado;
        // A league always counts as played; the other types depend on their season flag. The
        // messages go in order: not played, not started, empty round.
        const bool disputada = (tipo != kInter1 || e.inter1) && (tipo != kInter2 || e.inter2) && (tipo != kEstadual || e.estadual);
        if (!disputada) aviso = "Esta competição não é disputada nesta carreira.";
        else if (!temjogos) aviso = "Esta competição ainda não começou nesta temporada.";
        else aviso = "Nenhum jogo nesta rodada.";
    }
    aviso_->setText(aviso);
    // Exactly one of notice and grid is visible after each fill.
    aviso_->setVisible(!aviso.isEmpty());
    grade_->setVisible(aviso.isEmpty());
}

}  // namespace q12::ui
