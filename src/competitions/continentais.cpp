/*
 * Picks, schedules and settles the continental club competitions of the South and Europe regions,
 * the Recopa and the Club World Cup. At a new season, continentaisnovatemporada takes each
 * country's row of up to ten qualified clubs. Those rows come from the copy saved by
 * guardaclassificacaocontinental, else from league order and cup winner, else from club levels. A
 * Compositor fills each competition's 32 places without picking a club twice; eight groups of four
 * are then drawn and fixtures built. After each match day, progressointer decides two-legged ties,
 * starts the knockout when the groups end, and awards titles, prizes, ranking and coach points at
 * the finals. The shared state is the fixture table, the clubs' participa flags and group numbers,
 * the jogosmundial records and the saved rows, which are read once and then cleared.
 */
#include "competitions/continentais.h"

#include <algorithm>
#include <utility>

#include "club/financas.h"
#include "club/tecnicos.h"
#include "competitions/copa.h"
#include "competitions/recordes.h"
#include "competitions/registro.h"
#include "data/aleatorio.h"
#include "data/ajudantes.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/pendentes.h"
#include "match/decisoes.h"
#include "match/penaltis.h"

namespace q12 {

namespace {

// Short accessors over the global career. CL does no bounds check, so every caller here tests
// clubevalido first or works on clubs already checked.
Carreira& C() { return carreira(); }
bool clubevalido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }
clube_& CL(int c) { return carreira().clubes[static_cast<size_t>(c)]; }
// Clubs of the played countries come first in the club table.
bool depaisjogado(int c) { return clubevalido(c) && c < carreira().estado.nclubes; }
bool humano(int c) { return clubevalido(c) && CL(c).humano; }

// Row indices in the lists.
enum Sul : int { kBra = 0, kArg, kUru, kPar, kChi, kClm, kMex, kEqu, kPer, kBol, kVen };
// Positions in kListaEuropa, 28 rows in all, which is why the European compositor is
// Compositor<28>.
enum Eur : int {
    kIng = 0, kEsp, kIta, kAle, kFra, kHol, kPor, kRus, kUcr, kGre, kRom, kEsc, kBel, kTch,
    kTur, kAus, kCro, kBul, kHun, kSer, kSue, kPol, kSui, kGeo, kNor, kBos, kDin, kChp
};

// A place to fill: a row of a country list and an entry in it. Row -1 is the holder's place, with
// entry 0; row -2 marks a place chosen by chance.
struct Vaga {
    int linha;
    int entrada;  // 1-based
};

// Rows kept at the season end before promotion rewrites the tables.
struct Guardado {
    // Set by guardaclassificacaocontinental; linhascontinentais reads the rows once and then
    // clears them.
    bool valido = false;
    std::vector<std::pair<int, LinhaContinental>> linhas;  // country code, row
};
// One instance shared by the saving call at the season end and the reading call at the new season.
Guardado& guardado() {
    static Guardado g;
    return g;
}

// Club in place 1 of that competition's record for the season, or -1 when there is no record or
// its club index is outside the club table.
int32_t campeaoanterior(int tipo, int pais, int temporada) {
    const historico_* h = titulode(achacompeticao(tipo, pais), temporada, 1);
    return h && clubevalido(h->clube) ? h->clube : -1;
}

int32_t vencedorcopapais(int pais, int temporada) {
    // A country with no cup competition (comp <= 0) has no cup winner, so its row follows league
    // order only.
    const int comp = achacompeticao(kCopa, pais);
    if (comp <= 0) return -1;
    const historico_* h = titulode(comp, temporada, 1);
    return h && clubevalido(h->clube) ? h->clube : -1;
}

// Row of a played country from its league order (column 0 of classificacao) and the cup winner of
// the given season.
LinhaContinental linhajogada(int indice, int temporada) {
    const pais_& p = C().paises[static_cast<size_t>(indice)];
    return linhaclassificacao(p.pais, p.classificacao[0], vencedorcopapais(p.pais, temporada));
}

// Fills places in order, never twice the same club: a place whose entry is
// empty (or taken) takes the next entry of its row, then the next
// countries' entries in list order.
template <size_t N>
class Compositor {
public:
    explicit Compositor(const std::array<LinhaContinental, N>& linhas) : linhas_(linhas) {}
    // Negative values are ignored, so a missing holder (-1) can be passed straight in.
    void usa(int32_t c) {
        if (c >= 0) usados_.push_back(c);
    }
    // Linear search. The list holds at most the 64 places of two competitions plus a holder.
    bool usado(int32_t c) const { return std::find(usados_.begin(), usados_.end(), c) != usados_.end(); }
    // A place with row -1 (the holder's) or -2 is filled by the caller.
    int32_t toma(Vaga v) {
        // Places with a negative row are left at -1 here; compoesul writes the holder in
        // afterwards.
        if (v.linha < 0) return -1;
        // Example with N = 11, row 9, entry 2: entries 2..10 of row 9, then all of row 10, then
        // rows 0..8 from entry 1. The result is -1 only when every valid club in every row is
        // already used.
        for (size_t k = 0; k < N; ++k) {
            const size_t l = (static_cast<size_t>(v.linha) + k) % N;
            for (int e = k == 0 ? v.entrada : 1; e <= 10; ++e) {
                const int32_t c = linhas_[l][static_cast<size_t>(e - 1)];
                if (clubevalido(c) && !usado(c)) {
                    usa(c);
                    return c;
                }
            }
        }
        return -1;
    }
    const LinhaContinental& linha(int l) const { return linhas_[static_cast<size_t>(l)]; }

private:
    // Only a reference is kept, so the rows passed in must outlive the compositor. Both callers
    // build it from arrays that live through the whole function.
    const std::array<LinhaContinental, N>& linhas_;
    std::vector<int32_t> usados_;
};

template <size_t N, size_t M>
bool preenche(Compositor<N>& comp, const std::array<Vaga, M>& vagas, int32_t* destino) {
    // Fills M places in order; the result is false as soon as any place stays -1, though all
    // places are still tried.
    bool ok = true;
    for (size_t k = 0; k < M; ++k) {
        destino[k] = comp.toma(vagas[k]);
        ok = ok && destino[k] >= 0;
    }
    return ok;
}

// One of several countries' champions: the first whose champion a human
// manages, else random choices while the chosen one has no club (50 tries).
template <size_t N>
Vaga umdentre(const Compositor<28>& comp, const std::array<int, N>& linhas) {
    // A country whose champion is human-managed is chosen without any draw, the first such row in
    // list order.
    for (int l : linhas)
        if (humano(comp.linha(l)[0])) return {l, 1};
    int l = linhas[static_cast<size_t>(random(static_cast<int>(N)))];
    // If all 50 draws hit rows with no valid champion, the last row drawn is still returned, and
    // toma then moves on to its later entries and the next rows.
    for (int t = 0; t < 50 && !clubevalido(comp.linha(l)[0]); ++t) l = linhas[static_cast<size_t>(random(static_cast<int>(N)))];
    return {l, 1};
}

// Supporters' and board confidence when a tie is decided.
void confianca(int clube, int torcida, int diretoria) {
    // Only clubs of played countries carry these values. Both are clamped to 0..100: supporters at
    // 98 given +5 end at 100.
    if (!depaisjogado(clube)) return;
    clube_& c = CL(clube);
    c.torcida = std::clamp(c.torcida + torcida, 0, 100);
    c.diretoria = std::clamp(c.diretoria + diretoria, 0, 100);
}

// Regions map to the country codes under which continental titles are recorded.
int regiaopais(int regiao) { return regiao == kRegiaoSul ? kPaisSul : kPaisEuropa; }
int partslot(int tipo) { return tipo == kInter1 ? kPartInter1 : kPartInter2; }

// Campaign stages are recorded only for clubs of played countries.
void campanha(int clube, int etapa, int tipo) {
    if (depaisjogado(clube)) registracampanha(clube, etapa, tipo, -1);
}

// Both k and k + 1 must be in the table, since a tie's second leg always follows its first.
bool legvalida(int k) { return k >= 0 && static_cast<size_t>(k) + 1 < carreira().tabela.size(); }

void finalvencida(int tipo, int regiao, int campeao, int vice) {
    // Each call records a title, so the caller guarantees it runs once per final; avancarodada
    // calls it only while the tie is still pending.
    const int pais = regiaopais(regiao);
    registratitulo(tipo, campeao, pais, 1, -1);
    registratitulo(tipo, vice, pais, 2, -1);
    premiaartilheiro(tipo, pais, -1);
    campanha(campeao, 8, tipo);
    // The runner-up's flag was already cleared as the loser in avancarodada; this clears the
    // champion's, ending the competition for both.
    CL(campeao).participa[static_cast<size_t>(partslot(tipo))] = 0;
    auto& tecnicos = C().tecnicos;
    const int tec = CL(campeao).tecnico;
    if (tec >= 0 && static_cast<size_t>(tec) < tecnicos.size()) {
        // The coach's count of wins goes to lib for the first competition and to sul for the
        // second, with 30 or 25 coach points.
        ++(tipo == kInter1 ? tecnicos[static_cast<size_t>(tec)].lib : tecnicos[static_cast<size_t>(tec)].sul);
        pontostecnico(tec, tipo == kInter1 ? 30 : 25);
    }
    if (tipo == kInter1) {
        const bool europeu = regiao == kRegiaoEuropa;
        premiointer1(campeao, 1, europeu);
        if (clubevalido(vice)) premiointer1(vice, 2, europeu);
        CL(campeao).pontosranking[kInter1 - 1] += 20;
        if (clubevalido(vice)) CL(vice).pontosranking[kInter1 - 1] += 15;
    } else {
        premiointer2(campeao, 1);
        if (clubevalido(vice)) premiointer2(vice, 2);
        CL(campeao).pontosranking[kInter2 - 1] += 12;
        if (clubevalido(vice)) CL(vice).pontosranking[kInter2 - 1] += 10;
    }
}

// Decides the ties of one round whose legs are both played, once, and fills
// the next round.
void avancarodada(int tipo, int regiao, int rodada) {
    auto& t = C().tabela;
    const int inicio = acharodada(regiao, tipo, rodada);
    if (inicio < 0) return;
    // Round 1, the first phase of the South second competition, has 16 ties. Rounds 4..7 have 8 >>
    // (rodada - 4): 8, 4, 2 and 1.
    const int n = rodada == 1 ? 16 : 8 >> (rodada - 4);
    const int slot = partslot(tipo);
    // Round 1 feeds round 4, each other round feeds the next, and the final (7) feeds none.
    const int proxima = rodada == 7 ? -1 : acharodada(regiao, tipo, rodada == 1 ? 4 : rodada + 1);
    for (int k = 0; k < n; ++k) {
        const int f = inicio + 2 * k;
        if (!legvalida(f)) return;
        // Copied because the later writes into t go to other rows of the same vector.
        const jogo_ j1 = t[static_cast<size_t>(f)];
        const jogo_& j2 = t[static_cast<size_t>(f) + 1];
        // Skips ties not yet filled by the previous round (club -1) and ties not laid out where
        // expected.
        if (j1.tipo != tipo || j1.rodada != rodada || !clubevalido(j1.mandante) || !clubevalido(j1.visitante)) continue;
        if (!j1.jogado || !j2.jogado) continue;
        const int w = vencedorconfronto(f, f + 1);
        if (w < 0) continue;
        const int l = w == j1.mandante ? j1.visitante : j1.mandante;
        // Both clubs still flagged means this tie's consequences have not been applied yet.
        // Clearing the loser's flag makes later calls skip them, so the function can run every
        // day.
        const bool pendente = CL(w).participa[static_cast<size_t>(slot)] && CL(l).participa[static_cast<size_t>(slot)];
        if (pendente) {
            CL(l).participa[static_cast<size_t>(slot)] = 0;
            campanha(l, rodada, tipo);
            if (tipo == kInter1 && rodada >= 4) {
                // Round of 16 .. final: winner's and loser's values.
                static constexpr int kW[] = {5, 7, 10, 12}, kL[] = {7, 5, 2, 1};
                // Example, round 5: the winner gets +7 supporters and +4 board, the loser -8 and
                // -5.
                const int v = kW[rodada - 4], p = kL[rodada - 4];
                confianca(w, v, v - 3);
                confianca(l, -(p + 3), -p);
            }
            if (rodada == 7) finalvencida(tipo, regiao, w, l);
        }
        // The winner is written into the next round on every call; writing the same club again
        // changes nothing.
        if (proxima >= 0) {
            // Ties k and k + 1 feed next tie k / 2. An even k hosts the first leg there. For k =
            // 5: next tie 2, away in the first leg and home in the second.
            const int g = proxima + 2 * (k / 2);
            if (!legvalida(g)) continue;
            jogo_& p1 = t[static_cast<size_t>(g)];
            jogo_& p2 = t[static_cast<size_t>(g) + 1];
            if (k % 2 == 0) p1.mandante = p2.visitante = w;
            else p1.visitante = p2.mandante = w;
        }
    }
}

// Round-of-16 pairings: (runner-up of group, winner of group), 1-based.
constexpr std::array<std::pair<int, int>, 8> kOitavas = {{{5, 1}, {1, 5}, {6, 2}, {2, 6}, {7, 3}, {3, 7}, {8, 4}, {4, 8}}};

void iniciamatamata(int tipo, int regiao) {
    auto& t = C().tabela;
    const int inicio = acharodada(regiao, tipo, 4);
    // Runs once: a club already set as host of the first round-of-16 leg means the knockout was
    // built.
    if (!legvalida(inicio) || t[static_cast<size_t>(inicio)].mandante >= 0) return;
    const auto grupos = gruposcontinentais(tipo, regiao);
    if (grupos.size() != 8) return;
    std::array<std::array<int32_t, 4>, 8> ordem{};
    const int slot = partslot(tipo);
    for (size_t g = 0; g < 8; ++g) {
        ordem[g] = grupos[g];
        // Orders members by their group place in posicao[tipo]. Invalid members sort last with 99.
        // std::sort is not stable, so members with equal places may come in either order.
        std::sort(ordem[g].begin(), ordem[g].end(), [tipo](int32_t a, int32_t b) {
            const int pa = clubevalido(a) ? CL(a).contadores[kPosicao][tipo] : 99;
            const int pb = clubevalido(b) ? CL(b).contadores[kPosicao][tipo] : 99;
            return pa < pb;
        });
        // Third and fourth places leave the competition with campaign stage 3.
        for (size_t m = 2; m < 4; ++m) {
            const int32_t c = ordem[g][m];
            if (!clubevalido(c)) continue;
            CL(c).participa[static_cast<size_t>(slot)] = 0;
            campanha(c, 3, tipo);
        }
    }
    for (size_t k = 0; k < 8; ++k) {
        const int f = inicio + 2 * static_cast<int>(k);
        if (!legvalida(f)) return;
        jogo_& p1 = t[static_cast<size_t>(f)];
        jogo_& p2 = t[static_cast<size_t>(f) + 1];
        // The runner-up hosts the first leg, and the group winner hosts the second.
        p1.mandante = p2.visitante = ordem[static_cast<size_t>(kOitavas[k].first - 1)][1];
        p1.visitante = p2.mandante = ordem[static_cast<size_t>(kOitavas[k].second - 1)][0];
    }
}

bool gruposencerrados(int tipo, int regiao) {
    for (const jogo_& j : C().tabela)
        if (j.tipo == tipo && j.competicao == regiao && j.rodada <= 3 && !j.jogado && clubevalido(j.mandante)) return false;
    return true;
}

// --- The Recopa -----------------------------------------------------------

void encerrarecopa() {
    // Acts only when rodadarecopaatual returns -1, and then for both regions.
    if (rodadarecopaatual() != -1) return;
    const int temporada = C().estado.temporada;
    for (int regiao : {kRecopaEuropa, kRecopaSul}) {
        const int pais = regiao == kRecopaSul ? kPaisSul : kPaisEuropa;
        const int f = acharodada(regiao, kRecopa, 1), g = acharodada(regiao, kRecopa, 2);
        if (f < 0 || g < 0) continue;
        const jogo_ j1 = C().tabela[static_cast<size_t>(f)];
        if (!clubevalido(j1.mandante) || !clubevalido(j1.visitante)) continue;
        // The title record makes the settlement one-shot: once it exists, later calls skip the
        // region.
        if (titulode(achacompeticao(kRecopa, pais), temporada, 1)) continue;  // already decided
        const int w = vencedorconfronto(f, g);
        if (w < 0) continue;
        const int l = w == j1.mandante ? j1.visitante : j1.mandante;
        const int tec = CL(w).tecnico;
        if (tec >= 0 && static_cast<size_t>(tec) < C().tecnicos.size()) pontostecnico(tec, 20);
        registratitulo(kRecopa, w, pais, 1, -1);
        registratitulo(kRecopa, l, pais, 2, -1);
        premiaartilheiro(kRecopa, pais, -1);
        campanha(w, 1, kRecopa);
        campanha(l, 2, kRecopa);
        // Ranking points go only to the winner, while both finalists are paid a prize.
        CL(w).pontosranking[kRecopa - 1] += 10;
        premiorecopa(w, 1);
        premiorecopa(l, 2);
    }
}

// --- The Club World Cup ---------------------------------------------------

int32_t primeirodopais(int pais) {
    // Played countries use this season's league order and cup winner. Other countries are ranked
    // from club levels with a random draw, so repeated calls may differ.
    const int i = indicepais(pais);
    const LinhaContinental l = i >= 0 ? linhajogada(i, C().estado.temporada) : linhapaisnaojogado(pais);
    return l[0];
}

// A country chosen by r against its bands, then the fallbacks in order.
int32_t representante(int r, std::initializer_list<std::pair<int, int>> faixas, std::initializer_list<int> reservas) {
    int32_t c = -1;
    for (auto [ate, pais] : faixas)
        if (r <= ate) {
            if (pais >= 0) c = primeirodopais(pais);
            break;
        }
    for (auto it = reservas.begin(); c < 0 && it != reservas.end(); ++it) c = primeirodopais(*it);
    return c;
}

void jogomundial(int registro, int rodada) {
    // Round rodada is played on the competition's rodada-th date; with fewer dates no fixture is
    // added.
    const auto datas = datasdotipo(kMundial);
    if (static_cast<int>(datas.size()) < rodada) return;
    const jogomundial_& m = C().jogosmundial[static_cast<size_t>(registro)];
    // Key registro + 1 links the fixture back to its record, which resultadomundial looks up.
    adicionajogo(m.clube1, m.clube2, rodada, datas[static_cast<size_t>(rodada - 1)], registro + 1, 1, 0, kMundial);
}

// Result of record r from its fixture once played; the winner is kept.
void resultadomundial(int r) {
    jogomundial_& m = C().jogosmundial[static_cast<size_t>(r)];
    // A record with a winner is settled and never read again, so each result is taken once.
    if (m.vencedor >= 0 || !clubevalido(m.clube1) || !clubevalido(m.clube2)) return;
    for (jogo_& j : C().tabela) {
        if (j.tipo != kMundial || j.chave != r + 1 || !j.jogado) continue;
        m.gols1 = j.golsmandante;
        m.gols2 = j.golsvisitante;
        // A draw whose penalty counts are still level gets an instant shootout, written into the
        // fixture so its display shows the same outcome.
        if (m.gols1 == m.gols2 && j.penmandante == j.penvisitante) {
            const ResultadoPenaltis p = penaltis_instantaneos(ModeloPenaltis::mundial);
            j.penmandante = p.gols[0];
            j.penvisitante = p.gols[1];
        }
        const bool um = m.gols1 != m.gols2 ? m.gols1 > m.gols2 : j.penmandante > j.penvisitante;
        m.vencedor = um ? m.clube1 : m.clube2;
        return;
    }
}

int32_t perdedormundial(const jogomundial_& m) { return m.vencedor == m.clube1 ? m.clube2 : m.clube1; }

void passomundial() {
    Carreira& c = C();
    auto& J = c.jogosmundial;
    // Records 0 and 1 are the quarter-finals, 2 and 3 the semi-finals and 4 the final. Record 5 is
    // the match between the semi-final losers.
    for (int r = 0; r < 6; ++r) resultadomundial(r);
    // Semi-finals once both quarter-finals are decided.
    if (J[0].vencedor >= 0 && J[1].vencedor >= 0 && J[2].clube2 < 0) {
        for (int q = 0; q < 2; ++q) {
            const int32_t l = perdedormundial(J[static_cast<size_t>(q)]);
            CL(l).participa[kPartMundial] = 0;
            campanha(l, 10, kMundial);
            J[static_cast<size_t>(2 + q)].clube2 = J[static_cast<size_t>(q)].vencedor;
            jogomundial(2 + q, 2);
        }
    }
    // Final and third-place match are set once, when both semi-finals have winners.
    if (J[2].vencedor >= 0 && J[3].vencedor >= 0 && J[4].clube1 < 0) {
        J[4].clube1 = J[2].vencedor;
        J[4].clube2 = J[3].vencedor;
        J[5].clube1 = perdedormundial(J[2]);
        J[5].clube2 = perdedormundial(J[3]);
        jogomundial(4, 3);
        jogomundial(5, 3);
    }
    if (J[4].vencedor < 0 || J[5].vencedor < 0) return;
    const int temporada = c.estado.temporada;
    // The title record of competition 0 makes the awards below one-shot.
    if (titulode(achacompeticao(kMundial, 0), temporada, 1)) return;  // awarded once
    const int32_t campeao = J[4].vencedor, vice = perdedormundial(J[4]);
    const int32_t terceiro = J[5].vencedor, quarto = perdedormundial(J[5]);
    const int32_t lugares[4] = {campeao, vice, terceiro, quarto};
    for (int k = 0; k < 4; ++k) {
        campanha(lugares[k], k + 1, kMundial);
        // Places 1..4 are recorded under each club's own country code, not a region's.
        registratitulo(kMundial, lugares[k], CL(lugares[k]).pais, k + 1, -1);
        CL(lugares[k]).participa[kPartMundial] = 0;
    }
    premiaartilheiro(kMundial, 0, -1);
    const int tec = CL(campeao).tecnico;
    if (tec >= 0 && static_cast<size_t>(tec) < c.tecnicos.size()) {
        ++c.tecnicos[static_cast<size_t>(tec)].mundial;
        pontostecnico(tec, 50);
    }
    CL(campeao).pontosranking[kMundial - 1] += 30;
    CL(vice).pontosranking[kMundial - 1] += 15;
    CL(quarto).pontosranking[kMundial - 1] += 10;
    premiomundial(campeao, 1);
    premiomundial(vice, 2);
}

void limpaflags() {
    // Clears every club's group numbers and continental participation. Stage, turn and game
    // counters return to 1.
    for (clube_& cl : C().clubes) {
        cl.grupolib = cl.gruposul = 0;
        cl.participa[kPartInter1] = cl.participa[kPartInter2] = cl.participa[kPartMundial] = 0;
    }
    estado_& e = C().estado;
    e.etapainter1 = e.turnointer1 = e.jogointer1 = 1;
    e.etapainter2 = e.turnointer2 = e.jogointer2 = 1;
    e.etapamundial = 1;
}

void removejogos(int tipo, int regiao) {
    auto& t = C().tabela;
    // Removes every fixture of that competition and region with erase-remove, keeping the others
    // in order.
    t.erase(std::remove_if(t.begin(), t.end(), [&](const jogo_& j) { return j.tipo == tipo && j.competicao == regiao; }),
            t.end());
}

const char* nomecompeticao(int tipo, int regiao) {
    // Name used in the cancellation message when a competition cannot be filled.
    if (tipo == kInter1) return regiao == kRegiaoSul ? "Taça Libertadores" : "Liga dos Campeões";
    return regiao == kRegiaoSul ? "Copa Sul-Americana" : "Liga Europa da UEFA";
}

}  // namespace

int vagascontinentais(int pais, int tipo, int confederacao) {
    // Countries missing from a table get 0 places.
    auto busca = [pais](std::initializer_list<std::pair<int, int>> t) {
        for (auto [p, v] : t)
            if (p == pais) return v;
        return 0;
    };
    const auto& S = kListaSul;
    const auto& E = kListaEuropa;
    // In confederation 1 both competition types use the same table: kArg gets 4, kBol 2.
    if (confederacao == 1 && (tipo == kInter1 || tipo == kInter2))
        return busca({{S[kArg], 4}, {S[kBra], 4}, {S[kBol], 2}, {S[kPer], 2}, {S[kVen], 2}, {S[kChi], 3},
                      {S[kClm], 3}, {S[kEqu], 3}, {S[kMex], 3}, {S[kPar], 3}, {S[kUru], 3}});
    // Any confederation other than 0 or 1 gets no places.
    if (confederacao != 0) return 0;
    if (tipo == kInter1)
        return busca({{E[kEsp], 4}, {E[kIng], 4}, {E[kIta], 4}, {E[kAle], 3}, {E[kFra], 3}, {E[kHol], 2},
                      {E[kPor], 2}, {E[kBel], 1}, {E[kEsc], 1}, {E[kGre], 1}, {E[kTch], 1}, {E[kRom], 1},
                      {E[kRus], 1}, {E[kTur], 1}, {E[kUcr], 1}});
    if (tipo == kInter2)
        return busca({{E[kAle], 3}, {E[kEsp], 3}, {E[kFra], 3}, {E[kIng], 3}, {E[kIta], 3}, {E[kHol], 2},
                      {E[kPor], 2}, {E[kRus], 2}, {E[kTur], 2}, {E[kBel], 1}, {E[kBos], 1}, {E[kEsc], 1},
                      {E[kGeo], 1}, {E[kGre], 1}, {E[kNor], 1}, {E[kPol], 1}, {E[kRom], 1}, {E[kSui], 1},
                      {E[kUcr], 1}});
    return 0;
}

LinhaContinental linhaclassificacao(int pais, const int32_t* ordem, int campeaocopa) {
    LinhaContinental l;
    l.fill(-1);
    int conf = confederacao(pais);
    // Confederations other than 0 and 1 pass -1, which gives 0 places and so leaves the rule off.
    const int vagas = vagascontinentais(pais, kInter1, conf == 1 ? 1 : conf == 0 ? 0 : -1);
    // The cup winner is moved up only with a valid winner, confederation 0 or 1, and more than one
    // first-competition place.
    const bool regra = clubevalido(campeaocopa) && (conf == 0 || conf == 1) && vagas > 1;
    if (!regra) {
        // Without the rule, the first ten league entries are copied and invalid ones become -1.
        // ordem must hold at least ten entries.
        for (size_t k = 0; k < 10; ++k) l[k] = clubevalido(ordem[k]) ? ordem[k] : -1;
        return l;
    }
    size_t n = 0;
    // The best-placed club other than the cup winner, then the cup winner,
    // then the rest; nine entries of the order are looked at.
    int primeiro = -1;
    // Example: order A, B, C, D with cup winner C gives row A, C, B, D. With A as cup winner it
    // gives B, A, C, D. A cup winner outside the top nine still enters second.
    for (int k = 0; k < 9; ++k)
        if (clubevalido(ordem[k]) && ordem[k] != campeaocopa) {
            primeiro = ordem[k];
            break;
        }
    if (primeiro >= 0) l[n++] = primeiro;
    l[n++] = campeaocopa;
    for (int k = 0; k < 9 && n < 10; ++k)
        if (clubevalido(ordem[k]) && ordem[k] != campeaocopa && ordem[k] != primeiro) l[n++] = ordem[k];
    return l;
}

LinhaContinental linhapaisnaojogado(int pais) {
    LinhaContinental l;
    l.fill(-1);
    const Carreira& c = C();
    // Only clubs in the first nclubes + nextras entries are considered, and at most 64 of them.
    const int ate = std::min<int>(c.estado.nclubes + c.estado.nextras, static_cast<int>(c.clubes.size()));
    struct Chave {
        int32_t clube, chave, sorteio;
    };
    std::array<Chave, 64> v;
    size_t n = 0;
    for (int i = 0; i < ate && n < v.size(); ++i) {
        const clube_& cl = c.clubes[static_cast<size_t>(i)];
        if (cl.pais != pais) continue;
        const int nivel = cl.nivel;
        // Key from level: 20 and above gives 20, 18-19 gives 18, 16-17 gives 17, and lower levels
        // keep their own value.
        int chave = nivel >= 20 ? 20 : nivel >= 18 ? 18 : nivel >= 16 ? 17 : nivel;
        // From season 2, a club of level 16 or more has one chance in 12 to lose a key step. Level
        // 19 goes from 18 to 16, level 17 from 17 to 16.
        if (c.estado.temporada >= 2 && nivel >= 16 && random(12) == 0) chave -= nivel >= 18 ? 2 : 1;
        v[n++] = {i, chave, random(100)};
    }
    std::sort(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n), [](const Chave& a, const Chave& b) {
        // Higher key first, then a higher random draw, then the lower club index, so the order is
        // total.
        return a.chave != b.chave ? a.chave > b.chave : a.sorteio != b.sorteio ? a.sorteio > b.sorteio : a.clube < b.clube;
    });
    for (size_t k = 0; k < std::min<size_t>(n, 10); ++k) l[k] = v[k].clube;
    return l;
}

// Uses the current season's cup winners and must run before promotion rewrites the league tables.
void guardaclassificacaocontinental() {
    Guardado& g = guardado();
    g.linhas.clear();
    const Carreira& c = C();
    for (size_t i = 0; i < c.paises.size(); ++i)
        g.linhas.emplace_back(c.paises[i].pais, linhajogada(static_cast<int>(i), c.estado.temporada));
    g.valido = true;
}

LinhasContinentais linhascontinentais() {
    LinhasContinentais r;
    Guardado& g = guardado();
    // Saved rows win. Otherwise a played country is recomputed with the previous season's cup
    // winner, which, after the season has advanced, is the season just finished.
    auto linha = [&](int pais) {
        if (g.valido)
            for (const auto& [p, l] : g.linhas)
                if (p == pais) return l;
        const int i = indicepais(pais);
        if (i >= 0) return linhajogada(i, C().estado.temporada - 1);
        return linhapaisnaojogado(pais);
    };
    for (size_t k = 0; k < kListaSul.size(); ++k) r.sul[k] = linha(kListaSul[k]);
    for (size_t k = 0; k < kListaEuropa.size(); ++k) r.europa[k] = linha(kListaEuropa[k]);
    // Cleared so the saved rows are used by one draw only; a later call recomputes.
    g.valido = false;
    g.linhas.clear();
    return r;
}

namespace {

// A competition's places in draw order: 8 seeds, then 24 others.
struct ListaVagas {
    // Places 0..7 are the seeds and 8..31 the others. Every list built below has exactly 32
    // places, and poe itself does no bounds check.
    std::array<Vaga, 32> v{};
    size_t n = 0;
    void poe(int linha, int entrada) { v[n++] = {linha, entrada}; }
};

ListaVagas vagassul(int tipo, bool detentor) {
    // Seeds are kBra and kArg entries 1-4, or 5-8 in the second competition.
    ListaVagas l;
    // The second competition's entries follow the first's in every row.
    const bool primeira = tipo == kInter1;
    for (int p : {kBra, kArg})
        for (int e = 1; e <= 4; ++e) l.poe(p, (primeira ? 0 : 4) + e);
    for (int p : {kUru, kPar, kChi, kClm, kMex})
        for (int e = 1; e <= 3; ++e) l.poe(p, (primeira ? 0 : 3) + e);
    if (primeira) {
        l.poe(kEqu, 1);
        l.poe(kEqu, 2);
        // With a holder, kEqu's third entry drops to the second competition, which then starts
        // kEqu at entry 3 instead of 4.
        if (detentor) l.poe(-1, 0);  // the holder's place
        else l.poe(kEqu, 3);
    } else {
        for (int e = detentor ? 3 : 4, k = 0; k < 3; ++k) l.poe(kEqu, e + k);
    }
    for (int p : {kPer, kBol, kVen})
        for (int e = 1; e <= 2; ++e) l.poe(p, (primeira ? 0 : 2) + e);
    return l;
}

// `chipre`, `din`, `hun`: the places chosen by chance (row -2 in the zones).
ListaVagas vagaseuropa(int tipo, Vaga chipre, Vaga din, Vaga hun) {
    ListaVagas l;
    // First competition seeds: entries 1-2 of kIng, kEsp, kIta and kAle. Its last three places are
    // the chance-chosen ones.
    if (tipo == kInter1) {
        for (int p : {kIng, kEsp, kIta, kAle})
            for (int e = 1; e <= 2; ++e) l.poe(p, e);
        for (int p : {kIng, kEsp, kIta})
            for (int e = 3; e <= 4; ++e) l.poe(p, e);
        l.poe(kAle, 3);
        for (int e = 1; e <= 3; ++e) l.poe(kFra, e);
        for (int p : {kHol, kPor})
            for (int e = 1; e <= 2; ++e) l.poe(p, e);
        for (int p : {kRus, kUcr, kGre, kRom, kEsc, kBel, kTur}) l.poe(p, 1);
        l.v[l.n++] = chipre;
        l.v[l.n++] = din;
        l.v[l.n++] = hun;
        return l;
    }
    // Second competition seeds: entries 5-6 of kIng, kEsp, kIta plus kAle 4 and 5.
    for (int p : {kIng, kEsp, kIta})
        for (int e = 5; e <= 6; ++e) l.poe(p, e);
    l.poe(kAle, 4);
    l.poe(kAle, 5);
    for (int p : {kIng, kEsp, kIta}) l.poe(p, 7);
    l.poe(kFra, 4);
    l.poe(kFra, 5);
    for (int p : {kHol, kPor}) {
        l.poe(p, 3);
        l.poe(p, 4);
    }
    l.poe(kRus, 2);
    l.poe(kRus, 3);
    for (int p : {kUcr, kGre, kRom, kEsc, kBel}) l.poe(p, 2);
    l.poe(kTur, 2);
    l.poe(kTur, 3);
    l.poe(kAle, 7);
    for (int p : {kPol, kSui, kGeo, kNor, kBos}) l.poe(p, 1);
    return l;
}

template <size_t N>
void compoe(Compositor<N>& comp, const ListaVagas& l, ComposicaoContinental& r) {
    for (size_t k = 0; k < 32; ++k) {
        // Places past the list's length stay -1. The holder's place also returns -1 here, so the
        // South first competition is complete only after compoesul writes the holder in.
        const int32_t c = k < l.n ? comp.toma(l.v[k]) : -1;
        (k < 8 ? r.cabecas[k] : r.outros[k - 8]) = c;
    }
    auto cheio = [](const auto& a) { return std::none_of(a.begin(), a.end(), [](int32_t c) { return c < 0; }); };
    r.completa = cheio(r.cabecas) && cheio(r.outros);
}

}  // namespace

std::array<int, 10> zonascontinentais(int pais) {
    // For each of a country's ten entries, the competition it feeds, or 0. kInter1 is written
    // last, so it wins if both use the same entry.
    std::array<int, 10> z{};
    const bool sul = std::find(kListaSul.begin(), kListaSul.end(), pais) != kListaSul.end();
    int linha = -1;
    if (sul) linha = static_cast<int>(std::find(kListaSul.begin(), kListaSul.end(), pais) - kListaSul.begin());
    else if (std::find(kListaEuropa.begin(), kListaEuropa.end(), pais) != kListaEuropa.end())
        linha = static_cast<int>(std::find(kListaEuropa.begin(), kListaEuropa.end(), pais) - kListaEuropa.begin());
    if (linha < 0) return z;
    for (int tipo : {kInter2, kInter1}) {
        // The South is read without a holder. In Europe the chance places get row -2, so they mark
        // no entry of any country.
        const ListaVagas l = sul ? vagassul(tipo, false) : vagaseuropa(tipo, {-2, 0}, {-2, 0}, {-2, 0});
        for (size_t k = 0; k < l.n; ++k)
            if (l.v[k].linha == linha && l.v[k].entrada >= 1 && l.v[k].entrada <= 10)
                z[static_cast<size_t>(l.v[k].entrada - 1)] = tipo;
    }
    return z;
}

// linhas is taken by value, so removing the holder changes only this copy, which the compositor
// then references.
ComposicaoContinente compoesul(LinhasContinentais linhas, int detentor) {
    ComposicaoContinente r;
    if (!clubevalido(detentor)) detentor = -1;
    // The holder leaves its country's row; the entries after it move up.
    if (detentor >= 0)
        for (auto& l : linhas.sul) {
            auto it = std::find(l.begin(), l.end(), detentor);
            if (it == l.end()) continue;
            std::copy(it + 1, l.end(), it);
            l.back() = -1;
        }
    Compositor<11> comp(linhas.sul);
    // The holder is taken before any place could be filled with it.
    comp.usa(detentor);
    const ListaVagas l1 = vagassul(kInter1, detentor >= 0);
    compoe(comp, l1, r.primeira);
    // The holder's place is index 25 of the list, so it lands in outros[17]; completeness is then
    // recomputed.
    for (size_t k = 0; k < l1.n; ++k)
        if (l1.v[k].linha < 0) r.primeira.outros[k - 8] = detentor;
    auto cheio = [](const auto& a) { return std::none_of(a.begin(), a.end(), [](int32_t c) { return c < 0; }); };
    r.primeira.completa = cheio(r.primeira.cabecas) && cheio(r.primeira.outros);
    // The second competition shares the compositor, so clubs placed in the first are skipped and
    // its entries move on to the next ones.
    compoe(comp, vagassul(kInter2, detentor >= 0), r.segunda);
    return r;
}

ComposicaoContinente compoeeuropa(const LinhasContinentais& linhas) {
    ComposicaoContinente r;
    Compositor<28> comp(linhas.europa);
    // Chipre's champion, or Rep. Tcheca's (2 in 10, and whenever Chipre has none).
    const bool tcheca = random(10) > 7 || !clubevalido(linhas.europa[kChp][0]);
    const Vaga chipre{tcheca ? kTch : kChp, 1};
    // Each chance place is one country's champion; the same Vaga is passed to both lists.
    const Vaga din = umdentre(comp, std::array<int, 3>{kDin, kCro, kBul});
    const Vaga hun = umdentre(comp, std::array<int, 4>{kHun, kSer, kSue, kAus});
    compoe(comp, vagaseuropa(kInter1, chipre, din, hun), r.primeira);
    compoe(comp, vagaseuropa(kInter2, chipre, din, hun), r.segunda);
    return r;
}

GruposCompeticao sorteiagrupos(ComposicaoContinental c) {
    // Each position swaps with a random one. Seeds mix only among seeds and others only among
    // others.
    for (size_t p = 0; p < 8; ++p) std::swap(c.cabecas[p], c.cabecas[static_cast<size_t>(random(8))]);
    for (size_t p = 0; p < 24; ++p) std::swap(c.outros[p], c.outros[static_cast<size_t>(random(24))]);
    GruposCompeticao g{};
    // Group k takes seed k and others 3k..3k+2: group 2 gets seed 2 and others 6, 7 and 8.
    for (size_t k = 0; k < 8; ++k) {
        g[k][0] = c.cabecas[k];
        for (size_t m = 0; m < 3; ++m) g[k][m + 1] = c.outros[3 * k + m];
    }
    return g;
}

void continentaisnovatemporada() {
    Carreira& c = C();
    estado_& e = c.estado;
    // With the first competition off, nothing is cleared, drawn or built.
    if (!e.inter1) return;
    // Flags are cleared and the saved rows consumed even in season 1, where the return below
    // leaves nothing drawn.
    limpaflags();
    const LinhasContinentais linhas = linhascontinentais();
    if (e.temporada < 2) return;
    // The holder exists from season 3: the champion of the previous season's South first
    // competition.
    const int32_t detentor = e.temporada >= 3 ? campeaoanterior(kInter1, kPaisSul, e.temporada - 1) : -1;
    const ComposicaoContinente sul = compoesul(linhas, detentor);
    const ComposicaoContinente eur = compoeeuropa(linhas);
    GruposContinentais g1{}, g2{};
    // Groups start all -1, and a cancelled competition keeps them so.
    for (auto* g : {&g1, &g2})
        for (auto& cont : *g)
            for (auto& grupo : cont) grupo.fill(-1);
    std::vector<std::pair<int, int>> canceladas;
    auto sorteia = [&](const ComposicaoContinental& comp, int tipo, int cont) {
        // An incomplete competition gets no draw. It is listed so that its fixtures, built below,
        // are removed and the player told.
        if (!comp.completa) {
            canceladas.emplace_back(tipo, cont == 0 ? kRegiaoSul : kRegiaoEuropa);
            return;
        }
        const GruposCompeticao g = sorteiagrupos(comp);
        (tipo == kInter1 ? g1 : g2)[static_cast<size_t>(cont)] = g;
        for (int k = 0; k < 8; ++k)
            for (int32_t x : g[static_cast<size_t>(k)]) {
                (tipo == kInter1 ? CL(x).grupolib : CL(x).gruposul) = k + 1;
                CL(x).participa[static_cast<size_t>(partslot(tipo))] = 1;
            }
    };
    sorteia(sul.primeira, kInter1, 0);
    sorteia(eur.primeira, kInter1, 1);
    if (e.inter2) {
        sorteia(sul.segunda, kInter2, 0);
        sorteia(eur.segunda, kInter2, 1);
    }
    montajogoscontinentais(kInter1, g1);
    if (e.inter2) montajogoscontinentais(kInter2, g2);
    for (auto [tipo, regiao] : canceladas) {
        removejogos(tipo, regiao);
        decisoes().mensagem(std::string("Não há clubes suficientes para a ") + nomecompeticao(tipo, regiao) +
                            " desta temporada: ela não será disputada.");
    }
    // The Recopa pairs each region's previous champions of both competitions, from season 3 on.
    if (e.inter2 && e.temporada >= 3) {
        std::array<std::array<int32_t, 2>, 2> campeoes{};
        for (int cont = 0; cont < 2; ++cont) {
            const int pais = cont == 0 ? kPaisSul : kPaisEuropa;
            campeoes[static_cast<size_t>(cont)] = {campeaoanterior(kInter1, pais, e.temporada - 1),
                                                   campeaoanterior(kInter2, pais, e.temporada - 1)};
            // The same club cannot meet itself.
            if (campeoes[static_cast<size_t>(cont)][0] == campeoes[static_cast<size_t>(cont)][1])
                campeoes[static_cast<size_t>(cont)][1] = -1;
        }
        montarecopa(campeoes);
    }
}

void avancamatamatacontinental(int tipo) {
    if (tipo != kInter1 && tipo != kInter2) return;
    for (int regiao : {kRegiaoSul, kRegiaoEuropa}) {
        // Only the South second competition has a round-1 knockout to decide.
        if (tipo == kInter2 && regiao == kRegiaoSul) avancarodada(tipo, regiao, 1);
        // Rounds are walked in order, so a winner found in round r is placed into round r + 1
        // before that round is checked.
        for (int r = 4; r <= 7; ++r) avancarodada(tipo, regiao, r);
    }
}

void progressointer(int tipo) {
    switch (tipo) {
        case kInter1:
        case kInter2: {
            const int etapa = tipo == kInter1 ? C().estado.etapainter1 : C().estado.etapainter2;
            // The knockout start is looked at only from stage 4; iniciamatamata itself runs its
            // draw once.
            if (etapa >= 4)
                for (int regiao : {kRegiaoSul, kRegiaoEuropa}) {
                    if (tipo == kInter2 && regiao == kRegiaoSul) continue;  // no group stage
                    if (gruposencerrados(tipo, regiao)) iniciamatamata(tipo, regiao);
                }
            avancamatamatacontinental(tipo);
            break;
        }
        case kMundial: passomundial(); break;
        case kRecopa: encerrarecopa(); break;
        default: break;
    }
}

bool escolhemundial() {
    Carreira& c = C();
    const int t = c.estado.temporada;
    std::array<int32_t, 6> e{};
    // Entrants 0 and 1 are this season's first-competition champions of the South and Europe, who
    // go straight into the semi-finals.
    e[0] = campeaoanterior(kInter1, kPaisSul, t);
    e[1] = campeaoanterior(kInter1, kPaisEuropa, t);
    e[2] = representante(random(100), {{19, 107}, {44, 9}, {49, 43}, {74, 49}, {84, 59}, {99, 39}}, {107, 9, 43, 49, 59, 39});
    e[3] = representante(random(100), {{19, 57}, {39, 129}, {49, 1}, {79, 157}, {99, 190}}, {157, 57, 129, 1, 190});
    // The bands for entrant 4 depend on whether entrant 0's country code is 131.
    const bool mexicano = clubevalido(e[0]) && CL(e[0]).pais == 131;
    e[4] = mexicano ? representante(random(100), {{49, 51}, {54, 38}, {99, 68}}, {51, 38, 68})
                    : representante(random(100), {{19, 51}, {24, 38}, {34, 68}, {99, 131}}, {51, 38, 68});
    e[5] = representante(random(100), {{49, 14}, {59, -1}, {79, 143}, {99, 148}}, {14, 143, 148});
    // Any invalid entrant cancels the tournament, with its stage set to 0.
    if (std::any_of(e.begin(), e.end(), [](int32_t x) { return !clubevalido(x); })) {
        // Cancelled: its days pass as empty days and no record is kept.
        c.estado.etapamundial = 0;
        for (int k = 1; k <= kDiasCalendario; ++k)
            if (c.dia(k).tipo == kMundial && k > c.estado.diaatual) c.dia(k).tipo = kNada;
        return false;
    }
    auto& J = c.jogosmundial;
    for (jogomundial_& j : J) {
        // Records are reset so passomundial's "not yet filled" tests (club or winner below 0) hold
        // from the start.
        j = jogomundial_{};
        j.clube1 = j.clube2 = j.vencedor = -1;
    }
    // d decides which quarter-final takes entrant 3 and which entrant 4.
    const bool d = random(2) == 1;
    J[0].clube1 = e[2];
    J[0].clube2 = d ? e[3] : e[4];
    J[1].clube1 = d ? e[4] : e[3];
    J[1].clube2 = e[5];
    const bool s = random(2) == 1;
    // s decides which champion meets the winner of quarter-final 0, since semi-final q takes
    // quarter-final q's winner.
    J[2].clube1 = s ? e[0] : e[1];
    J[3].clube1 = s ? e[1] : e[0];
    for (int32_t x : e) CL(x).participa[kPartMundial] = 1;
    // Only the quarter-finals are scheduled now; passomundial adds the rest.
    jogomundial(0, 1);
    jogomundial(1, 1);
    return true;
}

std::vector<std::array<int32_t, 4>> gruposcontinentais(int tipo, int regiao) {
    std::vector<std::array<int32_t, 4>> g;
    if (tipo != kInter1 && tipo != kInter2) return g;
    // The group fixtures hold the members: round 1 turn 1 pairs 1-2 and 3-4.
    const auto& t = C().tabela;
    if (tipo == kInter2 && regiao == kRegiaoSul) {
        // No group stage: its draw list, two first-round ties per group.
        const auto p = primeirafasesul();
        // Stops at the first pair that is not a round-1 tie, giving fewer than eight groups.
        for (size_t k = 0; k < 8 && p[2 * k].rodada == 1 && p[2 * k + 1].rodada == 1; ++k)
            g.push_back({p[2 * k].clube1, p[2 * k].clube2, p[2 * k + 1].clube1, p[2 * k + 1].clube2});
        return g;
    }
    // A group begins at its round-1, turn-1 fixture. Its first two fixtures hold the four members.
    for (size_t i = 0; i + 1 < t.size() && g.size() < 8; ++i) {
        const jogo_& a = t[i];
        if (a.tipo != tipo || a.competicao != regiao || a.rodada != 1 || a.turno != 1) continue;
        const jogo_& b = t[i + 1];
        g.push_back({a.mandante, a.visitante, b.mandante, b.visitante});
        // Skip the rest of this group's fixtures (12 per group).
        i += 11;
    }
    return g;
}

std::array<ConfrontoContinental, 15> chaveamentocontinental(int tipo, int regiao) {
    std::array<ConfrontoContinental, 15> r{};
    const auto& t = C().tabela;
    const int inicio = acharodada(regiao, tipo, 4);
    // The 15 ties are 8, 4, 2 and 1 from rounds 4..7, read from each tie's first leg. Reading
    // stops at the first fixture of another competition.
    for (size_t k = 0; inicio >= 0 && k < 15; ++k) {
        const size_t f = static_cast<size_t>(inicio) + 2 * k;
        if (f + 1 >= t.size() || t[f].tipo != tipo || t[f].competicao != regiao) break;
        ConfrontoContinental& x = r[k];
        x.clube1 = t[f].mandante;
        x.clube2 = t[f].visitante;
        x.rodada = t[f].rodada;
        // The result text is built only when both clubs are known.
        if (clubevalido(x.clube1) && clubevalido(x.clube2)) x.resultado = textoconfronto(t[f], t[f + 1]);
    }
    return r;
}

std::array<ConfrontoContinental, 16> primeirafasesul() {
    std::array<ConfrontoContinental, 16> r{};
    const auto& t = C().tabela;
    const int inicio = acharodada(kRegiaoSul, kInter2, 1);
    for (size_t k = 0; inicio >= 0 && k < 16; ++k) {
        const size_t f = static_cast<size_t>(inicio) + 2 * k;
        // Reading stops at the first fixture outside round 1 of the South second competition.
        if (f + 1 >= t.size() || t[f].tipo != kInter2 || t[f].rodada != 1) break;
        r[k] = {t[f].mandante, t[f].visitante, 1, textoconfronto(t[f], t[f + 1])};
    }
    return r;
}

int32_t campeaocontinental(int tipo, int regiao, int temporada) {
    int pais = kPaisEuropa;
    // The Recopa has its own region constants. Any other type reads kRegiaoSul, with every other
    // region falling to the European code.
    if (tipo == kRecopa) pais = regiao == kRecopaSul ? kPaisSul : kPaisEuropa;
    else if (regiao == kRegiaoSul) pais = kPaisSul;
    return campeaoanterior(tipo, pais, temporada);
}

// Venue name by season; seasons up to 5 give the first name.
const char* localmundial(int temporada) { return temporada <= 5 ? "Yokohama" : "Abu Dhabi"; }

// Heading of a region's knockout view.
std::string titulochaveamento(int tipo, int regiao) {
    const bool sul = regiao == kRegiaoSul;
    if (tipo == kInter1) return sul ? "Libertadores - 2ª Fase" : "Liga dos Campeões - 2ª Fase";
    return sul ? "Copa Sul-Americana - 2ª Fase" : "Liga Europa da UEFA - 2ª Fase";
}

}  // namespace q12
