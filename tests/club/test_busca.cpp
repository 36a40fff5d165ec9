// The player search: each filter at its bounds, the clubs searched, and the
// answer following the players' moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "club/busca.h"
#include "comum/fixture.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {
namespace {

// Clubs 0 and 1 in Brazil (29), club 2 an extra club in Italy (104), club 3 a
// national team's pseudo-club (never searched).
class Busca : public teste::Fixture {
protected:
    // nclubes 2 plus nextras 1 makes clubs 0..2 the searched range; the fourth club, index 3, lies
    // past it.
    void SetUp() override {
        teste::Fixture::SetUp();
        Carreira& c = carreira();
        c.estado.nclubes = 2;
        c.estado.nextras = 1;
        // Countries by club index: 29, 29, 104, 29.
        for (int pais : {29, 29, 104, 29}) {
            clube_ cl = clubevazio();
            cl.pais = pais;
            c.clubes.push_back(cl);
        }
        c.jogadores.assign(1, jogadorvazio());
        c.jogadores[0].passe = din(50'000);  // the dummy would pass every filter
    }
    // A player with sensible defaults; `muda` sets what a case is about.
    template <class F>
    int jogador(int clube, F muda) {
        jogador_ j = jogadorvazio();
        j.nome.set("Zeca Tatu");
        j.clube = clube;
        j.posicao = kMeioCampo;
        j.forca = 40;
        j.idade = 24;
        j.nacionalidade = 29;
        j.caract1 = kPas;
        j.caract2 = kDri;
        j.lado = kDireito;
        j.passe = din(50'000);
        // muda runs after the defaults, so each case overrides only the field it is about while
        // every other field is the same for all players.
        muda(j);
        carreira().jogadores.push_back(j);
        return static_cast<int>(carreira().jogadores.size()) - 1;
    }
    int jogador(int clube) {
        return jogador(clube, [](jogador_&) {});
    }
    // Search over the whole career, returning player indices.
    static std::vector<int32_t> achados(const FiltroBusca& f) { return buscajogadores(f); }
};

// Each case builds a single player and checks that the single-player test passanabusca and the
// full search agree about him.
TEST_F(Busca, FaixasNosLimites) {
    struct Caso {
        const char* nome;
        int forca, idade;
        int64_t passe;
        size_t faixaforca, faixaidade, faixavalor;
        bool passa;
    };
    // Band indices per filter as the case names give them: strength 0 is 1..10 and 4 any; age 0 is
    // 16..25, 1 is 26..36, 2 is 37>, 3 any; value 7 any. Lower value bounds are strict: 1 000
    // fails band 0 and 1 001 passes; 3 000 000 fails band 4 and 3 000 002 passes.
    const Caso casos[] = {
        {"força 10 em 1..10", 10, 24, 50'000, 0, 3, 7, true},
        {"força 11 fora de 1..10", 11, 24, 50'000, 0, 3, 7, false},
        {"força 0 só em qualquer", 0, 24, 50'000, 4, 3, 7, true},
        {"força 0 fora de 1..10", 0, 24, 50'000, 0, 3, 7, false},
        {"força 101 em 51..100", 101, 24, 50'000, 3, 3, 7, true},
        {"idade 15 em 16..25", 40, 15, 50'000, 4, 0, 7, true},
        {"idade 15 fora de qualquer", 40, 15, 50'000, 4, 3, 7, false},
        {"idade 36 em 26..36", 40, 36, 50'000, 4, 1, 7, true},
        {"idade 37 em 37>", 40, 37, 50'000, 4, 2, 7, true},
        {"idade 81 fora de 37>", 40, 81, 50'000, 4, 2, 7, false},
        {"valor 1 000 fora do primeiro (estrito)", 40, 24, 1'000, 4, 3, 0, false},
        {"valor 1 001 no primeiro", 40, 24, 1'001, 4, 3, 0, true},
        {"valor 100 000 fora do primeiro", 40, 24, 100'000, 4, 3, 0, false},
        {"valor 100 000 fora do segundo", 40, 24, 100'000, 4, 3, 1, false},
        {"valor 3 000 000 fora de 1 a 3 milhões", 40, 24, 3'000'000, 4, 3, 3, false},
        {"valor 3 000 000 fora de 3 a 5 milhões", 40, 24, 3'000'000, 4, 3, 4, false},
        {"valor 3 000 002 em 3 a 5 milhões", 40, 24, 3'000'002, 4, 3, 4, true},
        {"valor 10 000 001 fora de mais 10 milhões", 40, 24, 10'000'001, 4, 3, 6, false},
        {"valor 10 000 002 em mais 10 milhões", 40, 24, 10'000'002, 4, 3, 6, true},
        {"valor 999 fora de qualquer", 40, 24, 999, 4, 3, 7, false},
    };
    for (const Caso& k : casos) {
        // Drops the previous case's player, so each search sees only the dummy at 0 and the new
        // player; hence the expected list is either {p} or empty.
        carreira().jogadores.resize(1);
        const int p = jogador(0, [&](jogador_& j) {
            j.forca = k.forca;
            j.idade = k.idade;
            j.passe = din(k.passe);
        });
        // A default FiltroBusca filters nothing; only the three bands are set here.
        FiltroBusca f;
        f.poeforca(k.faixaforca);
        f.poeidade(k.faixaidade);
        f.poevalor(k.faixavalor);
        EXPECT_EQ(passanabusca(p, f), k.passa) << k.nome;
        EXPECT_EQ(achados(f), k.passa ? std::vector<int32_t>{p} : std::vector<int32_t>{}) << k.nome;
    }
}

// Players are made in this order, spread over clubs 0 and 1, with the last one in club 2.
TEST_F(Busca, CadaFiltroSeparaOsJogadores) {
    const int base = jogador(0);
    const int goleiro = jogador(0, [](jogador_& j) { j.posicao = kGoleiro; });
    const int argentino = jogador(1, [](jogador_& j) { j.nacionalidade = 11; });
    const int finalizador = jogador(1, [](jogador_& j) { j.caract1 = kFin; j.caract2 = kPas; });
    const int canhoto = jogador(0, [](jogador_& j) { j.lado = kEsquerdo; });
    const int listado = jogador(1, [](jogador_& j) { j.avenda = 1; });
    const int estrela = jogador(0, [](jogador_& j) { j.estrela = 1; });
    const int oferecido = jogador(1, [](jogador_& j) { j.emprestimo = 1; });
    // emprestimo 1 marks a player offered for loan and 2 one already away, which the cases below
    // tell apart.
    const int emprestado = jogador(1, [](jogador_& j) { j.emprestimo = 2; });
    const int nomeado = jogador(0, [](jogador_& j) { j.nome.set("\xC1lvaro Bento"); });  // Álvaro
    const int italiano = jogador(2);
    struct Caso {
        const char* nome;
        void (*poe)(FiltroBusca&);
        std::vector<int> esperados;
    };
    // Results come club by club in club order, then by index within a club, so club 0's five
    // players precede club 1's five and the club-2 player ends the list.
    const std::vector<int> todos = {base, goleiro, canhoto, estrela, nomeado, argentino, finalizador, listado,
                                    oferecido, emprestado, italiano};
    // Each case sets some fields on a fresh filter; when several are set all must hold, so country
    // 29, nationality 11 and keeper together match nobody although the Argentine alone passes the
    // first two.
    const Caso casos[] = {
        {"nenhum filtro", [](FiltroBusca&) {}, todos},
        {"posição", [](FiltroBusca& f) { f.posicao = kGoleiro; }, {goleiro}},
        {"nacionalidade", [](FiltroBusca& f) { f.nacionalidade = 11; }, {argentino}},
        // A characteristic is found in either of the player's two.
        {"característica na segunda posição", [](FiltroBusca& f) { f.caract2 = kFin; }, {finalizador}},
        {"duas características", [](FiltroBusca& f) { f.caract1 = kPas; f.caract2 = kFin; }, {finalizador}},
        {"lado", [](FiltroBusca& f) { f.lado = kEsquerdo; }, {canhoto}},
        {"à venda", [](FiltroBusca& f) { f.avenda = true; }, {listado}},
        {"estrela", [](FiltroBusca& f) { f.estrela = true; }, {estrela}},
        // Only those offered for loan, not those already away on one.
        {"para empréstimo", [](FiltroBusca& f) { f.emprestimo = true; }, {oferecido}},
        {"país do clube", [](FiltroBusca& f) { f.pais = 104; }, {italiano}},
        {"nome, sem caixa e com acento", [](FiltroBusca& f) { f.nome = "\xE1LV"; }, {nomeado}},  // "áLV"
        {"nome mais longo que todos", [](FiltroBusca& f) { f.nome = "Zeca Tatu da Silva"; }, {}},
        {"dois filtros juntos", [](FiltroBusca& f) { f.pais = 29; f.nacionalidade = 11; f.posicao = kGoleiro; }, {}},
    };
    for (const Caso& k : casos) {
        FiltroBusca f;
        k.poe(f);
        const auto r = achados(f);
        // The search yields int32_t, so the result is copied into ints to compare with the
        // expected list.
        EXPECT_EQ(std::vector<int>(r.begin(), r.end()), k.esperados) << k.nome;
    }
}

// Player 0 is the dummy; one player sits in club 3 and one in no club (-1).
TEST_F(Busca, SoClubesJogaveisEExtrasESegueAsMudancas) {
    Carreira& c = carreira();
    const int um = jogador(0);  // player 1 is a real player
    const int selecao = jogador(3);
    const int semclube = jogador(-1);
    const FiltroBusca f;
    // Only um is found: the dummy, the club-3 player and the player without a club are all left
    // out.
    EXPECT_EQ(achados(f), std::vector<int32_t>{um});
    EXPECT_FALSE(passanabusca(0, f));
    EXPECT_FALSE(passanabusca(selecao, f));
    EXPECT_FALSE(passanabusca(semclube, f));
    // An index one past the end of the player table returns false.
    EXPECT_FALSE(passanabusca(static_cast<int>(c.jogadores.size()), f));
    // A move through the club lists shows at once, in club order.
    movejogador(semclube, 2);
    movejogador(um, 1);
    EXPECT_EQ(achados(f), (std::vector<int32_t>{um, semclube}));
    // Club 3 is outside the searched range, so um drops out of the results.
    movejogador(um, 3);
    EXPECT_EQ(achados(f), std::vector<int32_t>{semclube});
    // A corrupt club count never reaches past the club table.
    c.estado.nextras = 1'000'000;
    // With the range clamped to the four clubs in the table, club 3 is now searched and both of
    // its players follow semclube from club 2.
    EXPECT_EQ(achados(f), (std::vector<int32_t>{semclube, um, selecao}));
}

}  // namespace
}  // namespace q12
