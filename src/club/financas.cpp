#include "club/financas.h"

#include <cstdlib>
#include <limits>

#include "data/estado.h"

namespace q12 {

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

}  // namespace q12
