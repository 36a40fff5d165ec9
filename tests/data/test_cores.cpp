// Contrast of club colours: the ratio and the readable pair.
#include <gtest/gtest.h>

#include "data/cores.h"

namespace q12 {
namespace {

TEST(Cores, ContrasteSegueALuminanciaRelativa) {
    struct Caso {
        cor_ a, b;
        double razao;
    };
    // 0x00BBGGRR; the grey and the reds are checked against WCAG's own figures.
    const Caso casos[] = {
        {0x000000, 0xFFFFFF, 21.0}, {0xFFFFFF, 0x000000, 21.0}, {0x336699, 0x336699, 1.0},
        {0x767676, 0xFFFFFF, 4.54}, {0x0000FF, 0xFFFFFF, 4.00}, {0x00FFFF, 0x000000, 19.56},
    };
    for (const Caso& c : casos) EXPECT_NEAR(razaocontraste(c.a, c.b), c.razao, 0.01) << std::hex << c.a << " " << c.b;
}

TEST(Cores, ParRuimGanhaTextoPretoOuBrancoEParBomEMantido) {
    const parcores_ bom = parlegivel(0x000000, 0x00CDFF);  // yellow on black
    EXPECT_FALSE(bom.trocado);
    EXPECT_EQ(bom.texto, 0x00CDFF);
    struct Caso {
        cor_ fundo, texto, esperado;
    };
    const Caso casos[] = {
        {0x2E10C8, 0x808080, 0xFFFFFF},  // grey on red
        {0xFFFFFF, 0x00CDFF, 0x000000},  // yellow on white
        {0x5A1E0A, 0x5A1E0A, 0xFFFFFF},  // one colour for both
        {0x7F808080, 0x00808080, 0x000000},  // a top byte from a foreign file is ignored
    };
    for (const Caso& c : casos) {
        const parcores_ p = parlegivel(c.fundo, c.texto);
        EXPECT_TRUE(p.trocado);
        EXPECT_EQ(p.texto, c.esperado) << std::hex << c.fundo;
        EXPECT_GE(razaocontraste(p.fundo, p.texto), kContrasteMinimo);
    }
}

}  // namespace
}  // namespace q12
