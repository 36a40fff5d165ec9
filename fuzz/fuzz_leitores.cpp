// Feeds arbitrary bytes to the club and national-team readers and to world
// loading, then checks that nothing in the world points outside its tables.
//
// The input is cut into three files, each at its own size, so that every
// reader sees a whole record once the input is long enough (-max_len=4400):
//   [0, 1321)     a played club, loaded whatever its header says
//   [1321, 3073)  a national team
//   [3073, 4394)  an extra foreign club, offered by the scan whatever its header says
// A valid club plays beside the first one, so the world holds more than one.
// The whole input is also read as an options file: any text reads, and a key
// written into it reads back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/estado.h"
#include "career/mundo.h"
#include "data/opcoes.h"

// Runs whose national team joined the world with players (the deterministic
// driver checks that its inputs get that far).
int g_selecoescomjogadores = 0;

namespace {

void confere(bool ok, const char* oque) {
    if (!ok) {
        std::fprintf(stderr, "invariante violada: %s\n", oque);
        std::abort();
    }
}

void apaga();

// Never destroyed: the exit handler that removes the folder still needs its name.
const std::string& pasta() {
    static const std::string& p = *new std::string([] {
        auto d = std::filesystem::temp_directory_path() / ("q12fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(d / "teams" / "selecoes");
        std::atexit(apaga);
        return d.string();
    }());
    return p;
}

void apaga() {
    std::error_code ec;
    std::filesystem::remove_all(pasta(), ec);
}

void grava(const std::string& caminho, const uint8_t* d, size_t n) {
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(d), static_cast<std::streamsize>(n));
}

}  // namespace

// A sound club of the played country: the fuzzed club's neighbour here, and
// the driver's starting point.
q12::arquivoclube_ clubesadio(const std::string& nome) {
    q12::arquivoclube_ a;
    a.cab.pais = 29;
    a.cab.marcador = q12::kMarcadorClube;
    a.cab.nivel = 12;
    a.cab.nome.set(nome);
    for (int k = 0; k < 18; ++k) {
        a.elenco.nome[k].set(nome + " " + std::to_string(k));
        a.elenco.posicao[k] = static_cast<uint8_t>(k == 0 ? 0 : 1 + k % 4);
        a.elenco.titular[k] = k < 11;
        a.elenco.idade[k] = 25;
        a.elenco.nacionalidade[k] = 29;
    }
    return a;
}

namespace {

void gravavizinho() { q12::gravaclube(pasta() + "/teams/v.q12", clubesadio("Vizinho")); }

// The part [desde, desde + n) of the input, as far as it goes.
std::pair<const uint8_t*, size_t> parte(const uint8_t* dados, size_t tamanho, size_t desde, size_t n) {
    if (desde >= tamanho) return {dados, 0};
    return {dados + desde, std::min(n, tamanho - desde)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    using namespace q12;
    constexpr size_t kClube = kTamanhoArquivoClube, kSelecao = kTamanhoArquivoSelecao;
    const auto [clube, nclube] = parte(dados, n, 0, kClube);
    const auto [selecao, nselecao] = parte(dados, n, kClube, kSelecao);
    const auto [extra, nextra] = parte(dados, n, kClube + kSelecao, kClube);
    // Pure decoding must accept any length.
    (void)decodificaclube({clube, nclube});
    (void)decodificaselecao({selecao, nselecao});
    (void)decodificaclube({dados, n});
    (void)decodificaselecao({dados, n});

    const std::string_view ini(reinterpret_cast<const char*>(dados), n);
    (void)valorini(ini, kSecaoOpcoes, "opsom");
    const std::string comchave = comvalorini(ini, kSecaoOpcoes, "opsalvar", "2");
    confere(valorini(comchave, kSecaoOpcoes, "opsalvar") == "2", "opção gravada lida de volta");

    poepastajogo(pasta());
    static const bool vizinho = (gravavizinho(), true);
    (void)vizinho;
    grava(pasta() + "/teams/a.q12", clube, nclube);
    grava(pasta() + "/teams/b.q12", extra, nextra);
    // The club file's leading int32 is skipped by every reader: its second
    // byte steers the run. Unless told otherwise the national team carries its
    // marker, so the fuzzer spends its time on the players behind it.
    const uint8_t controle = n > 1 ? dados[1] : 0;
    std::vector<uint8_t> s(selecao, selecao + nselecao);
    constexpr size_t kMarcador = 4 + offsetof(registroselecao_, marcador);
    if (!(controle & 2) && s.size() > kMarcador) s[kMarcador] = kMarcadorSelecao;
    grava(pasta() + "/teams/selecoes/1.s11", s.data(), s.size());

    novacarreira();
    semeiafixo(1);
    varrecabecalhos();
    confere(varredura().arquivos.size() == 3, "três arquivos varridos");
    // The extra club is offered as if its header had been sound at the scan
    // and the file changed before the loading.
    cabecalho_& hb = varredura().cabecalhos[1];
    hb.marcador = kMarcadorClube;
    hb.completo = 1;
    hb.pais = 11;
    if (hb.nome.vazio()) hb.nome.set("Extra");

    Carreira& c = carreira();
    pais_ jogado = paisvazio();
    jogado.pais = 29;
    c.paises.push_back(jogado);
    const uint8_t humano = controle & 1;
    for (const char* arquivo : {"a.q12", "v.q12"}) {
        clube_ cl = clubevazio();
        cl.pais = 29;
        cl.divisao = 1;
        cl.humano = c.clubes.empty() ? humano : 0;
        c.clubes.push_back(cl);
        c.arquivos.push_back(arquivo);
    }
    humanonovo_ h;
    h.nome = "Fuzz";
    h.clube = 0;
    c.humanosnovos.push_back(h);
    c.estado.nclubes = 2;
    c.estado.formato = 2;
    c.estado.copamundo = 1;
    c.fantasia = false;
    carregamundo();
    confere(c.estado.nextras >= 1, "o clube extra entrou");
    if (!c.selecoes.empty() && c.clubes[static_cast<size_t>(c.selecoes[0].clube)].njogadores > 0) ++g_selecoescomjogadores;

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
