// Saved careers: the file layout, saving, loading (never trusting the file),
// the load screen's preview, listing and deletion. Files live in
// <user folder>/sav (data/pastas.h) and end in ".s12".
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace q12 {

struct Carreira;

inline constexpr const char* kMsgErroSalvar =
    "Erro ao salvar, verifique se você tem permisão para salvar ou se não existe a pasta sav";
inline constexpr const char* kMsgErroCarregar = "Erro ao carregar o arquivo";
inline constexpr const char* kMsgArquivoInvalido = "Este arquivo não é válido ou está corrompido";
inline constexpr const char* kMsgPreviaInvalida = "arquivo inválido";
inline constexpr const char* kExtensaoSalvo = ".s12";

// The whole file for a career: the forty blocks, then the tagged extension.
std::vector<uint8_t> serializajogo(const Carreira& c);
// Whole-file validation into `destino` (a scratch career). false: refused,
// destino unspecified. Nothing derived (calendar, indexes) is rebuilt here.
bool desserializajogo(const uint8_t* p, size_t n, Carreira& destino);
// Why the last refused file was refused: the block or check that failed.
const std::string& motivorecusa();

// The forty blocks as the reader walks them, for tools that look inside a
// file. A list block is an int32 count and that many records; a fixed block
// an int32 word (never read back) and `registros` records; a raw block
// `registros` records and nothing else.
enum class FormaBloco : uint8_t { bruto, lista, fixo };
struct LayoutBloco {
    const char* nome;
    FormaBloco forma;
    uint32_t tamanho;    // bytes per record
    uint32_t registros;  // fixed and raw blocks
};
std::vector<LayoutBloco> layoutsalvo();

// File names below are UTF-8 and plain (no folder part); anything else is
// refused. nomejogo keeps the record's Windows-1252.
std::string pastasalvos();                          // <user folder>/sav
// Creates the saves folder when it is missing; false when it cannot be made.
bool criapastasalvos();
// The one way from a typed name to its file: the file name (UTF-8, with
// ".s12") that a save named `nome` is written under, or "" with the reason
// in `motivo` when the name cannot be stored exactly as typed (empty, a
// folder separator, a character Windows-1252 lacks, too long for nomejogo).
std::string arquivodesalvo(const std::string& nome, std::string* motivo = nullptr);
bool existesalvo(const std::string& nome);          // the file arquivodesalvo(nome) exists
// Atomic: a temporary file beside the target, flushed, then renamed over it.
// On failure the old file is intact and no temporary file is left. A target
// that exists but may not be written (read-only) is refused, not replaced.
bool gravaarquivo(const std::string& caminho, const std::vector<uint8_t>& bytes);
// Removes the temporary files that saves killed half-way left in `pasta`.
void limpatemporarios(const std::string& pasta);

// Writes sav/<nomejogo>; sets nometecnico/nomeclube first. False on any error
// (no name, unsafe name, write failure), the old file intact.
bool salvacarreira();
// The same into any path (command line). An unnamed career takes the file's name.
bool salvaem(const std::string& caminho);
// The full save: asks for a name through decisoes().nomesalvo() when the
// career has none, stops when still unnamed, reports a failure with
// kMsgErroSalvar. True when the file was written.
bool salvajogo();

enum class Carga { ok, naoabre, invalido };
// "x.s12" in sav/. ok only after the running career was replaced and rebuilt;
// otherwise the running career is exactly as before.
Carga carregajogo(const std::string& nomearquivo);
// The same from any path; nomejogo takes the file's name.
Carga carregaarquivo(const std::string& caminho);
// After a whole career was put into carreira(): the calendar, today's date,
// the transfer list, the squad index and the values kept only while running.
void reconstroicarreira();
// A career desserializajogo accepted becomes the running one and is rebuilt;
// false (the running career as before) when the rebuilt calendar disagrees
// with the day the file stands on.
bool instalacarreira(Carreira&& nova);

struct Previa { bool valido = false; std::string tecnico, time, proximojogo; int ano = 0; };  // UTF-8
// false: unreadable, the preview left as it was. A readable file of another
// version gives valido false and empty fields.
bool leprevia(const std::string& nomearquivo, Previa& p);
bool leprevia_caminho(const std::string& caminho, Previa& p);
// The "Próximo Jogo:" text of a day type, with the league's round and turn;
// the cup is named after the career's main country `pais`.
std::string textoproximojogo(int tipodia, int rodadaliga, int turnoliga, int pais);
// The preview from the first bytes of a file (format word and estado_).
bool previadebytes(const uint8_t* p, size_t n, Previa& previa);

std::vector<std::string> listasalvos();              // file names "*.s12", sorted, each once
bool apagasalvo(const std::string& nomearquivo);

// Test seam: every write goes through this; tests inject a failure half-way.
using Escritor = bool (*)(std::FILE*, const void*, size_t);
void defineescritor(Escritor e);                     // nullptr restores fwrite

}  // namespace q12
