// A small market by hand: one country of two divisions of ten slots (some
// slots empty, -1), club 0 human, the rest computer-run.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "club/valores.h"
#include "comum/fixture.h"
#include "data/ajudantes.h"
#include "data/datas.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/decisoes.h"
#include "match/escalacao.h"

namespace q12::teste {

// Records the market's questions and answers them as told.
struct DecisoesMercado : DecisoesAutomaticas {
    // Returned unchanged by every hook below, so a test sets it to false to have each question
    // refused.
    bool resposta = true;
    // One recorded question: the player, the club, an amount and the flag passed as the last
    // argument.
    struct Pergunta {
        int jogador, clube;
        int64_t valor;
        bool sugestao;
    };
    // One log per hook, each in call order, so a test can check both how often and with what a
    // question was asked.
    std::vector<Pergunta> propostas, pedidos, humanos;
    bool vendeaohumano(int j, int c, int64_t v, bool s) override {
        humanos.push_back({j, c, v, s});
        return resposta;
    }
    bool propostacompra(int j, int c, int64_t v, bool s) override {
        propostas.push_back({j, c, v, s});
        return resposta;
    }
    // The loan hook's int d is stored in the valor field, so in pedidos that field holds d rather
    // than money.
    bool pedidoemprestimo(int j, int c, int d, bool s) override {
        pedidos.push_back({j, c, d, s});
        return resposta;
    }
};

class MercadoFixture : public Fixture {
protected:
    // Sizes the club and finance tables and is the count handed to every per-club recount in
    // recontar.
    static constexpr int kClubes = 6;
    const tdata hoje = codificadata(2012, 3, 10);

    // The base setup runs first; then the player, club, finance and country tables are replaced
    // wholesale, so each test starts from the same market.
    void SetUp() override {
        Fixture::SetUp();
        Carreira& c = carreira();
        // Index 0 holds a blank player, so players added with jogador get indices from 1.
        c.jogadores.assign(1, jogadorvazio());
        c.clubes.assign(kClubes, clubevazio());
        c.financas.assign(kClubes, financas_{});
        pais_ p = paisvazio();
        p.pais = kBrasil;
        p.ndivisoes = 2;
        // Every slot starts empty (-1) before the six clubs are placed.
        for (auto& d : p.divisoes)
            for (auto& k : d) k = -1;
        // Division 1: clubs 0..3 in scattered slots; division 2: clubs 4, 5.
        p.divisoes[0][1] = 0;
        p.divisoes[0][4] = 1;
        p.divisoes[0][6] = 2;
        p.divisoes[0][9] = 3;
        p.divisoes[1][2] = 4;
        p.divisoes[1][7] = 5;
        c.paises.assign(1, p);
        // All six clubs share country, level, reputation and starting cash, so a deal between any
        // two differs only by division and by whatever a test changes.
        for (int k = 0; k < kClubes; ++k) {
            clube_& cl = c.clubes[static_cast<size_t>(k)];
            cl.nome.set(std::string("Clube ") + char('A' + k));
            cl.pais = kBrasil;
            // Clubs 0..3 are in division 1 and clubs 4 and 5 in division 2, matching the slots
            // filled above.
            cl.divisao = k < 4 ? 1 : 2;
            cl.nivel = 15;
            cl.reputacao = 3;
            cl.batedor = -1;
            cl.caixa = din(5'000'000);
        }
        c.clubes[0].humano = 1;
        c.estado.nclubes = kClubes;
        c.estado.nextras = 0;
        c.estado.formato = 4;
        c.estado.clubeatual = 0;
        c.estado.tipodia = kLiga;
        c.hoje = hoje;
        // Installs the recorder for this test; TearDown removes it before the fixture and its
        // member dec are destroyed.
        poedecisoes(&dec);
    }
    void TearDown() override {
        poedecisoes(nullptr);
        Fixture::TearDown();
    }

    // A player of club `clube`; value and wage in units.
    int jogador(int clube, int posicao, int forca = 50, int64_t passe = 1'000'000, int64_t salario = 20'000) {
        jogador_ j = jogadorvazio();
        j.nome.set("Jogador " + std::to_string(carreira().jogadores.size()));
        j.clube = clube;
        j.posicao = posicao;
        j.forca = forca;
        j.idade = 25;
        j.humor = 2;
        j.passe = din(passe);
        j.salario = din(salario);
        // The contract ends 200 after hoje, in tdata units.
        j.fimcontrato = hoje + 200;
        carreira().jogadores.push_back(j);
        // Returns the new player's index, so the first call after SetUp gives 1.
        return static_cast<int>(carreira().jogadores.size()) - 1;
    }
    // n players spread over the positions (2 keepers first).
    void enche(int clube, int n, int forca = 50) {
        // 28 positions, the first two 0; i % 28 wraps past that, so enche(k, 11) gives
        // 0,0,1,1,2,2,3,3,3,4,4 and enche(k, 30) repeats the first two.
        static constexpr int kPos[] = {0, 0, 1, 1, 2, 2, 3, 3, 3, 4, 4, 1, 2, 3, 4, 3, 2, 1, 3, 4, 0, 3, 2, 1, 4, 3, 2, 1};
        for (int i = 0; i < n; ++i) jogador(clube, kPos[i % 28], forca);
    }
    // Counts, wage bills and available players after building by hand.
    void recontar() {
        // Hand-built players are only pushed onto the table, so this rebuilds the squad index
        // first and then the position counts, wage bills and available counts for all kClubes
        // clubs; call it after the last jogador or enche and before the market runs.
        indexaelencos();
        contaposicoestodos(kClubes);
        recalculafolhas(kClubes);
        conta_disponiveis_todos(kClubes);
    }
    // Marks p for sale at preco units, converted with din like the value and wage.
    void lista(int p, int64_t preco) {
        J(p).avenda = 1;
        J(p).precovenda = din(preco);
    }
    jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
    clube_& CL(int k) { return carreira().clubes[static_cast<size_t>(k)]; }
    financas_& F(int k) { return carreira().financas[static_cast<size_t>(k)]; }
    // Cash read back in whole units, for comparison with plain numbers.
    int64_t caixa(int k) { return unidades(CL(k).caixa); }

    // Kept in the fixture so its address stays valid from SetUp to TearDown.
    DecisoesMercado dec;
};

// Everything a refused deal must leave as it was.
struct Retrato {
    // The per-player vectors follow player index; caixas follows club index.
    std::vector<int32_t> clubes;
    std::vector<int64_t> caixas, salarios;
    std::vector<uint8_t> avenda;
    std::vector<int32_t> emprestimo;
    size_t transferencias = 0, emprestimos = 0;

    static Retrato tira() {
        const Carreira& c = carreira();
        Retrato r;
        for (const auto& j : c.jogadores) {
            r.clubes.push_back(j.clube);
            r.salarios.push_back(j.salario);
            r.avenda.push_back(j.avenda);
            r.emprestimo.push_back(j.emprestimo);
        }
        for (const auto& k : c.clubes) r.caixas.push_back(k.caixa);
        // Only the sizes of the transfer and loan logs are kept, so a refused deal is caught by
        // any added entry, not by changed contents.
        r.transferencias = c.ultimastransferencias.size();
        r.emprestimos = c.emprestimos.size();
        return r;
    }
    // The defaulted comparison checks every field, so a single player's club, wage, sale flag or
    // loan state, or a single club's cash, differing makes two snapshots unequal.
    bool operator==(const Retrato&) const = default;
};

}  // namespace q12::teste
