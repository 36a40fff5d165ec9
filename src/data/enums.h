// Codes of the records and their texts. Texts here are UTF-8 (what the user
// reads); records hold Windows-1252.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace q12 {

enum Posicao : int { kGoleiro = 0, kLateral, kZagueiro, kMeioCampo, kAtacante };
constexpr int kNumPosicoes = 5;

enum Caracteristica : int {
    kCol = 0, kDef, kRef, kSai,  // goalkeepers
    kArm, kCab, kCru, kDes, kDri, kFin, kMar, kPas, kRes, kVel
};
constexpr int kNumCaracteristicas = 14;

enum Lado : int { kDireito = 0, kEsquerdo = 1 };

// Competition types; also the calendar day type and the counters' index.
enum Competicao : int {
    kLivre = 0, kLiga = 1, kCopa = 2, kEstadual = 3, kInter1 = 4, kMundial = 5, kInter2 = 6,
    kCopaMundo = 7, kCopaAmerica = 8, kEurocopa = 9, kRecopa = 10,
    kConvocacao = 1001, kNada = -1, kReservado = -2
};

constexpr int kNumPaises = 203;      // codes 0..202
constexpr int kPersonalizado = 202;  // the custom championship
constexpr int kBrasil = 29;
constexpr int kNumEstados = 27;      // Brazilian states 0..26 (25 is SP, 18 RJ)

// Tactics of clube_ (estilo, marcacao, foco), in code order.
inline constexpr std::array<std::string_view, 3> kEstilos = {"Jogo equilibrado", "Ataque total", "Contra-ataque (retranca)"};
inline constexpr std::array<std::string_view, 3> kMarcacoes = {"Leve", "Pesada", "Muito pesada"};
inline constexpr std::array<std::string_view, 2> kFocos = {"Pelo meio", "Pelas laterais"};

std::string_view textoposicao(int p);        // "Goleiro" .. "Atacante"
std::string_view letraposicao(int p);        // "G" .. "A"
std::string_view textocaract(int c);         // "Colocação" ..
std::string_view siglacaract(int c);         // "Col" ..
std::string textocaracts(int c1, int c2);    // "Fin/Dri"
std::string_view textofuncao(int posicao, int funcao);  // index 3 is the fourth entry
std::string_view textolado(int l);           // "Direito"/"Esquerdo"
std::string_view letralado(int l);           // "D"/"E"
std::string_view textoreputacao(int r);      // "Municipal" .. "Mundial"
std::string_view nomepais(int codigo);       // "" outside 0..202
std::string nomeliga(int codigo);            // league adjective, else the country name
int confederacao(int codigo);                // 0 Europe/other, 1..5
std::string_view nomeestado(int estado);     // Brazilian state abbreviation, "" when none
std::string_view campeonatoestado(int estado);  // "Paulista", "Carioca", ...
std::string_view nomecompeticao_tipo(int tipo);  // generic names, for lists and the CLI

}  // namespace q12
