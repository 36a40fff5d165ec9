/*
 * Tests the options file quadrela.ini: leopcoes fills the career's option fields from its [opcoes]
 * section, gravaopcao rewrites one key, and helpers parse numbers and colours. Each read test
 * first fills the fields through sujaopcoes with values no rule gives, then compares them with a
 * Lidas snapshot, so a field the reader skipped shows as a mismatch. Write tests check that other
 * keys, sections, line endings and a leading byte-order mark survive, that no temporary file is
 * left, and that a file that cannot be written stays intact.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "comum/fixture.h"
#include "data/estado.h"
#include "data/opcoes.h"

namespace q12 {
namespace {

namespace fs = std::filesystem;

class Opcoes : public teste::Fixture {
protected:
    std::string ini() const { return pasta() + "/quadrela.ini"; }
    void escreve(const std::string& texto) {
        // Binary mode keeps CRLF endings and raw bytes exactly as given.
        std::ofstream f(ini(), std::ios::binary);
        f << texto;
    }
    std::string conteudo() const {
        std::ifstream f(ini(), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    // A career whose every option holds a value no reading rule gives, so a
    // field left unread shows.
    static void sujaopcoes() {
        estado_& e = carreira().estado;
        e.opvelocidade = e.opnhvelocidade = -7;
        e.opsalvar = e.opemails = -7;
        e.opintervalo = e.op_verpenalty = e.opvertrocatecnicos = e.opsom = e.opcontrato = 9;
        e.opcornalista = e.opnegrito = e.opescalacao = 9;
        e.opver41 = e.opver42 = e.opver61 = e.opver62 = -7;
        for (auto& c : e.cor) c = -7;
    }
};

// Thirteen option fields; the colours are checked apart in CoresCaemJuntas.
struct Lidas {
    int32_t vel, nhvel;
    uint8_t intervalo, penalty, trocatecnicos, som, contrato, cornalista, negrito, escalacao;
    int32_t salvar, emails, ver41;
};

Lidas lidas() {
    const estado_& e = carreira().estado;
    return {e.opvelocidade, e.opnhvelocidade, e.opintervalo, e.op_verpenalty, e.opvertrocatecnicos, e.opsom,
            e.opcontrato, e.opcornalista, e.opnegrito, e.opescalacao, e.opsalvar, e.opemails, e.opver41};
}

void confere(const Lidas& a, const Lidas& b, const std::string& caso) {
    EXPECT_EQ(a.vel, b.vel) << caso;
    EXPECT_EQ(a.nhvel, b.nhvel) << caso;
    EXPECT_EQ(a.intervalo, b.intervalo) << caso;
    EXPECT_EQ(a.penalty, b.penalty) << caso;
    EXPECT_EQ(a.trocatecnicos, b.trocatecnicos) << caso;
    EXPECT_EQ(a.som, b.som) << caso;
    EXPECT_EQ(a.contrato, b.contrato) << caso;
    EXPECT_EQ(a.cornalista, b.cornalista) << caso;
    EXPECT_EQ(a.negrito, b.negrito) << caso;
    EXPECT_EQ(a.escalacao, b.escalacao) << caso;
    EXPECT_EQ(a.salvar, b.salvar) << caso;
    EXPECT_EQ(a.emails, b.emails) << caso;
    EXPECT_EQ(a.ver41, b.ver41) << caso;
}

// Defaults: 800, 600, half-time screen and sounds on, everything else off or 0.
constexpr Lidas kPadrao = {800, 600, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};

TEST_F(Opcoes, LeituraDasChaves) {
    // Flags differ: op_verpenalty, opcornalista and opnegrito are on only for 1, so the 2 case
    // leaves them 0, while the other flags take any nonzero value as on.
    struct Caso {
        const char* nome;
        const char* arquivo;  // nullptr: no file at all
        Lidas esperado;
    };
    // Velocity keys are indices: opvelocidade 3 gives 600, 5 gives 100 and 1 gives 2000,
    // opnhvelocidade 5 gives 50 and 6 gives 5, and indices outside the table such as 9 or -1 give
    // 600.
    const Caso casos[] = {
        {"sem arquivo", nullptr, kPadrao},
        {"sem secao", "[outra]\nopvelocidade=0\nopsom=0\n", kPadrao},
        {"vazio", "", kPadrao},
        {"3 e 9 dao 600; nh 5 e 6",
         "[opcoes]\nopvelocidade=3\nopnhvelocidade=6\n", {600, 5, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"9 da 600", "[opcoes]\nopvelocidade=9\nopnhvelocidade=-1\n", {600, 600, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"cada indice", "[opcoes]\nopvelocidade=5\nopnhvelocidade=5\n", {100, 50, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        // 2 is "on" where any non-zero counts, "off" where only 1 does.
        {"2: so 1 contra nao 0",
         "[opcoes]\nopintervalo=2\nop_verpenalty=2\nopvertrocatecnicos=2\nopsom=2\nopcontrato=2\n"
         "opcornalista=2\nopnegrito=2\nopescalacao=2\n",
         {800, 600, 1, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0}},
        {"tudo 1",
         "[opcoes]\nopintervalo=0\nop_verpenalty=1\nopvertrocatecnicos=1\nopsom=0\nopcontrato=1\n"
         "opcornalista=1\nopnegrito=1\nopescalacao=1\nopsalvar=3\nopemails=2\nopver41=-5\n",
         {800, 600, 0, 1, 1, 0, 1, 1, 1, 1, 3, 2, -5}},
        {"opsalvar 7 e opemails fora", "[opcoes]\nopsalvar=7\nopemails=4\n", kPadrao},
        {"negativos", "[opcoes]\nopsalvar=-1\nopemails=-2\n", kPadrao},
        {"opescalacao ausente deixa opnegrito", "[opcoes]\nopnegrito=1\n", {800, 600, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}},
        {"estouro e lixo",
         "[opcoes]\nopvelocidade=99999999999999999999\nopnhvelocidade=2147483648\nopsom=abc\n"
         "opsalvar=1x\nopemails= 2 \nopintervalo\n=1\nlixo sem igual\n\x01\x02\xff\n",
         {800, 600, 1, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0}},
        {"CRLF, maiusculas, espacos e comentario",
         "; comentario\r\n[OPCOES]\r\n  OpVelocidade = 1 \r\nopsalvar=$2\r\n", {2000, 600, 1, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0}},
        {"primeira ocorrencia vale", "[opcoes]\nopsalvar=1\nopsalvar=2\n[opcoes]\nopsalvar=3\n",
         {800, 600, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}},
        // A byte-order mark an editor put first hides neither section nor keys.
        {"marca de ordem UTF-8", "\xEF\xBB\xBF[opcoes]\r\nopsalvar=3\r\nopemails=2\r\n",
         {800, 600, 1, 0, 0, 1, 0, 0, 0, 0, 3, 2, 0}},
    };
    // The file is removed before each case, so a case without one has none, and the fields are
    // dirtied after writing, so nothing carries over between cases.
    for (const auto& c : casos) {
        std::error_code ec;
        fs::remove(ini(), ec);
        if (c.arquivo) escreve(c.arquivo);
        sujaopcoes();
        // opsalvar takes 3 but not 7, opemails 2 but not 4, negatives leave both at 0, and opver41
        // keeps -5 as read; a repeated key keeps its first value, even from a second [opcoes].
        leopcoes();
        confere(lidas(), c.esperado, c.nome);
    }
    // Rewritten, the file keeps its mark and the section the mark stood before.
    escreve("\xEF\xBB\xBF[opcoes]\nopsalvar=3\n");
    // The missing key is appended after the section's last line and the mark stays at the very
    // start.
    ASSERT_TRUE(gravaopcao("opcoes", "opemails", "1"));
    EXPECT_EQ(conteudo(), "\xEF\xBB\xBF[opcoes]\nopsalvar=3\nopemails=1\n");
    // A very long line does not hide the keys after it.
    escreve("[opcoes]\nx=" + std::string(200000, 'a') + "\nopsalvar=2\n");
    leopcoes();
    EXPECT_EQ(carreira().estado.opsalvar, 2);
}

TEST_F(Opcoes, CoresCaemJuntas) {
    // Four valid colours, one of them plain decimal; each case varies only cor3.
    const std::string quatro = "[opcoes]\ncor0=$00499494\ncor1=clRed\ncor2=$0081C0C0\ncor4=12345\n";
    struct Caso {
        const char* nome;
        std::string arquivo;
        std::array<cor_, 5> esperado;
    };
    // A missing or invalid colour sends all five back to 255 together rather than mixing file
    // values with fallbacks.
    const std::array<cor_, 5> vermelhas = {255, 255, 255, 255, 255};
    const Caso casos[] = {
        {"todas", quatro + "cor3=clWhite\n", {0x00499494, 0xFF, 0x0081C0C0, 0xFFFFFF, 12345}},
        {"cor3 ausente", quatro, vermelhas},
        {"cor3 ilegivel", quatro + "cor3=azul\n", vermelhas},
        {"cor3 negativa (cor de sistema)", quatro + "cor3=-16777201\n", vermelhas},
        {"cor3 fora de 24 bits", quatro + "cor3=$01000000\n", vermelhas},
        {"cor3 estoura", quatro + "cor3=$1000000000\n", vermelhas},
        {"sem arquivo de cores", "[opcoes]\n", vermelhas},
    };
    for (const auto& c : casos) {
        escreve(c.arquivo);
        sujaopcoes();
        leopcoes();
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(carreira().estado.cor[i], c.esperado[i]) << c.nome << " cor" << i;
    }
}

TEST_F(Opcoes, CorTextoIdaEVolta) {
    // textocor gives a clXxx name where one matches and otherwise $ with eight hex digits; each
    // text must read back to the same value.
    const cor_ cores[] = {0, 0xFF, 0x00499494, 0x00BCDEDE, 0xFFFFFF, 0xC0C0C0, 0x123456, 0x00FFFE};
    for (cor_ c : cores) {
        cor_ lida = -1;
        ASSERT_TRUE(lecor(textocor(c), lida)) << textocor(c);
        EXPECT_EQ(lida, c) << textocor(c);
    }
    EXPECT_EQ(textocor(0xFF), "clRed");
    EXPECT_EQ(textocor(0x00499494), "$00499494");
    cor_ c = 0;
    // Names match regardless of case, and values run in blue, green, red byte order, so blue is
    // 0xFF0000.
    EXPECT_TRUE(lecor("CLBLUE", c));
    EXPECT_EQ(c, 0xFF0000);
    for (const char* ruim : {"", "$", "clVermelho", "$-1", "0x", "--1", "1 2"}) EXPECT_FALSE(lecor(ruim, c)) << ruim;
}

TEST_F(Opcoes, NumerosComoOJogoLe) {
    struct Caso {
        const char* texto;
        bool ok;
        int32_t valor;
    };
    // numeroopcao trims spaces, takes a sign, reads $ as 32-bit hex so $FFFFFFFF wraps to -1, and
    // rejects overflow, fractions, exponents, trailing letters and nofound, the text
    // leconfiguracao returns for a missing key.
    const Caso casos[] = {
        {"0", true, 0},          {" 42 ", true, 42},        {"-3", true, -3},
        {"+7", true, 7},         {"$1F", true, 31},         {"$FFFFFFFF", true, -1},
        {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0}, {"-2147483649", false, 0}, {"$100000000", false, 0},
        {"nofound", false, 0},   {"", false, 0},            {"1.5", false, 0},
        {"1e3", false, 0},       {"-", false, 0},           {"12a", false, 0},
    };
    for (const auto& c : casos) {
        int32_t v = 0;
        EXPECT_EQ(numeroopcao(c.texto, v), c.ok) << c.texto;
        if (c.ok) {
            EXPECT_EQ(v, c.valor) << c.texto;
        }
    }
}

TEST_F(Opcoes, GravaMantemOutrasChavesESecoes) {
    const std::string antes =
        "; minhas opcoes\r\n[video]\r\nopsalvar=9\r\n\r\n[opcoes]\r\nopsom=0\r\nopsalvar=1\r\n\r\n[outra]\r\nx=1\r\n";
    escreve(antes);
    ASSERT_TRUE(gravaopcao("opcoes", "opsalvar", "2"));
    ASSERT_TRUE(gravaopcao("opcoes", "cor3", textocor(0x00A3D1D1)));
    ASSERT_TRUE(gravaopcao("nova", "k", "v"));
    // The changed key keeps its place and CRLF ending, cor3 goes after the section's last key
    // ahead of the blank line, and the new section is appended after a blank line; [video] keeps
    // its own opsalvar.
    EXPECT_EQ(conteudo(),
              "; minhas opcoes\r\n[video]\r\nopsalvar=9\r\n\r\n[opcoes]\r\nopsom=0\r\nopsalvar=2\r\ncor3=$00A3D1D1\r\n"
              "\r\n[outra]\r\nx=1\r\n\r\n[nova]\r\nk=v\r\n");
    EXPECT_EQ(leconfiguracao("opcoes", "opsalvar"), "2");
    EXPECT_EQ(leconfiguracao("video", "opsalvar"), "9");
    EXPECT_EQ(leconfiguracao("opcoes", "cor3"), "$00A3D1D1");
    EXPECT_EQ(leconfiguracao("opcoes", "opver41"), "nofound");
    EXPECT_EQ(leconfiguracao("outra", "x"), "1");

    // From nothing: a new file with the section.
    fs::remove(ini());
    EXPECT_EQ(leconfiguracao("opcoes", "opsom"), "nofound");
    ASSERT_TRUE(gravaopcao("opcoes", "opsom", "1"));
    // A file created from nothing uses LF endings.
    EXPECT_EQ(conteudo(), "[opcoes]\nopsom=1\n");

    // A value cannot forge a second key or section.
    ASSERT_TRUE(gravaopcao("opcoes", "opsom", "0\n[opcoes]\nopsalvar=3"));
    EXPECT_EQ(leconfiguracao("opcoes", "opsalvar"), "nofound");
    // Line breaks in the value are dropped, so all its text stays on the opsom line and no
    // opsalvar key appears.
    EXPECT_EQ(conteudo(), "[opcoes]\nopsom=0[opcoes]opsalvar=3\n");

    // Written values read back into the career.
    for (const auto& [k, v] : {std::pair{"opvelocidade", "4"}, {"opsom", "0"}, {"opsalvar", "2"}}) gravaopcao("opcoes", k, v);
    // All five colours are written, since any one missing would send them all back to 255;
    // velocity index 4 reads as 300.
    for (int i = 0; i < 5; ++i) gravaopcao("opcoes", "cor" + std::to_string(i), textocor(kCoresPadrao[i]));
    leopcoes();
    EXPECT_EQ(carreira().estado.opvelocidade, 300);
    EXPECT_EQ(carreira().estado.opsom, 0);
    EXPECT_EQ(carreira().estado.opsalvar, 2);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(carreira().estado.cor[i], kCoresPadrao[i]);
    // No temporary left behind.
    int arquivos = 0;
    for (const auto& e : fs::directory_iterator(pasta())) arquivos += e.is_regular_file();
    EXPECT_EQ(arquivos, 1);
}

TEST_F(Opcoes, ArquivoQueNaoPodeSerGravadoFicaIntacto) {
    const std::string antes = "[opcoes]\nopsalvar=1\n";
    struct Caso {
        const char* nome;
        mode_t arquivo, pasta;
    };
    const Caso casos[] = {
        {"arquivo somente leitura", 0444, 0755},
        {"pasta somente leitura", 0644, 0555},
        {"arquivo ilegivel", 0200, 0755},
    };
    for (const auto& c : casos) {
        // Write access to the folder comes back first, as a previous case may have left it
        // read-only and the file could not be removed.
        chmod(pasta().c_str(), 0755);
        std::error_code ec;
        fs::remove(ini(), ec);
        escreve(antes);
        teste::doaaninguem(pasta());
        ASSERT_EQ(chmod(ini().c_str(), c.arquivo), 0);
        ASSERT_EQ(chmod(pasta().c_str(), c.pasta), 0);
        {
            // Only the write attempt runs inside the ComoNinguem scope; permissions are restored
            // after it so the checks can read the folder.
            teste::ComoNinguem ninguem;
            EXPECT_FALSE(gravaopcao("opcoes", "opsalvar", "2")) << c.nome;
        }
        chmod(pasta().c_str(), 0755);
        chmod(ini().c_str(), 0644);
        EXPECT_EQ(conteudo(), antes) << c.nome;
        int arquivos = 0;
        for (const auto& e : fs::directory_iterator(pasta())) arquivos += e.is_regular_file();
        EXPECT_EQ(arquivos, 1) << c.nome;
    }
    // A file too big to be ours is not cut down by a rewrite.
    const std::string grande = "[opcoes]\n" + std::string(2 << 20, 'x') + "\n";
    escreve(grande);
    EXPECT_FALSE(gravaopcao("opcoes", "opsalvar", "2"));
    EXPECT_EQ(conteudo().size(), grande.size());
}

TEST_F(Opcoes, VelocidadesPorPosicao) {
    for (int i = 0; i < 7; ++i) {
        // posicaovelocidade inverts both tables over positions 0..6.
        EXPECT_EQ(posicaovelocidade(velocidadehumano(i), true), i);
        EXPECT_EQ(posicaovelocidade(velocidadesemhumano(i), false), i);
    }
    // 800, the default read with no file, is not in the table, nor is 5; indices outside 0..6 give
    // 600.
    EXPECT_EQ(posicaovelocidade(800, true), -1);
    EXPECT_EQ(posicaovelocidade(5, true), -1);
    EXPECT_EQ(velocidadehumano(7), 600);
    EXPECT_EQ(velocidadesemhumano(-1), 600);
}

}  // namespace
}  // namespace q12
