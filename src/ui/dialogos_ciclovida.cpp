/*
 * Shows two squad life-cycle dialogs: retiring a player to promote a junior in his place, and the
 * notice of a player's death. Both look the player up through registro, which gives null for index
 * 0 or an index past the roster, so they show an empty name instead of failing.
 * DialogoAposentadoria calls aposentarJogador only from "Aposentar" with a non-blank name, and
 * closes only when it returns a positive index.
 */
#include "ui/dialogos_ciclovida.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "club/ciclovida.h"
#include "data/estado.h"
#include "match/decisoes.h"
#include "ui/ui_texto.h"

namespace q12::ui {

namespace {

const jogador_* registro(int p) {
    const auto& js = carreira().jogadores;
    // Index 0 is treated as no player, like an out-of-range one.
    return p > 0 && static_cast<size_t>(p) < js.size() ? &js[static_cast<size_t>(p)] : nullptr;
}

QLabel* paragrafo(const QString& texto, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    l->setWordWrap(true);
    return l;
}

QLabel* titulo(const QString& texto, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    QFont f = l->font();
    // Titles are 1.3 times the default font size, in bold.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

DialogoAposentadoria::DialogoAposentadoria(int jogador, QWidget* pai) : QDialog(pai), indice_(jogador) {
    setWindowTitle("Aposentadoria do jogador");
    const jogador_* j = registro(jogador);
    const QString nome = j ? qs(j->nome) : QString();
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(titulo(nome, this));
    raiz->addWidget(paragrafo(
        "Ao aposentar um jogador você ganha a oportunidade de promover um novo jogador dos juniores do seu time "
        "para substituir o jogador aposentado.",
        this));
    raiz->addWidget(paragrafo(
        "Este novo jogador promovido terá entre 17 e 20 anos e sua força será conhecida após a promoção.", this));
    raiz->addWidget(paragrafo(
        "Escolha um nome e a posição do o novo jogador dos juniores ou se quiser poderá deixar o mesmo nome do "
        "jogador que vai se aposentar.",
        this));
    nome_ = new QLineEdit(nome, this);
    nome_->setMaxLength(30);
    posicao_ = new QComboBox(this);
    posicao_->addItems({"Goleiro", "Lateral", "Zagueiro", "Meio-Campo", "Atacante"});
    // Positions 0 to 4 match the combo's order; a missing player or other value starts at
    // "Goleiro".
    posicao_->setCurrentIndex(j && j->posicao >= 0 && j->posicao <= 4 ? j->posicao : 0);
    auto* form = new QFormLayout;
    form->addRow("Nome do jogador a ser promovido:", nome_);
    form->addRow("Posição:", posicao_);
    raiz->addLayout(form);
    auto* botoes = new QDialogButtonBox(this);
    aposentar_ = botoes->addButton("Aposentar", QDialogButtonBox::AcceptRole);
    botoes->addButton("Cancelar", QDialogButtonBox::RejectRole);
    raiz->addWidget(botoes);
    // Only aposentar() handles this button; the box's accepted signal is not connected, so a
    // failed retirement keeps the dialog open.
    connect(aposentar_, &QPushButton::clicked, this, [this] { aposentar(); });
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setFixedWidth(460);
}

int DialogoAposentadoria::aposentar() {
    const QString nome = nome_->text().trimmed();
    // A blank or spaces-only name returns -1 and the dialog stays open.
    if (nome.isEmpty()) return -1;
    const jogador_* j = registro(indice_);
    if (!j) return -1;
    const int escolhida = posicao_->currentIndex();
    // -1 keeps the old position: a retiring keeper with "Goleiro" chosen passes -1, with
    // "Atacante" passes 4.
    juvenil_ = aposentarJogador(indice_, para1252(nome), escolhida == j->posicao ? -1 : escolhida);
    // A non-positive result leaves the dialog open; juvenil_ keeps it for the caller.
    if (juvenil_ > 0) accept();
    return juvenil_;
}

DialogoFalecimento::DialogoFalecimento(int jogador, QWidget* pai) : QDialog(pai) {
    setWindowTitle("Falecimento do jogador");
    const jogador_* j = registro(jogador);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(titulo(j ? qs(j->nome) : QString(), this));
    raiz->addWidget(paragrafo(qsutf8(kTextoFalecimento), this));
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    raiz->addWidget(botoes);
    // The single Ok button just accepts; there is nothing to decide.
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    setFixedWidth(420);
}

}  // namespace q12::ui
