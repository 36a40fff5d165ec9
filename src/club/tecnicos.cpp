/*
 * Runs the career life of club managers: after each match it moves a club's board confidence
 * (diretoria) and supporters' mood (torcida), keeps per-season records and points, and records
 * every change of manager in the module's event list. demissoes walks the clubs, sacks computer
 * managers whose board confidence fell below 10 and finds replacements (an idle manager, one
 * poached from another club as a swap, or a new one), while human managers are sacked through
 * demitehumano. Human managers also get job offers at season end, mid-season and while unemployed;
 * each is gathered into a four-slot Ofertas array and shown through decisoes(). Hiring always goes
 * through contratarTecnico, which first releases the manager and the club from their previous
 * links and then resets confidence, ticket prices and cash; all state lives in carreira() and the
 * two module vectors.
 */
#include "club/tecnicos.h"

#include <algorithm>
#include <cstring>

#include "club/demissao.h"
#include "club/financas.h"
#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/caixa.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/texto.h"
#include "editor/nomes.h"
#include "match/decisoes.h"
#include "match/dia.h"
#include "match/partida.h"

namespace q12 {

namespace {

// Cap on redrawn positions when no club of a division qualifies.
constexpr int kMaxSorteios = 200;

// Changes made in one demissoes() pass; cleared at its start and end and handed to decisoes() only
// when the career option to see them is on.
std::vector<trocatecnico_> trocas;
// Every manager change, with a motive code: 0 a swap between two clubs, 1 to 4 a random reason
// from demissoes, 5 a sacked human or a newcomer's manager, 6 a resignation, 7 an accepted offer.
// Nothing here clears it; eventostecnicos() exposes it.
std::vector<eventotecnico_> eventos;

Carreira& C() { return carreira(); }
bool clubevalido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }
bool tecnicovalido(int t) { return t >= 0 && static_cast<size_t>(t) < carreira().tecnicos.size(); }
clube_& CL(int c) { return carreira().clubes[static_cast<size_t>(c)]; }
// A reference from TE must not be kept across criatecnico or novoTecnico, which push_back into the
// manager vector and may reallocate it.
tecnico_& TE(int t) { return carreira().tecnicos[static_cast<size_t>(t)]; }
// Names are stored in cp1252 and converted for messages; an out-of-range index gives an empty
// string rather than a failure.
std::string nomeclube(int c) { return clubevalido(c) ? cp1252_para_utf8(CL(c).nome.str()) : ""; }
std::string nometec(int t) { return tecnicovalido(t) ? cp1252_para_utf8(TE(t).nome.str()) : ""; }

// The season is taken from the career state at the moment of the call.
void evento(int clube, int sai, int entra, int motivo) {
    eventos.push_back({C().estado.temporada, clube, sai, entra, motivo});
}

// An idle computer manager who may be hired: a free entry (empty name) kept
// for human managers is never one.
bool ocioso(const tecnico_& t) { return !t.ativo && !t.humano && t.clube < 0 && !t.nome.vazio(); }

// Returns the lowest-index idle manager the filter accepts, or -1, so earlier-created managers are
// always preferred.
template <class F>
int primeiroocioso(F&& filtro) {
    const auto& ts = carreira().tecnicos;
    for (size_t i = 0; i < ts.size(); ++i)
        if (ocioso(ts[i]) && filtro(ts[i])) return static_cast<int>(i);
    return -1;
}

// nullptr when the code has no played country record, which callers treat as "no offer" or "no
// candidate".
const pais_* paisde(int codigo) {
    const int ip = indicepais(codigo);
    return ip >= 0 && static_cast<size_t>(ip) < carreira().paises.size() ? &carreira().paises[static_cast<size_t>(ip)]
                                                                        : nullptr;
}

// The club at position `pos` (1-based) of division `div` (1-based) of a country.
int clubenaposicao(const pais_& p, int div, int pos) {
    // Only four divisions of 20 positions exist in the standings table; division 2, position 3
    // reads classificacao[1][2]. A slot holding an invalid club counts as empty and gives -1.
    if (div < 1 || div > std::min(p.ndivisoes, 4) || pos < 1 || pos > 20) return -1;
    const int c = p.classificacao[div - 1][pos - 1];
    return clubevalido(c) ? c : -1;
}

int contapaises() { return static_cast<int>(carreira().paises.size()); }
// A random played country other than `codigo`; -1 when there is none.
int outropais(int codigo) {
    const auto& ps = carreira().paises;
    // Codes of every played country except the given one, so the draw never returns the same
    // country.
    std::vector<int> v;
    for (const pais_& p : ps)
        if (p.pais != codigo) v.push_back(p.pais);
    if (v.empty()) return -1;
    return v[static_cast<size_t>(random(static_cast<int>(v.size())))];
}
int paisaleatorio() {
    const auto& ps = carreira().paises;
    if (ps.empty()) return -1;
    return ps[static_cast<size_t>(random(static_cast<int>(ps.size())))].pais;
}

bool jaoferecido(const Ofertas& o, int c) { return std::find(o.begin(), o.end(), c) != o.end(); }
// Puts a club into the first slot still holding -1; negative clubs and clubs already offered are
// refused, and it returns false when all slots are taken.
bool poe(Ofertas& o, int c) {
    if (c < 0 || jaoferecido(o, c)) return false;
    for (int& x : o)
        if (x < 0) {
            x = c;
            return true;
        }
    return false;
}

// Walks positions de..ate (either direction) of a division and returns the
// first computer club that passes `filtro`; an empty slot is skipped, or ends
// the walk with `paravazio`.
template <class F>
int escaneia(int pais, int div, int de, int ate, F&& filtro, bool paravazio = false) {
    const pais_* p = paisde(pais);
    if (!p) return -1;
    // The walk runs towards `ate` from either side: de 10, ate 3 visits 10, 9, ..., 3. Human clubs
    // are always passed over.
    const int passo = de <= ate ? 1 : -1;
    for (int pos = de;; pos += passo) {
        const int c = clubenaposicao(*p, div, pos);
        if (c < 0) {
            if (paravazio) return -1;
        } else if (!CL(c).humano && filtro(c)) {
            return c;
        }
        if (pos == ate) break;
    }
    return -1;
}
// Takes the first computer club met, skipping empty slots.
int escaneia(int pais, int div, int de, int ate) {
    return escaneia(pais, div, de, ate, [](int) { return true; });
}

std::string nomegerado(int pais) {
    const nomes::Partes& p = nomes::partes(nomes::idiomapais(pais));
    auto tira = [](nomes::Lista l) -> std::string {
        return l.empty() ? std::string() : l[static_cast<size_t>(random(static_cast<int>(l.size())))];
    };
    // When both name lists are empty this is a single space, caught by the next check; the result
    // is cut to 25 bytes after conversion to cp1252.
    std::string n = tira(p.nomes) + " " + tira(p.sobrenomes);
    if (n.size() <= 1) n = "Técnico";
    return utf8_para_cp1252(n).substr(0, 25);
}

int criatecnico(int clube) {
    Carreira& c = C();
    // The new manager is idle (clube -1), so it can later be picked by primeiroocioso; hiring
    // needs a separate contratarTecnico call.
    tecnico_ t = tecnicovazio();
    const clube_& cl = CL(clube);
    t.nome.set(nomegerado(cl.pais));
    t.clube = -1;
    t.ultimoclube = -1;
    t.pais = cl.pais;
    t.nacionalidade = cl.pais;
    t.divisao = cl.divisao;
    c.tecnicos.push_back(t);
    return static_cast<int>(c.tecnicos.size()) - 1;
}

// The club gets someone when it has nobody: an idle manager or a new one.
void preenche(int clube) {
    // Nothing happens for an invalid club or one whose manager index is valid. With `false` the
    // replacement is never taken from another club.
    if (!clubevalido(clube) || tecnicovalido(CL(clube).tecnico)) return;
    contratarTecnico(clube, substitutoHumano(clube, false));
}

int slotdotecnico(int t) {
    const estado_& e = carreira().estado;
    for (int s = 0; s < kMaxHumanos; ++s)
        if (e.humanos[s] == t) return s;
    return -1;
}

// Starting cash by division, e.g. division 2 draws 4,000,000 plus random(1,000,000); divisions
// outside 1..4 get the smallest amount.
int64_t caixainicial(int divisao) {
    switch (divisao) {
        case 1: return 6'000'000 + random(2'000'000);
        case 2: return 4'000'000 + random(1'000'000);
        case 3: return 2'000'000 + random(1'000'000);
        case 4: return 1'000'000 + random(500'000);
        default: return 500'000 + random(200'000);
    }
}

// The first band whose range holds pos wins; a position in no band adds 0. Example: pos 8 with
// {{7, 8, -3}, {9, 10, -5}} gives -3.
int ajuste(int pos, std::initializer_list<std::array<int, 3>> faixas) {
    for (const auto& f : faixas)
        if (pos >= f[0] && pos <= f[1]) return f[2];
    return 0;
}

enum Resultado { kVitoria, kEmpate, kDerrota };

// Moves one club's board confidence (d) and supporters' mood (t) for one result. `lado` comes from
// confiancaPartida: in the draw branch 1 means the home side, in the loss branch 1 means a loss
// away and 2 a loss at home. Worked case, format 4 league win at position 3: d gains 5 from the
// {3, 4} band, t gains 5 + 3 = 8, then both are clamped to 0..100.
void confiancaclube(int tipo, int clube, int adversario, Resultado r, int lado) {
    clube_& cl = CL(clube);
    const bool f2 = C().estado.formato == 2;
    const int dn = cl.nivel - CL(adversario).nivel;
    const int p = posicaotabela(clube, tipo);
    int& d = cl.diretoria;
    int& t = cl.torcida;
    // 1. Strength.
    if (dn > 0) d += r == kEmpate ? -1 : r == kDerrota ? -2 : 0;
    if (dn < 0) d += r == kEmpate ? 1 : r == kVitoria ? 2 : 0;
    const bool devendo = cl.caixa < 0;
    if (tipo == kLiga) {
        // 2. League.
        if (devendo && cl.humano && r == kEmpate) d -= 10;
        if (devendo && cl.humano && r == kVitoria) d -= 9;
        if (devendo && r == kDerrota) d -= 12;
        if (r == kDerrota && cl.nivel > 20) d -= 2;
        if (r == kEmpate) {
            // Format 2 tables are read with 20 positions, the other format with 10.
            if (!f2) d += ajuste(p, {{1, 2, 5}, {3, 4, 4}, {7, 8, -3}, {9, 10, -5}});
            else if (lado == 1) d += ajuste(p, {{1, 1, 2}, {2, 2, 1}, {10, 16, -2}, {17, 20, -5}});
            else d += ajuste(p, {{1, 2, 3}, {3, 6, 1}, {14, 16, -2}, {17, 20, -4}});
        } else if (r == kVitoria) {
            d += f2 ? ajuste(p, {{1, 2, 5}, {3, 6, 3}, {7, 10, 1}}) : ajuste(p, {{1, 2, 7}, {3, 4, 5}, {5, 6, 3}, {7, 8, 1}});
        } else if (lado == 1) {
            d += f2 ? ajuste(p, {{1, 3, -1}, {4, 8, -2}, {9, 10, -3}, {11, 16, -5}, {17, 20, -7}})
                    : ajuste(p, {{1, 2, -1}, {3, 4, -2}, {5, 8, -5}, {9, 10, -7}});
        } else {
            d += f2 ? ajuste(p, {{4, 8, -1}, {9, 10, -2}, {11, 16, -4}, {17, 20, -7}})
                    : ajuste(p, {{3, 4, -1}, {5, 8, -5}, {9, 10, -7}});
        }
        // 4. Supporters, by league position.
        if (r == kEmpate) {
            t += f2 ? ajuste(p, {{1, 2, 3}, {5, 10, -1}, {11, 16, -3}, {17, 20, -5}})
                    : ajuste(p, {{1, 2, 2}, {5, 8, -5}, {9, 10, -7}});
        } else if (r == kVitoria) {
            t += 5 + (f2 ? ajuste(p, {{1, 2, 3}, {3, 4, 1}}) : ajuste(p, {{1, 2, 5}, {3, 4, 3}}));
        } else {
            t += -5 + (f2 ? ajuste(p, {{13, 17, -3}, {18, 20, -7}}) : ajuste(p, {{5, 7, -7}, {8, 10, -10}}));
        }
    } else if (tipo == kEstadual) {
        // 3. State championship.
        if (devendo && cl.humano) d -= 10;
        // State championship draw: positions 1 and 2 gain 3, positions 5 and up lose 2, the rest
        // nothing.
        if (r == kEmpate) d += p >= 1 && p < 3 ? 3 : p >= 5 ? -2 : 0;
        else if (r == kVitoria) d += p == 1 || p == 2 ? 5 : 2;
        else d += p >= 4 ? -5 : -2;
        if (r == kEmpate) t += ajuste(p, {{1, 2, 2}, {5, 6, -2}});
        else if (r == kVitoria) t += ajuste(p, {{1, 2, 7}, {3, 4, 5}, {5, 6, 3}});
        else t += ajuste(p, {{1, 2, -3}, {3, 4, -5}, {5, 6, -7}});
    }
    // 5. Supporters' pressure.
    if (t < 40) d -= cl.nivel <= 20 ? 8 : 5;
    // 6.
    t = std::clamp(t, 0, 100);
    d = std::clamp(d, 0, 100);
}

// 0 stands for a club outside the four league divisions, which earns no league or cup points
// below.
int divisaoliga(int clube) {
    const int d = CL(clube).divisao;
    return d >= 1 && d <= 4 ? d : 0;
}

// Each manager's game is counted first; since registroTecnico creates a missing season record
// without applying the call's code, the "j" call must come before any "pr" call. Draw points: home
// division 1 gets 4 - 1 = 3, away division 1 gets 5 - 1 = 4; a league win in division 2 gives 6 -
// 2 = 4.
void registrapartidatecnicos(int tipo, int mandante, int visitante, int gm, int gv) {
    const int tm = CL(mandante).tecnico, tv = CL(visitante).tecnico;
    registroTecnico(tm, mandante, 0, "j");
    registroTecnico(tv, visitante, 0, "j");
    if (gm == gv) {
        auto empate = [&](int t, int clube, bool casa) {
            int pr = 0;
            const int dv = divisaoliga(clube);
            const int g = CL(clube).grupoestadual;
            switch (tipo) {
                case kLiga: pr = casa ? (dv >= 1 && dv <= 3 ? 4 - dv : 0) : (dv >= 1 ? 5 - dv : 0); break;
                case kEstadual: pr = g == 1 ? 2 : g == 2 ? 1 : 0; break;
                case kInter1: pr = casa ? 3 : 4; break;
                case kInter2: pr = casa ? 3 : 2; break;
                case kCopa:
                case kCopaMundo:
                case kCopaAmerica:
                case kEurocopa: pr = 2; break;
                default: break;
            }
            if (pr) registroTecnico(t, clube, pr, "pr");
        };
        empate(tm, mandante, true);
        empate(tv, visitante, false);
        return;
    }
    const bool casavence = gm > gv;
    const int vc = casavence ? mandante : visitante, pc = casavence ? visitante : mandante;
    const int tvc = casavence ? tm : tv, tpc = casavence ? tv : tm;
    registroTecnico(tvc, vc, 0, "v");
    registroTecnico(tpc, pc, 0, "d");
    int pr = 0;
    switch (tipo) {
        case kLiga: pr = divisaoliga(vc) ? 6 - divisaoliga(vc) : 0; break;
        case kEstadual: {
            const int g = CL(vc).grupoestadual;
            pr = g == 1 ? 3 : g == 2 ? 2 : g == 3 || g == 4 ? 1 : 0;
            break;
        }
        case kInter1: pr = 5; break;
        case kInter2: pr = 4; break;
        // A cup win scores 5 only when the beaten club sits in league divisions 1..4.
        case kCopa: pr = divisaoliga(pc) ? 5 : 0; break;
        default: break;
    }
    if (pr) registroTecnico(tvc, vc, pr, "pr");
}

}  // namespace

// --- Confidence ----------------------------------------------------------------

int posicaotabela(int clube, int tipo) {
    // contadores[kPosicao] is read only for types 0..9; anything else, or an invalid club, gives
    // position 0.
    if (!clubevalido(clube) || tipo < 0 || tipo > 9) return 0;
    return CL(clube).contadores[kPosicao][tipo];
}

void confiancaPartida(int tipo, int mandante, int visitante, int golsmandante, int golsvisitante) {
    if (!clubevalido(mandante) || !clubevalido(visitante) || mandante == visitante) return;
    const Resultado rm = golsmandante > golsvisitante ? kVitoria : golsmandante < golsvisitante ? kDerrota : kEmpate;
    const Resultado rv = rm == kVitoria ? kDerrota : rm == kDerrota ? kVitoria : kEmpate;
    // The home side's lado is 1 unless it lost (then 2); the visitor's is 1 only when the home
    // side won, i.e. when the visitor lost away.
    const int lm = 1, lv = rm == kVitoria ? 1 : 2;
    confiancaclube(tipo, mandante, visitante, rm, rm == kDerrota ? 2 : lm);
    confiancaclube(tipo, visitante, mandante, rv, lv);
}

void confiancadia(int tipo, tdata data) {
    // Only league, state and the two continental types; continental games reach confiancaclube but
    // only its strength and pressure steps apply to them.
    if (tipo != kLiga && tipo != kEstadual && tipo != kInter1 && tipo != kInter2) return;
    for (const jogo_& j : C().tabela)
        if (j.tipo == tipo && j.jogado && j.data == data)
            confiancaPartida(tipo, j.mandante, j.visitante, j.golsmandante, j.golsvisitante);
}

// --- Hire, replacement, sacking -------------------------------------------------

void contratarTecnico(int clube, int tecnico) {
    // Order matters: the manager is first released from a club he runs elsewhere (sacked there, or
    // his stale link cleared), then the club's current manager is sacked, and only then are the
    // two bound.
    Carreira& c = C();
    if (!clubevalido(clube) || !tecnicovalido(tecnico)) return;
    clube_& cl = CL(clube);
    {
        tecnico_& t = TE(tecnico);
        if (t.clube >= 0 && t.clube != clube) {
            if (clubevalido(t.clube) && CL(t.clube).tecnico == tecnico) demitirTecnico(t.clube, tecnico);
            else t.clube = -1;
        }
    }
    if (cl.tecnico >= 0 && cl.tecnico != tecnico) {
        if (tecnicovalido(cl.tecnico)) demitirTecnico(clube, cl.tecnico);
        cl.tecnico = -1;
    }
    // Fetched again rather than reusing the reference from the block above, which ends before the
    // sackings.
    tecnico_& t = TE(tecnico);
    cl.tecnico = tecnico;
    t.clube = clube;
    t.ativo = 1;
    t.contratado = 5;
    // Every hire restarts board confidence at 100 and supporters at 80, so a new manager starts
    // far above the sacking threshold of 10.
    cl.diretoria = 100;
    cl.torcida = 80;
    // Divisions outside 0..4 use the nearest price row, e.g. 5 reads row 4.
    const int dv = std::clamp(cl.divisao, 0, 4);
    for (int k = 0; k < 4; ++k) cl.precos[k] = c.precosdivisao[dv][k];
    if (t.humano) {
        cl.humano = 1;
        const int s = slotdotecnico(tecnico);
        if (s >= 0) {
            c.estado.clubeshumanos[s] = clube;
            // Every slot with a club takes its turn.
            c.estado.nhumanos = std::max(c.estado.nhumanos, s + 1);
        }
        if (const int ip = indicepais(cl.pais); ip >= 0 && static_cast<size_t>(ip) < c.paises.size())
            c.paises[static_cast<size_t>(ip)].humano = 1;
        if (c.estado.estadual) marcaestaduaishumanos();
        renovaelenco(clube);
    }
    // Cash is reset through acertacaixa to a fresh draw for the club's division on every hire,
    // human or computer.
    acertacaixa(clube, caixainicial(cl.divisao));
    c.contratacoestecnicos.push_back({tecnico, c.estado.temporada, clube});
}

namespace {

// Picks a computer club whose manager may be poached for `sai`. With e 0 it scans its own division
// from inicio towards minima (format 4: positions 10 down to 3); otherwise the division below,
// from superior to inicio. A poor league position makes the lower division likelier: in format 4
// any place above 5 sets e from random(100) > 20.
int tirarTecnico(int pais, int divisao, int sai) {
    const Carreira& c = carreira();
    const bool f2 = c.estado.formato == 2;
    const int minima = f2 ? 5 : 3;
    const int inicio = f2 ? 17 + random(3) : 10;
    const int superior = f2 ? 2 + random(3) : 2;
    int e = random(2);
    if (c.estado.tipodia == kLiga) {
        const int q = posicaotabela(sai, kLiga);
        if (f2) {
            if (q >= 16) e = random(100) > 20;
            else if (q >= 11) e = random(100) > 50;
            else if (q >= 6) e = random(100) > 70;
        } else if (q > 5) {
            e = random(100) > 20;
        }
    }
    const pais_* p = paisde(pais);
    if (!p) return -1;
    // In the division numbered like the format, or when the country has fewer divisions than that,
    // only its own division is searched.
    if (divisao == c.estado.formato || p->ndivisoes < c.estado.formato) e = 0;
    auto serve = [&](int x) {
        const int t = CL(x).tecnico;
        // contratado must be 0, so a manager just hired (contratarTecnico sets 5) cannot be taken.
        return x != sai && tecnicovalido(t) && !TE(t).humano && TE(t).contratado == 0;
    };
    if (e == 0) return escaneia(pais, divisao, inicio, minima, serve);
    const int abaixo = std::min(divisao + 1, std::min(p->ndivisoes, 4));
    return escaneia(pais, abaixo, superior, inicio, serve);
}

}  // namespace

// Tries in order: an idle manager of the same country and division, a poached one (clubeanterior
// then names his club), an idle one of the same country, any idle one. entra stays -1 when all
// fail.
Substituto buscarSubstituto(int clube) {
    Substituto s;
    if (!clubevalido(clube)) return s;
    const clube_& cl = CL(clube);
    s.entra = primeiroocioso([&](const tecnico_& t) { return t.pais == cl.pais && t.divisao == cl.divisao; });
    if (s.entra >= 0) return s;
    const int x = tirarTecnico(cl.pais, cl.divisao, clube);
    if (x >= 0) {
        s.entra = CL(x).tecnico;
        s.clubeanterior = x;
        return s;
    }
    s.entra = primeiroocioso([&](const tecnico_& t) { return t.pais == cl.pais; });
    if (s.entra < 0) s.entra = primeiroocioso([](const tecnico_&) { return true; });
    return s;
}

// Same order as buscarSubstituto, except that poaching is optional and only from a division-0
// computer club of the same country when the club is in division 2 or lower; failing all, a new
// manager is created, so a valid club always gets an index.
int substitutoHumano(int clube, bool deoutroclube) {
    if (!clubevalido(clube)) return -1;
    const Carreira& c = carreira();
    const clube_& cl = CL(clube);
    int t = primeiroocioso([&](const tecnico_& x) { return x.pais == cl.pais && x.divisao == cl.divisao; });
    if (t < 0) t = primeiroocioso([&](const tecnico_& x) { return x.pais == cl.pais; });
    if (t < 0 && deoutroclube && cl.divisao >= 2) {
        const int n = std::min<int>(c.estado.nclubes, static_cast<int>(c.clubes.size()));
        for (int k = 0; k < n && t < 0; ++k) {
            const clube_& o = c.clubes[static_cast<size_t>(k)];
            if (k != clube && o.pais == cl.pais && o.divisao == 0 && !o.humano && tecnicovalido(o.tecnico) &&
                !TE(o.tecnico).humano)
                t = o.tecnico;
        }
    }
    if (t < 0) t = primeiroocioso([](const tecnico_&) { return true; });
    if (t < 0) t = criatecnico(clube);
    return t;
}

// Looks only at clubs in a division with board confidence below 10. Human managers are sacked
// outright; a computer one is kept when the club's position for today's type is 5 or less, which
// includes position 0.
void demissoes() {
    Carreira& c = C();
    trocas.clear();
    const int n = std::min<int>(c.estado.nclubes, static_cast<int>(c.clubes.size()));
    for (int k = 0; k < n; ++k) {
        clube_& cl = c.clubes[static_cast<size_t>(k)];
        if (cl.divisao <= 0 || cl.diretoria >= 10) continue;
        if (cl.humano) {
            demitehumano(k, false);
            continue;
        }
        if (posicaotabela(k, c.estado.tipodia) <= 5) continue;
        const Substituto s = buscarSubstituto(k);
        if (s.entra < 0) continue;
        const int sai = cl.tecnico;
        // A club with no valid manager takes the replacement at once; when he was poached, his
        // former club is left empty and refilled by preenche.
        if (!tecnicovalido(sai)) {
            // A club left without anyone takes the manager at once.
            if (s.clubeanterior >= 0) demitirTecnico(s.clubeanterior, s.entra);
            contratarTecnico(k, s.entra);
            preenche(s.clubeanterior);
            continue;
        }
        // An idle replacement: one change with a random motive of 1 to 4.
        if (s.clubeanterior < 0) {
            demitirTecnico(k, sai);
            contratarTecnico(k, s.entra);
            const int motivo = 1 + random(4);
            trocas.push_back({k, sai, s.entra, motivo});
            evento(k, sai, s.entra, motivo);
        } else {
            // A poached replacement makes a swap: the sacked manager goes to the club the
            // replacement came from, both logged with motive 0.
            demitirTecnico(k, sai);
            demitirTecnico(s.clubeanterior, s.entra);
            contratarTecnico(k, s.entra);
            contratarTecnico(s.clubeanterior, sai);
            trocas.push_back({k, sai, s.entra, 0});
            trocas.push_back({s.clubeanterior, s.entra, sai, 0});
            evento(k, sai, s.entra, 0);
            evento(s.clubeanterior, s.entra, sai, 0);
        }
    }
    if (!trocas.empty() && c.estado.opvertrocatecnicos) decisoes().trocastecnicos(trocas);
    trocas.clear();
}

// Motive 0 and codes 5 to 7 fall into the default text.
const char* motivotroca(int motivo) {
    switch (motivo) {
        case 1: return "Crise financeira";
        case 2:
        case 4: return "Maus resultados";
        case 3: return "Torcida descontente";
        default: return "Troca de técnicos";
    }
}

// The first matching reason wins: resignation, a club in division 0, supporters at 14 or below,
// negative cash, otherwise poor results. The manager's name is read from the club, so this must
// run before he is sacked.
std::string textodemissao(int clube, bool renuncia) {
    if (!clubevalido(clube)) return "";
    const clube_& cl = CL(clube);
    std::string motivo;
    if (renuncia) motivo = "conforme você solicitou, boa sorte no próximo clube";
    else if (cl.divisao == 0) motivo = "nosso time está fora do próximo campeonato nacional. Boa sorte em um novo clube.";
    else if (cl.torcida <= 14) motivo = "porque a pressão da torcida foi grande pois seus resultados não estavam sendo bons";
    else if (cl.caixa < 0) motivo = "pois você estava levando nosso clube para um pântano de dívidas sem fim";
    else motivo = "você não foi aprovado como treinador de nosso clube, da próxima vez tente ter melhores resultados";
    std::string s = nometec(cl.tecnico) + ", " + nomeclube(clube) + " resolveu lhe demitir, " + motivo;
    // A full stop is added only when the chosen reason does not already end with one.
    if (s.back() != '.') s += ".";
    return s;
}

// The message and the successor are prepared while the human is still in charge; then the human is
// sacked, the successor is freed from his former club, hired, and that former club is refilled.
int demitehumano(int clube, bool renuncia) {
    if (!clubevalido(clube) || !CL(clube).humano) return -1;
    const int humano = CL(clube).tecnico;
    const std::string texto = textodemissao(clube, renuncia);
    const int sucessor = substitutoHumano(clube);
    decisoes().demitido(humano, clube, texto, "Para seu lugar foi contratado " + nometec(sucessor));
    demitirTecnico(clube, humano);
    const int antigo = TE(sucessor).clube;
    if (clubevalido(antigo)) demitirTecnico(antigo, sucessor);
    contratarTecnico(clube, sucessor);
    // The club he came from is never left without a manager.
    preenche(antigo);
    evento(clube, humano, sucessor, renuncia ? 6 : 5);
    return sucessor;
}

bool sedemitir(int slot) {
    const Carreira& c = C();
    if (slot < 0 || slot >= kMaxHumanos) return false;
    const int clube = c.estado.clubeshumanos[slot];
    if (!clubevalido(clube) || !CL(clube).humano) return false;
    // Nothing changes unless the question is answered yes.
    if (!decisoes().pergunta(kPerguntaDemitir)) return false;
    return demitehumano(clube, true) >= 0;
}

// --- Job offers --------------------------------------------------------------

void ofertasFimTemporada(int clube, Ofertas& o) {
    o.fill(-1);
    if (!clubevalido(clube)) return;
    const Carreira& c = carreira();
    const clube_& cl = CL(clube);
    const int p = posicaotabela(clube, kLiga);
    if (random(100) > 10 && cl.divisao == 1 && cl.diretoria > 80 && p >= 1 && p <= 4 && contapaises() >= 2) {
        const int f = outropais(cl.pais);
        const int pe = posicaotabela(clube, kEstadual);
        // Draw width for the start: 6 when the state position is below 4 (including 0), else 3 for
        // the league leader, 4 for a cup position of 2, otherwise 5. With n 3 the start lies in
        // 1..3.
        int n = pe < 4 ? 6 : p == 1 ? 3 : posicaotabela(clube, kCopa) == 2 ? 4 : 5;
        if (random(100) > 98) n = 2;
        const int s = 1 + random(n);
        poe(o, escaneia(f, 1, s, 10, [](int) { return true; }, true));
    }
    const pais_* pp = paisde(cl.pais);
    if (cl.pais == kBrasil && pp && pp->ndivisoes == 4 && cl.divisao == 1 && p >= 1 && p <= 10) {
        const bool estadual = c.estado.estadual;
        // Division 4 walked from 10..14 down to 4; during a state championship only clubs with a
        // state group qualify.
        poe(o, escaneia(cl.pais, 4, 10 + random(5), 4,
                        [&](int x) { return !jaoferecido(o, x) && (!estadual || CL(x).grupoestadual > 0); }));
        if (random(100) > 30 && p == 1)
            poe(o, escaneia(cl.pais, 1, 2 + random(4), 20, [&](int x) { return !jaoferecido(o, x); }));
        if (random(100) > 30)
            poe(o, escaneia(cl.pais, 1, 12 + random(7), 20, [&](int x) { return !jaoferecido(o, x); }));
    }
}

// Nothing is offered unless a country can be drawn, the board is above 80 and the club has a
// league position. Offers come from the drawn country, or another country for division 1.
void ofertasMeioTemporada(int clube, Ofertas& o) {
    o.fill(-1);
    if (!clubevalido(clube)) return;
    const clube_& cl = CL(clube);
    const estado_& e = carreira().estado;
    const int r = paisaleatorio();
    if (r < 0 || cl.diretoria <= 80) return;
    const int p = posicaotabela(clube, kLiga);
    if (p < 1) return;
    auto inicio = [&]() {
        // Later rules override earlier ones: a league leader with a cup position of 2 starts at 4.
        int t = 1;
        if (p == 1) t = 3;
        if (posicaotabela(clube, kCopa) == 2) t = 4;
        if (posicaotabela(clube, kEstadual) == 3) t = 5;
        return t;
    };
    if (e.formato == 4) {
        if (cl.divisao == 4 && p <= 2) {
            // k is usually 1 or 2 and rarely 3, so a top-two division-4 club is offered a club
            // from division 3, 2 or 1, walked from position 6 up to 1.
            const int k = random(100) > 98 ? 3 : random(100) > 30 ? 1 : 2;
            poe(o, escaneia(r, 4 - k, 6, 1));
        } else if (cl.divisao == 3 && p <= 2) {
            const int k = random(100) < 11 ? 2 : 1;
            poe(o, escaneia(r, 3 - k, 6, 1));
        } else if (cl.divisao == 2 && p <= 3) {
            poe(o, escaneia(r, 1, inicio(), 10));
        } else if (cl.divisao == 1 && p <= 2 && contapaises() >= 2) {
            const int f = outropais(cl.pais);
            int t = inicio();
            if (random(100) > 98) t = 2;
            poe(o, escaneia(f, 1, t, 10));
        }
    } else if (e.formato == 2) {
        // Format 2 starting positions, walked up towards position 4 of the division above.
        static constexpr int kInicios[5] = {19, 18, 16, 13, 10};
        if (cl.divisao == 4 && p <= 3) {
            poe(o, escaneia(r, 3, kInicios[random(5)], 4));
        } else if (cl.divisao == 3 && p <= 4) {
            poe(o, escaneia(r, 2, kInicios[random(5)], 4));
        } else if (cl.divisao == 2 && p <= 4) {
            // Most often a start among 14..19 of division 1, otherwise 8..15, walked towards
            // position 5.
            const int i = random(100) < 81 ? 14 + random(6) : 8 + random(8);
            poe(o, escaneia(r, 1, i, 5));
        } else if (cl.divisao == 1 && p <= 3 && contapaises() >= 2) {
            const int f = outropais(cl.pais);
            const int s = 2 + random(p == 1 ? 3 : p == 2 ? 4 : 5);
            poe(o, escaneia(f, 1, s, 10));
        }
    }
}

// Offers for an unemployed human. The home country is his nationality when it is played, else
// `pais`; the base division is his last one, or a default when he has none. A club he last
// managed, a human club or a club already offered is never taken.
void ofertasDesempregado(int pais, int tecnico, Ofertas& o) {
    o.fill(-1);
    if (!tecnicovalido(tecnico)) return;
    const Carreira& c = carreira();
    const estado_& e = c.estado;
    const tecnico_& m = TE(tecnico);
    const int h = paisde(m.nacionalidade) ? m.nacionalidade : pais;
    const pais_* ph = paisde(h);
    if (!ph) return;
    auto ndiv = [](const pais_* p) { return std::clamp(p ? p->ndivisoes : 0, 0, 4); };
    int b = m.divisao;
    // No division yet: division 4 for Brazil during a state championship with seried, otherwise
    // the country's lowest division up to 4.
    if (b <= 0) b = e.estadual && h == kBrasil && e.seried ? 4 : ndiv(ph);
    b = std::clamp(b, 1, std::max(1, ndiv(ph)));
    auto aceita = [&](int x) { return x >= 0 && !CL(x).humano && x != m.ultimoclube && !jaoferecido(o, x); };
    if (e.tipodia == kEstadual) {
        const int n = 1 + random(2);
        for (int k = 0; k < n; ++k) {
            // Format 2 draws positions 10..20, the other format 4..10.
            const int pos = e.formato == 2 ? 20 - random(11) : 10 - random(7);
            const int x = clubenaposicao(*ph, b, pos);
            // Writes by attempt index, so a failed first attempt leaves a gap at slot 0 that the
            // partition below closes.
            if (aceita(x) && CL(x).participa[kPartEstadual]) o[static_cast<size_t>(k)] = x;
        }
        // The screen opens on its first slot: keep the found ones first.
        std::stable_partition(o.begin(), o.end(), [](int x) { return x >= 0; });
        return;
    }
    int n = 1 + random(4);
    if (e.formato == 2 && (m.divisao == 0 || m.divisao > 3)) n = std::min(n, 2);
    for (int k = 0; k < n; ++k) {
        int g = h;
        // Only the first attempt is in the home country; later ones draw any country, except for
        // format 2 managers without a division or from below division 2.
        if (k > 0 && !(e.formato == 2 && (m.divisao == 0 || m.divisao > 2))) g = paisaleatorio();
        const pais_* pg = paisde(g);
        if (!pg || ndiv(pg) < 1) continue;
        int l;
        // Most often the base division; sometimes one higher when the base is 3 or less, else one
        // lower within the country's divisions. The clamp turns a base of 1 moved up into 1.
        if (random(100) > 30) l = b;
        else if (random(100) < 20 && b <= 3) l = b - 1;
        else l = std::min(b + 1, ndiv(pg));
        l = std::clamp(l, 1, ndiv(pg));
        // Up to kMaxSorteios positions are drawn; an attempt that finds nobody adds no offer.
        for (int tentativa = 0; tentativa < kMaxSorteios; ++tentativa) {
            int pos;
            if (e.formato == 4) pos = 10 - random(7);
            else if (l == 4) pos = e.turnoliga == 1 ? 15 - random(10) : 12 - random(6);
            else pos = 20 - random(11);
            const int x = clubenaposicao(*pg, l, pos);
            if (aceita(x)) {
                poe(o, x);
                break;
            }
        }
    }
}

int escolhaautomatica(int tecnico, const Ofertas& o) {
    if (!tecnicovalido(tecnico)) return -1;
    // Division counts first, then nivel: division 1 with nivel 15 weighs 515 and beats division 2
    // with nivel 90 at 490; clubs outside divisions 1..4 weigh as division 5.
    auto peso = [](int x) {
        const clube_& cl = CL(x);
        const int dv = cl.divisao >= 1 && cl.divisao <= 4 ? cl.divisao : 5;
        return (6 - dv) * 100 + cl.nivel;
    };
    int melhor = -1;
    // Ties keep the earlier slot.
    for (int k = 0; k < 4; ++k)
        if (clubevalido(o[static_cast<size_t>(k)]) && (melhor < 0 || peso(o[static_cast<size_t>(k)]) > peso(o[static_cast<size_t>(melhor)])))
            melhor = k;
    // An employed manager stays where he is; the unemployed take the best club.
    if (melhor < 0 || clubevalido(TE(tecnico).clube)) return -1;
    return melhor;
}

void assumirtime(int tecnico, int oferta) {
    if (!tecnicovalido(tecnico) || !clubevalido(oferta) || CL(oferta).humano) return;
    // n may be -1 when the offering club has no valid manager; the event then records -1 as the
    // one leaving.
    const int n = CL(oferta).tecnico;
    const int b = TE(tecnico).clube;
    if (tecnicovalido(n)) demitirTecnico(oferta, n);
    // The manager's former club receives the offering club's manager in exchange, or a replacement
    // from preenche when there was none.
    if (clubevalido(b)) {
        demitirTecnico(b, tecnico);
        if (tecnicovalido(n)) contratarTecnico(b, n);
        else preenche(b);
    } else if (tecnicovalido(n)) {
        // His old club keeps someone; n is the first in line.
    }
    contratarTecnico(oferta, tecnico);
    renovaelenco(oferta);
    enviarMensagem(oferta, kCatBoasVindas, 1);
    evento(oferta, n, tecnico, 7);
}

bool mostraofertas(int tecnico, const Ofertas& o) {
    const Carreira& c = carreira();
    // Offers must be packed from slot 0: an empty first slot means no offer is shown.
    const int primeiro = o[0];
    if (primeiro < 0 || primeiro >= std::min<int>(c.estado.nclubes, static_cast<int>(c.clubes.size()))) return false;
    const int k = decisoes().convite(tecnico, o, escolhaautomatica(tecnico, o));
    // The chosen index must name a slot 0..3 holding a valid club; anything else leaves everything
    // as it was.
    if (k < 0 || k > 3 || !clubevalido(o[static_cast<size_t>(k)])) return false;
    assumirtime(tecnico, o[static_cast<size_t>(k)]);
    return true;
}

void ofertasdesempregados() {
    const estado_& e = carreira().estado;
    for (int s = 0; s < std::min(e.nhumanos, kMaxHumanos); ++s) {
        const int t = e.humanos[s];
        if (!tecnicovalido(t) || TE(t).clube >= 0) continue;
        // About one call in three gives an unemployed human no offers.
        if (random(3) < 1) continue;
        Ofertas o;
        ofertasDesempregado(TE(t).pais, t, o);
        mostraofertas(t, o);
    }
}

// --- Records -------------------------------------------------------------------

void registroTecnico(int tecnico, int clube, int valor, const char* codigo) {
    if (!tecnicovalido(tecnico)) return;
    Carreira& c = C();
    const int temporada = c.estado.temporada;
    temporadatecnico_* r = nullptr;
    // The newest records are the current season's: search from the end.
    for (auto it = c.temporadastecnicos.rbegin(); it != c.temporadastecnicos.rend(); ++it) {
        if (it->temporada != temporada) break;
        if (it->tecnico == tecnico && it->clube == clube) {
            r = &*it;
            break;
        }
    }
    if (!r) {
        // A new record starts from fixed values and this call's code and value are not applied to
        // it.
        c.temporadastecnicos.push_back({tecnico, 1, 0, 0, 0, 0, clube, temporada});
        return;
    }
    if (!std::strcmp(codigo, "j")) ++r->j;
    else if (!std::strcmp(codigo, "v")) ++r->v;
    else if (!std::strcmp(codigo, "d")) ++r->d;
    else if (!std::strcmp(codigo, "tit")) ++r->tit;
    else if (!std::strcmp(codigo, "pr")) {
        r->pr += valor;
        tecnico_& t = TE(tecnico);
        t.pontos += valor;
        // State-championship points go to pontos but not to pontosgeral.
        if (c.estado.tipodia != kEstadual) t.pontosgeral += valor;
    }
}

// Unlike criatecnico, ultimoclube is the club itself, so unemployed offers will never propose that
// club to him, and nacionalidade is left as tecnicovazio sets it.
int novoTecnico(int clube, std::string_view nome1252) {
    if (!clubevalido(clube)) return -1;
    Carreira& c = C();
    tecnico_ t = tecnicovazio();
    const clube_& cl = CL(clube);
    // An empty name would make him a free entry kept for the humans.
    if (nome1252.empty()) t.nome.set(nomegerado(cl.pais));
    else t.nome.set(nome1252.substr(0, 25));
    t.ultimoclube = clube;
    t.divisao = cl.divisao;
    t.pais = cl.pais;
    t.clube = -1;
    c.tecnicos.push_back(t);
    return static_cast<int>(c.tecnicos.size()) - 1;
}

// Returned by reference, so callers read and may alter the module's list.
std::vector<eventotecnico_>& eventostecnicos() { return eventos; }

// --- Steps named by the day cycle and the season end ----------------------------

void registrotecnico(int jogo) {
    // Game slots run from 1 below kMaxJogosDia; slot 0 is never recorded. gols[0] is the home
    // side's.
    if (jogo < 1 || jogo >= kMaxJogosDia) return;
    const jogodia_& m = diajogo().jogos[static_cast<size_t>(jogo)];
    if (!clubevalido(m.mandante) || !clubevalido(m.visitante)) return;
    registrapartidatecnicos(estadodia().tipo, m.mandante, m.visitante, m.gols[0], m.gols[1]);
}

void pontostecnico(int tecnico, int pontos) {
    if (!tecnicovalido(tecnico)) return;
    const int clube = TE(tecnico).clube;
    // The title is counted before its points are added.
    registroTecnico(tecnico, clube, 0, "tit");
    registroTecnico(tecnico, clube, pontos, "pr");
}

// A newcomer takes an idle manager as he is: its confidence, prices and cash
// were already set by its promotion.
int tecnicoparanovato(int clube, int sai) {
    // Only a club without a valid manager gets one. substitutoHumano with false returns an idle or
    // new manager, never one employed elsewhere, so no other club loses its manager.
    if (!clubevalido(clube) || tecnicovalido(CL(clube).tecnico)) return -1;
    const int t = substitutoHumano(clube, false);
    tecnico_& m = TE(t);
    CL(clube).tecnico = t;
    m.clube = clube;
    m.ativo = 1;
    m.contratado = 5;
    C().contratacoestecnicos.push_back({t, C().estado.temporada, clube});
    if (tecnicovalido(sai)) evento(clube, sai, t, 5);
    return t;
}

void ofertasfimtemporada() {
    const estado_& e = carreira().estado;
    // End-of-season offers are made only in format 2, and only to employed humans.
    if (e.formato != 2) return;
    for (int s = 0; s < std::min(e.nhumanos, kMaxHumanos); ++s) {
        const int t = e.humanos[s];
        if (!tecnicovalido(t) || !clubevalido(TE(t).clube)) continue;
        Ofertas o;
        ofertasFimTemporada(TE(t).clube, o);
        mostraofertas(t, o);
    }
}

void ofertasmeiotemporada() {
    const estado_& e = carreira().estado;
    // Offers come on even rounds 4 to 16 of the second turn from the second season on, seven
    // chances a season; unemployed humans are handled on every call.
    const bool vez = e.temporada >= 2 && e.turnoliga == 2 && e.rodadaliga % 2 == 0 && e.rodadaliga >= 4 &&
                     e.rodadaliga <= 16;
    for (int s = 0; s < std::min(e.nhumanos, kMaxHumanos) && vez; ++s) {
        const int t = e.humanos[s];
        if (!tecnicovalido(t) || !clubevalido(TE(t).clube)) continue;
        Ofertas o;
        ofertasMeioTemporada(TE(t).clube, o);
        mostraofertas(t, o);
    }
    ofertasdesempregados();
}

void trocatecnicos() { demissoes(); }

// Offers read each manager's club and slot directly, so no availability mark
// is kept on the records.
void liberatecnicosofertas() {}

// A single offer from one club, shown only to a manager who currently has no club.
void ofertaclubedemitido(int tecnico, int clube) {
    if (!tecnicovalido(tecnico) || !clubevalido(clube) || TE(tecnico).clube >= 0) return;
    Ofertas o;
    o.fill(-1);
    o[0] = clube;
    mostraofertas(tecnico, o);
}

// Inactive championships are cleared; an active one is marked when any valid club in its first
// groups is human.
void marcaestaduaishumanos() {
    Carreira& c = C();
    for (estadual_& e : c.estaduais) {
        e.humano = 0;
        // Four played groups at most; the fifth row is the waiting group.
        const int n = e.ativo ? std::clamp(e.ngrupos, 0, 4) : 0;
        for (int g = 0; g < n; ++g)
            for (int32_t j : e.grupos[g])
                if (j >= 0 && static_cast<size_t>(j) < c.clubes.size() && c.clubes[static_cast<size_t>(j)].humano) e.humano = 1;
    }
}

}  // namespace q12
