/*
 * Runs each country's domestic cup: picks the entrants, draws the opening round, moves winners on
 * round by round and rewards the champion, and builds the bracket views. sorteiacopas fills the
 * opening round's fixtures from entrantescopa. avancacopa, run for the current stage
 * (estado.etapacopa), decides each tie with vencedor and writes the winners in pairs into the next
 * round's fixtures. Round 5 is the final, whose winner goes to campeao. A round's fixtures are
 * found with acharodada and sit in pairs, leg 1 then leg 2. The participa[kPartCopa] flag on each
 * club marks it as still in the cup, and every step reads or clears it.
 */
#include "competitions/copa.h"

#include <algorithm>

#include "club/financas.h"
#include "club/tecnicos.h"
#include "competitions/calendario.h"
#include "competitions/classificacao.h"
#include "competitions/recordes.h"
#include "data/aleatorio.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/pendentes.h"
#include "match/penaltis.h"

namespace q12 {

namespace {

bool clubevalido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }
clube_& CL(int c) { return carreira().clubes[static_cast<size_t>(c)]; }

bool paisvalido(int i) { return i >= 0 && static_cast<size_t>(i) < carreira().paises.size(); }

// Whether fixture k is a leg of country i's cup in round r.
bool pernadacopa(int k, int i, int r) {
    // Out-of-range indices return false, so callers walk a round's fixture block and stop at its
    // end without knowing its length.
    const auto& t = carreira().tabela;
    if (k < 0 || static_cast<size_t>(k) >= t.size()) return false;
    const jogo_& j = t[static_cast<size_t>(k)];
    return j.tipo == kCopa && j.competicao == i && j.rodada == r;
}

// Entrant list under construction: no club twice, never -1, at most `limite`.
struct Lista {
    std::vector<int32_t> v;
    size_t limite;
    bool cheia() const { return v.size() >= limite; }
    bool tem(int32_t c) const { return std::find(v.begin(), v.end(), c) != v.end(); }
    void poe(int32_t c) {
        // A full list, an invalid club or a duplicate is dropped silently, so the order of divisao
        // calls sets who gets the limited places.
        if (!cheia() && clubevalido(c) && !tem(c)) v.push_back(c);
    }
};

// Slot s (0-based) of division d (1-based) of a country, -1 outside.
int32_t vaga(const pais_& p, int d, int s) {
    // The count is clamped so a bad ndivisoes never indexes past the four divisions a country
    // holds.
    const int nd = std::clamp(p.ndivisoes, 0, 4);
    if (d < 1 || d > nd || s < 0 || s >= vagasdivisao()) return -1;
    return p.divisoes[d - 1][s];
}

// Division d's clubs in slot order: -1 any, 0 the computer's, 1 humans';
// those in `fora` are left out.
void divisao(Lista& l, const pais_& p, int d, int humano, const Lista* fora = nullptr) {
    for (int s = 0; s < vagasdivisao() && !l.cheia(); ++s) {
        const int32_t c = vaga(p, d, s);
        if (!clubevalido(c) || (fora && fora->tem(c))) continue;
        // With a filter of 0 or 1, a club passes only when its nonzero humano matches humano == 1.
        if (humano >= 0 && (CL(c).humano != 0) != (humano == 1)) continue;
        l.poe(c);
    }
}

// Both values stay within 0..100, and clubs at index nclubes or above get no change.
void confianca(int clube, int torcida, int diretoria) {
    if (!clubevalido(clube) || clube >= carreira().estado.nclubes) return;  // played countries only
    clube_& c = CL(clube);
    c.torcida = std::clamp(c.torcida + torcida, 0, 100);
    c.diretoria = std::clamp(c.diretoria + diretoria, 0, 100);
}

struct Variacao {
    int vencedor, perdedor;
};
// Indexed by round 1..5. For quarter-finals (round 3) the winner gets +7 fans and +4 board, and
// the loser gets -(2+3) = -5 fans and -2 board.
constexpr Variacao kVariacao[] = {{3, 7}, {5, 5}, {7, 2}, {10, 1}, {12, 1}};

// The club that goes through the tie whose leg 1 is fixture `perna1`. An
// empty place sends the other club through unplayed. `sorteia`: a level tie
// with no shoot-out stored gets the instant draw now (also one the day never
// played, which a valid day cannot leave), so the bracket never stalls;
// without it such a tie is still undecided (-1).
int vencedor(int perna1, bool sorteia) {
    auto& t = carreira().tabela;
    if (perna1 < 0 || static_cast<size_t>(perna1) + 1 >= t.size()) return -1;
    jogo_& j1 = t[static_cast<size_t>(perna1)];
    const jogo_& j2 = t[static_cast<size_t>(perna1) + 1];
    const bool x = clubevalido(j1.mandante), y = clubevalido(j1.visitante);
    // With one empty side the other club goes through; with both empty there is no winner.
    if (!x || !y) return x ? j1.mandante : y ? j1.visitante : -1;
    // When drawing is allowed and both legs are played, the decision is handed to
    // vencedorconfronto.
    if (sorteia && j1.jogado && j2.jogado) return vencedorconfronto(perna1, perna1 + 1);
    if (!sorteia && !(j1.jogado && j2.jogado)) return -1;
    // A result of 1 sends the leg-1 home club through, 3 means level on aggregate, and any other
    // value sends the leg-1 visitor.
    const int r = decide_confronto(j1.golsmandante, j1.golsvisitante, j2.golsmandante, j2.golsvisitante);
    if (r != 3) return r == 1 ? j1.mandante : j1.visitante;
    // Equal stored shoot-out scores count as no shoot-out. The drawn scores are written into leg
    // 1, so later calls, such as the bracket text and campeaocopa, read the same winner.
    if (j1.penmandante == j1.penvisitante) {
        if (!sorteia) return -1;
        const ResultadoPenaltis p = penaltis_instantaneos(ModeloPenaltis::confronto);
        j1.penmandante = p.gols[0];
        j1.penvisitante = p.gols[1];
    }
    return j1.penmandante > j1.penvisitante ? j1.mandante : j1.visitante;
}

// indicepais is an index into paises, and the titles record that entry's country code. The
// champion also gets the coach's cup count and 20 points, prizes, the top-scorer award and 10
// ranking points, while the runner-up gets 7 ranking points.
void campeao(int indicepais, int clube, int vice) {
    const int pais = carreira().paises[static_cast<size_t>(indicepais)].pais;
    registratitulo(kCopa, clube, pais, 1, -1);
    if (clubevalido(vice)) registratitulo(kCopa, vice, pais, 2, -1);
    auto& tecnicos = carreira().tecnicos;
    const int tec = CL(clube).tecnico;
    if (tec >= 0 && static_cast<size_t>(tec) < tecnicos.size()) {
        ++tecnicos[static_cast<size_t>(tec)].copa;
        pontostecnico(tec, 20);
    }
    pagapremioscopa(clube, vice);
    premiaartilheiro(kCopa, indicepais, -1);
    CL(clube).pontosranking[kCopa - 1] += 10;
    if (clubevalido(vice)) CL(vice).pontosranking[kCopa - 1] += 7;
}

}  // namespace

int tamanhocopa(int indicepais) {
    if (!paisvalido(indicepais)) return kCopaPequena;
    const int nd = carreira().paises[static_cast<size_t>(indicepais)].ndivisoes;
    // The big cup needs at least 2 divisions in formato 2, and 3 in the other formats.
    return nd >= (carreira().estado.formato == 2 ? 2 : 3) ? kCopaGrande : kCopaPequena;
}

// Places go first come, first served up to the cup's size, so the call order is the priority
// order.
std::vector<int32_t> entrantescopa(int indicepais) {
    if (!paisvalido(indicepais)) return {};
    const Carreira& c = carreira();
    const estado_& e = c.estado;
    const pais_& p = c.paises[static_cast<size_t>(indicepais)];
    const int n = vagasdivisao();
    const int nd = std::clamp(p.ndivisoes, 0, 4);
    Lista l{{}, static_cast<size_t>(tamanhocopa(indicepais))};
    l.v.reserve(l.limite);
    // Small cup: human clubs of every division come first, then computer clubs of division 1, then
    // those of division 2 unless formato is 2.
    if (l.limite == kCopaPequena) {
        for (int d = 1; d <= nd; ++d) divisao(l, p, d, 1);
        divisao(l, p, 1, 0);
        if (e.formato != 2) divisao(l, p, 2, 0);
    } else if (e.formato == 2) {
        // The main country leaves its first continental competition's clubs out.
        Lista fora{{}, 2 * kCopaGrande};
        // From season 2, Brazil as the career's country keeps out every division 1 or 2 club
        // already in its first continental competition.
        if (p.pais == kBrasil && e.pais == kBrasil && e.temporada >= 2)
            for (int d = 1; d <= 2; ++d)
                for (int s = 0; s < n; ++s) {
                    const int32_t k = vaga(p, d, s);
                    if (clubevalido(k) && CL(k).participa[kPartInter1]) fora.poe(k);
                }
        divisao(l, p, 1, -1, &fora);
        divisao(l, p, 2, 1, &fora);
        divisao(l, p, 2, 0, &fora);
    } else {
        // Divisions 1 and 2 enter whole, then human clubs of divisions 3 and 4, then computer
        // clubs of division 3.
        divisao(l, p, 1, -1);
        divisao(l, p, 2, -1);
        divisao(l, p, 3, 1);
        divisao(l, p, 4, 1);
        divisao(l, p, 3, 0);
        if (nd >= 4) {
            divisao(l, p, 4, 0);
        } else {
            // Without a fourth division, the country's clubs with division 0 among the first
            // nclubes fill the rest.
            const int nclubes = std::min<int>(e.nclubes, static_cast<int>(c.clubes.size()));
            for (int k = 0; k < nclubes && !l.cheia(); ++k)
                if (c.clubes[static_cast<size_t>(k)].pais == p.pais && c.clubes[static_cast<size_t>(k)].divisao == 0)
                    l.poe(k);
        }
    }
    return l.v;
}

void sorteiacopa(int indicepais) {
    if (!paisvalido(indicepais)) return;
    Carreira& c = carreira();
    const int pais = c.paises[static_cast<size_t>(indicepais)].pais;
    const int n = tamanhocopa(indicepais);
    // A big cup starts in round 1. A small one starts at round 2, the round of 16.
    const int rodada = n == kCopaGrande ? 1 : 2;
    const int inicio = acharodada(indicepais, kCopa, rodada);
    if (inicio < 0) return;  // no skeleton: the cup is not played
    for (int k = 0; k < std::min<int>(c.estado.nclubes, static_cast<int>(c.clubes.size())); ++k)
        if (c.clubes[static_cast<size_t>(k)].pais == pais) c.clubes[static_cast<size_t>(k)].participa[kPartCopa] = 0;
    const auto lista = entrantescopa(indicepais);
    std::array<int32_t, 16> A, B;
    A.fill(-1);
    B.fill(-1);
    // The first 16 entrants go to pot A and the rest to pot B. Slots left at -1 become walkovers.
    for (size_t k = 0; k < lista.size(); ++k) (k < 16 ? A[k] : B[k - 16]) = lista[k];
    auto embaralha = [](std::array<int32_t, 16>& pote) {
        // Each of the 16 positions is swapped with the one random(16) picks.
        for (size_t p = 0; p < 16; ++p) std::swap(pote[p], pote[static_cast<size_t>(random(16))]);
    };
    embaralha(A);
    if (n == kCopaGrande) embaralha(B);
    const int confrontos = n / 2;
    for (int k = 0; k < confrontos; ++k) {
        const int32_t casa = A[static_cast<size_t>(k)];
        // Big cup: A[k] hosts B[k]. Small cup: A[k] hosts A[k+8] over 8 ties.
        const int32_t fora = n == kCopaGrande ? B[static_cast<size_t>(k)] : A[static_cast<size_t>(k + 8)];
        const int f = inicio + 2 * k;
        // A fixture block shorter than the draw ends the draw there.
        if (!pernadacopa(f, indicepais, rodada) || !pernadacopa(f + 1, indicepais, rodada)) break;
        jogo_& j1 = c.tabela[static_cast<size_t>(f)];
        jogo_& j2 = c.tabela[static_cast<size_t>(f + 1)];
        // Leg 2 swaps the home side.
        j1.mandante = j2.visitante = casa;
        j1.visitante = j2.mandante = fora;
        for (int32_t x : {casa, fora})
            if (clubevalido(x)) CL(x).participa[kPartCopa] = 1;
    }
}

void sorteiacopas() {
    for (size_t i = 0; i < carreira().paises.size(); ++i) sorteiacopa(static_cast<int>(i));
}

// No shoot-out is drawn here, so an undecided tie reads as -1.
int vencedorcopa(int perna1) { return vencedor(perna1, false); }

void avancacopa(int indicepais) {
    if (!paisvalido(indicepais)) return;
    Carreira& c = carreira();
    // The round is the global cup stage, so every country's cup is on the same round.
    const int r = c.estado.etapacopa;
    const int inicio = acharodada(indicepais, kCopa, r);
    if (inicio < 0) return;
    std::array<int32_t, 16> vencedores;
    size_t nv = 0;
    for (int k = inicio; pernadacopa(k, indicepais, r) && pernadacopa(k + 1, indicepais, r) && nv < 16; k += 2) {
        const jogo_& j1 = c.tabela[static_cast<size_t>(k)];
        const int32_t x = j1.mandante, y = j1.visitante;
        // A tie is decided once: afterwards its loser (or, after the final,
        // both clubs) no longer has the still-in flag.
        const bool pendente = (!clubevalido(x) || CL(x).participa[kPartCopa]) &&
                              (!clubevalido(y) || CL(y).participa[kPartCopa]) && (clubevalido(x) || clubevalido(y));
        // The winner is computed even for decided ties, so the list for the next round is
        // complete. Leftover level ties get their shoot-out drawn here.
        const int w = vencedor(k, true);
        vencedores[nv++] = w;
        if (!pendente || w < 0) continue;
        const int perdedor = w == x ? y : x;
        const Variacao v = kVariacao[std::clamp(r, 1, 5) - 1];
        if (clubevalido(perdedor)) {
            CL(perdedor).participa[kPartCopa] = 0;
            // A loss in round 1 is recorded as campaign 0, and later losses as the round number.
            registracampanha(perdedor, r == 1 ? 0 : r, kCopa, -1);
            confianca(w, v.vencedor, v.vencedor - 3);
            confianca(perdedor, -(v.perdedor + 3), -v.perdedor);
        }
        // The final's winner also loses the flag, gets campaign 6 and is crowned.
        if (r == 5) {
            CL(w).participa[kPartCopa] = 0;
            registracampanha(w, 6, kCopa, -1);
            campeao(indicepais, w, perdedor);
        }
    }
    if (r >= 5) return;
    const int proxima = acharodada(indicepais, kCopa, r + 1);
    // Winners of ties 2t and 2t+1 meet, and the first of them is at home in leg 1.
    for (size_t t = 0; proxima >= 0 && 2 * t + 1 < nv; ++t) {
        const int f = proxima + 2 * static_cast<int>(t);
        if (!pernadacopa(f, indicepais, r + 1) || !pernadacopa(f + 1, indicepais, r + 1)) break;
        jogo_& j1 = c.tabela[static_cast<size_t>(f)];
        jogo_& j2 = c.tabela[static_cast<size_t>(f + 1)];
        j1.mandante = j2.visitante = vencedores[2 * t];
        j1.visitante = j2.mandante = vencedores[2 * t + 1];
    }
}

void avancacopas() {
    for (size_t i = 0; i < carreira().paises.size(); ++i) avancacopa(static_cast<int>(i));
}

void pagapremioscopa(int campeao, int vice) {
    premiocopa(campeao, 1);
    if (vice >= 0) premiocopa(vice, 2);
}

// Example: leg 1 2x1, leg 2 won 1x0 by its home club, reads "2x1-0x1". Shoot-out scores are
// appended only when one is nonzero.
std::string textoconfronto(const jogo_& j1, const jogo_& j2) {
    if (!j1.jogado) return "";
    std::string s = std::to_string(j1.golsmandante) + "x" + std::to_string(j1.golsvisitante);
    if (!j2.jogado) return s;
    // Leg 2 reads from the leg-1 home club's side too.
    s += "-" + std::to_string(j2.golsvisitante) + "x" + std::to_string(j2.golsmandante);
    if (j1.penmandante || j1.penvisitante)
        s += ";P:" + std::to_string(j1.penmandante) + "x" + std::to_string(j1.penvisitante);
    return s;
}

// Positions 0..15 hold round 1, 16..23 the round of 16, 24..27 the quarter-finals, 28..29 the
// semi-finals and 30 the final.
std::array<PosicaoCopa, 31> chaveamentocopa(int indicepais) {
    std::array<PosicaoCopa, 31> r{};
    if (!paisvalido(indicepais)) return r;
    const auto& t = carreira().tabela;
    const bool grande = tamanhocopa(indicepais) == kCopaGrande;
    // A small cup has no round 1, so its first fixtures fill from position 16.
    size_t pos = grande ? 0 : 16;
    for (int rodada = grande ? 1 : 2; rodada <= 5; ++rodada) {
        const int inicio = acharodada(indicepais, kCopa, rodada);
        for (int k = inicio; inicio >= 0 && pernadacopa(k, indicepais, rodada) && pernadacopa(k + 1, indicepais, rodada) &&
                             pos < r.size();
             k += 2, ++pos) {
            const jogo_& j1 = t[static_cast<size_t>(k)];
            PosicaoCopa& p = r[pos];
            p.clube1 = j1.mandante;
            p.clube2 = j1.visitante;
            p.perna1 = k;
            p.rodada = rodada;
            if (clubevalido(j1.mandante) && clubevalido(j1.visitante))
                p.resultado = textoconfronto(j1, t[static_cast<size_t>(k) + 1]);
        }
    }
    if (!grande)
        // The sixteen entrants, two per tie of their first round.
        for (size_t k = 0; k < 8; ++k) {
            // In a small cup, positions 0..15 hold the entrants one per entry (clube1 only), in
            // the order of their round-of-16 ties.
            r[2 * k].clube1 = r[16 + k].clube1;
            r[2 * k + 1].clube1 = r[16 + k].clube2;
        }
    return r;
}

int campeaocopa(int indicepais) {
    const int f = acharodada(indicepais, kCopa, 5);
    if (!pernadacopa(f, indicepais, 5) || !pernadacopa(f + 1, indicepais, 5)) return -1;
    const jogo_& j1 = carreira().tabela[static_cast<size_t>(f)];
    const bool x = clubevalido(j1.mandante), y = clubevalido(j1.visitante);
    // A walkover final has a champion only once the final's days are over.
    if (x != y && carreira().estado.etapacopa <= 5) return -1;
    return vencedorcopa(f);
}

const char* nomefasecopa(int rodada) {
    switch (rodada) {
        case 1: return "1ª fase";
        case 2: return "Oitavas de final";
        case 3: return "Quartas de final";
        case 4: return "Semifinal";
        case 5: return "Final";
        default: return "";
    }
}

}  // namespace q12
