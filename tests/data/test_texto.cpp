/*
 * Unit tests for the text, table, date and random helpers. Each test feeds fixed inputs and
 * compares the result with literal expectations, so the tables also record each helper's rules:
 * money and grouped-number formats, singular or plural, the role index taken from a position and
 * two characteristics, club counters, CP1252 conversion and fixed-size strings, country and
 * confederation lookups, day serials, seeded draws with half-to-even rounding, and the name order
 * for CP1252 text. The random test relies on semeiafixo resetting shared generator state, so it
 * seeds before each series of draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/datas.h"
#include "data/enums.h"
#include "data/registros.h"
#include "data/texto.h"

namespace q12 {
namespace {

// From 1000 up, the value is shown in thousands and the remainder below 1000 is dropped (12345
// gives "12 mil", 999999 gives "999 mil"). A whole number of millions keeps a trailing space
// because no thousands part follows, and millions take the plural from 2 on. Below 1000 the digits
// are printed as they are, except 0, which prints as "0 mil". The last negative case, -123456789,
// is expected as plain digits.
TEST(Textodinheiro, FaixasDaTabela) {
    struct Caso { int64_t v; const char* esperado; };
    const Caso casos[] = {
        {0, "0 mil"}, {999, "999"}, {-999, "-999"}, {1000, "1 mil"}, {12345, "12 mil"},
        {999999, "999 mil"}, {1500000, "1 milhão 500 mil"}, {1000000, "1 milhão "},
        {2000000, "2 milhões "}, {3000000, "3 milhões "}, {12345678, "12 milhões 345 mil"},
        {123456789, "123 milhões 456 mil"}, {1234567890, "1 bilhão 234 milhões 567 mil"},
        {2147483647, "2 bilhões 147 milhões 483 mil"}, {-2500, "-2 mil"}, {-25000, "-25 mil"},
        {-250000, "-250 mil"}, {-1500000, "-1 milhão 500 mil"}, {-3000000, "-3 milhões "},
        {-12345678, "-12 milhões 345 mil"}, {-123456789, "-123456789"},
    };
    for (const auto& c : casos) EXPECT_EQ(textodinheiro(c.v), c.esperado) << c.v;
}

// Values outside the 32-bit range are clamped first, so 5 000 000 000 prints exactly like
// INT32_MAX and -5 000 000 000 exactly like INT32_MIN.
TEST(Textodinheiro, SaturaEmVezDeTransbordar) {
    EXPECT_EQ(textodinheiro(int64_t{5'000'000'000}), textodinheiro(INT32_MAX));
    EXPECT_EQ(textodinheiro(int64_t{-5'000'000'000}), textodinheiro(INT32_MIN));
}

// Digits are grouped in threes from the right with a space between groups. The INT64_MIN case
// checks that the most negative value prints in full, although its magnitude does not fit in
// int64_t.
TEST(Formatonumero, GruposDeTres) {
    EXPECT_EQ(formatonumero(0), "0");
    EXPECT_EQ(formatonumero(999), "999");
    EXPECT_EQ(formatonumero(1000), "1 000");
    EXPECT_EQ(formatonumero(1200000), "1 200 000");
    EXPECT_EQ(formatonumero(-1234567), "-1 234 567");
    EXPECT_EQ(formatonumero(INT64_MIN), "-9 223 372 036 854 775 808");
}

// Only a count of exactly 1 or -1 takes the singular form; 0 and 2 take the plural.
TEST(Quantidade, SingularSoParaUm) {
    EXPECT_EQ(quantidade(1, "jogo", "jogos"), "1 jogo");
    EXPECT_EQ(quantidade(2, "jogo", "jogos"), "2 jogos");
    EXPECT_EQ(quantidade(0, "ponto", "pontos"), "0 pontos");
    EXPECT_EQ(quantidade(-1, "ponto", "pontos"), "-1 ponto");
    EXPECT_EQ(quantidade(1, "divisão", "divisões"), "1 divisão");
}

// Each case sets the position and the two characteristics on an empty player and expects a role
// index. For an attacker, Fin/Dri gives 1 and Vel/Fin gives 2, while the goalkeeper and
// centre-back cases give 0.
TEST(Derivafuncao, RegrasPorPosicao) {
    struct Caso { int pos, c1, c2, funcao; };
    const Caso casos[] = {
        {kLateral, kPas, kCru, 1}, {kLateral, kRes, kRes, 0}, {kLateral, kDes, kCru, 0},
        {kLateral, kRes, kVel, 1}, {kLateral, kArm, kRes, 1}, {kMeioCampo, kRes, kRes, 1},
        {kMeioCampo, kMar, kArm, 0}, {kMeioCampo, kRes, kDes, 0}, {kAtacante, kFin, kDri, 1},
        {kAtacante, kVel, kFin, 2}, {kAtacante, kMar, kDri, 0}, {kGoleiro, kRef, kSai, 0},
        {kZagueiro, kFin, kCru, 0},
    };
    for (const auto& c : casos) {
        jogador_ j = jogadorvazio();
        j.posicao = c.pos;
        j.caract1 = c.c1;
        j.caract2 = c.c2;
        EXPECT_EQ(derivafuncao(j), c.funcao) << c.pos << " " << c.c1 << "/" << c.c2;
    }
    // The same index reads differently by position: 1 is "Ofensivo" for a lateral but "Pelo meio"
    // for an attacker.
    EXPECT_EQ(textofuncao(kLateral, 1), "Ofensivo");
    EXPECT_EQ(textofuncao(kAtacante, 1), "Pelo meio");
}

// Setting 7 and then adding 3 at kind kPontos, type 1, reads back 10. The writes that follow use a
// type, day or kind outside the counter rows, and the checks after them show that none of them
// changed a counter or the field stored after the rows.
TEST(Contadores, SoTiposZeroANove) {
    clube_ c = clubevazio();
    poecontador(c, kPontos, 1, 7);
    somacontador(c, kPontos, 1, 3);
    EXPECT_EQ(lecontador(c, kPontos, 1), 10);
    // Type 10 (Recopa) and the call-up day have no row entry: nothing moves.
    poecontador(c, kPontos, 10, 99);
    somacontador(c, kPartidas, kConvocacao, 5);
    poecontador(c, 7, 1, 5);
    EXPECT_EQ(lecontador(c, kPontos, 10), 0);
    EXPECT_EQ(lecontador(c, kPartidas, kConvocacao), 0);
    EXPECT_EQ(c.ultimoresultado, 0);  // the field after the last row is untouched
    EXPECT_EQ(c.contadores[1][0], 0);
}

// Every character in this string exists in CP1252, so each becomes one byte: the 24 characters
// give 24 bytes, and 'ã' becomes 0xE3. Converting back gives the same UTF-8. A character with no
// CP1252 form becomes one '?'.
TEST(Texto1252, IdaEVolta) {
    const std::string utf = "São Paulo – Grêmio € Ñ ü";
    const std::string b = utf8_para_cp1252(utf);
    EXPECT_EQ(b.size(), 24u);
    EXPECT_EQ(static_cast<unsigned char>(b[1]), 0xE3);
    EXPECT_EQ(cp1252_para_utf8(b), utf);
    EXPECT_EQ(utf8_para_cp1252("日本"), "??");
    // set truncates its input to the capacity of 5, and tamanho caps a stored length larger than
    // the capacity.
    str_<5> s;
    s.set("abcdefgh");
    EXPECT_EQ(s.view(), "abcde");
    s.len = 200;  // a damaged length byte never reads past the capacity
    EXPECT_EQ(s.tamanho(), 5);
}

TEST(Enumeracoes, PaisesEConfederacoes) {
    // Names are returned as stored, trailing space included; 203 lies past the table and gives an
    // empty string.
    EXPECT_EQ(nomepais(29), "Brasil");
    EXPECT_EQ(nomepais(18), "Bahrain ");
    EXPECT_EQ(nomepais(202), "Personalizado");
    EXPECT_EQ(nomepais(203), "");
    EXPECT_EQ(confederacao(29), 1);
    EXPECT_EQ(confederacao(131), 1);
    EXPECT_EQ(confederacao(1), 2);
    EXPECT_EQ(confederacao(107), 3);
    EXPECT_EQ(confederacao(68), 4);
    EXPECT_EQ(confederacao(143), 5);
    // An unmapped code such as 97, or a negative one, belongs to confederation 0.
    EXPECT_EQ(confederacao(97), 0);
    EXPECT_EQ(confederacao(-3), 0);
    EXPECT_EQ(nomeliga(29), "Brasileiro");
    EXPECT_EQ(nomeliga(21), "Bélgica");
    EXPECT_EQ(textocaracts(kFin, kDri), "Fin/Dri");
}

// Dates are serial day counts with 1899-12-30 as day 0, so 2012-01-01 is 40909. Decoding writes
// year, month and day through references, and a leap day survives the round trip. Day 0 of the
// week is Sunday, and textodata prints dd/mm/yyyy.
TEST(Datas, DiasDesde1899) {
    EXPECT_EQ(codificadata(1899, 12, 30), 0.0);
    EXPECT_EQ(codificadata(2012, 1, 1), 40909.0);
    int a, m, d;
    decodificadata(codificadata(2012, 2, 29), a, m, d);
    EXPECT_EQ(a, 2012);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(d, 29);
    EXPECT_EQ(diadasemana(codificadata(2012, 1, 1)), 0);  // a Sunday
    EXPECT_EQ(textodata(codificadata(2012, 3, 5)), "05/03/2012");
}

// Reseeding with the same value replays the same 50 draws and the same lerelogio reading.
// random(n) stays within 0 to n-1 and returns 0 for n of 0 or below. arredonda sends halves to the
// even neighbour on both sides of zero: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2, -2.5 gives -2.
TEST(Aleatorio, SementeReproduzEArredondaParaPar) {
    semeiafixo(99);
    std::vector<int> a;
    for (int i = 0; i < 50; ++i) a.push_back(random(1000));
    const uint64_t r1 = lerelogio();
    semeiafixo(99);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(random(1000), a[static_cast<size_t>(i)]);
    EXPECT_EQ(lerelogio(), r1);  // the clock seam is seeded too
    for (int i = 0; i < 1000; ++i) {
        int v = random(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
    }
    EXPECT_EQ(random(0), 0);
    EXPECT_EQ(random(-5), 0);
    EXPECT_EQ(arredonda(0.5), 0);
    EXPECT_EQ(arredonda(1.5), 2);
    EXPECT_EQ(arredonda(2.5), 2);
    EXPECT_EQ(arredonda(-2.5), -2);
    EXPECT_EQ(arredonda(2.6), 3);
}

// The expected list is already in order. Each neighbouring pair is checked in both directions,
// which shows the order is strict. Then a reversed copy with two entries swapped is passed to
// std::sort with menorpornome1252 as the comparator, and it must come back in the expected order.
TEST(Chaveordem1252, OrdemDeUmLeitorBrasileiro) {
    // Accents, cedilla and case count only between names that are otherwise
    // equal: unaccented first, then upper case first.
    const std::vector<std::string> esperada = {
        "abc",  "ABD",       "Água Santa", "Avai",    "Avaí",       "avaí",    "Botafogo", "Ceará",
        "Chapecoense", "Coritiba", "Çorum", "Évora", "Fluminense", "Grêmio", "Santo",    "Santos",
        "sao paulo", "São Paulo", "Strasse", "Straße", "Uberlândia", "Úmuarama", "Vasco", "Zumbi"};
    std::vector<std::string> nomes;
    for (const auto& n : esperada) nomes.push_back(utf8_para_cp1252(n));
    for (size_t i = 0; i + 1 < nomes.size(); ++i) {
        EXPECT_TRUE(menorpornome1252(nomes[i], nomes[i + 1])) << esperada[i] << " < " << esperada[i + 1];
        EXPECT_FALSE(menorpornome1252(nomes[i + 1], nomes[i])) << esperada[i + 1] << " < " << esperada[i];
    }
    std::vector<std::string> embaralhada(nomes.rbegin(), nomes.rend());
    std::swap(embaralhada[2], embaralhada[17]);
    std::sort(embaralhada.begin(), embaralhada.end(), menorpornome1252);
    EXPECT_EQ(embaralhada, nomes);
}

// Keys are equal only for identical text: a change of case or accent alone gives a different key,
// and two empty strings tie.
TEST(Chaveordem1252, SoNomesIguaisEmpatam) {
    const struct { const char* a; const char* b; bool iguais; } casos[] = {
        {"Avaí", "Avaí", true}, {"Avaí", "avaí", false}, {"Avaí", "Avai", false}, {"", "", true}, {"A", "", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(chaveordem1252(utf8_para_cp1252(c.a)) == chaveordem1252(utf8_para_cp1252(c.b)), c.iguais) << c.a << " " << c.b;
    // Bytes outside the letters keep an order of their own instead of breaking the key.
    EXPECT_TRUE(menorpornome1252(std::string("a\0b", 3), "ab"));
    EXPECT_TRUE(menorpornome1252(utf8_para_cp1252("1º de Maio"), "Abc"));
}

}  // namespace
}  // namespace q12
