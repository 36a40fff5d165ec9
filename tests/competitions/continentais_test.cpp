#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "comum/fixture.h"
#include "competitions/calendario.h"
#include "competitions/continentais.h"
#include "competitions/recordes.h"
#include "competitions/registro.h"
#include "data/aleatorio.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/decisoes.h"

namespace q12 {
namespace {

class Mensagens : public DecisoesAutomaticas {
public:
    std::vector<std::string> textos;
    void mensagem(const std::string& t) override { textos.push_back(t); }
};

class Continentais : public teste::Fixture {
protected:
    void SetUp() override {
        teste::Fixture::SetUp();
        anterior_ = poedecisoes(&msgs_);
    }
    void TearDown() override {
        poedecisoes(anterior_);
        teste::Fixture::TearDown();
    }
    // A club of a country; `nivel` orders the rows of unplayed countries.
    int clube(int pais, int nivel = 15, bool jogado = false) {
        Carreira& c = carreira();
        clube_ cl = clubevazio();
        cl.pais = pais;
        cl.nivel = nivel;
        cl.torcida = cl.diretoria = 50;
        cl.tecnico = static_cast<int32_t>(c.tecnicos.size());
        c.tecnicos.push_back(tecnicovazio());
        c.clubes.push_back(cl);
        c.financas.emplace_back();
        if (jogado) c.estado.nclubes = static_cast<int32_t>(c.clubes.size());
        else c.estado.nextras += 1;
        return static_cast<int>(c.clubes.size()) - 1;
    }
    // n clubs of every country of a list, levels falling so that the row
    // order is the creation order; returns them per country.
    template <size_t N>
    std::map<int, std::vector<int>> povoa(const std::array<int, N>& lista, int n) {
        std::map<int, std::vector<int>> m;
        for (int p : lista)
            for (int k = 0; k < n; ++k) m[p].push_back(clube(p, 15 - k));
        return m;
    }
    // Rows of both lists where row r holds the clubs given, in order.
    static LinhaContinental linha(const std::vector<int>& v) {
        LinhaContinental l;
        l.fill(-1);
        for (size_t k = 0; k < v.size() && k < 10; ++k) l[k] = v[k];
        return l;
    }
    static clube_& CL(int c) { return carreira().clubes[static_cast<size_t>(c)]; }
    // Every fixture of a round of a type/region gets a result, then the day's step.
    void jogarodada(int tipo, int regiao, int rodada, int golscasa, int golsfora) {
        for (jogo_& j : carreira().tabela)
            if (j.tipo == tipo && j.competicao == regiao && j.rodada == rodada && j.mandante >= 0 && j.visitante >= 0) {
                j.golsmandante = golscasa;
                j.golsvisitante = golsfora;
                j.jogado = 1;
            }
    }
    Mensagens msgs_;
    Decisoes* anterior_ = nullptr;
};

bool semrepetidos(const ComposicaoContinente& c, bool segunda) {
    std::set<int32_t> s;
    size_t n = 0;
    for (const ComposicaoContinental* x : {&c.primeira, &c.segunda}) {
        if (x == &c.segunda && !segunda) continue;
        for (int32_t k : x->cabecas) s.insert(k), ++n;
        for (int32_t k : x->outros) s.insert(k), ++n;
    }
    return s.size() == n && !s.count(-1);
}

// --- Rows ---------------------------------------------------------------------

TEST_F(Continentais, LinhaDoPaisJogadoSegueARegraDoCampeaoDaCopa) {
    std::array<int32_t, 20> ordem;
    for (int k = 0; k < 20; ++k) ordem[static_cast<size_t>(k)] = clube(kBrasil);
    struct Caso {
        const char* nome;
        int pais;
        int copa;  // place of the cup winner in the order, -1 none
        std::vector<int> esperado;  // places of the order, in row order
    };
    const std::vector<Caso> casos = {
        {"sem campeao da copa", kBrasil, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        // Nine entries of the order are looked at: the row ends one short.
        {"campeao da copa e da liga", kBrasil, 0, {1, 0, 2, 3, 4, 5, 6, 7, 8, -1}},
        {"campeao da copa em quinto", kBrasil, 4, {0, 4, 1, 2, 3, 5, 6, 7, 8, -1}},
        {"campeao da copa fora dos nove", kBrasil, 12, {0, 12, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"pais de uma vaga", 21, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"fora dos dois continentes", 107, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const LinhaContinental l =
            linhaclassificacao(k.pais, ordem.data(), k.copa >= 0 ? ordem[static_cast<size_t>(k.copa)] : -1);
        for (size_t e = 0; e < 10; ++e)
            EXPECT_EQ(l[e], k.esperado[e] >= 0 ? ordem[static_cast<size_t>(k.esperado[e])] : -1) << e;
    }
}

TEST_F(Continentais, LinhaDoPaisNaoJogadoPorNivel) {
    const int a = clube(107, 12), b = clube(107, 21), c = clube(107, 16), d = clube(107, 19);
    clube(9, 25);  // another country
    carreira().estado.temporada = 1;  // no key lowered by chance
    const LinhaContinental l = linhapaisnaojogado(107);
    EXPECT_EQ(std::vector<int32_t>(l.begin(), l.begin() + 5), (std::vector<int32_t>{b, d, c, a, -1}));
}

// The division-1 order read by qualification is the ended season's, kept
// before promotion and relegation rewrite it.
TEST_F(Continentais, ClassificacaoGuardadaAntesDoAcessoEDescenso) {
    Carreira& c = carreira();
    pais_ p = paisvazio();
    p.pais = kBrasil;
    p.ndivisoes = 1;
    for (int k = 0; k < 20; ++k) p.classificacao[0][k] = p.divisoes[0][k] = clube(kBrasil, 15, true);
    c.paises.push_back(p);
    const std::vector<int32_t> fim(std::begin(p.classificacao[0]), std::begin(p.classificacao[0]) + 10);
    guardaclassificacaocontinental();
    std::reverse(std::begin(c.paises[0].classificacao[0]), std::end(c.paises[0].classificacao[0]));
    const LinhasContinentais l = linhascontinentais();
    EXPECT_EQ(std::vector<int32_t>(l.sul[0].begin(), l.sul[0].end()), fim);
    // Kept for one draw only: later reads see the table as it is.
    const LinhasContinentais depois = linhascontinentais();
    EXPECT_NE(std::vector<int32_t>(depois.sul[0].begin(), depois.sul[0].end()), fim);
}

// --- Composition of the draws ---------------------------------------------------

TEST_F(Continentais, AmericaDoSulExemplosDoDetentor) {
    auto m = povoa(kListaSul, 10);
    LinhasContinentais l;
    for (size_t r = 0; r < kListaSul.size(); ++r) l.sul[r] = linha(m[kListaSul[r]]);
    const auto& bra = m[kBrasil];
    const auto& equ = m[60];
    auto contem = [](const auto& a, int32_t x) { return std::find(a.begin(), a.end(), x) != a.end(); };
    struct Caso {
        const char* nome;
        int32_t detentor;
        std::vector<int> cabecasbrasil;  // Brasil entries (0-based) among the first's seeds
        int equadorprimeira;             // Equador's entry in the first, -1 none
        std::vector<int> equadorsegunda;
    };
    const std::vector<Caso> casos = {
        {"temporada 2 sem detentor", -1, {0, 1, 2, 3}, 2, {3, 4, 5}},
        {"detentor brasileiro campeao", bra[0], {1, 2, 3, 4}, -1, {2, 3, 4}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const ComposicaoContinente c = compoesul(l, k.detentor);
        EXPECT_TRUE(c.primeira.completa);
        EXPECT_TRUE(c.segunda.completa);
        EXPECT_TRUE(semrepetidos(c, true));
        for (int e : k.cabecasbrasil) EXPECT_TRUE(contem(c.primeira.cabecas, bra[static_cast<size_t>(e)])) << e;
        EXPECT_EQ(contem(c.primeira.outros, equ[2]), k.equadorprimeira == 2);
        for (int e : k.equadorsegunda) EXPECT_TRUE(contem(c.segunda.outros, equ[static_cast<size_t>(e)])) << e;
        if (k.detentor >= 0) {
            EXPECT_TRUE(contem(c.primeira.outros, k.detentor));
            EXPECT_FALSE(contem(c.primeira.cabecas, k.detentor));
            // Brasil's second-competition seeds move up one entry too.
            EXPECT_TRUE(contem(c.segunda.cabecas, bra[5]));
            EXPECT_TRUE(contem(c.segunda.cabecas, bra[8]));
        } else {
            EXPECT_TRUE(contem(c.segunda.cabecas, bra[4]));
            EXPECT_TRUE(contem(c.segunda.cabecas, bra[7]));
        }
    }
}

// A short row never leaves an empty place: the next entry of the row, then
// the next country; when even that is not enough the competition is marked
// incomplete (the season's draw cancels it).
TEST_F(Continentais, LinhaCurtaPreencheComOProximoOuCancela) {
    auto m = povoa(kListaSul, 10);
    LinhasContinentais cheio;
    for (size_t r = 0; r < kListaSul.size(); ++r) cheio.sul[r] = linha(m[kListaSul[r]]);
    {
        SCOPED_TRACE("uruguai com um clube");
        LinhasContinentais l = cheio;
        l.sul[2] = linha({m[195][0]});
        const ComposicaoContinente c = compoesul(l, -1);
        EXPECT_TRUE(c.primeira.completa);
        EXPECT_TRUE(c.segunda.completa);
        EXPECT_TRUE(semrepetidos(c, true));
        // Uruguai 2nd and 3rd go to Paraguai's first unused entries, ahead of Paraguai's own places.
        EXPECT_EQ(c.primeira.outros[1], m[150][0]);
        EXPECT_EQ(c.primeira.outros[2], m[150][1]);
        EXPECT_EQ(c.primeira.outros[3], m[150][2]);
    }
    {
        SCOPED_TRACE("entrada vazia no meio da linha");
        LinhasContinentais l = cheio;
        l.sul[0][1] = -1;  // Brasil 2nd missing
        const ComposicaoContinente c = compoesul(l, -1);
        EXPECT_EQ(c.primeira.cabecas[1], m[kBrasil][2]);
        EXPECT_EQ(c.primeira.cabecas[3], m[kBrasil][4]);
        EXPECT_TRUE(semrepetidos(c, true));
    }
    {
        SCOPED_TRACE("continente sem clubes para as duas");
        LinhasContinentais l;
        for (size_t r = 0; r < kListaSul.size(); ++r) l.sul[r] = linha({m[kListaSul[r]][0], m[kListaSul[r]][1], m[kListaSul[r]][2], m[kListaSul[r]][3]});
        const ComposicaoContinente c = compoesul(l, -1);
        EXPECT_TRUE(c.primeira.completa);  // 44 clubs: the first competition fills
        EXPECT_TRUE(semrepetidos(c, false));
        EXPECT_FALSE(c.segunda.completa);
    }
}

TEST_F(Continentais, EuropaVagasDoAcaso) {
    auto m = povoa(kListaEuropa, 10);
    const int chipre = 27, tcheca = 13, croacia = 16;
    struct Caso {
        const char* nome;
        bool semchipre;
        bool croaciahumana;
        bool semdinamarcacroaciabulgaria;  // every redraw stays empty
    };
    for (const Caso k : {Caso{"chipre sem clubes", true, false, false}, Caso{"croacia de humano", false, true, false},
                         Caso{"sorteio sempre vazio", false, false, true}}) {
        SCOPED_TRACE(k.nome);
        LinhasContinentais l;
        for (size_t r = 0; r < kListaEuropa.size(); ++r) l.europa[r] = linha(m[kListaEuropa[r]]);
        if (k.semchipre) l.europa[chipre].fill(-1);
        if (k.semdinamarcacroaciabulgaria)
            for (int r : {26, 16, 17}) l.europa[static_cast<size_t>(r)].fill(-1);
        CL(m[kListaEuropa[croacia]][0]).humano = k.croaciahumana;
        for (int s = 0; s < 20; ++s) {
            semeiafixo(static_cast<uint64_t>(s));
            const ComposicaoContinente c = compoeeuropa(l);
            ASSERT_TRUE(c.primeira.completa);
            ASSERT_TRUE(c.segunda.completa);
            ASSERT_TRUE(semrepetidos(c, true));
            const auto& o = c.primeira.outros;
            if (k.semchipre) {
                EXPECT_EQ(o[21], m[kListaEuropa[tcheca]][0]);
            }
            if (k.croaciahumana) {
                EXPECT_EQ(o[22], m[kListaEuropa[croacia]][0]);
            }
        }
        CL(m[kListaEuropa[croacia]][0]).humano = 0;
    }
}

// The tables' zone colours come from the places the draw takes.
TEST_F(Continentais, ZonasDaTabelaSaoAsDoSorteio) {
    struct Caso {
        int pais;
        std::array<int, 10> z;
    };
    const int A = kInter1, B = kInter2;
    for (const Caso& k : {Caso{3, {A, A, A, B, B, 0, B, 0, 0, 0}},     // Alemanha
                          Caso{72, {A, A, A, B, B, 0, 0, 0, 0, 0}},    // França
                          Caso{kBrasil, {A, A, A, A, B, B, B, B, 0, 0}},
                          Caso{60, {A, A, A, B, B, B, 0, 0, 0, 0}},    // Equador
                          Caso{159, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},   // Rep. Tcheca: only by chance
                          Caso{107, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}})  // Japão
        EXPECT_EQ(zonascontinentais(k.pais), k.z) << k.pais;
}

// --- A season of the competitions -------------------------------------------------

class Temporada : public Continentais {
protected:
    void SetUp() override {
        Continentais::SetUp();
        Carreira& c = carreira();
        // Brasil is played (its clubs first), the other countries come from the database.
        pais_ p = paisvazio();
        p.pais = kBrasil;
        p.ndivisoes = 1;
        for (int k = 0; k < 20; ++k) p.classificacao[0][k] = p.divisoes[0][k] = clube(kBrasil, 15, true);
        c.paises.push_back(p);
        c.estado.nextras = 0;
        for (int pais : kListaSul)
            if (pais != kBrasil)
                for (int k = 0; k < 10; ++k) clube(pais, 15 - k);
        for (int pais : kListaEuropa)
            for (int k = 0; k < 10; ++k) clube(pais, 15 - k);
        for (int pais : kListaMundial)
            if (pais != 131) clube(pais, 15);
        estado_& e = c.estado;
        e.inter1 = e.inter2 = 1;
        e.formato = 2;
        e.temporada = 2;
        semeiafixo(3);
        montacalendario();
        montaregistro();
        continentaisnovatemporada();
    }
    std::vector<jogo_> jogos(int tipo, int regiao, int rodada) {
        std::vector<jogo_> v;
        for (const jogo_& j : carreira().tabela)
            if (j.tipo == tipo && j.competicao == regiao && j.rodada == rodada) v.push_back(j);
        return v;
    }
};

TEST_F(Temporada, SorteioMontaGruposSemVazios) {
    for (int tipo : {kInter1, kInter2})
        for (int regiao : {kRegiaoSul, kRegiaoEuropa}) {
            SCOPED_TRACE(testing::Message() << tipo << "/" << regiao);
            const auto g = gruposcontinentais(tipo, regiao);
            ASSERT_EQ(g.size(), 8u);
            std::set<int32_t> s;
            for (size_t k = 0; k < 8; ++k)
                for (int32_t x : g[k]) {
                    s.insert(x);
                    ASSERT_GE(x, 0);
                    EXPECT_EQ(tipo == kInter1 ? CL(x).grupolib : CL(x).gruposul, static_cast<int>(k) + 1);
                    EXPECT_EQ(CL(x).participa[tipo == kInter1 ? kPartInter1 : kPartInter2], 1);
                }
            EXPECT_EQ(s.size(), 32u);
        }
    for (const jogo_& j : carreira().tabela)
        if ((j.tipo == kInter1 || j.tipo == kInter2) && (j.rodada <= 3 || (j.tipo == kInter2 && j.rodada == 1 && j.competicao == kRegiaoSul))) {
            EXPECT_GE(j.mandante, 0);
            EXPECT_GE(j.visitante, 0);
        }
    EXPECT_TRUE(msgs_.textos.empty());
}

// Too few clubs on a continent: that competition is not played this season,
// with a message, and no fixture of it holds an empty place.
TEST_F(Continentais, SemClubesCancelaComMensagem) {
    Carreira& c = carreira();
    for (int pais : kListaEuropa)
        for (int k = 0; k < 10; ++k) clube(pais, 15 - k);
    for (int pais : kListaSul) clube(pais, 15);  // 11 clubs: neither South American competition fills
    c.estado.inter1 = c.estado.inter2 = 1;
    c.estado.formato = 2;
    c.estado.temporada = 2;
    montacalendario();
    montaregistro();
    continentaisnovatemporada();
    for (const jogo_& j : c.tabela) {
        EXPECT_NE(j.competicao == kRegiaoSul && (j.tipo == kInter1 || j.tipo == kInter2), true);
        if (j.rodada <= 3 && (j.tipo == kInter1 || j.tipo == kInter2)) {
            EXPECT_TRUE(j.mandante >= 0 && j.visitante >= 0);
        }
    }
    EXPECT_EQ(gruposcontinentais(kInter1, kRegiaoEuropa).size(), 8u);
    ASSERT_EQ(msgs_.textos.size(), 2u);
    EXPECT_NE(msgs_.textos[0].find("Libertadores"), std::string::npos);
    EXPECT_NE(msgs_.textos[1].find("Sul-Americana"), std::string::npos);
}

// Group winners play the second leg at home; the third and fourth leave the
// competition; the bracket fills to the final, whose champion is recorded,
// paid (played countries only) and ranked once.
TEST_F(Temporada, FaseDeGruposAteAFinal) {
    const auto grupos = gruposcontinentais(kInter1, kRegiaoSul);
    ASSERT_EQ(grupos.size(), 8u);
    for (int r = 1; r <= 3; ++r) jogarodada(kInter1, kRegiaoSul, r, 1, 1);
    // Table order: member order within each group.
    for (const auto& g : grupos)
        for (size_t m = 0; m < 4; ++m) poecontador(CL(g[m]), kPosicao, kInter1, static_cast<int32_t>(m + 1));
    carreira().estado.etapainter1 = 4;
    carreira().estado.jogointer1 = 1;
    progressointer(kInter1);
    const std::array<std::pair<int, int>, 8> pares = {{{5, 1}, {1, 5}, {6, 2}, {2, 6}, {7, 3}, {3, 7}, {8, 4}, {4, 8}}};
    const auto oitavas = chaveamentocontinental(kInter1, kRegiaoSul);
    for (size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(oitavas[k].clube1, grupos[static_cast<size_t>(pares[k].first - 1)][1]) << k;
        EXPECT_EQ(oitavas[k].clube2, grupos[static_cast<size_t>(pares[k].second - 1)][0]) << k;
    }
    for (const jogo_& j : jogos(kInter1, kRegiaoSul, 4))
        if (j.turno == 2) {
            EXPECT_EQ(CL(j.mandante).contadores[kPosicao][kInter1], 1);  // the group winner at home
        }
    for (const auto& g : grupos)
        for (size_t m = 0; m < 4; ++m) EXPECT_EQ(CL(g[m]).participa[kPartInter1], m < 2 ? 1 : 0);
    // Leg 1 won at home, leg 2 drawn: the leg-1 home club goes through.
    int32_t esperado = -1;
    for (int r = 4; r <= 7; ++r) {
        for (jogo_& j : carreira().tabela)
            if (j.tipo == kInter1 && j.competicao == kRegiaoSul && j.rodada == r) {
                ASSERT_GE(j.mandante, 0) << r;
                j.golsmandante = j.turno == 1 ? 2 : 0;
                j.golsvisitante = 0;
                j.jogado = 1;
            }
        if (r == 7) esperado = jogos(kInter1, kRegiaoSul, 7)[0].mandante;
        progressointer(kInter1);
    }
    const int32_t vice = jogos(kInter1, kRegiaoSul, 7)[0].visitante;
    const int t = carreira().estado.temporada;
    EXPECT_EQ(campeaocontinental(kInter1, kRegiaoSul, t), esperado);
    EXPECT_EQ(colocadoem(achacompeticao(kInter1, kBrasil), t, 2), vice);
    EXPECT_EQ(CL(esperado).participa[kPartInter1], 0);
    EXPECT_EQ(CL(esperado).pontosranking[kInter1 - 1], 20);
    EXPECT_EQ(CL(vice).pontosranking[kInter1 - 1], 15);
    EXPECT_EQ(carreira().tecnicos[static_cast<size_t>(CL(esperado).tecnico)].lib, 1);
    const bool jogado = esperado < carreira().estado.nclubes;
    EXPECT_EQ(unidades(CL(esperado).caixa), jogado ? 5'000'000 : 0);
    // A second pass over the same days changes nothing.
    progressointer(kInter1);
    EXPECT_EQ(CL(esperado).pontosranking[kInter1 - 1], 20);
    EXPECT_EQ(std::count_if(carreira().titulos.begin(), carreira().titulos.end(),
                            [&](const historico_& h) { return h.clube == esperado && h.colocacao == 1; }),
              1);
}

TEST_F(Temporada, MundialDeClubesDoSorteioAoTerceiroLugar) {
    const int t = carreira().estado.temporada;
    // This season's continental champions.
    const int32_t sul = gruposcontinentais(kInter1, kRegiaoSul)[0][0];
    const int32_t eur = gruposcontinentais(kInter1, kRegiaoEuropa)[0][0];
    registratitulo(kInter1, sul, kBrasil, 1, -1);
    registratitulo(kInter1, eur, kPaisEuropa, 1, -1);
    ASSERT_TRUE(escolhemundial());
    for (const jogomundial_& j : carreira().jogosmundial) EXPECT_EQ(j.vencedor, -1);
    // The home side always wins, by 1-0.
    for (int r = 1; r <= 3; ++r) {
        int n = 0;
        for (jogo_& j : carreira().tabela)
            if (j.tipo == kMundial && j.rodada == r) {
                j.golsmandante = 1;
                j.golsvisitante = 0;
                j.jogado = 1;
                ++n;
            }
        EXPECT_EQ(n, 2) << r;
        progressointer(kMundial);
    }
    const auto& J = carreira().jogosmundial;
    const int32_t campeao = J[4].clube1, vice = J[4].clube2, terceiro = J[5].clube1, quarto = J[5].clube2;
    EXPECT_EQ(campeao, J[2].clube1);  // a continental champion won its semi-final at "home"
    EXPECT_TRUE(campeao == sul || campeao == eur);
    progressointer(kMundial);  // once more: nothing is paid or counted twice
    EXPECT_EQ(CL(campeao).pontosranking[kMundial - 1], 30);
    EXPECT_EQ(CL(vice).pontosranking[kMundial - 1], 15);
    EXPECT_EQ(CL(terceiro).pontosranking[kMundial - 1], 0);
    EXPECT_EQ(CL(quarto).pontosranking[kMundial - 1], 10);
    EXPECT_EQ(carreira().tecnicos[static_cast<size_t>(CL(campeao).tecnico)].mundial, 1);
    const int comp = achacompeticao(kMundial, 0);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(colocadoem(comp, t, p), (std::array<int32_t, 4>{campeao, vice, terceiro, quarto})[static_cast<size_t>(p - 1)]);
    for (int32_t x : {campeao, vice, terceiro, quarto}) EXPECT_EQ(CL(x).participa[kPartMundial], 0);
}

TEST(Mundial, SedeNeutraPorTemporada) {
    for (auto [t, sede] : {std::pair{2, "Yokohama"}, std::pair{5, "Yokohama"}, std::pair{6, "Abu Dhabi"}, std::pair{9, "Abu Dhabi"}})
        EXPECT_STREQ(localmundial(t), sede) << t;
}

TEST_F(Temporada, MundialSemUmParticipanteNaoEJogado) {
    registratitulo(kInter1, gruposcontinentais(kInter1, kRegiaoSul)[0][0], kBrasil, 1, -1);
    registratitulo(kInter1, gruposcontinentais(kInter1, kRegiaoEuropa)[0][0], kPaisEuropa, 1, -1);
    for (clube_& cl : carreira().clubes)
        if (cl.pais == 14 || cl.pais == 143 || cl.pais == 148) cl.pais = 0;  // no Oceanian club
    EXPECT_FALSE(escolhemundial());
    EXPECT_EQ(primeirodiadotipo(kMundial), -1);
    EXPECT_EQ(carreira().estado.etapamundial, 0);
    for (const jogo_& j : carreira().tabela) EXPECT_NE(j.tipo, kMundial);
}

// The third season: the previous champions meet in the Recopa, and the
// South American holder plays the first competition again from Equador's
// third place.
TEST_F(Temporada, RecopaEDetentorNaTerceiraTemporada) {
    Carreira& c = carreira();
    const auto sul1 = gruposcontinentais(kInter1, kRegiaoSul), sul2 = gruposcontinentais(kInter2, kRegiaoSul);
    const auto eur1 = gruposcontinentais(kInter1, kRegiaoEuropa), eur2 = gruposcontinentais(kInter2, kRegiaoEuropa);
    const int32_t lib = sul1[2][1], sula = sul2[0][0], lc = eur1[0][0], le = eur2[0][0];
    registratitulo(kInter1, lib, kBrasil, 1, -1);
    registratitulo(kInter2, sula, kBrasil, 1, -1);
    registratitulo(kInter1, lc, kPaisEuropa, 1, -1);
    registratitulo(kInter2, le, kPaisEuropa, 1, -1);
    c.estado.temporada = 3;
    montacalendario();
    c.tabela.clear();
    continentaisnovatemporada();
    // The holder is in the first competition, never as a seed.
    EXPECT_GT(CL(lib).grupolib, 0);
    for (const auto& g : gruposcontinentais(kInter1, kRegiaoSul)) EXPECT_NE(g[0], lib);
    struct Caso {
        int regiao;
        int32_t campeao1, campeao2;
        const char* nome;
    };
    for (const Caso k : {Caso{kRecopaSul, lib, sula, "Recopa Sul-Americana"}, Caso{kRecopaEuropa, lc, le, "Recopa Europeia"}}) {
        SCOPED_TRACE(k.nome);
        const auto ida = jogos(kRecopa, k.regiao, 1), volta = jogos(kRecopa, k.regiao, 2);
        ASSERT_EQ(ida.size(), 1u);
        ASSERT_EQ(volta.size(), 1u);
        EXPECT_EQ(ida[0].mandante, k.campeao1);
        EXPECT_EQ(ida[0].visitante, k.campeao2);
        EXPECT_EQ(volta[0].mandante, k.campeao2);
    }
    // Level on everything: a shoot-out stored on leg 1 decides.
    for (jogo_& j : c.tabela)
        if (j.tipo == kRecopa) {
            j.golsmandante = j.golsvisitante = 1;
            j.jogado = 1;
            if (j.rodada == 1) {
                j.penmandante = 3;
                j.penvisitante = 4;
            }
        }
    progressointer(kRecopa);
    progressointer(kRecopa);  // once only
    for (const Caso k : {Caso{kRecopaSul, lib, sula, ""}, Caso{kRecopaEuropa, lc, le, ""}}) {
        EXPECT_EQ(campeaocontinental(kRecopa, k.regiao, 3), k.campeao2);
        EXPECT_EQ(CL(k.campeao2).pontosranking[kRecopa - 1], 10);
        EXPECT_EQ(CL(k.campeao1).pontosranking[kRecopa - 1], 0);
    }
    EXPECT_EQ(std::count_if(c.titulos.begin(), c.titulos.end(), [](const historico_& h) { return h.temporada == 3; }), 4);
}

}  // namespace
}  // namespace q12
