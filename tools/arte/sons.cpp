// Sound effects synthesised from scratch: crowds are many formant-filtered
// voices over filtered noise, whistles a tone with the pea's flutter.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "arte.h"

namespace q12::arte {

namespace {

// This sample rate drives every filter design, every duration in samples and the WAV header.
constexpr int kTaxa = 22050;
constexpr double kPi = 3.14159265358979323846;
using Sinal = std::vector<float>;

// RBJ biquad.
struct Filtro {
    // Direct-form-I biquad coefficients, normalised by a0, plus two samples of input and output
    // history. Each instance carries its own history, so every signal path needs its own filter.
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // A band-pass filter with 0 dB gain at its centre frequency f, since b0 is alpha / a0; a
    // higher q gives a narrower band.
    static Filtro passabanda(double f, double q) {
        Filtro r;
        double w = 2 * kPi * f / kTaxa, al = std::sin(w) / (2 * q), a0 = 1 + al;
        r.b0 = al / a0; r.b1 = 0; r.b2 = -al / a0;
        r.a1 = -2 * std::cos(w) / a0; r.a2 = (1 - al) / a0;
        return r;
    }
    // The default q of 0.707 gives a maximally flat passband without a resonant bump.
    static Filtro passabaixa(double f, double q = 0.707) {
        Filtro r;
        double w = 2 * kPi * f / kTaxa, al = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + al;
        r.b0 = (1 - c) / 2 / a0; r.b1 = (1 - c) / a0; r.b2 = r.b0;
        r.a1 = -2 * c / a0; r.a2 = (1 - al) / a0;
        return r;
    }
    static Filtro passaalta(double f, double q = 0.707) {
        Filtro r;
        double w = 2 * kPi * f / kTaxa, al = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + al;
        r.b0 = (1 + c) / 2 / a0; r.b1 = -(1 + c) / a0; r.b2 = r.b0;
        r.a1 = -2 * c / a0; r.a2 = (1 - al) / a0;
        return r;
    }
    // Filters one sample and shifts the history, so samples must be fed in order.
    double operator()(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1; x1 = x; y2 = y1; y1 = y;
        return y;
    }
};

// Smoothstep: an S-shaped ramp 0..1 without a cosine per sample.
double suave(double t) { return t <= 0 ? 0 : t >= 1 ? 1 : t * t * (3 - 2 * t); }

// Converts seconds to samples by truncation; for example 0.02 s is 441 samples.
int amostras(double seg) { return static_cast<int>(seg * kTaxa); }

// Three formant frequencies in Hz that give a voice its vowel colour.
struct Vogal { double f1, f2, f3; };
constexpr Vogal kA{800, 1200, 2500}, kO{500, 850, 2400}, kE{600, 1750, 2600}, kU{380, 780, 2300};

// Slowly wandering value in [-1, 1], for vibrato and the crowd's swells.
struct Deriva {
    Semente r;
    double atual = 0, alvo = 0;
    int resta = 0;
    double passo;
    Deriva(uint64_t s, double hz) : r(s), passo(hz) {}
    double operator()() {
        // Picks a new target in [−1, 1] every kTaxa / passo samples. Since resta starts at 0, the
        // first call picks one immediately.
        if (resta-- <= 0) {
            alvo = r.real() * 2 - 1;
            resta = static_cast<int>(kTaxa / passo);
        }
        // A one-pole glide toward the target. With passo = 5 the coefficient is 20 / 22050 ≈
        // 0.0009, a time constant of about 1100 samples (0.05 s), so it nearly reaches each target
        // within the 4410 samples before the next.
        atual += (alvo - atual) * (passo * 4.0 / kTaxa);
        return atual;
    }
};

// A crowd of `vozes` voices. `tom(t)` scales every voice's pitch over time;
// `env(t)` is the overall loudness; `vogais` are chosen among at random.
template <class Tom, class Env>
Sinal multidao(double seg, int vozes, double f0min, double f0max, std::initializer_list<Vogal> vogais,
               double ruido, uint64_t semente, Tom tom, Env env) {
    const int n = amostras(seg);
    Sinal s(static_cast<size_t>(n), 0.0f);
    Semente r(semente);
    std::vector<Vogal> vs(vogais);
    // Each voice gets its own pitch, vowel, tract size, entry and exit times and gain, all drawn
    // in order from one generator.
    for (int v = 0; v < vozes; ++v) {
        const double f0 = f0min + r.real() * (f0max - f0min);
        // A vowel listed twice occupies two slots in the list to choose from.
        const Vogal vg = vs[static_cast<size_t>(r.ate(static_cast<int>(vs.size())))];
        const double k = 0.9 + r.real() * 0.2;  // vocal tract size
        // Three band-pass filters shape a vowel from the raw tone; their Q rises from 5 to 9, so
        // the upper formants are narrower.
        Filtro fa = Filtro::passabanda(vg.f1 * k, 5), fb = Filtro::passabanda(vg.f2 * k, 7), fc = Filtro::passabanda(vg.f3 * k, 9);
        Filtro suaviza = Filtro::passabaixa(3000);
        Deriva vib(r.proximo(), 5 + r.real() * 3), folego(r.proximo(), 1.5 + r.real());
        // Each voice joins within the first quarter of the clip and drops out somewhere between 75
        // and 100 percent of its length.
        const double entra = r.real() * 0.25 * seg, sai = seg * (0.75 + r.real() * 0.25);
        const double ganho = 0.6 + r.real() * 0.8;
        double fase = r.real();
        for (int i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / kTaxa;
            // tom receives the fraction of the clip elapsed (0..1), and vibrato bends the pitch by
            // ±2.5 percent.
            double f = f0 * tom(t / seg) * (1 + 0.025 * vib());
            fase += f / kTaxa;
            fase -= std::floor(fase);
            // The phase wraps to [0, 1), so 2 × fase − 1 is a sawtooth. The 3 kHz low-pass softens
            // its upper harmonics before the formant filters.
            double serra = suaviza(2 * fase - 1);
            double x = fa(serra) + 0.8 * fb(serra) + 0.35 * fc(serra);
            // A 0.15 s fade-in and a 0.4 s fade-out. folego varies loudness between 0.5 and 1.0
            // for the swell of breath.
            double a = suave((t - entra) / 0.15) * (1 - suave((t - sai) / 0.4)) * (0.75 + 0.25 * folego());
            s[static_cast<size_t>(i)] += static_cast<float>(x * a * ganho);
        }
    }
    // Breath and distant voices: noise through a broad voice band.
    Semente rr(semente ^ 0xABCDEFull);
    Filtro ba = Filtro::passabanda(1100, 0.7), bb = Filtro::passabaixa(3200);
    // Voices add incoherently, so their sum grows roughly as √vozes, and the noise is scaled to
    // keep pace. For gol, 0.5 × √70 × 0.35 ≈ 1.46.
    const double nivel = ruido * std::sqrt(static_cast<double>(vozes)) * 0.35;
    for (int i = 0; i < n; ++i) {
        double w = rr.real() * 2 - 1;
        s[static_cast<size_t>(i)] += static_cast<float>(bb(ba(w)) * nivel);
    }
    // The overall envelope is applied last, as a function of the fraction i / n of the clip.
    for (int i = 0; i < n; ++i) s[static_cast<size_t>(i)] *= static_cast<float>(env(static_cast<double>(i) / n));
    return s;
}

// A pea whistle: a high tone whose pitch and loudness flutter as the pea spins.
void apito(Sinal& s, double inicio, double dur, double freq, double forca, uint64_t semente) {
    Semente r(semente);
    Filtro sopro = Filtro::passabanda(freq, 8), sopro2 = Filtro::passabanda(freq, 8);
    const double trinado = 26 + r.real() * 10;
    const int a = amostras(inicio), n = amostras(dur);
    // Grows the signal to fit the whistle, so a whistle can be written into an empty signal or
    // past its end.
    if (static_cast<int>(s.size()) < a + n) s.resize(static_cast<size_t>(a + n), 0.0f);
    double fase = 0, fasetr = r.real();
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kTaxa;
        // An 18 ms attack and a 40 ms release that ends exactly at dur.
        double env = suave(t / 0.018) * (1 - suave((t - (dur - 0.04)) / 0.04));
        fasetr += trinado / kTaxa;
        double tr = std::sin(2 * kPi * fasetr);
        // The pea's trill, at 26 to 36 Hz, bends the pitch by ±3.5 percent; the pitch also rises 1
        // percent over the first 0.1 s.
        double f = freq * (1 + 0.035 * tr) * (1 + 0.01 * suave(t / 0.1));
        fase += f / kTaxa;
        double tom = std::sin(2 * kPi * fase) + 0.12 * std::sin(4 * kPi * fase);
        // Two band-pass filters in series narrow the breath noise to a tight band around the
        // whistle's pitch.
        double ar = sopro2(sopro(r.real() * 2 - 1)) * 1.6;
        // Loudness swings between 0.56 and 1.0 in step with the trill.
        double am = 0.78 + 0.22 * tr;
        // The whistle is added to what is already there, so overlapping whistles mix.
        s[static_cast<size_t>(a + i)] += static_cast<float>(forca * env * (tom * am + ar));
    }
}

void soma(Sinal& s, const Sinal& o, double inicio, double ganho) {
    const int a = amostras(inicio);
    // Extends the signal so the added clip fits at its start offset; the gain scales only the
    // added clip.
    if (s.size() < a + o.size()) s.resize(a + o.size(), 0.0f);
    for (size_t i = 0; i < o.size(); ++i) s[static_cast<size_t>(a) + i] += static_cast<float>(o[i] * ganho);
}

// Low cut, fades at the ends, peak at -3 dBFS.
void acaba(Sinal& s) {
    // A 70 Hz high-pass removes DC offset and rumble before the fades and the level are set.
    Filtro dc = Filtro::passaalta(70);
    for (float& x : s) x = static_cast<float>(dc(x));
    const int n = static_cast<int>(s.size());
    // A 20 ms fade-in and a 120 ms fade-out, each capped at a quarter of the signal so short
    // sounds keep a middle.
    const int fi = std::min(n / 4, amostras(0.02)), fo = std::min(n / 4, amostras(0.12));
    for (int i = 0; i < fi; ++i) s[static_cast<size_t>(i)] *= static_cast<float>(suave(static_cast<double>(i) / fi));
    for (int i = 0; i < fo; ++i) s[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(suave(static_cast<double>(i) / fo));
    float pico = 0;
    for (float x : s) pico = std::max(pico, std::abs(x));
    // An empty or silent signal returns here, which avoids a division by zero.
    if (pico <= 0) return;
    // Scales the signal so its peak sits at 10^(−3/20) ≈ 0.708 of full scale.
    const float k = static_cast<float>(std::pow(10.0, -3.0 / 20.0)) / pico;
    for (float& x : s) x *= k;
}

bool gravawav(const std::string& caminho, const Sinal& s) {
    std::vector<uint8_t> b;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { b.push_back(static_cast<uint8_t>(v)); b.push_back(static_cast<uint8_t>(v >> 8)); };
    // Each sample takes 2 bytes in the data chunk.
    const uint32_t dados = static_cast<uint32_t>(s.size() * 2);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts everything after its own 8 bytes: 36 header bytes plus the data.
    u32(36 + dados);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kTaxa);
    // The byte rate is 22050 samples × 2 bytes = 44100 bytes per second, and the block alignment
    // that follows is 2 bytes.
    u32(kTaxa * 2);
    u16(2);
    u16(16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    u32(dados);
    for (float x : s) {
        // Clamping before scaling keeps every sample within ±32767, so the conversion to int16
        // cannot overflow.
        long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
        u16(static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

// The goal roar. The pitch rises 22 percent over the first quarter and eases back 8 percent in the
// last 40 percent. The loudness rises over the first 20 percent, drops 35 percent from 55 percent
// onward and reaches zero over the final fifth.
Sinal gol() {
    // The roar: pitch lifts as it swells, holds, then fades.
    return multidao(3.6, 70, 150, 330, {kA, kA, kE, kO}, 0.5, 101,
                    [](double u) { return 1.0 + 0.22 * suave(u / 0.25) - 0.08 * suave((u - 0.6) / 0.4); },
                    [](double u) { return suave(u / 0.2) * (1 - 0.35 * suave((u - 0.55) / 0.45)) * (1 - suave((u - 0.8) / 0.2)); });
}

// The pitch sinks 38 percent over 90 percent of the clip. The loudness decays as exp(−1.8u), which
// is about 0.41 at the halfway point.
Sinal goladversario() {
    // "Ohhh": a sigh that starts high and sinks.
    return multidao(2.4, 55, 170, 300, {kO, kU, kO}, 0.35, 202,
                    [](double u) { return 1.0 - 0.38 * suave(u / 0.9); },
                    [](double u) { return suave(u / 0.08) * std::exp(-1.8 * u) * (1 - suave((u - 0.75) / 0.25)); });
}

// The pitch arcs up 6 percent mid-clip while sliding down 18 percent overall, and the loudness
// fades over the second half.
Sinal contusao() {
    // A short groan from the stands.
    return multidao(1.3, 40, 120, 220, {kU, kO}, 0.3, 303,
                    [](double u) { return 1.0 + 0.06 * std::sin(kPi * u) - 0.18 * u; },
                    [](double u) { return suave(u / 0.15) * (1 - suave((u - 0.5) / 0.5)); });
}

// A steady crowd murmur that starts at half loudness and reaches full loudness by 60 percent of
// the clip. The callers below mix it in under whistles.
Sinal murmurio(double seg, uint64_t semente) {
    return multidao(seg, 45, 110, 200, {kO, kE, kU}, 0.6, semente,
                    [](double u) { return 1.0 + 0.05 * u; },
                    [](double u) { return 0.5 + 0.5 * suave(u / 0.6); });
}

// Three whistles at 0.05 to 0.37 s, 0.55 to 0.87 s and 1.05 to 2.30 s, over a faint murmur that
// stretches the clip to 2.5 s.
Sinal fimdejogo() {
    Sinal s;
    apito(s, 0.05, 0.32, 3100, 1.0, 11);
    apito(s, 0.55, 0.32, 3080, 1.0, 12);
    apito(s, 1.05, 1.25, 3050, 1.0, 13);
    soma(s, murmurio(2.5, 14), 0.0, 0.03);
    return s;
}

// A short whistle and then a 1 s whistle, over a faint 1.8 s murmur.
Sinal intervalo() {
    Sinal s;
    apito(s, 0.05, 0.35, 3000, 1.0, 21);
    apito(s, 0.6, 1.0, 2980, 1.0, 22);
    soma(s, murmurio(1.8, 23), 0.0, 0.03);
    return s;
}

// One 0.7 s whistle. The murmur enters at 0.55 s, overlaps its tail and runs to 2.95 s.
Sinal penalti() {
    Sinal s;
    apito(s, 0.05, 0.7, 3200, 1.0, 31);
    Sinal m = murmurio(2.4, 32);
    soma(s, m, 0.55, 0.3);
    return s;
}

// Two short whistles and a longer third, with no crowd beneath them.
Sinal expulsao() {
    Sinal s;
    apito(s, 0.05, 0.2, 3350, 1.0, 41);
    apito(s, 0.36, 0.2, 3350, 1.0, 42);
    apito(s, 0.67, 0.45, 3330, 1.0, 43);
    return s;
}

}  // namespace

bool gerasons(const std::string& pasta, std::string* erro) {
    std::error_code ec;
    // A directory-creation failure is ignored here; it shows up as a failed write below.
    std::filesystem::create_directories(pasta, ec);
    const std::pair<const char*, Sinal (*)()> sons[] = {
        {"gol1.wav", gol}, {"goladv.wav", goladversario}, {"fimjogo.wav", fimdejogo},
        {"intervalo.wav", intervalo}, {"penalty.wav", penalti}, {"contusao.wav", contusao},
        {"expulsao.wav", expulsao}};
    // Each sound is generated, finished by acaba and written in turn.
    for (auto& [nome, gera] : sons) {
        Sinal s = gera();
        acaba(s);
        // Stops at the first file that fails to write, and the files already written stay on disk.
        // The error text is stored only when erro is non-null.
        if (!gravawav(pasta + "/" + nome, s)) {
            if (erro) *erro = std::string("não foi possível gravar ") + pasta + "/" + nome;
            return false;
        }
    }
    return true;
}

}  // namespace q12::arte
