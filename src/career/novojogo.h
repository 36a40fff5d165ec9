// A new career: the choices of the setup screens, the clubs and divisions of
// every played country and the club choice of each human.
#pragma once
#include <string>
#include <vector>

namespace q12 {

struct OpcoesNovoJogo {
    bool fantasia = false;       // custom championship
    int pais = 29;               // main country
    std::vector<int> paises;     // selected countries (grid rows), any order
    bool copa = true;
    bool estadual = false;
    bool inter1 = true;
    bool inter2 = true;
    bool copamundo = true;
    bool eurocopa = true;
    bool copaamerica = true;
    int nhumanos = 1;
    int formato = 4;             // 4 = divisions of 10, 2 = divisions of 20
};

// Refusals, shown as they are.
inline constexpr const char* kMsgSemLiga = "Selecione pelo menos uma liga";
inline constexpr const char* kMsgTimeHumano = "Este time já é de um treinador humano";
constexpr int kMinimoPersonalizado = 42;
constexpr int kLimitePersonalizado = 1000;

// Number of divisions for n clubs; never more than the clubs fill, and at
// most two in the custom championship with divisions of 20.
int numerodivisoes(int nclubes, int formato, bool fantasia);

// "Iniciar Jogo >>" (real mode) or "Continuar >>" (custom mode): writes the
// choices into the career and builds the played countries with their clubs
// and divisions. Competitions not available in this build stay off. Returns ""
// or the refusal (UTF-8); nothing changes on refusal.
std::string iniciajogo(const OpcoesNovoJogo& o);

// Clubs of a country for the custom screen's counts: usable scanned clubs.
int clubesnopais(int codigo);
// Countries with at least one usable club (custom championship grid).
std::vector<int> paisescomclubes();

// Before the first human's pass: the state groups, the fourth division from
// the state championships, and the human tables reset once.
void preparaescolhatimes();
// One human's pass (n = 0-based turn). "" or the refusal.
std::string escolhetime(int n, int clube, const std::string& nome1252, int nacionalidade);
bool timehumano(int clube);
// A club the choice screen lists: in a division, or in the regional list.
bool timeoferecido(int clube);

// Clubs offered in a division (1..4) of a played country, sorted by name;
// divisao 0 gives the "Divisão regional" list of the fourth-division mode.
std::vector<int> clubesdadivisao(int indicepais, int divisao);
// Clubs of the regional list: Brazilian clubs outside the league that play a
// state championship.
std::vector<int> clubesregionais();

}  // namespace q12
