// Records of the transfer market kept in the career and saved with it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "data/registros.h"

namespace q12 {

// 32 bytes: one per transfer or loan move, in the order they happened.
struct transferencia_ {
    int32_t jogador;  // 0
    int32_t r4;       // 4
    tdata data;       // 8
    int32_t de;       // 16: club left
    int32_t para;     // 20: club joined
    int32_t valor;    // 24: price in units, 0 for a loan move
    int32_t r28;      // 28
};
static_assert(sizeof(transferencia_) == 32);
static_assert(offsetof(transferencia_, data) == 8);
static_assert(offsetof(transferencia_, de) == 16);
static_assert(offsetof(transferencia_, para) == 20);
static_assert(offsetof(transferencia_, valor) == 24);

// 24 bytes: one per loan; jogador -1 once the loan is closed (the record stays).
struct emprestimo_ {
    int32_t jogador;  // 0
    int32_t r4;       // 4
    tdata fim;        // 8: end date
    int32_t dono;     // 16: the club that lent him
    uint8_t avisado;  // 20: the owner was told the return waits for room
    uint8_t r21[3];   // 21
};
static_assert(sizeof(emprestimo_) == 24);
static_assert(offsetof(emprestimo_, fim) == 8);
static_assert(offsetof(emprestimo_, dono) == 16);
static_assert(offsetof(emprestimo_, avisado) == 20);

}  // namespace q12
