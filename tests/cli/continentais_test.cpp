/*
 * Runs the command-line program for three seasons with both South American continental cups, a
 * fixed seed and the default world. It cuts the output into season texts and pulls out each
 * competition's indented block, then counts lines by prefix. The checks cover the groups, the
 * bracket rounds, the champion, the Recopa lines, the top-scorer lines and the JSON output. A
 * second run with the same seed must name the same champions.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "comum/fixture.h"

namespace q12 {
namespace {

// Extra args go before --pasta. A nonzero exit fails the test and prints the captured output.
std::string joga(const std::string& args) {
    std::string s;
    EXPECT_EQ(teste::executa(std::string(QUADRELA_CLI) + " jogar --temporadas 3 --libertadores --sulamericana --semente 11 " +
                                 args + " --pasta " + teste::mundopadrao(),
                             &s),
              0)
        << s;
    return s;
}

// Each piece runs from one "=== Temporada" header to just before the next one, and the last piece
// runs to the end. Any text before the first header is dropped.
std::vector<std::string> temporadas(const std::string& s) {
    std::vector<std::string> v;
    for (size_t a = s.find("=== Temporada"); a != std::string::npos;) {
        const size_t b = s.find("=== Temporada", a + 1);
        v.push_back(s.substr(a, b == std::string::npos ? std::string::npos : b - a));
        a = b;
    }
    return v;
}

// The lines of one edition's block in a season's text.
std::vector<std::string> bloco(const std::string& temporada, const std::string& nome) {
    // The block opens after a line equal to two spaces plus the name. It ends at the first line
    // not indented by four spaces, and that four-space indent is removed from each kept line.
    // Because of the break, only the first matching block is returned.
    std::vector<std::string> v;
    std::istringstream in(temporada);
    std::string l;
    bool dentro = false;
    while (std::getline(in, l)) {
        if (l == "  " + nome) {
            dentro = true;
            continue;
        }
        if (dentro && l.rfind("    ", 0) != 0) break;
        if (dentro) v.push_back(l.substr(4));
    }
    return v;
}

size_t comeca(const std::vector<std::string>& v, const std::string& p) {
    size_t n = 0;
    // rfind(p, 0) == 0 is a prefix test, so this counts lines starting with p.
    for (const auto& l : v) n += l.rfind(p, 0) == 0;
    return n;
}

// Three seasons headless: from the second on, every edition prints its
// groups, its whole bracket and its champion; the same seed gives the same
// champions; the Recopa comes in the third season.
TEST(CliContinentais, EdicoesCompletasEReproduziveis) {
    const std::string a = joga("");
    const auto t = temporadas(a);
    ASSERT_EQ(t.size(), 3u) << a;
    // The first season has no Libertadores block at all.
    EXPECT_EQ(t[0].find("Taça Libertadores\n"), std::string::npos);  // none in the first season
    std::string campeoes;
    // Only seasons 1 and 2 (indexes) are checked, the ones that hold editions.
    for (size_t k = 1; k < 3; ++k)
        for (const char* nome : {"Taça Libertadores", "Liga dos Campeões", "Copa Sul-Americana", "Liga Europa da UEFA"}) {
            SCOPED_TRACE(std::to_string(k) + " " + nome);
            const auto b = bloco(t[k], nome);
            ASSERT_FALSE(b.empty()) << t[k];
            // Each edition has 8 groups, then 8, 4, 2 and 1 ties; only the Copa Sul-Americana adds
            // 16 first-phase lines.
            EXPECT_EQ(comeca(b, "Grupo "), 8u);
            const bool primeirafase = std::string(nome) == "Copa Sul-Americana";
            EXPECT_EQ(comeca(b, "1ª Fase: "), primeirafase ? 16u : 0u);
            EXPECT_EQ(comeca(b, "Oitavas de final: "), 8u);
            EXPECT_EQ(comeca(b, "Quartas de final: "), 4u);
            EXPECT_EQ(comeca(b, "Semi-final: "), 2u);
            ASSERT_EQ(comeca(b, "Final: "), 1u);
            for (const auto& l : b) EXPECT_EQ(l.find(" - "), std::string::npos) << l;  // no empty place
            ASSERT_EQ(b.back().rfind("Campeão: ", 0), 0u);
            // The champion is whatever follows "Campeão: " on the block's last line.
            const std::string campeao = b.back().substr(std::string("Campeão: ").size());
            EXPECT_NE(campeao, "-");
            // The champion is one of the finalists.
            for (const auto& l : b)
                if (l.rfind("Final: ", 0) == 0) {
                    EXPECT_NE(l.find(campeao), std::string::npos) << l;
                }
            // Champion lines are gathered in order so the second run can be compared with them.
            campeoes += b.back() + "\n";
        }
    // The Club World Cup already appears in the second season; the Recopas appear only in the
    // third.
    EXPECT_NE(t[1].find("Mundial Interclubes: "), std::string::npos);
    EXPECT_EQ(t[1].find("Recopa"), std::string::npos);
    EXPECT_NE(t[2].find("Recopa Sul-Americana: "), std::string::npos);
    EXPECT_NE(t[2].find("Recopa Europeia: "), std::string::npos);
    // Every continental final, the Recopa and the Club World Cup name their
    // top scorer in the season-end summary.
    for (size_t k = 1; k < 3; ++k) {
        std::istringstream in(t[k]);
        size_t linhas = 0;
        for (std::string l; std::getline(in, l);)
            for (const char* nome : {"Mundial Interclubes: ", "Taça Libertadores: ", "Liga Campeões: ", "Copa Sul-Americana: ",
                                     "Liga Europa da UEFA: ", "Recopa Sul-Americana: ", "Recopa Europeia: "})
                if (l.rfind(std::string("  ") + nome, 0) == 0) {
                    ++linhas;
                    EXPECT_EQ(l.find("artilheiro: -"), std::string::npos) << l;
                    EXPECT_NE(l.find(" gol"), std::string::npos) << l;
                }
        // The third season has seven lines instead of five because of the two Recopa lines.
        EXPECT_EQ(linhas, k == 1 ? 5u : 7u) << t[k];
    }

    // A second run with the same arguments and seed. Empty blocks from the first season add
    // nothing, so the string lines up with campeoes, which was built from seasons 1 and 2 only.
    std::string b;
    for (const auto& x : temporadas(joga("")))
        for (const char* nome : {"Taça Libertadores", "Liga dos Campeões", "Copa Sul-Americana", "Liga Europa da UEFA"}) {
            const auto l = bloco(x, nome);
            if (!l.empty()) b += l.back() + "\n";
        }
    EXPECT_EQ(b, campeoes);

    const std::string j = joga("--json");
    size_t edicoes = 0;
    // Counts non-empty "continentais" lists, one for each season that held editions.
    for (size_t p = j.find("\"continentais\": [{"); p != std::string::npos; p = j.find("\"continentais\": [{", p + 1))
        ++edicoes;
    EXPECT_EQ(edicoes, 2u) << j;
    for (const char* campo : {"\"nome\": \"Liga Europa da UEFA\", \"grupos\": [[\"", "\"fase\": \"Final\"", "\"campeao\": \""})
        EXPECT_NE(j.find(campo), std::string::npos) << campo;
    // No bracket slot in the JSON is left without a club.
    EXPECT_EQ(j.find("\"clube1\": null"), std::string::npos);
}

}  // namespace
}  // namespace q12
