// Feeds arbitrary bytes to the club and national-team readers and to world
// loading, then checks that nothing in the world points outside its tables.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/estado.h"
#include "data/mundo.h"

namespace {

void confere(bool ok, const char* oque) {
    if (!ok) {
        std::fprintf(stderr, "invariante violada: %s\n", oque);
        std::abort();
    }
}

const std::string& pasta() {
    static std::string p = [] {
        auto d = std::filesystem::temp_directory_path() / ("q12fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(d / "teams" / "selecoes");
        return d.string();
    }();
    return p;
}

void grava(const std::string& caminho, const uint8_t* d, size_t n) {
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(d), static_cast<std::streamsize>(n));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    using namespace q12;
    const size_t meio = n / 2;
    // Pure decoding must accept any length.
    (void)decodificaclube({dados, meio});
    (void)decodificaselecao({dados + meio, n - meio});

    poepastajogo(pasta());
    grava(pasta() + "/teams/a.q12", dados, meio);
    grava(pasta() + "/teams/selecoes/1.s11", dados + meio, n - meio);

    novacarreira();
    semeiafixo(1);
    varrecabecalhos();
    confere(varredura().arquivos.size() == 1, "um arquivo varrido");
    Carreira& c = carreira();
    // Load the club whatever its header says, as a disappeared or damaged file would be.
    clube_ cl = clubevazio();
    cl.divisao = 1;
    cl.humano = dados && n > 7 ? dados[7] & 1 : 0;
    c.clubes.push_back(cl);
    c.arquivos.push_back("a.q12");
    humanonovo_ h;
    h.nome = "Fuzz";
    h.clube = 0;
    c.humanosnovos.push_back(h);
    c.estado.nclubes = 1;
    c.estado.formato = 2;
    c.estado.copamundo = 1;
    c.fantasia = true;
    carregamundo();

    const int nc = static_cast<int>(c.clubes.size());
    confere(c.jogadores.size() >= 1 && c.jogadores[0].clube == -1, "jogador 0 é o fictício");
    for (size_t j = 1; j < c.jogadores.size(); ++j) {
        const jogador_& p = c.jogadores[j];
        confere(p.clube >= 0 && p.clube < nc, "clube do jogador");
        confere(p.posicao >= 0 && p.posicao <= 4, "posição");
        confere(p.caract1 >= 0 && p.caract1 <= 13 && p.caract2 >= 0 && p.caract2 <= 13, "características");
        confere(p.lado == 0 || p.lado == 1, "lado");
        confere(p.nacionalidade >= 0 && p.nacionalidade <= 202, "nacionalidade");
        confere(p.forca >= 1 && p.forca <= 100, "força");
        confere(p.estrela <= 1, "estrela");
        confere(p.nome.len <= 20, "nome");
    }
    for (int i = 0; i < nc; ++i) {
        const clube_& k = c.clubes[static_cast<size_t>(i)];
        confere(k.reputacao >= 0 && k.reputacao <= 5, "reputação");
        confere(k.estado >= -1 && (i >= c.estado.nclubes || k.estado < 27), "estado");
        confere(k.nivel >= 0 && (i >= c.estado.nclubes || (k.nivel >= 1 && k.nivel <= 25)), "nível");
        confere(k.capitao == -1 || (k.capitao > 0 && k.capitao < static_cast<int>(c.jogadores.size())), "capitão");
        confere(k.batedor == -1 || (k.batedor > 0 && k.batedor < static_cast<int>(c.jogadores.size())), "batedor");
        confere(k.nome.len <= 25 && k.escudo.len <= 30 && k.estadio.len <= 30, "textos");
        confere(k.pais >= 0 && k.pais <= 202, "país");
    }
    return 0;
}
