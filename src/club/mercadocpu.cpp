/*
 * Runs the computer clubs' own market: a daily trade between two computer clubs, the surplus
 * listing each computer club makes, and the season-end window. Every search is limited to clubs
 * 0..ultimoclubemercado(), and every move ends in transferirJogador at the player's passe
 * converted to units. The window builds a Janela in janelatransferencias. It computes the club
 * averages, collects candidates sorted strongest first, and runs the buyers in renown order
 * through tentacompra: four mode-1 rounds, then a mode-2 surplus pass. The player flags
 * transferidojanela and contratadojanela carry state between the two passes and from one window to
 * the next.
 */
#include "club/mercadocpu.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "club/mercado.h"
#include "club/movimento.h"
#include "data/aleatorio.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {

using movimento::CL;
using movimento::clubevalido;
using movimento::J;

namespace {

Carreira& C() { return carreira(); }
// Converts internal money to units by dividing by kEscalaDinheiro and rounding; every price passed
// to transferirJogador goes through it.
int64_t u(dinheiro d) { return arredonda(static_cast<double>(d) / kEscalaDinheiro); }

// Squads the computer keeps: a sale never leaves fewer, a purchase never more.
constexpr int kElencoMinimo = 16;
constexpr int kElencoMaximo = 28;

// Only emprestimo 2 counts as a loan; value 1 is the loan offer that listarJogadoresComputador
// sets, and the filters elsewhere use emprestimo < 2.
bool emprestado(const jogador_& j) { return j.emprestimo == 2; }
// The comparison is strict, so a club of 17 may sell and drop to 16, but a club of 16 may not
// sell.
bool podevenderum(const clube_& x) { return x.njogadores > kElencoMinimo; }
// A club of 27 may buy and reach 28; a club of 28 may not.
bool podecomprarum(const clube_& x) { return x.njogadores < kElencoMaximo; }

// --- Season-end window tables, by position ----------------------------------
constexpr int kIdeal[4][5] = {{2, 3, 3, 5, 3}, {2, 3, 4, 6, 4}, {2, 4, 4, 6, 4}, {2, 4, 4, 6, 4}};
constexpr int kMinimo[5] = {2, 3, 3, 5, 3};
constexpr int kLimiteComprador[5] = {3, 4, 4, 8, 4};
constexpr int kPisoVendedor[5] = {2, 2, 2, 3, 2};
// The bonus and chance tables have six entries and are indexed by renown clamped through rep().
constexpr int kBonus1[6] = {0, 5, 5, 10, 20, 50};
constexpr int kBonusSul[6] = {0, 5, 5, 5, 5, 10};
constexpr int kBonus2[6] = {10, 15, 20, 30, 40, 50};
// A chance value n means a 1-in-n draw through sorte; 0 means never.
constexpr int kChanceSul[6] = {0, 0, 10, 4, 3, 2};
constexpr int kChanceEuropa[6] = {0, 0, 6, 5, 5, 4};

int rep(int r) { return std::clamp(r, 0, 5); }
// The ideal squad row: renown -1 (extras, clubs without a division) to 5.
const int* ideal(int reputacao) {
    // Renown -1 through 2 shares the first row, 3 takes the second, and 4 or more takes the third.
    if (reputacao <= 2) return kIdeal[0];
    return kIdeal[reputacao == 3 ? 1 : 2];
}
int reputacaoideal(int k) {
    const clube_& x = CL(k);
    // Extras (index at or past nclubes) and clubs with divisao <= 0 get -1, which ideal() sends to
    // the first row.
    return k >= C().estado.nclubes || x.divisao <= 0 ? -1 : x.reputacao;
}
// n <= 0 returns false without drawing.
bool sorte(int n) { return n > 0 && random(n) == 1; }

}  // namespace

int ultimoclubemercado() {
    const estado_& e = C().estado;
    // The min guards against a clubes vector shorter than the counts; e.g. nclubes 40 and nextras
    // 10 with 45 clubs gives 44.
    return std::min(e.nclubes + e.nextras, static_cast<int>(C().clubes.size())) - 1;
}

int clubeinicialsorteado() {
    const Carreira& c = C();
    if (c.paises.size() < 2) return 0;
    // Only the country code is taken; the loop below returns the lowest-indexed club with that
    // code, or 0 when none matches.
    const int codigo = c.paises[static_cast<size_t>(random(static_cast<int>(c.paises.size())))].pais;
    const int ultimo = ultimoclubemercado();
    for (int k = 0; k <= ultimo; ++k)
        if (CL(k).pais == codigo) return k;
    return 0;
}

// --- Daily trades ------------------------------------------------------------

int transferenciaComputador() {
    const int last = ultimoclubemercado();
    // A trade needs at least two clubs.
    if (last < 1) return 0;
    int c0 = clubeinicialsorteado();
    if (c0 > last) c0 = 0;
    // The random searches draw offsets from c0 within faixa; when c0 equals last, faixa is 0 and
    // those loops are skipped.
    const int faixa = last - c0;

    int vendedor = -1;
    // A linear scan first takes the first large club (24+ players, 12+ available, in a division).
    // Only when none is found do up to 500 random draws try the stricter test.
    for (int k = c0; k <= last && vendedor < 0; ++k) {
        const clube_& x = CL(k);
        if (!x.humano && x.njogadores >= 24 && x.disponiveis >= 12 && x.divisao > 0) vendedor = k;
    }
    for (int t = 0; t < 500 && vendedor < 0 && faixa > 0; ++t) {
        const int k = c0 + random(faixa);
        const clube_& x = CL(k);
        if (!x.humano && x.disponiveis > 16 && x.nivel > 6 && x.divisao > 0 && podevenderum(x)) vendedor = k;
    }
    if (vendedor < 0) return 0;
    const clube_& v = CL(vendedor);

    int jogador = 0, posicao = -1;
    for (int t = 0; t < 250 && jogador == 0; ++t) {
        const int p = random(kNumPosicoes);
        // A position with 3 or fewer players is never drawn from; the player taken is the first of
        // that position in squad order who is not on loan.
        if (v.nposicao[p] <= 3) continue;
        for (const int32_t q : elenco(vendedor)) {
            const jogador_& j = J(q);
            if (j.posicao == p && j.emprestimo < 2) {
                jogador = q;
                posicao = p;
                break;
            }
        }
    }
    if (jogador < 1) return 0;

    // A seller in confederation 0 sells to a buyer outside that confederation only when the
    // buyer's country equals the player's nationality.
    const bool europeu = confederacao(v.pais) == 0;
    const int nacionalidade = J(jogador).nacionalidade;
    int comprador = -1;
    for (int t = 0; t < 500 && comprador < 0 && faixa > 0; ++t) {
        const int b = c0 + random(faixa);
        if (b == vendedor) continue;
        const clube_& x = CL(b);
        // The buyer is a computer club in a division with at most 21 available players and a
        // renown within 1 of the seller's.
        if (x.humano || x.disponiveis > 21 || x.divisao <= 0 || std::abs(x.reputacao - v.reputacao) > 1) continue;
        if (x.nposicao[posicao] >= kMaximoPorPosicao[posicao] || !podecomprarum(x)) continue;
        if (europeu && confederacao(x.pais) != 0 && x.pais != nacionalidade) continue;
        comprador = b;
    }
    if (comprador < 0) return 0;
    transferirJogador(jogador, comprador, u(J(jogador).passe));
    return jogador;
}

void transferencias(int quantas) {
    for (int i = 0; i < quantas; ++i)
        if (transferenciaComputador() > 0) ++contagemmercado().diarias;
}

ContagemMercado& contagemmercado() {
    // A function-local static, so the counts persist for the whole run.
    static ContagemMercado m;
    return m;
}

// --- Surplus listing
// ------------------------------------------------------------

void listarJogadoresComputador(int clube) {
    if (!clubevalido(clube) || CL(clube).humano) return;
    std::vector<int32_t> lista;
    for (const int32_t p : elenco(clube))
        if (J(p).emprestimo < 2) lista.push_back(p);
    const int n = static_cast<int>(lista.size());
    // The shuffle makes primeiro's choice among eligible players of a position depend on the draw
    // rather than on squad order.
    for (int i = 0; i < n; ++i) std::swap(lista[static_cast<size_t>(i)], lista[static_cast<size_t>(random(n - 1))]);

    // Returns the first non-star, non-starter, unlisted player of the position in the shuffled
    // order, or null.
    auto primeiro = [&](int posicao) -> jogador_* {
        for (const int32_t p : lista) {
            jogador_& j = J(p);
            if (j.posicao == posicao && !j.estrela && !j.titular && !j.avenda) return &j;
        }
        return nullptr;
    };
    auto lista1 = [](jogador_& j) {
        j.avenda = 1;
        // The sale price is the player's current passe.
        j.precovenda = j.passe;
    };
    struct Regra {
        int posicao, acima, chance, forca;
    };
    // A position lists one player when its count exceeds acima; e.g. midfielders need 6 or more.
    // Goalkeepers (chance -1) never get a loan offer. For the others the offer needs random(100)
    // above chance and strength below forca; e.g. a defender of strength 35 gets it when the draw
    // exceeds 30.
    static constexpr Regra kRegras[] = {{kGoleiro, 2, -1, 0},
                                        {kLateral, 3, 30, 40},
                                        {kZagueiro, 3, 30, 40},
                                        {kMeioCampo, 5, 40, 45},
                                        {kAtacante, 3, 30, 40}};
    const clube_& x = CL(clube);
    for (const Regra& r : kRegras) {
        if (x.nposicao[r.posicao] <= r.acima) continue;
        jogador_* j = primeiro(r.posicao);
        if (!j) continue;
        lista1(*j);
        if (r.chance >= 0 && random(100) > r.chance && j->forca < r.forca) j->emprestimo = 1;
    }
}

void listaexcedentes() {
    Carreira& c = C();
    const int ultimo = ultimoclubemercado();
    for (int k = 0; k <= ultimo; ++k) {
        if (CL(k).humano) continue;
        for (const int32_t p : elenco(k)) {
            jogador_& j = J(p);
            j.avenda = 0;
            // Real loans (2) stay, while loan offers (1) and all listings are cleared before
            // relisting.
            if (j.emprestimo != 2) j.emprestimo = 0;
        }
    }
    for (int k = 0; k <= ultimo; ++k) listarJogadoresComputador(k);
    (void)c;
}

// --- Season-end window
// ------------------------------------------------------------

namespace {

struct Candidato {
    int32_t jogador;
    int32_t forca;
    int32_t clube;
    // Random tie-break for equal strength, so the sort order is fixed once the keys are drawn.
    int32_t chave;
    // Cleared when the candidate is bought, so later attempts skip him.
    bool disponivel;
};

struct Janela {
    std::vector<Candidato> candidatos;
    // Per position, the places in `candidatos` from `inicio` on, in order: an
    // attempt for one position reads only its own.
    std::vector<int32_t> porposicao[kNumPosicoes];
    std::vector<int32_t> media;   // per club; -1 for a club without players
    std::vector<int32_t> vendas;  // per club, this pass
    // Drawn in 0..4 at the window start; sorted candidates before this place are never read by any
    // attempt.
    int inicio = 0;
    int movidos = 0;
};

// Strongest first, with ties broken by the larger key.
void ordena(std::vector<Candidato>& v) {
    std::sort(v.begin(), v.end(), [](const Candidato& a, const Candidato& b) {
        if (a.forca != b.forca) return a.forca > b.forca;
        return a.chave > b.chave;
    });
}

// The candidates sorted, and their places by position.
void ordena(Janela& w) {
    ordena(w.candidatos);
    for (auto& l : w.porposicao) l.clear();
    // The position lists hold indices, so they must be rebuilt whenever candidatos is sorted or
    // replaced.
    for (size_t i = static_cast<size_t>(w.inicio); i < w.candidatos.size(); ++i) {
        const int pos = J(w.candidatos[i].jogador).posicao;
        if (pos >= 0 && pos < kNumPosicoes) w.porposicao[pos].push_back(static_cast<int32_t>(i));
    }
}

bool vendedorprimeiro(int k) {
    const clube_& x = CL(k);
    if (x.humano) return false;
    // Main clubs always sell in the first pass; extras only with renown 3+ in confederation 0 or
    // 1.
    if (k < C().estado.nclubes) return true;
    return x.reputacao >= 3 && confederacao(x.pais) < 2;
}

bool compradorjanela(int k) {
    const clube_& x = CL(k);
    if (x.humano) return false;
    if (k < C().estado.nclubes) return true;
    // Extras buy only with renown 4+, one level stricter than for selling.
    return x.reputacao >= 4 && confederacao(x.pais) < 2;
}

// The first position below the minimum squad, -1 when none.
int posicaonecessaria(int k) {
    // Positions are checked in index order, so the lowest-index shortfall wins; e.g. a club short
    // of both goalkeepers and forwards asks for a goalkeeper.
    for (int p = 0; p < kNumPosicoes; ++p)
        if (CL(k).nposicao[p] < kMinimo[p]) return p;
    return -1;
}

// The seller still can part with a player of this position.
bool vendedorpode(int k, int posicao) {
    const clube_& x = CL(k);
    // The seller must be a computer club above 16 players and keep more than the position's floor.
    return !x.humano && podevenderum(x) && x.nposicao[posicao] > kPisoVendedor[posicao];
}

// One purchase attempt of club K for position p (-1 any) in mode 1 or 2.
// `falhouantes`: the same buyer's previous attempt found nobody.
bool tentacompra(Janela& w, int K, int p, int modo, bool falhouantes) {
    ressemeia();
    const clube_& k = CL(K);
    const int A = w.media[static_cast<size_t>(K)];
    // A club without an average or already at 28 never buys.
    if (A < 0 || !podecomprarum(k)) return false;
    const int RK = rep(k.reputacao);
    const int confk = confederacao(k.pais);
    // The confederation wanted and the compatriot rule.
    int querconf = confk;
    int nacionalidade = -1;
    bool sulbonus = false;
    if (confk == 0) {
        // A confederation-0 buyer looks in confederation 1 on a lucky draw, or in mode 2 when its
        // previous attempt failed.
        if (sorte(kChanceEuropa[RK]) || (modo == 2 && falhouantes)) querconf = 1;
    } else if (confk == 1) {
        sulbonus = true;
        // A confederation-1 buyer uses the kBonusSul ceiling against sellers of at least its
        // renown, and in mode 1 may instead seek a compatriot in confederation 0.
        if (modo == 1 && sorte(kChanceSul[RK])) {
            querconf = 0;
            nacionalidade = k.pais;
        }
    } else if (modo == 2) {
        querconf = random(2);
    }
    // Division 1 adds 10 to the mode-1 ceiling, divisions 2..4 add 5, and the others add nothing.
    const int extradiv = k.divisao == 1 ? 10 : k.divisao >= 2 && k.divisao <= 4 ? 5 : 0;
    // The lowest seller renown is RK-2, or RK-3 for renown 5 when random(3) yields 1.
    const int minrep1 = RK - (RK == 5 && random(3) == 1 ? 3 : 2);
    const int maxrep2 = RK < 3 ? 3 : 5;
    // The number of sales one seller may make in this pass.
    const int limitevendas = modo == 1 ? 3 : 10;

    // A buyer full in the position finds nobody there.
    if (p >= 0 && k.nposicao[p] >= kLimiteComprador[p]) return false;
    const size_t inicio = static_cast<size_t>(w.inicio);
    const size_t fim = p >= 0 ? w.porposicao[p].size() : w.candidatos.size() - std::min(w.candidatos.size(), inicio);
    // Maps the n-th place of the scan to an index into candidatos, either through the position
    // list or offset by inicio.
    auto lugar = [&](size_t n) { return p >= 0 ? static_cast<size_t>(w.porposicao[p][n]) : inicio + n; };
    // The candidates go strongest first, so only those inside the strength
    // window can match: the scan starts at the first at or below its top
    // and stops below its bottom.
    const int topo = modo == 1 ? A + std::max(kBonusSul[RK], kBonus1[RK] + extradiv) : A + kBonus2[RK];
    const int piso = modo == 1 ? A - 10 : 0;
    size_t n0 = 0;
    // Halving-step search for the first place whose strength is at or below topo, which relies on
    // the descending order.
    for (size_t passo = fim; passo > 0; passo /= 2)
        while (n0 + passo <= fim && w.candidatos[lugar(n0 + passo - 1)].forca > topo) n0 += passo;
    for (size_t n = n0; n < fim; ++n) {
        const size_t i = lugar(n);
        Candidato& x = w.candidatos[i];
        // Every later candidate is weaker, so nothing further can match.
        if (x.forca <= piso) break;
        if (!x.disponivel || x.clube == K) continue;
        const jogador_& j = J(x.jogador);
        // Skips a player who has left the club recorded when he was listed, or who is now on loan.
        if (j.clube != x.clube || emprestado(j)) continue;
        const int pos = j.posicao;
        if (pos < 0 || pos >= kNumPosicoes || (p >= 0 && pos != p)) continue;
        if (k.nposicao[pos] >= kLimiteComprador[pos]) continue;
        if (w.vendas[static_cast<size_t>(x.clube)] >= limitevendas) continue;
        if (!vendedorpode(x.clube, pos)) continue;
        const clube_& v = CL(x.clube);
        if (modo == 1) {
            const bool sul = sulbonus && v.reputacao >= RK;
            const int teto = A + (sul ? kBonusSul[RK] : kBonus1[RK] + extradiv);
            if (x.forca <= A - 10 || x.forca > teto) continue;
            // e.g. RK 3, A 60, strength 25 (more than 30 below A): maxrep = 3+1+2 = 6.
            const int maxrep = RK + 1 + (x.forca < A - 30 ? 2 : x.forca < A ? 1 : 0);
            if (v.reputacao < minrep1 || v.reputacao > maxrep) continue;
        } else {
            if (x.forca <= 0 || x.forca > A + kBonus2[RK]) continue;
            if (v.reputacao < 0 || v.reputacao > maxrep2) continue;
        }
        if (confederacao(v.pais) != querconf) continue;
        if (nacionalidade >= 0 && j.nacionalidade != nacionalidade) continue;

        // The marks come before the transfer so this seller's count and the candidate's
        // availability hold for the remaining attempts.
        x.disponivel = false;
        ++w.vendas[static_cast<size_t>(x.clube)];
        jogador_& m = J(x.jogador);
        // transferidojanela keeps him out of the surplus pass; contratadojanela, which is cleared
        // only after candidate collection, keeps him out of the next window's first pass.
        m.transferidojanela = 1;
        m.contratadojanela = 1;
        transferirJogador(x.jogador, K, u(m.passe));
        ++w.movidos;
        return true;
    }
    return false;
}

}  // namespace

int janelatransferencias() {
    const int ultimo = ultimoclubemercado();
    if (ultimo < 1) return 0;
    const size_t n = static_cast<size_t>(ultimo) + 1;
    Janela w;
    w.inicio = random(5);
    // transferidojanela is reset here, so it marks only this window's moves.
    for (const int32_t i : jogadoresativos()) J(i).transferidojanela = 0;

    // Averages; a club without players has none and takes no part.
    w.media.assign(n, -1);
    for (size_t k = 0; k < n; ++k) {
        const auto e = elenco(static_cast<int>(k));
        if (e.empty()) continue;
        int64_t soma = 0;
        for (const int32_t p : e) soma += J(p).forca;
        // The average is integer-truncated; a club with an empty squad keeps -1.
        w.media[k] = static_cast<int32_t>(soma / static_cast<int64_t>(e.size()));
    }

    // Candidates of the first pass.
    for (int k = 0; k <= ultimo; ++k) {
        if (!vendedorprimeiro(k) || w.media[static_cast<size_t>(k)] < 0) continue;
        const clube_& x = CL(k);
        const int media = w.media[static_cast<size_t>(k)];
        const int* id = ideal(reputacaoideal(k));
        int sobra = -1;
        for (int p = 0; p < kNumPosicoes && sobra < 0; ++p)
            if (x.nposicao[p] > id[p]) sobra = p;
        for (const int32_t q : elenco(k)) {
            const jogador_& j = J(q);
            if (j.contratadojanela || emprestado(j) || j.posicao < 0 || j.posicao >= kNumPosicoes) continue;
            // e.g. an average of 55 makes strengths of 65+ or 45- extreme.
            const bool extremo = j.forca >= media + 10 || j.forca <= media - 10;
            if (!(extremo || (!j.estrela && j.posicao == sobra) || j.avenda)) continue;
            // A qualifying star stays a candidate only when random(3) yields 1.
            if (j.estrela && random(3) != 1) continue;
            if (x.nposicao[j.posicao] < kPisoVendedor[j.posicao]) continue;
            w.candidatos.push_back({q, j.forca, k, random(5000), true});
        }
    }
    ordena(w);
    for (const int32_t i : jogadoresativos()) J(i).contratadojanela = 0;

    // Buyers, by renown.
    struct Comprador {
        int clube, reputacao, chave;
    };
    std::vector<Comprador> compradores;
    for (int k = 0; k <= ultimo; ++k)
        if (compradorjanela(k)) compradores.push_back({k, CL(k).reputacao, random(5000)});
    std::sort(compradores.begin(), compradores.end(), [](const Comprador& a, const Comprador& b) {
        if (a.reputacao != b.reputacao) return a.reputacao > b.reputacao;
        return a.chave > b.chave;
    });

    // First pass: four rounds of one attempt each.
    w.vendas.assign(n, 0);
    for (int rodada = 0; rodada < 4; ++rodada)
        for (const Comprador& b : compradores)
            if (CL(b.clube).njogadores < 25) tentacompra(w, b.clube, posicaonecessaria(b.clube), 1, false);

    // Surplus pass: the weakest players beyond the ideal squad.
    w.candidatos.clear();
    std::vector<Candidato> daposicao;
    for (int k = 0; k <= ultimo; ++k) {
        const clube_& x = CL(k);
        if (x.humano || confederacao(x.pais) >= 2) continue;
        const int* id = ideal(reputacaoideal(k));
        for (int p = 0; p < kNumPosicoes; ++p) {
            const int excesso = x.nposicao[p] - id[p];
            if (excesso <= 0) continue;
            daposicao.clear();
            for (const int32_t q : elenco(k)) {
                const jogador_& j = J(q);
                if (j.posicao == p && j.emprestimo < 2 && !j.transferidojanela)
                    daposicao.push_back({q, j.forca, k, random(500), true});
            }
            // Weakest first: the strongest stay.
            std::sort(daposicao.begin(), daposicao.end(), [](const Candidato& a, const Candidato& b) {
                if (a.forca != b.forca) return a.forca < b.forca;
                return a.chave < b.chave;
            });
            // e.g. 7 midfielders against an ideal of 5 offers the 2 weakest.
            const size_t leva = std::min(daposicao.size(), static_cast<size_t>(excesso));
            w.candidatos.insert(w.candidatos.end(), daposicao.begin(), daposicao.begin() + static_cast<long>(leva));
        }
    }
    ordena(w);
    // The sales limit restarts for the surplus pass.
    std::fill(w.vendas.begin(), w.vendas.end(), 0);
    for (const Comprador& b : compradores) {
        bool falhou = false;
        for (int t = 0; t < 4; ++t) {
            const int p = posicaonecessaria(b.clube);
            if (p < 0) continue;
            // The previous attempt's failure is passed on; it lets a confederation-0 buyer switch
            // to confederation 1.
            falhou = !tentacompra(w, b.clube, p, 2, falhou);
        }
    }
    contagemmercado().janela += w.movidos;
    return w.movidos;
}

}  // namespace q12
