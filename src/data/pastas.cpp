#include "data/pastas.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "data/estado.h"

namespace fs = std::filesystem;

namespace q12 {

namespace {

std::string variavel(const char* nome) {
    const char* v = std::getenv(nome);
    return v ? std::string(v) : std::string();
}

std::string casa() {
    std::string h = variavel("HOME");
    if (!h.empty()) return h;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

bool temmundo(const fs::path& pasta) {
    std::error_code ec;
    return fs::is_directory(pasta / "teams", ec);
}

bool gravavel(const fs::path& pasta) { return ::faccessat(AT_FDCWD, pasta.c_str(), W_OK, AT_EACCESS) == 0; }

}  // namespace

std::string pastadadosusuario(std::string_view aplicativo) {
    // The XDG rule ignores a relative value, as if it were not set.
    std::string base = variavel("XDG_DATA_HOME");
    if (base.empty() || base.front() != '/') {
        std::string h = casa();
        if (h.empty()) return {};
        while (!h.empty() && h.back() == '/') h.pop_back();
        base = h + "/.local/share";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/" + std::string(aplicativo);
}

Pastas escolhepastas(const std::string& executavel, const std::string& escolhida) {
    if (!escolhida.empty()) return {escolhida, escolhida, false};
    const fs::path exe = executavel.empty() ? fs::path(".") : fs::path(executavel);
    if (temmundo(exe) && gravavel(exe)) return {exe.string(), exe.string(), false};
    const fs::path instalada = (exe / kDadosInstalados).lexically_normal();
    std::string jogo;
    if (temmundo(instalada)) jogo = instalada.string();
    else if (temmundo(exe)) jogo = exe.string();  // a read-only game folder
    else return {exe.string(), exe.string(), false};  // no world anywhere: as before, the errors name this folder
    const std::string usuario = pastadadosusuario();
    // No home at all: the game folder is the last place a save could go.
    if (usuario.empty()) return {jogo, jogo, false};
    return {jogo, usuario, true};
}

void poepastas(const Pastas& p) {
    poepastajogo(p.jogo);
    poepastausuario(p.usuario, p.criar);
}

bool preparapastausuario() {
    if (!pastausuariocriada()) return true;
    std::error_code ec;
    fs::create_directories(caminhousuario("sav"), ec);
    return !ec;
}

}  // namespace q12
