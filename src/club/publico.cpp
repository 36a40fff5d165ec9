#include "club/publico.h"

#include <algorithm>
#include <initializer_list>

#include "data/aleatorio.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {

namespace {

// Percentages are kept in tenths so that 0.8 T, 0.5 T and 0.2 T stay whole
// numbers and the one rounding per sector is exact.
int64_t pct(int inteiro) { return 10LL * inteiro; }

bool em(int v, std::initializer_list<int> vs) { return std::find(vs.begin(), vs.end(), v) != vs.end(); }

// Seats a division lets a club fill in league, state and Recopa games.
int32_t limitadivisao(int divisao, int setor, int32_t c) {
    struct Teto { int32_t acima, base, sorteio; };
    static constexpr Teto kDiv4[kSetores] = {{3000, 2000, 1000}, {15000, 13000, 2000}, {1000, 900, 100}, {150, 100, 50}};
    static constexpr Teto kDiv3[kSetores] = {{15000, 13000, 2000}, {35000, 30000, 5000}, {4000, 3000, 1000}, {500, 300, 200}};
    const Teto* t = nullptr;
    if (divisao == 4) t = &kDiv4[setor];
    else if (divisao == 3) t = &kDiv3[setor];
    else if (divisao == 2 && setor == kArquibancada) {
        static constexpr Teto kDiv2 = {70000, 60000, 10000};
        t = &kDiv2;
    }
    if (t && c > t->acima) return t->base + random(t->sorteio);
    return c;
}

// Tenths of a percent for a league game.
int64_t liga(const clube_& h, const clube_& v, int setor) {
    const estado_& e = carreira().estado;
    int64_t p = e.rodadaliga == 1 && e.turnoliga == 1 ? pct(50 + random(30)) : pct(random(20)) + 8LL * h.torcida;
    if (h.nivel < v.nivel && (setor == kGeral || setor == kArquibancada)) p += pct(15);
    if (h.pais == kBrasil && v.pais == kBrasil && h.estado >= 0 && h.estado == v.estado) {
        static constexpr int kMesmoEstado[kSetores] = {25, 35, 10, 0};
        p += pct(kMesmoEstado[setor]);
    }
    return p;
}

int64_t copa(const clube_& h, const clube_& v, int rodada) {
    struct Faixa { int baixa, media, alta, espalha; };
    static constexpr Faixa kRodadas[5] = {{40, 55, 65, 25}, {70, 85, 90, 10}, {80, 90, 95, 5}, {90, 100, 100, 1}, {95, 100, 100, 1}};
    const Faixa& f = kRodadas[std::clamp(rodada, 1, 5) - 1];
    const int dh = h.divisao, dv = v.divisao;
    const int formato = carreira().estado.formato;
    bool alta = false, baixa = false, media = false;
    if (formato == 4) {
        alta = em(dh, {3, 4, 5}) && em(dv, {1, 2});
        baixa = em(dh, {1, 2}) && em(dv, {4, 5});
        media = em(dh, {1, 2}) && em(dv, {1, 2});
    } else if (formato == 2) {
        alta = em(dh, {2, 3, 5}) && dv == 1;
        baixa = dh == 1 && em(dv, {2, 3});
        media = dh == 1 && dv == 1;
    }
    if (alta) return pct(f.alta + random(f.espalha));
    if (baixa) return pct(f.baixa + random(15));
    if (media) return pct(f.media + random(f.espalha));
    return pct(random(30)) + 5LL * h.torcida;
}

// State championship and Recopa: each rule that holds replaces the one before.
int64_t estadual(const clube_& h, const clube_& v, int etapa) {
    const int dh = h.divisao, dv = v.divisao;
    const int f = carreira().estado.formato;
    const int64_t t = h.torcida;
    int64_t p = pct(random(20)) + 5 * t;
    if (f == 4 && em(dh, {0, 4}) && em(dv, {1, 2})) p = pct(70 + random(30));
    if (f == 2 && em(dh, {2, 3}) && dv == 1) p = pct(70 + random(30));
    if (f == 4 && em(dh, {1, 2}) && em(dv, {0, 4})) p = pct(random(30)) + 2 * t;
    if (f == 2 && dh == 1 && em(dv, {2, 3})) p = pct(random(30)) + 2 * t;
    if (f == 4 && em(dh, {1, 2}) && em(dv, {1, 2})) p = pct(70 + random(30));
    if (f == 2 && dh == 1 && dv == 1) p = pct(70 + random(30));
    if (etapa > 5) p = pct(70 + random(30));
    return p;
}

// Column of the continental tables: groups (stages up to 3), round of 16,
// quarter-finals, semi-finals, final and anything later.
int colunacontinental(int etapa) { return etapa <= 3 ? 0 : std::min(etapa, 7) - 3; }
int faixatorcida(int t) { return t <= 50 ? 0 : t <= 80 ? 1 : 2; }

int64_t inter1(const clube_& h, const ContextoPublico& ctx) {
    static constexpr int kBase[3][5] = {{30, 50, 60, 70, 80}, {40, 60, 70, 80, 85}, {45, 60, 70, 80, 85}};
    const int v = kBase[faixatorcida(h.torcida)][colunacontinental(ctx.etapa)] - (ctx.europeu ? 0 : 5);
    return pct(v + random(15));
}

int64_t inter2(const clube_& h, const clube_& v, const ContextoPublico& ctx) {
    // (same country, different countries), by supporters' band.
    static constexpr int kBase[3][5][2] = {
        {{15, 25}, {20, 30}, {30, 40}, {45, 50}, {60, 60}},
        {{20, 30}, {25, 30}, {35, 40}, {55, 55}, {65, 65}},
        {{25, 35}, {30, 40}, {40, 45}, {60, 60}, {65, 75}},
    };
    const bool mesmo = h.pais == v.pais;
    int b = kBase[faixatorcida(h.torcida)][colunacontinental(ctx.etapa)][mesmo ? 0 : 1];
    if (ctx.europeu) b += mesmo ? 5 : 10;
    return pct(b + random(15));
}

// Friendlies: each rule that holds replaces the one before.
int64_t amistoso(const clube_& h, const clube_& v) {
    const bool mesmo = h.pais == v.pais;
    auto faixa = [&](int bm, int sm, int bo, int so) { return mesmo ? pct(bm + random(sm)) : pct(bo + random(so)); };
    int64_t p = mesmo ? pct(random(20)) + 2LL * h.torcida : pct(30 + random(20));
    if (h.nivel > v.nivel + 3) p = faixa(10, 10, 10, 20);
    if (h.divisao == 1 && v.divisao > 1) p = faixa(5, 10, 5, 15);
    if (h.nivel <= 12 && v.nivel > 16) p = faixa(50, 20, 70, 35);
    if ((h.nivel == 13 || h.nivel == 14) && v.nivel > 16) p = faixa(40, 20, 65, 35);
    if (h.nivel > 14 && v.nivel > 16) p = faixa(20, 10, 60, 40);
    return p;
}

// The floor of a sector. With `limiares` thin crowds (geral below 50,
// arquibancada below 100, cadeira below 10) are raised, otherwise only
// negative counts; a negative camarote becomes 0, or Random(20) with
// `limiares`.
int32_t minimo(int setor, int32_t a, bool limiares) {
    static constexpr int32_t kAbaixo[kSetores] = {50, 100, 10, 0};
    static constexpr int32_t kSorteio[kSetores - 1] = {100, 200, 50};
    if (a >= (limiares ? kAbaixo[setor] : 0)) return a;
    if (setor == kCamarote) return limiares ? random(20) : 0;
    return 50 + random(kSorteio[setor]);
}

}  // namespace

int32_t precoreferencia(int divisao, int setor) {
    if (divisao < 0 || divisao > 4 || setor < 0 || setor >= kSetores) return 0;
    return carreira().precosdivisao[divisao][setor];
}

std::array<int32_t, kSetores> publicoPartida(int mandante, int visitante, int tipo, const ContextoPublico& ctx) {
    std::array<int32_t, kSetores> r{};
    const Carreira& car = carreira();
    const int n = static_cast<int>(car.clubes.size());
    if (mandante < 0 || mandante >= n || visitante < 0 || visitante >= n) return r;
    const clube_& h = car.clubes[static_cast<size_t>(mandante)];
    const clube_& v = car.clubes[static_cast<size_t>(visitante)];
    const bool limitado = tipo == kLiga || tipo == kEstadual || tipo == kRecopa;
    const bool comoestadual = tipo == kEstadual || tipo == kRecopa;
    const bool temreferencia = tipo != kInter2 || (h.divisao >= 1 && h.divisao <= 4);
    for (int i = 0; i < kSetores; ++i) {
        // 1. Usable seats.
        const int32_t c = std::max(h.capacidades[i], 0);
        if (c == 0) continue;  // no seats, nobody comes: nothing to draw
        const int32_t u = limitado ? limitadivisao(h.divisao, i, c) : c;
        // 2. Price against the division's reference.
        const int64_t d = temreferencia ? static_cast<int64_t>(precoreferencia(h.divisao, i)) - h.precos[i] : 0;
        // 3. Base attendance, in tenths of a percent of the usable seats.
        int64_t p = 0;
        switch (tipo) {
            case kLiga: p = liga(h, v, i); break;
            case kCopa: p = copa(h, v, ctx.etapa); break;
            case kEstadual: p = estadual(h, v, ctx.etapa); break;
            case kRecopa: p = estadual(h, v, 0); break;
            case kInter1: p = inter1(h, ctx); break;
            case kInter2: p = inter2(h, v, ctx); break;
            case kLivre: p = amistoso(h, v); break;
            default: return {};
        }
        int64_t a = arredonda(static_cast<double>(p * u) / 1000.0);
        // 4. The state championship and the Recopa raise thin crowds here,
        // the others only negative counts.
        a = minimo(i, static_cast<int32_t>(std::clamp<int64_t>(a, INT32_MIN, INT32_MAX)), comoestadual);
        // 5. A human host's prices: 12 % per unit off the reference.
        if (h.humano && d != 0) {
            a += arredonda(static_cast<double>(a * 12 * d) / 100.0);
            a = std::clamp<int64_t>(a, 0, c);
        }
        // 6. Never beyond the usable seats; then the sector floors (only
        // negatives for the state championship and the Recopa). A floor
        // never seats more than the sector holds.
        a = std::min<int64_t>(a, u);
        a = minimo(i, static_cast<int32_t>(a), !comoestadual);
        r[static_cast<size_t>(i)] = static_cast<int32_t>(std::min<int64_t>(a, c));
    }
    return r;
}

}  // namespace q12
