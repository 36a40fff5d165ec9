#include "competitions/matamata.h"

#include "competitions/copa.h"
#include "data/enums.h"

namespace q12 {

void avancamatamata(int tipo) {
    switch (tipo) {
        case kCopa: avancacopas(); break;
        default: break;  // the continental knock-outs are not built yet
    }
}

}  // namespace q12
