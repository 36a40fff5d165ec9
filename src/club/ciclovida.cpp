#include "club/ciclovida.h"

#include "data/aleatorio.h"
#include "data/estado.h"

namespace q12 {

void recuperarEnergia(int jogador) {
    Carreira& c = carreira();
    if (jogador <= 0 || jogador >= static_cast<int>(c.jogadores.size())) return;
    jogador_& j = c.jogadores[static_cast<size_t>(jogador)];
    const int a = j.idade;
    int ganho;
    if (j.escaladodia) {
        static constexpr int kLinha[5] = {10, 20, 30, 40, 50};
        static constexpr int kGoleiro[5] = {5, 10, 14, 18, 20};
        const int faixa = a <= 26 ? 0 : a <= 33 ? 1 : a <= 45 ? 2 : a <= 55 ? 3 : a <= 170 ? 4 : -1;
        ganho = faixa < 0 ? 0 : (j.posicao != 0 ? kLinha[faixa] : kGoleiro[faixa]);
    } else {
        ganho = a <= 25 ? 55 : a <= 35 ? 40 : a <= 45 ? 30 : a <= 55 ? 20 : a <= 70 ? 10 : a <= 170 ? 5 : 0;
    }
    if (j.estrela) ganho += 3;
    j.energia += ganho;
    const bool computador = j.clube >= 0 && j.clube < static_cast<int>(c.clubes.size()) &&
                            !c.clubes[static_cast<size_t>(j.clube)].humano;
    if (computador && j.energia < 30) j.energia = 20 + random(20);
    if (j.energia > 100) j.energia = 100;
    if (j.energia < 0) j.energia = 5;
    // The range the engine relies on: never 0.
    if (j.energia < 1) j.energia = 1;
    j.escaladodia = 0;
}

}  // namespace q12
