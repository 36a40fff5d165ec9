// Style sheets that stay on their own screen.
#pragma once
#include <QString>

namespace q12::ui {

// Selectors for the widgets of the screen named `tela`, one per target in
// `alvos` ("QLabel, QCheckBox::indicator:checked"). The dialogs and message
// boxes a screen opens are its child widgets too, so a plain "QLabel" or
// "#tela QLabel" rule would paint them as well; these selectors reach a widget
// only through plain containers (group boxes, bare widgets and frames, up to
// two deep), and a window is never one of those.
QString seletortela(const QString& tela, const QString& alvos);

}  // namespace q12::ui
