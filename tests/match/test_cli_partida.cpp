#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "comum/fixture.h"

namespace q12::teste {
namespace {

namespace fs = std::filesystem;

std::string doisclubes() {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(fs::path(mundopadrao()) / "teams"))
        if (e.path().extension() == ".q12") v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v.size() < 2 ? "" : v[0] + " " + v[1];
}

TEST(CliPartida, MesmaSementeMesmoJogoEPlacarBate) {
    const std::string clubes = doisclubes();
    ASSERT_FALSE(clubes.empty());
    const std::string cmd = std::string(QUADRELA_CLI) + " partida " + clubes + " --lances --semente 9 --pasta " + mundopadrao();
    std::string a, b;
    ASSERT_EQ(executa(cmd, &a), 0) << a;
    ASSERT_EQ(executa(cmd, &b), 0);
    EXPECT_EQ(a, b);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(a, m, std::regex(R"( (\d+) x (\d+) )")));
    const int gols = std::stoi(m[1]) + std::stoi(m[2]);
    int eventos = 0;
    for (size_t p = a.find("Gol: "); p != std::string::npos; p = a.find("Gol: ", p + 1)) ++eventos;
    EXPECT_EQ(gols, eventos);
    EXPECT_NE(a.find("Finalizações"), std::string::npos);
}

TEST(CliPartida, ErrosClaros) {
    std::string s;
    EXPECT_EQ(executa(std::string(QUADRELA_CLI) + " partida SoUm --pasta " + mundopadrao(), &s), 2);
    EXPECT_EQ(executa(std::string(QUADRELA_CLI) + " partida Ninguem Outro --pasta " + mundopadrao(), &s), 1);
    EXPECT_NE(s.find("Clube não encontrado"), std::string::npos);
}

TEST(CliPartida, MotorMostraMedias) {
    std::string s;
    ASSERT_EQ(executa(std::string(QUADRELA_CLI) + " motor --partidas 200 --semente 4 --pasta " + mundopadrao(), &s), 0) << s;
    for (const char* t : {"Gols por partida", "Vitórias do mandante", "Empates", "Cartões amarelos", "Contusões"})
        EXPECT_NE(s.find(t), std::string::npos) << t;
}

}  // namespace
}  // namespace q12::teste
