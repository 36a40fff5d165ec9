// Where the world is read and the player's files are written: the XDG rule
// for the user folder and the choice between a game folder beside the
// executable, an installed data folder and --pasta.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "comum/fixture.h"
#include "data/estado.h"
#include "data/opcoes.h"
#include "data/pastas.h"

using namespace q12;
namespace fs = std::filesystem;

namespace {

// Sets or unsets a variable for one scope.
class Variavel {
public:
    Variavel(const char* nome, std::optional<std::string> valor) : nome_(nome) {
        if (const char* v = std::getenv(nome)) antes_ = v;
        if (valor) ::setenv(nome, valor->c_str(), 1);
        else ::unsetenv(nome);
    }
    ~Variavel() {
        if (antes_) ::setenv(nome_, antes_->c_str(), 1);
        else ::unsetenv(nome_);
    }

private:
    const char* nome_;
    std::optional<std::string> antes_;
};

class Pastas : public teste::Fixture {
protected:
    void TearDown() override {
        poepastajogo(".");
        teste::Fixture::TearDown();
    }
    std::string cria(const std::string& rel, bool mundo) {
        const std::string p = pasta() + "/" + rel;
        fs::create_directories(mundo ? p + "/teams" : p);
        return fs::path(p).lexically_normal().string();
    }
};

TEST_F(Pastas, PastaDoUsuarioSegueARegraXdg) {
    struct Caso {
        std::optional<std::string> home, xdg;
        std::string esperado;
    } casos[] = {
        {"/casa/ana", std::nullopt, "/casa/ana/.local/share/Quadrela 2012"},
        {"/casa/ana", "/dados", "/dados/Quadrela 2012"},
        {"/casa/ana", "/dados/", "/dados/Quadrela 2012"},
        {"/casa/ana", "", "/casa/ana/.local/share/Quadrela 2012"},
        {"/casa/ana", "relativa/dados", "/casa/ana/.local/share/Quadrela 2012"},  // never under the current folder
        {"/casa/ana/", std::nullopt, "/casa/ana/.local/share/Quadrela 2012"},
        {"/", std::nullopt, "/.local/share/Quadrela 2012"},
    };
    for (const Caso& c : casos) {
        Variavel h("HOME", c.home), x("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(pastadadosusuario(), c.esperado) << c.home.value_or("-") << " " << c.xdg.value_or("-");
    }
    // No HOME: the password database still knows a home.
    Variavel h("HOME", std::nullopt), x("XDG_DATA_HOME", std::nullopt);
    EXPECT_FALSE(pastadadosusuario().empty());
}

TEST_F(Pastas, EscolheEntreConstrucaoInstalacaoEPastaDada) {
    Variavel h("HOME", pasta() + "/casa"), x("XDG_DATA_HOME", std::nullopt);
    const std::string usuario = pasta() + "/casa/.local/share/Quadrela 2012";
    const std::string construcao = cria("build/bin", true);
    const std::string bin = cria("usr/bin", false), dados = cria("usr/share/quadrela", true);
    const std::string vazio = cria("nada/bin", false);
    struct Caso {
        std::string exe, opcao, jogo, user;
        bool criar;
    } casos[] = {
        {construcao, "", construcao, construcao, false},  // as before: all beside the executable
        {bin, "", dados, usuario, true},                  // installed
        {bin + "/", "", dados, usuario, true},
        {bin, "/outra", "/outra", "/outra", false},       // --pasta overrides everything
        {construcao, "/outra", "/outra", "/outra", false},
        {vazio, "", vazio, vazio, false},                  // no world anywhere: the errors name this folder
    };
    for (const Caso& c : casos) {
        const q12::Pastas p = escolhepastas(c.exe, c.opcao);
        EXPECT_EQ(fs::path(p.jogo).lexically_normal(), fs::path(c.jogo).lexically_normal()) << c.exe << " " << c.opcao;
        EXPECT_EQ(p.usuario, c.user) << c.exe << " " << c.opcao;
        EXPECT_EQ(p.criar, c.criar) << c.exe << " " << c.opcao;
    }
}

TEST_F(Pastas, PastaDoJogoSemPermissaoDeEscritaLeOMundoEGravaNoUsuario) {
    Variavel h("HOME", pasta() + "/casa"), x("XDG_DATA_HOME", std::nullopt);
    const std::string jogo = cria("jogo", true);
    teste::doaaninguem(pasta());
    ::chmod(jogo.c_str(), 0555);
    q12::Pastas p;
    {
        teste::ComoNinguem ninguem;
        p = escolhepastas(jogo);
    }
    ::chmod(jogo.c_str(), 0755);
    EXPECT_EQ(p.jogo, jogo);
    EXPECT_EQ(p.usuario, pasta() + "/casa/.local/share/Quadrela 2012");
    EXPECT_TRUE(p.criar);
}

// The user folder is made on the first write; a game folder is never made.
TEST_F(Pastas, PastaDoUsuarioCriadaNoPrimeiroUso) {
    const std::string usuario = pasta() + "/casa/dados/Quadrela 2012";
    poepastas({pasta(), usuario, true});
    EXPECT_EQ(caminhousuario("sav"), usuario + "/sav");
    EXPECT_EQ(caminhojogo("teams"), pasta() + "/teams");
    EXPECT_FALSE(fs::exists(usuario));
    ASSERT_TRUE(gravaopcao(kSecaoOpcoes, "opsom", "0"));
    EXPECT_TRUE(fs::is_regular_file(usuario + "/quadrela.ini"));
    EXPECT_TRUE(fs::is_directory(usuario + "/sav"));
    EXPECT_FALSE(fs::exists(pasta() + "/quadrela.ini"));
    // --pasta afterwards (poepastajogo) takes the user folder back with it.
    poepastajogo(pasta() + "/outra");
    EXPECT_EQ(pastausuario(), pasta() + "/outra");
    EXPECT_FALSE(pastausuariocriada());
    EXPECT_TRUE(preparapastausuario());
    EXPECT_FALSE(fs::exists(pasta() + "/outra"));
}

}  // namespace
