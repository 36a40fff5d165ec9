/*
 * Plays the state championships headless over a folder where four states get clubs, and checks the
 * champions section of the output. Each run uses seed 7, so the text and JSON sections must come
 * out identical on a second run. One state is given too few clubs, and the test expects no
 * championship for it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "career/mundinho.h"
#include "comum/fixture.h"

namespace q12 {
namespace {

class CliEstaduais : public teste::Fixture {
protected:
    void SetUp() override {
        teste::Fixture::SetUp();
        std::filesystem::create_directories(caminhojogo("teams"));
        // The second argument is the club count, and the trailing string is the group's state tag.
        // The lambda gives each club a value that falls with its index.
        teste::criaclubes(29, 14, [](int i) { return 25 - i; }, 25, "sp");
        teste::criaclubes(29, 12, [](int i) { return 20 - i; }, 4, "ba");
        teste::criaclubes(29, 6, [](int i) { return 15 - i; }, 18, "rj");
        teste::criaclubes(29, 4, [](int i) { return 10 - i; }, 10, "mg");  // too few clubs
    }
    // Every run is expected to exit 0. The output is returned even on failure, so the caller's
    // checks print it.
    std::string joga(const std::string& args) {
        std::string s;
        EXPECT_EQ(teste::executa(std::string(QUADRELA_CLI) + " jogar --estaduais --semente 7 " + args + " --pasta " +
                                     pasta(),
                                 &s),
                  0)
            << s;
        return s;
    }
    // Returns the text from the first `de` up to, but not including, the next `ate` after it. If
    // `ate` is absent it runs to the end, and if `de` is absent it returns "". For example,
    // "xAByCz" with "AB" and "C" gives "ABy".
    static std::string trecho(const std::string& s, const std::string& de, const std::string& ate) {
        const size_t a = s.find(de);
        if (a == std::string::npos) return "";
        const size_t b = s.find(ate, a);
        return s.substr(a, b == std::string::npos ? std::string::npos : b - a);
    }
};

// The state championships played headless: each state's champion, runner-up
// and top scorer, the same twice from the same seed, in text and in JSON.
TEST_F(CliEstaduais, MesmosCampeoesComAMesmaSemente) {
    const std::string a = joga("");
    // The text section runs up to the first blank line after its title.
    const std::string campeoes = trecho(a, "Campeões Estaduais", "\n\n");
    ASSERT_FALSE(campeoes.empty()) << a;
    for (const char* nome : {"Camp. Paulista: ", "Camp. Baiano: ", "Camp. Carioca: "})
        EXPECT_NE(campeoes.find(nome), std::string::npos) << nome << "\n" << campeoes;
    EXPECT_EQ(campeoes.find("Mineiro"), std::string::npos) << campeoes;
    EXPECT_NE(campeoes.find(" - vice: "), std::string::npos);
    EXPECT_NE(campeoes.find(" - artilheiro: "), std::string::npos);
    EXPECT_EQ(trecho(joga(""), "Campeões Estaduais", "\n\n"), campeoes);

    const std::string j = joga("--json");
    // The JSON slice relies on the "paises" key coming after "estaduais".
    const std::string estaduais = trecho(j, "\"estaduais\"", "\"paises\"");
    ASSERT_FALSE(estaduais.empty()) << j;
    for (const char* campo : {"\"estado\": \"SP\"", "\"estado\": \"BA\"", "\"estado\": \"RJ\"", "\"campeao\"", "\"vice\"",
                              "\"artilheiro\": {\"jogador\""})
        EXPECT_NE(estaduais.find(campo), std::string::npos) << campo << "\n" << estaduais;
    EXPECT_EQ(trecho(joga("--json"), "\"estaduais\"", "\"paises\""), estaduais);
}

}  // namespace
}  // namespace q12
