// A money box in thousands "(em milhares de $)": at most 6 digits, a whole
// positive number; anything else is named under the box and the confirm
// buttons stay off, so a bad entry never reaches a rule.
#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <cstdint>
#include <optional>

namespace q12::ui {

// The amount in whole units (entry x 1000), or the reason it is refused.
struct LeituraMilhares {
    std::optional<int64_t> valor;
    QString erro;
};
LeituraMilhares lemilhares(const QString& texto);

class CampoMilhares : public QWidget {
    Q_OBJECT
public:
    // Prefilled with `inicial` whole units shown in thousands (rounded down).
    explicit CampoMilhares(int64_t inicial, QWidget* pai = nullptr);
    std::optional<int64_t> valor() const { return lemilhares(campo_->text()).valor; }
    // Prefills again (in whole units).
    void poe(int64_t unidades);
    QLineEdit* campo() const { return campo_; }
    QLabel* aviso() const { return aviso_; }

signals:
    void mudou();

private:
    void confere();
    QLineEdit* campo_;
    QLabel* aviso_;
};

}  // namespace q12::ui
