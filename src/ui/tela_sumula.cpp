/*
 * Builds the read-only dialogs opened around a played match: the match report, the team of the
 * round, the "Bola de Ouro" rankings and the referee card, all reading the career through a const
 * reference. abresumuladapartida checks a fixture, finds its report sheet and opens TelaSumula,
 * whose "Time da semana" button opens TelaTimeDaRodada on that league and round. The two ratings
 * screens share the country and division selectors: enchepaises fills the countries, then
 * enchedivisoesde fills the divisions. Refills run with signals blocked, so each screen calls
 * mostra itself once the selectors are set.
 */
#include "ui/tela_sumula.h"

#include <QChart>
#include <QLegendMarker>
#include <QChartView>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineSeries>
#include <QProgressBar>
#include <QScatterSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

#include "competitions/continentais.h"
#include "competitions/registro.h"
#include "data/ajudantes.h"
#include "data/datas.h"
#include "data/enums.h"
#include "match/arbitros.h"
#include "match/partida.h"
#include "match/sumulas.h"
#include "match/tabelas.h"
#include "ui/icones.h"
#include "ui/tela_novojogo.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

// Every helper and screen in this file reads the career through this const accessor.
const Carreira& C() { return carreira(); }

// An index outside the club list yields "?" instead of reading past the vector.
QString nomeclube(int c) {
    const auto& cs = C().clubes;
    return c >= 0 && static_cast<size_t>(c) < cs.size() ? qs(cs[static_cast<size_t>(c)].nome) : QString("?");
}
// Index 0 counts as "no player" here, as in the team-of-the-round slots, and gives "?" like an
// out-of-range index.
QString nomejogador(int p) {
    const auto& js = C().jogadores;
    return p > 0 && static_cast<size_t>(p) < js.size() ? qs(js[static_cast<size_t>(p)].nome) : QString("?");
}
// An empty crest path or a failed load leaves the pixmap null; it is returned unscaled so callers
// can test isNull and fall back to text.
QPixmap escudo(int c, int lado) {
    const std::string e = caminhoescudo(c);
    QPixmap p;
    if (!e.empty()) p.load(QString::fromStdString(e));
    return p.isNull() ? p : p.scaled(lado, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The report's own words for the tactics.
QString textoestilo(int e) {
    // Any style outside 0..2 shows "-"; the focus and marking helpers below follow the same rule
    // for their own ranges.
    static const char* const t[] = {"Jogo equilibrado", "Ataque total", "Contra-ataque"};
    return e >= 0 && e < 3 ? QString::fromUtf8(t[e]) : QString("-");
}
QString textofoco(int f) {
    static const char* const t[] = {"Pelo meio", "Pelas laterais"};
    return f >= 0 && f < 2 ? QString::fromUtf8(t[f]) : QString("-");
}
QString textomarcacao(int m) {
    static const char* const t[] = {"Leve", "Pesada", "Muito Pesada"};
    return m >= 0 && m < 3 ? QString::fromUtf8(t[m]) : QString("-");
}

// The four goal kinds, own goals included; cards and other events fail this test.
bool ehgol(int tipo) {
    return tipo == kLanceGol || tipo == kLanceGolContra || tipo == kLanceGolFalta || tipo == kLanceGolPenalti;
}

// A read-only, unselectable table with 21 px rows; the statistics grid's fixed height of 8 * 21 +
// 4 depends on this row size.
QTableWidget* gradesimples(int colunas, QWidget* pai) {
    auto* g = new QTableWidget(0, colunas, pai);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    g->verticalHeader()->setDefaultSectionSize(21);
    g->setStyleSheet("QTableWidget { font-size: 12px; }");
    return g;
}

// Items default to left alignment, vertically centred.
QTableWidgetItem* item(const QString& t, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* i = new QTableWidgetItem(t);
    i->setTextAlignment(a);
    return i;
}

// The league competition a sheet's home club plays in.
int competicaoliga(const sumula_& s) {
    // Returns -1 when the home club index is invalid; otherwise the league is looked up from the
    // home club's country and division.
    const auto& cs = C().clubes;
    if (s.mandante < 0 || static_cast<size_t>(s.mandante) >= cs.size()) return -1;
    const clube_& m = cs[static_cast<size_t>(s.mandante)];
    return achacompeticao(kLiga, m.pais, m.divisao);
}

// The heading names a league or a national cup as their tables do.
QString nomecompeticaodasumula(const sumula_& s) {
    // Only a registry index above 0 is used, since 0 is the friendly entry; a failed lookup or an
    // empty name falls back to the generic name of the sheet's type.
    const auto& cs = C().clubes;
    int comp = -1;
    if (s.tipo == kLiga) comp = competicaoliga(s);
    else if (s.tipo == kCopa && s.mandante >= 0 && static_cast<size_t>(s.mandante) < cs.size())
        comp = achacompeticao(kCopa, cs[static_cast<size_t>(s.mandante)].pais);
    const QString nome = comp > 0 ? qsutf8(nomecompeticao(comp)) : QString();
    return nome.isEmpty() ? qsutf8(nomecompeticao_tipo(s.tipo)) : nome;
}

}  // namespace

// --- The report ---------------------------------------------------------------------

TelaSumula::TelaSumula(int s, QWidget* pai) : QDialog(pai), indice_(s) {
    const Carreira& c = C();
    setObjectName("tela");
    setWindowTitle("Súmula");
    setFixedSize(1010, 730);
    estilonovojogo(this);
    // An out-of-range sheet index builds the screen from a default sheet rather than indexing past
    // the list.
    const sumula_ f = s >= 0 && static_cast<size_t>(s) < c.sumulas.size() ? c.sumulas[static_cast<size_t>(s)] : sumula_{};
    // Side 0 is the home club and side 1 the visitor in every per-side loop below.
    const int clubes[2] = {f.mandante, f.visitante};

    // Heading: competition and date, the clubs and the score.
    const QString comp = nomecompeticaodasumula(f);
    auto* titulo = new QLabel(QString("%1 - %2").arg(comp, qsutf8(textodata(f.data))), this);
    titulo->setObjectName("cabecalho");
    titulo->setStyleSheet("font-size: 14px; color: #cfe6d2;");
    QString placar = QString("%1  x  %2").arg(f.golsmandante).arg(f.golsvisitante);
    // A shootout is appended to the score, e.g. "1  x  1  (P:4x3)".
    if (f.disputapenaltis) placar += QString("  (P:%1x%2)").arg(f.penmandante).arg(f.penvisitante);
    placar_ = new QLabel(placar, this);
    placar_->setStyleSheet("font-size: 30px; font-weight: bold; color: #ffd75a;");
    auto* cab = new QHBoxLayout;
    // The home side adds stretch, crest, name and score; the away side adds name, crest, stretch,
    // so the row mirrors around the centred score.
    for (int lado = 0; lado < 2; ++lado) {
        auto* e = new QLabel(this);
        e->setPixmap(escudo(clubes[lado], 44));
        e->setFixedSize(48, 48);
        auto* n = new QLabel(nomeclube(clubes[lado]), this);
        n->setStyleSheet("font-size: 22px; font-weight: bold;");
        if (lado == 0) {
            cab->addStretch();
            cab->addWidget(e);
            cab->addWidget(n);
            cab->addSpacing(18);
            cab->addWidget(placar_);
            cab->addSpacing(18);
        } else {
            cab->addWidget(n);
            cab->addWidget(e);
            cab->addStretch();
        }
    }
    // Venue, attendance and income (none for the Club World Cup and the national teams).
    QString local = f.tipo == kMundial ? QString::fromUtf8(localmundial(c.estado.temporada))
                    : f.mandante >= 0 && static_cast<size_t>(f.mandante) < c.clubes.size()
                        ? qs(c.clubes[static_cast<size_t>(f.mandante)].estadio)
                        : QString();
    QString info = "Local: " + local;
    // The national-team types are taken as the contiguous range kCopaMundo..kEurocopa.
    const bool semrenda = f.tipo == kMundial || (f.tipo >= kCopaMundo && f.tipo <= kEurocopa);
    // Attendance and income only once the match has them.
    if (!semrenda && f.publico > 0)
        info += QString("    %1 pagantes (G: %2 A: %3 Cd: %4 Cm: %5)    Renda: $%6")
                    .arg(qsutf8(formatonumero(f.publico)))
                    .arg(f.publicosetor[0])
                    .arg(f.publicosetor[1])
                    .arg(f.publicosetor[2])
                    .arg(f.publicosetor[3])
                    .arg(qsutf8(formatonumero(f.renda)));
    auto* infol = new QLabel(info, this);
    infol->setAlignment(Qt::AlignCenter);
    infol->setStyleSheet("font-size: 12px; color: #e6f2e8;");

    // Both line-ups in display order with their ratings, and whom each replaced.
    for (int lado = 0; lado < 2; ++lado) {
        // Columns: position letter, name, rating; the name column takes the remaining width.
        auto* g = escalacoes_[lado] = gradesimples(3, this);
        g->setHorizontalHeaderLabels({"", "Jogador", "Nota"});
        g->setColumnWidth(0, 26);
        g->setColumnWidth(2, 44);
        g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        g->setFixedWidth(280);
        // Each line-up row is followed by rows for the players it replaced, indented with an
        // arrow, in grey italics, and iconed as an injury or a substitution.
        for (const LinhaEscalacao& l : escalacaodasumula(s, lado)) {
            const atuacao_& a = c.atuacoes[static_cast<size_t>(l.atuacao)];
            const int r = g->rowCount();
            g->insertRow(r);
            g->setItem(r, 0, item(qsutf8(letraposicao(infocodigo(a.codigo).posicao)), Qt::AlignCenter));
            auto* n = item(nomejogador(a.jogador));
            if (a.contusoes > 0) {
                n->setIcon(QIcon(iconeevento("i_ct", 14)));
                n->setToolTip("Contundido na partida");
            }
            // The tooltip accumulates: an injured player sent off reads "Contundido na partida
            // Expulso"; a booked player without injury gets a tooltip starting with a space.
            if (a.cartao > 0) n->setToolTip(n->toolTip() + (a.cartao == 1 ? " Cartão amarelo" : " Expulso"));
            g->setItem(r, 1, n);
            auto* nota = item(qsutf8(textonota(a.nota)), Qt::AlignCenter);
            QFont fb = nota->font();
            fb.setBold(true);
            nota->setFont(fb);
            g->setItem(r, 2, nota);
            for (int k : l.substituidos) {
                const substituido_& x = c.substituidos[static_cast<size_t>(k)];
                const int q = g->rowCount();
                g->insertRow(q);
                auto* sub = item(QString::fromUtf8("↳ ") + qsutf8(textominutometade(x.passo)) + nomejogador(x.jogador));
                sub->setIcon(QIcon(iconeevento(x.contusoes > 0 ? "i_ct" : "i_sub", 14)));
                sub->setForeground(QColor(90, 90, 90));
                QFont fi = sub->font();
                fi.setItalic(true);
                sub->setFont(fi);
                g->setItem(q, 1, sub);
                auto* ns = item(qsutf8(textonota(x.nota)), Qt::AlignCenter);
                ns->setForeground(QColor(90, 90, 90));
                g->setItem(q, 2, ns);
            }
        }
    }

    // The events: goals with (C), (F), (P), cards with their icons.
    lances_ = new QListWidget(this);
    lances_->setFixedHeight(118);
    lances_->setStyleSheet("QListWidget { font-size: 12px; }");
    const auto doarquivo = lancesdasumula(s);
    // The events are copied into a vector so they can be sorted for display.
    std::vector<lancesumula_> ordem(doarquivo.begin(), doarquivo.end());
    // A step's scheduled goals are recorded after its own events: time order here.
    std::stable_sort(ordem.begin(), ordem.end(), [](const lancesumula_& a, const lancesumula_& b) { return a.passo < b.passo; });
    for (const lancesumula_& l : ordem) {
        QString icone, texto = qsutf8(textominutometade(l.passo)) + nomejogador(l.jogador);
        if (ehgol(l.tipo)) {
            icone = l.tipo == kLanceGolContra ? "i_golv" : "i_gol";
            if (l.tipo == kLanceGolContra) texto += " (C)";
            if (l.tipo == kLanceGolFalta) texto += " (F)";
            if (l.tipo == kLanceGolPenalti) texto += " (P)";
        } else if (l.tipo == kLanceCartao) {
            // Yellow and red get their own icons; any other card value gets the combined icon.
            icone = l.valor == kAmarelo ? "i_ca" : l.valor == kVermelho ? "i_cv" : "i_cacv";
        } else {
            // Events that are neither goals nor cards are left off the list.
            continue;
        }
        auto* it = new QListWidgetItem(QIcon(iconeevento(icone, 14)), texto + "  - " + nomeclube(l.clube));
        if (ehgol(l.tipo)) {
            QFont fb = it->font();
            fb.setBold(true);
            it->setFont(fb);
        }
        lances_->addItem(it);
    }
    // The placeholder keeps the list from looking empty when nothing was recorded.
    if (lances_->count() == 0) lances_->addItem("Nenhum gol ou cartão.");

    // The statistics of both sides.
    numeros_ = gradesimples(3, this);
    numeros_->horizontalHeader()->hide();
    // Only the home share is stored; the visitor shows 100 minus it, e.g. 58% against 42%.
    const int posse = possemandante(f);
    const QStringList rotulos = {"Posse de bola", "Finalizações", "Roubadas bola", "Passes errados", "Faltas cometidas",
                                 "Estilo", "Foco", "Marcação"};
    // Rows follow the rotulos order; row k shows home value, label, away value.
    const QString valores[2][8] = {
        {QString("%1%").arg(posse), QString::number(f.numeros[0].finalizacoes), QString::number(f.numeros[0].roubadas),
         QString::number(f.numeros[0].passeserrados), QString::number(f.numeros[0].faltas), textoestilo(f.estilo[0]),
         textofoco(f.foco[0]), textomarcacao(f.marcacao[0])},
        {QString("%1%").arg(100 - posse), QString::number(f.numeros[1].finalizacoes), QString::number(f.numeros[1].roubadas),
         QString::number(f.numeros[1].passeserrados), QString::number(f.numeros[1].faltas), textoestilo(f.estilo[1]),
         textofoco(f.foco[1]), textomarcacao(f.marcacao[1])}};
    for (int r = 0; r < rotulos.size(); ++r) {
        numeros_->insertRow(r);
        numeros_->setItem(r, 0, item(valores[0][r], Qt::AlignCenter));
        auto* rot = item(rotulos[r], Qt::AlignCenter);
        QFont fb = rot->font();
        fb.setBold(true);
        rot->setFont(fb);
        numeros_->setItem(r, 1, rot);
        numeros_->setItem(r, 2, item(valores[1][r], Qt::AlignCenter));
    }
    numeros_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Eight 21 px rows plus 4 px of frame, so all eight statistics show without a scrollbar.
    numeros_->setFixedHeight(8 * 21 + 4);

    // The match at a glance: each side's shots piling up, its goals on top.
    grafico_ = new QChart;
    grafico_->setMargins(QMargins(2, 2, 2, 2));
    grafico_->legend()->setAlignment(Qt::AlignBottom);
    grafico_->legend()->setFont(QFont(font().family(), 8));
    grafico_->setTitle(QString::fromUtf8("Finalizações ao longo do jogo (● gol)"));
    grafico_->setTitleFont(QFont(font().family(), 9));
    auto* eixox = new QValueAxis;
    // The x axis covers minutes 0 to 95, with ticks every 15 minutes anchored at 0.
    eixox->setRange(0, 95);
    eixox->setTickType(QValueAxis::TicksDynamic);
    eixox->setTickAnchor(0);
    eixox->setTickInterval(15);
    eixox->setLabelFormat("%d'");
    auto* eixoy = new QValueAxis;
    grafico_->addAxis(eixox, Qt::AlignBottom);
    grafico_->addAxis(eixoy, Qt::AlignLeft);
    // Starts at 1 so the y axis never spans less than 0..2, even in a match without shots.
    int maximo = 1;
    const QColor cores[2] = {QColor(30, 110, 220), QColor(220, 80, 30)};
    for (int lado = 0; lado < 2; ++lado) {
        auto* chutes = new QLineSeries;
        chutes->setName(QString("Finalizações - %1").arg(nomeclube(clubes[lado])));
        chutes->setColor(cores[lado]);
        auto* gols = new QScatterSeries;
        gols->setName(QString("Gols - %1").arg(nomeclube(clubes[lado])));
        gols->setColor(cores[lado]);
        gols->setMarkerSize(10);
        std::vector<int> minutos;
        // Zero entries are unused slots; each recorded step becomes an elapsed minute, sorted for
        // the staircase.
        for (uint8_t p : f.finalizacoespassos[lado])
            if (p > 0) minutos.push_back(minutocorrido(p));
        std::sort(minutos.begin(), minutos.end());
        // Each shot adds a vertical jump at its minute; shots at 10' and 30' give (0,0) (10,0)
        // (10,1) (30,1) (30,2) (95,2).
        chutes->append(0, 0);
        for (size_t k = 0; k < minutos.size(); ++k) {
            chutes->append(minutos[k], static_cast<double>(k));
            chutes->append(minutos[k], static_cast<double>(k + 1));
        }
        chutes->append(95, static_cast<double>(minutos.size()));
        maximo = std::max(maximo, static_cast<int>(minutos.size()));
        // A goal sits on its side's shot count at its minute.
        for (const lancesumula_& l : lancesdasumula(s)) {
            if (!ehgol(l.tipo) || l.clube != clubes[lado]) continue;
            const int m = minutocorrido(l.passo);
            // upper_bound counts the shots at or before the goal's minute, so with shots at 10'
            // and 30' a goal at 30' sits at height 2, on top of its shot.
            const auto n = std::upper_bound(minutos.begin(), minutos.end(), m) - minutos.begin();
            gols->append(m, static_cast<double>(n));
        }
        grafico_->addSeries(chutes);
        grafico_->addSeries(gols);
        for (QAbstractSeries* sr : {static_cast<QAbstractSeries*>(chutes), static_cast<QAbstractSeries*>(gols)}) {
            sr->attachAxis(eixox);
            sr->attachAxis(eixoy);
        }
        // The title explains the dots; the legend names the two lines.
        for (QLegendMarker* mk : grafico_->legend()->markers(gols)) mk->setVisible(false);
    }
    // One unit of headroom above the busier side's total keeps the last step below the top edge.
    eixoy->setRange(0, maximo + 1);
    eixoy->setLabelFormat("%d");
    eixoy->setTickType(QValueAxis::TicksDynamic);
    eixoy->setTickAnchor(0);
    // The tick interval keeps roughly six ticks: 14 shots give (14 + 5) / 6 = 3; few shots give an
    // interval of 1.
    eixoy->setTickInterval(std::max(1, (maximo + 5) / 6));
    auto* vista = new QChartView(grafico_, this);
    vista->setRenderHint(QPainter::Antialiasing);
    vista->setMinimumHeight(230);

    auto* centro = new QVBoxLayout;
    centro->addWidget(lances_);
    centro->addWidget(numeros_);
    centro->addWidget(vista, 1);
    auto* meio = new QHBoxLayout;
    meio->addWidget(escalacoes_[0]);
    meio->addLayout(centro, 1);
    meio->addWidget(escalacoes_[1]);

    timedasemana_ = new QPushButton("Time da semana", this);
    // The team of the round exists only for league matches, so the button shows only on league
    // reports.
    timedasemana_->setVisible(f.tipo == kLiga);
    auto* fechar = new QPushButton("Fechar", this);
    fechar->setDefault(true);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(timedasemana_);
    baixo->addStretch();
    baixo->addWidget(fechar);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(12, 8, 12, 10);
    col->setSpacing(6);
    col->addWidget(titulo, 0, Qt::AlignHCenter);
    col->addLayout(cab);
    col->addWidget(infol);
    col->addLayout(meio, 1);
    col->addLayout(baixo);

    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    // competicaoliga may return -1; TelaTimeDaRodada then keeps the default country and the
    // human's division.
    const int competicao = competicaoliga(f), rodada = f.rodada;
    connect(timedasemana_, &QPushButton::clicked, this, [this, competicao, rodada] {
        auto* t = new TelaTimeDaRodada(competicao, rodada, this);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->setModal(true);
        t->show();
    });
}

// Returns false for an out-of-range fixture, an unplayed one, or one without a report sheet;
// otherwise it shows the modal report, deleted on close, and returns true at once without waiting
// for it.
bool abresumuladapartida(int partida, QWidget* pai) {
    const Carreira& c = C();
    if (partida < 0 || static_cast<size_t>(partida) >= c.tabela.size()) return false;
    const jogo_& j = c.tabela[static_cast<size_t>(partida)];
    if (!j.jogado) return false;
    const int s = sumuladapartida(j);
    if (s < 0) return false;
    auto* t = new TelaSumula(s, pai);
    t->setAttribute(Qt::WA_DeleteOnClose);
    t->setModal(true);
    t->show();
    return true;
}

// --- Selectors shared by the two ratings screens -------------------------------------------

namespace {

// Played countries; the human's country (else Brasil, else the first) selected.
void enchepaises(QComboBox* b) {
    // Item data is the index into c.paises, not the country code; the human's country wins, Brasil
    // is chosen only without a valid current club, and otherwise the first entry stays selected.
    const Carreira& c = C();
    int escolhido = 0;
    const int atual = c.estado.clubeatual;
    const int paishumano = atual >= 0 && static_cast<size_t>(atual) < c.clubes.size() ? c.clubes[static_cast<size_t>(atual)].pais : -1;
    for (size_t i = 0; i < c.paises.size(); ++i) {
        b->addItem(bandeira(c.paises[i].pais), qsutf8(nomepais(c.paises[i].pais)), static_cast<int>(i));
        if (c.paises[i].pais == kBrasil && paishumano < 0) escolhido = static_cast<int>(i);
        if (c.paises[i].pais == paishumano) escolhido = static_cast<int>(i);
    }
    b->setCurrentIndex(escolhido);
    // With a single country the selector is hidden, and only the division choice shows.
    b->setVisible(c.paises.size() > 1);
}

// Signals are blocked so the refill fires no currentIndexChanged; the preferred division is kept
// when the country has it, else the first division is selected.
void enchedivisoesde(QComboBox* b, int pais, int preferida) {
    b->blockSignals(true);
    b->clear();
    // Item data is the division number, starting at 1.
    for (int d = 1; d <= divisoesdopais(pais); ++d) b->addItem(QString::fromUtf8("%1ª divisão").arg(d), d);
    const int i = b->findData(preferida);
    b->setCurrentIndex(i >= 0 ? i : 0);
    b->blockSignals(false);
}

int divisaohumano() {
    const Carreira& c = C();
    const int atual = c.estado.clubeatual;
    // Without a valid current club the first division is used, and a stored division below 1 is
    // raised to 1.
    return atual >= 0 && static_cast<size_t>(atual) < c.clubes.size() ? std::max(1, c.clubes[static_cast<size_t>(atual)].divisao) : 1;
}

int competicaoescolhida(QComboBox* paises, QComboBox* divisoes) {
    const Carreira& c = C();
    const int p = paises->currentData().toInt();
    // Returns -1 for an invalid country entry or an empty division list, which the callers pass on
    // as "no competition".
    if (p < 0 || static_cast<size_t>(p) >= c.paises.size() || !divisoes->currentData().isValid()) return -1;
    return achacompeticao(kLiga, c.paises[static_cast<size_t>(p)].pais, divisoes->currentData().toInt());
}

// Slot labels in slot order 0..10, matching the linha/coluna tables and the order of escolhidos.
const char* const kRotulosVagas[11] = {"GOL", "LE", "ZAG", "ZAG", "LD", "VOL", "VOL", "MEI", "MEI", "ATA", "ATA"};

// The title on the left and the selectors on the right, as both ranking screens show them.
QHBoxLayout* barratitulo(QWidget* dono, const char* texto, std::initializer_list<QWidget*> seletores) {
    // The label's object name lets the shared stylesheet style it as a title.
    auto* titulo = new QLabel(texto, dono);
    titulo->setObjectName("titulo");
    auto* topo = new QHBoxLayout;
    topo->addWidget(titulo);
    topo->addStretch();
    for (QWidget* w : seletores) topo->addWidget(w);
    return topo;
}

}  // namespace

// --- Team of the round -------------------------------------------------------------------

TelaTimeDaRodada::TelaTimeDaRodada(int competicao, int rodada, QWidget* pai) : QDialog(pai) {
    const Carreira& c = C();
    setObjectName("tela");
    setWindowTitle("Time da Rodada");
    setFixedSize(820, 640);
    estilonovojogo(this);
    paises_ = new QComboBox(this);
    divisoes_ = new QComboBox(this);
    rodadas_ = new QComboBox(this);
    rodadas_->setMinimumWidth(180);
    enchepaises(paises_);
    int divisao = divisaohumano();
    // Opened from a report: that competition's country and division.
    if (competicao > 0 && static_cast<size_t>(competicao) < c.competicoes.size()) {
        const competicao_& k = c.competicoes[static_cast<size_t>(competicao)];
        for (int i = 0; i < paises_->count(); ++i)
            if (c.paises[static_cast<size_t>(paises_->itemData(i).toInt())].pais == k.local) paises_->setCurrentIndex(i);
        // The competition's subtipo is taken as the division to preselect.
        divisao = k.subtipo;
    }
    enchedivisoesde(divisoes_, paises_->currentData().toInt(), divisao);
    QHBoxLayout* topo = barratitulo(this, "Time da Rodada", {paises_, divisoes_, rodadas_});

    // The eleven on a pitch: keeper at the bottom, forwards on top.
    auto* campo = new QFrame(this);
    campo->setStyleSheet("QFrame#campo { background-color: #2f8a3e; border: 2px solid white; border-radius: 6px; }"
                         "QLabel#vaga { background-color: rgba(0,0,0,110); color: white; border-radius: 6px;"
                         " padding: 4px; font-size: 12px; }");
    campo->setObjectName("campo");
    auto* g = new QGridLayout(campo);
    g->setContentsMargins(16, 16, 16, 16);
    g->setSpacing(10);
    // Rows top to bottom; columns of a 4-4-2 seen from behind the keeper.
    const int linha[11] = {3, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0};
    const int coluna[11] = {1, 0, 1, 2, 3, 1, 2, 0, 3, 1, 2};
    for (int k = 0; k < 11; ++k) {
        vagas_[k] = new QLabel(campo);
        vagas_[k]->setObjectName("vaga");
        vagas_[k]->setAlignment(Qt::AlignCenter);
        vagas_[k]->setFixedSize(170, 78);
        vagas_[k]->setWordWrap(true);
        const int col = k == 0 ? 1 : coluna[k];
        // The keeper spans columns 1 and 2, so it sits centred under the two middle columns.
        g->addWidget(vagas_[k], linha[k], k == 0 ? 1 : col, 1, k == 0 ? 2 : 1, Qt::AlignCenter);
    }
    vazio_ = new QLabel("Nenhum time da rodada escolhido ainda para esta divisão.", this);
    vazio_->setAlignment(Qt::AlignCenter);
    auto* fechar = new QPushButton("Fechar", this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* col = new QVBoxLayout(this);
    col->addLayout(topo);
    col->addWidget(campo, 1);
    col->addWidget(vazio_);
    col->addWidget(fechar, 0, Qt::AlignRight);

    // A country change refills the divisions, then the rounds with no preferred round, so the
    // latest round is selected, then redraws.
    connect(paises_, &QComboBox::currentIndexChanged, this, [this] {
        enchedivisoes();
        encherodadas(-1);
        mostra();
    });
    connect(divisoes_, &QComboBox::currentIndexChanged, this, [this] {
        encherodadas(-1);
        mostra();
    });
    connect(rodadas_, &QComboBox::currentIndexChanged, this, [this] { mostra(); });
    // Filled after the connects, with signals blocked, so the round from the report is preselected
    // and mostra draws once.
    encherodadas(rodada);
    mostra();
}

void TelaTimeDaRodada::enchedivisoes() { enchedivisoesde(divisoes_, paises_->currentData().toInt(), divisoes_->currentData().toInt()); }

// Item data is the index into c.timesdasemana. Walking backwards lists the current season's rounds
// latest first; the round asked for is selected, otherwise the combobox keeps its first, latest
// item.
void TelaTimeDaRodada::encherodadas(int rodada) {
    const Carreira& c = C();
    const int comp = competicaoescolhida(paises_, divisoes_);
    rodadas_->blockSignals(true);
    rodadas_->clear();
    // This season's rounds of the division, latest first.
    for (size_t i = c.timesdasemana.size(); i-- > 0;) {
        const timedasemana_& t = c.timesdasemana[i];
        // A competition of -1 lists no rounds, so the screen shows the empty message.
        if (t.competicao != comp || comp < 0 || t.temporada != c.estado.temporada) continue;
        rodadas_->addItem(QString::fromUtf8("%1ª rodada").arg(t.rodada), static_cast<int>(i));
        if (t.rodada == rodada) rodadas_->setCurrentIndex(rodadas_->count() - 1);
    }
    rodadas_->blockSignals(false);
}

void TelaTimeDaRodada::mostra() {
    const Carreira& c = C();
    // With no round listed the index is -1, the empty message shows, and every slot reads "-".
    const int i = rodadas_->currentData().isValid() ? rodadas_->currentData().toInt() : -1;
    const timedasemana_* t = i >= 0 && static_cast<size_t>(i) < c.timesdasemana.size() ? &c.timesdasemana[static_cast<size_t>(i)] : nullptr;
    vazio_->setVisible(!t);
    for (int k = 0; k < 11; ++k) {
        // A 0 in escolhidos marks an empty slot.
        const int p = t ? t->escolhidos[k] : 0;
        QString texto = QString("<b>%1</b>").arg(QString::fromUtf8(kRotulosVagas[k]));
        if (p > 0) {
            texto += "<br>" + nomejogador(p).toHtmlEscaped() + "<br><span style='color:#ffd75a;'>" +
                     nomeclube(t->clubesescolhidos[k]).toHtmlEscaped() + "</span>";
            // A rating shows only when notanarodada returns a positive value.
            const float n = notanarodada(p, t->rodada);
            if (n > 0.0f) texto += "  " + qsutf8(textonota(n));
        } else {
            texto += "<br>-";
        }
        vagas_[k]->setText(texto);
    }
}

// Slots are numbered 1 to 11 here, mapped to escolhidos[slot - 1]; out-of-range slots, no selected
// round or an empty slot give an empty string.
QString TelaTimeDaRodada::nome(int slot) const {
    const Carreira& c = C();
    const int i = rodadas_->currentData().isValid() ? rodadas_->currentData().toInt() : -1;
    if (slot < 1 || slot > 11 || i < 0 || static_cast<size_t>(i) >= c.timesdasemana.size()) return {};
    const int p = c.timesdasemana[static_cast<size_t>(i)].escolhidos[slot - 1];
    return p > 0 ? nomejogador(p) : QString();
}

// --- "Bola de Ouro" -------------------------------------------------------------------

TelaBolaDeOuro::TelaBolaDeOuro(QWidget* pai) : QDialog(pai) {
    setObjectName("tela");
    setWindowTitle("Bola de Ouro");
    setFixedSize(1010, 700);
    estilonovojogo(this);
    paises_ = new QComboBox(this);
    divisoes_ = new QComboBox(this);
    enchepaises(paises_);
    // The Bola de Ouro screen always opens on the human's country and division.
    enchedivisoesde(divisoes_, paises_->currentData().toInt(), divisaohumano());
    QHBoxLayout* topo = barratitulo(this, "Bola de Ouro", {paises_, divisoes_});
    static const char* const nomes[8] = {"GOLEIRO", "LATERAL-DIREITO", "ZAGUEIRO", "LATERAL-ESQUERDO",
                                         "VOLANTE", "MEIA OFENSIVO",   "ATACANTE", "BOLA DE OURO"};
    auto* grade = new QGridLayout;
    grade->setSpacing(8);
    // Eight panels laid out two rows of four, by k / 4 and k % 4.
    for (int k = 0; k < 8; ++k) {
        auto* caixa = new QGroupBox(QString::fromUtf8(nomes[k]), this);
        auto* g = paineis_[k] = gradesimples(5, caixa);
        g->setHorizontalHeaderLabels({"", "Jogador", "Clube", "Média", "J"});
        g->horizontalHeader()->setStyleSheet("font-size: 11px;");
        g->setStyleSheet("QTableWidget { font-size: 11px; }");
        g->verticalHeader()->setDefaultSectionSize(24);
        g->setColumnWidth(0, 22);
        g->setColumnWidth(2, 40);
        g->setColumnWidth(3, 40);
        g->setColumnWidth(4, 24);
        g->setIconSize(QSize(18, 18));
        g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* l = new QVBoxLayout(caixa);
        l->setContentsMargins(4, 4, 4, 4);
        l->addWidget(g);
        grade->addWidget(caixa, k / 4, k % 4);
    }
    auto* fechar = new QPushButton("Fechar", this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(12, 10, 12, 10);
    col->addLayout(topo);
    col->addLayout(grade, 1);
    col->addWidget(fechar, 0, Qt::AlignRight);
    connect(paises_, &QComboBox::currentIndexChanged, this, [this] {
        enchedivisoes();
        mostra();
    });
    connect(divisoes_, &QComboBox::currentIndexChanged, this, [this] { mostra(); });
    mostra();
}

void TelaBolaDeOuro::enchedivisoes() { enchedivisoesde(divisoes_, paises_->currentData().toInt(), divisoes_->currentData().toInt()); }

void TelaBolaDeOuro::mostra() {
    const Carreira& c = C();
    // Candidates are taken from the selected league (possibly -1) up to the season's current
    // league round.
    const auto candidatos = melhoresjogadores(competicaoescolhida(paises_, divisoes_), c.estado.rodadaliga);
    // Maps each panel to the group code handed to melhoresdogrupo, so panel 3 asks for group 5 and
    // the last panel passes -1.
    static const int grupos[8] = {0, 1, 2, 5, 7, 3, 4, -1};
    for (int k = 0; k < 8; ++k) {
        QTableWidget* g = paineis_[k];
        g->setRowCount(0);
        // Each panel lists at most ten players, ranked 1 to 10 in the first column.
        const auto lista = melhoresdogrupo(candidatos, grupos[k], 10);
        for (size_t i = 0; i < lista.size(); ++i) {
            const media_& m = lista[i];
            const int r = static_cast<int>(i);
            g->insertRow(r);
            g->setItem(r, 0, item(QString::number(r + 1), Qt::AlignCenter));
            auto* n = item(nomejogador(m.jogador));
            n->setToolTip(nomejogador(m.jogador));
            g->setItem(r, 1, n);
            // The crest keeps the name column wide; the club's name is its tooltip.
            const QPixmap e = escudo(m.clube, 18);
            // Without a crest the club name is written in the narrow column; with one the cell
            // holds only the icon.
            auto* cl = item(e.isNull() ? nomeclube(m.clube) : QString(), Qt::AlignCenter);
            if (!e.isNull()) cl->setIcon(QIcon(e));
            cl->setToolTip(nomeclube(m.clube));
            g->setItem(r, 2, cl);
            // The average is soma over partidas with two decimals, e.g. 69.0 over 10 matches shows
            // 6.90.
            g->setItem(r, 3, item(QString::number(static_cast<double>(m.soma / m.partidas), 'f', 2), Qt::AlignCenter));
            g->setItem(r, 4, item(QString::number(static_cast<int>(m.partidas)), Qt::AlignCenter));
        }
    }
}

// --- Referee ----------------------------------------------------------------------------

DialogoArbitro::DialogoArbitro(const arbitro_& a, QWidget* pai) : QDialog(pai) {
    setWindowTitle(QString::fromUtf8("Árbitro"));
    auto* nome = new QLabel("<b>" + qsutf8(nomearbitro(a)).toHtmlEscaped() + "</b>", this);
    nome->setStyleSheet("font-size: 16px;");
    auto* g = new QGridLayout;
    const QString rotulos[2] = {QString::fromUtf8("Técnica:"), "Rigor:"};
    const int valores[2] = {a.tecnica, a.rigor};
    for (int k = 0; k < 2; ++k) {
        auto* barra = new QProgressBar(this);
        barra->setRange(0, 5);
        // Values outside 0..5 are clamped for display: 7 shows as 5 / 5, -1 as 0 / 5.
        barra->setValue(std::clamp(valores[k], 0, 5));
        barra->setFormat("%v / 5");
        barra->setObjectName(k == 0 ? "tecnica" : "rigor");
        g->addWidget(new QLabel(rotulos[k], this), k, 0);
        g->addWidget(barra, k, 1);
    }
    auto* ok = new QPushButton("OK", this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* col = new QVBoxLayout(this);
    col->addWidget(nome);
    col->addLayout(g);
    col->addWidget(ok, 0, Qt::AlignRight);
    setMinimumWidth(320);
}

}  // namespace q12::ui
