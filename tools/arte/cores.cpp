/*
 * Colour helpers shared by the shirt and crest painters: decoding a stored colour value, perceived
 * brightness, a redmean colour distance scaled to roughly 0..1, blending, and a dark-or-light
 * contrast pick. coresusaveis turns two stored values into a club's usable colour pair.
 * kitsdoclube derives home, away and third kits from that pair and a seed, with longede picking
 * far-off colours from a fixed palette.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "arte.h"

namespace q12::arte {

// Each byte is xored in and the value then multiplied, so every byte and its position change the
// result; an empty view returns the starting constant unchanged.
uint64_t hashnome(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char ch : s) {
        h ^= ch;
        h *= 1099511628211ull;
    }
    return h;
}

// Red sits in the low byte, then green, then blue; any bit in the top byte, which includes every
// negative value, means no colour and returns padrao. For example 0x0000FF gives (255,0,0) and -1
// gives padrao.
QColor cordoregistro(int32_t v, QColor padrao) {
    auto u = static_cast<uint32_t>(v);
    if (u & 0xFF000000u) return padrao;
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

// Ranges from 0 for black to 1 for white; alpha is ignored.
double luminancia(const QColor& c) {
    return (0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue()) / 255.0;
}

double distancia(const QColor& a, const QColor& b) {
    // "Redmean" weighting: cheap and close enough to how kits clash on screen.
    double rm = (a.red() + b.red()) / 2.0;
    double dr = a.red() - b.red(), dg = a.green() - b.green(), db = a.blue() - b.blue();
    double d = std::sqrt((2 + rm / 256) * dr * dr + 4 * dg * dg + (2 + (255 - rm) / 256) * db * db);
    // Dividing by 765 puts black against white at about 1.0: the weighted sum is about 584,960,
    // whose root is about 764.8.
    return d / 765.0;
}

QColor contraste(const QColor& fundo) {
    return luminancia(fundo) > 0.58 ? QColor(24, 24, 28) : QColor(250, 250, 250);
}

QColor mistura(const QColor& a, const QColor& b, double t) {
    // t of 0 returns a, t of 1 returns b, and alpha is blended like the other channels.
    auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()), m(a.alpha(), b.alpha()));
}

Cores coresusaveis(int32_t corfundo, int32_t cortexto) {
    Cores c{cordoregistro(corfundo, QColor(20, 60, 140)), cordoregistro(cortexto, QColor(250, 250, 250))};
    // Two colours closer than 0.18, such as two identical stored values at distance 0, are too
    // alike to show a pattern, so the second becomes black or white against the first.
    if (distancia(c.primaria, c.secundaria) < 0.18) c.secundaria = contraste(c.primaria);
    return c;
}

namespace {

// Away and third colours chosen from a small kit-maker's palette.
const std::array<QColor, 12> kPaleta = {
    QColor(250, 250, 250), QColor(22, 22, 26),   QColor(18, 38, 92),  QColor(200, 24, 36),
    QColor(248, 206, 30),  QColor(16, 120, 60),  QColor(120, 124, 132), QColor(96, 40, 140),
    QColor(238, 120, 24),  QColor(110, 180, 230), QColor(120, 20, 40),  QColor(20, 150, 150)};

QColor longede(std::initializer_list<QColor> evitar, Semente& r) {
    // The palette colours farthest from all of them, picked among the best three.
    std::array<std::pair<double, int>, kPaleta.size()> ordem{};
    // Scores each palette colour by its distance to the nearest colour to avoid; sorting the
    // negated scores puts the farthest first, with ties in palette order, and r.ate(3) indexes
    // among the top three.
    for (size_t i = 0; i < kPaleta.size(); ++i) {
        double d = 1e9;
        for (const QColor& e : evitar) d = std::min(d, distancia(kPaleta[i], e));
        ordem[i] = {-d, static_cast<int>(i)};
    }
    std::sort(ordem.begin(), ordem.end());
    return kPaleta[static_cast<size_t>(ordem[static_cast<size_t>(r.ate(3))].second)];
}

}  // namespace

Kits kitsdoclube(const Cores& c, uint64_t semente, bool selecao, int padrao) {
    // The seed is mixed with a fixed constant here, whereas pintaescudo passes its seed to Semente
    // unchanged.
    Semente r(semente ^ 0x5A17C0DEull);
    Kits ks;
    // Home: the club's colours. National teams wear plainer shirts.
    Kit& casa = ks.k[0];
    casa.corpo = c.primaria;
    casa.detalhe = c.secundaria;
    // Repeated entries weight the draw: plain and broad stripes each fill 2 of the 12 club slots,
    // and plain fills 4 of the 7 national slots.
    static constexpr int kPadroesClube[] = {0, 0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    static constexpr int kPadroesSelecao[] = {0, 0, 0, 0, 6, 9, 5};
    casa.padrao = selecao ? kPadroesSelecao[r.ate(std::size(kPadroesSelecao))]
                          : kPadroesClube[r.ate(std::size(kPadroesClube))];
    // The table draw is still made when padrao overrides it, so the later draws from r are the
    // same with or without an override.
    if (padrao >= 0) casa.padrao = padrao;
    bool mangasdiferentes = r.ate(3) == 0;
    casa.manga = mangasdiferentes ? c.secundaria : c.primaria;
    casa.gola = c.secundaria;

    // Away: the second colour, or a contrasting one when that would clash -
    // also when the home shirt is half in the second colour already.
    const bool listrada = casa.padrao == 1 || casa.padrao == 3 || casa.padrao == 4 || casa.padrao == 8;
    Kit& fora = ks.k[1];
    QColor base2 = c.secundaria;
    if (listrada) base2 = longede({c.primaria, c.secundaria}, r);
    else if (distancia(base2, c.primaria) < 0.30) base2 = longede({c.primaria}, r);
    fora.corpo = base2;
    fora.detalhe = c.primaria;
    fora.manga = base2;
    fora.gola = c.primaria;
    static constexpr int kPadroesFora[] = {0, 0, 0, 5, 6, 9};
    fora.padrao = kPadroesFora[r.ate(std::size(kPadroesFora))];
    if (fora.padrao == 0 && r.ate(2) == 0) fora.manga = c.primaria;

    // Third: something far from both, trimmed in the club's colour.
    Kit& terceiro = ks.k[2];
    QColor base3 = listrada ? longede({c.primaria, c.secundaria, base2}, r) : longede({c.primaria, base2}, r);
    terceiro.corpo = base3;
    // The trim takes the first colour when it is more than 0.25 from the body, otherwise the
    // second, and falls back to black or white if that one is still within 0.25.
    terceiro.detalhe = distancia(c.primaria, base3) > 0.25 ? c.primaria : c.secundaria;
    if (distancia(terceiro.detalhe, base3) < 0.25) terceiro.detalhe = contraste(base3);
    terceiro.manga = base3;
    terceiro.gola = terceiro.detalhe;
    static constexpr int kPadroesTerceiro[] = {0, 5, 6, 7, 9};
    terceiro.padrao = kPadroesTerceiro[r.ate(std::size(kPadroesTerceiro))];
    return ks;
}

}  // namespace q12::arte
