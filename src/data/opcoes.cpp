/*
 * Keeps the player's options in a sectioned key=value text file and loads them into the career
 * state. learquivo reads the file whole, up to 1 MiB; linhas splits it into lines and analisa
 * sorts each line into a section, a key or anything else. valorini and comvalorini read and
 * rewrite that text without touching the disk, and the file functions wrap them. gravaopcao reads
 * the current file, changes one key with comvalorini and hands the result to gravaarquivo,
 * refusing when the read failed or the file is not writable. leopcoes reads every option key and
 * gives each one its default when it is missing or not a number.
 */
#include "data/opcoes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <span>
#include <vector>

#include "data/arquivos.h"
#include "data/estado.h"
#include "data/pastas.h"

namespace q12 {

namespace {

// An options file is a few hundred bytes; anything past this is not ours
// and is neither read further nor rewritten (it would be cut).
constexpr size_t kTamanhoMaximo = 1 << 20;

// ausente is only the "no such file" case (ENOENT). Every other failure is erro, including a
// partial read, and then the caller may still hold the bytes read so far.
enum class Abertura { ok, ausente, erro };

// conteudo is always cleared first, so a failed open leaves it empty. The descriptor is closed on
// every path after a successful open.
Abertura learquivo(const std::string& caminho, std::string& conteudo) {
    conteudo.clear();
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? Abertura::ausente : Abertura::erro;
    struct stat st {};
    // Anything but a regular file, such as a directory or a device, is reported as erro and is not
    // read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Abertura::erro;
    }
    char buf[8192];
    Abertura r = Abertura::ok;
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A read cut short by a signal is retried rather than treated as an error.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r = Abertura::erro;
            break;
        }
        if (n == 0) break;
        // Keeps exactly kTamanhoMaximo bytes. For example, with 1 048 000 bytes already held and
        // 8192 just read, only the first 576 of them are appended before erro is returned.
        if (conteudo.size() + static_cast<size_t>(n) > kTamanhoMaximo) {
            conteudo.append(buf, kTamanhoMaximo - conteudo.size());
            r = Abertura::erro;  // too big to be rewritten safely
            break;
        }
        conteudo.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return r;
}

// The options file always lives in the user folder, never the game folder.
std::string caminhoopcoes() { return caminhousuario(kArquivoOpcoes); }

// Trims spaces and tabs at both ends, and a carriage return at the end only, so lines from a CRLF
// file parse like LF ones.
std::string_view apara(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// ASCII-only case-insensitive comparison: only A..Z are folded, and bytes from 128 up must match
// exactly.
bool iguais(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// One line of the file: a section header, a key, or anything else.
struct Linha {
    // outra covers blank lines, ';' comments, a '[' without ']' and text without '='.
    enum Tipo { outra, secao, chave } tipo = outra;
    std::string_view nome;   // section or key name
    std::string_view valor;  // key's value
};

// The views it returns point into bruta, so they live only as long as the text behind it. "[
// opcoes ] x" gives section "opcoes" and ignores what follows ']'. The first '=' splits a key, so
// "a=b=c" is key "a" with value "b=c", and "=x" is a key with an empty name.
Linha analisa(std::string_view bruta) {
    Linha l;
    const std::string_view s = apara(bruta);
    if (s.empty() || s.front() == ';') return l;
    if (s.front() == '[') {
        const size_t fim = s.find(']');
        if (fim == std::string_view::npos) return l;
        l.tipo = Linha::secao;
        l.nome = apara(s.substr(1, fim - 1));
        return l;
    }
    const size_t igual = s.find('=');
    if (igual == std::string_view::npos) return l;
    l.tipo = Linha::chave;
    l.nome = apara(s.substr(0, igual));
    l.valor = apara(s.substr(igual + 1));
    return l;
}

// A UTF-8 byte-order mark some editors put first is no part of the first line.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// A final newline adds no empty line: "a\n" gives one entry, "a\n\n" gives two. Each line keeps
// its '\r'. Empty text gives no lines, and a leading BOM is skipped.
std::vector<std::string_view> linhas(std::string_view conteudo) {
    std::vector<std::string_view> v;
    size_t i = conteudo.starts_with(kBom) ? kBom.size() : 0;
    while (i < conteudo.size()) {
        const size_t fim = conteudo.find('\n', i);
        if (fim == std::string_view::npos) {
            v.push_back(conteudo.substr(i));
            break;
        }
        v.push_back(conteudo.substr(i, fim - i));
        i = fim + 1;
    }
    return v;
}

// Values and keys are one line each: a line break would forge other keys.
std::string umalinha(std::string_view s) {
    std::string r;
    for (char ch : s)
        if (ch != '\n' && ch != '\r' && ch != '\0') r += ch;
    return std::string(apara(r));
}

// -1 for any byte that is not a hexadecimal digit, which makes numeroopcao fail.
int digitohex(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

struct NomeCor {
    const char* nome;
    cor_ cor;
};
// The standard colour names, as 0x00BBGGRR.
constexpr NomeCor kNomesCores[] = {
    {"clBlack", 0x000000},     {"clMaroon", 0x000080},  {"clGreen", 0x008000},     {"clOlive", 0x008080},
    {"clNavy", 0x800000},      {"clPurple", 0x800080},  {"clTeal", 0x808000},      {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},    {"clRed", 0x0000FF},     {"clLime", 0x00FF00},      {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},      {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},      {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF},    {"clMedGray", 0xA4A0A0},
};

}  // namespace

// Any index outside 0..6 falls back to entry 3, which is 600 ms. For example, i = 7 and i = -1
// both give 600.
int32_t velocidadehumano(int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(kVelocidadesHumano.size()) ? kVelocidadesHumano[static_cast<size_t>(i)]
                                                                          : kVelocidadesHumano[3];
}

int32_t velocidadesemhumano(int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(kVelocidadesSemHumano.size())
               ? kVelocidadesSemHumano[static_cast<size_t>(i)]
               : kVelocidadesSemHumano[3];
}

// The first position whose value matches. The lists differ only in their last two entries, so 50
// is position 6 with human clubs and 5 without.
int posicaovelocidade(int32_t ms, bool humano) {
    const auto& t = humano ? kVelocidadesHumano : kVelocidadesSemHumano;
    const auto it = std::find(t.begin(), t.end(), ms);
    return it == t.end() ? -1 : static_cast<int>(it - t.begin());
}

// The sign comes before the hex prefix, so "+0x10" and "-$FF" parse, while "$-1" and "0x" with no
// digits fail. Inner spaces fail too. Trace of "-$FF": negativo and hex are set, v = 255, and
// valor = 0u - 255, which is -255 as int32.
bool numeroopcao(std::string_view texto, int32_t& valor) {
    std::string_view s = apara(texto);
    bool negativo = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negativo = s.front() == '-';
        s.remove_prefix(1);
    }
    bool hex = false;
    if (!s.empty() && s.front() == '$') {
        hex = true;
        s.remove_prefix(1);
    } else if (s.size() > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        hex = true;
        s.remove_prefix(2);
    }
    if (s.empty()) return false;
    // Hexadecimal spans the whole 32 bits (a colour or a mask); decimal is signed.
    const int64_t limite = hex ? 0xFFFFFFFFLL : (negativo ? 0x80000000LL : 0x7FFFFFFFLL);
    int64_t v = 0;
    for (char ch : s) {
        const int d = hex ? digitohex(ch) : (ch >= '0' && ch <= '9' ? ch - '0' : -1);
        if (d < 0) return false;
        v = v * (hex ? 16 : 10) + d;
        // Checking after each digit keeps v below limite x 16 + 16, so the int64 never overflows,
        // however many digits follow.
        if (v > limite) return false;
    }
    if (hex) {
        const auto u = static_cast<uint32_t>(v);
        valor = static_cast<int32_t>(negativo ? 0u - u : u);
    } else {
        valor = static_cast<int32_t>(negativo ? -v : v);
    }
    return true;
}

// A colour with a name in the table gets that name. Any other value gets eight hex digits of its
// unsigned bits: 0x123456 gives "$00123456" and -1 gives "$FFFFFFFF".
std::string textocor(cor_ c) {
    for (const auto& n : kNomesCores)
        if (n.cor == c) return n.nome;
    char buf[16];
    std::snprintf(buf, sizeof buf, "$%08X", static_cast<uint32_t>(c));
    return buf;
}

// Names match case-insensitively ("CLRED" works). Numbers go through numeroopcao and then must
// fall in 0..0x00FFFFFF, so "$FFFFFFFF" (-1) is refused and c stays unchanged.
bool lecor(std::string_view texto, cor_& c) {
    const std::string_view s = apara(texto);
    for (const auto& n : kNomesCores)
        if (iguais(s, n.nome)) {
            c = n.cor;
            return true;
        }
    int32_t v = 0;
    if (!numeroopcao(s, v) || v < 0 || v > 0x00FFFFFF) return false;
    c = v;
    return true;
}

// Returns the first matching key in file order inside any section of that name. Keys before the
// first section header are never found. A value that is literally "nofound" reads the same as a
// missing key.
std::string valorini(std::string_view conteudo, std::string_view secao, std::string_view chave) {
    bool dentro = false;
    for (std::string_view bruta : linhas(conteudo)) {
        const Linha l = analisa(bruta);
        if (l.tipo == Linha::secao)
            dentro = iguais(l.nome, secao);
        else if (dentro && l.tipo == Linha::chave && iguais(l.nome, chave))
            return std::string(l.valor);
    }
    return std::string(kNaoEncontrado);
}

std::string comvalorini(std::string_view conteudo, std::string_view secao, std::string_view chave,
                        std::string_view texto) {
    const std::string nova = umalinha(chave) + "=" + umalinha(texto);
    // One CRLF anywhere makes every written line end in CRLF. A last line without a newline also
    // gets one.
    const std::string_view fimlinha = conteudo.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    std::vector<std::string_view> ls = linhas(conteudo);
    // Where the key goes: its own line, else after the section's last line
    // that is not blank, else a new section at the end.
    int achada = -1, apos = -1;
    bool dentro = false, secaovista = false;
    // The scan stops at the first matching key. Later duplicates are copied through unchanged.
    for (size_t i = 0; i < ls.size() && achada < 0; ++i) {
        const Linha l = analisa(ls[i]);
        if (l.tipo == Linha::secao) {
            // Only the first section of that name takes the key, as reads find it there.
            dentro = !secaovista && iguais(l.nome, secao);
            if (dentro) {
                secaovista = true;
                apos = static_cast<int>(i);
            }
            continue;
        }
        if (!dentro) continue;
        if (l.tipo == Linha::chave && iguais(l.nome, chave))
            achada = static_cast<int>(i);
        else if (!apara(ls[i]).empty())
            apos = static_cast<int>(i);
    }
    // A BOM at the start is copied, since linhas skipped it and the loop below will not write it.
    std::string r(conteudo.starts_with(kBom) ? kBom : std::string_view());
    r.reserve(conteudo.size() + nova.size() + 16);
    auto poe = [&](std::string_view s) {
        r.append(s);
        r.append(fimlinha);
    };
    for (size_t i = 0; i < ls.size(); ++i) {
        std::string_view s = ls[i];
        // The stored '\r' is dropped because poe adds the chosen line ending back.
        if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
        poe(static_cast<int>(i) == achada ? std::string_view(nova) : s);
        // When the key is new, it goes straight after the section header or after the section's
        // last non-blank line.
        if (achada < 0 && static_cast<int>(i) == apos) poe(nova);
    }
    // Neither the key nor its section exists. A blank line separates the new section from
    // non-blank text before it.
    if (achada < 0 && apos < 0) {
        if (!r.empty() && !ls.empty() && !apara(ls.back()).empty()) r.append(fimlinha);
        poe("[" + umalinha(secao) + "]");
        poe(nova);
    }
    return r;
}

// Only a missing file short-circuits to "nofound". On erro, the partial text read is still
// searched.
std::string leconfiguracao(std::string_view secao, std::string_view chave) {
    std::string conteudo;
    if (learquivo(caminhoopcoes(), conteudo) == Abertura::ausente) return std::string(kNaoEncontrado);
    // A file that cannot be read whole still gives what was read.
    return valorini(conteudo, secao, chave);
}

// The user folder is prepared before reading, so the first write of a new install has somewhere to
// go.
bool gravaopcao(std::string_view secao, std::string_view chave, std::string_view texto) {
    const std::string caminho = caminhoopcoes();
    if (!preparapastausuario()) return false;
    std::string conteudo;
    const Abertura a = learquivo(caminho, conteudo);
    // Rewriting a file we could not read whole would lose its other keys.
    if (a == Abertura::erro) return false;
    // A read-only file stays as it is, though the folder would let a rename replace it.
    if (a == Abertura::ok && ::faccessat(AT_FDCWD, caminho.c_str(), W_OK, AT_EACCESS) != 0) return false;
    const std::string novo = comvalorini(conteudo, secao, chave, texto);
    // When the text is unchanged nothing is written. A missing file (ausente) is always written,
    // even when there is nothing else in it.
    if (a == Abertura::ok && novo == conteudo) return true;
    const auto* b = reinterpret_cast<const uint8_t*>(novo.data());
    return gravaarquivo(caminho, std::span<const uint8_t>(b, novo.size()));
}

// The read result is ignored: a missing or unreadable file leaves conteudo empty or partial, and
// each key absent from it takes its default.
void leopcoes() {
    std::string conteudo;
    learquivo(caminhoopcoes(), conteudo);
    auto le = [&](std::string_view chave, int32_t& v) {
        return numeroopcao(valorini(conteudo, kSecaoOpcoes, chave), v);
    };
    estado_& e = carreira().estado;
    int32_t n = 0;
    // Flags: "not 0" or "only 1", each with its default when unreadable.
    auto bandeira = [&](std::string_view chave, bool so1, uint8_t padrao) -> uint8_t {
        if (!le(chave, n)) return padrao;
        return so1 ? (n == 1) : (n != 0);
    };
    // A missing key gives 800, which is not in the list, while a readable out-of-range index such
    // as 9 gives 600.
    e.opvelocidade = le("opvelocidade", n) ? velocidadehumano(n) : kPadraoVelocidade;
    e.opnhvelocidade = le("opnhvelocidade", n) ? velocidadesemhumano(n) : kPadraoNhVelocidade;
    e.opintervalo = bandeira("opintervalo", false, 1);
    e.op_verpenalty = bandeira("op_verpenalty", true, 0);
    e.opvertrocatecnicos = bandeira("opvertrocatecnicos", false, 0);
    e.opsom = bandeira("opsom", false, 1);
    e.opcontrato = bandeira("opcontrato", false, 0);
    e.opcornalista = bandeira("opcornalista", true, 0);
    e.opnegrito = bandeira("opnegrito", true, 0);
    e.opescalacao = bandeira("opescalacao", false, 0);
    // Both index lists of four entries: anything else would index past them.
    e.opsalvar = le("opsalvar", n) && n >= 0 && n <= 3 ? n : 0;
    e.opemails = le("opemails", n) && n >= 0 && n <= 3 ? n : 0;
    // These four are taken as read, with no range check.
    e.opver41 = le("opver41", n) ? n : 0;
    e.opver42 = le("opver42", n) ? n : 0;
    e.opver61 = le("opver61", n) ? n : 0;
    e.opver62 = le("opver62", n) ? n : 0;
    std::array<cor_, 5> cores{};
    bool todas = true;
    // All-or-nothing: && stops calling lecor at the first failure, and then all five colours
    // become kCorSemOpcao, not only the bad one.
    for (size_t i = 0; i < cores.size(); ++i)
        todas = todas && lecor(valorini(conteudo, kSecaoOpcoes, "cor" + std::to_string(i)), cores[i]);
    for (size_t i = 0; i < cores.size(); ++i) e.cor[i] = todas ? cores[i] : kCorSemOpcao;
}

// Loads the same keys as leopcoes, into whichever career carreira() returns.
void leopcoesjogo() { leopcoes(); }

}  // namespace q12
