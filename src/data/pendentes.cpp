#include "data/pendentes.h"

#include <cstring>

#include "data/enums.h"
#include "data/estado.h"

namespace q12 {

// Empty until their features land; see the header for each one's place.
void esvaziarlistascarreira() {}
void movimentospendentes() {}
void arquivagrupo() {}
// The match floor reads the stage, so it stays here: type at byte 128 and
// stage at byte 132 of the tournament block (competitions/selecoes.h).
int etapaselecoes() {
    const uint8_t* b = carreira().estado.tabelasselecoes;
    int32_t tipo = 0, etapa = 0;
    std::memcpy(&tipo, b + 128, sizeof tipo);
    std::memcpy(&etapa, b + 132, sizeof etapa);
    return tipo >= kCopaMundo && tipo <= kEurocopa && etapa > 1 ? etapa : 1;
}


}  // namespace q12
