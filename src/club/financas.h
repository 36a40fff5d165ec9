// The club's money: every change of cash goes through here with its ledger line.
#pragma once
#include <cstdint>

#include "data/registros.h"

namespace q12 {

// Saturates a 64-bit amount into the 32-bit range of the stored fields.
int32_t satura32(int64_t valor);

// Adds valor (whole units, negative for a payment) to the club's cash and the
// same amount, as a positive figure for payments, to the ledger line. Lines
// are 32-bit and saturate; cash is 64-bit fixed point. Out-of-range clubs are
// ignored.
void lancadinheiro(int clube, int32_t financas_::*linha, int64_t valor);

}  // namespace q12
