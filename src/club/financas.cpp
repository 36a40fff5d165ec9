#include "club/financas.h"

#include <cstdlib>
#include <limits>

#include "data/enums.h"
#include "data/estado.h"

namespace q12 {

namespace {

// Continental prizes go only to clubs of the played countries, which come
// first in the club table.
bool depaisjogado(int clube) { return clube >= 0 && clube < carreira().estado.nclubes; }

int64_t porcolocacao(int colocacao, int64_t campeao, int64_t vice) {
    return colocacao == 1 ? campeao : colocacao == 2 ? vice : 0;
}

void premia(int clube, int64_t valor) {
    if (valor > 0) lancadinheiro(clube, &financas_::premios, valor);
}

}  // namespace

int32_t satura32(int64_t valor) {
    if (valor > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (valor < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(valor);
}

void lancadinheiro(int clube, int32_t financas_::*linha, int64_t valor) {
    Carreira& c = carreira();
    if (clube < 0 || clube >= static_cast<int>(c.clubes.size())) return;
    c.clubes[static_cast<size_t>(clube)].caixa += din(valor);
    if (clube >= static_cast<int>(c.financas.size())) return;
    int32_t& campo = c.financas[static_cast<size_t>(clube)].*linha;
    campo = satura32(static_cast<int64_t>(campo) + std::llabs(valor));
}

int64_t valorpremiocopa(int colocacao) { return porcolocacao(colocacao, 4'000'000, 2'000'000); }
int64_t valorpremiointer1(int colocacao, bool campeaoeuropeu) {
    return campeaoeuropeu ? porcolocacao(colocacao, 7'000'000, 4'000'000) : porcolocacao(colocacao, 5'000'000, 3'000'000);
}
int64_t valorpremiointer2(int colocacao) { return porcolocacao(colocacao, 3'000'000, 1'500'000); }
int64_t valorpremiorecopa(int colocacao) { return porcolocacao(colocacao, 1'000'000, 500'000); }
int64_t valorpremiomundial(int colocacao) { return porcolocacao(colocacao, 5'000'000, 3'000'000); }
int64_t valorpremioestadual(int colocacao) { return porcolocacao(colocacao, 1'000'000, 500'000); }
int64_t valorpremioartilheiro(int tipo) {
    switch (tipo) {
        case kLiga: return 1'500'000;
        case kCopa: return 1'000'000;
        case kEstadual: return 500'000;
        default: return 0;
    }
}

void premiocopa(int clube, int colocacao) { premia(clube, valorpremiocopa(colocacao)); }
void premiointer1(int clube, int colocacao, bool campeaoeuropeu) {
    if (depaisjogado(clube)) premia(clube, valorpremiointer1(colocacao, campeaoeuropeu));
}
void premiointer2(int clube, int colocacao) {
    if (depaisjogado(clube)) premia(clube, valorpremiointer2(colocacao));
}
void premiorecopa(int clube, int colocacao) {
    if (depaisjogado(clube)) premia(clube, valorpremiorecopa(colocacao));
}
void premiomundial(int clube, int colocacao) {
    if (depaisjogado(clube)) premia(clube, valorpremiomundial(colocacao));
}
void premioestadual(int clube, int colocacao) { premia(clube, valorpremioestadual(colocacao)); }
void premioartilheiro(int clube, int tipo) { premia(clube, valorpremioartilheiro(tipo)); }

}  // namespace q12
