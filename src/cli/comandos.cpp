#include "cli/comandos.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "data/aleatorio.h"
#include "data/estado.h"
#include "data/texto.h"

namespace q12::cli {

std::vector<Comando>& comandos() {
    static std::vector<Comando> v;
    return v;
}

bool temopcao(const Args& a, const std::string& nome) {
    for (const auto& x : a)
        if (x == nome) return true;
    return false;
}

std::string valoropcao(const Args& a, const std::string& nome) {
    for (size_t i = 0; i + 1 < a.size(); ++i)
        if (a[i] == nome) return a[i + 1];
    return {};
}

std::vector<std::string> valoresopcao(const Args& a, const std::string& nome) {
    std::vector<std::string> r;
    for (size_t i = 0; i + 1 < a.size(); ++i)
        if (a[i] == nome) r.push_back(a[i + 1]);
    return r;
}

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

bool opcaointeira(const Args& a, const std::string& nome, long long& valor) {
    if (!temopcao(a, nome)) return true;
    std::string s = valoropcao(a, nome);
    char* fim = nullptr;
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

}  // namespace q12::cli
