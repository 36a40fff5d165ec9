/*
 * Sends the knock-out advance to the cup or continental code by type; other types do nothing.
 */
#include "competitions/matamata.h"

#include "competitions/continentais.h"
#include "competitions/copa.h"
#include "data/enums.h"

namespace q12 {

void avancamatamata(int tipo) {
    switch (tipo) {
        case kCopa: avancacopas(); break;
        case kInter1:
        case kInter2: avancamatamatacontinental(tipo); break;
        default: break;
    }
}

}  // namespace q12
