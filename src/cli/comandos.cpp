/*
 * Holds the command registry and the argument helpers every subcommand uses. Commands are appended
 * to one static list by registration objects built before main runs, and the list is then searched
 * by name. conferelinha first checks a command line against the command's declared options plus
 * the shared --semente and --pasta. opcoescomuns then seeds the random generator and sets the game
 * folder, and only after that does the command read its own options through temopcao, valoropcao,
 * valoresopcao, posicionais and opcaointeira. varrepasta scans the club headers and reports why
 * the teams folder or its files give nothing usable.
 */
#include "cli/comandos.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/estado.h"
#include "data/texto.h"

namespace q12::cli {

// A function-local static, so the registry exists before any static Registro in another file
// appends to it, whatever order the files' static initialisers run in.
std::vector<Comando>& comandos() {
    static std::vector<Comando> v;
    return v;
}

bool temopcao(const Args& a, const std::string& nome) {
    for (const auto& x : a)
        if (x == nome) return true;
    return false;
}

// Only the first occurrence counts. An option that is the last argument has no value and gives an
// empty string, the same as an absent option.
std::string valoropcao(const Args& a, const std::string& nome) {
    for (size_t i = 0; i + 1 < a.size(); ++i)
        if (a[i] == nome) return a[i + 1];
    return {};
}

// Collects the value after each occurrence, in order. An occurrence with nothing after it is
// dropped.
std::vector<std::string> valoresopcao(const Args& a, const std::string& nome) {
    std::vector<std::string> r;
    for (size_t i = 0; i + 1 < a.size(); ++i)
        if (a[i] == nome) r.push_back(a[i + 1]);
    return r;
}

// Anything starting with "--" is skipped, and when it is listed in comValor the next argument is
// skipped as its value. Example: {"a","--pasta","x","--fantasia","b"} with comValor {"--pasta"}
// gives {"a","b"}.
std::vector<std::string> posicionais(const Args& a, const std::vector<std::string>& comValor) {
    std::vector<std::string> r;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].rfind("--", 0) == 0) {
            for (const auto& o : comValor)
                if (o == a[i]) {
                    ++i;
                    break;
                }
            continue;
        }
        r.push_back(a[i]);
    }
    return r;
}

// An absent option leaves valor untouched and succeeds, so callers preset the default. The whole
// text must be a base-10 integer: "7x", "" and out-of-range values are refused with a message.
bool opcaointeira(const Args& a, const std::string& nome, long long& valor) {
    if (!temopcao(a, nome)) return true;
    std::string s = valoropcao(a, nome);
    char* fim = nullptr;
    // errno is cleared so that an ERANGE left over from an earlier call is not taken for overflow
    // here.
    errno = 0;
    long long v = s.empty() ? 0 : std::strtoll(s.c_str(), &fim, 10);
    if (s.empty() || !fim || *fim != '\0' || errno != 0) {
        std::fprintf(stderr, "Valor inválido para %s: '%s' (esperado um número inteiro)\n", nome.c_str(), s.c_str());
        return false;
    }
    valor = v;
    return true;
}

bool opcoescomuns(const Args& a) {
    // Seeding happens before the command runs, so a fixed --semente repeats the whole run, while
    // without it each run is seeded from the clock.
    if (temopcao(a, "--semente")) {
        long long s = 0;
        if (!opcaointeira(a, "--semente", s)) return false;
        semeiafixo(static_cast<uint64_t>(s));
    } else {
        semeiarelogio();
    }
    if (temopcao(a, "--pasta")) {
        std::string p = valoropcao(a, "--pasta");
        if (p.empty()) {
            std::fprintf(stderr, "A opção --pasta precisa de uma pasta\n");
            return false;
        }
        poepastajogo(p);
    }
    return true;
}

std::string utf8(const std::string& s) { return cp1252_para_utf8(s); }

std::string alinha(const std::string& s, size_t largura) {
    size_t n = 0;
    // Counts only bytes that are not UTF-8 continuation bytes (top bits 10), so "São" counts 3
    // characters though it is 4 bytes. Text already at or past the width comes back unchanged and
    // is never cut.
    for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;
    return n >= largura ? s : s + std::string(largura - n, ' ');
}

// Files and folders that exist but cannot be read are named as such, never
// passed over as if there were nothing there.
bool varrepasta() {
    varrecabecalhos();
    // The scan result is read back through varredura() after varrecabecalhos has filled it.
    const Varredura& v = varredura();
    const std::string pasta = caminhojogo("teams");
    if (!v.pastaexiste) {
        std::fprintf(stderr, "Pasta de times não encontrada: %s\n", pasta.c_str());
        return false;
    }
    if (v.erropasta) {
        std::fprintf(stderr, "Pasta de times ilegível (%s): %s\n", motivoleitura(v.erropasta).c_str(), pasta.c_str());
        return false;
    }
    for (const auto& i : v.ilegiveis)
        std::fprintf(stderr, "Arquivo ilegível (%s): %s/%s\n", motivoleitura(i.codigo).c_str(), pasta.c_str(),
                     i.arquivo.c_str());
    if (v.arquivos.empty()) {
        std::fprintf(stderr, "Nenhum arquivo de time (.q12) em %s\n", pasta.c_str());
        return false;
    }
    // The unreadable files were already named above. When every listed file is among them there is
    // nothing to load, so this fails without a further message.
    if (v.ilegiveis.size() == v.arquivos.size()) return false;
    return true;
}

namespace {

// The options every command accepts besides its own, kept in one place for both the check and the
// valid-options message.
const Opcoes& opcoestodos() {
    static const Opcoes o = {{"--semente", "N"}, {"--pasta", "PASTA"}};
    return o;
}

bool pareceopcao(const std::string& x) {
    // "-5" may be a value; "-x" and "--x" are options.
    return x.size() > 1 && x[0] == '-' && !std::isdigit(static_cast<unsigned char>(x[1]));
}

// Lists the command's own options first and the shared ones after, each with its value placeholder
// and a repeat note.
void listavalidas(const Comando& c) {
    std::string s;
    for (const Opcoes* lista : {&c.opcoes, &opcoestodos()})
        for (const Opcao& o : *lista) {
            s += s.empty() ? "" : ", ";
            s += o.nome + (o.valor.empty() ? "" : " " + o.valor) + (o.repete ? " (pode repetir)" : "");
        }
    std::fprintf(stderr, "Opções válidas de '%s': %s\n", c.nome.c_str(), s.c_str());
}

}  // namespace

// Walks the arguments once. A non-option counts against c.posicionais. An option must be known,
// may appear twice only when marked repete, and, when it takes a value, consumes the next
// argument, which must not itself look like an option. A value such as "-5" therefore passes.
bool conferelinha(const Comando& c, const Args& a) {
    std::vector<std::string> vistas;
    int soltos = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!pareceopcao(a[i])) {
            if (++soltos > c.posicionais) {
                std::fprintf(stderr, "Argumento inesperado: '%s'\n", a[i].c_str());
                listavalidas(c);
                return false;
            }
            continue;
        }
        const Opcao* o = nullptr;
        // The last match wins, so where a command option has the same name as a shared one, the
        // shared entry decides.
        for (const Opcoes* lista : {&c.opcoes, &opcoestodos()})
            for (const Opcao& x : *lista)
                if (x.nome == a[i]) o = &x;
        if (!o) {
            std::fprintf(stderr, "Opção desconhecida: %s\n", a[i].c_str());
            listavalidas(c);
            return false;
        }
        if (!o->repete && std::find(vistas.begin(), vistas.end(), o->nome) != vistas.end()) {
            std::fprintf(stderr, "Opção repetida: %s\n", a[i].c_str());
            listavalidas(c);
            return false;
        }
        vistas.push_back(o->nome);
        // A switch takes no value, so the next argument is examined on its own in the next pass.
        if (o->valor.empty()) continue;
        if (i + 1 >= a.size() || pareceopcao(a[i + 1])) {
            std::fprintf(stderr, "A opção %s precisa de um valor: %s %s\n", o->nome.c_str(), o->nome.c_str(),
                         o->valor.c_str());
            return false;
        }
        // Skips the value so it is neither counted as a plain argument nor read as an option.
        ++i;
    }
    return true;
}

}  // namespace q12::cli
