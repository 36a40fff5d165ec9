// The team editor's rules: round trips, every refused input, failed writes
// that leave the old file, and the changes a new career then finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "comum/fixture.h"
#include "data/arquivos.h"
#include "data/construtor.h"
#include "data/enums.h"
#include "data/estado.h"
#include "career/mundo.h"
#include "data/texto.h"
#include "editor/editor.h"

namespace q12 {
namespace {

namespace fs = std::filesystem;

using teste::bytesde;
using teste::conteudo;

// The write seam: counts writes, and fails the one numbered `falhaem` after half its bytes.
int escritas = 0;
// -1 never matches, because escritas counts up from 1.
int falhaem = -1;
// Installed through poeescritaarquivos in SetUp, so file writes in these tests go through it.
// Every call raises the shared counter. The call whose number equals falhaem writes half its
// bytes, sets errno to ENOSPC and returns -1, like a disk that fills up mid-file. Any other call
// passes the bytes on to write unchanged.
long escritateste(int fd, const void* dados, size_t n) {
    if (++escritas == falhaem) {
        (void)!::write(fd, dados, n / 2);
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, dados, n);
}

class EditorTimes : public teste::Fixture {
protected:
    // Counters are reset before the seam is installed. SetUp then writes three clubs and two
    // national teams through it, loads the editor, and zeroes escritas so each test counts only
    // its own writes. Alfa (Brasil, level 15) has 18 players, Beta (country 11) has the full 25,
    // and Gama (Brasil) has 12. Brasil's squad file starts with 23 players.
    void SetUp() override {
        Fixture::SetUp();
        escritas = 0;
        falhaem = -1;
        poeescritaarquivos(escritateste);
        fs::create_directories(pasta() + "/teams/selecoes");
        gravaclubeteste("alfa", kBrasil, "Alfa", 15, 18);
        gravaclubeteste("beta", 11, "Beta", 20, 25);
        gravaclubeteste("gama", kBrasil, "Gama", 20, 12);
        ASSERT_TRUE(gravaselecao(teams("selecoes/29.s11"), teste::selecaoteste(kBrasil, 20, 23)));
        ASSERT_TRUE(gravaselecao(teams("selecoes/11.s11"), teste::selecaoteste(11, 18, 28)));
        recarrega();
        escritas = 0;
    }
    void TearDown() override {
        // Removing the seam keeps the failure counter from affecting later tests.
        poeescritaarquivos(nullptr);
        Fixture::TearDown();
    }
    std::string teams(const std::string& rel) const { return pasta() + "/teams/" + rel; }
    // With the header naming its own file, as the editor keeps it.
    void gravaclubeteste(const std::string& arquivo, int pais, const std::string& nome, int nivel, int jogadores) {
        arquivoclube_ a = teste::clubeteste(pais, nome, nivel, jogadores);
        a.cab.arquivo.set(arquivo);
        ASSERT_TRUE(gravaclube(teams(arquivo + ".q12"), a));
    }
    // Needed after a test writes a file directly, so the editor's copy matches what is on disk.
    void recarrega() { ASSERT_TRUE(carregaeditor(e)); }
    int clube(const char* arquivo) const { return achaclube(e, arquivo); }
    // Builds a valid Brasil attacker aged 19. Its characteristics sit at the first and last values
    // allowed for the position, so each bad-data case can break exactly one field.
    static JogadorEditor novato(const std::string& nome = "Novato da Silva", int posicao = kAtacante) {
        JogadorEditor j;
        j.nome = nome;
        j.posicao = posicao;
        j.pais = kBrasil;
        j.idade = 19;
        j.caract1 = primeiracaract(posicao);
        j.caract2 = ultimacaract(posicao);
        return j;
    }
    Editor e;
};

// The default world replaces the fixture's teams, and the three test clubs are removed so only
// default files stay. Confirming every form unchanged must write nothing. Forcing a save of each
// club and re-applying each team's own symbol must then leave every file byte-identical.
TEST_F(EditorTimes, CadaArquivoDoMundoPadraoFicaIgualByteAByteAoSalvarNoEditor) {
    fs::copy(teste::mundopadrao() + "/teams", pasta() + "/teams",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove(teams("alfa.q12"));
    fs::remove(teams("beta.q12"));
    fs::remove(teams("gama.q12"));
    const auto antes = conteudo(pasta() + "/teams");
    recarrega();
    escritas = 0;
    ASSERT_GT(e.clubes.size(), 1000u);
    EXPECT_TRUE(e.avisos.empty());
    // An "Ok" with nothing changed writes nothing; a save writes the same bytes.
    for (int i : listaclubes(e)) ASSERT_TRUE(editaclube(e, i, ledadosclube(e, i)).ok);
    for (int p : listaselecoes(e)) ASSERT_TRUE(editaselecao(e, p, ledadosselecao(e, p)).ok);
    EXPECT_EQ(escritas, 0);
    for (int i : listaclubes(e)) ASSERT_TRUE(salvaclube(e, i).ok);
    for (int p : listaselecoes(e)) ASSERT_TRUE(poesimbolo(e, p, ledadosselecao(e, p).simbolo).ok);
    EXPECT_GT(escritas, 1000);
    const auto depois = conteudo(pasta() + "/teams");
    // The same file count after saving shows no temporary file is left beside the saved ones.
    ASSERT_EQ(antes.size(), depois.size());  // no temporary file left either
    for (const auto& [nome, bytes] : antes) EXPECT_TRUE(depois.at(nome) == bytes) << nome;
}

// Delta is a normal Brasil club at level 20. Zeta gets a header marker other than the club marker,
// so it is left out. Sorted by the country column, Beta (country 11) comes first; among the Brasil
// clubs the two at level 20 follow by name, and Alfa at level 15 comes last.
TEST_F(EditorTimes, ListaClubesPorPaisNivelENomeEAgrupaJogadoresPorPosicao) {
    ASSERT_TRUE(gravaclube(teams("delta.q12"), teste::clubeteste(kBrasil, "Delta", 20)));
    arquivoclube_ outro = teste::clubeteste(kBrasil, "Zeta", 20);
    outro.cab.marcador = 7;  // not a club header: never listed
    ASSERT_TRUE(gravaarquivo(teams("zeta.q12"), codificaclube(outro)));
    recarrega();
    auto l = listaclubes(e);
    ordenaclubes(e, l, ColunaClubes::pais);
    std::vector<std::string> nomes;
    for (int i : l) nomes.push_back(e.clubes[static_cast<size_t>(i)].dados.cab.nome.str());
    EXPECT_EQ(nomes, (std::vector<std::string>{"Beta", "Delta", "Gama", "Alfa"}));

    // Positions out of slot order come out grouped, goalkeepers first.
    const int a = clube("alfa");
    arquivoclube_ c = e.clubes[static_cast<size_t>(a)].dados;
    // Slot 5 becomes a goalkeeper with keeper characteristics. The listing must then put slot 0
    // first and slot 5 second, and no later entry may have a lower position than the one before
    // it.
    c.elenco.posicao[5] = kGoleiro;
    c.elenco.caract1[5] = c.elenco.caract2[5] = kRef;
    ASSERT_TRUE(gravaclube(teams("alfa.q12"), c));
    recarrega();
    const auto js = jogadoreslistados(e, {false, clube("alfa")});
    ASSERT_EQ(js.size(), 18u);
    EXPECT_EQ(js[0], 0);
    EXPECT_EQ(js[1], 5);
    for (size_t i = 1; i < js.size(); ++i)
        EXPECT_LE(lejogador(e, {false, clube("alfa")}, js[i - 1]).posicao, lejogador(e, {false, clube("alfa")}, js[i]).posicao);
}

// Clearing only the name frees slot 3, even though its other bytes still hold data. The listing
// skips it, the next added player fills this lowest free slot, and he is not a starter.
TEST_F(EditorTimes, VagaComNomeVazioELivreNemListadaNemPulada) {
    const int a = clube("alfa");
    arquivoclube_ c = e.clubes[static_cast<size_t>(a)].dados;
    c.elenco.nome[3].limpa();  // other bytes of the slot still hold values
    ASSERT_TRUE(gravaclube(teams("alfa.q12"), c));
    recarrega();
    const Alvo alvo{false, clube("alfa")};
    const auto js = jogadoreslistados(e, alvo);
    EXPECT_EQ(js.size(), 17u);
    EXPECT_EQ(std::count(js.begin(), js.end(), 3), 0);
    ASSERT_TRUE(adicionajogador(e, alvo, novato()).ok);
    EXPECT_EQ(lejogador(e, alvo, 3).nome, "Novato da Silva");
    EXPECT_EQ(lejogador(e, alvo, 3).titular, 0);
}

// The count word stored in the file is ignored on load. For each of -5, 0, 29 and 500, the 27
// filled slots are listed. One call-up reaches 28, the file then records 28, and the 29th is
// refused with the message.
TEST_F(EditorTimes, ContagemDeJogadoresDaSelecaoNuncaEConfiavel) {
    for (int palavra : {-5, 0, 29, 500}) {
        SCOPED_TRACE(palavra);
        arquivoselecao_ s = teste::selecaoteste(kBrasil, 20, 27);
        s.reg.njogadores = palavra;
        ASSERT_TRUE(gravaarquivo(teams("selecoes/29.s11"), codificaselecao(s)));
        recarrega();
        const Alvo sel{true, kBrasil};
        EXPECT_EQ(jogadoreslistados(e, sel).size(), 27u);
        // The 28th fits; the 29th is refused; the file counts what is there.
        ASSERT_TRUE(convoca(e, clube("alfa"), 1).ok);
        arquivoselecao_ lido;
        ASSERT_EQ(leselecao(teams("selecoes/29.s11"), lido), Leitura::ok);
        EXPECT_EQ(lido.reg.njogadores, 28);
        const Resposta r = convoca(e, clube("alfa"), 2);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.erro, "A seleção de Brasil já tem 28 jogadores");
    }
}

TEST_F(EditorTimes, LimitesDoJogadorTitularesIdadeELado) {
    // 25 listed: "Adicionar jogador" refuses, for a club and for a national team.
    const Resposta cheio = adicionajogador(e, {false, clube("beta")}, novato());
    EXPECT_EQ(cheio.erro, "Você já tem 25 jogadores no time");
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(adicionajogador(e, {true, kBrasil}, novato("Extra " + std::to_string(i))).ok);
    EXPECT_EQ(adicionajogador(e, {true, kBrasil}, novato()).erro, "Você já tem 25 jogadores no time");

    // The twelfth starter cannot be marked; unmarking always works.
    const Alvo alfa{false, clube("alfa")};
    // Alfa starts with 11 starters. Marking slot 15 is refused until slot 0 is unmarked, and the
    // count ends at 11 again.
    ASSERT_EQ(contatitulares(e, alfa), 11);
    EXPECT_EQ(marcatitular(e, alfa, 15, true).erro, "O time já tem 11 titulares");
    ASSERT_TRUE(marcatitular(e, alfa, 0, false).ok);
    ASSERT_TRUE(marcatitular(e, alfa, 15, true).ok);
    EXPECT_EQ(contatitulares(e, alfa), 11);

    // F5 stops at 42.
    JogadorEditor velho = lejogador(e, alfa, 4);
    velho.idade = 41;
    ASSERT_TRUE(editajogador(e, alfa, 4, velho).ok);
    ASSERT_TRUE(envelhece(e, alfa.indice, 4).ok);
    const int antes = escritas;
    ASSERT_TRUE(envelhece(e, alfa.indice, 4).ok);
    EXPECT_EQ(lejogador(e, alfa, 4).idade, 42);
    EXPECT_EQ(escritas, antes);
    // The new side and the age are read again after a reload, which shows both reached the file.
    ASSERT_TRUE(poelado(e, alfa.indice, 4, kEsquerdo).ok);
    recarrega();
    EXPECT_EQ(lejogador(e, {false, clube("alfa")}, 4).lado, kEsquerdo);
    EXPECT_EQ(lejogador(e, {false, clube("alfa")}, 4).idade, 42);
}

// Each case breaks one field of a valid player. Adding it to Alfa must fail with the message
// shown, and so must editing slot 2 with it, except in the empty-name case, which is tried only on
// add. The ranges come from the messages: name up to 35 characters, country 0 to 201, age 16 to
// 42, position 0 to 4, side 0 or 1, and characteristics limited by position. In the end there are
// no writes, no file changes and still 18 listed players.
TEST_F(EditorTimes, DadosRuinsDoJogadorRecusadosComMensagemENadaGravado) {
    struct Caso {
        const char* descricao;
        std::function<void(JogadorEditor&)> muda;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"empty name", [](JogadorEditor& j) { j.nome = "   "; }, "Nome do jogador em Branco"},
        {"name longer than the field", [](JogadorEditor& j) { j.nome = std::string(36, 'x'); }, "Nome: no máximo 35 caracteres"},
        {"the placeholder as a name", [](JogadorEditor& j) { j.nome = std::string("nome") + '\xF8'; }, "Nome do jogador inválido"},
        {"a line break in the name", [](JogadorEditor& j) { j.nome = "Ana\nBia"; }, "Nome: caracteres inválidos"},
        {"country out of range", [](JogadorEditor& j) { j.pais = 202; }, "País deve ficar entre 0 e 201"},
        {"negative country", [](JogadorEditor& j) { j.pais = -1; }, "País deve ficar entre 0 e 201"},
        {"too young", [](JogadorEditor& j) { j.idade = 15; }, "Idade deve ficar entre 16 e 42"},
        {"too old", [](JogadorEditor& j) { j.idade = 43; }, "Idade deve ficar entre 16 e 42"},
        {"unknown position", [](JogadorEditor& j) { j.posicao = 5; }, "Posição deve ficar entre 0 e 4"},
        {"a goalkeeper's characteristic on a forward", [](JogadorEditor& j) { j.caract1 = kRef; },
         "Caract. 1 deve ficar entre 4 e 13 para Atacante"},
        {"a forward's characteristic on a goalkeeper",
         [](JogadorEditor& j) {
             j.posicao = kGoleiro;
             j.caract1 = kCol;
             j.caract2 = kFin;
         },
         "Caract. 2 deve ficar entre 0 e 3 para Goleiro"},
        {"side 2", [](JogadorEditor& j) { j.lado = 2; }, "Lado deve ficar entre 0 e 1"},
    };
    const auto antes = conteudo(pasta());
    for (const auto& c : casos) {
        JogadorEditor j = novato();
        c.muda(j);
        const Resposta r = adicionajogador(e, {false, clube("alfa")}, j);
        EXPECT_FALSE(r.ok) << c.descricao;
        EXPECT_EQ(r.erro, c.mensagem) << c.descricao;
        if (std::string(c.descricao) != "empty name") {
            EXPECT_EQ(editajogador(e, {false, clube("alfa")}, 2, j).erro, c.mensagem) << c.descricao;
        }
    }
    EXPECT_EQ(escritas, 0);
    EXPECT_EQ(conteudo(pasta()), antes);
    EXPECT_EQ(jogadoreslistados(e, {false, clube("alfa")}).size(), 18u);
}

// bom() fills a valid new-club form. Each case breaks fields and expects the message of the first
// failing field in form order, so an all-empty form reports the full name. The file-name cases
// show that separators are refused and an existing name such as beta is rejected.
TEST_F(EditorTimes, DadosRuinsDoClubeRecusadosNaOrdemDoFormulario) {
    auto bom = [] {
        DadosClube d;
        d.nomecompleto = "Esporte Clube Novo";
        d.nome = "Novo";
        d.tecnico = "Ana Lima";
        d.estadio = "Estádio do Novo";
        d.arquivo = "novo";
        d.estado = 25;
        return d;
    };
    struct Caso {
        const char* descricao;
        std::function<void(DadosClube&)> muda;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"everything empty", [](DadosClube& d) { d = DadosClube{}; }, "Nome completo não informado"},
        {"no short name", [](DadosClube& d) { d.nome = ""; }, "Nome abreviado não informado"},
        {"no manager", [](DadosClube& d) { d.tecnico = " "; }, "Técnico não informado"},
        {"no stadium", [](DadosClube& d) { d.estadio = ""; }, "Estádio não informado"},
        {"no file name", [](DadosClube& d) { d.arquivo = ""; }, "Nome arquivo não informado"},
        {"a full name too long", [](DadosClube& d) { d.nomecompleto = std::string(26, 'a'); },
         "Nome completo: no máximo 25 caracteres"},
        {"a stadium too long", [](DadosClube& d) { d.estadio = std::string(31, 'a'); }, "Estádio: no máximo 30 caracteres"},
        {"a file name too long", [](DadosClube& d) { d.arquivo = std::string(22, 'a'); },
         "Nome do arquivo: no máximo 21 caracteres"},
        {"a path as file name", [](DadosClube& d) { d.arquivo = "../fora"; },
         "Nome do arquivo: use só letras sem acento, números, espaço, '_', '-' e '.'"},
        {"an existing file", [](DadosClube& d) { d.arquivo = "beta"; }, "Arquivo já existe, escolha outro nome"},
        {"country out of range", [](DadosClube& d) { d.pais = 202; }, "País deve ficar entre 0 e 201"},
        {"level 26", [](DadosClube& d) { d.nivel = 26; }, "Nível inicial deve ficar entre 0 e 25"},
        {"no such state", [](DadosClube& d) { d.estado = 27; }, "Estado deve ficar entre 0 e 26"},
        {"renown 6", [](DadosClube& d) { d.reputacao = 6; }, "Reputação deve ficar entre 0 e 5"},
        {"a system colour", [](DadosClube& d) { d.corfundo = static_cast<int32_t>(0x80000005u); }, "Cor inválida"},
        {"a crest outside its folder", [](DadosClube& d) { d.escudo = "../../x"; }, "Escudo: nome de figura inválido"},
    };
    const auto antes = conteudo(pasta());
    const size_t nclubes = e.clubes.size();
    for (const auto& c : casos) {
        DadosClube d = bom();
        c.muda(d);
        EXPECT_EQ(adicionaclube(e, d).erro, c.mensagem) << c.descricao;
    }
    // The edit form takes the same values; empty texts there keep the old ones.
    DadosClube longo;
    longo.nome = std::string(26, 'a');
    EXPECT_EQ(editaclube(e, clube("alfa"), longo).erro, "Nome abreviado: no máximo 25 caracteres");
    DadosClube fora = ledadosclube(e, clube("alfa"));
    fora.pais = 250;
    EXPECT_EQ(editaclube(e, clube("alfa"), fora).erro, "País deve ficar entre 0 e 201");
    EXPECT_EQ(poecorcamisa(e, clube("alfa"), 7).erro, "Cor da camisa deve ficar entre 0 e 6");
    EXPECT_EQ(escritas, 0);
    EXPECT_EQ(conteudo(pasta()), antes);
    EXPECT_EQ(e.clubes.size(), nclubes);

    // Typed numbers: the whole text, inside the range.
    for (const char* texto : {"", "abc", "12a", "1e3", "26", "-1", "99999999999"}) {
        int v = 7;
        std::string erro;
        EXPECT_FALSE(lenumero(texto, 0, 25, "Nível inicial", v, &erro)) << texto;
        EXPECT_EQ(erro, "Nível inicial deve ser um número de 0 a 25") << texto;
        EXPECT_EQ(v, 7);
    }
    int v = 0;
    EXPECT_TRUE(lenumero(" 25 ", 0, 25, "Nível", v, nullptr));
    EXPECT_EQ(v, 25);

    // A sound form creates the file and the first row.
    ASSERT_TRUE(adicionaclube(e, bom()).ok);
    EXPECT_EQ(e.clubes[0].arquivo, "novo");
    arquivoclube_ lido;
    ASSERT_EQ(leclube(teams("novo.q12"), lido), Leitura::ok);
    EXPECT_EQ(lido.cab.marcador, kMarcadorClube);
    EXPECT_EQ(lido.cab.estado, 25);
    EXPECT_EQ(lido.cab.arquivo.view(), "novo");
    EXPECT_TRUE(jogadoreslistados(e, {false, 0}).empty());
}

// Checks run in order: country 11 already has a team, 202 is out of range, an empty or
// over-30-character manager is refused, and level 0 is refused because teams need 1 to 25. A valid
// form creates selecoes/3.s11 with no players and the symbol as its crest, and the list then reads
// in ascending country order.
TEST_F(EditorTimes, FormularioDaSelecaoRecusaRepetidasEValoresRuins) {
    DadosSelecao d;
    d.pais = 11;
    d.tecnico = "Outro";
    EXPECT_EQ(adicionaselecao(e, d).erro, "Esta seleção já existe, você pode edita-la clicando em editar");
    d.pais = 202;
    EXPECT_EQ(adicionaselecao(e, d).erro, "País deve ficar entre 0 e 201");
    d.pais = 3;
    d.tecnico = "";
    EXPECT_EQ(adicionaselecao(e, d).erro, "Nome do técnico não inserido");
    d.tecnico = std::string(31, 't');
    EXPECT_EQ(adicionaselecao(e, d).erro, "Técnico: no máximo 30 caracteres");
    d.tecnico = "Hans";
    d.nivel = 0;
    EXPECT_EQ(adicionaselecao(e, d).erro, "Nível deve ficar entre 1 e 25");
    EXPECT_EQ(escritas, 0);
    d.nivel = 15;
    d.simbolo = "alemanha";
    ASSERT_TRUE(adicionaselecao(e, d).ok);
    arquivoselecao_ lido;
    ASSERT_EQ(leselecao(teams("selecoes/3.s11"), lido), Leitura::ok);
    EXPECT_EQ(lido.reg.pais, 3);
    EXPECT_EQ(lido.reg.marcador, kMarcadorSelecao);
    EXPECT_EQ(lido.reg.njogadores, 0);
    EXPECT_EQ(lido.reg.escudo.view(), "alemanha");
    EXPECT_EQ(listaselecoes(e), (std::vector<int>{3, 11, kBrasil}));

    // A file whose country lies outside the table is never stored in it.
    arquivoselecao_ fora = teste::selecaoteste(0);
    fora.reg.pais = 202;
    ASSERT_TRUE(gravaselecao(teams("selecoes/202.s11"), fora));
    recarrega();
    EXPECT_EQ(listaselecoes(e), (std::vector<int>{3, 11, kBrasil}));
    ASSERT_EQ(e.avisos.size(), 1u);
}

// A generated world keeps each player's strength in his slot's spare byte:
// an edit keeps it, but a player added or moved into a slot must not take
// over the strength its last holder left behind.
TEST_F(EditorTimes, ForcaDoArquivoFicaComOJogadorNaoComAVaga) {
    const int a = clube("alfa"), g = clube("gama");
    arquivoclube_ c = e.clubes[static_cast<size_t>(a)].dados;
    c.elenco.nome[3].limpa();
    c.elenco.extra[3] = 77;  // left by a player taken out
    c.elenco.extra[5] = 64;
    ASSERT_TRUE(gravaclube(teams("alfa.q12"), c));
    arquivoclube_ d = e.clubes[static_cast<size_t>(g)].dados;
    d.elenco.extra[12] = 90;  // the first free slot of Gama
    ASSERT_TRUE(gravaclube(teams("gama.q12"), d));
    recarrega();
    const Alvo alfa{false, a};
    ASSERT_TRUE(adicionajogador(e, alfa, novato()).ok);
    JogadorEditor j = lejogador(e, alfa, 5);
    j.idade += 1;
    ASSERT_TRUE(editajogador(e, alfa, 5, j).ok);
    ASSERT_TRUE(transfere(e, a, 6, g).ok);
    recarrega();
    EXPECT_EQ(e.clubes[static_cast<size_t>(clube("alfa"))].dados.elenco.extra[3], 0);
    EXPECT_EQ(e.clubes[static_cast<size_t>(clube("alfa"))].dados.elenco.extra[5], 64);
    EXPECT_EQ(e.clubes[static_cast<size_t>(clube("gama"))].dados.elenco.extra[12], 0);
}

// A transfer takes the player off Alfa (18 to 17). He lands in Gama's first free slot, 12, with
// the same name and characteristics but not as a starter. A transfer into Beta, which has 25
// players, is refused.
TEST_F(EditorTimes, TransferenciaMoveOJogadorEConvocacaoOCopia) {
    const Alvo alfa{false, clube("alfa")}, gama{false, clube("gama")};
    const JogadorEditor j = lejogador(e, alfa, 7);
    ASSERT_TRUE(transfere(e, alfa.indice, 7, gama.indice).ok);
    EXPECT_EQ(jogadoreslistados(e, alfa).size(), 17u);
    const JogadorEditor chegou = lejogador(e, gama, 12);
    EXPECT_EQ(chegou.nome, j.nome);
    EXPECT_EQ(chegou.caract1, j.caract1);
    EXPECT_EQ(chegou.titular, 0);
    EXPECT_EQ(transfere(e, gama.indice, 0, clube("beta")).erro, "Beta já tem 25 jogadores");

    // A call-up copies; the club keeps him. Another country's player has no team.
    ASSERT_TRUE(convoca(e, alfa.indice, 0).ok);
    EXPECT_EQ(jogadoreslistados(e, alfa).size(), 17u);
    EXPECT_EQ(jogadoreslistados(e, {true, kBrasil}).size(), 24u);
    EXPECT_EQ(convoca(e, alfa.indice, 0).erro, "Alf Jogador 0 já está na seleção de Brasil");
    JogadorEditor alemao = lejogador(e, alfa, 1);
    alemao.pais = 3;
    ASSERT_TRUE(editajogador(e, alfa, 1, alemao).ok);
    EXPECT_EQ(convoca(e, alfa.indice, 1).erro, "Não existe seleção de Alemanha");
}

// With falhaem at 1, the first write of each action fails halfway. Every action must report the
// disk-full message saying the old file was kept. Afterwards the folder is unchanged, and the
// editor's own copy of Alfa still encodes to the bytes taken before, so memory is rolled back too.
TEST_F(EditorTimes, FalhaDeEscritaMantemOArquivoEOEditorComoEstavam) {
    const Alvo alfa{false, clube("alfa")};
    const auto antes = conteudo(pasta());
    const auto tabela = codificaclube(e.clubes[static_cast<size_t>(alfa.indice)].dados);
    struct Caso {
        const char* descricao;
        std::function<Resposta()> acao;
    };
    const Caso casos[] = {
        {"add a player", [&] { return adicionajogador(e, alfa, novato()); }},
        {"remove a player", [&] { return removejogador(e, alfa, 3); }},
        {"rename the club",
         [&] {
             DadosClube d = ledadosclube(e, alfa.indice);
             d.nome = "Outro";
             return editaclube(e, alfa.indice, d);
         }},
        {"shirt class", [&] { return poecorcamisa(e, alfa.indice, 6); }},
        {"call up", [&] { return convoca(e, alfa.indice, 0); }},
    };
    for (const auto& c : casos) {
        escritas = 0;
        falhaem = 1;
        const Resposta r = c.acao();
        EXPECT_FALSE(r.ok) << c.descricao;
        EXPECT_NE(r.erro.find("(disco cheio); o arquivo anterior foi mantido."), std::string::npos) << r.erro;
    }
    EXPECT_EQ(conteudo(pasta()), antes);  // no half file, no temporary file
    EXPECT_EQ(codificaclube(e.clubes[static_cast<size_t>(alfa.indice)].dados), tabela);

    // A transfer whose second file fails puts the first one back.
    escritas = 0;
    falhaem = 2;
    const Resposta r = transfere(e, alfa.indice, 5, clube("gama"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(escritas, 3);
    EXPECT_EQ(conteudo(pasta()), antes);
    recarrega();
    EXPECT_EQ(jogadoreslistados(e, {false, clube("gama")}).size(), 12u);
    EXPECT_EQ(jogadoreslistados(e, {false, clube("alfa")}).size(), 18u);

    // A new club that cannot be written leaves no file.
    escritas = 0;
    // Every text field set to "n" gives an otherwise valid form, so only the failed first write
    // can stop it, and the error says no file was created.
    falhaem = 1;
    DadosClube d;
    d.nomecompleto = d.nome = d.tecnico = d.estadio = d.arquivo = "n";
    EXPECT_EQ(adicionaclube(e, d).erro, "Não foi possível gravar teams/n.q12 (disco cheio); nenhum arquivo foi criado.");
    EXPECT_EQ(conteudo(pasta()), antes);
}

// With the new-file flag, both writers refuse an existing path and set errno to EEXIST, leaving
// the old files as they were. A path that does not yet exist is created.
TEST_F(EditorTimes, GravadoresNuncaSubstituemArquivoQuandoPedidoUmNovo) {
    const auto antes = conteudo(pasta());
    errno = 0;
    EXPECT_FALSE(gravaclube(teams("beta.q12"), teste::clubeteste(kBrasil, "Outro"), true));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_FALSE(gravaselecao(teams("selecoes/29.s11"), teste::selecaoteste(kBrasil, 1, 0), true));
    EXPECT_EQ(conteudo(pasta()), antes);  // the old files, and no temporary one
    EXPECT_TRUE(gravaclube(teams("novo.q12"), teste::clubeteste(kBrasil, "Novo"), true));
    EXPECT_TRUE(fs::exists(teams("novo.q12")));
}

// When a club file is deleted while the editor is open, a later edit of that club is refused and
// the file is not recreated. The folder then goes to the other user and Beta becomes read-only for
// all, so the checks inside the scope test protection as seen without the owner's rights.
TEST_F(EditorTimes, ArquivosApagadosOuSomenteLeituraComOEditorAberto) {
    const Alvo alfa{false, clube("alfa")};
    fs::remove(teams("alfa.q12"));
    EXPECT_EQ(adicionajogador(e, alfa, novato()).erro,
              "O arquivo teams/alfa.q12 foi apagado fora do editor; nada foi gravado. Reabra o editor.");
    EXPECT_FALSE(fs::exists(teams("alfa.q12")));

    teste::doaaninguem(pasta());
    fs::permissions(teams("beta.q12"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto antes = conteudo(pasta());
    {
        teste::ComoNinguem ninguem;
        EXPECT_EQ(poecorcamisa(e, clube("beta"), 1).erro,
                  "O arquivo teams/beta.q12 está protegido contra gravação (somente leitura); nada foi gravado.");
        // A read-only folder: the file itself is writable but cannot be replaced.
        fs::permissions(pasta() + "/teams", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(poecorcamisa(e, clube("gama"), 1).erro,
                  "Não foi possível gravar teams/gama.q12 (sem permissão de escrita); o arquivo anterior foi mantido.");
        EXPECT_EQ(excluiclube(e, clube("gama")).erro, "Não foi possível excluir teams/gama.q12 (sem permissão de escrita)");
        fs::permissions(pasta() + "/teams", fs::perms::owner_all);
    }
    EXPECT_EQ(conteudo(pasta()), antes);
    // The refused delete leaves Gama in the editor's list.
    EXPECT_GE(clube("gama"), 0);
}

// A club file that is short or holds a header value out of range is named
// in a warning and never written over until the user confirms.
TEST_F(EditorTimes, ArquivoDanificadoAvisadoESoGravadoComConfirmacao) {
    struct Caso {
        const char* nome;
        size_t tamanho;       // bytes kept of a sound file
        size_t offset;        // header byte to damage, 0 for none
        uint8_t valor;
        const char* aviso;
    } casos[] = {
        {"curto", 100, 0, 0, "teams/delta.q12: arquivo curto (100 de 1 321 bytes); só será gravado com confirmação"},
        {"país", kTamanhoArquivoClube, 4, 250, "teams/delta.q12: país 250 fora da lista; só será gravado com confirmação"},
        {"estado", kTamanhoArquivoClube, 4 + 176, 40, "teams/delta.q12: estado 40 fora da lista; só será gravado com confirmação"},
        {"nível", kTamanhoArquivoClube, 4 + 3, 200, "teams/delta.q12: nível 200 fora de 0 a 25; só será gravado com confirmação"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        gravaclubeteste("delta", kBrasil, "Delta", 12, 18);
        std::vector<uint8_t> b = bytesde(teams("delta.q12"));
        ASSERT_EQ(b.size(), static_cast<size_t>(kTamanhoArquivoClube));
        b.resize(k.tamanho);
        // The cut-file case uses offset 0 to mean no byte is changed.
        if (k.offset) b[k.offset] = k.valor;
        fs::remove(teams("delta.q12"));
        ASSERT_TRUE(criaexclusivo(teams("delta.q12"), b));
        recarrega();
        EXPECT_NE(std::find(e.avisos.begin(), e.avisos.end(), k.aviso), e.avisos.end());
        const int d = clube("delta");
        ASSERT_GE(d, 0);
        EXPECT_NE(e.clubes[static_cast<size_t>(d)].defeito, "");
        // Every write is refused and leaves the file as it was.
        EXPECT_FALSE(poecorcamisa(e, d, 1).ok);
        EXPECT_FALSE(salvaclube(e, d).ok);
        EXPECT_FALSE(adicionajogador(e, {false, d}, novato()).ok);
        EXPECT_EQ(bytesde(teams("delta.q12")), b);
        // The sound clubs are written as before.
        EXPECT_TRUE(poecorcamisa(e, clube("alfa"), 2).ok);
        // Confirmed: written over as a whole club file.
        ASSERT_TRUE(aceitadanificado(e, d));
        EXPECT_TRUE(poecorcamisa(e, d, 1).ok);
        EXPECT_EQ(bytesde(teams("delta.q12")).size(), static_cast<size_t>(kTamanhoArquivoClube));
        ASSERT_TRUE(excluiclube(e, clube("delta")).ok);
    }
    // An index with no club is refused.
    EXPECT_FALSE(aceitadanificado(e, 999));
}

// The editor renames Alfa, raises its level, sets its colours, removes slot 17, adds an accented
// player and calls up slot 2. Then a new career is started for Brasil and the world loaded, and
// the career must see each change.
TEST_F(EditorTimes, NovaCarreiraEncontraAsMudancasDoEditor) {
    // Enough clubs for Brazil to be offered.
    for (int i = 0; i < 22; ++i)
        ASSERT_TRUE(gravaclube(teams("br" + std::to_string(i) + ".q12"), teste::clubeteste(kBrasil, "Br" + std::to_string(i))));
    recarrega();
    const int a = clube("alfa");
    DadosClube d = ledadosclube(e, a);
    d.nome = utf8_para_cp1252("Alfa Renovado");
    d.nivel = 23;
    d.corfundo = 0x000000FF;
    d.cortexto = 0x00FFFFFF;
    ASSERT_TRUE(editaclube(e, a, d).ok);
    ASSERT_TRUE(removejogador(e, {false, a}, 17).ok);
    ASSERT_TRUE(adicionajogador(e, {false, a}, novato(utf8_para_cp1252("Zé Novato"))).ok);
    ASSERT_TRUE(convoca(e, a, 2).ok);

    novacarreira();
    varrecabecalhos();
    selecionapaises({kBrasil}, 2);
    Carreira& c = carreira();
    c.estado.copamundo = 1;
    std::string erro;
    ASSERT_TRUE(carregamundo({}, &erro)) << erro;
    int achado = -1;
    for (size_t i = 0; i < c.clubes.size(); ++i)
        if (c.clubes[i].nome.view() == "Alfa Renovado") achado = static_cast<int>(i);
    ASSERT_GE(achado, 0);
    EXPECT_EQ(c.clubes[static_cast<size_t>(achado)].corfundo, 0x000000FF);
    bool novo = false, saiu = false, convocado = false;
    for (const jogador_& j : c.jogadores) {
        if (j.clube == achado && j.nome.view() == utf8_para_cp1252("Zé Novato")) novo = true;
        if (j.clube == achado && j.nome.view() == "Alf Jogador 17") saiu = true;
        // A Brasil player whose club index is at or past nclubes + nextras counts as the called-up
        // copy, not the club's own player.
        if (j.nacionalidade == kBrasil && j.clube >= c.estado.nclubes + c.estado.nextras && j.nome.view() == "Alf Jogador 2")
            convocado = true;
    }
    EXPECT_TRUE(novo);
    EXPECT_FALSE(saiu);
    EXPECT_TRUE(convocado);
}

}  // namespace
}  // namespace q12
