/*
 * Checks a career's tables for consistency and reports each failure as a Portuguese text line,
 * returning an empty list when everything holds. verificacarreira runs the squad, index, manager,
 * division and value-range checks, and at season end it also checks for unplayed matches and
 * whether the season was really played against its calendar. verificatrocas compares finance
 * counters with the transfers logged since a retratomercado snapshot, so that snapshot must be
 * taken first. verificahistoria recomputes the history totals from the stored match results. Every
 * check writes into a Falhas, which lists at most 200 lines and only counts the rest, while
 * saudecarreira and textosaude summarise clubs, cash and players without judging them.
 */
#include "career/verificacao.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <tuple>

#include "competitions/classificacao.h"
#include "data/ajudantes.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/competicoes.h"
#include "data/estado.h"
#include "data/historico.h"

namespace q12 {

namespace {

// These bounds apply only to computer clubs; human squads are skipped.
constexpr int kElencoMinimo = 16, kElencoMaximo = 28;

// Collects failure lines; once 200 are stored, further lines are only counted, and each public
// check appends one "... e mais N" line for them.
struct Falhas {
    std::vector<std::string> v;
    // Lines of one kind beyond the first few are counted, not listed.
    int repetidas = 0;
    void add(const char* fmt, auto... a) {
        if (v.size() >= 200) {
            ++repetidas;
            return;
        }
        // snprintf cuts each line to 255 bytes, and fmt must match the arguments given.
        char b[256];
        std::snprintf(b, sizeof b, fmt, a...);
        v.emplace_back(b);
    }
};

// These are index checks: -1 means "none" where that is allowed, and player 0 is never valid,
// matching the loops over players that start at 1.
bool clube(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }
bool clubeounenhum(int c) { return c == -1 || clube(c); }
bool jogador(int j) { return j > 0 && static_cast<size_t>(j) < carreira().jogadores.size(); }
bool tecnicoounenhum(int t) { return t == -1 || (t >= 0 && static_cast<size_t>(t) < carreira().tecnicos.size()); }
bool competicao(int k) { return k >= 0 && static_cast<size_t>(k) < carreira().competicoes.size(); }

void elencos(Falhas& f) {
    const Carreira& c = carreira();
    const size_t nc = c.clubes.size();
    // conta counts squad members from each player's clube field; listado counts how often each
    // player appears in the club indexes, so a second appearance is reported.
    std::vector<int> conta(nc, 0), listado(c.jogadores.size(), 0);
    for (size_t j = 1; j < c.jogadores.size(); ++j) {
        const int cl = c.jogadores[j].clube;
        if (!clubeounenhum(cl)) f.add("jogador %zu: clube %d fora do intervalo", j, cl);
        else if (cl >= 0) ++conta[static_cast<size_t>(cl)];
    }
    for (size_t i = 0; i < nc; ++i) {
        const auto e = elenco(static_cast<int>(i));
        // Three views of one squad must agree: the elenco index, njogadores and the players' clube
        // fields.
        if (static_cast<int>(e.size()) != conta[i])
            f.add("clube %zu: índice com %zu jogadores, %d pelos jogadores", i, e.size(), conta[i]);
        if (c.clubes[i].njogadores != conta[i])
            f.add("clube %zu: njogadores %d, %d pelos jogadores", i, c.clubes[i].njogadores, conta[i]);
        for (int32_t j : e) {
            if (!jogador(j)) {
                f.add("clube %zu: jogador %d fora do intervalo no índice", i, j);
                continue;
            }
            if (listado[static_cast<size_t>(j)]++) f.add("jogador %d em mais de um elenco", j);
            if (c.jogadores[static_cast<size_t>(j)].clube != static_cast<int>(i))
                f.add("jogador %d no elenco do clube %zu mas do clube %d", j, i, c.jogadores[static_cast<size_t>(j)].clube);
        }
    }
    // Wage bills follow every move and wage change.
    for (size_t i = 0; i < nc && i < c.financas.size(); ++i) {
        double soma = 0;
        for (int32_t j : elenco(static_cast<int>(i)))
            if (jogador(j)) soma += static_cast<double>(c.jogadores[static_cast<size_t>(j)].salario) / kEscalaDinheiro;
        const double folha = c.financas[i].salariosemanal;
        // Salaries are summed in money units after dividing by kEscalaDinheiro, and the bill may
        // differ from that sum by up to one per squad member plus one. Example: 20 players whose
        // salaries sum to 50000 accept a bill from 49979 to 50021.
        if (folha < soma - conta[i] - 1 || folha > soma + conta[i] + 1)
            f.add("clube %zu: folha salarial %.0f, salários somam %.0f", i, folha, soma);
    }
    // Squad sizes the computer keeps within bounds.
    const int reais = std::min<int>(c.estado.nclubes + c.estado.nextras, static_cast<int>(nc));
    for (int i = 0; i < reais; ++i) {
        const clube_& cl = c.clubes[static_cast<size_t>(i)];
        if (cl.humano) continue;
        if (conta[static_cast<size_t>(i)] < kElencoMinimo || conta[static_cast<size_t>(i)] > kElencoMaximo)
            f.add("clube %d: elenco de %d jogadores", i, conta[static_cast<size_t>(i)]);
    }
}

void indices(Falhas& f) {
    const Carreira& c = carreira();
    // Every stored cross-reference must be in range. Titles, campaigns, loan owners and dismissals
    // need a real club, while the other tables accept -1 for no club; the players in a team of the
    // year may also be -1.
    for (size_t i = 0; i < c.clubes.size(); ++i)
        if (!tecnicoounenhum(c.clubes[i].tecnico)) f.add("clube %zu: técnico %d", i, c.clubes[i].tecnico);
    for (size_t t = 0; t < c.tecnicos.size(); ++t)
        if (!clubeounenhum(c.tecnicos[t].clube)) f.add("técnico %zu: clube %d", t, c.tecnicos[t].clube);
    for (int h = 0; h < std::min(c.estado.nhumanos, kMaxHumanos); ++h)
        if (!clubeounenhum(c.estado.clubeshumanos[h])) f.add("humano %d: clube %d", h, c.estado.clubeshumanos[h]);
    for (size_t k = 0; k < c.tabela.size(); ++k) {
        const jogo_& j = c.tabela[k];
        if (!clubeounenhum(j.mandante) || !clubeounenhum(j.visitante))
            f.add("jogo %zu: clubes %d x %d", k, j.mandante, j.visitante);
    }
    for (const auto* lista : {&c.artilharia, &c.presencas})
        for (const contagem_& x : *lista)
            if (!jogador(x.jogador) || !clubeounenhum(x.clube) || !competicao(x.competicao))
                f.add("estatística: jogador %d clube %d competição %d", x.jogador, x.clube, x.competicao);
    for (const historico_& h : c.titulos)
        if (!clube(h.clube) || !competicao(h.competicao) || !tecnicoounenhum(h.tecnico))
            f.add("título: clube %d competição %d técnico %d", h.clube, h.competicao, h.tecnico);
    for (const goleador_& g : c.goleadores)
        if (!jogador(g.jogador) || !clubeounenhum(g.clube) || !competicao(g.competicao))
            f.add("artilheiro: jogador %d clube %d competição %d", g.jogador, g.clube, g.competicao);
    for (const campanha_& x : c.campanhas)
        if (!clube(x.clube)) f.add("campanha: clube %d", x.clube);
    for (const timedoano_& t : c.timesdoano) {
        if (!competicao(t.competicao)) f.add("time do ano: competição %d", t.competicao);
        for (int k = 0; k < 11; ++k)
            if ((t.jogadores[k] != -1 && !jogador(t.jogadores[k])) || !clubeounenhum(t.clubes[k]))
                f.add("time do ano: jogador %d clube %d", t.jogadores[k], t.clubes[k]);
    }
    for (const media_& m : c.medias)
        if (!jogador(m.jogador) || !clubeounenhum(m.clube) || !competicao(m.competicao))
            f.add("média: jogador %d clube %d competição %d", m.jogador, m.clube, m.competicao);
    for (const emprestimo_& e : c.emprestimos)
        if (!jogador(e.jogador) || !clube(e.dono)) f.add("empréstimo: jogador %d dono %d", e.jogador, e.dono);
    for (int32_t j : c.listatransferencias)
        if (!jogador(j)) f.add("lista de transferências: jogador %d", j);
    for (const demitido_& d : c.demitidos)
        if (!tecnicoounenhum(d.tecnico) || !clube(d.clube)) f.add("demitido: técnico %d clube %d", d.tecnico, d.clube);
    for (size_t s = 0; s < c.estaduais.size(); ++s)
        for (const auto& g : c.estaduais[s].grupos)
            for (int32_t x : g)
                if (!clubeounenhum(x)) f.add("estadual %zu: clube %d", s, x);
}

void divisoes(Falhas& f, bool fim) {
    const Carreira& c = carreira();
    // n is the number of slots a division uses; a filled slot at or beyond n is reported like an
    // out-of-range club.
    const int n = vagasdivisao();
    std::vector<int> divisaodoclube(c.clubes.size(), 0);
    for (size_t ip = 0; ip < c.paises.size(); ++ip) {
        const pais_& p = c.paises[ip];
        const int nd = std::clamp(p.ndivisoes, 0, 4);
        for (int d = 0; d < nd; ++d) {
            int validos = 0;
            std::vector<int32_t> lista;
            for (int k = 0; k < 20; ++k) {
                const int32_t x = p.divisoes[d][k];
                if (x == -1) continue;
                if (!clube(x) || k >= n) {
                    f.add("país %d divisão %d: vaga %d com %d", p.pais, d + 1, k, x);
                    continue;
                }
                ++validos;
                lista.push_back(x);
                // divisaodoclube records each listed club's division, which catches a club in two
                // lists and, in the last loop, a divisao that no list backs.
                if (divisaodoclube[static_cast<size_t>(x)]) f.add("clube %d em duas divisões", x);
                divisaodoclube[static_cast<size_t>(x)] = d + 1;
                if (c.clubes[static_cast<size_t>(x)].divisao != d + 1)
                    f.add("clube %d na divisão %d com divisao %d", x, d + 1, c.clubes[static_cast<size_t>(x)].divisao);
            }
            if (validos != n) f.add("país %d divisão %d: %d clubes em vez de %d", p.pais, d + 1, validos, n);
            // The league totals are checked only at season end and only for a division with at
            // least one valid club.
            if (!fim || lista.empty()) continue;
            // The finished league: every club played everyone twice, and the
            // counters add up.
            int64_t pro = 0, contra = 0;
            for (int32_t x : lista) {
                const clube_& cl = c.clubes[static_cast<size_t>(x)];
                const int j = lecontador(cl, kPartidas, kLiga), v = lecontador(cl, kVitorias, kLiga),
                          dr = lecontador(cl, kDerrotas, kLiga), pts = lecontador(cl, kPontos, kLiga);
                // Draws are games minus wins and losses. Points must be three per win plus one per
                // draw, and each club must play every other club twice. Example: 10 clubs means 18
                // games; with 9 wins and 3 losses that leaves 6 draws and 33 points.
                const int e = j - v - dr;
                if (e < 0 || pts != 3 * v + e) f.add("clube %d: J %d V %d D %d P %d", x, j, v, dr, pts);
                if (j != 2 * (validos - 1)) f.add("clube %d: %d jogos na liga em vez de %d", x, j, 2 * (validos - 1));
                pro += lecontador(cl, kGolsPro, kLiga);
                contra += lecontador(cl, kGolsContra, kLiga);
            }
            // Across a whole division every goal scored is also a goal conceded, so the two sums
            // must match.
            if (pro != contra)
                f.add("país %d divisão %d: gols pró %lld, contra %lld", p.pais, d + 1, static_cast<long long>(pro),
                      static_cast<long long>(contra));
        }
    }
    for (size_t i = 0; i < c.clubes.size(); ++i) {
        const int d = c.clubes[i].divisao;
        // Only clubs below nclubes are held to their divisao.
        if (d > 0 && divisaodoclube[i] != d && i < static_cast<size_t>(c.estado.nclubes))
            f.add("clube %zu: divisao %d fora das listas", i, d);
    }
}

void plausiveis(Falhas& f) {
    const Carreira& c = carreira();
    for (size_t j = 1; j < c.jogadores.size(); ++j) {
        const jogador_& x = c.jogadores[j];
        // Players without a club (negative clube) are skipped.
        if (x.clube < 0) continue;
        // Growth reaches 100. Computer clubs retire everyone by 49; a human's
        // veterans (and players on loan) stay until retired by hand or dead,
        // and past 60 they die on the next league day.
        const bool humano = static_cast<size_t>(x.clube) < c.clubes.size() && c.clubes[static_cast<size_t>(x.clube)].humano;
        const int maxidade = humano || x.emprestimo == 2 ? 61 : 50;
        if (x.idade < 14 || x.idade > maxidade) f.add("jogador %zu: idade %d", j, x.idade);
        if (x.forca < 1 || x.forca > 100) f.add("jogador %zu: força %d", j, x.forca);
        if (x.energia < 0 || x.energia > 100) f.add("jogador %zu: energia %d", j, x.energia);
    }
    // Far beyond anything a season can earn or lose.
    constexpr int64_t kLimite = 5'000'000'000LL;
    for (size_t i = 0; i < c.clubes.size(); ++i) {
        // Cash is converted with unidades before the ±5 billion bound is applied.
        const int64_t u = unidades(c.clubes[i].caixa);
        if (u > kLimite || u < -kLimite) f.add("clube %zu: caixa %lld", i, static_cast<long long>(u));
    }
}

void jogos(Falhas& f) {
    const Carreira& c = carreira();
    int faltam = 0;
    for (const jogo_& j : c.tabela)
        if (!j.jogado && clube(j.mandante) && clube(j.visitante) && j.tipo != kLivre) ++faltam;
    if (faltam) f.add("%d jogos da temporada sem resultado", faltam);
}

// The season just played, against its own calendar: every league day had
// its round, every club of a division played its whole league in this
// season's dates, and every competition with a match this season has its
// champion. Counters alone cannot tell a full season from one that played
// nothing on top of the last one's results.
void temporadajogada(Falhas& f) {
    const Carreira& c = carreira();
    const estado_& e = c.estado;
    // The season window runs from the first to the last calendar date, so the calendar must not be
    // empty; a match counts only if it was played inside that window.
    const tdata inicio = c.calendario.front().data, fim = c.calendario.back().data;
    auto nesta = [&](const jogo_& j) { return j.jogado && j.data >= inicio && j.data <= fim; };
    std::vector<tdata> diasliga;
    for (const data_& d : c.calendario)
        if (d.tipo == kLiga) diasliga.push_back(d.data);
    std::vector<int> ligajogos(c.clubes.size(), 0);
    std::vector<tdata> comjogo;
    std::vector<std::pair<int, int>> iniciadas;  // (type, country for the cup; -1 otherwise)
    for (const jogo_& j : c.tabela) {
        if (!nesta(j) || !clube(j.mandante) || !clube(j.visitante)) continue;
        if (j.tipo == kLiga) {
            ++ligajogos[static_cast<size_t>(j.mandante)];
            ++ligajogos[static_cast<size_t>(j.visitante)];
            // These are the dates of played league matches, sorted below so each league day can be
            // found by binary search.
            comjogo.push_back(j.data);
        } else if (j.tipo == kCopa || j.tipo == kEstadual || j.tipo == kInter1 || j.tipo == kInter2 ||
                   j.tipo == kMundial || j.tipo == kRecopa) {
            // Cups are told apart by the home club's country; each other competition is a single
            // entry.
            const std::pair<int, int> k{j.tipo, j.tipo == kCopa ? c.clubes[static_cast<size_t>(j.mandante)].pais : -1};
            if (std::find(iniciadas.begin(), iniciadas.end(), k) == iniciadas.end()) iniciadas.push_back(k);
        }
    }
    std::sort(comjogo.begin(), comjogo.end());
    int semrodada = 0;
    for (tdata d : diasliga)
        if (!std::binary_search(comjogo.begin(), comjogo.end(), d)) ++semrodada;
    if (semrodada) f.add("%d dias de liga do calendário sem jogos da liga", semrodada);
    // Champions of this season by registry entry.
    auto campeao = [&](int tipo, int local, int subtipo) {
        for (const historico_& h : c.titulos) {
            if (h.temporada != e.temporada || h.colocacao != 1 || !competicao(h.competicao)) continue;
            const competicao_& r = c.competicoes[static_cast<size_t>(h.competicao)];
            if (r.tipo == tipo && (local < 0 || r.local == local) && (subtipo < 0 || r.subtipo == subtipo)) return true;
        }
        return false;
    };
    const int n = vagasdivisao();
    for (const pais_& p : c.paises) {
        for (int d = 0; d < std::clamp(p.ndivisoes, 0, 4); ++d) {
            int semjogos = 0;
            for (int k = 0; k < n && k < 20; ++k) {
                const int32_t x = p.divisoes[d][k];
                // Each listed club must have played exactly 2(n − 1) league games inside the
                // window. Example: with 10 slots, that is 18 games.
                if (clube(x) && ligajogos[static_cast<size_t>(x)] != 2 * (n - 1)) ++semjogos;
            }
            if (semjogos) f.add("país %d divisão %d: %d clubes sem a liga inteira nesta temporada", p.pais, d + 1, semjogos);
            // League champions are looked up by country, with the 1-based division as the subtype.
            if (!campeao(kLiga, p.pais, d + 1)) f.add("país %d divisão %d: sem campeão na temporada", p.pais, d + 1);
        }
    }
    for (const auto& [tipo, pais] : iniciadas)
        if (!campeao(tipo, tipo == kCopa ? pais : -1, -1)) f.add("competição %d (país %d) começou e não tem campeão", tipo, pais);
}

}  // namespace

RetratoMercado retratomercado() {
    const Carreira& c = carreira();
    RetratoMercado r;
    // Records how many transfers are logged and each club's sale and purchase totals, for a later
    // verificatrocas call.
    r.transferencias = c.ultimastransferencias.size();
    for (const financas_& f : c.financas) {
        r.vendas.push_back(f.vendajogadores);
        r.compras.push_back(f.comprajogadores);
    }
    return r;
}

std::vector<std::string> verificatrocas(const RetratoMercado& antes) {
    const Carreira& c = carreira();
    Falhas f;
    const size_t n = std::min(c.financas.size(), antes.vendas.size());
    std::vector<int64_t> vendas(n, 0), compras(n, 0);
    // Only transfers logged after the snapshot are summed, per selling and per buying club; clubs
    // beyond the snapshot or the finance table are ignored.
    for (size_t i = antes.transferencias; i < c.ultimastransferencias.size(); ++i) {
        const transferencia_& t = c.ultimastransferencias[i];
        if (t.valor < 0) f.add("transferência %zu: valor %d", i, t.valor);
        if (t.de >= 0 && static_cast<size_t>(t.de) < n) vendas[static_cast<size_t>(t.de)] += t.valor;
        if (t.para >= 0 && static_cast<size_t>(t.para) < n) compras[static_cast<size_t>(t.para)] += t.valor;
    }
    // A counter at INT32_MAX or above is taken as saturated, and its difference is not compared.
    constexpr int64_t kSaturado = INT32_MAX;
    for (size_t k = 0; k < n; ++k) {
        const int64_t dv = c.financas[k].vendajogadores - antes.vendas[k];
        const int64_t dc = c.financas[k].comprajogadores - antes.compras[k];
        if (c.financas[k].vendajogadores < kSaturado && dv != vendas[k])
            f.add("clube %zu: vendas %lld, transferências %lld", k, static_cast<long long>(dv), static_cast<long long>(vendas[k]));
        if (c.financas[k].comprajogadores < kSaturado && dc != compras[k])
            f.add("clube %zu: compras %lld, transferências %lld", k, static_cast<long long>(dc), static_cast<long long>(compras[k]));
    }
    if (f.repetidas) f.v.push_back("... e mais " + std::to_string(f.repetidas));
    return f.v;
}

// Managers: every league club has one, club and manager point at each
// other, nobody manages two clubs, and every human with a club takes turns.
void tecnicos(Falhas& f) {
    const Carreira& c = carreira();
    const estado_& e = c.estado;
    const int nc = static_cast<int>(c.clubes.size()), nt = static_cast<int>(c.tecnicos.size());
    // A club without a valid manager is reported only when it is below nclubes and in a division.
    const int reais = std::min(e.nclubes, nc);
    std::vector<int> clubesdo(static_cast<size_t>(nt), 0);
    for (int i = 0; i < nc; ++i) {
        const int t = c.clubes[static_cast<size_t>(i)].tecnico;
        if (t < 0 || t >= nt) {
            if (i < reais && c.clubes[static_cast<size_t>(i)].divisao > 0) f.add("clube %d: sem técnico", i);
            continue;
        }
        // clubesdo counts the clubs pointing at each manager; a manager is reported once, when the
        // count reaches two.
        if (++clubesdo[static_cast<size_t>(t)] == 2) f.add("técnico %d: em dois clubes", t);
        if (c.tecnicos[static_cast<size_t>(t)].clube != i)
            f.add("clube %d: técnico %d aponta para o clube %d", i, t, c.tecnicos[static_cast<size_t>(t)].clube);
    }
    // The back links are also checked from the manager side, which covers managers that no club
    // points at.
    for (int t = 0; t < nt; ++t) {
        const int cl = c.tecnicos[static_cast<size_t>(t)].clube;
        if (cl >= 0 && cl < nc && c.clubes[static_cast<size_t>(cl)].tecnico != t)
            f.add("técnico %d: clube %d tem o técnico %d", t, cl, c.clubes[static_cast<size_t>(cl)].tecnico);
    }
    for (int s = 0; s < kMaxHumanos; ++s) {
        // e.humanos holds each human slot's manager. A slot whose manager has a club must be
        // within nhumanos, match clubeshumanos and point at a club marked human.
        const int t = e.humanos[s];
        if (t < 0 || t >= nt) continue;
        const int cl = c.tecnicos[static_cast<size_t>(t)].clube;
        if (cl < 0) continue;
        if (s >= e.nhumanos || e.clubeshumanos[s] != cl || cl >= nc || !c.clubes[static_cast<size_t>(cl)].humano)
            f.add("humano %d (técnico %d, clube %d): sem vez", s, t, cl);
    }
}

std::vector<std::string> verificacarreira(bool fimdetemporada) {
    Falhas f;
    elencos(f);
    indices(f);
    tecnicos(f);
    divisoes(f, fimdetemporada);
    plausiveis(f);
    // The structural checks always run; the two end-of-season checks need a finished calendar and
    // its results.
    if (fimdetemporada) {
        jogos(f);
        temporadajogada(f);
    }
    if (f.repetidas) f.v.push_back("... e mais " + std::to_string(f.repetidas));
    return f.v;
}

std::vector<std::string> verificahistoria() {
    const Carreira& c = carreira();
    Falhas f;
    // Recomputed from the results alone, with its own copy of the rules.
    constexpr int kTipos[] = {kLiga, kCopa, kEstadual, kInter1, kMundial, kInter2, kRecopa};
    // For each club and each type, stored at index type − 1, this holds points, goals for and
    // goals against.
    std::vector<std::array<std::array<int64_t, 3>, 10>> soma(c.clubes.size());
    for (const confronto_& x : c.confrontos) {
        // Unknown clubs, types 7 to 9 and anything outside 0..10 are reported and skipped.
        if (!clube(x.mandante) || !clube(x.visitante) || x.tipo < 0 || x.tipo > 10 || (x.tipo >= 7 && x.tipo <= 9)) {
            f.add("confronto: %d x %d tipo %d", x.mandante, x.visitante, x.tipo);
            continue;
        }
        if (x.tipo == kLivre) continue;
        auto conta = [&](int cl, int pro, int contra) {
            auto& s = soma[static_cast<size_t>(cl)][static_cast<size_t>(x.tipo - 1)];
            // Points are 3/1/0 from each side's view. Example: a 2-1 home win adds 3, 2, 1 to the
            // home club and 0, 1, 2 to the visitor.
            s[0] += pro > contra ? 3 : pro == contra ? 1 : 0;
            s[1] += pro;
            s[2] += contra;
        };
        conta(x.mandante, x.golsmandante, x.golsvisitante);
        conta(x.visitante, x.golsvisitante, x.golsmandante);
    }
    // Only the types in kTipos are compared with the stored historico.
    for (size_t i = 0; i < c.clubes.size(); ++i)
        for (int t : kTipos)
            for (int k = 0; k < 3; ++k) {
                const int64_t tem = c.clubes[i].historico[t - 1][k], deve = soma[i][static_cast<size_t>(t - 1)][static_cast<size_t>(k)];
                if (tem != deve)
                    f.add("clube %zu tipo %d: %s %lld, pelos confrontos %lld", i, t,
                          k == 0 ? "pontos" : k == 1 ? "gols pró" : "gols contra", static_cast<long long>(tem),
                          static_cast<long long>(deve));
            }
    // A season may not register the same competition and placing twice.
    std::set<std::tuple<int, int, int>> vistos;
    for (const historico_& h : c.titulos)
        if (!vistos.insert({h.temporada, h.competicao, h.colocacao}).second)
            f.add("título repetido: temporada %d competição %d colocação %d", h.temporada, h.competicao, h.colocacao);
    for (size_t i = 0; i < c.clubes.size(); ++i) {
        const int32_t p = c.clubes[i].pontosreputacao, r = c.clubes[i].reputacao;
        // The points set a minimum reputation: for example, 1500 points needs at least 3.
        // Reputation above 5 and negative points are reported too.
        const int32_t nivel = p >= 100000 ? 5 : p >= 10000 ? 4 : p >= 1000 ? 3 : p > 100 ? 2 : p > 10 ? 1 : 0;
        if (r < nivel || r > 5 || p < 0) f.add("clube %zu: reputação %d com %d pontos", i, r, p);
    }
    if (f.repetidas) f.v.push_back("... e mais " + std::to_string(f.repetidas));
    return f.v;
}

SaudeCarreira saudecarreira() {
    const Carreira& c = carreira();
    SaudeCarreira s;
    // This uses the same real-club range as elencos: nclubes + nextras, capped by the table size.
    const int reais = std::min<int>(c.estado.nclubes + c.estado.nextras, static_cast<int>(c.clubes.size()));
    s.clubes = reais;
    std::vector<int64_t> caixas;
    caixas.reserve(static_cast<size_t>(std::max(reais, 0)));
    // The minimum starts at 1<<30 so the first squad replaces it; it is 0 when there are no clubs.
    s.elencominimo = reais > 0 ? 1 << 30 : 0;
    for (int i = 0; i < reais; ++i) {
        const int64_t u = unidades(c.clubes[static_cast<size_t>(i)].caixa);
        caixas.push_back(u);
        s.caixatotal += u;
        const int n = static_cast<int>(elenco(i).size());
        s.elencominimo = std::min(s.elencominimo, n);
        s.elencomaximo = std::max(s.elencomaximo, n);
        s.elencomedio += n;
        // elencos24 counts clubs that are in a division and have 24 or more players.
        s.elencos24 += n >= 24 && c.clubes[static_cast<size_t>(i)].divisao > 0;
    }
    if (reais > 0) s.elencomedio /= reais;
    if (!caixas.empty()) {
        std::sort(caixas.begin(), caixas.end());
        s.caixaminimo = caixas.front();
        s.caixamaximo = caixas.back();
        // For an even count this takes the upper middle value; with four clubs, that is index 2.
        s.caixamediana = caixas[caixas.size() / 2];
    }
    int64_t idades = 0, forcas = 0;
    double idades2 = 0, forcas2 = 0;
    for (size_t j = 1; j < c.jogadores.size(); ++j) {
        const jogador_& x = c.jogadores[j];
        // Players of clubs beyond the real range are left out of every figure; only players with
        // no club at all raise semclube.
        if (x.clube < 0 || x.clube >= reais) {
            s.semclube += x.clube < 0;
            continue;
        }
        ++s.jogadores;
        idades += x.idade;
        forcas += x.forca;
        idades2 += static_cast<double>(x.idade) * x.idade;
        forcas2 += static_cast<double>(x.forca) * x.forca;
        s.veteranos += x.idade >= 34;
        s.forca100 += x.forca >= 100;
        // The age bands are up to 20, 21–25, 26–30, 31–35 and older; the strength bands are below
        // 40, 40–54, 55–69, 70–84, and 85 and up.
        ++s.idades[x.idade <= 20 ? 0 : x.idade <= 25 ? 1 : x.idade <= 30 ? 2 : x.idade <= 35 ? 3 : 4];
        ++s.forcas[x.forca < 40 ? 0 : x.forca < 55 ? 1 : x.forca < 70 ? 2 : x.forca < 85 ? 3 : 4];
    }
    if (s.jogadores) {
        s.idademedia = static_cast<double>(idades) / s.jogadores;
        s.forcamedia = static_cast<double>(forcas) / s.jogadores;
        // The standard deviation is the mean of the squares minus the square of the mean, clamped
        // at zero against rounding.
        s.idadedesvio = std::sqrt(std::max(0.0, idades2 / s.jogadores - s.idademedia * s.idademedia));
        s.forcadesvio = std::sqrt(std::max(0.0, forcas2 / s.jogadores - s.forcamedia * s.forcamedia));
    }
    return s;
}

std::string textosaude(const SaudeCarreira& s) {
    char b[512];
    // Builds one summary line; any text beyond 511 bytes is cut.
    std::snprintf(b, sizeof b,
                  "clubes %d - jogadores %d (sem clube %d; idade %.1f, força %.1f) - elencos %d..%d - caixa total "
                  "%lld (mín %lld, mediana %lld, máx %lld) - idades %d/%d/%d/%d/%d - forças %d/%d/%d/%d/%d",
                  s.clubes, s.jogadores, s.semclube, s.idademedia, s.forcamedia, s.elencominimo, s.elencomaximo,
                  static_cast<long long>(s.caixatotal), static_cast<long long>(s.caixaminimo),
                  static_cast<long long>(s.caixamediana), static_cast<long long>(s.caixamaximo), s.idades[0],
                  s.idades[1], s.idades[2], s.idades[3], s.idades[4], s.forcas[0], s.forcas[1], s.forcas[2], s.forcas[3],
                  s.forcas[4]);
    return b;
}

}  // namespace q12
