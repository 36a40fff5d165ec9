/*
 * Builds the history dialogs: club rankings by country, the head-to-head record of two clubs, one
 * club's history, and the champions and top scorers. Every dialog reads the shared career state
 * through `carreira()`. The helpers below guard club and coach indices, turn seasons into years
 * and create read-only tables that select whole rows. In the rankings dialog, double-clicking a
 * row opens that club's history through `clubes_`, which `enche` keeps in row order. The
 * head-to-head dialog fills its table and bar chart only when `mostra` runs, either from its
 * button or from the constructor when both clubs are given.
 */
#include "ui/tela_historia.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QButtonGroup>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalStackedBarSeries>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <set>

#include "competitions/classificacao.h"
#include "competitions/historia.h"
#include "competitions/registro.h"
#include "data/ajudantes.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

// Checks that the index lies inside the career's club list; `CL` does no check, so any index that
// may be out of range goes through this first.
bool clubevalido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }
// No bounds check here; call it only with an index already known to be valid.
const clube_& CL(int c) { return carreira().clubes[static_cast<size_t>(c)]; }
QString nome(int c) { return clubevalido(c) ? qs(CL(c).nome) : QString("-"); }
// Uses the same guard for coaches: a negative or too large index gives "-".
QString nometecnico(int t) {
    const auto& v = carreira().tecnicos;
    return t >= 0 && static_cast<size_t>(t) < v.size() ? qs(v[static_cast<size_t>(t)].nome) : QString("-");
}
// Season 0 is 2011 and season 1 is 2012.
QString ano(int temporada) { return QString::number(2011 + temporada); }

// The column count comes from the list; an empty list gives zero columns, and the caller sets the
// columns later, as `enche` does.
QTableWidget* novatabela(const QStringList& colunas, QWidget* pai) {
    auto* t = new QTableWidget(0, static_cast<int>(colunas.size()), pai);
    t->setHorizontalHeaderLabels(colunas);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->setDefaultSectionSize(20);
    t->setWordWrap(false);
    return t;
}

// The table takes ownership of the new item; `direita` right-aligns numeric cells.
void poe(QTableWidget* t, int l, int col, const QString& texto, bool direita = false) {
    auto* it = new QTableWidgetItem(texto);
    if (direita) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setItem(l, col, it);
}

// Played countries by name; with `internacional` "Internacional" first.
void enchepaises(QComboBox* cb) {
    // The set removes duplicates, so each country of the ranked clubs is listed once.
    std::set<int> codigos;
    for (int32_t c : clubesdoranking(kInternacional)) codigos.insert(CL(c).pais);
    std::vector<std::pair<std::string, int>> ps;
    // Sorting uses the key made from the Windows-1252 form of the name; pairs with equal keys fall
    // back to the country code.
    for (int p : codigos) ps.emplace_back(chaveordem1252(utf8_para_cp1252(nomepais(p))), p);
    std::sort(ps.begin(), ps.end());
    // "Internacional" is added before the sorted countries, so it is always the first entry,
    // carrying `kInternacional` as its data.
    cb->addItem("Internacional", kInternacional);
    for (const auto& [chave, p] : ps) cb->addItem(qsutf8(nomepais(p)), p);
}

// Continent code 1 switches the ranking headers to the South American cup names.
bool sulamericano(int pais) { return continenteregistro(pais) == 1; }

}  // namespace

// --- Club rankings --------------------------------------------------------------

TelaRankingClubes::TelaRankingClubes(QWidget* pai) : QDialog(pai) {
    setWindowTitle("Ranking de clubes");
    resize(1000, 700);
    pais_ = new QComboBox(this);
    enchepaises(pais_);
    // A human's country first, as the rest of the hub does.
    const int meu = clubevalido(carreira().estado.clubeatual) ? CL(carreira().estado.clubeatual).pais : kInternacional;
    // `findData` returns -1 when the club's country is not in the list; the first entry,
    // "Internacional", then stays selected.
    const int k = pais_->findData(meu);
    if (k >= 0) pais_->setCurrentIndex(k);
    const char* nomes[3] = {"Ranking por Colocação", "Ranking por pontos corridos", "Ranking por reputação"};
    auto* grupo = new QButtonGroup(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel("País:", this));
    topo->addWidget(pais_);
    topo->addSpacing(16);
    for (int v = 0; v < 3; ++v) {
        // The id given to the group is the array index, so `vistas_[v]` and button id v name the
        // same view.
        vistas_[v] = new QRadioButton(nomes[v], this);
        grupo->addButton(vistas_[v], v);
        topo->addWidget(vistas_[v]);
    }
    vistas_[kColocacao]->setChecked(true);
    topo->addStretch();
    tabela_ = novatabela({}, this);
    legenda_ = new QLabel("Legenda: (PG/GP/GC)", this);
    legenda_->setObjectName("legenda");
    // Turning off auto-default keeps the close button from becoming the dialog's default button
    // when it gets focus.
    auto* fechar = new QPushButton("Fechar", this);
    fechar->setAutoDefault(false);
    auto* col = new QVBoxLayout(this);
    col->addLayout(topo);
    col->addWidget(tabela_, 1);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(legenda_);
    baixo->addStretch();
    baixo->addWidget(fechar);
    col->addLayout(baixo);
    // Changing the country or the view both rebuild the whole table through `enche`.
    connect(pais_, &QComboBox::currentIndexChanged, this, &TelaRankingClubes::enche);
    connect(grupo, &QButtonGroup::idClicked, this, &TelaRankingClubes::enche);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    // Rows map to `clubes_`, which `enche` fills in the same order as the rows; the range check
    // skips any row without an entry.
    connect(tabela_, &QTableWidget::cellDoubleClicked, this, [this](int l, int) {
        if (l >= 0 && static_cast<size_t>(l) < clubes_.size()) {
            auto* h = new TelaHistoriaClube(clubes_[static_cast<size_t>(l)], this);
            // The history dialog deletes itself when closed, and `open()` shows it window-modal
            // without blocking here.
            h->setAttribute(Qt::WA_DeleteOnClose);
            h->open();
        }
    });
    // Fills the table once for the initial country and view.
    enche();
}

void TelaRankingClubes::enche() {
    const int pais = pais_->currentData().toInt();
    const bool mundo = pais == kInternacional;
    // In the international view the cup names follow the career's own country; a South American
    // country gives "Libertadores" and "Sul-Americana".
    const bool sul = sulamericano(mundo ? carreira().estado.pais : pais);
    const QString lib = sul ? "Libertadores" : "Liga Campeões", sula = sul ? "Sul-Americana" : "Copa UEFA";
    // Emptying the rows and `clubes_` together keeps every row index a valid index into `clubes_`.
    tabela_->clearContents();
    tabela_->setRowCount(0);
    clubes_.clear();
    // The legend explains the PG/GP/GC triples, so it is shown only in the points view.
    legenda_->setVisible(vistas_[kPontosCorridos]->isChecked());
    if (vistas_[kColocacao]->isChecked()) {
        tabela_->setColumnCount(9);
        tabela_->setHorizontalHeaderLabels({"", "Clube", "Nacional", "Copa", "Estadual", lib, sula, "Mundial", "Total pts"});
        const auto linhas = rankingcolocacao(pais);
        tabela_->setRowCount(static_cast<int>(linhas.size()));
        for (int l = 0; l < static_cast<int>(linhas.size()); ++l) {
            const LinhaColocacao& x = linhas[static_cast<size_t>(l)];
            clubes_.push_back(x.clube);
            poe(tabela_, l, 0, QString("%1º").arg(l + 1));
            poe(tabela_, l, 1, nome(x.clube));
            // The six point values go into columns 2 to 7, and the total goes into column 8.
            for (int k = 0; k < 6; ++k) poe(tabela_, l, 2 + k, QString::number(x.pontos[static_cast<size_t>(k)]), true);
            poe(tabela_, l, 8, QString::number(x.total), true);
        }
    } else if (vistas_[kPontosCorridos]->isChecked()) {
        tabela_->setColumnCount(9);
        // Types 1..6 in their own order.
        tabela_->setHorizontalHeaderLabels({"", "Clube", "Nacional", "Copa", "Estadual", lib, "Mundial", sula, "Total"});
        // Each cell shows a triple of points, goals for and goals against, so 10, 7 and 3 are
        // shown as "10/7/3".
        const auto linhas = rankingpontoscorridos(pais);
        tabela_->setRowCount(static_cast<int>(linhas.size()));
        for (int l = 0; l < static_cast<int>(linhas.size()); ++l) {
            const LinhaPontosCorridos& x = linhas[static_cast<size_t>(l)];
            clubes_.push_back(x.clube);
            poe(tabela_, l, 0, QString("%1º").arg(l + 1));
            poe(tabela_, l, 1, nome(x.clube));
            for (int k = 0; k < 6; ++k) {
                const auto& p = x.portipo[static_cast<size_t>(k)];
                poe(tabela_, l, 2 + k, QString("%1/%2/%3").arg(p[0]).arg(p[1]).arg(p[2]), true);
            }
            poe(tabela_, l, 8, QString("%1/%2/%3").arg(x.pontos).arg(x.golspro).arg(x.golscontra), true);
        }
    } else {
        // The reputation view has only four columns, so the column count is reset before its
        // headers are set.
        tabela_->setColumnCount(4);
        tabela_->setHorizontalHeaderLabels({"", "Clube", "Pontos", "Reputação"});
        const auto linhas = rankingreputacao(pais);
        tabela_->setRowCount(static_cast<int>(linhas.size()));
        for (int l = 0; l < static_cast<int>(linhas.size()); ++l) {
            const int c = linhas[static_cast<size_t>(l)];
            clubes_.push_back(c);
            poe(tabela_, l, 0, QString("%1º").arg(l + 1));
            poe(tabela_, l, 1, nome(c));
            // Points and reputation level are read straight from the club record.
            poe(tabela_, l, 2, qsutf8(formatonumero(CL(c).pontosreputacao)) + " pts", true);
            poe(tabela_, l, 3, nomereputacao(CL(c).reputacao));
        }
    }
    // Resize modes are set again after each rebuild because the column count may have changed; the
    // club name column stretches.
    auto* h = tabela_->horizontalHeader();
    h->setSectionResizeMode(QHeaderView::ResizeToContents);
    h->setSectionResizeMode(1, QHeaderView::Stretch);
}

// --- Head-to-head ---------------------------------------------------------------

TelaConfrontos::TelaConfrontos(int clube1, int clube2, QWidget* pai) : QDialog(pai) {
    setWindowTitle("Histórico completo de confrontos");
    resize(1000, 700);
    std::vector<std::pair<std::string, int>> todos;
    // Both combo boxes list every ranked club, sorted by the Windows-1252 key of its name.
    for (int32_t c : clubesdoranking(kInternacional)) todos.emplace_back(chaveordem1252(CL(c).nome.str()), c);
    std::sort(todos.begin(), todos.end());
    auto* topo = new QHBoxLayout;
    for (int lado = 0; lado < 2; ++lado) {
        clubes_[lado] = new QComboBox(this);
        clubes_[lado]->setMinimumWidth(260);
        for (const auto& [chave, c] : todos) clubes_[lado]->addItem(nome(c), c);
        topo->addWidget(clubes_[lado], 1);
        // An "x" label sits between the two club pickers.
        if (lado == 0) topo->addWidget(new QLabel("x", this));
    }
    mostrar_ = new QPushButton("Mostrar confrontos", this);
    topo->addWidget(mostrar_);
    tabela_ = novatabela({"Ano", "Estádio", "Mandante", "Placar", "Visitante", "Competição"}, this);
    jogos_ = new QLabel(this);
    jogos_->setObjectName("jogos");
    auto* totais = new QHBoxLayout;
    for (int lado = 0; lado < 2; ++lado) {
        totais_[lado] = new QLabel(this);
        totais_[lado]->setObjectName(lado ? "totais2" : "totais1");
        totais->addWidget(totais_[lado], 1);
    }
    // The three stacked sets each start with one value of 0, so `mostra` can overwrite index 0
    // with `replace` without appending.
    auto* serie = new QHorizontalStackedBarSeries(this);
    const char* rotulos[3] = {"Vitórias", "Empates", "Derrotas"};
    const QColor cores[3] = {QColor("#2e7d32"), QColor("#9e9e9e"), QColor("#c62828")};
    for (int k = 0; k < 3; ++k) {
        barras_[k] = new QBarSet(rotulos[k], this);
        barras_[k]->setColor(cores[k]);
        *barras_[k] << 0;
        serie->append(barras_[k]);
    }
    serie->setLabelsVisible(true);
    auto* chart = new QChart;
    chart->addSeries(serie);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 0, 4, 0));
    auto* eixo = new QBarCategoryAxis(chart);
    // The bar axis has one blank category, so the chart is a single stacked bar.
    eixo->append(" ");
    chart->addAxis(eixo, Qt::AlignLeft);
    serie->attachAxis(eixo);
    auto* valores = new QValueAxis(chart);
    valores->setLabelFormat("%d");
    chart->addAxis(valores, Qt::AlignBottom);
    serie->attachAxis(valores);
    auto* grafico = new QChartView(chart, this);
    grafico->setObjectName("barra");
    grafico->setRenderHint(QPainter::Antialiasing);
    grafico->setFixedHeight(130);
    auto* fechar = new QPushButton("Fechar", this);
    for (QPushButton* b : {mostrar_, fechar}) b->setAutoDefault(false);
    auto* col = new QVBoxLayout(this);
    col->addLayout(topo);
    col->addWidget(tabela_, 1);
    col->addWidget(jogos_);
    col->addLayout(totais);
    col->addWidget(grafico);
    col->addWidget(fechar, 0, Qt::AlignRight);
    connect(mostrar_, &QPushButton::clicked, this, &TelaConfrontos::mostra);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    // If `clube1` is not in the list, for example -1, the current club is chosen; if that is
    // missing too, the first club stays selected.
    if (!escolhe(0, clube1)) escolhe(0, carreira().estado.clubeatual);
    escolhe(1, clube2);
    // The table is filled at once only when both clubs were given; otherwise it waits for the
    // button.
    if (clube1 >= 0 && clube2 >= 0) mostra();
}

// When the club is not in the list, it returns false and leaves the selection unchanged.
bool TelaConfrontos::escolhe(int lado, int clube) {
    const int k = clubes_[lado]->findData(clube);
    if (k < 0) return false;
    clubes_[lado]->setCurrentIndex(k);
    return true;
}

void TelaConfrontos::mostra() {
    const int a = clubes_[0]->currentData().toInt(), b = clubes_[1]->currentData().toInt();
    const auto& v = carreira().confrontos;
    // The results are indices into `carreira().confrontos`, used below to reach each match.
    const auto ks = confrontosentre(a, b);
    tabela_->clearContents();
    tabela_->setRowCount(static_cast<int>(ks.size()));
    for (int l = 0; l < static_cast<int>(ks.size()); ++l) {
        const confronto_& x = v[ks[static_cast<size_t>(l)]];
        poe(tabela_, l, 0, ano(x.temporada));
        poe(tabela_, l, 1, clubevalido(x.mandante) ? qs(CL(x.mandante).estadio) : QString("-"));
        poe(tabela_, l, 2, nome(x.mandante));
        auto* placar = new QTableWidgetItem(QString("%1 x %2").arg(x.golsmandante).arg(x.golsvisitante));
        placar->setTextAlignment(Qt::AlignCenter);
        tabela_->setItem(l, 3, placar);
        poe(tabela_, l, 4, nome(x.visitante));
        // The competition's text depends on the match type and on the first club.
        poe(tabela_, l, 5, qsutf8(competicaodoconfronto(x.tipo, a)));
    }
    auto* h = tabela_->horizontalHeader();
    h->setSectionResizeMode(QHeaderView::ResizeToContents);
    h->setSectionResizeMode(5, QHeaderView::Stretch);
    const TotaisConfronto t = totaisconfrontos(a, b);
    jogos_->setText(qsutf8(textojogos(t)));
    for (int lado = 0; lado < 2; ++lado) {
        const std::string s = textototais(t, lado);
        // An empty totals text leaves the label blank instead of showing just "Name: ".
        totais_[lado]->setText(s.empty() ? QString() : nome(lado ? b : a) + ": " + qsutf8(s));
    }
    // Draws are the games left over after both clubs' wins: 10 games with 4 and 3 wins give 3
    // draws.
    const int empates = t.jogos - t.vitorias[0] - t.vitorias[1];
    barras_[0]->replace(0, t.vitorias[0]);
    barras_[1]->replace(0, empates);
    // The third bar holds the first club's defeats, and its label below names them as wins of the
    // second club.
    barras_[2]->replace(0, t.derrotas[0]);
    barras_[0]->setLabel("Vitórias " + nome(a));
    barras_[2]->setLabel("Vitórias " + nome(b));
    // The chart view is found by the object name "barra" set in the constructor.
    if (auto* chart = findChild<QChartView*>("barra")->chart())
        for (QAbstractAxis* ax : chart->axes(Qt::Horizontal)) {
            // The range is at least 1, so zero games still gives a usable axis. The tick count
            // follows from it: 4 games give 5 ticks (0 to 4), 0 games give 2, and more than 10
            // games give 6.
            ax->setRange(0, std::max(t.jogos, 1));
            // Whole games on the ticks while they are few.
            if (auto* eixo = qobject_cast<QValueAxis*>(ax)) eixo->setTickCount(t.jogos <= 10 ? std::max(t.jogos, 1) + 1 : 6);
        }
}

// --- A club's history ---------------------------------------------------------

TelaHistoriaClube::TelaHistoriaClube(int clube, QWidget* pai) : QDialog(pai) {
    setWindowTitle("Histórico - " + nome(clube));
    resize(1000, 720);
    auto* col = new QVBoxLayout(this);
    auto* titulo = new QLabel(nome(clube), this);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 5);
    titulo->setFont(f);
    col->addWidget(titulo);
    // The record line is added only for a valid club; the title still shows "-" for an invalid
    // one.
    if (clubevalido(clube)) {
        const clube_& cl = CL(clube);
        auto* ficha = new QLabel(QString("Reputação: %1 (%2 pts)   Títulos estaduais: %3")
                                     .arg(nomereputacao(cl.reputacao))
                                     .arg(qsutf8(formatonumero(cl.pontosreputacao)))
                                     .arg(cl.titulosestaduais),
                                 this);
        ficha->setObjectName("ficha");
        col->addWidget(ficha);
    }

    // Trophy gallery: the titles, then the runner-up places.
    QString g;
    for (const TitulosCompeticao& t : titulosdoclube(clube)) {
        QStringList anos;
        for (int32_t s : t.temporadas) anos << ano(s);
        // Each competition adds a line with its count and years, for example "2x Name (2012,
        // 2014)".
        g += QString("%1x %2 (%3)\n").arg(t.temporadas.size()).arg(qsutf8(nomecompeticao(t.competicao)), anos.join(", "));
    }
    // `trimmed` drops the final line break; an empty gallery shows a placeholder text.
    galeria_ = new QLabel(g.isEmpty() ? QString("(galeria de troféus vazia)") : g.trimmed(), this);
    galeria_->setObjectName("galeria");
    galeria_->setWordWrap(true);
    auto* caixa = new QGroupBox("Galeria de Troféus", this);
    auto* cg = new QVBoxLayout(caixa);
    cg->addWidget(new QLabel("Títulos:", caixa));
    cg->addWidget(galeria_);

    retrospecto_ = novatabela({"Ano", "Campeonato", "Colocação", "J", "V", "E", "D", "GP", "GC", "Técnicos"}, this);
    const auto linhas = q12::retrospecto(clube);
    retrospecto_->setRowCount(static_cast<int>(linhas.size()));
    for (int l = 0; l < static_cast<int>(linhas.size()); ++l) {
        const LinhaRetrospecto& x = linhas[static_cast<size_t>(l)];
        poe(retrospecto_, l, 0, ano(x.temporada));
        poe(retrospecto_, l, 1, qsutf8(nomecompeticao(x.competicao)));
        // The placing text is built from the competition type and the stage reached.
        poe(retrospecto_, l, 2, qsutf8(textoetapa(x.tipo, x.etapa)));
        const int nums[6] = {x.j, x.v, x.e, x.d, x.gp, x.gc};
        for (int k = 0; k < 6; ++k) poe(retrospecto_, l, 3 + k, QString::number(nums[k]), true);
        QStringList tecs;
        for (int32_t t : x.tecnicos) tecs << nometecnico(t);
        poe(retrospecto_, l, 9, tecs.join(", "));
    }
    auto* h = retrospecto_->horizontalHeader();
    h->setSectionResizeMode(QHeaderView::ResizeToContents);
    h->setSectionResizeMode(9, QHeaderView::Stretch);

    // League place by season, divisions stacked: the top of the chart is the
    // champion of the first division.
    const auto pos = posicoesliga(clube);
    // Places per division are at least 1, so the y range below is never empty.
    const int vagas = std::max(vagasdivisao(), 1);
    int ndiv = 1;
    // The chart shows as many divisions as the deepest one the club played in, and at least one.
    for (const PosicaoLiga& p : pos) ndiv = std::max(ndiv, p.divisao);
    posicoes_ = new QLineSeries(this);
    posicoes_->setName("Posição na liga");
    auto* pontos = new QScatterSeries(this);
    pontos->setMarkerSize(8);
    for (const PosicaoLiga& p : pos) {
        // The x value is the calendar year and the y value is the overall level `nivel`.
        posicoes_->append(2011 + p.temporada, p.nivel);
        pontos->append(2011 + p.temporada, p.nivel);
    }
    auto* chart = new QChart;
    chart->addSeries(posicoes_);
    chart->addSeries(pontos);
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* eixox = new QValueAxis(chart);
    eixox->setLabelFormat("%d");
    // With no data, both ends are 2012, so the axis spans 2011.5 to 2012.5.
    const int primeiro = pos.empty() ? 2012 : 2011 + pos.front().temporada;
    const int ultimo = pos.empty() ? 2012 : 2011 + pos.back().temporada;
    eixox->setRange(primeiro - 0.5, ultimo + 0.5);
    eixox->setTickType(QValueAxis::TicksDynamic);
    eixox->setTickAnchor(primeiro);
    // About ten ticks at most: 25 seasons give an interval of 2, and fewer than 20 seasons give 1.
    eixox->setTickInterval(std::max(1, (ultimo - primeiro + 1) / 10));
    auto* eixoy = new QCategoryAxis(chart);
    // Each division's band ends at d × vagas + 0.5; with 20 places, the 1st division spans 0.5 to
    // 20.5 and the 2nd spans 20.5 to 40.5.
    for (int d = 1; d <= ndiv; ++d) eixoy->append(QString("%1ª divisão").arg(d), d * vagas + 0.5);
    eixoy->setRange(0.5, ndiv * vagas + 0.5);
    // The axis is reversed so that level 1, the champion of the first division, is drawn at the
    // top.
    eixoy->setReverse(true);
    eixoy->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    chart->addAxis(eixox, Qt::AlignBottom);
    chart->addAxis(eixoy, Qt::AlignLeft);
    // The line and the markers share both axes so that the points sit on the line.
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(posicoes_), static_cast<QAbstractSeries*>(pontos)}) {
        s->attachAxis(eixox);
        s->attachAxis(eixoy);
    }
    grafico_ = new QChartView(chart, this);
    grafico_->setObjectName("grafico");
    grafico_->setRenderHint(QPainter::Antialiasing);
    grafico_->setMinimumHeight(220);

    auto* meio = new QHBoxLayout;
    meio->addWidget(caixa, 1);
    meio->addWidget(grafico_, 2);
    col->addLayout(meio);
    col->addWidget(new QLabel("Retrospecto", this));
    col->addWidget(retrospecto_, 1);
    auto* fechar = new QPushButton("Fechar", this);
    fechar->setAutoDefault(false);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    col->addWidget(fechar, 0, Qt::AlignRight);
}

// --- Champions and top scorers --------------------------------------------------

TelaCampeoes::TelaCampeoes(QWidget* pai) : QDialog(pai) {
    setWindowTitle("Campeões");
    resize(1000, 700);
    const Carreira& c = carreira();
    campeoes_ = novatabela({"Ano", "Competição", "Campeão", "Vice-campeão", "Técnico campeão"}, this);
    // One row per competition and season, newest season first.
    struct Linha {
        int32_t temporada, competicao, campeao = -1, vice = -1, tecnico = -1;
    };
    std::vector<Linha> linhas;
    std::map<std::pair<int32_t, int32_t>, size_t> indice;
    for (const historico_& h : c.titulos) {
        // Only champions and runners-up make a row.
        if (h.colocacao != 1 && h.colocacao != 2) continue;
        // `try_emplace` finds or adds the row for the season and competition pair; a later record
        // with the same place overwrites the earlier one.
        const auto [k, novo] = indice.try_emplace({h.temporada, h.competicao}, linhas.size());
        if (novo) linhas.push_back({h.temporada, h.competicao});
        Linha* it = &linhas[k->second];
        if (h.colocacao == 1) {
            it->campeao = h.clube;
            it->tecnico = h.tecnico;
        } else {
            it->vice = h.clube;
        }
    }
    // Newest season first; inside a season rows are ordered by competition code.
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
        return a.temporada != b.temporada ? a.temporada > b.temporada : a.competicao < b.competicao;
    });
    campeoes_->setRowCount(static_cast<int>(linhas.size()));
    for (int l = 0; l < static_cast<int>(linhas.size()); ++l) {
        const Linha& x = linhas[static_cast<size_t>(l)];
        poe(campeoes_, l, 0, ano(x.temporada));
        poe(campeoes_, l, 1, qsutf8(nomecompeticao(x.competicao)));
        poe(campeoes_, l, 2, nome(x.campeao));
        poe(campeoes_, l, 3, nome(x.vice));
        poe(campeoes_, l, 4, nometecnico(x.tecnico));
    }
    artilheiros_ = novatabela({"Ano", "Competição", "Jogador", "Clube", "Gols"}, this);
    // Asks for at most 100 entries, given as indices into `goleadores`.
    const auto ks = melhoresgoleadores(100);
    artilheiros_->setRowCount(static_cast<int>(ks.size()));
    for (int l = 0; l < static_cast<int>(ks.size()); ++l) {
        const goleador_& g = c.goleadores[ks[static_cast<size_t>(l)]];
        poe(artilheiros_, l, 0, ano(g.temporada));
        poe(artilheiros_, l, 1, qsutf8(nomecompeticao(g.competicao)));
        const bool ok = g.jogador > 0 && static_cast<size_t>(g.jogador) < c.jogadores.size();
        poe(artilheiros_, l, 2, ok ? qs(c.jogadores[static_cast<size_t>(g.jogador)].nome) : QString("-"));
        poe(artilheiros_, l, 3, nome(g.clube));
        poe(artilheiros_, l, 4, QString::number(g.gols), true);
    }
    // In both tables the competition column stretches and the others fit their contents.
    for (QTableWidget* t : {campeoes_, artilheiros_}) {
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        t->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    }
    auto* abas = new QTabWidget(this);
    abas->addTab(campeoes_, "Campeões");
    auto* pagina = new QWidget(abas);
    auto* cp = new QVBoxLayout(pagina);
    // The notice appears only when more scorer records exist than are shown.
    if (c.goleadores.size() > ks.size())
        cp->addWidget(new QLabel("mostrando apenas os 100 primeiros", pagina));
    cp->addWidget(artilheiros_, 1);
    abas->addTab(pagina, "Artilheiros");
    auto* col = new QVBoxLayout(this);
    col->addWidget(abas, 1);
    auto* fechar = new QPushButton("Fechar", this);
    fechar->setAutoDefault(false);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    col->addWidget(fechar, 0, Qt::AlignRight);
}

}  // namespace q12::ui
