// The command line against bad input: typos, repeats, unwritable output,
// unreadable folders, and tables that line up with accented names.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "career/mundinho.h"
#include "comum/fixture.h"
#include "data/enums.h"

namespace q12 {
namespace {

namespace fs = std::filesystem;

// Creates 45 clubs for one country and 22 for country 3, whose league name has an accent. The
// accent tests that columns are counted in characters.
class CliRobusta : public teste::Fixture {
protected:
    void SetUp() override {
        teste::Fixture::SetUp();
        fs::create_directories(caminhojogo("teams"));
        teste::criaclubes(kBrasil, 45, [](int i) { return 1 + i % 25; });
        teste::criaclubes(3, 22);  // "Alemão": an accent in the league's name
    }
    // `prefixo` is put in front of the binary, for example teste::comoninguem() to run the command
    // as another user.
    int roda(const std::string& args, std::string* saida, const std::string& prefixo = "") {
        return teste::executa(prefixo + QUADRELA_CLI + " " + args + " --pasta " + pasta() + " --semente 3", saida);
    }
    static std::vector<std::string> linhas(const std::string& s) {
        std::vector<std::string> r;
        std::stringstream ss(s);
        for (std::string l; std::getline(ss, l);) r.push_back(l);
        return r;
    }
    // Position in characters, not bytes.
    static size_t coluna(const std::string& l, size_t byte) {
        // Counts the bytes before `byte` that are not UTF-8 continuation bytes (10xxxxxx), so "ã"
        // counts as one character. Stopping at l.size() keeps an npos position in range.
        size_t n = 0;
        for (size_t i = 0; i < byte && i < l.size(); ++i) n += (static_cast<unsigned char>(l[i]) & 0xC0) != 0x80;
        return n;
    }
};

TEST_F(CliRobusta, OpcoesDesconhecidasRepetidasOuSemValorSaoRecusadas) {
    // Every case is a usage error, exit 2. 99999999999999 and 1001 are both above the limit of
    // 1000 seasons.
    const std::pair<const char*, std::vector<const char*>> casos[] = {
        {"novo --fromato 20", {"Opção desconhecida: --fromato", "Opções válidas de 'novo':", "--formato 10|20"}},
        {"novo --formato 20 --formato 10", {"Opção repetida: --formato"}},
        {"mundo --paises 29 --paises 3", {"Opção repetida: --paises", "--sem-selecoes"}},
        {"paises --semente 1", {"Opção repetida: --semente"}},
        {"jogar --dias 1 --jsn", {"Opção desconhecida: --jsn", "--json"}},
        {"calendario --temporada", {"A opção --temporada precisa de um valor"}},
        {"motor -partidas 5", {"Opção desconhecida: -partidas", "--partidas N"}},
        {"partida A B C", {"Argumento inesperado: 'C'"}},
        {"paises 29", {"Argumento inesperado: '29'"}},
        // A count that would run until killed, and a check that would never run.
        {"jogar --temporadas 99999999999999", {"Use --temporadas N (1 <= N <= 1000)"}},
        {"jogar --temporadas 1001", {"Use --temporadas N (1 <= N <= 1000)"}},
        {"jogar --verificar", {"--verificar só vale com --temporadas N"}},
        {"jogar --dias 3 --verificar", {"--verificar só vale com --temporadas N"}},
        {"carregar x.s12 --verificar", {"--verificar só vale com --temporadas N"}},
    };
    for (const auto& [args, msgs] : casos) {
        std::string s;
        EXPECT_EQ(roda(args, &s), 2) << args << ": " << s;
        for (const char* m : msgs) EXPECT_NE(s.find(m), std::string::npos) << args << ": " << s;
    }
    // What may repeat does, and a sound line still runs.
    std::string s;
    // --tecnico is the option that may repeat, once per human manager.
    EXPECT_EQ(roda("novo --tecnico Ana:C29_24 --tecnico Bia:C29_23", &s), 0) << s;
    EXPECT_EQ(roda("calendario --formato 20 --temporada 2", &s), 0) << s;
}

TEST_F(CliRobusta, ErroAoEscreverASaidaTerminaComFalha) {
    for (const char* args : {"paises", "novo", "mundo --sem-selecoes"}) {
        std::string s;
        EXPECT_EQ(roda(args, &s), 0) << args << ": " << s;
        // Writes to /dev/full fail for lack of space. Output that cannot be written must give a
        // non-zero exit, though the same command exits 0 otherwise.
        EXPECT_NE(roda(std::string(args) + " > /dev/full", &s), 0) << args;
    }
}

TEST_F(CliRobusta, PaisRepetidoEmMundoCarregaUmaVez) {
    std::string um, dois;
    ASSERT_EQ(roda("mundo --paises 29 --sem-selecoes", &um), 0) << um;
    ASSERT_EQ(roda("mundo --paises 29,29 --sem-selecoes", &dois), 0) << dois;
    // Naming a country twice gives the same output as naming it once.
    EXPECT_EQ(dois, um);
    EXPECT_NE(um.find("Países: 1\n"), std::string::npos) << um;
}

TEST_F(CliRobusta, PaisesENovoOferecemOsMesmosCodigos) {
    // 202 is the custom championship's own code: no country to offer.
    teste::criaclubes(kPersonalizado, 22, [](int) { return 10; }, 25, "p");
    std::string s;
    ASSERT_EQ(roda("paises", &s), 0) << s;
    std::vector<int> listados;
    // Only lines starting with a digit are country rows. The summary line is skipped by its
    // "países".
    for (const auto& l : linhas(s))
        if (!l.empty() && std::isdigit(static_cast<unsigned char>(l[0])) && l.find("países") == std::string::npos)
            listados.push_back(std::stoi(l));
    EXPECT_EQ(listados, (std::vector<int>{3, kBrasil})) << s;
    for (int p : listados) {
        std::string n;
        EXPECT_EQ(roda("novo --paises " + std::to_string(p), &n), 0) << p << ": " << n;
    }
    std::string n;
    // The custom championship has clubs but is not offered, and novo refuses its code.
    EXPECT_NE(roda("novo --paises 202", &n), 0);
}

TEST_F(CliRobusta, PastaOuArquivoIlegivelDitoComoTal) {
    const std::string teams = caminhojogo("teams");
    const std::string arquivo = teams + "/029_0007.q12";
    ASSERT_TRUE(fs::exists(arquivo));
    // With every permission removed, the other user cannot read this one club. The run still
    // succeeds but names the file.
    fs::permissions(arquivo, fs::perms::none);
    std::string s;
    EXPECT_EQ(roda("paises", &s, teste::comoninguem()), 0) << s;
    EXPECT_NE(s.find("Arquivo ilegível (sem permissão de leitura): " + arquivo), std::string::npos) << s;
    fs::permissions(arquivo, fs::perms::owner_read | fs::perms::owner_write);

    // Removes read permission for group and others on the folder but keeps execute. The other user
    // can then enter the folder but not list it, which must exit 1 with that reason rather than
    // report an empty folder.
    fs::permissions(teams, fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    for (const char* args : {"paises", "novo", "mundo", "partida C29_1 C29_2"}) {
        EXPECT_EQ(roda(args, &s, teste::comoninguem()), 1) << args << ": " << s;
        EXPECT_NE(s.find("Pasta de times ilegível (sem permissão de leitura): " + teams), std::string::npos) << args << ": " << s;
        EXPECT_EQ(s.find("Nenhum arquivo"), std::string::npos) << args << ": " << s;
    }
    // Restores read permission so later runs can list the folder again.
    fs::permissions(teams, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
}

TEST_F(CliRobusta, TabelasAlinhadasPorCaractereEComSingular) {
    std::string s;
    ASSERT_EQ(roda("paises", &s), 0) << s;
    const auto ls = linhas(s);
    ASSERT_GE(ls.size(), 4u) << s;
    // Header and every country: the count starts in the same column.
    const size_t col = coluna(ls[0], ls[0].find("Clubes completos"));
    for (size_t i = 1; i + 1 < ls.size(); ++i)
        EXPECT_EQ(coluna(ls[i], ls[i].find_first_of("0123456789", 5)), col) << ls[i];
    // 45 + 22 = 67 club files over two countries, both in plural.
    EXPECT_EQ(ls.back(), "2 países oferecidos, 67 arquivos de clubes");

    ASSERT_EQ(roda("mundo --paises 3,29 --formato 20 --sem-selecoes", &s), 0) << s;
    // The accented name lines up with the plain one, and one division is written in the singular.
    EXPECT_NE(s.find("  Alemão                   22 clubes,   1 divisão\n"), std::string::npos) << s;
    EXPECT_NE(s.find("  Brasileiro               45 clubes,   2 divisões\n"), std::string::npos) << s;
}

}  // namespace
}  // namespace q12
