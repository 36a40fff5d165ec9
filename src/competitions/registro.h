// The competition registry: one entry per competition of the career, appended
// once when it starts; an entry's index names it in the title history.
#pragma once
#include <string>

#include "data/competicoes.h"

namespace q12 {

// Fills competicoes (entry 0 the dummy) from the played countries, the
// active state championships and the career options.
void montaregistro();
// Registry index, 0 when none. Types 1 take (country id, division); 3 take
// (state, group); the others use the country id only.
int achacompeticao(int tipo, int pais, int divisao = 0, int estado = -1, int grupo = 0);
// Name of a registry entry (UTF-8), "" for the dummy or an unknown index.
std::string nomecompeticao(int indice);
// "do Brasil", "da Alemanha", "de Portugal" (UTF-8).
std::string paiscomartigo(int codigo);
// Continent code of the registry: 1 South America, 0 Europe.
int continenteregistro(int pais);

}  // namespace q12
