/*
 * Drives the season end as a three-state sequence kept in posdia[kFimTemporada]: abrefimtemporada
 * (closed to open), continuafimtemporada (open to continued) and iniciatemporada (continued to
 * closed); each refuses through recusa when called out of turn. Opening records the ended season,
 * builds the teams of the season from the averages, then rolls the career into the new season
 * through nineteen ordered steps. Continuing dismisses human coaches left outside the national
 * league, offers clubs to dismissed human coaches and rewinds the calendar to day 1. Starting
 * picks the first playable day. The summary functions read the history of the season kept in
 * temporadaencerrada.
 */
#include "career/fimtemporada.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "club/ciclovida.h"
#include "club/demissao.h"
#include "club/financas.h"
#include "club/mercado.h"
#include "club/mercadocpu.h"
#include "club/tecnicos.h"
#include "club/valores.h"
#include "competitions/calendario.h"
#include "competitions/classificacao.h"
#include "competitions/continentais.h"
#include "competitions/copa.h"
#include "competitions/estaduais.h"
#include "competitions/recordes.h"
#include "competitions/registro.h"
#include "data/ajudantes.h"
#include "data/enums.h"
#include "data/estado.h"
#include "competitions/selecoes.h"
#include "data/pendentes.h"
#include "data/texto.h"
#include "match/decisoes.h"
#include "career/diadejogo.h"
#include "match/partida.h"
#include "match/sumulas.h"

namespace q12 {

namespace {

Carreira& C() { return carreira(); }
bool clubevalido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }
// Player index 0 is rejected, while club and coach index 0 are accepted.
bool jogadorvalido(int j) { return j > 0 && static_cast<size_t>(j) < carreira().jogadores.size(); }
bool tecnicovalido(int t) { return t >= 0 && static_cast<size_t>(t) < carreira().tecnicos.size(); }
// 0 means no season end is in progress; kFimAberto and kFimContinuado are the two later states.
uint8_t& situacaofim() { return carreira().estado.posdia[kFimTemporada]; }
constexpr uint8_t kFimAberto = 1, kFimContinuado = 2;

// --- The new season, one function per step ----------------------------------

void passo01livros() {
    zeralivros();
    for (clube_& cl : C().clubes) {
        // Board and fan ratings below 80 are lifted to 80; higher ones stay.
        cl.diretoria = std::max(cl.diretoria, 80);
        cl.torcida = std::max(cl.torcida, 80);
    }
}

void passo02tecnicos() { liberatecnicosofertas(); }

void passo03sobedesce() {
    Carreira& c = C();
    // A club that changes division takes the ticket prices of its new one.
    std::vector<int32_t> antes(c.clubes.size());
    // Snapshot of every club's division, so that only clubs whose division changed get new ticket
    // prices.
    for (size_t i = 0; i < c.clubes.size(); ++i) antes[i] = c.clubes[i].divisao;
    // A division whose table was never sorted moves in slot order rather
    // than losing its clubs.
    for (pais_& p : c.paises)
        for (int d = 0; d < std::clamp(p.ndivisoes, 0, 4); ++d)
            if (std::none_of(std::begin(p.classificacao[d]), std::end(p.classificacao[d]), clubevalido))
                std::copy(std::begin(p.divisoes[d]), std::end(p.divisoes[d]), std::begin(p.classificacao[d]));
    for (size_t i = 0; i < c.paises.size(); ++i) sobedesce(static_cast<int>(i));
    for (size_t i = 0; i < c.clubes.size(); ++i) {
        clube_& cl = c.clubes[i];
        // Only divisions 0 to 4 index precosdivisao; unchanged clubs keep the prices they had.
        if (cl.divisao == antes[i] || cl.divisao < 0 || cl.divisao > 4) continue;
        std::copy(std::begin(c.precosdivisao[cl.divisao]), std::end(c.precosdivisao[cl.divisao]), std::begin(cl.precos));
    }
}

void passo04listas() {
    Carreira& c = C();
    c.artilharia.clear();
    c.presencas.clear();
    c.sumulas.clear();
    c.lancessumulas.clear();
    c.atuacoes.clear();
    c.substituidos.clear();
    limpadiajogo();
    // -1 leaves every club without a stored line-up for the new season.
    for (clube_& cl : c.clubes) cl.escalacao = -1;
    c.tabela.clear();
}

void passo05renovar() { renovarJogadores(); }

void passo06folhas() { recalculafolhas(static_cast<int>(C().clubes.size())); }

void passo07mundial() {
    Carreira& c = C();
    if (!c.estado.inter1) return;
    for (jogomundial_& j : c.jogosmundial) {
        j = jogomundial_{};
        // -1 marks both clubs and the winner as not yet known.
        j.clube1 = j.clube2 = j.vencedor = -1;
    }
}

void passo08estaduais() {
    Carreira& c = C();
    if (!c.estado.estadual) return;
    renovaestaduais();
    c.estado.etapaestadual = 1;
    c.estado.turnoestadual = 1;
    // The state-championship position counter of every club starts at 0.
    for (clube_& cl : c.clubes) poecontador(cl, kPosicao, kEstadual, 0);
}

void passo09contadores() {
    Carreira& c = C();
    c.estado.etapacopa = 1;
    c.estado.jogocopa = 1;
    for (clube_& cl : c.clubes)
        for (auto& linha : cl.contadores) std::fill(std::begin(linha), std::end(linha), 0);
    ligaencerrada() = 0;
    c.estado.rodadaliga = 1;
    c.estado.turnoliga = 1;
}

void passo10envelhecer() {
    envelhecerJogadores();
    // Retirements and their replacements change squads and wages after the
    // wage bills were recomputed.
    const int n = static_cast<int>(C().clubes.size());
    contaposicoestodos(n);
    recalculafolhas(n);
}

void passo11mercado() {
    listaexcedentes();
    montalistatransferencias();
    janelatransferencias();
}

// From here on estado.temporada is the new season; the ended one stays in
// estado.temporadaencerrada.
void passo12temporada() { ++C().estado.temporada; }

void passo13marcas() {
    Carreira& c = C();
    // No coach starts the season in charge of a national team.
    for (tecnico_& t : c.tecnicos) t.selecaoatual = 0;
    // Every once-per-season mark starts the new season clear, whatever its
    // stored season number says.
    for (int b : {kMarcaPasse, kMarcaSelecoes, kMarcaPremiosLiga, kMarcaEstaduais}) c.estado.posdia[b] = 0;
}

void passo14selecoes() {
    const estado_& e = C().estado;
    // The year cycle picks at most one tournament: remainder 2 gives the Copa do Mundo, 3 the Copa
    // América, 0 the Eurocopa, 1 none. For example a year with remainder 3 and copaamerica off
    // gives no tournament.
    const int ano = anotemporada();
    int tipo = 0;
    if (ano % 4 == 2 && e.copamundo) tipo = kCopaMundo;
    else if (ano % 4 == 3 && e.copaamerica) tipo = kCopaAmerica;
    else if (ano % 4 == 0 && e.eurocopa) tipo = kEurocopa;
    // A tournament is created only when its competition is also available.
    if (tipo != 0 && competicaodisponivel(tipo)) novotorneioselecoes(tipo);
}

void passo15calendario() { montacalendario(); }

// The registry is kept across seasons (history records name its entries):
// entries of competitions new this season are appended, none is removed.
void completaregistro() {
    Carreira& c = C();
    // The rebuilt registry is kept aside and the old one restored, so every existing entry keeps
    // its index.
    const std::vector<competicao_> antigo = c.competicoes;
    montaregistro();
    std::vector<competicao_> novo = c.competicoes;
    c.competicoes = antigo;
    // An empty registry gets entry 0 first; real entries start at 1, and lookups treat 0 as not
    // found.
    if (c.competicoes.empty()) c.competicoes.push_back(competicao_{0, -1, -1});
    for (size_t i = 1; i < novo.size(); ++i) {
        const competicao_& x = novo[i];
        // A rebuilt entry counts as already present when tipo, local and subtipo all match; only
        // unmatched ones are appended, at the end.
        const bool tem = std::any_of(c.competicoes.begin() + 1, c.competicoes.end(), [&](const competicao_& y) {
            return y.tipo == x.tipo && y.local == x.local && y.subtipo == x.subtipo;
        });
        if (!tem) c.competicoes.push_back(x);
    }
}

void passo16jogos() {
    // The season's fixtures are built before the registry is completed.
    montajogosdatemporada();
    completaregistro();
}

void passo17continentais() {
    if (C().estado.inter1) continentaisnovatemporada();
}

void passo18copas() {
    if (C().estado.copa) sorteiacopas();
}

void passo19dinheiro() { dinheiroiniciotemporada(); }

// The steps run in this fixed order: the market and the tournaments use the recomputed squads and
// wages, and the calendar, fixtures and draws run after the season number has moved on.
void novatemporada() {
    passo01livros();
    passo02tecnicos();
    // Qualification reads the ended season's order, before promotion rewrites it.
    if (C().estado.inter1) guardaclassificacaocontinental();
    passo03sobedesce();
    passo04listas();
    passo05renovar();
    passo06folhas();
    passo07mundial();
    passo08estaduais();
    passo09contadores();
    passo10envelhecer();
    passo11mercado();
    passo12temporada();
    passo13marcas();
    passo14selecoes();
    passo15calendario();
    passo16jogos();
    passo17continentais();
    passo18copas();
    passo19dinheiro();
}

// --- Summaries ----------------------------------------------------------------

std::string nomeclube(int c) {
    // Names are stored in CP-1252 and returned in UTF-8; an invalid club reads "-", an invalid
    // coach or player an empty string.
    return clubevalido(c) ? cp1252_para_utf8(carreira().clubes[static_cast<size_t>(c)].nome.str()) : "-";
}
std::string nometecnico(int t) {
    return tecnicovalido(t) ? cp1252_para_utf8(carreira().tecnicos[static_cast<size_t>(t)].nome.str()) : "";
}
std::string nomejogador(int j) {
    return jogadorvalido(j) ? cp1252_para_utf8(carreira().jogadores[static_cast<size_t>(j)].nome.str()) : "";
}

// "$4 milhões", "$1.5 milhão", "$500 mil".
std::string textopremio(int64_t v) {
    char b[48];
    // Millions keep one truncated decimal: 1,500,000 gives "$1.5 milhão", 2,050,000 gives "$2
    // milhões". Smaller values are whole thousands: 500,000 gives "$500 mil", 999 gives "$0 mil".
    if (v >= 1'000'000) {
        const int64_t inteiro = v / 1'000'000, decimo = (v % 1'000'000) / 100'000;
        const char* palavra = inteiro >= 2 ? "milhões" : "milhão";
        if (decimo) std::snprintf(b, sizeof b, "$%lld.%lld %s", static_cast<long long>(inteiro), static_cast<long long>(decimo), palavra);
        else std::snprintf(b, sizeof b, "$%lld %s", static_cast<long long>(inteiro), palavra);
    } else {
        std::snprintf(b, sizeof b, "$%lld mil", static_cast<long long>(v / 1000));
    }
    return b;
}

// A missing placing reads "-"; the prize is appended only when positive and the coach only when
// the index is not negative.
std::string colocado(const historico_* h, int64_t premio) {
    if (!h) return "-";
    std::string s = nomeclube(h->clube);
    if (premio > 0) s += " (" + textopremio(premio) + ")";
    if (h->tecnico >= 0) s += " - Téc.: " + nometecnico(h->tecnico);
    return s;
}

std::string artilheirode(int competicao, int temporada, int64_t premio) {
    // Only the first goleador_ entry of that competition and season is used; "-" when there is
    // none.
    for (const goleador_& g : carreira().goleadores) {
        if (g.competicao != competicao || g.temporada != temporada) continue;
        std::string s = nomejogador(g.jogador) + " (" + nomeclube(g.clube) + ") " + quantidade(g.gols, "gol", "gols");
        if (premio > 0) s += " - " + textopremio(premio);
        return s;
    }
    return "-";
}

}  // namespace

// --- Opening -------------------------------------------------------------------

int temporadaencerrada() { return carreira().estado.temporadaencerrada; }
// True both while open and after continuing, until iniciatemporada closes it.
bool fimtemporadaaberto() { return situacaofim() != 0; }

bool abrefimtemporada() {
    Carreira& c = C();
    if (situacaofim() != 0) {
        recusa("abrir o fim de temporada duas vezes");
        return false;
    }
    // Recorded before novatemporada increments temporada, so the summaries keep reading the ended
    // season.
    c.estado.temporadaencerrada = c.estado.temporada;
    situacaofim() = kFimAberto;
    // The teams of the season are built before the new-season steps and take the ended season's
    // number; timesdatemporada also empties medias.
    timesdatemporada();
    novatemporada();
    return true;
}

timedoano_ montatimedoano(int competicao) {
    const Carreira& c = carreira();
    timedoano_ t{};
    t.temporada = c.estado.temporada;
    t.competicao = competicao;
    std::fill(std::begin(t.jogadores), std::end(t.jogadores), -1);
    std::fill(std::begin(t.clubes), std::end(t.clubes), -1);
    t.melhor = t.clubemelhor = -1;
    // The season end stands at the last round of the second turn.
    const float minimo = static_cast<float>(minimopartidas(c.estado.formato, 2, 19));
    std::vector<const media_*> cand;
    for (const media_& m : c.medias)
        if (m.competicao == competicao && m.partidas > 0.0f && m.partidas >= minimo) cand.push_back(&m);
    // Best average first; equal averages favour the player with more matches. The top candidate is
    // the best player.
    std::stable_sort(cand.begin(), cand.end(), [](const media_* a, const media_* b) {
        const float ma = a->soma / a->partidas, mb = b->soma / b->partidas;
        if (ma != mb) return ma > mb;
        return a->partidas > b->partidas;
    });
    if (cand.empty()) return t;
    t.melhor = cand[0]->jogador;
    t.clubemelhor = cand[0]->clube;
    // Place k takes the best-ranked unused candidate whose grupo equals kPapeis[k]; places 2 and 3
    // both ask for group 2, so they get that group's two best. A place with no such candidate
    // stays -1.
    static constexpr std::array<int, 11> kPapeis = {0, 1, 2, 2, 5, 7, 7, 3, 3, 4, 4};
    std::vector<uint8_t> usado(cand.size(), 0);
    for (size_t lugar = 0; lugar < kPapeis.size(); ++lugar)
        for (size_t k = 0; k < cand.size(); ++k) {
            if (usado[k] || cand[k]->grupo != kPapeis[lugar]) continue;
            usado[k] = 1;
            t.jogadores[lugar] = cand[k]->jogador;
            t.clubes[lugar] = cand[k]->clube;
            break;
        }
    return t;
}

void timesdatemporada() {
    Carreira& c = C();
    // Every country's divisions 1 to 4 that have a registry entry get a team; only division 1's
    // best player is marked as a star.
    for (const pais_& p : c.paises)
        for (int d = 1; d <= 4; ++d) {
            const int comp = achacompeticao(kLiga, p.pais, d);
            if (comp <= 0) continue;
            const timedoano_ t = montatimedoano(comp);
            if (d == 1 && jogadorvalido(t.melhor)) c.jogadores[static_cast<size_t>(t.melhor)].estrela = 1;
            c.timesdoano.push_back(t);
        }
    // The averages are emptied once all teams are built, so the next season collects from zero.
    c.medias.clear();
}

const timedoano_* timedoano(int temporada, int competicao) {
    // The first stored team for that season and competition, or null.
    for (const timedoano_& t : carreira().timesdoano)
        if (t.temporada == temporada && t.competicao == competicao) return &t;
    return nullptr;
}

// --- Summaries ----------------------------------------------------------------

std::vector<LinhaResumo> resumonacional(int indicepais) {
    const Carreira& c = carreira();
    std::vector<LinhaResumo> v;
    // An out-of-range country index gives no lines.
    if (indicepais < 0 || static_cast<size_t>(indicepais) >= c.paises.size()) return v;
    const int pais = c.paises[static_cast<size_t>(indicepais)].pais;
    const int t = temporadaencerrada();
    for (int d = 1; d <= 4; ++d) {
        const int comp = achacompeticao(kLiga, pais, d);
        const historico_* campeao = comp > 0 ? titulode(comp, t, 1) : nullptr;
        // A division whose ended season has no champion gets no line; the cup line, when it has a
        // champion, comes after all divisions.
        if (!campeao) continue;
        LinhaResumo l;
        l.competicao = std::to_string(d) + "ª Divisão";
        l.campeao = colocado(campeao, premioliga(d, 1));
        l.vice = colocado(titulode(comp, t, 2), premioliga(d, 2));
        l.artilheiro = artilheirode(comp, t, valorpremioartilheiro(kLiga));
        v.push_back(l);
    }
    const int copa = achacompeticao(kCopa, pais);
    if (const historico_* campeao = copa > 0 ? titulode(copa, t, 1) : nullptr) {
        LinhaResumo l;
        l.competicao = nomecompeticao(copa);
        l.campeao = colocado(campeao, valorpremiocopa(1));
        l.vice = colocado(titulode(copa, t, 2), valorpremiocopa(2));
        l.artilheiro = artilheirode(copa, t, valorpremioartilheiro(kCopa));
        v.push_back(l);
    }
    return v;
}

std::vector<LinhaResumo> resumointernacional() {
    const Carreira& c = carreira();
    std::vector<LinhaResumo> v;
    const int t = temporadaencerrada();
    // No international lines for a season before 2 or when the continental competitions are off.
    if (t < 2 || !c.estado.inter1) return v;
    struct Item {
        const char* nome;
        int tipo;
        int subtipo;  // registry continent: 1 South America, 0 Europe; -1 none
    };
    static constexpr std::array<Item, 7> kItens = {{{"Mundial Interclubes", kMundial, -1},
                                                    {"Taça Libertadores", kInter1, 1},
                                                    {"Liga Campeões", kInter1, 0},
                                                    {"Copa Sul-Americana", kInter2, 1},
                                                    {"Liga Europa da UEFA", kInter2, 0},
                                                    {"Recopa Sul-Americana", kRecopa, 1},
                                                    {"Recopa Europeia", kRecopa, 0}}};
    // The first registry entry with the item's tipo and subtipo, whatever its local; 0 when none.
    auto entrada = [&](const Item& x) {
        for (size_t i = 1; i < c.competicoes.size(); ++i)
            if (c.competicoes[i].tipo == x.tipo && c.competicoes[i].subtipo == x.subtipo) return static_cast<int>(i);
        return 0;
    };
    for (const Item& x : kItens) {
        const int comp = entrada(x);
        const historico_* campeao = comp > 0 ? titulode(comp, t, 1) : nullptr;
        if (!campeao) continue;
        // What the club was paid: the European edition pays the larger prize,
        // and clubs of countries not played are paid nothing.
        auto premio = [&](const historico_* h, int colocacao) -> int64_t {
            if (!h || !recebepremiocontinental(h->clube)) return 0;
            switch (x.tipo) {
                case kMundial: return valorpremiomundial(colocacao);
                // The second argument is true for the European edition (subtipo 0).
                case kInter1: return valorpremiointer1(colocacao, x.subtipo == 0);
                case kInter2: return valorpremiointer2(colocacao);
                default: return valorpremiorecopa(colocacao);
            }
        };
        const historico_* vice = titulode(comp, t, 2);
        LinhaResumo l;
        l.competicao = x.nome;
        l.campeao = colocado(campeao, premio(campeao, 1));
        l.vice = colocado(vice, premio(vice, 2));
        l.artilheiro = artilheirode(comp, t, valorpremioartilheiro(x.tipo));
        v.push_back(l);
    }
    return v;
}

// The country index of the current club when it is human, otherwise Brazil's index, otherwise 0;
// -1 with no countries.
int paisresumo() {
    const Carreira& c = carreira();
    if (c.paises.empty()) return -1;
    const int atual = c.estado.clubeatual;
    if (clubevalido(atual) && c.clubes[static_cast<size_t>(atual)].humano)
        for (size_t i = 0; i < c.paises.size(); ++i)
            if (c.paises[i].pais == c.clubes[static_cast<size_t>(atual)].pais) return static_cast<int>(i);
    for (size_t i = 0; i < c.paises.size(); ++i)
        if (c.paises[i].pais == kBrasil) return static_cast<int>(i);
    return 0;
}

bool variospaisesresumo() { return carreira().paises.size() > 1; }

// --- "Continuar >>" ---------------------------------------------------------------

namespace {

// A Brazilian club outside the league that plays the state championship
// from which the fourth division is formed: it waits, not dismissed.
bool aguardaquartadivisao(const clube_& cl) {
    const estado_& e = carreira().estado;
    if (!e.seried || !e.estadual || cl.pais != kBrasil || cl.estado < 0 || cl.estado >= kNumEstados) return false;
    const estadual_& s = carreira().estaduais[static_cast<size_t>(cl.estado)];
    return s.ativo && cl.grupoestadual >= 1 && cl.grupoestadual <= s.ngrupos;
}

bool paisjogado(int pais) {
    for (const pais_& p : carreira().paises)
        if (p.pais == pais) return true;
    return false;
}

void demite(int clube, std::vector<int>& demitidos) {
    Carreira& c = C();
    const clube_& cl = c.clubes[static_cast<size_t>(clube)];
    // The coach index is kept before the dismissal calls, so the same index reaches
    // tecnicoparanovato and the returned list.
    const int tecnico = cl.tecnico;
    std::string texto = "Demitido!\n\n";
    if (tecnicovalido(tecnico)) texto += nometecnico(tecnico) + ", ";
    texto += nomeclube(clube) +
             " resolveu lhe demitir, nosso time está fora do próximo campeonato nacional. Boa sorte em um novo clube.";
    demitirTecnico(clube, tecnico);
    tecnicoparanovato(clube, tecnico);
    demitidos.push_back(tecnico);
    decisoes().mensagem(texto);
}

}  // namespace

ContinuacaoFim continuafimtemporada() {
    Carreira& c = C();
    estado_& e = c.estado;
    ContinuacaoFim r;
    if (situacaofim() != kFimAberto) {
        recusa("continuar sem um fim de temporada aberto");
        r.recusado = true;
        return r;
    }
    // 1.
    const int reais = std::min(e.nclubes, static_cast<int>(c.clubes.size()));
    for (int j = 0; j < reais; ++j) {
        const clube_& cl = c.clubes[static_cast<size_t>(j)];
        // Human clubs in division 0 of a played country lose their coach, except a Brazilian club
        // still waiting in the state championship.
        if (!cl.humano || cl.divisao != 0 || !paisjogado(cl.pais) || aguardaquartadivisao(cl)) continue;
        demite(j, r.demitidos);
    }
    // 2.
    for (const demitido_& d : c.demitidos) {
        // Offers go only to human coaches whose recorded club is valid, not human, and plays a
        // state-championship group in range; the whole list is then cleared, offered or not.
        if (!tecnicovalido(d.tecnico) || !c.tecnicos[static_cast<size_t>(d.tecnico)].humano || !clubevalido(d.clube)) continue;
        const clube_& cl = c.clubes[static_cast<size_t>(d.clube)];
        if (cl.humano || !cl.participa[kPartEstadual] || cl.estado < 0 || cl.estado >= kNumEstados) continue;
        const estadual_& s = c.estaduais[static_cast<size_t>(cl.estado)];
        if (cl.grupoestadual < 1 || cl.grupoestadual > s.ngrupos) continue;
        ofertaclubedemitido(d.tecnico, d.clube);
    }
    c.demitidos.clear();
    // 3.
    e.diaatual = 1;
    // The calendar is rewound to day 1 and today's date set to its date.
    c.hoje = c.dia(1).data;
    c.amistosos.clear();
    // Fixtures of type kLivre are dropped from tabela together with the friendlies list.
    std::erase_if(c.tabela, [](const jogo_& j) { return j.tipo == kLivre; });
    situacaofim() = kFimContinuado;
    // 4.
    bool humanos = false;
    // True when any of the first min(nhumanos, kMaxHumanos) human slots holds a valid club; only
    // then is the friendlies question asked.
    for (int h = 0; h < std::min(e.nhumanos, kMaxHumanos); ++h) humanos = humanos || clubevalido(e.clubeshumanos[h]);
    if (humanos) r.amistosos = decisoes().pergunta(kPerguntaAmistosos);
    return r;
}

int iniciatemporada() {
    Carreira& c = C();
    estado_& e = c.estado;
    if (situacaofim() != kFimContinuado) {
        recusa("iniciar a temporada sem continuar o fim de temporada");
        return -1;
    }
    // Closing the season end first lets abrefimtemporada run again next season.
    situacaofim() = 0;
    // The day driver's rule from day 1 on: a competition day, or a free day
    // with an unplayed friendly.
    int k = 1;
    // Example: day 1 is kLivre with no unplayed friendly dated on it and day 2 has a positive
    // type, so the new season starts on day 2.
    for (; k < kDiasCalendario; ++k) {
        const data_& d = c.dia(k);
        if (d.tipo > 0) break;
        if (d.tipo == kLivre && std::any_of(c.amistosos.begin(), c.amistosos.end(),
                                            [&](const amistoso_& a) { return !a.jogado && a.data == d.data; }))
            break;
    }
    e.diaatual = k;
    e.tipodia = c.dia(k).tipo;
    c.hoje = c.dia(k).data;
    // These flags open the first hub of the new year; the returned day index is -1 only on
    // refusal.
    c.primeirohub = true;
    c.inicioano = true;
    c.etapadia = kDiaNenhum;
    return k;
}

}  // namespace q12
