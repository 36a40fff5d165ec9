// The player's preferences: the sectioned text file "quadrela.ini" in the
// user folder (data/pastas.h) carries them from one career to the next; the career's own
// option fields are what the game reads once it exists.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/registros.h"

namespace q12 {

inline constexpr std::string_view kArquivoOpcoes = "quadrela.ini";
inline constexpr std::string_view kSecaoOpcoes = "opcoes";
// What a missing key reads as: not a number, so the key takes its default.
inline constexpr std::string_view kNaoEncontrado = "nofound";

// Match-step milliseconds by list position, with and without human clubs.
inline constexpr std::array<int32_t, 7> kVelocidadesHumano = {3000, 2000, 1500, 600, 300, 100, 50};
inline constexpr std::array<int32_t, 7> kVelocidadesSemHumano = {3000, 2000, 1500, 600, 300, 50, 5};
inline constexpr int32_t kPadraoVelocidade = 800;
inline constexpr int32_t kPadraoNhVelocidade = 600;
// "Cores Padrão" of the squad list: goalkeepers .. forwards, 0x00BBGGRR.
inline constexpr std::array<cor_, 5> kCoresPadrao = {0x00499494, 0x0064B3B3, 0x0081C0C0, 0x00A3D1D1, 0x00BCDEDE};
inline constexpr cor_ kCorSemOpcao = 255;  // all five when any colour key is unreadable

// The key's text in the user folder's "quadrela.ini", or "nofound".
std::string leconfiguracao(std::string_view secao, std::string_view chave);
// Writes one key, keeping every other line of the file. The file is replaced
// whole through a temporary beside it, so a failure (read-only file, no
// permission, full disk) leaves it as it was; failures are otherwise ignored.
// False when it was not written (for tests).
bool gravaopcao(std::string_view secao, std::string_view chave, std::string_view texto);
// Every option key into the career's state.
void leopcoes();
// World creation's step: the options file into the new career.
void leopcoesjogo();

// Milliseconds of list position `i` (any other number: 600).
int32_t velocidadehumano(int32_t i);
int32_t velocidadesemhumano(int32_t i);
// List position whose milliseconds are `ms`, or -1.
int posicaovelocidade(int32_t ms, bool humano);

// A number as the options read it: optional sign, decimal digits or "$" and
// hexadecimal digits, spaces around allowed; false for anything else,
// overflow included.
bool numeroopcao(std::string_view texto, int32_t& valor);
// Colour text both ways: a standard name ("clRed") where the colour has one,
// else "$" and eight hexadecimal digits of 0x00BBGGRR. Reading also takes
// plain numbers; only 0..0x00FFFFFF are colours.
std::string textocor(cor_ c);
bool lecor(std::string_view texto, cor_& c);

// Pure text forms behind the file functions (the fuzzer and tests use them).
std::string valorini(std::string_view conteudo, std::string_view secao, std::string_view chave);
std::string comvalorini(std::string_view conteudo, std::string_view secao, std::string_view chave,
                        std::string_view texto);

}  // namespace q12
