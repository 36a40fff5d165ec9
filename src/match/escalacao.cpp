/*
 * Builds and edits the day's line-ups. It counts each club's available players, ranks them, fills
 * a formation's places and bench for computer clubs, checks a human's shirts, and lets a match's
 * line-up change during play. Each new line-up is appended to diajogo().escalacoes, with its owner
 * at the same index in donos and the index stored on the club. Every edit ends with calcula_forca
 * on that index. melhor_candidato marks each player it picks, so no candidate is chosen twice
 * within one build. prepara_escalacoes sets the day's type before building, and suspensions are
 * served only after all line-ups exist.
 */
#include "match/escalacao.h"

#include <algorithm>

#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/caixa.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "match/motor.h"
#include "match/tabelas.h"

namespace q12 {

namespace {

// Valid player indices run from 1 to size-1, so 0 can stand for an empty shirt or bench slot.
inline bool jogadorvalido(int p) {
    return p > 0 && static_cast<size_t>(p) < carreira().jogadores.size();
}
inline jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
inline bool clubevalido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }
inline clube_& C(int c) { return carreira().clubes[static_cast<size_t>(c)]; }
inline bool tipovalido(int t) { return t >= 0 && t <= 10; }
int64_t arred(double x) { return arredonda(x); }

// Calls f(i) for every player of the club, in index order.
template <class F>
void paracadajogador(int clube, F f) {
    for (const int32_t i : elenco(clube)) f(static_cast<size_t>(i));
}

// The resize pads donos with -1 for any missing slots, so the owner of line-up esc always sits at
// donos[esc]. Older line-ups stay in the list; the club simply points at the newest.
int novaescalacao(int clube) {
    auto& d = diajogo();
    d.escalacoes.push_back(escalacao_{});
    d.donos.resize(d.escalacoes.size() - 1, -1);
    d.donos.push_back(clube);
    const int esc = static_cast<int>(d.escalacoes.size()) - 1;
    C(clube).escalacao = esc;
    return esc;
}

// Besides filling the place, it clears p from every bench slot, so a starter can never also be
// listed as a reserve.
void poenolugar(escalacao_& e, int k, int p) {
    e.titulares[k] = p;
    auto& j = J(p);
    j.emcampo = 1;
    j.escaladodia = 1;
    for (auto& r : e.reservas)
        if (r == p) r = 0;
}

// The pass plan of melhor_candidato for a code.
struct Plano {
    int p[3];
    int n;
};
// The positions tried, in order, for a place code: the place's own position N first, then
// fallbacks. For example, code 2 tries N, then 3, then 2. Codes outside the listed ranges try N
// only.
Plano plano(int codigo, int N) {
    if (codigo == 1) return {{N, 1, 2}, 3};
    if (codigo == 2 || codigo == 9) return {{N, 3, 2}, 3};
    if (codigo >= 3 && codigo <= 8) return {{N, 3, 1}, 3};
    if (codigo == 10 || codigo == 17) return {{N, 3, 0}, 2};
    if (codigo >= 14 && codigo <= 16) return {{N, 1, 4}, 3};
    if (codigo >= 18 && codigo <= 25) return {{N, 3, 0}, 2};
    return {{N, 0, 0}, 1};
}

// Serves one match of punishment in competition tipo for every player with a club. Suspensions
// drop by one, and a card count above 2 goes back to 0. Players with clube < 0 keep theirs.
void cumpre(int tipo) {
    if (!tipovalido(tipo)) return;
    auto& js = carreira().jogadores;
    for (size_t i = 1; i < js.size(); ++i) {
        auto& j = js[i];
        if (j.clube < 0) continue;
        if (j.suspensao[tipo] > 0) j.suspensao[tipo] -= 1;
        if (j.cartoes[tipo] > 2) j.cartoes[tipo] = 0;
    }
}

}  // namespace

// The player must belong to clube, which must be non-negative, and must not be injured past today.
// For a tipo in 0..10 he also needs fewer than 3 cards and no suspension. Any other tipo skips
// those two checks.
bool disponivel(int jogador, int clube, int tipo) {
    if (!jogadorvalido(jogador)) return false;
    const auto& j = J(jogador);
    if (j.clube != clube || clube < 0) return false;
    if (tipovalido(tipo) && (j.cartoes[tipo] >= 3 || j.suspensao[tipo] != 0)) return false;
    return !(j.lesaoate > carreira().hoje);
}

// Returns the first reason that applies, in this order; an empty string means he can play. Unlike
// disponivel, it also rejects an expired contract.
std::string motivoindisponivel(int jogador, int clube, int tipo) {
    if (!jogadorvalido(jogador) || J(jogador).clube != clube) return "Jogador de outro clube";
    const auto& j = J(jogador);
    if (j.lesaoate > carreira().hoje) return "Jogador contundido";
    if (tipovalido(tipo) && j.suspensao[tipo] != 0) return "Suspenso para este jogo";
    if (tipovalido(tipo) && j.cartoes[tipo] >= 3) return "3 cartões amarelos";
    if (j.fimcontrato > 0 && j.fimcontrato < carreira().hoje) return "Contrato expirado";
    return {};
}

int conta_disponiveis(int clube) { return conta_disponiveis(clube, carreira().estado.tipodia); }

// Refreshes the stored totals of clubs 0..n-1, capped at the club count, for the day's competition
// type.
void conta_disponiveis_todos(int n) {
    n = std::min(n, static_cast<int>(carreira().clubes.size()));
    for (int i = 0; i < n; ++i) conta_disponiveis(i);
}

// Stores the total on the club and, when asked, the per-position counts. Slots 0..4 count by
// posicao; slot 5 counts kMeioCampo players whose funcao is 0. A posicao outside 0..4 adds to the
// total only.
int conta_disponiveis(int clube, int tipo, Disponiveis* contagem) {
    if (!clubevalido(clube)) return 0;
    Disponiveis n{};
    int total = 0;
    const auto& js = carreira().jogadores;
    paracadajogador(clube, [&](size_t i) {
        if (!disponivel(static_cast<int>(i), clube, tipo)) return;
        ++total;
        const int p = js[i].posicao;
        if (p >= 0 && p < 5) ++n[static_cast<size_t>(p)];
        if (p == kMeioCampo && js[i].funcao == 0) ++n[5];
    });
    C(clube).disponiveis = total;
    if (contagem) *contagem = n;
    return total;
}

// Compares formations as sorted code lists, so the order the shirts stand in does not matter.
// Returns the first formation in 1..kFormacoes with the same codes, or 0 when none matches.
int formacaodascamisas(const Camisas& c) {
    std::array<int32_t, kLugares> nossos = c.codigos;
    std::sort(nossos.begin(), nossos.end());
    for (int f = 1; f <= kFormacoes; ++f) {
        std::array<int32_t, kLugares> deles{};
        for (size_t k = 0; k < kLugares; ++k) deles[k] = formacao(f).codigos[k];
        std::sort(deles.begin(), deles.end());
        if (deles == nossos) return f;
    }
    return 0;
}

// Short labels for a list of players. Each label is the last word of the trimmed name. When two
// labels clash, names with more than one word get their first letter, a dot and a space in front.
// If labels still clash, the full name is used. An invalid player gives an empty string.
std::vector<std::string> nomesdascamisas(std::span<const int32_t> jogadores) {
    const auto& js = carreira().jogadores;
    const size_t n = jogadores.size();
    std::vector<std::string> nomes(n), curtos(n);
    for (size_t i = 0; i < n; ++i) {
        const int p = jogadores[i];
        if (!jogadorvalido(p)) continue;
        std::string nome(js[static_cast<size_t>(p)].nome.view());
        while (!nome.empty() && nome.back() == ' ') nome.pop_back();
        const size_t esp = nome.find_last_of(' ');
        nomes[i] = nome;
        curtos[i] = esp == std::string::npos ? nome : nome.substr(esp + 1);
    }
    // Empty entries never count as repeated, so invalid players stay empty through both rounds.
    auto repete = [&](const std::vector<std::string>& v, size_t i) {
        for (size_t k = 0; k < n; ++k)
            if (k != i && !v[i].empty() && v[k] == v[i]) return true;
        return false;
    };
    std::vector<std::string> r = curtos;
    for (size_t i = 0; i < n; ++i)
        if (repete(curtos, i) && curtos[i] != nomes[i]) r[i] = nomes[i].substr(0, 1) + ". " + curtos[i];
    // Same initial and surname: only the full names tell them apart.
    const std::vector<std::string> segunda = r;
    // The check runs against the snapshot, so replacing one name does not hide the clash from its
    // partner.
    for (size_t i = 0; i < n; ++i)
        if (repete(segunda, i)) r[i] = nomes[i];
    return r;
}

// Takes the competition type of the club's earliest unplayed fixture dated today or later. With no
// such fixture it uses the day's type. Fixtures on the same date keep the first in table order.
int disponiveisproximojogo(int clube) {
    const Carreira& c = carreira();
    int tipo = c.estado.tipodia;
    tdata data = 0;
    for (const jogo_& j : c.tabela)
        if ((j.mandante == clube || j.visitante == clube) && !j.jogado && j.data >= c.hoje && (data == 0 || j.data < data)) {
            data = j.data;
            tipo = j.tipo;
        }
    return conta_disponiveis(clube, tipo);
}

// Takes the first unmarked candidate, in ranked order, that fits a pass, and marks him. Within a
// pass the search relaxes: position, role and side; then position and role on any side; then
// position alone. For defender codes 3..8, the second pass looks only for position 3 with role 0,
// and the third drops the role. Attacker codes 18..25 never filter by role. Codes 10 and 17
// require role 1 after the first pass. A side of -1 means any. Returns -1 when nothing fits.
int melhor_candidato(Candidatos& c, int posicao, int lado, int funcao, int codigo) {
    const Plano pl = plano(codigo, posicao);
    const bool zagueiro = codigo >= 3 && codigo <= 8;
    const bool atacante = codigo >= 18 && codigo <= 25;
    const bool aberto = codigo == 10 || codigo == 17;
    auto varre = [&](int P, int papel, int ld) -> int {
        for (size_t i = 0; i < c.lista.size(); ++i) {
            if (c.marcado[i]) continue;
            const auto& j = J(c.lista[i]);
            if (j.posicao != P) continue;
            if (papel >= 0 && j.funcao != papel) continue;
            if (ld >= 0 && j.lado != ld) continue;
            c.marcado[i] = 1;
            return c.lista[i];
        }
        return -1;
    };
    for (int passe = 0; passe < pl.n; ++passe) {
        const int P = pl.p[passe];
        int papel = funcao;
        if (atacante) papel = -1;
        if (aberto && passe >= 1) papel = 1;
        if (zagueiro && passe == 1) {
            const int p = varre(3, 0, -1);
            if (p > 0) return p;
            continue;
        }
        if (zagueiro && passe == 2) papel = -1;
        int p = varre(P, papel, lado);
        if (p < 0) p = varre(P, papel, -1);
        if (p < 0) p = varre(P, -1, -1);
        if (p > 0) return p;
    }
    return -1;
}

namespace {
struct Item {
    int32_t p, valor, energia;
};

// Fills c in place: the day's line-ups reuse one set of lists, so building
// them allocates nothing once the largest squad has been seen.
void candidatos(int clube, int tipo, Candidatos& c) {
    static std::vector<Item> itens;
    itens.clear();
    auto& js = carreira().jogadores;
    paracadajogador(clube, [&](size_t i) {
        if (!disponivel(static_cast<int>(i), clube, tipo)) return;
        auto& j = js[i];
        // Each available player gets his role rederived and is taken off the field. If his energy
        // is below 20 it is redrawn as 30 plus random(10), then clamped to 1..100.
        j.funcao = derivafuncao(j);
        j.emcampo = 0;
        if (j.energia < 20) j.energia = 30 + random(10);
        j.energia = std::clamp(j.energia, 1, 100);
        const int32_t h = static_cast<int32_t>(arred(j.forca / 2.0));
        // Rank value is half the strength plus that half scaled by energy. For example, forca 80
        // and energia 50 give h = 40 and v = 40 + 20 = 60.
        const int32_t v = h + static_cast<int32_t>(arred(h * j.energia / 100.0));
        itens.push_back({static_cast<int32_t>(i), v, j.energia});
    });
    // Stable, so equal candidates keep squad order; insertion sort does not
    // allocate, and a squad is a few dozen players.
    for (size_t i = 1; i < itens.size(); ++i) {
        const Item x = itens[i];
        size_t k = i;
        // Sorts by value, then energy, both descending. The strict comparisons stop at equal
        // items, so ties keep squad order.
        for (; k > 0 && (x.valor > itens[k - 1].valor || (x.valor == itens[k - 1].valor && x.energia > itens[k - 1].energia)); --k)
            itens[k] = itens[k - 1];
        itens[k] = x;
    }
    c.lista.clear();
    for (const auto& it : itens) c.lista.push_back(it.p);
    c.marcado.assign(c.lista.size(), 0);
}
}  // namespace

// Ranks the club as the computer would. This also rederives roles and revives low energies for the
// club's available players.
Candidatos candidatos_computador(int clube, int tipo) {
    Candidatos c;
    candidatos(clube, tipo, c);
    return c;
}

namespace {
// A weighted draw over v in 1..100. Formation 4 takes v = 5 and 8..38, which is 32 values and the
// most likely result; formation 9 takes 73..98. For example, v = 40 falls in 39..49 and gives 5.
int sorteiaformacao() {
    const int v = random(100) + 1;
    if (v <= 2) return 1;
    if (v <= 4) return 2;
    if (v == 5) return 4;
    if (v <= 7) return 3;
    if (v <= 38) return 4;
    if (v <= 49) return 5;
    if (v <= 60) return 6;
    if (v <= 65) return 7;
    if (v <= 72) return 8;
    if (v <= 98) return 9;
    return 10;
}

// Fills the eleven places of a template and the bench; shirt order is the
// template's (goalkeeper first), place order puts him at place 11.
void preenche(Candidatos& c, const formacao_& f, int32_t lugares[kLugares], int32_t codigos[kLugares],
              int32_t banco[kReservas]) {
    // First pass: each place takes the best candidate for its code's position, side and role. A 0
    // marks a place still empty.
    for (int k = 0; k < kLugares; ++k) {
        const int32_t cod = f.codigos[static_cast<size_t>(k)];
        const auto& ci = infocodigo(cod);
        codigos[k] = cod;
        lugares[k] = std::max(0, melhor_candidato(c, ci.posicao, ci.lado, ci.funcao, cod));
    }
    // Second pass for empty places: tries up to five positions from the place's preference list,
    // stopping at the first that yields a player.
    for (int k = 0; k < kLugares; ++k) {
        if (lugares[k] > 0) continue;
        const auto& ci = infocodigo(codigos[k]);
        const auto& pref = preferencia(ci.posicao);
        for (int i = 0; i < 5 && lugares[k] <= 0; ++i)
            lugares[k] = std::max(0, melhor_candidato(c, pref[static_cast<size_t>(i)], ci.lado, ci.funcao, codigos[k]));
    }
    // One bench pick per entry of kBancoModelo, any side or role. Failed picks are skipped, so the
    // bench fills from the front and its tail keeps the caller's zeros.
    int n = 0;
    for (int b = 0; b < kReservas; ++b) {
        const int p = melhor_candidato(c, kBancoModelo[static_cast<size_t>(b)], -1, -1, -1);
        if (p > 0) banco[n++] = p;
    }
}
}  // namespace

int monta_escalacao(int clube) {
    if (!clubevalido(clube)) return -1;
    // The formation is drawn after the candidates' energy draws.
    return monta_escalacao(clube, 0);
}

// A numero outside 1..kFormacoes draws a formation. Shirt 0, the keeper, goes to the last place
// kLugares-1, and shirt k goes to place k-1. A shirt left empty keeps its code but no player. The
// static candidate list is reused across calls.
int monta_escalacao(int clube, int numero) {
    if (!clubevalido(clube)) return -1;
    const int tipo = diajogo().tipo;
    const int esc = novaescalacao(clube);
    conta_disponiveis(clube, tipo);
    static Candidatos c;
    candidatos(clube, tipo, c);
    const formacao_& f = formacao(numero >= 1 && numero <= kFormacoes ? numero : sorteiaformacao());
    int32_t camisas[kLugares] = {}, codigos[kLugares] = {}, banco[kReservas] = {};
    preenche(c, f, camisas, codigos, banco);
    auto& e = diajogo().escalacoes[static_cast<size_t>(esc)];
    for (int k = 0; k < kLugares; ++k) {
        const int lugar = k == 0 ? kLugares - 1 : k - 1;
        e.posicoes[lugar] = codigos[k];
        if (camisas[k] > 0) poenolugar(e, lugar, camisas[k]);
    }
    for (int b = 0; b < kReservas; ++b) e.reservas[b] = banco[b];
    calcula_forca(esc);
    return esc;
}

// Three independent draws. Style is 0 for r < 70, 1 for 70..79, else 2. Marking is 2 for r < 5, 0
// for 5..69, else 1. Focus is 0 for r < 70, else 1.
void sorteia_tatica(int clube) {
    if (!clubevalido(clube)) return;
    auto& cl = C(clube);
    int r = random(100);
    cl.estilo = r < 70 ? 0 : (r < 80 ? 1 : 2);
    r = random(100);
    cl.marcacao = r < 5 ? 2 : (r < 70 ? 0 : 1);
    r = random(100);
    cl.foco = r < 70 ? 0 : 1;
}

// League, cup and state types look only at indices below nclubes. The two continental types also
// search the next nextras clubs. The three tournament types search from nclubes + nextras to the
// end. Grouped types list clubs group by group, 1 through 8, and leave out clubs in no group. Both
// bounds are clamped to the club count.
std::vector<int> clubes_do_dia(int tipo) {
    std::vector<int> v;
    const auto& cls = carreira().clubes;
    const auto& est = carreira().estado;
    const int nclubes = std::clamp<int>(est.nclubes, 0, static_cast<int>(cls.size()));
    const int comextras = std::clamp<int>(est.nclubes + est.nextras, 0, static_cast<int>(cls.size()));
    switch (tipo) {
        case kLiga:
            for (int i = 0; i < nclubes; ++i)
                if (cls[static_cast<size_t>(i)].divisao > 0) v.push_back(i);
            break;
        case kCopa:
            for (int i = 0; i < nclubes; ++i)
                if (cls[static_cast<size_t>(i)].participa[kPartCopa]) v.push_back(i);
            break;
        case kEstadual:
            for (int i = 0; i < nclubes; ++i)
                if (cls[static_cast<size_t>(i)].grupoestadual > 0 && cls[static_cast<size_t>(i)].participa[kPartEstadual])
                    v.push_back(i);
            break;
        case kInter1:
        case kInter2:
            for (int g = 1; g <= 8; ++g)
                for (int i = 0; i < comextras; ++i) {
                    const auto& c = cls[static_cast<size_t>(i)];
                    if ((tipo == kInter1 ? c.grupolib : c.gruposul) == g) v.push_back(i);
                }
            break;
        case kCopaMundo:
        case kCopaAmerica:
        case kEurocopa:
            for (int g = 1; g <= 8; ++g)
                for (size_t i = static_cast<size_t>(comextras); i < cls.size(); ++i)
                    if (cls[i].grupocopa == g) v.push_back(static_cast<int>(i));
            break;
        default: break;
    }
    return v;
}

void cumpre_suspensoes(int tipo) { cumpre(tipo); }

// The day's type is set first because monta_escalacao reads it. Human and invalid clubs are
// skipped, and kLivre and kMundial draw no tactics. Suspensions are served only after every
// line-up is built, so a player suspended for this match stays out of it.
void prepara_escalacoes(int tipo, std::span<const int> clubes) {
    diajogo().tipo = tipo;
    for (int c : clubes) {
        if (!clubevalido(c) || C(c).humano) continue;
        monta_escalacao(c);
        if (tipo != kLivre && tipo != kMundial) sorteia_tatica(c);
    }
    cumpre(tipo);
}

void prepara_escalacoes(int tipo) {
    const auto v = clubes_do_dia(tipo);
    prepara_escalacoes(tipo, v);
}

// Suggests shirts for formation numero without touching any player. It keeps those with no
// unavailability reason, which also excludes expired contracts, and ranks them by strength, then
// energy, keeping squad order on ties. atletas holds the starting shirts, then the bench from
// kLugares on.
Camisas preenche_camisas(int clube, int numero, int tipo) {
    Camisas r;
    if (!clubevalido(clube)) return r;
    struct Item {
        int32_t p, forca, energia;
    };
    std::vector<Item> itens;
    const auto& js = carreira().jogadores;
    paracadajogador(clube, [&](size_t i) {
        if (motivoindisponivel(static_cast<int>(i), clube, tipo).empty())
            itens.push_back({static_cast<int32_t>(i), js[i].forca, js[i].energia});
    });
    std::stable_sort(itens.begin(), itens.end(), [](const Item& a, const Item& b) {
        if (a.forca != b.forca) return a.forca > b.forca;
        return a.energia > b.energia;
    });
    Candidatos c;
    for (const auto& it : itens) c.lista.push_back(it.p);
    c.marcado.assign(c.lista.size(), 0);
    int32_t camisas[kLugares] = {}, codigos[kLugares] = {}, banco[kReservas] = {};
    preenche(c, formacao(numero), camisas, codigos, banco);
    for (int k = 0; k < kLugares; ++k) {
        r.codigos[static_cast<size_t>(k)] = codigos[k];
        r.atletas[static_cast<size_t>(k)] = camisas[k];
    }
    for (int b = 0; b < kReservas; ++b) r.atletas[static_cast<size_t>(kLugares + b)] = banco[b];
    return r;
}

// When opescalacao is on, the shirts are saved before any check, so they are kept even if
// confirmation then fails. Any invalid club or empty starting shirt returns kMsgOnzeJogadores and
// builds no line-up.
Confirmacao confirma_escalacao(int clube, const Camisas& cam, int tipo, bool copadomundo) {
    Confirmacao r;
    if (!clubevalido(clube)) {
        r.erro = kMsgOnzeJogadores;
        return r;
    }
    if (carreira().estado.opescalacao) salva_escalacao(clube, cam);

    // Unfit, foreign or repeated players count as empty shirts.
    std::array<int32_t, 18> a{};
    // An entry counts only if the player is available and has not already appeared earlier in the
    // list. A repeat becomes an empty shirt.
    for (size_t i = 0; i < a.size(); ++i) {
        const int p = cam.atletas[i];
        if (!disponivel(p, clube, tipo)) continue;
        if (std::find(a.begin(), a.begin() + static_cast<long>(i), p) != a.begin() + static_cast<long>(i)) continue;
        a[i] = p;
    }
    for (int k = 0; k < kLugares; ++k)
        if (a[static_cast<size_t>(k)] <= 0) {
            r.erro = kMsgOnzeJogadores;
            return r;
        }

    // Clears the whole squad's field and starter flags, so players left out of this line-up end up
    // marked off it.
    auto& js = carreira().jogadores;
    paracadajogador(clube, [&](size_t i) {
        js[i].emcampo = 0;
        js[i].titular = 0;
        js[i].r245 = 0;
    });
    const int esc = novaescalacao(clube);
    auto& e = diajogo().escalacoes[static_cast<size_t>(esc)];
    const tdata hoje = carreira().hoje;
    for (int k = 0; k < kLugares; ++k) {
        const int lugar = k == 0 ? kLugares - 1 : k - 1;
        int32_t cod = cam.codigos[static_cast<size_t>(k)];
        // The keeper's shirt always stands at code 1, and only there.
        if (k == 0) cod = 1;
        else if (!codigovalido(cod) || cod == 1) cod = formacao(4).codigos[static_cast<size_t>(k)];
        e.posicoes[lugar] = cod;
        const int p = a[static_cast<size_t>(k)];
        poenolugar(e, lugar, p);
        // The rest of the loop is skipped in World Cup mode. Otherwise a starter below 15 energy
        // whose caract1 is not kRes gets humor 1 and is reported tired. An expired contract costs
        // 10 energy, and a result below 1 is set to 5.
        if (copadomundo) continue;
        auto& j = J(p);
        if (j.energia < 15 && j.caract1 != kRes) {
            j.humor = 1;
            r.cansados.push_back(p);
            avisocansado(p, clube);
        }
        if (j.fimcontrato > 0 && j.fimcontrato < hoje) {
            j.energia -= 10;
            if (j.energia < 1) j.energia = 5;
        }
    }
    // Bench entries are packed into consecutive slots, skipping empty shirts, and each gets
    // titular 2.
    int n = 0;
    for (int b = 0; b < kReservas; ++b) {
        const int p = a[static_cast<size_t>(kLugares + b)];
        if (p <= 0) continue;
        e.reservas[n++] = p;
        J(p).titular = 2;
        J(p).emcampo = 0;
    }
    // Recounts after the flags change, then computes the new line-up's strength.
    conta_disponiveis(clube, tipo);
    calcula_forca(esc);
    r.escalacao = esc;
    return r;
}

namespace {
// Returns nullptr for a slot outside 1..kMaxJogosDia-1, a side other than 1 or 2, or a line-up
// index out of range. When asked, the index is written to *esc.
escalacao_* escdojogo(int jogo, int lado, int* esc = nullptr) {
    if (jogo < 1 || jogo >= kMaxJogosDia || (lado != 1 && lado != 2)) return nullptr;
    const auto& m = diajogo().jogos[static_cast<size_t>(jogo)];
    const int e = lado == 1 ? m.escmandante : m.escvisitante;
    auto& es = diajogo().escalacoes;
    if (e < 0 || static_cast<size_t>(e) >= es.size()) return nullptr;
    if (esc) *esc = e;
    return &es[static_cast<size_t>(e)];
}
}  // namespace

// Only the players move; the codes stay with their places, so each player takes over the other's
// role.
bool troca_lugares(int jogo, int lado, int k1, int k2) {
    int esc;
    auto* e = escdojogo(jogo, lado, &esc);
    if (!e || k1 < 0 || k2 < 0 || k1 >= kLugares || k2 >= kLugares || k1 == k2) return false;
    std::swap(e->titulares[k1], e->titulares[k2]);
    calcula_forca(esc);
    return true;
}

bool muda_codigo(int jogo, int lado, int k, int32_t codigo) {
    int esc;
    auto* e = escdojogo(jogo, lado, &esc);
    // Code 1 belongs to the keeper's place alone.
    if (!e || k < 0 || k >= kLugares - 1 || !codigovalido(codigo) || codigo == 1) return false;
    e->posicoes[k] = codigo;
    calcula_forca(esc);
    return true;
}

// Brings in the reserve at slot vaga for place k. Returns -1 when the side has no substitutions
// left, the slot is empty or already used, the player is on the field, or the man leaving was sent
// off. The used slot becomes -1, one substitution is spent, and the call returns registra_lance's
// result.
int substituicao_manual(int jogo, int lado, int k, int vaga) {
    int esc;
    auto* e = escdojogo(jogo, lado, &esc);
    if (!e || k < 0 || k >= kLugares || vaga < 0 || vaga >= kReservas) return -1;
    auto& m = diajogo().jogos[static_cast<size_t>(jogo)];
    if (m.substituicoes[lado - 1] <= 0) return -1;
    const int entra = e->reservas[vaga];
    if (!jogadorvalido(entra) || J(entra).emcampo) return -1;
    const int sai = e->titulares[k];
    // A man sent off leaves his side one short for good.
    if (sai > 0 && expulso(jogo, sai)) return -1;
    if (jogadorvalido(sai)) J(sai).emcampo = 0;
    e->reservas[vaga] = -1;
    e->titulares[k] = entra;
    auto& j = J(entra);
    j.emcampo = 1;
    j.escaladodia = 1;
    j.golsdia = 0;
    m.substituicoes[lado - 1] -= 1;
    const int ind = registra_lance(lado, sai, jogo, entra, kLanceSubstituicao);
    calcula_forca(esc);
    return ind;
}

// Returns kit 2 or 3 when asked for and it has a path; any other kit, or a missing one, falls back
// to kit 1. Returns an empty string for an invalid club.
std::string camisa(int clube, int uniforme) {
    if (!clubevalido(clube)) return {};
    std::string s;
    if (uniforme >= 2 && uniforme <= 3) s = caminhocamisa(clube, uniforme);
    if (s.empty()) s = caminhocamisa(clube, 1);
    return s;
}

// Computer clubs start in kit 1. A computer visitor whose shirt colour matches the home club's
// switches to kit 2, or to kit 3 if kit 2 has no path. Human clubs keep their own choice.
void escolhe_uniformes(int mandante, int visitante) {
    if (!clubevalido(mandante) || !clubevalido(visitante)) return;
    for (int c : {mandante, visitante})
        if (!C(c).humano) C(c).uniforme = 1;
    auto& v = C(visitante);
    if (v.humano || v.corcamisa != C(mandante).corcamisa) return;
    if (!caminhocamisa(visitante, 2).empty()) v.uniforme = 2;
    else if (!caminhocamisa(visitante, 3).empty()) v.uniforme = 3;
}

// Keeps one saved line-up per club: an existing entry is overwritten, otherwise one is appended.
// Negative player entries are stored as 0.
void salva_escalacao(int clube, const Camisas& c) {
    escalacaosalva_ s{};
    s.clube = clube;
    for (int k = 0; k < kLugares; ++k) s.codigos[k] = c.codigos[static_cast<size_t>(k)];
    for (int k = 0; k < 18; ++k) s.atletas[k] = std::max(0, c.atletas[static_cast<size_t>(k)]);
    auto& v = carreira().escalacoessalvas;
    for (auto& r : v)
        if (r.clube == clube) {
            r = s;
            return;
        }
    v.push_back(s);
}

// Invalid codes fall back to formation 4's code for that place. Players who are no longer valid or
// available become 0. Returns false when the club has nothing saved.
bool restaura_escalacao(int clube, int tipo, Camisas& c) {
    for (const auto& r : carreira().escalacoessalvas) {
        if (r.clube != clube) continue;
        for (int k = 0; k < kLugares; ++k) {
            int32_t cod = r.codigos[k];
            if (!codigovalido(cod)) cod = formacao(4).codigos[static_cast<size_t>(k)];
            c.codigos[static_cast<size_t>(k)] = cod;
        }
        for (int k = 0; k < 18; ++k) {
            const int p = r.atletas[k];
            c.atletas[static_cast<size_t>(k)] =
                jogadorvalido(p) && motivoindisponivel(p, clube, tipo).empty() ? p : 0;
        }
        return true;
    }
    return false;
}

// Keeps the current taker while he still plays for the club. Otherwise it searches starters with
// titular 1 first, then the whole squad. Each search prefers caract1 kFin, then kArm, then kPas,
// then anyone, and the first match in squad order wins. Returns -1 when the squad is empty.
void reescolhe_batedor(int clube) {
    if (!clubevalido(clube)) return;
    auto& cl = C(clube);
    if (jogadorvalido(cl.batedor) && J(cl.batedor).clube == clube) return;
    const auto& js = carreira().jogadores;
    for (int titulares = 1; titulares >= 0; --titulares) {
        for (int teste : {int{kFin}, int{kArm}, int{kPas}, -1})
            for (const int32_t i : elenco(clube)) {
                const auto& j = js[static_cast<size_t>(i)];
                if (titulares && j.titular != 1) continue;
                if (teste >= 0 && j.caract1 != teste) continue;
                cl.batedor = i;
                return;
            }
    }
    cl.batedor = -1;
}

}  // namespace q12
