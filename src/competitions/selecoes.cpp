#include "competitions/selecoes.h"

#include "data/estado.h"

namespace q12 {

int baseforcaselecao(int nivel, int temporada) {
    // Levels 11..25; 1..5 and 6..10 share a value.
    static constexpr int kInicio[15] = {15, 17, 19, 22, 25, 27, 30, 35, 37, 40, 50, 55, 60, 65, 70};
    static constexpr int kDepois[15] = {17, 25, 30, 35, 38, 40, 42, 45, 50, 55, 70, 75, 80, 85, 90};
    const bool tarde = temporada >= 3;
    if (nivel < 1 || nivel > 25) return 0;
    if (nivel <= 5) return tarde ? 12 : 7;
    if (nivel <= 10) return tarde ? 15 : 12;
    return tarde ? kDepois[nivel - 11] : kInicio[nivel - 11];
}

}  // namespace q12
