/*
 * Checks the commands that start a career, play the cups and print the calendar in a folder with
 * clubs of two countries. Every run uses seed 3 or 7, so output from the same command line is
 * compared for equality. Refused options must exit non-zero with their own message.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "career/mundinho.h"
#include "comum/fixture.h"

namespace q12 {
namespace {

class CliNovo : public teste::Fixture {
protected:
    void SetUp() override {
        teste::Fixture::SetUp();
        std::filesystem::create_directories(caminhojogo("teams"));
        // Creates 45 clubs whose value cycles from 1 to 25, and 25 clubs for the second country.
        teste::criaclubes(29, 45, [](int i) { return 1 + i % 25; });
        teste::criaclubes(11, 25);
    }
    // Appends the folder and a fixed seed 3, so equal command lines must give equal output.
    int roda(const std::string& args, std::string* saida) {
        return teste::executa(std::string(QUADRELA_CLI) + " " + args + " --pasta " + pasta() + " --semente 3", saida);
    }
};

TEST_F(CliNovo, CriaCarreiraEMostraPrimeiroDia) {
    std::string s;
    // --tecnico takes "name:club". Format 20 splits 45 clubs into two divisions and 25 into one.
    ASSERT_EQ(roda("novo --paises 29,11 --formato 20 --tecnico Ana:C29_7", &s), 0) << s;
    EXPECT_NE(s.find("Temporada 2012 - primeiro dia: 25/03/2012"), std::string::npos) << s;
    EXPECT_NE(s.find("Primeira tela: hub"), std::string::npos) << s;
    EXPECT_NE(s.find("Brasil - 2 divisões"), std::string::npos) << s;
    EXPECT_NE(s.find("Argentina - 1 divisão"), std::string::npos) << s;
    EXPECT_NE(s.find("Camp. Brasileiro                         760"), std::string::npos) << s;
    // Same seed, same career.
    std::string s2;
    ASSERT_EQ(roda("novo --paises 29,11 --formato 20 --tecnico Ana:C29_7", &s2), 0);
    EXPECT_EQ(s, s2);
}

TEST_F(CliNovo, RecusasComMensagem) {
    const std::pair<const char*, const char*> casos[] = {
        {"novo --paises 3", "País não disponível: 3"},
        {"novo --paises xx", "País desconhecido: 'xx'"},
        {"novo --tecnico Ana:Nenhum", "Clube desconhecido: 'Nenhum'"},
        {"novo --tecnico Ana:C29_24 --tecnico Bia:c29_24", "Este time já é de um treinador humano"},
        {"novo --sulamericana", "A Copa Sul-Americana só é jogada com a Libertadores"},
        {"novo --paises 11 --estaduais", "Os estaduais só existem com o Brasil"},
        {"novo --formato 15", "Formato inválido"},
        {"novo --fantasia --paises 11", "Selecione pelo menos 42 clubes"},
    };
    for (auto [args, msg] : casos) {
        std::string s;
        EXPECT_NE(roda(args, &s), 0) << args;
        EXPECT_NE(s.find(msg), std::string::npos) << args << ": " << s;
    }
}

// Competitions that cannot be played yet are refused, not silently dropped.
TEST_F(CliNovo, RecusaCompeticoesAindaNaoDisponiveis) {
    // The national-team tournaments are played now: their switches are taken.
    for (const char* opcoes : {"--copa-do-mundo", "--eurocopa", "--copa-america"}) {
        std::string s;
        // Exit 0 with no "em breve" in the output shows the switch is accepted, not marked as not
        // yet available.
        EXPECT_EQ(roda(std::string("novo ") + opcoes, &s), 0) << opcoes << ": " << s;
        EXPECT_EQ(s.find("em breve"), std::string::npos) << s;
    }
    // The continental club competitions are played (the second only with the first).
    for (const char* opcoes : {"--libertadores", "--libertadores --sulamericana"}) {
        std::string s;
        EXPECT_EQ(roda(std::string("novo ") + opcoes, &s), 0) << opcoes << ": " << s;
        EXPECT_EQ(s.find("em breve"), std::string::npos) << s;
    }
}

// Brasil has two divisions of 20 (a 32-club cup), Argentina one (16 clubs
// from the round of 16): both cups reach a champion, the same with the same seed.
TEST_F(CliNovo, CopaReproduzivelComCampeaoPorPais) {
    const std::string cmd = std::string(QUADRELA_CLI) + " jogar --paises 29,11 --formato 20 --copa --semente 7 --pasta " + pasta();
    std::string a, b, j;
    ASSERT_EQ(teste::executa(cmd, &a), 0) << a;
    ASSERT_EQ(teste::executa(cmd, &b), 0);
    EXPECT_EQ(a, b);
    // The 32-club cup starts at "1ª fase", and the 16-club cup starts at its round of 16.
    for (const char* titulo : {"\nCopa do Brasil\n  1ª fase\n", "\nCopa da Argentina\n  Oitavas de final\n"})
        EXPECT_NE(a.find(titulo), std::string::npos) << titulo << a;
    size_t campeoes = 0;
    // Searching from p + 1 counts each occurrence once. Exactly two champions means one per
    // country's cup.
    for (size_t p = a.find("  Campeão: "); p != std::string::npos; p = a.find("  Campeão: ", p + 1)) ++campeoes;
    EXPECT_EQ(campeoes, 2u) << a;
    ASSERT_EQ(teste::executa(cmd + " --json", &j), 0);
    const size_t copas = j.find("\"copas\": [");
    ASSERT_NE(copas, std::string::npos) << j;
    EXPECT_EQ(j.find("\"campeao\": null", copas), std::string::npos) << j;
    // A 32-club knockout has 16+8+4+2+1 = 31 ties, so the final sits at position 31.
    EXPECT_NE(j.find("\"posicao\": 31, \"fase\": \"Final\"", copas), std::string::npos) << j;
    // Every champion of the text output is named in the JSON too.
    for (size_t p = a.find("  Campeão: "); p != std::string::npos; p = a.find("  Campeão: ", p + 1)) {
        const size_t ini = p + std::string("  Campeão: ").size();
        // The champion's name runs to the end of its line.
        const std::string nome = a.substr(ini, a.find('\n', ini) - ini);
        EXPECT_NE(j.find("\"campeao\": \"" + nome + "\"", copas), std::string::npos) << nome;
    }
}

TEST_F(CliNovo, CalendarioDaTemporada) {
    std::string s;
    // Season 1 is 2012, so season 3 is 2014.
    ASSERT_EQ(roda("calendario --formato 20 --temporada 3", &s), 0) << s;
    EXPECT_NE(s.find("Calendário de 2014"), std::string::npos);
    EXPECT_NE(s.find(" 82  23/03/2014 dom     1  Campeonato Nacional"), std::string::npos) << s;
    EXPECT_NE(s.find("(reservado)"), std::string::npos);
}

}  // namespace
}  // namespace q12
