/*
 * Builds the season's fixtures by appending matches to the career's shared match table. Leagues
 * and state groups are double round-robins taken from fixed Berger pairing tables. Cup and
 * continental knock-out ties are two-legged and start with clubs set to -1. The builders also
 * cover continental groups and the Recopa. Match days come from the calendar's dates for each
 * type, picked by 1-based position. Each builder returns the table's growth as its match count,
 * and the lookups scan the same table in order and return the first hit.
 */
#include <array>

#include "competitions/calendario.h"
#include "competitions/copa.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {

namespace {

using Par = std::pair<int8_t, int8_t>;

// Berger table for n clubs, rounds counted from 0 inside the formula.
template <int N>
constexpr std::array<std::array<Par, N / 2>, N - 1> berger() {
    std::array<std::array<Par, N / 2>, N - 1> t{};
    auto faixa = [](int v) {
        while (v < 1) v += N - 1;
        while (v > N - 1) v -= N - 1;
        return v;
    };
    for (int r = 0; r < N - 1; ++r) {
        // Worked for N = 6, r = 1: 1 * 6 / 2 = 3, 3 % 5 = 3, so x = 4. The round is 6-4 (odd
        // round, so N is at home), then 5-3, then 1-2 after faixa wraps 6 to 1.
        int x = (r * N / 2) % (N - 1) + 1;
        t[r][0] = r % 2 == 0 ? Par(x, N) : Par(N, x);
        // Club x meets N, and x + k meets x - k for k = 1 .. N/2 - 1, wrapped into 1 .. N - 1.
        // Since N - 1 is odd and k stays below N/2, no value repeats, so every club plays exactly
        // once per round.
        for (int k = 1; k < N / 2; ++k) t[r][k] = Par(faixa(x + k), faixa(x - k));
    }
    return t;
}

constexpr auto kTabela20 = berger<20>();
constexpr auto kTabela10 = berger<10>();
constexpr auto kTabela6 = berger<6>();
// The four-club table is written out by hand rather than taken from berger<4>; each club still
// plays once in each of its three rounds.
constexpr std::array<std::array<Par, 2>, 3> kTabela4 = {{
    {Par(1, 2), Par(3, 4)},
    {Par(1, 3), Par(4, 2)},
    {Par(4, 1), Par(2, 3)},
}};

jogo_ novojogo(int mandante, int visitante, int tipo, int competicao, int rodada, int turno, int chave,
               tdata data) {
    jogo_ j{};
    j.mandante = mandante;
    j.visitante = visitante;
    j.tipo = tipo;
    j.competicao = competicao;
    j.rodada = rodada;
    j.turno = turno;
    j.chave = chave;
    j.data = data;
    return j;
}

// A position outside the list gives date 0 instead of reading past the vector.
tdata datapos(const std::vector<tdata>& d, int pos) {
    // Positions are 1-based; the fixed calendar always has enough days.
    return pos >= 1 && pos <= static_cast<int>(d.size()) ? d[static_cast<size_t>(pos - 1)] : 0;
}

int tamanhodivisao() { return carreira().estado.formato == 2 ? 20 : 10; }

int jogosliga(int indicepais, int primeira, int ultima) {
    Carreira& c = carreira();
    if (indicepais < 0 || indicepais >= static_cast<int>(c.paises.size())) return 0;
    const pais_& p = c.paises[static_cast<size_t>(indicepais)];
    // Division index 3 is scheduled as 20 clubs whenever it is the first one built; otherwise
    // every built division uses the format's size (20 when formato is 2, else 10).
    const int n = primeira == 3 ? 20 : tamanhodivisao();
    const int R = n - 1;
    const auto datas = datasdotipo(kLiga);
    const size_t antes = c.tabela.size();
    // Matches are appended leg by leg, then round, division and match. The second leg swaps the
    // pairings and takes dates R + 1 .. 2R. With 10 clubs that makes 2 x 9 x 5 = 90 matches per
    // division.
    for (int turno = 1; turno <= 2; ++turno)
        for (int r = 1; r <= R; ++r) {
            const tdata data = datapos(datas, turno == 1 ? r : R + r);
            for (int d = primeira; d <= ultima; ++d)
                for (int m = 1; m <= n / 2; ++m) {
                    auto [h, a] = pareamento(n, r, turno, m);
                    c.tabela.push_back(novojogo(p.divisoes[d][h - 1], p.divisoes[d][a - 1], kLiga, indicepais,
                                                r, turno, -1, data));
                }
        }
    return static_cast<int>(c.tabela.size() - antes);
}

int jogoscopa(int indicepais) {
    Carreira& c = carreira();
    if (indicepais < 0 || indicepais >= static_cast<int>(c.paises.size())) return 0;
    const auto datas = datasdotipo(kCopa);
    const bool primeira = tamanhocopa(indicepais) == kCopaGrande;
    const size_t antes = c.tabela.size();
    // Ties per round halve from 16 down to the single final in round 5, and each tie takes the
    // next chave counting down from 31. The big cup uses 31 .. 1 for its 31 ties, while a cup
    // starting at round 2 uses 31 .. 17 for its 15.
    int chave = 31;
    for (int rodada = primeira ? 1 : 2; rodada <= 5; ++rodada) {
        const int confrontos = 16 >> (rodada - 1);
        for (int t = 1; t <= confrontos; ++t) {
            // Both legs of tie t store t in the turno field and take dates 2 x rodada - 1 and 2 x
            // rodada; their clubs are left as -1.
            c.tabela.push_back(novojogo(-1, -1, kCopa, indicepais, rodada, t, chave, datapos(datas, 2 * rodada - 1)));
            c.tabela.push_back(novojogo(-1, -1, kCopa, indicepais, rodada, t, chave, datapos(datas, 2 * rodada)));
            --chave;
        }
    }
    return static_cast<int>(c.tabela.size() - antes);
}

int jogosestadual(int estado) {
    Carreira& c = carreira();
    if (estado < 0 || estado >= kNumEstados) return 0;
    const estadual_& e = c.estaduais[static_cast<size_t>(estado)];
    const int ngrupos = e.ngrupos < 0 ? 0 : e.ngrupos > 4 ? 4 : e.ngrupos;
    const auto datas = datasdotipo(kEstadual);
    const size_t antes = c.tabela.size();
    for (int turno = 1; turno <= 2; ++turno)
        for (int r = 1; r <= 5; ++r) {
            const tdata data = datapos(datas, turno == 1 ? r : 5 + r);
            for (int g = 0; g < ngrupos; ++g)
                for (int m = 1; m <= 3; ++m) {
                    auto [h, a] = pareamento(6, r, turno, m);
                    const int32_t casa = e.grupos[g][h - 1], fora = e.grupos[g][a - 1];
                    // An empty place has no match: that club rests this round.
                    if (casa < 0 || fora < 0) continue;
                    c.tabela.push_back(novojogo(casa, fora, kEstadual, estado, r, turno, -1, data));
                }
        }
    return static_cast<int>(c.tabela.size() - antes);
}

}  // namespace

// Gives 1-based home and away positions for a match of an n-club round-robin. Only 20, 10, 6 and 4
// clubs have tables. Any other size, or a round or match out of range, yields (0, 0), and turno 2
// swaps home and away.
std::pair<int, int> pareamento(int n, int rodada, int turno, int partida) {
    Par p{0, 0};
    const int r = rodada - 1, m = partida - 1;
    auto dentro = [&](int rodadas, int partidas) { return r >= 0 && r < rodadas && m >= 0 && m < partidas; };
    switch (n) {
        case 20: if (dentro(19, 10)) p = kTabela20[static_cast<size_t>(r)][static_cast<size_t>(m)]; break;
        case 10: if (dentro(9, 5)) p = kTabela10[static_cast<size_t>(r)][static_cast<size_t>(m)]; break;
        case 6: if (dentro(5, 3)) p = kTabela6[static_cast<size_t>(r)][static_cast<size_t>(m)]; break;
        case 4: if (dentro(3, 2)) p = kTabela4[static_cast<size_t>(r)][static_cast<size_t>(m)]; break;
        default: break;
    }
    if (turno == 2) return {p.second, p.first};
    return {p.first, p.second};
}

int montajogos(int tipo, int indice) {
    switch (tipo) {
        case kLiga: {
            Carreira& c = carreira();
            if (indice < 0 || indice >= static_cast<int>(c.paises.size())) return 0;
            int nd = c.paises[static_cast<size_t>(indice)].ndivisoes;
            // The division count is clamped to 1 .. 4, and all those divisions are built in one
            // pass starting from index 0.
            nd = nd < 1 ? 1 : nd > 4 ? 4 : nd;
            return jogosliga(indice, 0, nd - 1);
        }
        case kCopa: return jogoscopa(indice);
        case kEstadual: return jogosestadual(indice);
        default: return 0;
    }
}

int montajogosquartadivisao(int indicepais) { return jogosliga(indicepais, 3, 3); }

int montajogoscontinentais(int tipo, const GruposContinentais& grupos) {
    if (tipo != kInter1 && tipo != kInter2) return 0;
    Carreira& c = carreira();
    const auto datas = datasdotipo(tipo);
    const size_t antes = c.tabela.size();
    // Groups: the first competition on both continents, the second in Europe only.
    for (int cont = 0; cont < 2; ++cont) {
        // The second competition builds no South American groups; those four-club arrays are used
        // below as its draw list instead.
        if (tipo == kInter2 && cont == 0) continue;
        const int regiao = cont == 0 ? kRegiaoSul : kRegiaoEuropa;
        for (int g = 0; g < 8; ++g)
            for (int turno = 1; turno <= 2; ++turno)
                for (int r = 1; r <= 3; ++r)
                    for (int m = 1; m <= 2; ++m) {
                        auto [h, a] = pareamento(4, r, turno, m);
                        c.tabela.push_back(novojogo(grupos[static_cast<size_t>(cont)][static_cast<size_t>(g)][static_cast<size_t>(h - 1)],
                                                    grupos[static_cast<size_t>(cont)][static_cast<size_t>(g)][static_cast<size_t>(a - 1)],
                                                    tipo, regiao, r, turno, -1, datapos(datas, turno == 1 ? r : 3 + r)));
                    }
    }
    if (tipo == kInter2) {
        // The draw list is the groups in order: tie k pairs list clubs 2k-1 and 2k.
        std::array<int32_t, 32> lista{};
        for (int g = 0; g < 8; ++g)
            for (int m = 0; m < 4; ++m) lista[static_cast<size_t>(4 * g + m)] = grupos[0][static_cast<size_t>(g)][static_cast<size_t>(m)];
        // Each group's places thus form two ties, 1 against 2 and 3 against 4. The resulting 16
        // ties form round 1, with legs on dates 1 and 2.
        for (int k = 0; k < 16; ++k) {
            const int32_t a = lista[static_cast<size_t>(2 * k)], b = lista[static_cast<size_t>(2 * k + 1)];
            c.tabela.push_back(novojogo(a, b, tipo, kRegiaoSul, 1, 1, -1, datapos(datas, 1)));
            c.tabela.push_back(novojogo(b, a, tipo, kRegiaoSul, 1, 2, -1, datapos(datas, 2)));
        }
    }
    for (int regiao = kRegiaoSul; regiao <= kRegiaoEuropa; ++regiao) {
        // Rounds 4 .. 7 normally follow the six group dates: round 4 on dates 7 and 8, the final
        // on 13 and 14. The second competition's South American bracket has no groups, so it moves
        // four positions earlier: round 4 falls on dates 3 and 4, right after the round-1 ties.
        const int atraso = tipo == kInter2 && regiao == kRegiaoSul ? 4 : 0;
        for (int rodada = 4; rodada <= 7; ++rodada) {
            const int confrontos = 8 >> (rodada - 4);
            const int pos = 2 * rodada - 1 - atraso;
            for (int t = 0; t < confrontos; ++t) {
                c.tabela.push_back(novojogo(-1, -1, tipo, regiao, rodada, 1, -1, datapos(datas, pos)));
                c.tabela.push_back(novojogo(-1, -1, tipo, regiao, rodada, 2, -1, datapos(datas, pos + 1)));
            }
        }
    }
    return static_cast<int>(c.tabela.size() - antes);
}

int montarecopa(const std::array<std::array<int32_t, 2>, 2>& campeoes) {
    const auto datas = datasdotipo(kRecopa);
    if (datas.size() < 2) return 0;
    int n = 0;
    for (int cont = 0; cont < 2; ++cont) {
        const int32_t a = campeoes[static_cast<size_t>(cont)][0], b = campeoes[static_cast<size_t>(cont)][1];
        if (a < 0 || b < 0) continue;
        const int regiao = cont == 0 ? kBrasil : 3;  // country ids used as region codes
        // Here rodada carries the leg and turno is -1. adicionajogo takes rodada before data and
        // tipo last, unlike novojogo.
        adicionajogo(a, b, 1, datas[0], -1, -1, regiao, kRecopa);
        adicionajogo(b, a, 2, datas[1], -1, -1, regiao, kRecopa);
        n += 2;
    }
    return n;
}

void adicionajogo(int mandante, int visitante, int rodada, tdata data, int chave, int turno, int competicao,
                  int tipo) {
    carreira().tabela.push_back(novojogo(mandante, visitante, tipo, competicao, rodada, turno, chave, data));
}

int acharodada(int competicao, int tipo, int rodada) {
    const auto& t = carreira().tabela;
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].competicao == competicao && t[i].tipo == tipo && t[i].rodada == rodada) return static_cast<int>(i);
    return -1;
}

int achajogonadata(int clube, tdata data) {
    const auto& t = carreira().tabela;
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].data == data && (t[i].mandante == clube || t[i].visitante == clube)) return static_cast<int>(i);
    return -1;
}

// Because the Recopa stores its leg in rodada, this is the leg of the first unplayed Recopa match,
// or -1 when none is left.
int rodadarecopaatual() {
    for (const jogo_& j : carreira().tabela)
        if (j.tipo == kRecopa && !j.jogado) return j.rodada;
    return -1;
}

// Only the big cup schedules round 1, and cup matches store the country index as competicao. Once
// the cup is built, this therefore tells whether the country's cup is the big one.
bool temprimeirarodadacopa(int indicepais) { return acharodada(indicepais, kCopa, 1) >= 0; }

}  // namespace q12
