// Club files (teams/*.q12, 1 321 bytes) and national-team files
// (teams/selecoes/*.s11, 1 752 bytes). Readers take any bytes: short files
// read as far as they go (the rest stays zero), long ones are cut, and every
// value that would index a table is checked where it is used.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "data/registros.h"

namespace q12 {

constexpr int kTamanhoArquivoClube = 1321;
constexpr int kTamanhoArquivoSelecao = 1752;
constexpr uint8_t kMarcadorClube = 12;
constexpr uint8_t kMarcadorSelecao = 11;
constexpr int kVagasElenco = 25;
constexpr int kVagasSelecao = 28;

// 188 bytes
struct cabecalho_ {
    uint8_t pais;            // 0
    uint8_t completo;        // 1
    uint8_t marcador;        // 2: always 12
    uint8_t nivel;           // 3
    str_<25> nome;           // 4: short name
    str_<25> nomecompleto;   // 30
    str_<30> estadio;        // 56
    str_<25> arquivo;        // 87
    str_<25> escudo;         // 113
    str_<25> tecnico;        // 139
    uint8_t r165[3];         // 165
    int32_t corfundo;        // 168
    int32_t cortexto;        // 172
    uint8_t estado;          // 176
    uint8_t r177[3];         // 177
    int32_t reputacao;       // 180
    int32_t corcamisa;       // 184
};
static_assert(sizeof(cabecalho_) == 188);
static_assert(offsetof(cabecalho_, nome) == 4);
static_assert(offsetof(cabecalho_, nomecompleto) == 30);
static_assert(offsetof(cabecalho_, estadio) == 56);
static_assert(offsetof(cabecalho_, arquivo) == 87);
static_assert(offsetof(cabecalho_, escudo) == 113);
static_assert(offsetof(cabecalho_, tecnico) == 139);
static_assert(offsetof(cabecalho_, corfundo) == 168);
static_assert(offsetof(cabecalho_, cortexto) == 172);
static_assert(offsetof(cabecalho_, estado) == 176);
static_assert(offsetof(cabecalho_, reputacao) == 180);
static_assert(offsetof(cabecalho_, corcamisa) == 184);

// 1 125 bytes: one array per attribute, slot k = 0..24.
struct elenco_ {
    str_<35> nome[kVagasElenco];      // 0
    uint8_t estrela[kVagasElenco];    // 900
    uint8_t nacionalidade[kVagasElenco];  // 925
    uint8_t idade[kVagasElenco];      // 950
    uint8_t posicao[kVagasElenco];    // 975
    uint8_t titular[kVagasElenco];    // 1000
    uint8_t caract1[kVagasElenco];    // 1025
    uint8_t caract2[kVagasElenco];    // 1050
    uint8_t lado[kVagasElenco];       // 1075
    uint8_t extra[kVagasElenco];      // 1100
};
static_assert(sizeof(elenco_) == 1125);
static_assert(offsetof(elenco_, estrela) == 900);
static_assert(offsetof(elenco_, nacionalidade) == 925);
static_assert(offsetof(elenco_, idade) == 950);
static_assert(offsetof(elenco_, posicao) == 975);
static_assert(offsetof(elenco_, titular) == 1000);
static_assert(offsetof(elenco_, caract1) == 1025);
static_assert(offsetof(elenco_, caract2) == 1050);
static_assert(offsetof(elenco_, lado) == 1075);
static_assert(offsetof(elenco_, extra) == 1100);

// The whole club file.
struct arquivoclube_ {
    int32_t formato = 1;   // file offset 0
    cabecalho_ cab{};      // 4
    int32_t formato2 = 1;  // 192
    elenco_ elenco{};      // 196
};

// 1 748 bytes after the leading int32.
struct registroselecao_ {
    int32_t pais;                    // 0
    int32_t confederacao;            // 4
    str_<30> escudo;                 // 8
    str_<30> treinador;              // 39
    uint8_t r70[2];                  // 70
    int32_t nivel;                   // 72
    uint8_t completo;                // 76
    uint8_t r77[3];                  // 77
    int32_t cortexto;                // 80
    int32_t corfundo;                // 84
    int32_t njogadores;              // 88
    str_<35> nome[kVagasSelecao];    // 92
    int32_t idade[kVagasSelecao];    // 1100
    int32_t posicao[kVagasSelecao];  // 1212
    int32_t titular[kVagasSelecao];  // 1324
    int32_t caract1[kVagasSelecao];  // 1436
    int32_t caract2[kVagasSelecao];  // 1548
    uint8_t estrela[kVagasSelecao];  // 1660
    uint8_t marcador;                // 1688: always 11
    uint8_t lado[kVagasSelecao];     // 1689
    uint8_t r1717[28];               // 1717
    uint8_t reputacao;               // 1745
    uint8_t r1746[2];                // 1746
};
static_assert(sizeof(registroselecao_) == 1748);
static_assert(offsetof(registroselecao_, escudo) == 8);
static_assert(offsetof(registroselecao_, treinador) == 39);
static_assert(offsetof(registroselecao_, nivel) == 72);
static_assert(offsetof(registroselecao_, completo) == 76);
static_assert(offsetof(registroselecao_, cortexto) == 80);
static_assert(offsetof(registroselecao_, corfundo) == 84);
static_assert(offsetof(registroselecao_, njogadores) == 88);
static_assert(offsetof(registroselecao_, nome) == 92);
static_assert(offsetof(registroselecao_, idade) == 1100);
static_assert(offsetof(registroselecao_, posicao) == 1212);
static_assert(offsetof(registroselecao_, titular) == 1324);
static_assert(offsetof(registroselecao_, caract1) == 1436);
static_assert(offsetof(registroselecao_, caract2) == 1548);
static_assert(offsetof(registroselecao_, estrela) == 1660);
static_assert(offsetof(registroselecao_, marcador) == 1688);
static_assert(offsetof(registroselecao_, lado) == 1689);
static_assert(offsetof(registroselecao_, reputacao) == 1745);

struct arquivoselecao_ {
    int32_t formato = 1;
    registroselecao_ reg{};
};

enum class Leitura { ok, ausente, erro };

// A slot holding nothing: empty name or the editor's placeholder "nome"+0xF8.
bool vagavazia(const str_<35>& nome);

// Decoding from bytes (the file readers and the fuzzer use these).
arquivoclube_ decodificaclube(std::span<const uint8_t> bytes);
arquivoselecao_ decodificaselecao(std::span<const uint8_t> bytes);
std::vector<uint8_t> codificaclube(const arquivoclube_& a);
std::vector<uint8_t> codificaselecao(const arquivoselecao_& a);

// Complete: at least one goalkeeper and 11 outfield players (15 for national teams).
bool clubecompleto(const elenco_& e);
bool selecaocompleta(const registroselecao_& r);

// `lidos`, when given, receives the number of bytes the file held (up to
// the record's size), so a short file can be told from a whole one.
Leitura leclube(const std::string& caminho, arquivoclube_& saida, size_t* lidos = nullptr);
Leitura leselecao(const std::string& caminho, arquivoselecao_& saida, size_t* lidos = nullptr);
// What is wrong with a club file read with `lidos` bytes, for a warning
// (UTF-8): shorter than a club file, or a header country, state or level out
// of range. Empty when the file is sound.
std::string defeitoclube(const arquivoclube_& a, size_t lidos);
// The bytes the writers store: they compute the complete flag (and clamp the
// club level, count the national team's players).
std::vector<uint8_t> bytesgravados(arquivoclube_ a);
std::vector<uint8_t> bytesgravados(arquivoselecao_ a);
// False on failure, with errno telling why. The file is written under a fresh
// temporary name beside the target, every write checked and flushed to disk,
// then renamed over it, so a failed write never leaves a half file. `novo`:
// the target must not exist yet (an existing file is never replaced; EEXIST).
bool gravaclube(const std::string& caminho, const arquivoclube_& a, bool novo = false);
bool gravaselecao(const std::string& caminho, const arquivoselecao_& a, bool novo = false);
bool gravaarquivo(const std::string& caminho, std::span<const uint8_t> bytes, bool novo = false);
// Creates a new file (never an existing name, never through a link) holding
// bytes; false, with nothing left behind, when it cannot.
bool criaexclusivo(const std::string& caminho, std::span<const uint8_t> bytes);
// Test seam: the call that writes file bytes (::write unless replaced), so a
// test can make a write fail halfway. nullptr restores ::write.
using FuncaoEscrita = long (*)(int fd, const void* dados, size_t n);
void poeescritaarquivos(FuncaoEscrita f);

// Files of a folder with an extension, sorted by name (the scan order); a
// folder that cannot be listed gives what was read and its error in *erro.
std::vector<std::string> listaarquivos(const std::string& pasta, std::string_view extensao,
                                       std::error_code* erro = nullptr);
// Why a file or folder could not be read, for messages ("sem permissão de leitura").
std::string motivoleitura(int codigo);

// The header scan that feeds the new-game screen.
struct Varredura {
    std::vector<cabecalho_> cabecalhos;  // index = scan order
    std::vector<std::string> arquivos;   // full file names, with extension
    std::array<int, 203> completos{};    // offered-club count per country
    bool pastaexiste = false;
    int erropasta = 0;                   // errno when the folder exists but cannot be listed
    struct Ilegivel {
        std::string arquivo;
        int codigo;  // errno
    };
    std::vector<Ilegivel> ilegiveis;     // club files that exist but cannot be read
};

// A header the game may offer: marker 12, complete, a known country, a name.
// The scan clears the complete flag of a header whose squad is not complete
// or whose country is the custom championship's.
bool cabecalhoutil(const cabecalho_& c);
Varredura& varredura();
void varrecabecalhos();
std::vector<int> paisesoferecidos();  // country codes with 22 or more usable clubs

}  // namespace q12
