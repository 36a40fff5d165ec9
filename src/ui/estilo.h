// Style sheets that stay on their own screen.
#pragma once
#include <QFontMetrics>
#include <QString>

namespace q12::ui {

// Selectors for the widgets of the screen named `tela`, one per target in
// `alvos` ("QLabel, QCheckBox::indicator:checked"). The dialogs and message
// boxes a screen opens are its child widgets too, so a plain "QLabel" or
// "#tela QLabel" rule would paint them as well; these selectors reach a widget
// only through plain containers (group boxes, bare widgets and frames, up to
// two deep), and a window is never one of those.
QString seletortela(const QString& tela, const QString& alvos);

// A club name that fits `largura` pixels and still tells clubs apart: whole
// when it fits, else its leading words shortened ("Atlético" → "Atl.", then
// "A.") while the last word, which is what tells two clubs of a town apart,
// stays whole; cut in the middle only as a last resort.
QString nomecurto(const QString& nome, const QFontMetrics& fm, int largura);

}  // namespace q12::ui
