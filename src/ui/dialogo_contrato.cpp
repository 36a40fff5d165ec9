/*
 * Lets the manager offer one player a new salary and contract length. The amount is typed or
 * stepped with the arrows, "Oferecer" is enabled only for a positive whole number, and
 * ofertacontrato judges the offer. A refusal opens DialogoRecusaContrato, and accepting there
 * signs at the demanded wage. With silencioso_ set, both message boxes are skipped and the outcome
 * is only returned.
 */
#include "ui/dialogo_contrato.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QVBoxLayout>

#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/datas.h"
#include "data/estado.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {
// The index is not checked against the player list.
const jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
QString textosalario(int64_t w) { return "$" + qsutf8(formatonumero(w)); }
}  // namespace

DialogoContrato::DialogoContrato(int jogador, QWidget* pai) : QDialog(pai), indice_(jogador) {
    setWindowTitle("Propor contrato");
    setMinimumWidth(340);
    const jogador_& j = J(jogador);
    // The stored wage is scaled by kEscalaDinheiro and rounded into the units the box is typed in.
    const int64_t atual = arredonda(static_cast<double>(j.salario) / kEscalaDinheiro);

    auto* nome = new QLabel(qs(j.nome), this);
    QFont fn = nome->font();
    fn.setBold(true);
    fn.setPointSize(fn.pointSize() + 2);
    nome->setFont(fn);
    atual_ = new QLabel(textosalario(atual), this);
    salario_ = new QLineEdit(QString::number(atual), this);
    salario_->setMaxLength(10);
    salario_->setMinimumWidth(110);
    cima_ = new QToolButton(this);
    cima_->setArrowType(Qt::UpArrow);
    baixo_ = new QToolButton(this);
    baixo_->setArrowType(Qt::DownArrow);
    duracao_ = new QComboBox(this);
    duracao_->addItems({"6 meses", "1 ano", "2 anos"});
    duracao_->setCurrentIndex(kUmAno);
    // A zero end date never counts as expired.
    const bool expirado = j.fimcontrato > 0 && j.fimcontrato < carreira().hoje;
    termino_ = new QLabel(expirado ? QString("Contrato termina em: expirado")
                                   : "Contrato termina em: " + qsutf8(textodata(j.fimcontrato)),
                          this);
    oferecer_ = new QPushButton("Oferecer", this);
    oferecer_->setDefault(true);
    auto* cancelar = new QPushButton("Cancelar", this);

    auto* linha = new QHBoxLayout;
    linha->setSpacing(2);
    linha->addWidget(salario_);
    linha->addWidget(cima_);
    linha->addWidget(baixo_);
    linha->addStretch();
    auto* form = new QFormLayout;
    form->addRow("Nome", nome);
    form->addRow("Salário atual:", atual_);
    form->addRow("Novo salário:", linha);
    form->addRow("Contrato por:", duracao_);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(oferecer_);
    botoes->addWidget(cancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(form);
    raiz->addWidget(termino_);
    raiz->addSpacing(8);
    raiz->addLayout(botoes);

    connect(cima_, &QToolButton::clicked, this, &DialogoContrato::sobe);
    connect(baixo_, &QToolButton::clicked, this, &DialogoContrato::desce);
    connect(salario_, &QLineEdit::textChanged, this, &DialogoContrato::atualizaBotao);
    connect(oferecer_, &QPushButton::clicked, this, [this] { oferecer(); });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Sets the button for the prefilled amount, because the box got its text before textChanged
    // was connected.
    atualizaBotao();
}

bool DialogoContrato::novoSalario(int64_t& w) const {
    bool ok = false;
    // Empty, non-numeric or overflowing text gives ok false, and w is then 0.
    w = salario_->text().trimmed().toLongLong(&ok);
    return ok;
}

void DialogoContrato::sobe() {
    int64_t w = 0;
    // Unreadable text counts as 0, and a negative is raised to 0 before the step is added, so
    // "-50" becomes one step. Above kMaxSobeSalario the arrow does nothing.
    if (!novoSalario(w)) w = 0;
    if (w <= kMaxSobeSalario) salario_->setText(QString::number(std::max<int64_t>(w, 0) + kPassoSalario));
}

void DialogoContrato::desce() {
    int64_t w = 0;
    // Only amounts above one step go down, so the arrow never reaches zero; unreadable text is
    // left as typed.
    if (novoSalario(w) && w > kPassoSalario) salario_->setText(QString::number(w - kPassoSalario));
}

void DialogoContrato::atualizaBotao() {
    int64_t w = 0;
    oferecer_->setEnabled(novoSalario(w) && w > 0);
}

Oferta DialogoContrato::oferecer() {
    int64_t w = 0;
    // Guards direct calls made while the button is off: an empty Oferta comes back and
    // ofertacontrato is not called.
    if (!novoSalario(w) || w <= 0) return {};
    const int duracao = duracao_->currentIndex();
    // The duration is the combo index, 0 to 2, in the order the items were added.
    Oferta o = ofertacontrato(indice_, w, duracao);
    switch (o.resultado) {
        case ResultadoOferta::assinada:
            accept();
            break;
        case ResultadoOferta::acimadolimite:
            if (!silencioso_) QMessageBox::information(this, "Contrato", qsutf8(o.mensagem));
            break;
        case ResultadoOferta::recusada:
            if (silencioso_) break;
            // Accepting signs at o.exigido with the same duration, and the returned Oferta is
            // marked signed so the caller sees the contract made.
            DialogoRecusaContrato recusa(qsutf8(o.mensagem), this);
            if (recusa.exec() == QDialog::Accepted) {
                assinacontrato(indice_, o.exigido, duracao);
                o.resultado = ResultadoOferta::assinada;
                accept();
            }
            break;
    }
    return o;
}

// Aceitar accepts and Recusar rejects; closing the dialog any other way makes exec return
// Rejected, which also counts as refusing.
DialogoRecusaContrato::DialogoRecusaContrato(const QString& mensagem, QWidget* pai) : QDialog(pai) {
    setWindowTitle("Contrato");
    setMinimumWidth(360);
    auto* texto = new QLabel(mensagem, this);
    texto->setWordWrap(true);
    aceitar_ = new QPushButton("Aceitar", this);
    recusar_ = new QPushButton("Recusar", this);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(aceitar_);
    botoes->addWidget(recusar_);
    botoes->addStretch();
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(texto);
    raiz->addSpacing(8);
    raiz->addLayout(botoes);
    connect(aceitar_, &QPushButton::clicked, this, &QDialog::accept);
    connect(recusar_, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace q12::ui
