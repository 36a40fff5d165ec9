/*
 * Plays three seasons of the default world with seed 9 and checks the manager changes reported at
 * each season end. The run with --verificar must print no failure. The text and JSON runs must
 * list the same changes in the same order, and the JSON must have one list per season.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "comum/fixture.h"

namespace q12 {
namespace {

std::string jogatecnicos(const std::string& args) {
    std::string s;
    EXPECT_EQ(teste::executa(std::string(QUADRELA_CLI) + " jogar --paises 195 --semente 9 --pasta " +
                                 teste::mundopadrao() + " --temporadas 3 " + args,
                             &s),
              0)
        << s;
    return s;
}

// Each season's manager changes: the text counts and lists them, the JSON
// carries the same ones, and the career check holds after every season end.
TEST(CliTecnicos, MudancasPorTemporada) {
    const std::string texto = jogatecnicos("--verificar");
    EXPECT_EQ(texto.find("falha"), std::string::npos) << texto;
    const std::string json = jogatecnicos("--json");
    const std::set<std::string> motivos = {"Troca de técnicos", "Crise financeira", "Maus resultados",
                                           "Torcida descontente", "Demitido!", "Se demitiu", "Assumiu o time"};
    // Text: "Técnicos: N mudanças" and N lines "club: sai X, entra Y (reason)".
    std::vector<std::string> dotexto;
    const std::regex cab("Técnicos: (\\d+) mudanças\n");
    // Captures club, outgoing manager, incoming manager and reason. The reason may not contain
    // parentheses.
    const std::regex linha("  ([^\n:]+): sai ([^\n]+), entra ([^\n]+) \\(([^\n()]+)\\)\n");
    for (auto it = std::sregex_iterator(texto.begin(), texto.end(), cab); it != std::sregex_iterator(); ++it) {
        // `resto` starts right after the header, where its N lines must follow.
        std::string resto = texto.substr(static_cast<size_t>(it->position() + it->length()));
        for (int k = 0, n = std::stoi((*it)[1].str()); k < n; ++k) {
            std::smatch m;
            // match_continuous anchors each match at the start of `resto`, so the N lines must
            // come one after another with nothing between them.
            ASSERT_TRUE(std::regex_search(resto, m, linha, std::regex_constants::match_continuous)) << resto.substr(0, 200);
            EXPECT_TRUE(motivos.count(m[4].str())) << m[4];
            // A change always brings in a different manager from the one leaving.
            EXPECT_NE(m[2].str(), m[3].str());
            dotexto.push_back(m[1].str() + "|" + m[2].str() + "|" + m[3].str() + "|" + m[4].str());
            resto = m.suffix();
        }
    }
    std::vector<std::string> dojson;
    const std::regex item("\\{\"clube\": \"([^\"]+)\", \"sai\": \"([^\"]+)\", \"entra\": \"([^\"]+)\", \"motivo\": \"([^\"]+)\"\\}");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), item); it != std::sregex_iterator(); ++it)
        dojson.push_back((*it)[1].str() + "|" + (*it)[2].str() + "|" + (*it)[3].str() + "|" + (*it)[4].str());
    EXPECT_FALSE(dotexto.empty());
    // Comparing the vectors checks order as well as content, item by item against the text.
    EXPECT_EQ(dotexto, dojson);
    size_t temporadas = 0;
    // Each season contributes one "tecnicos" array, so three seasons give three.
    for (size_t p = json.find("\"tecnicos\": ["); p != std::string::npos; p = json.find("\"tecnicos\": [", p + 1)) ++temporadas;
    EXPECT_EQ(temporadas, 3u);
}

}  // namespace
}  // namespace q12
