// Event icons of the scoreboard and reports ("i_gol", "i_golv", "i_ca",
// "i_cv", "i_cacv", "i_ct", "i_sub") and the shirt shown for a club without
// shirt pictures, painted at run time so no picture files ship with the game.
#pragma once
#include <QPixmap>
#include <QString>

namespace q12::ui {

// A square icon; a null pixmap for an unknown name. Painted once per name and size.
QPixmap iconeevento(const QString& nome, int tamanho = 16);
// The built-in kit: a plain light shirt, 96 x 96 with a transparent background.
QPixmap camisapadrao();

}  // namespace q12::ui
