#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "career/ciclo.h"
#include "career/criacao.h"
#include "career/novojogo.h"
#include "career/verificacao.h"
#include "club/financas.h"
#include "club/tecnicos.h"
#include "comum/fixture.h"
#include "competitions/calendario.h"
#include "competitions/classificacao.h"
#include "career/fimtemporada.h"
#include "competitions/continentais.h"
#include "competitions/registro.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/datas.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/decisoes.h"
#include "career/diadejogo.h"

namespace q12 {
namespace {

clube_& CL(int c) { return carreira().clubes[static_cast<size_t>(c)]; }
int64_t caixa(int c) { return unidades(CL(c).caixa); }

// A career of the default world, set up as the new-game screens would, with
// one human at `clubehumano` (a slot of the first country's divisions, or -1
// for the first club of division 1).
struct Mundo {
    std::vector<int> paises = {195};
    int formato = 4;
    bool estadual = false;
    bool copa = true;
    bool continentais = false;
};

class FimTemporada : public teste::Fixture {
protected:
    void TearDown() override {
        poedecisoes(nullptr);
        teste::Fixture::TearDown();
    }

    // divisao 0: a club of the regional list (state championships, no division).
    PrimeiraTela cria(const Mundo& m, int divisao = 1, int vaga = 0) {
        poepastajogo(teste::mundopadrao());
        semeiafixo(17);
        varrecabecalhos();
        OpcoesNovoJogo o;
        o.paises = m.paises;
        o.pais = m.paises[0];
        o.formato = m.formato;
        o.copa = m.copa;
        o.estadual = m.estadual;
        o.inter1 = o.inter2 = m.continentais;
        o.copamundo = o.eurocopa = o.copaamerica = false;
        EXPECT_EQ(iniciajogo(o), "");
        preparaescolhatimes();
        const auto clubes = divisao == 0 ? clubesregionais() : clubesdadivisao(0, divisao);
        EXPECT_GT(clubes.size(), static_cast<size_t>(vaga));
        humano = clubes[static_cast<size_t>(vaga)];
        EXPECT_EQ(escolhetime(0, humano, "Ana", 29), "");
        const auto criado = criamundo();
        EXPECT_TRUE(criado.ok) << criado.erro;
        poedecisoes(nullptr);
        return criado.tela;
    }

    // Every day of the season as the screens would play it.
    void jogatemporada(PrimeiraTela primeira) {
        Carreira& c = carreira();
        bool hub = primeira == PrimeiraTela::hub;
        for (int dias = 0; c.estado.tipodia != kNada && dias < 400; ++dias) {
            if (hub)
                for (Turno t = abrehub(); t.humano >= 0; t = proximoturno()) {
                    segundolotehub(t.lote);
                    // The human keeps his club: a board that never sacks him.
                    c.clubes[static_cast<size_t>(t.clube)].diretoria = 100;
                }
            preparadiadejogo();
            joga_dia_inteiro();
            const PosDia p = posdia();
            if (p.tela == TelaSeguinte::fimtemporada) return;
            hub = p.depois != TelaSeguinte::diadejogo;
        }
        FAIL() << "the season did not end";
    }

    void viravolta() {
        ASSERT_TRUE(abrefimtemporada());
        const ContinuacaoFim k = continuafimtemporada();
        ASSERT_FALSE(k.recusado);
        ASSERT_GT(iniciatemporada(), 0);
    }

    int humano = -1;
};

// --- Start-of-season money ------------------------------------------------------

// Computer clubs' cash is set anew by division (with and without state
// championships); the human's club gets the sponsorship on top of its cash,
// on its own ledger line, by the division it plays in next season.
TEST_F(FimTemporada, DinheiroDeInicioDeTemporada) {
    struct Faixa {
        int64_t base, baseestaduais, sorteio, patrocinio;
    };
    const std::map<int, Faixa> kFaixas = {{0, {200'000, 200'000, 200'000, 0}},
                                          {1, {10'000'000, 12'000'000, 1'000'000, 3'000'000}},
                                          {2, {5'000'000, 9'000'000, 1'000'000, 1'500'000}},
                                          {3, {2'000'000, 4'000'000, 1'000'000, 1'000'000}},
                                          {4, {500'000, 1'000'000, 500'000, 800'000}}};
    for (const bool estaduais : {false, true}) {
        SCOPED_TRACE(estaduais ? "com estaduais" : "sem estaduais");
        Mundo m;
        m.paises = {29};
        m.estadual = estaduais;
        cria(m, 3);
        ASSERT_GE(carreira().paises[0].ndivisoes, 4);
        const int64_t antes = caixa(humano);
        ASSERT_TRUE(abrefimtemporada());
        std::map<int, int> vistos;
        for (int i = 0; i < carreira().estado.nclubes; ++i) {
            const int d = CL(i).divisao;
            ASSERT_TRUE(kFaixas.count(d)) << d;
            const Faixa& f = kFaixas.at(d);
            if (i == humano) {
                EXPECT_EQ(caixa(i), antes + f.patrocinio);
                EXPECT_EQ(livrocaixa(i).entradas.back().valor, f.patrocinio);
                continue;
            }
            const int64_t base = estaduais ? f.baseestaduais : f.base;
            EXPECT_GE(caixa(i), base) << i;
            EXPECT_LT(caixa(i), base + f.sorteio) << i;
            ++vistos[d];
        }
        for (int d = 1; d <= 4; ++d) EXPECT_GT(vistos[d], 0) << d;
        teste::Fixture::TearDown();
        teste::Fixture::SetUp();
    }
}

// --- The order of the steps -------------------------------------------------------

// The new season's steps are observed through what each leaves behind.
TEST_F(FimTemporada, PassosNaOrdem) {
    Mundo m;
    m.paises = {29};
    cria(m, 2, 0);
    jogatemporada(PrimeiraTela::hub);
    Carreira& c = carreira();
    // Promote the human: the sponsorship must follow the new division.
    const int d2 = 1;
    auto& cl2 = c.paises[0].classificacao[d2];
    std::rotate(cl2, std::find(cl2, cl2 + 10, humano), std::find(cl2, cl2 + 10, humano) + 1);
    ASSERT_EQ(cl2[0], humano);
    ASSERT_TRUE(abrefimtemporada());
    const estado_& e = c.estado;
    // Teams of the season were built from the ratings before they were emptied.
    EXPECT_EQ(temporadaencerrada(), 1);
    ASSERT_FALSE(c.timesdoano.empty());
    for (const timedoano_& t : c.timesdoano) EXPECT_EQ(t.temporada, 1);
    EXPECT_TRUE(c.medias.empty());
    // Promotion before the money, the ledgers cleared before it: one
    // sponsorship of division 1 and nothing else on the ledger.
    EXPECT_EQ(CL(humano).divisao, 1);
    // A club that changed division takes that division's ticket prices.
    EXPECT_TRUE(std::equal(std::begin(CL(humano).precos), std::end(CL(humano).precos), std::begin(c.precosdivisao[1])));
    const Livro l = livrocaixa(humano);
    EXPECT_EQ(l.totalentradas, patrocinio(1));
    EXPECT_EQ(l.totalsaidas, 0);
    // The season number rose before the calendar was built.
    EXPECT_EQ(e.temporada, 2);
    EXPECT_EQ(anotemporada(), 2013);
    const int primeiro = primeirodiacompeticao();
    ASSERT_GT(primeiro, 0);
    int ano = 0, mes = 0, dia = 0;
    decodificadata(c.dia(primeiro).data, ano, mes, dia);
    EXPECT_EQ(ano, 2013);
    // Counters zeroed and lists emptied before the new fixtures: only new,
    // unplayed fixtures, and the cup drawn into its skeleton.
    ASSERT_FALSE(c.tabela.empty());
    int copa = 0;
    for (const jogo_& j : c.tabela) {
        EXPECT_FALSE(j.jogado);
        if (j.tipo == kCopa && j.mandante >= 0 && j.visitante >= 0) ++copa;
    }
    EXPECT_GT(copa, 0);
    for (const clube_& x : c.clubes) EXPECT_EQ(lecontador(x, kPartidas, kLiga), 0);
    EXPECT_TRUE(c.artilharia.empty());
    EXPECT_EQ(ligaencerrada(), 0);
    // The wage bills hold the squads as they are after every player step.
    for (int i = 0; i < e.nclubes; ++i) {
        double soma = 0;
        for (int32_t j : elenco(i)) soma += static_cast<double>(c.jogadores[static_cast<size_t>(j)].salario) / kEscalaDinheiro;
        EXPECT_NEAR(c.financas[static_cast<size_t>(i)].salariosemanal, soma, 0.5 * static_cast<double>(elenco(i).size()) + 0.01) << i;
    }
    // Opened once only.
    EXPECT_FALSE(abrefimtemporada());
    EXPECT_EQ(e.temporada, 2);
}

// --- Team of the season ------------------------------------------------------------

class TimeDoAno : public teste::Fixture {
protected:
    void SetUp() override {
        teste::Fixture::SetUp();
        Carreira& c = carreira();
        c.estado.formato = 2;
        c.estado.temporada = 4;
        c.competicoes = {competicao_{0, -1, -1}, competicao_{kLiga, 29, 1}, competicao_{kLiga, 29, 2}};
        pais_ p{};
        p.pais = 29;
        p.ndivisoes = 2;
        c.paises.push_back(p);
        c.jogadores.resize(40);
        c.clubes.resize(3);
    }
    void media(int jogador, int competicao, int grupo, float nota, float partidas) {
        carreira().medias.push_back({jogador, jogador % 3, competicao, nota * partidas, partidas, grupo});
    }
};

TEST_F(TimeDoAno, MinimoDePartidasPapeisEVazios) {
    // Division 1: a goalkeeper below the minimum (15 of 16), two of role 2,
    // one forward only; averages decide, then matches.
    media(1, 1, 0, 9.0f, 15);  // too few matches
    media(2, 1, 0, 6.0f, 16);
    media(3, 1, 2, 7.0f, 20);
    media(4, 1, 2, 7.0f, 30);  // same average, more matches: first
    media(5, 1, 2, 6.5f, 30);
    media(6, 1, 4, 8.0f, 38);  // best of the division
    media(7, 1, 7, 6.0f, 17);
    media(8, 2, 4, 9.9f, 5);   // division 2: nobody reaches the minimum
    const timedoano_ t = montatimedoano(1);
    struct Lugar {
        int indice, jogador;
    };
    for (const Lugar& l : std::vector<Lugar>{{0, 2}, {1, -1}, {2, 4}, {3, 3}, {4, -1}, {5, 7}, {6, -1},
                                             {7, -1}, {8, -1}, {9, 6}, {10, -1}}) {
        SCOPED_TRACE(l.indice);
        EXPECT_EQ(t.jogadores[l.indice], l.jogador);
        EXPECT_EQ(t.clubes[l.indice], l.jogador < 0 ? -1 : l.jogador % 3);
    }
    EXPECT_EQ(t.melhor, 6);
    EXPECT_EQ(t.clubemelhor, 0);

    const timedoano_ vazio = montatimedoano(2);
    EXPECT_TRUE(std::all_of(std::begin(vazio.jogadores), std::end(vazio.jogadores), [](int j) { return j == -1; }));
    EXPECT_EQ(vazio.melhor, -1);

    // Stored for both divisions, star only for division 1's best, ratings gone.
    timesdatemporada();
    const Carreira& c = carreira();
    ASSERT_EQ(c.timesdoano.size(), 2u);
    ASSERT_NE(timedoano(4, 2), nullptr);
    EXPECT_EQ(timedoano(4, 2)->melhor, -1);
    EXPECT_EQ(c.jogadores[6].estrela, 1);
    EXPECT_EQ(c.jogadores[8].estrela, 0);
    EXPECT_TRUE(c.medias.empty());
}

TEST_F(TimeDoAno, MinimoDoFormatoDeDez) {
    carreira().estado.formato = 4;
    for (const auto& [partidas, entra] : std::vector<std::pair<float, bool>>{{8, false}, {9, true}}) {
        carreira().medias.clear();
        media(9, 1, 4, 7.0f, partidas);
        EXPECT_EQ(montatimedoano(1).melhor, entra ? 9 : -1) << partidas;
    }
}

// --- Top scorers --------------------------------------------------------------------

class Artilharia : public teste::Fixture {
protected:
    void SetUp() override {
        teste::Fixture::SetUp();
        Carreira& c = carreira();
        c.estado.temporada = 2;
        c.competicoes = {competicao_{0, -1, -1}, competicao_{kLiga, 29, 1}, competicao_{kCopa, 29, -1},
                         competicao_{kEstadual, 25, 1}, competicao_{kInter1, -1, 1}};
        pais_ p{};
        p.pais = 29;
        c.paises.push_back(p);
        c.jogadores.resize(10);
        c.clubes.resize(4);
        c.financas.resize(4);
    }
    void marca(int comp, int jogador, int clube, int gols, int jogos) {
        carreira().artilharia.push_back({jogador, gols, comp, clube});
        carreira().presencas.push_back({jogador, jogos, comp, clube});
    }
};

TEST_F(Artilharia, EmpateVaiParaQuemJogouMenos) {
    marca(1, 3, 1, 10, 20);
    marca(1, 5, 2, 10, 18);
    marca(1, 2, 3, 9, 10);
    marca(1, 7, 3, 10, 18);  // same goals and matches: the lower index stays
    marca(2, 4, 3, 12, 4);   // another competition
    const Artilheiro a = artilheirodacompeticao(1);
    EXPECT_EQ(a.jogador, 5);
    EXPECT_EQ(a.clube, 2);
    EXPECT_EQ(a.gols, 10);
    EXPECT_EQ(a.jogos, 18);
    EXPECT_EQ(artilheirodacompeticao(3).jogador, 0);
}

// The award's money by competition type, through the ledger, once a season.
TEST_F(Artilharia, PremioPorTipoUmaVez) {
    struct Caso {
        int tipo, indice, divisao, competicao;
        int64_t premio;
        bool estrela;
    };
    const std::vector<Caso> casos = {{kLiga, 0, 1, 1, 1'500'000, true},
                                     {kCopa, 0, -1, 2, 1'000'000, false},
                                     {kEstadual, 25, 1, 3, 500'000, false},
                                     {kInter1, kBrasil, -1, 4, 0, false}};
    int jogador = 1;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tipo);
        const int clube = jogador % 4;
        marca(k.competicao, jogador, clube, 7, 10);
        const int64_t antes = caixa(clube);
        const int32_t premiosantes = carreira().financas[static_cast<size_t>(clube)].premios;
        for (int vez = 0; vez < 2; ++vez) premiaartilheiro(k.tipo, k.indice, k.divisao);
        EXPECT_EQ(caixa(clube) - antes, k.premio);
        EXPECT_EQ(carreira().financas[static_cast<size_t>(clube)].premios - premiosantes, k.premio);
        EXPECT_EQ(carreira().jogadores[static_cast<size_t>(jogador)].estrela, k.estrela ? 1 : 0);
        const auto& g = carreira().goleadores;
        EXPECT_EQ(std::count_if(g.begin(), g.end(), [&](const goleador_& x) { return x.competicao == k.competicao; }), 1);
        EXPECT_EQ(g.back().jogador, jogador);
        EXPECT_EQ(g.back().gols, 7);
        EXPECT_EQ(g.back().temporada, 2);
        ++jogador;
    }
}

// --- Continue -------------------------------------------------------------------------

// A human whose club ends in the last two places of the last division leaves
// the league with it and is dismissed on Continue; 18th stays.
TEST_F(FimTemporada, RebaixadoParaForaDaLigaEDemitido) {
    for (const int lugar : {18, 19, 20}) {
        SCOPED_TRACE(lugar);
        Mundo m;
        m.paises = {29};
        m.formato = 2;
        cria(m, 1);
        Carreira& c = carreira();
        const int ultima = c.paises[0].ndivisoes - 1;
        // The human's club takes place `lugar` of the last division.
        int32_t* linha = c.paises[0].classificacao[ultima];
        const int32_t deslocado = linha[lugar - 1];
        const int origem = CL(humano).divisao - 1;
        int32_t* delinha = c.paises[0].classificacao[origem];
        int32_t* divisoes = c.paises[0].divisoes[origem];
        for (int k = 0; k < 20; ++k) {
            if (delinha[k] == humano) delinha[k] = deslocado;
            if (divisoes[k] == humano) divisoes[k] = deslocado;
            if (c.paises[0].divisoes[ultima][k] == deslocado) c.paises[0].divisoes[ultima][k] = humano;
        }
        std::swap(CL(humano).divisao, CL(deslocado).divisao);
        linha[lugar - 1] = humano;
        const int tecnico = CL(humano).tecnico;
        eventostecnicos().clear();
        ASSERT_TRUE(abrefimtemporada());
        EXPECT_EQ(CL(humano).divisao, lugar >= 19 ? 0 : ultima + 1);
        const ContinuacaoFim k = continuafimtemporada();
        if (lugar >= 19) {
            ASSERT_EQ(k.demitidos, std::vector<int>{tecnico});
            EXPECT_FALSE(CL(humano).humano);
            EXPECT_EQ(c.estado.clubeshumanos[0], -1);
            // The change is recorded like any other sacking of a human.
            const auto& ev = eventostecnicos();
            const auto troca = std::find_if(ev.begin(), ev.end(), [&](const eventotecnico_& x) { return x.clube == humano; });
            ASSERT_NE(troca, ev.end());
            EXPECT_EQ(troca->sai, tecnico);
            EXPECT_EQ(troca->entra, CL(humano).tecnico);
            EXPECT_GE(troca->entra, 0);
            EXPECT_EQ(troca->motivo, 5);
        } else {
            EXPECT_TRUE(k.demitidos.empty());
            EXPECT_EQ(c.estado.clubeshumanos[0], humano);
        }
        EXPECT_EQ(c.estado.diaatual, 1);
        EXPECT_TRUE(c.amistosos.empty());
        EXPECT_GT(iniciatemporada(), 0);
        teste::Fixture::TearDown();
        teste::Fixture::SetUp();
    }
}

// In the fourth-division mode a human's club outside the league that plays
// its state championship waits for the division formed from it: no dismissal.
TEST_F(FimTemporada, RegionalAguardaQuartaDivisao) {
    Mundo m;
    m.paises = {29};
    m.formato = 2;
    m.estadual = true;
    cria(m, 0);
    Carreira& c = carreira();
    ASSERT_TRUE(c.estado.seried);
    ASSERT_EQ(CL(humano).divisao, 0);
    ASSERT_TRUE(abrefimtemporada());
    ASSERT_EQ(CL(humano).divisao, 0);
    const clube_& cl = CL(humano);
    ASSERT_GE(cl.grupoestadual, 1);
    ASSERT_LE(cl.grupoestadual, c.estaduais[static_cast<size_t>(cl.estado)].ngrupos);
    EXPECT_TRUE(continuafimtemporada().demitidos.empty());
    EXPECT_EQ(c.estado.clubeshumanos[0], humano);
    EXPECT_TRUE(CL(humano).humano);
}

// Continue only after the opening, day 1 only after Continue.
TEST_F(FimTemporada, ContinuarForaDeOrdemRecusado) {
    cria(Mundo{});
    EXPECT_TRUE(continuafimtemporada().recusado);
    EXPECT_EQ(iniciatemporada(), -1);
    ASSERT_TRUE(abrefimtemporada());
    EXPECT_EQ(iniciatemporada(), -1);
    EXPECT_FALSE(continuafimtemporada().recusado);
    EXPECT_TRUE(continuafimtemporada().recusado);
    EXPECT_FALSE(carreira().inicioano);
    EXPECT_GT(iniciatemporada(), 0);
    EXPECT_FALSE(fimtemporadaaberto());
    EXPECT_TRUE(carreira().inicioano);  // the new season's first hub may save
}

// --- Season 2 ---------------------------------------------------------------------------

// Two whole seasons: every season mark starts clear, the divisions keep
// their size, each title, prize and top scorer is written exactly once per
// season, and the career's invariants hold at each end and each start.
TEST_F(FimTemporada, SegundaTemporadaViraLimpa) {
    Mundo m;
    m.paises = {195, 11};
    PrimeiraTela tela = cria(m, 1);
    Carreira& c = carreira();
    for (int t = 1; t <= 2; ++t) {
        SCOPED_TRACE(t);
        jogatemporada(tela);
        tela = PrimeiraTela::hub;
        EXPECT_EQ(c.estado.temporada, t);
        EXPECT_EQ(verificacarreira(true), std::vector<std::string>{});
        // League prizes were paid on the last league day, once.
        for (const pais_& p : c.paises)
            for (int d = 0; d < p.ndivisoes; ++d) {
                const int campeao = p.classificacao[d][0];
                EXPECT_GE(c.financas[static_cast<size_t>(campeao)].premios, premioliga(d + 1, 1));
            }
        viravolta();
        EXPECT_EQ(c.estado.temporada, t + 1);
        for (int b : {kMarcaPasse, kMarcaSelecoes, kMarcaPremiosLiga, kMarcaEstaduais}) EXPECT_EQ(c.estado.posdia[b], 0) << b;
        EXPECT_EQ(ligaencerrada(), 0);
        EXPECT_EQ(c.estado.rodadaliga, 1);
        EXPECT_EQ(c.estado.turnoliga, 1);
        EXPECT_EQ(verificacarreira(), std::vector<std::string>{});
    }
    std::map<std::tuple<int, int, int>, int> titulos;
    for (const historico_& h : c.titulos) ++titulos[{h.temporada, h.competicao, h.colocacao}];
    std::map<std::pair<int, int>, int> artilheiros;
    for (const goleador_& g : c.goleadores) ++artilheiros[{g.temporada, g.competicao}];
    for (int t = 1; t <= 2; ++t)
        for (const pais_& p : c.paises) {
            for (int d = 1; d <= p.ndivisoes; ++d) {
                const int comp = achacompeticao(kLiga, p.pais, d);
                EXPECT_EQ((titulos[{t, comp, 1}]), 1) << t << " " << comp;
                EXPECT_EQ((titulos[{t, comp, 2}]), 1) << t << " " << comp;
                EXPECT_EQ((artilheiros[{t, comp}]), 1) << t << " " << comp;
            }
            const int copa = achacompeticao(kCopa, p.pais);
            EXPECT_EQ((titulos[{t, copa, 1}]), 1) << t << " " << copa;
            EXPECT_EQ((artilheiros[{t, copa}]), 1) << t << " " << copa;
        }
    EXPECT_EQ(c.timesdoano.size(), 2u * (c.paises[0].ndivisoes + c.paises[1].ndivisoes));
}

// Right after promotion and relegation every division of every country is
// full and each club's division agrees with the lists; Brazil's fourth
// division formed from the state championships is emptied for the next one.
// Also when the season end comes before any table was sorted.
TEST_F(FimTemporada, DivisoesCheiasAposSobeDesce) {
    struct Caso {
        const char* nome;
        std::vector<int> paises;
        int formato;
        bool estadual, joga;
    };
    const std::vector<Caso> casos = {{"dez", {195, 11}, 4, false, true},
                                     {"vinte com estaduais", {29}, 2, true, true},
                                     {"sem tabela ordenada", {195}, 4, false, false}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        Mundo m;
        m.paises = k.paises;
        m.formato = k.formato;
        m.estadual = k.estadual;
        const PrimeiraTela tela = cria(m, 1);
        if (k.joga) jogatemporada(tela);
        Carreira& c = carreira();
        std::vector<int> antes;
        for (const pais_& p : c.paises) antes.push_back(p.ndivisoes);
        const bool quarta = c.estado.seried && c.paises[0].pais == kBrasil && c.paises[0].ndivisoes == 4;
        ASSERT_TRUE(abrefimtemporada());
        EXPECT_EQ(verificacarreira(), std::vector<std::string>{});
        for (size_t i = 0; i < c.paises.size(); ++i)
            EXPECT_EQ(c.paises[i].ndivisoes, antes[i] - (quarta && i == 0 ? 1 : 0));
        if (k.estadual) {
            EXPECT_TRUE(quarta);
        }
        teste::Fixture::TearDown();
        teste::Fixture::SetUp();
    }
}

// --- The turn's order ------------------------------------------------------------------------

// With 10-club divisions the ninth and tenth of division 1 go down. The
// continental places are read from the ended season's table, through the
// season turn itself: with the previous champion of the Libertadores (the
// leader) out of Brazil's row, the Sul-Americana takes the 6th to the 9th,
// and the 9th is a relegated club that reading after promotion would miss.
TEST_F(FimTemporada, ClassificacaoContinentalLeATabelaEncerrada) {
    Mundo m;
    m.paises = {kBrasil};
    m.formato = 4;
    m.copa = false;
    m.continentais = true;
    cria(m, 1);
    Carreira& c = carreira();
    pais_& br = c.paises[0];
    ASSERT_EQ(br.pais, kBrasil);
    ASSERT_GE(br.ndivisoes, 2);
    // Every table in slot order, except division 1, which is reversed.
    for (int d = 0; d < br.ndivisoes; ++d) std::copy(std::begin(br.divisoes[d]), std::end(br.divisoes[d]), std::begin(br.classificacao[d]));
    std::reverse(br.classificacao[0], br.classificacao[0] + 10);
    const std::vector<int> tabela(br.classificacao[0], br.classificacao[0] + 10);
    for (int k : tabela) ASSERT_GE(k, 0);
    // The season that ends is the second: the third has a holder.
    c.estado.temporada = 2;
    const int lib = achacompeticao(kInter1, kPaisSul);
    ASSERT_GT(lib, 0);
    c.titulos.push_back({2, lib, tabela[0], 1, -1});
    ASSERT_TRUE(abrefimtemporada());
    ASSERT_EQ(c.estado.temporada, 3);
    // The ninth and tenth went down, two clubs came up.
    EXPECT_EQ(CL(tabela[8]).divisao, 2);
    EXPECT_EQ(CL(tabela[9]).divisao, 2);
    std::vector<int> subiram;
    for (int k = 0; k < 10; ++k)
        if (std::find(tabela.begin(), tabela.end(), br.divisoes[0][k]) == tabela.end()) subiram.push_back(br.divisoes[0][k]);
    ASSERT_EQ(subiram.size(), 2u);
    // Libertadores: the holder and the 2nd to the 5th; Sul-Americana: 6th to 9th.
    for (int k = 0; k < 5; ++k) {
        EXPECT_GT(CL(tabela[static_cast<size_t>(k)]).grupolib, 0) << "lugar " << k + 1;
        EXPECT_EQ(CL(tabela[static_cast<size_t>(k)]).gruposul, 0) << "lugar " << k + 1;
    }
    for (int k = 5; k < 9; ++k) {
        EXPECT_GT(CL(tabela[static_cast<size_t>(k)]).gruposul, 0) << "lugar " << k + 1;
        EXPECT_EQ(CL(tabela[static_cast<size_t>(k)]).grupolib, 0) << "lugar " << k + 1;
    }
    EXPECT_EQ(CL(tabela[9]).grupolib + CL(tabela[9]).gruposul, 0);
    for (int k : subiram) EXPECT_EQ(CL(k).grupolib + CL(k).gruposul, 0) << k;
}

// --- Summaries ------------------------------------------------------------------------------

// The prize amounts a summary text shows: "$1.5 milhão", "$5 milhões", "$750 mil".
int64_t premiosnotexto(const std::string& s) {
    static const std::regex valor("\\$(\\d+)(?:\\.(\\d))? (milhões|milhão|mil)");
    int64_t total = 0;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), valor); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        const int64_t escala = m[3].str() == "mil" ? 1'000 : 1'000'000;
        total += std::stoll(m[1].str()) * escala + (m[2].matched ? std::stoll(m[2].str()) * escala / 10 : 0);
    }
    return total;
}

TEST_F(FimTemporada, ResumoComPremiosPagos) {
    Mundo m;
    cria(m, 1);
    jogatemporada(PrimeiraTela::hub);
    // Every prize is paid during the season; the turn clears the books.
    int64_t pago = 0;
    for (const financas_& f : carreira().financas) pago += f.premios;
    ASSERT_TRUE(abrefimtemporada());
    const auto r = resumonacional(0);
    ASSERT_EQ(r.size(), static_cast<size_t>(carreira().paises[0].ndivisoes) + 1);
    EXPECT_EQ(r[0].competicao, "1ª Divisão");
    EXPECT_NE(r[0].campeao.find(" ($5 milhões) - Téc.: "), std::string::npos) << r[0].campeao;
    EXPECT_NE(r[0].vice.find(" ($3.5 milhões)"), std::string::npos) << r[0].vice;
    EXPECT_NE(r[0].artilheiro.find(" gols - $1.5 milhão"), std::string::npos) << r[0].artilheiro;
    EXPECT_EQ(r[1].competicao, "2ª Divisão");
    EXPECT_NE(r[1].campeao.find(" ($2.5 milhões)"), std::string::npos) << r[1].campeao;
    EXPECT_NE(r[1].artilheiro.find(" gols - $1.5 milhão"), std::string::npos) << r[1].artilheiro;
    EXPECT_EQ(r.back().competicao, "Copa do Uruguai");
    EXPECT_NE(r.back().campeao.find("($4 milhões)"), std::string::npos) << r.back().campeao;
    EXPECT_NE(r.back().vice.find("($2 milhões)"), std::string::npos) << r.back().vice;
    EXPECT_NE(r.back().artilheiro.find(" gols - $1 milhão"), std::string::npos) << r.back().artilheiro;
    // Every prize of this season is in the summary (placings and top scorers
    // of the league and the cup): what it shows is what the clubs were paid.
    int64_t mostrado = 0;
    for (const LinhaResumo& l : r) mostrado += premiosnotexto(l.campeao) + premiosnotexto(l.vice) + premiosnotexto(l.artilheiro);
    EXPECT_GT(pago, 0);
    EXPECT_EQ(mostrado, pago);
    // No international summary after the first season.
    EXPECT_TRUE(resumointernacional().empty());
    EXPECT_EQ(paisresumo(), 0);

    // A continental final between a club of a country not played and a
    // played one: only the played one is paid, so only it shows a prize.
    Carreira& c = carreira();
    const int fora = static_cast<int>(c.clubes.size());
    clube_ estrangeiro = clubevazio();
    estrangeiro.nome.set("Estrangeiro FC");
    c.clubes.push_back(estrangeiro);
    ASSERT_GE(fora, c.estado.nclubes);
    const int dentro = humano;
    c.competicoes.push_back({kInter1, -1, 0});  // the European edition
    const int comp = static_cast<int>(c.competicoes.size()) - 1;
    c.estado.inter1 = 1;
    c.estado.temporadaencerrada = 2;
    c.titulos.push_back({2, comp, fora, 1, -1});
    c.titulos.push_back({2, comp, dentro, 2, -1});
    EXPECT_FALSE(recebepremiocontinental(fora));
    EXPECT_TRUE(recebepremiocontinental(dentro));
    const auto inter = resumointernacional();
    ASSERT_EQ(inter.size(), 1u);
    EXPECT_EQ(inter[0].campeao.find("$"), std::string::npos) << inter[0].campeao;
    EXPECT_NE(inter[0].vice.find("($4 milhões)"), std::string::npos) << inter[0].vice;
}

// --- Several seasons headless ----------------------------------------------------------------

TEST(FimTemporadaCli, TresTemporadasVerificadas) {
    std::string s;
    ASSERT_EQ(teste::executa(std::string(QUADRELA_CLI) + " jogar --paises 195 --copa --semente 9 --pasta " +
                                 teste::mundopadrao() + " --temporadas 3 --verificar --json",
                             &s),
              0)
        << s;
    size_t linhas = 0, pos = 0;
    for (int ano = 2012; ano <= 2014; ++ano) {
        pos = s.find("{\"temporada\": " + std::to_string(ano), pos);
        ASSERT_NE(pos, std::string::npos) << ano << "\n" << s;
        ++linhas;
    }
    EXPECT_EQ(linhas, 3u);
    EXPECT_NE(s.find("\"sobem\": [{"), std::string::npos);
    EXPECT_NE(s.find("\"descem\": [{"), std::string::npos);
    EXPECT_EQ(s.find("\"falhas\": [\""), std::string::npos) << s;
}

}  // namespace
}  // namespace q12
