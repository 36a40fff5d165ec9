/*
 * Appends history records as competitions end: titles with their renown, campaigns, top-scorer
 * awards and played matches. Renown points accumulate per club and raise its level through fixed
 * thresholds. The top scorer is chosen from the goal and appearance counters, then awarded once
 * per registry entry and season. Lookups scan the title list for the first record that matches.
 */
#include "competitions/recordes.h"

#include <algorithm>

#include "club/financas.h"
#include "competitions/registro.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {

namespace {

bool clubevalido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }
// Player index 0 never counts as valid, which lets jogador 0 mean that nobody scored.
bool jogadorvalido(int j) { return j > 0 && static_cast<size_t>(j) < carreira().jogadores.size(); }

int competicaodotitulo(int tipo, int pais, int divisao) {
    switch (tipo) {
        case kLiga: return achacompeticao(kLiga, pais, divisao);
        // For state titles, pais is the state index and divisao the group, looked up among
        // Brazil's registry entries.
        case kEstadual: return achacompeticao(kEstadual, kBrasil, 0, pais, divisao);
        default: return achacompeticao(tipo, pais);
    }
}

}  // namespace

int32_t pontosreputacao(int tipo, int colocacao, int divisao) {
    // Only champions and runners-up earn renown. For example, winning the first continental gives
    // 5000 points, while second place in a division-2 league gives 0.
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
    // Thresholds are 11, 101, 1000, 10000 and 100000: 500 points is level 2, and 1000 is level 3.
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
    // A manager index outside the manager list is stored as -1, and no manager title is written.
    const int tecnico = cl.tecnico >= 0 && static_cast<size_t>(cl.tecnico) < c.tecnicos.size() ? cl.tecnico : -1;
    c.titulos.push_back({c.estado.temporada, competicaodotitulo(tipo, pais, divisao), clube, colocacao, tecnico});
    if (tecnico >= 0 && (colocacao == 1 || colocacao == 2))
        c.titulostecnicos.push_back(
            {c.estado.temporada, tipo, clube, tecnico, divisao > 0 ? divisao : -1, colocacao, pais});
    // A club at the top level collects no more renown.
    if (cl.reputacao >= 5) return;
    const int32_t p = pontosreputacao(tipo, colocacao, divisao);
    if (p == 0) return;
    // The sum is done in 64 bits and capped at INT32_MAX, and the level only ever rises. For
    // example, a club at 95 points that wins the division-1 league reaches 595 points, which is
    // level 2.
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

bool tipoconfronto(int tipo) { return (tipo >= kLivre && tipo <= kInter2) || tipo == kRecopa; }

void registraconfronto(int mandante, int visitante, int golsmandante, int golsvisitante, int tipo) {
    Carreira& c = carreira();
    // Matches of any other type, or with a club index out of range, are dropped.
    if (!tipoconfronto(tipo) || !clubevalido(mandante) || !clubevalido(visitante)) return;
    c.confrontos.push_back({mandante, visitante, golsmandante, golsvisitante, c.estado.temporada, tipo});
}

const historico_* titulode(int competicao, int temporada, int colocacao) {
    // A linear scan returns the first matching record, pointing into the career's title list.
    for (const historico_& h : carreira().titulos)
        if (h.competicao == competicao && h.temporada == temporada && h.colocacao == colocacao) return &h;
    return nullptr;
}

int32_t colocadoem(int competicao, int temporada, int colocacao) {
    const historico_* h = titulode(competicao, temporada, colocacao);
    return h ? h->clube : -1;
}

// --- Top scorers ------------------------------------------------------------------

Artilheiro artilheirodacompeticao(int competicao) {
    const Carreira& c = carreira();
    Artilheiro a;
    int maximo = 0;
    for (const contagem_& g : c.artilharia)
        if (g.competicao == competicao && jogadorvalido(g.jogador)) maximo = std::max(maximo, g.total);
    // With no positive total, nobody scored, so the default with jogador 0 is returned.
    if (maximo <= 0) return a;
    // Matches are looked up only for the few level on the most goals.
    auto jogos = [&](int jogador) {
        for (const contagem_& p : c.presencas)
            if (p.jogador == jogador && p.competicao == competicao) return p.total;
        return 0;
    };
    for (const contagem_& g : c.artilharia) {
        if (g.competicao != competicao || g.total != maximo || !jogadorvalido(g.jogador)) continue;
        const int j = jogos(g.jogador);
        // Among players level on goals, fewer matches wins, then the lower index. For example, 12
        // goals in 18 matches beats 12 goals in 20. A player with no appearance record counts as 0
        // matches.
        if (a.jogador == 0 || j < a.jogos || (j == a.jogos && g.jogador < a.jogador))
            a = Artilheiro{g.jogador, g.clube, g.total, j};
    }
    return a;
}

void premiaartilheiro(int tipo, int indice, int divisao) {
    Carreira& c = carreira();
    int comp = 0;
    if (tipo == kLiga || tipo == kCopa) {
        if (indice < 0 || static_cast<size_t>(indice) >= c.paises.size()) return;
        // League and cup callers pass a country index, which is turned here into the country id
        // the registry uses.
        const int pais = c.paises[static_cast<size_t>(indice)].pais;
        comp = tipo == kLiga ? achacompeticao(kLiga, pais, divisao) : achacompeticao(kCopa, pais);
    } else if (tipo == kEstadual) {
        comp = achacompeticao(kEstadual, kBrasil, 0, indice, divisao);
    } else {
        comp = achacompeticao(tipo, indice);
    }
    // A registry lookup of 0 or below is treated as no entry.
    if (comp <= 0) return;
    // A competition's award is given once a season.
    for (const goleador_& g : c.goleadores)
        if (g.competicao == comp && g.temporada == c.estado.temporada) return;
    const Artilheiro a = artilheirodacompeticao(comp);
    if (a.jogador == 0) return;
    registragoleador(comp, a.clube, a.jogador, a.gols);
    if (clubevalido(a.clube)) premioartilheiro(a.clube, tipo);
    if (tipo == kLiga) c.jogadores[static_cast<size_t>(a.jogador)].estrela = 1;
}

}  // namespace q12
