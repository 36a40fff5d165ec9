#include "data/arquivos.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "data/ajudantes.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {

namespace fs = std::filesystem;

namespace {

// Copies what there is of [desde, desde+n) into destino; the rest stays zero.
void copiaparte(std::span<const uint8_t> bytes, size_t desde, void* destino, size_t n) {
    std::memset(destino, 0, n);
    if (desde >= bytes.size()) return;
    size_t m = std::min(n, bytes.size() - desde);
    std::memcpy(destino, bytes.data() + desde, m);
}

bool lebytes(const std::string& caminho, size_t maximo, std::vector<uint8_t>& saida, Leitura& r) {
    // Plain stdio: the scan opens every club file, so this is on the start-up path.
    std::FILE* f = std::fopen(caminho.c_str(), "rb");
    if (!f) {
        r = errno == ENOENT ? Leitura::ausente : Leitura::erro;
        return false;
    }
    saida.resize(maximo);
    const size_t n = std::fread(saida.data(), 1, maximo, f);
    const bool falhou = std::ferror(f) != 0;  // a folder opens but cannot be read
    std::fclose(f);
    if (falhou) {
        r = Leitura::erro;
        return false;
    }
    saida.resize(n);
    r = Leitura::ok;
    return true;
}

bool gravabytes(const std::string& caminho, const std::vector<uint8_t>& bytes) {
    std::string tmp = caminho + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        f.flush();
        if (!f) {
            f.close();
            std::remove(tmp.c_str());
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, caminho, ec);
    if (ec) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

template <typename T>
void poe(std::vector<uint8_t>& v, size_t em, const T& x) {
    std::memcpy(v.data() + em, &x, sizeof x);
}

}  // namespace

bool vagavazia(const str_<35>& nome) {
    if (nome.vazio()) return true;
    auto v = nome.view();
    return v.size() >= 5 && v.substr(0, 4) == "nome" && static_cast<unsigned char>(v[4]) == 0xF8;
}

arquivoclube_ decodificaclube(std::span<const uint8_t> b) {
    arquivoclube_ a;
    copiaparte(b, 0, &a.formato, 4);
    copiaparte(b, 4, &a.cab, sizeof a.cab);
    copiaparte(b, 192, &a.formato2, 4);
    copiaparte(b, 196, &a.elenco, sizeof a.elenco);
    return a;
}

arquivoselecao_ decodificaselecao(std::span<const uint8_t> b) {
    arquivoselecao_ a;
    copiaparte(b, 0, &a.formato, 4);
    copiaparte(b, 4, &a.reg, sizeof a.reg);
    return a;
}

std::vector<uint8_t> codificaclube(const arquivoclube_& a) {
    std::vector<uint8_t> v(kTamanhoArquivoClube, 0);
    poe(v, 0, a.formato);
    poe(v, 4, a.cab);
    poe(v, 192, a.formato2);
    poe(v, 196, a.elenco);
    return v;
}

std::vector<uint8_t> codificaselecao(const arquivoselecao_& a) {
    std::vector<uint8_t> v(kTamanhoArquivoSelecao, 0);
    poe(v, 0, a.formato);
    poe(v, 4, a.reg);
    return v;
}

bool clubecompleto(const elenco_& e) {
    int goleiros = 0, linha = 0;
    for (int k = 0; k < kVagasElenco; ++k) {
        if (vagavazia(e.nome[k])) continue;
        if (e.posicao[k] == 0) ++goleiros;
        else if (e.posicao[k] <= 4) ++linha;
    }
    return goleiros >= 1 && linha >= 11;
}

bool selecaocompleta(const registroselecao_& r) {
    int goleiros = 0, linha = 0;
    for (int i = 0; i < kVagasSelecao; ++i) {
        if (vagavazia(r.nome[i])) continue;
        if (r.posicao[i] == 0) ++goleiros;
        else if (r.posicao[i] > 0 && r.posicao[i] <= 4) ++linha;
    }
    return goleiros >= 1 && linha >= 15;
}

Leitura leclube(const std::string& caminho, arquivoclube_& saida) {
    std::vector<uint8_t> b;
    Leitura r;
    if (!lebytes(caminho, kTamanhoArquivoClube, b, r)) return r;
    saida = decodificaclube(b);
    return Leitura::ok;
}

Leitura leselecao(const std::string& caminho, arquivoselecao_& saida) {
    std::vector<uint8_t> b;
    Leitura r;
    if (!lebytes(caminho, kTamanhoArquivoSelecao, b, r)) return r;
    saida = decodificaselecao(b);
    return Leitura::ok;
}

bool gravaclube(const std::string& caminho, arquivoclube_ a) {
    a.formato = 1;
    a.formato2 = 1;
    a.cab.marcador = kMarcadorClube;
    if (a.cab.nivel > 25) a.cab.nivel = 10;
    a.cab.completo = clubecompleto(a.elenco) ? 1 : 0;
    return gravabytes(caminho, codificaclube(a));
}

bool gravaselecao(const std::string& caminho, arquivoselecao_ a) {
    a.formato = 1;
    a.reg.marcador = kMarcadorSelecao;
    a.reg.completo = selecaocompleta(a.reg) ? 1 : 0;
    int n = 0;
    for (int i = 0; i < kVagasSelecao; ++i)
        if (!vagavazia(a.reg.nome[i])) ++n;
    a.reg.njogadores = n;
    return gravabytes(caminho, codificaselecao(a));
}

std::vector<std::string> listaarquivos(const std::string& pasta, std::string_view extensao) {
    std::vector<std::string> nomes;
    std::error_code ec;
    fs::directory_iterator it(pasta, ec), fim;
    for (; !ec && it != fim; it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        std::string nome = it->path().filename().string();
        if (nome.size() <= extensao.size()) continue;
        std::string ext = nome.substr(nome.size() - extensao.size());
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (ext == extensao) nomes.push_back(std::move(nome));
    }
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

bool cabecalhoutil(const cabecalho_& c) {
    return c.marcador == kMarcadorClube && c.completo == 1 && c.pais < kNumPaises && !c.nome.vazio();
}

Varredura& varredura() {
    static Varredura v;
    return v;
}

void varrecabecalhos() {
    Varredura& v = varredura();
    v = Varredura{};
    esquecebandeiras();  // a new scan sees pictures changed since the last one
    std::string pasta = caminhojogo("teams");
    std::error_code ec;
    v.pastaexiste = fs::is_directory(pasta, ec);
    if (!v.pastaexiste) return;
    for (auto& nome : listaarquivos(pasta, ".q12")) {
        std::vector<uint8_t> b;
        Leitura r;
        cabecalho_ cab{};
        if (lebytes(pasta + "/" + nome, 4 + sizeof(cabecalho_), b, r)) copiaparte(b, 4, &cab, sizeof cab);
        std::string semext = nome.substr(0, nome.size() - 4);
        cab.arquivo.set(semext);
        if (cabecalhoutil(cab)) v.completos[cab.pais]++;
        v.cabecalhos.push_back(cab);
        v.arquivos.push_back(std::move(nome));
    }
}

std::vector<int> paisesoferecidos() {
    std::vector<int> r;
    for (int p = 0; p < kNumPaises; ++p)
        if (varredura().completos[p] > 21) r.push_back(p);
    return r;
}

}  // namespace q12
