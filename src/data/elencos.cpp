#include "data/elencos.h"

#include <algorithm>

#include "data/estado.h"

namespace q12 {

namespace {

// Tables grow only by appending (loading, national teams, tests building a
// world by hand); a size that moved means players the lists do not know.
void confere(Carreira& c) {
    if (c.elencosjogadores != c.jogadores.size() || c.elencos.size() != c.clubes.size()) indexaelencos();
}

// Players left the clubs since the list of players with a club was last
// read; a stale mark only costs one more pass over the list.
bool ativossujos = false;

bool clubevalido(const Carreira& c, int clube) { return clube >= 0 && static_cast<size_t>(clube) < c.clubes.size(); }

}  // namespace

void indexaelencos() {
    Carreira& c = carreira();
    c.elencos.resize(c.clubes.size());
    for (auto& l : c.elencos) l.clear();
    c.ativos.clear();
    ativossujos = false;
    for (size_t i = 1; i < c.jogadores.size(); ++i) {
        const int cl = c.jogadores[i].clube;
        if (!clubevalido(c, cl)) continue;
        c.elencos[static_cast<size_t>(cl)].push_back(static_cast<int32_t>(i));
        c.ativos.push_back(static_cast<int32_t>(i));
    }
    c.elencosjogadores = c.jogadores.size();
}

std::span<const int32_t> jogadoresativos() {
    Carreira& c = carreira();
    confere(c);
    if (ativossujos) {
        std::erase_if(c.ativos, [&](int32_t p) { return !clubevalido(c, c.jogadores[static_cast<size_t>(p)].clube); });
        ativossujos = false;
    }
    return c.ativos;
}

std::span<const int32_t> elenco(int clube) {
    Carreira& c = carreira();
    confere(c);
    if (!clubevalido(c, clube)) return {};
    return c.elencos[static_cast<size_t>(clube)];
}

void movejogador(int jogador, int clube) {
    Carreira& c = carreira();
    if (jogador <= 0 || static_cast<size_t>(jogador) >= c.jogadores.size()) return;
    confere(c);
    jogador_& j = c.jogadores[static_cast<size_t>(jogador)];
    if (j.clube == clube) return;
    const bool antes = clubevalido(c, j.clube), depois = clubevalido(c, clube);
    if (antes) {
        auto& l = c.elencos[static_cast<size_t>(j.clube)];
        const auto it = std::lower_bound(l.begin(), l.end(), jogador);
        if (it != l.end() && *it == jogador) l.erase(it);
    }
    j.clube = clube;
    if (depois) {
        auto& l = c.elencos[static_cast<size_t>(clube)];
        l.insert(std::lower_bound(l.begin(), l.end(), jogador), jogador);
    }
    // Leaving the clubs only marks the list: the next reader drops every
    // such player at once (a season end retires two thousand).
    if (!depois) {
        ativossujos = true;
        return;
    }
    auto& a = c.ativos;
    const auto it = std::lower_bound(a.begin(), a.end(), jogador);
    if (it == a.end() || *it != jogador) a.insert(it, jogador);
}

int acrescentajogador(const jogador_& j) {
    Carreira& c = carreira();
    confere(c);
    c.jogadores.push_back(j);
    const int p = static_cast<int>(c.jogadores.size()) - 1;
    // The highest index so far: his club's list stays sorted.
    if (clubevalido(c, j.clube)) {
        c.elencos[static_cast<size_t>(j.clube)].push_back(p);
        c.ativos.push_back(p);
    }
    c.elencosjogadores = c.jogadores.size();
    return p;
}

}  // namespace q12
