#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "career/ciclo.h"
#include "career/criacao.h"
#include "career/novojogo.h"
#include "competitions/estaduais.h"
#include "competitions/fimtemporada.h"
#include "comum/elencos.h"
#include "comum/fixture.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/datas.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/decisoes.h"
#include "match/dia_comum.h"
#include "match/diadejogo.h"
#include "saves/salvos.h"

namespace q12::teste {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes learquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}
void gravabytes(const std::string& caminho, const Bytes& b) {
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Records what the rules ask; the save name is ours to give.
struct DecisoesSalvar : DecisoesAutomaticas {
    std::string nome;
    int pedidos = 0;
    std::vector<std::string> mensagens;
    std::string nomesalvo() override {
        ++pedidos;
        return nome;
    }
    void mensagem(const std::string& t) override { mensagens.push_back(t); }
};

class Salvos : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        fs::create_directories(pasta() + "/sav");
    }
    void TearDown() override {
        defineescritor(nullptr);
        poedecisoes(nullptr);
        poeganchosalvar(nullptr);
        Fixture::TearDown();
    }
    std::string sav(const std::string& nome) const { return pasta() + "/sav/" + nome; }

    // A career of the default world: Brazil in divisions of 10 with the cup
    // and the state championships, one human; the game folder stays ours.
    PrimeiraTela novacarreiramundo(bool estadual = true) {
        poepastajogo(mundopadrao());
        varrecabecalhos();
        OpcoesNovoJogo o;
        o.paises = {kBrasil};
        o.formato = 4;
        o.estadual = estadual;
        EXPECT_EQ(iniciajogo(o), "");
        preparaescolhatimes();
        const auto primeira = clubesdadivisao(0, 1);
        EXPECT_FALSE(primeira.empty());
        EXPECT_EQ(escolhetime(0, primeira[0], "Ana", kBrasil), "");
        const ResultadoCriacao r = criamundo();
        EXPECT_TRUE(r.ok) << r.erro;
        poepastajogo(pasta());
        return r.tela;
    }

    // Days as the screens run them, automatic decisions; false at the season end.
    static bool jogadias(int n, bool hub = true) {
        for (int d = 0; d < n; ++d) {
            if (carreira().estado.tipodia == kNada) return false;
            if (hub)
                for (Turno t = abrehub(); t.humano >= 0; t = proximoturno()) segundolotehub(t.lote);
            preparadiadejogo();
            joga_dia_inteiro(nullptr);
            const PosDia p = posdia();
            if (p.tela == TelaSeguinte::finalestadual) continuacampeoes();
            if (p.tela == TelaSeguinte::fimtemporada) return false;
            hub = p.depois != TelaSeguinte::diadejogo;
        }
        return true;
    }
};

// --- Round trips ---------------------------------------------------------------

TEST_F(Salvos, IdaEVoltaRefazOQueNaoESalvo) {
    novacarreiramundo();
    ASSERT_TRUE(jogadias(12));
    Carreira& c = carreira();
    c.estado.nomejogo.set("ida.s12");
    ASSERT_TRUE(salvacarreira());
    const Bytes a = learquivo(sav("ida.s12"));
    ASSERT_EQ(a, serializajogo(c));
    const auto listados = c.listatransferencias;
    const auto calendario = c.calendario;
    const int dia = c.estado.diaatual;
    const tdata hoje = c.hoje;
    ASSERT_GT(c.sumulas.size(), 0u);

    novacarreira();
    ASSERT_EQ(carregajogo("ida.s12"), Carga::ok);
    const Carreira& d = carreira();
    EXPECT_EQ(serializajogo(d), a);  // save, load, save: the same bytes
    EXPECT_EQ(d.estado.nomejogo.str(), "ida.s12");
    EXPECT_EQ(d.estado.diaatual, dia);
    EXPECT_EQ(d.hoje, hoje);
    EXPECT_EQ(d.listatransferencias, listados);
    EXPECT_TRUE(d.primeirohub);
    EXPECT_EQ(d.diasemsalvar, 0);
    EXPECT_TRUE(elencosconferem());
    // The calendar is rebuilt from 1 January of the season's year.
    EXPECT_EQ(carreira().dia(1).data, codificadata(2011 + d.estado.temporada, 1, 1));
    EXPECT_EQ(carreira().dia(kDiasCalendario).dia, kDiasCalendario);
    // Rebuilt as at the season's start, it is the calendar the season walks.
    for (int k = 1; k <= kDiasCalendario; ++k) {
        EXPECT_EQ(carreira().dia(k).tipo, calendario[static_cast<size_t>(k - 1)].tipo) << k;
        EXPECT_EQ(carreira().dia(k).data, calendario[static_cast<size_t>(k - 1)].data) << k;
    }
}

// Saved at the turn of the season, the loaded career plays the same next
// season as the one that never left memory.
TEST_F(Salvos, VoltaDaTemporadaCarregadaJogaAMesmaTemporada) {
    novacarreiramundo();
    EXPECT_FALSE(jogadias(400));
    ASSERT_TRUE(abrefimtemporada());
    ASSERT_FALSE(continuafimtemporada().recusado);
    ASSERT_GT(iniciatemporada(), 0);
    Carreira& c = carreira();
    ASSERT_EQ(c.estado.temporada, 2);
    c.estado.nomejogo.set("virada.s12");
    ASSERT_TRUE(salvacarreira());
    const Bytes virada = learquivo(sav("virada.s12"));
    ASSERT_EQ(virada, serializajogo(c));

    Bytes fim[2];
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        if (vez == 1) {
            novacarreira();
            ASSERT_EQ(carregajogo("virada.s12"), Carga::ok);
            ASSERT_EQ(serializajogo(carreira()), virada);
        }
        semeiafixo(41);
        EXPECT_FALSE(jogadias(400));
        EXPECT_TRUE(elencosconferem());
        fim[vez] = serializajogo(carreira());
    }
    // The name differs by nothing: both careers carry "virada.s12".
    EXPECT_EQ(fim[0], fim[1]);
}

// --- Layout ------------------------------------------------------------------

// The file read independently of the game's own table: each block's record
// size; a negative entry is a fixed block of that many bytes.
constexpr int kLayout[40] = {-4,  -5352, 288, 744, 48, 128, -(4 + 5 * 16), 56, 24, -(4 + 16 * 48), -(4 + 6 * 48),
                             -(4 + 27 * 152), 600, 8, 48, 24, 660, 72, 24, 20, 28, 28, 20, 32, 12, 40, 24, 28,
                             32, 32, 32, 16, 16, 12, 32, 120, 8, 100, 24, 104};

int32_t leint(const Bytes& b, size_t em) {
    int32_t v;
    std::memcpy(&v, b.data() + em, 4);
    return v;
}
void poeint(Bytes& b, size_t em, int32_t v) { std::memcpy(b.data() + em, &v, 4); }

// Where each block starts, then where block 40 ends.
std::vector<size_t> fronteiras(const Bytes& b) {
    std::vector<size_t> r;
    size_t pos = 0;
    for (int t : kLayout) {
        r.push_back(pos);
        pos += t < 0 ? static_cast<size_t>(-t) : 4 + static_cast<size_t>(leint(b, pos)) * static_cast<size_t>(t);
    }
    r.push_back(pos);
    return r;
}

TEST_F(Salvos, LayoutDosQuarentaBlocosEExtensao) {
    novacarreiramundo();
    ASSERT_TRUE(jogadias(3));
    const Carreira& c = carreira();
    const Bytes b = serializajogo(c);
    const auto f = fronteiras(b);
    ASSERT_LE(f.back(), b.size());
    EXPECT_EQ(leint(b, 0), 1);
    EXPECT_EQ(leint(b, 4 + 4), 12);  // versao
    EXPECT_EQ(leint(b, f[2]), static_cast<int32_t>(c.jogadores.size()));
    EXPECT_EQ(leint(b, f[3]), static_cast<int32_t>(c.clubes.size()));
    EXPECT_EQ(leint(b, f[17]), static_cast<int32_t>(c.tabela.size()));
    EXPECT_EQ(leint(b, f[39]), static_cast<int32_t>(c.timesdoano.size()));
    // The fixed blocks' words.
    EXPECT_EQ(leint(b, f[6]), 4);
    EXPECT_EQ(leint(b, f[9]), 16);
    EXPECT_EQ(leint(b, f[10]), 6);
    EXPECT_EQ(leint(b, f[11]), 27);
    EXPECT_EQ(std::memcmp(b.data() + f[6] + 4, c.precosdivisao, sizeof c.precosdivisao), 0);
    // After block 40: tag, length, payload, up to the file's end exactly.
    size_t pos = f.back();
    std::vector<int32_t> tags;
    while (pos + 8 <= b.size()) {
        tags.push_back(leint(b, pos));
        pos += 8 + static_cast<size_t>(leint(b, pos + 4));
    }
    EXPECT_EQ(pos, b.size());
    EXPECT_EQ(tags, (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(Salvos, ExtensaoAusenteOuDesconhecida) {
    novacarreiramundo(false);
    Carreira& c = carreira();
    c.paisexibicao = 0;
    c.fantasia = true;
    c.historicocaixa.push_back({0, 3, c.hoje, 1234});
    const Bytes cheio = serializajogo(c);
    const size_t fim40 = fronteiras(cheio).back();
    struct Caso {
        const char* nome;
        std::function<Bytes()> bytes;
        bool aceito;
        bool extensao;  // the extension's values survive
    };
    const Caso casos[] = {
        {"cortado depois do bloco 40", [&] { return Bytes(cheio.begin(), cheio.begin() + static_cast<long>(fim40)); },
         true, false},
        {"tag desconhecida no fim",
         [&] {
             Bytes b = cheio;
             for (int32_t v : {999, 3}) b.insert(b.end(), reinterpret_cast<uint8_t*>(&v), reinterpret_cast<uint8_t*>(&v) + 4);
             b.insert(b.end(), {7, 7, 7});
             return b;
         },
         true, true},
        {"tag desconhecida antes das outras",
         [&] {
             Bytes b(cheio.begin(), cheio.begin() + static_cast<long>(fim40));
             for (int32_t v : {-5, 2}) b.insert(b.end(), reinterpret_cast<uint8_t*>(&v), reinterpret_cast<uint8_t*>(&v) + 4);
             b.insert(b.end(), {1, 2});
             b.insert(b.end(), cheio.begin() + static_cast<long>(fim40), cheio.end());
             return b;
         },
         true, true},
        {"comprimento além do fim",
         [&] {
             Bytes b = cheio;
             poeint(b, fim40 + 4, 1 << 30);
             return b;
         },
         false, false},
        {"comprimento negativo",
         [&] {
             Bytes b = cheio;
             poeint(b, fim40 + 4, -8);
             return b;
         },
         false, false},
        {"entrada conhecida mais curta que seu conteúdo",
         [&] {
             Bytes b(cheio.begin(), cheio.begin() + static_cast<long>(fim40));
             for (int32_t v : {2, 2}) b.insert(b.end(), reinterpret_cast<uint8_t*>(&v), reinterpret_cast<uint8_t*>(&v) + 4);
             b.insert(b.end(), {0, 0});
             return b;
         },
         false, false},
        {"sobra de 3 bytes", [&] { Bytes b = cheio; b.insert(b.end(), {1, 2, 3}); return b; }, false, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const Bytes b = k.bytes();
        Carreira d;
        ASSERT_EQ(desserializajogo(b.data(), b.size(), d), k.aceito);
        if (!k.aceito) continue;
        EXPECT_EQ(d.paisexibicao, k.extensao ? 0 : -1);
        EXPECT_EQ(d.fantasia, k.extensao);
        EXPECT_EQ(d.historicocaixa.size(), k.extensao ? 1u : 0u);
        EXPECT_EQ(d.jogadores.size(), c.jogadores.size());
    }
}

// --- Damaged files ---------------------------------------------------------------

TEST_F(Salvos, ArquivoDanificadoRecusadoSemTocarNaCarreira) {
    novacarreiramundo();
    ASSERT_TRUE(jogadias(5));
    const Carreira& c = carreira();
    const Bytes bom = serializajogo(c);
    const auto f = fronteiras(bom);
    const int32_t nclubes = static_cast<int32_t>(c.clubes.size());
    const int32_t njogadores = static_cast<int32_t>(c.jogadores.size());
    ASSERT_GT(leint(bom, f[17]), 0);  // fixtures
    ASSERT_GT(leint(bom, f[18]), 0);  // archived events
    auto muda = [&](size_t em, int32_t v) {
        Bytes b = bom;
        poeint(b, em, v);
        return b;
    };
    const size_t estado = 4;
    std::vector<std::pair<std::string, Bytes>> casos = {
        {"versao 11", muda(estado + 4, 11)},
        {"diaatual 0", muda(estado + 328, 0)},
        {"diaatual 367", muda(estado + 328, 367)},
        {"clubeatual fora", muda(estado + 8, nclubes)},
        {"humano fora", muda(estado + 20, static_cast<int32_t>(c.tecnicos.size()))},
        {"clube humano fora", muda(estado + 300, nclubes + 5)},
        {"nclubes + nextras acima dos clubes", muda(estado + 44, nclubes)},
        {"nhumanos 7", muda(estado + 296, 7)},
        {"jogadores: contagem enorme", muda(f[2], 0x7fffffff)},
        {"jogadores: contagem negativa", muda(f[2], -1)},
        {"súmulas: um registro a mais", muda(f[12], leint(bom, f[12]) + 1)},
        {"timesdoano: contagem enorme", muda(f[39], 0x40000000)},
        {"clube de um jogador fora", muda(f[2] + 4 + 288 * 7 + 32, nclubes)},
        {"posição de um jogador fora", muda(f[2] + 4 + 288 * 7 + 36, 5)},
        {"técnico de um clube fora", muda(f[3] + 4 + 744 * 2 + 68, static_cast<int32_t>(c.tecnicos.size()))},
        {"mandante de um jogo fora", muda(f[17] + 4, 999999)},
        {"visitante de um jogo negativo", muda(f[17] + 4 + 4, -2)},
        {"súmula de um lance fora", muda(f[18] + 4 + 20, leint(bom, f[12]))},
        {"jogador de um lance fora", muda(f[18] + 4 + 8, njogadores)},
        {"clube numa divisão fora", muda(f[16] + 4 + 0, nclubes)},
        {"grupo estadual fora", muda(f[11] + 4 + 4, nclubes)},
    };
    for (size_t k = 1; k < 40; ++k) {
        casos.push_back({"cortado no bloco " + std::to_string(k + 1), Bytes(bom.begin(), bom.begin() + static_cast<long>(f[k]))});
        casos.push_back({"cortado dentro do bloco " + std::to_string(k + 1),
                         Bytes(bom.begin(), bom.begin() + static_cast<long>(f[k] + 3))});
    }
    casos.push_back({"vazio", {}});
    for (const auto& [nome, b] : casos) {
        SCOPED_TRACE(nome);
        gravabytes(sav("ruim.s12"), b);
        EXPECT_EQ(carregajogo("ruim.s12"), Carga::invalido);
        ASSERT_EQ(serializajogo(carreira()), bom);  // the running career, untouched
    }
    EXPECT_EQ(carregajogo("nenhum.s12"), Carga::naoabre);
    EXPECT_EQ(carregajogo("../sav/ruim.s12"), Carga::naoabre);
    ASSERT_EQ(serializajogo(carreira()), bom);

    // After the refusals the good file loads, and a new career is as fresh as ever.
    gravabytes(sav("bom.s12"), bom);
    ASSERT_EQ(carregajogo("bom.s12"), Carga::ok);
    Bytes recarregado = serializajogo(carreira());
    EXPECT_EQ(recarregado.size(), bom.size());
    semeiafixo(77);
    novacarreira();
    novacarreiramundo();
    const Bytes nova1 = serializajogo(carreira());
    semeiafixo(77);
    novacarreira();
    novacarreiramundo();
    EXPECT_EQ(serializajogo(carreira()), nova1);
}

TEST_F(Salvos, MinimoDeClubesEJogadores) {
    struct Caso {
        int clubes, jogadores;
        bool aceito;
    } casos[] = {{19, 400, false}, {20, 199, false}, {20, 200, true}, {21, 440, true}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << k.clubes << " clubes, " << k.jogadores << " jogadores");
        criacarreira(k.clubes);
        Carreira& c = carreira();
        c.estado.versao = kVersaoEstado;
        c.estado.nclubes = k.clubes;
        c.jogadores.resize(static_cast<size_t>(k.jogadores));
        for (clube_& x : c.clubes) x.capitao = x.batedor = -1;
        c.financas.resize(c.clubes.size());
        for (auto& h : c.estado.humanos) h = -1;
        c.estado.tecnicoevento = -1;
        const Bytes b = serializajogo(c);
        Carreira d;
        EXPECT_EQ(desserializajogo(b.data(), b.size(), d), k.aceito) << motivorecusa();
    }
}

// --- Writing ---------------------------------------------------------------------

int g_escritas = 0;
bool falhanaterceira(std::FILE* f, const void* p, size_t n) {
    return ++g_escritas < 3 && std::fwrite(p, 1, n, f) == n;
}

std::vector<std::string> conteudo(const std::string& pasta) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(pasta)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

TEST_F(Salvos, ErroDeEscritaDeixaOSalvoAntigo) {
    novacarreiramundo();
    DecisoesSalvar dec;
    poedecisoes(&dec);
    Carreira& c = carreira();
    c.estado.nomejogo.set("x.s12");
    ASSERT_TRUE(salvajogo());
    const Bytes antigo = learquivo(sav("x.s12"));
    ASSERT_TRUE(jogadias(2));
    ASSERT_GT(serializajogo(c).size(), 3u << 20);  // the failure comes half-way
    ASSERT_NE(serializajogo(c), antigo);
    g_escritas = 0;
    defineescritor(falhanaterceira);
    EXPECT_FALSE(salvajogo());
    EXPECT_EQ(dec.mensagens, std::vector<std::string>{kMsgErroSalvar});
    EXPECT_EQ(learquivo(sav("x.s12")), antigo);
    EXPECT_EQ(conteudo(pasta() + "/sav"), std::vector<std::string>{"x.s12"});  // no temporary left
    defineescritor(nullptr);
    ASSERT_TRUE(salvajogo());
    EXPECT_EQ(learquivo(sav("x.s12")), serializajogo(c));
    // No sav folder: the same message, the career goes on.
    fs::remove_all(pasta() + "/sav");
    dec.mensagens.clear();
    EXPECT_FALSE(salvajogo());
    EXPECT_EQ(dec.mensagens, std::vector<std::string>{kMsgErroSalvar});
}

TEST_F(Salvos, NomeDoJogoPedidoUmaVez) {
    static const std::string longo(60, 'n'), cortado = std::string(46, 'n') + ".s12";
    struct Caso {
        const char* digitado;
        const char* arquivo;  // nullptr: nothing written
        bool mensagem;
    } casos[] = {{longo.c_str(), cortado.c_str(), false},
                 {"", nullptr, false}, {"meu jogo", "meu jogo.s12", false}, {"../fora", nullptr, true},
                 {"Ação", "Ação.s12", false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.digitado);
        criacarreira(20);
        DecisoesSalvar dec;
        dec.nome = k.digitado;
        poedecisoes(&dec);
        EXPECT_EQ(salvajogo(), k.arquivo != nullptr);
        EXPECT_EQ(dec.pedidos, 1);
        EXPECT_EQ(dec.mensagens.size(), k.mensagem ? 1u : 0u);
        if (k.arquivo) {
            EXPECT_TRUE(fs::exists(sav(k.arquivo)));
            EXPECT_EQ(carreira().estado.nomejogo.str(), utf8_para_cp1252(k.arquivo));  // records keep Windows-1252
            // Named now: the next save asks nothing.
            EXPECT_TRUE(salvajogo());
            EXPECT_EQ(dec.pedidos, 1);
            fs::remove(sav(k.arquivo));
        }
        poedecisoes(nullptr);
    }
    EXPECT_TRUE(conteudo(pasta() + "/sav").empty());
}

TEST_F(Salvos, SalvamentoAutomaticoGravaOArquivo) {
    const PrimeiraTela t = novacarreiramundo();
    ASSERT_TRUE(jogadias(1, t == PrimeiraTela::hub));  // the first hub never saves
    Carreira& c = carreira();
    c.estado.opsalvar = 2;
    c.estado.nomejogo.set("auto.s12");
    c.diasemsalvar = 5;
    ASSERT_TRUE(jogadias(1));
    EXPECT_TRUE(fs::exists(sav("auto.s12")));
    EXPECT_EQ(c.diasemsalvar, 0);
    // A failed automatic save keeps counting and tells the user.
    fs::remove_all(pasta() + "/sav");
    DecisoesSalvar dec;
    poedecisoes(&dec);
    ASSERT_TRUE(jogadias(1));
    EXPECT_EQ(c.diasemsalvar, 1);
    EXPECT_EQ(dec.mensagens, std::vector<std::string>{kMsgErroSalvar});
}

// --- Loading mid-season --------------------------------------------------------

struct Linha {
    int32_t clube, pontos, jogos, vitorias, derrotas, gp, gc;
    bool operator==(const Linha&) const = default;
};

std::vector<Linha> tabelasliga() {
    std::vector<Linha> r;
    const Carreira& c = carreira();
    for (const pais_& p : c.paises)
        for (int dv = 0; dv < p.ndivisoes; ++dv)
            for (int32_t i : p.divisoes[dv]) {
        if (i < 0) continue;
        const clube_& x = c.clubes[static_cast<size_t>(i)];
        r.push_back({i, lecontador(x, kPontos, kLiga), lecontador(x, kPartidas, kLiga), lecontador(x, kVitorias, kLiga),
                     lecontador(x, kDerrotas, kLiga), lecontador(x, kGolsPro, kLiga), lecontador(x, kGolsContra, kLiga)});
            }
    return r;
}

TEST_F(Salvos, CarregadoNoMeioDaTemporadaJogaAteOFim) {
    novacarreiramundo();
    // Into the league's first turn, the state championships behind.
    for (int d = 0; d < 60 && carreira().estado.rodadaliga < 4; ++d) ASSERT_TRUE(jogadias(1));
    ASSERT_EQ(carreira().estado.rodadaliga, 4);
    ASSERT_EQ(carreira().estado.turnoliga, 1);
    carreira().estado.nomejogo.set("meio.s12");
    ASSERT_TRUE(salvacarreira());
    std::vector<Linha> primeira;
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        novacarreira();
        semeiafixo(99);
        ASSERT_EQ(carregajogo("meio.s12"), Carga::ok);
        EXPECT_FALSE(jogadias(400));
        const auto t = tabelasliga();
        // Every club played a whole double round robin of its division of 10.
        long v = 0, d = 0, gp = 0, gc = 0;
        for (const Linha& l : t) {
            EXPECT_EQ(l.jogos, 18) << l.clube;
            EXPECT_EQ(l.pontos, 3 * l.vitorias + (l.jogos - l.vitorias - l.derrotas)) << l.clube;
            v += l.vitorias, d += l.derrotas, gp += l.gp, gc += l.gc;
        }
        EXPECT_EQ(v, d);
        EXPECT_EQ(gp, gc);
        EXPECT_TRUE(elencosconferem());
        if (vez == 0) primeira = t;
        else EXPECT_EQ(t, primeira);  // the same seed, the same season
    }
}

// --- The load screen -------------------------------------------------------------

TEST_F(Salvos, PreviaDoProximoJogo) {
    struct Caso {
        int tipodia;
        const char* texto;
    } casos[] = {{kLivre, "Amistoso"},
                 {kLiga, "Campeonato Nacional 3ª rodada - 2º turno"},
                 {kCopa, "Copa do Brasil"},
                 {kEstadual, "Campeonato estadual"},
                 {kInter1, "Libertadores/Liga Campeões"},
                 {kMundial, "Mundial Interclubes"},
                 {kInter2, "Sul-Americana/Liga Europa"},
                 {kCopaMundo, "Copa do Mundo"},
                 {kCopaAmerica, "Copa América"},
                 {kEurocopa, "Eurocopa"},
                 {kRecopa, "Recopa"},
                 {kNada, ""}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tipodia);
        estado_ e{};
        e.versao = kVersaoEstado;
        e.tipodia = k.tipodia;
        e.rodadaliga = 3;
        e.turnoliga = 2;
        e.temporada = 4;
        e.pais = kBrasil;
        e.nometecnico.set("Jo\xE3o");
        e.nomeclube.set("Gr\xEAmio");
        Bytes b(4 + sizeof e + 10);
        std::memcpy(b.data() + 4, &e, sizeof e);
        gravabytes(sav("p.s12"), b);
        Previa p;
        ASSERT_TRUE(leprevia("p.s12", p));
        EXPECT_TRUE(p.valido);
        EXPECT_EQ(p.proximojogo, k.texto);
        EXPECT_EQ(p.tecnico, "João");
        EXPECT_EQ(p.time, "Grêmio");
        EXPECT_EQ(p.ano, 2015);
    }
}

// The cup keeps the name its bracket and the fixtures give it, whatever the country.
TEST_F(Salvos, PreviaNomeiaACopaComoATabela) {
    for (const auto& [pais, nome] : {std::pair{kBrasil, "Copa do Brasil"}, std::pair{kPersonalizado, "Copa Internacional"},
                                     std::pair{195, "Copa do Uruguai"}})
        EXPECT_EQ(textoproximojogo(kCopa, 1, 1, pais), nome);
}

TEST_F(Salvos, PreviaInvalidaOuIlegivel) {
    estado_ e{};
    e.versao = 11;
    e.nometecnico.set("X");
    Bytes b(4 + sizeof e);
    std::memcpy(b.data() + 4, &e, sizeof e);
    gravabytes(sav("v11.s12"), b);
    gravabytes(sav("curto.s12"), Bytes(100, 1));
    const Previa antes{true, "T", "C", "P", 2013};
    Previa p = antes;
    ASSERT_TRUE(leprevia("v11.s12", p));  // readable: "arquivo inválido", fields cleared
    EXPECT_FALSE(p.valido);
    EXPECT_EQ(p.tecnico + p.time + p.proximojogo, "");
    for (const char* nome : {"curto.s12", "nenhum.s12", "../sav/v11.s12"}) {
        SCOPED_TRACE(nome);
        p = antes;
        EXPECT_FALSE(leprevia(nome, p));
        EXPECT_EQ(p.tecnico, "T");  // left as it was
        EXPECT_TRUE(p.valido);
    }
}

TEST_F(Salvos, TimeNaPreviaEmDiaDeSelecoes) {
    criacarreira(21);
    Carreira& c = carreira();
    c.estado.versao = kVersaoEstado;
    c.tecnicos.assign(2, tecnicovazio());
    c.tecnicos[1].nome.set("Z\xE9 Mario");
    c.clubes[3].tecnico = 1;
    c.clubes[3].nome.set("Clube de Regatas Longo");
    c.clubes[20].nome.set("Sele\xE7\xE3o Brasileira");
    selecao_ s{};
    s.pais = kBrasil;
    s.treinador.set("Z\xE9 Mario");
    s.clube = 20;
    c.selecoes.push_back(s);
    c.estado.clubeatual = 3;
    struct Caso {
        int tipodia;
        const char* time;
    } casos[] = {{kCopaMundo, "Seleção Brasileira (Clube"},  // cut to 25 characters
                 {kEurocopa, "Seleção Brasileira (Clube"},
                 {kLiga, "Clube de Regatas Longo"},
                 {kRecopa, "Clube de Regatas Longo"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tipodia);
        c.estado.tipodia = k.tipodia;
        ASSERT_TRUE(salvaem(sav("sel.s12")));
        Previa p;
        ASSERT_TRUE(leprevia("sel.s12", p));
        EXPECT_EQ(p.time, k.time);
        EXPECT_EQ(p.tecnico, "Zé Mario");
    }
}

TEST_F(Salvos, ListaExisteEApaga) {
    for (const char* n : {"b.s12", "a.s12", "c.txt", "a.s12.tmpXYZ", "s12"}) gravabytes(sav(n), {1});
    fs::create_directories(sav("pasta.s12"));
    EXPECT_EQ(listasalvos(), (std::vector<std::string>{"a.s12", "b.s12"}));
    EXPECT_EQ(listasalvos(), listasalvos());  // each once, however often asked
    struct Caso {
        const char* nome;
        bool existe;
    } casos[] = {{"a", true}, {"b", true}, {"a.s1", false}, {"", false}, {"c", false}, {"../sav/a", false}};
    for (const Caso& k : casos) EXPECT_EQ(existesalvo(k.nome), k.existe) << k.nome;
    EXPECT_FALSE(apagasalvo("../sav/b.s12"));
    EXPECT_TRUE(apagasalvo("a.s12"));
    EXPECT_FALSE(apagasalvo("a.s12"));
    EXPECT_EQ(listasalvos(), std::vector<std::string>{"b.s12"});
}

// --- Command line ----------------------------------------------------------------

TEST_F(Salvos, LinhaDeComando) {
    const std::string cli = std::string(QUADRELA_CLI) + " ";
    const std::string a = sav("a.s12"), b = sav("b.s12");
    ASSERT_EQ(executa(cli + "jogar --paises 29 --estaduais --semente 5 --dias 9 --salvar " + a + " --pasta " + mundopadrao()), 0);
    ASSERT_EQ(executa(cli + "carregar " + a + " --dias 0 --salvar " + b + " --semente 1"), 0);
    EXPECT_EQ(learquivo(a), learquivo(b));
    std::string s1, s2, s3;
    ASSERT_EQ(executa(cli + "carregar " + a + " --semente 4 --json", &s1), 0);
    ASSERT_EQ(executa(cli + "carregar " + a + " --semente 4 --json", &s2), 0);
    EXPECT_EQ(s1, s2);
    EXPECT_NE(s1.find("\"fim\": true"), std::string::npos);
    ASSERT_EQ(executa(cli + "salvos --pasta " + pasta(), &s3), 0);
    EXPECT_NE(s3.find("a.s12 - Técnico: "), std::string::npos) << s3;
    EXPECT_NE(s3.find("b.s12"), std::string::npos);
    gravabytes(sav("ruim.s12"), Bytes(20000, 9));
    EXPECT_EQ(executa(cli + "carregar " + sav("ruim.s12")), 1);
    EXPECT_EQ(executa(cli + "carregar " + sav("nenhum.s12")), 1);
    // A save that cannot be written fails the command.
    EXPECT_EQ(executa(cli + "carregar " + a + " --dias 0 --salvar " + pasta() + "/nada/x.s12"), 1);
}
}  // namespace
}  // namespace q12::teste
