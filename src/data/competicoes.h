// Records of the season's competitions: calendar days, fixtures, the
// competition registry and the state championships. The fixture and registry
// layouts are the saved game's; the calendar is rebuilt after a load.
#pragma once
#include <cstddef>
#include <cstdint>

#include "data/registros.h"

namespace q12 {

constexpr int kDiasCalendario = 366;

// 24 bytes; entry k of the calendar holds day k of the season's year.
struct data_ {
    int32_t dia;   // 0: 1..366
    int32_t r4;    // 4
    tdata data;    // 8
    int32_t tipo;  // 16: day type (Competicao codes)
    int32_t r20;   // 20
};
static_assert(sizeof(data_) == 24);
static_assert(offsetof(data_, data) == 8);
static_assert(offsetof(data_, tipo) == 16);

// Region code of a continental fixture: 1 South America, 2 Europe.
constexpr int kRegiaoSul = 1;
constexpr int kRegiaoEuropa = 2;

// 72 bytes, one per leg.
struct jogo_ {
    int32_t mandante;       // 0: -1 while unknown
    int32_t visitante;      // 4
    int32_t golsmandante;   // 8
    int32_t golsvisitante;  // 12
    int32_t penmandante;    // 16
    int32_t penvisitante;   // 20
    int32_t tipo;           // 24
    int32_t rodada;         // 28
    int32_t turno;          // 32
    int32_t chave;          // 36
    int32_t r40;            // 40
    uint8_t jogado;         // 44
    uint8_t r45[3];         // 45
    tdata data;             // 48
    int32_t competicao;     // 56
    int32_t renda;          // 60
    int32_t publico;        // 64
    int32_t r68;            // 68
};
static_assert(sizeof(jogo_) == 72);
static_assert(offsetof(jogo_, visitante) == 4);
static_assert(offsetof(jogo_, golsmandante) == 8);
static_assert(offsetof(jogo_, golsvisitante) == 12);
static_assert(offsetof(jogo_, penmandante) == 16);
static_assert(offsetof(jogo_, penvisitante) == 20);
static_assert(offsetof(jogo_, tipo) == 24);
static_assert(offsetof(jogo_, rodada) == 28);
static_assert(offsetof(jogo_, turno) == 32);
static_assert(offsetof(jogo_, chave) == 36);
static_assert(offsetof(jogo_, jogado) == 44);
static_assert(offsetof(jogo_, data) == 48);
static_assert(offsetof(jogo_, competicao) == 56);
static_assert(offsetof(jogo_, renda) == 60);
static_assert(offsetof(jogo_, publico) == 64);

// 12 bytes; entry 0 of the registry is a dummy (0, -1, -1).
struct competicao_ {
    int32_t tipo;     // 0
    int32_t local;    // 4: country id, state index or -1
    int32_t subtipo;  // 8: division, group or continent code
};
static_assert(sizeof(competicao_) == 12);

// 152 bytes, one per state 0..26.
struct estadual_ {
    int32_t grupos[5][6];     // 0: rows 0..n-1 played, row n the waiting group
    int32_t ngrupos;          // 120: 0 = no championship
    int32_t golsfinal[4];     // 124
    int32_t finalista1;       // 140
    int32_t finalista2;       // 144
    uint8_t humano;           // 148
    uint8_t ativo;            // 149
    uint8_t jogouhoje;        // 150
    uint8_t r151;             // 151
};
static_assert(sizeof(estadual_) == 152);
static_assert(offsetof(estadual_, ngrupos) == 120);
static_assert(offsetof(estadual_, finalista1) == 140);
static_assert(offsetof(estadual_, humano) == 148);

// 28 bytes: a club of a state group outside the national league, a candidate
// for the fourth division formed from the state championships.
struct candidatoestadual_ {
    int32_t clube;      // 0
    int32_t estado;     // 4: state index
    int32_t posicao;    // 8: place in its group (the finalists: 1 champion, 2 runner-up)
    int32_t grupo;      // 12
    int32_t pontos;     // 16
    int32_t golspro;    // 20
    uint8_t humano;     // 24
    uint8_t r25[3];     // 25
};
static_assert(sizeof(candidatoestadual_) == 28);
static_assert(offsetof(candidatoestadual_, golspro) == 20);
static_assert(offsetof(candidatoestadual_, humano) == 24);

// 8 bytes: a human manager dismissed because his club ended outside the league.
struct demitido_ {
    int32_t tecnico;  // 0
    int32_t clube;    // 4
};
static_assert(sizeof(demitido_) == 8);

}  // namespace q12
