#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "club/tecnicos.h"
#include "comum/fixture.h"
#include "competitions/calendario.h"
#include "competitions/estaduais.h"
#include "competitions/registro.h"
#include "data/aleatorio.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/decisoes.h"

namespace q12 {
namespace {

constexpr int kSP = 25, kRJ = 18, kMG = 10, kRS = 22;

// Clubs made in memory: each call appends n clubs of one state with levels
// falling from `topo`, every club its own manager.
class Estaduais : public teste::Fixture {
protected:
    std::vector<int> clubes(int estado, int n, int pais = kBrasil, int topo = 50) {
        Carreira& c = carreira();
        std::vector<int> r;
        for (int i = 0; i < n; ++i) {
            const int j = static_cast<int>(c.clubes.size());
            clube_ cl = clubevazio();
            cl.nome.set("E" + std::to_string(estado) + "_" + std::to_string(i));
            cl.pais = pais;
            cl.estado = estado;
            cl.nivel = std::max(1, topo - i);
            cl.tecnico = j;
            c.clubes.push_back(cl);
            tecnico_ t = tecnicovazio();
            t.clube = j;
            c.tecnicos.push_back(t);
            r.push_back(j);
        }
        c.estado.nclubes = static_cast<int32_t>(c.clubes.size());
        c.financas.assign(c.clubes.size(), financas_{});
        return r;
    }
    void liga() {
        Carreira& c = carreira();
        c.estado.estadual = 1;
        c.estado.pais = kBrasil;
        c.estado.temporada = 1;
        pais_ p = paisvazio();
        p.pais = kBrasil;
        c.paises.push_back(p);
    }
    // The clubs of every row of a state, -1 kept.
    static std::vector<int32_t> linhas(int s) {
        std::vector<int32_t> v;
        for (const auto& l : carreira().estaduais[static_cast<size_t>(s)].grupos) v.insert(v.end(), l, l + 6);
        return v;
    }
    static int ocupados(const int32_t (&linha)[6]) {
        return static_cast<int>(std::count_if(linha, linha + 6, [](int32_t j) { return j >= 0; }));
    }
};

// Every state size the groups can take, and a state too small for any.
TEST_F(Estaduais, GruposPeloNumeroDeClubes) {
    struct Caso {
        int n, grupos, espera;
    };
    const Caso casos[] = {{5, 0, 0}, {6, 1, 0}, {11, 1, 5}, {12, 2, 0}, {17, 2, 5},
                          {18, 3, 0}, {23, 3, 5}, {24, 4, 0}, {29, 4, 5}, {40, 4, 6}};
    for (const Caso& k : casos) {
        novacarreira();
        semeiafixo(5);
        liga();
        const auto meus = clubes(kSP, k.n);
        clubes(kSP, 3, 11);   // foreign clubs with a Brazilian state code never play
        clubes(200, 2);       // nor a club whose state is out of range
        montaestaduais();
        const Carreira& c = carreira();
        const estadual_& e = c.estaduais[kSP];
        SCOPED_TRACE(k.n);
        EXPECT_EQ(gruposestaduais(k.n), k.grupos);
        EXPECT_EQ(e.ngrupos, k.grupos);
        EXPECT_EQ(e.ativo, k.grupos > 0);
        std::set<int32_t> vistos;
        for (int g = 0; g < 5; ++g) {
            const int n = ocupados(e.grupos[g]);
            EXPECT_EQ(n, g < k.grupos ? 6 : g == k.grupos ? k.espera : 0) << "linha " << g;
            // Empty places only at the end of the waiting group.
            for (int p = 0; p < 6; ++p) EXPECT_EQ(e.grupos[g][p] >= 0, p < n) << g << " " << p;
            for (int p = 0; p < n; ++p) {
                const int32_t j = e.grupos[g][p];
                EXPECT_TRUE(vistos.insert(j).second) << "clube " << j << " duas vezes";
                EXPECT_EQ(c.clubes[static_cast<size_t>(j)].estado, kSP);
                EXPECT_EQ(c.clubes[static_cast<size_t>(j)].pais, kBrasil);
                EXPECT_EQ(c.clubes[static_cast<size_t>(j)].grupoestadual, g + 1);
                EXPECT_EQ(c.clubes[static_cast<size_t>(j)].participa[kPartEstadual], 1);
            }
        }
        // The strongest six make up group 1; the clubs left over have no group.
        for (int i = 0; i < k.n; ++i) {
            const clube_& cl = c.clubes[static_cast<size_t>(meus[static_cast<size_t>(i)])];
            const int esperado = i < 6 * (k.grupos + 1) && k.grupos > 0 ? i / 6 + 1 : 0;
            EXPECT_EQ(cl.grupoestadual, esperado) << "nível " << cl.nivel;
        }
        for (size_t j = meus.size(); j < c.clubes.size(); ++j) EXPECT_EQ(c.clubes[j].grupoestadual, 0);
        // Other states have no clubs: no championship, rows all empty.
        for (int s = 0; s < kNumEstados; ++s)
            if (s != kSP) {
                EXPECT_EQ(c.estaduais[static_cast<size_t>(s)].ativo, 0);
                for (int32_t j : linhas(s)) EXPECT_EQ(j, -1);
            }
    }
}

TEST_F(Estaduais, SorteioEmbaralhaCadaGrupo) {
    liga();
    const auto meus = clubes(kRJ, 12);
    // Levels all equal: the order comes from the tie-break draws, then the shuffles.
    for (int j : meus) carreira().clubes[static_cast<size_t>(j)].nivel = 10;
    std::vector<int> sorteios;
    for (int i = 0; i < 12; ++i) sorteios.push_back(50 - i);  // tie-breaks: the last club first
    // Group 1 swaps slots 1 and 2, then nothing; the waiting group is empty.
    sorteios.insert(sorteios.end(), {1, 1, 2, 3, 4, 5});
    poesorteios(sorteios);
    montaestaduais();
    const estadual_& e = carreira().estaduais[kRJ];
    // After the tie-breaks the order is 11, 10, ..., 0; slot 1 swapped with 2.
    const std::vector<int32_t> g1(e.grupos[0], e.grupos[0] + 6);
    EXPECT_EQ(g1, (std::vector<int32_t>{meus[10], meus[11], meus[9], meus[8], meus[7], meus[6]}));
}

TEST_F(Estaduais, JogosDosGruposSemLugarVazio) {
    liga();
    clubes(kSP, 14);
    montaestaduais();
    montacalendario();
    Carreira& c = carreira();
    ASSERT_EQ(c.estaduais[kSP].ngrupos, 2);
    // A damaged row: a played group with an empty place rests that club's opponent.
    c.estaduais[kSP].grupos[1][3] = -1;
    c.tabela.clear();
    const int n = montajogos(kEstadual, kSP);
    std::map<int32_t, int> jogos;
    for (const jogo_& j : c.tabela) {
        EXPECT_GE(j.mandante, 0);
        EXPECT_GE(j.visitante, 0);
        ++jogos[j.mandante];
        ++jogos[j.visitante];
    }
    // Group 1: 30 matches; group 2 loses the 10 of its missing club.
    EXPECT_EQ(n, 30 + 20);
    for (int32_t j : c.estaduais[kSP].grupos[0]) EXPECT_EQ(jogos[j], 10);
}

// The final's worked examples: legs won, then aggregate, then the group winner.
TEST(FinalEstadual, VencedorPelasPernasEPeloAgregado) {
    struct Caso {
        int32_t gols[4];
        int vencedor;
    };
    const Caso casos[] = {
        {{1, 1, 1, 1}, 1},  // nothing won, aggregate 2-2: the group winner
        {{0, 1, 2, 0}, 1},  // one leg each, 2-1 on aggregate
        {{0, 3, 1, 0}, 2},  // one leg each, 1-3 on aggregate
        {{0, 0, 0, 1}, 2},  // one leg to none
        {{5, 0, 0, 1}, 1},  // one leg each, 5-1
        {{0, 0, 0, 0}, 1},
        {{2, 2, 0, 0}, 1},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(vencedorfinal(k.gols), k.vencedor) << k.gols[0] << k.gols[1] << k.gols[2] << k.gols[3];
}

// Goal and appearance records of one group; player indexes are made up.
TEST_F(Estaduais, ArtilheiroDoGrupo) {
    liga();
    clubes(kSP, 6);
    montaestaduais();
    montaregistro();
    const int comp = achacompeticao(kEstadual, kBrasil, 0, kSP, 1);
    ASSERT_GT(comp, 0);
    struct Gol {
        int32_t jogador, gols, jogos;
    };
    struct Caso {
        const char* nome;
        std::vector<Gol> lista;
        int32_t vencedor;
    };
    const Caso casos[] = {
        {"ninguém marcou", {{7, 0, 5}}, 0},
        {"mais gols", {{7, 3, 5}, {9, 5, 8}, {8, 4, 1}}, 9},
        {"empate: menos jogos", {{7, 4, 6}, {9, 4, 5}}, 9},
        {"empate total: menor índice", {{9, 4, 5}, {7, 4, 5}}, 7},
        {"sem registro de jogos conta zero", {{9, 4, 5}, {12, 4, -1}}, 12},
    };
    for (const Caso& k : casos) {
        Carreira& c = carreira();
        c.artilharia.clear();
        c.presencas.clear();
        for (const Gol& g : k.lista) {
            c.artilharia.push_back({g.jogador, g.gols, comp, 3});
            if (g.jogos >= 0) c.presencas.push_back({g.jogador, g.jogos, comp, 3});
        }
        // Goals in another competition never count.
        c.artilharia.push_back({99, 50, comp + 1, 3});
        const ArtilheiroEstadual a = artilheiroestadual(kSP, 1);
        EXPECT_EQ(a.jogador, k.vencedor) << k.nome;
        if (k.vencedor > 0) {
            EXPECT_EQ(a.clube, 3) << k.nome;
            EXPECT_GT(a.gols, 0) << k.nome;
        }
    }
    EXPECT_EQ(artilheiroestadual(kSP, 2).jogador, 0);  // the waiting group plays no matches
}

TEST_F(Estaduais, EstadoExibido) {
    struct Caso {
        const char* nome;
        std::vector<int> ativos;
        int humano;  // state with a human club, -1 none
        int esperado;
    };
    const Caso casos[] = {
        {"o primeiro com humano", {0, 5, kSP}, 5, 5},
        {"sem humano, o Acre jogando", {0, kSP}, -1, 0},
        {"sem humano: São Paulo", {3, kRJ, kSP}, -1, kSP},
        {"sem São Paulo: Rio", {3, kMG, kRJ}, -1, kRJ},
        {"sem Rio: Minas", {3, kMG}, -1, kMG},
        {"senão o primeiro ativo", {7, 3}, -1, 3},
        {"humano no Acre", {0, kSP}, 0, 0},
    };
    for (const Caso& k : casos) {
        novacarreira();
        for (int s : k.ativos) {
            estadual_& e = carreira().estaduais[static_cast<size_t>(s)];
            e.ativo = 1;
            e.ngrupos = 1;
            e.humano = s == k.humano;
        }
        EXPECT_EQ(estadoexibido(), k.esperado) << k.nome;
    }
}

// Stage 6 reached: the final's legs at both finalists' homes and, in the
// fourth-division mode, the candidates; a second call adds nothing.
TEST_F(Estaduais, FimDosGruposMontaAFinalUmaVez) {
    liga();
    Carreira& c = carreira();
    c.estado.formato = 2;
    c.estado.seried = 1;
    const auto sp = clubes(kSP, 13);
    montaestaduais();
    montacalendario();
    c.tabela.clear();
    montajogos(kEstadual, kSP);
    const size_t grupos = c.tabela.size();
    // The table: slot order of group 1 is its final order; one club in a division.
    const estadual_& e = c.estaduais[kSP];
    for (int p = 0; p < 6; ++p) poecontador(c.clubes[static_cast<size_t>(e.grupos[0][p])], kPontos, kEstadual, 30 - p);
    c.clubes[static_cast<size_t>(e.grupos[1][0])].divisao = 3;
    c.estado.etapaestadual = 6;
    progressoestadual();
    progressoestadual();
    ASSERT_EQ(c.tabela.size(), grupos + 2);
    const auto datas = datasdotipo(kEstadual);
    const jogo_& ida = c.tabela[grupos];
    const jogo_& volta = c.tabela[grupos + 1];
    EXPECT_EQ(ida.mandante, e.grupos[0][1]);
    EXPECT_EQ(ida.visitante, e.grupos[0][0]);
    EXPECT_EQ(volta.mandante, e.grupos[0][0]);
    EXPECT_EQ(ida.data, datas[10]);
    EXPECT_EQ(volta.data, datas[11]);
    EXPECT_EQ(ida.rodada, 8);
    EXPECT_EQ(ida.turno, 1);
    EXPECT_EQ(volta.turno, 2);
    EXPECT_EQ(ida.competicao, kSP);
    EXPECT_EQ(e.finalista1, e.grupos[0][0]);
    EXPECT_EQ(e.finalista2, e.grupos[0][1]);
    // Only the finalists are still in.
    for (int j : sp) {
        const bool finalista = j == e.finalista1 || j == e.finalista2;
        EXPECT_EQ(c.clubes[static_cast<size_t>(j)].participa[kPartEstadual], finalista) << j;
    }
    // Candidates: the 12 of the played groups less the one in division 3, once each.
    std::set<int32_t> cand;
    for (const auto& k : c.candidatos) {
        EXPECT_TRUE(cand.insert(k.clube).second);
        EXPECT_EQ(c.clubes[static_cast<size_t>(k.clube)].divisao, 0);
        EXPECT_EQ(k.estado, kSP);
    }
    EXPECT_EQ(cand.size(), 11u);
    EXPECT_EQ(cand.count(e.grupos[2][0]), 0u) << "the waiting group is no candidate";
}

// The fourth division from a candidate list that repeats a club and holds
// clubs already in a division.
TEST_F(Estaduais, QuartaDivisaoSemRepetidosNemClubesDeDivisao) {
    liga();
    Carreira& c = carreira();
    c.estado.formato = 2;
    c.estado.seried = 1;
    c.paises[0].ndivisoes = 3;
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 20; ++s) c.paises[0].divisoes[d][s] = c.paises[0].classificacao[d][s] = -1;
    std::map<int, std::vector<int>> porestado;
    for (int s : {kSP, kRJ, kMG, kRS, 0, 4, 5}) {
        porestado[s] = clubes(s, 12);
        auto& e = c.estaduais[static_cast<size_t>(s)];
        e.ativo = 1;
        e.ngrupos = 2;
    }
    montacalendario();
    auto candidato = [&](int j, int s, int grupo, int lugar, int pontos) {
        candidatoestadual_ k{};
        k.clube = j;
        k.estado = s;
        k.grupo = grupo;
        k.posicao = lugar;
        k.pontos = pontos;
        c.candidatos.push_back(k);
    };
    for (auto& [s, lista] : porestado)
        for (int i = 0; i < 12; ++i) candidato(lista[static_cast<size_t>(i)], s, 1 + i / 6, 1 + i % 6, 30 - i);
    // São Paulo's best is listed twice, Rio's best already plays division 3.
    candidato(porestado[kSP][0], kSP, 1, 1, 30);
    c.clubes[static_cast<size_t>(porestado[kRJ][0])].divisao = 3;
    ASSERT_TRUE(montaquartadivisao());
    const pais_& p = c.paises[0];
    EXPECT_EQ(p.ndivisoes, 4);
    std::set<int32_t> quarta(p.divisoes[3], p.divisoes[3] + 20);
    EXPECT_EQ(quarta.size(), 20u);
    EXPECT_EQ(quarta.count(-1), 0u);
    EXPECT_EQ(quarta.count(porestado[kRJ][0]), 0u);
    // The big four states' best come first, in this order.
    EXPECT_EQ(p.divisoes[3][0], porestado[kSP][0]);
    EXPECT_EQ(p.divisoes[3][1], porestado[kRJ][1]);
    EXPECT_EQ(p.divisoes[3][2], porestado[kMG][0]);
    EXPECT_EQ(p.divisoes[3][3], porestado[kRS][0]);
    for (int32_t j : quarta) EXPECT_EQ(c.clubes[static_cast<size_t>(j)].divisao, 4);
    // Its league fixtures: a double round robin of 20.
    EXPECT_EQ(std::count_if(c.tabela.begin(), c.tabela.end(), [](const jogo_& j) { return j.tipo == kLiga; }), 380);
    // Never built twice.
    EXPECT_FALSE(montaquartadivisao());
}

TEST_F(Estaduais, QuartaDivisaoNaoSeFormaComMenosDeVinte) {
    liga();
    Carreira& c = carreira();
    c.estado.formato = 2;
    c.paises[0].ndivisoes = 3;
    const auto sp = clubes(kSP, 19);
    c.estaduais[kSP].ativo = 1;
    c.estaduais[kSP].ngrupos = 3;
    for (size_t i = 0; i < sp.size(); ++i) c.candidatos.push_back({sp[i], kSP, 1, 1, 0, 0, 0, {}});
    EXPECT_FALSE(montaquartadivisao());
    EXPECT_EQ(c.paises[0].ndivisoes, 3);
    for (int j : sp) EXPECT_EQ(c.clubes[static_cast<size_t>(j)].divisao, 0);
}

// The yearly renewal: winners up, the last down, the waiting group's first in.
TEST_F(Estaduais, RenovacaoTrocaPrimeirosEUltimos) {
    liga();
    Carreira& c = carreira();
    clubes(kSP, 14);  // two groups and a waiting group of two
    clubes(kRJ, 6);   // one group, nobody waiting
    montaestaduais();
    auto lugar = [&](int s, int g, int p) { return c.estaduais[static_cast<size_t>(s)].grupos[g][p]; };
    // Final places: slot order in every played group.
    for (int s : {kSP, kRJ})
        for (int g = 0; g < c.estaduais[static_cast<size_t>(s)].ngrupos; ++g)
            for (int p = 0; p < 6; ++p) poecontador(c.clubes[static_cast<size_t>(lugar(s, g, p))], kPosicao, kEstadual, p + 1);
    const int32_t ultimo1 = lugar(kSP, 0, 5), primeiro2 = lugar(kSP, 1, 0), ultimo2 = lugar(kSP, 1, 5);
    const int32_t espera = lugar(kSP, 2, 0), espera2 = lugar(kSP, 2, 1);
    const std::set<int32_t> rj(c.estaduais[kRJ].grupos[0], c.estaduais[kRJ].grupos[0] + 6);
    c.clubes[static_cast<size_t>(espera)].tecnico = -1;  // a newcomer without a manager
    c.estado.etapaestadual = 8;
    c.estado.turnoestadual = 2;
    renovaestaduais();
    auto grupode = [&](int32_t j) { return c.clubes[static_cast<size_t>(j)].grupoestadual; };
    EXPECT_EQ(grupode(primeiro2), 1);
    EXPECT_EQ(grupode(ultimo1), 2);
    EXPECT_EQ(grupode(espera), 2);
    EXPECT_EQ(grupode(ultimo2), 3);
    EXPECT_EQ(grupode(espera2), 3);
    // Rows agree with the group numbers; the waiting group still holds two.
    EXPECT_EQ(ocupados(c.estaduais[kSP].grupos[2]), 2);
    for (int g = 0; g < 3; ++g)
        for (int32_t j : c.estaduais[kSP].grupos[g])
            if (j >= 0) {
                EXPECT_EQ(grupode(j), g + 1);
            }
    // Six clubs, no newcomer: nobody moves.
    EXPECT_EQ(std::set<int32_t>(c.estaduais[kRJ].grupos[0], c.estaduais[kRJ].grupos[0] + 6), rj);
    EXPECT_EQ(c.estado.etapaestadual, 1);
    EXPECT_EQ(c.estado.turnoestadual, 1);
    for (const clube_& cl : c.clubes) EXPECT_EQ(lecontador(cl, kPosicao, kEstadual), 0);
}

// Champions' "Continuar >>": a human club left outside the league loses
// its manager; one in a division keeps him.
TEST_F(Estaduais, HumanoForaDaLigaDemitido) {
    liga();
    Carreira& c = carreira();
    const auto sp = clubes(kSP, 8);
    montaestaduais();
    c.clubes[static_cast<size_t>(sp[0])].divisao = 1;
    for (int k : {0, 1}) {
        clube_& cl = c.clubes[static_cast<size_t>(sp[static_cast<size_t>(k)])];
        cl.humano = 1;
        c.estado.clubeshumanos[k] = sp[static_cast<size_t>(k)];
        c.estado.humanos[k] = sp[static_cast<size_t>(k)];
        c.tecnicos[static_cast<size_t>(cl.tecnico)].humano = 1;
    }
    c.estado.nhumanos = 2;
    c.paises[0].humano = 1;
    c.demitidos.push_back({77, 77});  // last season's list goes first
    marcaestaduaishumanos();
    ASSERT_EQ(c.estaduais[kSP].humano, 1);
    eventostecnicos().clear();
    continuacampeoes();
    ASSERT_EQ(c.demitidos.size(), 1u);
    // Recorded like every other change of manager.
    ASSERT_EQ(eventostecnicos().size(), 1u);
    EXPECT_EQ(eventostecnicos()[0].clube, sp[1]);
    EXPECT_EQ(eventostecnicos()[0].sai, sp[1]);
    EXPECT_EQ(eventostecnicos()[0].entra, c.clubes[static_cast<size_t>(sp[1])].tecnico);
    EXPECT_EQ(eventostecnicos()[0].motivo, 5);
    EXPECT_EQ(c.demitidos[0].clube, sp[1]);
    EXPECT_EQ(c.demitidos[0].tecnico, sp[1]);
    const clube_& fora = c.clubes[static_cast<size_t>(sp[1])];
    EXPECT_EQ(fora.humano, 0);
    // The club is never left without a manager: a computer one takes over.
    ASSERT_GE(fora.tecnico, 0);
    EXPECT_NE(fora.tecnico, sp[1]);
    EXPECT_FALSE(c.tecnicos[static_cast<size_t>(fora.tecnico)].humano);
    EXPECT_EQ(c.tecnicos[static_cast<size_t>(fora.tecnico)].clube, sp[1]);
    EXPECT_EQ(c.tecnicos[static_cast<size_t>(sp[1])].clube, -1);
    EXPECT_EQ(c.tecnicos[static_cast<size_t>(sp[1])].ultimoclube, sp[1]);
    EXPECT_EQ(c.estado.clubeshumanos[1], -1);
    // The other human keeps his club and slot; the country still has a human.
    EXPECT_EQ(c.estado.clubeshumanos[0], sp[0]);
    EXPECT_EQ(c.clubes[static_cast<size_t>(sp[0])].humano, 1);
    EXPECT_EQ(c.paises[0].humano, 1);
}

}  // namespace
}  // namespace q12
