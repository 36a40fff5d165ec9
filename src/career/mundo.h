// Turns the chosen club files into the world tables when a career starts.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace q12 {

using Progresso = std::function<void(int porcento)>;

// Builds the world from the clubs the new-game setup put into carreira():
// clubes[0..nclubes) with nome, pais, divisao and humano set, arquivos with
// their file names, estado with nclubes, formato and the competition flags,
// humanosnovos with the humans' names, nationalities and clubs.
// False (with a message) only when a club file exists but cannot be read;
// the world is then unusable and creation stops.
bool carregamundo(const Progresso& progresso = {}, std::string* erro = nullptr);

// Appends every national team (teams/selecoes/*.s11), its pseudo-club and players.
void carregaselecoes();

// What a club brings, for the club choice, before the world is loaded: read
// from its file and the rules the load applies. Strength is the mean of the
// best eleven (best goalkeeper, ten best others) at the mean of each player's
// random share; cash leaves out its share of a unit.
struct fichaclube_ {
    int nivel = 0, reputacao = 0, divisao = 0;
    std::string estadio;  // Windows-1252
    int capacidade = 0;
    int64_t caixa = 0;    // whole units
    int forca = 0;        // 0 when the squad cannot be read
    int jogadores = 0;    // in that eleven
};
fichaclube_ fichaclube(int clube);

// Clubs' national divisions from their levels (extra foreign clubs).
int divisaopornivel(int nivel);

// A ready-made selection for tools and tests: every usable club of the
// scanned headers whose country is in `paises`, divisions by level in groups
// of `tamanho` (10 or 20). The new-game setup makes the real choice.
void selecionapaises(const std::vector<int>& paises, int formato);

}  // namespace q12
