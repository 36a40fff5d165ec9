// A small in-memory world for the match tests: clubs with full squads whose
// every field the engine reads is set on purpose.
#pragma once
#include <string>

#include "data/ajudantes.h"
#include "data/elencos.h"
#include "data/estado.h"
#include "data/registros.h"
#include "match/escalacao.h"
#include "match/motor.h"
#include "match/partida.h"

namespace q12::teste {

// Squad shape: 3 G, 4 L (two each side), 4 Z, 6 M, 5 A.
inline constexpr int kFormaElenco[] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4};
inline constexpr int kCaractElenco[][2] = {
    {0, 2}, {2, 1}, {1, 3}, {6, 13}, {7, 10}, {13, 6}, {10, 7}, {5, 7}, {10, 5}, {7, 12}, {5, 12},
    {7, 10}, {4, 11}, {11, 8}, {10, 7}, {4, 9}, {6, 13}, {9, 8}, {8, 13}, {9, 5}, {13, 6}, {7, 9}};

inline int novojogador(int clube, int posicao, int forca, int lado = 0, int idade = 25) {
    auto& c = carreira();
    if (c.jogadores.empty()) c.jogadores.push_back(jogadorvazio());
    jogador_ j = jogadorvazio();
    j.nome.set("Jogador " + std::to_string(c.jogadores.size()));
    j.clube = clube;
    j.posicao = posicao;
    j.forca = forca;
    j.lado = lado;
    j.idade = idade;
    j.energia = 100;
    j.humor = 3;
    j.caract1 = posicao == 0 ? 0 : 4;
    j.caract2 = posicao == 0 ? 2 : 11;
    j.funcao = derivafuncao(j);
    c.jogadores.push_back(j);
    return static_cast<int>(c.jogadores.size()) - 1;
}

// n clubs of 22 players; club i has strength base + 2 i (and slot spread).
inline void criamundinho(int n, int base = 50) {
    auto& c = carreira();
    c.clubes.clear();
    c.jogadores.clear();
    c.jogadores.push_back(jogadorvazio());
    for (int i = 0; i < n; ++i) {
        clube_ cl = clubevazio();
        cl.nome.set("Clube " + std::to_string(i));
        cl.divisao = 1;
        cl.reputacao = 2;
        cl.uniforme = 1;
        c.clubes.push_back(cl);
        for (int k = 0; k < 22; ++k) {
            const int p = novojogador(i, kFormaElenco[k], base + 2 * i + (k * 7) % 20, k % 2, 20 + (k * 3) % 16);
            auto& j = c.jogadores[static_cast<size_t>(p)];
            j.caract1 = kCaractElenco[k][0];
            j.caract2 = kCaractElenco[k][1];
            j.funcao = derivafuncao(j);
            j.estrela = k == 15;
        }
    }
    c.estado.nclubes = n;
    c.estado.nextras = 0;
    c.estado.tipodia = 1;
    c.hoje = 41000;
    // The tables were emptied in place: the club lists start over.
    indexaelencos();
    limpadiajogo();
    diajogo().tipo = 1;
}

// Line-ups for clubs a and b, one match in slot 1, ready to step.
inline void preparajogo(int a, int b, bool assistido = false) {
    limpadiajogo();
    diajogo().tipo = 1;
    monta_escalacao(a, 4);
    monta_escalacao(b, 4);
    prepara_dia(1, assistido);
    prepara_partida(1, a, b);
}

}  // namespace q12::teste
