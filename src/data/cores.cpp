/*
 * Rates and repairs text-on-background colour pairs: razaocontraste turns each colour into
 * relative luminance and compares the two, and parlegivel keeps a pair that passes
 * kContrasteMinimo or swaps the text for black or white.
 */
#include "data/cores.h"

#include <algorithm>
#include <cmath>

namespace q12 {

namespace {

constexpr cor_ kPreto = 0x000000;
constexpr cor_ kBranco = 0xFFFFFF;

double linear(int canal) {
    const double c = canal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminancia(cor_ c) {
    // The low byte is red, then green, then blue.
    const auto u = static_cast<uint32_t>(c);
    return 0.2126 * linear(static_cast<int>(u & 0xFF)) + 0.7152 * linear(static_cast<int>((u >> 8) & 0xFF)) +
           0.0722 * linear(static_cast<int>((u >> 16) & 0xFF));
}

}  // namespace

double razaocontraste(cor_ a, cor_ b) {
    const double la = luminancia(a), lb = luminancia(b);
    // Black on white gives (1 + 0.05) / (0 + 0.05) = 21; equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

parcores_ parlegivel(cor_ fundo, cor_ texto) {
    // Only the colour bytes count: files from elsewhere may set the top one.
    fundo &= 0xFFFFFF;
    texto &= 0xFFFFFF;
    if (razaocontraste(fundo, texto) >= kContrasteMinimo) return {fundo, texto, false};
    // On a tie, black wins.
    const bool preto = razaocontraste(fundo, kPreto) >= razaocontraste(fundo, kBranco);
    return {fundo, preto ? kPreto : kBranco, true};
}

}  // namespace q12
