// quadrela-cli subcommands. Each command lives in its own file and registers
// itself with REGISTRA_COMANDO, so adding one never touches main.cpp.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace q12::cli {

using Args = std::vector<std::string>;  // arguments after the command name
using FuncaoComando = std::function<int(const Args&)>;

struct Comando {
    std::string nome;
    std::string uso;  // one line: arguments and what it does
    FuncaoComando funcao;
};

std::vector<Comando>& comandos();

struct Registro {
    Registro(std::string nome, std::string uso, FuncaoComando f) {
        comandos().push_back({std::move(nome), std::move(uso), std::move(f)});
    }
};

#define Q12_CONCAT2(a, b) a##b
#define Q12_CONCAT(a, b) Q12_CONCAT2(a, b)
#define REGISTRA_COMANDO(nome, uso, funcao) \
    static ::q12::cli::Registro Q12_CONCAT(registro_, __LINE__)(nome, uso, funcao)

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

// Texts in records are Windows-1252; the terminal gets UTF-8.
std::string utf8(const std::string& cp1252);

}  // namespace q12::cli
