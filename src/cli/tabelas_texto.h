// League tables as terminal text (UTF-8), for the commands that play days.
#pragma once
#include <string>

namespace q12::cli {

// One division (1..ndivisoes) of a played country (index into paises),
// headed by the competition's name; "" when there is no such division.
std::string tabeladivisaotexto(int indicepais, int divisao);
// Every division of the country, division 1 first, separated by a blank line.
std::string tabelaspaistexto(int indicepais);

}  // namespace q12::cli
