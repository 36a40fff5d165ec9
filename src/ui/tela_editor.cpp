/*
 * The team editor: a small loading window reads the club and national-team records into an Editor
 * while a progress bar advances, then hands it to the main editor window, which is built only when
 * loading succeeds. The main window lists clubs or national teams on the left, shows the selected
 * one in its own colours in a panel, and lists its players below. Selecting a row drives
 * mostraAtual, which repaints the panel and refills the players table through encheJogadores.
 * Every change goes through a call on *e_ that returns a Resposta: its error is shown, or the
 * affected view is refilled. A club whose file has a recorded defect is written only after
 * liberaDanificado agrees, and selecoes_ decides whether the list, panel and keys act on clubs or
 * on national teams.
 */
#include "ui/tela_editor.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "data/enums.h"
#include "data/estado.h"
#include "ui/dialogos_editor.h"
#include "ui/tela_novojogo.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

// Alternating backgrounds of the players table rows. The odd-row colour is a record colour
// converted through corqt.
const QColor kLinhaPar(Qt::white);
const QColor kLinhaImpar = corqt(0x00ECFFFF);

// Every table cell is read-only: enabled, selectable and draggable, but never editable. A
// non-negative `dado` goes into Qt::UserRole, and that is how atual() and vagaAtual() find the
// club, country or player slot behind a row, since rows can be reordered. The default of -1 stores
// nothing, so index 0 can still be stored.
QTableWidgetItem* item(const QString& texto, int dado = -1) {
    auto* i = new QTableWidgetItem(texto);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    if (dado >= 0) i->setData(Qt::UserRole, dado);
    return i;
}

// Setting DisplayRole to the int makes the cell hold a number rather than its text. editaTime
// later replaces that value in place.
QTableWidgetItem* numero(int v) {
    auto* i = item(QString::number(v));
    i->setData(Qt::DisplayRole, v);
    i->setTextAlignment(Qt::AlignCenter);
    return i;
}

// Shared table setup: no rows yet, one column per header, whole-row single selection and no
// editing. Row headers are hidden and rows are 22 px high. Icons are 24x16 so the flags fit, and
// the style forces black on white whatever the window's styles are.
QTableWidget* tabela(QWidget* pai, const QStringList& cabecalhos) {
    auto* t = new QTableWidget(0, static_cast<int>(cabecalhos.size()), pai);
    t->setHorizontalHeaderLabels(cabecalhos);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(22);
    t->setIconSize(QSize(24, 16));
    t->setStyleSheet("QTableWidget { background-color: white; color: black; gridline-color: #d8d8d8; }"
                     "QTableWidget::item:selected { background-color: #2d6bb3; color: white; }");
    return t;
}

// A width of 0 leaves the button free to size itself.
QPushButton* botao(const QString& texto, QWidget* pai, int largura = 0) {
    auto* b = new QPushButton(texto, pai);
    if (largura) b->setFixedWidth(largura);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Scales the picture into a lado x lado square, keeping its aspect. An empty path, or a file that
// fails to load, clears the label so that the previously selected club's picture does not stay
// behind.
void mostra(QLabel* l, const std::string& caminho, int lado) {
    QPixmap p;
    if (!caminho.empty()) p.load(QString::fromStdString(caminho));
    if (p.isNull()) l->clear();
    else l->setPixmap(p.scaled(lado, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

// ---------------------------------------------------------------- loading

void abreeditor(QWidget* titulo) {
    auto* c = new TelaCarregaEditor;
    c->setAttribute(Qt::WA_DeleteOnClose);
    c->show();
    // The 100 ms delay lets the loading window appear before carrega blocks in its read loop.
    // Using c as the context object ties the call to that window's lifetime.
    QTimer::singleShot(100, c, [c, titulo] {
        std::unique_ptr<Editor> e = c->carrega();
        // The loader is closed whatever the outcome; WA_DeleteOnClose disposes of it.
        c->close();
        // When loading fails or is refused, nothing else opens and the title screen, if there is
        // one, comes back.
        if (!e) {
            if (titulo) titulo->show();
            return;
        }
        // The editor window takes ownership of the Editor and keeps `titulo` so that "Voltar" can
        // show it again.
        auto* t = new TelaEditor(std::move(e), titulo);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->show();
        if (titulo) titulo->hide();
    });
}

TelaCarregaEditor::TelaCarregaEditor(QWidget* pai) : QWidget(pai) {
    setWindowTitle("Editor de times");
    setFixedSize(460, 150);
    const QString caminho = QString::fromStdString(caminhojogo("img/f02.bmp"));
    // The background is loaded only when the file exists; otherwise paintEvent falls back to a
    // plain green fill.
    if (QFile::exists(caminho)) fundo_.load(caminho);
    auto* rotulo = new QLabel("Carregando times...", this);
    rotulo->setStyleSheet("color: white; font-size: 16px; font-weight: bold; background-color: rgba(0,0,0,110);"
                          " padding: 4px 10px; border-radius: 4px;");
    rotulo->setAlignment(Qt::AlignCenter);
    barra_ = new QProgressBar(this);
    // A 0..1 range at value 0 shows an empty bar until the first progress callback sets the real
    // range.
    barra_->setRange(0, 1);
    barra_->setValue(0);
    barra_->setTextVisible(false);
    contagem_ = new QLabel("0", this);
    contagem_->setAlignment(Qt::AlignCenter);
    contagem_->setStyleSheet("color: white; font-size: 13px; background-color: rgba(0,0,0,110); padding: 2px 8px;"
                             " border-radius: 4px;");
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(30, 20, 30, 20);
    col->addWidget(rotulo, 0, Qt::AlignHCenter);
    col->addWidget(barra_);
    col->addWidget(contagem_, 0, Qt::AlignHCenter);
    // Centred on the screen.
    if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
}

// Loads synchronously under a wait cursor; carregaeditor reports progress through the lambda.
// Returns nullptr on failure after showing the error, and returns the Editor on success, even when
// some files were skipped.
std::unique_ptr<Editor> TelaCarregaEditor::carrega() {
    auto e = std::make_unique<Editor>();
    std::string erro;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = carregaeditor(*e, [this](int lidos, int total) {
        // std::max keeps the range from being 0..0 when total is 0, because a QProgressBar with
        // equal minimum and maximum turns into a busy indicator.
        barra_->setRange(0, std::max(1, total));
        barra_->setValue(lidos);
        contagem_->setText(QString("%1 de %2").arg(lidos).arg(total));
        // Repaint now and then, not after every one of a thousand small files.
        if (lidos % 50 == 0 || lidos == total) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }, &erro);
    // The cursor is restored before any message box is shown.
    QApplication::restoreOverrideCursor();
    if (!ok) {
        avisoeditor(this, qsutf8(erro));
        return nullptr;
    }
    if (!e->avisos.empty()) {
        QString m = "Alguns arquivos foram deixados de fora:\n";
        // At most ten skipped files are listed. With 13 warnings, for example, ten lines are shown
        // followed by "... e mais 3".
        for (size_t i = 0; i < e->avisos.size() && i < 10; ++i) m += "\n" + qsutf8(e->avisos[i]);
        if (e->avisos.size() > 10) m += QString("\n... e mais %1").arg(e->avisos.size() - 10);
        avisoeditor(this, m);
    }
    return e;
}

void TelaCarregaEditor::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Tiled background picture, or dark green when the picture is missing.
    if (fundo_.isNull()) p.fillRect(rect(), QColor(20, 70, 35));
    else p.drawTiledPixmap(rect(), fundo_);
}

// ---------------------------------------------------------------- main screen

TelaEditor::TelaEditor(std::unique_ptr<Editor> e, QWidget* titulo, QWidget* pai)
    : QWidget(pai), e_(std::move(e)), titulo_(titulo) {
    // The object name limits the gradient style to this window so that child widgets do not
    // inherit it. The constructor builds the buttons, list, panel, players table and footer,
    // connects them, and ends in club mode.
    setObjectName("telaeditor");
    setWindowTitle("Editor de times");
    setFixedSize(1024, 768);
    setStyleSheet("QWidget#telaeditor { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                  " stop:0 #1d4f7a, stop:1 #0c2239); }");

    botaoClubes_ = botao("Clubes", this, 110);
    botaoSelecoes_ = botao("Seleções", this, 110);
    // The two mode buttons are checkable, and mudaModo sets both of them, so exactly one stays
    // checked, even after a click on the already active one.
    for (auto* b : {botaoClubes_, botaoSelecoes_}) {
        b->setCheckable(true);
        b->setStyleSheet("QPushButton { font-weight: bold; padding: 6px; }"
                         "QPushButton:checked { background-color: #f0c020; color: black; }");
    }
    // A player dragged from a club onto "Seleções" is called up.
    botaoSelecoes_->setAcceptDrops(true);
    // The filter is what accepts drags and drops on the button. eventFilter accepts them only from
    // the players table in club mode.
    botaoSelecoes_->installEventFilter(this);
    adicionar_ = botao("Adicionar", this, 96);
    editar_ = botao("Editar", this, 96);
    excluir_ = botao("Excluir", this, 96);
    voltar_ = botao("Voltar", this, 90);
    sair_ = botao("Sair", this, 90);

    auto* topo = new QHBoxLayout;
    topo->addWidget(botaoClubes_);
    topo->addWidget(botaoSelecoes_);
    topo->addSpacing(24);
    topo->addWidget(adicionar_);
    topo->addWidget(editar_);
    topo->addWidget(excluir_);
    topo->addStretch(1);
    topo->addWidget(voltar_);
    topo->addWidget(sair_);

    lista_ = tabela(this, {"Clube", "", "País", "Nível"});
    lista_->setFixedWidth(392);
    // The list's filter catches F5 to F11, which set the shirt colour of the selected club.
    lista_->installEventFilter(this);

    // Details in the club's own colours.
    painel_ = new QFrame(this);
    painel_->setObjectName("painel");
    painel_->setFixedHeight(232);
    // Every text label of the panel gets a pointing cursor and this window's filter. A click on
    // any of them opens editaTime through the parentWidget() == painel_ test in eventFilter.
    auto rot = [this](int tamanho = 13, bool negrito = false) {
        auto* l = new QLabel(painel_);
        l->setStyleSheet(QString("font-size: %1px;%2").arg(tamanho).arg(negrito ? " font-weight: bold;" : ""));
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        return l;
    };
    nome_ = rot(22, true);
    completo_ = rot(14);
    nivel_ = rot();
    tecnico_ = rot();
    estadio_ = rot();
    reputacao_ = rot();
    pais_ = rot(13, true);
    estado_ = rot(13, true);
    bandeira_ = new QLabel(painel_);
    figuraEstado_ = new QLabel(painel_);
    for (QLabel* l : {nome_, completo_, estadio_, tecnico_}) {
        l->setMaximumWidth(360);
        // Capped width and plain text keep a long name or one containing markup from widening the
        // panel or being rendered as rich text.
        l->setTextFormat(Qt::PlainText);
    }
    escudo_ = new QLabel(painel_);
    camisa1_ = new QLabel(painel_);
    camisa2_ = new QLabel(painel_);
    escudo_->setFixedSize(112, 112);
    camisa1_->setFixedSize(72, 72);
    camisa2_->setFixedSize(72, 72);
    for (QLabel* l : {escudo_, camisa1_, camisa2_}) {
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        // The crest and shirt labels are also children of painel_. eventFilter tests them first so
        // that a click on them opens the picture choice, not the team dialog.
        l->installEventFilter(this);
    }
    auto* textos = new QGridLayout;
    textos->addWidget(nome_, 0, 0, 1, 2);
    textos->addWidget(completo_, 1, 0, 1, 2);
    textos->addWidget(nivel_, 2, 0, 1, 2);
    textos->addWidget(tecnico_, 3, 0, 1, 2);
    textos->addWidget(estadio_, 4, 0, 1, 2);
    textos->addWidget(reputacao_, 5, 0, 1, 2);
    auto* linhapais = new QHBoxLayout;
    linhapais->addWidget(bandeira_);
    linhapais->addWidget(pais_);
    linhapais->addSpacing(16);
    linhapais->addWidget(figuraEstado_);
    linhapais->addWidget(estado_);
    linhapais->addStretch(1);
    textos->addLayout(linhapais, 6, 0, 1, 2);
    textos->setRowStretch(7, 1);
    auto* figuras = new QGridLayout;
    figuras->addWidget(escudo_, 0, 0, 1, 2, Qt::AlignCenter);
    figuras->addWidget(camisa1_, 1, 0);
    figuras->addWidget(camisa2_, 1, 1);
    auto* dentro = new QHBoxLayout(painel_);
    dentro->setContentsMargins(14, 10, 14, 10);
    dentro->addLayout(textos, 1);
    dentro->addLayout(figuras);

    // Column 0 is the starter mark, toggled by a single click, and column 1 is the star. Dragging
    // is enabled only so that a player can be dropped on "Seleções".
    jogadores_ = tabela(this, {"T", "E", "Nome", "Posição", "País", "Idade", "Carac.", "Lado"});
    jogadores_->setDragEnabled(true);
    jogadores_->setDragDropMode(QAbstractItemView::DragOnly);
    jogadores_->setContextMenuPolicy(Qt::CustomContextMenu);
    jogadores_->installEventFilter(this);
    auto* h = jogadores_->horizontalHeader();
    // The two mark columns are fixed and narrow, and the name column takes the rest of the width.
    for (int c : {0, 1}) {
        h->setSectionResizeMode(c, QHeaderView::Fixed);
        jogadores_->setColumnWidth(c, 26);
    }
    h->setSectionResizeMode(2, QHeaderView::Stretch);
    jogadores_->setColumnWidth(3, 86);
    jogadores_->setColumnWidth(4, 40);
    jogadores_->setColumnWidth(5, 46);
    jogadores_->setColumnWidth(6, 120);
    jogadores_->setColumnWidth(7, 40);
    jogadores_->horizontalHeaderItem(0)->setToolTip("Titular (clique para marcar)");
    jogadores_->horizontalHeaderItem(1)->setToolTip("Estrela");

    const QString branco = "color: white; font-size: 13px;";
    total_ = new QLabel(this);
    titulares_ = new QLabel(this);
    total_->setStyleSheet(branco + " font-weight: bold;");
    titulares_->setStyleSheet(branco);
    addjog_ = botao("Adicionar jogador", this);
    editjog_ = botao("Editar jogador", this);
    deljog_ = botao("Deletar jogador", this);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(total_);
    rodape->addSpacing(16);
    rodape->addWidget(titulares_);
    rodape->addStretch(1);
    rodape->addWidget(addjog_);
    rodape->addWidget(editjog_);
    rodape->addWidget(deljog_);

    status_ = new QLabel(this);
    status_->setStyleSheet("color: #ffe680; font-size: 13px;");
    status_->setFixedHeight(20);
    auto* ajuda = new QLabel("F1 adiciona jogador · Del exclui · F2 grava · F5 idade +1 · F8/F9 lado E/D · "
                             "F5 a F11 na lista: cor da camisa · arraste um jogador para \"Seleções\" para convocá-lo",
                             this);
    ajuda->setStyleSheet("color: #c8d8e8; font-size: 11px;");

    auto* direita = new QVBoxLayout;
    direita->addWidget(painel_);
    direita->addWidget(jogadores_, 1);
    direita->addLayout(rodape);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(lista_);
    corpo->addLayout(direita, 1);
    auto* tudo = new QVBoxLayout(this);
    tudo->setContentsMargins(12, 10, 12, 8);
    tudo->addLayout(topo);
    tudo->addLayout(corpo, 1);
    tudo->addWidget(status_);
    tudo->addWidget(ajuda);

    connect(botaoClubes_, &QPushButton::clicked, this, [this] { mudaModo(false); });
    connect(botaoSelecoes_, &QPushButton::clicked, this, [this] { mudaModo(true); });
    connect(adicionar_, &QPushButton::clicked, this, &TelaEditor::adicionaTime);
    connect(editar_, &QPushButton::clicked, this, &TelaEditor::editaTime);
    connect(excluir_, &QPushButton::clicked, this, &TelaEditor::excluiTime);
    connect(addjog_, &QPushButton::clicked, this, &TelaEditor::adicionaJogador);
    connect(editjog_, &QPushButton::clicked, this, &TelaEditor::editaJogador);
    connect(deljog_, &QPushButton::clicked, this, &TelaEditor::deletaJogador);
    connect(voltar_, &QPushButton::clicked, this, [this] {
        if (titulo_) titulo_->show();
        close();
    });
    connect(sair_, &QPushButton::clicked, qApp, &QApplication::quit);
    // encheLista blocks this signal while it refills and then calls mostraAtual itself, so the
    // panel is not rebuilt once per row.
    connect(lista_, &QTableWidget::itemSelectionChanged, this, [this] { mostraAtual(); });
    connect(lista_, &QTableWidget::cellDoubleClicked, this, [this] { editaTime(); });
    connect(lista_->horizontalHeader(), &QHeaderView::sectionClicked, this, &TelaEditor::ordena);
    // A double click on column 0 is ignored, because its first click already toggled the starter
    // mark.
    connect(jogadores_, &QTableWidget::cellDoubleClicked, this, [this](int, int coluna) {
        if (coluna != 0) editaJogador();
    });
    // A click on column 0 toggles the starter mark of the slot stored in that cell. The current
    // state is read with lejogador and the opposite is sent. responde then refills the table and
    // keeps the same player selected.
    connect(jogadores_, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        if (coluna != 0 || !liberaDanificado()) return;
        const int vaga = jogadores_->item(linha, 0)->data(Qt::UserRole).toInt();
        const Alvo a{selecoes_, atual()};
        responde(marcatitular(*e_, a, vaga, !lejogador(*e_, a, vaga).titular), vaga);
    });
    connect(jogadores_, &QTableWidget::customContextMenuRequested, this, &TelaEditor::menuJogador);

    // Starting in club mode fills the list and selects its first row.
    mudaModo(false);
}

int TelaEditor::atual() const {
    const auto sel = lista_->selectedItems();
    // Reads the index from column 0 of the selected row, because after ordena the row number is no
    // longer the index. Returns -1 when nothing is selected.
    return sel.isEmpty() ? -1 : lista_->item(sel.first()->row(), 0)->data(Qt::UserRole).toInt();
}

int TelaEditor::vagaAtual() const {
    const auto sel = jogadores_->selectedItems();
    // Same lookup for the player slot behind the selected players row, or -1 when none is
    // selected.
    return sel.isEmpty() ? -1 : jogadores_->item(sel.first()->row(), 0)->data(Qt::UserRole).toInt();
}

void TelaEditor::mudaModo(bool selecoes) {
    selecoes_ = selecoes;
    botaoClubes_->setChecked(!selecoes);
    botaoSelecoes_->setChecked(selecoes);
    // National teams cannot be deleted here. This button is also re-enabled only in club mode by
    // mostraAtual.
    excluir_->setEnabled(!selecoes);
    // Club-only details.
    for (QLabel* l : {completo_, estadio_, reputacao_, pais_, bandeira_, estado_, figuraEstado_, camisa1_, camisa2_})
        l->setVisible(!selecoes);
    // The header labels change with the mode. Columns 1 and 2 are hidden for national teams by
    // encheLista.
    lista_->setHorizontalHeaderLabels(selecoes ? QStringList{"Seleção Nacional", "", "", "Nível"}
                                               : QStringList{"Clube", "", "País", "Nível"});
    status_->clear();
    encheLista();
}

// Rebuilds the list with its signals blocked. It selects the row whose stored index equals
// `selecionar`, falling back to row 0. For example, selecionar 7 found at row 3 selects row 3,
// while an index not in the list selects row 0.
void TelaEditor::encheLista(int selecionar) {
    QSignalBlocker b(lista_);
    lista_->setRowCount(0);
    std::vector<int> l = selecoes_ ? listaselecoes(*e_) : listaclubes(*e_);
    lista_->setRowCount(static_cast<int>(l.size()));
    int linhasel = 0;
    for (int r = 0; r < static_cast<int>(l.size()); ++r) {
        const int i = l[static_cast<size_t>(r)];
        if (i == selecionar) linhasel = r;
        // A national team is keyed by its country index, so the name and flag come from that index
        // and columns 1 and 2 are left blank.
        if (selecoes_) {
            auto* nome = item(qsutf8(nomepais(i)), i);
            nome->setIcon(bandeira(i));
            lista_->setItem(r, 0, nome);
            lista_->setItem(r, 1, item(""));
            lista_->setItem(r, 2, item(""));
            lista_->setItem(r, 3, numero(e_->selecoes[static_cast<size_t>(i)].dados.reg.nivel));
        } else {
            const cabecalho_& c = e_->clubes[static_cast<size_t>(i)].dados.cab;
            lista_->setItem(r, 0, item(qs(c.nome), i));
            auto* flag = item("");
            flag->setIcon(bandeira(c.pais));
            lista_->setItem(r, 1, flag);
            lista_->setItem(r, 2, item(qsutf8(nomepais(c.pais))));
            lista_->setItem(r, 3, numero(c.nivel));
        }
    }
    // Column 1 is shown again first so that coming back to club mode after national teams brings
    // it back, and it is hidden again right after for national teams.
    lista_->setColumnHidden(1, false);
    lista_->setColumnHidden(2, selecoes_);
    lista_->setColumnWidth(0, selecoes_ ? 300 : 170);
    lista_->setColumnWidth(1, 34);
    lista_->setColumnWidth(2, 120);
    lista_->setColumnWidth(3, 46);
    if (selecoes_) lista_->setColumnHidden(1, true);
    b.unblock();
    // While signals were blocked the selection was cleared, so selectRow emits a change. The
    // direct call to mostraAtual still covers the empty list, where no row is selected and no
    // signal fires.
    if (!l.empty()) lista_->selectRow(linhasel);
    mostraAtual();
}

void TelaEditor::ordena(int coluna) {
    // Sorting applies to clubs only. Column 0 sorts by name, column 3 by level, and columns 1 and
    // 2 by country; only the level sort passes true.
    if (selecoes_) return;
    std::vector<int> l = listaclubes(*e_);
    ordenaclubes(*e_, l, coluna == 0 ? ColunaClubes::nome : coluna == 3 ? ColunaClubes::nivel : ColunaClubes::pais,
                 coluna == 3);
    // The selected club is read before its rows are rewritten, and it is selected again wherever
    // it lands. Signals stay blocked because the club itself does not change.
    const int sel = atual();
    const QSignalBlocker b(lista_);
    for (int r = 0; r < static_cast<int>(l.size()); ++r) {
        const cabecalho_& c = e_->clubes[static_cast<size_t>(l[static_cast<size_t>(r)])].dados.cab;
        lista_->setItem(r, 0, item(qs(c.nome), l[static_cast<size_t>(r)]));
        auto* flag = item("");
        flag->setIcon(bandeira(c.pais));
        lista_->setItem(r, 1, flag);
        lista_->setItem(r, 2, item(qsutf8(nomepais(c.pais))));
        lista_->setItem(r, 3, numero(c.nivel));
        if (l[static_cast<size_t>(r)] == sel) lista_->selectRow(r);
    }
}

// Repaints the panel for the selected entry and refills its players. With no selection every
// detail and every picture is cleared, the player buttons are disabled, and the default colours
// are used.
void TelaEditor::mostraAtual() {
    const int i = atual();
    const bool ha = i >= 0;
    for (QPushButton* b : {editar_, addjog_, editjog_, deljog_}) b->setEnabled(ha);
    excluir_->setEnabled(ha && !selecoes_);
    int32_t fundo = 0x00FFFFFF, texto = 0;
    if (!ha) {
        for (QLabel* l : {nome_, completo_, nivel_, tecnico_, estadio_, reputacao_, pais_, estado_}) l->clear();
        for (QLabel* l : {bandeira_, figuraEstado_, escudo_, camisa1_, camisa2_}) l->clear();
    } else if (selecoes_) {
        const registroselecao_& r = e_->selecoes[static_cast<size_t>(i)].dados.reg;
        nome_->setText(qsutf8(nomepais(i)));
        nivel_->setText(QString("Nível: %1").arg(r.nivel));
        tecnico_->setText("Técnico: " + qs(r.treinador));
        mostra(escudo_, figurasimbolo(r.escudo.view()), 104);
        fundo = r.corfundo;
        texto = r.cortexto;
    } else {
        const cabecalho_& c = e_->clubes[static_cast<size_t>(i)].dados.cab;
        nome_->setText(qs(c.nome));
        completo_->setText(qs(c.nomecompleto));
        nivel_->setText(QString("Nível inicial: %1").arg(c.nivel));
        tecnico_->setText("Técnico: " + qs(c.tecnico));
        estadio_->setText("Estádio: " + qs(c.estadio));
        reputacao_->setText("Reputação: " + qsutf8(textoreputacao(c.reputacao)));
        pais_->setText(qsutf8(nomepais(c.pais)));
        bandeira_->setPixmap(bandeira(c.pais).pixmap(24, 16));
        // The state and its picture are shown only for a Brazilian club whose state index is below
        // kNumEstados.
        const bool br = c.pais == kBrasil && c.estado < kNumEstados;
        estado_->setVisible(br);
        figuraEstado_->setVisible(br);
        estado_->setText(br ? qsutf8(nomeestado(c.estado)) : QString());
        if (br) figuraEstado_->setPixmap(figuraestado(c.estado));
        mostra(escudo_, figuraescudo(c.escudo.view()), 104);
        mostra(camisa1_, figuracamisa(c.escudo.view(), 1), 68);
        mostra(camisa2_, figuracamisa(c.escudo.view(), 2), 68);
        fundo = c.corfundo;
        texto = c.cortexto;
    }
    // The #painel selector puts the background on the frame alone, while its labels take the
    // record's text colour.
    painel_->setStyleSheet(QString("QFrame#painel { background-color: %1; border-radius: 8px; }"
                                   "QFrame#painel QLabel { color: %2; }")
                               .arg(corqt(fundo).name(), corqt(texto).name()));
    encheJogadores();
}

// Refills the players table with its signals blocked and selects the row of slot `vaga` if it is
// still listed; otherwise nothing is selected. With no club or team selected, the table and both
// counters are left empty.
void TelaEditor::encheJogadores(int vaga) {
    const QSignalBlocker b(jogadores_);
    jogadores_->setRowCount(0);
    const int i = atual();
    if (i < 0) {
        total_->clear();
        titulares_->clear();
        return;
    }
    const Alvo a{selecoes_, i};
    const std::vector<int> l = jogadoreslistados(*e_, a);
    jogadores_->setRowCount(static_cast<int>(l.size()));
    int linhasel = -1;
    for (int r = 0; r < static_cast<int>(l.size()); ++r) {
        const int k = l[static_cast<size_t>(r)];
        if (k == vaga) linhasel = r;
        // Rows follow the order given by jogadoreslistados. Each row stores its slot k in column 0
        // so that later actions address the right player.
        const JogadorEditor j = lejogador(*e_, a, k);
        auto* t = item(j.titular ? "✔" : "", k);
        t->setTextAlignment(Qt::AlignCenter);
        t->setToolTip(j.titular ? "Titular" : "Reserva");
        jogadores_->setItem(r, 0, t);
        auto* s = item(j.estrela ? "★" : "");
        s->setTextAlignment(Qt::AlignCenter);
        s->setForeground(QColor(200, 150, 0));
        jogadores_->setItem(r, 1, s);
        jogadores_->setItem(r, 2, item(qs1252(j.nome)));
        jogadores_->setItem(r, 3, item(qsutf8(textoposicao(j.posicao))));
        auto* p = item("");
        p->setIcon(bandeira(j.pais));
        p->setToolTip(qsutf8(nomepais(j.pais)));
        jogadores_->setItem(r, 4, p);
        jogadores_->setItem(r, 5, numero(j.idade));
        jogadores_->setItem(r, 6, item(qsutf8(textocaracteristicas(j.caract1, j.caract2))));
        auto* lado = item(qsutf8(letralado(j.lado)));
        lado->setTextAlignment(Qt::AlignCenter);
        jogadores_->setItem(r, 7, lado);
        // The row colour is set on every cell so that the whole row alternates.
        for (int c = 0; c < jogadores_->columnCount(); ++c)
            jogadores_->item(r, c)->setBackground(r % 2 == 0 ? kLinhaPar : kLinhaImpar);
    }
    total_->setText(QString("Total: %1 jogadores").arg(l.size()));
    titulares_->setText(QString("Titulares: %1").arg(contatitulares(*e_, a)));
    if (linhasel >= 0) jogadores_->selectRow(linhasel);
}

// On failure only the message is shown and the table is left as it was. On success the status line
// is cleared and the table is refilled with `vaga` reselected.
void TelaEditor::responde(const Resposta& r, int vaga) {
    if (!r.ok) {
        avisoeditor(this, qsutf8(r.erro));
        return;
    }
    status_->clear();
    encheJogadores(vaga);
}

// A damaged club file is written over as a whole club file only when the
// user says so, once per file.
bool TelaEditor::liberaDanificado() {
    // National teams, no selection and files with no recorded defect pass at once. Otherwise the
    // user's answer, followed by aceitadanificado's result, decides.
    const int i = atual();
    if (selecoes_ || i < 0) return true;
    const ClubeEditor& c = e_->clubes[static_cast<size_t>(i)];
    if (c.defeito.empty()) return true;
    const QString texto = "O arquivo teams/" + QString::fromStdString(c.arquivo) + ".q12 está danificado (" +
                          qsutf8(c.defeito) + ").\nGravar por cima dele um arquivo de clube completo?";
    if (!perguntaeditor(this, texto)) return false;
    return aceitadanificado(*e_, i);
}

void TelaEditor::convocaAtual() {
    // Club mode only, with a player selected. After convoca the player is read again so that the
    // status line can name him and his country; on failure it shows the error. The table is not
    // refilled.
    const int vaga = vagaAtual();
    if (selecoes_ || atual() < 0 || vaga < 0) return;
    const Resposta r = convoca(*e_, atual(), vaga);
    const JogadorEditor j = lejogador(*e_, {false, atual()}, vaga);
    status_->setText(r.ok ? qs1252(j.nome) + " convocado para a seleção de " + qsutf8(nomepais(j.pais)) : qsutf8(r.erro));
}

void TelaEditor::adicionaTime() {
    if (selecoes_) {
        DialogoSelecao d(*e_, -1, this);
        // After a national team is added, the country chosen in the dialog is selected.
        if (d.exec() == QDialog::Accepted) encheLista(d.paisEscolhido());
        return;
    }
    DialogoClube d(*e_, -1, this);
    if (d.exec() == QDialog::Accepted) encheLista(0);  // the new club is the table's first entry
}

void TelaEditor::editaTime() {
    const int i = atual();
    // The dialog's result is ignored, and the row and panel are refreshed either way. The list row
    // is updated in place rather than rebuilt, so an order set by ordena is kept.
    if (i < 0 || !liberaDanificado()) return;
    if (selecoes_) {
        DialogoSelecao d(*e_, i, this);
        d.exec();
    } else {
        DialogoClube d(*e_, i, this);
        d.exec();
    }
    // The list row and the panel show what is in the file now.
    const int linha = lista_->currentRow();
    if (!selecoes_ && linha >= 0) {
        const cabecalho_& c = e_->clubes[static_cast<size_t>(i)].dados.cab;
        lista_->item(linha, 0)->setText(qs(c.nome));
        lista_->item(linha, 1)->setIcon(bandeira(c.pais));
        lista_->item(linha, 2)->setText(qsutf8(nomepais(c.pais)));
        lista_->item(linha, 3)->setData(Qt::DisplayRole, static_cast<int>(c.nivel));
    } else if (linha >= 0) {
        // For a national team only the flag and the level can change.
        lista_->item(linha, 0)->setIcon(bandeira(i));
        lista_->item(linha, 3)->setData(Qt::DisplayRole, e_->selecoes[static_cast<size_t>(i)].dados.reg.nivel);
    }
    mostraAtual();
}

void TelaEditor::excluiTime() {
    const int i = atual();
    if (selecoes_ || i < 0) return;
    const QString nome = qs(e_->clubes[static_cast<size_t>(i)].dados.cab.nome);
    // The question defaults to No, so pressing Enter does not delete.
    if (QMessageBox::question(this, "Excluir",
                              "Quer mesmo excluir o time " + nome +
                                  ". Campeonatos podem deixar de funcionar corretamente por isso.",
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    const Resposta r = excluiclube(*e_, i);
    if (!r.ok) {
        avisoeditor(this, qsutf8(r.erro));
        return;
    }
    // After deletion the list is rebuilt with encheLista's default selection.
    encheLista();
}

void TelaEditor::trocaEscudo() {
    const int i = atual();
    if (i < 0) return;
    // In national-team mode a click on the crest opens the team dialog instead.
    if (selecoes_) {
        editaTime();
        return;
    }
    if (!liberaDanificado()) return;
    DialogoFiguras d(false, this);
    if (d.exec() != QDialog::Accepted || d.escolhido().isEmpty()) return;
    // A picture that cannot be shown is not worth writing.
    if (!d.figuraValida()) {
        avisoeditor(this, "Não foi possível mostrar a figura " + d.escolhido() + "; o escudo não foi alterado.");
        return;
    }
    // The chosen file name is converted with para1252 before it is stored, and the panel is
    // redrawn whether or not the call succeeded.
    const Resposta r = poeescudo(*e_, i, para1252(d.escolhido()));
    if (!r.ok) avisoeditor(this, qsutf8(r.erro));
    mostraAtual();
}

void TelaEditor::adicionaJogador() {
    const int i = atual();
    if (i < 0 || !liberaDanificado()) return;
    const Alvo a{selecoes_, i};
    // The kMaxListados limit is checked before the dialog opens.
    if (static_cast<int>(jogadoreslistados(*e_, a).size()) >= kMaxListados) {
        avisoeditor(this, "Você já tem 25 jogadores no time");
        return;
    }
    DialogoJogador d(*e_, a, -1, this);
    if (d.exec() == QDialog::Accepted) encheJogadores();
}

void TelaEditor::editaJogador() {
    const int vaga = vagaAtual();
    if (atual() < 0 || vaga < 0 || !liberaDanificado()) return;
    DialogoJogador d(*e_, {selecoes_, atual()}, vaga, this);
    if (d.exec() == QDialog::Accepted) encheJogadores(vaga);
}

void TelaEditor::deletaJogador() {
    const int vaga = vagaAtual();
    if (atual() < 0 || vaga < 0 || !liberaDanificado()) return;
    // Deletion asks no confirmation; responde refills the table.
    responde(removejogador(*e_, {selecoes_, atual()}, vaga));
}

void TelaEditor::transfereJogador() {
    const int vaga = vagaAtual();
    // Transfers exist only between clubs.
    if (selecoes_ || atual() < 0 || vaga < 0 || !liberaDanificado()) return;
    DialogoTransferir d(*e_, atual(), vaga, this);
    if (d.exec() == QDialog::Accepted) encheJogadores();
}

void TelaEditor::menuJogador(const QPoint& p) {
    QMenu m(this);
    m.addAction("Adicionar jogador", this, &TelaEditor::adicionaJogador);
    const bool temjogador = vagaAtual() >= 0;
    // Edit, delete and transfer are disabled when no player row is selected. The point arrives in
    // viewport coordinates, hence the mapToGlobal.
    m.addAction("Editar Jogador", this, &TelaEditor::editaJogador)->setEnabled(temjogador);
    m.addAction("Deletar Jogador", this, &TelaEditor::deletaJogador)->setEnabled(temjogador);
    if (!selecoes_) m.addAction("Transferir jogador", this, &TelaEditor::transfereJogador)->setEnabled(temjogador);
    m.exec(jogadores_->viewport()->mapToGlobal(p));
}

void TelaEditor::keyPressEvent(QKeyEvent* ev) {
    const int k = ev->key();
    const int i = atual();
    // F1 adds a player wherever it reaches the window. Keys filtered on the two tables are handled
    // in eventFilter first.
    if (k == Qt::Key_F1) return adicionaJogador();
    if (k == Qt::Key_F2) {
        // F2 writes only the selected club's file, never a national team's, and names the file in
        // the status line.
        if (!selecoes_ && i >= 0 && liberaDanificado()) {
            const Resposta r = salvaclube(*e_, i);
            if (!r.ok) avisoeditor(this, qsutf8(r.erro));
            else status_->setText("Gravado: teams/" + QString::fromStdString(e_->clubes[static_cast<size_t>(i)].arquivo) + ".q12");
        }
        return;
    }
    QWidget::keyPressEvent(ev);
}

bool TelaEditor::eventFilter(QObject* o, QEvent* ev) {
    // Drags over "Seleções" are accepted only from the players table in club mode. Returning true
    // keeps the button from handling them.
    if (o == botaoSelecoes_ && (ev->type() == QEvent::DragEnter || ev->type() == QEvent::DragMove)) {
        auto* d = static_cast<QDragMoveEvent*>(ev);
        if (!selecoes_ && d->source() == jogadores_) d->acceptProposedAction();
        else d->ignore();
        return true;
    }
    if (o == botaoSelecoes_ && ev->type() == QEvent::Drop) {
        auto* d = static_cast<QDropEvent*>(ev);
        if (!selecoes_ && d->source() == jogadores_) {
            d->acceptProposedAction();
            // The drop acts on the selected player row rather than reading the drag's data.
            convocaAtual();
        }
        return true;
    }
    // These keys act only in club mode with a club selected.
    if (ev->type() == QEvent::KeyPress && (o == jogadores_ || o == lista_) && !selecoes_ && atual() >= 0) {
        const int k = static_cast<QKeyEvent*>(ev)->key();
        const int i = atual(), vaga = vagaAtual();
        if (o == lista_ && k >= Qt::Key_F5 && k <= Qt::Key_F11) {
            if (!liberaDanificado()) return true;
            // F5 to F11 give shirt colours 0 to 6; F7, for example, sets colour 2.
            const Resposta r = poecorcamisa(*e_, i, k - Qt::Key_F5);
            if (!r.ok) avisoeditor(this, qsutf8(r.erro));
            else status_->setText(QString("Cor da camisa: %1").arg(k - Qt::Key_F5));
            return true;
        }
        if (o == jogadores_ && vaga >= 0 && (k == Qt::Key_F5 || k == Qt::Key_F8 || k == Qt::Key_F9)) {
            if (!liberaDanificado()) return true;
            // On the players table F5 adds a year of age, F8 sets the left side and F9 the right
            // side, and the same player stays selected.
            responde(k == Qt::Key_F5 ? envelhece(*e_, i, vaga) : poelado(*e_, i, vaga, k == Qt::Key_F8 ? kEsquerdo : kDireito),
                     vaga);
            return true;
        }
    }
    // Delete on the players table removes the selected player in either mode.
    if (ev->type() == QEvent::KeyPress && o == jogadores_ && static_cast<QKeyEvent*>(ev)->key() == Qt::Key_Delete) {
        deletaJogador();
        return true;
    }
    if (ev->type() == QEvent::MouseButtonRelease) {
        // Picture labels are tested before the generic panel-label test, because they are panel
        // children too.
        if (o == escudo_ || o == camisa1_ || o == camisa2_) {
            trocaEscudo();
            return true;
        }
        if (qobject_cast<QLabel*>(o) && static_cast<QWidget*>(o)->parentWidget() == painel_) {
            editaTime();
            return true;
        }
    }
    return QWidget::eventFilter(o, ev);
}

}  // namespace q12::ui
