/*
 * Lets the user book a friendly for a club: pick a free date, an opponent from an editable list,
 * and a venue. `marca` checks the choice with `pedeamistoso` and asks the returned question. Then
 * `confirmaamistoso` books the match, the date list is refilled and `marcado` is emitted. Messages
 * go through `avisa`, which records them. When a test has set an answer with `poeResposta`, both
 * the confirmation and the message boxes are skipped.
 */
#include "ui/tela_amistoso.h"

#include <QButtonGroup>
#include <QCompleter>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QVBoxLayout>

#include "career/ciclo.h"
#include "data/datas.h"
#include "data/estado.h"
#include "ui/ui_texto.h"

namespace q12::ui {

TelaAmistoso::TelaAmistoso(int clube, bool pretemporada, QWidget* pai) : QDialog(pai), clube_(clube), pre_(pretemporada) {
    const Carreira& c = carreira();
    setWindowTitle(QString::fromUtf8(pretemporada ? kTituloAmistosoPre : kTituloAmistoso));
    setFixedSize(560, 600);
    setStyleSheet("QLabel#cab { font-size: 18px; font-weight: bold; }"
                  "QLabel#aviso { color: #1f5fa8; font-weight: bold; }"
                  "QPushButton#marcar { font-size: 15px; font-weight: bold; padding: 8px 20px; }");

    auto* cab = new QLabel(QString::fromUtf8(pretemporada ? kTituloAmistosoPre : kTituloAmistoso), this);
    cab->setObjectName("cab");
    // An invalid club index leaves the club label as empty parentheses instead of reading past the
    // club list.
    const bool valido = clube >= 0 && clube < static_cast<int>(c.clubes.size());
    auto* proprio = new QLabel("(" + (valido ? qs(c.clubes[static_cast<size_t>(clube)].nome) : QString()) + ")", this);
    proprio->setStyleSheet("font-size: 15px;");

    aviso_ = new QLabel(this);
    aviso_->setObjectName("aviso");
    if (pretemporada) aviso_->setText(qsutf8(avisopretemporada()));
    aviso_->setVisible(!aviso_->text().isEmpty());

    datas_ = new QListWidget(this);
    adversarios_ = new QComboBox(this);
    // The combo box is editable with no insertion, so typed names never become items. Its
    // completer matches anywhere in a name, so typing part of a name offers the clubs that contain
    // it.
    adversarios_->setEditable(true);
    adversarios_->setInsertPolicy(QComboBox::NoInsert);
    adversarios_->completer()->setFilterMode(Qt::MatchContains);
    adversarios_->completer()->setCompletionMode(QCompleter::PopupCompletion);
    for (int a : adversariosamistoso(clube)) {
        adversarios_->addItem(qs(c.clubes[static_cast<size_t>(a)].nome), a);
    }
    // The first opponent is preselected, or nothing when the list is empty.
    adversarios_->setCurrentIndex(adversarios_->count() ? 0 : -1);

    fora_ = new QRadioButton("Fora", this);
    emcasa_ = new QRadioButton("Em casa", this);
    // The away venue is the default; the button group makes the two choices exclusive.
    fora_->setChecked(true);
    auto* locais = new QButtonGroup(this);
    locais->addButton(fora_);
    locais->addButton(emcasa_);

    marcar_ = new QPushButton(QString::fromUtf8(kTituloAmistoso), this);
    marcar_->setObjectName("marcar");
    auto* fechar = new QPushButton("Fechar", this);

    auto* local = new QHBoxLayout;
    local->addWidget(new QLabel("Local do jogo:", this));
    local->addWidget(fora_);
    local->addWidget(emcasa_);
    local->addStretch();
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(fechar);
    botoes->addStretch();
    botoes->addWidget(marcar_);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(20, 16, 20, 16);
    col->addWidget(cab);
    col->addWidget(proprio);
    col->addWidget(aviso_);
    col->addSpacing(6);
    col->addWidget(new QLabel("Escolha uma data disponível:", this));
    col->addWidget(datas_, 1);
    col->addSpacing(6);
    col->addWidget(new QLabel("Escolha um adversário:", this));
    col->addWidget(adversarios_);
    col->addSpacing(6);
    col->addLayout(local);
    col->addSpacing(10);
    col->addLayout(botoes);

    connect(marcar_, &QPushButton::clicked, this, &TelaAmistoso::marca);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    // `enchedatas` needs both the button and the opponent list, so it runs only after all widgets
    // exist.
    enchedatas();
}

void TelaAmistoso::enchedatas() {
    datas_->clear();
    static const char* const dias[] = {"domingo", "segunda", "terça", "quarta", "quinta", "sexta", "sábado"};
    for (tdata d : datasamistoso(clube_, pre_)) {
        const int k = diadasemana(d);
        // Each date is labelled with its weekday; a weekday outside 0..6 falls back to the first
        // name instead of reading past the array.
        auto* it = new QListWidgetItem(qsutf8(textodata(d)) + "  (" + QString::fromUtf8(dias[k >= 0 && k < 7 ? k : 0]) + ")");
        it->setData(Qt::UserRole, d);
        datas_->addItem(it);
    }
    const bool tem = datas_->count() > 0;
    if (tem)
        datas_->setCurrentRow(0);
    else
        datas_->addItem(new QListWidgetItem("Nenhuma data disponível.", nullptr, QListWidgetItem::UserType));
    datas_->setEnabled(tem);
    // Booking also needs at least one opponent in the list.
    marcar_->setEnabled(tem && adversarios_->count() > 0);
}

bool TelaAmistoso::escolheAdversario(int clube) {
    const int i = adversarios_->findData(clube);
    if (i < 0) return false;
    adversarios_->setCurrentIndex(i);
    return true;
}

void TelaAmistoso::avisa(const QString& texto) {
    mensagem_ = texto;
    // The text is kept for `ultimaMensagem`, and the box is skipped when a test supplies the
    // answer.
    if (!resposta_) QMessageBox::information(this, windowTitle(), texto);
}

int TelaAmistoso::adversarioDigitado() const {
    // The box is editable: the typed name, not the last item chosen, is the
    // opponent. A name shared by two clubs means the one picked from the list.
    const QString nome = adversarios_->currentText().trimmed();
    const int atual = adversarios_->currentIndex();
    // When the text still matches the current item, ignoring case, that item's club is used. This
    // covers two clubs sharing a name. For example, typing "flamengo" over a current "Flamengo"
    // returns that item's club.
    if (atual >= 0 && adversarios_->itemText(atual).compare(nome, Qt::CaseInsensitive) == 0)
        return adversarios_->itemData(atual).toInt();
    // Otherwise the first item whose name matches the text exactly, ignoring case, is used, and -1
    // when none does.
    const int i = adversarios_->findText(nome, Qt::MatchFixedString);
    return i >= 0 ? adversarios_->itemData(i).toInt() : -1;
}

void TelaAmistoso::marca() {
    // A disabled list holds only the placeholder, so the click does nothing.
    const QListWidgetItem* it = datas_->isEnabled() ? datas_->currentItem() : nullptr;
    if (!it) return;
    const int adv = adversarioDigitado();
    if (adv < 0) {
        avisa(QString("Nenhum clube se chama \"%1\". Escolha um adversário da lista.")
                  .arg(adversarios_->currentText().trimmed()));
        return;
    }
    // The date was stored as the item's user data when the list was filled.
    const tdata dia = it->data(Qt::UserRole).toDouble();
    const bool emcasa = emcasa_->isChecked();
    const PedidoAmistoso p = pedeamistoso(clube_, adv, dia, emcasa);
    // A non-empty error stops the booking before any question is asked.
    if (!p.erro.empty()) {
        avisa(qsutf8(p.erro));
        return;
    }
    pergunta_ = qsutf8(p.pergunta);
    bool sim;
    if (resposta_) {
        sim = *resposta_;
    } else {
        QMessageBox m(QMessageBox::Question, "Confirmação de amistoso", pergunta_, QMessageBox::Yes | QMessageBox::No, this);
        m.button(QMessageBox::Yes)->setText("Sim");
        m.button(QMessageBox::No)->setText("Não");
        // "Não" is the default, so pressing Enter declines the fee.
        m.setDefaultButton(QMessageBox::No);
        sim = m.exec() == QMessageBox::Yes;
    }
    if (!sim) {
        avisa(QString::fromUtf8(kMsgAmistosoRejeitado));
        return;
    }
    avisa(qsutf8(confirmaamistoso(clube_, adv, dia, emcasa)));
    // The list is refilled after booking so it shows the dates now offered.
    enchedatas();
    emit marcado();
}

}  // namespace q12::ui
