#include "comum/fixture.h"

#include <cstdio>
#include <filesystem>
#include <random>

#include <unistd.h>

#include "career/ciclo.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/estado.h"
#include "editor/gerarmundo.h"
#include "saves/salvos.h"

namespace q12::teste {

namespace fs = std::filesystem;

namespace {
std::string pastatemporaria(const std::string& prefixo) {
    std::random_device rd;
    for (;;) {
        fs::path p = fs::temp_directory_path() / (prefixo + std::to_string(rd()));
        std::error_code ec;
        if (fs::create_directory(p, ec)) return p.string();
    }
}
}  // namespace

void Fixture::SetUp() {
    novacarreira();
    varredura() = Varredura{};
    semeiafixo(12345);
    pasta_ = pastatemporaria("q12teste-");
    poepastajogo(pasta_);
    // As the front ends do at start-up.
    poeganchosalvar(salvajogo);
}

void Fixture::TearDown() {
    std::error_code ec;
    fs::remove_all(pasta_, ec);
    poepastajogo(".");
}

const std::string& mundopadrao() {
    static std::string pasta = [] {
        std::string p = pastatemporaria("q12mundo-");
        gerarmundo(p, 2012);
        return p;
    }();
    return pasta;
}

constexpr unsigned kNinguem = 65534;

ComoNinguem::ComoNinguem() : trocou_(geteuid() == 0) {
    if (trocou_) {
        EXPECT_EQ(seteuid(kNinguem), 0);
    }
}

ComoNinguem::~ComoNinguem() {
    if (trocou_) {
        EXPECT_EQ(seteuid(0), 0);
    }
}

void doaaninguem(const std::string& pasta) {
    if (geteuid() != 0) return;
    EXPECT_EQ(::lchown(pasta.c_str(), kNinguem, kNinguem), 0);
    for (auto& e : fs::recursive_directory_iterator(pasta)) EXPECT_EQ(::lchown(e.path().c_str(), kNinguem, kNinguem), 0);
}

std::string comoninguem() { return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : ""; }

int executa(const std::string& comando, std::string* saida) {
    FILE* f = popen((comando + " 2>&1").c_str(), "r");
    if (!f) return -1;
    char buf[4096];
    size_t n;
    std::string s;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    int rc = pclose(f);
    if (saida) *saida = std::move(s);
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

}  // namespace q12::teste
