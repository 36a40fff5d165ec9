/*
 * Reads and writes the club and national-team files as fixed-size records at fixed offsets, and
 * scans the teams folder. Decoding copies what bytes exist and zero-fills the rest, so any byte
 * string decodes. Writing goes through bytesgravados, which recomputes the complete flag and other
 * derived fields, then gravaarquivo: a temporary file created exclusively, written in full,
 * flushed, then renamed or linked onto the target. varrecabecalhos reads every .q12 file,
 * distrusts the stored complete flag, and counts usable clubs per country; paisesoferecidos reads
 * those counts.
 */
#include "data/arquivos.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <unistd.h>

#include "data/ajudantes.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {

namespace fs = std::filesystem;

namespace {

// Copies what there is of [desde, desde+n) into destino; the rest stays zero.
void copiaparte(std::span<const uint8_t> bytes, size_t desde, void* destino, size_t n) {
    // Zeroing first leaves the tail zero on a short file. Example: 1 000 bytes, desde 196, n 1 125
    // gives m = 804 copied bytes.
    std::memset(destino, 0, n);
    if (desde >= bytes.size()) return;
    size_t m = std::min(n, bytes.size() - desde);
    std::memcpy(destino, bytes.data() + desde, m);
}

// Reads at most maximo bytes, so a longer file is cut. ENOENT gives ausente, any other open or
// read failure gives erro, and codigo receives the errno.
bool lebytes(const std::string& caminho, size_t maximo, std::vector<uint8_t>& saida, Leitura& r, int* codigo = nullptr) {
    // Plain stdio: the scan opens every club file, so this is on the start-up path.
    std::FILE* f = std::fopen(caminho.c_str(), "rb");
    if (!f) {
        if (codigo) *codigo = errno;
        r = errno == ENOENT ? Leitura::ausente : Leitura::erro;
        return false;
    }
    saida.resize(maximo);
    const size_t n = std::fread(saida.data(), 1, maximo, f);
    const bool falhou = std::ferror(f) != 0;  // a folder opens but cannot be read
    if (falhou && codigo) *codigo = errno;
    std::fclose(f);
    if (falhou) {
        r = Leitura::erro;
        return false;
    }
    // Shrunk to what fread returned, so the caller's size tells how much the file held.
    saida.resize(n);
    r = Leitura::ok;
    return true;
}

long escritapadrao(int fd, const void* dados, size_t n) { return ::write(fd, dados, n); }
FuncaoEscrita escrita = escritapadrao;

}  // namespace

// nullptr puts ::write back.
void poeescritaarquivos(FuncaoEscrita f) { escrita = f ? f : escritapadrao; }

namespace {

bool criaexclusivo(const std::string& caminho, std::span<const uint8_t> bytes, bool sincroniza) {
    // O_EXCL with O_NOFOLLOW: a name someone planted (a link, a file) is never written through.
    const int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t feito = 0;
    int erro = 0;
    while (feito < bytes.size()) {
        const long n = escrita(fd, bytes.data() + feito, bytes.size() - feito);
        // An interrupted write is retried. A zero-byte write is reported as ENOSPC, so the loop
        // cannot spin without progress.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            erro = n < 0 ? errno : ENOSPC;
            break;
        }
        feito += static_cast<size_t>(n);
    }
    // fsync only when asked; a failing close also counts as failure.
    if (erro == 0 && sincroniza && ::fsync(fd) != 0) erro = errno;
    if (::close(fd) != 0 && erro == 0) erro = errno;
    if (erro == 0) return true;
    ::unlink(caminho.c_str());
    errno = erro;  // the caller's message names the write's failure, not the clean-up's
    return false;
}

}  // namespace

bool criaexclusivo(const std::string& caminho, std::span<const uint8_t> bytes) {
    return criaexclusivo(caminho, bytes, false);
}

bool gravaarquivo(const std::string& caminho, std::span<const uint8_t> bytes, bool novo) {
    // A fresh, unpredictable temporary name beside the target, so the rename stays on one file system.
    static std::random_device rd;
    // Only a name clash (EEXIST) moves to another name. After 16 clashes the call fails with errno
    // still EEXIST.
    for (int tentativa = 0; tentativa < 16; ++tentativa) {
        char sufixo[24];
        // Two 32-bit random values as 16 hex digits.
        std::snprintf(sufixo, sizeof sufixo, ".tmp%08x%08x", rd(), rd());
        const std::string tmp = caminho + sufixo;
        // On disk before it takes the old file's place: a crash never leaves an empty file.
        if (!criaexclusivo(tmp, bytes, true)) {
            if (errno == EEXIST) continue;
            return false;
        }
        // link() refuses an existing name, so a new file never replaces one
        // that appeared meanwhile; rename() replaces atomically.
        if ((novo ? ::link(tmp.c_str(), caminho.c_str()) : ::rename(tmp.c_str(), caminho.c_str())) != 0) {
            const int erro = errno;
            ::unlink(tmp.c_str());
            errno = erro;
            return false;
        }
        // After link both names point to the same file, so removing the temporary name leaves only
        // the target.
        if (novo) ::unlink(tmp.c_str());
        return true;
    }
    return false;
}

namespace {

template <typename T>
void poe(std::vector<uint8_t>& v, size_t em, const T& x) {
    // Copies the raw bytes of x at offset em; the callers' vectors are sized to the whole record,
    // so every offset they use fits.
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
    // The offsets follow the layout: 4 + 188 = 192 for the second format word, and 196 + 1 125 = 1
    // 321 for the file's size.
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
    // Zero-filled, so padding and reserved bytes are written as zero.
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
        // Position 0 counts as goalkeeper and 1..4 as outfield; other values count as neither.
        if (e.posicao[k] == 0) ++goleiros;
        else if (e.posicao[k] <= 4) ++linha;
    }
    // Example: one goalkeeper and 10 outfield players gives false.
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

Leitura leclube(const std::string& caminho, arquivoclube_& saida, size_t* lidos) {
    std::vector<uint8_t> b;
    Leitura r;
    // On failure saida is left as it was.
    if (!lebytes(caminho, kTamanhoArquivoClube, b, r)) return r;
    saida = decodificaclube(b);
    if (lidos) *lidos = b.size();
    return Leitura::ok;
}

Leitura leselecao(const std::string& caminho, arquivoselecao_& saida, size_t* lidos) {
    std::vector<uint8_t> b;
    Leitura r;
    if (!lebytes(caminho, kTamanhoArquivoSelecao, b, r)) return r;
    saida = decodificaselecao(b);
    if (lidos) *lidos = b.size();
    return Leitura::ok;
}

std::string defeitoclube(const arquivoclube_& a, size_t lidos) {
    // Checked in order: length, then country, then state (only for kBrasil), then level; only the
    // first problem is reported.
    if (lidos < static_cast<size_t>(kTamanhoArquivoClube))
        return "arquivo curto (" + formatonumero(static_cast<int64_t>(lidos)) + " de " +
               formatonumero(kTamanhoArquivoClube) + " bytes)";
    const cabecalho_& c = a.cab;
    if (c.pais >= kNumPaises) return "país " + std::to_string(c.pais) + " fora da lista";
    if (c.pais == kBrasil && c.estado >= kNumEstados) return "estado " + std::to_string(c.estado) + " fora da lista";
    if (c.nivel > 25) return "nível " + std::to_string(c.nivel) + " fora de 0 a 25";
    return "";
}

std::vector<uint8_t> bytesgravados(arquivoclube_ a) {
    a.formato = 1;
    a.formato2 = 1;
    a.cab.marcador = kMarcadorClube;
    // A level above 25 is stored as 10; the complete flag always follows the squad, whatever the
    // caller set.
    if (a.cab.nivel > 25) a.cab.nivel = 10;
    a.cab.completo = clubecompleto(a.elenco) ? 1 : 0;
    return codificaclube(a);
}

std::vector<uint8_t> bytesgravados(arquivoselecao_ a) {
    a.formato = 1;
    a.reg.marcador = kMarcadorSelecao;
    a.reg.completo = selecaocompleta(a.reg) ? 1 : 0;
    // Counts every non-empty slot, even when there are gaps between them.
    int n = 0;
    for (int i = 0; i < kVagasSelecao; ++i)
        if (!vagavazia(a.reg.nome[i])) ++n;
    a.reg.njogadores = n;
    return codificaselecao(a);
}

bool gravaclube(const std::string& caminho, const arquivoclube_& a, bool novo) {
    return gravaarquivo(caminho, bytesgravados(a), novo);
}

bool gravaselecao(const std::string& caminho, const arquivoselecao_& a, bool novo) {
    return gravaarquivo(caminho, bytesgravados(a), novo);
}

std::vector<std::string> listaarquivos(const std::string& pasta, std::string_view extensao, std::error_code* erro) {
    std::vector<std::string> nomes;
    std::error_code ec;
    fs::directory_iterator it(pasta, ec), fim;
    // Stops at the first listing error; names gathered before it are still sorted and returned.
    for (; !ec && it != fim; it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        std::string nome = it->path().filename().string();
        // The name must be longer than the extension, so a file named only ".q12" is skipped.
        if (nome.size() <= extensao.size()) continue;
        std::string ext = nome.substr(nome.size() - extensao.size());
        // The file's ending is lower-cased before comparing, so "A.Q12" matches ".q12".
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (ext == extensao) nomes.push_back(std::move(nome));
    }
    if (erro) *erro = ec;
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

std::string motivoleitura(int codigo) {
    if (codigo == EACCES || codigo == EPERM) return "sem permissão de leitura";
    if (codigo == EISDIR) return "é uma pasta";
    return std::strerror(codigo);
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
    // Each scan starts from nothing; the previous results are discarded.
    v = Varredura{};
    esquecebandeiras();  // a new scan sees pictures changed since the last one
    std::string pasta = caminhojogo("teams");
    std::error_code ec;
    v.pastaexiste = fs::is_directory(pasta, ec);
    if (!v.pastaexiste) return;
    std::error_code erropasta;
    const auto nomes = listaarquivos(pasta, ".q12", &erropasta);
    v.erropasta = erropasta.value();
    for (auto& nome : nomes) {
        // The whole file, not just the header: the complete flag is only
        // believed when the squad behind it really is complete.
        std::vector<uint8_t> b;
        Leitura r;
        int codigo = 0;
        cabecalho_ cab{};
        // Every listed file gets an entry in cabecalhos and arquivos at the same index. A file
        // that cannot be read keeps a zeroed header, which cabecalhoutil rejects because its
        // marker is 0.
        if (lebytes(pasta + "/" + nome, kTamanhoArquivoClube, b, r, &codigo)) {
            const arquivoclube_ a = decodificaclube(b);
            cab = a.cab;
            if (cab.completo == 1 && !clubecompleto(a.elenco)) cab.completo = 0;
            // 202 is the custom championship's own code, never a club's country.
            if (cab.pais >= kPersonalizado) cab.completo = 0;
        } else if (r == Leitura::erro) {
            // Only real read errors are listed here; a file that vanished between listing and
            // reading is not.
            v.ilegiveis.push_back({nome, codigo});
        }
        // Drops the four characters of the ".q12" extension.
        std::string semext = nome.substr(0, nome.size() - 4);
        cab.arquivo.set(semext);
        // Only headers that pass cabecalhoutil count toward their country.
        if (cabecalhoutil(cab)) v.completos[cab.pais]++;
        v.cabecalhos.push_back(cab);
        v.arquivos.push_back(std::move(nome));
    }
}

std::vector<int> paisesoferecidos() {
    std::vector<int> r;
    for (int p = 0; p < kPersonalizado; ++p)
        if (varredura().completos[p] > 21) r.push_back(p);
    return r;
}

}  // namespace q12
