/*
 * Tests carregamundo, which builds the career's clubs, players, managers and national teams from
 * club files under teams/ and squad files under teams/selecoes. The Mundo fixture writes each club
 * file with gravaclube and pushes a matching clube_ and file name into the career, doing the setup
 * step's work, so a test calls escolhe before carregamundo. Each test then reads the loaded
 * career, and some also read the helpers that query it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "comum/fixture.h"
#include "data/ajudantes.h"
#include "data/arquivos.h"
#include "data/construtor.h"
#include "data/datas.h"
#include "data/enums.h"
#include "data/estado.h"
#include "career/mundo.h"

namespace q12 {
namespace {

using teste::clubeteste;
using teste::selecaoteste;
namespace fs = std::filesystem;

class Mundo : public teste::Fixture {
protected:
    // Creates the national-team folder up front, so the scan in carregamundo finds it even in
    // tests that add no national-team files.
    void SetUp() override {
        Fixture::SetUp();
        fs::create_directories(pasta() + "/teams/selecoes");
    }
    // Puts clubs straight into the world as the setup would, one per file.
    void escolhe(const std::vector<std::pair<std::string, arquivoclube_>>& clubes, int divisao = 1) {
        Carreira& c = carreira();
        // c.clubes and c.arquivos grow together, so club i is read from arquivos[i]; only name,
        // country and division are set here, and the rest is left to the loader.
        for (const auto& [arq, a] : clubes) {
            gravaclube(pasta() + "/teams/" + arq, a);
            clube_ cl = clubevazio();
            cl.nome = a.cab.nome;
            cl.pais = a.cab.pais;
            cl.divisao = divisao;
            c.clubes.push_back(cl);
            c.arquivos.push_back(arq);
        }
        c.estado.nclubes = static_cast<int32_t>(c.clubes.size());
        c.estado.formato = 2;
    }
    // Starts at index 1 to skip the dummy player, whose club is -1.
    int jogadoresdo(int clube) {
        int n = 0;
        for (size_t j = 1; j < carreira().jogadores.size(); ++j) n += carreira().jogadores[j].clube == clube;
        return n;
    }
};

TEST_F(Mundo, CarregaClubesJogadoresETecnicos) {
    escolhe({{"a.q12", clubeteste(29, "Alfa", 18)}, {"b.q12", clubeteste(29, "Beta", 12, 20)}});
    carreira().estado.estadual = 1;
    std::vector<int> progresso;
    // The callback records each progress value the loader reports; two clubs give exactly 20 and
    // then 30.
    ASSERT_TRUE(carregamundo([&](int p) { progresso.push_back(p); }));
    const Carreira& c = carreira();
    EXPECT_EQ(progresso, (std::vector<int>{20, 30}));
    ASSERT_EQ(c.jogadores.size(), 1u + 18 + 20);
    EXPECT_EQ(c.jogadores[0].clube, -1);  // the dummy comes first
    // One manager per club file, then six further entries; HumanoDeslocaOTecnicoDoArquivo shows
    // displaced file managers landing in these.
    EXPECT_EQ(c.tecnicos.size(), 2u + 6);
    const clube_& a = c.clubes[0];
    EXPECT_EQ(a.nome.view(), "Alfa");
    EXPECT_EQ(a.estado, 25);
    EXPECT_EQ(a.reputacao, 2);
    EXPECT_EQ(a.corcamisa, 3);
    EXPECT_EQ(a.uniforme, 1);
    EXPECT_EQ(a.diretoria, 100);
    EXPECT_EQ(a.tecnico, 0);
    EXPECT_EQ(a.capacidades[1], 40000);
    EXPECT_EQ(a.precos[3], 80);
    // 15 000 000 with the state championships, plus 0.01..0.99.
    EXPECT_GT(a.caixa, din(15000000));
    EXPECT_LT(a.caixa, din(15000001));
    EXPECT_EQ(a.njogadores, 18);
    EXPECT_EQ(a.nposicao[0], 1);
    EXPECT_EQ(c.tecnicos[0].nome.view(), "Tecnico Alfa");
    EXPECT_EQ(c.tecnicos[0].clube, 0);
    EXPECT_EQ(c.tecnicos[0].ativo, 1);
    EXPECT_EQ(c.tecnicos[0].divisao, 1);
    // The level rule: b is the club level plus 20, a plain player gets b..b+5, and starters add
    // 8..9 and stars 7..11 on top, capped at 100. For Alfa, level 18, a starring starter lies in
    // 38+8+7 = 53 to 38+5+9+11 = 63.
    for (size_t j = 1; j < c.jogadores.size(); ++j) {
        const jogador_& p = c.jogadores[j];
        const int b = c.clubes[static_cast<size_t>(p.clube)].nivel + 20;
        const int min = b + (p.titular ? 8 : 0) + (p.estrela ? 7 : 0);
        const int max = b + 5 + (p.titular ? 9 : 0) + (p.estrela ? 11 : 0);
        EXPECT_GE(p.forca, min);
        EXPECT_LE(p.forca, std::min(max, 100));
        EXPECT_EQ(p.energia, 100);
        EXPECT_EQ(p.humor, 3);
        EXPECT_GT(p.passe, 0);
        EXPECT_GE(p.salario, din(500));
    }
    EXPECT_GT(c.financas[0].salariosemanal, 0);
    // Captain: the first starter; taker: the first starter with Fin (caract1 9).
    EXPECT_EQ(a.capitao, 1);
    EXPECT_EQ(c.jogadores[static_cast<size_t>(a.batedor)].caract1, kFin);
}

TEST_F(Mundo, ValoresDoArquivoForaDaFaixa) {
    // Damages one field in each of several squad slots, so each slot exercises one repair rule.
    arquivoclube_ a = clubeteste(29, "Ruim", 30, 20);
    a.cab.estado = 40;
    a.cab.reputacao = 9;
    a.elenco.nacionalidade[1] = 250;  // unknown country: the club's own
    a.elenco.posicao[2] = 7;          // no such position: slot skipped
    a.elenco.caract1[3] = 20;         // unknown characteristic: 0, then redrawn for outfielders
    a.elenco.caract1[4] = 0;
    a.elenco.caract2[4] = 0;
    a.elenco.lado[5] = 9;
    a.elenco.nome[6].set(std::string("nome") + '\xF8');
    a.elenco.nome[7].len = 250;       // damaged length byte
    escolhe({{"r.q12", a}});
    // The writer would clamp the level; a damaged file is written raw.
    auto bytes = codificaclube(a);
    // Puts 30 into the byte this test treats as the level, after encoding, and rewrites the file
    // that escolhe wrote, so the loader sees a value the writer would never produce.
    bytes[4 + 3] = 30;
    std::ofstream(pasta() + "/teams/r.q12", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(carregamundo());
    const Carreira& c = carreira();
    EXPECT_EQ(c.clubes[0].nivel, 9);  // above 25 loads as 9
    // Out-of-range header values get fixed replacements: state 40 loads as -1 and reputation 9 as
    // 5.
    EXPECT_EQ(c.clubes[0].estado, -1);
    EXPECT_EQ(c.clubes[0].reputacao, 5);
    EXPECT_EQ(jogadoresdo(0), 18);
    // Whatever the damage, names end at 20 bytes, sides are 0 or 1 and characteristics stay at or
    // below 13.
    for (size_t j = 1; j < c.jogadores.size(); ++j) {
        const jogador_& p = c.jogadores[j];
        EXPECT_LE(p.nome.len, 20);
        EXPECT_TRUE(p.lado == 0 || p.lado == 1);
        EXPECT_LE(p.caract1, 13);
    }
    // Slot 2 was skipped: slots 3 and 4 are players 3 and 4. Their zero
    // characteristics (20 read as 0) are drawn from 4..11.
    for (int j : {3, 4}) {
        EXPECT_GE(c.jogadores[static_cast<size_t>(j)].caract1, 4);
        EXPECT_LE(c.jogadores[static_cast<size_t>(j)].caract1, 11);
    }
    EXPECT_GE(c.jogadores[4].caract2, 4);
    EXPECT_LE(c.jogadores[4].caract2, 11);
    EXPECT_EQ(c.jogadores[5].lado, 0);
    EXPECT_EQ(c.jogadores[1].nacionalidade, 29);
}

// The spare byte of a squad slot carries a strength only when it is one
// (1..100); 0, as every old file holds, and anything above 100 leave the
// level rule (level 18, division 1: 38..52 for a plain player) in charge.
TEST_F(Mundo, ForcaDoByteExtraSoQuandoValida) {
    struct Caso {
        uint8_t extra;
        int forca;  // 0: the level rule
    };
    // One slot per case; titular and estrela are cleared so only the byte or the level rule
    // decides, and level 18 gives a plain player 38..43.
    const Caso casos[] = {{0, 0}, {1, 1}, {37, 37}, {100, 100}, {101, 0}, {255, 0}};
    arquivoclube_ a = clubeteste(29, "Extra", 18);
    for (size_t k = 0; k < std::size(casos); ++k) {
        a.elenco.extra[k] = casos[k].extra;
        a.elenco.titular[k] = 0;
        a.elenco.estrela[k] = 0;
    }
    escolhe({{"x.q12", a}});
    ASSERT_TRUE(carregamundo());
    const Carreira& c = carreira();
    for (size_t k = 0; k < std::size(casos); ++k) {
        const jogador_& p = c.jogadores[k + 1];
        SCOPED_TRACE(static_cast<int>(casos[k].extra));
        EXPECT_EQ(p.extraarquivo, casos[k].extra);  // kept as read
        if (casos[k].forca) {
            EXPECT_EQ(p.forca, casos[k].forca);
        } else {
            EXPECT_GE(p.forca, 38);
            EXPECT_LE(p.forca, 43);
        }
    }
}

// Level 0 is raised to 1, while levels above 25 drop to 9, as ValoresDoArquivoForaDaFaixa shows.
TEST_F(Mundo, NivelZeroCarregaComoUm) {
    escolhe({{"z.q12", clubeteste(29, "Zero", 0)}});
    ASSERT_TRUE(carregamundo());
    EXPECT_EQ(carreira().clubes[0].nivel, 1);
}

// Slot 0 is a goalkeeper, and unlike outfielders its zero characteristics are not redrawn from
// 4..11.
TEST_F(Mundo, GoleiroMantemCaracteristicasZero) {
    arquivoclube_ a = clubeteste(29, "Gol");
    a.elenco.caract1[0] = 0;
    a.elenco.caract2[0] = 0;
    escolhe({{"g.q12", a}});
    ASSERT_TRUE(carregamundo());
    EXPECT_EQ(carreira().jogadores[1].posicao, kGoleiro);
    EXPECT_EQ(carreira().jogadores[1].caract1, 0);
    EXPECT_EQ(carreira().jogadores[1].caract2, 0);
}

// A file removed after setup loads as a club with no players instead of failing.
TEST_F(Mundo, ArquivoSumidoDaClubeVazio) {
    escolhe({{"a.q12", clubeteste(29, "Alfa")}, {"b.q12", clubeteste(29, "Beta")}});
    fs::remove(pasta() + "/teams/b.q12");
    ASSERT_TRUE(carregamundo());
    const clube_& b = carreira().clubes[1];
    EXPECT_EQ(b.njogadores, 0);
    EXPECT_EQ(b.nome.view(), "Beta");  // the name chosen at setup stays
    EXPECT_EQ(b.capitao, -1);         // never player 0
    EXPECT_EQ(b.batedor, -1);
}

// A directory in the file's place cannot be read, and that aborts loading with an error naming the
// file, unlike the missing file above.
TEST_F(Mundo, ArquivoQueNaoAbreInterrompe) {
    escolhe({{"a.q12", clubeteste(29, "Alfa")}});
    fs::remove(pasta() + "/teams/a.q12");
    fs::create_directory(pasta() + "/teams/a.q12");
    std::string erro;
    EXPECT_FALSE(carregamundo({}, &erro));
    EXPECT_NE(erro.find("a.q12"), std::string::npos);
}

TEST_F(Mundo, HumanoDeslocaOTecnicoDoArquivo) {
    escolhe({{"a.q12", clubeteste(29, "Alfa")}, {"b.q12", clubeteste(29, "Beta")}, {"c.q12", clubeteste(29, "Gama")}});
    Carreira& c = carreira();
    c.clubes[1].humano = 1;
    c.clubes[2].humano = 1;
    // Each entry gives a human's name, nationality and chosen club index; the entry's position,
    // not the club's, fixes the human slot.
    c.humanosnovos = {{utf8_para_cp1252("João"), 11, 2}, {"Ana", 29, 1}};
    ASSERT_TRUE(carregamundo());
    // Each human slot holds the manager of the club its human chose (João, the
    // first slot, took Gama), whatever the club order; the file's managers move
    // to the spare entries in club order.
    EXPECT_EQ(c.estado.humanos[0], 2);
    EXPECT_EQ(c.estado.humanos[1], 1);
    EXPECT_EQ(c.estado.humanos[2], -1);
    EXPECT_EQ(c.tecnicos[1].nome.view(), "Ana");
    EXPECT_EQ(c.tecnicos[1].humano, 1);
    EXPECT_EQ(c.tecnicos[2].nacionalidade, 11);
    EXPECT_EQ(c.tecnicos[2].pais, 29);
    // Beta's and Gama's file managers, displaced by humans, take entries 3 and 4 with no club, and
    // entry 5 stays empty.
    EXPECT_EQ(c.tecnicos[3 + 0].nome.view(), "Tecnico Beta");
    EXPECT_EQ(c.tecnicos[3 + 0].clube, -1);
    EXPECT_EQ(c.tecnicos[3 + 1].nome.view(), "Tecnico Gama");
    EXPECT_TRUE(c.tecnicos[3 + 2].nome.vazio());
    EXPECT_EQ(c.tecnicos[0].humano, 0);
}

TEST_F(Mundo, SelecoesComJogadoresDisponiveisNoPrimeiroDia) {
    escolhe({{"a.q12", clubeteste(29, "Alfa")}});
    gravaselecao(pasta() + "/teams/selecoes/29.s11", selecaoteste(29, 21));
    gravaselecao(pasta() + "/teams/selecoes/11.s11", selecaoteste(11, 0));
    // Countries 29 and 11 get valid files, while 72's copy has its marker byte changed and must
    // not appear among the national teams.
    auto ruim = codificaselecao(selecaoteste(72));
    ruim[4 + 1688] = 10;  // wrong marker: skipped
    std::ofstream(pasta() + "/teams/selecoes/72.s11", std::ios::binary)
        .write(reinterpret_cast<const char*>(ruim.data()), static_cast<std::streamsize>(ruim.size()));
    Carreira& c = carreira();
    c.estado.copamundo = 1;
    ASSERT_TRUE(carregamundo());
    ASSERT_EQ(c.selecoes.size(), 2u);
    // Scan order: 11.s11 before 29.s11.
    EXPECT_EQ(c.selecoes[0].pais, 11);
    EXPECT_EQ(c.selecoes[1].pais, 29);
    EXPECT_EQ(c.selecoes[1].continente, 1);
    // National-team clubs follow the one real club in scan order, so country 29's team is club 2.
    const int pc = c.selecoes[1].clube;
    ASSERT_EQ(pc, 2);
    const clube_& s = c.clubes[static_cast<size_t>(pc)];
    EXPECT_EQ(s.nome.view(), "Brasil");
    EXPECT_EQ(s.estado, 1);
    // In a tournament only once a set-up enters it: never a stale flag.
    EXPECT_EQ(s.participa[kPartSelecao], 0);
    EXPECT_EQ(s.njogadores, 23);
    EXPECT_EQ(s.tecnico, -1);
    const tdata jan1 = codificadata(2012, 1, 1);
    // Each national-team player is unavailable until the first day encoded by codificadata and
    // keeps the team's country as nationality.
    for (size_t j = 1; j < c.jogadores.size(); ++j) {
        const jogador_& p = c.jogadores[j];
        if (p.clube != pc) continue;
        EXPECT_EQ(p.lesaoate, jan1);
        EXPECT_EQ(p.nacionalidade, 29);
        // Level 21 in the first season: B = 50, +3 starter.
        EXPECT_GE(p.forca, 50);
        EXPECT_LE(p.forca, 50 + 5 + 3);
    }
}

// contaclubespais counts loaded clubs per country and the load stores that count in each listed
// pais_; indicepais gives a country's index in c.paises, or -1 for one not listed even if it has
// clubs.
TEST_F(Mundo, ContaClubesEIndicePais) {
    escolhe({{"a.q12", clubeteste(29, "Alfa")}, {"b.q12", clubeteste(11, "Beta")}, {"c.q12", clubeteste(29, "Gama")}});
    pais_ p = paisvazio();
    p.pais = 29;
    carreira().paises.push_back(p);
    ASSERT_TRUE(carregamundo());
    EXPECT_EQ(contaclubespais(29), 2);
    EXPECT_EQ(contaclubespais(11), 1);
    EXPECT_EQ(carreira().paises[0].nclubespais, 2);
    EXPECT_EQ(indicepais(29), 0);
    EXPECT_EQ(indicepais(11), -1);
}

// The crest is written after loading, so the path is checked when caminhoescudo is called: it is
// built from the club's name under teams/escudos, and an absent file or an index outside the clubs
// gives an empty string.
TEST_F(Mundo, CaminhoDoEscudoSoQuandoExiste) {
    escolhe({{"a.q12", clubeteste(29, "Alfa")}, {"b.q12", clubeteste(29, "Beta")}});
    ASSERT_TRUE(carregamundo());
    fs::create_directories(pasta() + "/teams/escudos");
    std::ofstream(pasta() + "/teams/escudos/Alfa.png") << "x";
    EXPECT_EQ(caminhoescudo(0), pasta() + "/teams/escudos/Alfa.png");
    EXPECT_EQ(caminhoescudo(1), "");
    EXPECT_EQ(caminhoescudo(99), "");
    EXPECT_EQ(caminhoescudo(-1), "");
}

// A goalkeeper named kGoleiroBatedor in slot 0, loaded as player 1, becomes the taker ahead of the
// first starter with Fin.
TEST_F(Mundo, BatedorGoleiroFamosoTemPrioridade) {
    arquivoclube_ a = clubeteste(29, "Alfa");
    a.elenco.nome[0].set(kGoleiroBatedor);
    escolhe({{"a.q12", a}});
    ASSERT_TRUE(carregamundo());
    EXPECT_EQ(carreira().clubes[0].batedor, 1);
}

// With no starters the captain falls back to player 1, the first loaded, and no taker is chosen,
// so the -1 set before loading survives.
TEST_F(Mundo, SemTitularesCapitaoEOPrimeiro) {
    arquivoclube_ a = clubeteste(29, "Alfa");
    for (auto& t : a.elenco.titular) t = 0;
    escolhe({{"a.q12", a}});
    carreira().clubes[0].batedor = -1;
    ASSERT_TRUE(carregamundo());
    EXPECT_EQ(carreira().clubes[0].capitao, 1);
    EXPECT_EQ(carreira().clubes[0].batedor, -1);  // left as it was
}

}  // namespace
}  // namespace q12
