#include "ui/estilo.h"

#include <QStringList>

namespace q12::ui {

QString seletortela(const QString& tela, const QString& alvos) {
    // A leading dot matches the class itself, not its subclasses (QDialog is a
    // QWidget, QLabel a QFrame).
    static const QStringList kCaixas = {"QGroupBox", ".QWidget", ".QFrame"};
    QStringList caminhos = {"QWidget#" + tela + " > "};
    for (int nivel = 0, ini = 0; nivel < 2; ++nivel) {
        const int fim = static_cast<int>(caminhos.size());
        for (int i = ini; i < fim; ++i)
            for (const QString& c : kCaixas) caminhos << caminhos[i] + c + " > ";
        ini = fim;
    }
    QStringList r;
    for (const QString& alvo : alvos.split(',', Qt::SkipEmptyParts))
        for (const QString& c : caminhos) r << c + alvo.trimmed();
    return r.join(", ");
}

}  // namespace q12::ui
