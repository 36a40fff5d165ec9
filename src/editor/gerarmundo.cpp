#include "editor/gerarmundo.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <set>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "data/arquivos.h"
#include "data/cores.h"
#include "data/enums.h"
#include "data/texto.h"
#include "editor/nomes.h"

namespace q12 {

namespace fs = std::filesystem;
using namespace nomes;

namespace {

// Our own generator: the world must not depend on, nor disturb, the game's.
class Sorteio {
public:
    explicit Sorteio(uint64_t semente) : s_(semente ^ 0x9E3779B97F4A7C15ull) {}
    uint64_t proximo() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int n(int k) { return k <= 0 ? 0 : static_cast<int>(proximo() % static_cast<uint64_t>(k)); }
    bool chance(int pct) { return n(100) < pct; }
    const char* de(Lista l) { return l.empty() ? "" : l[static_cast<size_t>(n(static_cast<int>(l.size())))]; }
    template <typename T, size_t N>
    T de(const T (&a)[N]) {
        return a[n(static_cast<int>(N))];
    }

private:
    uint64_t s_;
};

// Strength of a country's football, 1..25: top club level and national-team level.
int forcapais(int c) {
    switch (c) {
        case 29: case 65: return 25;
        case 3: case 11: return 24;
        case 104: case 97: case 72: return 23;
        case 85: case 154: return 22;
        case 195: return 21;
        case 52: case 21: case 46: return 20;
        case 42: case 131: case 162: case 180: return 19;
        case 54: case 179: case 78: case 192: case 171: case 159: case 193: case 150: case 60: case 50: return 18;
        case 75: case 107: case 49: case 68: case 152: case 141: case 36: case 151: return 17;
        case 100: case 160: case 142: case 15: case 62: case 27: case 51: case 57: case 10: case 169:
        case 14: case 63: return 16;
        case 31: case 88: case 198: case 129: case 190: case 98: case 64: case 145: return 15;
        case 26: case 1: case 9: case 86: case 157: return 14;
        case 101: case 76: case 102: case 70: case 147: case 43: case 38: return 13;
        case 106: case 59: return 12;
        case 143: case 44: return 11;
        case 148: return 6;
        default: return 9;
    }
}

// The countries that continental competitions may draw extra clubs from, in order.
constexpr int kListaExtras[56] = {29, 11, 195, 150, 46, 42, 60, 26, 151, 198, 131, 104, 65, 3,
                                  72, 97, 154, 162, 107, 192, 159, 21, 160, 171, 78, 9, 51, 38,
                                  68, 14, 57, 129, 1, 190, 43, 49, 143, 141, 62, 193, 85, 15,
                                  52, 31, 88, 179, 76, 142, 180, 27, 152, 54, 157, 59, 148, 44};

// National teams of countries without a league of their own here; their
// players are spread over other countries' clubs.
constexpr int kSelecoesSemLiga[] = {100, 63, 145, 101, 64, 102, 70, 36, 50, 75, 169, 10, 98, 86, 106, 147};

struct Plano {
    int pais;
    int nclubes;
};

std::vector<Plano> planos() {
    // Brazil is counted per state (kClubesEstado).
    std::vector<Plano> r = {{29, 0},  {11, 84}, {97, 84},  {65, 64}, {104, 64},
                            {3, 44},  {72, 44}, {154, 42}, {131, 42}, {195, 24}};
    for (int i = 0; i < 56; ++i) {
        int p = kListaExtras[i];
        bool ja = false;
        for (auto& x : r) ja = ja || x.pais == p;
        if (ja) continue;
        int cota = i == 0 ? 14 : i <= 10 ? 12 : 10;
        int f = forcapais(p);
        int n = cota == 12 ? 14 : f >= 18 ? 18 : f >= 15 ? 12 : 10;
        r.push_back({p, std::max(n, cota)});
    }
    return r;
}

// Clubs per Brazilian state (index 0..26): the big four get four groups and a
// waiting list; every state has at least one group of six.
constexpr int kClubesEstado[27] = {
    6,  6,  6,  6,  12, 10, 6,  6,  10, 6,  30, 6,  6,  8,
    6,  12, 6,  14, 30, 6,  6,  6,  30, 12, 6,  32, 6,
};
// Where a state's best clubs sit in the national order (lower is stronger),
// and how far apart its clubs are.
constexpr int kBaseEstado[27] = {60, 45, 40, 60, 12, 18, 40, 40, 20, 45, 2,  40, 40, 30,
                                 45, 14, 50, 10, 1,  45, 55, 60, 2,  16, 50, 0,  55};
constexpr int kPassoEstado[27] = {16, 14, 14, 16, 7, 8,  12, 12, 8,  14, 3,  12, 12, 10,
                                  14, 7,  14, 6,  3, 14, 16, 16, 3,  7,  14, 3,  16};

double nivelbruto(int forca, int r) {
    static constexpr double kQueda[6] = {0, 8, 12, 15, 18, 20};
    static constexpr double kFaixa[5] = {7, 3, 3, 3, 2};
    int b = r / 20, p = r % 20;
    if (b >= 5) return forca - 20.0 - (r - 100) / 45.0;
    return forca - kQueda[b] - p * kFaixa[b] / 19.0;
}

int reputacaonivel(int nivel) {
    return nivel >= 23 ? 5 : nivel >= 20 ? 4 : nivel >= 16 ? 3 : nivel >= 12 ? 2 : nivel >= 7 ? 1 : 0;
}

// Strength base the game gives a club of this level outside the played
// countries; used to rank players for their national teams.
int baseforca(int nivel) {
    static constexpr int kBase[26] = {7, 7, 7, 7, 7, 7, 12, 12, 12, 12, 12, 15, 17, 19,
                                      22, 25, 27, 30, 35, 37, 40, 45, 50, 55, 60, 65};
    return kBase[std::clamp(nivel, 0, 25)];
}

// ---------- text helpers ----------

std::string substitui(std::string_view modelo, std::string_view chave, std::string_view valor) {
    std::string r(modelo);
    for (size_t i = r.find(chave); i != std::string::npos; i = r.find(chave, i + valor.size()))
        r.replace(i, chave.size(), valor);
    return r;
}

// File-name safe ASCII: accents dropped, lower case, the rest becomes '_'.
std::string ascii(std::string_view utf8) {
    std::string cp = utf8_para_cp1252(utf8);
    std::string r;
    for (unsigned char c : cp) {
        char b = 0;
        if (c < 0x80) b = static_cast<char>(std::isalnum(c) ? std::tolower(c) : '_');
        else if ((c >= 0xC0 && c <= 0xC5) || (c >= 0xE0 && c <= 0xE5)) b = 'a';
        else if (c == 0xC7 || c == 0xE7) b = 'c';
        else if ((c >= 0xC8 && c <= 0xCB) || (c >= 0xE8 && c <= 0xEB)) b = 'e';
        else if ((c >= 0xCC && c <= 0xCF) || (c >= 0xEC && c <= 0xEF)) b = 'i';
        else if (c == 0xD1 || c == 0xF1) b = 'n';
        else if ((c >= 0xD2 && c <= 0xD6) || c == 0xD8 || (c >= 0xF2 && c <= 0xF6) || c == 0xF8) b = 'o';
        else if ((c >= 0xD9 && c <= 0xDC) || (c >= 0xF9 && c <= 0xFC)) b = 'u';
        else if (c == 0xDD || c == 0xFD || c == 0xFF) b = 'y';
        else if (c == 0x8A || c == 0x9A) b = 's';
        else if (c == 0x8E || c == 0x9E) b = 'z';
        else if (c == 0xDF) b = 's';
        else b = '_';
        if (b == '_' && (r.empty() || r.back() == '_')) continue;
        r += b;
    }
    while (!r.empty() && r.back() == '_') r.pop_back();
    return r;
}

std::string minusculas(std::string s) {
    for (char& c : s) c = minuscula1252(c);
    return s;
}

// ---------- names ----------

class Nomeador {
public:
    explicit Nomeador(Sorteio& s) : r_(s) {}

    std::string cidade(Idioma i) {
        const Partes& p = partes(i);
        for (int t = 0;; ++t) {
            std::string c;
            if (!p.cidadeC.empty() && r_.chance(45)) {
                std::string w1 = r_.de(p.cidadeC), w2 = r_.de(p.cidadeD);
                // "Pedra das Pedras", "Serra Serrana": one stem twice reads badly.
                if (minusculas(w2).find(minusculas(w1.substr(0, 4))) != std::string::npos && t < 30) continue;
                c = w1 + " " + w2;
            } else {
                c = std::string(r_.de(p.cidadeA)) + r_.de(p.cidadeB);
            }
            if (!nomeproibido(c) || t > 30) return c;
        }
    }

    // First and family name in the order the language uses. Cp1252, at most max bytes.
    std::string pessoa(Idioma i, size_t max) {
        const Partes& p = partes(i);
        for (int t = 0;; ++t) {
            std::string n;
            if (i == kKo || i == kZh) n = std::string(r_.de(p.sobrenomes)) + " " + r_.de(p.nomes);
            else n = std::string(r_.de(p.nomes)) + " " + r_.de(p.sobrenomes);
            std::string cp = utf8_para_cp1252(n);
            if ((cp.size() <= max && !nomeproibido(n)) || t > 40) return cp.substr(0, max);
        }
    }

    std::string jogador(int pais) {
        Idioma i = idiomapais(pais);
        if (i == kBr && r_.chance(18)) {
            std::string a = r_.de(apelidosbr());
            if (!nomeproibido(a)) return utf8_para_cp1252(a);
        }
        return pessoa(i, 20);
    }

    std::string sobrenome(Idioma i) { return r_.de(partes(i).sobrenomes); }

private:
    Sorteio& r_;
};

// ---------- colours ----------

struct Cor {
    cor_ valor;  // 0x00BBGGRR
    int classe;  // shirt colour class: 0 white, 1 black, 2 red, 3 blue, 4 green, 5 yellow/orange, 6 other
    bool escura;
};
constexpr cor_ rgb(int r, int g, int b) { return (b << 16) | (g << 8) | r; }
constexpr Cor kCores[] = {
    {rgb(255, 255, 255), 0, false}, {rgb(0, 0, 0), 1, true},        {rgb(200, 16, 46), 2, true},
    {rgb(150, 20, 30), 2, true},    {rgb(0, 56, 168), 3, true},     {rgb(10, 30, 90), 3, true},
    {rgb(108, 172, 228), 3, false}, {rgb(0, 122, 61), 4, true},     {rgb(0, 80, 40), 4, true},
    {rgb(255, 205, 0), 5, false},   {rgb(255, 120, 0), 5, false},   {rgb(110, 20, 50), 6, true},
    {rgb(90, 40, 140), 6, true},    {rgb(128, 128, 128), 1, false},
};

void sorteiacores(Sorteio& r, cor_& fundo, cor_& texto, int& classe) {
    // Light colours come up more in the second pick, so most pairs read well.
    const Cor& a = kCores[r.n(static_cast<int>(std::size(kCores)))];
    const Cor* b;
    do {
        b = &kCores[r.n(static_cast<int>(std::size(kCores)))];
    } while (b->valor == a.valor || b->escura == a.escura);
    // A pair that does not read well moves on to the next palette colour that
    // does, without a further draw, so the rest of the world stays the same.
    const size_t n = std::size(kCores);
    for (size_t k = static_cast<size_t>(b - kCores), passo = 0;
         passo < n && razaocontraste(a.valor, b->valor) < kContrasteMinimo; ++passo) {
        k = (k + 1) % n;
        b = &kCores[k];
    }
    fundo = a.valor;
    texto = b->valor;
    classe = a.classe;
}

// ---------- players ----------

struct Jogador {
    std::string nome;  // cp1252
    int pais = 0, idade = 0, posicao = 0, c1 = 0, c2 = 0, lado = 0;
    bool titular = false, estrela = false;
    int nota = 0;   // for national-team picks
    int forca = 0;  // 0: the level rule decides at loading
};

constexpr int kCaracGoleiro[] = {kCol, kDef, kRef, kSai};
constexpr int kCaracLateral[] = {kCru, kCru, kVel, kVel, kDes, kMar, kRes, kPas};
constexpr int kCaracZagueiro[] = {kDes, kDes, kDes, kMar, kMar, kMar, kCab, kCab, kCab, kRes, kVel};
constexpr int kCaracMeio[] = {kArm, kArm, kArm, kPas, kPas, kPas, kDes, kDes, kMar, kMar,
                              kDri, kDri, kRes, kRes, kFin, kCru};
constexpr int kCaracAtacante[] = {kFin, kFin, kFin, kFin, kDri, kDri, kDri, kVel, kVel, kVel, kCab, kCab, kCru};

template <size_t N>
void caracteristicas(Sorteio& r, const int (&lista)[N], int& c1, int& c2) {
    c1 = lista[r.n(static_cast<int>(N))];
    do c2 = lista[r.n(static_cast<int>(N))];
    while (c2 == c1);
}

// Ages a world keeps once the life-cycle rules have run for a generation
// (youth promoted at 17..20, nobody retiring before 36): players per
// thousand by age from 17 up, outfield players and goalkeepers, measured
// over seasons 20..30 of long careers.
constexpr int kIdadeInicial = 17;
constexpr int kIdadesLinha[] = {6, 14, 37, 57, 56, 56, 56, 56, 56, 56, 56, 56, 57, 56, 56, 56, 56, 56, 56, 29, 9, 3, 1};
constexpr int kIdadesGoleiro[] = {6, 14, 34, 53, 53, 53, 53, 53, 54, 55, 55, 55, 54, 54, 54, 54, 53, 53, 54, 37, 23, 14, 8, 4, 1};

// Squad sizes the market keeps, clubs per thousand by size from 16 up, by
// club level (below 15, 15..19, 20 and more), measured the same way.
constexpr int kElencoInicial = 16;
constexpr int kElencos[3][10] = {
    {38, 35, 89, 129, 137, 136, 224, 130, 81, 3},
    {56, 95, 100, 99, 120, 110, 217, 126, 74, 3},
    {0, 6, 10, 31, 93, 118, 187, 301, 244, 9},
};

// Strengths the rules keep, by the division a club starts in (0: none), its
// level (1-10, 11-14, 15-17, 18, 19-20, 21-25) and the player's age (17-18,
// 19-20, ... 33-34, 35 and more): mean and spread, measured over seasons
// 20..30 of a long career of the largest world (20-club divisions, state
// championships). A rare pairing borrows its division's nearest level.
struct Forca {
    int media, desvio;
};
constexpr Forca kForcas[5][6][10] = {
    {
        {{8, 4}, {8, 5}, {10, 5}, {11, 6}, {12, 6}, {13, 6}, {15, 7}, {16, 7}, {16, 7}, {14, 7}},
        {{15, 7}, {18, 10}, {28, 14}, {37, 13}, {45, 14}, {48, 15}, {52, 15}, {55, 17}, {51, 15}, {47, 15}},
        {{15, 7}, {18, 10}, {28, 14}, {37, 13}, {45, 14}, {48, 15}, {52, 15}, {55, 17}, {51, 15}, {47, 15}},  // as levels 11-14
        {{15, 7}, {18, 10}, {28, 14}, {37, 13}, {45, 14}, {48, 15}, {52, 15}, {55, 17}, {51, 15}, {47, 15}},  // as levels 11-14
        {{15, 7}, {18, 10}, {28, 14}, {37, 13}, {45, 14}, {48, 15}, {52, 15}, {55, 17}, {51, 15}, {47, 15}},  // as levels 11-14
        {{15, 7}, {18, 10}, {28, 14}, {37, 13}, {45, 14}, {48, 15}, {52, 15}, {55, 17}, {51, 15}, {47, 15}},  // as levels 11-14
    },
    {
        {{18, 8}, {22, 11}, {34, 12}, {49, 15}, {62, 16}, {71, 14}, {77, 14}, {81, 16}, {74, 17}, {64, 18}},  // as levels 11-14
        {{18, 8}, {22, 11}, {34, 12}, {49, 15}, {62, 16}, {71, 14}, {77, 14}, {81, 16}, {74, 17}, {64, 18}},
        {{20, 9}, {24, 12}, {38, 14}, {52, 15}, {65, 14}, {73, 14}, {80, 13}, {85, 12}, {78, 14}, {69, 16}},
        {{24, 8}, {29, 12}, {44, 13}, {58, 14}, {69, 13}, {78, 12}, {85, 11}, {87, 11}, {82, 11}, {74, 13}},
        {{29, 9}, {35, 14}, {52, 14}, {66, 14}, {76, 13}, {86, 11}, {92, 9}, {95, 8}, {84, 12}, {77, 12}},
        {{31, 10}, {37, 14}, {54, 15}, {69, 14}, {81, 12}, {90, 9}, {96, 6}, {98, 4}, {82, 13}, {76, 12}},
    },
    {
        {{9, 6}, {13, 8}, {18, 9}, {23, 9}, {25, 9}, {27, 8}, {30, 8}, {32, 8}, {31, 7}, {27, 7}},
        {{17, 8}, {21, 12}, {34, 13}, {48, 13}, {59, 12}, {66, 12}, {71, 13}, {74, 14}, {66, 15}, {59, 16}},
        {{19, 9}, {23, 11}, {35, 12}, {49, 12}, {60, 11}, {67, 10}, {74, 10}, {78, 10}, {71, 12}, {64, 14}},
        {{23, 8}, {27, 11}, {41, 12}, {53, 11}, {62, 10}, {70, 9}, {76, 7}, {79, 6}, {72, 10}, {65, 12}},
        {{26, 9}, {34, 13}, {50, 14}, {63, 12}, {74, 12}, {83, 10}, {89, 9}, {90, 10}, {78, 13}, {71, 13}},
        {{33, 12}, {37, 15}, {53, 14}, {67, 13}, {79, 12}, {90, 10}, {95, 6}, {97, 6}, {81, 12}, {71, 14}},
    },
    {
        {{10, 5}, {13, 8}, {18, 10}, {23, 11}, {27, 11}, {29, 10}, {31, 10}, {34, 9}, {32, 9}, {28, 9}},
        {{12, 7}, {17, 10}, {29, 11}, {42, 10}, {53, 8}, {59, 7}, {61, 7}, {62, 7}, {46, 11}, {38, 12}},
        {{14, 8}, {18, 11}, {30, 11}, {43, 10}, {53, 8}, {59, 6}, {62, 5}, {62, 6}, {47, 11}, {39, 13}},
        {{14, 8}, {18, 11}, {30, 11}, {43, 10}, {53, 8}, {59, 6}, {62, 5}, {62, 6}, {47, 11}, {39, 13}},  // as levels 15-17
        {{14, 8}, {18, 11}, {30, 11}, {43, 10}, {53, 8}, {59, 6}, {62, 5}, {62, 6}, {47, 11}, {39, 13}},  // as levels 15-17
        {{14, 8}, {18, 11}, {30, 11}, {43, 10}, {53, 8}, {59, 6}, {62, 5}, {62, 6}, {47, 11}, {39, 13}},  // as levels 15-17
    },
    {
        {{9, 5}, {11, 7}, {15, 8}, {18, 8}, {21, 8}, {24, 7}, {27, 7}, {29, 6}, {28, 7}, {24, 7}},
        {{9, 5}, {14, 8}, {26, 9}, {37, 5}, {41, 2}, {41, 3}, {41, 3}, {42, 4}, {23, 20}, {5, 11}},
        {{9, 5}, {14, 8}, {26, 9}, {37, 5}, {41, 2}, {41, 3}, {41, 3}, {42, 4}, {23, 20}, {5, 11}},  // as levels 11-14
        {{9, 5}, {14, 8}, {26, 9}, {37, 5}, {41, 2}, {41, 3}, {41, 3}, {42, 4}, {23, 20}, {5, 11}},  // as levels 11-14
        {{9, 5}, {14, 8}, {26, 9}, {37, 5}, {41, 2}, {41, 3}, {41, 3}, {42, 4}, {23, 20}, {5, 11}},  // as levels 11-14
        {{9, 5}, {14, 8}, {26, 9}, {37, 5}, {41, 2}, {41, 3}, {41, 3}, {42, 4}, {23, 20}, {5, 11}},  // as levels 11-14
    },
};

// The division a club starts in when its country is played with 20-club
// divisions and the state championships, as the largest world plays it: by
// its place in the country, the fourth Brazilian division formed later from
// the state championships; a country too small to be played lends its clubs
// to the continental cups, placed by level.
int divisaoprevista(int pais, int clubesdopais, int ordem, int nivel) {
    if (clubesdopais < 22) return nivel < 12 ? 4 : nivel <= 16 ? 3 : nivel <= 18 ? 2 : 1;
    const int divisoes = pais == kBrasil ? 3
                         : std::min(clubesdopais >= 82 ? 4 : clubesdopais >= 62 ? 3 : clubesdopais >= 42 ? 2 : 1,
                                    clubesdopais / 20);
    return ordem / 20 < divisoes ? ordem / 20 + 1 : 0;
}

int sorteiaforca(Sorteio& r, int divisao, int nivel, int idade) {
    const int faixa = nivel <= 10 ? 0 : nivel <= 14 ? 1 : nivel <= 17 ? 2 : nivel == 18 ? 3 : nivel <= 20 ? 4 : 5;
    const Forca f = kForcas[std::clamp(divisao, 0, 4)][faixa][std::clamp((idade - 17) / 2, 0, 9)];
    // Four even draws add up to nearly a normal one, with integers only.
    int soma = 0;
    for (int k = 0; k < 4; ++k) soma += r.n(1000);
    const double z = (soma - 1998) / 577.35;
    return std::clamp(static_cast<int>(std::lround(f.media + f.desvio * z)), 1, 100);
}

// An entry of a table of weights, as its offset from the first.
template <size_t N>
int sorteiatabela(Sorteio& r, const int (&t)[N]) {
    int total = 0;
    for (int x : t) total += x;
    int x = r.n(total);
    for (size_t k = 0; k < N; ++k) {
        if (x < t[k]) return static_cast<int>(k);
        x -= t[k];
    }
    return 0;
}

int sorteiaidade(Sorteio& r, int posicao) {
    return kIdadeInicial + (posicao == kGoleiro ? sorteiatabela(r, kIdadesGoleiro) : sorteiatabela(r, kIdadesLinha));
}

int sorteiaelenco(Sorteio& r, int nivel) {
    return kElencoInicial + sorteiatabela(r, kElencos[nivel < 15 ? 0 : nivel < 20 ? 1 : 2]);
}

void preenchejogador(Sorteio& r, Jogador& j, int posicao, bool titular, int idade) {
    j.posicao = posicao;
    j.titular = titular;
    switch (posicao) {
        case kGoleiro: caracteristicas(r, kCaracGoleiro, j.c1, j.c2); break;
        case kLateral: caracteristicas(r, kCaracLateral, j.c1, j.c2); break;
        case kZagueiro: caracteristicas(r, kCaracZagueiro, j.c1, j.c2); break;
        case kMeioCampo: caracteristicas(r, kCaracMeio, j.c1, j.c2); break;
        default: caracteristicas(r, kCaracAtacante, j.c1, j.c2); break;
    }
    j.lado = r.chance(25) ? kEsquerdo : kDireito;
    j.idade = idade;
}

// A position's ages drawn as the world keeps them; the starters take the
// ones nearest their prime, so the draw itself stays untouched.
std::vector<int> idadesdaposicao(Sorteio& r, int posicao, int n) {
    std::vector<int> v(static_cast<size_t>(n));
    for (int& x : v) x = sorteiaidade(r, posicao);
    std::stable_sort(v.begin(), v.end(), [](int a, int b) { return std::abs(a - 27) < std::abs(b - 27); });
    return v;
}

// Foreign players by where they are bought from; weights per country.
struct Peso {
    int pais, peso;
};
constexpr Peso kDeForaEuropa[] = {
    {29, 10}, {11, 8}, {195, 3}, {46, 3}, {42, 2}, {150, 2}, {60, 1}, {36, 3}, {50, 3}, {75, 3}, {169, 3},
    {141, 3}, {10, 2}, {129, 2}, {190, 1}, {85, 3}, {72, 3}, {154, 2}, {171, 3}, {52, 3}, {21, 3}, {54, 2},
    {179, 2}, {142, 1}, {63, 2}, {64, 2}, {102, 1}, {70, 1}, {27, 2}, {78, 1}, {192, 1}, {160, 2}, {31, 1},
    {88, 1}, {15, 1}, {180, 2}, {152, 2}, {159, 2}, {76, 1}, {100, 2}, {145, 1}, {101, 1}, {62, 1}, {107, 1},
    {49, 1}, {14, 1}, {68, 1}, {98, 1}, {104, 1}, {65, 2}, {3, 2}, {97, 1}, {162, 1}, {193, 1}};
constexpr Peso kDeForaIlhas[] = {{100, 6}, {145, 5}, {101, 4}, {62, 5}, {29, 2}, {11, 1}, {72, 2}, {85, 1},
                                 {36, 1}, {50, 1}, {75, 1}, {141, 1}, {54, 1}, {142, 1}, {102, 1}, {14, 1}};
constexpr Peso kDeForaAmSul[] = {{11, 5}, {195, 4}, {150, 4}, {46, 4}, {42, 3}, {60, 3},
                                 {26, 2}, {151, 3}, {198, 2}, {29, 2}, {131, 1}};
constexpr Peso kDeForaMexico[] = {{11, 4}, {46, 3}, {195, 2}, {150, 2}, {60, 2}, {29, 2},
                                  {42, 2}, {86, 3}, {147, 2}, {51, 1}, {68, 1}, {106, 1}};
constexpr Peso kDeForaAmNorte[] = {{131, 3}, {86, 4}, {106, 4}, {147, 3}, {51, 2}, {68, 2},
                                   {11, 1}, {29, 1}, {46, 2}, {38, 1}, {97, 1}};
constexpr Peso kDeForaAsia[] = {{29, 3}, {11, 1}, {98, 3}, {129, 1}, {190, 2}, {57, 2}, {10, 2},
                                {36, 1}, {141, 1}, {75, 1}, {14, 1}, {49, 1}, {107, 1}};
constexpr Peso kDeForaAfrica[] = {{141, 3}, {75, 3}, {36, 3}, {50, 3}, {169, 3}, {157, 2}, {1, 2}, {57, 1}};
constexpr Peso kDeForaOceania[] = {{14, 3}, {143, 3}, {97, 2}, {62, 1}, {100, 1}, {148, 1}};

template <size_t N>
int sorteiapeso(Sorteio& r, const Peso (&t)[N]) {
    int total = 0;
    for (auto& p : t) total += p.peso;
    int x = r.n(total);
    for (auto& p : t) {
        if (x < p.peso) return p.pais;
        x -= p.peso;
    }
    return t[0].pais;
}

int nacionalidade(Sorteio& r, int pais, int nivel) {
    int conf = confederacao(pais);
    int pct;
    if (pais == kBrasil) pct = 3;
    else if (conf == 0) pct = nivel >= 18 ? 30 : nivel >= 15 ? 18 : nivel >= 10 ? 8 : 3;
    else if (conf == 1) pct = nivel >= 15 ? 10 : 5;
    else pct = 10;
    if (!r.chance(pct)) return pais;
    int p;
    if (pais == 97 || pais == 62) p = r.chance(50) ? sorteiapeso(r, kDeForaIlhas) : sorteiapeso(r, kDeForaEuropa);
    else if (conf == 0) p = sorteiapeso(r, kDeForaEuropa);
    else if (pais == 131) p = sorteiapeso(r, kDeForaMexico);
    else if (conf == 1) p = sorteiapeso(r, kDeForaAmSul);
    else if (conf == 4) p = sorteiapeso(r, kDeForaAmNorte);
    else if (conf == 3) p = sorteiapeso(r, kDeForaAsia);
    else if (conf == 2) p = sorteiapeso(r, kDeForaAfrica);
    else p = sorteiapeso(r, kDeForaOceania);
    return p;
}

// ---------- the world ----------

struct Clube {
    int pais = 0, estado = 0, nivel = 1;
    std::string nome, completo, estadio, escudo, tecnico;  // cp1252 (escudo ASCII)
    cor_ fundo = 0, texto = 0;
    int corcamisa = 0, reputacao = 0;
    std::vector<int> jogadores;  // indexes into Mundo::jogadores, file order
};

struct Selecao {
    int pais = 0, nivel = 1, reputacao = 0;
    std::string treinador, escudo;
    cor_ fundo = 0, texto = 0;
    std::vector<int> jogadores;
};

class Gerador {
public:
    // Strengths come from a generator of their own: the rest of the world
    // is the same with or without them.
    explicit Gerador(uint64_t semente) : r_(semente), nomes_(r_), forcas_(semente ^ 0x466F726361ull) {}

    void gera() {
        for (const Plano& p : planos()) {
            if (p.pais == kBrasil) geraBrasil();
            else geraPais(p.pais, p.nclubes);
        }
        geraselecoes();
    }

    std::vector<Clube> clubes;
    std::vector<Jogador> jogadores;
    std::vector<Selecao> selecoes;

private:
    void geraBrasil() {
        // A national order of the clubs: each state's best clubs start at its
        // base, the rest follow at its pace, so the big states hold the top.
        struct Vaga {
            int estado, chave;
        };
        std::vector<Vaga> vagas;
        for (int e = 0; e < kNumEstados; ++e)
            for (int i = 0; i < kClubesEstado[e]; ++i)
                vagas.push_back({e, kBaseEstado[e] + i * kPassoEstado[e] + r_.n(kPassoEstado[e] * 3)});
        std::stable_sort(vagas.begin(), vagas.end(), [](const Vaga& a, const Vaga& b) { return a.chave < b.chave; });
        for (size_t k = 0; k < vagas.size(); ++k)
            novoclube(kBrasil, vagas[k].estado, static_cast<int>(k), static_cast<int>(vagas.size()));
    }

    void geraPais(int pais, int n) {
        for (int k = 0; k < n; ++k) novoclube(pais, 0, k, n);
    }

    int nivel(int pais, int rank) {
        double v = nivelbruto(forcapais(pais), rank);
        int n = static_cast<int>(v + 0.5);
        if (r_.chance(25)) n += r_.chance(50) ? 1 : -1;
        return std::clamp(n, 1, 25);
    }

    void novoclube(int pais, int estado, int rank, int clubesdopais) {
        Clube c;
        c.pais = pais;
        c.estado = estado;
        c.nivel = nivel(pais, rank);
        c.reputacao = reputacaonivel(c.nivel);
        if (r_.chance(20)) c.reputacao += r_.chance(50) ? 1 : -1;
        c.reputacao = std::clamp(c.reputacao, 0, 5);
        Idioma id = idiomapais(pais);
        const Partes& p = partes(id);
        std::string cidade;
        for (int t = 0;; ++t) {
            cidade = nomes_.cidade(id);
            // A long town may not fit the longer patterns: try a few before
            // settling for the short form as the full name.
            std::string curto, completo;
            for (int tp = 0; tp < 6; ++tp) {
                const Padrao& pd = p.clubes[static_cast<size_t>(r_.n(static_cast<int>(p.clubes.size())))];
                curto = utf8_para_cp1252(substitui(pd.curto, "{c}", cidade));
                completo = utf8_para_cp1252(substitui(pd.completo, "{c}", cidade));
                if (completo.size() <= 25) break;
            }
            if (completo.size() > 25) completo = curto;
            if (curto.size() > 25) continue;
            if (nomeproibido(cp1252_para_utf8(curto)) || nomeproibido(cp1252_para_utf8(completo))) continue;
            if (!nomesusados_.insert(minusculas(curto)).second) {
                if (t < 200) continue;
                curto = curto.substr(0, 22) + " " + std::to_string(t % 100);  // never seen in practice
                nomesusados_.insert(minusculas(curto));
            }
            c.nome = curto;
            c.completo = completo;
            break;
        }
        c.escudo = escudounico(pais, cp1252_para_utf8(c.nome));
        for (int t = 0;; ++t) {
            std::string modelo = r_.de(p.estadios);
            std::string pessoa = cp1252_para_utf8(nomes_.pessoa(id, 40));
            std::string e = substitui(substitui(substitui(modelo, "{c}", cidade), "{p}", pessoa), "{s}",
                                      nomes_.sobrenome(id));
            std::string cp = utf8_para_cp1252(e);
            if (cp.size() <= 30 && !nomeproibido(e)) {
                c.estadio = cp;
                break;
            }
            if (t > 20) {
                c.estadio = cp.substr(0, 30);
                break;
            }
        }
        c.tecnico = nomes_.pessoa(id, 25);
        sorteiacores(r_, c.fundo, c.texto, c.corcamisa);
        geraelenco(c, divisaoprevista(pais, clubesdopais, rank, c.nivel));
        clubes.push_back(std::move(c));
    }

    std::string escudounico(int pais, const std::string& nome) {
        std::string pre = ascii(nomepais(pais)).substr(0, 3);
        std::string base = (pre + "_" + ascii(nome)).substr(0, 21);
        while (!base.empty() && base.back() == '_') base.pop_back();
        std::string e = base;
        for (int k = 2; !escudos_.insert(e).second; ++k) {
            std::string suf = "_" + std::to_string(k);
            e = base.substr(0, 21 - suf.size()) + suf;
        }
        return e;
    }

    void geraelenco(Clube& c, int divisao) {
        // From 18 players (2 keepers, 3 full-backs, 4 centre-backs, 5 midfielders,
        // 4 forwards) the extras, or the two fewer, go by position in this order.
        const int n = sorteiaelenco(r_, c.nivel);
        int qtd[5] = {2, 3, 4, 5, 4};
        static constexpr int kExtras[7] = {kMeioCampo, kZagueiro, kAtacante, kGoleiro, kLateral, kMeioCampo, kAtacante};
        static constexpr int kMenos[2] = {kAtacante, kZagueiro};
        for (int i = 0; i < n - 18; ++i) qtd[kExtras[i]]++;
        for (int i = 0; i < 18 - n; ++i) qtd[kMenos[i]]--;
        bool tresAtacantes = r_.chance(30);
        int titulares[5] = {1, 2, 2, tresAtacantes ? 3 : 4, tresAtacantes ? 3 : 2};
        int estrelas = c.nivel >= 19 ? 1 + r_.n(3) : c.nivel >= 15 ? r_.n(2) : c.nivel >= 11 && r_.chance(10) ? 1 : 0;
        std::vector<int> doclube;
        for (int pos = 0; pos < 5; ++pos) {
            const std::vector<int> idades = idadesdaposicao(r_, pos, qtd[pos]);
            for (int k = 0; k < qtd[pos]; ++k) {
                Jogador j;
                preenchejogador(r_, j, pos, k < titulares[pos], idades[static_cast<size_t>(k)]);
                j.forca = sorteiaforca(forcas_, divisao, c.nivel, j.idade);
                if (pos == kLateral && k < 2) j.lado = k;  // one starter on each side
                j.pais = nacionalidade(r_, c.pais, c.nivel);
                j.nome = nomes_.jogador(j.pais);
                j.nota = baseforca(c.nivel) + (j.titular ? 8 : 0) + r_.n(6);
                if (j.idade > 33) j.nota -= 3;
                doclube.push_back(static_cast<int>(jogadores.size()));
                jogadores.push_back(std::move(j));
            }
        }
        // Stars among the starters, forwards and midfielders first.
        for (int s = 0; s < estrelas; ++s) {
            for (int t = 0; t < 20; ++t) {
                int idx = doclube[static_cast<size_t>(r_.n(static_cast<int>(doclube.size())))];
                Jogador& j = jogadores[static_cast<size_t>(idx)];
                if (!j.titular || j.estrela || (j.posicao < kMeioCampo && r_.chance(60))) continue;
                j.estrela = true;
                j.nota += 7;
                break;
            }
        }
        c.jogadores = std::move(doclube);
    }

    void geraselecoes() {
        std::set<int> paises;
        for (auto& c : clubes) paises.insert(c.pais);
        for (int p : kSelecoesSemLiga) paises.insert(p);
        // Candidates per country and position, best first.
        std::vector<std::array<std::vector<int>, 5>> porpais(kNumPaises);
        for (size_t i = 0; i < jogadores.size(); ++i) {
            const Jogador& j = jogadores[i];
            if (j.idade < 18 || j.idade > 35) continue;
            porpais[static_cast<size_t>(j.pais)][static_cast<size_t>(j.posicao)].push_back(static_cast<int>(i));
        }
        for (int p : paises) {  // std::set: ascending codes
            Selecao s;
            s.pais = p;
            s.nivel = std::clamp(forcapais(p), 1, 25);
            s.reputacao = reputacaonivel(s.nivel);
            Idioma id = idiomapais(p);
            s.treinador = nomes_.pessoa(id, 30);
            s.escudo = ascii(nomepais(p));
            int classe = 0;  // national-team files keep no shirt class
            sorteiacores(r_, s.fundo, s.texto, classe);
            int n = 23 + r_.n(4);
            int qtd[5] = {3, 4, 5, 7, 4};
            static constexpr int kExtras[3] = {kMeioCampo, kAtacante, kZagueiro};
            for (int i = 0; i < n - 23; ++i) qtd[kExtras[i]]++;
            for (int pos = 0; pos < 5; ++pos) {
                auto& cand = porpais[static_cast<size_t>(p)][static_cast<size_t>(pos)];
                std::stable_sort(cand.begin(), cand.end(), [&](int a, int b) {
                    return jogadores[static_cast<size_t>(a)].nota > jogadores[static_cast<size_t>(b)].nota;
                });
                for (int k = 0; k < qtd[pos]; ++k) {
                    int idx;
                    if (static_cast<size_t>(k) < cand.size()) {
                        idx = cand[static_cast<size_t>(k)];
                    } else {
                        // Plays somewhere we do not model: a player of the team only.
                        Jogador j;
                        preenchejogador(r_, j, pos, false, sorteiaidade(r_, pos));
                        j.pais = p;
                        j.nome = nomes_.jogador(p);
                        idx = static_cast<int>(jogadores.size());
                        jogadores.push_back(std::move(j));
                    }
                    s.jogadores.push_back(idx);
                }
            }
            selecoes.push_back(std::move(s));
        }
    }

    Sorteio r_;
    Nomeador nomes_;
    std::unordered_set<std::string> nomesusados_;
    std::unordered_set<std::string> escudos_;
    Sorteio forcas_;
};

arquivoclube_ arquivode(const Clube& c, const std::vector<Jogador>& js) {
    arquivoclube_ a{};
    cabecalho_& h = a.cab;
    h.pais = static_cast<uint8_t>(c.pais);
    h.marcador = kMarcadorClube;
    h.nivel = static_cast<uint8_t>(c.nivel);
    h.nome.set(c.nome);
    h.nomecompleto.set(c.completo);
    h.estadio.set(c.estadio);
    h.arquivo.set(c.escudo);
    h.escudo.set(c.escudo);
    h.tecnico.set(c.tecnico);
    h.corfundo = c.fundo;
    h.cortexto = c.texto;
    h.estado = static_cast<uint8_t>(c.estado);
    h.reputacao = c.reputacao;
    h.corcamisa = c.corcamisa;
    elenco_& e = a.elenco;
    for (size_t k = 0; k < c.jogadores.size() && k < static_cast<size_t>(kVagasElenco); ++k) {
        const Jogador& j = js[static_cast<size_t>(c.jogadores[k])];
        e.nome[k].set(j.nome);
        e.estrela[k] = j.estrela ? 1 : 0;
        e.nacionalidade[k] = static_cast<uint8_t>(j.pais);
        e.idade[k] = static_cast<uint8_t>(j.idade);
        e.posicao[k] = static_cast<uint8_t>(j.posicao);
        e.titular[k] = j.titular ? 1 : 0;
        e.caract1[k] = static_cast<uint8_t>(j.c1);
        e.caract2[k] = static_cast<uint8_t>(j.c2);
        e.lado[k] = static_cast<uint8_t>(j.lado);
        e.extra[k] = static_cast<uint8_t>(j.forca);
    }
    return a;
}

constexpr size_t kMaxEstrelasSelecao = 6;

arquivoselecao_ arquivode(const Selecao& s, const std::vector<Jogador>& js) {
    arquivoselecao_ a{};
    registroselecao_& g = a.reg;
    g.pais = s.pais;
    g.confederacao = s.pais == 131 ? 4 : confederacao(s.pais);
    g.escudo.set(s.escudo);
    g.treinador.set(s.treinador);
    g.nivel = s.nivel;
    g.cortexto = s.texto;
    g.corfundo = s.fundo;
    g.marcador = kMarcadorSelecao;
    g.reputacao = static_cast<uint8_t>(s.reputacao);
    // Players come grouped by position, best first: the first of each group start.
    static constexpr int kTitulares[5] = {1, 2, 2, 4, 2};
    int vistos[5] = {};
    // Club stars keep their flag here too, but only the best few: the team's
    // strength bonus is meant for a handful of players.
    std::vector<int> estrelas;
    for (size_t i = 0; i < s.jogadores.size(); ++i)
        if (js[static_cast<size_t>(s.jogadores[i])].estrela) estrelas.push_back(static_cast<int>(i));
    std::stable_sort(estrelas.begin(), estrelas.end(), [&](int x, int y) {
        return js[static_cast<size_t>(s.jogadores[static_cast<size_t>(x)])].nota >
               js[static_cast<size_t>(s.jogadores[static_cast<size_t>(y)])].nota;
    });
    if (estrelas.size() > kMaxEstrelasSelecao) estrelas.resize(kMaxEstrelasSelecao);
    bool temestrela = !estrelas.empty();
    for (size_t i = 0; i < s.jogadores.size() && i < static_cast<size_t>(kVagasSelecao); ++i) {
        const Jogador& j = js[static_cast<size_t>(s.jogadores[i])];
        g.nome[i].set(j.nome);
        g.idade[i] = j.idade;
        g.posicao[i] = j.posicao;
        g.titular[i] = vistos[j.posicao]++ < kTitulares[j.posicao] ? 1 : 0;
        g.caract1[i] = j.c1;
        g.caract2[i] = j.c2;
        g.estrela[i] = std::find(estrelas.begin(), estrelas.end(), static_cast<int>(i)) != estrelas.end() ? 1 : 0;
        g.lado[i] = static_cast<uint8_t>(j.lado);
    }
    // Every decent side has someone to build around: its best forward.
    if (!temestrela && s.nivel >= 12)
        for (size_t i = 0; i < s.jogadores.size(); ++i)
            if (g.posicao[i] == kAtacante) {
                g.estrela[i] = 1;
                break;
            }
    return a;
}

// Files this generator wrote last time, each with a fingerprint of its bytes:
// a new seed takes away the stale ones, but never one the user changed since.
constexpr const char* kManifesto = ".mundo-gerado";

std::string impressao(std::span<const uint8_t> b) {
    uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a
    for (uint8_t x : b) h = (h ^ x) * 0x100000001b3ull;
    char t[17];
    std::snprintf(t, sizeof t, "%016llx", static_cast<unsigned long long>(h));
    return t;
}

// Name -> fingerprint; lines written before fingerprints were kept have none.
std::map<std::string, std::string> lemanifesto(const fs::path& teams) {
    std::map<std::string, std::string> r;
    std::ifstream f(teams / kManifesto);
    for (std::string l; std::getline(f, l);) {
        const auto tab = l.find('\t');
        if (tab == std::string::npos) r[l] = "";
        else r[l.substr(0, tab)] = l.substr(tab + 1);
    }
    return r;
}

bool nomeseguro(const std::string& rel) {
    // Only our own plain names: "x.q12" or "selecoes/x.s11".
    if (rel.empty() || rel.find("..") != std::string::npos || rel.front() == '/') return false;
    bool q12 = rel.size() > 4 && rel.compare(rel.size() - 4, 4, ".q12") == 0 && rel.find('/') == std::string::npos;
    bool s11 = rel.rfind("selecoes/", 0) == 0 && rel.size() > 13 && rel.compare(rel.size() - 4, 4, ".s11") == 0 &&
               rel.find('/', 9) == std::string::npos;
    return q12 || s11;
}

std::optional<std::vector<uint8_t>> conteudo(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    if (!f) return std::nullopt;
    std::vector<uint8_t> v{std::istreambuf_iterator<char>(f), {}};
    if (f.bad()) return std::nullopt;
    return v;
}

struct Arquivo {
    std::string rel;  // relative to teams/
    std::vector<uint8_t> bytes;
};

// Moves files with rename and remembers each move, so that a failure puts
// every one of them back.
class Mudanca {
public:
    bool move(const fs::path& de, const fs::path& para) {
        if (::rename(de.c_str(), para.c_str()) != 0) return false;
        feitos_.push_back({de, para});
        return true;
    }
    void desfaz() {
        for (auto it = feitos_.rbegin(); it != feitos_.rend(); ++it) ::rename(it->second.c_str(), it->first.c_str());
        feitos_.clear();
    }

private:
    std::vector<std::pair<fs::path, fs::path>> feitos_;
};

}  // namespace

bool gerarmundo(const std::string& pasta, uint64_t semente, std::string* erro, std::vector<std::string>* mantidos) {
    fs::path raiznova;  // the first folder this run creates; taken away again on failure
    auto falha = [&](const std::string& m) {
        std::error_code e;
        if (!raiznova.empty()) fs::remove_all(raiznova, e);
        if (erro) *erro = m;
        return false;
    };
    if (pasta.empty()) return falha("pasta não informada");
    const fs::path teams = fs::path(pasta) / "teams";
    std::error_code ec;
    for (fs::path p = teams / "selecoes"; !p.empty() && !fs::exists(fs::symlink_status(p, ec)); p = p.parent_path()) {
        raiznova = p;
        if (p == p.parent_path()) break;
    }
    fs::create_directories(teams / "selecoes", ec);
    if (ec || !fs::is_directory(teams / "selecoes", ec))
        return falha("não foi possível criar " + (teams / "selecoes").string());

    Gerador g(semente);
    g.gera();
    std::vector<Arquivo> arquivos;
    arquivos.reserve(g.clubes.size() + g.selecoes.size() + 1);
    for (const Clube& c : g.clubes) arquivos.push_back({c.escudo + ".q12", bytesgravados(arquivode(c, g.jogadores))});
    for (const Selecao& s : g.selecoes)
        arquivos.push_back({"selecoes/" + std::to_string(s.pais) + ".s11", bytesgravados(arquivode(s, g.jogadores))});
    std::sort(arquivos.begin(), arquivos.end(), [](const Arquivo& a, const Arquivo& b) { return a.rel < b.rel; });

    // What to write, keep and take away, decided before anything changes.
    const auto antigo = lemanifesto(teams);
    auto nosso = [&](const std::string& rel, const std::vector<uint8_t>& atual) {
        const auto it = antigo.find(rel);
        return it != antigo.end() && (it->second.empty() || it->second == impressao(atual));
    };
    std::vector<std::string> guardados;
    std::vector<const Arquivo*> escrever;
    std::string manifesto;
    for (const Arquivo& a : arquivos) {
        const fs::path alvo = teams / a.rel;
        const auto st = fs::symlink_status(alvo, ec);
        if (fs::exists(st)) {
            if (!fs::is_regular_file(st)) return falha(alvo.string() + " não é um arquivo comum");
            const auto atual = conteudo(alvo);
            if (!atual) return falha("não foi possível ler " + alvo.string());
            if (*atual != a.bytes && !nosso(a.rel, *atual)) {
                guardados.push_back(a.rel);  // the user's own file or one he changed
                continue;
            }
            if (*atual != a.bytes) escrever.push_back(&a);
        } else {
            escrever.push_back(&a);
        }
        manifesto += a.rel + "\t" + impressao(a.bytes) + "\n";
    }
    std::vector<std::string> remover;
    for (const auto& [rel, marca] : antigo) {
        const auto pos = std::lower_bound(arquivos.begin(), arquivos.end(), rel,
                                          [](const Arquivo& a, const std::string& r) { return a.rel < r; });
        if (!nomeseguro(rel) || (pos != arquivos.end() && pos->rel == rel)) continue;
        const fs::path velho = teams / rel;
        if (!fs::is_regular_file(fs::symlink_status(velho, ec))) continue;
        const auto atual = conteudo(velho);
        if (atual && nosso(rel, *atual)) remover.push_back(rel);
        else guardados.push_back(rel);
    }

    // Every new file goes into a fresh folder beside the world first: a full
    // disk or a refused write stops here with the world untouched.
    std::string modelo = (teams / ".gerando-XXXXXX").string();
    if (!::mkdtemp(modelo.data())) return falha("não foi possível criar uma pasta temporária em " + teams.string());
    const fs::path etapa = modelo;
    auto falhaetapa = [&](const std::string& m) {
        std::error_code e;
        fs::remove_all(etapa, e);
        return falha(m);
    };
    fs::create_directory(etapa / "selecoes", ec);
    fs::create_directory(etapa / "antigos", ec);
    fs::create_directory(etapa / "antigos" / "selecoes", ec);
    if (ec) return falhaetapa("não foi possível criar " + etapa.string());
    const std::span<const uint8_t> bytesmanifesto(reinterpret_cast<const uint8_t*>(manifesto.data()), manifesto.size());
    for (const Arquivo* a : escrever)
        if (!criaexclusivo((etapa / a->rel).string(), a->bytes))
            return falhaetapa("não foi possível gravar " + (teams / a->rel).string() + ": " + std::strerror(errno));
    if (!criaexclusivo((etapa / kManifesto).string(), bytesmanifesto))
        return falhaetapa("não foi possível gravar " + (teams / kManifesto).string() + ": " + std::strerror(errno));

    // Then a few renames, each remembered: the old files step aside into the
    // temporary folder, the new ones take their places.
    Mudanca m;
    auto troca = [&](const std::string& rel, bool novo) {
        const fs::path alvo = teams / rel;
        if (fs::exists(fs::symlink_status(alvo, ec)) && !m.move(alvo, etapa / "antigos" / rel)) return false;
        return !novo || m.move(etapa / rel, alvo);
    };
    bool ok = true;
    for (const std::string& rel : remover) ok = ok && troca(rel, false);
    for (const Arquivo* a : escrever) ok = ok && troca(a->rel, true);
    ok = ok && troca(kManifesto, true);
    if (!ok) {
        const std::string motivo = std::strerror(errno);
        m.desfaz();
        return falhaetapa("não foi possível gravar em " + teams.string() + ": " + motivo);
    }
    fs::remove_all(etapa, ec);
    std::sort(guardados.begin(), guardados.end());
    if (mantidos) *mantidos = std::move(guardados);
    return true;
}

}  // namespace q12
