/*
 * Runs one seeded generator for every game rule, plus a second generator seeded from the steady
 * clock that only randomvisual uses, so visual draws never shift the rule sequence. Before the
 * generator, random() takes any scripted draws queued by poesorteios. The clock seam is a
 * replaceable function. semeiafixo seeds the generator, empties the draw queue and installs a
 * clock that advances deterministically from the same seed.
 */
#include "data/aleatorio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

namespace q12 {

namespace {
// xoshiro256**: small, fast and identical on every platform.
struct Xoshiro {
    uint64_t s[4];
    // Advances x by reference, so successive calls from one starting value give different words;
    // semeia fills all four state words this way.
    static uint64_t splitmix(uint64_t& x) {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    void semeia(uint64_t x) {
        for (auto& v : s) v = splitmix(x);
    }
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t proximo() {
        const uint64_t r = rotl(s[1] * 5, 7) * 9;
        const uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return r;
    }
    int abaixo(int n) {
        if (n <= 0) return 0;
        // Multiply-shift on the top 32 bits: bias below 2^-32 for our n.
        return static_cast<int>(((proximo() >> 32) * static_cast<uint64_t>(n)) >> 32);
    }
};

Xoshiro& gerador() {
    // Seeded with a fixed value on first use, so a run that never reseeds still repeats exactly.
    static Xoshiro g = [] { Xoshiro x; x.semeia(0x51AD2012u); return x; }();
    return g;
}
Xoshiro& geradorvisual() {
    static Xoshiro g = [] {
        Xoshiro x;
        x.semeia(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        return x;
    }();
    return g;
}

struct Roteiro {
    std::vector<int> fila;
    size_t proximo = 0;
};
Roteiro roteiro;

uint64_t relogioreal() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}
Relogio& relogio() {
    static Relogio r = relogioreal;
    return r;
}
}  // namespace

int random(int n) {
    // A call with n <= 0 leaves the queue untouched. Example: queue {7}, random(5) returns 4.
    if (roteiro.proximo < roteiro.fila.size() && n > 0) [[unlikely]]
        return std::clamp(roteiro.fila[roteiro.proximo++], 0, n - 1);
    return gerador().abaixo(n);
}
// The top 53 bits scaled by 2^-53 give multiples of 2^-53 from 0 up to just below 1.
double randomreal() { return static_cast<double>(gerador().proximo() >> 11) * 0x1.0p-53; }
void semeia(uint64_t semente) { gerador().semeia(semente); }
void semeiarelogio() { gerador().semeia(lerelogio()); }
void ressemeia() {
    auto& g = gerador();
    g.semeia(g.proximo());
}

void semeiafixo(uint64_t semente) {
    semeia(semente);
    roteiro = {};
    // A deterministic clock: each reading advances, as a real one would.
    auto estado = std::make_shared<uint64_t>(semente ^ 0xC10C4u);
    poerelogio([estado] { return Xoshiro::splitmix(*estado); });
}

Relogio poerelogio(Relogio r) {
    Relogio velho = relogio();
    // An empty function restores the wall clock.
    relogio() = r ? std::move(r) : Relogio(relogioreal);
    return velho;
}
uint64_t lerelogio() { return relogio()(); }

void poesorteios(std::vector<int> sorteios) { roteiro = {std::move(sorteios), 0}; }
size_t sorteiospendentes() { return roteiro.fila.size() - roteiro.proximo; }

// Under the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
int64_t arredonda(double x) { return static_cast<int64_t>(std::nearbyint(x)); }

int randomvisual(int n) { return geradorvisual().abaixo(n); }

}  // namespace q12
