/*
 * Tracks player mood and team morale for a club. passoselenco runs the daily step: humorJogadores
 * ticks each player's mood countdown, applies events for players left out and random fights or
 * crowd pressure, and counts the moods, and moralTime turns that count and any recent heavy defeat
 * into clube_.moral. aposjogo feeds both steps after a match by setting goleada for humiliated
 * human clubs and counting games sat out. responderMulta and perguntarMulta settle a message
 * flagged as a fine, charging the club and lowering the player's mood.
 */
#include "club/humor.h"

#include <algorithm>
#include <span>

#include "club/financas.h"
#include "data/aleatorio.h"
#include "data/caixa.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/decisoes.h"

namespace q12 {

namespace {

Carreira& C() { return carreira(); }

bool clubevalido(int c) { return c >= 0 && static_cast<size_t>(c) < C().clubes.size(); }

jogador_& J(int32_t i) { return C().jogadores[static_cast<size_t>(i)]; }

// A hurt player drops to mood 1 and counts down from 4. The counter falls to 3, 2 and 1 over three
// steps, and on the fourth step mood rises by one.
void magoa(int32_t jogador) {
    J(jogador).humor = 1;
    J(jogador).contagemhumor = 4;
}

}  // namespace

ContagemHumor humorJogadores(int clube) {
    ContagemHumor n;
    if (!clubevalido(clube)) return n;
    Carreira& c = C();
    // Format 2 tolerates 10 games without playing, and other formats tolerate 7.
    const int limite = c.estado.formato == 2 ? 10 : 7;
    for (const int32_t i : elenco(clube)) {
        jogador_& j = J(i);
        if (j.contagemhumor == 1) {
            j.humor += 1;
            j.contagemhumor = 0;
        } else if (j.contagemhumor > 1) {
            j.contagemhumor -= 1;
        }
        if (j.jogossemjogar > limite && random(10) > 5) {
            j.jogossemjogar = 0;
            j.insatisfeito = 1;
            j.humor -= 1;
            enviarMensagem(clube, kCatJogador, kJogSemJogar, 0, -1, i);
        }
        // Keeps mood between 1 and 3 after the countdown and the complaint.
        j.humor = std::clamp(j.humor, 1, 3);
    }
    // The draws pick among the squad without its last player. Two different
    // players are drawn without redrawing: the second from the others.
    const std::span<const int32_t> e = elenco(clube);
    // The last squad member is never drawn.
    const int sorteaveis = e.empty() ? 0 : static_cast<int>(e.size()) - 1;
    if (random(100) == 1 && sorteaveis >= 2) {
        const int a = random(sorteaveis);
        int b = random(sorteaveis - 1);
        // Shifting b past a makes the two players differ without a redraw. For example, with 5
        // candidates, a=2 and a drawn b of 2 becomes 3.
        if (b >= a) ++b;
        const int32_t ja = e[static_cast<size_t>(a)], jb = e[static_cast<size_t>(b)];
        magoa(ja);
        magoa(jb);
        enviarMensagem(clube, kCatJogador, kJogBriga, 0, jb, ja);
    }
    // Only clubs with torcida below 20 risk a player hurt by the crowd.
    if (c.clubes[static_cast<size_t>(clube)].torcida < 20 && random(30) == 1 && sorteaveis >= 1) {
        const int32_t j = e[static_cast<size_t>(random(sorteaveis))];
        magoa(j);
        enviarMensagem(clube, kCatJogador, kJogTorcida, 0, -1, j);
    }
    for (const int32_t i : elenco(clube)) {
        const int h = J(i).humor;
        n.ruins += h == 1;
        n.normais += h == 2;
        n.bons += h == 3;
    }
    return n;
}

int moralTime(int clube, const ContagemHumor& n) {
    if (!clubevalido(clube)) return 0;
    clube_& cl = C().clubes[static_cast<size_t>(clube)];
    // Mood 3 comes when the good players outnumber the rest, 2 when the normal ones do, and 1 when
    // the bad outnumber the good; otherwise it is 2. For example, 5 bad, 3 normal and 9 good gives
    // 3, which the next line lowers to 2.
    int moral = n.ruins + n.normais < n.bons ? 3 : n.ruins + n.bons < n.normais ? 2 : n.bons < n.ruins ? 1 : 2;
    if (moral == 3 && (n.ruins >= 5 || n.normais >= 8)) moral = 2;
    // Severity of the latest heavy defeat: the chance (above) and the days.
    struct Peso {
        int acima, dias;
    };
    // Entry 0 is never read, because goleada values 1 to 4 select a row.
    constexpr Peso kPesos[5] = {{100, 0}, {50, 3}, {40, 3}, {20, 4}, {5, 5}};
    if (cl.goleada >= 1 && cl.goleada <= 4) {
        const Peso p = kPesos[cl.goleada];
        if (random(100) > p.acima) {
            moral -= 1;
            cl.recuperacaomoral += p.dias;
        }
    }
    // The defeat is consumed on every call, whether or not morale dropped.
    cl.goleada = 0;
    // The recovery counter is decremented on the same call that added days. For example, 4 days
    // becomes 3 at once, then 2, and at 1 the next call adds one morale point.
    if (cl.recuperacaomoral > 1) {
        cl.recuperacaomoral -= 1;
        if (cl.recuperacaomoral == 1) {
            moral += 1;
            cl.recuperacaomoral = 0;
        }
    }
    cl.moral = std::clamp(moral, 1, 3);
    return cl.moral;
}

void passoselenco(int clube) {
    moralTime(clube, humorJogadores(clube));
    const estado_& e = C().estado;
    // The news is sent only on World Cup seasons, on round 5 of the first league turn.
    const bool anocopa = (e.temporada + 2011) % 4 == 2 && e.copamundo;
    if (anocopa && e.tipodia == kLiga && e.turnoliga == 1 && e.rodadaliga == 5)
        enviarMensagem(clube, kCatNoticia, 1);
}

void aposjogo(int mandante, int visitante, int golsmandante, int golsvisitante) {
    if (!clubevalido(mandante) || !clubevalido(visitante)) return;
    Carreira& c = C();
    clube_& m = c.clubes[static_cast<size_t>(mandante)];
    clube_& v = c.clubes[static_cast<size_t>(visitante)];
    const int margemcasa = golsvisitante - golsmandante, margemfora = golsmandante - golsvisitante;
    if (margemcasa >= 4 && m.humano) {
        enviarMensagem(mandante, kCatGoleada, 0);
        // A home loss by 4 gives goleada 1, capped at 4. An away loss needs a margin of 5 and is
        // capped at 3, so a 0-6 home loss gives 3.
        m.goleada = std::min(margemcasa - 3, 4);
    }
    if (margemfora >= 5 && v.humano) {
        enviarMensagem(visitante, kCatGoleada, 0);
        v.goleada = std::min(margemfora - 4, 3);
    }
    // Nothing else counts the games a player sat out; an injured man is not
    // left out by his manager, so his count waits.
    for (const int clube : {mandante, visitante}) {
        // Computer clubs are skipped. A club playing itself is counted once.
        if (!c.clubes[static_cast<size_t>(clube)].humano || (clube == visitante && mandante == visitante)) continue;
        for (const int32_t i : elenco(clube)) {
            jogador_& j = J(i);
            if (j.escaladodia) j.jogossemjogar = 0;
            else if (!(j.lesaoate > c.hoje)) j.jogossemjogar += 1;
        }
    }
}

bool responderMulta(size_t indice, bool multar) {
    Carreira& c = C();
    // The flag is cleared before anything else, so a message is answered at most once and a repeat
    // call returns false.
    if (indice >= c.mensagens.size() || !c.mensagens[indice].multa) return false;
    mensagem_& m = c.mensagens[indice];
    m.multa = 0;
    const int32_t p = m.jogador;
    const int clube = m.clube;
    // A refusal, or a player who is no longer at the club, still consumes the question and returns
    // true.
    if (!multar || p < 1 || static_cast<size_t>(p) >= c.jogadores.size() || J(p).clube != clube || !clubevalido(clube))
        return true;
    jogador_& j = J(p);
    // The fine is 30% of the salary converted to whole units and booked on "Diversos". For
    // example, a salary worth 100000 units costs 30000.
    lancadinheiro(clube, &financas_::diversos, arredonda(0.3 * static_cast<double>(j.salario) / kEscalaDinheiro));
    j.humor = std::max(1, j.humor - 1);
    // May grow the list: m is not used after this.
    enviarMensagem(clube, kCatJogador, kJogMulta, 0, -1, p);
    return true;
}

bool perguntarMulta(size_t indice) {
    const auto& ms = C().mensagens;
    if (indice >= ms.size() || !ms[indice].multa) return false;
    // The fine is applied only when decisoes() answers yes to kPerguntaMulta.
    responderMulta(indice, decisoes().pergunta(kPerguntaMulta));
    return true;
}

const char* textomoral(int moral) {
    // 0: no morale step has run yet (a new career's first hub).
    if (moral == 0) moral = 2;
    return moral >= 3 ? "Moral do time: Excelente" : moral == 2 ? "Moral do time: Boa" : "Moral do time: Ruim";
}

}  // namespace q12
