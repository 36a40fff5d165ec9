/*
 * Converts between calendar dates and day numbers counted from 30/12/1899, and gives the weekday
 * and dd/mm/aaaa text; codificadata and decodificadata both pass through the day count from 1970,
 * shifted by kBase.
 */
#include "data/datas.h"

#include <cmath>
#include <cstdio>

namespace q12 {

namespace {
// Days from 1970-01-01 for a proleptic Gregorian date (Howard Hinnant's algorithm).
long diasdesde1970(int y, int m, int d) {
    // January and February count as the last months of the previous year, so a leap day falls at
    // the end of the shifted year.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}
constexpr long kBase = 25569;  // 1970-01-01 as a day number from 1899-12-30
}  // namespace

bool anobissexto(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

tdata codificadata(int ano, int mes, int dia) {
    // Example: 1 January 1970 is 0 days from 1970, so it encodes as 25569.
    return static_cast<tdata>(diasdesde1970(ano, mes, dia) + kBase);
}

void decodificadata(tdata dd, int& ano, int& mes, int& dia) {
    // Flooring drops any time of day; adding 719468 moves the count onto the base that the steps
    // below count from.
    long z = static_cast<long>(std::floor(dd)) - kBase + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    dia = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    ano = static_cast<int>(yoe) + static_cast<int>(era) * 400 + (mes <= 2);
}

int diadasemana(tdata d) {
    // 30/12/1899 was a Saturday.
    long n = static_cast<long>(std::floor(d));
    // Day 0 gives (0 + 6) % 7 = 6, Saturday; the second modulo keeps dates before 1899 inside
    // 0..6.
    return static_cast<int>(((n + 6) % 7 + 7) % 7);
}

std::string textodata(tdata d) {
    int a, m, di;
    decodificadata(d, a, m, di);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", di, m, a);
    return buf;
}

}  // namespace q12
