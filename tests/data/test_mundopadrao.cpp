/*
 * Checks the default world as a whole: every club and national-team file must come back byte for
 * byte through read, encode and write, a career with every offered country must load with
 * consistent clubs, managers and squads, and the command-line tool must succeed on good arguments
 * and fail on bad ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "comum/fixture.h"
#include "data/arquivos.h"
#include "data/estado.h"
#include "career/mundo.h"

namespace q12 {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened yields an empty vector, which then fails the size or equality
// checks.
std::vector<uint8_t> bytesde(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class MundoPadrao : public teste::Fixture {};

TEST_F(MundoPadrao, CadaArquivoIdaEVoltaByteAByte) {
    const std::string teams = teste::mundopadrao() + "/teams";
    auto clubes = listaarquivos(teams, ".q12");
    ASSERT_GT(clubes.size(), 400u);
    for (const auto& nome : clubes) {
        auto original = bytesde(teams + "/" + nome);
        // Every default club file has this exact size, so a short or padded file is caught before
        // decoding.
        ASSERT_EQ(original.size(), 1321u) << nome;
        arquivoclube_ a;
        ASSERT_EQ(leclube(teams + "/" + nome, a), Leitura::ok);
        // The encoded bytes and the written file are compared separately, which tells an encoding
        // fault from a writing fault.
        ASSERT_EQ(codificaclube(a), original) << nome;
        ASSERT_TRUE(gravaclube(pasta() + "/x.q12", a));
        ASSERT_EQ(bytesde(pasta() + "/x.q12"), original) << nome;
    }
    auto selecoes = listaarquivos(teams + "/selecoes", ".s11");
    ASSERT_GE(selecoes.size(), 60u);
    for (const auto& nome : selecoes) {
        auto original = bytesde(teams + "/selecoes/" + nome);
        arquivoselecao_ a;
        ASSERT_EQ(leselecao(teams + "/selecoes/" + nome, a), Leitura::ok);
        ASSERT_TRUE(gravaselecao(pasta() + "/x.s11", a));
        ASSERT_EQ(bytesde(pasta() + "/x.s11"), original) << nome;
    }
}

TEST_F(MundoPadrao, CarregaTodosOsPaisesESelecoes) {
    poepastajogo(teste::mundopadrao());
    varrecabecalhos();
    auto ofer = paisesoferecidos();
    ASSERT_GE(ofer.size(), 10u);
    selecionapaises(ofer, 2);
    Carreira& c = carreira();
    c.estado.copamundo = 1;
    ASSERT_TRUE(carregamundo());
    EXPECT_GE(c.selecoes.size(), 60u);
    // reais counts clubs from files plus extras; the national teams come after them, as the size
    // check confirms.
    const int reais = c.estado.nclubes + c.estado.nextras;
    EXPECT_EQ(static_cast<int>(c.clubes.size()), reais + static_cast<int>(c.selecoes.size()));
    // Every club's manager points back at it, and squads are counted.
    for (int i = 0; i < reais; ++i) {
        const clube_& cl = c.clubes[static_cast<size_t>(i)];
        ASSERT_EQ(c.tecnicos[static_cast<size_t>(cl.tecnico)].clube, i);
        EXPECT_GE(cl.njogadores, 12) << i;
        EXPECT_GT(cl.capitao, 0);
    }
    int soma = 0;
    for (const auto& cl : c.clubes) soma += cl.njogadores;
    // The squad counts add up to every player but the dummy at index 0.
    EXPECT_EQ(soma, static_cast<int>(c.jogadores.size()) - 1);
}

TEST_F(MundoPadrao, LinhaDeComando) {
    std::string saida;
    // QUADRELA_CLI is a macro defined outside this file; executa returns the exit status and fills
    // saida with the output.
    const std::string cli = QUADRELA_CLI;
    EXPECT_EQ(teste::executa(cli + " paises --pasta " + teste::mundopadrao(), &saida), 0) << saida;
    EXPECT_NE(saida.find("Brasileiro"), std::string::npos);
    EXPECT_EQ(teste::executa(cli + " mundo --paises 29,11 --pasta " + teste::mundopadrao(), &saida), 0) << saida;
    EXPECT_NE(saida.find("Jogadores:"), std::string::npos);
    // Bad input: a missing folder, an unknown country, a malformed seed.
    EXPECT_NE(teste::executa(cli + " paises --pasta " + pasta() + "/nada", &saida), 0);
    EXPECT_NE(saida.find("não encontrada"), std::string::npos);
    EXPECT_NE(teste::executa(cli + " mundo --paises 29,999 --pasta " + teste::mundopadrao(), &saida), 0);
    EXPECT_NE(teste::executa(cli + " mundo --semente abc --pasta " + teste::mundopadrao(), &saida), 0);
    EXPECT_NE(teste::executa(cli + " naoexiste", &saida), 0);
}

}  // namespace
}  // namespace q12
