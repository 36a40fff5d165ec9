/*
 * Keeps the hot-seat human managers: each slot in the career state's humanos holds a manager index
 * or -1, and manager entries are reused, never appended. An entry counts as free only with an
 * empty name, no club and no slot pointing at it. Adding takes the first empty slot and the first
 * free entry; removing empties the slot and blanks the entry with ativo 0, and is refused while
 * the manager still has a club.
 */
#include "career/humanos.h"

#include "data/estado.h"

namespace q12 {

namespace {
// An entry referenced by any slot is never free, even when its name is empty.
bool emslot(int tecnico) {
    for (int h : carreira().estado.humanos)
        if (h == tecnico) return true;
    return false;
}
}  // namespace

bool tecnicolivre(int t) {
    const auto& ts = carreira().tecnicos;
    if (t < 0 || t >= static_cast<int>(ts.size())) return false;
    const tecnico_& x = ts[static_cast<size_t>(t)];
    return x.nome.vazio() && x.clube == -1 && !emslot(t);
}

std::vector<linhahumano_> listahumanos() {
    std::vector<linhahumano_> r;
    const Carreira& c = carreira();
    for (int s = 0; s < kMaxHumanos; ++s) {
        const int t = c.estado.humanos[s];
        // Empty slots (-1) and out-of-range indexes are skipped, so the list can be shorter than
        // kMaxHumanos with gaps in slot numbers.
        if (t < 0 || t >= static_cast<int>(c.tecnicos.size())) continue;
        r.push_back({s, t, c.tecnicos[static_cast<size_t>(t)].clube});
    }
    return r;
}

bool podeadicionarhumano() { return listahumanos().size() < kMaxHumanos; }

int adicionatecnicohumano(const std::string& nome) {
    Carreira& c = carreira();
    if (nome.empty()) return -1;
    int slot = -1;
    for (int s = 0; s < kMaxHumanos && slot < 0; ++s)
        if (c.estado.humanos[s] < 0) slot = s;
    if (slot < 0) return -1;
    int livre = -1;
    for (int t = 0; t < static_cast<int>(c.tecnicos.size()) && livre < 0; ++t)
        if (tecnicolivre(t)) livre = t;
    if (livre < 0) return -1;
    // A reused entry may hold an old manager's career: start from a clean record.
    tecnico_ t = tecnicovazio();
    t.nome.set(nome);
    t.clube = -1;
    t.divisao = c.estado.formato == 2 ? 2 : 4;
    t.pontos = 0;
    t.pais = c.estado.pais;
    t.nacionalidade = c.estado.pais;
    t.novohumano = 1;
    t.humano = 1;
    // The entry is written before the slot points at it; the free-entry search above ran while no
    // slot referenced it yet.
    c.tecnicos[static_cast<size_t>(livre)] = t;
    c.estado.humanos[slot] = livre;
    return livre;
}

Remocao removetecnicohumano(int slot) {
    Carreira& c = carreira();
    if (slot < 0 || slot >= kMaxHumanos) return Remocao::invalido;
    const int t = c.estado.humanos[slot];
    if (t < 0 || t >= static_cast<int>(c.tecnicos.size())) return Remocao::invalido;
    if (c.tecnicos[static_cast<size_t>(t)].clube >= 0) return Remocao::temclube;
    c.estado.humanos[slot] = -1;
    tecnico_ livre = tecnicovazio();
    livre.ativo = 0;
    c.tecnicos[static_cast<size_t>(t)] = livre;
    return Remocao::ok;
}

}  // namespace q12
