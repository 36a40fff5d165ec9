// The player search: every filter of the search screen, answered from the
// clubs' own player lists.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q12 {

// A band of the screen's choices: its label (UTF-8) and the inclusive bounds
// of strength and age, or the exclusive bounds of the value.
struct faixabusca_ {
    std::string_view texto;
    int64_t minimo, maximo;
};
// The last entry of each list is "Qualquer" (any).
inline constexpr std::array<faixabusca_, 5> kFaixasForca = {{
    {"1..10", 1, 10}, {"11..30", 11, 30}, {"31..50", 31, 50}, {"51..100", 51, 101}, {"Qualquer", 0, 101}}};
inline constexpr std::array<faixabusca_, 4> kFaixasIdade = {{
    {"16..25", 15, 25}, {"26..36", 26, 36}, {"37>", 37, 80}, {"Qualquer", 16, 80}}};
inline constexpr std::array<faixabusca_, 8> kFaixasValor = {{
    {"1 mil => 100 mil", 1'000, 100'000},
    {"101 mil => 500 mil", 101'000, 500'000},
    {"501 mil => 1 milhão ", 500'000, 1'000'000},
    {"1 milhão => 3 milhões", 1'000'000, 3'000'000},
    {"3 milhões => 5 milhões", 3'000'001, 5'000'000},
    {"5 milhões => 10 milhões", 5'000'001, 10'000'000},
    {"mais 10 milhões", 10'000'001, 999'999'999},
    {"Qualquer", 1'000, 999'999'999}}};

struct FiltroBusca {
    int posicao = -1;                 // -1 any
    int forcamin = 0, forcamax = 101;
    int idademin = 16, idademax = 80;
    int64_t valormin = 1'000, valormax = 999'999'999;  // passe strictly between, whole units
    int nacionalidade = -1;           // country code, -1 any
    int caract1 = -1, caract2 = -1;   // each, when chosen, is one of the player's two
    int lado = -1;
    std::string nome;                 // Windows-1252 prefix, any case; empty: any
    int pais = -1;                    // country code of the player's club, -1 any
    bool avenda = false, estrela = false, emprestimo = false;

    void poeforca(size_t faixa);      // index into kFaixasForca
    void poeidade(size_t faixa);      // index into kFaixasIdade
    void poevalor(size_t faixa);      // index into kFaixasValor
};

// Players at the clubs of the playable countries and the extra clubs that
// pass every filter, club by club in club order, each club's in index order.
std::vector<int32_t> buscajogadores(const FiltroBusca& f);
// Whether one player passes (the same test, for a single row).
bool passanabusca(int jogador, const FiltroBusca& f);

}  // namespace q12
