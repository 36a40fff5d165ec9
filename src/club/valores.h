// Player value, asked wage and the weekly wage bill.
#pragma once
#include <cstdint>

namespace q12 {

// Market value in whole units (stored into passe by the callers).
int64_t calcularPasse(int jogador);
// The wage a player asks at his present club, whole units; 0 without a club.
int64_t salarioPedido(int jogador);
// Weekly wage bill of one club from its players' wages.
void recalculafolha(int clube);
// Wage bills of clubs [0, n).
void recalculafolhas(int n);

}  // namespace q12
