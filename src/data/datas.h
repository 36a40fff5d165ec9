// Dates are whole days since 30 December 1899.
#pragma once
#include <string>

#include "data/registros.h"

namespace q12 {

tdata codificadata(int ano, int mes, int dia);
void decodificadata(tdata d, int& ano, int& mes, int& dia);
int diadasemana(tdata d);               // 0 Sunday .. 6 Saturday
std::string textodata(tdata d);         // "dd/mm/aaaa"
bool anobissexto(int ano);

}  // namespace q12
