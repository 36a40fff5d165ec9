/*
 * Checks how fixtures are generated and found: the round-robin pairing table, then the league,
 * cup, state, continental and super-cup fixtures written into the career's fixture list, and the
 * fixed order of the competition registry. The Jogos fixture builds one country's clubs, then sets
 * the season and the competition flags and builds the calendar. Every fixture date is compared
 * with datasdotipo, so each test builds the calendar before any fixtures. Each montajogos call
 * appends to carreira().tabela, so later fixtures start where the earlier ones end, and the
 * continental test relies on this.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "comum/fixture.h"
#include "competitions/calendario.h"
#include "competitions/registro.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {
namespace {

// pareamento(n, round, turn, match) gives the (home, away) slots, and these tables pin the first
// rounds exactly. For example, with 20 clubs round 1 pairs slot m with 21 - m, and in round 2 the
// twentieth slot hosts the first match.
TEST(Pareamento, PrimeirasRodadasDasTabelas) {
    using P = std::pair<int, int>;
    const std::vector<P> r20_1 = {{1, 20}, {2, 19}, {3, 18}, {4, 17}, {5, 16}, {6, 15}, {7, 14}, {8, 13}, {9, 12}, {10, 11}};
    const std::vector<P> r20_2 = {{20, 11}, {12, 10}, {13, 9}, {14, 8}, {15, 7}, {16, 6}, {17, 5}, {18, 4}, {19, 3}, {1, 2}};
    for (int m = 1; m <= 10; ++m) {
        EXPECT_EQ(pareamento(20, 1, 1, m), r20_1[static_cast<size_t>(m - 1)]);
        EXPECT_EQ(pareamento(20, 2, 1, m), r20_2[static_cast<size_t>(m - 1)]);
    }
    const std::vector<std::vector<P>> t10 = {{{1, 10}, {2, 9}, {3, 8}, {4, 7}, {5, 6}},
                                             {{10, 6}, {7, 5}, {8, 4}, {9, 3}, {1, 2}},
                                             {{2, 10}, {3, 1}, {4, 9}, {5, 8}, {6, 7}}};
    for (int r = 1; r <= 3; ++r)
        for (int m = 1; m <= 5; ++m) EXPECT_EQ(pareamento(10, r, 1, m), t10[static_cast<size_t>(r - 1)][static_cast<size_t>(m - 1)]);
    const std::vector<std::vector<P>> t6 = {{{1, 6}, {2, 5}, {3, 4}}, {{6, 4}, {5, 3}, {1, 2}}, {{2, 6}, {3, 1}, {4, 5}},
                                            {{6, 5}, {1, 4}, {2, 3}}, {{3, 6}, {4, 2}, {5, 1}}};
    for (int r = 1; r <= 5; ++r)
        for (int m = 1; m <= 3; ++m) EXPECT_EQ(pareamento(6, r, 1, m), t6[static_cast<size_t>(r - 1)][static_cast<size_t>(m - 1)]);
    const std::vector<std::vector<P>> t4 = {{{1, 2}, {3, 4}}, {{1, 3}, {4, 2}}, {{4, 1}, {2, 3}}};
    for (int r = 1; r <= 3; ++r)
        for (int m = 1; m <= 2; ++m) EXPECT_EQ(pareamento(4, r, 1, m), t4[static_cast<size_t>(r - 1)][static_cast<size_t>(m - 1)]);
    EXPECT_EQ(pareamento(20, 1, 2, 1), P(20, 1));  // second turn swaps
    EXPECT_EQ(pareamento(20, 20, 1, 1), P(0, 0));  // outside the table
}

// Instead of exact tables, these are the invariants for every size. Slots lie in 1..n, no club
// plays twice in a round, and each unordered pair meets once per turn, which is n(n-1)/2 pairs,
// e.g. 190 for 20 clubs. Home games are balanced: twice a club's home count differs from the n-1
// rounds by at most one, so 9 or 10 of 19.
TEST(Pareamento, CadaParUmaVezPorTurnoMandoEquilibrado) {
    for (int n : {20, 10, 6, 4}) {
        SCOPED_TRACE(n);
        const int rodadas = n - 1;
        std::map<std::pair<int, int>, int> casa;  // (home, away) over both turns
        for (int turno = 1; turno <= 2; ++turno) {
            std::set<std::pair<int, int>> pares;
            std::vector<int> mandos(static_cast<size_t>(n + 1), 0);
            for (int r = 1; r <= rodadas; ++r) {
                std::set<int> naRodada;
                for (int m = 1; m <= n / 2; ++m) {
                    auto [h, a] = pareamento(n, r, turno, m);
                    ASSERT_GE(h, 1);
                    ASSERT_LE(h, n);
                    ASSERT_GE(a, 1);
                    ASSERT_LE(a, n);
                    EXPECT_TRUE(naRodada.insert(h).second);
                    EXPECT_TRUE(naRodada.insert(a).second);
                    EXPECT_TRUE(pares.insert({std::min(h, a), std::max(h, a)}).second);
                    mandos[static_cast<size_t>(h)]++;
                    casa[{h, a}]++;
                }
            }
            EXPECT_EQ(static_cast<int>(pares.size()), n * (n - 1) / 2);
            for (int k = 1; k <= n; ++k) EXPECT_LE(std::abs(2 * mandos[static_cast<size_t>(k)] - rodadas), 1) << k;
        }
        // Across both turns every pair plays once at each home.
        for (auto [par, vezes] : casa) EXPECT_EQ(vezes, 1);
        // 20 clubs give 380 ordered pairs, each hosted exactly once over the two turns.
        EXPECT_EQ(static_cast<int>(casa.size()), n * (n - 1));
    }
}

// Builds countries and the calendar; each pais call appends clubs, so club numbers continue from
// earlier calls.
class Jogos : public teste::Fixture {
protected:
    // One played country with `ndiv` full divisions of the format's size.
    void pais(int codigo, int ndiv, int formato) {
        Carreira& c = carreira();
        c.estado.formato = formato;
        // Format 2 uses 20-club divisions; any other format uses 10.
        const int tam = formato == 2 ? 20 : 10;
        pais_ p = paisvazio();
        // Unused slots stay -1, so only the filled divisions hold clubs.
        for (auto& l : p.divisoes) for (auto& s : l) s = -1;
        p.pais = codigo;
        p.ndivisoes = ndiv;
        for (int d = 0; d < ndiv; ++d)
            for (int s = 0; s < tam; ++s) {
                // The slot holds the index the club is about to get in carreira().clubes, numbered
                // division by division.
                p.divisoes[d][s] = static_cast<int32_t>(c.clubes.size());
                clube_ cl = clubevazio();
                cl.pais = codigo;
                cl.divisao = d + 1;
                c.clubes.push_back(cl);
            }
        c.paises.push_back(p);
        // nclubes is kept equal to the club list size after each country is added.
        c.estado.nclubes = static_cast<int32_t>(c.clubes.size());
    }
    void calendario(int temporada, bool tudo) {
        estado_& e = carreira().estado;
        e.temporada = temporada;
        // One flag drives all four optional competitions, so a test turns them on or off together
        // before the calendar is built.
        e.copa = e.estadual = e.inter1 = e.inter2 = tudo;
        montacalendario();
    }
};

TEST_F(Jogos, LigaDuasVoltasComDatasDoCalendario) {
    for (int formato : {2, 4}) {
        SCOPED_TRACE(formato);
        novacarreira();
        pais(kBrasil, 4, formato);
        calendario(1, false);
        const int n = formato == 2 ? 20 : 10, R = n - 1;
        // Two turns, R rounds, four divisions and n/2 matches give 2*19*4*10 = 1520 games in
        // format 2 and 2*9*4*5 = 360 in format 4.
        EXPECT_EQ(montajogos(kLiga, 0), 2 * R * 4 * n / 2);
        const auto& t = carreira().tabela;
        ASSERT_EQ(static_cast<int>(t.size()), 2 * R * 4 * n / 2);
        const auto datas = datasdotipo(kLiga);
        ASSERT_EQ(static_cast<int>(datas.size()), 2 * R);
        // Walks the list in its stored order: turn, then round, then division, then match.
        size_t i = 0;
        for (int turno = 1; turno <= 2; ++turno)
            for (int r = 1; r <= R; ++r)
                for (int d = 0; d < 4; ++d)
                    for (int m = 1; m <= n / 2; ++m, ++i) {
                        const jogo_& j = t[i];
                        EXPECT_EQ(j.rodada, r);
                        EXPECT_EQ(j.turno, turno);
                        EXPECT_EQ(j.tipo, kLiga);
                        EXPECT_EQ(j.chave, -1);
                        // Round r uses date r-1 in turn 1 and date R+r-1 in turn 2; round 1 of
                        // turn 2 with 20 clubs takes date 19.
                        EXPECT_EQ(j.data, datas[static_cast<size_t>(turno == 1 ? r - 1 : R + r - 1)]);
                        // The home club's division shows which division block the game belongs to.
                        EXPECT_EQ(carreira().clubes[static_cast<size_t>(j.mandante)].divisao, d + 1);
                    }
        // The second turn repeats the first with home and away swapped.
        const size_t meio = t.size() / 2;
        for (size_t k = 0; k < meio; ++k) {
            EXPECT_EQ(t[k].mandante, t[meio + k].visitante);
            EXPECT_EQ(t[k].visitante, t[meio + k].mandante);
        }
        // Round 2 starts after round 1's four divisions, so 4*10 = 40 games in for 20 clubs.
        EXPECT_EQ(acharodada(0, kLiga, 2), 4 * n / 2);
    }
}

TEST_F(Jogos, CopaComESemPrimeiraRodada) {
    struct Caso { int formato, ndiv; bool primeira; };
    // The first round is present with 40 or 30 clubs and absent with 20. The trace prints
    // format*10+divisions, e.g. 22.
    for (auto caso : {Caso{2, 1, false}, Caso{2, 2, true}, Caso{4, 2, false}, Caso{4, 3, true}}) {
        SCOPED_TRACE(caso.formato * 10 + caso.ndiv);
        novacarreira();
        pais(kBrasil, caso.ndiv, caso.formato);
        calendario(1, true);
        const int n = montajogos(kCopa, 0);
        const auto& t = carreira().tabela;
        // 62 games are 31 two-leg ties (16+8+4+2+1); without the first round, 15 ties give 30.
        EXPECT_EQ(n, caso.primeira ? 62 : 30);
        ASSERT_EQ(t.size(), caso.primeira ? 62u : 30u);
        EXPECT_EQ(temprimeirarodadacopa(0), caso.primeira);
        const auto datas = datasdotipo(kCopa);
        ASSERT_GE(datas.size(), 10u);  // two legs of rounds 1..5
        EXPECT_EQ(t.front().rodada, caso.primeira ? 1 : 2);
        // The first tie carries key 31. The last one carries key 1 when 31 ties are listed and 17
        // when 15 are.
        EXPECT_EQ(t.front().chave, 31);
        // Without the first round, play starts at round 2, whose first leg uses date index 2.
        EXPECT_EQ(t.front().data, datas[caso.primeira ? 0 : 2]);
        EXPECT_EQ(t.back().chave, caso.primeira ? 1 : 17);
        EXPECT_EQ(t.back().rodada, 5);
        for (size_t k = 0; k < t.size(); k += 2) {
            // Adjacent legs of one tie, leg 1 first, both clubs unknown.
            EXPECT_EQ(t[k].chave, t[k + 1].chave);
            EXPECT_EQ(t[k].turno, t[k + 1].turno);
            EXPECT_LT(t[k].data, t[k + 1].data);
            EXPECT_EQ(t[k].mandante, -1);
            EXPECT_EQ(t[k].visitante, -1);
            // Leg 1 of round r uses date 2r-2, so round 5 uses date 8.
            EXPECT_EQ(t[k].data, datas[static_cast<size_t>(2 * t[k].rodada - 2)]);
        }
    }
}

// Two state groups of six, clubs 0..11, each played as a double round robin.
TEST_F(Jogos, EstadualSeisClubesPorGrupo) {
    pais(kBrasil, 1, 2);
    calendario(1, true);
    estadual_& e = carreira().estaduais[25];
    e.ativo = 1;
    e.ngrupos = 2;
    for (int g = 0; g < 2; ++g)
        for (int s = 0; s < 6; ++s) e.grupos[g][s] = g * 6 + s;
    // Two turns, five rounds, two groups and three matches give 60 games.
    EXPECT_EQ(montajogos(kEstadual, 25), 2 * 5 * 2 * 3);
    const auto& t = carreira().tabela;
    ASSERT_EQ(t.size(), 2u * 5 * 2 * 3);
    const auto datas = datasdotipo(kEstadual);
    ASSERT_GE(datas.size(), 10u);
    // pareamento(6,1,1,1) is slots (1,6), the group's first and sixth clubs, 0 and 5.
    EXPECT_EQ(t[0].mandante, 0);
    EXPECT_EQ(t[0].visitante, 5);
    EXPECT_EQ(t[3].mandante, 6);  // group 2 follows group 1 in every round
    // Ten rounds in all, five per turn, so the last game takes date index 9.
    EXPECT_EQ(t.back().data, datas[9]);
    // Each game records the state number as its competition.
    EXPECT_EQ(t.back().competicao, 25);
}

// Member ids start at 1000 so that drawn clubs stand apart from the country's own clubs.
TEST_F(Jogos, ContinentaisEChavesEmOrdemDeChaveamento) {
    pais(kBrasil, 1, 2);
    calendario(2, true);
    GruposContinentais g{};
    int n = 1000;
    for (auto& cont : g) for (auto& grupo : cont) for (auto& m : grupo) m = n++;
    // The first competition, per region: 8 groups of four play 12 games each over two turns, then
    // 15 two-leg knock-out ties (8+4+2+1). That gives 192 + 60 = 252.
    EXPECT_EQ(montajogoscontinentais(kInter1, g), 2 * 8 * 12 + 2 * 15 * 2);
    // The second call's fixtures are appended after this size.
    const size_t fim1 = carreira().tabela.size();
    ASSERT_EQ(fim1, 2u * 8 * 12 + 2 * 15 * 2);
    // The second competition has groups only in Europe, a 16-tie two-leg first round in South
    // America, and both regions' 15 knock-out ties. That gives 96 + 32 + 60 = 188.
    EXPECT_EQ(montajogoscontinentais(kInter2, g), 8 * 12 + 16 * 2 + 2 * 15 * 2);
    const auto& t = carreira().tabela;
    ASSERT_EQ(t.size(), fim1 + 8 * 12 + 16 * 2 + 2 * 15 * 2);
    // South American groups come first.
    EXPECT_EQ(t[0].competicao, kRegiaoSul);
    EXPECT_EQ(t[8 * 12].competicao, kRegiaoEuropa);
    // Second South American competition: first round from the draw list.
    const int i1 = acharodada(kRegiaoSul, kInter2, 1);
    ASSERT_GE(i1, 0);
    // The first drawn pair of South America's first group hosts the first leg, and the next game
    // swaps home.
    EXPECT_EQ(t[static_cast<size_t>(i1)].mandante, g[0][0][0]);
    EXPECT_EQ(t[static_cast<size_t>(i1)].visitante, g[0][0][1]);
    EXPECT_EQ(t[static_cast<size_t>(i1) + 1].mandante, g[0][0][1]);
    const auto b = datasdotipo(kInter2);
    ASSERT_GE(b.size(), 7u);
    const int k4 = acharodada(kRegiaoSul, kInter2, 4);
    ASSERT_GE(k4, 0);
    EXPECT_EQ(t[static_cast<size_t>(k4)].data, b[2]);   // four positions earlier
    const int e4 = acharodada(kRegiaoEuropa, kInter2, 4);
    ASSERT_GE(e4, 0);
    EXPECT_EQ(t[static_cast<size_t>(e4)].data, b[6]);
    // Knock-out rounds are contiguous, legs adjacent, 8-4-2-1 ties.
    for (int regiao : {kRegiaoSul, kRegiaoEuropa}) {
        int i = acharodada(regiao, kInter1, 4);
        ASSERT_GE(i, static_cast<int>(0));
        ASSERT_LT(i, static_cast<int>(fim1));
        // All 15 ties, both legs, must lie inside the first competition's block.
        ASSERT_LE(static_cast<size_t>(i) + 2 * (8 + 4 + 2 + 1), fim1);
        // Rounds 4 to 7 halve the ties: 8, 4, 2, 1.
        for (int rodada = 4, ties = 8; rodada <= 7; ++rodada, ties /= 2)
            for (int k = 0; k < ties; ++k, i += 2) {
                EXPECT_EQ(t[static_cast<size_t>(i)].rodada, rodada);
                EXPECT_EQ(t[static_cast<size_t>(i)].turno, 1);
                EXPECT_EQ(t[static_cast<size_t>(i) + 1].turno, 2);
                EXPECT_EQ(t[static_cast<size_t>(i)].mandante, -1);
            }
    }
}

TEST_F(Jogos, RecopaEBuscas) {
    pais(kBrasil, 1, 2);
    calendario(3, true);
    // No super-cup fixture exists yet, so there is no current round.
    EXPECT_EQ(rodadarecopaatual(), -1);
    // The pair 10-11 gives two legs and the entry holding -1 gives none, so exactly two games are
    // written.
    EXPECT_EQ(montarecopa({{{10, 11}, {-1, 12}}}), 2);
    const auto& t = carreira().tabela;
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].competicao, kBrasil);
    EXPECT_EQ(t[0].mandante, 10);
    EXPECT_EQ(t[1].mandante, 11);
    EXPECT_EQ(t[1].rodada, 2);
    // Super-cup legs carry turn -1.
    EXPECT_EQ(t[0].turno, -1);
    EXPECT_EQ(rodadarecopaatual(), 1);
    carreira().tabela[0].jogado = 1;
    // Marking leg 1 played moves the current round to 2.
    EXPECT_EQ(rodadarecopaatual(), 2);
    // The lookup needs the club and the exact date; a day later finds nothing.
    EXPECT_EQ(achajogonadata(11, t[1].data), 1);
    EXPECT_EQ(achajogonadata(11, t[1].data + 1), -1);
    // The super cup has no round 3.
    EXPECT_EQ(acharodada(kBrasil, kRecopa, 3), -1);
}

// Local 29 gets four divisions of 20 (clubs 0..79) and country 3 gets two (clubs 80..119).
TEST_F(Jogos, RegistroNaOrdemFixa) {
    pais(kBrasil, 4, 2);
    pais(3, 2, 2);
    Carreira& c = carreira();
    estado_& e = c.estado;
    e.copa = e.estadual = e.inter1 = e.inter2 = 1;
    e.copamundo = e.copaamerica = e.eurocopa = 1;
    e.seried = 1;
    c.paises[0].ndivisoes = 3;  // the fourth forms later but keeps its entry
    c.estaduais[25].ativo = 1;
    c.estaduais[25].ngrupos = 2;
    c.estaduais[18].ativo = 1;
    c.estaduais[18].ngrupos = 1;
    montaregistro();
    // Each entry is (type, local, subtype). State 25 gets one entry per group, and the continental
    // and national-team entries follow the state ones.
    const std::vector<std::tuple<int, int, int>> esperado = {
        {0, -1, -1}, {1, 29, 1}, {1, 29, 2}, {1, 29, 3}, {1, 29, 4}, {1, 3, 1}, {1, 3, 2}, {2, 29, -1}, {2, 3, -1},
        {3, 18, 1},  {3, 25, 1}, {3, 25, 2}, {4, -1, 0}, {4, -1, 1}, {5, -1, -1}, {6, -1, 0}, {6, -1, 1},
        {10, -1, 0}, {10, -1, 1}, {7, -1, -1}, {8, -1, -1}, {9, -1, -1}};
    ASSERT_EQ(c.competicoes.size(), esperado.size());
    for (size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_EQ(c.competicoes[i].tipo, std::get<0>(esperado[i])) << i;
        EXPECT_EQ(c.competicoes[i].local, std::get<1>(esperado[i])) << i;
        EXPECT_EQ(c.competicoes[i].subtipo, std::get<2>(esperado[i])) << i;
    }
    EXPECT_EQ(achacompeticao(kLiga, 29, 4), 4);
    EXPECT_EQ(achacompeticao(kCopa, 3), 8);
    EXPECT_EQ(achacompeticao(kEstadual, 29, 0, 25, 2), 11);
    EXPECT_EQ(achacompeticao(kInter1, 3), 12);   // Europe
    EXPECT_EQ(achacompeticao(kInter1, 29), 13);  // South America
    EXPECT_EQ(achacompeticao(kRecopa, 11), 18);
    EXPECT_EQ(achacompeticao(kEurocopa, 29), 21);
    // A cup for a local with no registered country returns 0, the friendly entry.
    EXPECT_EQ(achacompeticao(kCopa, 11), 0);

    const std::vector<std::pair<int, std::string>> nomes = {
        {1, "Camp. Brasileiro"},        {4, "Camp. Brasileiro - 4ª divisão"}, {6, "Camp. Alemão - 2ª divisão"},
        {7, "Copa do Brasil"},          {8, "Copa da Alemanha"},               {9, "Camp. Carioca"},
        {12, "Liga dos Campeões"},      {13, "Libertadores"},                  {14, "Mundial de Clubes"},
        {15, "Liga Europa da UEFA"},    {16, "Sul-Americana"},                 {17, "Recopa Europeia"},
        {18, "Recopa Sul-Americana"},   {19, "Copa do Mundo"},                 {20, "Copa América"},
        {21, "Eurocopa"},               {0, "Amistoso"},                       {-1, ""},
        {22, ""}};
    // Indices -1 and 22 lie outside the registry and give an empty name.
    for (auto& [i, nome] : nomes) EXPECT_EQ(nomecompeticao(i), nome) << i;
    EXPECT_EQ(paiscomartigo(154), "de Portugal");
    EXPECT_EQ(paiscomartigo(68), "dos EUA");

    // A fixture finds its entry through its clubs; a friendly is entry 0.
    c.clubes[3].grupoestadual = 2;
    auto jogo = [](int tipo, int mandante, int visitante, int competicao) {
        jogo_ j{};
        j.tipo = tipo;
        j.mandante = mandante;
        j.visitante = visitante;
        j.competicao = competicao;
        return j;
    };
    // Clubs 25 and 26 are division 2 of local 29, giving entry 2. With no home club, visitor 85
    // (country 3, division 1) gives entry 5. Home club 81 maps the cup game to country 3's cup,
    // entry 8. The continental game maps to Europe through home club 90, unless club 3 is the one
    // asked about, which gives South America.
    const struct { jogo_ j; int clube; int esperado; } casos[] = {
        {jogo(kLivre, 0, 85, -1), -1, 0},       {jogo(kLivre, -1, -1, -1), -1, 0},
        {jogo(kLiga, 25, 26, 0), -1, 2},        {jogo(kLiga, -1, 85, 1), -1, 5},
        {jogo(kCopa, 81, 3, 1), -1, 8},         {jogo(kCopa, -1, -1, 0), -1, -1},
        {jogo(kEstadual, 3, 4, 25), -1, 11},    {jogo(kInter1, 90, 3, 0), -1, 12},
        {jogo(kInter1, 90, 3, 0), 3, 13},       {jogo(kCopaMundo, 3, 90, -1), -1, 19},
    };
    for (const auto& k : casos)
        EXPECT_EQ(competicaodojogo(k.j, k.clube), k.esperado) << k.j.tipo << " " << k.j.mandante << " " << k.clube;
    EXPECT_EQ(nomecompeticao(competicaodojogo(jogo(kLivre, 0, 85, -1))), "Amistoso");
}

}  // namespace
}  // namespace q12

namespace q12 {
namespace {

// Built without the Jogos helper: slots hold d*20+s directly and no clubs are created.
class QuartaDivisao : public teste::Fixture {};

TEST_F(QuartaDivisao, MesmasDatasDasOutrasDivisoes) {
    Carreira& c = carreira();
    c.estado.formato = 2;
    c.estado.temporada = 1;
    pais_ p = paisvazio();
    p.pais = kBrasil;
    p.ndivisoes = 4;
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 20; ++s) p.divisoes[d][s] = d * 20 + s;
    c.paises.push_back(p);
    montacalendario();
    // Only division 4 is played: two turns of 19 rounds of 10 matches, 380 games.
    EXPECT_EQ(montajogosquartadivisao(0), 380);
    const auto datas = datasdotipo(kLiga);
    for (const jogo_& j : c.tabela) {
        // Division 4 slots are 60..79.
        EXPECT_GE(j.mandante, 60);
        // The dates follow the same rule as the other divisions: round r of turn 2 uses date
        // 19+r-1.
        EXPECT_EQ(j.data, datas[static_cast<size_t>(j.turno == 1 ? j.rodada - 1 : 19 + j.rodada - 1)]);
    }
}

}  // namespace
}  // namespace q12
