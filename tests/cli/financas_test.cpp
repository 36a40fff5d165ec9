#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "comum/fixture.h"

namespace q12 {
namespace {

std::string jogar(const std::string& args) {
    std::string s;
    EXPECT_EQ(teste::executa(std::string(QUADRELA_CLI) + " jogar --paises 195 --semente 5 --pasta " +
                                 teste::mundopadrao() + " " + args,
                             &s),
              0)
        << s;
    return s;
}

// Every played club's ledger: the text lists them all, and in the JSON each
// club's balance is its entries minus its payments.
TEST(CliFinancas, LivroDeCadaClube) {
    const std::string texto = jogar("--dias 6 --financas");
    const size_t ini = texto.find("Finanças dos clubes:");
    ASSERT_NE(ini, std::string::npos) << texto;
    const std::string json = jogar("--dias 6 --json");
    const std::regex linha(
        "\\{\"clube\": \"([^\"]+)\", \"caixa\": (-?\\d+), \"ingressos\": (\\d+), \"vendajogadores\": (\\d+), "
        "\"premios\": (\\d+), \"emprestimobanco\": (\\d+), \"patrocinio\": (\\d+), \"comprajogadores\": (\\d+), "
        "\"estadio\": (\\d+), \"salarios\": (\\d+), \"juros\": (\\d+), \"multarescisao\": (\\d+), \"diversos\": "
        "(\\d+), \"salariosemanal\": (\\d+), \"saldo\": (-?\\d+)\\}");
    int clubes = 0, comrenda = 0;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), linha); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        auto v = [&](int k) { return std::stoll(m[k].str()); };
        const long long entradas = v(3) + v(4) + v(5) + v(6) + v(7);
        const long long saidas = v(8) + v(9) + v(10) + v(11) + v(12) + v(13);
        EXPECT_EQ(v(15), entradas - saidas) << m[1];
        EXPECT_GT(v(2), 0) << m[1];
        comrenda += v(3) > 0;
        ++clubes;
        EXPECT_NE(texto.find(m[1].str(), ini), std::string::npos) << m[1];
    }
    EXPECT_EQ(clubes, 24);
    EXPECT_GE(comrenda, 18);  // three match days: nearly every league club has played at home
}

}  // namespace
}  // namespace q12
