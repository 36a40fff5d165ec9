#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "comum/fixture.h"

namespace q12 {
namespace {

std::string jogar(const std::string& args, int semente = 5) {
    std::string s;
    EXPECT_EQ(teste::executa(std::string(QUADRELA_CLI) + " jogar --paises 195 --semente " + std::to_string(semente) +
                                 " --pasta " + teste::mundopadrao() + " " + args,
                             &s),
              0)
        << s;
    return s;
}

const std::regex kLinhaLivro(
    "\\{\"clube\": \"([^\"]+)\", \"jogado\": (true|false), \"caixa\": (-?\\d+), \"ingressos\": (\\d+), "
    "\"vendajogadores\": (\\d+), \"premios\": (\\d+), \"emprestimobanco\": (\\d+), \"patrocinio\": (\\d+), "
    "\"comprajogadores\": (\\d+), \"estadio\": (\\d+), \"salarios\": (\\d+), \"juros\": (\\d+), "
    "\"multarescisao\": (\\d+), \"diversos\": (\\d+), \"acertotecnico\": (-?\\d+), \"salariosemanal\": (\\d+), "
    "\"saldo\": (-?\\d+), \"humano\": (true|false)\\}");
const std::regex kTransferencia(
    "\\{\"jogador\": \"[^\"]*\", \"data\": \"[^\"]*\", \"de\": \"([^\"]*)\", \"para\": \"([^\"]*)\", \"valor\": (\\d+)\\}");

// Every played club's ledger: the text lists them all, and in the JSON each
// club's balance is its entries minus its payments.
TEST(CliFinancas, LivroDeCadaClube) {
    const std::string texto = jogar("--dias 6 --financas");
    const size_t ini = texto.find("Finanças dos clubes:");
    ASSERT_NE(ini, std::string::npos) << texto;
    const std::string json = jogar("--dias 6 --json");
    int clubes = 0, comrenda = 0;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), kLinhaLivro); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        auto v = [&](int k) { return std::stoll(m[k].str()); };
        const long long entradas = v(4) + v(5) + v(6) + v(7) + v(8);
        const long long saidas = v(9) + v(10) + v(11) + v(12) + v(13) + v(14);
        EXPECT_EQ(v(17), entradas - saidas) << m[1];
        EXPECT_NE(texto.find(m[1].str(), ini), std::string::npos) << m[1];
        if (m[2] != "true") continue;
        // Computer clubs buy in the daily market whatever their cash; one
        // that bought nobody is still in credit after a week.
        if (v(9) == 0) EXPECT_GT(v(3), 0) << m[1];
        comrenda += v(4) > 0;
        ++clubes;
    }
    EXPECT_EQ(clubes, 24);
    EXPECT_GE(comrenda, 18);  // three match days: nearly every league club has played at home
}

// The extra clubs trade with the played ones, so they are listed too once
// their money moved: then the clubs' sales and purchases are the same money,
// but for a human's player sold to the computer, which the buying club does
// not pay; and no event books "Diversos". The ledgers mark the human's club
// at the end: this seed keeps him at one club and sells one of his players
// to the computer.
TEST(CliFinancas, VendasECompras) {
    const std::string json = jogar("--dias 40 --json", 6);
    int jogados = 0, outros = 0;
    long long vendas = 0, compras = 0;
    std::set<std::string> humanos;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), kLinhaLivro); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        auto v = [&](int k) { return std::stoll(m[k].str()); };
        EXPECT_EQ(v(14), 0) << m[1];
        vendas += v(5);
        compras += v(9);
        if (m[18] == "true") humanos.insert(m[1]);
        if (m[2] == "true") {
            ++jogados;
        } else {
            EXPECT_NE(v(4) + v(5) + v(6) + v(7) + v(8) + v(9) + v(10) + v(11) + v(12) + v(13) + v(15), 0) << m[1];
            ++outros;
        }
    }
    EXPECT_EQ(jogados, 24);
    EXPECT_GT(outros, 0);
    EXPECT_GT(vendas, 0);
    long long naopagas = 0;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), kTransferencia); it != std::sregex_iterator(); ++it)
        if (humanos.count((*it)[1]) && !humanos.count((*it)[2])) naopagas += std::stoll((*it)[3].str());
    EXPECT_EQ(humanos.size(), 1u);
    EXPECT_GT(naopagas, 0);
    EXPECT_EQ(vendas - naopagas, compras);
}

}  // namespace
}  // namespace q12
