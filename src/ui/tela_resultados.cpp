/*
 * Shows the day's results. The constructor collects each fixture played today into resultados_, as
 * a fixture index and its competition. It fills the competition filter and chooses the page to
 * open first; enchegrade redraws the table for the current filter. When human clubs sit in
 * different competitions, vezes_ holds one page per human, and "Continuar" (or Enter) steps
 * through them before emitting continuar once. The fixture index stored in each row opens the
 * match report. Closing is refused unless podefechar_ or saindo() allows it.
 */
#include "ui/tela_resultados.h"

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "competitions/registro.h"
#include "data/ajudantes.h"
#include "data/datas.h"
#include "data/enums.h"
#include "data/estado.h"
#include "career/diadejogo.h"
#include "match/penaltis.h"
#include "ui/saida.h"
#include "ui/tela_novojogo.h"
#include "ui/tela_sumula.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {
// Returns null for an index outside the club list; callers show "?" for it.
const clube_* clube(int c) {
    const auto& cs = carreira().clubes;
    return c >= 0 && c < static_cast<int>(cs.size()) ? &cs[static_cast<size_t>(c)] : nullptr;
}
// Returns an empty icon when the club has no crest path.
QIcon escudo(int c) {
    const std::string e = caminhoescudo(c);
    return e.empty() ? QIcon() : QIcon(QString::fromStdString(e));
}
}  // namespace

// Goals are grouped by player in the order of each player's first goal. For example, player goals
// at 2' and a penalty at 36' give "Name 2', 36' (pên.)"; an invalid player id is shown as "?".
QString golsdolado(int partida, int clube) {
    const auto& js = carreira().jogadores;
    // A player's goals share his name: "Dedé Paz 2', 36' (pên.)".
    std::vector<std::pair<int, QStringList>> porjogador;
    for (const lance_& l : golsdapartida(partida)) {
        if (l.clube != clube) continue;
        QString gol = QString("%1'").arg(minutodejogo(l.passo));
        if (l.tipo == kLanceGolContra) gol += " (contra)";
        else if (l.tipo == kLanceGolPenalti) gol += " (pên.)";
        else if (l.tipo == kLanceGolFalta) gol += " (falta)";
        // A vector with a linear search, rather than a map, keeps the first-goal order.
        auto it = std::find_if(porjogador.begin(), porjogador.end(), [&](const auto& g) { return g.first == l.jogador; });
        if (it == porjogador.end()) it = porjogador.insert(porjogador.end(), {l.jogador, {}});
        it->second << gol;
    }
    QStringList r;
    for (const auto& [p, gols] : porjogador)
        r << (p > 0 && static_cast<size_t>(p) < js.size() ? qs(js[static_cast<size_t>(p)].nome) : QString("?")) + ' ' +
                 gols.join(", ");
    return r.join(", ");
}

int competicaodojogo(int partida) {
    const Carreira& c = carreira();
    // Out-of-range fixtures count as competition 0.
    if (partida < 0 || partida >= static_cast<int>(c.tabela.size())) return 0;
    // -1 is the filter's "every competition".
    return std::max(0, q12::competicaodojogo(c.tabela[static_cast<size_t>(partida)]));
}

TelaResultados::TelaResultados(QWidget* pai) : QWidget(pai) {
    const Carreira& c = carreira();
    setObjectName("tela");
    setWindowTitle("Quadrela 2012 - Resultados");
    setFixedSize(1024, 768);
    estilonovojogo(this);

    cab_ = new QLabel("Resultados da rodada - " + qsutf8(textodata(c.hoje)), this);
    cab_->setObjectName("titulo");
    competicoes_ = new QComboBox(this);
    competicoes_->setMinimumWidth(340);
    grade_ = new QTableWidget(0, 5, this);
    grade_->setHorizontalHeaderLabels({"Mandante", "Placar", "Visitante", "Público", "Renda"});
    grade_->verticalHeader()->hide();
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The table never takes focus, so Enter reaches this screen's keyPressEvent after the setFocus
    // at the end of the constructor.
    grade_->setFocusPolicy(Qt::NoFocus);
    grade_->setToolTip("Clique duas vezes num jogo para ver a súmula");
    grade_->setIconSize(QSize(22, 22));
    grade_->setStyleSheet("QTableWidget { font-size: 14px; }");
    auto* h = grade_->horizontalHeader();
    h->setSectionResizeMode(0, QHeaderView::Stretch);
    h->setSectionResizeMode(1, QHeaderView::Fixed);
    h->setSectionResizeMode(2, QHeaderView::Stretch);
    h->setSectionResizeMode(3, QHeaderView::Fixed);
    h->setSectionResizeMode(4, QHeaderView::Fixed);
    grade_->setColumnWidth(1, 150);
    grade_->setColumnWidth(3, 90);
    grade_->setColumnWidth(4, 150);
    grade_->verticalHeader()->setDefaultSectionSize(30);

    continuar_ = new QPushButton("Continuar >>", this);
    continuar_->setDefault(true);
    continuar_->setStyleSheet("font-size: 18px; padding: 10px 30px;");
    sumula_ = new QPushButton("Ver súmula", this);
    // Enabled only while the selected row holds a match; see partidadalinha.
    sumula_->setEnabled(false);

    // Today's results, in fixture order. The screen opens on the competition
    // of the human whose turn it is, else on the first one a human played.
    const int atual = c.estado.clubeatual;
    std::vector<int> comps;
    int primeira = -1, dohumano = -1;
    for (size_t i = 0; i < c.tabela.size(); ++i) {
        const jogo_& j = c.tabela[i];
        // Only played fixtures dated today are listed, kept in fixture-table order.
        if (!j.jogado || j.data != c.hoje) continue;
        const int k = competicaodojogo(static_cast<int>(i));
        resultados_.push_back({static_cast<int>(i), k});
        if (std::find(comps.begin(), comps.end(), k) == comps.end()) comps.push_back(k);
        const clube_* m = clube(j.mandante);
        const clube_* v = clube(j.visitante);
        // primeira is the first competition in which any human club played today.
        if (primeira < 0 && ((m && m->humano) || (v && v->humano))) primeira = k;
        // dohumano is the competition of the club whose turn it is, if that club played today.
        if (dohumano < 0 && atual >= 0 && (j.mandante == atual || j.visitante == atual)) dohumano = k;
    }
    // On a day he did not play, his own division's results.
    const clube_* eu = clube(atual);
    // Used only if that league actually has results today.
    if (dohumano < 0 && eu && eu->divisao >= 1) {
        const int liga = achacompeticao(kLiga, eu->pais, eu->divisao);
        if (std::find(comps.begin(), comps.end(), liga) != comps.end()) dohumano = liga;
    }
    if (dohumano >= 0) primeira = dohumano;
    // Humans in different competitions get a page each, in turn order, so
    // that each finds his own results first.
    for (int s = 0; s < std::min<int>(c.estado.nhumanos, kMaxHumanos); ++s) {
        const int cl = c.estado.clubeshumanos[s];
        const clube_* dele = clube(cl);
        if (!dele) continue;
        int k = -1;
        for (const Resultado& r : resultados_) {
            const jogo_& j = c.tabela[static_cast<size_t>(r.partida)];
            if (j.mandante == cl || j.visitante == cl) {
                k = r.competicao;
                break;
            }
        }
        // A human who did not play falls back to his league, if it has results today.
        if (k < 0 && dele->divisao >= 1) k = achacompeticao(kLiga, dele->pais, dele->divisao);
        if (k < 0 || std::find(comps.begin(), comps.end(), k) == comps.end()) continue;
        // One page per competition: two humans in the same competition share the first one's page.
        if (std::any_of(vezes_.begin(), vezes_.end(), [k](const Vez& v) { return v.competicao == k; })) continue;
        QString nome;
        // The manager's name stays empty if the index is out of range.
        if (dele->tecnico >= 0 && dele->tecnico < static_cast<int>(c.tecnicos.size()))
            nome = qs(c.tecnicos[static_cast<size_t>(dele->tecnico)].nome);
        vezes_.push_back({nome, k});
    }
    // A single page needs no turns. For example, two humans whose clubs both play in competition 3
    // yield one entry, which is cleared.
    if (vezes_.size() < 2) vezes_.clear();
    if (!vezes_.empty()) primeira = vezes_[0].competicao;
    for (int k : comps) {
        QString nome = qsutf8(nomecompeticao(k));
        // Falls back to a name taken from the kind of day, for a competition without a name of its
        // own.
        if (nome.isEmpty()) nome = qsutf8(nomecompeticao_tipo(c.estado.tipodia));
        competicoes_->addItem(nome, k);
    }
    // Data -1 is the "every competition" filter, offered only when there are at least two
    // competitions.
    if (comps.size() > 1) competicoes_->insertItem(0, "Todas as competições", -1);
    const int ini = competicoes_->findData(primeira);
    // The first entry is used if primeira, possibly still -1, is not in the list.
    competicoes_->setCurrentIndex(ini >= 0 ? ini : 0);

    auto* vazio = new QLabel("Nenhum jogo foi disputado nesta data.", this);
    vazio->setStyleSheet("font-size: 18px; color: #cfe6d2;");
    vazio->setAlignment(Qt::AlignCenter);
    vazio->setVisible(resultados_.empty());
    grade_->setVisible(!resultados_.empty());
    competicoes_->setVisible(!resultados_.empty());

    vezrotulo_ = new QLabel(this);
    vezrotulo_->setStyleSheet("font-size: 18px; font-weight: bold; color: #1b1b1b; background-color: #ffd75a;"
                              " border-radius: 6px; padding: 4px 14px;");
    vezrotulo_->setVisible(!vezes_.empty());
    if (!vezes_.empty()) vezrotulo_->setText("Vez de " + vezes_[0].nome);

    auto* topo = new QHBoxLayout;
    topo->addWidget(cab_);
    topo->addStretch();
    topo->addWidget(competicoes_);
    auto* baixo = new QHBoxLayout;
    auto* dica = new QLabel("Enter: continuar", this);
    dica->setStyleSheet("color: #a9c9ae; font-size: 12px;");
    baixo->addWidget(dica);
    baixo->addSpacing(12);
    baixo->addWidget(sumula_);
    baixo->addStretch();
    baixo->addWidget(vezrotulo_);
    baixo->addSpacing(12);
    baixo->addWidget(continuar_);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(24, 18, 24, 18);
    col->addLayout(topo);
    col->addWidget(grade_, 1);
    col->addWidget(vazio, 1);
    col->addLayout(baixo);

    connect(competicoes_, &QComboBox::currentIndexChanged, this, &TelaResultados::enchegrade);
    // The report of a match: from the archive the day's groups wrote.
    auto selecionada = [this] {
        const auto linhas = grade_->selectionModel()->selectedRows();
        // Section header rows yield -1.
        return linhas.isEmpty() ? -1 : partidadalinha(linhas.first().row());
    };
    connect(grade_, &QTableWidget::itemSelectionChanged, this, [this, selecionada] { sumula_->setEnabled(selecionada() >= 0); });
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { abresumuladapartida(partidadalinha(linha), this); });
    connect(sumula_, &QPushButton::clicked, this, [this, selecionada] { abresumuladapartida(selecionada(), this); });
    connect(continuar_, &QPushButton::clicked, this, [this] {
        // The next human's page first; the last one ends the day.
        if (vez_ + 1 < vezes_.size()) {
            ++vez_;
            vezrotulo_->setText("Vez de " + vezes_[vez_].nome);
            const int i = competicoes_->findData(vezes_[vez_].competicao);
            if (i >= 0) competicoes_->setCurrentIndex(i);
            return;
        }
        // One posdia per day, however many times the key is hit.
        if (disparado_) return;
        disparado_ = true;
        emit continuar();
    });
    // The filter signal was connected after the initial setCurrentIndex, so this call does the
    // first fill.
    enchegrade();
    // Attendance and gate income are shown once some match has them.
    bool publico = false;
    // The attendance and income columns are hidden unless at least one of today's matches has
    // attendance.
    for (const Resultado& r : resultados_) publico = publico || c.tabela[static_cast<size_t>(r.partida)].publico > 0;
    grade_->setColumnHidden(3, !publico);
    grade_->setColumnHidden(4, !publico);
    // Focus on the screen, so Enter goes to keyPressEvent.
    setFocus();
}

void TelaResultados::enchegrade() {
    const Carreira& c = carreira();
    const int filtro = competicoes_->currentData().toInt();
    grade_->setRowCount(0);
    // -2 is below any competition id that competicaodojogo returns, so in the all-competitions
    // mode the first result always gets a section line.
    int ultima = -2;
    const QColor cabfundo(20, 80, 40);
    for (const Resultado& r : resultados_) {
        if (filtro >= 0 && r.competicao != filtro) continue;
        const jogo_& j = c.tabela[static_cast<size_t>(r.partida)];
        int linha = grade_->rowCount();
        if (filtro < 0 && r.competicao != ultima) {
            // A section line per competition when every result is listed.
            grade_->insertRow(linha);
            auto* it = new QTableWidgetItem(qsutf8(nomecompeticao(r.competicao)));
            it->setBackground(cabfundo);
            it->setForeground(Qt::white);
            QFont f = it->font();
            f.setBold(true);
            it->setFont(f);
            grade_->setItem(linha, 0, it);
            // The header spans all five columns and carries no UserRole, which is how
            // partidadalinha tells it from a match row.
            grade_->setSpan(linha, 0, 1, 5);
            ++linha;
        }
        ultima = r.competicao;
        grade_->insertRow(linha);
        const clube_* m = clube(j.mandante);
        const clube_* v = clube(j.visitante);
        const bool humano = (m && m->humano) || (v && v->humano);
        QString placar = QString("%1  x  %2").arg(j.golsmandante).arg(j.golsvisitante);
        // Side 1 first, as in the match report.
        if (const auto pen = penaltisdapartida(r.partida); pen[0] || pen[1])
            placar += QString("  (%1 x %2 pên.)").arg(pen[0]).arg(pen[1]);
        auto* a = new QTableWidgetItem(escudo(j.mandante), m ? qs(m->nome) : "?");
        a->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Only column 0 carries the fixture index.
        a->setData(Qt::UserRole, r.partida);
        auto* p = new QTableWidgetItem(placar);
        p->setTextAlignment(Qt::AlignCenter);
        auto* b = new QTableWidgetItem(escudo(j.visitante), v ? qs(v->nome) : "?");
        // Blank until the match has attendance.
        auto* pub = new QTableWidgetItem(j.publico > 0 ? qsutf8(formatonumero(j.publico)) : QString());
        pub->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* ren = new QTableWidgetItem(j.renda > 0 ? qsutf8(textodinheiro(j.renda)) : QString());
        ren->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = p->font();
        f.setBold(true);
        p->setFont(f);
        for (QTableWidgetItem* it : {a, p, b, pub, ren}) {
            // Rows involving any human club are highlighted and set in bold.
            if (humano) {
                it->setBackground(QColor(255, 240, 180));
                QFont g = it->font();
                g.setBold(true);
                it->setFont(g);
            }
        }
        // The scorers under each club's name.
        const QString gm = golsdolado(r.partida, j.mandante);
        const QString gv = golsdolado(r.partida, j.visitante);
        if (!gm.isEmpty() || !gv.isEmpty()) {
            if (!gm.isEmpty()) a->setText(a->text() + '\n' + gm);
            if (!gv.isEmpty()) b->setText(b->text() + '\n' + gv);
            a->setToolTip(gm);
            b->setToolTip(gv);
            // A taller row, so the second line with the scorers fits.
            grade_->setRowHeight(linha, 48);
        }
        grade_->setItem(linha, 0, a);
        grade_->setItem(linha, 1, p);
        grade_->setItem(linha, 2, b);
        grade_->setItem(linha, 3, pub);
        grade_->setItem(linha, 4, ren);
    }
}

int TelaResultados::partidadalinha(int linha) const {
    const QTableWidgetItem* it = linha >= 0 ? grade_->item(linha, 0) : nullptr;
    // Returns -1 for a negative row, an empty cell or a section line.
    return it && it->data(Qt::UserRole).isValid() ? it->data(Qt::UserRole).toInt() : -1;
}

void TelaResultados::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Goes through the button handler, so turn paging and the single emit of continuar also
        // apply to Enter.
        continuar_->click();
        return;
    }
    // Alt+F4 is not passed on to the base handler.
    if (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier)) return;
    QWidget::keyPressEvent(e);
}

void TelaResultados::closeEvent(QCloseEvent* e) {
    // A close is ignored unless podefechar_ is set or the application is quitting, per saindo().
    if (!podefechar_ && !saindo()) {
        e->ignore();
        return;
    }
    e->accept();
}

}  // namespace q12::ui
