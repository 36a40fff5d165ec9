/*
 * Plays two seasons over the default world, saves them, and reads them back with the historia
 * command. The JSON ranking and one club's text record are checked for consistent totals. Unknown
 * clubs, missing save files and a missing club argument must fail with their own codes. Each test
 * writes its save file into its own fixture folder.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "comum/fixture.h"

namespace q12 {
namespace {

class CliHistoria : public teste::Fixture {
protected:
    // The "2>&1" merges error output into the capture so refused commands' messages can be
    // searched. `esperado` is the required exit code.
    std::string cli(const std::string& args, int esperado = 0) {
        std::string s;
        EXPECT_EQ(teste::executa(std::string(QUADRELA_CLI) + " " + args + " --pasta " + teste::mundopadrao() + " 2>&1", &s),
                  esperado)
            << s;
        return s;
    }
    std::string salvo() const { return pasta() + "/h.s12"; }
};

// Two seasons saved, then read back: the champion's titles, one record row
// per season and competition whose league points add up to its all-time
// counter, and rankings in their order.
TEST_F(CliHistoria, TitulosRetrospectoContadoresERankings) {
    cli("jogar --paises 195 --copa --temporadas 2 --semente 5 --salvar " + salvo());
    const std::string json = cli("historia " + salvo() + " 0 --json");
    // The placing ranking: totals are the sum of the columns, descending.
    const std::regex linha("\\{\"clube\": \"([^\"]+)\", \"pontos\": \\[(\\d+), (\\d+), (\\d+), (\\d+), (\\d+), (\\d+)\\], \"total\": (\\d+)\\}");
    std::vector<std::string> clubes;
    // Starts at 2^40, above any total, so the first row always passes the descending check.
    long anterior = 1L << 40;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), linha); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        long soma = 0;
        // Groups 2 to 7 are the six placing columns, and group 8 is the printed total.
        for (int k = 2; k <= 7; ++k) soma += std::stol(m[k].str());
        EXPECT_EQ(std::stol(m[8].str()), soma) << m[1];
        EXPECT_LE(std::stol(m[8].str()), anterior);
        anterior = std::stol(m[8].str());
        clubes.push_back(m[1].str());
    }
    ASSERT_EQ(clubes.size(), 24u);
    EXPECT_NE(json.find("\"pontoscorridos\": [{"), std::string::npos);
    EXPECT_NE(json.find("\"reputacao\": [{"), std::string::npos);

    const std::string primeiro = clubes[0];
    // The name is quoted because club names may contain spaces.
    const std::string texto = cli("historia " + salvo() + " '" + primeiro + "'");
    // rfind with position 0 only matches at the start, so this checks that the output begins with
    // the club's name line.
    EXPECT_EQ(texto.rfind(primeiro + "\n", 0), 0u) << texto;
    EXPECT_NE(texto.find("Títulos:\n  "), std::string::npos);
    EXPECT_EQ(texto.find("(galeria de troféus vazia)"), std::string::npos) << texto;
    // League rows of both seasons: 3 points a win and 1 a draw add up to the
    // club's all-time league points.
    const std::regex liga("\\n  (2012|2013)  Camp\\. Uruguaio\\S*[^\\n]*?lugar\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)");
    int anos = 0, pontos = 0;
    for (auto it = std::sregex_iterator(texto.begin(), texto.end(), liga); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        const int j = std::stoi(m[2].str()), v = std::stoi(m[3].str()), e = std::stoi(m[4].str()), d = std::stoi(m[5].str());
        EXPECT_EQ(j, v + e + d);
        EXPECT_EQ(j, 18);
        pontos += 3 * v + e;
        ++anos;
    }
    EXPECT_EQ(anos, 2) << texto;
    // The lambda lets the match be const. If nothing matches, r stays empty and the ASSERT stops
    // the test.
    const std::smatch m = [&] {
        std::smatch r;
        std::regex_search(texto, r, std::regex("Campeonato Nacional\\s+(\\d+)/(\\d+)/(\\d+) - (\\d+)"));
        return r;
    }();
    ASSERT_FALSE(m.empty()) << texto;
    // The first number after "Campeonato Nacional" is the all-time league points, which must equal
    // the two seasons' sum.
    EXPECT_EQ(std::stoi(m[1].str()), pontos);
}

// Runtime failures (unknown club, unreadable save) exit 1, while a missing club argument is a
// usage error, exit 2.
TEST_F(CliHistoria, ClubeOuArquivoDesconhecido) {
    cli("jogar --paises 195 --dias 3 --semente 5 --salvar " + salvo());
    EXPECT_NE(cli("historia " + salvo() + " 'Clube Que Nao Existe'", 1).find("Clube desconhecido"), std::string::npos);
    EXPECT_NE(cli("historia " + pasta() + "/nada.s12 0", 1).find("Erro ao carregar o arquivo"), std::string::npos);
    EXPECT_NE(cli("historia " + salvo(), 2).find("Use: historia"), std::string::npos);
}

}  // namespace
}  // namespace q12
