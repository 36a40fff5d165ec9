#include "competitions/recordes.h"

#include <algorithm>

#include "competitions/registro.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {

namespace {

bool clubevalido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }

int competicaodotitulo(int tipo, int pais, int divisao) {
    switch (tipo) {
        case kLiga: return achacompeticao(kLiga, pais, divisao);
        case kEstadual: return achacompeticao(kEstadual, kBrasil, 0, pais, divisao);
        default: return achacompeticao(tipo, pais);
    }
}

}  // namespace

int32_t pontosreputacao(int tipo, int colocacao, int divisao) {
    if (colocacao != 1 && colocacao != 2) return 0;
    const bool campeao = colocacao == 1;
    switch (tipo) {
        case kLiga: return divisao == 1 ? (campeao ? 500 : 90) : 0;
        case kCopa: return campeao ? 200 : 50;
        case kInter1: return campeao ? 5000 : 1000;
        case kMundial: return campeao ? 40000 : 1000;
        case kInter2: return campeao ? 1000 : 500;
        case kRecopa: return campeao ? 1000 : 500;
        default: return 0;
    }
}

int32_t nivelreputacao(int32_t pontos) {
    if (pontos >= 100000) return 5;
    if (pontos >= 10000) return 4;
    if (pontos >= 1000) return 3;
    if (pontos >= 101) return 2;
    if (pontos >= 11) return 1;
    return 0;
}

void registratitulo(int tipo, int clube, int pais, int colocacao, int divisao) {
    Carreira& c = carreira();
    if (!clubevalido(clube)) return;
    clube_& cl = c.clubes[static_cast<size_t>(clube)];
    const int tecnico = cl.tecnico >= 0 && static_cast<size_t>(cl.tecnico) < c.tecnicos.size() ? cl.tecnico : -1;
    c.titulos.push_back({c.estado.temporada, competicaodotitulo(tipo, pais, divisao), clube, colocacao, tecnico});
    if (tecnico >= 0 && (colocacao == 1 || colocacao == 2))
        c.titulostecnicos.push_back(
            {c.estado.temporada, tipo, clube, tecnico, divisao > 0 ? divisao : -1, colocacao, pais});
    // A club at the top level collects no more renown.
    if (cl.reputacao >= 5) return;
    const int32_t p = pontosreputacao(tipo, colocacao, divisao);
    if (p == 0) return;
    cl.pontosreputacao = static_cast<int32_t>(std::min<int64_t>(int64_t{cl.pontosreputacao} + p, INT32_MAX));
    cl.reputacao = std::max(cl.reputacao, nivelreputacao(cl.pontosreputacao));
}

void registracampanha(int clube, int etapa, int tipo, int complemento) {
    Carreira& c = carreira();
    if (!clubevalido(clube)) return;
    c.campanhas.push_back({clube, c.estado.temporada, tipo, etapa, complemento});
}

void registragoleador(int competicao, int clube, int jogador, int gols) {
    Carreira& c = carreira();
    c.goleadores.push_back({c.estado.temporada, competicao, clube, jogador, 0, gols, 0});
}

const historico_* titulode(int competicao, int temporada, int colocacao) {
    for (const historico_& h : carreira().titulos)
        if (h.competicao == competicao && h.temporada == temporada && h.colocacao == colocacao) return &h;
    return nullptr;
}

int32_t colocadoem(int competicao, int temporada, int colocacao) {
    const historico_* h = titulode(competicao, temporada, colocacao);
    return h ? h->clube : -1;
}

}  // namespace q12
