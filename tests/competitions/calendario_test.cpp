/*
 * Unit tests for the season calendar builder montacalendario. They check how many days of each
 * type it places for a given format, season and set of enabled competitions, the dates of key
 * days, and the weekday of each type. They also check that switching a competition off moves no
 * other date, that a rebuild restores the same bytes, the bounds of the day accessor, and
 * colocadia's -1 when no room is left. Before each build, opcoes sets the format, the season and
 * every competition switch at once, and contagem tallies the types over days 1..kDiasCalendario.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "comum/fixture.h"
#include "competitions/calendario.h"
#include "data/datas.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {
namespace {

class Calendario : public teste::Fixture {
protected:
    void opcoes(int formato, int temporada, bool tudo) {
        estado_& e = carreira().estado;
        e.formato = formato;
        e.temporada = temporada;
        e.copa = e.estadual = e.inter1 = e.inter2 = tudo;
        e.copamundo = e.copaamerica = e.eurocopa = tudo;
    }
    std::map<int, int> contagem() {
        std::map<int, int> m;
        // dia is 1-based, so every day from 1 to kDiasCalendario is counted.
        for (int k = 1; k <= kDiasCalendario; ++k) m[carreira().dia(k).tipo]++;
        return m;
    }
    std::string data(int k) { return textodata(carreira().dia(k).data); }
};

struct CasoContagem {
    const char* nome;
    int formato, temporada;
    bool tudo;
    std::map<int, int> esperado;  // day type -> count
};

TEST_F(Calendario, ContagemDosTiposPorCombinacao) {
    // Slots of a competition that is off or not yet held stay as kReservado days, e.g. 14 + 3 + 14
    // + 2 in 2012.
    const CasoContagem casos[] = {
        // 2014: World Cup year, every competition on.
        {"20 clubes 2014", 2, 3, true,
         {{kLiga, 38}, {kEstadual, 12}, {kInter1, 14}, {kCopa, 10}, {kInter2, 14}, {kRecopa, 2}, {kMundial, 3},
          {kCopaMundo, 7}, {kConvocacao, 1}, {kReservado, 0}}},
        {"10 clubes 2014", 4, 3, true,
         {{kLiga, 18}, {kEstadual, 12}, {kInter1, 14}, {kCopa, 10}, {kInter2, 14}, {kRecopa, 2}, {kMundial, 3},
          {kCopaMundo, 7}, {kConvocacao, 1}, {kReservado, 0}}},
        // 2012: no continental days yet, the Eurocopa is the tournament.
        {"20 clubes 2012", 2, 1, true,
         {{kLiga, 38}, {kEstadual, 12}, {kInter1, 0}, {kMundial, 0}, {kInter2, 0}, {kRecopa, 0}, {kEurocopa, 6},
          {kConvocacao, 1}, {kReservado, 14 + 3 + 14 + 2}}},
        // 2013 without anything: only league and free days; tournament slots reserved.
        {"10 clubes 2013 so liga", 4, 2, false,
         {{kLiga, 18}, {kEstadual, 0}, {kCopa, 0}, {kConvocacao, 0}, {kCopaAmerica, 0},
          {kReservado, 12 + 14 + 10 + 14 + 2 + 3 + 6}}},
        // 2015: Recopa from season 4 too.
        {"20 clubes 2015", 2, 4, true, {{kCopaAmerica, 6}, {kRecopa, 2}, {kConvocacao, 1}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        opcoes(caso.formato, caso.temporada, caso.tudo);
        montacalendario();
        auto m = contagem();
        for (auto [tipo, n] : caso.esperado) EXPECT_EQ(m[tipo], n) << "tipo " << tipo;
        int colocados = 0;
        for (auto [tipo, n] : m)
            if (tipo != kNada) colocados += n;
        const bool torneio = m[kConvocacao] > 0;
        EXPECT_EQ(colocados, (caso.formato == 2 ? 110 : 105) + (torneio ? 1 : 0));
    }
}

TEST_F(Calendario, Exemplo2014ComTudo) {
    opcoes(2, 3, true);
    montacalendario();
    const Carreira& c = carreira();
    // dia(5) is calendario[4]: the accessor is 1-based over a 0-based array.
    EXPECT_EQ(data(5), "05/01/2014");
    EXPECT_EQ(c.calendario[4].tipo, kLivre);
    EXPECT_EQ(data(primeirodiadotipo(kEstadual)), "19/01/2014");
    EXPECT_EQ(data(primeirodiadotipo(kLiga)), "23/03/2014");
    const auto copa = datasdotipo(kCopaMundo);
    ASSERT_EQ(copa.size(), 7u);
    EXPECT_EQ(textodata(copa.front()), "29/06/2014");
    EXPECT_EQ(textodata(copa.back()), "20/07/2014");
    EXPECT_EQ(textodata(datasdotipo(kLiga).back()), "30/11/2014");
    const auto mundial = datasdotipo(kMundial);
    ASSERT_EQ(mundial.size(), 3u);
    EXPECT_EQ(textodata(mundial[0]), "03/12/2014");
    EXPECT_EQ(textodata(mundial[1]), "04/12/2014");
    EXPECT_EQ(textodata(mundial[2]), "07/12/2014");
    // Entries are consecutive days and day 366 carries nothing.
    for (int k = 1; k <= kDiasCalendario; ++k) EXPECT_EQ(c.calendario[static_cast<size_t>(k - 1)].dia, k);
    // Index 365 is day 366, which carries nothing.
    EXPECT_EQ(c.calendario[365].tipo, kNada);
}

TEST_F(Calendario, DiasDaSemanaDeCadaTipo) {
    opcoes(2, 3, true);
    montacalendario();
    for (int k = 1; k <= kDiasCalendario; ++k) {
        const data_& d = carreira().dia(k);
        const int s = diadasemana(d.data);
        if (d.tipo == kLiga || d.tipo == kEstadual || d.tipo == kCopaMundo) {
            EXPECT_TRUE(s == 0 || s == 3 || s == 4);
        }
        if (d.tipo == kCopa) {
            EXPECT_EQ(s, 3);
        }
        if (d.tipo == kInter2) {
            EXPECT_TRUE(s == 3 || s == 4);
        }
        if (d.tipo == kRecopa) {
            EXPECT_EQ(s, 2);
        }
        if (d.tipo == kConvocacao) {
            EXPECT_EQ(s, 4);
        }
    }
}

TEST_F(Calendario, PrimeiroDeJaneiroNumDomingo) {
    // 1 January 2012 was a Sunday: the first placement is still day 5 or later.
    opcoes(4, 1, false);
    montacalendario();
    // The asserted weekday 0 is the Sunday of the comment above; days 1..7 stay empty and day 8 is
    // the first placed.
    ASSERT_EQ(diadasemana(carreira().dia(1).data), 0);
    for (int k = 1; k < 8; ++k) EXPECT_EQ(carreira().dia(k).tipo, kNada);
    EXPECT_EQ(data(8), "08/01/2012");
    EXPECT_EQ(carreira().dia(8).tipo, kLivre);
}

TEST_F(Calendario, AnoSemTorneioMantemOsDias) {
    // 2014 with the World Cup off: no call-up day, reserved slots, same league dates.
    opcoes(2, 3, true);
    montacalendario();
    const auto liga = datasdotipo(kLiga);
    const auto copa = datasdotipo(kCopa);
    carreira().estado.copamundo = 0;
    montacalendario();
    // With the World Cup off, the league and cup dates are the same as before.
    EXPECT_EQ(datasdotipo(kLiga), liga);
    EXPECT_EQ(datasdotipo(kCopa), copa);
    EXPECT_EQ(contagem()[kConvocacao], 0);
    EXPECT_EQ(contagem()[kCopaMundo], 0);
    EXPECT_EQ(contagem()[kReservado], 6);
}

TEST_F(Calendario, SemCopaNenhumaOutraDataMuda) {
    for (int formato : {2, 4}) {
        opcoes(formato, 3, true);
        montacalendario();
        auto antes = carreira().calendario;
        carreira().estado.copa = 0;
        montacalendario();
        for (int k = 1; k <= kDiasCalendario; ++k) {
            const int t0 = antes[static_cast<size_t>(k - 1)].tipo;
            // Each cup day turns into a reserved day and every other day keeps its type.
            EXPECT_EQ(carreira().dia(k).tipo, t0 == kCopa ? kReservado : t0) << "dia " << k;
        }
    }
}

TEST_F(Calendario, ReconstruidoIgualAposCarregar) {
    opcoes(2, 2, true);
    montacalendario();
    auto antes = carreira().calendario;
    // Type 77 overwrites every day; the rebuild must restore the calendar exactly, compared byte
    // by byte.
    for (int k = 1; k <= kDiasCalendario; ++k) carreira().dia(k).tipo = 77;  // a loaded career has none
    montacalendario();
    EXPECT_EQ(std::memcmp(antes.data(), carreira().calendario.data(), sizeof antes), 0);
}

TEST_F(Calendario, AcessorDeDiasFicaNaFaixa) {
    opcoes(4, 1, false);
    montacalendario();
    Carreira& c = carreira();
    // Indices outside 1..366 are clamped to the nearest end.
    EXPECT_EQ(&c.dia(0), &c.dia(1));
    EXPECT_EQ(&c.dia(367), &c.dia(366));
    EXPECT_EQ(c.dia(366).dia, 366);
}

TEST_F(Calendario, ColocaDiaSemEspacoDevolveMenosUm) {
    opcoes(4, 1, false);
    montacalendario();
    // Fill the rest of the year; the next placement has no room.
    while (colocadia(kDomingo, kLivre) > 0) {
    }
    EXPECT_EQ(colocadia(kDomingo, kLiga), -1);
}

}  // namespace
}  // namespace q12
