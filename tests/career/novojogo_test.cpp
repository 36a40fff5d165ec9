#include <gtest/gtest.h>

#include <fstream>

#include <algorithm>
#include <filesystem>
#include <set>

#include "career/ciclo.h"
#include "career/criacao.h"
#include "career/extras.h"
#include "career/novojogo.h"
#include "career/mundinho.h"
#include "comum/fixture.h"
#include "competitions/calendario.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "career/diadejogo.h"
#include "data/texto.h"

namespace q12 {
namespace {

class NovoJogo : public teste::Fixture {
protected:
    void SetUp() override {
        teste::Fixture::SetUp();
        std::filesystem::create_directories(caminhojogo("teams"));
    }
    OpcoesNovoJogo real(std::vector<int> paises, int formato) {
        OpcoesNovoJogo o;
        o.paises = std::move(paises);
        o.formato = formato;
        return o;
    }
    std::vector<int> divisoesde(int indice) {
        std::vector<int> n(5, 0);
        const auto& c = carreira();
        for (int j = 0; j < c.estado.nclubes; ++j)
            if (indicepais_(c.clubes[static_cast<size_t>(j)].pais) == indice) n[static_cast<size_t>(c.clubes[static_cast<size_t>(j)].divisao)]++;
        return n;
    }
    static int indicepais_(int codigo) {
        const auto& p = carreira().paises;
        for (size_t i = 0; i < p.size(); ++i)
            if (p[i].pais == codigo) return static_cast<int>(i);
        return -1;
    }
};

TEST(Divisoes, NumeroPorClubesEFormato) {
    struct Caso { int n, formato; bool fantasia; int esperado; };
    const Caso casos[] = {
        {41, 2, false, 1}, {42, 2, false, 2}, {61, 2, false, 2}, {62, 2, false, 3}, {82, 2, false, 4},
        {31, 4, false, 2}, {32, 4, false, 3}, {42, 4, false, 4}, {22, 4, false, 2}, {22, 2, false, 1},
        // The custom championship with divisions of 20 has at most two.
        {100, 2, true, 2}, {500, 4, true, 4},
        // Never more divisions than the clubs fill.
        {19, 4, false, 1}, {15, 2, false, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(numerodivisoes(c.n, c.formato, c.fantasia), c.esperado) << c.n << " " << c.formato;
}

TEST_F(NovoJogo, DivisoesDosCasosDeBorda) {
    struct Caso { int nclubes, formato; std::vector<int> porDivisao; };  // index 0 = no division
    const Caso casos[] = {
        {41, 2, {21, 20, 0, 0, 0}},
        {31, 4, {11, 10, 10, 0, 0}},
        {32, 4, {2, 10, 10, 10, 0}},
        {90, 2, {10, 20, 20, 20, 20}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nclubes);
        std::filesystem::remove_all(caminhojogo("teams"));
        std::filesystem::create_directories(caminhojogo("teams"));
        novacarreira();
        teste::criaclubes(kBrasil, caso.nclubes, [](int i) { return 5 + i % 20; });
        varrecabecalhos();
        ASSERT_EQ(iniciajogo(real({kBrasil}, caso.formato)), "");
        EXPECT_EQ(divisoesde(0), caso.porDivisao);
        const pais_& p = carreira().paises[0];
        // Divisions and the table order start alike, sorted by level.
        for (int d = 0; d < p.ndivisoes; ++d)
            for (int s = 0; s < (caso.formato == 2 ? 20 : 10); ++s) {
                EXPECT_EQ(p.divisoes[d][s], p.classificacao[d][s]);
                ASSERT_GE(p.divisoes[d][s], 0);
                if (s > 0) {
                    EXPECT_GE(carreira().clubes[static_cast<size_t>(p.divisoes[d][s - 1])].nivel,
                              carreira().clubes[static_cast<size_t>(p.divisoes[d][s])].nivel);
                }
            }
    }
}

TEST_F(NovoJogo, EmpateDeNivelDecididoPeloSorteio) {
    teste::criaclubes(kBrasil, 30, [](int) { return 10; });
    varrecabecalhos();
    std::set<int32_t> primeiros;
    for (uint64_t semente = 1; semente <= 8; ++semente) {
        semeiafixo(semente);
        ASSERT_EQ(iniciajogo(real({kBrasil}, 4)), "");
        primeiros.insert(carreira().paises[0].divisoes[0][0]);
    }
    EXPECT_GT(primeiros.size(), 1u);
}

TEST_F(NovoJogo, RecusasEPaisPrincipalSempreJogado) {
    teste::criaclubes(kBrasil, 25);
    teste::criaclubes(11, 25);
    teste::criaclubes(3, 10);  // too few to be offered
    varrecabecalhos();
    EXPECT_EQ(iniciajogo(real({}, 4)), kMsgSemLiga);
    EXPECT_NE(iniciajogo(real({3}, 4)), "");
    // Only Argentina marked: the main country Brasil still plays, in grid order.
    ASSERT_EQ(iniciajogo(real({11}, 4)), "");
    ASSERT_EQ(carreira().paises.size(), 2u);
    EXPECT_EQ(carreira().paises[0].pais, 11);
    EXPECT_EQ(carreira().paises[1].pais, kBrasil);
    EXPECT_EQ(carreira().estado.nclubes, 50);
    EXPECT_EQ(carreira().estado.nomecopa.str(), "Copa do Brasil");
    // A foreign main country hides the state championships.
    OpcoesNovoJogo o = real({11}, 4);
    o.pais = 11;
    o.estadual = true;
    o.inter1 = false;
    ASSERT_EQ(iniciajogo(o), "");
    EXPECT_EQ(carreira().estado.estadual, 0);
    EXPECT_EQ(carreira().estado.inter2, 0);  // the second needs the first
    EXPECT_EQ(carreira().estado.nomecopa.str(), "Copa Argentina");
}

TEST_F(NovoJogo, DoisHumanosNaoDividemUmTime) {
    teste::criaclubes(kBrasil, 25);
    varrecabecalhos();
    OpcoesNovoJogo o = real({kBrasil}, 4);
    o.nhumanos = 2;
    ASSERT_EQ(iniciajogo(o), "");
    preparaescolhatimes();
    const auto& e = carreira().estado;
    EXPECT_EQ(e.clubeshumanos[0], -1);
    ASSERT_EQ(escolhetime(0, 3, "Ana", 11), "");
    EXPECT_EQ(escolhetime(1, 3, "Bia", 29), kMsgTimeHumano);
    ASSERT_EQ(escolhetime(1, 4, "Bia", 29), "");
    // The first pass survives the second: the tables are reset only once.
    EXPECT_EQ(e.clubeshumanos[0], 3);
    EXPECT_EQ(e.clubeshumanos[1], 4);
    EXPECT_EQ(carreira().humanosnovos[0].nome, "Ana");
    EXPECT_EQ(carreira().humanosnovos[0].nacionalidade, 11);
    EXPECT_EQ(e.clubeatual, 4);
    EXPECT_EQ(carreira().paises[0].humano, 1);
    EXPECT_NE(escolhetime(1, 5, "", 29), "");
}

TEST_F(NovoJogo, PersonalizadoComDuasDivisoesDeVinte) {
    teste::criaclubes(kBrasil, 30, [](int i) { return 1 + i % 25; });
    teste::criaclubes(3, 30, [](int i) { return 1 + i % 25; });
    teste::criaclubes(11, 30, [](int i) { return 1 + i % 25; });
    varrecabecalhos();
    OpcoesNovoJogo o;
    o.fantasia = true;
    o.formato = 2;
    o.paises = {kBrasil};
    EXPECT_NE(iniciajogo(o), "");  // 30 clubs are not enough
    o.paises = {kBrasil, 3, 11};
    ASSERT_EQ(iniciajogo(o), "");
    const auto& c = carreira();
    ASSERT_EQ(c.paises.size(), 1u);
    EXPECT_EQ(c.paises[0].pais, kPersonalizado);
    EXPECT_EQ(c.paises[0].ndivisoes, 2);
    EXPECT_EQ(c.estado.nclubes, 90);
    EXPECT_EQ(divisoesde(0), (std::vector<int>{50, 20, 20, 0, 0}));
    EXPECT_EQ(c.estado.inter1 + c.estado.estadual + c.estado.copamundo, 0);
    EXPECT_EQ(c.estado.nomecopa.str(), "Copa Internacional");
}

TEST_F(NovoJogo, QuartaDivisaoDosEstaduais) {
    // Every club plays a state group: four states fill four groups each, four
    // small ones one group each.
    for (int s : {25, 18, 10, 22}) teste::criaclubes(kBrasil, 24, [](int i) { return 25 - i / 3; }, s, std::to_string(s));
    for (int s : {0, 1, 2, 3}) teste::criaclubes(kBrasil, 6, [](int i) { return 1 + i; }, s, std::to_string(s));
    varrecabecalhos();
    OpcoesNovoJogo o = real({kBrasil}, 2);
    o.estadual = true;
    ASSERT_EQ(iniciajogo(o), "");
    Carreira& c = carreira();
    ASSERT_EQ(c.estado.estadual, 1);
    ASSERT_EQ(c.paises[0].ndivisoes, 4);
    std::vector<int32_t> quarta(std::begin(c.paises[0].divisoes[3]), std::end(c.paises[0].divisoes[3]));
    preparaescolhatimes();
    for (int j = 0; j < c.estado.nclubes; ++j) ASSERT_GT(c.clubes[static_cast<size_t>(j)].grupoestadual, 0) << j;
    EXPECT_EQ(c.estado.seried, 1);
    for (int32_t j : quarta) EXPECT_EQ(c.clubes[static_cast<size_t>(j)].divisao, 0);
    for (int s = 0; s < 20; ++s) {
        EXPECT_EQ(c.paises[0].divisoes[3][s], -1);
        EXPECT_EQ(c.paises[0].classificacao[3][s], -1);
    }
    EXPECT_EQ(clubesregionais().size(), 60u);
    EXPECT_EQ(clubesdadivisao(0, 0).size(), 60u);
}

TEST_F(NovoJogo, ListasDeEscolhaEmOrdemDeNome) {
    teste::criaclubes(kBrasil, 25);
    varrecabecalhos();
    ASSERT_EQ(iniciajogo(real({kBrasil}, 2)), "");
    Carreira& c = carreira();
    // Names as the records hold them (Windows-1252), in the order a reader expects.
    const char* const nomes[] = {"avaí", "Ávila", "Bahia", "Ceará", "Çorum", "Évora", "Zumbi"};
    const auto div = clubesdadivisao(0, 1);
    ASSERT_GE(div.size(), std::size(nomes));
    std::vector<int> esperada;
    for (size_t i = 0; i < std::size(nomes); ++i) {
        const int j = div[div.size() - 1 - i];  // the reverse of the order they are named in
        c.clubes[static_cast<size_t>(j)].nome.set(utf8_para_cp1252(nomes[i]));
        esperada.push_back(j);
    }
    std::vector<int> lista;
    for (int j : clubesdadivisao(0, 1))
        if (std::find(esperada.begin(), esperada.end(), j) != esperada.end()) lista.push_back(j);
    EXPECT_EQ(lista, esperada);
}

TEST_F(NovoJogo, ClubesExtrasComCotas) {
    teste::criaclubes(kBrasil, 25);
    teste::criaclubes(11, 20, [](int i) { return 1 + i; });  // 2nd of the list: 12 places
    teste::criaclubes(195, 5);                                // 3rd: all 5
    teste::criaclubes(44, 15);                                // last: 10
    varrecabecalhos();
    ASSERT_EQ(iniciajogo(real({kBrasil}, 4)), "");
    const int nclubes = carreira().estado.nclubes;
    adicionaclubesextras();
    const auto& c = carreira();
    EXPECT_EQ(c.estado.nextras, 27);
    ASSERT_EQ(static_cast<int>(c.clubes.size()), nclubes + 27);
    EXPECT_EQ(c.arquivos.size(), c.clubes.size());
    // Argentina's strongest first, then Uruguai, then Chipre.
    EXPECT_EQ(c.clubes[static_cast<size_t>(nclubes)].pais, 11);
    EXPECT_EQ(c.clubes[static_cast<size_t>(nclubes)].nome.str(), "C11_19");
    EXPECT_EQ(c.clubes[static_cast<size_t>(nclubes + 11)].nome.str(), "C11_8");
    EXPECT_EQ(c.clubes[static_cast<size_t>(nclubes + 12)].pais, 195);
    EXPECT_EQ(c.clubes.back().pais, 44);
    EXPECT_EQ(paisesextras().front(), kBrasil);
}

class CriacaoMundo : public NovoJogo {};

TEST_F(CriacaoMundo, CopaPrimeiroSemPrimeiraRodadaVaiParaALiga) {
    teste::criaclubes(kBrasil, 25);
    teste::criaclubes(11, 30);
    varrecabecalhos();
    OpcoesNovoJogo o = real({kBrasil}, 4);  // two divisions of 10: no first cup round
    o.copamundo = o.eurocopa = o.copaamerica = false;
    ASSERT_EQ(iniciajogo(o), "");
    // By hand: these are not offered yet.
    carreira().estado.copa = carreira().estado.inter1 = carreira().estado.inter2 = 1;
    preparaescolhatimes();
    ASSERT_EQ(escolhetime(0, 0, "Ana", 29), "");
    std::vector<int> passos;
    auto r = criamundo([&](int p) { passos.push_back(p); });
    ASSERT_TRUE(r.ok) << r.erro;
    const Carreira& c = carreira();
    // The cup day comes first, but nobody plays it: the first league day after it.
    const int diacopa = primeirodiadotipo(kCopa);
    ASSERT_GT(diacopa, 0);
    EXPECT_LT(diacopa, primeirodiadotipo(kLiga));
    EXPECT_EQ(c.estado.diaatual, primeirodiadotipo(kLiga));
    EXPECT_EQ(c.estado.tipodia, kLiga);
    EXPECT_EQ(carreira().dia(c.estado.diaatual).tipo, kLiga);
    EXPECT_EQ(c.estado.etapacopa, 2);
    EXPECT_EQ(r.tela, PrimeiraTela::hub);
    EXPECT_EQ(c.hoje, carreira().dia(c.estado.diaatual).data);
    // The extra foreign clubs were added once.
    EXPECT_EQ(c.estado.nextras, 12);
    EXPECT_EQ(static_cast<int>(c.clubes.size()), c.estado.nclubes + 12);
    // Fixtures: league 2 x 9 rounds x 2 divisions x 5; cup from round 2.
    EXPECT_EQ(c.tabela.size(), 180u + 30u);
    EXPECT_EQ(c.competicoes.size(), 1u + 2u + 1u + 3u + 2u + 2u);
    // Progress values in their order.
    EXPECT_EQ(passos.front(), 10);
    EXPECT_EQ(passos.back(), 100);
    EXPECT_TRUE(std::is_sorted(passos.begin(), passos.end()));
    // Contracts end 10 to 39 weeks from the first competition day.
    for (size_t i = 1; i < c.jogadores.size(); ++i) {
        const double semanas = (c.jogadores[i].fimcontrato - carreira().dia(diacopa).data) / 7;
        EXPECT_GE(semanas, 10);
        EXPECT_LE(semanas, 39);
    }
    EXPECT_EQ(c.estado.versao, 12);
    EXPECT_TRUE(c.primeirohub);
    EXPECT_EQ(c.tecnicos[0].humano, 1);
}

OpcoesNovoJogo tudopedido(std::vector<int> paises, int formato) {
    OpcoesNovoJogo o;
    o.paises = std::move(paises);
    o.formato = formato;
    o.copa = o.estadual = o.inter1 = o.inter2 = true;
    o.copamundo = o.eurocopa = o.copaamerica = true;
    o.nhumanos = 2;
    return o;
}

// Competitions that cannot be played yet are left out of the career, and
// the continental ones wait for the second season, so asking for everything
// still opens on the hub of a league day.
TEST_F(CriacaoMundo, TudoPedidoAbreNoHubDeUmDiaDeLiga) {
    teste::criaclubes(kBrasil, 45, [](int i) { return 1 + i % 25; });
    teste::criaclubes(11, 30);
    for (int formato : {4, 2}) {
        novacarreira();
        varredura() = Varredura{};
        semeiafixo(7);
        varrecabecalhos();
        OpcoesNovoJogo o = tudopedido({kBrasil, 11}, formato);
        o.estadual = false;  // playable: they would open the season (their own tests)
        ASSERT_EQ(iniciajogo(o), "");
        preparaescolhatimes();
        // The second human's club is in a lower division.
        ASSERT_EQ(escolhetime(0, clubesdadivisao(1, 1).front(), "Ana", 29), "");
        ASSERT_EQ(escolhetime(1, clubesdadivisao(1, 2).front(), "Bia", 29), "");
        auto r = criamundo();
        ASSERT_TRUE(r.ok) << r.erro;
        const Carreira& c = carreira();
        // 2012 is a Eurocopa year, but this world has no national-team files:
        // the Eurocopa cannot fill its groups and none of its days is played.
        for (int tipo : {kCopaMundo, kCopaAmerica, kEurocopa, kConvocacao}) EXPECT_TRUE(competicaodisponivel(tipo)) << tipo;
        for (int tipo : {kCopaMundo, kCopaAmerica, kEurocopa})
            EXPECT_EQ(primeirodiadotipo(tipo), -1) << formato << " " << tipo;
        // The club competitions between continents are played, from the
        // second season on: the first has none of their days.
        for (int tipo : {kInter1, kMundial, kInter2, kRecopa}) {
            EXPECT_TRUE(competicaodisponivel(tipo)) << tipo;
            EXPECT_EQ(primeirodiadotipo(tipo), -1) << formato << " " << tipo;
        }
        EXPECT_EQ(c.estado.estadual, 0);
        EXPECT_EQ(c.estado.inter1 + c.estado.inter2, 2);
        EXPECT_EQ(c.estado.copamundo + c.estado.eurocopa + c.estado.copaamerica, 3);
        // The national cup is played: its first day may come before the league's.
        EXPECT_EQ(c.estado.copa, 1);
        EXPECT_TRUE(std::all_of(c.tabela.begin(), c.tabela.end(),
                                [](const jogo_& j) { return j.tipo == kLiga || j.tipo == kCopa; }));
        EXPECT_EQ(r.tela, PrimeiraTela::hub) << formato;
        EXPECT_EQ(c.estado.diaatual, primeirodiacompeticao());
        EXPECT_EQ(c.estado.tipodia, carreira().dia(c.estado.diaatual).tipo) << formato;
        const Turno t = abrehub();
        EXPECT_EQ(t.humano, 0) << formato;
        fechahub();
    }
}

// A season as the setup screen starts it by default, walked day by day as
// the screens walk it: every day has the human's hub and fixtures played,
// so no round-results page is empty.
TEST_F(CriacaoMundo, TemporadaPadraoSemDiaVazio) {
    for (int formato : {4, 2}) {
        novacarreira();
        varredura() = Varredura{};
        semeiafixo(11);
        poepastajogo(teste::mundopadrao());
        varrecabecalhos();
        OpcoesNovoJogo o;  // the screen's defaults: cup, continental and national-team boxes on
        o.paises = {kBrasil};
        o.formato = formato;
        o.nhumanos = 2;
        ASSERT_EQ(iniciajogo(o), "");
        preparaescolhatimes();
        ASSERT_EQ(escolhetime(0, clubesdadivisao(0, 1).front(), "Ana", 29), "");
        ASSERT_EQ(escolhetime(1, clubesdadivisao(0, 2).front(), "Bia", 29), "");
        auto r = criamundo();
        ASSERT_TRUE(r.ok) << r.erro;
        ASSERT_EQ(r.tela, PrimeiraTela::hub);
        int dias = 0, hubs = 0;
        for (bool hub = true;;) {
            ASSERT_LT(++dias, kDiasCalendario);
            // League days give both humans a turn; cup days only those still in it.
            // A human sacked and not hired again has no club and no turn.
            int esperados = 0;
            for (int h = 0; h < 2; ++h) {
                const int cl = carreira().estado.clubeshumanos[h];
                esperados += cl >= 0 && (carreira().estado.tipodia == kLiga || clubejoganodia(cl, carreira().estado.tipodia));
            }
            EXPECT_EQ(hub, esperados > 0) << "dia " << carreira().estado.diaatual;
            if (hub) {
                int turnos = 0;
                for (Turno t = abrehub(); t.humano >= 0; t = proximoturno()) ++turnos;
                EXPECT_EQ(turnos, esperados) << "dia " << carreira().estado.diaatual;
                ++hubs;
            }
            preparadiadejogo();
            joga_dia_inteiro();
            EXPECT_GT(estadodia().jogosdodia, 0) << "dia " << carreira().estado.diaatual << " tipo "
                                                 << carreira().estado.tipodia;
            const PosDia p = posdia();
            if (p.tela == TelaSeguinte::fimtemporada) break;
            hub = p.depois != TelaSeguinte::diadejogo;
        }
        const int rodadas = formato == 2 ? 38 : 18;
        ASSERT_EQ(carreira().estado.copa, 1);
        EXPECT_EQ(dias, rodadas + 10 + 6);  // ten cup legs and the Eurocopa's six days
        EXPECT_GE(hubs, rodadas);
        EXPECT_LE(hubs, dias);
    }
}

TEST_F(CriacaoMundo, ArquivoSumidoDaClubeVazioSemQuebrar) {
    teste::criaclubes(kBrasil, 25);
    varrecabecalhos();
    OpcoesNovoJogo o = real({kBrasil}, 2);
    ASSERT_EQ(iniciajogo(o), "");
    preparaescolhatimes();
    ASSERT_EQ(escolhetime(0, 1, "Ana", 29), "");
    std::filesystem::remove(caminhojogo("teams/" + carreira().arquivos[0]));
    auto r = criamundo();
    ASSERT_TRUE(r.ok) << r.erro;
    EXPECT_EQ(carreira().clubes[0].njogadores, 0);
    EXPECT_EQ(carreira().estado.tipodia, kLiga);
    EXPECT_EQ(carreira().tabela.size(), 380u + 30u);  // the league and a 16-club cup
}

TEST_F(CriacaoMundo, CadaHumanoGuardaOSeuTecnicoQualquerQueSejaAOrdemDosClubes) {
    // The second human takes a club listed before the first human's (another
    // country, or a lower index): each turn must still name its own manager.
    teste::criaclubes(kBrasil, 25);
    varrecabecalhos();
    OpcoesNovoJogo o = real({kBrasil}, 4);
    o.nhumanos = 2;
    ASSERT_EQ(iniciajogo(o), "");
    preparaescolhatimes();
    std::vector<int> ofertados = clubesdadivisao(0, 1);
    for (int j : clubesdadivisao(0, 2)) ofertados.push_back(j);
    std::sort(ofertados.begin(), ofertados.end());
    ASSERT_EQ(escolhetime(0, ofertados.back(), "Ana", 29), "");
    ASSERT_EQ(escolhetime(1, ofertados.front(), "Bia", 11), "");
    auto r = criamundo();
    ASSERT_TRUE(r.ok) << r.erro;
    const Carreira& c = carreira();
    const char* nomes[2] = {"Ana", "Bia"};
    for (int h = 0; h < 2; ++h) {
        const int tec = c.estado.humanos[h];
        ASSERT_GE(tec, 0);
        EXPECT_EQ(c.tecnicos[static_cast<size_t>(tec)].nome.str(), nomes[h]);
        EXPECT_EQ(c.tecnicos[static_cast<size_t>(tec)].clube, c.estado.clubeshumanos[h]);
    }
}

// The options file of the game folder goes into the new career, a missing
// one gives the defaults; the file written meanwhile is the next career's.
TEST_F(CriacaoMundo, OpcoesDoArquivoEntramNaCarreiraNova) {
    teste::criaclubes(kBrasil, 25);
    struct Caso {
        const char* ini;  // nullptr: no file
        int32_t velocidade;
        uint8_t som;
        int32_t salvar;
        cor_ cor0;
    };
    const Caso casos[] = {
        {nullptr, 800, 1, 0, 255},
        {"[opcoes]\nopvelocidade=0\nopsom=0\nopsalvar=2\ncor0=clBlue\ncor1=0\ncor2=0\ncor3=0\ncor4=0\n", 3000, 0, 2,
         0xFF0000},
    };
    for (const auto& k : casos) {
        std::filesystem::remove(caminhojogo("quadrela.ini"));
        if (k.ini) std::ofstream(caminhojogo("quadrela.ini")) << k.ini;
        novacarreira();
        varredura() = Varredura{};
        varrecabecalhos();
        OpcoesNovoJogo o = real({kBrasil}, 2);
        ASSERT_EQ(iniciajogo(o), "");
        preparaescolhatimes();
        // A club of the first division: which clubs hold a division depends
        // on the draws made while the world loads.
        const std::vector<int> primeira = clubesdadivisao(0, 1);
        ASSERT_FALSE(primeira.empty());
        ASSERT_EQ(escolhetime(0, primeira[0], "Ana", 29), "");
        auto r = criamundo();
        ASSERT_TRUE(r.ok) << r.erro;
        const estado_& e = carreira().estado;
        EXPECT_EQ(e.opvelocidade, k.velocidade);
        EXPECT_EQ(e.opnhvelocidade, 600);
        EXPECT_EQ(e.opsom, k.som);
        EXPECT_EQ(e.opintervalo, 1);
        EXPECT_EQ(e.opsalvar, k.salvar);
        EXPECT_EQ(e.cor[0], k.cor0);
    }
}

TEST_F(CriacaoMundo, HumanoSemOnzeJogadoresSabeNaHora) {
    // The human's file changes between the choice and the loading.
    struct Caso {
        const char* nome;
        int jogadores;  // -1: the file is gone
        bool ok;
    };
    const Caso casos[] = {{"file gone", -1, false}, {"ten players", 10, false}, {"eleven players", 11, true}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        novacarreira();
        std::filesystem::remove_all(caminhojogo("teams"));
        std::filesystem::create_directories(caminhojogo("teams"));
        teste::criaclubes(kBrasil, 25);
        varrecabecalhos();
        ASSERT_EQ(iniciajogo(real({kBrasil}, 2)), "");
        preparaescolhatimes();
        const int j = clubesdadivisao(0, 1).front();
        ASSERT_EQ(escolhetime(0, j, "Ana", 29), "");
        const std::string arquivo = caminhojogo("teams/" + carreira().arquivos[static_cast<size_t>(j)]);
        if (k.jogadores < 0) {
            std::filesystem::remove(arquivo);
        } else {
            arquivoclube_ a;
            ASSERT_EQ(leclube(arquivo, a), Leitura::ok);
            for (int s = k.jogadores; s < kVagasElenco; ++s) a.elenco.nome[s].set("");
            ASSERT_TRUE(gravaclube(arquivo, a));
        }
        const std::string nome = carreira().clubes[static_cast<size_t>(j)].nome.str();
        auto r = criamundo();
        EXPECT_EQ(r.ok, k.ok) << r.erro;
        if (!k.ok) {
            EXPECT_NE(r.erro.find("O time " + nome + " tem "), std::string::npos) << r.erro;
            EXPECT_NE(r.erro.find("não pode entrar em campo"), std::string::npos) << r.erro;
        }
    }
}

}  // namespace
}  // namespace q12
