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

// --- Prizes and awards, booked on "Prêmios" ----------------------------------
// colocacao 1 is the champion, 2 the runner-up; other placings pay nothing.
// The continental ones pay only clubs of the played countries.
int64_t valorpremiocopa(int colocacao);
// The first continental cup pays more when its champion is European.
int64_t valorpremiointer1(int colocacao, bool campeaoeuropeu);
int64_t valorpremiointer2(int colocacao);
int64_t valorpremiorecopa(int colocacao);
int64_t valorpremiomundial(int colocacao);
int64_t valorpremioestadual(int colocacao);
// Top scorer's club by competition type: league, national cup and state
// championship pay; other types pay nothing.
int64_t valorpremioartilheiro(int tipo);

void premiocopa(int clube, int colocacao);
void premiointer1(int clube, int colocacao, bool campeaoeuropeu);
void premiointer2(int clube, int colocacao);
void premiorecopa(int clube, int colocacao);
void premiomundial(int clube, int colocacao);
void premioestadual(int clube, int colocacao);
void premioartilheiro(int clube, int tipo);

}  // namespace q12
