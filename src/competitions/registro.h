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
// (state, group); the others use the country id only. Entry 0 has type 0:
// friendlies are named by it too.
int achacompeticao(int tipo, int pais, int divisao = 0, int estado = -1, int grupo = 0);
// Registry index of a fixture's competition: 0 for a friendly, -1 when it
// cannot be told (no known club). Division and state group are those of
// `clube` when given, else of the home side.
int competicaodojogo(const jogo_& j, int clube = -1);
// Name of a registry entry (UTF-8): "Amistoso" for entry 0, "" for an
// unknown index.
std::string nomecompeticao(int indice);
// "do Brasil", "da Alemanha", "de Portugal" (UTF-8).
std::string paiscomartigo(int codigo);
// Continent code of the registry: 1 South America, 0 Europe.
int continenteregistro(int pais);

}  // namespace q12
