#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "comum/fixture.h"
#include "data/ajudantes.h"
#include "data/arquivos.h"
#include "data/construtor.h"
#include "data/estado.h"

namespace q12 {
namespace {

using teste::clubeteste;
using teste::selecaoteste;
namespace fs = std::filesystem;

class Arquivos : public teste::Fixture {
protected:
    std::string teams() { return pasta() + "/teams"; }
    void SetUp() override {
        Fixture::SetUp();
        fs::create_directories(teams() + "/selecoes");
    }
    void gravabrutos(const std::string& caminho, const std::vector<uint8_t>& b) {
        std::ofstream f(caminho, std::ios::binary);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
};

TEST_F(Arquivos, ClubeIdaEVoltaByteAByte) {
    arquivoclube_ a = clubeteste(29, "Serrano");
    a.elenco.extra[3] = 77;
    ASSERT_TRUE(gravaclube(teams() + "/serrano.q12", a));
    EXPECT_EQ(fs::file_size(teams() + "/serrano.q12"), 1321u);
    arquivoclube_ b;
    ASSERT_EQ(leclube(teams() + "/serrano.q12", b), Leitura::ok);
    EXPECT_EQ(b.cab.completo, 1);
    EXPECT_EQ(b.cab.marcador, 12);
    EXPECT_EQ(b.elenco.extra[3], 77);
    a.cab.completo = 1;
    EXPECT_EQ(codificaclube(a), codificaclube(b));
}

TEST_F(Arquivos, GravadorCalculaCompletoENivel) {
    struct Caso { int jogadores; int nivel; int completo; int nivelgravado; };
    // 11 players = keeper + 10 outfield: one short of complete.
    const Caso casos[] = {{12, 25, 1, 25}, {11, 26, 0, 10}, {25, 0, 1, 0}, {0, 200, 0, 10}};
    for (const auto& c : casos) {
        arquivoclube_ a = clubeteste(29, "X", c.nivel, c.jogadores);
        a.cab.completo = 1 - static_cast<uint8_t>(c.completo);  // the writer decides, not the caller
        ASSERT_TRUE(gravaclube(teams() + "/x.q12", a));
        arquivoclube_ b;
        ASSERT_EQ(leclube(teams() + "/x.q12", b), Leitura::ok);
        EXPECT_EQ(b.cab.completo, c.completo) << c.jogadores;
        EXPECT_EQ(b.cab.nivel, c.nivelgravado) << c.nivel;
    }
}

TEST_F(Arquivos, SemGoleiroNaoECompleto) {
    arquivoclube_ a = clubeteste(29, "X", 10, 20);
    a.elenco.posicao[0] = 2;
    EXPECT_FALSE(clubecompleto(a.elenco));
}

TEST_F(Arquivos, VagaComMarcadorNaoEJogador) {
    str_<35> s;
    s.set(std::string("nome") + '\xF8');
    EXPECT_TRUE(vagavazia(s));
    s.set("nome");
    EXPECT_FALSE(vagavazia(s));
    s.set("");
    EXPECT_TRUE(vagavazia(s));
    // Placeholders never count towards completeness.
    arquivoclube_ a = clubeteste(29, "X", 10, 12);
    a.elenco.nome[5].set(std::string("nome") + '\xF8');
    EXPECT_FALSE(clubecompleto(a.elenco));
}

TEST_F(Arquivos, ArquivosCurtosLongosEAusentes) {
    const auto bytes = codificaclube(clubeteste(29, "Curto"));
    for (size_t n : {size_t{0}, size_t{3}, size_t{50}, size_t{191}, size_t{700}, size_t{1320}, size_t{5000}}) {
        std::vector<uint8_t> b(bytes.begin(), bytes.begin() + static_cast<long>(std::min(n, bytes.size())));
        b.resize(n, 0xEE);
        gravabrutos(teams() + "/c.q12", b);
        arquivoclube_ a;
        ASSERT_EQ(leclube(teams() + "/c.q12", a), Leitura::ok) << n;
        if (n < 7) {
            EXPECT_EQ(a.cab.marcador, 0) << n;  // missing bytes read as zero
        }
        if (n >= 1321) {
            EXPECT_EQ(codificaclube(a), bytes);  // extra bytes ignored
        }
    }
    arquivoclube_ a;
    EXPECT_EQ(leclube(teams() + "/naoexiste.q12", a), Leitura::ausente);
    fs::create_directory(teams() + "/pasta.q12");
    EXPECT_EQ(leclube(teams() + "/pasta.q12", a), Leitura::erro);
}

TEST_F(Arquivos, SelecaoIdaEVolta) {
    arquivoselecao_ a = selecaoteste(11);
    a.reg.lado[4] = 1;
    a.reg.reputacao = 4;
    ASSERT_TRUE(gravaselecao(teams() + "/selecoes/11.s11", a));
    EXPECT_EQ(fs::file_size(teams() + "/selecoes/11.s11"), 1752u);
    arquivoselecao_ b;
    ASSERT_EQ(leselecao(teams() + "/selecoes/11.s11", b), Leitura::ok);
    EXPECT_EQ(b.reg.marcador, 11);
    EXPECT_EQ(b.reg.njogadores, 23);
    EXPECT_EQ(b.reg.completo, 1);
    EXPECT_EQ(b.reg.lado[4], 1);
    EXPECT_EQ(b.reg.reputacao, 4);
    EXPECT_EQ(codificaselecao(b).size(), 1752u);
}

TEST_F(Arquivos, VarreduraOfereceComVinteEDoisClubes) {
    // Country 11 with 21 usable clubs is not offered; 195 with 22 is.
    for (int i = 0; i < 21; ++i) ASSERT_TRUE(gravaclube(teams() + "/ar" + std::to_string(i) + ".q12", clubeteste(11, "Ar" + std::to_string(i))));
    for (int i = 0; i < 22; ++i) ASSERT_TRUE(gravaclube(teams() + "/uy" + std::to_string(i) + ".q12", clubeteste(195, "Uy" + std::to_string(i))));
    // Headers that must never count: incomplete, wrong marker, no name, country out of range.
    gravaclube(teams() + "/inc.q12", clubeteste(11, "Inc", 10, 5));
    auto semnome = clubeteste(11, "");
    gravaclube(teams() + "/semnome.q12", semnome);
    auto marcador = codificaclube(clubeteste(11, "Marc"));
    marcador[4 + 1] = 1;
    marcador[4 + 2] = 13;
    gravabrutos(teams() + "/marc.q12", marcador);
    auto foradafaixa = codificaclube(clubeteste(11, "Fora"));
    foradafaixa[4] = 230;
    foradafaixa[4 + 1] = 1;
    foradafaixa[4 + 2] = 12;
    gravabrutos(teams() + "/fora.q12", foradafaixa);
    gravabrutos(teams() + "/vazio.q12", {});
    varrecabecalhos();
    const Varredura& v = varredura();
    EXPECT_TRUE(v.pastaexiste);
    EXPECT_EQ(v.cabecalhos.size(), 48u);
    EXPECT_EQ(v.arquivos.size(), 48u);
    EXPECT_EQ(v.completos[11], 21);
    EXPECT_EQ(v.completos[195], 22);
    EXPECT_EQ(paisesoferecidos(), std::vector<int>{195});
    // The full file name is kept beside the header, which only holds 25 characters.
    for (size_t i = 0; i < v.arquivos.size(); ++i)
        EXPECT_EQ(v.cabecalhos[i].arquivo.view(), v.arquivos[i].substr(0, std::min<size_t>(25, v.arquivos[i].size() - 4)));
}

TEST_F(Arquivos, VarreduraSemPasta) {
    fs::remove_all(teams());
    varrecabecalhos();
    EXPECT_FALSE(varredura().pastaexiste);
    EXPECT_TRUE(paisesoferecidos().empty());
}

TEST_F(Arquivos, NomesLongosDeArquivo) {
    const std::string longo = "um_nome_de_arquivo_bem_comprido_demais_para_o_campo";
    ASSERT_TRUE(gravaclube(teams() + "/" + longo + ".q12", clubeteste(29, "Longo")));
    varrecabecalhos();
    ASSERT_EQ(varredura().arquivos.size(), 1u);
    EXPECT_EQ(varredura().arquivos[0], longo + ".q12");
    EXPECT_EQ(varredura().cabecalhos[0].arquivo.view(), longo.substr(0, 25));
}

TEST_F(Arquivos, BandeiraPeloNomeDaFiguraDaSelecao) {
    const std::string sel = teams() + "/selecoes";
    auto selecao = [&](const std::string& arquivo, int pais, const std::string& figura, uint8_t marcador = kMarcadorSelecao) {
        auto b = codificaselecao([&] {
            arquivoselecao_ a = selecaoteste(pais);
            a.reg.escudo.set(figura);
            return a;
        }());
        b[4 + offsetof(registroselecao_, marcador)] = marcador;
        gravabrutos(sel + "/" + arquivo, b);
    };
    auto figura = [&](const std::string& nome) { gravabrutos(sel + "/" + nome, {0x89, 'P', 'N', 'G'}); };
    selecao("29.s11", 29, "brasil");
    selecao("11.s11", 11, "argentina");
    selecao("3.s11", 3, "alemanha");
    selecao("154.s11", 154, "portugal", 10);  // not a national-team record
    selecao("9.s11", 29, "outro");           // a second file for a country: the first one read wins
    figura("brasil.png");
    figura("brasil.gif");
    figura("argentina.gif");
    figura("outro.png");
    figura("portugal.png");
    figura("29.png");  // named after the country code, as the lists used to look for
    figura("3.png");
    struct Caso { int pais; std::string esperado; };
    const Caso casos[] = {
        {29, sel + "/brasil.png"}, {11, sel + "/argentina.gif"}, {3, ""}, {154, ""}, {60, ""}, {-1, ""}, {203, ""},
    };
    for (const auto& c : casos) EXPECT_EQ(caminhobandeira(c.pais), c.esperado) << c.pais;

    // The files are read once: a list asking for every row reads nothing more,
    // and a new scan sees the folder as it is now.
    fs::remove(sel + "/29.s11");
    EXPECT_EQ(caminhobandeira(29), sel + "/brasil.png");
    varrecabecalhos();
    EXPECT_EQ(caminhobandeira(29), sel + "/outro.png");
}

}  // namespace
}  // namespace q12
