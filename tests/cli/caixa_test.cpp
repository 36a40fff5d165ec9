#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "comum/fixture.h"

namespace q12 {
namespace {

std::string jogacaixa(const std::string& args) {
    std::string s;
    EXPECT_EQ(teste::executa(std::string(QUADRELA_CLI) + " jogar --paises 29 --tecnico 'Ana:Lagoa Bonita' --semente 5 --pasta " +
                                 teste::mundopadrao() + " --copa --estaduais --temporadas 3 --caixa " + args,
                             &s),
              0)
        << s;
    return s;
}

// Three seasons of a human club tell their story through the inbox: the
// kinds of message the season's events call for appear, the text and the
// JSON carry the same messages, and the same seed gives the same ones.
TEST(CliCaixa, TemporadasContamAHistoriaPelaCaixa) {
    const std::string json = jogacaixa("--json");
    EXPECT_EQ(jogacaixa("--json"), json);
    const std::regex item("\\{\"data\": \"(\\d\\d/\\d\\d/\\d{4})\", \"remetente\": \"([^\"]+)\", \"assunto\": \"([^\"]*)\", "
                          "\"corpo\": \"([^\"]*)\", \"texto\": (\\d+)\\}");
    std::map<std::string, int> tipos;
    int n = 0;
    auto tipo = [](int t) -> std::string {
        if (t == 73 || t == 1) return "boas-vindas";
        if (t >= 2 && t <= 17) return "expulsao";
        if (t >= 22 && t <= 24) return "noticia";
        if (t >= 25 && t <= 45) return "contusao";
        if (t >= 46 && t <= 48) return "goleada";
        if (t == 53 || t == 54) return "semjogar";
        if (t == 57 || t == 58) return "briga";
        if (t == 59 || t == 60) return "torcida";
        if (t == 71 || t == 72) return "contrato";
        return "outro";
    };
    for (auto it = std::sregex_iterator(json.begin(), json.end(), item); it != std::sregex_iterator(); ++it) {
        ++n;
        const std::smatch& m = *it;
        EXPECT_FALSE(m[2].str().empty());
        EXPECT_FALSE(m[3].str().empty());
        EXPECT_FALSE(m[4].str().empty());
        tipos[tipo(std::stoi(m[5].str()))] += 1;
    }
    for (const char* t : {"boas-vindas", "expulsao", "noticia", "contusao", "semjogar", "contrato"})
        EXPECT_GT(tipos[t], 0) << t;
    EXPECT_EQ(tipos["outro"], 0);
    // The text prints one line per message: date | sender | subject | body.
    const std::string texto = jogacaixa("");
    const std::regex linha("\n  \\d\\d/\\d\\d/\\d{4} \\| [^|\n]+ \\| [^|\n]+ \\| [^\n]+");
    EXPECT_EQ(std::distance(std::sregex_iterator(texto.begin(), texto.end(), linha), std::sregex_iterator()), n);
    EXPECT_NE(texto.find("Caixa de emails - Lagoa Bonita: "), std::string::npos);
}

}  // namespace
}  // namespace q12
