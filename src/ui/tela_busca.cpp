/*
 * Builds the player search dialog: a grid of filters over a sortable player table. Every filter
 * change calls `procura`, which turns the widgets into a `FiltroBusca` through `filtro` and hands
 * the result of `buscajogadores` to the model. It keeps the selected player selected when he is
 * still found. A double click emits `abreClube` with the player's club and index.
 */
#include "ui/tela_busca.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "data/ajudantes.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

template <size_t N>
void enchefaixas(QComboBox* c, const std::array<faixabusca_, N>& faixas) {
    for (const faixabusca_& f : faixas) c->addItem(qsutf8(f.texto));
    // The preset index is N - 1, so the combo starts on its last range with no filtering.
    c->setCurrentIndex(static_cast<int>(N) - 1);  // "Qualquer"
}

// Countries sorted by name, "Qualquer" (-1) first when asked.
void enchepaises(QComboBox* c, const std::set<int>& codigos, bool qualquer) {
    std::vector<std::pair<std::string, int>> v;
    // Names are sorted by a key built from their code-page form, and equal keys fall back to the
    // country code, because the pairs sort by key first.
    for (int p : codigos) v.emplace_back(chaveordem1252(utf8_para_cp1252(nomepais(p))), p);
    std::sort(v.begin(), v.end());
    // The "Qualquer" entry carries -1, which the filter reads as no restriction.
    if (qualquer) c->addItem("Qualquer", -1);
    for (const auto& [chave, p] : v) c->addItem(qsutf8(nomepais(p)), p);
}

}  // namespace

TelaBusca::TelaBusca(QWidget* pai) : QDialog(pai) {
    setWindowTitle("Procurar jogador");
    resize(1000, 700);
    const Carreira& c = carreira();

    posicao_ = new QComboBox(this);
    posicao_->addItem("Qualquer", -1);
    for (int p = 0; p < kNumPosicoes; ++p) posicao_->addItem(qsutf8(textoposicao(p)), p);
    forca_ = new QComboBox(this);
    enchefaixas(forca_, kFaixasForca);
    idade_ = new QComboBox(this);
    enchefaixas(idade_, kFaixasIdade);
    valor_ = new QComboBox(this);
    enchefaixas(valor_, kFaixasValor);
    std::set<int> nacoes;
    // Only codes below kPersonalizado that have a country name are offered.
    for (int p = 0; p < kPersonalizado; ++p)
        if (!nomepais(p).empty()) nacoes.insert(p);
    nacionalidade_ = new QComboBox(this);
    enchepaises(nacionalidade_, nacoes, true);
    caract1_ = new QComboBox(this);
    caract2_ = new QComboBox(this);
    for (QComboBox* k : {caract1_, caract2_}) {
        k->addItem("Qualquer", -1);
        for (int x = 0; x < kNumCaracteristicas; ++x) k->addItem(qsutf8(textocaract(x)), x);
    }
    lado_ = new QComboBox(this);
    lado_->addItem("Qualquer", -1);
    lado_->addItem("Direito", kDireito);
    lado_->addItem("Esquerdo", kEsquerdo);
    nome_ = new QLineEdit(this);
    nome_->setMaxLength(20);
    nome_->setPlaceholderText("(deixe em branco para qualquer)");
    // The countries whose clubs are searched.
    std::set<int> ligas;
    // Only the first nclubes + nextras clubs supply league countries, capped at the size of the
    // club list.
    const int n = std::min<int>(c.estado.nclubes + c.estado.nextras, static_cast<int>(c.clubes.size()));
    for (int k = 0; k < n; ++k) ligas.insert(c.clubes[static_cast<size_t>(k)].pais);
    sopais_ = new QCheckBox("Só mostrar jogadores atuando no(a):", this);
    pais_ = new QComboBox(this);
    enchepaises(pais_, ligas, false);
    const int proprio = c.estado.clubeatual;
    if (proprio >= 0 && proprio < static_cast<int>(c.clubes.size()))
        pais_->setCurrentIndex(std::max(0, pais_->findData(c.clubes[static_cast<size_t>(proprio)].pais)));
    // The country box stays disabled until its checkbox is ticked, and `filtro` ignores it while
    // the box is unticked.
    pais_->setEnabled(false);
    sovenda_ = new QCheckBox("Só mostrar jogadores à venda", this);
    soestrela_ = new QCheckBox("Só mostrar jogadores com estrela", this);
    soemprestimo_ = new QCheckBox("Só mostrar disponíveis para empréstimo", this);

    auto* filtros = new QGroupBox("Filtros", this);
    auto* g = new QGridLayout(filtros);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(6);
    // Labels go in even grid columns and widgets in odd ones, so row r, column k occupies grid
    // columns 2k and 2k+1; the stretch on 1, 3 and 5 widens only the widgets.
    auto campo = [&](int linha, int coluna, const QString& rotulo, QWidget* w) {
        g->addWidget(new QLabel(rotulo, filtros), linha, coluna * 2);
        g->addWidget(w, linha, coluna * 2 + 1);
    };
    campo(0, 0, "Posição:", posicao_);
    campo(0, 1, "Força:", forca_);
    campo(0, 2, "Idade:", idade_);
    campo(1, 0, "Valor:", valor_);
    campo(1, 1, "Nacionalidade:", nacionalidade_);
    campo(1, 2, "Lado:", lado_);
    campo(2, 0, "Característica 1:", caract1_);
    campo(2, 1, "Característica 2:", caract2_);
    campo(2, 2, "Nome:", nome_);
    auto* paislinha = new QHBoxLayout;
    paislinha->addWidget(sopais_);
    paislinha->addWidget(pais_, 1);
    g->addLayout(paislinha, 3, 0, 1, 4);
    g->addWidget(sovenda_, 3, 4, 1, 2);
    g->addWidget(soestrela_, 4, 0, 1, 4);
    g->addWidget(soemprestimo_, 4, 4, 1, 2);
    for (int k : {1, 3, 5}) g->setColumnStretch(k, 1);

    modelo_ = new ModeloJogadores(this);
    using M = ModeloJogadores;
    // The salary column is left out of the search table.
    tabela_ = tabelajogadores(modelo_, {M::kNome, M::kPosicao, M::kIdade, M::kForca, M::kCaract, M::kLado,
                                        M::kNacionalidade, M::kClube, M::kValor, M::kSituacao},
                              this);
    tabela_->setToolTip("Clique duas vezes num jogador para ver o clube dele");
    resultado_ = new QLabel(this);
    resultado_->setObjectName("resultado");
    QFont fr = resultado_->font();
    fr.setBold(true);
    resultado_->setFont(fr);
    auto* fechar = new QPushButton("Fechar", this);
    // Turning off auto-default keeps Enter from pressing "Fechar" and closing the dialog.
    fechar->setAutoDefault(false);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(resultado_, 1);
    baixo->addWidget(new QLabel("Clique duas vezes num jogador para ver o clube dele.", this));
    baixo->addSpacing(12);
    baixo->addWidget(fechar);

    auto* col = new QVBoxLayout(this);
    col->addWidget(filtros);
    col->addWidget(tabela_, 1);
    col->addLayout(baixo);

    for (QComboBox* k : {posicao_, forca_, idade_, valor_, nacionalidade_, caract1_, caract2_, lado_, pais_})
        connect(k, &QComboBox::currentIndexChanged, this, &TelaBusca::procura);
    for (QCheckBox* k : {sovenda_, soestrela_, soemprestimo_}) connect(k, &QCheckBox::toggled, this, &TelaBusca::procura);
    // Ticking or unticking the country filter both enables the box and reruns the search, since
    // the filter result changes either way.
    connect(sopais_, &QCheckBox::toggled, this, [this](bool s) {
        pais_->setEnabled(s);
        procura();
    });
    connect(nome_, &QLineEdit::textChanged, this, &TelaBusca::procura);
    connect(tabela_, &QTableView::doubleClicked, this, [this] {
        const int p = jogadorselecionado(tabela_);
        // Only a valid player index (above 0) emits, with his club index and the player.
        if (p > 0) emit abreClube(carreira().jogadores[static_cast<size_t>(p)].clube, p);
    });
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    // The initial search fills the table with the default filters before the dialog is shown.
    procura();
}

FiltroBusca TelaBusca::filtro() const {
    FiltroBusca f;
    f.posicao = posicao_->currentData().toInt();
    // The combo's index is the range chosen; an empty combo's -1 becomes 0 to fit the unsigned
    // parameter.
    f.poeforca(static_cast<size_t>(std::max(forca_->currentIndex(), 0)));
    f.poeidade(static_cast<size_t>(std::max(idade_->currentIndex(), 0)));
    f.poevalor(static_cast<size_t>(std::max(valor_->currentIndex(), 0)));
    f.nacionalidade = nacionalidade_->currentData().toInt();
    f.caract1 = caract1_->currentData().toInt();
    f.caract2 = caract2_->currentData().toInt();
    f.lado = lado_->currentData().toInt();
    // The typed name is trimmed and converted to the code page used by the search.
    f.nome = para1252(nome_->text().trimmed());
    // -1 means any country; a real country is set only when the box is ticked and has an entry
    // selected.
    f.pais = sopais_->isChecked() && pais_->currentIndex() >= 0 ? pais_->currentData().toInt() : -1;
    f.avenda = sovenda_->isChecked();
    f.estrela = soestrela_->isChecked();
    f.emprestimo = soemprestimo_->isChecked();
    return f;
}

void TelaBusca::procura() {
    // The selection is read before the reset, because `mostra` resets the model and clears it.
    const int antes = jogadorselecionado(tabela_);
    modelo_->mostra(buscajogadores(filtro()));
    const int n = modelo_->rowCount();
    resultado_->setText(n == 0 ? QString("Nenhum jogador encontrado")
                               : qsutf8(quantidade(n, "jogador encontrado", "jogadores encontrados")));
    // The previous player is selected again only when the new results still contain him.
    if (antes > 0) selecionajogador(tabela_, antes);
}

}  // namespace q12::ui
