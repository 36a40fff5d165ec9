/*
 * Keeps the process-wide career and the folder settings in function-local statics, each made on
 * first use. novacarreira swaps in a fresh career and refreshes the raw pointer that the inline
 * carreira() reads. Season marks stamp posdia bytes with a per-season value. The folder setters
 * trim trailing slashes, and the path builders join with '/'. Setting the game folder clears the
 * player's folder, so poepastausuario must come after poepastajogo.
 */
#include "data/estado.h"

#include <memory>

namespace q12 {

namespace {
std::unique_ptr<Carreira>& instancia() {
    static std::unique_ptr<Carreira> c;
    return c;
}
std::string& pasta() {
    static std::string p = ".";
    return p;
}
struct PastaUsuario {
    std::string p;  // empty: the game folder
    bool criar = false;
};
PastaUsuario& usuario() {
    static PastaUsuario u;
    return u;
}
}  // namespace

namespace detalhe {
Carreira* carreiraatual = nullptr;
// carreira() calls this only while the pointer is still null.
Carreira& criacarreira() {
    novacarreira();
    return *carreiraatual;
}
}  // namespace detalhe

void novacarreira() {
    instancia() = std::make_unique<Carreira>();
    // The pointer must follow the new career, or carreira() would reach the one that was just
    // destroyed.
    detalhe::carreiraatual = instancia().get();
}

namespace {
// For example, season 2010 gives 2010 % 255 + 1 = 226. For seasons of 0 or more the mark is
// 1..255, so 0 still means never. Marks repeat every 255 seasons.
uint8_t marcaatual() { return static_cast<uint8_t>(carreira().estado.temporada % 255 + 1); }
}  // namespace

bool marcadanatemporada(int byte) { return carreira().estado.posdia[byte] == marcaatual(); }
void marcatemporada(int byte) { carreira().estado.posdia[byte] = marcaatual(); }

const std::array<std::array<const char*, 4>, 14>& cidadessede() {
    static const std::array<std::array<const char*, 4>, 14> t = {{
        {"São Paulo", "Rio de Janeiro", "Belo Horizonte", "Porto Alegre"},
        {"Santiago", "Vinã del Mar", "Valparaíso", "Concepción"},
        {"Montevidéu", "Salto", "Las Piedras", "Maldonado"},
        {"Assunción", "Ciudad del Este", "San Lorenzo", "Lambare"},
        {"La Paz", "Santa Cruz", "Sucre", "Potosí"},
        {"Bogotá", "Cali", "Medellin", "Barranquilla"},
        {"Buenos Aires", "Córdoba", "Mar del Plata", "Rosário"},
        {"Varsóvia", "Poznán", "Gdansk", "Wroclaw"},
        {"Paris", "Marseille", "Lyon", "Bordeaux"},
        {"Ancara", "Istambul", "Esmirna", "Bursa"},
        {"Berlim", "Munique", "Nuremberg", "Frankfurt"},
        {"Madrid", "Sevilha", "Barcelona", "Gijón"},
        {"Kiev", "Carcóvia", "Lviv", "Donestk"},
        {"Roma", "Milão", "Nápoles", "Turim"},
    }};
    return t;
}

std::vector<std::string>& nomesarbitros() {
    static std::vector<std::string> v;
    return v;
}
std::vector<std::string>& textosmensagens() {
    static std::vector<std::string> v;
    return v;
}

const std::string& pastajogo() { return pasta(); }
void poepastajogo(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    // "a///" becomes "a" and "/" stays as it is, while an empty path becomes ".".
    pasta() = p.empty() ? "." : std::move(p);
    // An empty player folder makes pastausuario() fall back to this game folder.
    usuario() = {};
}
std::string caminhojogo(std::string_view relativo) {
    std::string r = pasta();
    r += '/';
    r += relativo;
    return r;
}
const std::string& pastausuario() { return usuario().p.empty() ? pasta() : usuario().p; }
void poepastausuario(std::string p, bool criar) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    usuario() = {std::move(p), criar};
}
// This is true only when a player folder was set with `criar`.
bool pastausuariocriada() { return usuario().criar && !usuario().p.empty(); }
std::string caminhousuario(std::string_view relativo) {
    std::string r = pastausuario();
    r += '/';
    r += relativo;
    return r;
}

}  // namespace q12
