/*
 * Builds read-only views of a career's history from carreira(). These are club rankings by placing
 * points, accumulated points and reputation; a manager ranking; head-to-head totals from
 * confrontos; a club's season-by-season record, league positions and titles; and the top scorers
 * list. Club rankings draw their clubs from clubesdoranking, which covers only the first nclubes
 * entries. kInternacional selects every club and leaves the state championship out of the club
 * rankings' totals. Each function returns new vectors or text without changing the career.
 */
#include "competitions/historia.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "competitions/classificacao.h"
#include "competitions/registro.h"
#include "data/estado.h"

namespace q12 {

namespace {

bool clubevalido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }
const clube_& CL(int c) { return carreira().clubes[static_cast<size_t>(c)]; }

// True for a valid club whose country maps to continent 1 in continenteregistro.
// competicaodoconfronto picks the South American competition names when this holds.
bool sulamericano(int clube) { return clubevalido(clube) && continenteregistro(CL(clube).pais) == 1; }

}  // namespace

std::vector<int32_t> clubesdoranking(int pais) {
    const Carreira& c = carreira();
    std::vector<int32_t> r;
    // nclubes is clamped to 0..clubes.size(), and indices come out in ascending order.
    const int n = std::clamp<int>(c.estado.nclubes, 0, static_cast<int>(c.clubes.size()));
    for (int i = 0; i < n; ++i)
        if (pais == kInternacional || c.clubes[static_cast<size_t>(i)].pais == pais) r.push_back(i);
    return r;
}

std::vector<LinhaColocacao> rankingcolocacao(int pais) {
    std::vector<LinhaColocacao> r;
    for (int32_t i : clubesdoranking(pais)) {
        LinhaColocacao l;
        l.clube = i;
        for (size_t k = 0; k < kTiposRanking.size(); ++k) {
            // Each ranking type's points come from pontosranking[tipo - 1]. The world ranking
            // shows the state column but leaves it out of the total.
            l.pontos[k] = CL(i).pontosranking[kTiposRanking[k] - 1];
            if (pais != kInternacional || kTiposRanking[k] != kEstadual) l.total += l.pontos[k];
        }
        r.push_back(l);
    }
    // The stable sort keeps the lower club index first among equal totals.
    std::stable_sort(r.begin(), r.end(), [](const LinhaColocacao& a, const LinhaColocacao& b) { return a.total > b.total; });
    return r;
}

std::vector<LinhaPontosCorridos> rankingpontoscorridos(int pais) {
    std::vector<LinhaPontosCorridos> r;
    for (int32_t i : clubesdoranking(pais)) {
        LinhaPontosCorridos l;
        l.clube = i;
        for (int t = kLiga; t <= kInter2; ++t) {
            // historico[t - 1] holds {points, goals for, goals against}. portipo keeps every type,
            // even where the total skips kEstadual.
            for (int k = 0; k < 3; ++k) l.portipo[static_cast<size_t>(t - 1)][static_cast<size_t>(k)] = CL(i).historico[t - 1][k];
            if (pais == kInternacional && t == kEstadual) continue;
            l.pontos += CL(i).historico[t - 1][0];
            l.golspro += CL(i).historico[t - 1][1];
            l.golscontra += CL(i).historico[t - 1][2];
        }
        r.push_back(l);
    }
    std::stable_sort(r.begin(), r.end(), [](const LinhaPontosCorridos& a, const LinhaPontosCorridos& b) {
        // Descending by points, then goal difference, then goals for. Full ties keep index order.
        return std::make_tuple(a.pontos, a.golspro - a.golscontra, a.golspro) >
               std::make_tuple(b.pontos, b.golspro - b.golscontra, b.golspro);
    });
    return r;
}

std::vector<int32_t> rankingreputacao(int pais) {
    std::vector<int32_t> r = clubesdoranking(pais);
    std::stable_sort(r.begin(), r.end(), [](int a, int b) { return CL(a).pontosreputacao > CL(b).pontosreputacao; });
    return r;
}

const char* nomereputacao(int nivel) {
    static constexpr const char* kNomes[] = {"Municipal", "Estadual", "Regional", "Nacional", "Continental", "Mundial"};
    // Levels 0..5 have names; any other level gives an empty string.
    return nivel >= 0 && nivel <= 5 ? kNomes[nivel] : "";
}

std::vector<LinhaRankingTecnico> rankingtecnicos(int pais) {
    const Carreira& c = carreira();
    const bool mundo = pais == kInternacional;
    std::vector<LinhaRankingTecnico> r;
    for (size_t t = 0; t < c.tecnicos.size(); ++t) {
        const tecnico_& x = c.tecnicos[t];
        if (x.nome.vazio()) continue;
        // The manager's country is his club's when the club is valid, else his nationality.
        const int seu = clubevalido(x.clube) ? CL(x.clube).pais : x.nacionalidade;
        if (!mundo && seu != pais) continue;
        LinhaRankingTecnico l;
        l.tecnico = static_cast<int32_t>(t);
        l.n = x.nacional;
        l.c = x.copa;
        // The state-title column is shown only in Brazil's ranking. The sort below still uses the
        // real state count in every ranking.
        l.e = pais == kBrasil ? x.estadual : 0;
        l.l = x.lib;
        l.s = x.sul;
        l.m = x.mundial;
        l.pontos = mundo ? x.pontosgeral : x.pontos;
        r.push_back(l);
    }
    auto clube = [&](const LinhaRankingTecnico& l) { return c.tecnicos[static_cast<size_t>(l.tecnico)].clube; };
    // Descending by points, world, continental and national titles, then the state count. Full
    // ties put the lower club index first.
    std::stable_sort(r.begin(), r.end(), [&](const LinhaRankingTecnico& a, const LinhaRankingTecnico& b) {
        const auto ka = std::make_tuple(a.pontos, a.m, a.l, a.s, a.n, a.c, c.tecnicos[static_cast<size_t>(a.tecnico)].estadual);
        const auto kb = std::make_tuple(b.pontos, b.m, b.l, b.s, b.n, b.c, c.tecnicos[static_cast<size_t>(b.tecnico)].estadual);
        if (ka != kb) return ka > kb;
        return clube(a) < clube(b);
    });
    return r;
}

std::vector<size_t> confrontosentre(int a, int b) {
    const auto& v = carreira().confrontos;
    std::vector<size_t> r;
    for (size_t k = 0; k < v.size(); ++k)
        if ((v[k].mandante == a && v[k].visitante == b) || (v[k].mandante == b && v[k].visitante == a)) r.push_back(k);
    return r;
}

TotaisConfronto totaisconfrontos(int a, int b) {
    TotaisConfronto t;
    const auto& v = carreira().confrontos;
    for (size_t k : confrontosentre(a, b)) {
        const confronto_& x = v[k];
        // Index 0 of every total is club a and index 1 is club b. A draw counts only in jogos. For
        // example, a at home winning 2x1 adds vitorias[0], derrotas[1], golspro {2, 1} and
        // golscontra {1, 2}.
        const int la = x.mandante == a ? 0 : 1;  // side of club a in this match
        const int ga = la == 0 ? x.golsmandante : x.golsvisitante;
        const int gb = la == 0 ? x.golsvisitante : x.golsmandante;
        ++t.jogos;
        t.golspro[0] += ga;
        t.golscontra[0] += gb;
        t.golspro[1] += gb;
        t.golscontra[1] += ga;
        if (ga > gb) {
            ++t.vitorias[0];
            ++t.derrotas[1];
        } else if (gb > ga) {
            ++t.vitorias[1];
            ++t.derrotas[0];
        }
    }
    return t;
}

std::string competicaodoconfronto(int tipo, int primeiro) {
    // The name follows the first club's country and continent. An invalid club gives country -1.
    const bool sul = sulamericano(primeiro);
    const int pais = clubevalido(primeiro) ? CL(primeiro).pais : -1;
    switch (tipo) {
        case kLivre: return "Amistoso";
        case kLiga: return "Campeonato " + nomeliga(pais);
        case kCopa: return "Copa " + paiscomartigo(pais);
        case kEstadual: return "Estadual";
        case kInter1: return sul ? "Libertadores" : "Liga Campeões";
        case kInter2: return sul ? "Sul-Americana" : "Liga Europa";
        case kMundial: return "Mundial Interclubes";
        case kRecopa: return sul ? "Recopa Sul-Americana" : "Recopa Europeia";
        default: return "";
    }
}

std::string textojogos(const TotaisConfronto& t) {
    if (t.jogos == 0) return "";
    return std::to_string(t.jogos) + (t.jogos == 1 ? " jogo" : " jogos");
}

std::string textototais(const TotaisConfronto& t, int lado) {
    // lado must be 0 or 1. The text ends with a space.
    if (t.jogos == 0 || lado < 0 || lado > 1) return "";
    const size_t l = static_cast<size_t>(lado);
    return std::to_string(t.vitorias[l]) + "v " + std::to_string(t.derrotas[l]) + "d " + std::to_string(t.golspro[l]) +
           "gp " + std::to_string(t.golscontra[l]) + "gc ";
}

// Stage codes differ by type. Leagues and state championships use a place. Cups and the
// continental competitions use their own codes, with the top two codes meaning runner-up and
// champion. The Mundial's code 10 means the quarterfinals, and otherwise it shares the Recopa's
// rule: 1 champion, 2 runner-up, else a place.
std::string textoetapa(int tipo, int etapa) {
    auto lugar = [](int p) { return std::to_string(p) + "º lugar"; };
    switch (tipo) {
        case kLiga:
        case kEstadual: return lugar(etapa);
        case kCopa:
            switch (etapa) {
                case 0: return "1ª fase";
                case 2: return "Oitavas de final";
                case 3: return "Quartas de final";
                case 4: return "Semifinal";
                case 5: return "Vice-campeão";
                case 6: return "Campeão";
                default: return std::to_string(etapa) + "ª fase";
            }
        case kInter1:
        case kInter2:
            switch (etapa) {
                case 1: return "1ª fase";
                case 3: return "Fase de grupos";
                case 4: return "Oitavas de final";
                case 5: return "Quartas de final";
                case 6: return "Semifinal";
                case 7: return "Vice-campeão";
                case 8: return "Campeão";
                default: return std::to_string(etapa);
            }
        case kMundial:
            if (etapa == 10) return "Quartas de final";
            [[fallthrough]];
        case kRecopa:
            return etapa == 1 ? "Campeão" : etapa == 2 ? "Vice-campeão" : lugar(etapa);
        default: return std::to_string(etapa);
    }
}

std::vector<LinhaRetrospecto> retrospecto(int clube) {
    const Carreira& c = carreira();
    std::vector<LinhaRetrospecto> r;
    if (!clubevalido(clube)) return r;
    const clube_& cl = CL(clube);
    // One row per season and type; a later campaign record of the same
    // competition (a state final after its group) gives the final stage.
    std::map<std::pair<int32_t, int32_t>, size_t> linha;
    for (const campanha_& x : c.campanhas) {
        if (x.clube != clube) continue;
        const auto chave = std::make_pair(x.temporada, x.tipo);
        auto it = linha.find(chave);
        if (it == linha.end()) {
            it = linha.emplace(chave, r.size()).first;
            r.emplace_back();
        }
        // A later record for the same season and type overwrites etapa and complemento.
        LinhaRetrospecto& l = r[it->second];
        l.temporada = x.temporada;
        l.tipo = x.tipo;
        l.etapa = x.etapa;
        l.complemento = x.complemento;
        switch (x.tipo) {
            case kLiga: l.competicao = achacompeticao(kLiga, cl.pais, x.complemento); break;
            // A state campaign looks up its group's competition, treating complemento 0 as group
            // 1.
            case kEstadual: l.competicao = achacompeticao(kEstadual, kBrasil, 0, cl.estado, std::max(x.complemento, 1)); break;
            default: l.competicao = achacompeticao(x.tipo, cl.pais); break;
        }
    }
    for (const confronto_& x : c.confrontos) {
        if (x.mandante != clube && x.visitante != clube) continue;
        const auto it = linha.find(std::make_pair(x.temporada, x.tipo));
        // A match counts only where the club has a campaign row of that season and type.
        if (it == linha.end()) continue;
        LinhaRetrospecto& l = r[it->second];
        const bool casa = x.mandante == clube;
        const int pro = casa ? x.golsmandante : x.golsvisitante, contra = casa ? x.golsvisitante : x.golsmandante;
        ++l.j;
        l.gp += pro;
        l.gc += contra;
        (pro > contra ? l.v : pro == contra ? l.e : l.d) += 1;
    }
    for (const temporadatecnico_& t : c.temporadastecnicos) {
        if (t.clube != clube) continue;
        // A manager appears on every row of the season he coached, once each.
        for (LinhaRetrospecto& l : r)
            if (l.temporada == t.temporada && std::find(l.tecnicos.begin(), l.tecnicos.end(), t.tecnico) == l.tecnicos.end())
                l.tecnicos.push_back(t.tecnico);
    }
    std::stable_sort(r.begin(), r.end(), [](const LinhaRetrospecto& a, const LinhaRetrospecto& b) {
        return std::make_pair(a.temporada, a.tipo) < std::make_pair(b.temporada, b.tipo);
    });
    return r;
}

std::vector<PosicaoLiga> posicoesliga(int clube) {
    std::vector<PosicaoLiga> r;
    if (!clubevalido(clube)) return r;
    // The overall position is (division - 1) * vagas + place. For example, with 20 places per
    // division, 3rd in division 2 gives 23. vagas is at least 1.
    const int vagas = std::max(vagasdivisao(), 1);
    for (const campanha_& x : carreira().campanhas)
        if (x.clube == clube && x.tipo == kLiga && x.complemento >= 1 && x.etapa >= 1)
            r.push_back({x.temporada, x.complemento, x.etapa, (x.complemento - 1) * vagas + x.etapa});
    std::stable_sort(r.begin(), r.end(), [](const PosicaoLiga& a, const PosicaoLiga& b) { return a.temporada < b.temporada; });
    return r;
}

std::vector<TitulosCompeticao> titulosdoclube(int clube, int colocacao) {
    const Carreira& c = carreira();
    std::map<int32_t, std::vector<int32_t>> por;
    for (const historico_& h : c.titulos)
        if (h.clube == clube && h.colocacao == colocacao) por[h.competicao].push_back(h.temporada);
    std::vector<TitulosCompeticao> r;
    for (auto& [k, v] : por) {
        std::sort(v.begin(), v.end());
        r.push_back({k, std::move(v)});
    }
    auto tipo = [&](int32_t k) {
        // An index outside competicoes gets type 99, which sorts it after the known types.
        return k >= 0 && static_cast<size_t>(k) < c.competicoes.size() ? c.competicoes[static_cast<size_t>(k)].tipo : 99;
    };
    std::stable_sort(r.begin(), r.end(), [&](const TitulosCompeticao& a, const TitulosCompeticao& b) {
        return std::make_pair(tipo(a.competicao), a.competicao) < std::make_pair(tipo(b.competicao), b.competicao);
    });
    return r;
}

std::vector<size_t> melhoresgoleadores(size_t maximo) {
    const auto& g = carreira().goleadores;
    std::vector<size_t> r(g.size());
    for (size_t k = 0; k < r.size(); ++k) r[k] = k;
    // Indices into goleadores, most goals first, with equal counts in stored order, cut to maximo.
    std::stable_sort(r.begin(), r.end(), [&](size_t a, size_t b) { return g[a].gols > g[b].gols; });
    if (r.size() > maximo) r.resize(maximo);
    return r;
}

}  // namespace q12
