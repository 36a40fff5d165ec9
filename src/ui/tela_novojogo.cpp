/*
 * Builds the new-career setup screen, a fixed 1024x768 window with mode buttons, a main-country
 * list, a grid of countries with a check cell each, competition boxes, the number of humans and
 * the league format. The constructor runs varrecabecalhos() before it reads club counts from
 * varredura(), and it fills the grid and the main-country list from the same paisesoferecidos()
 * vector. Changing the main country relabels the competition boxes, and changing the mode enables
 * or disables the real-mode controls. "Iniciar" either hands over to TelaPersonalizado or packs
 * the choices into OpcoesNovoJogo for iniciaeescolhe. "Voltar" resets the scan and the career
 * through voltaaotitulo before it closes.
 */
#include "ui/tela_novojogo.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPalette>
#include <QVBoxLayout>

#include "career/novojogo.h"
#include "competitions/calendario.h"
#include "data/ajudantes.h"
#include "data/arquivos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/estilo.h"
#include "ui/tela_escolhaclube.h"
#include "ui/tela_personalizado.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {
// Column indexes of grade_ used by setItem and item; the check state that marcados() and marca()
// read lives in kColMarca.
enum Coluna { kColBandeira = 0, kColMarca, kColNome, kColClubes, kColCodigo };
}

// An empty path from caminhobandeira gives a null icon, so the combo entry or grid cell simply has
// no picture.
QIcon bandeira(int pais) {
    const std::string c = caminhobandeira(pais);
    return c.empty() ? QIcon() : QIcon(QString::fromStdString(c));
}

// The first rule matches only a widget whose object name is "tela", so the caller must set that
// name before calling, as the TelaNovoJogo constructor does.
void estilonovojogo(QWidget* w) {
    // White captions on the green background; boxes and lists keep their colours.
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(pal);
    // Only the screen's own widgets: the message boxes it opens keep their look.
    auto r = [](const char* alvos, const char* regra) { return seletortela("tela", alvos) + " { " + regra + " }"; };
    w->setStyleSheet(
        "QWidget#tela { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #145a28, stop:1 #062810); }" +
        r("QLabel, QRadioButton, QCheckBox", "color: white; font-size: 13px;") +
        r("QCheckBox::indicator, QRadioButton::indicator",
          "width: 12px; height: 12px; border: 2px solid white; background-color: #0b3a18;") +
        r("QRadioButton::indicator", "border-radius: 8px;") +
        r("QCheckBox::indicator:checked, QRadioButton::indicator:checked", "background-color: #ffd75a;") +
        r("QCheckBox::indicator:disabled, QRadioButton::indicator:disabled",
          "border-color: #6c8a72; background-color: #33503a;") +
        r("QRadioButton:disabled, QCheckBox:disabled", "color: #8fa896;") +
        r("QLabel#titulo", "font-size: 24px; font-weight: bold;") +
        r("QGroupBox", "color: white; font-weight: bold; border: 1px solid rgba(255,255,255,90);"
                       " border-radius: 6px; margin-top: 14px; padding-top: 6px;") +
        r("QGroupBox::title", "subcontrol-origin: margin; left: 10px; padding: 0 4px;") +
        r("QPushButton", "font-size: 14px; font-weight: bold; padding: 6px 18px;"));
}

// Available competitions return at once, so this never re-enables or re-checks a box. The suffix
// test keeps repeated calls from adding " (em breve)" twice, while a setText elsewhere drops it
// and the next call adds it again.
void marcaembreve(QCheckBox* caixa, int tipo) {
    if (competicaodisponivel(tipo)) return;
    caixa->setChecked(false);
    caixa->setEnabled(false);
    caixa->setToolTip(kEmBreve);
    const QString sufixo = QString(" (%1)").arg(kEmBreve);
    if (!caixa->text().endsWith(sufixo)) caixa->setText(caixa->text() + sufixo);
}

// titulo can be null here, because the screen holds it through a QPointer, so it is shown only
// when it still exists.
void voltaaotitulo(QWidget* titulo) {
    varredura() = Varredura{};
    novacarreira();
    if (titulo) titulo->show();
}

// The screen has no parent and WA_DeleteOnClose, so closing it frees it, and the title widget is
// kept only as the place to return to.
void abrenovojogo(QWidget* titulo) {
    auto* t = new TelaNovoJogo(titulo);
    t->setAttribute(Qt::WA_DeleteOnClose);
    t->show();
}

// The object name must come before estilonovojogo for its #tela selectors to match, and
// varrecabecalhos() must come before the grid reads varredura().completos.
TelaNovoJogo::TelaNovoJogo(QWidget* titulo, QWidget* pai) : QWidget(pai), titulo_(titulo) {
    setObjectName("tela");
    setWindowTitle("Quadrela 2012 - Novo jogo");
    setFixedSize(1024, 768);
    estilonovojogo(this);
    varrecabecalhos();
    paises_ = paisesoferecidos();

    auto* cab = new QLabel("Novo jogo", this);
    cab->setObjectName("titulo");

    real_ = new QRadioButton("Jogar campeonatos por países (modo real)", this);
    fantasia_ = new QRadioButton("Jogar campeonato personalizado (modo fantasia)", this);
    real_->setChecked(true);

    principal_ = new QComboBox(this);
    principal_->setIconSize(QSize(24, 16));
    for (int p : paises_) principal_->addItem(bandeira(p), qsutf8(nomeliga(p)), p);
    // Brazil starts selected when it is offered; if findData gives -1, the first country stays
    // current.
    const int i29 = principal_->findData(kBrasil);
    if (i29 >= 0) principal_->setCurrentIndex(i29);

    // One row per entry of paises_, in the same order, so row r always stands for paises_[r].
    grade_ = new QTableWidget(static_cast<int>(paises_.size()), 5, this);
    grade_->setHorizontalHeaderLabels({"", "Sel.", "País", "Clubes", "Código"});
    grade_->verticalHeader()->hide();
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionMode(QAbstractItemView::NoSelection);
    grade_->setIconSize(QSize(24, 16));
    for (int r = 0; r < static_cast<int>(paises_.size()); ++r) {
        const int p = paises_[static_cast<size_t>(r)];
        auto* b = new QTableWidgetItem(bandeira(p), "");
        grade_->setItem(r, kColBandeira, b);
        // A check box the whole cell toggles (the click handler below).
        auto* m = new QTableWidgetItem;
        // Without ItemIsUserCheckable, Qt does not toggle the box on its own, so the cellClicked
        // handler makes the only toggle and a click does not flip it twice.
        m->setFlags(Qt::ItemIsEnabled);
        m->setCheckState(p == kBrasil ? Qt::Checked : Qt::Unchecked);
        grade_->setItem(r, kColMarca, m);
        grade_->setItem(r, kColNome, new QTableWidgetItem(qsutf8(nomepais(p))));
        // The count comes from varredura().completos, indexed by the country code itself, not by
        // the row.
        auto* n = new QTableWidgetItem(QString::number(varredura().completos[static_cast<size_t>(p)]));
        n->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade_->setItem(r, kColClubes, n);
        auto* c = new QTableWidgetItem(QString::number(p));
        c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade_->setItem(r, kColCodigo, c);
    }
    grade_->setColumnWidth(kColBandeira, 34);
    grade_->setColumnWidth(kColMarca, 40);
    grade_->setColumnWidth(kColNome, 200);
    grade_->setColumnWidth(kColClubes, 70);
    grade_->setColumnWidth(kColCodigo, 60);
    grade_->setMinimumWidth(430);
    // Clicks on any column except the check column are ignored.
    connect(grade_, &QTableWidget::cellClicked, this, [this](int r, int col) {
        if (col != kColMarca) return;
        auto* it = grade_->item(r, kColMarca);
        it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    todas_ = new QPushButton("Sel. todas", this);
    // This only checks boxes; the screen has no matching "clear all".
    connect(todas_, &QPushButton::clicked, this, [this] {
        for (int r = 0; r < grade_->rowCount(); ++r) grade_->item(r, kColMarca)->setCheckState(Qt::Checked);
    });

    copa_ = new QCheckBox("Jogar Copa do Brasil", this);
    copa_->setChecked(true);
    estaduais_ = new QCheckBox("Jogar Estaduais", this);
    inter1_ = new QCheckBox("Jogar Taça Libertadores", this);
    inter1_->setChecked(true);
    inter2_ = new QCheckBox("Jogar Copa Sul-Americana", this);
    inter2_->setChecked(true);
    copamundo_ = new QCheckBox("Jogar Copa do Mundo", this);
    copamundo_->setChecked(true);
    eurocopa_ = new QCheckBox("Jogar Eurocopa", this);
    eurocopa_->setChecked(true);
    copaamerica_ = new QCheckBox("Jogar Copa América", this);
    copaamerica_->setChecked(true);
    // Together with the next handler, this keeps the rule that the second continental cup is never
    // checked while the first is unchecked. Unchecking inter1 clears inter2, and checking inter2
    // checks inter1.
    connect(inter1_, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) inter2_->setChecked(false);
    });
    connect(inter2_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) inter1_->setChecked(true);
    });

    humanos_ = new QComboBox(this);
    // Entry i stands for i+1 humans, which is why the count is read back as currentIndex()+1.
    for (int i = 1; i <= 6; ++i) humanos_->addItem(QString::number(i));
    formato_ = new QComboBox(this);
    // The item data, 4 or 2, is what goes into OpcoesNovoJogo::formato.
    formato_->addItem("Divisões com 10 times cada", 4);
    formato_->addItem("Divisões com 20 times cada", 2);

    iniciar_ = new QPushButton("Iniciar Jogo >>", this);
    voltar_ = new QPushButton("<< Voltar ao início", this);

    // Layout: choices on the left, the country grid on the right.
    auto* modo = new QGroupBox("Modo de jogo", this);
    auto* lm = new QVBoxLayout(modo);
    lm->addWidget(real_);
    lm->addWidget(fantasia_);

    auto* liga = new QGroupBox("Campeonato", this);
    auto* ll = new QGridLayout(liga);
    ll->addWidget(new QLabel("País principal:", liga), 0, 0);
    ll->addWidget(principal_, 0, 1);
    ll->addWidget(new QLabel("Formato das ligas:", liga), 1, 0);
    ll->addWidget(formato_, 1, 1);
    ll->addWidget(new QLabel("Técnicos humanos:", liga), 2, 0);
    ll->addWidget(humanos_, 2, 1);

    auto* comps = new QGroupBox("Competições", this);
    auto* lc = new QVBoxLayout(comps);
    for (QCheckBox* c : {copa_, estaduais_, inter1_, inter2_, copamundo_, eurocopa_, copaamerica_}) lc->addWidget(c);

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(modo);
    esquerda->addWidget(liga);
    esquerda->addWidget(comps);
    esquerda->addStretch();

    auto* grupoPaises = new QGroupBox("Países jogados", this);
    auto* lp = new QVBoxLayout(grupoPaises);
    lp->addWidget(grade_);
    lp->addWidget(todas_, 0, Qt::AlignLeft);

    auto* meio = new QHBoxLayout;
    meio->addLayout(esquerda, 1);
    meio->addWidget(grupoPaises, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(voltar_);
    botoes->addStretch();
    botoes->addWidget(iniciar_);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(24, 16, 24, 16);
    col->addWidget(cab);
    col->addLayout(meio, 1);
    col->addLayout(botoes);

    // The signals are connected only after setCurrentIndex above, so that call did not reach
    // paisMudou. The explicit paisMudou() at the end sets the captions for the initial country.
    for (auto [caixa, tipo] : competicoes()) marcaembreve(caixa, tipo);
    connect(principal_, &QComboBox::currentIndexChanged, this, [this] { paisMudou(); });
    connect(real_, &QRadioButton::toggled, this, [this] { modoMudou(); });
    connect(iniciar_, &QPushButton::clicked, this, &TelaNovoJogo::iniciarJogo);
    connect(voltar_, &QPushButton::clicked, this, [this] {
        voltaaotitulo(titulo_);
        close();
    });
    paisMudou();
}

// Country codes of the checked rows, in row order.
std::vector<int> TelaNovoJogo::marcados() const {
    std::vector<int> r;
    for (int i = 0; i < grade_->rowCount(); ++i)
        if (grade_->item(i, kColMarca)->checkState() == Qt::Checked) r.push_back(paises_[static_cast<size_t>(i)]);
    return r;
}

// Updates every row holding that code; a code not in the grid changes nothing.
void TelaNovoJogo::marca(int pais, bool sim) {
    for (int i = 0; i < grade_->rowCount(); ++i)
        if (paises_[static_cast<size_t>(i)] == pais) grade_->item(i, kColMarca)->setCheckState(sim ? Qt::Checked : Qt::Unchecked);
}

void TelaNovoJogo::paisMudou() {
    const int p = principal_->currentData().toInt();
    // The state box is hidden for other countries but keeps its checked state, which iniciarJogo
    // masks by testing the country again.
    estaduais_->setVisible(p == kBrasil);
    copa_->setText(p == kBrasil ? "Jogar Copa do Brasil" : "Jogar Copa do(a) " + qsutf8(nomepais(p)));
    // Confederation 0 switches the two cup captions to the European names.
    const bool europa = confederacao(p) == 0;
    inter1_->setText(europa ? "Jogar Copa dos Campeões" : "Jogar Taça Libertadores");
    inter2_->setText(europa ? "Jogar Liga Europa da UEFA" : "Jogar Copa Sul-Americana");
    // The setText calls above remove the "em breve" suffix, so each unavailable box is marked
    // again.
    for (auto [caixa, tipo] : competicoes()) marcaembreve(caixa, tipo);
}

// Each competition box paired with its competition type, the list shared by marcaembreve and
// modoMudou.
std::vector<std::pair<QCheckBox*, int>> TelaNovoJogo::competicoes() const {
    return {{copa_, kCopa},          {estaduais_, kEstadual}, {inter1_, kInter1},          {inter2_, kInter2},
            {copamundo_, kCopaMundo}, {eurocopa_, kEurocopa}, {copaamerica_, kCopaAmerica}};
}

// Runs on real_'s toggled signal, which fires both when real mode is picked and when fantasy mode
// is picked.
void TelaNovoJogo::modoMudou() {
    const bool real = real_->isChecked();
    // The number of humans counts in both modes.
    for (QWidget* w : std::initializer_list<QWidget*>{principal_, grade_, todas_, formato_}) w->setEnabled(real);
    // Going back to real mode re-enables only available competitions, so "em breve" boxes stay
    // disabled.
    for (auto [caixa, tipo] : competicoes()) caixa->setEnabled(real && competicaodisponivel(tipo));
}

void TelaNovoJogo::iniciarJogo() {
    if (fantasia_->isChecked()) {
        // Fantasy mode passes on only the title widget and the number of humans; the other choices
        // are dropped.
        auto* t = new TelaPersonalizado(titulo_, humanos_->currentIndex() + 1);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->show();
        close();
        return;
    }
    OpcoesNovoJogo o;
    o.paises = marcados();
    // Empty is tested before the main country is added, so at least one grid box must be checked
    // even though the main country is always played.
    if (o.paises.empty()) {
        QMessageBox::information(this, "Quadrela 2012", kMsgSemLiga);
        return;
    }
    o.pais = principal_->currentData().toInt();
    marca(o.pais, true);  // the main country is always played
    // Read again so the list includes the main country in its grid position.
    o.paises = marcados();
    o.copa = copa_->isChecked();
    // Only Brazil has state championships, so a checked but hidden box does not count for other
    // countries.
    o.estadual = estaduais_->isChecked() && o.pais == kBrasil;
    o.inter1 = inter1_->isChecked();
    o.inter2 = inter2_->isChecked();
    o.copamundo = copamundo_->isChecked();
    o.eurocopa = eurocopa_->isChecked();
    o.copaamerica = copaamerica_->isChecked();
    o.nhumanos = humanos_->currentIndex() + 1;
    o.formato = formato_->currentData().toInt();
    // If iniciaeescolhe returns false, the screen stays open with its choices kept.
    if (iniciaeescolhe(this, o, titulo_)) close();
}

}  // namespace q12::ui
