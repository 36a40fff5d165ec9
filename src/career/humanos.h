// Human managers added or removed during a career (hot-seat).
#pragma once
#include <string>
#include <vector>

namespace q12 {

struct linhahumano_ {
    int slot;        // 0..5
    int tecnico;     // index in tecnicos
    int clube;       // -1 without a club
};

std::vector<linhahumano_> listahumanos();
bool podeadicionarhumano();
// Takes the first empty slot and the first free manager entry; the name is
// Windows-1252. Returns the manager index, or -1 when no slot or entry is free
// or the name is empty.
int adicionatecnicohumano(const std::string& nome);

enum class Remocao { ok, temclube, invalido };
// Only a human without a club can be removed.
Remocao removetecnicohumano(int slot);
inline constexpr const char* kMsgRemoverComClube =
    "Para remover um técnico antes é necessário demiti-lo do time.";

// A free manager entry: empty name, no club and no human slot.
bool tecnicolivre(int tecnico);

}  // namespace q12
