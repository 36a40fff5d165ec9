// A career with a whole career's inbox, shared by the inbox benchmarks.
#pragma once
#include "comum.h"

#include "data/aleatorio.h"
#include "data/caixa.h"
#include "data/estado.h"

namespace q12::bench {

// Messages per season: well above what a human club gets in a season of
// divisions of 20 with every competition (about 60 to 120).
constexpr int kPorTemporada = 200;
constexpr int kTemporadas = 30;

inline int humano() { return carreira().estado.clubeshumanos[0]; }

// The largest career with 30 seasons of messages for its human club, once.
inline bool carreiracomcaixa() {
    static bool pronta = false;
    if (pronta) return true;
    poepastajogo(pastamundopadrao());
    if (!novacarreiramaior(5)) return false;
    Carreira& c = carreira();
    const int h = humano();
    const auto e = c.elencos[static_cast<size_t>(h)];
    const tdata inicio = c.hoje;
    semeiafixo(5);
    for (int k = 0; k < kTemporadas * kPorTemporada; ++k) {
        c.hoje = inicio + (k * 365 / kPorTemporada);
        const int p = e[static_cast<size_t>(random(static_cast<int>(e.size())))];
        switch (random(6)) {
            case 0: enviarMensagem(h, kCatExpulsao, 2 + random(9), 0, -1, p); break;
            case 1: enviarMensagem(h, kCatContusao, 2 + random(19), 0, -1, p); break;
            case 2: enviarMensagem(h, kCatNoticia, 0, 0, random(100), p); break;
            case 3: enviarMensagem(h, kCatContrato, random(2), 0, -1, p); break;
            case 4: enviarMensagem(h, kCatVendido, 0, 100000 + random(1000000), random(100), p); break;
            default: enviarMensagem(h, kCatJogador, 2, 0, -1, p); break;
        }
    }
    c.hoje = inicio + kTemporadas * 365;
    pronta = true;
    return true;
}

}  // namespace q12::bench
