// "paises" lists the countries the club database offers; "mundo" loads a world.
#include <cstdio>
#include <sstream>

#include "cli/comandos.h"
#include "data/arquivos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "career/mundo.h"

namespace q12::cli {

namespace {

// Returns 1 if the folder scan fails. Prints one row per offered country with its league name and
// the scan's count of complete clubs, then the totals of countries and club files.
int paises(const Args&) {
    if (!varrepasta()) return 1;
    auto ofer = paisesoferecidos();
    std::printf("%s %s %s\n", alinha("Cód.", 5).c_str(), alinha("Liga", 28).c_str(), "Clubes completos");
    for (int p : ofer)
        std::printf("%s %s %d\n", alinha(std::to_string(p), 5).c_str(), alinha(nomeliga(p), 28).c_str(),
                    varredura().completos[static_cast<size_t>(p)]);
    std::printf("%s, %s\n", quantidade(static_cast<long long>(ofer.size()), "país oferecido", "países oferecidos").c_str(),
                quantidade(static_cast<long long>(varredura().arquivos.size()), "arquivo de clube", "arquivos de clubes").c_str());
    return 0;
}

// Parses a comma list such as "29,11" into codes. Each item must be a whole decimal number and an
// offered country. "29x" fails because fim stops at 'x', and "29,,11" fails on the empty item. On
// the first bad item it prints and returns false, leaving earlier codes in saida. Duplicates are
// accepted. Text with no items returns false.
bool lepaises(const std::string& texto, std::vector<int>& saida) {
    std::stringstream ss(texto);
    std::string item;
    auto ofer = paisesoferecidos();
    while (std::getline(ss, item, ',')) {
        char* fim = nullptr;
        long v = std::strtol(item.c_str(), &fim, 10);
        if (item.empty() || *fim != '\0') {
            std::fprintf(stderr, "País inválido: '%s'\n", item.c_str());
            return false;
        }
        bool ok = false;
        for (int o : ofer) ok = ok || o == v;
        if (!ok) {
            std::fprintf(stderr, "País %ld não é oferecido pelo banco de times (veja 'quadrela-cli paises')\n", v);
            return false;
        }
        saida.push_back(static_cast<int>(v));
    }
    return !saida.empty();
}

// Defaults to every offered country and to 20 clubs per division. A bad --paises or --formato
// exits with 2, and a failed scan or load exits with 1.
int mundo(const Args& a) {
    if (!varrepasta()) return 1;
    std::vector<int> ps;
    std::string lista = valoropcao(a, "--paises");
    if (lista.empty()) {
        for (int p : paisesoferecidos()) ps.push_back(p);
    } else if (!lepaises(lista, ps)) {
        return 2;
    }
    long long formato = 20;
    if (!opcaointeira(a, "--formato", formato)) return 2;
    if (formato != 10 && formato != 20) {
        std::fprintf(stderr, "Formato deve ser 10 ou 20\n");
        return 2;
    }
    novacarreira();
    Carreira& c = carreira();
    // Format 10 is passed to selecionapaises as 4 and format 20 as 2.
    selecionapaises(ps, formato == 10 ? 4 : 2);
    // --sem-selecoes turns all three national-team tournaments off together; they cannot be set
    // one by one here.
    c.estado.copamundo = c.estado.eurocopa = c.estado.copaamerica = temopcao(a, "--sem-selecoes") ? 0 : 1;
    std::string erro;
    if (!carregamundo({}, &erro)) {
        std::fprintf(stderr, "Erro ao carregar o mundo: %s\n", erro.c_str());
        return 1;
    }
    // The player count leaves out entry 0 of jogadores.
    std::printf("Países: %zu\nClubes: %d (mais %d estrangeiros extras)\nJogadores: %zu\nTécnicos: %zu\nSeleções: %zu\n",
                c.paises.size(), c.estado.nclubes, c.estado.nextras, c.jogadores.size() - 1, c.tecnicos.size(),
                c.selecoes.size());
    for (const auto& p : c.paises) {
        std::printf("  %s %s %s\n", alinha(nomeliga(p.pais), 24).c_str(),
                    alinha(quantidade(p.nclubespais, "clube", "clubes") + ",", 12).c_str(),
                    quantidade(p.ndivisoes, "divisão", "divisões").c_str());
    }
    // With national teams off, the national-team folder is not checked.
    if (!c.estado.copamundo) return 0;
    std::error_code ec;
    // Only checks that the national-team folder can be listed. A missing folder passes silently;
    // any other error prints a warning, but the command still returns 0.
    listaarquivos(caminhojogo("teams/selecoes"), ".s11", &ec);
    if (ec && ec != std::errc::no_such_file_or_directory)
        std::fprintf(stderr, "Pasta de seleções ilegível (%s): %s\n", motivoleitura(ec.value()).c_str(),
                     caminhojogo("teams/selecoes").c_str());
    return 0;
}

}  // namespace

REGISTRA_COMANDO("paises", "lista os países oferecidos com o número de clubes completos", paises);
REGISTRA_COMANDO("mundo", "[--paises 29,11] [--formato 10|20] [--sem-selecoes] carrega um mundo e mostra as contagens", mundo,
                 {{"--paises", "29,11"}, {"--formato", "10|20"}, {"--sem-selecoes"}});

}  // namespace q12::cli
