/*
 * Provides the shared test setup: each test starts from a new career, an emptied scan result, a
 * fixed random seed and a freshly made temporary game folder, which TearDown deletes before
 * pointing the game folder back at ".". One generated world is kept per process and removed when
 * the process exits. Helpers switch the effective user to 65534 while running as root, so that
 * permission refusals can be seen. Others read files back as bytes and run shell commands,
 * capturing their output.
 */
#include "comum/fixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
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
// Retries with a new random suffix until create_directory reports that it made a new folder, so a
// name that already exists just leads to another try.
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
    // A fixed seed makes random choices repeat from run to run.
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
    // Every test case runs in a process of its own: the world goes when the
    // process ends, or hundreds of copies pile up in /tmp.
    struct Mundo {
        std::string pasta = pastatemporaria("q12mundo-");
        Mundo() { gerarmundo(pasta, 2012); }
        ~Mundo() {
            std::error_code ec;
            fs::remove_all(pasta, ec);
        }
    };
    // As a function-local static, the world is generated on the first call only, and its
    // destructor runs at process exit.
    static const Mundo m;
    return m.pasta;
}

constexpr unsigned kNinguem = 65534;

// Switches only when the effective uid is 0, and trocou_ records whether the destructor must
// switch back.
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
    // Only root can give files to another user, so unprivileged runs skip this.
    if (geteuid() != 0) return;
    EXPECT_EQ(::lchown(pasta.c_str(), kNinguem, kNinguem), 0);
    // lchown changes links themselves, not their targets.
    for (auto& e : fs::recursive_directory_iterator(pasta)) EXPECT_EQ(::lchown(e.path().c_str(), kNinguem, kNinguem), 0);
}

std::string comoninguem() { return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : ""; }

std::vector<uint8_t> bytesde(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

std::map<std::string, std::vector<uint8_t>> conteudo(const std::string& pasta) {
    std::map<std::string, std::vector<uint8_t>> r;
    for (auto& e : fs::recursive_directory_iterator(pasta))
        if (e.is_regular_file()) r[fs::relative(e.path(), pasta).generic_string()] = bytesde(e.path());
    return r;
}

int executa(const std::string& comando, std::string* saida) {
    // stderr is merged into the pipe, so saida receives both streams.
    FILE* f = popen((comando + " 2>&1").c_str(), "r");
    if (!f) return -1;
    char buf[4096];
    size_t n;
    std::string s;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    int rc = pclose(f);
    if (saida) *saida = std::move(s);
    // A command ended by a signal yields -1, the same as a failed popen.
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

}  // namespace q12::teste
