// "salvos": the saved careers of the game folder's sav/ with their previews,
// as the load screen lists them.
#include <cstdio>

#include "cli/comandos.h"
#include "saves/salvos.h"

namespace q12::cli {

namespace {

int salvos(const Args&) {
    const auto nomes = listasalvos();
    if (nomes.empty()) {
        std::printf("Nenhum jogo salvo em %s\n", pastasalvos().c_str());
        return 0;
    }
    for (const std::string& n : nomes) {
        Previa p;
        if (!leprevia(n, p)) {
            std::printf("%s: ilegível\n", n.c_str());
            continue;
        }
        if (!p.valido) {
            std::printf("%s: %s\n", n.c_str(), kMsgPreviaInvalida);
            continue;
        }
        std::printf("%s - Técnico: %s - Time: %s - %d - Próximo Jogo: %s\n", n.c_str(), p.tecnico.c_str(),
                    p.time.c_str(), p.ano, p.proximojogo.c_str());
    }
    return 0;
}

}  // namespace

REGISTRA_COMANDO("salvos", "lista os jogos salvos da pasta sav do jogo (--pasta DIR) com a prévia de cada um", salvos);

}  // namespace q12::cli
