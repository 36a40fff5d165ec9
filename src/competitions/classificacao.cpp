/*
 * Keeps the standings of every competition in per-club counters. registraresultado adds a match to
 * the counters of its competition type while that competition's stage still counts. ordenatabela
 * reads those counters into timesort_ rows and orders them by points, wins, goal difference and
 * goals scored, keeping the input order on a full tie. atualizatabelasliga and
 * atualizatabelasgrupos write each club's kPosicao from those orders; the league version also
 * fills each division's classificacao row and, once per season after the last day, hands out
 * titles, prizes and ranking points. sobedesce then rebuilds a country's divisions from that final
 * classificacao.
 */
#include "competitions/classificacao.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "club/financas.h"
#include "club/tecnicos.h"
#include "competitions/recordes.h"
#include "data/aleatorio.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/pendentes.h"

namespace q12 {

namespace {

// Sizes of the per-country division arrays: up to four division rows of up to twenty slots,
// whichever format vagasdivisao picks.
constexpr int kLinhasDivisao = 4;
constexpr int kVagasMax = 20;

bool clubevalido(int clube) { return clube >= 0 && clube < static_cast<int>(carreira().clubes.size()); }

clube_* clubeptr(int clube) { return clubevalido(clube) ? &carreira().clubes[static_cast<size_t>(clube)] : nullptr; }

// Insertion sort: stable, allocation-free, and tables hold at most a few
// dozen rows.
void ordenaestavel(timesort_* t, int n) {
    // The shift loop stops on rows that compare equal, so rows tied on every key keep their input
    // order; for groups that input is the draw order set by membrosgrupos.
    for (int i = 1; i < n; ++i) {
        timesort_ x = t[i];
        int j = i - 1;
        while (j >= 0 && comparatabela(x, t[j]) < 0) {
            t[j + 1] = t[j];
            --j;
        }
        t[j + 1] = x;
    }
}

// A first-division title adds to nacional and gives 25 points; divisions 2..4 go to
// titulosdivisao[0..2]; any other division, or a club without a valid manager, changes nothing.
void contatitulotecnico(int clube, int divisao) {
    const clube_* c = clubeptr(clube);
    if (!c) return;
    auto& tecnicos = carreira().tecnicos;
    if (c->tecnico < 0 || c->tecnico >= static_cast<int>(tecnicos.size())) return;
    tecnico_& t = tecnicos[static_cast<size_t>(c->tecnico)];
    if (divisao == 1)
        ++t.nacional;
    else if (divisao >= 2 && divisao <= 4)
        ++t.titulosdivisao[divisao - 2];
    if (divisao == 1) pontostecnico(c->tecnico, 25);
}

// Everything the last league day gives one division, from its final order.
void encerradivisao(int indicepais, int divisao, const timesort_* t, int n) {
    // Places 1 and 2 get the title record and the prize, the champion's manager gets his title,
    // and every row records its campaign at place p + 1. In the first division the top ten add
    // ranking points, for example 8 for third.
    const int pais = carreira().paises[static_cast<size_t>(indicepais)].pais;
    static constexpr std::array<int, 10> kRanking = {12, 10, 8, 7, 6, 5, 4, 3, 2, 1};
    for (int lugar = 1; lugar <= 2 && lugar <= n; ++lugar)
        if (t[lugar - 1].clube >= 0) registratitulo(kLiga, t[lugar - 1].clube, pais, lugar, divisao);
    if (n >= 1 && t[0].clube >= 0) contatitulotecnico(t[0].clube, divisao);
    for (int p = 0; p < n; ++p)
        if (t[p].clube >= 0) registracampanha(t[p].clube, p + 1, kLiga, divisao);
    for (int lugar = 1; lugar <= 2 && lugar <= n; ++lugar)
        if (t[lugar - 1].clube >= 0) pagapremioliga(t[lugar - 1].clube, premioliga(divisao, lugar));
    if (divisao == 1)
        for (int p = 0; p < n && p < static_cast<int>(kRanking.size()); ++p)
            if (clube_* c = clubeptr(t[p].clube)) c->pontosranking[kLiga - 1] += kRanking[static_cast<size_t>(p)];
    premiaartilheiro(kLiga, indicepais, divisao);
}

// Where a club was drawn in its group, for the order of clubs level on
// every key.
int ordemsorteio(int tipo, int clube) {
    // Stable sorting on this value gives tied clubs their draw order: in a state group it is the
    // slot 0..5 in the group row (6 when the club is absent), in national-team tournaments
    // lugargrupo, and for any other type 0, which leaves the club-index order.
    const Carreira& c = carreira();
    const clube_& cl = c.clubes[static_cast<size_t>(clube)];
    if (tipo == kEstadual && cl.estado >= 0 && cl.estado < kNumEstados && cl.grupoestadual >= 1 &&
        cl.grupoestadual <= 5) {
        const auto& linha = c.estaduais[static_cast<size_t>(cl.estado)].grupos[cl.grupoestadual - 1];
        for (int k = 0; k < 6; ++k)
            if (linha[k] == clube) return k;
        return 6;
    }
    if (tipo >= kCopaMundo && tipo <= kEurocopa) return cl.lugargrupo;
    return 0;
}

int grupodoclube(int tipo, const clube_& cl) {
    // Returns the club's group field for that competition; any other type gives 0, which
    // membrosgrupos treats as no group.
    switch (tipo) {
        case kEstadual: return cl.grupoestadual;
        case kInter1: return cl.grupolib;
        case kInter2: return cl.gruposul;
        case kCopaMundo:
        case kCopaAmerica:
        case kEurocopa: return cl.grupocopa;
        default: return 0;
    }
}

}  // namespace

// --- Results ---------------------------------------------------------------

uint8_t& ligaencerrada() { return carreira().estado.posdia[0]; }

bool contanatabela(int tipo) {
    // Group results count only before the stage counter reaches its knock-out value (6 for states,
    // 4 otherwise); league results always count, and any other type never does.
    const estado_& e = carreira().estado;
    switch (tipo) {
        case kLiga: return true;
        case kEstadual: return e.etapaestadual < 6;
        case kInter1: return e.etapainter1 < 4;
        // The European edition's stage governs both continents.
        case kInter2: return e.etapainter2 < 4;
        case kCopaMundo:
        case kCopaAmerica:
        case kEurocopa: return etapaselecoes() < 4;
        default: return false;
    }
}

void registraresultado(int casa, int golscasa, int golsfora, int fora, int tipo) {
    // A match whose type no longer counts, or with an invalid club on either side, leaves every
    // counter untouched.
    if (!contanatabela(tipo)) return;
    clube_* a = clubeptr(casa);
    clube_* b = clubeptr(fora);
    if (!a || !b) return;
    // The South American second competition opens with a knock-out round on
    // the first two days (while the European counter is still on its first
    // two group days): those results fill its own column, so the groups of
    // its draw list show their points; its later rounds count nowhere.
    if (tipo == kInter2 && confederacao(a->pais) == 1 && confederacao(b->pais) == 1) {
        const estado_& e = carreira().estado;
        if (e.turnointer2 != 1 || e.etapainter2 > 2) return;
    }
    // A win adds 3 points and a draw 1. Draws get no counter of their own; ordenatabela derives
    // them as games minus wins minus losses. ultimoresultado becomes 0 for a draw, 1 for a win and
    // 2 for a loss.
    auto lado = [tipo](clube_& c, int pro, int contra) {
        somacontador(c, kPartidas, tipo, 1);
        somacontador(c, kGolsPro, tipo, pro);
        somacontador(c, kGolsContra, tipo, contra);
        if (pro == contra) {
            somacontador(c, kPontos, tipo, 1);
            c.ultimoresultado = 0;
        } else if (pro > contra) {
            somacontador(c, kPontos, tipo, 3);
            somacontador(c, kVitorias, tipo, 1);
            c.ultimoresultado = 1;
        } else {
            somacontador(c, kDerrotas, tipo, 1);
            c.ultimoresultado = 2;
        }
    };
    lado(*a, golscasa, golsfora);
    lado(*b, golsfora, golscasa);
}

// --- Table order -----------------------------------------------------------

int comparatabela(const timesort_& a, const timesort_& b) {
    // chave returns -1 when a's value is higher, so bigger values sort first; rows equal on all
    // four keys return 0.
    auto chave = [](int32_t x, int32_t y) { return x > y ? -1 : x < y ? 1 : 0; };
    if (int r = chave(a.pontos, b.pontos)) return r;
    if (int r = chave(a.vitorias, b.vitorias)) return r;
    if (int r = chave(a.saldo, b.saldo)) return r;
    return chave(a.golspro, b.golspro);
}

void ordenatabela(const int32_t* clubes, int n, int tipo, timesort_* saida) {
    // An invalid club index still takes a row: clube -1 with every count zero, sorted among the
    // others.
    for (int i = 0; i < n; ++i) {
        timesort_& t = saida[i];
        t = timesort_{};
        t.clube = -1;
        const clube_* c = clubeptr(clubes[i]);
        if (!c) continue;
        t.clube = clubes[i];
        t.pontos = lecontador(*c, kPontos, tipo);
        t.jogos = lecontador(*c, kPartidas, tipo);
        t.vitorias = lecontador(*c, kVitorias, tipo);
        t.derrotas = lecontador(*c, kDerrotas, tipo);
        t.empates = t.jogos - t.vitorias - t.derrotas;
        t.golspro = lecontador(*c, kGolsPro, tipo);
        t.golscontra = lecontador(*c, kGolsContra, tipo);
        t.saldo = t.golspro - t.golscontra;
    }
    ordenaestavel(saida, n);
}

std::vector<timesort_> ordenatabela(const std::vector<int32_t>& clubes, int tipo) {
    std::vector<timesort_> t(clubes.size());
    ordenatabela(clubes.data(), static_cast<int>(clubes.size()), tipo, t.data());
    return t;
}

namespace {
bool empatados(const timesort_& a, const timesort_& b) {
    // Uses the same four keys as comparatabela, so this is true exactly when that comparison gives
    // 0.
    return a.pontos == b.pontos && a.saldo == b.saldo && a.golspro == b.golspro && a.vitorias == b.vitorias;
}
}  // namespace

void rotulaposicoes(timesort_* t, int n) {
    // Only the first row of a run of tied rows gets a label. For example, three rows where only
    // the first two are tied are labelled 1, blank and 3.
    for (int i = 0; i < n; ++i) {
        const bool empatado = i > 0 && empatados(t[i], t[i - 1]);
        if (empatado) {
            t[i].rotulo = str_<3>{};  // str_::limpa() hands memcpy a null pointer
            continue;
        }
        char buf[8];
        // The label is the place number followed by the byte \xBA; a negative snprintf result
        // makes an empty label.
        const int k = std::snprintf(buf, sizeof buf, "%d\xBA", i + 1);
        t[i].rotulo.set(std::string_view(buf, static_cast<size_t>(std::max(k, 0))));
    }
}

void rotulaposicoes(std::vector<timesort_>& t) { rotulaposicoes(t.data(), static_cast<int>(t.size())); }

int lugarnatabela(const std::vector<timesort_>& t, size_t i) {
    // Steps back over tied rows to the first of their run: if rows 0, 1 and 2 are all tied, index
    // 2 gives place 1. An index past the end gives 0.
    if (i >= t.size()) return 0;
    while (i > 0 && empatados(t[i], t[i - 1])) --i;
    return static_cast<int>(i) + 1;
}

// --- League tables ---------------------------------------------------------

int vagasdivisao() { return carreira().estado.formato == 4 ? 10 : 20; }

int premioliga(int divisao, int lugar) {
    // Only places 1 and 2 earn anything. The first-division champion's amount depends on format 4;
    // divisions outside 1..4 pay 0.
    if (lugar < 1 || lugar > 2) return 0;
    switch (divisao) {
        case 1: return lugar == 1 ? (carreira().estado.formato == 4 ? 5'000'000 : 7'000'000) : 3'500'000;
        case 2: return lugar == 1 ? 2'500'000 : 2'000'000;
        case 3: return lugar == 1 ? 1'500'000 : 1'000'000;
        case 4: return lugar == 1 ? 750'000 : 500'000;
        default: return 0;
    }
}

void pagapremioliga(int clube, int valor) {
    if (!clubeptr(clube)) return;
    lancadinheiro(clube, &financas_::premios, valor);
}

void atualizatabelasliga() {
    Carreira& c = carreira();
    const int n = vagasdivisao();
    // The prizes' own season mark: a repeated update on the last day never pays twice.
    const bool encerrar = ligaencerrada() != 0 && !marcadanatemporada(kMarcaPremiosLiga);
    std::array<timesort_, kVagasMax> t;
    for (size_t ip = 0; ip < c.paises.size(); ++ip) {
        pais_& p = c.paises[ip];
        // ndivisoes is clamped to 0..4 so a stored count outside that range cannot index past the
        // division arrays.
        const int nd = std::clamp(p.ndivisoes, 0, kLinhasDivisao);
        for (int d = 1; d <= nd; ++d) {
            // Empty slots take no place in the table.
            std::array<int32_t, kVagasMax> lista;
            int nl = 0;
            for (int k = 0; k < n; ++k)
                if (clubevalido(p.divisoes[d - 1][k])) lista[static_cast<size_t>(nl++)] = p.divisoes[d - 1][k];
            ordenatabela(lista.data(), nl, kLiga, t.data());
            // Rows past the valid clubs are filled with -1, which sobedesce later reads as empty
            // slots.
            for (int k = 0; k < kVagasMax; ++k) p.classificacao[d - 1][k] = k < nl ? t[static_cast<size_t>(k)].clube : -1;
            for (int k = 0; k < nl; ++k)
                if (clube_* cl = clubeptr(t[static_cast<size_t>(k)].clube)) poecontador(*cl, kPosicao, kLiga, k + 1);
            if (encerrar) encerradivisao(static_cast<int>(ip), d, t.data(), nl);
        }
    }
    // The season mark is set only after every country has been closed, so a later call on the same
    // last day finds it and skips the whole closing.
    if (encerrar) marcatemporada(kMarcaPremiosLiga);
}

// --- Group tables ----------------------------------------------------------

std::vector<std::vector<int32_t>> membrosgrupos(int tipo, int regiao) {
    const Carreira& c = carreira();
    // National teams sit after the nclubes + nextras real clubs, so national-team tournaments scan
    // from that index to the end of the list and every other type scans below it.
    const int reais = std::min(c.estado.nclubes + c.estado.nextras, static_cast<int>(c.clubes.size()));
    const bool selecoes = tipo >= kCopaMundo && tipo <= kEurocopa;
    const int de = selecoes ? std::max(reais, 0) : 0;
    const int ate = selecoes ? static_cast<int>(c.clubes.size()) : std::max(reais, 0);
    int maxgrupo = 8;
    if (tipo == kEstadual) {
        if (regiao < 0 || regiao >= kNumEstados) return {};
        const int ng = c.estaduais[static_cast<size_t>(regiao)].ngrupos;
        maxgrupo = ng > 0 ? std::min(ng, 5) : 5;  // the waiting group plays no matches
    } else if (tipo != kInter1 && tipo != kInter2 && !selecoes) {
        return {};
    }
    std::vector<std::vector<int32_t>> grupos;
    for (int i = de; i < ate; ++i) {
        const clube_& cl = c.clubes[static_cast<size_t>(i)];
        const int g = grupodoclube(tipo, cl);
        // Clubs with no group, or with a group above the allowed number, are left out; a state
        // group only takes clubs of that state.
        if (g < 1 || g > maxgrupo) continue;
        if (tipo == kEstadual && cl.estado != regiao) continue;
        if (tipo == kInter1 || tipo == kInter2) {
            // In the continental competitions a club belongs to the South American region when its
            // confederation is 1, and to the European region otherwise.
            const int continente = confederacao(cl.pais) == 1 ? kRegiaoSul : kRegiaoEuropa;
            if (continente != regiao) continue;
        }
        // The list grows to the highest group number seen, so a group number with no clubs stays
        // as an empty vector.
        if (static_cast<int>(grupos.size()) < g) grupos.resize(static_cast<size_t>(g));
        grupos[static_cast<size_t>(g - 1)].push_back(i);
    }
    for (auto& g : grupos)
        std::stable_sort(g.begin(), g.end(), [tipo](int32_t x, int32_t y) { return ordemsorteio(tipo, x) < ordemsorteio(tipo, y); });
    return grupos;
}

void atualizatabelasgrupos(int tipo) {
    std::vector<int> regioes;
    // Types with no groups leave regioes empty and change nothing; unlike the league update, this
    // one only writes kPosicao and hands out nothing.
    if (tipo == kEstadual)
        for (int s = 0; s < kNumEstados; ++s) regioes.push_back(s);
    else if (tipo == kInter1)
        regioes = {kRegiaoSul, kRegiaoEuropa};
    else if (tipo == kInter2)
        regioes = {kRegiaoSul, kRegiaoEuropa};
    else if (tipo >= kCopaMundo && tipo <= kEurocopa)
        regioes = {0};
    std::vector<timesort_> t;
    for (int r : regioes)
        for (const auto& g : membrosgrupos(tipo, r)) {
            t.resize(g.size());
            ordenatabela(g.data(), static_cast<int>(g.size()), tipo, t.data());
            for (size_t k = 0; k < t.size(); ++k)
                if (clube_* cl = clubeptr(t[k].clube)) poecontador(*cl, kPosicao, tipo, static_cast<int32_t>(k + 1));
        }
}

// --- Season end ------------------------------------------------------------

void sobedesce(int indicepais) {
    Carreira& c = carreira();
    if (indicepais < 0 || indicepais >= static_cast<int>(c.paises.size())) return;
    pais_& p = c.paises[static_cast<size_t>(indicepais)];
    const int nd = std::clamp(p.ndivisoes, 0, kLinhasDivisao);
    const int n = vagasdivisao();
    const int m = n / 5;  // clubs that move between two divisions: 4 or 2

    // Candidates from outside the league: real clubs of this country only,
    // never the extra foreign clubs or the national teams' pseudo-clubs.
    struct candidato_ {
        int32_t clube, nivel, sorte;
    };
    std::vector<candidato_> cand;
    // Candidates are real clubs of this country that are outside the divisions (divisao 0), taken
    // strongest first, with a random draw settling equal levels.
    const int reais = std::min(c.estado.nclubes, static_cast<int>(c.clubes.size()));
    for (int i = 0; i < reais; ++i) {
        const clube_& cl = c.clubes[static_cast<size_t>(i)];
        if (cl.pais == p.pais && cl.divisao == 0) cand.push_back({i, cl.nivel, random(100)});
    }
    std::stable_sort(cand.begin(), cand.end(), [](const candidato_& a, const candidato_& b) {
        return a.nivel != b.nivel ? a.nivel > b.nivel : a.sorte > b.sorte;
    });
    std::array<int32_t, 10> novatos;
    novatos.fill(-1);
    // The ten strongest candidates go into novatos and are then shuffled by ten random swaps. A
    // swap needs both slots filled, so empty slots stay at the end, and n1 and n2 are -1 only when
    // fewer than two candidates exist.
    for (size_t k = 0; k < novatos.size() && k < cand.size(); ++k) novatos[k] = cand[k].clube;
    // Club 0 is a club like any other.
    for (size_t a = 0; a < novatos.size(); ++a) {
        const size_t b = static_cast<size_t>(random(10));
        if (novatos[a] >= 0 && novatos[b] >= 0) std::swap(novatos[a], novatos[b]);
    }
    const int32_t n1 = novatos[0], n2 = novatos[1];
    for (int32_t nv : {n1, n2})
        if (clube_* cl = clubeptr(nv)) cl->diretoria = cl->torcida = 100;
    if (nd == 0) return;

    int32_t antes[kLinhasDivisao][kVagasMax];
    std::memcpy(antes, p.classificacao, sizeof antes);
    int32_t novo[kLinhasDivisao][kVagasMax];
    for (auto& linha : novo) std::fill(std::begin(linha), std::end(linha), -1);
    std::vector<int32_t> saem;
    // Example with n = 20 and m = 4 in a middle division: slots 0-3 take places 17-20 of the
    // division above, slots 4-15 keep places 5-16, and slots 16-19 take places 1-4 of the division
    // below. Each division's own top m places were already moved up by the division above.
    for (int d = 0; d < nd; ++d) {
        const bool ultima = d == nd - 1;
        int s = 0;
        if (d > 0)
            for (int k = n - m; k < n; ++k) novo[d][s++] = antes[d - 1][k];
        for (int k = s; k < n - m; ++k) novo[d][s++] = antes[d][k];
        if (!ultima) {
            for (int k = 0; k < m; ++k) novo[d][s++] = antes[d + 1][k];
            continue;
        }
        // In the bottom division, places 17 and 18 (with n = 20) stay, and places 19 and 20 give
        // way to the two newcomers; the clubs they replace leave the divisions.
        for (int k = n - m; k < n - 2; ++k) novo[d][s++] = antes[d][k];
        // A missing newcomer leaves the club of that place where it is.
        for (int k = n - 2, j = 0; k < n; ++k, ++j) {
            const int32_t nv = j == 0 ? n1 : n2;
            if (nv >= 0) {
                novo[d][s++] = nv;
                if (antes[d][k] >= 0) saem.push_back(antes[d][k]);
            } else {
                novo[d][s++] = antes[d][k];
            }
        }
    }
    // Clubs that leave are set to divisao 0 first, and every club in the new tables is then given
    // its new division number.
    for (int32_t cl : saem)
        if (clube_* x = clubeptr(cl)) x->divisao = 0;
    for (int d = 0; d < nd; ++d) {
        for (int k = 0; k < kVagasMax; ++k) {
            p.divisoes[d][k] = novo[d][k];
            p.classificacao[d][k] = novo[d][k];
            if (clube_* x = clubeptr(novo[d][k])) x->divisao = d + 1;
        }
    }
    c.estado.rodadaliga = 1;
    c.estado.turnoliga = 1;

    for (int32_t nv : {n1, n2}) {
        clube_* cl = clubeptr(nv);
        if (!cl) continue;
        // Newcomers copy the ticket prices stored in precosdivisao at index nd, the bottom
        // division's number, and get a manager if they have none.
        std::copy(std::begin(c.precosdivisao[nd]), std::end(c.precosdivisao[nd]), std::begin(cl->precos));
        if (cl->tecnico < 0) tecnicoparanovato(nv);
    }

    // Brasil's fourth division is formed again from the next state championships.
    if (c.estado.seried && p.pais == kBrasil) {
        // Every club in the fourth row returns to divisao 0, including clubs moved into that row
        // above, and the row is emptied before ndivisoes is capped at 3.
        for (int k = 0; k < kVagasMax; ++k) {
            if (clube_* x = clubeptr(p.divisoes[3][k])) x->divisao = 0;
            p.divisoes[3][k] = -1;
            p.classificacao[3][k] = -1;
        }
        p.ndivisoes = std::min(p.ndivisoes, 3);
    }
}

}  // namespace q12
