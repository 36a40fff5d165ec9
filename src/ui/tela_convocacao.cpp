/*
 * Builds the call-up dialog of a national team: a grid of filters, a table of search results on
 * the left and the called-up squad on the right, joined by ">>" and "<<". procurar turns the
 * filters into a FiltroConvocacao, asks buscaconvocaveis for player indices and keeps them in
 * achadosj_, so a result row can be mapped back to its player. adicionar and remover edit lista_,
 * and mostraLista then redraws the squad table, the goalkeeper and outfield counts and the state
 * of "Continuar >>". continuar hands lista_ to confirmaconvocacao and closes the dialog only when
 * that call accepts it.
 */
#include "ui/tela_convocacao.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "competitions/selecoes.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/ui_texto.h"

namespace q12::ui {

TelaConvocacao::TelaConvocacao(int selecao, QWidget* pai) : QDialog(pai), selecao_(selecao) {
    setWindowTitle("Busca de jogadores para convocação");
    setFixedSize(1000, 720);
    auto* v = new QVBoxLayout(this);
    auto* texto = new QLabel(
        "Busque os jogadores e depois clique em \">>\" para adiciona-lo na seleção. Você pode convocar até 20 "
        "jogadores de linha e 3 goleiros",
        this);
    texto->setWordWrap(true);
    v->addWidget(texto);

    auto* filtros = new QGridLayout;
    nome_ = new QLineEdit(this);
    // Every filter combo starts with "Qualquer" at index 0, so its real items begin at index 1;
    // procurar subtracts 1, which turns "Qualquer" into -1 and the first real item into 0.
    auto combo = [this](QStringList itens) {
        auto* c = new QComboBox(this);
        c->addItem("Qualquer");
        c->addItems(itens);
        return c;
    };
    QStringList posicoes, caracts;
    for (int p = 0; p < kNumPosicoes; ++p) posicoes << qsutf8(textoposicao(p));
    for (int k = 0; k < kNumCaracteristicas; ++k) caracts << qsutf8(textocaract(k));
    posicao_ = combo(posicoes);
    caract1_ = combo(caracts);
    caract2_ = combo(caracts);
    forca_ = combo({"1..10", "11..30", "31..50", "51..100"});
    idade_ = combo({"16..25", "26..36", "37>"});
    valor_ = combo({"1 mil => 100 mil", "101 mil => 500 mil", "501 mil => 1 milhão ", "1 milhão => 3 milhões",
                    "3 milhões => 5 milhões", "5 milhões => 10 milhões", "mais 10 milhões"});
    estrelas_ = new QCheckBox("Só mostrar estrelas", this);
    auto* procurar = new QPushButton("Procurar", this);
    const std::pair<const char*, QWidget*> campos[] = {{"Nome:", nome_},           {"Posição:", posicao_},
                                                       {"Característica 1:", caract1_}, {"Característica 2:", caract2_},
                                                       {"Força:", forca_},         {"Idade:", idade_},
                                                       {"Valor:", valor_}};
    // Seven label and widget pairs go into a four-pair-wide grid: field k sits on row k/4 with its
    // label in column (k%4)*2. For example, k=5 ("Idade:") lands on row 1, label in column 2 and
    // combo in column 3. Rows 0 and 1 are filled, which leaves row 2 for the checkbox and
    // "Procurar".
    int k = 0;
    for (const auto& [rotulo, w] : campos) {
        filtros->addWidget(new QLabel(rotulo, this), k / 4, (k % 4) * 2);
        filtros->addWidget(w, k / 4, (k % 4) * 2 + 1);
        ++k;
    }
    filtros->addWidget(estrelas_, 2, 0, 1, 2);
    filtros->addWidget(procurar, 2, 2);
    v->addLayout(filtros);

    // Both tables are built the same way: read-only, one whole row selectable at a time, and a
    // seventh column holding the star mark. The name column stretches.
    auto tabela = [this] {
        auto* t = new QTableWidget(0, 7, this);
        t->setHorizontalHeaderLabels({"Nome", "Clube", "Pos", "Força", "Idade", "Lado", ""});
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->verticalHeader()->hide();
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        return t;
    };
    auto* meio = new QHBoxLayout;
    achados_ = tabela();
    convocados_ = tabela();
    auto* botoes = new QVBoxLayout;
    auto* mais = new QPushButton(">>", this);
    auto* menos = new QPushButton("<<", this);
    botoes->addStretch();
    botoes->addWidget(mais);
    botoes->addWidget(menos);
    botoes->addStretch();
    auto* direita = new QVBoxLayout;
    direita->addWidget(new QLabel("Seleção convocada:", this));
    direita->addWidget(convocados_, 1);
    goleiros_ = new QLabel(this);
    linha_ = new QLabel(this);
    direita->addWidget(goleiros_);
    direita->addWidget(linha_);
    meio->addWidget(achados_, 1);
    meio->addLayout(botoes);
    meio->addLayout(direita, 1);
    v->addLayout(meio, 1);
    continuar_ = new QPushButton("Continuar >>", this);
    v->addWidget(continuar_, 0, Qt::AlignRight);

    connect(procurar, &QPushButton::clicked, this, &TelaConvocacao::procurar);
    connect(mais, &QPushButton::clicked, this, &TelaConvocacao::adicionar);
    connect(menos, &QPushButton::clicked, this, &TelaConvocacao::remover);
    connect(continuar_, &QPushButton::clicked, this, &TelaConvocacao::continuar);
    // Runs once at construction so the counts and the Continuar button already reflect the empty
    // squad.
    mostraLista();
}

// Rebuilds every row in the order of `jogadores`, so row r shows jogadores[r]; adicionar and
// remover rely on this mapping. The player index is used unchecked, while a club index outside the
// club list (for example -1) shows "-".
void TelaConvocacao::preenche(QTableWidget* t, const std::vector<int32_t>& jogadores) {
    const Carreira& c = carreira();
    t->setRowCount(0);
    for (const int32_t i : jogadores) {
        const jogador_& j = c.jogadores[static_cast<size_t>(i)];
        const int r = t->rowCount();
        t->insertRow(r);
        const QString clube = j.clube >= 0 && static_cast<size_t>(j.clube) < c.clubes.size()
                                  ? qs(c.clubes[static_cast<size_t>(j.clube)].nome)
                                  : QString("-");
        const QStringList cels = {qs(j.nome), clube, qsutf8(letraposicao(j.posicao)), QString::number(j.forca),
                                  QString::number(j.idade), qsutf8(letralado(j.lado)), j.estrela ? "*" : ""};
        for (int k = 0; k < cels.size(); ++k) t->setItem(r, k, new QTableWidgetItem(cels[k]));
    }
}

void TelaConvocacao::procurar() {
    FiltroConvocacao f;
    f.nome = nome_->text().toStdString();
    f.posicao = posicao_->currentIndex() - 1;
    f.caract1 = caract1_->currentIndex() - 1;
    f.caract2 = caract2_->currentIndex() - 1;
    f.forca = forca_->currentIndex() - 1;
    f.idade = idade_->currentIndex() - 1;
    f.valor = valor_->currentIndex() - 1;
    f.estrelas = estrelas_->isChecked();
    // Replaces the previous results wholesale, so any selected row in achados_ now refers to the
    // new list.
    achadosj_ = buscaconvocaveis(selecao_, f);
    preenche(achados_, achadosj_);
}

void TelaConvocacao::mostraLista() {
    preenche(convocados_, lista_);
    int g = 0;
    // Each goalkeeper adds 1 (the bool converts to int). The outfield count is the total minus
    // that, e.g. 18 called up with 3 goalkeepers shows 15 outfield players.
    for (const int32_t j : lista_) g += carreira().jogadores[static_cast<size_t>(j)].posicao == kGoleiro;
    goleiros_->setText(QString("Goleiros: %1").arg(g));
    linha_->setText(QString("Jogadores de linha: %1").arg(static_cast<int>(lista_.size()) - g));
    continuar_->setEnabled(convocacaocompleta(lista_));
}

bool TelaConvocacao::adicionar() {
    const int r = achados_->currentRow();
    // A missing selection (currentRow returns -1) or a row beyond the results does nothing;
    // podeconvocar then decides whether the player may join the list.
    if (r < 0 || static_cast<size_t>(r) >= achadosj_.size()) return false;
    const int32_t j = achadosj_[static_cast<size_t>(r)];
    if (!podeconvocar(lista_, j)) return false;
    lista_.push_back(j);
    mostraLista();
    return true;
}

bool TelaConvocacao::remover() {
    const int r = convocados_->currentRow();
    if (r < 0 || static_cast<size_t>(r) >= lista_.size()) return false;
    // Erasing by row index is valid because convocados_ rows mirror lista_ in order.
    lista_.erase(lista_.begin() + r);
    mostraLista();
    return true;
}

bool TelaConvocacao::continuar() {
    // When confirmaconvocacao refuses the list, the dialog stays open and lista_ is unchanged.
    if (!confirmaconvocacao(selecao_, lista_)) return false;
    accept();
    return true;
}

}  // namespace q12::ui
