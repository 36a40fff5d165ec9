// quadrela-cli subcommands. Each command lives in its own file and registers
// itself with REGISTRA_COMANDO, so adding one never touches main.cpp.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/ajudantes.h"  // quantidade

namespace q12::cli {

using Args = std::vector<std::string>;  // arguments after the command name
using FuncaoComando = std::function<int(const Args&)>;

// An option a command accepts. Anything else on its command line is refused,
// so a typo never silently plays another career.
struct Opcao {
    Opcao(std::string n, std::string v = {}, bool r = false) : nome(std::move(n)), valor(std::move(v)), repete(r) {}
    std::string nome;   // "--formato"
    std::string valor;  // what must follow it, for messages ("10|20"); empty for a switch
    bool repete = false;
};
using Opcoes = std::vector<Opcao>;

struct Comando {
    std::string nome;
    std::string uso;  // one line: arguments and what it does
    FuncaoComando funcao;
    Opcoes opcoes;        // besides --semente and --pasta
    int posicionais = 0;  // at most this many plain arguments
};

std::vector<Comando>& comandos();

struct Registro {
    Registro(std::string nome, std::string uso, FuncaoComando f, Opcoes opcoes = {}, int posicionais = 0) {
        comandos().push_back({std::move(nome), std::move(uso), std::move(f), std::move(opcoes), posicionais});
    }
};

#define Q12_CONCAT2(a, b) a##b
#define Q12_CONCAT(a, b) Q12_CONCAT2(a, b)
// REGISTRA_COMANDO(nome, uso, funcao[, opcoes[, posicionais]])
#define REGISTRA_COMANDO(nome, uso, ...) \
    static ::q12::cli::Registro Q12_CONCAT(registro_, __LINE__)(nome, uso, __VA_ARGS__)

// Refuses unknown and repeated options, options without their value and
// extra arguments, naming the valid options; true when the line is sound.
bool conferelinha(const Comando& c, const Args& a);

// Option helpers. Options look like "--semente 7" or "--fantasia".
bool temopcao(const Args& a, const std::string& nome);
// Value after the option; empty when missing.
std::string valoropcao(const Args& a, const std::string& nome);
// Every value of an option that may repeat ("--tecnico A:1 --tecnico B:2").
std::vector<std::string> valoresopcao(const Args& a, const std::string& nome);
// Arguments that are not options or option values, for options in comValor.
std::vector<std::string> posicionais(const Args& a, const std::vector<std::string>& comValor);
// Parses an integer option; returns false (and prints a message) when malformed.
bool opcaointeira(const Args& a, const std::string& nome, long long& valor);

// Applies the options every command shares: --semente N (seed; otherwise the
// clock) and --pasta DIR (game folder; otherwise beside the executable).
// Returns false with a message printed when they are malformed.
bool opcoescomuns(const Args& a);

// Scans the game folder's club headers; false, with a message, when there is
// no club file to read. A folder or file that cannot be read is named as such.
bool varrepasta();

// Texts in records are Windows-1252; the terminal gets UTF-8.
std::string utf8(const std::string& cp1252);

// Pads UTF-8 text to a width in characters, not bytes (names carry accents).
std::string alinha(const std::string& utf8, size_t largura);

}  // namespace q12::cli
