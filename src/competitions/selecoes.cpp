/*
 * Runs the national-team tournaments: World Cup, Copa América and Eurocopa. National teams are
 * pseudo-clubs in c.clubes. The tournament state is a torneioselecoes_ stored as raw bytes in
 * estado.tabelasselecoes, and each step reads it with torneio(), changes it and writes it back
 * with gravatorneio. montatorneio draws the groups, or cancels the edition, and iniciatorneio
 * schedules three group rounds. Each tournament day, encerradiatorneio records knock-out results
 * in the jogosselecoes slots and advances etapa. progridetorneio then schedules the next round or
 * closes the tournament. Human managers may be invited to lead a team and call players up;
 * devolveconvocados sends the players back.
 */
#include "competitions/selecoes.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "competitions/calendario.h"
#include "competitions/classificacao.h"
#include "competitions/recordes.h"
#include "competitions/registro.h"
#include "data/aleatorio.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/pendentes.h"
#include "data/texto.h"
#include "match/decisoes.h"

namespace q12 {

// Returns 0 outside levels 1..25, and the later table applies from season 3 on. Level 13 gives
// kInicio[2] = 19 in season 2 and kDepois[2] = 30 in season 3.
int baseforcaselecao(int nivel, int temporada) {
    // Levels 11..25; 1..5 and 6..10 share a value.
    static constexpr int kInicio[15] = {15, 17, 19, 22, 25, 27, 30, 35, 37, 40, 50, 55, 60, 65, 70};
    static constexpr int kDepois[15] = {17, 25, 30, 35, 38, 40, 42, 45, 50, 55, 70, 75, 80, 85, 90};
    const bool tarde = temporada >= 3;
    if (nivel < 1 || nivel > 25) return 0;
    if (nivel <= 5) return tarde ? 12 : 7;
    if (nivel <= 10) return tarde ? 15 : 12;
    return tarde ? kDepois[nivel - 11] : kInicio[nivel - 11];
}

namespace {

Carreira& C() { return carreira(); }
bool clubevalido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }
// There is no bounds check here. Callers test clubevalido first.
clube_& CL(int c) { return carreira().clubes[static_cast<size_t>(c)]; }

// Indexed by the host index from the edition. Row i of kLocaisMundo holds that host's eight
// venues.
constexpr const char* kSedesMundo[11] = {"Brasil", "Rússia",     "Catar",    "Espanha", "Argentina", "Itália",
                                         "México", "Inglaterra", "Portugal", "Japão",   "Alemanha"};
constexpr const char* kLocaisMundo[11][8] = {
    {"Maracanã", "Itaquerão", "Mineirão", "Arena da Baixada", "Fonte Nova", "Beira-Rio", "Arena Amazônia", "Verdão"},
    {"Moscou", "São Petesburgo", "Kazan", "Kaliningrad", "Yaroslavl", "Samara", "Volgograd", "Yekaterinburg"},
    {"Doha", "Lusail", "Al Khor", "Al Wakrah", "Umm Salal", "Madinat", "Al Rayyan", "Doha"},
    {"Madrid", "Sevilha", "Valencia", "Vigo", "Málaga", "Valladolid", "Barcelona", "Gijón"},
    {"Buenos Aires", "Córdoba", "Mar del Plata", "Mendoza", "Rosário", "La Plata", "Santa Fé", "Almagro"},
    {"Roma", "Milão", "Turim", "Bologna", "Cagliari", "Gênoa", "Florença", "Udine"},
    {"Cid. México", "Guadalajara", "Monterrey", "Laguna", "Puebla", "León", "Irapuato", "Queretaro"},
    {"Londres", "Liverpool", "Manchester", "Notthingam", "Leeds", "Coventry", "Sheffield", "Bristol"},
    {"Lisboa", "Porto", "Coimbra", "Setúbal", "Aveiro", "Faro", "Braga", "Viseu"},
    {"Yokohama", "Osaka", "Kobe", "Oita", "Tóquio", "Shizuoka", "Niigata", "Sapporo"},
    {"Berlim", "Munique", "Hamburgo", "Dortmund", "Frankfurt", "Hannover", "Leipzig", "Nuremberg"},
};
// The continental hosts rotate through these seven in order as editions go by.
constexpr const char* kSedesAmerica[7] = {"Argentina", "Brasil", "Chile", "Uruguai", "Paraguai", "Bolivia", "Colômbia"};
constexpr const char* kSedesEuro[7] = {"Polônia", "França", "Turquia", "Alemanha", "Espanha", "Ucrânia", "Itália"};

// Five fixed layouts of three groups of four. One is picked at random for each draw.
constexpr const char* kLayoutsAmerica[5][3][4] = {
    {{"Colômbia", "Peru", "Bolivia", "Venezuela"}, {"Argentina", "México", "Uruguai", "Equador"},
     {"Brasil", "Paraguai", "Costa Rica", "Chile"}},
    {{"Colômbia", "Chile", "Equador", "Venezuela"}, {"Brasil", "México", "Peru", "Paraguai"},
     {"Argentina", "Uruguai", "Bolivia", "Costa Rica"}},
    {{"Brasil", "Colômbia", "Equador", "Peru"}, {"Uruguai", "Paraguai", "México", "Venezuela"},
     {"Argentina", "Bolivia", "EUA", "Chile"}},
    {{"Argentina", "Chile", "Bolivia", "México"}, {"Brasil", "Peru", "EUA", "Equador"},
     {"Colômbia", "Venezuela", "Paraguai", "Uruguai"}},
    {{"Brasil", "Paraguai", "Costa Rica", "Chile"}, {"Colômbia", "Peru", "Bolivia", "Venezuela"},
     {"Argentina", "México", "Uruguai", "Equador"}},
};
// Three pots of eight. Each pot is shuffled before the Eurocopa groups are filled from it.
constexpr const char* kListasEuro[3][8] = {
    {"Alemanha", "Inglaterra", "Espanha", "Itália", "França", "Holanda", "Portugal", "Rep. Tcheca"},
    {"Grécia", "Rússia", "Suécia", "Turquia", "Polônia", "Ucrânia", "Dinamarca", "Croácia"},
    {"Romênia", "Noruega", "Sérvia", "Bulgaria", "Eslováquia", "Suiça", "Bélgica", "Irlanda"},
};

// Linear search by exact name over every country code. Returns -1 when no name matches.
int codigopais(std::string_view nome) {
    for (int k = 0; k < kNumPaises; ++k)
        if (nomepais(k) == nome) return k;
    return -1;
}

// The pseudo-club of a country's national team, -1 when it has none.
int selecaodopais(int pais) {
    // -1 is returned for a negative code, or when no national team of that country points at a
    // valid club.
    if (pais < 0) return -1;
    for (const selecao_& s : C().selecoes)
        if (s.pais == pais && clubevalido(s.clube)) return s.clube;
    return -1;
}
int selecaodonome(std::string_view nome) { return selecaodopais(codigopais(nome)); }

// Slot in t.edicoes: 0 for the World Cup, 1 for the Copa América, and 2 for any other type.
int indiceedicao(int tipo) { return tipo == kCopaMundo ? 0 : tipo == kCopaAmerica ? 1 : 2; }

// Slot of the third-place match: 16 for the World Cup, 8 otherwise. The final is the slot before
// it, and this is also the number of knock-out slots.
int primeirojogo(int tipo) { return tipo == kCopaMundo ? 16 : 8; }

// Calendar days (1..366) of the tournament, in order.
std::vector<int> diasdotorneio(int tipo) {
    // The k-th day found is the date of etapa k.
    std::vector<int> v;
    for (int k = 1; k <= kDiasCalendario; ++k)
        if (C().dia(k).tipo == tipo) v.push_back(k);
    return v;
}

// Guards against scheduling the same round twice.
bool rodadamarcada(int tipo, int etapa) {
    for (const jogo_& j : C().tabela)
        if (j.tipo == tipo && j.rodada == etapa) return true;
    return false;
}

// Invalid clubs and a team against itself are skipped silently. chave is group*10+match in the
// group rounds and the slot number in the knock-outs.
void marcajogo(int tipo, int etapa, int chave, int casa, int fora, tdata data) {
    if (!clubevalido(casa) || !clubevalido(fora) || casa == fora) return;
    jogo_ j{};
    j.mandante = casa;
    j.visitante = fora;
    j.tipo = tipo;
    j.rodada = etapa;
    j.turno = 1;
    j.chave = chave;
    j.data = data;
    // National tournaments have a single registry entry, so no country is needed.
    j.competicao = achacompeticao(tipo, -1);
    C().tabela.push_back(j);
}

// n is clamped to 1..16 and then made zero-based. Slot 0 maps to slot 1, and 20 maps to 16.
jogoselecao_& registro(int n) { return C().jogosselecoes[static_cast<size_t>(std::clamp(n, 1, 16) - 1)]; }

int vencedor(const jogoselecao_& r) { return r.vencedor; }
int perdedor(const jogoselecao_& r) {
    // -1 while the slot is undecided, so an undecided slot propagates -1 to the next round.
    if (r.vencedor < 0) return -1;
    return r.vencedor == r.lado1 ? r.lado2 : r.lado1;
}

void poeconfronto(int tipo, int etapa, int n, int a, int b, tdata data) {
    jogoselecao_& r = registro(n);
    // The slot is always reset. If either side is invalid, no match is scheduled and the winner
    // stays -1.
    r = jogoselecao_{};
    r.lado1 = a;
    r.lado2 = b;
    r.vencedor = -1;
    if (clubevalido(a) && clubevalido(b)) marcajogo(tipo, etapa, n, a, b, data);
}

void zeracontadores(clube_& cl, int tipo) {
    // Zeroes column tipo in every counter row, so only this tournament's statistics restart.
    for (auto& linha : cl.contadores) linha[tipo] = 0;
}

// Every national team out, then the entrants in with their group and place.
void inscreve(torneioselecoes_& t, int tipo) {
    // Clears every national team first, then flags the entrants. Group and place are 1-based, and
    // 0 means not entered.
    Carreira& c = C();
    for (const selecao_& s : c.selecoes) {
        if (!clubevalido(s.clube)) continue;
        clube_& cl = CL(s.clube);
        cl.participa[kPartSelecao] = 0;
        cl.grupocopa = 0;
        cl.lugargrupo = 0;
        zeracontadores(cl, tipo);
    }
    for (int g = 0; g < t.ngrupos; ++g)
        for (int k = 0; k < 4; ++k) {
            const int x = t.grupos[g][k];
            if (!clubevalido(x)) continue;
            clube_& cl = CL(x);
            cl.participa[kPartSelecao] = 1;
            cl.grupocopa = g + 1;
            cl.lugargrupo = k + 1;
        }
}

// Rows of eight of the participants by strength, a random number breaking ties.
void montafileiras(const torneioselecoes_& t) {
    struct Item {
        int clube, nivel, chave;
    };
    std::vector<Item> v;
    for (int g = 0; g < t.ngrupos; ++g)
        for (int k = 0; k < 4; ++k)
            if (clubevalido(t.grupos[g][k])) v.push_back({t.grupos[g][k], CL(t.grupos[g][k]).nivel, random(100)});
    std::sort(v.begin(), v.end(), [](const Item& a, const Item& b) {
        if (a.nivel != b.nivel) return a.nivel > b.nivel;
        if (a.chave != b.chave) return a.chave > b.chave;
        return a.clube < b.clube;
    });
    // Starts from a value-initialized block and overwrites the whole stored invitation state, so
    // earlier human picks are dropped.
    convitesselecoes_ cv{};
    for (auto& f : cv.fileiras)
        for (auto& x : f) x = -1;
    for (auto& h : cv.humanas) h = -1;
    // Entry i goes to row i/8, column i%8. The 10th strongest (i=9) lands in row 1, column 1.
    // Teams past 32 get no row.
    for (size_t i = 0; i < v.size() && i < 32; ++i) cv.fileiras[i / 8][i % 8] = v[i].clube;
    gravaconvites(cv);
}

// World Cup qualification and draw.
bool sorteiacopamundo(torneioselecoes_& t) {
    Carreira& c = C();
    const int sede = sedecopamundo(t.edicoes[0]);
    t.sede = sede;
    const int ed = t.edicoes[0];
    // Editions 0..10 map directly, with negatives taken as 0. Later editions cycle, so edition 13
    // gives (13-11)%10 = 2. sedecopamundo uses the same formula.
    t.indicesede = ed <= 10 ? std::max(ed, 0) : (ed - 11) % 10;
    const int anfitriao = selecaodopais(sede);
    // Places per confederation 0..5. Together with the host they total 32.
    int vagas[6] = {13, 4, 5, 5, 3, 1};
    // Half the time confederation 1 takes a fifth place and confederation 5 gets none.
    if (random(2) == 0) {
        vagas[1] = 5;
        vagas[5] = 0;
    }
    // With no host team, confederation 0 takes 14 places and the total stays 32.
    if (anfitriao < 0) vagas[0] = 14;
    std::vector<int> classificados[6];
    // Each confederation's teams are sorted by level, strongest first, with a random key breaking
    // ties, before the mixing passes.
    for (int conf = 0; conf < 6; ++conf) {
        struct Item {
            int clube, nivel, chave;
        };
        std::vector<Item> l;
        for (const selecao_& s : c.selecoes)
            if (s.continente == conf && clubevalido(s.clube) && s.clube != anfitriao)
                l.push_back({s.clube, s.nivel, random(100)});
        std::sort(l.begin(), l.end(), [](const Item& a, const Item& b) {
            if (a.nivel != b.nivel) return a.nivel > b.nivel;
            if (a.chave != b.chave) return a.chave > b.chave;
            return a.clube < b.clube;
        });
        const int n = static_cast<int>(l.size());
        // The mixing passes are kept as they are: they make the qualification
        // close to a draw among the strong and the weak alike.
        if (conf == 0 && n >= 6) {
            const int ate = std::min(n, 11);
            for (int i = 6; i <= ate; ++i) std::swap(l[static_cast<size_t>(i - 1)], l[static_cast<size_t>(5 + random(ate - 5))]);
        }
        if (n >= 2)
            for (int i = 2; i <= n; ++i) std::swap(l[static_cast<size_t>(i - 1)], l[static_cast<size_t>(random(n - 1))]);
        // A confederation with fewer teams than places fills what it can. Q then returns -1 for
        // the missing ones and the edition is cancelled.
        for (int k = 0; k < std::min(n, vagas[conf]); ++k) classificados[conf].push_back(l[static_cast<size_t>(k)].clube);
    }
    auto Q = [&](int conf, int k) {
        const auto& v = classificados[conf];
        // Q is 1-based and returns -1 past the end of the list.
        return k >= 1 && k <= static_cast<int>(v.size()) ? v[static_cast<size_t>(k - 1)] : -1;
    };
    const bool semsede = anfitriao < 0;
    // The seeds are confederation 0's top five, confederation 1's top two, and the host, or
    // confederation 0's sixth when there is no host.
    int cabecas[8] = {Q(0, 1), Q(0, 2), Q(0, 3), Q(0, 4), Q(0, 5), Q(1, 1), Q(1, 2), semsede ? Q(0, 6) : anfitriao};
    // The Oceania row slot goes to confederation 5's team, or to confederation 1's fifth when that
    // confederation took the extra place.
    const int oceania = vagas[5] > 0 ? Q(5, 1) : Q(1, 5);
    int fileiras[8][3] = {{Q(0, semsede ? 14 : 6), Q(1, 3), Q(3, 1)}, {Q(0, 7), Q(1, 4), Q(3, 2)},
                          {Q(0, 8), oceania, Q(4, 1)},                 {Q(0, 9), Q(2, 1), Q(3, 3)},
                          {Q(0, 10), Q(2, 2), Q(3, 4)},                {Q(0, 11), Q(2, 3), Q(3, 5)},
                          {Q(0, 12), Q(2, 4), Q(4, 2)},                {Q(0, 13), Q(2, 5), Q(4, 3)}};
    int ordem[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Only the order of the seed-and-row pairs is shuffled. Each seed always keeps the three teams
    // of its own row.
    for (int p = 0; p < 8; ++p) std::swap(ordem[p], ordem[random(8)]);
    t.ngrupos = 8;
    for (int g = 0; g < 8; ++g) {
        const int k = ordem[g] - 1;
        t.grupos[g][0] = cabecas[k];
        for (int m = 0; m < 3; ++m) t.grupos[g][m + 1] = fileiras[k][m];
    }
    return true;
}

bool sorteiacopaamerica(torneioselecoes_& t) {
    const int e = t.edicoes[1];
    // Editions 0..55 use e%7+1, and anything else uses host 1. Edition 9 gives h = 3, which is
    // "Chile".
    const int h = e >= 0 && e <= 55 ? e % 7 + 1 : 1;
    t.indicesede = h - 1;
    t.sede = codigopais(kSedesAmerica[h - 1]);
    const int layout = random(5);
    t.ngrupos = 3;
    for (int g = 0; g < 3; ++g)
        for (int k = 0; k < 4; ++k) t.grupos[g][k] = selecaodonome(kLayoutsAmerica[layout][g][k]);
    return true;
}

bool sorteiaeurocopa(torneioselecoes_& t) {
    const int e = t.edicoes[2];
    const int h = e >= 0 && e <= 55 ? e % 7 + 1 : 1;
    t.indicesede = h - 1;
    t.sede = codigopais(kSedesEuro[h - 1]);
    int lista[3][8];
    for (int l = 0; l < 3; ++l) {
        std::pair<int, int> v[8];
        // Shuffles each pot by sorting random keys. The original position breaks ties.
        for (int k = 0; k < 8; ++k) v[k] = {random(1000), k};
        std::sort(std::begin(v), std::end(v));
        for (int k = 0; k < 8; ++k) lista[l][k] = selecaodonome(kListasEuro[l][v[k].second]);
    }
    // Cc rather than C, so the helper function C() is not shadowed.
    const int A = 0, B = 1, Cc = 2;
    // Pot A fills two places in every group, B places 1..6 and C places 1..2. Group 3, for
    // example, is A3, A7, B3, C1. The rest of pots B and C stay out.
    const int grupos[4][4][2] = {{{A, 1}, {A, 5}, {B, 1}, {B, 5}},
                                 {{A, 2}, {A, 6}, {B, 2}, {B, 6}},
                                 {{A, 3}, {A, 7}, {B, 3}, {Cc, 1}},
                                 {{A, 4}, {A, 8}, {B, 4}, {Cc, 2}}};
    t.ngrupos = 4;
    for (int g = 0; g < 4; ++g)
        for (int k = 0; k < 4; ++k) t.grupos[g][k] = lista[grupos[g][k][0]][grupos[g][k][1] - 1];
    return true;
}

// Group rows sorted by the table order.
std::vector<timesort_> tabeladogrupo(const torneioselecoes_& t, int g, int tipo) {
    // Only valid members are ranked, using this tournament's counters.
    std::vector<int32_t> m;
    for (int k = 0; k < 4; ++k)
        if (clubevalido(t.grupos[g][k])) m.push_back(t.grupos[g][k]);
    return ordenatabela(m, tipo);
}

void fimdosgrupos(torneioselecoes_& t, int tipo, tdata data) {
    int primeiro[8], segundo[8];
    std::fill(std::begin(primeiro), std::end(primeiro), -1);
    std::fill(std::begin(segundo), std::end(segundo), -1);
    std::vector<timesort_> terceiros;
    for (int g = 0; g < t.ngrupos; ++g) {
        const auto tab = tabeladogrupo(t, g, tipo);
        primeiro[g] = tab.size() > 0 ? tab[0].clube : -1;
        segundo[g] = tab.size() > 1 ? tab[1].clube : -1;
        // Third place and below lose the participation flag. Only the third is kept as a candidate
        // for best third.
        for (size_t k = 2; k < tab.size(); ++k) {
            if (clubevalido(tab[k].clube)) CL(tab[k].clube).participa[kPartSelecao] = 0;
            if (k == 2) terceiros.push_back(tab[k]);
        }
    }
    // Knock-outs start at etapa 4.
    const int et = 4;
    if (tipo == kCopaMundo) {
        // Slot k+1 pits the winner of one group against the runner-up of its partner. Slot 3, for
        // example, is group 2's winner against group 1's runner-up.
        constexpr int pares[8][2] = {{0, 1}, {2, 3}, {1, 0}, {3, 2}, {4, 5}, {6, 7}, {5, 4}, {7, 6}};
        for (int k = 0; k < 8; ++k) poeconfronto(tipo, et, k + 1, primeiro[pares[k][0]], segundo[pares[k][1]], data);
        return;
    }
    int vice4 = -1, venc4 = -1;
    // The best two thirds are ranked with comparatabela and get their flag back.
    if (tipo == kCopaAmerica) {
        // Three groups: the best two thirds take the places of group 4.
        std::sort(terceiros.begin(), terceiros.end(),
                  [](const timesort_& a, const timesort_& b) { return comparatabela(a, b) < 0; });
        const int melhor = terceiros.size() > 0 ? terceiros[0].clube : -1;
        const int segundomelhor = terceiros.size() > 1 ? terceiros[1].clube : -1;
        for (const int x : {melhor, segundomelhor})
            if (clubevalido(x)) CL(x).participa[kPartSelecao] = 1;
        vice4 = segundomelhor;
        venc4 = melhor;
    } else {
        vice4 = segundo[3];
        venc4 = primeiro[3];
    }
    // Quarter-final slots 1..4. In the Copa América the best third meets group 3's runner-up, and
    // the second-best third meets group 3's winner.
    poeconfronto(tipo, et, 1, primeiro[0], segundo[1], data);
    poeconfronto(tipo, et, 2, primeiro[2], vice4, data);
    poeconfronto(tipo, et, 3, primeiro[1], segundo[0], data);
    poeconfronto(tipo, et, 4, venc4, segundo[2], data);
}

void proximarodada(int tipo, int etapa, tdata data) {
    struct Par {
        int n, a, b;
        bool perdedores;
    };
    std::vector<Par> v;
    if (tipo == kCopaMundo) {
        // Each entry reads slot, first source slot, second source slot, and whether the losers are
        // taken. Slot 10 is the winners of slots 5 and 6.
        if (etapa == 5) v = {{9, 1, 2, false}, {10, 5, 6, false}, {11, 3, 4, false}, {12, 7, 8, false}};
        if (etapa == 6) v = {{13, 9, 10, false}, {14, 11, 12, false}};
        // The final and the third-place match come from the same two semi-finals: winners in slot
        // 15, losers in slot 16.
        if (etapa == 7) v = {{15, 13, 14, false}, {16, 13, 14, true}};
    } else {
        if (etapa == 5) v = {{5, 1, 2, false}, {6, 3, 4, false}};
        if (etapa == 6) v = {{7, 5, 6, false}, {8, 5, 6, true}};
    }
    for (const Par& p : v) {
        const jogoselecao_& a = registro(p.a);
        const jogoselecao_& b = registro(p.b);
        poeconfronto(tipo, etapa, p.n, p.perdedores ? perdedor(a) : vencedor(a), p.perdedores ? perdedor(b) : vencedor(b), data);
    }
}

void encerratorneio(torneioselecoes_& t, int tipo) {
    Carreira& c = C();
    const jogoselecao_& fin = registro(primeirojogo(tipo) - 1);
    const jogoselecao_& ter = registro(primeirojogo(tipo));
    // Champion, runner-up, third and fourth, read from the final and third-place slots.
    const int lugares[4] = {vencedor(fin), perdedor(fin), vencedor(ter), perdedor(ter)};
    for (int k = 0; k < 4; ++k) {
        const int x = lugares[k];
        if (!clubevalido(x)) continue;
        if (k == 1) {
            // Only the champion's manager gets a title of his own.
            const int tec = CL(x).tecnico;
            // The runner-up's title entry is pushed directly with place 2 and the team's manager,
            // or -1 when the manager is out of range. The other places go through registratitulo
            // with place k+1.
            c.titulos.push_back({c.estado.temporada, achacompeticao(tipo, -1), x, 2,
                                 tec >= 0 && static_cast<size_t>(tec) < c.tecnicos.size() ? tec : -1});
        } else {
            registratitulo(tipo, x, -1, k + 1, 0);
        }
    }
    premiaartilheiro(tipo, -1, -1);
    // Advancing the edition counter moves the next edition's host.
    t.edicoes[indiceedicao(tipo)] += 1;
    t.terminado = 1;
    // Every manager is released, human or not.
    for (tecnico_& tec : c.tecnicos) tec.selecaoatual = 0;
    for (const selecao_& s : c.selecoes)
        if (clubevalido(s.clube)) CL(s.clube).participa[kPartSelecao] = 0;
    // Called-up players go back before the human teams are released.
    devolveconvocados();
    convitesselecoes_ cv = convites();
    for (int i = 0; i < cv.nhumanas && i < 6; ++i) {
        // The human teams lose their manager and human flag. The rows are kept, but the human list
        // is emptied.
        const int x = cv.humanas[i];
        if (!clubevalido(x)) continue;
        CL(x).tecnico = -1;
        CL(x).humano = 0;
    }
    for (auto& h : cv.humanas) h = -1;
    cv.nhumanas = 0;
    gravaconvites(cv);
}

// A call-up move keeps both clubs' squad counts.
void moveconvocado(int jogador, int clube) {
    Carreira& c = C();
    // The player index is not checked. Callers pass valid ids.
    const jogador_& j = c.jogadores[static_cast<size_t>(jogador)];
    // The position is clamped to 0..4 so it can index nposicao.
    const int pos = std::clamp(j.posicao, 0, 4);
    // The old club is debited before movejogador and the new one credited after. A club of -1 is
    // neither.
    if (clubevalido(j.clube)) {
        --CL(j.clube).njogadores;
        --CL(j.clube).nposicao[pos];
    }
    movejogador(jogador, clube);
    if (clubevalido(clube)) {
        ++CL(clube).njogadores;
        ++CL(clube).nposicao[pos];
    }
}

int contagem(const std::vector<int32_t>& lista, bool goleiros) {
    int n = 0;
    for (const int32_t j : lista)
        if (j > 0 && static_cast<size_t>(j) < C().jogadores.size() &&
            (C().jogadores[static_cast<size_t>(j)].posicao == kGoleiro) == goleiros)
            ++n;
    return n;
}

}  // namespace

// --- State -----------------------------------------------------------------------

torneioselecoes_ torneio() {
    torneioselecoes_ t;
    std::memcpy(&t, C().estado.tabelasselecoes, sizeof t);
    // The block comes from a saved file: counts stay within their arrays.
    t.ngrupos = std::clamp(t.ngrupos, 0, kGruposSelecoes);
    return t;
}
void gravatorneio(const torneioselecoes_& t) { std::memcpy(C().estado.tabelasselecoes, &t, sizeof t); }
convitesselecoes_ convites() {
    convitesselecoes_ c;
    std::memcpy(&c, C().estado.convocacao, sizeof c);
    // At most six human teams are read back.
    c.nhumanas = std::clamp(c.nhumanas, 0, 6);
    return c;
}
void gravaconvites(const convitesselecoes_& c) { std::memcpy(C().estado.convocacao, &c, sizeof c); }

bool torneioselecoes(int tipo) { return tipo == kCopaMundo || tipo == kCopaAmerica || tipo == kEurocopa; }

int torneiodoano(int ano) {
    const estado_& e = C().estado;
    // Normalized to 0..3 even for negative years. 2014 gives 2 (World Cup), 2015 gives 3 (Copa
    // América) and 2016 gives 0 (Eurocopa), each only when its option is on. A remainder of 1
    // returns 0.
    const int r = ((ano % 4) + 4) % 4;
    if (r == 2 && e.copamundo) return kCopaMundo;
    if (r == 3 && e.copaamerica) return kCopaAmerica;
    if (r == 0 && e.eurocopa) return kEurocopa;
    return 0;
}

int torneioativo() {
    const torneioselecoes_ t = torneio();
    // A cancelled edition, or one left over from another season, reads as no tournament. A
    // finished one stays active for the rest of its season.
    if (!torneioselecoes(t.tipo) || t.cancelado || t.temporada != C().estado.temporada) return 0;
    return t.tipo;
}

int sedecopamundo(int edicao) {
    // Edition 21 gives (21-11)%10 = 0, which is "Brasil".
    const int i = edicao <= 10 ? std::max(edicao, 0) : (edicao - 11) % 10;
    return codigopais(kSedesMundo[i]);
}

int sedecontinental(int tipo, int edicao) {
    // The same seven-host cycle as the continental draws.
    const int h = edicao >= 0 && edicao <= 55 ? edicao % 7 + 1 : 1;
    return codigopais(tipo == kCopaAmerica ? kSedesAmerica[h - 1] : kSedesEuro[h - 1]);
}

std::string localselecoes(int v) {
    const torneioselecoes_ t = torneio();
    const int i = t.indicesede;
    // v is a 1-based venue: 1..8 for the World Cup and 1..4 for the continental tournaments.
    // Anything else gives "".
    if (t.tipo == kCopaMundo && i >= 0 && i < 11 && v >= 1 && v <= 8) return kLocaisMundo[i][v - 1];
    // The game's table of host cities lists Brazil first and Argentina
    // seventh, then the seven European hosts in the Eurocopa's order.
    const auto& cidades = cidadessede();
    if (t.tipo == kCopaAmerica && i >= 0 && i < 7 && v >= 1 && v <= 4)
        return cidades[static_cast<size_t>((i + 6) % 7)][static_cast<size_t>(v - 1)];
    if (t.tipo == kEurocopa && i >= 0 && i < 7 && v >= 1 && v <= 4)
        return cidades[static_cast<size_t>(7 + i)][static_cast<size_t>(v - 1)];
    return "";
}

std::string localdapartida(int partida) {
    const auto& tab = C().tabela;
    if (partida < 0 || static_cast<size_t>(partida) >= tab.size()) return "";
    const jogo_& j = tab[static_cast<size_t>(partida)];
    if (j.rodada <= 3) {
        // In the group rounds chave is group*10 + match, so chave 32 is group 3, match 2.
        const int g = j.chave / 10, k = j.chave % 10;
        if (j.tipo == kCopaMundo) {
            static constexpr int pares[8][2] = {{5, 6}, {7, 8}, {3, 4}, {1, 2}, {7, 8}, {3, 4}, {5, 6}, {1, 2}};
            if (g < 1 || g > 8) return "";
            // Match 1 plays at the pair's first venue in rounds 1 and 3 and at the second in round
            // 2, and match 2 does the opposite. Group 3, round 2, match 1 gives pares[2][1], venue
            // 4.
            const bool primeiro = (k == 1) == (j.rodada != 2);
            return localselecoes(pares[g - 1][primeiro ? 0 : 1]);
        }
        // Copa América group 2 plays at venue 3 and the others at venue 1. In the Eurocopa, group
        // 2 plays at venue 4 and the others at venue 2.
        if (j.tipo == kCopaAmerica) return localselecoes(g == 2 ? 3 : 1);
        return localselecoes(g == 2 ? 4 : 2);
    }
    // Knock-out: the k-th match of its day at venue k.
    int k = j.chave;
    if (j.tipo == kCopaMundo) {
        // Subtracts an offset from the slot number by round. World Cup final slot 15 gives 15-14 =
        // 1, and Copa América final slot 7 gives 7-6 = 1.
        static constexpr int base[8] = {0, 0, 0, 0, 0, 8, 12, 14};
        k -= base[std::clamp(j.rodada, 0, 7)];
    } else {
        static constexpr int base[7] = {0, 0, 0, 0, 0, 4, 6};
        k -= base[std::clamp(j.rodada, 0, 6)];
    }
    return localselecoes(k);
}

std::string nometorneio(int tipo) { return std::string(nomecompeticao_tipo(tipo)); }

int etapafinal(int tipo) { return tipo == kCopaMundo ? 7 : 6; }

std::string rotuloetapa(int tipo, int etapa) {
    const std::string n = nometorneio(tipo);
    if (etapa >= 1 && etapa <= 3) return n + " - " + std::to_string(etapa) + "ª rodada";
    // World Cup etapas 4..7 map straight to the cases. Other tournaments subtract one first, and
    // an unmatched value returns just the name.
    const int k = etapa - (tipo == kCopaMundo ? 0 : 1);
    switch (k) {
        case 4: return n + " - Oitavas de final";
        case 5: return n + " - Quartas de final";
        case 6: return n + " - Semi-final";
        case 7: return n + " - Final";
        default: return n;
    }
}

int nconfrontosselecoes(int tipo) { return primeirojogo(tipo); }

std::vector<std::vector<int32_t>> gruposselecoes() {
    const torneioselecoes_ t = torneio();
    std::vector<std::vector<int32_t>> v;
    // Each group keeps all four places, -1 included.
    for (int g = 0; g < std::clamp(t.ngrupos, 0, kGruposSelecoes); ++g)
        v.emplace_back(std::begin(t.grupos[g]), std::end(t.grupos[g]));
    return v;
}

bool montatorneio(int tipo, std::string* aviso) {
    if (!torneioselecoes(tipo)) return false;
    Carreira& c = C();
    // Starts from the stored block, so the edition counters survive the reset.
    torneioselecoes_ t = torneio();
    t.tipo = tipo;
    t.temporada = c.estado.temporada;
    t.etapa = 1;
    t.turno = 1;
    t.convocou = 0;
    t.terminado = 0;
    t.cancelado = 0;
    t.ngrupos = 0;
    for (auto& g : t.grupos)
        for (auto& x : g) x = -1;
    for (int k = 0; k < 6; ++k) t.humanasedicao[k] = t.tecnicosedicao[k] = -1;
    // Clears all 16 knock-out slots, including ones this tournament type never uses.
    for (jogoselecao_& r : c.jogosselecoes) {
        r = jogoselecao_{};
        r.lado1 = r.lado2 = r.vencedor = -1;
    }
    if (tipo == kCopaMundo) sorteiacopamundo(t);
    else if (tipo == kCopaAmerica) sorteiacopaamerica(t);
    else sorteiaeurocopa(t);
    // Complete only when every place of every group is a valid club.
    bool completo = t.ngrupos > 0;
    for (int g = 0; g < t.ngrupos; ++g)
        for (int k = 0; k < 4; ++k) completo = completo && clubevalido(t.grupos[g][k]);
    if (!completo) {
        // A place left empty would enter club -1 into the fixtures: this
        // year's edition is not played.
        t.cancelado = 1;
        t.ngrupos = 0;
        for (auto& g : t.grupos)
            for (auto& x : g) x = -1;
        // The season number is shown as a year by adding 2011.
        const std::string msg = nometorneio(tipo) + " " + std::to_string(2011 + c.estado.temporada) +
                                " não será disputada: faltam seleções nacionais para completar os grupos.";
        if (aviso) *aviso = msg;
        decisoes().mensagem(msg);
    }
    // Written even when cancelled, so torneioativo then reports no tournament.
    gravatorneio(t);
    // With ngrupos 0 this only clears every national team's flags.
    inscreve(t, tipo);
    montafileiras(t);
    return completo;
}

void iniciatorneio(int tipo) {
    // Runs once, while round 1 is not yet scheduled, and needs at least three tournament days.
    if (torneioativo() != tipo || rodadamarcada(tipo, 1)) return;
    const torneioselecoes_ t = torneio();
    const auto dias = diasdotorneio(tipo);
    if (dias.size() < 3) return;
    // A round-robin for four teams over three rounds: round 2, for example, is 1 v 3 and 4 v 2.
    // Group 2's second match gets chave 22.
    static constexpr int pares[3][2][2] = {{{1, 2}, {3, 4}}, {{1, 3}, {4, 2}}, {{4, 1}, {2, 3}}};
    for (int r = 0; r < 3; ++r) {
        const tdata data = C().dia(dias[static_cast<size_t>(r)]).data;
        for (int g = 0; g < t.ngrupos; ++g)
            for (int k = 0; k < 2; ++k)
                marcajogo(tipo, r + 1, (g + 1) * 10 + k + 1, t.grupos[g][pares[r][k][0] - 1],
                          t.grupos[g][pares[r][k][1] - 1], data);
    }
}

void encerradiatorneio(int tipo) {
    if (torneioativo() != tipo) return;
    torneioselecoes_ t = torneio();
    if (t.terminado) return;
    // During the group rounds a call only advances etapa. From etapa 4 on, each played match of
    // the current etapa whose slot is 1..16 is recorded.
    if (t.etapa >= 4) {
        // Semi-final losers still play for third place: they keep their flag
        // until their last match, and the tournament's end clears everyone.
        const bool ultima = t.etapa >= etapafinal(tipo) - 1;
        for (const jogo_& j : C().tabela) {
            if (j.tipo != tipo || j.rodada != t.etapa || !j.jogado || j.chave < 1 || j.chave > 16) continue;
            jogoselecao_& r = registro(j.chave);
            r.gols1 = j.golsmandante;
            r.gols2 = j.golsvisitante;
            int v = j.golsmandante > j.golsvisitante ? 1 : j.golsmandante < j.golsvisitante ? 2 : 0;
            std::string txt = std::to_string(j.golsmandante) + " x " + std::to_string(j.golsvisitante);
            if (v == 0) {
                // A draw goes to penalties, and equal penalty counts also count as a home win.
                v = j.penmandante >= j.penvisitante ? 1 : 2;
                txt += " (" + std::to_string(j.penmandante) + "x" + std::to_string(j.penvisitante) + " p)";
            }
            r.vencedor = v == 1 ? j.mandante : j.visitante;
            r.resultado.set(txt);
            const int l = perdedor(r);
            if (!ultima && clubevalido(l)) CL(l).participa[kPartSelecao] = 0;
        }
    }
    // Advances on every call, so it must run exactly once per tournament day.
    t.etapa += 1;
    gravatorneio(t);
}

void progridetorneio(int tipo) {
    if (torneioativo() != tipo) return;
    torneioselecoes_ t = torneio();
    if (t.terminado) return;
    const auto dias = diasdotorneio(tipo);
    // Etapa k is dated by the k-th tournament day, or by today when there is no such day.
    auto datadaetapa = [&](int etapa) {
        return etapa >= 1 && static_cast<size_t>(etapa) <= dias.size() ? C().dia(dias[static_cast<size_t>(etapa - 1)]).data
                                                                         : C().hoje;
    };
    // Each branch schedules only when its round is not yet in the fixtures, so repeated calls do
    // no harm.
    if (t.etapa == 4 && !rodadamarcada(tipo, 4)) {
        fimdosgrupos(t, tipo, datadaetapa(4));
    } else if (t.etapa > 4 && t.etapa <= etapafinal(tipo) && !rodadamarcada(tipo, t.etapa)) {
        proximarodada(tipo, t.etapa, datadaetapa(t.etapa));
    } else if (t.etapa > etapafinal(tipo)) {
        // encerratorneio sets terminado on t, and the write below stores it.
        encerratorneio(t, tipo);
    }
    gravatorneio(t);
}

std::array<int, 4> colocacoestorneio() {
    const int tipo = torneio().tipo;
    // Reads the placings only after the tournament has finished.
    if (!torneioselecoes(tipo) || !torneio().terminado) return {-1, -1, -1, -1};
    const jogoselecao_& fin = registro(primeirojogo(tipo) - 1);
    const jogoselecao_& ter = registro(primeirojogo(tipo));
    return {vencedor(fin), perdedor(fin), vencedor(ter), perdedor(ter)};
}

// Returns one message per inconsistency found, or nothing when no tournament is active.
std::vector<std::string> conferetorneio() {
    std::vector<std::string> f;
    const torneioselecoes_ t = torneio();
    const int tipo = torneioativo();
    if (tipo == 0) return f;
    const std::string nome = nometorneio(tipo) + ": ";
    std::vector<int> vistos;
    for (int g = 0; g < t.ngrupos; ++g)
        for (int k = 0; k < 4; ++k) {
            const int x = t.grupos[g][k];
            if (!clubevalido(x)) f.push_back(nome + "lugar vazio no grupo " + std::to_string(g + 1));
            else if (std::find(vistos.begin(), vistos.end(), x) != vistos.end())
                f.push_back(nome + "seleção repetida nos grupos");
            vistos.push_back(x);
        }
    for (const jogo_& j : C().tabela)
        if (j.tipo == tipo) {
            if (!clubevalido(j.mandante) || !clubevalido(j.visitante)) f.push_back(nome + "jogo com time -1");
            else if (!j.jogado) f.push_back(nome + "jogo não disputado");
        }
    if (!t.terminado) f.push_back(nome + "não terminou");
    const auto lugares = colocacoestorneio();
    if (!clubevalido(lugares[0])) f.push_back(nome + "sem campeão");
    if (!clubevalido(lugares[2])) f.push_back(nome + "sem terceiro lugar");
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            if (lugares[a] >= 0 && lugares[a] == lugares[b]) f.push_back(nome + "seleção em duas colocações");
    for (const selecao_& s : C().selecoes)
        if (clubevalido(s.clube) && t.terminado && CL(s.clube).participa[kPartSelecao])
            f.push_back(nome + "participação de seleção não encerrada");
    return f;
}

// --- Invitations ----------------------------------------------------------------

int fileiraconvite(int tipo, int clube) {
    if (!clubevalido(clube)) return 0;
    const Carreira& c = C();
    const clube_& cl = CL(clube);
    // The club's league position counter drives the row choice.
    const int posicao = cl.contadores[kPosicao][kLiga];
    switch (tipo) {
        case kCopaMundo:
            // In the first two seasons, only first-division clubs in positions 1..6 get row 1.
            // Later, any first-division club or any league leader does, so a second-division
            // leader in season 3 gets row 1.
            if (c.estado.temporada <= 1) return cl.divisao == 1 && posicao >= 1 && posicao <= 6 ? 1 : 2;
            return cl.divisao == 1 || posicao == 1 ? 1 : 2;
        // Row 1 goes to a reputation below 3, or to every club once more than four humans play.
        case kCopaAmerica: return cl.reputacao < 3 || c.estado.nhumanos > 4 ? 1 : 2;
        case kEurocopa: return cl.divisao == 1 || cl.divisao == 2 ? 1 : 2;
        default: return 0;
    }
}

int selecaodotecnicohumano(int tecnico) {
    if (tecnico < 0) return -1;
    const convitesselecoes_ cv = convites();
    for (int i = 0; i < std::clamp(cv.nhumanas, 0, 6); ++i)
        if (clubevalido(cv.humanas[i]) && CL(cv.humanas[i]).tecnico == tecnico) return cv.humanas[i];
    return -1;
}

bool assumeselecao(int tecnico, int selecao) {
    Carreira& c = C();
    if (!clubevalido(selecao) || tecnico < 0 || static_cast<size_t>(tecnico) >= c.tecnicos.size()) return false;
    clube_& cl = CL(selecao);
    // Refuses a team already led by a human, a team not in the tournament, and a manager who
    // already leads one.
    if (cl.humano || !cl.participa[kPartSelecao] || selecaodotecnicohumano(tecnico) >= 0) return false;
    convitesselecoes_ cv = convites();
    if (cv.nhumanas < 0 || cv.nhumanas >= 6) return false;
    cl.tecnico = tecnico;
    cl.humano = 1;
    cv.humanas[cv.nhumanas++] = selecao;
    gravaconvites(cv);
    c.tecnicos[static_cast<size_t>(tecnico)].selecaoatual = 1;
    // Kept past the tournament's end, for the edition's summary.
    torneioselecoes_ t = torneio();
    // Recorded in the first free slot of the edition summary. With all six taken the team is not
    // recorded there.
    for (int k = 0; k < 6; ++k)
        if (t.humanasedicao[k] < 0) {
            t.humanasedicao[k] = selecao;
            t.tecnicosedicao[k] = tecnico;
            break;
        }
    gravatorneio(t);
    return true;
}

bool convidaselecao(int clube) {
    Carreira& c = C();
    if (!clubevalido(clube)) return false;
    const estado_& e = c.estado;
    const int tec = CL(clube).tecnico;
    if (tec < 0 || static_cast<size_t>(tec) >= c.tecnicos.size()) return false;
    const tecnico_& t = c.tecnicos[static_cast<size_t>(tec)];
    if (!t.humano || t.selecaoatual) return false;
    // Invitations come only in the first league turn: at round 5, or rounds 5..9 in format 2, with
    // this year's tournament still at etapa 1.
    if (e.turnoliga != 1) return false;
    if (e.formato == 2 ? (e.rodadaliga < 5 || e.rodadaliga > 9) : e.rodadaliga != 5) return false;
    const int tipo = torneiodoano(2011 + e.temporada);
    if (tipo == 0 || torneioativo() != tipo || torneio().etapa != 1) return false;
    const int fileira = fileiraconvite(tipo, clube);
    if (fileira < 1 || fileira > kFileirasSelecoes) return false;
    const convitesselecoes_ cv = convites();
    std::array<int, 8> sel{};
    std::array<bool, 8> livres{};
    int sugestao = -1;
    // The suggested pick is the first team in the row that is valid and not human.
    for (int k = 0; k < 8; ++k) {
        sel[static_cast<size_t>(k)] = cv.fileiras[fileira - 1][k];
        livres[static_cast<size_t>(k)] = clubevalido(sel[static_cast<size_t>(k)]) && !CL(sel[static_cast<size_t>(k)]).humano;
        if (sugestao < 0 && livres[static_cast<size_t>(k)]) sugestao = k;
    }
    if (sugestao < 0) return false;
    const int r = decisoes().conviteselecao(tec, tipo, sel, livres, sugestao);
    // Any index out of range or on an occupied team is taken as a refusal.
    if (r < 0 || r >= 8 || !livres[static_cast<size_t>(r)]) return false;
    return assumeselecao(tec, sel[static_cast<size_t>(r)]);
}

// --- Call-ups ----------------------------------------------------------------------

std::vector<int32_t> buscaconvocaveis(int selecao, const FiltroConvocacao& f) {
    std::vector<int32_t> r;
    if (!clubevalido(selecao)) return r;
    const Carreira& c = C();
    const int pais = CL(selecao).pais;
    // Only players at clubs indexed below nclubes + nextras are eligible.
    const int reais = c.estado.nclubes + c.estado.nextras;
    // The name filter is converted to CP1252, lowercased, and matched as a prefix without regard
    // to case.
    std::string nome = utf8_para_cp1252(f.nome);
    for (char& ch : nome) ch = minuscula1252(ch);
    static constexpr int forcas[4][2] = {{1, 10}, {11, 30}, {31, 50}, {51, 101}};
    static constexpr int idades[3][2] = {{15, 25}, {26, 36}, {37, 80}};
    static constexpr int64_t valores[7][2] = {{1000, 100000},       {101000, 500000},      {500000, 1000000},
                                              {1000000, 3000000},   {3000001, 5000000},    {5000001, 10000000},
                                              {10000001, 999999999}};
    // A filter index out of range leaves that bound open. Strength band 1 means 11..30.
    const int fmin = f.forca >= 0 && f.forca < 4 ? forcas[f.forca][0] : 0;
    const int fmax = f.forca >= 0 && f.forca < 4 ? forcas[f.forca][1] : 101;
    const int imin = f.idade >= 0 && f.idade < 3 ? idades[f.idade][0] : 16;
    const int imax = f.idade >= 0 && f.idade < 3 ? idades[f.idade][1] : 80;
    const int64_t vmin = f.valor >= 0 && f.valor < 7 ? valores[f.valor][0] : 1000;
    const int64_t vmax = f.valor >= 0 && f.valor < 7 ? valores[f.valor][1] : 999999999;
    for (const int32_t i : jogadoresativos()) {
        const jogador_& j = c.jogadores[static_cast<size_t>(i)];
        if (j.nacionalidade != pais || j.clube < 0 || j.clube >= reais) continue;
        if (f.posicao >= 0 && j.posicao != f.posicao) continue;
        if (f.caract1 >= 0 && j.caract1 != f.caract1) continue;
        if (f.caract2 >= 0 && j.caract2 != f.caract2) continue;
        if (j.forca < fmin || j.forca > fmax || j.idade < imin || j.idade > imax) continue;
        const int64_t passe = unidades(j.passe);
        // The value bounds are strict. Band 0 excludes exactly 1000 and exactly 100000.
        if (passe <= vmin || passe >= vmax) continue;
        if (f.estrelas && !j.estrela) continue;
        if (!nome.empty()) {
            const std::string_view n = j.nome.view();
            if (n.size() < nome.size()) continue;
            bool igual = true;
            for (size_t k = 0; k < nome.size() && igual; ++k) igual = minuscula1252(n[k]) == nome[k];
            if (!igual) continue;
        }
        r.push_back(i);
    }
    return r;
}

bool podeconvocar(const std::vector<int32_t>& lista, int j) {
    // Id 0 and out-of-range ids are never accepted, and neither is a duplicate.
    if (j <= 0 || static_cast<size_t>(j) >= C().jogadores.size()) return false;
    if (std::find(lista.begin(), lista.end(), j) != lista.end()) return false;
    const bool goleiro = C().jogadores[static_cast<size_t>(j)].posicao == kGoleiro;
    return goleiro ? contagem(lista, true) < kMaximoGoleiros : contagem(lista, false) < kMaximoLinha;
}

bool convocacaocompleta(const std::vector<int32_t>& lista) {
    const int g = contagem(lista, true), l = contagem(lista, false);
    return g >= kMinimoGoleiros && g <= kMaximoGoleiros && l >= kMinimoLinha && l <= kMaximoLinha;
}

// Fails unless the list is complete and every player is at a real club.
bool confirmaconvocacao(int selecao, const std::vector<int32_t>& lista) {
    Carreira& c = C();
    if (!clubevalido(selecao) || !convocacaocompleta(lista)) return false;
    const int reais = c.estado.nclubes + c.estado.nextras;
    for (const int32_t j : lista) {
        const int cl = c.jogadores[static_cast<size_t>(j)].clube;
        if (cl < 0 || cl >= reais) return false;
    }
    const auto proprio = elenco(selecao);
    // A copy, since elenco changes while players move.
    const std::vector<int32_t> antigos(proprio.begin(), proprio.end());
    for (const int32_t j : antigos) {
        // The former squad is recorded against the national team itself, so devolveconvocados puts
        // it back there.
        c.convocados.push_back({j, selecao});
        moveconvocado(j, -1);
    }
    for (const int32_t j : lista) {
        // Each called player is recorded with his club before moving, so he can be returned to it.
        c.convocados.push_back({j, c.jogadores[static_cast<size_t>(j)].clube});
        moveconvocado(j, selecao);
    }
    torneioselecoes_ t = torneio();
    t.convocou = 1;
    gravatorneio(t);
    return true;
}

void devolveconvocados() {
    Carreira& c = C();
    // Pairs are replayed in recorded order. Pairs with an invalid player or club are dropped when
    // the list is cleared.
    for (const convocado_& p : c.convocados)
        if (p.jogador > 0 && static_cast<size_t>(p.jogador) < c.jogadores.size() && clubevalido(p.clube))
            moveconvocado(p.jogador, p.clube);
    c.convocados.clear();
}

// --- Steps of the day cycle and the match day -------------------------------------

void iniciaselecoes(int tipo) { iniciatorneio(tipo); }
void avancaetapaselecoes(int tipo) { encerradiatorneio(tipo); }
void progressoselecoes(int tipo) { progridetorneio(tipo); }
void novotorneioselecoes(int tipo) { montatorneio(tipo); }
void zeracontadoresselecoes() {
    torneioselecoes_ t = torneio();
    // Resetting all three counters restarts each host cycle from its first host.
    t.edicoes[0] = t.edicoes[1] = t.edicoes[2] = 0;
    gravatorneio(t);
}
// World creation: the first season (2012) is a Eurocopa year.
void classificaeurocopa() {
    // The calendar is already built: a cancelled edition takes its days back.
    if (torneiodoano(2011 + C().estado.temporada) == kEurocopa && !montatorneio(kEurocopa)) montacalendario();
}
// Offers the invitation dialog to this club's manager when all the conditions in convidaselecao
// hold.
void passossegundolote(int clube) { convidaselecao(clube); }

}  // namespace q12
