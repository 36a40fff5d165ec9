// quadrela-cli: the game without a screen, for tests, benchmarks and power users.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <string>

#include "career/ciclo.h"
#include "cli/comandos.h"
#include "data/estado.h"
#include "data/pastas.h"
#include "saves/salvos.h"

#ifndef QUADRELA_VERSAO
#define QUADRELA_VERSAO "desconhecida"
#endif

namespace {

// Folder of the running executable, read from /proc/self/exe. When that link cannot be read, the
// current folder "." is used.
std::string pastadoexecutavel() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return ".";
    return p.parent_path().string();
}

void uso() {
    std::printf("Quadrela 2012 - linha de comando\n\nUso: quadrela-cli COMANDO [opções]\n\nComandos:\n");
    // Sorted on a copy, so the registry keeps its registration order for the lookup in roda.
    auto cs = q12::cli::comandos();
    std::sort(cs.begin(), cs.end(), [](const auto& a, const auto& b) { return a.nome < b.nome; });
    for (const auto& c : cs) std::printf("  %-12s %s\n", c.nome.c_str(), c.uso.c_str());
    std::printf("\nOpções comuns: --semente N (resultado reproduzível), --pasta DIR (uma pasta para tudo:\n"
                "mundo, sav/ e quadrela.ini)\n\n"
                "Sem --pasta: uma pasta do jogo ao lado do executável, se gravável, serve para tudo;\n"
                "instalado, o mundo vem de %s e os jogos salvos e as opções\n"
                "ficam em %s\n\n"
                "quadrela-cli --version mostra a versão.\n",
                q12::escolhepastas(pastadoexecutavel()).jogo.c_str(), q12::pastadadosusuario().c_str());
}

// Output that could not be written (a full disk, a closed pipe) is a failure.
int termina(int rc) {
    // fflush pushes buffered output so a write error shows up now; ferror also catches one left by
    // an earlier printf.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "Erro ao escrever a saída: %s\n", std::strerror(errno));
        // A command's own nonzero code is kept, and a success becomes 1 because its output was
        // lost.
        return rc ? rc : 1;
    }
    return rc;
}

int roda(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "ajuda") {
        uso();
        // Running with no command at all is a usage error (2), while asking for help is not (0).
        return argc < 2 ? 2 : 0;
    }
    if (std::string(argv[1]) == "--version") {
        std::printf("quadrela-cli %s\n", QUADRELA_VERSAO);
        return 0;
    }
    // Folders and the save hook are set only after the --help and --version checks, which need
    // neither, and before the command's shared options are applied.
    q12::poepastas(q12::escolhepastas(pastadoexecutavel()));
    q12::poeganchosalvar(q12::salvajogo);
    const std::string nome = argv[1];
    q12::cli::Args args(argv + 2, argv + argc);
    for (const auto& c : q12::cli::comandos()) {
        if (c.nome != nome) continue;
        // The line is checked before the shared options are applied, so a malformed line never
        // seeds the generator or changes folders. Both failures exit with 2, like an unknown
        // command.
        if (!q12::cli::conferelinha(c, args) || !q12::cli::opcoescomuns(args)) return 2;
        return c.funcao(args);
    }
    std::fprintf(stderr, "Comando desconhecido: %s\n\n", nome.c_str());
    uso();
    return 2;
}

}  // namespace

int main(int argc, char** argv) { return termina(roda(argc, argv)); }
