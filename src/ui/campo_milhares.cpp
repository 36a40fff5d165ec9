/*
 * Turns a typed amount in thousands into a value or a reason. lemilhares keeps the core parser's
 * verdict and only words the refusal; CampoMilhares rechecks on every edit, shows the reason in
 * red under the box and emits mudou so its owner can re-read valor().
 */
#include "ui/campo_milhares.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "club/mercado.h"

namespace q12::ui {

namespace {
constexpr int64_t kMilhar = 1000;
}  // namespace

LeituraMilhares lemilhares(const QString& texto) {
    const auto v = lermilhares(texto.toStdString());
    // Any other result is refused. The checks below run in order, so an empty box is reported as
    // empty even though all_of holds for it.
    if (v && *v > 0) return {v, {}};
    // The rule is the core's; here only the reason is told.
    const QString t = texto.trimmed();
    const bool digitos = std::all_of(t.begin(), t.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    if (t.isEmpty()) return {{}, "Digite um valor (em milhares de $)."};
    if (t.startsWith('-')) return {{}, "O valor não pode ser negativo."};
    if (digitos && t.size() > kMaxDigitosMilhares) return {{}, "No máximo 6 dígitos (até 999 999 mil)."};
    // Digits the core did read but not above zero, such as "0".
    if (digitos && v) return {{}, "O valor deve ser maior que zero."};
    return {{}, "Digite apenas números (em milhares de $)."};
}

CampoMilhares::CampoMilhares(int64_t inicial, QWidget* pai) : QWidget(pai) {
    campo_ = new QLineEdit(this);
    campo_->setMinimumWidth(90);
    campo_->setMaximumWidth(120);
    aviso_ = new QLabel(this);
    aviso_->setObjectName("aviso");
    aviso_->setStyleSheet("color: #b00020;");
    aviso_->setWordWrap(true);
    auto* linha = new QHBoxLayout;
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(campo_);
    linha->addWidget(new QLabel("(em milhares de $)", this));
    linha->addStretch();
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(2);
    col->addLayout(linha);
    col->addWidget(aviso_);
    // Connected before the prefill, so poe's text goes through the same check.
    connect(campo_, &QLineEdit::textChanged, this, &CampoMilhares::confere);
    poe(inicial);
}

void CampoMilhares::poe(int64_t u) {
    // Negatives show as 0 and the division truncates: 1 234 567 units show as "1234".
    campo_->setText(QString::number(std::max<int64_t>(u, 0) / kMilhar));
    confere();
}

void CampoMilhares::confere() {
    const LeituraMilhares l = lemilhares(campo_->text());
    aviso_->setText(l.erro);
    aviso_->setVisible(!l.erro.isEmpty());
    emit mudou();
}

}  // namespace q12::ui
