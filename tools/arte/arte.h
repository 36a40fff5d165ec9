// The default world's own pictures and sounds, painted and synthesised at
// build time. Everything is deterministic: the same world gives the same files.
#pragma once
#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace q12::arte {

// Small seeded generator: art must not touch the game's RNG.
struct Semente {
    uint64_t s;
    explicit Semente(uint64_t v) : s(v) {}
    uint64_t proximo() {
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int ate(int n) { return n <= 0 ? 0 : static_cast<int>(proximo() % static_cast<uint64_t>(n)); }
    double real() { return static_cast<double>(proximo() >> 11) * (1.0 / 9007199254740992.0); }
};

uint64_t hashnome(std::string_view s);

// Record colours are 0x00BBGGRR; values with a high byte (system colours) give `padrao`.
QColor cordoregistro(int32_t v, QColor padrao);
double luminancia(const QColor& c);      // 0..1, perceived
double distancia(const QColor& a, const QColor& b);  // rough perceptual distance 0..~1
QColor contraste(const QColor& fundo);   // near-white or near-black, whichever reads
QColor mistura(const QColor& a, const QColor& b, double t);

// The two colours of a club or national team, made usable: distinct enough to
// draw one over the other.
struct Cores {
    QColor primaria;
    QColor secundaria;
};
Cores coresusaveis(int32_t corfundo, int32_t cortexto);

// What every kit is drawn from.
struct Kit {
    QColor corpo;
    QColor detalhe;   // stripes, sash, trims
    QColor manga;
    QColor gola;
    int padrao = 0;   // see camisas.cpp
};
struct Kits {
    Kit k[3];
};
// `padrao` >= 0 fixes the home kit's pattern.
Kits kitsdoclube(const Cores& c, uint64_t semente, bool selecao, int padrao = -1);

// Pictures.
constexpr int kLadoEscudo = 128;
constexpr int kLadoCamisa = 96;
constexpr int kLarguraBandeira = 96;
constexpr int kAlturaBandeira = 64;

QString iniciais(const QString& nome);
QImage pintaescudo(const QString& nome, const Cores& c, int reputacao, uint64_t semente);
QImage pintacamisa(const Kit& k);
// A flag for a country code; unknown codes fall back to the record colours.
QImage pintabandeira(int pais, const Cores& c, uint64_t semente);
bool temosbandeira(int pais);
// A national team's kit colours from its country (false: unknown country).
bool coresdeselecao(int pais, Cores& c, int& padrao);
QImage pintaescudovazio();                         // the editor's missing-crest picture
QImage pintafundo(int qual);                       // 1: title (stadium), 2 and 3: tiled backgrounds

// A GIF89a of the image (alpha below half becomes transparent). False on failure.
bool gravagif(const QImage& img, const std::string& caminho);

// Sounds: 16-bit PCM mono WAV.
bool gerasons(const std::string& pastasons, std::string* erro);

// The game's icon, square, `lado` pixels; gravaicones writes
// PASTA/NxN/apps/quadrela.png for each size (a hicolor theme folder).
QImage icone(int lado);
bool gravaicones(const QString& pasta, std::initializer_list<int> lados);

}  // namespace q12::arte
