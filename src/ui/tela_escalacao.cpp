/*
 * Builds the line-up screen for one club: a squad grid, a pitch with 18 shirts, formation
 * templates, tactics pickers and contract and retirement actions. Every edit goes through the
 * working line-up in camisas_, which holds a player index (0 for empty) and, for the first 11, a
 * position code. After each change atualizaCampo pushes it to the pitch and re-marks the grid.
 * Tactics, captain, free-kick taker and kit are written straight into the club record as they
 * change. jogar hands the line-up to confirma_escalacao, and administrar can save it before
 * returning to the hub.
 */
#include "ui/tela_escalacao.h"

#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QVBoxLayout>

#include "club/ciclovida.h"
#include "club/contratos.h"
#include "data/ajudantes.h"
#include "data/elencos.h"
#include "data/aleatorio.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/opcoes.h"
#include "match/tabelas.h"
#include "ui/dialogo_contrato.h"
#include "ui/dialogos_ciclovida.h"
#include "ui/menu_elenco.h"
#include "ui/tela_opcoes.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {
// Unchecked index into the career's player table; callers check with valido first.
jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
// Index 0 is never a player: the shirt arrays use 0 for an empty shirt, and jogadorDaLinha returns
// 0 for a missing row.
bool valido(int p) { return p > 0 && static_cast<size_t>(p) < carreira().jogadores.size(); }
// A zero end date counts as no contract end, so it is never expired.
bool contratoexpirado(int p) { return J(p).fimcontrato > 0 && J(p).fimcontrato < carreira().hoje; }

// A starter made to play while worn out complains to the manager. The inbox
// is not part of the game yet, so the screen shows his message at once.
QString reclamacao(int p) {
    static const char* const textos[] = {
        "Estou sendo submetido à um esforço excessivo. Esta situação está me deixando descontente com a sua "
        "comissão técnica. Gostaria de ser poupado por 1 ou mais jogos.",
        "Eu não sou burro de carga! Você está me escalando sem eu ter condições físicas ideais, este excesso de "
        "jogos está me deixando descontente. Gostaria de ser poupado por 1 ou mais jogos."};
    // One of the two texts is picked through random(2) and placed under a header naming the
    // player.
    return "Jogador: " + qs(J(p).nome) + " - Reclamação\n" + QString::fromUtf8(textos[random(2)]);
}
// The grid's own contract words, or the days left when under a month.
QString situacaocontrato(const jogador_& j) {
    const tdata hoje = carreira().hoje;
    const QString t = qsutf8(textogradecontrato(j, hoje));
    if (!t.isEmpty()) return t;
    if (contratoemfim(j, hoje)) return QString("Contrato termina em %1 dias").arg(diasdecontrato(j, hoje));
    // The market's marks, so that a listed player shows on the grid too.
    if (j.avenda) return "À venda";
    if (j.emprestimo == 1) return "Para empréstimo";
    if (j.emprestimo == 2) return "Emprestado";
    return {};
}
// The stored colour has red in the low byte, then green, then blue; 0x0000FF gives pure red and
// 0xFF0000 pure blue.
QColor cor(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
}  // namespace

// Rows are dragged out as players and shirts are dropped back in; cells can't be edited, and one
// whole row is selected at a time.
ListaElenco::ListaElenco(QWidget* pai) : QTableWidget(pai) {
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setVisible(false);
}

// Each cell stores the player index under Qt::UserRole; a row with no item, such as -1 when
// nothing is current, gives 0.
int ListaElenco::jogadorDaLinha(int linha) const {
    const auto* it = item(linha, 0);
    return it ? it->data(Qt::UserRole).toInt() : 0;
}

// The drag carries only the player index, written as decimal text under kMimeJogador; empty rows
// start no drag.
void ListaElenco::startDrag(Qt::DropActions) {
    const int p = jogadorDaLinha(currentRow());
    if (p <= 0) return;
    auto* d = new QDrag(this);
    auto* m = new QMimeData;
    m->setData(kMimeJogador, QByteArray::number(p));
    d->setMimeData(m);
    d->exec(Qt::MoveAction);
}

// Only a shirt dragged off the pitch is accepted here, so the list's own rows can't be dropped
// back onto it.
void ListaElenco::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasFormat(kMimeCamisa)) e->acceptProposedAction();
}
void ListaElenco::dragMoveEvent(QDragMoveEvent* e) {
    if (e->mimeData()->hasFormat(kMimeCamisa)) e->acceptProposedAction();
}
void ListaElenco::dropEvent(QDropEvent* e) {
    if (!e->mimeData()->hasFormat(kMimeCamisa)) return;
    // The shirt number travels as text; the screen empties that shirt when it hears
    // camisaDevolvida.
    emit camisaDevolvida(e->mimeData()->data(kMimeCamisa).toInt());
    e->acceptProposedAction();
}

TelaEscalacao::TelaEscalacao(int clube, int tipo, QWidget* pai) : QWidget(pai), clube_(clube), tipo_(tipo) {
    const auto& cl = carreira().clubes[static_cast<size_t>(clube)];
    setWindowTitle("Escalação - " + qs(cl.nome));
    resize(1024, 768);

    lista_ = new ListaElenco(this);
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista_->setTextElideMode(Qt::ElideRight);
    lista_->setWordWrap(false);
    QFont fl = lista_->font();
    // The grid's font is capped at 8.5 points and never enlarged.
    fl.setPointSizeF(std::min(fl.pointSizeF(), 8.5));
    lista_->setFont(fl);
    // Rows as tall as the text needs: a whole squad in sight.
    lista_->verticalHeader()->setDefaultSectionSize(QFontMetrics(fl).height() + 6);
    lista_->horizontalHeader()->setMinimumSectionSize(18);
    lista_->horizontalHeader()->setStretchLastSection(true);
    lista_->horizontalHeader()->setDefaultSectionSize(40);
    campo_ = new Campo(this);
    formacoes_ = new QListWidget(this);
    // Row r of the list is formation r + 1, because formation numbers start at 1.
    for (int f = 1; f <= kFormacoes; ++f) formacoes_->addItem(formacao(f).nome);
    formacoes_->setFixedSize(130, 150);

    estilo_ = new QComboBox(this);
    estilo_->addItems(qslista(kEstilos));
    marcacao_ = new QComboBox(this);
    marcacao_->addItems(qslista(kMarcacoes));
    foco_ = new QComboBox(this);
    foco_->addItems(qslista(kFocos));
    capitao_ = new QComboBox(this);
    batedor_ = new QComboBox(this);
    salvar_ = new QCheckBox(" Salvar escalação", this);
    salvar_->setChecked(carreira().estado.opescalacao);
    disponiveis_ = new QLabel(this);
    disponiveis_->setWordWrap(true);
    contratos_ = new QLabel(this);
    contratos_->setWordWrap(true);
    contratos_->setObjectName("contratos");
    contrato_ = new QPushButton("Propor contrato", this);
    contrato_->setToolTip("Propor um novo contrato ao jogador selecionado na lista");
    aposentar_ = new QPushButton("Aposentar jogador", this);
    aposentar_->setToolTip("Aposentar o jogador selecionado e promover um jovem dos juniores");
    jogar_ = new QPushButton("Jogar >>", this);
    administrar_ = new QPushButton("<< Administrar Time ", this);
    administrar_->setStyleSheet("padding: 4px 2px;");

    auto* titulo = new QLabel(qs(cl.nome), this);
    titulo->setAutoFillBackground(true);
    QPalette pal = titulo->palette();
    // Clubs without colours of their own get a readable pair.
    const bool semcor = cl.corfundo == cl.cortexto;
    pal.setColor(QPalette::Window, semcor ? QColor(20, 60, 120) : cor(cl.corfundo));
    pal.setColor(QPalette::WindowText, semcor ? QColor(Qt::white) : cor(cl.cortexto));
    titulo->setPalette(pal);
    QFont ft = titulo->font();
    ft.setPointSize(13);
    ft.setBold(true);
    titulo->setFont(ft);
    titulo->setAlignment(Qt::AlignCenter);

    // The grid and the pitch side by side; the tactics, kits and buttons in a
    // band under both, so that the grid has the width its columns need.
    auto* painel = new QWidget(this);
    auto* faixa = new QHBoxLayout(painel);
    faixa->setContentsMargins(0, 0, 0, 0);
    faixa->setSpacing(14);
    auto* colformacoes = new QVBoxLayout;
    colformacoes->addWidget(new QLabel("Seleção tática automática", this));
    colformacoes->addWidget(formacoes_);
    colformacoes->addStretch();
    faixa->addLayout(colformacoes);
    auto* form = new QFormLayout;
    form->addRow("Estilo de jogo", estilo_);
    form->addRow("Tipo da marcação", marcacao_);
    form->addRow("Concentrar ataques", foco_);
    form->addRow("Capitão:", capitao_);
    form->addRow("Cobrança faltas:", batedor_);
    auto* colform = new QVBoxLayout;
    colform->addLayout(form);
    colform->addStretch();
    faixa->addLayout(colform);
    auto* kits = new QGridLayout;
    // Kits 1 and 2 share the top grid row and kit 3 sits alone below; the icon is set only when
    // the file exists.
    for (int u = 1; u <= 3; ++u) {
        auto* b = new QPushButton(QString("Uniforme %1").arg(u), this);
        const QString caminho = qsutf8(camisa(clube, u));
        if (!caminho.isEmpty() && QFile::exists(caminho)) b->setIcon(QIcon(caminho));
        connect(b, &QPushButton::clicked, this, [this, u] {
            // The chosen kit goes straight into the club record, and the pitch is redrawn with it
            // at once.
            carreira().clubes[static_cast<size_t>(clube_)].uniforme = u;
            atualizaCampo();
        });
        kits->addWidget(b, (u - 1) / 2, (u - 1) % 2);
    }
    auto* colkits = new QVBoxLayout;
    colkits->addLayout(kits);
    colkits->addWidget(salvar_);
    colkits->addWidget(disponiveis_);
    colkits->addStretch();
    faixa->addLayout(colkits);
    auto* colbotoes = new QVBoxLayout;
    colbotoes->addWidget(contratos_);
    colbotoes->addWidget(contrato_);
    colbotoes->addWidget(aposentar_);
    colbotoes->addStretch();
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(administrar_);
    botoes->addWidget(jogar_);
    colbotoes->addLayout(botoes);
    faixa->addLayout(colbotoes, 1);

    auto* meio = new QHBoxLayout;
    meio->addWidget(lista_, 1);
    // The pitch keeps its narrowest size: the grid gets the rest.
    meio->addWidget(campo_, 0);
    // A fixed 320-pixel width keeps the pitch from taking any of the grid's extra space.
    campo_->setFixedWidth(320);
    for (QComboBox* cb : {estilo_, marcacao_, foco_, capitao_, batedor_}) {
        cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cb->setMinimumContentsLength(18);
    }
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 6, 8, 6);
    raiz->setSpacing(6);
    raiz->addWidget(titulo);
    raiz->addLayout(meio, 1);
    raiz->addWidget(painel);

    // Both are filled before the connections below exist, so loading the club's stored values
    // doesn't write them back.
    preencheCombos();
    montaLista();

    connect(formacoes_, &QListWidget::currentRowChanged, this, [this](int r) {
        if (r >= 0) escolheFormacao(r + 1);
    });
    // The combo index is stored as-is; preencheCombos clamps it back into range on the way in.
    connect(estilo_, &QComboBox::currentIndexChanged, this,
            [this](int i) { carreira().clubes[static_cast<size_t>(clube_)].estilo = i; });
    connect(marcacao_, &QComboBox::currentIndexChanged, this,
            [this](int i) { carreira().clubes[static_cast<size_t>(clube_)].marcacao = i; });
    connect(foco_, &QComboBox::currentIndexChanged, this,
            [this](int i) { carreira().clubes[static_cast<size_t>(clube_)].foco = i; });
    connect(capitao_, &QComboBox::currentIndexChanged, this, [this](int) {
        // The captain and free-kick taker are kept as player indices taken from the item data, not
        // as combo rows.
        carreira().clubes[static_cast<size_t>(clube_)].capitao = capitao_->currentData().toInt();
    });
    connect(batedor_, &QComboBox::currentIndexChanged, this, [this](int) {
        carreira().clubes[static_cast<size_t>(clube_)].batedor = batedor_->currentData().toInt();
    });
    connect(salvar_, &QCheckBox::toggled, this, [](bool s) {
        carreira().estado.opescalacao = s ? 1 : 0;
        // The choice is kept in the career state and also written to the options store, so it
        // outlasts this screen.
        gravaopcao(kSecaoOpcoes, "opescalacao", s ? "1" : "0");
    });
    connect(campo_, &Campo::jogadorSolto, this, [this](int j, int c) { poeJogador(j, c); });
    connect(campo_, &Campo::camisaSoltaEmCamisa, this, [this](int a, int b) { trocaCamisas(a, b); });
    connect(campo_, &Campo::camisaSoltaEmPonto, this, [this](int a, int c) { mudaCodigo(a, c); });
    connect(lista_, &ListaElenco::camisaDevolvida, this, [this](int c) { tiraCamisa(c); });
    connect(lista_, &ListaElenco::redimensionada, this, [this] { ajustaColunas(); });
    connect(jogar_, &QPushButton::clicked, this, [this] { jogar(); });
    connect(administrar_, &QPushButton::clicked, this, [this] { administrar(); });
    // The hub has no squad list of its own, so contracts are offered here.
    lista_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The row comes from the click position rather than the current row, so a right-click on an
    // unselected row still acts on that player.
    connect(lista_, &QWidget::customContextMenuRequested, this, [this](const QPoint& ponto) {
        const int p = lista_->jogadorDaLinha(lista_->rowAt(ponto.y()));
        if (!valido(p)) return;
        QMenu menu(this);
        QAction* contrato = menu.addAction("Propor contrato");
        contrato->setEnabled(J(p).emprestimo != 2);  // his contract date is the loan's
        menu.addSeparator();
        // The squad entries run their own actions and call depoisDeSair afterwards; only the
        // contract entry is handled here, after exec returns.
        entradaselenco(&menu, p, this, [this] { depoisDeSair(); });
        if (menu.exec(lista_->viewport()->mapToGlobal(ponto)) != contrato) return;
        propoeContrato(p);
    });
    connect(lista_, &QTableWidget::currentCellChanged, this, [this] { atualizaBotaoContrato(); });
    connect(contrato_, &QPushButton::clicked, this, [this] { propoeContrato(lista_->jogadorDaLinha(lista_->currentRow())); });
    connect(aposentar_, &QPushButton::clicked, this, [this] { aposenta(lista_->jogadorDaLinha(lista_->currentRow())); });
    atualizaBotaoContrato();

    // Opens on "4-4-2"; a saved line-up, when kept, takes over.
    formacoes_->blockSignals(true);
    // Signals are blocked so the row change doesn't fill the shirts a second time before
    // escolheFormacao(4) does it.
    formacoes_->setCurrentRow(3);
    formacoes_->blockSignals(false);
    escolheFormacao(4);
    if (carreira().estado.opescalacao) {
        Camisas salvas;
        // The template line-up stays whenever no saved line-up is found for this club and type.
        if (restaura_escalacao(clube_, tipo_, salvas)) {
            camisas_ = salvas;
            atualizaCampo();
        }
    }
}

void TelaEscalacao::propoeContrato(int p) {
    // Only the club's own players can be offered a contract, and not while out on loan (emprestimo
    // 2).
    if (!valido(p) || J(p).clube != clube_ || J(p).emprestimo == 2) return;
    DialogoContrato d(p, this);
    if (d.exec() != QDialog::Accepted) return;
    const int linha = lista_->currentRow();
    montaLista();
    // The row number is restored, not the player, because the rebuilt grid keeps the squad order.
    lista_->setCurrentCell(linha, 1);
    atualizaCampo();
}

void TelaEscalacao::aposenta(int p) {
    // podeAposentar returns an empty string when retirement is allowed and the reason otherwise.
    if (!valido(p) || J(p).clube != clube_ || !podeAposentar(p).empty()) return;
    DialogoAposentadoria d(p, this);
    if (d.exec() != QDialog::Accepted) return;
    // The promoted youth is passed on so that his row becomes the selected one.
    depoisDeSair(d.juvenil());
}

void TelaEscalacao::depoisDeSair(int seleciona) {
    // Shirts held by players who have left the club are emptied one by one, each through
    // tiraCamisa.
    for (int k = 0; k < 18; ++k)
        if (const int a = camisas_.atletas[static_cast<size_t>(k)]; a > 0 && J(a).clube != clube_) tiraCamisa(k);
    for (QComboBox* cb : {capitao_, batedor_}) {
        // With signals blocked, clearing and refilling the combos doesn't write the captain or
        // taker back into the club record.
        cb->blockSignals(true);
        cb->clear();
    }
    preencheCombos();
    for (QComboBox* cb : {capitao_, batedor_}) cb->blockSignals(false);
    const int linha = lista_->currentRow();
    montaLista();
    int nova = linha;
    for (int r = 0; r < lista_->rowCount(); ++r)
        if (seleciona > 0 && lista_->jogadorDaLinha(r) == seleciona) nova = r;
    if (nova >= 0 && nova < lista_->rowCount()) lista_->setCurrentCell(nova, 1);
    atualizaCampo();
    atualizaBotaoContrato();
}

void TelaEscalacao::atualizaBotaoContrato() {
    const int p = lista_->jogadorDaLinha(lista_->currentRow());
    const bool pode = valido(p) && J(p).emprestimo != 2;
    contrato_->setEnabled(pode);
    // The name is cut to 110 pixels so the button keeps its width.
    const QString nome = pode ? contrato_->fontMetrics().elidedText(qs(J(p).nome), Qt::ElideRight, 110) : QString();
    contrato_->setText(pode ? "Propor contrato: " + nome : QString("Propor contrato"));
    // With no valid selection the retire button is disabled, and its tooltip shows the reason.
    const std::string motivo = valido(p) ? podeAposentar(p) : std::string("Escolha um jogador na lista.");
    aposentar_->setEnabled(motivo.empty());
    aposentar_->setToolTip(motivo.empty() ? "Aposentar o jogador selecionado e promover um jovem dos juniores"
                                          : qsutf8(motivo));
}

void TelaEscalacao::preencheCombos() {
    const auto& cl = carreira().clubes[static_cast<size_t>(clube_)];
    // Stored values are clamped to the combo ranges, three entries for style and marking and two
    // for focus.
    estilo_->setCurrentIndex(std::clamp(cl.estilo, 0, 2));
    marcacao_->setCurrentIndex(std::clamp(cl.marcacao, 0, 2));
    foco_->setCurrentIndex(std::clamp(cl.foco, 0, 1));
    const auto& js = carreira().jogadores;
    for (const int32_t i : elenco(clube_)) {
        capitao_->addItem(qs(js[static_cast<size_t>(i)].nome), i);
        batedor_->addItem(qs(js[static_cast<size_t>(i)].nome), i);
    }
    // A captain or taker no longer in the squad gives findData -1, so the first player is shown
    // instead.
    capitao_->setCurrentIndex(std::max(0, capitao_->findData(cl.capitao)));
    batedor_->setCurrentIndex(std::max(0, batedor_->findData(cl.batedor)));
}

void TelaEscalacao::montaLista() {
    // Short headers so that every column fits beside the pitch; the tooltips
    // say what they are.
    const QStringList cab = {"Pos", "Nome", "Função", "F", "En", "L", "Passe", "G", "Car", "I", "M", "Situação"};
    const QStringList dicas = {"Posição", "Nome", "Função", "Força", "Energia", "Lado", "Valor do passe", "Gols",
                               "Características", "Idade", "Humor", "Situação"};
    // The table is rebuilt from scratch each time: the headers are set again and every row is
    // dropped.
    lista_->setColumnCount(static_cast<int>(cab.size()));
    lista_->setHorizontalHeaderLabels(cab);
    for (int c = 0; c < cab.size(); ++c) lista_->horizontalHeaderItem(c)->setToolTip(dicas[c]);
    lista_->setRowCount(0);
    const auto& js = carreira().jogadores;
    Disponiveis n{};
    // n receives five per-position counts, shown after the total as G, L, Z, M and A.
    const int total = conta_disponiveis(clube_, tipo_, &n);
    for (const int32_t i : elenco(clube_)) {
        const auto& j = js[static_cast<size_t>(i)];
        const int r = lista_->rowCount();
        lista_->insertRow(r);
        const QString motivo = qsutf8(motivoindisponivel(static_cast<int>(i), clube_, tipo_));
        const QStringList vals = {
            qsutf8(letraposicao(j.posicao)), qs(j.nome), qsutf8(textofuncao(j.posicao, j.funcao)),
            QString::number(j.forca), QString("%1%").arg(j.energia), qsutf8(letralado(j.lado)),
            qsutf8(textodinheiro(unidades(j.passe))), QString::number(j.gols),
            qsutf8(textocaracts(j.caract1, j.caract2)), QString::number(j.idade), QString::number(j.humor),
            motivo.isEmpty() ? situacaocontrato(j) : motivo};
        // Contracts ending within 30 days or ended: the player's row is marked.
        const bool emfim = contratoemfim(j, carreira().hoje);
        // Only rows with an ending contract get the detailed contract tooltip; it replaces the
        // cell's own text.
        const QString dica = emfim ? qsutf8(textodetalhecontrato(j, carreira().hoje)) : QString();
        for (int c = 0; c < vals.size(); ++c) {
            auto* it = new QTableWidgetItem(vals[c]);
            // Every cell, not just the first, carries the player index and the contract flag, so
            // any clicked column finds the player.
            it->setData(Qt::UserRole, static_cast<int>(i));
            it->setData(kPapelContrato, emfim);
            it->setToolTip(vals[c]);
            if (emfim) {
                it->setBackground(QColor(255, 236, 179));
                it->setToolTip(dica);
            } else {
                // The background colour depends on the row number as well as the position.
                it->setBackground(fundolinhaelenco(j.posicao, r));
            }

            // Red bars him; amber (an expired contract) only warns.
            if (!motivo.isEmpty())
                it->setForeground(disponivel(static_cast<int>(i), clube_, tipo_) ? QColor(175, 105, 0) : QColor(170, 40, 40));
            lista_->setItem(r, c, it);
        }
    }
    // Marks and column widths are applied after all rows exist, since both read the finished grid.
    marcaEscalados();
    ajustaColunas();
    disponiveis_->setText(QString("Disponíveis: %1\nG %2  L %3  Z %4  M %5  A %6")
                              .arg(total).arg(n[0]).arg(n[1]).arg(n[2]).arg(n[3]).arg(n[4]));
}

// The first column shows the position letter plus a mark: ● and bold for shirts 0–10 (starter), ○
// for shirts 11–17 (reserve).
void TelaEscalacao::marcaEscalados() {
    const auto& a = camisas_.atletas;
    for (int r = 0; r < lista_->rowCount(); ++r) {
        QTableWidgetItem* it = lista_->item(r, 0);
        if (!it) continue;
        const int p = it->data(Qt::UserRole).toInt();
        const auto pos = std::find(a.begin(), a.end(), p);
        const int camisa = p <= 0 || pos == a.end() ? -1 : static_cast<int>(pos - a.begin());
        const int papel = camisa < 0 ? 0 : camisa < 11 ? 1 : 2;
        // Only the first word is kept, so calling this again replaces the old mark instead of
        // adding another.
        const QString letra = it->text().section(' ', 0, 0);
        it->setText(papel == 1 ? letra + " ●" : papel == 2 ? letra + " ○" : letra);
        // The role is also stored as 0, 1 or 2 under kPapelEscalado, and the tooltip it sets
        // replaces the first column's contract tooltip.
        it->setData(kPapelEscalado, papel);
        it->setToolTip(papel == 1 ? "Titular" : papel == 2 ? "Reserva" : QString());
        QFont f = it->font();
        f.setBold(papel == 1);
        it->setFont(f);
    }
}

void TelaEscalacao::ajustaColunas() {
    // Every column as wide as its texts; the situation takes what is left.
    // Only a grid too narrow for that (a small window) makes the longest
    // texts give way, names last (their tooltips have them whole).
    lista_->resizeColumnsToContents();
    int soma = 0;
    for (int c = 0; c < lista_->columnCount(); ++c) soma += lista_->columnWidth(c);
    const int livre = lista_->viewport()->width();
    // Columns give way in this order: situation, characteristics, function, then name. Each keeps
    // at least 40 pixels. Example: widths summing to 900 in 800 pixels, situation 120 wide, loses
    // 80 and becomes 40; characteristics at 90 then loses the remaining 20.
    for (const int c : {lista_->columnCount() - 1, 8, 2, 1}) {
        if (soma <= livre || c < 0 || c >= lista_->columnCount()) break;
        const int corte = std::min(soma - livre, lista_->columnWidth(c) - 40);
        // A column already at 40 pixels or less gives nothing, and the next one is tried.
        if (corte <= 0) continue;
        lista_->setColumnWidth(c, lista_->columnWidth(c) - corte);
        soma -= corte;
    }
}

void ListaElenco::resizeEvent(QResizeEvent* e) {
    // The signal comes after the base resize, so ajustaColunas reads the new viewport width.
    QTableWidget::resizeEvent(e);
    emit redimensionada();
}

void TelaEscalacao::atualizaCampo() {
    // The list shows the template in use, none after a move of one's own.
    const int f = formacaodascamisas(camisas_);
    // Blocking signals keeps the list change from calling escolheFormacao and overwriting a
    // hand-made line-up.
    formacoes_->blockSignals(true);
    formacoes_->setCurrentRow(f - 1);
    if (f == 0) formacoes_->clearSelection();
    formacoes_->blockSignals(false);
    std::array<CamisaCampo, 18> c{};
    for (int i = 0; i < 18; ++i) {
        c[static_cast<size_t>(i)].jogador = camisas_.atletas[static_cast<size_t>(i)];
        // Position codes exist only for the 11 starting shirts; reserves carry just the player.
        if (i < 11) c[static_cast<size_t>(i)].codigo = camisas_.codigos[static_cast<size_t>(i)];
    }
    campo_->poeCamisas(c);
    marcaEscalados();
    const auto& cl = carreira().clubes[static_cast<size_t>(clube_)];
    const QString caminho = qsutf8(camisa(clube_, cl.uniforme));
    const bool semcor = cl.corfundo == cl.cortexto;
    // A club without a colour pair gets black on white for the shirt, unlike the blue title band.
    campo_->poeUniforme(caminho.isEmpty() ? QPixmap() : QPixmap(caminho), semcor ? QColor(Qt::white) : cor(cl.corfundo),
                        semcor ? QColor(Qt::black) : cor(cl.cortexto));
    // Starters whose contract ran out may play, at a cost the screen names.
    QStringList expirados;
    // Only the first kLugares shirts are checked for expired contracts.
    for (int i = 0; i < kLugares; ++i) {
        const int p = camisas_.atletas[static_cast<size_t>(i)];
        if (valido(p) && contratoexpirado(p)) expirados << qs(J(p).nome);
    }
    contratos_->setText(expirados.isEmpty()
                            ? QString()
                            : "Contrato expirado: " + expirados.join(", ") + " (perde 10 de energia ao jogar)");
    contratos_->setVisible(!expirados.isEmpty());
}

void TelaEscalacao::avisa(const QString& texto) {
    // The last message is kept in mensagem_ even when silencioso_ stops the dialog from showing.
    mensagem_ = texto;
    if (!silencioso_) QMessageBox::information(this, "Quadrela 2012", texto);
}

void TelaEscalacao::escolheFormacao(int numero) {
    // A template replaces the whole line-up, reserves and codes included, with whatever
    // preenche_camisas picks.
    camisas_ = preenche_camisas(clube_, numero, tipo_);
    atualizaCampo();
}

bool TelaEscalacao::poeJogador(int jogador, int camisa) {
    if (camisa < 0 || camisa >= 18 || !valido(jogador)) return false;
    // An expired contract is marked on the list but does not bar him.
    const std::string motivo = motivoindisponivel(jogador, clube_, tipo_);
    if (!disponivel(jogador, clube_, tipo_)) {
        avisa(qs(J(jogador).nome) + ": " + qsutf8(motivo));
        return false;
    }
    // A player already on a shirt swaps with whoever held the target.
    auto& a = camisas_.atletas;
    const auto it = std::find(a.begin(), a.end(), jogador);
    // The player's old shirt takes the target's previous holder, possibly 0. Example: player 7 on
    // shirt 2 dropped on shirt 5, held by 12, leaves shirt 2 with 12 and shirt 5 with 7. A player
    // who held no shirt just pushes the holder out.
    if (it != a.end()) *it = a[static_cast<size_t>(camisa)];
    a[static_cast<size_t>(camisa)] = jogador;
    atualizaCampo();
    return true;
}

bool TelaEscalacao::trocaCamisas(int x, int y) {
    if (x < 0 || y < 0 || x >= 18 || y >= 18 || x == y) return false;
    // Only the players swap; each shirt keeps its position code.
    std::swap(camisas_.atletas[static_cast<size_t>(x)], camisas_.atletas[static_cast<size_t>(y)]);
    atualizaCampo();
    return true;
}

bool TelaEscalacao::mudaCodigo(int camisa, int codigo) {
    // The keeper's shirt stays at code 1, and no other shirt takes it.
    if (camisa < 1 || camisa > 10 || !codigovalido(codigo) || codigo == 1) return false;
    camisas_.codigos[static_cast<size_t>(camisa)] = codigo;
    atualizaCampo();
    return true;
}

void TelaEscalacao::tiraCamisa(int camisa) {
    if (camisa < 0 || camisa >= 18) return;
    // 0 empties the shirt; the player shows as unlisted on the next marking.
    camisas_.atletas[static_cast<size_t>(camisa)] = 0;
    atualizaCampo();
}

int TelaEscalacao::jogar() {
    const Confirmacao r = confirma_escalacao(clube_, camisas_, tipo_);
    // A negative line-up number means it was refused; nothing is emitted and r.erro is shown.
    if (r.escalacao < 0) {
        avisa(qsutf8(r.erro));
        return -1;
    }
    // The grid is rebuilt from the career data after confirmation.
    montaLista();
    QStringList queixas;
    // Each worn-out starter adds one complaint, and all of them appear in a single message.
    for (int p : r.cansados) queixas << reclamacao(p);
    if (!queixas.isEmpty()) avisa(queixas.join("\n\n"));
    emit confirmada(r.escalacao);
    return r.escalacao;
}

void TelaEscalacao::administrar() {
    // The line-up is saved only while the save option is checked; the return happens either way.
    if (carreira().estado.opescalacao) salva_escalacao(clube_, camisas_);
    emit voltar();
}

}  // namespace q12::ui
