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

QString nomecurto(const QString& nome, const QFontMetrics& fm, int largura) {
    const QString limpo = nome.simplified();
    if (fm.horizontalAdvance(limpo) <= largura) return limpo;
    QStringList p = limpo.split(' ');
    auto cabe = [&] { return fm.horizontalAdvance(p.join(' ')) <= largura; };
    // Shorter and shorter forms of the leading words, left to right.
    for (const int letras : {3, 1}) {
        for (qsizetype i = 0; i + 1 < p.size(); ++i) {
            QString& w = p[i];
            if (w.endsWith('.') && w.size() <= letras + 1) continue;
            // Short words ("de", "FC") are kept: cutting them gains nothing.
            if (w.size() <= letras + 1 || !w.at(0).isLetter()) continue;
            w = w.left(letras) + '.';
            if (cabe()) return p.join(' ');
        }
    }
    return fm.elidedText(p.join(' '), Qt::ElideMiddle, largura);
}

}  // namespace q12::ui
