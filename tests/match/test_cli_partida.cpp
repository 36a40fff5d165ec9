/*
 * Runs the command-line program as a child process through executa, always against the default
 * world folder, and checks only its printed text: two runs of one match with the same seed agree
 * and the score matches the goal lines, bad club arguments give distinct exit codes, the engine
 * mode prints its averages, the match report lists 22 rated finishers, and a JSON career run
 * carries the round team and a short award list. The doisclubes helper supplies the club pair that
 * the match tests share.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "comum/fixture.h"

namespace q12::teste {
namespace {

namespace fs = std::filesystem;

// Lists the .q12 files of the teams folder and sorts the names, so the same two clubs are picked
// on every run whatever order the directory yields; fewer than two files give an empty string,
// which the callers assert against.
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
    // A fixed seed must give byte-identical output, events included.
    EXPECT_EQ(a, b);
    std::smatch m;
    // Takes the first " N x M " in the output as the score: " 2 x 1 " gives 3, which then needs
    // exactly three "Gol: " lines.
    ASSERT_TRUE(std::regex_search(a, m, std::regex(R"( (\d+) x (\d+) )")));
    const int gols = std::stoi(m[1]) + std::stoi(m[2]);
    int eventos = 0;
    // Starting the next search at p + 1 steps past each hit, so every occurrence is counted once.
    for (size_t p = a.find("Gol: "); p != std::string::npos; p = a.find("Gol: ", p + 1)) ++eventos;
    EXPECT_EQ(gols, eventos);
    EXPECT_NE(a.find("Finalizações"), std::string::npos);
}

TEST(CliPartida, ErrosClaros) {
    std::string s;
    // A single club name must end with exit code 2; two unknown names with exit code 1 and a
    // message naming the problem.
    EXPECT_EQ(executa(std::string(QUADRELA_CLI) + " partida SoUm --pasta " + mundopadrao(), &s), 2);
    EXPECT_EQ(executa(std::string(QUADRELA_CLI) + " partida Ninguem Outro --pasta " + mundopadrao(), &s), 1);
    EXPECT_NE(s.find("Clube não encontrado"), std::string::npos);
}

TEST(CliPartida, MotorMostraMedias) {
    std::string s;
    // 200 matches with seed 4; only the presence of each label is checked, not the figures.
    ASSERT_EQ(executa(std::string(QUADRELA_CLI) + " motor --partidas 200 --semente 4 --pasta " + mundopadrao(), &s), 0) << s;
    for (const char* t : {"Gols por partida", "Vitórias do mandante", "Empates", "Cartões amarelos", "Contusões"})
        EXPECT_NE(s.find(t), std::string::npos) << t;
}

TEST(CliPartida, SumulaComNotasDosDoisLados) {
    const std::string clubes = doisclubes();
    ASSERT_FALSE(clubes.empty());
    std::string s;
    ASSERT_EQ(executa(std::string(QUADRELA_CLI) + " partida " + clubes + " --sumula --semente 3 --pasta " + mundopadrao(), &s),
              0)
        << s;
    // Counting starts at the report header so lines printed before it can't be mistaken for
    // line-up rows.
    const size_t ini = s.find("Súmula: ");
    ASSERT_NE(ini, std::string::npos) << s;
    // Each line-up line ends in a rating (0..10) or "s/n"; 22 finishers, one per place.
    std::regex linha(R"(\n  [GLZMA] +.+ +(s/n|\d+\.\d)(?: \(contundido\))?(?=\n|$))");
    int finalistas = 0;
    for (auto it = std::sregex_iterator(s.begin() + static_cast<long>(ini), s.end(), linha); it != std::sregex_iterator(); ++it) {
        ++finalistas;
        if ((*it)[1] != "s/n") {
            const double n = std::stod((*it)[1]);
            EXPECT_GE(n, 0.0);
            EXPECT_LE(n, 10.0);
        }
    }
    // One row per finisher: eleven per side on the two sides of the match.
    EXPECT_EQ(finalistas, 22) << s;
    EXPECT_NE(s.find("Roubadas bola", ini), std::string::npos);
}

TEST(CliJogar, JsonTrazTimeDaRodadaEBolaDeOuro) {
    std::string s;
    ASSERT_EQ(executa(std::string(QUADRELA_CLI) + " jogar --dias 6 --json --semente 5 --pasta " + mundopadrao(), &s), 0) << s;
    // The award list is searched only after the round team, and its entries are counted by their
    // "media" keys.
    const size_t t = s.find("\"timedarodada\": {\"rodada\": ");
    ASSERT_NE(t, std::string::npos) << s.substr(0, 2000);
    const size_t b = s.find("\"boladeouro\": [", t);
    ASSERT_NE(b, std::string::npos);
    // Counting stops at the first ']' after the list opens, which bounds the award list; the test
    // expects between 1 and 10 entries there.
    const size_t fim = s.find(']', b);
    int jogadores = 0;
    for (size_t p = s.find("\"media\": ", b); p != std::string::npos && p < fim; p = s.find("\"media\": ", p + 1)) ++jogadores;
    EXPECT_GT(jogadores, 0);
    EXPECT_LE(jogadores, 10);
}

}  // namespace
}  // namespace q12::teste
