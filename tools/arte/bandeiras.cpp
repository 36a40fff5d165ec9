// Flags drawn from a small description per country: stripes, crosses and a
// few simple charges. Our own simplified drawings, recognisable at list size.
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

#include "arte.h"

namespace q12::arte {

namespace {

// Base layout of a flag, chosen in pintadescricao; kHoriz and kVert both go through listras, and
// each other value has its own drawing.
enum Desenho : uint8_t { kHoriz, kVert, kNordica, kCruz, kSuica, kSaltire, kBrasil, kDiagonal, kQuartos };
// The charge drawn by emblema on top of the base; kSem means none.
enum Emblema : uint8_t { kSem, kEstrela, kDisco, kCrescente, kSol, kAnel, kXadrez, kEstrelas, kCruzinha, kFolha, kLosango };
// Where the emblem's centre is placed; the position for each value is worked out at the end of
// pintadescricao.
enum Onde : uint8_t { kCentro, kCantao, kNoTriangulo, kTercoHaste, kFronteira, kAlto };

// Marks an unused colour slot. Its top byte is set and no colour in the table sets one, so it
// cannot clash with a real colour. rgb ignores the top byte, so callers test for kNada before they
// convert.
constexpr uint32_t kNada = 0xFF000000u;
// Short names for colours reused by several table entries, all written as 0xRRGGBB, the layout rgb
// reads.
constexpr uint32_t V = 0xCE1126, W = 0xFFFFFF, A = 0x0038A8, M = 0x012169, C = 0x75AADB, G = 0x009B3A,
                   Y = 0xFCD116, K = 0x000000, L = 0xFF8200, R = 0x8D1B3D, E = 0x006A44;

// One country's flag, described in a form that pintadescricao can draw. Fields left at their
// defaults add nothing, so each entry lists only what differs from them.
struct Bandeira {
    int pais;
    Desenho desenho = kHoriz;
    // The value initialiser makes unused slots zero, which rgb turns into black.
    std::array<uint32_t, 7> cores{};
    int n = 0;                       // stripes used from `cores`
    // Without pesos every stripe gets weight 1: three stripes on a 64-pixel height come out about
    // 21.3 px each.
    std::array<uint8_t, 7> pesos{};  // relative widths, 0 counts as 1
    // When nonzero, this count replaces n and pesos: the stripes alternate cores[0] and cores[1]
    // and have equal widths.
    int listras = 0;                 // alternating cores[0]/cores[1], this many
    uint32_t triangulo = kNada;      // hoist triangle
    double tri = 0.45;               // its depth, fraction of the width
    uint32_t cantao = kNada;
    // Canton width and height as fractions of the flag's width and height; they also place
    // kEstrelas and kCantao emblems.
    double cw = 0.42, ch = 0.54;
    uint32_t banda = kNada;          // band along the hoist
    // Band width as a fraction of the flag's width; the band runs the full height from the left
    // edge.
    double bw = 0.28;
    Emblema emblema = kSem;
    // Emblem colour; kXadrez pairs it with white, and kCruzinha shields use it as their fill.
    uint32_t corem = W;
    Onde onde = kCentro;
    double tam = 0.22;               // emblem radius, fraction of the height... times 2
};

// clang-format off
const Bandeira kBandeiras[] = {
    {.pais = 0, .desenho = kVert, .cores = {K, V, G}, .n = 3, .emblema = kAnel, .corem = W},
    {.pais = 1, .cores = {V, W, G, W, A}, .n = 5, .pesos = {5, 1, 4, 1, 5}, .triangulo = K, .tri = 0.34, .emblema = kSem},
    {.pais = 2, .cores = {0xE41E20}, .n = 1, .emblema = kEstrela, .corem = K, .tam = 0.3},
    {.pais = 3, .cores = {K, 0xDD0000, 0xFFCE00}, .n = 3},
    {.pais = 4, .desenho = kVert, .cores = {0x10069F, 0xFEDF00, 0xD50032}, .n = 3},
    {.pais = 5, .cores = {0xCC092F, K}, .n = 2, .emblema = kEstrela, .corem = 0xFFCB00},
    {.pais = 9, .cores = {E, W, E}, .n = 3, .pesos = {5, 1, 3}},
    {.pais = 10, .desenho = kVert, .cores = {E, W}, .n = 2, .emblema = kCrescente, .corem = V},
    {.pais = 11, .cores = {C, W, C}, .n = 3, .emblema = kSol, .corem = 0xF6B40E, .tam = 0.12},
    {.pais = 12, .cores = {0xD90012, 0x0033A0, 0xF2A800}, .n = 3},
    {.pais = 14, .cores = {M}, .n = 1, .cantao = M, .emblema = kEstrelas, .corem = W},
    {.pais = 15, .cores = {0xED2939, W, 0xED2939}, .n = 3},
    {.pais = 16, .cores = {0x00B5E2, 0xEF3340, 0x509E2F}, .n = 3, .emblema = kCrescente, .corem = W, .tam = 0.14},
    {.pais = 18, .cores = {V}, .n = 1, .banda = W, .bw = 0.3},
    {.pais = 21, .desenho = kVert, .cores = {K, 0xFDDA24, 0xEF3340}, .n = 3},
    {.pais = 25, .cores = {0xC8313E, 0x4AA657}, .n = 2, .pesos = {2, 1}, .banda = W, .bw = 0.1},
    {.pais = 26, .cores = {0xD52B1E, 0xF9E300, 0x007934}, .n = 3},
    {.pais = 27, .cores = {0x002395}, .n = 1, .emblema = kLosango, .corem = 0xFECB00},
    {.pais = 29, .desenho = kBrasil},
    {.pais = 31, .cores = {W, 0x00966E, 0xD62612}, .n = 3},
    {.pais = 32, .cores = {0xEF2B2D, 0x009E49}, .n = 2, .emblema = kEstrela, .corem = 0xFCD116},
    {.pais = 35, .cores = {0x003893, W, 0xCF2027, W, 0x003893}, .n = 5, .pesos = {6, 1, 1, 1, 3}, .emblema = kAnel, .corem = 0xF7D116, .onde = kTercoHaste},
    {.pais = 36, .desenho = kVert, .cores = {0x007A5E, 0xCE1126, 0xFCD116}, .n = 3, .emblema = kEstrela, .corem = 0xFCD116, .tam = 0.14},
    {.pais = 38, .desenho = kVert, .cores = {0xD80621, W, 0xD80621}, .n = 3, .pesos = {1, 2, 1}, .emblema = kFolha, .corem = 0xD80621},
    {.pais = 39, .cores = {R}, .n = 1, .banda = W, .bw = 0.3},
    {.pais = 40, .cores = {0x00AFCA}, .n = 1, .emblema = kSol, .corem = 0xFEC50C},
    {.pais = 42, .cores = {W, 0xD52B1E}, .n = 2, .cantao = 0x0039A6, .cw = 0.33, .ch = 0.5, .emblema = kEstrela, .corem = W, .onde = kCantao, .tam = 0.1},
    {.pais = 43, .cores = {0xDE2910}, .n = 1, .emblema = kEstrela, .corem = 0xFFDE00, .onde = kCantao, .tam = 0.14},
    {.pais = 44, .cores = {W}, .n = 1, .emblema = kDisco, .corem = 0xD57800, .tam = 0.16},
    {.pais = 46, .cores = {0xFCD116, 0x003893, 0xCE1126}, .n = 3, .pesos = {2, 1, 1}},
    {.pais = 47, .desenho = kDiagonal, .cores = {0x009543, 0xFBDE4A, 0xDC241F}, .n = 3},
    {.pais = 48, .cores = {0x024FA2, W, 0xED1C27, W, 0x024FA2}, .n = 5, .pesos = {3, 1, 11, 1, 3}, .emblema = kEstrela, .corem = 0xED1C27, .onde = kTercoHaste, .tam = 0.16},
    {.pais = 49, .cores = {W}, .n = 1, .emblema = kDisco, .corem = 0xCD2E3A, .tam = 0.2},
    {.pais = 50, .desenho = kVert, .cores = {0xF77F00, W, 0x009E60}, .n = 3},
    {.pais = 51, .cores = {0x002B7F, W, 0xCE1126, W, 0x002B7F}, .n = 5, .pesos = {1, 1, 2, 1, 1}},
    {.pais = 52, .cores = {0xFF0000, W, 0x171796}, .n = 3, .emblema = kXadrez, .corem = 0xFF0000, .tam = 0.2},
    {.pais = 53, .cores = {0x002A8F, W}, .listras = 5, .triangulo = 0xCF142B, .tri = 0.42, .emblema = kEstrela, .corem = W, .onde = kNoTriangulo, .tam = 0.12},
    {.pais = 54, .desenho = kNordica, .cores = {0xC8102E, W}, .n = 2},
    {.pais = 57, .cores = {0xCE1126, W, K}, .n = 3, .emblema = kDisco, .corem = 0xC09300, .tam = 0.1},
    {.pais = 58, .cores = {0x0F47AF, W, 0x0F47AF}, .n = 3, .emblema = kAnel, .corem = 0xFFCC00, .tam = 0.1},
    {.pais = 59, .cores = {0x00732F, W, K}, .n = 3, .banda = 0xFF0000, .bw = 0.25},
    {.pais = 60, .cores = {0xFFDD00, 0x034EA2, 0xED1C24}, .n = 3, .pesos = {2, 1, 1}, .emblema = kAnel, .corem = 0x6B4226, .tam = 0.14},
    {.pais = 62, .desenho = kSaltire, .cores = {0x005EB8, W}, .n = 2},
    {.pais = 63, .cores = {W, 0x0B4EA2, 0xEE1C25}, .n = 3, .emblema = kCruzinha, .corem = 0xEE1C25, .onde = kTercoHaste, .tam = 0.2},
    {.pais = 64, .cores = {W, 0x005DA4, 0xED1C24}, .n = 3, .emblema = kLosango, .corem = 0x005DA4, .onde = kCantao, .tam = 0.14},
    {.pais = 65, .cores = {0xAA151B, 0xF1BF00, 0xAA151B}, .n = 3, .pesos = {1, 2, 1}},
    {.pais = 66, .cores = {0x0072CE, K, W}, .n = 3},
    {.pais = 68, .cores = {0xB22234, W}, .listras = 13, .cantao = 0x3C3B6E, .cw = 0.4, .ch = 0.54, .emblema = kEstrelas, .corem = W, .onde = kCantao},
    {.pais = 70, .desenho = kNordica, .cores = {W, 0x003580}, .n = 2},
    {.pais = 72, .desenho = kVert, .cores = {0x002395, W, 0xED2939}, .n = 3},
    {.pais = 73, .cores = {0x009E60, 0xFCD116, 0x3A75C4}, .n = 3},
    {.pais = 75, .cores = {0xCE1126, 0xFCD116, 0x006B3F}, .n = 3, .emblema = kEstrela, .corem = K, .tam = 0.14},
    {.pais = 76, .desenho = kCruz, .cores = {W, 0xFF0000}, .n = 2},
    {.pais = 78, .cores = {0x0D5EAF, W}, .listras = 9, .cantao = 0x0D5EAF, .cw = 0.37, .ch = 0.556, .emblema = kCruzinha, .corem = W, .onde = kCantao, .tam = 0.2},
    {.pais = 81, .desenho = kVert, .cores = {0xCE1126, 0xFCD116, 0x009460}, .n = 3},
    {.pais = 84, .cores = {0x00209F, 0xD21034}, .n = 2, .emblema = kLosango, .corem = W, .tam = 0.12},
    {.pais = 85, .cores = {0xAE1C28, W, 0x21468B}, .n = 3},
    {.pais = 86, .cores = {0x00BCE4, W, 0x00BCE4}, .n = 3, .emblema = kEstrela, .corem = 0x00BCE4, .tam = 0.1},
    {.pais = 88, .cores = {0xCE2939, W, 0x477050}, .n = 3},
    {.pais = 92, .desenho = kNordica, .cores = {W, 0x0065BD, 0xED2939}, .n = 3},
    {.pais = 95, .cores = {0xFF9933, W, 0x138808}, .n = 3, .emblema = kAnel, .corem = 0x000080, .tam = 0.12},
    {.pais = 96, .cores = {0xCE1126, W}, .n = 2},
    {.pais = 97, .desenho = kCruz, .cores = {W, 0xCE1124}, .n = 2},
    {.pais = 98, .cores = {0x239F40, W, 0xDA0000}, .n = 3, .emblema = kAnel, .corem = 0xDA0000, .tam = 0.1},
    {.pais = 99, .cores = {0xCE1126, W, K}, .n = 3, .emblema = kEstrela, .corem = 0x007A3D, .tam = 0.11},
    {.pais = 100, .desenho = kVert, .cores = {0x169B62, W, 0xFF883E}, .n = 3},
    {.pais = 101, .desenho = kCruz, .cores = {W, 0xCE1124}, .n = 2, .emblema = kEstrela, .corem = W, .tam = 0.12},
    {.pais = 102, .desenho = kNordica, .cores = {0x02529C, W, 0xDC1E35}, .n = 3},
    {.pais = 103, .cores = {W, 0x0038B8, W, 0x0038B8, W}, .n = 5, .pesos = {1, 1, 4, 1, 1}, .emblema = kEstrela, .corem = 0x0038B8, .tam = 0.16},
    {.pais = 104, .desenho = kVert, .cores = {0x009246, W, 0xCE2B37}, .n = 3},
    {.pais = 105, .cores = {0xC40308}, .n = 1, .banda = kNada, .emblema = kDisco, .corem = 0xD3AE3B, .tam = 0.18},
    {.pais = 106, .desenho = kSaltire, .cores = {0x009B3A, 0xFED100, K}, .n = 3},
    {.pais = 107, .cores = {W}, .n = 1, .emblema = kDisco, .corem = 0xBC002D, .tam = 0.3},
    {.pais = 108, .cores = {K, W, 0x007A3D}, .n = 3, .triangulo = 0xCE1126, .tri = 0.5, .emblema = kEstrela, .corem = W, .onde = kNoTriangulo, .tam = 0.08},
    {.pais = 109, .cores = {K, W, 0xBB0000, W, 0x006600}, .n = 5, .pesos = {6, 1, 6, 1, 6}, .emblema = kLosango, .corem = 0xBB0000, .tam = 0.22},
    {.pais = 111, .cores = {0x007A3D, W, 0xCE1126}, .n = 3, .triangulo = K, .tri = 0.3},
    {.pais = 114, .cores = {0x9E3039, W, 0x9E3039}, .n = 3, .pesos = {2, 1, 2}},
    {.pais = 115, .cores = {0xED1C24, W, 0xED1C24}, .n = 3, .pesos = {1, 2, 1}, .emblema = kEstrela, .corem = 0x00A651, .tam = 0.16},
    {.pais = 116, .cores = {0xE70013, K, 0x239E46}, .n = 3, .pesos = {1, 2, 1}, .emblema = kCrescente, .corem = W, .tam = 0.14},
    {.pais = 119, .cores = {0xFDB913, 0x006A44, 0xC1272D}, .n = 3},
    {.pais = 120, .cores = {0xEF3340, W, 0x00A3E0}, .n = 3},
    {.pais = 122, .cores = {0xD20000}, .n = 1, .emblema = kSol, .corem = 0xFFE600, .tam = 0.16},
    {.pais = 127, .desenho = kVert, .cores = {0x14B53A, 0xFCD116, 0xCE1126}, .n = 3},
    {.pais = 128, .desenho = kVert, .cores = {W, 0xCF142B}, .n = 2},
    {.pais = 129, .cores = {0xC1272D}, .n = 1, .emblema = kEstrela, .corem = 0x006233, .tam = 0.22},
    {.pais = 131, .desenho = kVert, .cores = {0x006847, W, 0xCE1126}, .n = 3, .emblema = kAnel, .corem = 0x8C5A2B, .tam = 0.14},
    {.pais = 133, .cores = {0x007168, K, 0xFCE100}, .n = 3, .triangulo = 0xD21034, .tri = 0.4, .emblema = kEstrela, .corem = 0xFCE100, .onde = kNoTriangulo, .tam = 0.1},
    {.pais = 134, .desenho = kVert, .cores = {0x0046AE, 0xFFD200, 0xCC092F}, .n = 3},
    {.pais = 135, .cores = {0xCE1126, W}, .n = 2},
    {.pais = 141, .desenho = kVert, .cores = {0x008751, W, 0x008751}, .n = 3},
    {.pais = 142, .desenho = kNordica, .cores = {0xBA0C2F, W, 0x00205B}, .n = 3},
    {.pais = 143, .cores = {M}, .n = 1, .cantao = M, .emblema = kEstrelas, .corem = 0xC8102E},
    {.pais = 144, .cores = {W, 0xDB161B, 0x008000}, .n = 3, .banda = 0xDB161B, .bw = 0.25},
    {.pais = 145, .cores = {W, 0x00B140}, .n = 2, .emblema = kLosango, .corem = 0xC8102E, .tam = 0.26},
    {.pais = 147, .desenho = kQuartos, .cores = {W, 0xD21034, 0x005293, W}, .n = 4},
    {.pais = 149, .cores = {0x01411C}, .n = 1, .banda = W, .bw = 0.25, .emblema = kCrescente, .corem = W},
    {.pais = 148, .desenho = kDiagonal, .cores = {K, 0xCE1126}, .n = 2, .emblema = kEstrela, .corem = 0xFCD116, .onde = kAlto, .tam = 0.16},
    {.pais = 150, .cores = {0xD52B1E, W, 0x0038A8}, .n = 3, .emblema = kAnel, .corem = 0x0038A8, .tam = 0.1},
    {.pais = 151, .desenho = kVert, .cores = {0xD91023, W, 0xD91023}, .n = 3},
    {.pais = 152, .cores = {W, 0xDC143C}, .n = 2},
    {.pais = 154, .desenho = kVert, .cores = {0x006600, 0xFF0000}, .n = 2, .pesos = {2, 3}, .emblema = kAnel, .corem = 0xFFE900, .onde = kFronteira, .tam = 0.2},
    {.pais = 157, .desenho = kDiagonal, .cores = {0x007FFF, 0xCE1021, 0x007FFF, 0xF7D618}, .n = 4, .emblema = kEstrela, .corem = 0xF7D618, .onde = kCantao, .tam = 0.16},
    {.pais = 158, .desenho = kQuartos, .cores = {0x002D62, 0xCE1126, 0xCE1126, 0x002D62, W}, .n = 5},
    {.pais = 159, .cores = {W, 0xD7141A}, .n = 2, .triangulo = 0x11457E, .tri = 0.5},
    {.pais = 160, .desenho = kVert, .cores = {0x002B7F, 0xFCD116, 0xCE1126}, .n = 3},
    {.pais = 162, .cores = {W, 0x0039A6, 0xD52B1E}, .n = 3},
    {.pais = 169, .desenho = kVert, .cores = {0x00853F, 0xFDEF42, 0xE31B23}, .n = 3, .emblema = kEstrela, .corem = 0x00853F, .tam = 0.14},
    {.pais = 171, .cores = {0xC6363C, 0x0C4076, W}, .n = 3, .emblema = kCruzinha, .corem = 0xC6363C, .onde = kTercoHaste, .tam = 0.18},
    {.pais = 174, .cores = {0xCE1126, W, K}, .n = 3, .emblema = kEstrela, .corem = 0x007A3D, .tam = 0.1},
    {.pais = 176, .cores = {0xFFBE29}, .n = 1, .banda = 0x00534E, .bw = 0.22, .emblema = kLosango, .corem = 0x8D153A, .tam = 0.28},
    {.pais = 178, .cores = {0xD21034, W, K}, .n = 3, .triangulo = 0x007229, .tri = 0.33},
    {.pais = 179, .desenho = kNordica, .cores = {0x006AA7, 0xFECC00}, .n = 2},
    {.pais = 180, .desenho = kSuica, .cores = {0xDA291C, W}, .n = 2},
    {.pais = 183, .cores = {0xA51931, W, 0x2D2A4A, W, 0xA51931}, .n = 5, .pesos = {1, 1, 2, 1, 1}},
    {.pais = 186, .desenho = kDiagonal, .cores = {0x1EB53A, K, 0x00A3DD, 0xFCD116}, .n = 4},
    {.pais = 187, .cores = {0x006A4E, 0xFFCE00}, .listras = 5, .cantao = 0xD21034, .cw = 0.4, .ch = 0.6, .emblema = kEstrela, .corem = W, .onde = kCantao, .tam = 0.14},
    {.pais = 189, .desenho = kDiagonal, .cores = {0xCE1126, K, 0xCE1126, W}, .n = 4},
    {.pais = 190, .cores = {0xE70013}, .n = 1, .emblema = kCrescente, .corem = W, .tam = 0.26},
    {.pais = 192, .cores = {0xE30A17}, .n = 1, .emblema = kCrescente, .corem = W, .onde = kTercoHaste, .tam = 0.24},
    {.pais = 193, .cores = {0x0057B7, 0xFFD700}, .n = 2},
    {.pais = 194, .cores = {K, 0xFCDC04, 0xD90000, K, 0xFCDC04, 0xD90000}, .n = 6, .emblema = kDisco, .corem = W, .tam = 0.16},
    {.pais = 195, .cores = {W, 0x0038A8}, .listras = 9, .cantao = W, .cw = 0.37, .ch = 0.556, .emblema = kSol, .corem = 0xFCD116, .onde = kCantao, .tam = 0.11},
    {.pais = 196, .cores = {0x0099B5, W, 0x1EB53A}, .n = 3, .emblema = kCrescente, .corem = W, .onde = kCantao, .tam = 0.1},
    {.pais = 198, .cores = {0xFFCC00, 0x00247D, 0xCF142B}, .n = 3, .emblema = kEstrelas, .corem = W},
    {.pais = 199, .cores = {0xDA251D}, .n = 1, .emblema = kEstrela, .corem = 0xFFFF00, .tam = 0.3},
    {.pais = 200, .cores = {0x198A00}, .n = 1, .emblema = kXadrez, .corem = 0xDE2010, .onde = kAlto, .tam = 0.2},
    {.pais = 201, .cores = {0x006400, 0xFFD200, 0xD40000, K, 0xD40000, 0xFFD200, 0x006400}, .n = 7, .triangulo = W, .tri = 0.36, .emblema = kEstrela, .corem = 0xD40000, .onde = kNoTriangulo, .tam = 0.1},
};
// clang-format on

// National kits that are not simply the flag's first colours.
struct KitPais {
    // Country code, matched the same way as Bandeira::pais.
    int pais;
    // Kit colours in 0xRRGGBB; coresdeselecao returns them as primaria and secundaria.
    uint32_t corpo, detalhe;
    int padrao = -1;  // -1: the usual seeded choice
};
// Checked before kBandeiras, so an entry here wins over colours derived from the flag; the lookup
// is a linear scan.
const KitPais kKits[] = {
    {1, 0xFFB612, 0x007749}, {3, W, K},           {9, W, 0x006C35},     {11, 0x75AADB, W, 1},
    {14, 0xFFCD00, 0x00843D}, {21, 0xE30613, K},  {26, 0x007934, W},    {29, 0xFFDF00, 0x009C3B},
    {36, 0x007A5E, 0xCE1126}, {38, 0xD80621, W},  {42, 0xD52B1E, 0x0039A6}, {43, 0xDE2910, 0xFFDE00},
    {46, 0xFCD116, 0x003893}, {49, 0xCD2E3A, K},  {50, 0xF77F00, 0x009E60}, {52, 0xFF0000, W, 8},
    {54, 0xC8102E, W},       {57, 0xCE1126, W},   {60, 0xFFDD00, 0x034EA2}, {62, 0x1C2B5A, W},
    {65, 0xC60B1E, 0xF1BF00}, {68, W, 0x3C3B6E},  {72, 0x002395, W},    {75, W, K},
    {78, 0x0D5EAF, W},       {85, 0xFF7F00, 0x1E1E1E}, {88, 0xCE2939, W}, {97, W, 0x1C2B5A},
    {98, W, 0x239F40},       {100, 0x169B62, W},  {104, 0x0064B0, W},   {107, 0x1B3C8C, W},
    {129, 0xC1272D, 0x006233}, {131, 0x006847, W}, {141, 0x008751, W},  {142, 0xBA0C2F, W},
    {150, 0xD52B1E, W, 1},   {151, W, 0xD91023, 5}, {152, W, 0xDC143C}, {154, 0xC8102E, 0x046A38},
    {159, 0xD7141A, W},      {160, 0xFCD116, 0x002B7F}, {162, 0xD52B1E, W}, {169, W, 0x00853F},
    {171, 0xC6363C, W},      {179, 0xFECC00, 0x006AA7}, {180, 0xDA291C, W}, {190, W, 0xE70013},
    {192, 0xE30A17, W},      {193, 0xFFD700, 0x0057B7}, {195, 0x5CBFEB, K}, {198, 0x7A1F2B, W},
};

// Linear scan that returns the first entry whose code matches, so the table needs no order. The
// pointer refers into the static table and stays valid; nullptr means the country has no
// description.
const Bandeira* procura(int pais) {
    for (const Bandeira& b : kBandeiras)
        if (b.pais == pais) return &b;
    return nullptr;
}

// Unpacks 0xRRGGBB into an opaque QColor; the top byte is dropped.
QColor rgb(uint32_t v) {
    return QColor(static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF));
}

// Five-pointed star, point up when giro is 0. The ten vertices step 36° (π/5) and alternate the
// outer radius r with an inner radius of 0.4r. For example, r = 10 puts vertex 0 at 10 px straight
// above c and vertex 1 at 4 px, 36° further round.
QPainterPath estrela5(QPointF c, double r, double giro = 0) {
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
        double ang = -M_PI / 2 + giro + i * M_PI / 5;
        double rr = (i % 2) ? r * 0.4 : r;
        QPointF q(c.x() + rr * std::cos(ang), c.y() + rr * std::sin(ang));
        if (i == 0) s.moveTo(q); else s.lineTo(q);
    }
    s.closeSubpath();
    return s;
}

// Fills the whole flag with stripes whose widths are in proportion to their weights, across the
// height, or across the width for kVert. For example, pesos {5,1,4,1,5} total 16, which on the 64
// px height gives 20, 4, 16, 4 and 20 px.
void listras(QPainter& p, const Bandeira& b, double w, double h) {
    int n = b.listras ? b.listras : std::max(1, b.n);
    double total = 0;
    // First pass only totals the weights, so the second pass can turn each weight into a share of
    // the side.
    for (int i = 0; i < n; ++i) total += b.listras ? 1 : std::max<int>(1, b.pesos[static_cast<size_t>(i)]);
    double pos = 0;
    const bool vertical = b.desenho == kVert;
    for (int i = 0; i < n; ++i) {
        double peso = b.listras ? 1 : std::max<int>(1, b.pesos[static_cast<size_t>(i)]);
        // With listras the colour index wraps at 2; otherwise stripe i takes cores[i], so n must
        // not be larger than the colours filled in.
        uint32_t cor = b.listras ? b.cores[static_cast<size_t>(i % 2)] : b.cores[static_cast<size_t>(i)];
        double t = peso / total * (vertical ? w : h);
        // Overlap by a hair so no seams show between stripes.
        QRectF r = vertical ? QRectF(pos, 0, t + 0.6, h) : QRectF(0, pos, w, t + 0.6);
        p.fillRect(r, rgb(cor));
        pos += t;
    }
}

// Draws one emblem of radius r, centred on c, in colour corem. Pen and brush are set here and left
// changed when it returns; pintadescricao calls it last. kEstrelas ignores c and r and places its
// stars by fixed fractions of the image.
void emblema(QPainter& p, const Bandeira& b, QPointF c, double r) {
    QColor cor = rgb(b.corem);
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    switch (b.emblema) {
        case kEstrela:
            p.drawPath(estrela5(c, r));
            break;
        case kDisco:
            p.drawEllipse(c, r, r);
            break;
        // Crescent: a disc of radius r minus a disc of radius 0.8r whose centre is 0.3r to the
        // right, which leaves a crescent open to the right. A star of radius 0.38r, turned 18°,
        // sits in the opening at 0.75r.
        case kCrescente: {
            QPainterPath lua;
            lua.addEllipse(c, r, r);
            QPainterPath corte;
            corte.addEllipse(QPointF(c.x() + r * 0.3, c.y()), r * 0.8, r * 0.8);
            p.drawPath(lua.subtracted(corte));
            p.drawPath(estrela5(QPointF(c.x() + r * 0.75, c.y()), r * 0.38, M_PI / 10));
            break;
        }
        case kSol:
            // Sixteen thin triangular rays, 22.5° apart, each with a base 0.36 rad wide at radius
            // 0.5r and a tip at 1.5r. The central disc of radius 0.75r is drawn after them and
            // covers their inner ends.
            for (int i = 0; i < 16; ++i) {
                double ang = i * M_PI / 8;
                QPainterPath raio;
                raio.moveTo(c.x() + r * 0.5 * std::cos(ang - 0.18), c.y() + r * 0.5 * std::sin(ang - 0.18));
                raio.lineTo(c.x() + r * 1.5 * std::cos(ang), c.y() + r * 1.5 * std::sin(ang));
                raio.lineTo(c.x() + r * 0.5 * std::cos(ang + 0.18), c.y() + r * 0.5 * std::sin(ang + 0.18));
                raio.closeSubpath();
                p.drawPath(raio);
            }
            p.drawEllipse(c, r * 0.75, r * 0.75);
            break;
        case kAnel:
            // A ring has no fill: a pen 0.3r wide traces a circle of radius 0.85r, so the stroke
            // runs from about 0.7r to r.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(cor, r * 0.3));
            p.drawEllipse(c, r * 0.85, r * 0.85);
            break;
        case kXadrez: {
            // A 4×4 board 1.6r on a side; cells alternate corem and white. Each cell is 0.2 px
            // oversized so antialiasing leaves no seams between cells.
            double lado = r * 1.6;
            double q = lado / 4;
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) {
                    p.setBrush((i + j) % 2 ? QColor(Qt::white) : cor);
                    p.drawRect(QRectF(c.x() - lado / 2 + i * q, c.y() - lado / 2 + j * q, q + 0.2, q + 0.2));
                }
            break;
        }
        case kEstrelas: {
            // A scatter (or an arc) of small stars filling the canton or the flag.
            static constexpr double kPos[][2] = {{0.2, 0.25}, {0.5, 0.2}, {0.8, 0.28}, {0.32, 0.55},
                                                 {0.68, 0.55}, {0.2, 0.8}, {0.5, 0.78}, {0.8, 0.82}};
            // A canton, or the kCantao position, selects the canton layouts. Country 68 gets a
            // grid of dots; every other country in this branch gets the four-star layout with a
            // small cross in the canton.
            if (b.onde == kCantao || b.cantao != kNada) {
                double cw = b.cw * p.device()->width(), ch = b.ch * p.device()->height();
                // A 5×4 grid of dots with a fixed radius of 1.1 px, odd rows shifted by 0.09 of
                // the canton width. With cw = 38.4 and ch = 34.56, dot (0,0) lands near (4.6,
                // 5.2).
                if (b.pais == 68) {
                    for (int i = 0; i < 5; ++i)
                        for (int j = 0; j < 4; ++j)
                            p.drawEllipse(QPointF(cw * (0.12 + 0.19 * i + (j % 2) * 0.09), ch * (0.15 + 0.23 * j)), 1.1, 1.1);
                } else {
                    // Southern-sky layout: stars on the fly side.
                    double w = p.device()->width(), h = p.device()->height();
                    // Each row holds x and y as fractions of width and height, then the star's
                    // radius as a fraction of height. The stars all sit at x ≥ 0.62, to the right
                    // of canton widths up to 0.42.
                    const double ceu[][3] = {{0.75, 0.2, 0.07}, {0.62, 0.48, 0.07}, {0.86, 0.44, 0.07}, {0.75, 0.8, 0.08}};
                    for (auto& s : ceu) {
                        // A coloured star gets a white outline: a white star 1.35 times larger is
                        // drawn first, and the coloured star goes on top. White stars skip this
                        // step.
                        if (b.corem != W) {
                            p.setBrush(Qt::white);
                            p.drawPath(estrela5(QPointF(w * s[0], h * s[1]), h * s[2] * 1.35));
                            p.setBrush(cor);
                        }
                        p.drawPath(estrela5(QPointF(w * s[0], h * s[1]), h * s[2]));
                    }
                    // A stylised cross in the canton.
                    p.setBrush(Qt::white);
                    // A white cross 0.2 of the canton thick, then a red cross half as thick
                    // centred inside it, leaves white edges 0.05 of the canton on each side.
                    p.drawRect(QRectF(0, ch * 0.4, cw, ch * 0.2));
                    p.drawRect(QRectF(cw * 0.4, 0, cw * 0.2, ch));
                    p.setBrush(QColor(200, 16, 46));
                    p.drawRect(QRectF(0, ch * 0.45, cw, ch * 0.1));
                    p.drawRect(QRectF(cw * 0.45, 0, cw * 0.1, ch));
                }
            } else if (b.pais == 198) {
                // Eight stars of radius 0.045h on an arc of radius 0.26h around (w/2, 0.66h), at
                // angles evenly spread from 0.15π to 0.85π. The sine is subtracted, so the arc
                // bows upward.
                double w = p.device()->width(), h = p.device()->height();
                for (int i = 0; i < 8; ++i) {
                    double ang = M_PI * (0.15 + 0.7 * i / 7.0);
                    p.drawPath(estrela5(QPointF(w / 2 - std::cos(ang) * h * 0.26, h * 0.66 - std::sin(ang) * h * 0.26), h * 0.045));
                }
            } else {
                double w = p.device()->width(), h = p.device()->height();
                // Default scatter: eight stars at the kPos fractions of the whole flag, each of
                // radius 0.06h.
                for (auto& s : kPos) p.drawPath(estrela5(QPointF(w * s[0], h * s[1]), h * 0.06));
            }
            break;
        }
        case kCruzinha: {
            // For countries 63 and 171 the emblem is a small shield, filled with corem from the
            // brush set above and outlined in white, with a white cross inside. Every other
            // country gets a plain cross whose arms are 0.44r thick and 2.2r long.
            if (b.pais == 63 || b.pais == 171) {
                // A small shield carrying a cross.
                QPainterPath esc;
                esc.moveTo(c.x() - r * 0.8, c.y() - r);
                esc.lineTo(c.x() + r * 0.8, c.y() - r);
                esc.lineTo(c.x() + r * 0.8, c.y() + r * 0.2);
                esc.quadTo(c.x() + r * 0.8, c.y() + r * 0.8, c.x(), c.y() + r * 1.1);
                esc.quadTo(c.x() - r * 0.8, c.y() + r * 0.8, c.x() - r * 0.8, c.y() + r * 0.2);
                esc.closeSubpath();
                p.setPen(QPen(Qt::white, r * 0.15));
                p.drawPath(esc);
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::white);
                p.drawRect(QRectF(c.x() - r * 0.14, c.y() - r * 0.8, r * 0.28, r * 1.5));
                p.drawRect(QRectF(c.x() - r * 0.55, c.y() - r * 0.4, r * 1.1, r * 0.26));
            } else {
                p.drawRect(QRectF(c.x() - r * 0.22, c.y() - r * 1.1, r * 0.44, r * 2.2));
                p.drawRect(QRectF(c.x() - r * 1.1, c.y() - r * 0.22, r * 2.2, r * 0.44));
            }
            break;
        }
        case kFolha: {
            // A simple leaf: a star on a short stem.
            QPainterPath folha;
            // Fourteen points alternate r and 0.55r. Point 7 points straight down and is pulled in
            // to 0.35r, leaving a notch where the stem, drawn next from 0.3r to r below the
            // centre, joins the leaf.
            for (int i = 0; i < 14; ++i) {
                double ang = -M_PI / 2 + i * 2 * M_PI / 14;
                double rr = (i % 2) ? r * 0.55 : r;
                if (i == 7) rr = r * 0.35;
                QPointF q(c.x() + rr * std::cos(ang), c.y() + rr * std::sin(ang));
                if (i == 0) folha.moveTo(q); else folha.lineTo(q);
            }
            folha.closeSubpath();
            p.drawPath(folha);
            p.drawRect(QRectF(c.x() - r * 0.07, c.y() + r * 0.3, r * 0.14, r * 0.7));
            break;
        }
        case kLosango: {
            QPainterPath l;
            // Diamond 2r tall and 1.5r wide.
            l.moveTo(c.x(), c.y() - r);
            l.lineTo(c.x() + r * 0.75, c.y());
            l.lineTo(c.x(), c.y() + r);
            l.lineTo(c.x() - r * 0.75, c.y());
            l.closeSubpath();
            p.drawPath(l);
            break;
        }
        default:
            break;
    }
}

// Paints the base layout from desenho, then adds the optional layers: band, hoist triangle, canton
// and emblem, in that order. A later layer covers an earlier one where they overlap, so a canton
// covers the triangle and the emblem sits on top of everything.
void pintadescricao(QPainter& p, const Bandeira& b, double w, double h) {
    switch (b.desenho) {
        case kNordica: {
            p.fillRect(QRectF(0, 0, w, h), rgb(b.cores[0]));
            // The cross is set toward the hoist: its upright starts at 0.3w and both arms are
            // 0.24h thick. On 96×64 that is x = 28.8 and t = 15.36 px.
            double x = w * 0.3, t = h * 0.24;
            p.fillRect(QRectF(x, 0, t, h), rgb(b.cores[1]));
            p.fillRect(QRectF(0, (h - t) / 2, w, t), rgb(b.cores[1]));
            // A third colour adds an inner cross half as thick (7.68 px), centred in the outer one
            // so that an edge of cores[1] shows on each side.
            if (b.n >= 3) {
                double t2 = t * 0.5;
                p.fillRect(QRectF(x + (t - t2) / 2, 0, t2, h), rgb(b.cores[2]));
                p.fillRect(QRectF(0, (h - t2) / 2, w, t2), rgb(b.cores[2]));
            }
            break;
        }
        case kCruz: {
            p.fillRect(QRectF(0, 0, w, h), rgb(b.cores[0]));
            double t = h * 0.2;
            p.fillRect(QRectF((w - t) / 2, 0, t, h), rgb(b.cores[1]));
            p.fillRect(QRectF(0, (h - t) / 2, w, t), rgb(b.cores[1]));
            // Country 76 adds four small crosses, 0.2h long and 0.06h thick, at the centres of the
            // four quarters.
            if (b.pais == 76) {
                for (auto [fx, fy] : {std::pair{0.22, 0.24}, {0.78, 0.24}, {0.22, 0.76}, {0.78, 0.76}}) {
                    p.fillRect(QRectF(w * fx - h * 0.03, h * fy - h * 0.1, h * 0.06, h * 0.2), rgb(b.cores[1]));
                    p.fillRect(QRectF(w * fx - h * 0.1, h * fy - h * 0.03, h * 0.2, h * 0.06), rgb(b.cores[1]));
                }
            }
            break;
        }
        case kSuica: {
            p.fillRect(QRectF(0, 0, w, h), rgb(b.cores[0]));
            // Unlike kCruz, the arms are 0.6h long and centred, so they never reach the edges.
            double t = h * 0.18, l = h * 0.6;
            p.fillRect(QRectF((w - t) / 2, (h - l) / 2, t, l), rgb(b.cores[1]));
            p.fillRect(QRectF((w - l) / 2, (h - t) / 2, l, t), rgb(b.cores[1]));
            break;
        }
        case kSaltire: {
            p.fillRect(QRectF(0, 0, w, h), rgb(b.cores[0]));
            // With a third colour, the left and right triangles that meet at the centre are filled
            // with it, and cores[0] stays at the top and bottom.
            if (b.n >= 3) {
                QPainterPath lados;
                lados.moveTo(0, 0);
                lados.lineTo(w / 2, h / 2);
                lados.lineTo(0, h);
                lados.closeSubpath();
                lados.moveTo(w, 0);
                lados.lineTo(w / 2, h / 2);
                lados.lineTo(w, h);
                lados.closeSubpath();
                p.fillPath(lados, rgb(b.cores[2]));
            }
            // The diagonals run 2 px past each corner, because flat caps would otherwise leave the
            // corners bare.
            p.setPen(QPen(rgb(b.cores[1]), h * 0.2, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(-2, -2), QPointF(w + 2, h + 2));
            p.drawLine(QPointF(-2, h + 2), QPointF(w + 2, -2));
            p.setPen(Qt::NoPen);
            break;
        }
        case kBrasil: {
            // Draws with fixed colours and never reads cores; this is also why coresdeselecao
            // refuses this layout.
            p.fillRect(QRectF(0, 0, w, h), QColor(0, 156, 59));
            QPainterPath l;
            l.moveTo(w / 2, h * 0.1);
            l.lineTo(w * 0.92, h / 2);
            l.lineTo(w / 2, h * 0.9);
            l.lineTo(w * 0.08, h / 2);
            l.closeSubpath();
            p.fillPath(l, QColor(255, 223, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 39, 118));
            p.drawEllipse(QPointF(w / 2, h / 2), h * 0.23, h * 0.23);
            p.setPen(QPen(Qt::white, h * 0.045));
            p.setBrush(Qt::NoBrush);
            // drawArc takes angles in sixteenths of a degree: a 58° arc starting at 62°, on a
            // circle of radius 0.4h centred 0.2h below the flag's centre, so it crosses the blue
            // disc.
            p.drawArc(QRectF(w / 2 - h * 0.4, h / 2 - h * 0.2, h * 0.8, h * 0.8), 62 * 16, 58 * 16);
            p.setPen(Qt::NoPen);
            break;
        }
        case kDiagonal: {
            p.fillRect(QRectF(0, 0, w, h), rgb(b.cores[0]));
            QPainterPath baixo;
            baixo.moveTo(w, 0);
            baixo.lineTo(w, h);
            baixo.lineTo(0, h);
            baixo.closeSubpath();
            // cores[0] keeps the upper-left half; the lower-right triangle takes cores[1] when
            // there are two colours, and cores[2] otherwise.
            p.fillPath(baixo, rgb(b.cores[b.n == 2 ? 1 : 2]));
            if (b.n == 2) break;
            if (b.n >= 4) {
                p.setPen(QPen(rgb(b.cores[3]), h * 0.42, Qt::SolidLine, Qt::FlatCap));
                // The band follows the anti-diagonal with slope −h/w and is stretched 4 px past
                // both ends; on 96×64 it runs from (−4, 66.7) to (100, −2.7). The 0.42h cores[3]
                // band under the 0.3h band leaves a 0.06h edge on each side.
                p.drawLine(QPointF(-4, h + 4 * h / w), QPointF(w + 4, -4 * h / w));
            }
            p.setPen(QPen(rgb(b.cores[1]), h * 0.3, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(-4, h + 4 * h / w), QPointF(w + 4, -4 * h / w));
            p.setPen(Qt::NoPen);
            break;
        }
        case kQuartos: {
            // The left and top quarters spill 0.5 px past the middle, so the quarters drawn next
            // overlap them and no seam shows.
            p.fillRect(QRectF(0, 0, w / 2 + 0.5, h / 2 + 0.5), rgb(b.cores[0]));
            p.fillRect(QRectF(w / 2, 0, w / 2, h / 2 + 0.5), rgb(b.cores[1]));
            p.fillRect(QRectF(0, h / 2, w / 2 + 0.5, h / 2), rgb(b.cores[2]));
            p.fillRect(QRectF(w / 2, h / 2, w / 2, h / 2), rgb(b.cores[3]));
            // With a fifth colour, a centred cross 0.16h thick goes over the quarters. Otherwise
            // the top-left quarter gets a star in cores[2] and the bottom-right quarter a star in
            // cores[1].
            if (b.n >= 5) {
                double t = h * 0.16;
                p.fillRect(QRectF((w - t) / 2, 0, t, h), rgb(b.cores[4]));
                p.fillRect(QRectF(0, (h - t) / 2, w, t), rgb(b.cores[4]));
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(rgb(b.cores[2]));
                p.drawPath(estrela5(QPointF(w / 4, h / 4), h * 0.1));
                p.setBrush(rgb(b.cores[1]));
                p.drawPath(estrela5(QPointF(w * 3 / 4, h * 3 / 4), h * 0.1));
            }
            break;
        }
        default:
            // kHoriz and kVert, and any value without its own case, are drawn as stripes.
            listras(p, b, w, h);
            break;
    }
    // A band at the hoist, bw·w wide and full height; on 96 px, bw = 0.3 gives 28.8 px.
    if (b.banda != kNada) p.fillRect(QRectF(0, 0, w * b.bw, h), rgb(b.banda));
    if (b.triangulo != kNada) {
        QPainterPath t;
        t.moveTo(0, 0);
        // Triangle from the two left corners to a point tri·w in at mid-height.
        t.lineTo(w * b.tri, h / 2);
        t.lineTo(0, h);
        t.closeSubpath();
        p.fillPath(t, rgb(b.triangulo));
    }
    if (b.cantao != kNada) p.fillRect(QRectF(0, 0, w * b.cw, h * b.ch), rgb(b.cantao));
    if (b.emblema != kSem) {
        QPointF c(w / 2, h / 2);
        switch (b.onde) {
            // The emblem goes in the middle of the canton when there is one; without a canton it
            // goes to (0.18w, 0.25h).
            case kCantao: c = b.cantao != kNada ? QPointF(w * b.cw / 2, h * b.ch / 2) : QPointF(w * 0.18, h * 0.25); break;
            // 0.36 of the triangle's depth: with tri = 0.42 on 96 px, x ≈ 14.5 and y = 32.
            case kNoTriangulo: c = QPointF(w * b.tri * 0.36, h / 2); break;
            case kTercoHaste: c = QPointF(w * 0.36, h / 2); break;
            case kFronteira: c = QPointF(w * 0.4, h / 2); break;
            case kAlto: c = QPointF(w * 0.82, h * 0.3); break;
            default: break;
        }
        // The radius is tam·h; the default 0.22 on a 64 px flag gives about 14 px.
        emblema(p, b, c, h * b.tam);
    }
}

}  // namespace

// True only for countries with an entry in kBandeiras; kKits is not consulted.
bool temosbandeira(int pais) { return procura(pais) != nullptr; }

// Fills c and padrao with a national team's kit colours and returns true. kKits is checked first,
// and its padrao may be −1. Otherwise the colours come from the flag and padrao is −1. Returns
// false with c and padrao left untouched when the country has no flag, or when its flag is
// kBrasil, which carries no colours.
bool coresdeselecao(int pais, Cores& c, int& padrao) {
    for (const KitPais& k : kKits)
        if (k.pais == pais) {
            c = {rgb(k.corpo), rgb(k.detalhe)};
            padrao = k.padrao;
            return true;
        }
    const Bandeira* b = procura(pais);
    if (!b || b->desenho == kBrasil) return false;
    // Otherwise the flag's first colour with the next one that stands apart.
    padrao = -1;
    c.primaria = rgb(b->cores[0]);
    c.secundaria = contraste(c.primaria);
    // Striped flags alternate only two colours, so only cores[1] is tried; otherwise every colour
    // up to n is tried in order.
    const int n = b->listras ? 2 : std::max(1, b->n);
    for (int i = 1; i < n; ++i) {
        QColor q = rgb(b->cores[static_cast<size_t>(i)]);
        // The first colour at a distance of at least 0.25 wins; if none reaches that, the contrast
        // colour set above is kept.
        if (distancia(q, c.primaria) >= 0.25) {
            c.secundaria = q;
            break;
        }
    }
    return true;
}

// Renders a 96×64 flag on a transparent image. Countries without a description get a flag built
// from the team colours c, laid out by semente. Countries with a description ignore both c and
// semente. The same inputs give the same image.
QImage pintabandeira(int pais, const Cores& c, uint64_t semente) {
    QImage img(kLarguraBandeira, kAlturaBandeira, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = kLarguraBandeira, h = kAlturaBandeira;
    const Bandeira* b = procura(pais);
    // Declared outside the if so that b can still point at it when pintadescricao runs.
    Bandeira generica{.pais = pais};
    if (!b) {
        // Unknown country: two or three bands of the team's colours and a star.
        Semente r(semente);
        // Packs a QColor back into 0xRRGGBB, the form rgb unpacks, so the generic entry is drawn
        // by the same code as the table entries.
        auto cor = [](const QColor& q) { return static_cast<uint32_t>((q.red() << 16) | (q.green() << 8) | q.blue()); };
        // The seed picks horizontal or vertical stripes: primary, secondary, primary, with a
        // secondary-coloured star at the top-left corner, since there is no canton.
        generica.desenho = r.ate(2) ? kHoriz : kVert;
        generica.n = 3;
        generica.cores = {cor(c.primaria), cor(c.secundaria), cor(c.primaria)};
        generica.emblema = kEstrela;
        generica.corem = cor(c.secundaria);
        generica.onde = kCantao;
        generica.tam = 0.13;
        b = &generica;
    }
    pintadescricao(p, *b, w, h);
    // Cloth sheen and a fine frame, so light flags still show on white lists.
    QLinearGradient brilho(0, 0, w, h);
    brilho.setColorAt(0, QColor(255, 255, 255, 50));
    brilho.setColorAt(0.5, QColor(255, 255, 255, 0));
    brilho.setColorAt(1, QColor(0, 0, 0, 40));
    p.fillRect(QRectF(0, 0, w, h), brilho);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 40, 40, 150), 1));
    // The 0.5 px inset puts the 1 px pen on pixel centres, so the frame is a crisp line inside the
    // image.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    p.end();
    return img;
}

}  // namespace q12::arte
