/*
 * The standings screen shows every table as a fixed-size view in a scrolling grid.
 * ModeloClassificacao turns a list of clubs into sorted rows through ordenatabela and
 * rotulaposicoes, colours rows by zone and caches crests. TelaClassificacao remembers the current
 * view and rebuilds the grid on each call to mostra. limpa clears the old tables, then one of
 * mostraNacional, mostraEstadual or mostraGrupos adds tables through adicionaTabela and sets the
 * title and legend, and atualizaControles brings the selectors and division buttons in line.
 * Selector changes lead back to mostra, and each selector that mostra sets itself is set under a
 * QSignalBlocker so it does not call mostra again.
 */
#include "ui/tela_classificacao.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollArea>
#include <algorithm>

#include "competitions/calendario.h"
#include "competitions/continentais.h"
#include "competitions/registro.h"
#include "data/ajudantes.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/tela_diajogo.h"
#include "ui/tela_novojogo.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

// Used both as each row's height and to work out each view's fixed height, so the two must stay
// the same value.
constexpr int kAlturaLinha = 22;

// Continental places of a country's top division (first, second competition).
QString ordinal(int d) { return QString::number(d) + QString::fromUtf8("ª divisão"); }

// A colour swatch and its meaning, for the legend under the tables.
QString itemlegenda(Zona z, const QString& texto);

}  // namespace

// Zones not listed here (nenhuma) map to white.
QColor corzona(Zona z) {
    switch (z) {
        case Zona::continental1: return QColor(190, 215, 255);
        case Zona::continental2: return QColor(215, 235, 255);
        case Zona::acesso: return QColor(200, 238, 200);
        case Zona::rebaixamento: return QColor(255, 208, 208);
        default: return QColor(255, 255, 255);
    }
}

namespace {
QString itemlegenda(Zona z, const QString& texto) {
    // The swatch colour goes in as its #rrggbb name, and the caption is HTML-escaped because the
    // legend label renders rich text.
    return QString("<span style='background-color:%1'>&nbsp;&nbsp;&nbsp;&nbsp;</span>&nbsp;%2")
        .arg(corzona(z).name(), texto.toHtmlEscaped());
}
}  // namespace

std::vector<Zona> zonasdivisao(int indicepais, int divisao, int linhas) {
    // The result has one zone per shown place. It stays all nenhuma for an unknown country and is
    // empty when linhas is 0 or negative.
    std::vector<Zona> z(static_cast<size_t>(std::max(linhas, 0)), Zona::nenhuma);
    const Carreira& c = carreira();
    if (indicepais < 0 || indicepais >= static_cast<int>(c.paises.size()) || linhas <= 0) return z;
    const pais_& p = c.paises[static_cast<size_t>(indicepais)];
    const int n = vagasdivisao();
    // Promotion and relegation bands are a fifth of the division size. With n = 20, m = 4: places
    // 1-4 go up and 17-20 go down, or only 19-20 in the last division.
    const int m = n / 5;
    auto pinta = [&](int de, int ate, Zona zona) {  // places de..ate, 1-based
        // pinta clips to places 1..linhas, so places past the real club count, such as 17-20 when
        // only 16 clubs are listed, are skipped.
        for (int k = std::max(de, 1); k <= ate && k <= linhas; ++k) z[static_cast<size_t>(k - 1)] = zona;
    };
    if (divisao == 1) {
        // The places the continental draw itself takes from this table.
        const auto zonas = zonascontinentais(p.pais);
        // Only the first ten places can take a continental zone, and only if that competition is
        // switched on in the career state.
        for (int k = 1; k <= 10 && k <= linhas; ++k) {
            const int t = zonas[static_cast<size_t>(k - 1)];
            if (t == kInter1 && c.estado.inter1) z[static_cast<size_t>(k - 1)] = Zona::continental1;
            if (t == kInter2 && c.estado.inter2) z[static_cast<size_t>(k - 1)] = Zona::continental2;
        }
    } else {
        pinta(1, m, Zona::acesso);
    }
    // The last division loses its last two places to the clubs from outside.
    const bool ultima = divisao >= p.ndivisoes;
    // Relegation is painted last, so in a one-division country it overrides a continental colour
    // on the same place.
    pinta(ultima ? n - 1 : n - m + 1, n, Zona::rebaixamento);
    return z;
}

// --- Model -----------------------------------------------------------------

void ModeloClassificacao::mostra(const std::vector<int32_t>& clubes, int tipo, std::vector<Zona> zonas) {
    beginResetModel();
    // Zones are indexed by position after sorting, so zone i colours the i-th place whoever holds
    // it.
    linhas_ = ordenatabela(clubes, tipo);
    rotulaposicoes(linhas_);
    zonas_ = std::move(zonas);
    endResetModel();
}

QPixmap ModeloClassificacao::escudo(int clube) const {
    // The cache is filled from a const method. It also stores empty pixmaps, so a club without a
    // crest file is not looked up on disk again.
    auto it = escudos_.find(clube);
    if (it != escudos_.end()) return *it;
    QPixmap p;
    const std::string caminho = caminhoescudo(clube);
    if (!caminho.empty()) {
        p.load(qs1252(caminho));
        // Crests are scaled to fit 18 by 18 while keeping their aspect ratio, matching the view's
        // icon size.
        if (!p.isNull()) p = p.scaled(18, 18, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    escudos_.insert(clube, p);
    return p;
}

// A negative club index never counts as the player's own club.
bool ModeloClassificacao::proprio(int clube) { return clube >= 0 && clube == carreira().estado.clubeatual; }

QVariant ModeloClassificacao::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.row() >= rowCount()) return {};
    const timesort_& r = linhas_[static_cast<size_t>(indice.row())];
    const int col = indice.column();
    switch (papel) {
        case Qt::DisplayRole:
            switch (col) {
                case kRotulo: return qs(r.rotulo);
                case kClube:
                    return r.clube >= 0 && r.clube < static_cast<int>(carreira().clubes.size())
                               ? qs(carreira().clubes[static_cast<size_t>(r.clube)].nome)
                               : QString();
                case kPG: return r.pontos;
                case kJ: return r.jogos;
                case kV: return r.vitorias;
                case kE: return r.empates;
                case kD: return r.derrotas;
                case kGP: return r.golspro;
                case kGC: return r.golscontra;
                case kSG: return r.saldo;
                default: return {};
            }
        case Qt::DecorationRole:
            if (col == kClube) {
                QPixmap p = escudo(r.clube);
                if (!p.isNull()) return p;
            }
            return {};
        case Qt::TextAlignmentRole:
            return col == kClube ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
        case Qt::BackgroundRole:
            // The player's own club in its colours; its place keeps the zone colour.
            if (proprio(r.clube) && col != kRotulo) {
                QColor fundo, texto;
                coresclube(r.clube, fundo, texto);
                return fundo;
            }
            // Rows beyond the zone list, or with no zone, get no background colour.
            if (indice.row() < static_cast<int>(zonas_.size()) && zonas_[static_cast<size_t>(indice.row())] != Zona::nenhuma)
                return corzona(zonas_[static_cast<size_t>(indice.row())]);
            return {};
        case Qt::ForegroundRole:
            if (proprio(r.clube) && col != kRotulo) {
                QColor fundo, texto;
                coresclube(r.clube, fundo, texto);
                return texto;
            }
            // Text is forced black so it stays readable over the pale zone colours.
            return QColor(Qt::black);
        case Qt::FontRole:
            // The points column is always bold, and the player's own row is bold in every column.
            if (col == kPG || proprio(r.clube)) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        default: return {};
    }
}

QVariant ModeloClassificacao::headerData(int secao, Qt::Orientation o, int papel) const {
    if (o != Qt::Horizontal) return {};
    static const char* kTitulos[kColunas] = {"", "Clube", "PG", "J", "V", "E", "D", "GP", "GC", "SG"};
    static const char* kDicas[kColunas] = {"", "", "Pontos ganhos", "Jogos", "Vitórias", "Empates",
                                           "Derrotas", "Gols pró", "Gols contra", "Saldo gols"};
    if (secao < 0 || secao >= kColunas) return {};
    if (papel == Qt::DisplayRole) return QString::fromUtf8(kTitulos[secao]);
    // Columns whose tip is the empty string get no tooltip; the first character is checked for
    // that.
    if (papel == Qt::ToolTipRole && kDicas[secao][0]) return QString::fromUtf8(kDicas[secao]);
    return {};
}

// --- Screen ----------------------------------------------------------------

TelaClassificacao::TelaClassificacao(QWidget* pai) : QDialog(pai) {
    setWindowTitle(QString::fromUtf8("Classificação"));
    resize(1000, 720);
    const Carreira& c = carreira();
    const estado_& e = c.estado;

    titulo_ = new QLabel(this);
    titulo_->setStyleSheet("font-size: 18px; font-weight: bold; color: white; background-color: rgb(20, 80, 40);"
                           " padding: 6px 10px;");

    seletorvisao_ = new QComboBox(this);
    // Each entry's data is its Visao value, which trocaVisao and mostra read back. Only
    // competitions switched on in the career state are offered.
    seletorvisao_->addItem("Nacional", kVisaoNacional);
    if (e.estadual) seletorvisao_->addItem("Estadual", kVisaoEstadual);
    if (e.inter1) {
        seletorvisao_->addItem("Libertadores", kVisaoLibertadores);
        seletorvisao_->addItem(QString::fromUtf8("Liga Campeões"), kVisaoLigaCampeoes);
    }
    if (e.inter2) {
        seletorvisao_->addItem("Copa Sul-Americana", kVisaoSulAmericana);
        seletorvisao_->addItem("Liga Europa", kVisaoLigaEuropa);
    }

    seletorpais_ = new QComboBox(this);
    seletorpais_->setIconSize(QSize(24, 16));
    for (size_t i = 0; i < c.paises.size(); ++i)
        seletorpais_->addItem(bandeira(c.paises[i].pais), qsutf8(nomeliga(c.paises[i].pais)), static_cast<int>(i));
    seletorestado_ = new QComboBox(this);
    for (int s = 0; s < kNumEstados; ++s) {
        const estadual_& est = c.estaduais[static_cast<size_t>(s)];
        // Only active state championships that already have groups are offered.
        if (est.ativo && est.ngrupos > 0) seletorestado_->addItem(qsutf8(campeonatoestado(s)), s);
    }

    auto* controles = new QHBoxLayout;
    controles->addWidget(seletorvisao_);
    controles->addWidget(seletorpais_);
    controles->addWidget(seletorestado_);
    controles->addSpacing(12);
    // All four division buttons always exist; atualizaControles hides those past the shown
    // country's division count. Each button reuses the country currently shown.
    for (int d = 1; d <= 4; ++d) {
        auto* b = new QPushButton(QString::fromUtf8("Ver %1ª divisão").arg(d), this);
        b->setCheckable(true);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, d] { mostra(kVisaoNacional, paisatual_, d); });
        controles->addWidget(b);
        botoesdivisao_.push_back(b);
    }
    controles->addStretch();

    area_ = new QWidget;
    auto* rolagem = new QScrollArea(this);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(area_);
    rolagem->setFrameShape(QFrame::NoFrame);
    // The grid belongs to area_ and is fetched back later through area_->layout().
    new QGridLayout(area_);

    aviso_ = new QLabel(this);
    aviso_->setAlignment(Qt::AlignCenter);
    aviso_->setStyleSheet("font-size: 14px; color: rgb(90, 90, 90); padding: 30px;");
    aviso_->hide();

    legenda_ = new QLabel(this);
    auto* fechar = new QPushButton("Fechar", this);
    fechar->setAutoDefault(false);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(legenda_);
    rodape->addStretch();
    rodape->addWidget(fechar);

    auto* col = new QVBoxLayout(this);
    col->addWidget(titulo_);
    col->addLayout(controles);
    col->addWidget(aviso_);
    col->addWidget(rolagem, 1);
    col->addLayout(rodape);

    // The signals are connected after the selectors are filled, so the current-index changes made
    // while adding items do not call mostra during construction.
    connect(seletorvisao_, &QComboBox::currentIndexChanged, this, &TelaClassificacao::trocaVisao);
    connect(seletorpais_, &QComboBox::currentIndexChanged, this,
            [this] { mostra(kVisaoNacional, seletorpais_->currentData().toInt(), 1); });
    connect(seletorestado_, &QComboBox::currentIndexChanged, this,
            [this] { mostra(kVisaoEstadual, seletorestado_->currentData().toInt()); });

    // The own club's country and division first, when they are played.
    int inicio = 0, divisao = 1;
    // Without a valid current club the screen opens on country 0, division 1. A country that
    // indicepais cannot place, or a division outside 1-4, falls back the same way.
    if (e.clubeatual >= 0 && e.clubeatual < static_cast<int>(c.clubes.size())) {
        const clube_& meu = c.clubes[static_cast<size_t>(e.clubeatual)];
        inicio = std::max(indicepais(meu.pais), 0);
        if (meu.divisao >= 1 && meu.divisao <= 4) divisao = meu.divisao;
    }
    mostra(kVisaoNacional, inicio, divisao);
}

void TelaClassificacao::trocaVisao() {
    const Visao v = static_cast<Visao>(seletorvisao_->currentData().toInt());
    // Picking the view already shown does nothing. Any other view starts again from division 1,
    // and continental views pass -1 since they use no index.
    if (v == visao_) return;
    mostra(v, v == kVisaoNacional ? paisatual_ : v == kVisaoEstadual ? seletorestado_->currentData().toInt() : -1, 1);
}

void TelaClassificacao::limpa() {
    auto* grade = static_cast<QGridLayout*>(area_->layout());
    // Widgets are left to deleteLater while the layout items are freed at once. Each table's model
    // goes with its view, because adicionaTabela makes the view its parent.
    while (QLayoutItem* item = grade->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    tabelas_.clear();
    titulostabelas_.clear();
    aviso_->hide();
}

QTableView* TelaClassificacao::adicionaTabela(const QString& titulo, const std::vector<int32_t>& clubes, int tipo,
                                              std::vector<Zona> zonas, int linha, int coluna) {
    auto* grade = static_cast<QGridLayout*>(area_->layout());
    auto* rotulo = new QLabel(titulo, area_);
    rotulo->setStyleSheet("font-weight: bold; font-size: 13px; color: rgb(20, 80, 40); padding-top: 6px;");
    auto* modelo = new ModeloClassificacao(area_);
    modelo->mostra(clubes, tipo, std::move(zonas));
    auto* v = new QTableView(area_);
    v->setModel(modelo);
    // The model is reparented to its view so that removing the view in limpa also frees the model.
    modelo->setParent(v);
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(kAlturaLinha);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setFocusPolicy(Qt::NoFocus);
    v->setShowGrid(false);
    v->setIconSize(QSize(18, 18));
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* h = v->horizontalHeader();
    h->setSectionResizeMode(QHeaderView::Fixed);
    // Groups sit two abreast, so their columns are narrower.
    const bool larga = visao_ == kVisaoNacional;
    // A national table is 38 + 200 + 8 × 34 = 510 pixels wide plus its frame; a group table is 38
    // + 160 + 8 × 30 = 438.
    h->resizeSection(ModeloClassificacao::kRotulo, 38);
    h->resizeSection(ModeloClassificacao::kClube, larga ? 200 : 160);
    for (int k = ModeloClassificacao::kPG; k < ModeloClassificacao::kColunas; ++k) h->resizeSection(k, larga ? 34 : 30);
    h->setDefaultAlignment(Qt::AlignCenter);
    int largura = 2 * v->frameWidth();
    for (int k = 0; k < ModeloClassificacao::kColunas; ++k) largura += h->sectionSize(k);
    // The view is sized to hold every row, and its own scroll bars are off, so only the outer
    // scroll area scrolls.
    v->setFixedSize(largura, h->sizeHint().height() + modelo->rowCount() * kAlturaLinha + 2 * v->frameWidth());
    // Each table takes two grid rows, with its title in row 2 × linha and the table just below it.
    grade->addWidget(rotulo, 2 * linha, coluna);
    grade->addWidget(v, 2 * linha + 1, coluna, Qt::AlignTop | Qt::AlignLeft);
    tabelas_.push_back(v);
    titulostabelas_.push_back(rotulo);
    return v;
}

void TelaClassificacao::mostra(Visao v, int indice, int divisao) {
    // visao_ is set before any table is added because adicionaTabela picks its column widths from
    // it.
    visao_ = v;
    limpa();
    {
        const QSignalBlocker b(seletorvisao_);
        const int k = seletorvisao_->findData(v);
        if (k >= 0) seletorvisao_->setCurrentIndex(k);
    }
    switch (v) {
        case kVisaoNacional: mostraNacional(indice, divisao); break;
        case kVisaoEstadual: mostraEstadual(indice); break;
        case kVisaoLibertadores: mostraGrupos(kInter1, kRegiaoSul); break;
        case kVisaoLigaCampeoes: mostraGrupos(kInter1, kRegiaoEuropa); break;
        case kVisaoSulAmericana: mostraGrupos(kInter2, kRegiaoSul); break;
        case kVisaoLigaEuropa: mostraGrupos(kInter2, kRegiaoEuropa); break;
    }
    auto* grade = static_cast<QGridLayout*>(area_->layout());
    grade->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    grade->setHorizontalSpacing(24);
    atualizaControles();
}

void TelaClassificacao::mostraNacional(int indicepais, int divisao) {
    const Carreira& c = carreira();
    if (c.paises.empty()) {
        titulo_->setText("Nacional");
        return;
    }
    // Out-of-range country indexes are clamped. The division is clamped to 1..ndivisoes, with that
    // count itself held to 1..4; for example, a request for division 4 in a two-division country
    // shows division 2.
    paisatual_ = std::clamp(indicepais, 0, static_cast<int>(c.paises.size()) - 1);
    const pais_& p = c.paises[static_cast<size_t>(paisatual_)];
    divisao_ = std::clamp(divisao, 1, std::clamp(p.ndivisoes, 1, 4));
    std::vector<int32_t> clubes;
    for (int k = 0; k < vagasdivisao(); ++k)
        if (p.divisoes[divisao_ - 1][k] >= 0) clubes.push_back(p.divisoes[divisao_ - 1][k]);
    const int liga = achacompeticao(kLiga, p.pais, divisao_);
    // The title uses the competition's name when achacompeticao returns a positive id, and
    // otherwise "Camp. " with the league's name.
    const QString nome = liga > 0 ? qsutf8(nomecompeticao(liga)) : "Camp. " + qsutf8(nomeliga(p.pais));
    titulo_->setText(nome);
    adicionaTabela(ordinal(divisao_), clubes, kLiga, zonasdivisao(paisatual_, divisao_, static_cast<int>(clubes.size())), 0, 0);

    QStringList partes;
    auto item = [&](Zona z, const QString& t) { partes << itemlegenda(z, t); };
    // Confederation 1 gets the South American competition names; any other gets the European ones.
    const bool sul = confederacao(p.pais) == 1;
    if (divisao_ == 1) {
        if (c.estado.inter1) item(Zona::continental1, sul ? "Libertadores" : QString::fromUtf8("Liga dos Campeões"));
        if (c.estado.inter2) item(Zona::continental2, sul ? "Sul-Americana" : "Liga Europa");
    } else {
        item(Zona::acesso, "Acesso");
    }
    // In the lowest division the red band means clubs leaving the league instead of dropping a
    // division.
    item(Zona::rebaixamento, divisao_ >= p.ndivisoes ? "Deixam a liga" : "Rebaixamento");
    legenda_->setText(partes.join("&nbsp;&nbsp;&nbsp;"));
    legenda_->show();
}

void TelaClassificacao::mostraEstadual(int estado) {
    estadoatual_ = estado;
    legenda_->hide();
    // An index outside the states shows the notice and no tables.
    if (estado < 0 || estado >= kNumEstados) {
        titulo_->setText("Estadual");
        aviso_->setText("(grupos ainda não sorteados)");
        aviso_->show();
        return;
    }
    {
        const QSignalBlocker b(seletorestado_);
        const int k = seletorestado_->findData(estado);
        if (k >= 0) seletorestado_->setCurrentIndex(k);
    }
    titulo_->setText("Camp. " + qsutf8(campeonatoestado(estado)));
    const auto grupos = membrosgrupos(q12::kEstadual, estado);
    const int ng = static_cast<int>(grupos.size());
    int mostrados = 0;
    for (int g = 0; g < ng; ++g) {
        const auto& membros = grupos[static_cast<size_t>(g)];
        if (membros.empty()) continue;
        std::vector<Zona> z(membros.size(), Zona::nenhuma);
        // Group 1's first two play the final; elsewhere the first goes up;
        // the last of every group goes down.
        z[0] = Zona::acesso;
        if (g == 0 && z.size() > 1) z[1] = Zona::acesso;
        if (z.size() > 2) z.back() = Zona::rebaixamento;
        // The grid is filled two tables per row, left then right. Empty groups are skipped without
        // leaving a gap, though the title keeps the group's own number.
        adicionaTabela("Grupo " + QString::number(g + 1), membros, q12::kEstadual, std::move(z), mostrados / 2, mostrados % 2);
        ++mostrados;
    }
    if (mostrados == 0) {
        aviso_->setText(QString::fromUtf8("(grupos ainda não sorteados)"));
        aviso_->show();
    }
}

void TelaClassificacao::mostraGrupos(int tipo, int regiao) {
    const bool sul = regiao == kRegiaoSul;
    titulo_->setText(tipo == kInter1 ? (sul ? "Libertadores" : QString::fromUtf8("Liga dos Campeões"))
                                     : (sul ? "Copa Sul-Americana" : "Liga Europa da UEFA"));
    const auto grupos = membrosgrupos(tipo, regiao);
    int mostrados = 0;
    // At most eight groups are shown, lettered by their index, so a skipped empty group leaves its
    // letter unused.
    for (size_t g = 0; g < grupos.size() && g < 8; ++g) {
        const auto& membros = grupos[g];
        if (membros.empty()) continue;
        std::vector<Zona> z(membros.size(), Zona::nenhuma);
        // The top two places of each group are marked as qualified; a group with one member marks
        // only that one.
        for (size_t k = 0; k < z.size() && k < 2; ++k) z[k] = Zona::acesso;
        adicionaTabela("Grupo " + QString(QChar('A' + static_cast<int>(g))), membros, tipo, std::move(z), mostrados / 2,
                       mostrados % 2);
        ++mostrados;
    }
    if (mostrados == 0) {
        aviso_->setText(QString::fromUtf8("(grupos ainda não sorteados)"));
        aviso_->show();
        legenda_->hide();
        return;
    }
    legenda_->setText(itemlegenda(Zona::acesso, "Classificados"));
    legenda_->show();
}

void TelaClassificacao::atualizaControles() {
    const Carreira& c = carreira();
    const bool nacional = visao_ == kVisaoNacional;
    // The country selector is hidden outside the national view, and also when there is only one
    // country.
    seletorpais_->setVisible(nacional && c.paises.size() > 1);
    {
        const QSignalBlocker b(seletorpais_);
        const int k = seletorpais_->findData(paisatual_);
        if (k >= 0) seletorpais_->setCurrentIndex(k);
    }
    seletorestado_->setVisible(visao_ == kVisaoEstadual && seletorestado_->count() > 0);
    // The division count comes from paisatual_, which keeps the last country shown even while
    // another view is open.
    const int nd = c.paises.empty() ? 0 : c.paises[static_cast<size_t>(paisatual_)].ndivisoes;
    for (int d = 1; d <= 4; ++d) {
        QPushButton* b = botoesdivisao_[static_cast<size_t>(d - 1)];
        // Division 1 comes first; its button only appears to go back to it.
        b->setVisible(nacional && nd > 1 && d <= nd);
        b->setChecked(nacional && d == divisao_);
    }
}

}  // namespace q12::ui
