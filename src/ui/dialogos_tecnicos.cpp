/*
 * Builds the manager-career dialogs from the career state that carreira() returns: a job-offer
 * chooser that previews the picked club's squad and can open its league table, a dismissal notice,
 * a table of the day's manager changes, a points ranking, and the list of recent hires. The
 * helpers at the top check every club and manager index against the career's vectors before
 * reading them. When an index is out of range, they show "-" or an empty crest instead. In the
 * offer dialog, checking a radio button stores its slot in escolha_, enables the two buttons and
 * fills the squad table, and a rejection sets escolha_ back to -1.
 */
#include "ui/dialogos_tecnicos.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>

#include "club/tecnicos.h"
#include "data/ajudantes.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/texto.h"
#include "ui/tela_classificacao.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

// These range checks come before every lookup into clubes or tecnicos. A negative value, such as
// the clube of a manager without a club, fails the first test.
bool clubeok(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }
bool tecnicook(int t) { return t >= 0 && static_cast<size_t>(t) < carreira().tecnicos.size(); }
// The name helpers return "-" for an index that fails its check, so a table cell is never left
// blank by a bad index.
QString nomeclube(int c) { return clubeok(c) ? qs(carreira().clubes[static_cast<size_t>(c)].nome) : QString("-"); }
QString nometecnico(int t) { return tecnicook(t) ? qs(carreira().tecnicos[static_cast<size_t>(t)].nome) : QString("-"); }

// Returns a null pixmap when the index is invalid, the crest path is empty or the file does not
// load, so the label stays empty. Otherwise it scales the crest into a lado by lado square and
// keeps its proportions.
QPixmap escudo(int clube, int lado) {
    if (!clubeok(clube)) return {};
    const std::string e = caminhoescudo(clube);
    const QPixmap p = e.empty() ? QPixmap() : QPixmap(QString::fromStdString(e));
    return p.isNull() ? p : p.scaled(lado, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The table is read-only, selects whole rows and hides the row-number column. It starts with no
// rows; callers size it with setRowCount before filling cells.
QTableWidget* novatabela(const QStringList& colunas, QWidget* pai) {
    auto* t = new QTableWidget(0, static_cast<int>(colunas.size()), pai);
    t->setHorizontalHeaderLabels(colunas);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->hide();
    return t;
}

// Each call allocates a new item, and the table takes ownership of it.
void celula(QTableWidget* t, int l, int c, const QString& s) { t->setItem(l, c, new QTableWidgetItem(s)); }

// "Nome (País) - 1ª divisão", or "Divisão regional" outside the league.
QString textooferta(int clube) {
    const clube_& cl = carreira().clubes[static_cast<size_t>(clube)];
    // This reads the club without a clubeok check, so callers pass only indices they have already
    // checked. Divisions 1 to 4 are shown by number, and any other value, such as 0, reads
    // "Divisão regional".
    const QString div = cl.divisao >= 1 && cl.divisao <= 4 ? QString("%1ª divisão").arg(cl.divisao) : QString("Divisão regional");
    return qs(cl.nome) + " (" + qsutf8(nomepais(cl.pais)) + ") - " + div;
}

}  // namespace

// --- Offers -----------------------------------------------------------------------

DialogoConvite::DialogoConvite(int tecnico, const std::array<int, 4>& ofertas, QWidget* pai)
    : QDialog(pai), ofertas_(ofertas) {
    setWindowTitle("Convite para ser técnico");
    setMinimumSize(720, 560);
    auto* col = new QVBoxLayout(this);
    auto* nome = new QLabel(nometecnico(tecnico), this);
    nome->setStyleSheet("font-weight: bold; font-size: 16px;");
    col->addWidget(nome);
    auto* texto = new QLabel("Os clubes abaixo lhe convidaram para ser técnico, deseja aceitar algum convite?", this);
    texto->setWordWrap(true);
    col->addWidget(texto);
    // The button group makes the radio buttons exclusive, so only one offer is checked at a time.
    auto* grupo = new QButtonGroup(this);
    // The loop skips slots that hold an invalid club, but each button keeps its slot k as its
    // group id. So escolha_ is a slot in ofertas_, not a position in opcoes_. For example, ofertas
    // {-1, 5, 7, -1} gives two buttons with slots 1 and 2.
    for (int k = 0; k < 4; ++k) {
        const int c = ofertas_[static_cast<size_t>(k)];
        if (!clubeok(c)) continue;
        auto* linha = new QHBoxLayout;
        auto* e = new QLabel(this);
        e->setPixmap(escudo(c, 32));
        e->setFixedSize(36, 36);
        auto* r = new QRadioButton(textooferta(c), this);
        grupo->addButton(r, k);
        opcoes_.push_back(r);
        linha->addWidget(e);
        linha->addWidget(r, 1);
        col->addLayout(linha);
        // toggled fires for both the button losing the check and the one gaining it. Only the
        // newly checked one (s true) updates the choice and the squad.
        connect(r, &QRadioButton::toggled, this, [this, k, c](bool s) {
            if (!s) return;
            escolha_ = k;
            assumir_->setEnabled(true);
            classificacao_->setEnabled(true);
            mostraPlantel(c);
        });
    }
    col->addWidget(new QLabel("Plantel do time:", this));
    plantel_ = novatabela({"P", "Nome", "Força", "Energia", "Salário", "Passe", "Característica", "Idade"}, this);
    plantel_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    col->addWidget(plantel_, 1);
    auto* botoes = new QHBoxLayout;
    classificacao_ = new QPushButton("Classificação", this);
    rejeitar_ = new QPushButton("Rejeitar todos", this);
    assumir_ = new QPushButton("Assumir time", this);
    classificacao_->setEnabled(false);
    assumir_->setEnabled(false);
    botoes->addWidget(classificacao_);
    botoes->addStretch();
    botoes->addWidget(rejeitar_);
    botoes->addWidget(assumir_);
    col->addLayout(botoes);
    connect(rejeitar_, &QPushButton::clicked, this, &QDialog::reject);
    // accept() runs only once a club has been picked. The button also stays disabled until then.
    connect(assumir_, &QPushButton::clicked, this, [this] {
        if (escolha_ >= 0) accept();
    });
    connect(classificacao_, &QPushButton::clicked, this, [this] {
        if (escolha_ < 0) return;
        const int c = ofertas_[static_cast<size_t>(escolha_)];
        const clube_& cl = carreira().clubes[static_cast<size_t>(c)];
        auto* t = new TelaClassificacao(this);
        t->setAttribute(Qt::WA_DeleteOnClose);
        // Shows the national table of the club's country at its own division. A club outside the
        // league (division below 1) is shown at division 1 instead. The screen deletes itself when
        // closed.
        t->mostra(TelaClassificacao::kVisaoNacional, indicepais(cl.pais), cl.divisao >= 1 ? cl.divisao : 1);
        t->exec();
    });
    // Closing the window is "Rejeitar todos".
    connect(this, &QDialog::rejected, this, [this] { escolha_ = -1; });
}

// Sets the row count first from elenco(clube), then writes one row per player in that order. Rows
// left from a previously shown club are therefore overwritten or dropped.
void DialogoConvite::mostraPlantel(int clube) {
    const Carreira& c = carreira();
    const auto v = elenco(clube);
    plantel_->setRowCount(static_cast<int>(v.size()));
    int l = 0;
    for (const int32_t j : v) {
        const jogador_& p = c.jogadores[static_cast<size_t>(j)];
        celula(plantel_, l, 0, qsutf8(letraposicao(p.posicao)));
        celula(plantel_, l, 1, qs(p.nome));
        celula(plantel_, l, 2, QString::number(p.forca));
        celula(plantel_, l, 3, QString::number(p.energia));
        celula(plantel_, l, 4, qsutf8(formatonumero(unidades(p.salario))));
        celula(plantel_, l, 5, qsutf8(formatonumero(unidades(p.passe))));
        celula(plantel_, l, 6, qsutf8(textocaracts(p.caract1, p.caract2)));
        celula(plantel_, l, 7, QString::number(p.idade));
        ++l;
    }
}

// --- Dismissal ----------------------------------------------------------------------

DialogoDemitido::DialogoDemitido(int clube, const QString& texto, const QString& sucessor, QWidget* pai)
    : QDialog(pai) {
    setWindowTitle("Demitido!");
    setMinimumWidth(460);
    auto* col = new QVBoxLayout(this);
    auto* titulo = new QLabel("Demitido!", this);
    titulo->setStyleSheet("font-weight: bold; font-size: 20px;");
    auto* topo = new QHBoxLayout;
    auto* e = new QLabel(this);
    e->setPixmap(escudo(clube, 64));
    topo->addWidget(e);
    topo->addWidget(titulo, 1);
    col->addLayout(topo);
    auto* t = new QLabel(texto, this);
    t->setWordWrap(true);
    col->addWidget(t);
    col->addWidget(new QLabel(sucessor, this));
    auto* ok = new QPushButton("OK", this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    col->addWidget(ok, 0, Qt::AlignRight);
}

// --- The day's changes ----------------------------------------------------------

DialogoTrocas::DialogoTrocas(const std::vector<trocatecnico_>& trocas, QWidget* pai) : QDialog(pai) {
    setWindowTitle("Troca de técnicos");
    setMinimumSize(640, 360);
    auto* col = new QVBoxLayout(this);
    // The unnamed first column holds only the crest, set as decoration rather than text.
    tabela_ = novatabela({"", "Clube", "Saiu", "Entrou", "Motivo"}, this);
    tabela_->setRowCount(static_cast<int>(trocas.size()));
    tabela_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Writes one row per change, in the order given. An invalid club or manager index shows "-".
    for (int l = 0; l < static_cast<int>(trocas.size()); ++l) {
        const trocatecnico_& t = trocas[static_cast<size_t>(l)];
        auto* e = new QTableWidgetItem;
        e->setData(Qt::DecorationRole, escudo(t.clube, 20));
        tabela_->setItem(l, 0, e);
        celula(tabela_, l, 1, nomeclube(t.clube));
        celula(tabela_, l, 2, nometecnico(t.sai));
        celula(tabela_, l, 3, nometecnico(t.entra));
        celula(tabela_, l, 4, qsutf8(motivotroca(t.motivo)));
    }
    col->addWidget(tabela_, 1);
    auto* ok = new QPushButton("OK", this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    col->addWidget(ok, 0, Qt::AlignRight);
}

// --- Ranking and hires ----------------------------------------------------------

TelaRankingTecnicos::TelaRankingTecnicos(QWidget* pai) : QDialog(pai) {
    setWindowTitle("Ranking de Técnicos");
    setMinimumSize(600, 480);
    const Carreira& c = carreira();
    std::vector<int> v;
    // Managers with an empty name are left out of the ranking.
    for (size_t t = 0; t < c.tecnicos.size(); ++t)
        if (!c.tecnicos[t].nome.vazio()) v.push_back(static_cast<int>(t));
    // Sorts by pontos from highest to lowest. stable_sort keeps managers with equal points in
    // index order.
    std::stable_sort(v.begin(), v.end(), [&](int a, int b) {
        return c.tecnicos[static_cast<size_t>(a)].pontos > c.tecnicos[static_cast<size_t>(b)].pontos;
    });
    // The cut comes after sorting, so the table shows the 200 highest-scoring managers.
    if (v.size() > 200) v.resize(200);
    auto* col = new QVBoxLayout(this);
    tabela_ = novatabela({"", "Técnico", "Clube", "Pontos", "Pontos (sem estaduais)"}, this);
    tabela_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tabela_->setRowCount(static_cast<int>(v.size()));
    for (int l = 0; l < static_cast<int>(v.size()); ++l) {
        const tecnico_& t = c.tecnicos[static_cast<size_t>(v[static_cast<size_t>(l)])];
        celula(tabela_, l, 0, QString("%1º").arg(l + 1));
        celula(tabela_, l, 1, qs(t.nome));
        // A negative club reads "Desempregado". A non-negative index out of range still shows "-"
        // through nomeclube.
        celula(tabela_, l, 2, t.clube >= 0 ? nomeclube(t.clube) : QString("Desempregado"));
        celula(tabela_, l, 3, QString::number(t.pontos));
        celula(tabela_, l, 4, QString::number(t.pontosgeral));
    }
    col->addWidget(tabela_, 1);
    auto* ok = new QPushButton("Fechar", this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    col->addWidget(ok, 0, Qt::AlignRight);
}

// Walks the hires from the back of the list and stops at 200 rows. The year is temporada + 2011,
// so season 0 reads 2011. Names are converted from CP-1252 to UTF-8, and a bad manager or club
// index reads "-".
std::vector<LinhaContratacao> ultimascontratacoestecnicos() {
    const Carreira& c = carreira();
    std::vector<LinhaContratacao> r;
    for (auto it = c.contratacoestecnicos.rbegin(); it != c.contratacoestecnicos.rend() && r.size() < 200; ++it) {
        auto nome = [](const auto& s) { return cp1252_para_utf8(s.str()); };
        r.push_back({it->temporada + 2011,
                     tecnicook(it->tecnico) ? nome(c.tecnicos[static_cast<size_t>(it->tecnico)].nome) : "-",
                     clubeok(it->clube) ? nome(c.clubes[static_cast<size_t>(it->clube)].nome) : "-"});
    }
    return r;
}

}  // namespace q12::ui
