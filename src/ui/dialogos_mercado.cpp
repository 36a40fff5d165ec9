/*
 * Builds the human manager's market dialogs: making an offer for a player, putting one up for a
 * fixed-price sale or an auction, and answering other clubs' purchase or loan requests. All of
 * them read the shared career through carreira(). An offer goes to fazerOferta, and concluinegocio
 * turns the resulting Negocio into a bought or not-bought result, asking through a Resposta
 * callback whose default shows DialogoResposta. A sale goes to leilaohumano or listarJogador,
 * where an empty message means success. The request dialogs only ask: "Sim" accepts and "Não"
 * rejects, leaving the action to their caller.
 */
#include "ui/dialogos_mercado.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>

#include "career/ciclo.h"
#include "club/leilao.h"
#include "data/ajudantes.h"
#include "data/enums.h"
#include "data/estado.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

// No bounds check, so callers must pass a valid player index.
const jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
// A negative or out-of-range club, such as a player without a club, shows "?".
QString nomeclube(int c) {
    const auto& cs = carreira().clubes;
    return c >= 0 && static_cast<size_t>(c) < cs.size() ? qs(cs[static_cast<size_t>(c)].nome) : QString("?");
}
QString dinheiro(int64_t v) { return "$" + qsutf8(formatonumero(v)); }

// aumento points are added to the label's current font size.
QLabel* negrito(const QString& texto, QWidget* pai, int aumento = 2) {
    auto* l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + aumento);
    l->setFont(f);
    return l;
}

QLabel* rotuloaviso(QWidget* pai) {
    auto* l = new QLabel(pai);
    l->setWordWrap(true);
    l->setStyleSheet("color: #b00020;");
    return l;
}

// "Sim" / "Não" at the foot of a question.
void simnao(QDialog* d, QVBoxLayout* col) {
    auto* sim = new QPushButton("Sim", d);
    auto* nao = new QPushButton("Não", d);
    nao->setDefault(true);  // an Enter pressed by habit sells nothing
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(sim);
    b->addWidget(nao);
    b->addStretch();
    col->addSpacing(8);
    col->addLayout(b);
    QObject::connect(sim, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(nao, &QPushButton::clicked, d, &QDialog::reject);
}

// The crest is scaled to at most 64x64 inside a fixed 68x68 box, so the layout keeps its size when
// there is no crest.
QLabel* escudo(int clube, QWidget* pai) {
    auto* l = new QLabel(pai);
    const std::string e = caminhoescudo(clube);
    const QPixmap p = e.empty() ? QPixmap() : QPixmap(QString::fromStdString(e));
    if (!p.isNull()) l->setPixmap(p.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    l->setFixedSize(68, 68);
    return l;
}

}  // namespace

// --- Answer ---------------------------------------------------------------------------

DialogoResposta::DialogoResposta(const QString& texto, bool aumento, QWidget* pai) : QDialog(pai) {
    // Serves two uses: a raise request shows Aceitar and Recusar, while a plain answer shows only
    // OK.
    setWindowTitle(aumento ? "Pedido de aumento" : "Resposta");
    setMinimumWidth(420);
    texto_ = new QLabel(texto, this);
    texto_->setWordWrap(true);
    aceitar_ = new QPushButton(aumento ? "Aceitar" : "OK", this);
    recusar_ = new QPushButton("Recusar", this);
    recusar_->setVisible(aumento);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(aceitar_);
    b->addWidget(recusar_);
    b->addStretch();
    auto* col = new QVBoxLayout(this);
    col->addWidget(texto_);
    col->addSpacing(8);
    col->addLayout(b);
    connect(aceitar_, &QPushButton::clicked, this, &QDialog::accept);
    connect(recusar_, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns true only for an accepted raise request, so closing a plain notice with OK never counts
// as agreement.
Resposta respostapadrao() {
    return [](QWidget* pai, const QString& texto, bool aumento) {
        DialogoResposta d(texto, aumento, pai);
        return d.exec() == QDialog::Accepted && aumento;
    };
}

// Tells whether the player was bought and puts the text to show in texto. A raise request asks
// first; if accepted, success depends on aceitaraumento returning exactly kMsgComprado. A refusal
// is shown as a plain notice. A block returns false but keeps the deal's message in texto.
bool concluinegocio(const Negocio& n, const Resposta& resposta, QWidget* pai, QString& texto) {
    texto = qsutf8(n.mensagem);
    switch (n.desfecho) {
        case Desfecho::comprado: return true;
        case Desfecho::aumento:
            if (!resposta(pai, texto, true)) {
                texto.clear();  // declined: nothing changed, nothing to say
                return false;
            }
            texto = qsutf8(aceitaraumento(n));
            return texto == QString::fromUtf8(kMsgComprado);
        case Desfecho::recusado: resposta(pai, texto, false); return false;
        case Desfecho::bloqueado: return false;
    }
    // Reached only for a desfecho outside the cases above.
    return false;
}

// --- Offer ------------------------------------------------------------------------------

DialogoOferta::DialogoOferta(int jogador, int comprador, QWidget* pai)
    : QDialog(pai), indice_(jogador), comprador_(comprador), resposta_(respostapadrao()) {
    setWindowTitle("Fazer proposta pelo jogador");
    setMinimumWidth(420);
    const jogador_& j = J(jogador);
    passe_ = new QLabel(dinheiro(unidades(j.passe)), this);
    proposta_ = new CampoMilhares(unidades(j.passe), this);
    // Cash shows 0 when the buyer index is invalid.
    const int64_t caixa = comprador >= 0 && static_cast<size_t>(comprador) < carreira().clubes.size()
                              ? unidades(carreira().clubes[static_cast<size_t>(comprador)].caixa)
                              : 0;
    aviso_ = rotuloaviso(this);
    propor_ = new QPushButton("Propor compra", this);
    propor_->setDefault(true);
    auto* cancelar = new QPushButton("Cancelar", this);

    auto* form = new QFormLayout;
    form->addRow(negrito(qs(j.nome), this));
    form->addRow("Clube:", new QLabel(nomeclube(j.clube), this));
    form->addRow("Valor do passe:", passe_);
    form->addRow("Em caixa:", new QLabel(dinheiro(caixa), this));
    form->addRow("Sua proposta:", proposta_);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(propor_);
    b->addWidget(cancelar);
    auto* col = new QVBoxLayout(this);
    col->addLayout(form);
    col->addWidget(aviso_);
    col->addSpacing(6);
    col->addLayout(b);

    connect(proposta_, &CampoMilhares::mudou, this, &DialogoOferta::atualizaBotao);
    connect(propor_, &QPushButton::clicked, this, [this] { propor(); });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    atualizaBotao();
}

// Propor is enabled only when the field parses, the buyer is valid and the amount fits its cash.
// The warning appears only for a parsed amount that does not fit; an unparsable field shows no
// warning but still disables the button.
void DialogoOferta::atualizaBotao() {
    const auto v = proposta_->valor();
    const auto& cs = carreira().clubes;
    const bool temclube = comprador_ >= 0 && static_cast<size_t>(comprador_) < cs.size();
    const bool cabe = v && temclube && din(*v) <= cs[static_cast<size_t>(comprador_)].caixa;
    aviso_->setText(v && !cabe ? QString::fromUtf8(kMsgCaixaInsuficiente) : QString());
    propor_->setEnabled(v && cabe);
}

QString DialogoOferta::propor() {
    const auto v = proposta_->valor();
    if (!v) return {};
    // The seller is read before the offer is made, so the check below looks at the club the player
    // belonged to when the offer began.
    const int vendedor = J(indice_).clube;
    // Each proposal starts afresh; the core answers with the deal.
    const Negocio n = fazerOferta(indice_, comprador_, *v);
    QString texto;
    comprou_ = concluinegocio(n, resposta_, this, texto);
    // The message stays on screen when the dialog stays open, so the user can try another value.
    aviso_->setText(texto);
    const bool humano = vendedor >= 0 && static_cast<size_t>(vendedor) < carreira().clubes.size() &&
                        carreira().clubes[static_cast<size_t>(vendedor)].humano;
    // A purchase, or another human's "Não", closes the offer.
    if (comprou_)
        accept();
    else if (humano && n.desfecho == Desfecho::recusado)
        reject();
    return texto;
}

// --- Sale -------------------------------------------------------------------------------

DialogoVenda::DialogoVenda(int jogador, QWidget* pai) : QDialog(pai), indice_(jogador) {
    setWindowTitle("Venda de jogador");
    setMinimumWidth(460);
    const jogador_& j = J(jogador);
    leilao_ = new QRadioButton("Vender jogador no leilão", this);
    fixo_ = new QRadioButton("Colocar à venda à espera de um comprador:", this);
    fixo_->setChecked(true);
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(leilao_);
    grupo->addButton(fixo_);
    inicial_ = new CampoMilhares(unidades(j.passe), this);
    inicial_->setEnabled(false);
    // The fixed price starts at the current asking price if the player is already for sale, and at
    // his transfer value otherwise.
    precofixo_ = new CampoMilhares(j.avenda ? unidades(j.precovenda) : unidades(j.passe), this);
    nota_ = new QLabel("(jogadores com contrato pagam uma multa de rescisão na venda de acordo com o tempo de "
                       "contrato que falta)",
                       this);
    nota_->setWordWrap(true);
    nota_->setStyleSheet("color: #555;");
    rotulomulta_ = new QLabel("Multa estimada para este jogador:", this);
    const int pct = multaestimada(jogador);
    multa_ = new QLabel(QString("%1% do valor total").arg(pct), this);
    // The rescission note and the estimated fine appear only when the estimated percentage is
    // above 0.
    for (QLabel* l : {nota_, rotulomulta_, multa_}) l->setVisible(pct > 0);
    aviso_ = rotuloaviso(this);
    botao_ = new QPushButton("Colocar à venda", this);
    botao_->setDefault(true);
    auto* cancelar = new QPushButton("Cancelar", this);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel("Venda do jogador:", this), 0, 0);
    g->addWidget(negrito(qs(j.nome), this), 0, 1);
    g->addWidget(new QLabel("Valor do passe:", this), 1, 0);
    g->addWidget(new QLabel(dinheiro(unidades(j.passe)), this), 1, 1);
    g->addWidget(new QLabel("Escolha uma opção:", this), 2, 0, 1, 2);
    g->addWidget(leilao_, 3, 0, 1, 2);
    g->addWidget(new QLabel("Preço inicial:", this), 4, 0, Qt::AlignTop);
    g->addWidget(inicial_, 4, 1);
    g->addWidget(fixo_, 5, 0, 1, 2);
    g->addWidget(new QLabel("Preço fixado:", this), 6, 0, Qt::AlignTop);
    g->addWidget(precofixo_, 6, 1);
    g->setColumnStretch(1, 1);
    auto* m = new QHBoxLayout;
    m->addWidget(rotulomulta_);
    m->addWidget(multa_);
    m->addStretch();
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(botao_);
    b->addWidget(cancelar);
    auto* col = new QVBoxLayout(this);
    col->addLayout(g);
    col->addSpacing(6);
    col->addWidget(nota_);
    col->addLayout(m);
    col->addWidget(aviso_);
    col->addLayout(b);

    connect(precofixo_, &CampoMilhares::mudou, this, &DialogoVenda::atualiza);
    connect(inicial_, &CampoMilhares::mudou, this, &DialogoVenda::atualiza);
    connect(grupo, &QButtonGroup::buttonToggled, this, &DialogoVenda::atualiza);
    connect(botao_, &QPushButton::clicked, this, [this] { colocar(); });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    atualiza();
}

void DialogoVenda::atualiza() {
    const bool leilao = leilao_->isChecked();
    botao_->setText(leilao ? "Iniciar leilão" : "Colocar à venda");
    inicial_->setEnabled(leilao);
    precofixo_->setEnabled(!leilao);
    // The starting price may be left empty (100 thousand).
    const bool inicialvalido = entradavenda(inicial_->campo()->text().toStdString()).valido;
    botao_->setEnabled(leilao ? inicialvalido : precofixo_->valor().has_value());
}

QString DialogoVenda::colocar() {
    if (leilao_->isChecked()) {
        Leilao l;
        // leilaohumano fills a local Leilao. It is copied into leilao__ and the dialog accepted
        // only when the returned message is empty; otherwise the message is shown and returned.
        const QString m = qsutf8(leilaohumano(l, indice_, inicial_->campo()->text().toStdString(), fatormercado()));
        aviso_->setText(m);
        if (!m.isEmpty()) return m;
        leilao__ = l;
        accept();
        return {};
    }
    const auto v = precofixo_->valor();
    // The invalid-value message is returned to the caller.
    if (!v) return QString::fromUtf8(kMsgValorInvalido);
    const QString m = qsutf8(listarJogador(indice_, *v));
    aviso_->setText(m);
    if (m.isEmpty()) accept();
    return m;
}

// --- Questions from other clubs ---------------------------------------------------------------

DialogoVendaHumano::DialogoVendaHumano(int jogador, int comprador, int64_t valor, QWidget* pai) : QDialog(pai) {
    const Carreira& c = carreira();
    const jogador_& j = J(jogador);
    // The title names the seller's manager: at a shared computer he is the one to answer.
    QString tecnico;
    // Both indexes are checked. When no manager is found, the title falls back to "Proposta de
    // compra" and the bold name label stays empty.
    if (j.clube >= 0 && static_cast<size_t>(j.clube) < c.clubes.size()) {
        const int t = c.clubes[static_cast<size_t>(j.clube)].tecnico;
        if (t >= 0 && static_cast<size_t>(t) < c.tecnicos.size()) tecnico = qs(c.tecnicos[static_cast<size_t>(t)].nome);
    }
    setWindowTitle(tecnico.isEmpty() ? QString("Proposta de compra") : tecnico);
    setMinimumWidth(420);
    auto* col = new QVBoxLayout(this);
    col->addWidget(negrito(tecnico, this, 1));
    texto_ = new QLabel(nomeclube(comprador) + " está querendo comprar o jogador: " + qs(j.nome), this);
    texto_->setWordWrap(true);
    col->addWidget(texto_);
    col->addWidget(negrito(dinheiro(valor), this));
    col->addWidget(new QLabel("Deseja vende-lo por este preço?", this));
    // "Sim" accepts, meaning sell at this price; "Não", the default button, rejects.
    simnao(this, col);
}

DialogoPropostaCompra::DialogoPropostaCompra(int jogador, int comprador, int64_t valor, QWidget* pai) : QDialog(pai) {
    setWindowTitle("Proposta de compra");
    setMinimumWidth(440);
    const jogador_& j = J(jogador);
    auto* topo = new QHBoxLayout;
    topo->addWidget(escudo(comprador, this));
    auto* quem = new QVBoxLayout;
    quem->addWidget(negrito(nomeclube(comprador), this));
    quem->addWidget(new QLabel("Está querendo comprar o jogador:", this));
    topo->addLayout(quem, 1);
    auto* form = new QFormLayout;
    form->addRow(negrito(qs(j.nome), this, 1));
    form->addRow("Valor da proposta:", negrito(dinheiro(valor), this, 1));
    form->addRow("Força: ", new QLabel(QString::number(j.forca), this));
    form->addRow("Idade: ", new QLabel(QString::number(j.idade), this));
    form->addRow("Características:", new QLabel(qsutf8(textocaract(j.caract1)) + ", " + qsutf8(textocaract(j.caract2)), this));
    form->addRow("Posição:", new QLabel(qsutf8(textoposicao(j.posicao)), this));
    form->addRow("Passe: ", new QLabel(dinheiro(unidades(j.passe)), this));
    texto_ = new QLabel("Deseja aceitar a proposta e vender o jogador?", this);
    auto* col = new QVBoxLayout(this);
    col->addLayout(topo);
    col->addLayout(form);
    col->addWidget(texto_);
    simnao(this, col);
}

DialogoPedidoEmprestimo::DialogoPedidoEmprestimo(int jogador, int clube, int divisao, QWidget* pai) : QDialog(pai) {
    setWindowTitle("Proposta de empréstimo");
    setMinimumWidth(420);
    auto* topo = new QHBoxLayout;
    topo->addWidget(escudo(clube, this));
    auto* quem = new QVBoxLayout;
    quem->addWidget(negrito(nomeclube(clube), this));
    // divisao shows as an ordinal; for example, 2 reads "(2ª divisão)".
    quem->addWidget(new QLabel(QString("(%1ª divisão)").arg(divisao), this));
    topo->addLayout(quem, 1);
    auto* col = new QVBoxLayout(this);
    col->addLayout(topo);
    col->addWidget(new QLabel("Está querendo por empréstimo o jogador:", this));
    col->addWidget(negrito(qs(J(jogador).nome), this, 1));
    texto_ = new QLabel("Deseja emprestar o jogador?", this);
    col->addWidget(texto_);
    simnao(this, col);
}

}  // namespace q12::ui
