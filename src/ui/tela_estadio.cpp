/*
 * Builds the stadium dialog, where each of the four sectors gets a price box with up/down arrows,
 * the division's reference price and its capacity, and the expansion dialog that quotes a build
 * and starts it. Both dialogs find the club in carreira() by index and make changes only through
 * poepreco, pedeorcamentocaixas and iniciaobra. After every change TelaEstadio::atualiza rereads
 * the club, so the boxes, arrows and works line show the stored state rather than what was typed.
 * TelaExpansao keeps the last quote and starts it only while temorcamento_ holds; editing any box
 * clears it. A started build emits iniciada, and the stadium then refreshes and emits pago.
 */
#include "ui/tela_estadio.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "club/publico.h"
#include "data/ajudantes.h"
#include "data/datas.h"
#include "data/estado.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

// Both tables are indexed by sector 0..3, in the same order as precos_, capacidades_ and the
// club's precos and capacidades arrays.
const char* const kSetoresNomes[4] = {"Geral", "Arquibancada", "Cadeira", "Camarote"};
const char* const kReferencias[4] = {"Ger.:", "Arq.:", "Cad.:", "Cam.:"};

// Returns null for an index outside carreira().clubes, e.g. -1 or size(); every method below
// either returns early or shows defaults on null.
const clube_* clubede(int c) {
    const auto& cs = carreira().clubes;
    return c >= 0 && c < static_cast<int>(cs.size()) ? &cs[static_cast<size_t>(c)] : nullptr;
}

QString numero(int64_t v) { return qsutf8(formatonumero(v)); }

}  // namespace

TelaEstadio::TelaEstadio(int clube, QWidget* pai) : QDialog(pai), clube_(clube) {
    setWindowTitle("Estádio");
    setFixedSize(640, 420);
    setStyleSheet("QLabel#titulo { font-size: 20px; font-weight: bold; }"
                  "QLabel#cab { font-weight: bold; color: #1c5a2a; }"
                  "QLabel#andamento { color: #a05a00; font-weight: bold; }"
                  "QLabel, QLineEdit { font-size: 14px; }");
    titulo_ = new QLabel(this);
    titulo_->setObjectName("titulo");
    titulo_->setWordWrap(true);
    const q12::clube_* cl = clubede(clube);
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(22);
    const char* cabs[] = {"Setor", "Preço do ingresso", "Referência da divisão", "Capacidade"};
    for (int k = 0; k < 4; ++k) {
        auto* c = new QLabel(QString::fromUtf8(cabs[k]), this);
        c->setObjectName("cab");
        grade->addWidget(c, 0, k);
    }
    for (int i = 0; i < 4; ++i) {
        grade->addWidget(new QLabel(kSetoresNomes[i], this), i + 1, 0);
        auto* e = precos_[static_cast<size_t>(i)] = new QLineEdit(this);
        e->setMaxLength(6);
        e->setFixedWidth(70);
        e->setAlignment(Qt::AlignRight);
        e->setAccessibleName(QString("Preço %1").arg(kSetoresNomes[i]));
        // editingFinished fires on Enter or when focus leaves; i is captured by value, so each box
        // writes only its own sector.
        connect(e, &QLineEdit::editingFinished, this, [this, i] { digitado(i); });
        auto* sobe = sobe_[static_cast<size_t>(i)] = new QToolButton(this);
        auto* desce = desce_[static_cast<size_t>(i)] = new QToolButton(this);
        sobe->setArrowType(Qt::UpArrow);
        desce->setArrowType(Qt::DownArrow);
        connect(sobe, &QToolButton::clicked, this, [this, i] { muda(i, 1); });
        connect(desce, &QToolButton::clicked, this, [this, i] { muda(i, -1); });
        auto* caixa = new QHBoxLayout;
        caixa->setSpacing(2);
        caixa->addWidget(new QLabel("$", this));
        caixa->addWidget(e);
        caixa->addWidget(sobe);
        caixa->addWidget(desce);
        caixa->addStretch();
        grade->addLayout(caixa, i + 1, 1);
        // Without a club the reference column shows $0.
        const int ref = cl ? precoreferencia(cl->divisao, i) : 0;
        grade->addWidget(new QLabel(QString("%1 $%2").arg(kReferencias[i]).arg(ref), this), i + 1, 2);
        capacidades_[static_cast<size_t>(i)] = new QLabel(this);
        capacidades_[static_cast<size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade->addWidget(capacidades_[static_cast<size_t>(i)], i + 1, 3);
    }
    aviso_ = new QLabel(this);
    aviso_->setStyleSheet("color: #b00020; font-weight: bold;");
    aviso_->setWordWrap(true);
    andamento_ = new QLabel(this);
    andamento_->setObjectName("andamento");
    expandir_ = new QPushButton("Expandir estádio", this);
    // A new expansion dialog is made on each click and deletes itself when closed; open() shows it
    // modal without blocking this handler.
    connect(expandir_, &QPushButton::clicked, this, [this] {
        auto* e = new TelaExpansao(clube_, this);
        e->setAttribute(Qt::WA_DeleteOnClose);
        // After a build starts, atualiza finds the open work through obraaberta, so it shows the
        // works line and hides the expand button.
        connect(e, &TelaExpansao::iniciada, this, [this] {
            atualiza();
            emit pago();
        });
        e->open();
    });
    auto* fechar = new QPushButton("Fechar", this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(expandir_);
    botoes->addStretch();
    botoes->addWidget(fechar);
    auto* col = new QVBoxLayout(this);
    col->addWidget(titulo_);
    col->addSpacing(10);
    col->addLayout(grade);
    col->addSpacing(10);
    col->addWidget(aviso_);
    col->addWidget(andamento_);
    col->addStretch();
    col->addLayout(botoes);
    // Fills the title, prices, arrows and capacities before the dialog is first shown.
    atualiza();
}

void TelaEstadio::atualiza() {
    const q12::clube_* cl = clubede(clube_);
    if (!cl) return;
    titulo_->setText(qs(cl->estadio) + " - " + numero(capacidadetotal(clube_)) + " lugares");
    for (int i = 0; i < 4; ++i) {
        // Each box is rewritten from the stored price, so a refused typed value is replaced by the
        // price that was kept.
        precos_[static_cast<size_t>(i)]->setText(QString::number(cl->precos[i]));
        // The arrows hold at the ends of the range.
        sobe_[static_cast<size_t>(i)]->setEnabled(cl->precos[i] < kPrecoMaximo);
        desce_[static_cast<size_t>(i)]->setEnabled(cl->precos[i] > precominimo(i));
        capacidades_[static_cast<size_t>(i)]->setText(numero(cl->capacidades[i]));
    }
    // While a work is open its end date is shown and the expand button is hidden, so a second
    // build can't be requested from here.
    const obra_* w = obraaberta(clube_);
    andamento_->setVisible(w != nullptr);
    if (w) andamento_->setText(QString::fromUtf8(kTextoObraAndamento) + " " + qsutf8(textodata(w->fim)));
    expandir_->setVisible(w == nullptr);
}

void TelaEstadio::digitado(int setor) {
    const q12::clube_* cl = clubede(clube_);
    if (!cl) return;
    // Reads at most 6 digits, matching setMaxLength; empty or non-numeric text gives no value and
    // falls through to the warning.
    const auto v = leinteiro(precos_[static_cast<size_t>(setor)]->text().toStdString(), 6);
    // An unchanged price returns at once, so leaving a box without changing it does not clear a
    // warning already shown.
    if (v && *v == cl->precos[setor]) return;
    // poepreco decides whether the price is allowed; a refusal shows the accepted range
    // precominimo(setor)..kPrecoMaximo.
    if (v && poepreco(clube_, setor, *v)) {
        aviso_->clear();
    } else {
        aviso_->setText(QString("Preço inválido para %1: digite um número inteiro de %2 a %3.")
                            .arg(kSetoresNomes[setor])
                            .arg(precominimo(setor))
                            .arg(kPrecoMaximo));
    }
    // Refreshes whether the price was accepted or not, so a refused box goes back to the stored
    // price.
    atualiza();
}

void TelaEstadio::muda(int setor, int delta) {
    const q12::clube_* cl = clubede(clube_);
    if (!cl) return;
    // Widens to int64_t before adding delta, e.g. price 10 with delta -1 asks for 9; a refusal
    // leaves the warning as it is.
    if (poepreco(clube_, setor, static_cast<int64_t>(cl->precos[setor]) + delta)) aviso_->clear();
    atualiza();
}

// --- Expansion ------------------------------------------------------------------------------

TelaExpansao::TelaExpansao(int clube, QWidget* pai) : QDialog(pai), clube_(clube) {
    setWindowTitle("Expandir estádio");
    setFixedSize(640, 380);
    setStyleSheet("QLabel, QLineEdit { font-size: 14px; } QLabel#mensagem { font-weight: bold; }");
    const q12::clube_* cl = clubede(clube);
    atual_ = new QLabel(this);
    // Without a club the current-capacity line stays empty.
    if (cl)
        atual_->setText(QString("Capacidade atual:G:%1 A:%2 C:%3 Cm:%4")
                            .arg(cl->capacidades[0])
                            .arg(cl->capacidades[1])
                            .arg(cl->capacidades[2])
                            .arg(cl->capacidades[3]));
    auto* grade = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        grade->addWidget(new QLabel(kSetoresNomes[i], this), i, 0);
        QLineEdit* e = caixas_[static_cast<size_t>(i)] = new QLineEdit(this);
        // Each sector's box takes at most kDigitosExpansao[i] characters.
        e->setMaxLength(kDigitosExpansao[i]);
        e->setPlaceholderText("0");
        e->setFixedWidth(110);
        grade->addWidget(e, i, 1);
        // The room left for each sector comes from espacorestante and is computed only once, when
        // the dialog is built.
        grade->addWidget(new QLabel(QString("(máximo + %1)").arg(espacorestante(clube, i)), this), i, 2);
    }
    grade->setColumnStretch(3, 1);
    mensagem_ = new QLabel(this);
    mensagem_->setObjectName("mensagem");
    mensagem_->setWordWrap(true);
    orcar_ = new QPushButton("Pedir orçamento", this);
    iniciar_ = new QPushButton("Iniciar construção", this);
    iniciar_->hide();
    auto* fechar = new QPushButton("Fechar", this);
    connect(orcar_, &QPushButton::clicked, this, &TelaExpansao::orcamento);
    connect(iniciar_, &QPushButton::clicked, this, &TelaExpansao::inicia);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    // A changed request needs a new quote.
    for (QLineEdit* e : caixas_)
        connect(e, &QLineEdit::textEdited, this, [this] {
            // A changed request voids the old quote, so the start button stays hidden until a new
            // quote is asked for.
            temorcamento_ = false;
            iniciar_->hide();
        });
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(orcar_);
    botoes->addWidget(iniciar_);
    botoes->addStretch();
    botoes->addWidget(fechar);
    auto* col = new QVBoxLayout(this);
    col->addWidget(atual_);
    col->addSpacing(8);
    col->addLayout(grade);
    col->addSpacing(8);
    col->addWidget(mensagem_, 1);
    col->addLayout(botoes);
}

void TelaExpansao::orcamento() {
    std::array<std::string, 4> textos;
    // The texts are copied into std::string first, because the string_views in caixas point into
    // them and must outlive the call.
    for (size_t i = 0; i < 4; ++i) textos[i] = caixas_[i]->text().toStdString();
    const std::array<std::string_view, 4> caixas = {textos[0], textos[1], textos[2], textos[3]};
    Orcamento o;
    // o is read only when the result is pronto.
    switch (pedeorcamentocaixas(clube_, caixas, o)) {
        case ResultadoOrcamento::semtecnologia:
            mensagem_->setStyleSheet("color: #b00020;");
            mensagem_->setText(QString::fromUtf8(kMsgSemTecnologia));
            temorcamento_ = false;
            iniciar_->hide();
            return;
        // An empty request leaves the message, the flag and the buttons as they are.
        case ResultadoOrcamento::vazio: return;
        case ResultadoOrcamento::pronto: break;
    }
    // The quote is stored so that inicia starts exactly what was shown to the user.
    orcamento_ = o;
    temorcamento_ = true;
    mensagem_->setStyleSheet("color: #1c3a22;");
    mensagem_->setText("Custo total da obra, incluindo o custo do projeto inicial: $" + numero(o.custo) +
                       "\nData prevista para o fim da obra: " + qsutf8(textodata(o.fim)));
    iniciar_->show();
}

void TelaExpansao::inicia() {
    // Without a quote nothing happens, even when the slot is called directly instead of through
    // the hidden button.
    if (!temorcamento_) return;
    // On success iniciada is emitted before accept, so the stadium refreshes while this dialog
    // still exists; when money is short the dialog stays open with its quote kept, so it can be
    // tried again; any other result does nothing.
    switch (iniciaobra(clube_, orcamento_)) {
        case ResultadoObra::iniciada:
            emit iniciada();
            accept();
            return;
        case ResultadoObra::semdinheiro:
            mensagem_->setStyleSheet("color: #b00020;");
            mensagem_->setText(QString::fromUtf8(kMsgSemDinheiroObra));
            return;
        default: return;
    }
}

}  // namespace q12::ui
