// Extra foreign clubs: strong clubs of countries that are not played, kept
// for the continental competitions.
#pragma once
#include <array>

namespace q12 {

// Appends the extra foreign clubs to clubes/arquivos and counts them in nextras.
void adicionaclubesextras();
// The 56 countries, in priority order (quota 14 for the first, 12 for the
// next ten, 10 for the others).
const std::array<int, 56>& paisesextras();

}  // namespace q12
