// Sound effects of the match day, registered once at program start by alias:
// "gol", "goladv", "fimjogo", "penalty", "contusao", "intervalo", "expulsao".
// A missing file or a failed device leaves the game silent, never stopped.
#pragma once
#include <QString>

namespace q12::ui {

// Loads the seven wave files of sons/ that exist; safe to call again.
void registrasons();
// Plays an alias from its start when "opsom" is on; unknown aliases and
// missing files are ignored.
void tocasom(const QString& alias);
// Whether the alias has a loaded file (tests, options screen).
bool somregistrado(const QString& alias);
// The alias of the last tocasom that would have sounded (tests).
QString ultimosom();

}  // namespace q12::ui
