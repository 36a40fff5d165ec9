/*
 * Runs the Brazilian state championships kept in carreira().estaduais. montaestaduais fills each
 * state's rows of six slots by club level, and renovaestaduais moves clubs between adjacent rows
 * every season. progressoestadual, called after each state day, acts on etapaestadual: at 6 it
 * closes the groups and schedules the final, from 7 on it stores the final's goals, and at 8 it
 * crowns the champions once per season. Row 0 is the top group, and its first two clubs meet in
 * the final. Row ngrupos is the waiting group. Any -1 or out-of-range slot counts as empty. In the
 * fourth-division mode the group tables feed a candidate list, from which montaquartadivisao picks
 * twenty clubs.
 */
#include "competitions/estaduais.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "club/demissao.h"
#include "club/financas.h"
#include "club/tecnicos.h"
#include "competitions/calendario.h"
#include "competitions/classificacao.h"
#include "competitions/recordes.h"
#include "competitions/registro.h"
#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/pendentes.h"
#include "data/texto.h"
#include "match/decisoes.h"

namespace q12 {

namespace {

// Slots per row. Rows are filled by k / kVagasGrupo, so a state places at most kVagasGrupo * (n +
// 1) clubs.
constexpr int kVagasGrupo = 6;
constexpr int kLinhas = 5;  // four played groups and the waiting group
// The rodada value that marks both legs of a state final in tabela. pernafinal searches for it.
constexpr int kRodadaFinal = 8;

using Linha = int32_t[kVagasGrupo];

// -1 and any index past clubes count as no club. This is how empty slots and missing finalists are
// told apart everywhere here.
bool clubevalido(int j) { return j >= 0 && j < static_cast<int>(carreira().clubes.size()); }
clube_& clube(int j) { return carreira().clubes[static_cast<size_t>(j)]; }
estadual_& estadual(int s) { return carreira().estaduais[static_cast<size_t>(s)]; }
// An inactive state has 0 groups. The clamp to kLinhas - 1 keeps row n, the waiting group, inside
// grupos.
int ngrupos(const estadual_& e) { return e.ativo ? std::clamp(e.ngrupos, 0, kLinhas - 1) : 0; }

// Slots and finalists are set to -1 explicitly, because clubevalido would treat index 0 as a real
// club.
void limpa(estadual_& e) {
    e = estadual_{};
    for (auto& linha : e.grupos)
        for (auto& x : linha) x = -1;
    e.finalista1 = e.finalista2 = -1;
}

// Random partners for slots 1..6; two clubs swap, an empty slot never moves.
void embaralha(Linha& linha) {
    for (int p = 0; p < kVagasGrupo; ++p) {
        // When q equals p, or either slot is empty, nothing moves, so an empty slot keeps its
        // place.
        const int q = random(kVagasGrupo);
        if (clubevalido(linha[p]) && clubevalido(linha[q])) std::swap(linha[p], linha[q]);
    }
}

// Group numbers and participa from the rows of every active state; the
// waiting group counts as group n+1.
void atribuigrupos() {
    for (int s = 0; s < kNumEstados; ++s) {
        const estadual_& e = estadual(s);
        const int n = ngrupos(e);
        if (n == 0) continue;
        // The loop runs to n inclusive, so the waiting group's clubs get group n + 1 and participa
        // too. fimdosgrupos clears their participa again at stage 6.
        for (int g = 0; g <= n; ++g)
            for (int32_t j : e.grupos[g])
                if (clubevalido(j)) {
                    clube(j).grupoestadual = g + 1;
                    clube(j).participa[kPartEstadual] = 1;
                }
    }
}

// The played group's clubs in table order, empty places left out.
std::vector<timesort_> tabelagrupo(const estadual_& e, int g) {
    std::vector<int32_t> membros;
    for (int32_t j : e.grupos[g])
        if (clubevalido(j)) membros.push_back(j);
    // The result's index k + 1 is the club's place in the group, as fimdosgrupos and
    // entracandidato use it.
    return ordenatabela(membros, kEstadual);
}

// The final's leg (turno 1 or 2) of a state, -1 when it has none.
int pernafinal(int s, int turno) {
    const auto& t = carreira().tabela;
    // The first matching fixture is returned. For kEstadual fixtures, competicao holds the state
    // index.
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].tipo == kEstadual && t[i].competicao == s && t[i].rodada == kRodadaFinal && t[i].turno == turno)
            return static_cast<int>(i);
    return -1;
}

// Only clubs outside every division (divisao 0) become candidates. The group is 1-based, and
// place, points and goals feed montaquartadivisao's sort.
void entracandidato(int s, int g, int lugar, const timesort_& t) {
    const clube_& cl = clube(t.clube);
    if (cl.divisao != 0) return;
    candidatoestadual_ k{};
    k.clube = t.clube;
    k.estado = s;
    k.posicao = lugar;
    k.grupo = g;
    k.pontos = t.pontos;
    k.golspro = t.golspro;
    k.humano = cl.humano;
    carreira().candidatos.push_back(k);
}

// Stage 6: campaigns of those out, the final's two legs, participa, and in
// the fourth-division mode the candidate list.
void fimdosgrupos() {
    Carreira& c = carreira();
    // The fourth-division mode is seried with formato 2. decidecampeoes and progressoestadual use
    // the same test.
    const bool seried = c.estado.seried && c.estado.formato == 2;
    const auto datas = datasdotipo(kEstadual);
    c.candidatos.clear();  // one season's candidates only
    for (int s = 0; s < kNumEstados; ++s) {
        estadual_& e = estadual(s);
        const int n = ngrupos(e);
        if (n == 0) continue;
        for (int g = 0; g < n; ++g) {
            const auto t = tabelagrupo(e, g);
            for (size_t k = 0; k < t.size(); ++k) {
                const int lugar = static_cast<int>(k) + 1;
                // Group 1's top two stay in for the final, and decidecampeoes records their
                // campaign afterwards. Every other club is recorded now with its group place and
                // stops taking part.
                if (g > 0 || lugar > 2) {
                    registracampanha(t[k].clube, lugar, kEstadual, g + 1);
                    clube(t[k].clube).participa[kPartEstadual] = 0;
                }
                if (seried) entracandidato(s, g + 1, lugar, t[k]);
            }
            // The check on pernafinal keeps the finalists and legs from being set up twice if
            // stage 6 is processed again.
            if (g == 0 && pernafinal(s, 1) < 0) {
                e.finalista1 = t.size() > 0 ? t[0].clube : -1;
                e.finalista2 = t.size() > 1 ? t[1].clube : -1;
                for (auto& x : e.golsfinal) x = 0;
                // Both finalists and at least 12 state dates are needed. Leg 1 falls on datas[10]
                // at the runner-up's ground, and leg 2 on datas[11] at the group winner's. A group
                // with one club leaves finalista2 at -1 and schedules nothing. campeoesestaduais
                // then crowns finalista1 alone.
                if (e.finalista1 >= 0 && e.finalista2 >= 0 && datas.size() >= 12) {
                    adicionajogo(e.finalista2, e.finalista1, kRodadaFinal, datas[10], -1, 1, s, kEstadual);
                    adicionajogo(e.finalista1, e.finalista2, kRodadaFinal, datas[11], -1, 2, s, kEstadual);
                }
            }
        }
        // The waiting group plays nothing this season.
        for (int32_t j : e.grupos[n])
            if (clubevalido(j)) clube(j).participa[kPartEstadual] = 0;
    }
}

// Re-reads both legs on every call and skips unplayed ones. Goals are stored from finalista1's
// side whoever was at home, in vencedorfinal's order. For example, leg 1 won 2x1 by the visiting
// finalist 1 gives golsfinal[0] = 2 and golsfinal[1] = 1.
void guardagolsfinal() {
    const Carreira& c = carreira();
    for (int s = 0; s < kNumEstados; ++s) {
        estadual_& e = estadual(s);
        if (ngrupos(e) == 0) continue;
        for (int turno = 1; turno <= 2; ++turno) {
            const int i = pernafinal(s, turno);
            if (i < 0) continue;
            const jogo_& j = c.tabela[static_cast<size_t>(i)];
            if (!j.jogado) continue;
            const bool f1casa = j.mandante == e.finalista1;
            e.golsfinal[2 * (turno - 1)] = f1casa ? j.golsmandante : j.golsvisitante;
            e.golsfinal[2 * (turno - 1) + 1] = f1casa ? j.golsvisitante : j.golsmandante;
        }
    }
}

// Champion, runner-up and the top scorers' clubs of one state.
void pagapremiosestado(int s, int campeao, int vice) {
    if (clubevalido(campeao)) premioestadual(campeao, 1);
    if (clubevalido(vice)) premioestadual(vice, 2);
    // One top scorer per played group, 1..n, each credited to that group's competition. jogador <=
    // 0 means nobody scored, so that group records and pays nothing.
    for (int g = 1; g <= ngrupos(estadual(s)); ++g) {
        const ArtilheiroEstadual a = artilheiroestadual(s, g);
        if (a.jogador <= 0) continue;
        registragoleador(achacompeticao(kEstadual, kBrasil, 0, s, g), a.clube, a.jogador, a.gols);
        if (clubevalido(a.clube)) premioartilheiro(a.clube, kEstadual);
    }
}

// Works from campeoesestaduais, so it does nothing before stage 8. progressoestadual's season mark
// keeps it to one run per season.
void decidecampeoes() {
    Carreira& c = carreira();
    const bool seried = c.estado.seried && c.estado.formato == 2;
    for (const CampeaoEstadual& r : campeoesestaduais()) {
        const int s = r.estado;
        for (int lugar = 1; lugar <= 2; ++lugar) {
            const int j = lugar == 1 ? r.campeao : r.vice;
            if (!clubevalido(j)) continue;
            // The state index stands for the country, group 1 for the division.
            registratitulo(kEstadual, j, s, lugar, 1);
            registracampanha(j, lugar, kEstadual, 1);
            clube(j).pontosranking[kEstadual - 1] += lugar == 1 ? 5 : 3;
            // Setting the candidate's posicao from the final's result means the final, not the
            // group table, orders the two top clubs of group 1 in montaquartadivisao.
            if (seried)
                for (candidatoestadual_& k : c.candidatos)
                    if (k.clube == j) k.posicao = lugar;
        }
        if (clubevalido(r.campeao)) {
            clube_& cl = clube(r.campeao);
            ++cl.titulosestaduais;
            // The manager's title count and 15 points are added only when the champion's manager
            // index is valid.
            if (cl.tecnico >= 0 && cl.tecnico < static_cast<int>(c.tecnicos.size())) {
                ++c.tecnicos[static_cast<size_t>(cl.tecnico)].estadual;
                pontostecnico(cl.tecnico, 15);
            }
        }
        pagapremiosestado(s, r.campeao, r.vice);
    }
}

}  // namespace

// Examples: 5 clubs give 0 groups, 14 give 2, and 30 give min(5, 4) = 4.
int gruposestaduais(int n) { return n < 6 ? 0 : std::min(n / 6, 4); }

void montaestaduais() {
    Carreira& c = carreira();
    std::array<std::vector<int32_t>, kNumEstados> porestado;
    // Only the first nclubes indices, capped at the table size, are considered.
    const int reais = std::min(c.estado.nclubes, static_cast<int>(c.clubes.size()));
    for (int j = 0; j < static_cast<int>(c.clubes.size()); ++j) {
        clube_& cl = c.clubes[static_cast<size_t>(j)];
        // Every club is reset first, Brazilian or not.
        cl.grupoestadual = 0;
        cl.participa[kPartEstadual] = 0;
        if (j < reais && cl.pais == kBrasil && cl.estado >= 0 && cl.estado < kNumEstados)
            porestado[static_cast<size_t>(cl.estado)].push_back(j);
    }
    for (int s = 0; s < kNumEstados; ++s) {
        estadual_& e = estadual(s);
        limpa(e);
        auto& lista = porestado[static_cast<size_t>(s)];
        const int n = gruposestaduais(static_cast<int>(lista.size()));
        if (n == 0) continue;  // too few clubs: no championship, ever
        std::vector<std::pair<int32_t, int>> ordem;
        // The random key only breaks ties between equal levels. Stronger levels still come first
        // in the stable sort.
        for (int32_t j : lista) ordem.push_back({j, random(100)});
        std::stable_sort(ordem.begin(), ordem.end(), [&](const auto& a, const auto& b) {
            const int na = clube(a.first).nivel, nb = clube(b.first).nivel;
            return na != nb ? na > nb : a.second < b.second;
        });
        // Clubs beyond n + 1 rows are left out. With 14 clubs, n = 2 and 18 slots: the 12
        // strongest fill rows 0 and 1, and row 2, the waiting group, holds the other 2.
        const size_t vagas = std::min(ordem.size(), static_cast<size_t>(kVagasGrupo * (n + 1)));
        for (size_t k = 0; k < vagas; ++k) e.grupos[k / kVagasGrupo][k % kVagasGrupo] = ordem[k].first;
        e.ngrupos = n;
        e.ativo = 1;
        // The shuffle runs after placement, so each row keeps its level band but its slot order is
        // random.
        for (int g = 0; g <= n; ++g) embaralha(e.grupos[g]);
    }
    atribuigrupos();
    marcaestaduaishumanos();
}

void renovaestaduais() {
    Carreira& c = carreira();
    // The club's stored kEstadual position from last season, or 0 for an empty slot.
    auto lugar = [](int32_t j) { return clubevalido(j) ? lecontador(clube(j), kPosicao, kEstadual) : 0; };
    for (int s = 0; s < kNumEstados; ++s) {
        estadual_& e = estadual(s);
        const int n = ngrupos(e);
        // Pairs run from the top, row g with row g + 1, down to the waiting group at row n.
        for (int g = 0; g < n; ++g) {
            int32_t* sai = nullptr;
            int32_t* entra = nullptr;
            for (int32_t& j : e.grupos[g])
                if (clubevalido(j) && lugar(j) == kVagasGrupo) sai = &j;
            for (int32_t& j : e.grupos[g + 1]) {
                if (!clubevalido(j)) continue;
                // The waiting group sends its first listed club; a group its winner.
                if (g + 1 == n || lugar(j) == 1) {
                    entra = &j;
                    break;
                }
            }
            // A row with no sixth place, such as one with fewer than six clubs, or no club to send
            // up, makes no swap.
            if (!sai || !entra) continue;
            std::swap(*sai, *entra);
            // Zeroing both counters stops the next pair, row g + 1 with g + 2, from taking the
            // club just relegated as row g + 1's sixth place.
            poecontador(clube(*sai), kPosicao, kEstadual, 0);
            poecontador(clube(*entra), kPosicao, kEstadual, 0);
        }
        e.humano = e.jogouhoje = 0;
        for (auto& x : e.golsfinal) x = 0;
        e.finalista1 = e.finalista2 = -1;
    }
    // participa is cleared for every club, grupoestadual only for Brazilian clubs, before
    // atribuigrupos gives the new groups.
    for (clube_& cl : c.clubes) {
        cl.participa[kPartEstadual] = 0;
        if (cl.pais == kBrasil) cl.grupoestadual = 0;
    }
    for (int s = 0; s < kNumEstados; ++s) {
        estadual_& e = estadual(s);
        // The ngrupos(e) > 0 condition skips inactive states, whose row 0 would otherwise be
        // shuffled.
        for (int g = 0; g <= ngrupos(e) && ngrupos(e) > 0; ++g) embaralha(e.grupos[g]);
    }
    atribuigrupos();
    marcaestaduaishumanos();
    for (int s = 0; s < kNumEstados; ++s) {
        const estadual_& e = estadual(s);
        // Every club placed in any row, including the waiting group, that has no manager gets one.
        for (int g = 0; g <= ngrupos(e) && ngrupos(e) > 0; ++g)
            for (int32_t j : e.grupos[g])
                if (clubevalido(j) && clube(j).tecnico < 0) tecnicoparanovato(j);
    }
    c.estado.etapaestadual = 1;
    c.estado.turnoestadual = 1;
    c.candidatos.clear();
    // Counters are zeroed only after the moves above have read them.
    for (clube_& cl : c.clubes) poecontador(cl, kPosicao, kEstadual, 0);
}

void progressoestadual() {
    Carreira& c = carreira();
    // e refers to c.estado, so the stage is read afresh on each call.
    const estado_& e = c.estado;
    if (!e.estadual) return;
    if (e.etapaestadual == 6) fimdosgrupos();
    if (e.etapaestadual >= 7) guardagolsfinal();
    // The season mark keeps stage 8 from paying titles and prizes twice. The fourth division is
    // built right after, because decidecampeoes updates the candidates' posicao.
    if (e.etapaestadual == 8 && !marcadanatemporada(kMarcaEstaduais)) {
        marcatemporada(kMarcaEstaduais);
        decidecampeoes();
        if (e.seried && e.formato == 2) montaquartadivisao();
    }
}

// Drawn legs count for neither side. For {1,2,2,0}, each side wins one leg, the aggregate is 3 to
// 2, and the result is 1. For {1,1,0,0}, both counts are level, so finalist 1 wins.
int vencedorfinal(const int32_t g[4]) {
    const int v1 = (g[0] > g[1]) + (g[2] > g[3]);
    const int v2 = (g[1] > g[0]) + (g[3] > g[2]);
    if (v1 != v2) return v1 > v2 ? 1 : 2;
    const int a1 = g[0] + g[2], a2 = g[1] + g[3];
    return a2 > a1 ? 2 : 1;
}

ArtilheiroEstadual artilheiroestadual(int estado, int grupo) {
    ArtilheiroEstadual r;
    const Carreira& c = carreira();
    if (estado < 0 || estado >= kNumEstados || grupo < 1 || grupo > ngrupos(c.estaduais[static_cast<size_t>(estado)]))
        return r;
    const int comp = achacompeticao(kEstadual, kBrasil, 0, estado, grupo);
    // A competition index of 0 or below is treated as not found, giving the empty result.
    if (comp <= 0) return r;
    // Matches per player in this competition; a player without a presence record counts as 0.
    std::unordered_map<int32_t, int32_t> jogos;
    for (const contagem_& p : c.presencas)
        if (p.competicao == comp) jogos[p.jogador] = p.total;
    auto partidas = [&](int32_t j) {
        const auto it = jogos.find(j);
        return it == jogos.end() ? 0 : it->second;
    };
    for (const contagem_& a : c.artilharia) {
        if (a.competicao != comp || a.total <= 0 || a.jogador <= 0) continue;
        // The first scorer found is taken, then anyone with more goals. On equal goals, fewer
        // matches wins, then the lower index. For example, 5 goals in 7 matches beats 5 goals in
        // 8.
        bool melhor = r.jogador <= 0 || a.total > r.gols;
        if (!melhor && a.total == r.gols) {
            const int pa = partidas(a.jogador), pr = partidas(r.jogador);
            melhor = pa != pr ? pa < pr : a.jogador < r.jogador;
        }
        if (melhor) r = {a.jogador, a.clube, a.total};
    }
    return r;
}

std::vector<CampeaoEstadual> campeoesestaduais() {
    std::vector<CampeaoEstadual> r;
    // Before stage 8 the list is empty, so decidecampeoes does nothing.
    if (carreira().estado.etapaestadual < 8) return r;
    for (int s = 0; s < kNumEstados; ++s) {
        const estadual_& e = estadual(s);
        if (ngrupos(e) == 0 || !clubevalido(e.finalista1)) continue;
        CampeaoEstadual x;
        x.estado = s;
        // Without a valid second finalist, finalist 1 is champion and vice stays -1.
        const bool um = !clubevalido(e.finalista2) || vencedorfinal(e.golsfinal) == 1;
        x.campeao = um ? e.finalista1 : e.finalista2;
        x.vice = um ? (clubevalido(e.finalista2) ? e.finalista2 : -1) : e.finalista1;
        x.artilheiro = artilheiroestadual(s, 1);
        r.push_back(x);
    }
    return r;
}

bool montaquartadivisao() {
    Carreira& c = carreira();
    const int ip = indicepais(kBrasil);
    if (ip < 0) return false;
    pais_& p = c.paises[static_cast<size_t>(ip)];
    // An existing fourth division makes this return false before anything is read.
    if (p.ndivisoes >= 4) return false;

    // The candidates are copied and sorted by group, then place, then human clubs first, then
    // points and goals. primeirodoestado returns the first free entry in this order.
    std::vector<candidatoestadual_> lista = c.candidatos;
    std::stable_sort(lista.begin(), lista.end(), [](const candidatoestadual_& a, const candidatoestadual_& b) {
        if (a.grupo != b.grupo) return a.grupo < b.grupo;
        if (a.posicao != b.posicao) return a.posicao < b.posicao;
        if (a.humano != b.humano) return a.humano > b.humano;
        if (a.pontos != b.pontos) return a.pontos > b.pontos;
        return a.golspro > b.golspro;
    });
    // A club is taken once, and never when it already plays in a division.
    std::vector<uint8_t> tomado(c.clubes.size(), 0);
    std::vector<int32_t> escolhidos;
    auto livre = [&](const candidatoestadual_& k) {
        return clubevalido(k.clube) && !tomado[static_cast<size_t>(k.clube)] && clube(k.clube).divisao == 0;
    };
    auto toma = [&](int32_t j) {
        tomado[static_cast<size_t>(j)] = 1;
        escolhidos.push_back(j);
    };
    auto primeirodoestado = [&](int s) -> const candidatoestadual_* {
        for (const candidatoestadual_& k : lista)
            if (k.estado == s && livre(k)) return &k;
        return nullptr;
    };
    // This fixed list of states picks first, in this order, each taking its best free candidate.
    for (int s : {25, 18, 10, 22})
        if (const candidatoestadual_* k = primeirodoestado(s)) toma(k->clube);
    // Each of the two rounds takes every active state's best remaining club. Clubs taken earlier
    // are no longer free, so the second round takes the runners-up. Each round's picks are ordered
    // human first, then points, then goals. escolhidos can pass 20 here.
    for (int volta = 0; volta < 2; ++volta) {
        std::vector<candidatoestadual_> colhidos;
        for (int s = 0; s < kNumEstados; ++s)
            if (ngrupos(estadual(s)) > 0)
                if (const candidatoestadual_* k = primeirodoestado(s)) colhidos.push_back(*k);
        std::stable_sort(colhidos.begin(), colhidos.end(), [](const candidatoestadual_& a, const candidatoestadual_& b) {
            if (a.humano != b.humano) return a.humano > b.humano;
            if (a.pontos != b.pontos) return a.pontos > b.pontos;
            return a.golspro > b.golspro;
        });
        for (const candidatoestadual_& k : colhidos) toma(k.clube);
    }
    // Any slots still short of 20 are filled from the sorted list in order.
    for (const candidatoestadual_& k : lista)
        if (escolhidos.size() < 20 && livre(k)) toma(k.clube);
    // Failing here leaves the country untouched, since tomado and escolhidos are local.
    if (escolhidos.size() < 20) return false;

    // Only the first twenty picks, in the order taken, enter division 4 and its table.
    for (int s = 0; s < 20; ++s) {
        const int32_t j = escolhidos[static_cast<size_t>(s)];
        p.divisoes[3][s] = p.classificacao[3][s] = j;
        clube(j).divisao = 4;
    }
    p.ndivisoes = 4;
    montajogosquartadivisao(ip);
    return true;
}

void continuacampeoes() {
    Carreira& c = carreira();
    c.demitidos.clear();
    const int reais = std::min(c.estado.nclubes, static_cast<int>(c.clubes.size()));
    // Only human clubs among the first nclubes that are outside every division (divisao 0) are
    // dismissed.
    for (int j = 0; j < reais; ++j) {
        const clube_& cl = c.clubes[static_cast<size_t>(j)];
        if (!cl.humano || cl.divisao != 0) continue;
        const int tecnico = cl.tecnico;
        // The pair is recorded even when the manager index is -1 or out of range. In that case the
        // message simply omits the name.
        c.demitidos.push_back({tecnico, j});
        std::string texto = "Demitido!\n\n";
        if (tecnico >= 0 && tecnico < static_cast<int>(c.tecnicos.size()))
            texto += cp1252_para_utf8(c.tecnicos[static_cast<size_t>(tecnico)].nome.str()) + ", ";
        texto += cp1252_para_utf8(cl.nome.str()) +
                 " resolveu lhe demitir, nosso time está fora do próximo campeonato nacional. Boa sorte em um novo "
                 "clube.";
        demitirTecnico(j, tecnico);
        tecnicoparanovato(j, tecnico);
        decisoes().mensagem(texto);
    }
}

// Returns the first active state with a human flag. Otherwise, if state 0 is inactive, the fixed
// list is tried, then the first active state. If nothing is active, it returns 0.
int estadoexibido() {
    const auto& es = carreira().estaduais;
    auto ativo = [&](int s) { return ngrupos(es[static_cast<size_t>(s)]) > 0; };
    int r = 0;
    for (int s = 0; s < kNumEstados; ++s)
        if (es[static_cast<size_t>(s)].humano && ativo(s)) {
            r = s;
            break;
        }
    if (r == 0 && !ativo(0)) {
        for (int s : {25, 18, 10})
            if (ativo(s)) return s;
        for (int s = 0; s < kNumEstados; ++s)
            if (ativo(s)) return s;
    }
    return r;
}

}  // namespace q12
