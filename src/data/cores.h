// Club colours as text on a background: how readable a pair is and a pair
// that reads well, so every screen draws a club's name the same way.
#pragma once
#include "data/registros.h"

namespace q12 {

// Text that reads well on any background.
inline constexpr double kContrasteMinimo = 4.5;

// Contrast ratio of two record colours (0x00BBGGRR), from 1 (same colour) to
// 21 (black and white), by relative luminance as WCAG defines it.
double razaocontraste(cor_ a, cor_ b);

struct parcores_ {
    cor_ fundo;
    cor_ texto;
    bool trocado;  // the text colour had to give way
};
// The club's own pair when it reads well; else its background with black or
// white text, whichever stands out more (always above the minimum).
parcores_ parlegivel(cor_ fundo, cor_ texto);

}  // namespace q12
