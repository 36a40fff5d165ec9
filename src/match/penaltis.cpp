/*
 * Settles knock-out ties and shoot-outs for the match day, and kicks single penalties in play.
 * decideconfrontos walks the day's live match slots and uses segundamao, primeiramao and
 * decide_confronto to find level ties. It hands each one to disputa_penaltis, which either runs a
 * DisputaPenaltis through the decisoes() screens and finishes it with completa, or takes
 * penaltis_instantaneos. grava then writes the score into the live slot and into the fixture
 * table. Within this file a kicked shoot-out moves on only through cobra, whose julga call sets
 * vencedor. A tie's shoot-out is stored on its first leg, where penaltisdapartida and
 * vencedorconfronto read it back from the shared carreira() state.
 */
#include "match/penaltis.h"

#include <algorithm>

#include "data/aleatorio.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/pendentes.h"
#include "data/texto.h"
#include "match/dia.h"
#include "match/partida.h"

namespace q12 {

namespace {

// Index 0 is never a valid player, so a zero in a line-up or in a club's batedor reads as empty.
bool jogadorvalido(int p) { return p > 0 && static_cast<size_t>(p) < carreira().jogadores.size(); }
const jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
bool emcampo(int p) { return jogadorvalido(p) && J(p).emcampo; }
bool clubevalido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }
bool humano(int c) { return clubevalido(c) && carreira().clubes[static_cast<size_t>(c)].humano; }
// Live match slots run from 1, and jogovalido rejects slot 0.
bool jogovalido(int j) { return j >= 1 && j < kMaxJogosDia; }
jogodia_& M(int j) { return diajogo().jogos[static_cast<size_t>(j)]; }
bool escvalida(int e) { return e >= 0 && static_cast<size_t>(e) < diajogo().escalacoes.size(); }
const escalacao_& E(int e) { return diajogo().escalacoes[static_cast<size_t>(e)]; }
bool partidavalida(int k) { return k >= 0 && static_cast<size_t>(k) < carreira().tabela.size(); }

// Gives the line-up index of a club in live slot jogo, matched as either home or away; -1 when the
// slot is invalid or the club plays neither side.
int escdoclube(int jogo, int clube) {
    if (!jogovalido(jogo)) return -1;
    const jogodia_& m = M(jogo);
    if (clube == m.mandante) return m.escmandante;
    if (clube == m.visitante) return m.escvisitante;
    return -1;
}

// Side 1 kicked last in round k (lado 0) or side 2 did (lado 1): the early
// win of the first five rounds, then the sudden death after both kicked.
void julga(DisputaPenaltis& d, int lado, bool marcou) {
    const int k = d.rodada;
    const int g1 = d.gols[0], g2 = d.gols[1];
    // In the first five rounds a side wins once the other cannot catch up even by scoring every
    // kick left. After side 1's kick in round k it has 5 - k kicks left and side 2 has 6 - k;
    // after side 2's kick both have 5 - k. Example: k = 4 and side 1 scores to lead 3-0; 3 > 0 +
    // 2, so side 1 wins before side 2 kicks again.
    if (k <= 5) {
        if (lado == 0) {
            if (marcou && g1 > g2 + (6 - k)) d.vencedor = 1;
            else if (g2 > g1 + (5 - k)) d.vencedor = 2;
        } else {
            if (marcou && g2 > g1 + (5 - k)) d.vencedor = 2;
            else if (g1 > g2 + (5 - k)) d.vencedor = 1;
        }
    } else if (lado == 1 && g1 != g2) {
        d.vencedor = g1 > g2 ? 1 : 2;
    }
    // Caps the sudden death so that completa's loop ends; cobra raises rodada only after this
    // check.
    if (lado == 1 && !d.vencedor && k >= kMaxRodadasPenaltis) d.vencedor = 1;
}

// Tells whether fixture j is the deciding second leg of a tie. For the cup this reads the season
// state's jogocopa, not the fixture.
bool segundamao(const jogo_& j) {
    switch (j.tipo) {
        case kCopa: return carreira().estado.jogocopa == 2;
        case kInter1: return j.rodada >= 4 && j.turno == 2;
        // The South American edition opens with a knock-out round.
        case kInter2: return (j.competicao == kRegiaoSul || j.rodada >= 4) && j.turno == 2;
        case kRecopa: return j.rodada == 2;
        default: return false;
    }
}

// The Club World Cup is always a single knock-out match; the national-team tournaments are only
// from etapaselecoes() stage 4 on. Before that, a level score of theirs gets no shoot-out from
// decideconfrontos.
bool jogounico(int tipo) {
    if (tipo == kMundial) return true;
    if (tipo == kCopaMundo || tipo == kCopaAmerica || tipo == kEurocopa) return etapaselecoes() >= 4;
    return false;
}

ModeloPenaltis modelo(int tipo) {
    if (tipo == kMundial) return ModeloPenaltis::mundial;
    if (tipo == kCopaMundo || tipo == kCopaAmerica || tipo == kEurocopa) return ModeloPenaltis::selecoes;
    return ModeloPenaltis::confronto;
}

// Either target is skipped when its index is invalid, so partida -1 writes only the live slot.
void grava(int jogo, int partida, const int gols[2]) {
    if (jogovalido(jogo)) {
        jogodia_& m = M(jogo);
        m.disputapenaltis = 1;
        m.penaltisdisputa[0] = gols[0];
        m.penaltisdisputa[1] = gols[1];
    }
    if (partidavalida(partida)) {
        jogo_& j = carreira().tabela[static_cast<size_t>(partida)];
        j.penmandante = gols[0];
        j.penvisitante = gols[1];
    }
}

}  // namespace

// Example: a = 1, b = 0, c = 2, d = 1 gives one leg each and 2-2 on aggregate; X's one goal in leg
// 2 beats Y's none in leg 1, so the result is 1. With a = 2, b = 1, c = 2, d = 1 every step is
// level and the result is 3.
int decide_confronto(int a, int b, int c, int d) {
    const int vitoriasx = (a > b) + (d > c), vitoriasy = (b > a) + (c > d);
    if (vitoriasx != vitoriasy) return vitoriasx > vitoriasy ? 1 : 2;
    if (a + d != b + c) return a + d > b + c ? 1 : 2;
    if (d != b) return d > b ? 1 : 2;
    return 3;
}

ResultadoPenaltis penaltis_instantaneos(ModeloPenaltis m) {
    ResultadoPenaltis r;
    int x, y, mais = 1, base = 0;
    // In every model the winner ends exactly one goal ahead, since mais - base is 1 in each case.
    // Example: a confronto draw of x = 4, y = 2 gives 5-4; the loser's own draw only decides who
    // wins.
    switch (m) {
        case ModeloPenaltis::selecoes:
            x = random(7) + 3;
            y = random(7) + 3;
            mais = 0;
            base = -1;
            break;
        case ModeloPenaltis::mundial:
            x = random(7);
            y = random(7);
            mais = 3;
            base = 2;
            break;
        case ModeloPenaltis::confronto:
        default:
            x = random(8);
            y = random(8);
            break;
    }
    // Winner's draw + mais against + base; side 1 takes equal draws.
    if (x >= y) {
        r.vencedor = 1;
        r.gols[0] = x + mais;
        r.gols[1] = x + base;
    } else {
        r.vencedor = 2;
        r.gols[0] = y + base;
        r.gols[1] = y + mais;
    }
    return r;
}

// Places are scanned in order and only on-pitch players are kept. stable_sort on the position
// codes then keeps players with equal codes in place order.
int batedoresdisponiveis(int jogo, int clube, int32_t (&saida)[kMaxBatedores]) {
    const int esc = escdoclube(jogo, clube);
    if (!escvalida(esc)) return 0;
    const escalacao_& e = E(esc);
    int lugares[kLugares];
    int n = 0;
    for (int k = 0; k < kLugares; ++k)
        if (emcampo(e.titulares[k])) lugares[n++] = k;
    std::stable_sort(lugares, lugares + n, [&](int a, int b) { return e.posicoes[a] < e.posicoes[b]; });
    for (int i = 0; i < n; ++i) saida[i] = e.titulares[lugares[i]];
    return n;
}

DisputaPenaltis novadisputa(int jogo, int clube1, int clube2) {
    DisputaPenaltis d;
    d.jogo = jogo;
    d.clubes[0] = clube1;
    d.clubes[1] = clube2;
    for (int l = 0; l < 2; ++l) {
        int32_t disp[kMaxBatedores];
        const int n = batedoresdisponiveis(jogo, d.clubes[l], disp);
        // "Automático": the available list from its last entry to its first.
        for (int i = 0; i < n; ++i) d.batedores[l][i] = disp[n - 1 - i];
        d.nbatedores[l] = n;
        d.semjogadores[l] = n == 0;
    }
    // Without this reset both sides would miss every kick, and the shoot-out would run to
    // kMaxRodadasPenaltis, where julga hands it to side 1.
    if (d.semjogadores[0] && d.semjogadores[1]) d.semjogadores[0] = d.semjogadores[1] = false;
    return d;
}

int cobra(DisputaPenaltis& d) {
    if (d.vencedor) return 0;
    // Any vez other than 1 is side 1's turn.
    const int l = d.vez == 1 ? 1 : 0;
    // The clamp keeps the chutes index in bounds; past the cap the last slot is overwritten.
    const int n = std::clamp(d.cobradas[l], 0, kMaxRodadasPenaltis - 1);
    const bool marcou = !d.semjogadores[l] && random(3) < 2;
    d.chutes[l][n] = marcou ? 1 : 2;
    d.cobradas[l] = n + 1;
    d.gols[l] += marcou;
    julga(d, l, marcou);
    // A round ends with side 2's kick, so rodada moves on only then, after julga has judged the
    // round just played.
    if (l == 1) d.rodada += 1;
    d.vez = 1 - l;
    return marcou ? 1 : 2;
}

int completa(DisputaPenaltis& d) {
    while (!d.vencedor) cobra(d);
    return d.vencedor;
}

int batedordavez(const DisputaPenaltis& d, int lado, int n) {
    if ((lado != 1 && lado != 2) || n < 0) return -1;
    const int t = std::clamp(d.nbatedores[lado - 1], 0, kMaxBatedores);
    // The list repeats once it is used up: with t = 3, kick n = 4 goes to entry 1.
    return t > 0 ? d.batedores[lado - 1][n % t] : -1;
}

std::string textovencedor(const DisputaPenaltis& d) {
    if (d.vencedor != 1 && d.vencedor != 2) return {};
    const int c = d.clubes[d.vencedor - 1];
    // Club names are held in CP1252 and converted for display; an invalid club shows as "?".
    const std::string nome = clubevalido(c) ? cp1252_para_utf8(carreira().clubes[static_cast<size_t>(c)].nome.str()) : "?";
    return nome + " venceu.";
}

int disputa_penaltis(int jogo, int clube1, int clube2, int partida, ModeloPenaltis modelo) {
    const bool h1 = humano(clube1), h2 = humano(clube2);
    const bool assistido = diajogo().assistido;
    // The observer is told before the shoot-out on every watched day, whichever path follows.
    if (assistido)
        if (ObservadorDia* o = observadordia()) o->desempate(jogo);
    int vencedor;
    if (h1 || h2 || (assistido && carreira().estado.op_verpenalty)) {
        DisputaPenaltis d = novadisputa(jogo, clube1, clube2);
        if (h1) decisoes().batedores(d, 1);
        if (h2) decisoes().batedores(d, 2);
        // The takers' screens may change nbatedores, and the clamp keeps batedordavez within the
        // arrays.
        for (int& n : d.nbatedores) n = std::clamp(n, 0, kMaxBatedores);
        decisoes().disputapenaltis(d);
        // A screen closed early leaves the rest to the computer.
        vencedor = completa(d);
        grava(jogo, partida, d.gols);
    } else {
        const ResultadoPenaltis r = penaltis_instantaneos(modelo);
        vencedor = r.vencedor;
        grava(jogo, partida, r.gols);
    }
    return vencedor;
}

int primeiramao(int volta) {
    if (!partidavalida(volta)) return -1;
    const auto& t = carreira().tabela;
    const jogo_& v = t[static_cast<size_t>(volta)];
    // Scans backwards from the fixture before volta, so the nearest matching earlier fixture wins.
    auto ida = [&](const jogo_& j) {
        return j.tipo == v.tipo && j.competicao == v.competicao && j.mandante == v.visitante &&
               j.visitante == v.mandante && j.data < v.data;
    };
    for (int k = volta - 1; k >= 0; --k)
        if (ida(t[static_cast<size_t>(k)])) return k;
    return -1;
}

std::array<int, 2> penaltisdapartida(int partida) {
    if (!partidavalida(partida)) return {0, 0};
    const auto& t = carreira().tabela;
    const jogo_& j = t[static_cast<size_t>(partida)];
    // A shoot-out stored on this fixture itself comes first, which covers single matches and first
    // legs; {0, 0} reads as none.
    if (j.penmandante || j.penvisitante) return {j.penmandante, j.penvisitante};
    // Only the two-leg types fall back to the first leg, where disputa_penaltis stores the tie's
    // score.
    if (j.tipo != kCopa && j.tipo != kInter1 && j.tipo != kInter2 && j.tipo != kRecopa) return {0, 0};
    const int ida = primeiramao(partida);
    if (ida < 0) return {0, 0};
    return {t[static_cast<size_t>(ida)].penmandante, t[static_cast<size_t>(ida)].penvisitante};
}

int vencedorconfronto(int ida, int volta) {
    if (!partidavalida(ida) || !partidavalida(volta)) return -1;
    auto& t = carreira().tabela;
    jogo_& i = t[static_cast<size_t>(ida)];
    const jogo_& v = t[static_cast<size_t>(volta)];
    if (!i.jogado || !v.jogado) return -1;
    int r = decide_confronto(i.golsmandante, i.golsvisitante, v.golsmandante, v.golsvisitante);
    if (r == 3) {
        // Equal stored scores, including the 0-0 of no shoot-out at all, get the instant draw
        // written into the first leg, so a later call reads the same winner.
        if (i.penmandante == i.penvisitante) {
            const ResultadoPenaltis p = penaltis_instantaneos(ModeloPenaltis::confronto);
            i.penmandante = p.gols[0];
            i.penvisitante = p.gols[1];
        }
        r = i.penmandante > i.penvisitante ? 1 : 2;
    }
    // X of decide_confronto is the first leg's home club.
    return r == 1 ? i.mandante : i.visitante;
}

void decideconfrontos(int tipo, int) {
    auto& d = diajogo();
    const auto& t = carreira().tabela;
    const bool unico = jogounico(tipo);
    for (int i = 1; i <= d.njogos && i < kMaxJogosDia; ++i) {
        const jogodia_& m = M(i);
        if (!partidavalida(m.partida)) continue;
        const jogo_& j = t[static_cast<size_t>(m.partida)];
        if (!j.jogado || j.tipo != tipo) continue;
        if (unico) {
            // Here the match itself sets the side order and is the fixture that stores the score.
            if (m.gols[0] == m.gols[1]) disputa_penaltis(i, m.mandante, m.visitante, m.partida, modelo(tipo));
            continue;
        }
        if (!segundamao(j)) continue;
        const int ida = primeiramao(m.partida);
        if (ida < 0) continue;
        const jogo_& a = t[static_cast<size_t>(ida)];
        if (!a.jogado) continue;
        // The live slot holds the second leg, but side 1 is the first leg's home club. The score
        // goes to fixture ida, where penaltisdapartida looks for it.
        if (decide_confronto(a.golsmandante, a.golsvisitante, j.golsmandante, j.golsvisitante) == 3)
            disputa_penaltis(i, a.mandante, a.visitante, ida, modelo(tipo));
    }
}

// --- Penalties in play --------------------------------------------------------

int goleiropenalti(int esc) {
    if (!escvalida(esc)) return -1;
    const escalacao_& e = E(esc);
    // The last place is tried first. The scans below fall back over every place, that one
    // included.
    if (emcampo(e.titulares[kLugares - 1])) return e.titulares[kLugares - 1];
    for (int p : e.titulares)
        if (emcampo(p) && J(p).posicao == 0) return p;
    for (int p : e.titulares)
        if (emcampo(p)) return p;
    return -1;
}

int batedorpenalti(int jogo, int lado) {
    if (!jogovalido(jogo) || (lado != 1 && lado != 2)) return -1;
    const jogodia_& m = M(jogo);
    const int clube = lado == 1 ? m.mandante : m.visitante;
    const int esc = lado == 1 ? m.escmandante : m.escvisitante;
    if (!clubevalido(clube) || !escvalida(esc)) return -1;
    const int b = carreira().clubes[static_cast<size_t>(clube)].batedor;
    // The club's chosen taker counts only while he is on the pitch and still registered to this
    // club.
    if (emcampo(b) && J(b).clube == clube) return b;
    // Starts at kLugares - 2, skipping the keeper's place.
    for (int k = kLugares - 2; k >= 0; --k)
        if (emcampo(E(esc).titulares[k])) return E(esc).titulares[k];
    return -1;
}

// Example: a star taker with caract1 9 against a keeper with caract2 1 gives 80 + 5 - 10 = 75. An
// invalid taker starts from 0, so the keeper's deductions can take T below zero.
int valorpenalti(int batedor, int goleiro) {
    int t = 0;
    if (jogadorvalido(batedor)) {
        const jogador_& b = J(batedor);
        t = b.caract1 == 9 ? 80 : 70;
        if (b.caract2 == 9) t += 5;
        if (b.estrela) t += 5;
    }
    if (jogadorvalido(goleiro)) {
        const jogador_& g = J(goleiro);
        if (g.caract1 == 1) t -= 15;
        if (g.caract2 == 1) t -= 10;
        if (g.estrela) t -= 5;
    }
    return t;
}

int chutapenalti(int batedor, int goleiro) { return valorpenalti(batedor, goleiro) >= random(100) + 1 ? 1 : 2; }

Penalti penalti_humano(int jogo, int lado, int batedor) {
    Penalti r;
    if (!jogovalido(jogo) || (lado != 1 && lado != 2)) return r;
    const jogodia_& m = M(jogo);
    const int esc = lado == 1 ? m.escmandante : m.escvisitante;
    bool dolado = false;
    if (escvalida(esc))
        for (int p : E(esc).titulares) dolado |= p == batedor;
    if (!dolado || !emcampo(batedor)) batedor = batedorpenalti(jogo, lado);
    // batedorpenalti gives -1 when nobody is available, leaving r at its defaults.
    if (batedor <= 0) return r;
    r.batedor = batedor;
    // The keeper comes from the other side's line-up.
    r.resultado = chutapenalti(batedor, goleiropenalti(lado == 1 ? m.escvisitante : m.escmandante));
    return r;
}

// Whether or not the pick passes the line-up check, penalti_humano ends up with batedorpenalti's
// taker.
Penalti penalti_contra_humano(int jogo, int lado) { return penalti_humano(jogo, lado, batedorpenalti(jogo, lado)); }

}  // namespace q12
