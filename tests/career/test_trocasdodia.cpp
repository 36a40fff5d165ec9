// How many computer trades follow a league day: by format and the next
// scheduled day, three more from the seventh season (temporada 6) on.
#include <gtest/gtest.h>

#include <set>

#include "career/ciclo.h"
#include "comum/fixture.h"
#include "data/aleatorio.h"
#include "data/estado.h"

namespace q12 {
namespace {

class TrocasDoDia : public teste::Fixture {};

TEST_F(TrocasDoDia, PorFormatoDiaETemporada) {
    struct Caso {
        int formato, dia, temporada;
        std::set<int> possiveis;
    };
    const Caso casos[] = {
        {2, 10, 1, {3}},          {2, 62, 1, {3}},          {2, 63, 1, {1}},          {2, 119, 1, {1}},
        {2, 120, 1, {0, 1}},      {2, 130, 5, {0, 1}},      {2, 135, 1, {0, 1}},      {2, 136, 1, {2, 3}},
        {2, 130, 6, {3, 4}},      {2, 200, 6, {5, 6}},      {4, 59, 1, {3}},          {4, 60, 1, {1}},
        {4, 92, 1, {1}},          {4, 93, 1, {1, 2, 3}},    {4, 101, 1, {1, 2, 3}},   {4, 102, 1, {3, 4, 5}},
        {4, 102, 7, {6, 7, 8}},   {3, 50, 1, {2}},          {3, 50, 6, {5}},
    };
    semeiafixo(5);
    for (const Caso& k : casos) {
        carreira().estado.formato = k.formato;
        carreira().estado.temporada = k.temporada;
        std::set<int> vistos;
        for (int i = 0; i < 200; ++i) vistos.insert(transferenciasdodia(k.dia));
        EXPECT_EQ(vistos, k.possiveis) << "formato " << k.formato << " dia " << k.dia << " temporada " << k.temporada;
    }
}

}  // namespace
}  // namespace q12
