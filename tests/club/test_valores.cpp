// Market value and asked wage against the formulas' worked values.
#include <gtest/gtest.h>

#include "club/valores.h"
#include "comum/fixture.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {
namespace {

// Country codes by confederation: 97 Inglaterra and 104 Italia (big European
// leagues), 2 another European one, 29 Brasil (k 1), 1 (k 2), 0 (k 3),
// 6 (k 4), 14 (k 5).
struct Clube {
    int pais, divisao, nivel;
    int64_t caixa;
};
struct Jogador {
    int forca, idade, posicao;
    bool estrela, titular;
    int gols = 0;
};

class Valores : public teste::Fixture {
protected:
    int jogador(const Clube& c, const Jogador& j, int temporada = 0) {
        Carreira& k = carreira();
        k.estado.temporada = temporada;
        clube_ cl = clubevazio();
        cl.pais = c.pais;
        cl.divisao = c.divisao;
        cl.nivel = c.nivel;
        cl.caixa = din(c.caixa);
        k.clubes.push_back(cl);
        if (k.jogadores.empty()) k.jogadores.push_back(jogadorvazio());
        jogador_ p = jogadorvazio();
        p.clube = static_cast<int32_t>(k.clubes.size()) - 1;
        p.forca = j.forca;
        p.idade = j.idade;
        p.posicao = j.posicao;
        p.estrela = j.estrela;
        p.titular = j.titular;
        p.gols = j.gols;
        k.jogadores.push_back(p);
        return static_cast<int>(k.jogadores.size()) - 1;
    }
};

TEST_F(Valores, PasseNasFaixasDeIdadeEstrelasETitulares) {
    struct Caso {
        const char* nome;
        Clube clube;
        Jogador j;
        int temporada;
        int64_t passe;  // 4 s^2 b
    };
    const Caso casos[] = {
        // The worked example: b = 750 + 7 x 28 = 946.
        {"europa 21, 25 anos", {97, 1, 21, 0}, {70, 25, 3, false, false}, 0, 18'541'600},
        {"europa 21, 18 anos", {97, 1, 21, 0}, {70, 18, 3, false, false}, 0, 19'600LL * (750 + 14 * 27)},
        {"europa 20, 19 anos", {97, 1, 20, 0}, {70, 19, 3, false, false}, 0, 19'600LL * (600 + 13 * 27)},
        {"europa 19, 29 anos", {2, 1, 19, 0}, {40, 29, 3, false, false}, 0, 6'400LL * (500 + 3 * 15)},
        {"europa 12, 29 anos", {2, 1, 12, 0}, {40, 29, 3, false, false}, 0, 6'400LL * (400 + 3 * 15)},
        {"europa 11, 29 anos", {2, 1, 11, 0}, {40, 29, 3, false, false}, 0, 6'400LL * (366 + 3 * 15)},
        // Outside Europe 20..25 counts 20 a year, not 28.
        {"brasil, 20 anos", {29, 1, 25, 0}, {70, 20, 3, false, false}, 0, 19'600LL * (366 + 12 * 20)},
        {"brasil, 26 anos", {29, 1, 25, 0}, {60, 26, 3, false, false}, 0, 14'400LL * (366 + 6 * 15)},
        {"africa, 32 anos", {1, 1, 10, 0}, {50, 32, 3, false, false}, 0, 10'000LL * (326 + 3 * 50)},
        {"asia, 33 anos", {0, 1, 10, 0}, {50, 33, 3, false, false}, 0, 10'000LL * (326 + 2 * 50)},
        {"america do norte, 34 anos", {6, 1, 10, 0}, {50, 34, 3, false, false}, 0, 10'000LL * 300},
        {"oceania, 35 anos", {14, 1, 10, 0}, {50, 35, 3, false, false}, 0, 10'000LL * (300 - 200)},
        // 300 - 2 x 200 is below zero: 100.
        {"america do norte, 36 anos", {6, 1, 10, 0}, {50, 36, 3, false, false}, 0, 10'000LL * 100},
        // Stars: x 3 at European level 22 and above, x 2 at 21, else + round(0.6 b).
        {"estrela europa 22", {97, 1, 22, 0}, {80, 30, 4, true, false}, 0, 25'600LL * (3 * 750 + 2 * 15)},
        {"estrela europa 21", {97, 1, 21, 0}, {70, 25, 4, true, false}, 0, 19'600LL * (2 * 750 + 7 * 28)},
        {"estrela europa 20", {97, 1, 20, 0}, {70, 25, 4, true, false}, 0, 19'600LL * (600 + 360 + 7 * 28)},
        {"estrela brasil", {29, 1, 25, 0}, {70, 25, 4, true, false}, 0, 19'600LL * (366 + 220 + 7 * 20)},
        // Regular starter: + round(0.2 b), after the star's raise.
        {"titular europa 20", {97, 1, 20, 0}, {70, 25, 3, false, true}, 0, 19'600LL * (600 + 120 + 7 * 28)},
        {"estrela titular asia", {0, 1, 10, 0}, {50, 31, 3, true, true}, 0, 10'000LL * (326 + 196 + 104 + 15)},
        // Goals per season, rounded half to even, as a percentage on top.
        {"gols 30 em 2", {97, 1, 21, 0}, {70, 25, 3, false, false, 30}, 2, 18'541'600 + 2'781'240},
        {"gols 5 em 2", {97, 1, 21, 0}, {70, 25, 3, false, false, 5}, 2, 18'541'600 + 370'832},
        {"gols 7 em 2", {97, 1, 21, 0}, {70, 25, 3, false, false, 7}, 2, 18'541'600 + 741'664},
        {"gols sem temporada", {97, 1, 21, 0}, {70, 25, 3, false, false, 30}, 0, 18'541'600},
    };
    for (const auto& c : casos) {
        const int p = jogador(c.clube, c.j, c.temporada);
        EXPECT_EQ(calcularPasse(p), c.passe) << c.nome;
    }
}

TEST_F(Valores, SalarioPedidoPorPaisDivisaoCaixaEPosicao) {
    struct Caso {
        const char* nome;
        Clube clube;
        Jogador j;
        int64_t salario;
    };
    const Caso casos[] = {
        // The worked example, and the same player at 35.
        {"brasil 1a, 25 anos", {29, 1, 18, 0}, {70, 25, 3, false, false}, 42'000},
        {"brasil 1a, 35 anos", {29, 1, 18, 0}, {70, 35, 3, false, false}, 41'100},
        // Big league, second division, 15 M in cash, level 21, forward, star.
        {"grande 2a rica estrela", {97, 2, 21, 15'000'000}, {80, 28, 4, true, false}, 80 * 700 + 80 * 250},
        {"grande 4a muito rica goleiro", {97, 4, 18, 25'000'000}, {60, 32, 0, false, false}, 60 * 480},
        {"grande 1a nivel 22", {104, 1, 22, 0}, {90, 31, 3, false, false}, 90 * 800},
        {"grande 3a lateral", {104, 3, 10, 0}, {50, 25, 1, false, false}, 50 * 470},
        {"outro 3a lateral 40 anos", {29, 3, 10, 0}, {50, 40, 1, false, false}, 50 * 420 - 8 * 300},
        // Exactly 20 M is not above it: + 50; level 20 is not above 20.
        {"outro 2a 20 milhoes nivel 20", {29, 2, 20, 20'000'000}, {40, 25, 3, false, false}, 40 * 550},
        {"outro 2a 10 milhoes", {29, 2, 10, 10'000'000}, {40, 25, 3, false, false}, 40 * 500},
        {"outro fora da liga zagueiro", {29, 0, 10, 0}, {40, 25, 2, false, false}, 40 * 360},
        // Never below 500.
        {"piso", {29, 0, 10, 0}, {2, 33, 2, false, false}, 500},
    };
    for (const auto& c : casos) {
        const int p = jogador(c.clube, c.j);
        EXPECT_EQ(salarioPedido(p), c.salario) << c.nome;
    }
}

}  // namespace
}  // namespace q12
