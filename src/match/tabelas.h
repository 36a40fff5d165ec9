// Fixed tables of the pitch, the formation codes and the formations.
// Everything indexed by a code or zone from a record goes through the
// checked accessors, so a corrupt line-up never reads outside a table.
#pragma once
#include <array>
#include <cstdint>

#include "match/partida.h"

namespace q12 {

struct codigo_ {
    int8_t zonas[2];   // own zones covered, 0 = none
    int8_t posicao;    // required natural position
    int8_t lado;       // preferred side, -1 either
    int8_t funcao;     // role a substitute should have, -1 none
};

// Index 0 is a placeholder for invalid codes: covers nothing.
inline constexpr std::array<codigo_, kCodigos + 1> kTabelaCodigos = {{
    {{0, 0}, 0, -1, -1},
    {{0, 0}, 0, -1, -1},    // 1 goalkeeper
    {{3, 6}, 1, 1, -1},     // 2
    {{2, 3}, 2, 1, -1},     // 3
    {{2, 0}, 2, -1, -1},    // 4
    {{2, 1}, 2, 0, -1},     // 5
    {{2, 3}, 2, 1, -1},     // 6
    {{2, 0}, 2, -1, -1},    // 7
    {{2, 1}, 2, 0, -1},     // 8
    {{1, 4}, 1, 0, -1},     // 9
    {{6, 9}, 1, 1, 1},      // 10
    {{5, 6}, 3, 1, 0},      // 11
    {{5, 0}, 3, -1, 0},     // 12
    {{5, 4}, 3, 0, 0},      // 13
    {{8, 9}, 3, 1, 1},      // 14
    {{8, 0}, 3, -1, 1},     // 15
    {{8, 7}, 3, 0, 1},      // 16
    {{4, 7}, 1, 1, 0},      // 17
    {{12, 0}, 4, 1, 2},     // 18
    {{11, 12}, 4, 1, -1},   // 19
    {{11, 0}, 4, -1, -1},   // 20
    {{11, 10}, 4, 0, -1},   // 21
    {{11, 12}, 4, 1, -1},   // 22
    {{11, 0}, 4, -1, -1},   // 23
    {{11, 10}, 4, 0, -1},   // 24
    {{10, 0}, 4, 0, 2},     // 25
}};

constexpr bool codigovalido(int32_t c) { return c >= 1 && c <= kCodigos; }
constexpr const codigo_& infocodigo(int32_t c) { return kTabelaCodigos[codigovalido(c) ? c : 0]; }

// Per own zone 1..12 (index 0 unused).
struct zona_ {
    int8_t chute, passe, duelo, falta, faltaduelo;
};
inline constexpr std::array<zona_, kZonas + 1> kTabelaZonas = {{
    {0, 0, 0, 0, 0},
    {0, 5, 5, 5, 5},
    {0, 3, 3, 3, 3},
    {0, 5, 5, 5, 5},
    {1, 30, 20, 10, 20},
    {1, 30, 20, 10, 20},
    {1, 30, 20, 10, 20},
    {10, 50, 40, 10, 40},
    {20, 45, 40, 10, 40},
    {10, 50, 40, 10, 40},
    {60, 40, 30, 10, 30},
    {85, 40, 30, 2, 2},
    {60, 40, 30, 10, 30},
}};

// Pass destinations A..D per own zone of the passer.
inline constexpr std::array<std::array<int8_t, 4>, kZonas + 1> kDestinosPasse = {{
    {{0, 0, 0, 0}},
    {{4, 5, 3, 2}},
    {{5, 4, 6, 8}},
    {{6, 5, 1, 2}},
    {{7, 8, 9, 5}},
    {{8, 7, 9, 11}},
    {{9, 8, 12, 5}},
    {{10, 11, 12, 8}},
    {{11, 12, 10, 5}},
    {{12, 11, 10, 8}},
    {{11, 12, 8, 7}},
    {{12, 10, 8, 9}},
    {{11, 10, 8, 9}},
}};

// Position codes searched for a player in each own zone.
inline constexpr std::array<std::array<int8_t, 8>, kZonas + 1> kListasZona = {{
    {{0, 0, 0, 0, 0, 0, 0, 0}},
    {{9, 17, 9, 17, 9, 17, 9, 17}},
    {{4, 7, 6, 8, 3, 5, 9, 2}},
    {{2, 10, 2, 10, 2, 10, 2, 10}},
    {{17, 16, 13, 25, 9, 17, 9, 17}},
    {{12, 15, 11, 13, 14, 16, 17, 10}},
    {{10, 14, 11, 2, 18, 10, 2, 18}},
    {{16, 25, 15, 21, 18, 14, 10, 18}},
    {{15, 14, 16, 19, 20, 21, 18, 25}},
    {{14, 15, 16, 19, 20, 21, 18, 25}},
    {{25, 21, 24, 20, 23, 19, 22, 18}},
    {{23, 20, 24, 22, 21, 19, 18, 25}},
    {{22, 19, 18, 20, 23, 24, 21, 25}},
}};

// Natural positions tried for a substitute, by required position.
inline constexpr std::array<std::array<int8_t, 5>, 5> kPreferencia = {{
    {{0, 2, 1, 3, 4}},
    {{1, 3, 2, 4, 0}},
    {{2, 1, 3, 4, 0}},
    {{3, 1, 2, 4, 0}},
    {{4, 3, 1, 2, 0}},
}};
constexpr const std::array<int8_t, 5>& preferencia(int32_t posicao) {
    return kPreferencia[posicao >= 0 && posicao < 5 ? posicao : 0];
}

// Formation templates 1..10: goalkeeper's code, then places 1..10.
struct formacao_ {
    const char* nome;
    std::array<int8_t, kLugares> codigos;
};
constexpr int kFormacoes = 10;
inline constexpr std::array<formacao_, kFormacoes> kModelosFormacao = {{
    {"5-4-1", {1, 20, 11, 13, 14, 16, 2, 9, 6, 4, 8}},
    {"5-3-2", {1, 22, 24, 12, 14, 16, 2, 9, 6, 4, 8}},
    {"4-5-1", {1, 23, 11, 13, 15, 2, 9, 6, 8, 10, 17}},
    {"4-4-2", {1, 22, 24, 11, 13, 14, 16, 2, 9, 6, 8}},
    {"4-4-2 Def.", {1, 19, 21, 11, 12, 13, 15, 2, 9, 6, 8}},
    {"4-4-2 Ofen.", {1, 22, 24, 12, 14, 15, 16, 2, 9, 6, 8}},
    {"4-3-3", {1, 22, 23, 24, 12, 14, 16, 2, 9, 6, 8}},
    {"4-3-3 Def.", {1, 19, 20, 21, 11, 13, 15, 2, 9, 6, 8}},
    {"3-5-2", {1, 22, 24, 11, 13, 15, 4, 6, 8, 10, 17}},
    {"3-4-3", {1, 18, 25, 23, 11, 13, 4, 6, 8, 10, 17}},
}};
// Template n = 1..10; anything else gives "4-4-2".
constexpr const formacao_& formacao(int n) { return kModelosFormacao[n >= 1 && n <= kFormacoes ? n - 1 : 3]; }

// Bench slots by required natural position.
inline constexpr std::array<int8_t, kReservas> kBancoModelo = {0, 1, 2, 3, 3, 4, 4};

// Home numbering <-> the side's own numbering (the same both ways).
constexpr int32_t zonapropria(int32_t zona, int lado) { return lado == 2 ? 13 - zona : zona; }
constexpr bool zonavalida(int32_t z) { return z >= 1 && z <= kZonas; }

}  // namespace q12
