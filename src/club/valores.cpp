#include "club/valores.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "data/aleatorio.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {

namespace {
const clube_* clubede(const jogador_& j) {
    const auto& cs = carreira().clubes;
    if (j.clube < 0 || j.clube >= static_cast<int>(cs.size())) return nullptr;
    return &cs[static_cast<size_t>(j.clube)];
}
}  // namespace

int64_t calcularPasse(int jogador) {
    const Carreira& c = carreira();
    if (jogador <= 0 || jogador >= static_cast<int>(c.jogadores.size())) return 0;
    const jogador_& j = c.jogadores[static_cast<size_t>(jogador)];
    const clube_* cl = clubede(j);
    const int k = cl ? confederacao(cl->pais) : 0;
    const int nivel = cl ? cl->nivel : 1;
    const int64_t s = j.forca, a = j.idade;

    int64_t b;
    switch (k) {
        case 1: b = 366; break;
        case 2: case 3: b = 326; break;
        case 4: case 5: b = 300; break;
        default:
            b = nivel >= 21 ? 750 : nivel == 20 ? 600 : nivel >= 18 ? 500 : nivel >= 12 ? 400 : 366;
    }
    if (j.estrela) {
        if (k == 0 && nivel >= 22) b = 3 * b;
        else if (k == 0 && nivel == 21) b = 2 * b;
        else b = b + arredonda(0.6 * static_cast<double>(b));
    }
    if (j.titular == 1) b = b + arredonda(0.2 * static_cast<double>(b));
    if (a < 20) b += (32 - a) * 27;
    else if (a <= 25) b += (32 - a) * (k == 0 ? 28 : 20);
    else if (a <= 31) b += (32 - a) * 15;
    else if (a <= 33) b += (35 - a) * 50;
    else {
        b -= (a - 34) * 200;
        if (b <= 0) b = 100;
    }
    int64_t v = 4 * s * s * b;
    if (c.estado.temporada >= 1) {
        int64_t g = std::min<int64_t>(100, arredonda(static_cast<double>(j.gols) / c.estado.temporada));
        if (g > 0) v = v + arredonda(static_cast<double>(v) * static_cast<double>(g) / 100.0);
    }
    return v;
}

int64_t salarioPedido(int jogador) {
    const Carreira& c = carreira();
    if (jogador <= 0 || jogador >= static_cast<int>(c.jogadores.size())) return 0;
    const jogador_& j = c.jogadores[static_cast<size_t>(jogador)];
    const clube_* cl = clubede(j);
    if (!cl) return 0;
    int64_t base;
    const bool grande = cl->pais == 3 || cl->pais == 65 || cl->pais == 72 || cl->pais == 97 || cl->pais == 104;
    switch (cl->divisao) {
        case 1: base = grande ? 750 : 600; break;
        case 2: base = grande ? 550 : 500; break;
        case 3: base = grande ? 500 : 450; break;
        default: base = grande ? 450 : 400;
    }
    if (cl->caixa > din(20000000)) base += 100;
    else if (cl->caixa > din(10000000)) base += 50;
    if (cl->nivel > 20) base += 50;
    static constexpr int kAjustePosicao[5] = {-70, -30, -40, 0, 50};
    if (j.posicao >= 0 && j.posicao < 5) base += kAjustePosicao[j.posicao];
    int64_t w = static_cast<int64_t>(j.forca) * base;
    if (j.idade >= 32) w -= (static_cast<int64_t>(j.idade) - 32) * 300;
    if (j.estrela) w += static_cast<int64_t>(j.forca) * 250;
    return std::max<int64_t>(w, 500);
}

void recalculafolha(int clube) {
    Carreira& c = carreira();
    if (clube < 0 || clube >= static_cast<int>(c.financas.size())) return;
    int64_t soma = 0;
    for (const int32_t j : elenco(clube))
        soma += arredonda(static_cast<double>(c.jogadores[static_cast<size_t>(j)].salario) / kEscalaDinheiro);
    c.financas[static_cast<size_t>(clube)].salariosemanal = static_cast<int32_t>(std::clamp<int64_t>(soma, INT32_MIN, INT32_MAX));
}

void recalculafolhas(int n) {
    Carreira& c = carreira();
    n = std::min(n, static_cast<int>(c.financas.size()));
    // One pass over the players instead of one per club.
    std::vector<int64_t> somas(static_cast<size_t>(std::max(n, 0)), 0);
    for (const int32_t j : jogadoresativos()) {
        const jogador_& x = c.jogadores[static_cast<size_t>(j)];
        if (x.clube >= 0 && x.clube < n) somas[static_cast<size_t>(x.clube)] += arredonda(static_cast<double>(x.salario) / kEscalaDinheiro);
    }
    for (int i = 0; i < n; ++i)
        c.financas[static_cast<size_t>(i)].salariosemanal =
            static_cast<int32_t>(std::clamp<int64_t>(somas[static_cast<size_t>(i)], INT32_MIN, INT32_MAX));
}

}  // namespace q12
