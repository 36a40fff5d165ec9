// "gerar-mundo" writes the default fictional world into a game folder.
#include <chrono>
#include <cstdio>

#include "cli/comandos.h"
#include "editor/gerarmundo.h"

namespace q12::cli {

namespace {

// Returns 2 for wrong usage or a bad --semente value, 1 when gerarmundo fails, and 0 after
// printing the result.
int gerarmundocmd(const Args& a) {
    auto pos = posicionais(a, {"--semente", "--pasta"});
    if (pos.size() != 1) {
        std::fprintf(stderr, "Uso: quadrela-cli gerar-mundo PASTA [--semente N]\n");
        return 2;
    }
    // Starts at 2012; opcaointeira may overwrite it, and when it fails the command ends with 2.
    long long semente = 2012;
    if (!opcaointeira(a, "--semente", semente)) return 2;
    auto inicio = std::chrono::steady_clock::now();
    std::string erro;
    std::vector<std::string> mantidos;
    // A negative seed wraps on the cast to uint64_t, so -1 becomes 18446744073709551615.
    if (!gerarmundo(pos[0], static_cast<uint64_t>(semente), &erro, &mantidos)) {
        std::fprintf(stderr, "Falha ao gerar o mundo (nada foi alterado): %s\n", erro.c_str());
        return 1;
    }
    // Each name gerarmundo left in mantidos is reported as a path under PASTA/teams.
    for (const auto& m : mantidos) std::printf("Mantido (alterado fora do gerador): %s/teams/%s\n", pos[0].c_str(), m.c_str());
    // Wall time from just before generation to after the kept-file lines, in whole milliseconds.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("Mundo gerado em %s/teams (semente %lld, %lld ms)\n", pos[0].c_str(), semente,
                static_cast<long long>(ms));
    return 0;
}

}  // namespace

REGISTRA_COMANDO("gerar-mundo", "PASTA [--semente N]: grava o banco de times fictício padrão", gerarmundocmd, {}, 1);

}  // namespace q12::cli
