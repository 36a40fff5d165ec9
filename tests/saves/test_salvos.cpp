/*
 * Tests how careers are written to and read from save files. The round trips cover mid-season,
 * turn-of-season and full-season play, and the file layout is read as 40 blocks followed by a
 * tagged extension. Further tests check that damaged or absurd files are refused without touching
 * the running career, how failed and read-only writes behave, how typed names become file names,
 * the load-screen preview, listing and deleting saves, and the command-line tool. The Salvos
 * fixture creates a sav subfolder in its folder and builds and plays default-world careers. The
 * file helpers and the fronteiras walker read saves independently of the game's own tables.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <memory>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "career/ciclo.h"
#include "career/criacao.h"
#include "career/novojogo.h"
#include "career/verificacao.h"
#include "competitions/estaduais.h"
#include "career/fimtemporada.h"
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
#include "career/diadejogo.h"
#include "saves/salvos.h"

#include <sys/stat.h>
#include <unistd.h>

namespace q12::teste {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes learquivo(const std::string& caminho) {
    // Reads the whole file as raw bytes through istreambuf_iterator, with no text conversion.
    std::ifstream f(caminho, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}
void gravabytes(const std::string& caminho, const Bytes& b) {
    // trunc makes the new bytes replace whatever the file held, so a shorter damaged copy leaves
    // no tail of the old one.
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Records what the rules ask; the save name is ours to give.
struct DecisoesSalvar : DecisoesAutomaticas {
    // The name returned each time the game asks for a save name. An empty string is passed through
    // as typed.
    std::string nome;
    // Counts the calls to nomesalvo, so tests can check that a name is asked once and not asked
    // again once the career has one.
    int pedidos = 0;
    // Every message the game shows is recorded here, such as kMsgErroSalvar or a reason for
    // refusing a name.
    std::vector<std::string> mensagens;
    std::string nomesalvo() override {
        ++pedidos;
        return nome;
    }
    void mensagem(const std::string& t) override { mensagens.push_back(t); }
};

// Fixture for the save tests. Saves named by name alone (carregajogo, salvajogo, existesalvo) are
// looked up in the sav subfolder of the fixture's folder, which sav() builds paths into.
class Salvos : public Fixture {
protected:
    void SetUp() override {
        // The sav folder is created for every test. Tests that need it missing or blocked remove
        // it themselves.
        Fixture::SetUp();
        fs::create_directories(pasta() + "/sav");
    }
    void TearDown() override {
        // The custom writer, the decisions object and the save hook are all reset. Decisions
        // objects are test locals, so leaving one installed would leave the game pointing at a
        // dead object.
        defineescritor(nullptr);
        poedecisoes(nullptr);
        poeganchosalvar(nullptr);
        Fixture::TearDown();
    }
    std::string sav(const std::string& nome) const { return pasta() + "/sav/" + nome; }

    // A career of the default world: Brazil in divisions of 10 with the cup
    // and the state championships, one human; the game folder stays ours.
    PrimeiraTela novacarreiramundo(bool estadual = true) {
        // The world is created from the default world's folder, then the game folder is switched
        // back to the fixture's, so saves land under pasta()/sav. With estadual false, the state
        // championships are left out.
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
        // A true return means all n days were played; false means no day type was left or the
        // season-end screen came up first.
        for (int d = 0; d < n; ++d) {
            if (carreira().estado.tipodia == kNada) return false;
            // After the first day, the hub runs only if the previous day's next screen was not
            // another match day.
            if (hub)
                for (Turno t = abrehub(); t.humano >= 0; t = proximoturno()) segundolotehub(t.lote);
            preparadiadejogo();
            joga_dia_inteiro(nullptr);
            const PosDia p = posdia();
            // The state-final screen must be left through continuacampeoes before the next day can
            // be prepared.
            if (p.tela == TelaSeguinte::finalestadual) continuacampeoes();
            if (p.tela == TelaSeguinte::fimtemporada) return false;
            hub = p.depois != TelaSeguinte::diadejogo;
        }
        return true;
    }
};

// --- Round trips ---------------------------------------------------------------

TEST_F(Salvos, IdaEVoltaRefazOQueNaoESalvo) {
    // Twelve days in, the career has match reports and a results history, so the round trip covers
    // lists that are filled during play as well as fixed ones.
    novacarreiramundo();
    ASSERT_TRUE(jogadias(12));
    Carreira& c = carreira();
    c.estado.nomejogo.set("ida.s12");
    ASSERT_TRUE(salvacarreira());
    const Bytes a = learquivo(sav("ida.s12"));
    // The file on disk must be exactly the in-memory serialization, with no header or padding
    // added by the writer.
    ASSERT_EQ(a, serializajogo(c));
    // Transfer list, calendar, day and date are captured before the career is reset. The load has
    // to produce them again even where they are rebuilt rather than read.
    const auto listados = c.listatransferencias;
    const auto calendario = c.calendario;
    const int dia = c.estado.diaatual;
    const tdata hoje = c.hoje;
    ASSERT_GT(c.sumulas.size(), 0u);
    // The results history is written from the first match on.
    ASSERT_GT(c.confrontos.size(), 0u);
    const std::vector<confronto_> confrontos = c.confrontos;

    // novacarreira clears the running career, so everything checked below must come from the file.
    novacarreira();
    ASSERT_EQ(carregajogo("ida.s12"), Carga::ok);
    const Carreira& d = carreira();
    EXPECT_EQ(serializajogo(d), a);  // save, load, save: the same bytes
    EXPECT_EQ(d.estado.nomejogo.str(), "ida.s12");
    EXPECT_EQ(d.estado.diaatual, dia);
    EXPECT_EQ(d.hoje, hoje);
    EXPECT_EQ(d.listatransferencias, listados);
    ASSERT_EQ(d.confrontos.size(), confrontos.size());
    EXPECT_EQ(std::memcmp(d.confrontos.data(), confrontos.data(), confrontos.size() * sizeof(confronto_)), 0);
    // A loaded career starts at its first hub, with the days-without-saving counter at zero,
    // whatever it held when saved.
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
    // Plays the first season to its end, then opens the season end, continues and starts season 2.
    // The save is made right at that turn.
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

    // Run 0 plays season 2 on the career that never left memory; run 1 first replaces it with the
    // loaded file. Both then reseed with 41, so the same random draws must give the same bytes.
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

// memcpy reads a 4-byte int at any offset without alignment trouble, in the machine's byte order,
// which is the order the save is written in.
int32_t leint(const Bytes& b, size_t em) {
    int32_t v;
    std::memcpy(&v, b.data() + em, 4);
    return v;
}
void poeint(Bytes& b, size_t em, int32_t v) { std::memcpy(b.data() + em, &v, 4); }

// Where each block starts, then where block 40 ends.
std::vector<size_t> fronteiras(const Bytes& b) {
    // For a negative entry the block's size is its absolute value. For a positive one the block is
    // a 4-byte count followed by that many records of the entry's size. Example: blocks 1 and 2
    // are fixed, so they start at 0 and 4 and block 3 starts at 5356; block 3 then spans 4 + count
    // × 288 bytes. The result has 41 offsets.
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
    // Plays three days so the list blocks checked below are not empty.
    novacarreiramundo();
    ASSERT_TRUE(jogadias(3));
    const Carreira& c = carreira();
    const Bytes b = serializajogo(c);
    const auto f = fronteiras(b);
    ASSERT_LE(f.back(), b.size());
    // The file's first block is a single int holding 1. The state block starts at offset 4, and
    // its second int, at offset 8, is the version.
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
    // Values that live only in the extension get non-default settings: paisexibicao 0, fantasia
    // true and one cash-history entry. Their defaults after a load therefore show whether the
    // extension was read.
    novacarreiramundo(false);
    Carreira& c = carreira();
    c.paisexibicao = 0;
    c.fantasia = true;
    c.historicocaixa.push_back({0, 3, c.hoje, 1234});
    const Bytes cheio = serializajogo(c);
    const size_t fim40 = fronteiras(cheio).back();
    // Each case builds its bytes lazily from the full file. aceito is the expected result of
    // desserializajogo.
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
             // An unknown tag 999 with length 3 and three payload bytes is appended after the
             // known entries. Its payload is skipped, and the known entries before it are still
             // read.
             for (int32_t v : {999, 3}) b.insert(b.end(), reinterpret_cast<uint8_t*>(&v), reinterpret_cast<uint8_t*>(&v) + 4);
             b.insert(b.end(), {7, 7, 7});
             return b;
         },
         true, true},
        {"tag desconhecida antes das outras",
         [&] {
             Bytes b(cheio.begin(), cheio.begin() + static_cast<long>(fim40));
             // An entry with unknown tag -5 and two payload bytes is placed before the known
             // entries, which must still be found after it.
             for (int32_t v : {-5, 2}) b.insert(b.end(), reinterpret_cast<uint8_t*>(&v), reinterpret_cast<uint8_t*>(&v) + 4);
             b.insert(b.end(), {1, 2});
             b.insert(b.end(), cheio.begin() + static_cast<long>(fim40), cheio.end());
             return b;
         },
         true, true},
        {"comprimento além do fim",
         [&] {
             Bytes b = cheio;
             // A length of 2^30 points far past the end of the file and is refused rather than
             // read.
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
             // Known tag 2 given only a 2-byte payload is refused, since its content needs more
             // than that.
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
        // A fresh Carreira per case keeps values from an earlier case out of the checks.
        Carreira d;
        ASSERT_EQ(desserializajogo(b.data(), b.size(), d), k.aceito) << motivorecusa();
        if (!k.aceito) continue;
        // Without the extension, the loaded career holds the defaults: paisexibicao -1, fantasia
        // false and no cash history.
        EXPECT_EQ(d.paisexibicao, k.extensao ? 0 : -1);
        EXPECT_EQ(d.fantasia, k.extensao);
        EXPECT_EQ(d.historicocaixa.size(), k.extensao ? 1u : 0u);
        EXPECT_EQ(d.jogadores.size(), c.jogadores.size());
    }
}

// --- Damaged files ---------------------------------------------------------------

TEST_F(Salvos, ArquivoDanificadoRecusadoSemTocarNaCarreira) {
    // Five days give the fixtures and archived-events blocks records to damage.
    novacarreiramundo();
    ASSERT_TRUE(jogadias(5));
    const Carreira& c = carreira();
    const Bytes bom = serializajogo(c);
    const auto f = fronteiras(bom);
    const int32_t nclubes = static_cast<int32_t>(c.clubes.size());
    const int32_t njogadores = static_cast<int32_t>(c.jogadores.size());
    ASSERT_GT(leint(bom, f[17]), 0);  // fixtures
    ASSERT_GT(leint(bom, f[18]), 0);  // archived events
    // Each case copies the good bytes and overwrites one 4-byte word at the given offset.
    auto muda = [&](size_t em, int32_t v) {
        Bytes b = bom;
        poeint(b, em, v);
        return b;
    };
    // The state block begins right after the 4-byte first block, so estado + k is field offset k
    // inside the saved estado_. For example, estado + 4 is the version and estado + 328 is
    // diaatual.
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
    // Blocks 2 to 40 are each cut at their start and 3 bytes in. Three bytes cannot even hold a
    // list's count word.
    for (size_t k = 1; k < 40; ++k) {
        casos.push_back({"cortado no bloco " + std::to_string(k + 1), Bytes(bom.begin(), bom.begin() + static_cast<long>(f[k]))});
        casos.push_back({"cortado dentro do bloco " + std::to_string(k + 1),
                         Bytes(bom.begin(), bom.begin() + static_cast<long>(f[k] + 3))});
    }
    // An empty file is refused as invalid, not as unopenable.
    casos.push_back({"vazio", {}});
    for (const auto& [nome, b] : casos) {
        SCOPED_TRACE(nome);
        gravabytes(sav("ruim.s12"), b);
        EXPECT_EQ(carregajogo("ruim.s12"), Carga::invalido);
        // Every refusal leaves the running career byte for byte as it was, so a bad load never
        // half-replaces it.
        ASSERT_EQ(serializajogo(carreira()), bom);  // the running career, untouched
    }
    // A missing file and a name that leaves the sav folder both give naoabre rather than invalido.
    EXPECT_EQ(carregajogo("nenhum.s12"), Carga::naoabre);
    EXPECT_EQ(carregajogo("../sav/ruim.s12"), Carga::naoabre);
    ASSERT_EQ(serializajogo(carreira()), bom);

    // After the refusals the good file loads, and a new career is as fresh as ever.
    gravabytes(sav("bom.s12"), bom);
    ASSERT_EQ(carregajogo("bom.s12"), Carga::ok);
    Bytes recarregado = serializajogo(carreira());
    EXPECT_EQ(recarregado.size(), bom.size());
    // Both new careers start from seed 77. Identical bytes show that nothing left over from the
    // refused or accepted loads seeps into new-game creation.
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
    // The thresholds are at least 20 clubs and at least 200 players. The cases sit one below and
    // at each bound, plus one case above both.
    struct Caso {
        int clubes, jogadores;
        bool aceito;
    } casos[] = {{19, 400, false}, {20, 199, false}, {20, 200, true}, {21, 440, true}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << k.clubes << " clubes, " << k.jogadores << " jogadores");
        // criacarreira gives a bare career with the requested number of clubs. The -1 indexes, one
        // finances record per club and no humans or event manager leave the counts as the only
        // thing tested.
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
// Succeeds on the first two write calls and fails from the third on without writing: ++g_escritas
// gives 1, 2, then 3, and 3 < 3 is false. g_escritas must be reset before each use.
bool falhanaterceira(std::FILE* f, const void* p, size_t n) {
    return ++g_escritas < 3 && std::fwrite(p, 1, n, f) == n;
}

std::vector<std::string> conteudo(const std::string& pasta) {
    // Sorted names of every entry in the folder, hidden temporaries included, so a stray temporary
    // file would show up.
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
    // The first save writes x.s12 under the name already set, so no name is asked for.
    ASSERT_TRUE(salvajogo());
    const Bytes antigo = learquivo(sav("x.s12"));
    ASSERT_TRUE(jogadias(2));
    ASSERT_GT(serializajogo(c).size(), 3u << 20);  // the failure comes half-way
    // The career has moved on two days, so a partial or successful write would differ from the old
    // file.
    ASSERT_NE(serializajogo(c), antigo);
    g_escritas = 0;
    // From here the game writes through falhanaterceira, so the save fails part-way through its
    // output.
    defineescritor(falhanaterceira);
    EXPECT_FALSE(salvajogo());
    EXPECT_EQ(dec.mensagens, std::vector<std::string>{kMsgErroSalvar});
    EXPECT_EQ(learquivo(sav("x.s12")), antigo);
    EXPECT_EQ(conteudo(pasta() + "/sav"), std::vector<std::string>{"x.s12"});  // no temporary left
    // With the default writer back, the same name saves normally and replaces the old file.
    defineescritor(nullptr);
    ASSERT_TRUE(salvajogo());
    EXPECT_EQ(learquivo(sav("x.s12")), serializajogo(c));
    // A saves folder that cannot be made (a file in its place): the same
    // message, the career goes on.
    fs::remove_all(pasta() + "/sav");
    // A regular file at the folder's path keeps the folder from being created.
    gravabytes(pasta() + "/sav", {1});
    dec.mensagens.clear();
    EXPECT_FALSE(salvajogo());
    EXPECT_EQ(dec.mensagens, std::vector<std::string>{kMsgErroSalvar});
}

TEST_F(Salvos, NomeDoJogoPedidoUmaVez) {
    // A name is stored exactly as typed or refused with its reason: never
    // cut, never with a character Windows-1252 lacks turned into '?'.
    static const std::string longo(47, 'n'), cabe = std::string(46, 'n');
    static const std::string cabearquivo = cabe + ".s12";
    struct Caso {
        const char* digitado;
        const char* arquivo;  // nullptr: nothing written
        bool mensagem;
    } casos[] = {{longo.c_str(), nullptr, true}, {cabe.c_str(), cabearquivo.c_str(), false},
                 {"", nullptr, false}, {"meu jogo", "meu jogo.s12", false}, {"../fora", nullptr, true},
                 {"Ação", "Ação.s12", false}, {"A☃", nullptr, true}, {"A?", "A?.s12", false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.digitado);
        // A fresh bare career per case has no name yet, so salvajogo asks for one exactly once.
        criacarreira(20);
        DecisoesSalvar dec;
        dec.nome = k.digitado;
        poedecisoes(&dec);
        EXPECT_EQ(salvajogo(), k.arquivo != nullptr);
        EXPECT_EQ(dec.pedidos, 1);
        EXPECT_EQ(dec.mensagens.size(), k.mensagem ? 1u : 0u);
        if (k.arquivo) {
            EXPECT_TRUE(fs::exists(sav(k.arquivo)));
            // nomejogo keeps Windows-1252 bytes, so it is compared with the UTF-8 file name after
            // conversion.
            EXPECT_EQ(carreira().estado.nomejogo.str(), utf8_para_cp1252(k.arquivo));  // records keep Windows-1252
            // Named now: the next save asks nothing.
            EXPECT_TRUE(salvajogo());
            EXPECT_EQ(dec.pedidos, 1);
            fs::remove(sav(k.arquivo));
        }
        // The hook is cleared before dec goes out of scope at the end of the iteration.
        poedecisoes(nullptr);
    }
    // Every successful case removed its file, so any leftover, such as a temporary, fails here.
    EXPECT_TRUE(conteudo(pasta() + "/sav").empty());
}

TEST_F(Salvos, SalvamentoAutomaticoGravaOArquivo) {
    // The first day runs the hub only when the career opens on it.
    const PrimeiraTela t = novacarreiramundo();
    ASSERT_TRUE(jogadias(1, t == PrimeiraTela::hub));  // the first hub never saves
    Carreira& c = carreira();
    // With opsalvar 2, a name set and five days unsaved, the next played day writes auto.s12 and
    // resets the counter to 0.
    c.estado.opsalvar = 2;
    c.estado.nomejogo.set("auto.s12");
    c.diasemsalvar = 5;
    ASSERT_TRUE(jogadias(1));
    EXPECT_TRUE(fs::exists(sav("auto.s12")));
    EXPECT_EQ(c.diasemsalvar, 0);
    // A failed automatic save keeps counting and tells the user.
    fs::remove_all(pasta() + "/sav");
    // A file in place of the sav folder makes the automatic save fail. The counter goes from 0 to
    // 1 instead of being reset.
    gravabytes(pasta() + "/sav", {1});
    DecisoesSalvar dec;
    poedecisoes(&dec);
    ASSERT_TRUE(jogadias(1));
    EXPECT_EQ(c.diasemsalvar, 1);
    EXPECT_EQ(dec.mensagens, std::vector<std::string>{kMsgErroSalvar});
}

// --- Loading mid-season --------------------------------------------------------

struct Linha {
    // One club's league counters. The defaulted == lets whole tables from two runs be compared.
    int32_t clube, pontos, jogos, vitorias, derrotas, gp, gc;
    bool operator==(const Linha&) const = default;
};

std::vector<Linha> tabelasliga() {
    // Walks each country's divisions in order and reads the league counters of every club listed.
    // Negative slots hold no club and are skipped.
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
    // Each run starts from the same save and the same seed 99, so both must end with identical
    // tables.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        novacarreira();
        // The seed is set before the load, so the loaded career plays on from that seed.
        semeiafixo(99);
        ASSERT_EQ(carregajogo("meio.s12"), Carga::ok);
        EXPECT_FALSE(jogadias(400));
        const auto t = tabelasliga();
        // Every club played a whole double round robin of its division of 10.
        long v = 0, d = 0, gp = 0, gc = 0;
        for (const Linha& l : t) {
            // A double round robin in a division of 10 is 2 × 9 = 18 games per club.
            EXPECT_EQ(l.jogos, 18) << l.clube;
            // Draws are games minus wins minus losses. Points are 3 per win plus 1 per draw: 10
            // wins and 3 losses in 18 give 30 + 5 = 35.
            EXPECT_EQ(l.pontos, 3 * l.vitorias + (l.jogos - l.vitorias - l.derrotas)) << l.clube;
            v += l.vitorias, d += l.derrotas, gp += l.gp, gc += l.gc;
        }
        // Every win is another club's loss and every goal scored is one conceded, so the
        // league-wide totals must match.
        EXPECT_EQ(v, d);
        EXPECT_EQ(gp, gc);
        EXPECT_TRUE(elencosconferem());
        if (vez == 0) primeira = t;
        else EXPECT_EQ(t, primeira);  // the same seed, the same season
    }
}

// --- The load screen -------------------------------------------------------------

TEST_F(Salvos, PreviaDoProximoJogo) {
    // Each day type has its own next-match text; kNada has none. For the league it includes the
    // round and turn.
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
        // A file built by hand from just the leading 4 bytes, the state and 10 spare bytes is
        // enough for the preview, which reads only the state block.
        estado_ e{};
        e.versao = kVersaoEstado;
        e.tipodia = k.tipodia;
        e.rodadaliga = 3;
        e.turnoliga = 2;
        e.temporada = 4;
        e.pais = kBrasil;
        // Names are stored as Windows-1252 bytes; the preview turns them into UTF-8.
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
        // Season 4 shows as year 2015: 2011 plus the season number.
        EXPECT_EQ(p.ano, 2015);
    }
}

// The cup keeps the name its bracket and the fixtures give it, whatever the country.
TEST_F(Salvos, PreviaNomeiaACopaComoATabela) {
    // For the cup day, the text depends only on the country argument; the two number arguments are
    // 1 here.
    for (const auto& [pais, nome] : {std::pair{kBrasil, "Copa do Brasil"}, std::pair{kPersonalizado, "Copa Internacional"},
                                     std::pair{195, "Copa do Uruguai"}})
        EXPECT_EQ(textoproximojogo(kCopa, 1, 1, pais), nome);
}

TEST_F(Salvos, PreviaInvalidaOuIlegivel) {
    // A version-11 state is still read, but marked invalid. The fields are cleared instead of
    // showing another version's data.
    estado_ e{};
    e.versao = 11;
    e.nometecnico.set("X");
    Bytes b(4 + sizeof e);
    std::memcpy(b.data() + 4, &e, sizeof e);
    gravabytes(sav("v11.s12"), b);
    // 100 bytes is too short to hold the state, so that preview cannot be read.
    gravabytes(sav("curto.s12"), Bytes(100, 1));
    // Previa is an aggregate: valid flag, manager name, and so on. "T" is the manager field
    // checked below.
    const Previa antes{true, "T", "C", "P", 2013};
    Previa p = antes;
    ASSERT_TRUE(leprevia("v11.s12", p));  // readable: "arquivo inválido", fields cleared
    EXPECT_FALSE(p.valido);
    EXPECT_EQ(p.tecnico + p.time + p.proximojogo, "");
    // A short file, a missing file and a name leaving the folder all return false and leave the
    // Previa exactly as it was.
    for (const char* nome : {"curto.s12", "nenhum.s12", "../sav/v11.s12"}) {
        SCOPED_TRACE(nome);
        p = antes;
        EXPECT_FALSE(leprevia(nome, p));
        EXPECT_EQ(p.tecnico, "T");  // left as it was
        EXPECT_TRUE(p.valido);
    }
}

TEST_F(Salvos, TimeNaPreviaEmDiaDeSelecoes) {
    // 21 clubs; club 20 is the national team. Manager 1 runs club 3 and is the national coach,
    // since the selecao_ treinador matches his name.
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
        // salvaem writes to the given path without naming the career, so the preview reads exactly
        // this state.
        ASSERT_TRUE(salvaem(sav("sel.s12")));
        Previa p;
        ASSERT_TRUE(leprevia("sel.s12", p));
        EXPECT_EQ(p.time, k.time);
        EXPECT_EQ(p.tecnico, "Zé Mario");
    }
}

TEST_F(Salvos, ListaExisteEApaga) {
    // Only regular files ending exactly in ".s12" are listed, sorted. Other extensions,
    // temporaries, the bare "s12" and a directory named like a save are left out.
    for (const char* n : {"b.s12", "a.s12", "c.txt", "a.s12.tmpXYZ", "s12"}) gravabytes(sav(n), {1});
    fs::create_directories(sav("pasta.s12"));
    EXPECT_EQ(listasalvos(), (std::vector<std::string>{"a.s12", "b.s12"}));
    EXPECT_EQ(listasalvos(), listasalvos());  // each once, however often asked
    struct Caso {
        const char* nome;
        bool existe;
    } casos[] = {{"a", true}, {"b", true}, {"a.s1", false}, {"", false}, {"c", false}, {"../sav/a", false}};
    for (const Caso& k : casos) EXPECT_EQ(existesalvo(k.nome), k.existe) << k.nome;
    // Deleting refuses a path that leaves the folder, and a second delete of the same file returns
    // false.
    EXPECT_FALSE(apagasalvo("../sav/b.s12"));
    EXPECT_TRUE(apagasalvo("a.s12"));
    EXPECT_FALSE(apagasalvo("a.s12"));
    EXPECT_EQ(listasalvos(), std::vector<std::string>{"b.s12"});
}

// --- Command line ----------------------------------------------------------------

TEST_F(Salvos, LinhaDeComando) {
    // QUADRELA_CLI is the path of the command-line program; executa returns its exit code and can
    // capture its output.
    const std::string cli = std::string(QUADRELA_CLI) + " ";
    const std::string a = sav("a.s12"), b = sav("b.s12");
    ASSERT_EQ(executa(cli + "jogar --paises 29 --estaduais --semente 5 --dias 9 --salvar " + a + " --pasta " + mundopadrao()), 0);
    // Loading and saving again with no days played writes a byte-identical file, whatever seed is
    // given.
    ASSERT_EQ(executa(cli + "carregar " + a + " --dias 0 --salvar " + b + " --semente 1"), 0);
    EXPECT_EQ(learquivo(a), learquivo(b));
    std::string s1, s2, s3;
    // Two runs of the same save with the same seed print the same JSON, which reports that the
    // season reached its end.
    ASSERT_EQ(executa(cli + "carregar " + a + " --semente 4 --json", &s1), 0);
    ASSERT_EQ(executa(cli + "carregar " + a + " --semente 4 --json", &s2), 0);
    EXPECT_EQ(s1, s2);
    EXPECT_NE(s1.find("\"fim\": true"), std::string::npos);
    ASSERT_EQ(executa(cli + "salvos --pasta " + pasta(), &s3), 0);
    EXPECT_NE(s3.find("a.s12 - Técnico: "), std::string::npos) << s3;
    EXPECT_NE(s3.find("b.s12"), std::string::npos);
    gravabytes(sav("ruim.s12"), Bytes(20000, 9));
    // A file of 20000 bytes of the same value and a missing file both make the command exit with
    // 1.
    EXPECT_EQ(executa(cli + "carregar " + sav("ruim.s12")), 1);
    EXPECT_EQ(executa(cli + "carregar " + sav("nenhum.s12")), 1);
    // A save that cannot be written fails the command.
    EXPECT_EQ(executa(cli + "carregar " + a + " --dias 0 --salvar " + pasta() + "/nada/x.s12"), 1);
}

// --- Names and files ---------------------------------------------------------------

TEST_F(Salvos, PrimeiroSalvamentoCriaAPastaSav) {
    // The sav folder is removed before the first save, so the save has to create it. The name
    // comes from the decisions object.
    criacarreira(20);
    fs::remove_all(pasta() + "/sav");
    DecisoesSalvar dec;
    dec.nome = "primeiro";
    poedecisoes(&dec);
    EXPECT_TRUE(salvajogo());
    EXPECT_TRUE(dec.mensagens.empty());
    EXPECT_TRUE(fs::is_regular_file(sav("primeiro.s12")));
    EXPECT_EQ(listasalvos(), std::vector<std::string>{"primeiro.s12"});
}

// The overwrite question and the writer find the same file for a name.
TEST_F(Salvos, NomeViraArquivoPorUmaSoFuncao) {
    // Cases: slashes, backslashes, tab, the empty name and characters outside Windows-1252 are
    // refused. ".." is accepted and gets ".s12" added.
    struct Caso {
        const char* nome;
        const char* arquivo;  // "": refused with a reason
    } casos[] = {{"meu jogo", "meu jogo.s12"}, {"Ação", "Ação.s12"}, {"A?", "A?.s12"}, {"A☃", ""},
                 {"não-☃", ""},  {"a/b", ""}, {"a\\b", ""}, {"", ""}, {"..", "...s12"}, {"tab\t", ""}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        std::string motivo;
        EXPECT_EQ(arquivodesalvo(k.nome, &motivo), k.arquivo);
        // A reason is given exactly when no file name comes back.
        EXPECT_EQ(motivo.empty(), *k.arquivo != 0);
    }
    // 46 characters is the longest name that gives a file; 47 is refused.
    EXPECT_EQ(arquivodesalvo(std::string(46, 'x')), std::string(46, 'x') + ".s12");
    EXPECT_EQ(arquivodesalvo(std::string(47, 'x')), "");
    EXPECT_EQ(arquivodesalvo(std::string(23, '\xC3') + std::string(23, 'x')), "");  // not UTF-8
    // "A☃" once overwrote "A?.s12" without a question: it names no file now.
    gravabytes(sav("A?.s12"), {1});
    // An existing "A?.s12" is found for "A?" but not for "A☃". Saving as "A☃" fails with a reason
    // rather than the write error, and the file keeps its single byte.
    EXPECT_TRUE(existesalvo("A?"));
    EXPECT_FALSE(existesalvo("A☃"));
    criacarreira(20);
    DecisoesSalvar dec;
    dec.nome = "A☃";
    poedecisoes(&dec);
    EXPECT_FALSE(salvajogo());
    ASSERT_EQ(dec.mensagens.size(), 1u);
    EXPECT_NE(dec.mensagens[0], kMsgErroSalvar);
    EXPECT_EQ(learquivo(sav("A?.s12")), Bytes{1});
}

// A loaded career keeps its file's name only when a save under that name
// writes that very file; otherwise the next save asks for a name.
TEST_F(Salvos, NomeDoArquivoCarregadoQueNaoPodeSerGuardado) {
    // A loaded file keeps its name in nomejogo only when that name, saved again, writes the same
    // file. Otherwise nomejogo is left empty and the next save asks.
    novacarreiramundo(false);
    const Bytes bom = serializajogo(carreira());
    const std::string longo = std::string(60, 'l') + ".s12";
    struct Caso {
        std::string arquivo;
        std::string nomejogo;  // UTF-8; "": unnamed
    } casos[] = {{"simples.s12", "simples.s12"}, {"não.s12", "não.s12"}, {"não-☃.s12", ""}, {longo, ""},
                 {std::string(46, 'c') + ".s12", std::string(46, 'c') + ".s12"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.arquivo);
        // The folder is recreated per case, so the listing below holds only this case's files.
        fs::remove_all(pasta() + "/sav");
        fs::create_directories(pasta() + "/sav");
        gravabytes(sav(k.arquivo), bom);
        ASSERT_EQ(carregajogo(k.arquivo), Carga::ok);
        EXPECT_EQ(carreira().estado.nomejogo.str(), utf8_para_cp1252(k.nomejogo));
        DecisoesSalvar dec;
        dec.nome = "outro";
        poedecisoes(&dec);
        ASSERT_TRUE(salvajogo());
        EXPECT_EQ(dec.pedidos, k.nomejogo.empty() ? 1 : 0);
        // A kept name saves over the loaded file. A dropped one asks once and writes outro.s12
        // beside it.
        const std::string escrito = k.nomejogo.empty() ? "outro.s12" : k.nomejogo;
        // Every file there is listed: nothing lost its extension, nothing
        // was written beside the original under a '?' name.
        std::vector<std::string> esperado = {k.arquivo};
        if (escrito != k.arquivo) esperado.push_back(escrito);
        std::sort(esperado.begin(), esperado.end());
        EXPECT_EQ(conteudo(pasta() + "/sav"), esperado);
        EXPECT_EQ(listasalvos(), esperado);
        poedecisoes(nullptr);
    }
}

TEST_F(Salvos, SalvoSomenteLeituraNaoESubstituido) {
    // The file is made read-only. The save must fail with the write error, leave its two bytes as
    // they were, and leave no temporary in the folder.
    novacarreiramundo(false);
    DecisoesSalvar dec;
    poedecisoes(&dec);
    carreira().estado.nomejogo.set("ro.s12");
    gravabytes(sav("ro.s12"), {7, 7});
    fs::permissions(sav("ro.s12"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(salvajogo());
    EXPECT_EQ(dec.mensagens, std::vector<std::string>{kMsgErroSalvar});
    EXPECT_EQ(learquivo(sav("ro.s12")), (Bytes{7, 7}));
    EXPECT_EQ(conteudo(pasta() + "/sav"), std::vector<std::string>{"ro.s12"});  // no temporary left
    // The command line fails too, and leaves the file as it was.
    const std::string cli = std::string(QUADRELA_CLI) + " ";
    // a.s12 is a valid save for the command line to load before it tries to write over the
    // read-only file.
    ASSERT_TRUE(salvaem(sav("a.s12")));
    EXPECT_EQ(executa(cli + "carregar " + sav("a.s12") + " --dias 0 --salvar " + sav("ro.s12")), 1);
    EXPECT_EQ(learquivo(sav("ro.s12")), (Bytes{7, 7}));
    // The failed attempts do not change the file's permissions either.
    EXPECT_EQ((fs::status(sav("ro.s12")).permissions() & fs::perms::owner_write), fs::perms::none);
    // Writable again: saved as ever.
    fs::permissions(sav("ro.s12"), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(salvajogo());
}

TEST_F(Salvos, FifoTemporariosENomesLongos) {
    // A FIFO named like a save is refused at once by loading, by the preview and by the command
    // line, without blocking. The career stays unchanged.
    novacarreiramundo(false);
    const Bytes bom = serializajogo(carreira());
    // A FIFO named like a save: refused at once, never waited on.
    ASSERT_EQ(::mkfifo(sav("fifo.s12").c_str(), 0644), 0);
    EXPECT_EQ(carregajogo("fifo.s12"), Carga::naoabre);
    Previa p;
    EXPECT_FALSE(leprevia("fifo.s12", p));
    EXPECT_EQ(executa(std::string(QUADRELA_CLI) + " carregar " + sav("fifo.s12")), 1);
    EXPECT_EQ(serializajogo(carreira()), bom);
    fs::remove(sav("fifo.s12"));

    // Temporaries of saves killed half-way go; a save in progress (its
    // process alive, or an older build's file still fresh) stays.
    const std::string morto = ".q12tmp-2147483000-abcdef", vivo = ".q12tmp-" + std::to_string(::getpid()) + "-abcdef";
    for (const std::string& n : {morto, vivo, std::string("x.s12.tmpAAAAAA"), std::string("y.s12.tmpBBBBBB")})
        gravabytes(sav(n), {1});
    fs::last_write_time(sav("x.s12.tmpAAAAAA"), fs::file_time_type::clock::now() - std::chrono::hours(2));
    gravabytes(sav("z.s12"), bom);
    // Listing the saves also sweeps the folder, so the directory contents checked after it show
    // what was removed.
    EXPECT_EQ(listasalvos(), std::vector<std::string>{"z.s12"});
    EXPECT_EQ(conteudo(pasta() + "/sav"), (std::vector<std::string>{vivo, "y.s12.tmpBBBBBB", "z.s12"}));
    fs::remove(sav(vivo));
    fs::remove(sav("y.s12.tmpBBBBBB"));

    // The longest name the folder takes is a name a save can be written to.
    const std::string nome250 = std::string(246, 'n') + ".s12";
    ASSERT_TRUE(salvaem(sav(nome250)));
    EXPECT_EQ(learquivo(sav(nome250)), serializajogo(carreira()));
    EXPECT_EQ(executa(std::string(QUADRELA_CLI) + " carregar " + sav("z.s12") + " --dias 0 --salvar " + sav(nome250)), 0);
}

// The preview names the human where he is now, not the club of the turn the
// computer's decisions have since taken him from.
TEST_F(Salvos, PreviaLeOHumanoOndeEleEsta) {
    // Manager 1 (the human) moved from club 3 to club 5, and club 3 now has manager 2. clubeatual
    // still holds 3, the club of the turn before the move.
    criacarreira(21);
    Carreira& c = carreira();
    c.estado.versao = kVersaoEstado;
    c.tecnicos.assign(3, tecnicovazio());
    c.tecnicos[1].nome.set("Ana Humana");
    c.tecnicos[2].nome.set("Outro");
    c.clubes[3].nome.set("Antigo");
    c.clubes[5].nome.set("Novo");
    // Ana left club 3 (now managed by the computer's "Outro") for club 5.
    c.clubes[3].tecnico = 2;
    c.tecnicos[2].clube = 3;
    c.clubes[5].tecnico = 1;
    c.tecnicos[1].clube = 5;
    c.estado.nhumanos = 1;
    c.estado.humanos[0] = 1;
    c.estado.clubeshumanos[0] = 5;
    c.estado.clubeatual = 3;  // the turn she had before the move
    c.estado.tipodia = kLiga;
    ASSERT_TRUE(salvaem(sav("h.s12")));
    Previa p;
    ASSERT_TRUE(leprevia("h.s12", p));
    // The preview takes the human from humanos[0] and clubeshumanos[0], not from clubeatual.
    EXPECT_EQ(p.tecnico, "Ana Humana");
    EXPECT_EQ(p.time, "Novo");
    EXPECT_EQ(c.estado.clubeatual, 3);  // saving changes nothing else
}

// --- Absurd states ---------------------------------------------------------------

// Each state a loader once let through: refused, or (values the game
// derives) recomputed into a career that plays a whole season with every
// check of the command line's --verificar passing.
TEST_F(Salvos, EstadosAbsurdosRecusadosOuRecalculados) {
    // Each case damages a copy of one saved career played six days in. It is then either refused
    // without touching the running career, or, for derived values, loaded as if undamaged.
    novacarreiramundo();
    ASSERT_TRUE(jogadias(6));
    carreira().estado.nomejogo.set("dano.s12");  // the name a load gives it
    // The original is kept apart, so every case starts from the same career and the running career
    // can be reset to it.
    const auto original = std::make_unique<Carreira>(carreira());
    const Carreira& c = *original;
    // Today's day type matches the calendar entry for diaatual; the "day type of another day" case
    // relies on this.
    ASSERT_EQ(c.estado.tipodia, c.calendario[static_cast<size_t>(c.estado.diaatual - 1)].tipo);
    ASSERT_GT(c.artilharia.size(), 0u);
    ASSERT_GT(c.presencas.size(), 0u);
    int tipooutro = -1;  // a day type other than today's, for a day that is not
    // Takes the last positive calendar type that differs from today's.
    for (const data_& d : c.calendario)
        if (d.tipo > 0 && d.tipo != c.estado.tipodia) tipooutro = d.tipo;
    ASSERT_GE(tipooutro, 0);
    int estado1 = -1, estado2 = -1;
    // estado1 gets the first state championship with groups, and estado2 the last one, so the two
    // differ.
    for (int k = 0; k < 27; ++k)
        if (c.estaduais[static_cast<size_t>(k)].ngrupos > 0) (estado1 < 0 ? estado1 : estado2) = k;
    ASSERT_GE(estado2, 0);
    const int humano = c.estado.humanos[0], clubehumano = c.estado.clubeshumanos[0];
    ASSERT_GE(clubehumano, 0);
    // Any club other than the human's, so giving it to the human breaks the rule that a human club
    // is managed by that human.
    const int outroclube = clubehumano == 0 ? 1 : 0;
    const int32_t ncompeticoes = static_cast<int32_t>(c.competicoes.size());
    struct Caso {
        const char* nome;
        std::function<void(Carreira&)> dano;
        bool aceito;
    };
    const Caso casos[] = {
        {"rodadaliga INT_MAX", [](Carreira& d) { d.estado.rodadaliga = INT32_MAX; }, false},
        {"turnoliga INT_MAX", [](Carreira& d) { d.estado.turnoliga = INT32_MAX; }, false},
        {"etapacopa INT_MAX", [](Carreira& d) { d.estado.etapacopa = INT32_MAX; }, false},
        {"etapainter1 INT_MAX", [](Carreira& d) { d.estado.etapainter1 = INT32_MAX; }, false},
        {"etapainter2 INT_MAX", [](Carreira& d) { d.estado.etapainter2 = INT32_MAX; }, false},
        {"etapamundial INT_MAX", [](Carreira& d) { d.estado.etapamundial = INT32_MAX; }, false},
        {"etapamundial negativa", [](Carreira& d) { d.estado.etapamundial = -1; }, false},
        {"posdia: fim de temporada aberto no meio da temporada",
         [](Carreira& d) { d.estado.posdia[kFimTemporada] = 1; }, false},
        {"posdia: fim de temporada 9", [](Carreira& d) { d.estado.posdia[kFimTemporada] = 9; }, false},
        {"posdia: marca de outra temporada", [](Carreira& d) { d.estado.posdia[kMarcaPasse] = 200; }, false},
        {"posdia: liga encerrada no primeiro turno", [](Carreira& d) { d.estado.posdia[0] = 1; }, false},
        {"posdia: byte reservado", [](Carreira& d) { d.estado.posdia[7] = 3; }, false},
        {"tipodia -1 num dia de jogo", [](Carreira& d) { d.estado.tipodia = kNada; }, false},
        {"tipodia de outro dia", [&](Carreira& d) { d.estado.tipodia = tipooutro; }, false},
        {"jogado 2", [](Carreira& d) { d.tabela.at(0).jogado = 2; }, false},
        {"humano num clube de outro técnico", [&](Carreira& d) { d.estado.clubeshumanos[0] = outroclube; }, false},
        {"humano sem técnico", [&](Carreira& d) { d.estado.humanos[0] = -1; }, false},
        {"artilharia: competição fora", [&](Carreira& d) { d.artilharia.at(0).competicao = ncompeticoes; }, false},
        {"presenças: competição -1", [](Carreira& d) { d.presencas.at(0).competicao = -1; }, false},
        {"artilheiros: competição fora",
         [&](Carreira& d) { d.goleadores.push_back({1, ncompeticoes + 3, 0, 1, 0, 5, 0}); }, false},
        {"clube em dois estaduais",
         [&](Carreira& d) {
             d.estaduais[static_cast<size_t>(estado2)].grupos[0][0] = d.estaduais[static_cast<size_t>(estado1)].grupos[0][0];
         },
         false},
        {"salário 9x10^13", [](Carreira& d) { d.jogadores.at(5).salario = 90'000'000'000'000; }, false},
        {"salário negativo", [](Carreira& d) { d.jogadores.at(5).salario = -1; }, false},
        {"empréstimo bancário -2^31", [](Carreira& d) { d.financas.at(0).emprestimobanco = INT32_MIN; }, false},
        {"caixa absurdo", [](Carreira& d) { d.clubes.at(0).caixa = INT64_MAX; }, false},
        {"temporada INT_MAX", [](Carreira& d) { d.estado.temporada = INT32_MAX; }, false},
        {"copa 7", [](Carreira& d) { d.estado.copa = 7; }, false},
        // Derived: recomputed, never trusted.
        {"folha salarial errada", [](Carreira& d) { for (financas_& f : d.financas) f.salariosemanal = 123456789; }, true},
        {"contagem do elenco errada",
         [](Carreira& d) {
             for (clube_& x : d.clubes) {
                 x.njogadores = 99;
                 x.nposicao[2] = -5;
             }
         },
         true},
    };
    (void)humano;
    const Bytes bom = serializajogo(c);
    const std::string cli = std::string(QUADRELA_CLI) + " ";
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        auto d = std::make_unique<Carreira>(c);
        k.dano(*d);
        const Bytes b = serializajogo(*d);
        gravabytes(sav("dano.s12"), b);
        const Carga r = carregajogo("dano.s12");
        if (!k.aceito) {
            EXPECT_EQ(r, Carga::invalido);
            // A refused load leaves the running career exactly as before.
            EXPECT_TRUE(serializajogo(carreira()) == bom);  // the running career, untouched
            continue;
        }
        ASSERT_EQ(r, Carga::ok) << motivorecusa();
        EXPECT_TRUE(serializajogo(carreira()) == bom) << "derived values recomputed";
        std::string saida;
        // The command line plays a whole season from the file with every check. On failure, its
        // output from the "Verifica" line on is printed.
        EXPECT_EQ(executa(cli + "carregar " + sav("dano.s12") + " --temporadas 1 --verificar --semente 3", &saida), 0)
            << saida.substr(saida.find("Verifica") == std::string::npos ? 0 : saida.find("Verifica"));
        // The running career goes back to the original before the next case, and
        // reconstroicarreira rebuilds what the load would derive.
        carreira() = Carreira(c);
        reconstroicarreira();
    }
    // The preview of a season number the loader refuses shows no year.
    auto d = std::make_unique<Carreira>(c);
    // The loader refuses season INT32_MAX, but the preview still reads the bytes and only marks
    // them invalid.
    d->estado.temporada = INT32_MAX;
    const Bytes b = serializajogo(*d);
    Previa p;
    ASSERT_TRUE(previadebytes(b.data(), b.size(), p));
    EXPECT_FALSE(p.valido);
}

// --- Every index of every record ---------------------------------------------------

// What an index points into, as this test reads the records (apart from the
// loader's own tables, so that a field dropped there fails here).
enum class Aponta { clube, jogador, tecnico, sumula, estado, pais, competicao };

template <auto M>
uint8_t* primeiro(Carreira& c) {
    // M points to a Carreira member. For lists that can grow, an empty one gets one zeroed record,
    // so there is always a record 0 to damage. Fixed arrays are indexed directly.
    auto& v = c.*M;
    if constexpr (requires { v.emplace_back(); })
        if (v.empty()) v.emplace_back();
    return reinterpret_cast<uint8_t*>(&v[0]);
}
// The state is a single record, so its fields are addressed from the start of the estado_ struct.
uint8_t* doestado(Carreira& c) { return reinterpret_cast<uint8_t*>(&c.estado); }

// One index field to damage. registro gives its record's bytes, offset is the field's byte offset
// in the record, n is how many int32s follow in a row (an array of indexes), and alvo is what the
// field points into.
struct Indice {
    const char* nome;
    uint8_t* (*registro)(Carreira&);
    size_t offset;
    int n;
    Aponta alvo;
};
// The macro builds the case name from list and field ("jogadores.clube") and takes the offset with
// offsetof of the record type.
#define IND(lista, T, membro, n, alvo) Indice{#lista "." #membro, primeiro<&Carreira::lista>, offsetof(T, membro), n, Aponta::alvo}
const Indice kIndices[] = {
    {"estado.clubeatual", doestado, offsetof(estado_, clubeatual), 1, Aponta::clube},
    {"estado.tecnicoevento", doestado, offsetof(estado_, tecnicoevento), 1, Aponta::tecnico},
    {"estado.humanos", doestado, offsetof(estado_, humanos), kMaxHumanos, Aponta::tecnico},
    {"estado.clubeshumanos", doestado, offsetof(estado_, clubeshumanos), kMaxHumanos, Aponta::clube},
    IND(jogadores, jogador_, clube, 1, clube), IND(jogadores, jogador_, nacionalidade, 1, pais),
    IND(clubes, clube_, tecnico, 1, tecnico), IND(clubes, clube_, pais, 1, pais), IND(clubes, clube_, estado, 1, estado),
    IND(clubes, clube_, capitao, 1, jogador), IND(clubes, clube_, batedor, 1, jogador),
    IND(selecoes, selecao_, pais, 1, pais), IND(selecoes, selecao_, clube, 1, clube),
    IND(tecnicos, tecnico_, clube, 1, clube), IND(tecnicos, tecnico_, ultimoclube, 1, clube),
    IND(tecnicos, tecnico_, pais, 1, pais), IND(tecnicos, tecnico_, nacionalidade, 1, pais),
    IND(confrontos, confronto_, mandante, 1, clube), IND(confrontos, confronto_, visitante, 1, clube),
    IND(jogosmundial, jogomundial_, clube1, 1, clube), IND(jogosmundial, jogomundial_, clube2, 1, clube),
    IND(jogosmundial, jogomundial_, vencedor, 1, clube),
    IND(estaduais, estadual_, grupos, 30, clube), IND(estaduais, estadual_, finalista1, 1, clube),
    IND(estaduais, estadual_, finalista2, 1, clube),
    IND(sumulas, sumula_, mandante, 1, clube), IND(sumulas, sumula_, visitante, 1, clube),
    IND(sumulas, sumula_, escalados, 22, jogador),
    IND(convocados, convocado_, jogador, 1, jogador), IND(convocados, convocado_, clube, 1, clube),
    IND(mensagens, mensagem_, clube, 1, clube), IND(mensagens, mensagem_, jogador, 1, jogador),
    IND(amistosos, amistoso_, mandante, 1, clube), IND(amistosos, amistoso_, visitante, 1, clube),
    IND(paises, pais_, divisoes, 80, clube), IND(paises, pais_, pais, 1, pais), IND(paises, pais_, classificacao, 80, clube),
    IND(tabela, jogo_, mandante, 1, clube), IND(tabela, jogo_, visitante, 1, clube),
    IND(lancessumulas, lancesumula_, clube, 1, clube), IND(lancessumulas, lancesumula_, jogador, 1, jogador),
    IND(lancessumulas, lancesumula_, sumula, 1, sumula),
    IND(titulos, historico_, clube, 1, clube), IND(titulos, historico_, tecnico, 1, tecnico),
    IND(titulos, historico_, competicao, 1, competicao),
    IND(titulostecnicos, titulotecnico_, clube, 1, clube), IND(titulostecnicos, titulotecnico_, tecnico, 1, tecnico),
    IND(goleadores, goleador_, clube, 1, clube), IND(goleadores, goleador_, jogador, 1, jogador),
    IND(goleadores, goleador_, competicao, 1, competicao),
    IND(campanhas, campanha_, clube, 1, clube),
    IND(ultimastransferencias, transferencia_, jogador, 1, jogador), IND(ultimastransferencias, transferencia_, de, 1, clube),
    IND(ultimastransferencias, transferencia_, para, 1, clube),
    IND(contratacoestecnicos, contratacaotecnico_, tecnico, 1, tecnico),
    IND(contratacoestecnicos, contratacaotecnico_, clube, 1, clube),
    IND(obras, obra_, clube, 1, clube),
    IND(emprestimos, emprestimo_, jogador, 1, jogador), IND(emprestimos, emprestimo_, dono, 1, clube),
    IND(candidatos, candidatoestadual_, clube, 1, clube), IND(candidatos, candidatoestadual_, estado, 1, estado),
    IND(atuacoes, atuacao_, sumula, 1, sumula), IND(atuacoes, atuacao_, jogador, 1, jogador),
    IND(atuacoes, atuacao_, clube, 1, clube),
    IND(substituidos, substituido_, jogador, 1, jogador), IND(substituidos, substituido_, substituto, 1, jogador),
    IND(substituidos, substituido_, sumula, 1, sumula), IND(substituidos, substituido_, clube, 1, clube),
    IND(estatisticas, estatistica_, jogador, 1, jogador), IND(estatisticas, estatistica_, clube, 1, clube),
    IND(artilharia, contagem_, jogador, 1, jogador), IND(artilharia, contagem_, clube, 1, clube),
    IND(artilharia, contagem_, competicao, 1, competicao),
    IND(presencas, contagem_, jogador, 1, jogador), IND(presencas, contagem_, clube, 1, clube),
    IND(presencas, contagem_, competicao, 1, competicao),
    IND(temporadastecnicos, temporadatecnico_, tecnico, 1, tecnico),
    IND(temporadastecnicos, temporadatecnico_, clube, 1, clube),
    IND(escalacoessalvas, escalacaosalva_, clube, 1, clube), IND(escalacoessalvas, escalacaosalva_, atletas, 18, jogador),
    IND(demitidos, demitido_, tecnico, 1, tecnico), IND(demitidos, demitido_, clube, 1, clube),
    IND(timesdasemana, timedasemana_, escolhidos, 11, jogador),
    IND(timesdasemana, timedasemana_, clubesescolhidos, 11, clube),
    IND(medias, media_, jogador, 1, jogador), IND(medias, media_, clube, 1, clube),
    IND(medias, media_, competicao, 1, competicao),
    IND(timesdoano, timedoano_, jogadores, 11, jogador), IND(timesdoano, timedoano_, clubes, 11, clube),
    IND(timesdoano, timedoano_, melhor, 1, jogador), IND(timesdoano, timedoano_, clubemelhor, 1, clube),
    IND(timesdoano, timedoano_, competicao, 1, competicao),
    IND(historicocaixa, caixadia_, clube, 1, clube),
};
#undef IND

TEST_F(Salvos, CadaIndiceDeCadaRegistroDanificadoERecusado) {
    novacarreiramundo();
    ASSERT_TRUE(jogadias(4));
    // Every list holds a record to damage (a zeroed one where it was empty:
    // index 0 is valid everywhere).
    auto base = std::make_unique<Carreira>(carreira());
    ASSERT_GT(base->sumulas.size(), 0u);
    // Calling every accessor once fills the empty lists before the base is checked.
    for (const Indice& x : kIndices) (void)x.registro(*base);
    {
        // The padded base must still load. Each refusal below then comes from the damaged field
        // alone.
        const Bytes b = serializajogo(*base);
        Carreira d;
        ASSERT_TRUE(desserializajogo(b.data(), b.size(), d)) << motivorecusa();
    }
    auto limite = [&](Aponta a) -> int64_t {
        switch (a) {
            case Aponta::clube: return static_cast<int64_t>(base->clubes.size());
            case Aponta::jogador: return static_cast<int64_t>(base->jogadores.size());
            case Aponta::tecnico: return static_cast<int64_t>(base->tecnicos.size());
            case Aponta::sumula: return static_cast<int64_t>(base->sumulas.size());
            // 27 states, as in the state-championship block; countries go up to kNumPaises.
            case Aponta::estado: return 27;
            case Aponta::pais: return kNumPaises;
            case Aponta::competicao: return static_cast<int64_t>(base->competicoes.size());
        }
        return 0;
    };
    int danos = 0;
    // One field damaged at a time in the base career and put back after, so
    // each case saves the whole career without copying it (hundreds of
    // careers, and the sanitizer build pays for every fresh page).
    auto lido = std::make_unique<Carreira>();
    for (const Indice& x : kIndices) {
        // The first and the last of consecutive fields, each past both ends.
        for (int k : {0, x.n - 1}) {
            // Bad values: the target's size (one past the last valid index), -2 and both int32
            // extremes. Other targets leave out -1, which the tests above use as "none" (capitao,
            // humanos).
            std::vector<int32_t> ruins = {static_cast<int32_t>(limite(x.alvo)), -2, INT32_MAX, INT32_MIN};
            if (x.alvo == Aponta::competicao) ruins.push_back(-1);  // a statistic always has its competition
            // The record pointer is taken again per field, because primeiro may have added a
            // record.
            int32_t* campo = reinterpret_cast<int32_t*>(x.registro(*base) + x.offset) + k;
            const int32_t bom = *campo;
            for (int32_t v : ruins) {
                SCOPED_TRACE(testing::Message() << x.nome << "[" << k << "] = " << v);
                *campo = v;
                // The field is put back right after serializing, so the next case sees an
                // undamaged base.
                const Bytes b = serializajogo(*base);
                *campo = bom;
                EXPECT_FALSE(desserializajogo(b.data(), b.size(), *lido));
                ++danos;
            }
        }
    }
    // With over a hundred fields, two positions each and four or five values, the run must reach
    // more than 400 refused damages.
    EXPECT_GT(danos, 400);
}

// The count at every block boundary is the length of the career's list (or
// the fixed block's word), walking the file by this test's own layout; and
// the layout the game publishes (the fuzz driver's) is that same layout.
TEST_F(Salvos, LayoutContaCadaBlocoPelaCarreira) {
    novacarreiramundo();
    ASSERT_TRUE(jogadias(5));
    const Carreira& c = carreira();
    const Bytes b = serializajogo(c);
    const auto f = fronteiras(b);
    // Expected count word for each block: list sizes for list blocks, 4, 16, 6 and 27 for the
    // fixed ones. The first two entries are -1 and are never compared, since the loop starts at
    // the third block.
    const std::vector<int64_t> contagens = {
        -1, -1, static_cast<int64_t>(c.jogadores.size()), static_cast<int64_t>(c.clubes.size()),
        static_cast<int64_t>(c.selecoes.size()), static_cast<int64_t>(c.tecnicos.size()), 4,
        static_cast<int64_t>(c.financas.size()), static_cast<int64_t>(c.confrontos.size()), 16, 6, 27,
        static_cast<int64_t>(c.sumulas.size()), static_cast<int64_t>(c.convocados.size()),
        static_cast<int64_t>(c.mensagens.size()), static_cast<int64_t>(c.amistosos.size()),
        static_cast<int64_t>(c.paises.size()), static_cast<int64_t>(c.tabela.size()),
        static_cast<int64_t>(c.lancessumulas.size()), static_cast<int64_t>(c.titulos.size()),
        static_cast<int64_t>(c.titulostecnicos.size()), static_cast<int64_t>(c.goleadores.size()),
        static_cast<int64_t>(c.campanhas.size()), static_cast<int64_t>(c.ultimastransferencias.size()),
        static_cast<int64_t>(c.contratacoestecnicos.size()), static_cast<int64_t>(c.obras.size()),
        static_cast<int64_t>(c.emprestimos.size()), static_cast<int64_t>(c.candidatos.size()),
        static_cast<int64_t>(c.atuacoes.size()), static_cast<int64_t>(c.substituidos.size()),
        static_cast<int64_t>(c.estatisticas.size()), static_cast<int64_t>(c.artilharia.size()),
        static_cast<int64_t>(c.presencas.size()), static_cast<int64_t>(c.competicoes.size()),
        static_cast<int64_t>(c.temporadastecnicos.size()), static_cast<int64_t>(c.escalacoessalvas.size()),
        static_cast<int64_t>(c.demitidos.size()), static_cast<int64_t>(c.timesdasemana.size()),
        static_cast<int64_t>(c.medias.size()), static_cast<int64_t>(c.timesdoano.size())};
    ASSERT_EQ(contagens.size(), 40u);
    ASSERT_LE(f.back(), b.size());
    for (size_t k = 2; k < 40; ++k) EXPECT_EQ(leint(b, f[k]), contagens[k]) << "bloco " << k + 1;
    // layoutsalvo is the game's published table of the 40 blocks. List blocks must have kLayout's
    // record size. For other blocks, a fixed block adds its 4-byte word to tamanho × registros,
    // which must equal the magnitude in kLayout. Example: block 10 gives 4 + 16 × 48 = 772.
    const auto layout = layoutsalvo();
    ASSERT_EQ(layout.size(), 40u);
    for (size_t k = 0; k < 40; ++k) {
        SCOPED_TRACE(layout[k].nome);
        if (kLayout[k] > 0) {
            EXPECT_EQ(layout[k].forma, FormaBloco::lista);
            EXPECT_EQ(static_cast<int>(layout[k].tamanho), kLayout[k]);
        } else {
            EXPECT_NE(layout[k].forma, FormaBloco::lista);
            const int fixo = (layout[k].forma == FormaBloco::fixo ? 4 : 0) + static_cast<int>(layout[k].tamanho * layout[k].registros);
            EXPECT_EQ(fixo, -kLayout[k]);
        }
    }
}

// --- The season check --------------------------------------------------------------

// A season that did not play what its calendar scheduled, or left a started
// competition without its champion, fails the career check at its end,
// though every counter still adds up.
TEST_F(Salvos, VerificacaoPegaTemporadaQueNaoJogouTudo) {
    novacarreiramundo();
    // A whole season played through must pass the check with no messages before any damage is
    // made.
    EXPECT_FALSE(jogadias(400));
    ASSERT_EQ(carreira().estado.tipodia, kNada);
    ASSERT_EQ(verificacarreira(true), std::vector<std::string>{});
    const auto base = std::make_unique<Carreira>(carreira());
    const Carreira& c = *base;
    tdata ultimodialiga = 0;
    // The date of the last league day in the calendar; "a missing round" removes every league game
    // played on it.
    for (const data_& d : c.calendario)
        if (d.tipo == kLiga) ultimodialiga = d.data;
    struct Caso {
        const char* nome;
        std::function<void(Carreira&)> dano;
    };
    const Caso casos[] = {
        {"uma rodada sumida",
         [&](Carreira& d) {
             std::erase_if(d.tabela, [&](const jogo_& j) { return j.tipo == kLiga && j.data == ultimodialiga; });
         }},
        {"os jogos são da temporada anterior",
         [](Carreira& d) {
             // Moving every game back 366 days puts them outside this season.
             for (jogo_& j : d.tabela) j.data -= 366;
         }},
        {"sem campeão da primeira divisão",
         [](Carreira& d) {
             // Removes this season's title for the league competition with subtipo 1. Competition
             // 0 is skipped by the h.competicao > 0 test.
             std::erase_if(d.titulos, [&](const historico_& h) {
                 return h.temporada == d.estado.temporada && h.competicao > 0 &&
                        d.competicoes[static_cast<size_t>(h.competicao)].tipo == kLiga &&
                        d.competicoes[static_cast<size_t>(h.competicao)].subtipo == 1;
             });
         }},
        {"copa começada sem campeão",
         [](Carreira& d) {
             std::erase_if(d.titulos, [&](const historico_& h) {
                 return h.temporada == d.estado.temporada && h.competicao > 0 &&
                        d.competicoes[static_cast<size_t>(h.competicao)].tipo == kCopa;
             });
         }},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Each case damages a fresh copy of the finished career. A non-empty list of messages
        // means the check failed.
        carreira() = Carreira(c);
        k.dano(carreira());
        EXPECT_NE(verificacarreira(true), std::vector<std::string>{});
    }
    // A season whose turn the game refuses plays nothing: the command line's
    // check says so instead of passing the stale season again.
    carreira() = Carreira(c);
    // With the season end marked as open already, the game refuses the turn of the season. The
    // command line exits with 3 and says so rather than checking the old season again.
    carreira().estado.posdia[kFimTemporada] = 1;  // as if its season end were open already
    ASSERT_TRUE(salvaem(sav("fim.s12")));
    std::string saida;
    EXPECT_EQ(executa(std::string(QUADRELA_CLI) + " carregar " + sav("fim.s12") + " --temporadas 1 --verificar", &saida), 3)
        << saida;
    EXPECT_NE(saida.find("fim da temporada foi recusado"), std::string::npos) << saida;
}

// "--dias N" counts match days: the career stops on the calendar's (N+1)th
// day with a match or a friendly, however many calendar days lie between.
TEST_F(Salvos, DiasDaLinhaDeComandoSaoDiasDeJogo) {
    const std::string cli = std::string(QUADRELA_CLI) + " ";
    // 0, 3 and 7 match days, each from a new career seeded with 5 and saved to the same file.
    for (int n : {0, 3, 7}) {
        SCOPED_TRACE(n);
        ASSERT_EQ(executa(cli + "jogar --paises 29 --semente 5 --dias " + std::to_string(n) + " --salvar " + sav("d.s12") +
                          " --pasta " + mundopadrao()),
                  0);
        ASSERT_EQ(carregajogo("d.s12"), Carga::ok);
        const Carreira& c = carreira();
        int diasdejogo = 0;
        // Counts the calendar days before diaatual that had a match: a positive type, or a free
        // day with a friendly on that date.
        for (int k = 1; k < c.estado.diaatual; ++k) {
            const data_& d = c.calendario[static_cast<size_t>(k - 1)];
            const bool amistoso = std::any_of(c.amistosos.begin(), c.amistosos.end(),
                                              [&](const amistoso_& a) { return a.data == d.data; });
            diasdejogo += d.tipo > 0 || (d.tipo == kLivre && amistoso);
        }
        EXPECT_EQ(diasdejogo, n);
        if (n > 0) {
            // diaatual is above n + 1, so calendar days without a match lay between the counted
            // ones.
            EXPECT_GT(c.estado.diaatual, n + 1);  // calendar days are more
        }
    }
}
}  // namespace
}  // namespace q12::teste
