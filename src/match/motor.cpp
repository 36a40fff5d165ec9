/*
 * Simulates the day's matches on shared state in diajogo() (line-ups, match slots, events, warned
 * players, predicted goals) and carreira() (players, clubs). The order is prepara_dia, then
 * prepara_partida per slot, then joga_partida. joga_partida draws a full score and its goal steps
 * in sorteia_resultado, runs simula_passo on each step while the match is running, and lets
 * marca_gols_previstos score the predicted goals. Each step moves the ball between zones by
 * comparing the attack of the side in possession with the opposing defence, both cached in the
 * line-up by calcula_forca. Every change to who is on the pitch must be followed by calcula_forca.
 */
#include "match/motor.h"

#include <algorithm>
#include <cstdlib>

#include "data/aleatorio.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/estatisticas.h"
#include "match/tabelas.h"

namespace q12 {

namespace {

// Round(n / d) for d > 0, half to even, in exact integers: the rules'
// decimal factors (0.7, 1.56, ...) are rationals, and doubles would round
// some exact halves the wrong way.
inline int32_t rdiv(int64_t n, int64_t d) {
    // C++ division truncates toward zero, so a negative remainder is shifted to floor form first:
    // rdiv(-5, 2) gives q = -2, r = -1, which becomes q = -3, r = 1.
    int64_t q = n / d, r = n % d;
    if (r < 0) {
        q -= 1;
        r += d;
    }
    // Above half rounds up; exactly half rounds to the even neighbour. So rdiv(5, 2) stays 2,
    // rdiv(7, 2) becomes 4, and rdiv(-5, 2) goes from -3 to -2.
    if (2 * r > d || (2 * r == d && (q & 1))) ++q;
    return static_cast<int32_t>(q);
}
// Round(v * pct / 100).
inline int32_t escala(int32_t v, int pct) { return rdiv(static_cast<int64_t>(v) * pct, 100); }

// Index 0 is never a player, so 0 and negative values both mean an empty shirt.
inline bool jogadorvalido(int p) {
    return p > 0 && static_cast<size_t>(p) < carreira().jogadores.size();
}
inline jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
inline bool escvalida(int e) { return e >= 0 && static_cast<size_t>(e) < diajogo().escalacoes.size(); }
inline escalacao_& E(int e) { return diajogo().escalacoes[static_cast<size_t>(e)]; }
inline bool clubevalido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }
// Slot 0 of the day's matches is never used; valid games are 1 .. kMaxJogosDia - 1.
inline bool jogovalido(int j) { return j >= 1 && j < kMaxJogosDia; }
inline jogodia_& M(int j) { return diajogo().jogos[static_cast<size_t>(j)]; }

inline bool emcampo(int p) { return jogadorvalido(p) && J(p).emcampo; }
// Gives the place 0..kLugares-1 holding p, or -1. Empty places (0 or -1) are never matched,
// because p <= 0 returns at once.
inline int lugarde(const escalacao_& e, int p) {
    if (p <= 0) return -1;
    for (int k = 0; k < kLugares; ++k)
        if (e.titulares[k] == p) return k;
    return -1;
}
// Side 1 is the home club; any other value is read as the away side.
inline int escdolado(const jogodia_& m, int lado) { return lado == 1 ? m.escmandante : m.escvisitante; }
inline int clubedolado(const jogodia_& m, int lado) { return lado == 1 ? m.mandante : m.visitante; }
inline bool humano(int clube) { return clubevalido(clube) && carreira().clubes[static_cast<size_t>(clube)].humano; }

// Searches the zone lists for an on-pitch player: from `inicio` (1-based).
int procuralista(int esc, int zona, int inicio) {
    // Walks the zone's list of eight position codes from `inicio` and returns the first on-pitch
    // player holding one of them. A start past 8 finds nobody.
    const auto& lista = kListasZona[static_cast<size_t>(zona)];
    for (int i = inicio; i <= 8; ++i) {
        int p = jogador_na_posicao(esc, lista[static_cast<size_t>(i - 1)]);
        if (p > 0) return p;
    }
    return -1;
}
// Last resort: every zone list in full, from the highest zone down, so the first hit comes from
// the highest zone that has anyone.
int procuratodas(int esc) {
    for (int z = kZonas; z >= 1; --z) {
        int p = procuralista(esc, z, 1);
        if (p > 0) return p;
    }
    return -1;
}

// Zones come in groups of three: below 36 gives 4..6, up to 56 gives 7..9, up to 70 gives 10..12,
// and the rest gives 1..3, with random(3) choosing within the group.
int zonaaleatoria() {
    int r = random(100);
    if (r < 36) return 4 + random(3);
    if (r <= 56) return 7 + random(3);
    if (r <= 70) return 10 + random(3);
    return 1 + random(3);
}

// Energy a starter loses at each desgaste call, rising with age. Ages below 1 or above 1000 lose
// nothing.
int perdaidade(int idade) {
    if (idade < 1) return 0;
    if (idade <= 26) return 1;
    if (idade <= 33) return 2;
    if (idade <= 36) return 3;
    if (idade <= 42) return 4;
    if (idade <= 55) return 5;
    if (idade <= 60) return 6;
    if (idade <= 70) return 7;
    if (idade <= 80) return 8;
    if (idade <= 90) return 9;
    if (idade <= 1000) return 10;
    return 0;
}

// The limiter of open-play goals: true when the attempt is cancelled.
bool limitador(int passo, int gols) {
    // The chance of cancelling a shot grows with the goals the shooting side already has. Before
    // step 92, a side on 3 goals loses the attempt when random(100) > 70. From step 92 the same
    // cut only starts at 4 goals.
    if (passo < 92) {
        if (gols == 2) return random(100) > 80;
        if (gols == 3) return random(100) > 70;
        if (gols == 4) return random(100) > 30;
        if (gols >= 5 && gols <= 100) return random(100) >= 2;
        return false;
    }
    if (gols == 4) return random(100) > 80;
    if (gols == 5) return random(100) > 50;
    if (gols == 6) return random(100) > 3;
    if (gols == 7 || gols == 8) return random(100) >= 2;
    if (gols >= 9 && gols <= 100) return random(100) >= 1;
    return false;
}

void estatistica(int jogador, int clube, int jogo, const char* tipo) {
    // Statistics are recorded only when the day has them switched on. An invalid game is recorded
    // under competition 0.
    if (diajogo().estatisticas) registra_estatistica(jogador, clube, jogovalido(jogo) ? M(jogo).competicao : 0, tipo);
}

// Puts a bench player into place k, taking him off the bench.
void entraemcampo(escalacao_& e, int k, int p) {
    // Every bench slot holding p is cleared, so a duplicated entry cannot come on twice. Taking
    // the previous occupant off the pitch is left to the caller (expulsa).
    for (auto& r : e.reservas)
        if (r == p) r = -1;
    e.titulares[k] = p;
    J(p).emcampo = 1;
}

}  // namespace

int clube_da_escalacao(int esc) {
    auto& d = diajogo();
    // An owner recorded in `donos` takes precedence over the players' clubs.
    if (!escvalida(esc)) return -1;
    if (static_cast<size_t>(esc) < d.donos.size() && d.donos[static_cast<size_t>(esc)] >= 0)
        return d.donos[static_cast<size_t>(esc)];
    // A line-up made by hand without an owner: its last player's club.
    const auto& e = E(esc);
    // Scanning from the last place means the keeper's club decides when the starters come from
    // mixed clubs.
    for (int k = kLugares - 1; k >= 0; --k)
        if (jogadorvalido(e.titulares[k])) return J(e.titulares[k]).clube;
    return -1;
}

// Rebuilds the line-up's per-zone attack and defence, the keeper value and the totals from the
// on-pitch starters, then cuts them for broken shapes. For example, forca 80 out of position
// becomes escala(80, 70) = 56, and at energia 90 that gives rdiv(5040, 100) = 50, added to both
// arrays in each zone of the code.
void calcula_forca(int esc) {
    auto& escs = diajogo().escalacoes;
    if (esc < 0 || static_cast<size_t>(esc) >= escs.size()) return;
    auto& e = escs[static_cast<size_t>(esc)];
    const bool hum = humano(clube_da_escalacao(esc));
    const jogador_* js = carreira().jogadores.data();
    const int32_t nj = static_cast<int32_t>(carreira().jogadores.size());
    // Zones are 1-based here (index 0 unused) and are shifted to 0-based when stored.
    int32_t A[kZonas + 1] = {}, D[kZonas + 1] = {}, K = 0;
    // One bit per code, so every code counted must be below 32.
    uint32_t usos = 0;  // bit c: code c counted in some zone

    for (int k = 0; k < kLugares; ++k) {
        const int32_t p = e.titulares[k];
        const int32_t c = e.posicoes[k];
        if (!codigovalido(c) || p <= 0 || p >= nj) continue;
        const auto& ci = kTabelaCodigos[static_cast<size_t>(c)];
        const auto& j = js[p];
        // Codes without a zone add no strength but still count toward the keeper block below.
        if (j.emcampo && ci.zonas[0] > 0) {
            const int32_t v = j.posicao == ci.posicao ? j.forca : escala(j.forca, 70);
            const int32_t q = rdiv(static_cast<int64_t>(j.energia) * v, 100);
            A[ci.zonas[0]] += q;
            D[ci.zonas[0]] += q;
            if (ci.zonas[1] > 0) {
                A[ci.zonas[1]] += q;
                D[ci.zonas[1]] += q;
            }
            usos |= 1u << c;
        }
        // Code 1 is the goalkeeper's place. His value comes from energia and forca. A keeper spot
        // held by a non-goalkeeper (posicao != 0) cuts K to 10% and the defence summed so far, and
        // always flags the line-up irregular.
        if (c == 1) {
            K += rdiv(static_cast<int64_t>(j.energia) * j.forca, 100);
            if (j.posicao != 0) {
                K = escala(K, 10);
                D[2] = escala(D[2], 5);
                for (int z = 3; z <= kZonas; ++z) D[z] = escala(D[z], 20);
                e.irregular = 1;
            }
        }
    }

    // Counts the set bits of `usos` from bit `de` through `ate`. (2u << ate) - 1 keeps bits 0..ate
    // and ~((1u << de) - 1) drops those below de; faixa(3, 8) masks with 0x1F8. The three steps
    // after that are a SWAR population count.
    auto faixa = [usos](int de, int ate) {
        // Portable bit count: no popcnt instruction is assumed.
        uint32_t x = usos & (((2u << ate) - 1) & ~((1u << de) - 1));
        x = x - ((x >> 1) & 0x55555555u);
        x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
        return static_cast<int>((((x + (x >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
    };
    // These count distinct codes in use, not players: two starters sharing one code add one.
    const int zagueiros = faixa(3, 8), meias = faixa(11, 16), atacantes = faixa(18, 25), abertos = faixa(10, 17);
    auto multiplica = [](int32_t* v, int de, int ate, int pct) {
        for (int z = de; z <= ate; ++z) v[z] = escala(v[z], pct);
    };
    // Shape penalties mark only human line-ups as irregular. The keeper check above marks any
    // line-up.
    auto marca = [&] {
        if (hum) e.irregular = 1;
    };
    // A lone defender is punished only for human clubs. Zero defenders and more than three are
    // punished for everyone.
    if (hum && zagueiros == 1) {
        multiplica(A, 1, kZonas, 70);
        multiplica(D, 1, kZonas, 30);
        D[2] = escala(D[2], 20);
        K = escala(K, 20);
        marca();
    }
    if (zagueiros == 0) {
        K = escala(K, 10);
        multiplica(D, 1, kZonas, 10);
        multiplica(A, 1, kZonas, 10);
        marca();
    }
    if (zagueiros > 3) {
        K = escala(K, 90);
        multiplica(D, 1, 3, 70);
        multiplica(A, 1, kZonas, 70);
        marca();
    }
    if (meias > 4) {
        D[5] = escala(D[5], 50);
        D[8] = escala(D[8], 50);
        marca();
    }
    if (atacantes > 3) {
        multiplica(A, 10, 12, 30);
        multiplica(A, 1, 9, 70);
        multiplica(D, 1, kZonas, 40);
        marca();
    }
    if (abertos > 5) {
        multiplica(D, 4, 9, 50);
        marca();
    }

    // Zone z is stored at index z - 1. The totals feed sorteia_resultado, and `goleiro` feeds the
    // shot and set-piece checks.
    int32_t sa = 0, sd = 0;
    for (int z = 1; z <= kZonas; ++z) {
        e.ataque[z - 1] = A[z];
        e.defesa[z - 1] = D[z];
        sa += A[z];
        sd += D[z];
    }
    e.somaataque = sa;
    e.somadefesa = sd;
    e.goleiro = K;
}

// Returns the first place whose code matches and whose player is still on the pitch, so a sent-off
// player no longer answers for his code.
int jogador_na_posicao(int esc, int32_t codigo) {
    if (!escvalida(esc)) return -1;
    const auto& e = E(esc);
    for (int k = 0; k < kLugares; ++k) {
        const int p = e.titulares[k];
        if (p > 0 && e.posicoes[k] == codigo && emcampo(p)) return p;
    }
    return -1;
}

// Zone -1 asks for a random zone. The list is tried from a random start, then from its beginning.
// A 1-in-20 draw then replaces the choice with the keeper, which can be -1 when none plays, and
// the all-zones scan covers any miss.
int jogador_da_zona(int esc, int32_t zona) {
    if (zona == -1) zona = zonaaleatoria();
    int p = -1;
    if (zonavalida(zona)) {
        p = procuralista(esc, zona, 1 + random(5));
        if (p <= 0) p = procuralista(esc, zona, 1);
    }
    // Now and then the keeper gets the blame, but only a keeper who plays.
    if (random(20) == 1) p = jogador_na_posicao(esc, 1);
    if (p <= 0) p = procuratodas(esc);
    return p;
}

int autor_do_gol(int esc, bool contra) {
    // Cumulative bands pick the scoring zone, mostly the attacking zones 10..12; for example r =
    // 30 falls in the band for zone 12. The draw is made even for an own goal, so the random
    // sequence advances the same way.
    const int r = random(100);
    int zona;
    if (r <= 20) zona = 11;
    else if (r <= 37) zona = 12;
    else if (r <= 54) zona = 10;
    else if (r <= 65) zona = 8;
    else if (r <= 72) zona = 9;
    else if (r <= 79) zona = 7;
    else if (r <= 84) zona = 5;
    else if (r <= 88) zona = 4;
    else if (r <= 90) zona = 6;
    else if (r <= 94) zona = 2;
    else if (r <= 98) zona = 3;
    else zona = 1;
    // An own goal comes from zone 2 or 5 of the line-up passed in, which the callers make the
    // conceding side.
    if (contra) zona = random(100) < 91 ? 2 : 5;
    int p = procuralista(esc, zona, 1 + random(5));
    if (p <= 0) p = procuralista(esc, zona, 1);
    if (p <= 0) p = procuratodas(esc);
    return p;
}

// The player stays in `titulares` but stops counting, because every search checks emcampo. The
// strength is recomputed even when he was not a starter.
void expulsa(int esc, int jogador) {
    if (!escvalida(esc)) return;
    if (lugarde(E(esc), jogador) >= 0 && jogadorvalido(jogador)) J(jogador).emcampo = 0;
    calcula_forca(esc);
}

// `advertidos` spans the whole day's matches: a second booking sends the player off. With no card,
// the default Cartao is returned, and callers test jogador > 0. A straight red is a 1-in-700 draw
// before step 90 and 1-in-400 after.
Cartao cartao(int esc, int passo) {
    ressemeia();
    Cartao c;
    auto& adv = diajogo().advertidos;
    if (random(100) > 93) {
        const int p = jogador_da_zona(esc, -1);
        if (p <= 0) return c;
        c.jogador = p;
        if (std::find(adv.begin(), adv.end(), p) != adv.end()) {
            c.tipo = kSegundoAmarelo;
            expulsa(esc, p);
        } else {
            adv.push_back(p);
            c.tipo = kAmarelo;
        }
        return c;
    }
    const bool vermelho = passo < 90 ? random(700) == 1 : random(400) == 1;
    if (vermelho) {
        const int p = jogador_da_zona(esc, -1);
        if (p > 0) {
            c.jogador = p;
            c.tipo = kVermelho;
            expulsa(esc, p);
        }
    }
    return c;
}

// Returns a modulus: contusao injures only when random(n) == 1, so a smaller number means a
// likelier injury. Energia 35 gives 19 + 34 / 10 = 22. Values outside 1..100 give 550.
int chance_contusao(int energia) {
    if (energia >= 1 && energia <= 60) return 19 + (energia - 1) / 10;
    if (energia >= 61 && energia <= 80) return 25;
    if (energia >= 81 && energia <= 100) return 26;
    return 550;
}

// Tries the position preference columns of the code's posicao in order. Within a column, the first
// two passes require the code's funcao and the third accepts any role. With `tira`, the chosen
// man's bench slot is cleared. colunas is clamped to 0..5, and 0 finds nobody.
int substituto_codigo(int esc, int32_t codigo, int colunas, bool tira) {
    if (!escvalida(esc)) return -1;
    auto& e = E(esc);
    const auto& ci = infocodigo(codigo);
    const auto& pref = preferencia(ci.posicao);
    colunas = std::clamp(colunas, 0, 5);
    for (int i = 0; i < colunas; ++i)
        for (int passe = 1; passe <= 3; ++passe)
            for (auto& r : e.reservas) {
                const int p = r;
                if (!jogadorvalido(p) || J(p).emcampo) continue;
                const auto& j = J(p);
                if (j.posicao != pref[static_cast<size_t>(i)]) continue;
                if (passe < 3 && j.funcao != ci.funcao) continue;
                if (tira) r = -1;
                return p;
            }
    return -1;
}

// The replacement is sought for the code of the place the player holds; a player who holds no
// place gets -1.
int substituto(int esc, int jogador, int colunas, bool tira) {
    if (!escvalida(esc)) return -1;
    const int k = lugarde(E(esc), jogador);
    if (k < 0) return -1;
    return substituto_codigo(esc, E(esc).posicoes[k], colunas, tira);
}

// Picks a player in the zone; he is injured only on the chance_contusao draw. He always leaves the
// pitch, and a replacement comes on only if substitutions remain.
Contusao contusao(int jogo, int lado, int32_t zona) {
    Contusao c;
    if (!jogovalido(jogo)) return c;
    auto& m = M(jogo);
    const int esc = escdolado(m, lado);
    if (!escvalida(esc)) return c;
    const int p = jogador_da_zona(esc, zona);
    if (p <= 0) return c;
    if (random(chance_contusao(J(p).energia)) != 1) return c;
    c.jogador = p;
    expulsa(esc, p);
    auto& e = E(esc);
    const int k = lugarde(e, p);
    // Without substitutions left, the side plays on one short.
    if (m.substituicoes[lado - 1] <= 0 || k < 0) return c;
    int s = -1;
    const int clube = clubedolado(m, lado);
    // In a watched match the human picks. The answer is refused unless that man sits on this bench
    // and is off the pitch.
    if (diajogo().assistido && humano(clube)) {
        s = decisoes().substitutocontusao(jogo, lado, p);
        // Only a man really waiting on this bench may come on.
        bool nobanco = false;
        for (int r : e.reservas) nobanco |= (r == s);
        if (s <= 0 || !nobanco || !jogadorvalido(s) || J(s).emcampo) s = -1;
    } else {
        s = substituto(esc, p, 5);
    }
    if (s > 0) {
        m.substituicoes[lado - 1] -= 1;
        entraemcampo(e, k, s);
        c.substituto = s;
        calcula_forca(esc);
    }
    return c;
}

// The club's taker keeps the kick while he is on the pitch and still the club's. Otherwise the
// first on-pitch starter of places 0..9 takes it, the keeper's place 10 being left out, and he
// becomes the club's taker. A taker stronger than the keeper value scores on random(100) <= 12; a
// weaker one on <= 2.
int cobranca_falta(int jogo, int lado, int goleiro) {
    if (!jogovalido(jogo)) return -1;
    const auto& m = M(jogo);
    const int esc = escdolado(m, lado);
    const int clube = clubedolado(m, lado);
    if (!escvalida(esc) || !clubevalido(clube)) return -1;
    auto& cl = carreira().clubes[static_cast<size_t>(clube)];
    const auto& e = E(esc);
    int b = cl.batedor;
    if (!(b > 0 && emcampo(b) && J(b).clube == clube)) {
        b = -1;
        for (int k = 0; k < 10 && b < 0; ++k)
            if (emcampo(e.titulares[k])) b = e.titulares[k];
        // With nobody on the pitch there is no kick, and the taker stays.
        if (b < 0) return -1;
        cl.batedor = b;
    }
    const bool gol = J(b).forca > goleiro ? random(100) <= 12 : random(100) <= 2;
    return gol ? b : -1;
}

// The fallback scans places 9 down to 0 and is not stored as the taker. resultado is 1 for scored
// and 2 for missed; when nobody can kick it stays at its default, and the caller reads that as no
// penalty.
Penalti cobranca_penalti(int jogo, int lado, int goleiro) {
    Penalti r;
    if (!jogovalido(jogo)) return r;
    const auto& m = M(jogo);
    const int esc = escdolado(m, lado);
    const int clube = clubedolado(m, lado);
    if (!escvalida(esc) || !clubevalido(clube)) return r;
    const auto& e = E(esc);
    int b = carreira().clubes[static_cast<size_t>(clube)].batedor;
    if (!(b > 0 && emcampo(b) && J(b).clube == clube)) {
        b = -1;
        for (int k = 9; k >= 0 && b < 0; --k)
            if (emcampo(e.titulares[k])) b = e.titulares[k];
        if (b < 0) return r;
    }
    r.batedor = b;
    r.resultado = (J(b).forca > goleiro ? random(100) <= 85 : random(100) <= 75) ? 1 : 2;
    return r;
}

// A player on code 1 loses energy only after step 90; others lose it every call. Players flagged
// estrela aged 34 or more get 1 back, and energia always ends in 1..100.
void desgaste(int esc, int passo) {
    if (!escvalida(esc)) return;
    const auto& e = E(esc);
    for (int k = 0; k < kLugares; ++k) {
        const int p = e.titulares[k];
        if (!emcampo(p)) continue;
        auto& j = J(p);
        if (e.posicoes[k] != 1 || passo > 90) j.energia -= perdaidade(j.idade);
        if (j.estrela && j.idade >= 34) j.energia += 1;
        j.energia = std::clamp(j.energia, 1, 100);
    }
}

// Priorities: a keeper for the most advanced attacker when place 10 is off the pitch; then a
// defender for that attacker when fewer than two distinct codes 3..8 are in the shape; then, late
// on, a fresher man for a tired starter. Only the first tired starter is tried; when he has no
// match, the search stops.
Troca substituicao_automatica(int jogo, int lado) {
    Troca t;
    if (!jogovalido(jogo)) return t;
    auto& m = M(jogo);
    const int esc = escdolado(m, lado);
    if (!escvalida(esc) || m.substituicoes[lado - 1] <= 0) return t;
    auto& e = E(esc);

    int atacante = -1;
    // Codes 25 down to 10 are tried, so the highest-coded attacker on the pitch is the one taken
    // off.
    for (int c = 25; c >= 10 && atacante < 0; --c) atacante = jogador_na_posicao(esc, c);

    enum { kNormal, kGoleiro, kZagueiro } tipo = kNormal;
    // Each check only looks; the bench is touched once a pair is settled, so
    // a discarded candidate never vanishes from it.
    if (!emcampo(e.titulares[kLugares - 1])) {
        const int s = substituto_codigo(esc, 1, 4, false);
        if (s > 0 && atacante > 0) {
            t = {atacante, s};
            tipo = kGoleiro;
        }
    }
    if (t.entra < 0) {
        bool usado[kCodigos + 1] = {};
        int distintos = 0;
        for (int32_t c : e.posicoes)
            if (c >= 3 && c <= 8 && !usado[c]) {
                usado[c] = true;
                ++distintos;
            }
        if (distintos < 2) {
            const int s = substituto_codigo(esc, 3, 4, false);
            if (s > 0 && atacante > 0) {
                t = {atacante, s};
                tipo = kZagueiro;
            }
        }
    }
    // Fatigue only when the keeper and defence are sound, so a tired
    // outfielder's replacement is never sent into goal.
    if (t.entra < 0 && m.passo > 92 && m.substituicoes[lado - 1] > 1 && random(100) > 60) {
        for (int k = 0; k < kLugares; ++k) {
            const int p = e.titulares[k];
            if (emcampo(p) && J(p).energia < 80) {
                const int s = substituto(esc, p, 4, false);
                if (s > 0) t = {p, s};
                break;
            }
        }
    }
    // Without a complete pair nothing changes and an empty Troca is returned.
    if (t.sai <= 0 || t.entra <= 0) return {};

    const int k = lugarde(e, t.sai);
    if (k < 0) return {};
    // expulsa takes the leaving man off and entraemcampo puts the new man in the same place; the
    // recomputation below then counts the result.
    expulsa(esc, t.sai);
    m.substituicoes[lado - 1] -= 1;
    entraemcampo(e, k, t.entra);
    // The new defender gets code 6, or 8 when 6 is already in the shape.
    if (tipo == kZagueiro) {
        bool tem6 = false;
        for (int32_t c : e.posicoes) tem6 |= (c == 6);
        e.posicoes[k] = tem6 ? 8 : 6;
    } else if (tipo == kGoleiro) {
        // The new keeper goes to place 11; the place he came through stays
        // empty but keeps its outfield code.
        e.titulares[kLugares - 1] = t.entra;
        e.titulares[k] = 0;
    }
    calcula_forca(esc);
    return t;
}

// A goal credited to a player of the other club is turned into an own goal before it is stored.
// Goals, cards and injuries also feed the statistics. Returns the event's index in the day's list.
int registra_lance(int lado, int jogador, int jogo, int valor, int tipo) {
    if (!jogovalido(jogo)) return -1;
    const auto& m = M(jogo);
    const int clube = clubedolado(m, lado);
    if (tipo == kLanceGol && jogadorvalido(jogador) && J(jogador).clube != clube) tipo = kLanceGolContra;
    auto& l = diajogo().lances;
    l.push_back({tipo, clube, jogador, valor, m.passo, jogo});
    switch (tipo) {
        case kLanceGol:
        case kLanceGolFalta:
        case kLanceGolPenalti: estatistica(jogador, clube, jogo, "gol"); break;
        case kLanceCartao: estatistica(jogador, clube, jogo, valor == kAmarelo ? "ca" : "cv"); break;
        case kLanceContusao: estatistica(jogador, clube, jogo, "ct"); break;
        default: break;
    }
    return static_cast<int>(l.size()) - 1;
}

// Counts a card event whose valor is kVermelho or higher for this game.
bool expulso(int jogo, int jogador) {
    for (const auto& l : diajogo().lances)
        if (l.jogo == jogo && l.tipo == kLanceCartao && l.valor >= kVermelho && l.jogador == jogador)
            return true;
    return false;
}

// Zones are mirrored for each side through zonapropria, so destinations are looked up from the
// passer's own view and mirrored back on return. The column choice is cascaded: each failed 50%
// draw moves one column further.
int32_t destino_passe(int jogo, int32_t zona, int lado) {
    const int o = 3 - lado;
    int zo = zonapropria(zona, lado);
    if (!zonavalida(zo)) zo = 5;
    int col;
    if (random(100) > 50) col = 0;
    else if (random(100) > 50) col = 1;
    else if (random(100) > 50) col = 2;
    else col = 3;
    int32_t destino = kDestinosPasse[static_cast<size_t>(zo)][static_cast<size_t>(col)];
    const int esco = escdolado(M(jogo), o);
    if (escvalida(esco)) {
        const auto& d = E(esco).defesa;
        // When the opposing defence is empty in zone 2 (or zone 1, or zone 3), a pass from the
        // middle goes straight to the matching attacking zone.
        const bool meio = zo >= 4 && zo <= 6;
        if (d[1] == 0 && (zo == 2 || meio)) destino = 11;
        else if (d[0] == 0 && meio) destino = 12;
        else if (d[2] == 0 && meio) destino = 10;
    }
    return zonapropria(destino, lado);
}

// Resolves one action of side `lado` in `zona`. e is its attack there, f is the opposing defence
// in the mirrored zone (index 12 - zo), and g is the opposing keeper. Checks run in order: restart
// after a wide shot, pass into emptiness, foul, lost duel, shot, misplaced pass, and finally a
// good pass.
Jogada jogada(int jogo, int32_t zona, int lado, int32_t anterior) {
    const int s = lado, o = 3 - lado;
    const auto& m = M(jogo);
    int zo = zonapropria(zona, s);
    if (!zonavalida(zo)) {
        zo = 5;
        zona = zonapropria(5, s);
    }
    const int escs = escdolado(m, s), esco = escdolado(m, o);
    const int32_t e = escvalida(escs) ? E(escs).ataque[zo - 1] : 0;
    const int32_t f = escvalida(esco) ? E(esco).defesa[12 - zo] : 0;
    const int32_t g = escvalida(esco) ? E(esco).goleiro : 0;
    const auto& zt = kTabelaZonas[static_cast<size_t>(zo)];
    ressemeia();

    if (anterior == kChuteFora) {
        const int r = random(100);
        if (r == 0) return {1, s, kPassou};
        int z;
        if (r <= 33) z = 5;
        else if (r <= 66) z = 6;
        else if (r <= 80) z = 4;
        else if (r <= 85) z = 8;
        else if (r <= 91) z = 9;
        else z = 7;
        return {zonapropria(z, s), s, kPassou};
    }
    // A pass into a zone where the side has no attack strength hands the ball over.
    if (anterior == kPassou && e == 0) return {zona, o, kPasseVazio};

    if (random(100) < zt.falta && f > 0) return {zona, s, kSofreuFalta};
    // Duel loss chance: with duelo 40 and e - f = 20, rdiv(400 - 60, 10) = 34. An attack facing an
    // empty defence never loses the duel.
    const int32_t qd = rdiv(10 * zt.duelo - 3 * static_cast<int64_t>(e - f), 10);
    if (qd >= random(100) + 1 && !(e > 0 && f == 0)) {
        if (random(100) < zt.faltaduelo) return {zona, s, kSofreuFalta};
        return {zona, o, kPerdeuBola};
    }
    if (random(100) < zt.chute) {
        // q is the chance of missing: e - g = 100 gives rdiv(720, 10) = 72 against random(n) + 1,
        // with n set by the keeper value. A hit instead returns kChuteCerto with the ball going to
        // the other side.
        const int32_t q = rdiv(920 - 2 * static_cast<int64_t>(e - g), 10);
        const int n = g < 6 ? 108 : (g <= 9 ? 105 : 98);
        if (q >= random(n) + 1) {
            (void)random(100);
            if (random(100) > 50) return {zonapropria(2, o), o, kChuteFora};
            const bool fundo = random(100) <= 50;
            if (s == 1) return {fundo ? 12 : 10, s, kEscanteio};
            return {fundo ? 3 : 1, s, kEscanteio};
        }
        return {zona, o, kChuteCerto};
    }
    // Misplaced pass chance: half of 2 * passe - (e - f), so a stronger attack errs less.
    const int32_t qp = rdiv(2 * zt.passe - static_cast<int64_t>(e - f), 2);
    if (qp >= random(100) + 1) return {zona, o, kErrouPasse};
    return {destino_passe(jogo, zona, s), s, kPassou};
}

namespace {

// What one chain step produced, handed from passo_cadeia to simula_passo for tallying.
struct Evento {
    int codigo = 0;   // outcome or event code
    int lado = 0;     // side it concerns
    int jogador = -1;
    int valor = -1;
};

// Runs one step as a chain keyed on the previous outcome. A computer side may substitute every
// fourth step. A foul brings a card draw for the defenders; a card brings an injury draw for the
// fouled side; the injury or its absence leads to a set piece. Otherwise play goes on through
// jogada. Returns the side in possession afterwards.
int passo_cadeia(int jogo, jogodia_& m, Evento& ev) {
    const int s = m.ladobola, o = 3 - s;
    const int32_t t = m.ultimolance;
    const int escs = escdolado(m, s), esco = escdolado(m, o);
    const int cs = clubedolado(m, s), co = clubedolado(m, o);

    if (!humano(cs) && m.passo % 4 == 0) {
        const Troca tr = substituicao_automatica(jogo, s);
        if (tr.entra > 0) {
            ev = {kLanceSubstituicao, s, tr.sai, tr.entra};
            return s;
        }
    }
    if (t == kFalta) {
        const Cartao c = cartao(esco, m.passo);
        if (c.jogador > 0) {
            ev = {kLanceCartao, o, c.jogador, c.tipo};
            m.ultimolance = kCartaoMostrado;
            return s;
        }
    }
    bool lesao = false;
    if (t == kCartaoMostrado) {
        const Contusao c = contusao(jogo, s, m.zona);
        if (c.jogador > 0) {
            ev = {kLanceContusao, s, c.jogador, c.substituto};
            m.ultimolance = kContusao;
            return s;
        }
        // No injury after a card still leads straight to the set piece in this same step.
        lesao = true;
    }
    if (t == kContusao || lesao) {
        // One draw in ten above 90 gives a penalty; otherwise a free kick.
        const int g = escvalida(esco) ? E(esco).goleiro : 0;
        if (random(100) > 90) {
            Penalti p;
            if (!diajogo().assistido) p = cobranca_penalti(jogo, s, g);
            else if (humano(cs)) p = decisoes().penalti(jogo, s, true);
            else if (humano(co)) p = decisoes().penalti(jogo, s, false);
            else p = cobranca_penalti(jogo, s, g);
            if (p.resultado >= 1 && p.batedor > 0) {
                ev = {p.resultado == 1 ? kLanceGolPenalti : kLancePenaltiPerdido, s, p.batedor, -1};
                // After a scored penalty the other side restarts from its zone 5, after a miss
                // from its zone 2.
                m.zona = zonapropria(p.resultado == 1 ? 5 : 2, o);
                m.ladobola = o;
                m.ultimolance = -1;
                return s;
            }
        } else {
            const int autor = cobranca_falta(jogo, s, g);
            if (autor > 0) {
                ev = {kLanceGolFalta, s, autor, -1};
                m.zona = zonapropria(5, o);
                m.ladobola = o;
                m.ultimolance = -1;
                return s;
            }
        }
    }
    const Jogada j = jogada(jogo, m.zona, s, t);
    if (j.tipo == kChuteCerto) {
        // One draw value in a hundred turns the shot into an own goal, whose author is taken from
        // the other side's line-up.
        int autor = random(100) >= 1 ? autor_do_gol(escs, false) : autor_do_gol(esco, true);
        ev = {kChuteCerto, s, autor, -1};
        m.zona = zonapropria(5, o);
        m.ladobola = o;
        m.ultimolance = -1;
        return o;
    }
    if (j.tipo == kSofreuFalta) {
        ev = {kSofreuFalta, o, -1, -1};
        m.ultimolance = kFalta;
        return s;
    }
    ev = {j.tipo, j.lado, -1, -1};
    m.zona = j.zona;
    m.ladobola = j.lado;
    m.ultimolance = j.tipo;
    return j.lado;
}

}  // namespace

// Advances one step of a match and returns the index of the event it recorded, or -1. The
// added-time length is fixed once, at kPassoAcrescimo: 184 + random(4) plus 2 per red card, capped
// at kPassoMaximo. Energy drops every 15th step.
int simula_passo(int jogo) {
    if (!jogovalido(jogo)) return -1;
    auto& m = M(jogo);
    if (!escvalida(m.escmandante) || !escvalida(m.escvisitante)) return -1;
    if (m.ladobola < 1 || m.ladobola > 2) m.ladobola = random(2) + 1;
    if (!zonavalida(m.zona)) m.zona = zonapropria(5, m.ladobola);
    m.passo += 1;
    if (m.passo == kPassoAcrescimo)
        m.passofinal = std::min(kPassoMaximo, 184 + random(4) + 2 * (m.vermelhos[0] + m.vermelhos[1]));
    bool desgastou = m.passo % 15 == 0;
    if (desgastou) {
        desgaste(m.escmandante, m.passo);
        desgaste(m.escvisitante, m.passo);
    }
    const int s = m.ladobola;
    m.posse[s - 1] += 1;
    const int32_t chutes0 = m.finalizacoes[0], chutes1 = m.finalizacoes[1];

    int indice = -1;
    try {
        Evento ev;
        const int novo = passo_cadeia(jogo, m, ev);
        // The tallies are indexed by side: `novo` is the side holding the ball after the step, and
        // 2 - novo indexes the other side.
        const int a = s - 1, b = 2 - s;  // side with the ball at the start, the other
        switch (ev.codigo) {
            case kPerdeuBola: m.roubadas[novo - 1] += 1; break;
            case kPassou: m.passes[novo - 1] += 1; break;
            case kChuteFora: m.finalizacoes[2 - novo] += 1; break;
            case kChuteCerto:
                // An open-play shot on target scores only when the limiter passes and at least one
                // of the two line-ups is irregular; otherwise it is not counted at all. Goals
                // between regular line-ups come from the predicted goals instead.
                if (limitador(m.passo, m.gols[a])) break;
                if (!E(m.escmandante).irregular && !E(m.escvisitante).irregular) break;
                if (ev.jogador <= 0) break;
                m.finalizacoes[a] += 1;
                m.gols[a] += 1;
                indice = registra_lance(s, ev.jogador, jogo, -1, kLanceGol);
                break;
            case kSofreuFalta: m.faltas[b] += 1; break;
            case kEscanteio: m.finalizacoes[novo - 1] += 1; break;
            case kErrouPasse: m.passeserrados[2 - novo] += 1; break;
            case kPasseVazio:
                m.passeserrados[2 - novo] += 1;
                // A pass into emptiness takes back the pass credited to that side on the previous
                // step.
                m.passes[2 - novo] -= 1;
                break;
            case kLanceCartao:
                indice = registra_lance(ev.lado, ev.jogador, jogo, ev.valor, kLanceCartao);
                if (ev.valor == kAmarelo) m.amarelos[ev.lado - 1] += 1;
                else m.vermelhos[ev.lado - 1] += 1;
                break;
            case kLanceGolFalta:
                m.gols[a] += 1;
                m.finalizacoes[a] += 1;
                indice = registra_lance(s, ev.jogador, jogo, -1, kLanceGolFalta);
                break;
            case kLanceGolPenalti:
                m.gols[a] += 1;
                m.finalizacoes[a] += 1;
                m.penaltis[a] += 1;
                indice = registra_lance(s, ev.jogador, jogo, -1, kLanceGolPenalti);
                break;
            case kLancePenaltiPerdido:
                m.finalizacoes[a] += 1;
                m.penaltis[a] += 1;
                indice = registra_lance(s, ev.jogador, jogo, -1, kLancePenaltiPerdido);
                break;
            case kLanceContusao:
                indice = registra_lance(s, ev.jogador, jogo, ev.valor, kLanceContusao);
                // A replacement for the injured man is stored as a second event. The returned
                // index still points at the injury.
                if (ev.valor > 0) registra_lance(s, ev.jogador, jogo, ev.valor, kLanceSubstituicaoContusao);
                m.contusoes[a] += 1;
                break;
            case kLanceSubstituicao:
                indice = registra_lance(s, ev.jogador, jogo, ev.valor, kLanceSubstituicao);
                break;
            default: break;
        }
    } catch (...) {
        // A failed step ends quietly; the day goes on.
        indice = -1;
        desgastou = true;
    }
    // Every change to a line-up inside the step (cards, injuries,
    // substitutions) has recomputed it already; energy moves only with
    // desgaste. So the closing recomputation matters on those steps alone,
    // and skipping it elsewhere changes no result.
    if (desgastou || indice >= 0) {
        calcula_forca(m.escmandante);
        calcula_forca(m.escvisitante);
    }
    // Only this step's new shots are noted, found as the difference from the counts taken before
    // the chain.
    anotafinalizacoes(diajogo(), jogo, 0, m.passo, m.finalizacoes[0] - chutes0);
    anotafinalizacoes(diajogo(), jogo, 1, m.passo, m.finalizacoes[1] - chutes1);
    return indice;
}

// A match always runs through step 182, then on to the drawn final step.
bool em_andamento(int jogo, int passo) {
    if (!jogovalido(jogo)) return false;
    return passo <= 182 || passo <= M(jogo).passofinal;
}

namespace {
// Goals table of the result draw: entries k = 1, 2, ... (0 ends a row).
constexpr int8_t kGolsFavorito[5][9] = {
    {25, 75, 93, 98, 99, 100}, {20, 70, 95, 98, 99, 100}, {15, 55, 80, 90, 97, 100},
    {10, 35, 73, 85, 95, 97, 100}, {5, 25, 50, 70, 85, 90, 95, 100}};
// Each row holds cumulative percentages, and trailing zeros end it. The winner scores k + 1 goals,
// where k is the first entry above the draw; rows are chosen by the strength gap.
constexpr int8_t kGolsAzarao[5][9] = {
    {35, 85, 95, 97, 100}, {40, 80, 95, 98, 100}, {55, 90, 95, 97}, {65, 95, 100}, {85, 99, 100}};
}  // namespace

// d mixes the gap between attack totals (tenths, then a third) with the reputation difference,
// each clamped to ±30. At home with d = 10, H = rdiv(6207, 100) = 62, D = rdiv(2358, 100) = 24,
// and the away win takes the remaining 14. Cup types add 4 to H.
void sorteia_resultado(int jogo) {
    if (!jogovalido(jogo)) return;
    auto& m = M(jogo);
    if (!escvalida(m.escmandante) || !escvalida(m.escvisitante)) return;
    const auto& cls = carreira().clubes;
    ressemeia();
    int d = rdiv(rdiv(E(m.escmandante).somaataque, 10) - rdiv(E(m.escvisitante).somaataque, 10), 3);
    d = std::clamp(d, -30, 30);
    const int rm = clubevalido(m.mandante) ? cls[static_cast<size_t>(m.mandante)].reputacao : 0;
    const int rv = clubevalido(m.visitante) ? cls[static_cast<size_t>(m.visitante)].reputacao : 0;
    d = std::clamp(d + rm - rv, -30, 30);

    const auto& est = carreira().estado;
    const int tipo = diajogo().tipo;
    // A home club indexed past the career's clubs and extras, or a Club World Cup day, plays as on
    // neutral ground: the stronger side gets b and the weaker the remainder.
    const bool neutro = m.mandante >= est.nclubes + est.nextras || tipo == kMundial;
    const bool copa = tipo == kCopa || tipo == kInter1 || tipo == kInter2 || tipo == kRecopa;
    int H, D, A;
    if (!neutro) {
        H = std::max(0, rdiv(156 * d + (copa ? 5047 : 4647), 100));
        D = d > 24 ? 5 : std::max(0, rdiv(-3 * d * d - 29 * d + 2948, 100));
        A = std::max(0, 100 - H - D);
    } else {
        const int mm = std::abs(d);
        const int b = std::max(0, rdiv(176 * mm + 3500, 100));
        const int c = std::max(0, rdiv(-3 * mm * mm - 19 * mm + 3000, 100));
        const int resto = std::max(0, 100 - b - c);
        H = d >= 0 ? b : resto;
        A = d >= 0 ? resto : b;
        D = c;
    }
    (void)A;
    const int r = random(100) + 1;
    int gm = 0, gv = 0;
    // A draw in (H, H + D] is a tie, with both scores taken from one draw over 800: up to 200
    // gives 0, up to 500 gives 1, and so on.
    if (r <= H + D && r > H) {
        const int r4 = random(800) + 1;
        const int g = r4 <= 200 ? 0 : r4 <= 500 ? 1 : r4 <= 700 ? 2 : r4 <= 790 ? 3 : r4 <= 799 ? 4 : 5;
        gm = gv = g;
    } else {
        const bool casa = r <= H;
        const int ad = std::abs(d);
        // The winner's goals come from the row for |d|'s bucket, favourite or underdog. With casa,
        // d = 12 and r2 = 60, row {15, 55, 80, ...} gives gw = 3. The loser's goals are forced to
        // 0 whenever they would reach the winner's.
        const int balde = ad <= 5 ? 0 : ad <= 10 ? 1 : ad <= 15 ? 2 : ad <= 20 ? 3 : 4;
        const bool azarao = (d >= 0 && !casa) || (d < 0 && casa);
        const int8_t* linha = azarao ? kGolsAzarao[balde] : kGolsFavorito[balde];
        const int r2 = random(100) + 1;
        int gw = 0;
        for (int k = 0; k < 9 && linha[k] != 0; ++k)
            if (linha[k] > r2) {
                gw = k + 1;
                break;
            }
        const int r3 = random(100) + 1;
        int gl = r3 <= 40 ? 0 : r3 <= 70 ? 1 : r3 <= 90 ? 2 : r3 <= 96 ? 3 : 4;
        if (gl >= gw) gl = 0;
        gm = casa ? gw : gl;
        gv = casa ? gl : gw;
    }

    // Each goal gets its own step, drawn as random(kPassoMaximo) + 1 and redrawn on a repeat. The
    // first gm go to side 1, the rest to side 2; at most 16 are placed.
    ressemeia();
    int passos[16];
    const int total = std::min(gm + gv, 16);
    for (int i = 0; i < total; ++i) {
        int p;
        bool repetido;
        do {
            p = random(kPassoMaximo) + 1;
            repetido = false;
            for (int k = 0; k < i; ++k) repetido |= passos[k] == p;
        } while (repetido);
        passos[i] = p;
        auto& dj = diajogo();
        // The bitset index is extended in place only while it is current; otherwise
        // marca_gols_previstos rebuilds it on its next call.
        const bool emdia = dj.previstosindexados == dj.golsprevistos.size();
        dj.golsprevistos.push_back({jogo, i < gm ? 1 : 2, p});
        if (emdia) {
            // Step p is bit p % 64 of word p / 64, so steps 0..191 fit in three words per game.
            dj.passosprevistos[static_cast<size_t>(jogo)][static_cast<size_t>(p / 64)] |= uint64_t{1} << (p % 64);
            dj.previstosindexados = dj.golsprevistos.size();
        }
    }
}

// The bitset answers most steps without scanning. On a hit, every predicted goal of this game and
// step is scored, 2 in 40 of them as own goals by the other side. A goal whose scorer cannot be
// found is dropped without changing the score.
int marca_gols_previstos(int passo, int jogo) {
    if (!jogovalido(jogo)) return -1;
    auto& m = M(jogo);
    if (!escvalida(m.escmandante) || !escvalida(m.escvisitante)) return -1;
    auto& d = diajogo();
    const auto& gp = d.golsprevistos;
    if (d.previstosindexados != gp.size()) {
        d.passosprevistos = {};
        for (const auto& g : gp)
            if (jogovalido(g.jogo) && g.passo >= 0 && g.passo < 192)
                d.passosprevistos[static_cast<size_t>(g.jogo)][static_cast<size_t>(g.passo / 64)] |= uint64_t{1} << (g.passo % 64);
        d.previstosindexados = gp.size();
    }
    if (passo < 0 || passo >= 192 ||
        !(d.passosprevistos[static_cast<size_t>(jogo)][static_cast<size_t>(passo / 64)] >> (passo % 64) & 1))
        return -1;
    int ultimo = -1;
    for (size_t i = 0; i < gp.size(); ++i) {
        const golprevisto_ g = gp[i];
        if (g.jogo != jogo || g.passo != passo || (g.lado != 1 && g.lado != 2)) continue;
        const int autor = random(40) < 2 ? autor_do_gol(escdolado(m, 3 - g.lado), true)
                                         : autor_do_gol(escdolado(m, g.lado), false);
        if (autor <= 0) continue;
        ultimo = registra_lance(g.lado, autor, jogo, -1, kLanceGol);
        m.gols[g.lado - 1] += 1;
        m.finalizacoes[g.lado - 1] += 1;
        anotafinalizacoes(d, jogo, g.lado - 1, passo, 1);
    }
    return ultimo;
}

// Negative counts become 0, and two zeros give 50.
int percentualposse(int32_t casa, int32_t fora) {
    casa = std::max(casa, 0);
    fora = std::max(fora, 0);
    if (casa == 0 && fora == 0) casa = fora = 1;
    // The quotient of two integers is exact at a half, so arredonda sees 12.5, not 12.4999.
    return static_cast<int>(arredonda(100.0 * casa / (static_cast<double>(casa) + fora)));
}

// A trailing side's count is cut to 90%, and a club with estilo 2 to 70%, before the share is
// taken. An invalid game shows 50.
int posseaovivo(int jogo) {
    if (jogo < 1 || jogo > kMaxJogosDia - 1) return 50;
    const jogodia_& m = M(jogo);
    const auto& cls = carreira().clubes;
    double posse[2] = {static_cast<double>(std::max(m.posse[0], 0)), static_cast<double>(std::max(m.posse[1], 0))};
    if (m.gols[0] < m.gols[1]) posse[0] = arredonda(posse[0] * 9 / 10);
    if (m.gols[1] < m.gols[0]) posse[1] = arredonda(posse[1] * 9 / 10);
    const int32_t clubes[2] = {m.mandante, m.visitante};
    for (int l = 0; l < 2; ++l)
        if (clubes[l] >= 0 && static_cast<size_t>(clubes[l]) < cls.size() && cls[static_cast<size_t>(clubes[l])].estilo == 2)
            posse[l] = arredonda(posse[l] * 7 / 10);
    return percentualposse(static_cast<int32_t>(posse[0]), static_cast<int32_t>(posse[1]));
}

// Predicted goals are checked on every step up to kPassoMaximo, whether or not simula_passo is
// still running.
void joga_partida(int jogo) {
    sorteia_resultado(jogo);
    for (int n = 1; n <= kPassoMaximo; ++n) {
        if (em_andamento(jogo, n)) simula_passo(jogo);
        marca_gols_previstos(n, jogo);
    }
}

// Clears the previous day's matches first. The reservations size the event, prediction and warning
// lists for a full day.
void prepara_dia(int tipo, bool assistido) {
    limpajogos();
    auto& d = diajogo();
    d.tipo = tipo;
    d.assistido = assistido;
    d.lances.reserve(16384);
    d.golsprevistos.reserve(1024);
    d.advertidos.reserve(2048);
}

// Resets the slot and takes each club's current line-up index. The escalados arrays keep a copy of
// the starting places and codes, unaffected by later changes. njogos tracks the highest slot
// prepared.
void prepara_partida(int jogo, int mandante, int visitante) {
    if (!jogovalido(jogo) || !clubevalido(mandante) || !clubevalido(visitante)) return;
    auto& m = M(jogo);
    m = jogodia_{};
    const auto& cls = carreira().clubes;
    m.mandante = mandante;
    m.visitante = visitante;
    m.escmandante = cls[static_cast<size_t>(mandante)].escalacao;
    m.escvisitante = cls[static_cast<size_t>(visitante)].escalacao;
    m.substituicoes[0] = m.substituicoes[1] = kSubstituicoes;
    m.divisao = cls[static_cast<size_t>(mandante)].divisao;
    m.local.set(cls[static_cast<size_t>(mandante)].estadio.view());
    for (int lado = 0; lado < 2; ++lado) {
        const int esc = lado == 0 ? m.escmandante : m.escvisitante;
        if (!escvalida(esc)) continue;
        for (int k = 0; k < kLugares; ++k) {
            m.escalados[lado][k] = E(esc).titulares[k];
            m.posicoesescaladas[lado][k] = E(esc).posicoes[k];
        }
    }
    auto& d = diajogo();
    d.njogos = std::max(d.njogos, jogo);
}

}  // namespace q12
