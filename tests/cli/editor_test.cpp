// "quadrela-cli editor": the editor's rules from the command line, bad input
// refused with its message and nothing written, sound input written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "comum/fixture.h"
#include "data/arquivos.h"
#include "data/construtor.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/texto.h"

namespace q12 {
namespace {

namespace fs = std::filesystem;

// Gives each test its own game folder holding two club files and one national-team file. It adds
// helpers that run the editor against that folder, snapshot every file in it, and read a club
// back.
class CliEditor : public teste::Fixture {
protected:
    // The last argument of teste::clubeteste is the player count. Alfa gets 18, so the next added
    // player lands at index 18, which is slot 19. Beta gets 25, a full squad, which the "already
    // 25 players" refusals rely on.
    void SetUp() override {
        Fixture::SetUp();
        fs::create_directories(pasta() + "/teams/selecoes");
        for (auto [arquivo, pais, nome, n] : {std::tuple{"alfa", kBrasil, "Alfa", 18}, {"beta", 11, "Beta", 25}}) {
            arquivoclube_ a = teste::clubeteste(pais, nome, 15, n);
            a.cab.arquivo.set(arquivo);
            // ASSERT inside SetUp stops the test before it runs if any file cannot be written.
            ASSERT_TRUE(gravaclube(teams(std::string(arquivo) + ".q12"), a));
        }
        ASSERT_TRUE(gravaselecao(teams("selecoes/29.s11"), teste::selecaoteste(kBrasil)));
    }
    std::string teams(const std::string& rel) const { return pasta() + "/teams/" + rel; }
    // The command line goes through a shell, as the quoted and empty arguments in the cases need.
    // --pasta comes after the arguments so every command works on this test's folder. Returns the
    // exit status and leaves the output in *saida.
    int roda(const std::string& args, std::string* saida) {
        return teste::executa(std::string(QUADRELA_CLI) + " editor " + args + " --pasta " + pasta(), saida);
    }
    // Maps the path of every regular file under the folder, recursively, to its bytes. Equal
    // snapshots taken before and after a command show that nothing was written, created or
    // deleted.
    std::map<std::string, std::string> conteudo() const {
        std::map<std::string, std::string> r;
        for (auto& e : fs::recursive_directory_iterator(pasta())) {
            if (!e.is_regular_file()) continue;
            std::ifstream f(e.path(), std::ios::binary);
            r[e.path().string()] = std::string(std::istreambuf_iterator<char>(f), {});
        }
        return r;
    }
    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
    // returning void.
    arquivoclube_ clube(const std::string& arquivo) const {
        arquivoclube_ a;
        EXPECT_EQ(leclube(teams(arquivo + ".q12"), a), Leitura::ok);
        return a;
    }
};

// A damaged club file: warned about, never written over without
// --sobrescrever, and the command ends with code 3 while it is there.
TEST_F(CliEditor, ArquivoDanificadoTerminaComCodigo3) {
    // Builds the damaged file by copying only the first 100 bytes of a sound club into delta.q12.
    // The warning reports this against the full size of 1 321 bytes.
    std::ifstream f(teams("alfa.q12"), std::ios::binary);
    std::string curto(100, '\0');
    f.read(curto.data(), 100);
    f.close();
    std::ofstream(teams("delta.q12"), std::ios::binary) << curto;
    std::string s;
    // A warning alone does not stop listar, but it turns the exit code into 3.
    EXPECT_EQ(roda("listar", &s), 3) << s;
    EXPECT_NE(s.find("Aviso: teams/delta.q12: arquivo curto (100 de 1 321 bytes)"), std::string::npos) << s;
    // Editing the damaged club is refused with code 1, and its size is still 100 bytes, so it was
    // not touched.
    EXPECT_EQ(roda("definir delta nivel 12", &s), 1) << s;
    EXPECT_NE(s.find("O arquivo teams/delta.q12 está danificado (arquivo curto (100 de 1 321 bytes))"), std::string::npos) << s;
    EXPECT_EQ(fs::file_size(teams("delta.q12")), 100u);
    // A sound club is still written, but the run reports the damaged file.
    EXPECT_EQ(roda("definir beta nivel 12", &s), 3) << s;
    EXPECT_EQ(clube("beta").cab.nivel, 12);
    // With --sobrescrever the damaged file is rewritten at full club size. Once no damaged file
    // remains, listar exits 0 again.
    EXPECT_EQ(roda("definir delta nivel 12 --sobrescrever", &s), 0) << s;
    EXPECT_EQ(fs::file_size(teams("delta.q12")), static_cast<uintmax_t>(kTamanhoArquivoClube));
    EXPECT_EQ(roda("listar", &s), 0) << s;
}

TEST_F(CliEditor, EntradaRuimRecusadaComSuaMensagemENadaGravado) {
    // Each case names a rule's range or precondition. The 26-character name "Um nome comprido
    // demais ok" exceeds the 25 allowed. Alfa's slot 20 is empty because alfa has 18 players. Only
    // national team 29 has a file, so 3 is refused. Club level runs from 0 to 25, but
    // national-team level runs from 1 to 25.
    const std::pair<const char*, const char*> casos[] = {
        {"mostrar nada", "Clube não encontrado: teams/nada.q12"},
        {"mostrar 250 --selecao", "País deve ser um número de 0 a 201"},
        {"mostrar 3 --selecao", "Não existe seleção de Alemanha"},
        {"definir alfa nivel abc", "Nível inicial deve ser um número de 0 a 25"},
        {"definir alfa nivel 26", "Nível inicial deve ser um número de 0 a 25"},
        {"definir alfa nome ''", "Valor vazio: nome não foi alterado"},
        {"definir alfa nome 'Um nome comprido demais ok'", "Nome abreviado: no máximo 25 caracteres"},
        {"definir alfa pais 202", "País deve ser um número de 0 a 201"},
        {"definir alfa estado XX", "Estado deve ser um número de 0 a 26"},
        {"definir alfa corfundo vermelho", "Cor inválida: 'vermelho' (use #RRGGBB)"},
        {"definir alfa escudo ../../etc", "Escudo: nome de figura inválido"},
        {"definir alfa cor 1", "Campo desconhecido do clube: 'cor'"},
        {"definir 29 nivel 0 --selecao", "Nível deve ser um número de 1 a 25"},
        {"jogador beta adicionar nome=Xavier posicao=A", "Você já tem 25 jogadores no time"},
        {"jogador alfa adicionar posicao=A", "Nome do jogador em Branco"},
        {"jogador alfa adicionar nome=Xavier", "Informe a posição (posicao=G|L|Z|M|A)"},
        {"jogador alfa adicionar nome=Xavier posicao=Q", "Posição deve ser um número de 0 a 4"},
        {"jogador alfa adicionar nome=Xavier posicao=A idade=dez", "Idade deve ser um número de 16 a 42"},
        {"jogador alfa adicionar nome=Xavier posicao=A pais=300", "País deve ser um número de 0 a 201"},
        {"jogador alfa adicionar nome=Xavier posicao=G c1=Fin", "Caract. 1 deve ficar entre 0 e 3 para Goleiro"},
        {"jogador alfa remover 30", "Vaga deve ser um número de 1 a 25"},
        {"jogador alfa remover 20", "Jogador não encontrado"},
        {"jogador alfa transferir 1 beta", "Beta já tem 25 jogadores"},
        {"jogador 29 convocar 1 --selecao", "Ação só para clubes: convocar"},
        {"novo-clube beta nome=B nomecompleto=B tecnico=T estadio=E", "Arquivo já existe, escolha outro nome"},
        {"novo-clube zeta nome=Z nomecompleto=Z tecnico=T", "Estádio não informado"},
        {"nova-selecao 29 tecnico=Outro", "Esta seleção já existe, você pode edita-la clicando em editar"},
        {"nova-selecao 202 tecnico=Outro", "País deve ser um número de 0 a 201"},
    };
    // The snapshot is taken once. A single comparison after the loop then covers all the refused
    // commands together.
    const auto antes = conteudo();
    for (const auto& [args, msg] : casos) {
        std::string s;
        EXPECT_EQ(roda(args, &s), 1) << args << ": " << s;
        EXPECT_NE(s.find(msg), std::string::npos) << args << ": " << s;
    }
    EXPECT_EQ(conteudo(), antes);
    std::string s;
    // A missing value is a usage error, code 2, not a refused edit, code 1.
    EXPECT_EQ(roda("definir alfa", &s), 2);
    EXPECT_NE(s.find("Uso: quadrela-cli editor"), std::string::npos) << s;
}

TEST_F(CliEditor, MudaUmClubeSeusJogadoresEASelecao) {
    std::string s;
    ASSERT_EQ(roda("definir alfa nome 'Alfa Novo'", &s), 0) << s;
    ASSERT_EQ(roda("definir alfa nivel 22", &s), 0) << s;
    ASSERT_EQ(roda("definir alfa corfundo '#FF8000'", &s), 0) << s;
    // Repeating a value already stored still exits 0, and the output is exactly "Nada mudou".
    ASSERT_EQ(roda("definir alfa nivel 22", &s), 0) << s;
    EXPECT_EQ(s, "Nada mudou\n");
    // Single quotes keep "nome=Zé Novo" a single shell argument. The player fills the first empty
    // slot, index 18.
    ASSERT_EQ(roda("jogador alfa adicionar 'nome=Zé Novo' posicao=M idade=20 c1=Pas c2=Arm lado=E estrela=sim", &s), 0) << s;
    const arquivoclube_ a = clube("alfa");
    EXPECT_EQ(a.cab.nome.view(), "Alfa Novo");
    EXPECT_EQ(a.cab.nivel, 22);
    // '#FF8000' is stored with its bytes reversed as 0x00BBGGRR: RR=FF, GG=80, BB=00 gives
    // 0x000080FF.
    EXPECT_EQ(a.cab.corfundo, 0x000080FF);
    // Names are stored as CP1252, so the expected value is converted from UTF-8 before comparing.
    EXPECT_EQ(a.elenco.nome[18].view(), utf8_para_cp1252("Zé Novo"));
    EXPECT_EQ(a.elenco.posicao[18], kMeioCampo);
    EXPECT_EQ(a.elenco.idade[18], 20);
    EXPECT_EQ(a.elenco.caract1[18], kPas);
    EXPECT_EQ(a.elenco.caract2[18], kArm);
    EXPECT_EQ(a.elenco.lado[18], kEsquerdo);
    EXPECT_EQ(a.elenco.estrela[18], 1);

    // Slots on the command line are 1-based: slot 19 is the player at index 18 just added. Being
    // called up shows him in national team 29.
    ASSERT_EQ(roda("jogador alfa convocar 19", &s), 0) << s;
    ASSERT_EQ(roda("mostrar 29 --selecao", &s), 0) << s;
    EXPECT_NE(s.find("Zé Novo"), std::string::npos) << s;
    EXPECT_NE(s.find("Total: 24 jogadores, 11 titulares"), std::string::npos) << s;
    // Removing slot 19 takes alfa back to 18 players, and the removed name no longer appears in
    // its listing.
    ASSERT_EQ(roda("jogador alfa remover 19", &s), 0) << s;
    ASSERT_EQ(roda("mostrar alfa", &s), 0) << s;
    EXPECT_NE(s.find("Clube: Alfa Novo"), std::string::npos) << s;
    EXPECT_NE(s.find("Total: 18 jogadores, 11 titulares"), std::string::npos) << s;
    EXPECT_EQ(s.find("Zé Novo"), std::string::npos) << s;

    ASSERT_EQ(roda("novo-clube delta nome=Delta nomecompleto='Delta FC' tecnico=Tina estadio=Arena pais=11", &s), 0) << s;
    // Transferring alfa's slot 2 (index 1) puts the player in delta's first slot (index 0) and
    // leaves alfa's slot empty.
    ASSERT_EQ(roda("jogador alfa transferir 2 delta", &s), 0) << s;
    EXPECT_EQ(clube("delta").elenco.nome[0].view(), "Alf Jogador 1");
    EXPECT_TRUE(vagavazia(clube("alfa").elenco.nome[1]));
    ASSERT_EQ(roda("excluir delta", &s), 0) << s;
    EXPECT_FALSE(fs::exists(teams("delta.q12")));
}

}  // namespace
}  // namespace q12
