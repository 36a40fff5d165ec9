/*
 * Exercises the club (.q12) and national-team (.s11) readers, writers and folder scan against
 * files in the fixture's private folder. Files are written through the writers or as raw bytes, so
 * truncated, padded, mis-marked and unreadable files can be fed to leclube, varrecabecalhos and
 * caminhobandeira. Each test relies on Fixture::SetUp for a fresh folder, with teams/selecoes made
 * on top.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "comum/fixture.h"
#include "data/ajudantes.h"
#include "data/arquivos.h"
#include "data/construtor.h"
#include "data/enums.h"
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
        // create_directories also makes teams, which tests write into before any scan.
        fs::create_directories(teams() + "/selecoes");
    }
    // Writes bytes unchanged, bypassing gravaclube so that header fields the writer would
    // recompute can be set by hand.
    void gravabrutos(const std::string& caminho, const std::vector<uint8_t>& b) {
        std::ofstream f(caminho, std::ios::binary);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
};

TEST_F(Arquivos, ClubeIdaEVoltaByteAByte) {
    arquivoclube_ a = clubeteste(29, "Serrano");
    // A value in an extra slot must survive the round trip byte for byte.
    a.elenco.extra[3] = 77;
    ASSERT_TRUE(gravaclube(teams() + "/serrano.q12", a));
    EXPECT_EQ(fs::file_size(teams() + "/serrano.q12"), 1321u);
    arquivoclube_ b;
    ASSERT_EQ(leclube(teams() + "/serrano.q12", b), Leitura::ok);
    EXPECT_EQ(b.cab.completo, 1);
    EXPECT_EQ(b.cab.marcador, 12);
    EXPECT_EQ(b.elenco.extra[3], 77);
    // The writer sets completo, so the original is aligned with it before the encodings are
    // compared.
    a.cab.completo = 1;
    EXPECT_EQ(codificaclube(a), codificaclube(b));
}

TEST_F(Arquivos, GravadorCalculaCompletoENivel) {
    struct Caso { int jogadores; int nivel; int completo; int nivelgravado; };
    // 11 players = keeper + 10 outfield: one short of complete.
    const Caso casos[] = {{12, 25, 1, 25}, {11, 26, 0, 10}, {25, 0, 1, 0}, {0, 200, 0, 10}};
    for (const auto& c : casos) {
        arquivoclube_ a = clubeteste(29, "X", c.nivel, c.jogadores);
        // Stores the opposite of the expected flag, so a writer that kept the caller's value would
        // fail.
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
    // Moving the only keeper to an outfield position leaves 20 players but no goalkeeper.
    a.elenco.posicao[0] = 2;
    EXPECT_FALSE(clubecompleto(a.elenco));
}

TEST_F(Arquivos, VagaComMarcadorNaoEJogador) {
    str_<35> s;
    // A trailing 0xF8 byte makes the slot a placeholder even though it holds a name.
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
    // Lengths run from empty, through one byte short of the full 1321-byte file, to well past it.
    for (size_t n : {size_t{0}, size_t{3}, size_t{50}, size_t{191}, size_t{700}, size_t{1320}, size_t{5000}}) {
        std::vector<uint8_t> b(bytes.begin(), bytes.begin() + static_cast<long>(std::min(n, bytes.size())));
        // Bytes past the real data are filled with 0xEE, so the padding differs from zero.
        b.resize(n, 0xEE);
        gravabrutos(teams() + "/c.q12", b);
        arquivoclube_ a;
        ASSERT_EQ(leclube(teams() + "/c.q12", a), Leitura::ok) << n;
        // The marker is byte 6, so files under 7 bytes lack it, and the reader zero-fills rather
        // than failing.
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
    // A directory named like a club file is a read error, distinct from ausente.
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
    // The builder never set njogadores; the writer counts the 23 filled slots.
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
    // Byte 4 holds the country, 5 the completo flag and 6 the marker. Marker 13 instead of 12
    // makes this no club header.
    marcador[4 + 1] = 1;
    marcador[4 + 2] = 13;
    gravabrutos(teams() + "/marc.q12", marcador);
    auto foradafaixa = codificaclube(clubeteste(11, "Fora"));
    // The flag and marker are correct here, so only the range check on country 230 can reject it.
    foradafaixa[4] = 230;
    foradafaixa[4 + 1] = 1;
    foradafaixa[4 + 2] = 12;
    gravabrutos(teams() + "/fora.q12", foradafaixa);
    gravabrutos(teams() + "/vazio.q12", {});
    varrecabecalhos();
    const Varredura& v = varredura();
    EXPECT_TRUE(v.pastaexiste);
    // 48 is 21 + 22 good clubs plus five bad files: every .q12 file gets an entry, but only valid
    // ones count in completos.
    EXPECT_EQ(v.cabecalhos.size(), 48u);
    EXPECT_EQ(v.arquivos.size(), 48u);
    EXPECT_EQ(v.completos[11], 21);
    EXPECT_EQ(v.completos[195], 22);
    // 21 usable clubs is one short, so only country 195 is offered.
    EXPECT_EQ(paisesoferecidos(), std::vector<int>{195});
    // The full file name is kept beside the header, which only holds 25 characters.
    for (size_t i = 0; i < v.arquivos.size(); ++i)
        EXPECT_EQ(v.cabecalhos[i].arquivo.view(), v.arquivos[i].substr(0, std::min<size_t>(25, v.arquivos[i].size() - 4)));
}

TEST_F(Arquivos, VarreduraSemPasta) {
    // With teams removed, the scan must report the folder as missing rather than empty.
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

TEST_F(Arquivos, GravadoresNuncaEscrevemAtravesDeUmLink) {
    // A link planted at the name a careless writer would pick for its temporary file.
    const std::string vitima = pasta() + "/vitima";
    std::ofstream(vitima) << "intacta";
    // The links sit at name plus ".tmp".
    fs::create_symlink(vitima, teams() + "/a.q12.tmp");
    fs::create_symlink(vitima, teams() + "/selecoes/29.s11.tmp");
    ASSERT_TRUE(gravaclube(teams() + "/a.q12", clubeteste(29, "Alfa")));
    ASSERT_TRUE(gravaselecao(teams() + "/selecoes/29.s11", selecaoteste(29)));
    std::ifstream f(vitima);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "intacta");
    arquivoclube_ a;
    ASSERT_EQ(leclube(teams() + "/a.q12", a), Leitura::ok);
    EXPECT_EQ(a.cab.nome.view(), "Alfa");
    // Only the links and the two files: no temporary file is left behind.
    int n = 0;
    for (auto& e : fs::recursive_directory_iterator(teams())) n += !e.is_directory();
    // Four entries: the two links and the two written files.
    EXPECT_EQ(n, 4);
}

TEST_F(Arquivos, VarreduraSoOfereceElencosQueJogam) {
    // A header that says complete is only believed when its squad really is.
    struct Caso {
        const char* nome;
        std::function<std::vector<uint8_t>()> bytes;
    };
    auto comflag = [](arquivoclube_ a) {
        auto b = codificaclube(a);
        // Forces the complete flag on a squad that is not complete, so the scan must check the
        // squad itself.
        b[4 + 1] = 1;
        return b;
    };
    const Caso casos[] = {
        {"empty squad", [&] { return comflag(clubeteste(11, "Vazio", 10, 0)); }},
        {"five players", [&] { return comflag(clubeteste(11, "Cinco", 10, 5)); }},
        {"cut after the header", [&] {
             auto b = comflag(clubeteste(11, "Cortado"));
             // 192 bytes keeps the header and drops the players.
             b.resize(192);
             return b;
         }},
        {"cut inside the squad", [&] {
             auto b = comflag(clubeteste(11, "Meio"));
             b.resize(196 + 36 * 6);
             return b;
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fs::remove_all(teams());
        fs::create_directories(teams());
        for (int i = 0; i < 21; ++i)
            ASSERT_TRUE(gravaclube(teams() + "/ar" + std::to_string(i) + ".q12", clubeteste(11, "Ar" + std::to_string(i))));
        gravabrutos(teams() + "/quebrado.q12", c.bytes());
        varrecabecalhos();
        // The broken file must not raise the count to 22, which would offer country 11.
        EXPECT_EQ(varredura().completos[11], 21);
        EXPECT_TRUE(paisesoferecidos().empty());
    }
    // 202 is the custom championship's code, never a country to offer.
    for (int i = 0; i < 22; ++i)
        ASSERT_TRUE(gravaclube(teams() + "/x" + std::to_string(i) + ".q12", clubeteste(kPersonalizado, "X" + std::to_string(i))));
    varrecabecalhos();
    // Complete clubs under kPersonalizado are not counted, so 22 of them still offer nothing.
    EXPECT_EQ(varredura().completos[kPersonalizado], 0);
    EXPECT_TRUE(paisesoferecidos().empty());
}

TEST_F(Arquivos, VarreduraContaArquivosEPastaIlegiveis) {
    for (const char* n : {"a", "b", "c"}) ASSERT_TRUE(gravaclube(teams() + "/" + n + ".q12", clubeteste(29, n)));
    // The whole folder goes to 65534 first, so the unprivileged scan can still read a.q12 and
    // c.q12.
    teste::doaaninguem(pasta());
    // Only b.q12 loses its permissions, so exactly one unreadable file is expected while the other
    // two still count.
    fs::permissions(teams() + "/b.q12", fs::perms::none);
    {
        teste::ComoNinguem n;
        varrecabecalhos();
    }
    ASSERT_EQ(varredura().ilegiveis.size(), 1u);
    EXPECT_EQ(varredura().ilegiveis[0].arquivo, "b.q12");
    EXPECT_EQ(motivoleitura(varredura().ilegiveis[0].codigo), "sem permissão de leitura");
    EXPECT_EQ(varredura().erropasta, 0);
    EXPECT_EQ(varredura().completos[29], 2);

    // Execute-only: the scan sees that the folder exists but cannot list it, so no files are
    // found.
    fs::permissions(teams(), fs::perms::owner_exec);
    {
        teste::ComoNinguem n;
        varrecabecalhos();
    }
    EXPECT_TRUE(varredura().pastaexiste);
    EXPECT_EQ(motivoleitura(varredura().erropasta), "sem permissão de leitura");
    EXPECT_TRUE(varredura().arquivos.empty());
    // Restores permissions so that TearDown's remove_all can delete the folder.
    fs::permissions(teams(), fs::perms::owner_all);
}

TEST_F(Arquivos, BandeiraPeloNomeDaFiguraDaSelecao) {
    const std::string sel = teams() + "/selecoes";
    auto selecao = [&](const std::string& arquivo, int pais, const std::string& figura, uint8_t marcador = kMarcadorSelecao) {
        auto b = codificaselecao([&] {
            arquivoselecao_ a = selecaoteste(pais);
            a.reg.escudo.set(figura);
            return a;
        }());
        // Overwrites the marker inside the encoded record, past a 4-byte prefix.
        b[4 + offsetof(registroselecao_, marcador)] = marcador;
        gravabrutos(sel + "/" + arquivo, b);
    };
    // The image files are only placeholders; the tests compare returned paths.
    auto figura = [&](const std::string& nome) { gravabrutos(sel + "/" + nome, {0x89, 'P', 'N', 'G'}); };
    selecao("29.s11", 29, "brasil");
    selecao("11.s11", 11, "argentina");
    selecao("3.s11", 3, "alemanha");
    selecao("154.s11", 154, "portugal", 10);  // not a national-team record
    // Country 29 has two records here, and 29.s11 with "brasil" is the one that wins.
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
    // Deleting 29.s11 changes nothing until a rescan, so the results come from what the last scan
    // read.
    EXPECT_EQ(caminhobandeira(29), sel + "/brasil.png");
    varrecabecalhos();
    // After the rescan 9.s11 is the only record for 29, so its "outro" figure is used.
    EXPECT_EQ(caminhobandeira(29), sel + "/outro.png");
}

}  // namespace
}  // namespace q12
