// A small career for the day tests: clubs of the match tests' small world
// spread over countries, a hand-made calendar and fixtures.
#pragma once
#include <string>
#include <vector>

#include "competitions/calendario.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/decisoes.h"
#include "match/mundinho.h"

namespace q12::teste {

constexpr tdata kDia0 = 41000;

// n clubs; club i plays in country i / porpais. Calendar: every day free.
inline void criacarreira(int n, int porpais = 1000) {
    novacarreira();
    criamundinho(n);
    auto& c = carreira();
    const int npaises = (n + porpais - 1) / porpais;
    for (int p = 0; p < npaises; ++p) {
        pais_ x = paisvazio();
        x.pais = p;
        x.ndivisoes = 1;
        c.paises.push_back(x);
    }
    for (int i = 0; i < n; ++i) {
        c.clubes[static_cast<size_t>(i)].pais = i / porpais;
        c.clubes[static_cast<size_t>(i)].escalacao = -1;
    }
    c.estado.formato = 4;
    for (auto& h : c.estado.clubeshumanos) h = -1;
    c.estado.nhumanos = 0;
    c.estado.temporada = 1;
    c.estado.rodadaliga = c.estado.turnoliga = 1;
    c.estado.etapacopa = c.estado.jogocopa = 1;
    c.estado.etapaestadual = c.estado.turnoestadual = 1;
    c.estado.etapainter1 = c.estado.turnointer1 = c.estado.jogointer1 = 1;
    c.estado.opsom = 1;
    c.estado.opintervalo = 1;
    for (int k = 1; k <= kDiasCalendario; ++k) {
        c.dia(k).dia = k;
        c.dia(k).data = kDia0 + k;
        c.dia(k).tipo = kLivre;
    }
    c.estado.diaatual = 1;
    c.hoje = c.dia(1).data;
}

inline void poedia(int k, int tipo) { carreira().dia(k).tipo = tipo; }
inline void vaiparadia(int k) {
    auto& c = carreira();
    c.estado.diaatual = k;
    c.estado.tipodia = c.dia(k).tipo;
    c.hoje = c.dia(k).data;
}
inline void jogo(int a, int b, int dia, int tipo, int competicao) {
    adicionajogo(a, b, 1, carreira().dia(dia).data, -1, 1, competicao, tipo);
}
inline void humano(int slot, int clube) {
    auto& e = carreira().estado;
    carreira().clubes[static_cast<size_t>(clube)].humano = 1;
    e.clubeshumanos[slot] = clube;
    e.nhumanos = std::max(e.nhumanos, slot + 1);
}

// Records what the rules ask of the humans.
struct DecisoesGravadas : DecisoesAutomaticas {
    std::vector<std::pair<int, int>> taticasabertas;  // (match, side)
    std::vector<std::string> mensagens, perguntas;
    bool resposta = true;
    void taticas(int jogo, int lado) override { taticasabertas.push_back({jogo, lado}); }
    void mensagem(const std::string& t) override { mensagens.push_back(t); }
    bool pergunta(const std::string& t) override {
        perguntas.push_back(t);
        return resposta;
    }
};

}  // namespace q12::teste
