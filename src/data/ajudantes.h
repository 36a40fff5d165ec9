// Helpers shared by every part of the game: money and number texts, picture
// paths, country look-ups and squad counts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/registros.h"

namespace q12 {

// Money in whole units as words: 1 500 000 -> "1 milhão 500 mil". Wider values
// saturate at the 32-bit range instead of overflowing.
std::string textodinheiro(int64_t valor);
// "# ### ### ##0": 1200000 -> "1 200 000".
std::string formatonumero(int64_t valor);
// A count with its noun in agreement (UTF-8 words): "1 jogo", "2 jogos",
// "0 pontos", "1 divisão".
std::string quantidade(long long n, const char* singular, const char* plural);
// Crest picture of a club or national team; empty when the file is missing.
std::string caminhoescudo(int clube);
// Shirt picture (kit 1..3); empty when missing.
std::string caminhocamisa(int clube, int uniforme);
// Flag of a country for the lists: its national team's picture
// ("teams/selecoes/" + picture name + ".png", else ".gif"); empty when the
// world has no national team or picture for it. The national-team files are
// read once per game folder, not per call.
std::string caminhobandeira(int pais);
// Forgets the flags read, so the next call reads the national-team files again.
void esquecebandeiras();
// Club indexes in the order of their names (chaveordem1252), ties by index.
void ordenaclubespornome(std::vector<int>& clubes);
int indicepais(int codigo);
int contaclubespais(int codigo);
// Recounts njogadores and nposicao.
void contaposicoes(int clube);
// The same for clubs [0, n) in one pass over the players.
void contaposicoestodos(int n);
int derivafuncao(int jogador);
int derivafuncao(const jogador_& j);
// Captain and set-piece taker as chosen when the world is built.
void escolhecapitaobatedor(int clube);
// The same when the club's players are known to lie in jogadores[de, ate).
void escolhecapitaobatedor(int clube, size_t de, size_t ate);

// A goalkeeper famous for his free kicks: the first test of the taker choice.
inline constexpr const char* kGoleiroBatedor = "Valdir Cobrador";

}  // namespace q12
