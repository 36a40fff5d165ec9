/*
 * Runs the career's day cycle and its friendlies. abrehub gives the first human slot whose club
 * takes part in today's day type and arms a token for that turn's second batch. proximoturno walks
 * the remaining slots the same way, and segundolotehub runs once per token. preparadiadejogo then
 * sets limits and line-ups for the day's clubs, and posdia runs once per played day: it advances
 * the calendar, updates tables and stages, handles transfers and coach changes, and picks the next
 * screen. These calls share file-scope state: the save hook, the market factor, whether a human
 * plays next, and the batch token.
 */
#include "career/ciclo.h"

#include <algorithm>

#include "club/ciclovida.h"
#include "club/contratos.h"
#include "club/emprestimos.h"
#include "club/mercado.h"
#include "club/mercadocpu.h"
#include "club/estadio.h"
#include "club/financas.h"
#include "club/humor.h"
#include "club/tecnicos.h"
#include "club/valores.h"
#include "competitions/calendario.h"
#include "competitions/classificacao.h"
#include "competitions/continentais.h"
#include "competitions/estaduais.h"
#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/datas.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "competitions/selecoes.h"
#include "data/pendentes.h"
#include "data/texto.h"
#include "match/arbitros.h"
#include "match/decisoes.h"
#include "career/diadejogo.h"
#include "match/escalacao.h"
#include "match/partida.h"

namespace q12 {

namespace {

// Set by poeganchosalvar; while it is null, every autosave reports failure.
GanchoSalvar ganchosalvar = nullptr;
double fator = 0;
// Written only by posdia: whether some human takes part on the next day, which decides the next
// screen.
bool humanojoga = false;

// The open hub's second batch: a token per opening, so a batch armed for
// one human never runs for another or after the hub closed.
uint64_t geracao = 0;
// Zero while no batch is armed; otherwise the generation of the turn whose second batch may still
// run.
uint64_t loteaberto = 0;

Carreira& C() { return carreira(); }

bool clubevalido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }

bool selecoes(int tipo) { return tipo == kCopaMundo || tipo == kCopaAmerica || tipo == kEurocopa; }

void todosenergia100() {
    auto& js = carreira().jogadores;
    for (size_t i = 1; i < js.size(); ++i) js[i].energia = 100;
}

// A turn's first batch: on the career's first hub, listed sales and squad steps are left out,
// while works, availability and contracts run on every turn.
void primeirolote(int clube) {
    concluirObras(clube);
    if (!carreira().primeirohub) {
        vendaListados(clube);
        passoselenco(clube);
    }
    conta_disponiveis(clube);
    verificacontratos(clube);
}

uint64_t armalote() {
    loteaberto = ++geracao;
    return loteaberto;
}

// Sets clubeatual, which segundolotehub later reads, and formats the cash only after the first
// batch, so that batch's changes are shown.
Turno turnode(int slot) {
    Turno t;
    Carreira& c = C();
    t.humano = slot;
    t.clube = c.estado.clubeshumanos[slot];
    c.estado.clubeatual = t.clube;
    primeirolote(t.clube);
    t.caixa = textodinheiro(unidades(c.clubes[static_cast<size_t>(t.clube)].caixa));
    return t;
}


std::string nomeclube(int clube) { return cp1252_para_utf8(carreira().clubes[static_cast<size_t>(clube)].nome.str()); }

bool temamistosoclube(int clube, tdata data) {
    for (const auto& a : carreira().amistosos)
        if (a.data == data && (a.mandante == clube || a.visitante == clube)) return true;
    return false;
}

}  // namespace

double fatormercado() { return fator; }

// Count passed to transferencias: formato 2 gives 3 up to day 62, 1 up to 119, 0 or 1 up to 135,
// then 2 or 3; formato 4 has its own bounds; other formats give 2. From season 6, 3 more, so
// formato 2 on day 50 of season 7 gives 6.
int transferenciasdodia(int dia) {
    const estado_& e = carreira().estado;
    int b;
    if (e.formato == 2) {
        if (dia <= 62) b = 3;
        else if (dia <= 119) b = 1;
        else if (dia <= 135) b = random(2);
        else b = 2 + random(2);
    } else if (e.formato == 4) {
        if (dia < 60) b = 3;
        else if (dia <= 92) b = 1;
        else if (dia <= 101) b = 1 + random(3);
        else b = 3 + random(3);
    } else {
        b = 2;
    }
    if (e.temporada >= 6) b += 3;
    return b;
}

void poeganchosalvar(GanchoSalvar g) { ganchosalvar = g; }

bool temamistoso(tdata data) {
    for (const auto& a : carreira().amistosos)
        if (!a.jogado && a.data == data) return true;
    return false;
}

// Starts after the current day (a negative day counts as 0) and stops at the first day with a
// positive type, or at a free day with an unplayed friendly. From day 10, with days 11 and 12 free
// and empty and day 13 a league day, it lands on 13.
void avancadia() {
    Carreira& c = C();
    estado_& e = c.estado;
    int k = std::max(e.diaatual, 0) + 1;
    for (; k <= kDiasCalendario; ++k) {
        const data_& d = c.dia(k);
        if (d.tipo > 0) break;
        if (d.tipo == kLivre && temamistoso(d.data)) break;
    }
    if (k > kDiasCalendario) {
        // Nothing left: day 366 stands for the season's end.
        k = kDiasCalendario;
        c.dia(k).tipo = kNada;
    }
    e.diaatual = k;
    c.hoje = c.dia(k).data;
}

// Only an unplayed fixture of that type dated today counts; invalid clubs and types outside kLivre
// to kRecopa give false.
bool clubejoganodia(int clube, int tipo) {
    const Carreira& c = carreira();
    if (!clubevalido(clube) || tipo < kLivre || tipo > kRecopa) return false;
    for (const jogo_& j : c.tabela)
        if (j.tipo == tipo && !j.jogado && j.data == c.hoje && (j.mandante == clube || j.visitante == clube)) return true;
    return false;
}

namespace {

// Whether the human in a slot takes a hub turn today. On league days every
// human who has a club does, fixture or not (a club outside the league is
// still managed); other days only those whose club plays them.
bool humanotemturno(int slot, int tipo) {
    const int clube = carreira().estado.clubeshumanos[slot];
    if (tipo == kLiga) return clubevalido(clube);
    return !selecoes(tipo) && clubejoganodia(clube, tipo);
}

}  // namespace

// For a national tournament only the entries after clubs and extras are searched for a human team
// playing today; otherwise any slot with a turn counts.
bool humanojoganodia(int tipo) {
    const Carreira& c = carreira();
    const estado_& e = c.estado;
    if (selecoes(tipo)) {
        // A human coaching a national team in the tournament.
        const size_t inicio = static_cast<size_t>(std::max(0, e.nclubes + e.nextras));
        for (size_t i = inicio; i < c.clubes.size(); ++i)
            if (c.clubes[i].humano && clubejoganodia(static_cast<int>(i), tipo)) return true;
        return false;
    }
    for (int h = 0; h < std::min(e.nhumanos, kMaxHumanos); ++h)
        if (humanotemturno(h, tipo)) return true;
    return false;
}

// Refused while a match day is open. Otherwise it closes any armed batch, draws the market factor,
// returns loans and gives the first slot with a turn, leaving proximohumano one past it for
// proximoturno.
Turno abrehub() {
    Carreira& c = C();
    estado_& e = c.estado;
    if (diaaberto()) {
        recusa("abrir o hub durante um dia de jogo");
        Turno t;
        t.recusado = true;
        return t;
    }
    fechahub();
    const int r = random(10);
    // r runs 0 to 9: 0 to 3 give 0, 4 to 7 give 0.1, 8 and 9 give -0.1.
    fator = r <= 3 ? 0 : r <= 7 ? 0.1 : -0.1;
    devolveemprestimos();
    c.proximohumano = 1;
    int slot = -1;
    for (int h = 0; h < std::min(e.nhumanos, kMaxHumanos) && slot < 0; ++h)
        if (humanotemturno(h, e.tipodia)) slot = h;
    if (slot < 0) return {};  // nobody plays after all: the match day starts
    c.proximohumano = slot + 1;
    Turno t = turnode(slot);
    if (c.inicioano && e.opsalvar == 3) {
        // "Início do ano": once a season, tried again until it succeeds.
        t.salvou = salvaautomatico();
        c.inicioano = !t.salvou;
    } else if (!c.primeirohub && devesalvar()) {
        t.salvou = salvaautomatico();
    }
    // Armed after the save, so this token is the only one segundolotehub accepts until the next
    // turn or closing.
    t.lote = armalote();
    return t;
}

// Closing first voids the previous human's unused batch; slots without a turn are skipped, and
// proximohumano stays past the slot returned.
Turno proximoturno() {
    Carreira& c = C();
    estado_& e = c.estado;
    if (diaaberto()) {
        recusa("passar a vez durante um dia de jogo");
        Turno t;
        t.recusado = true;
        return t;
    }
    fechahub();
    while (c.proximohumano < std::min(e.nhumanos, kMaxHumanos)) {
        const int slot = c.proximohumano++;
        if (!humanotemturno(slot, e.tipodia)) continue;
        Turno t = turnode(slot);
        t.lote = armalote();
        return t;
    }
    return {};
}

// A stale or zero token returns false, and clearing loteaberto makes a repeat call fail. On the
// career's first hub only the flag is cleared: no proposals, loan requests or deaths.
bool segundolotehub(uint64_t lote) {
    if (lote == 0 || lote != loteaberto) return false;
    loteaberto = 0;  // once
    Carreira& c = C();
    if (!c.primeirohub) {
        propostaRecebida(c.estado.clubeatual);
        pedidoEmprestimo(c.estado.clubeatual);
        falecimentoJogador();
        passossegundolote(c.estado.clubeatual);
    }
    c.primeirohub = false;
    return true;
}

// The resigning slot is the open turn's, proximohumano - 1; stepping proximohumano back makes the
// next proximoturno look at that slot again.
bool sedemitir(Turno* proximo) {
    Carreira& c = C();
    if (diaaberto()) return false;
    const int slot = c.proximohumano - 1;
    if (slot < 0 || slot >= kMaxHumanos || !q12::sedemitir(slot)) return false;
    fechahub();
    c.proximohumano = std::max(0, c.proximohumano - 1);
    if (proximo) *proximo = proximoturno();
    return true;
}

void fechahub() { loteaberto = 0; }
uint64_t lotehub() { return loteaberto; }

// The counter rises on every call and only a successful save resets it. With opsalvar 1, counts 0
// and 1 before the call skip and 2 or more save; option 2 saves every time, others never.
bool devesalvar() {
    Carreira& c = C();
    const int antigo = c.diasemsalvar++;
    // A failed save is tried again at the next opening.
    if (c.estado.opsalvar == 1) return antigo >= 2;
    return c.estado.opsalvar == 2;
}

bool salvaautomatico() {
    if (!ganchosalvar || !ganchosalvar()) return false;
    C().diasemsalvar = 0;
    return true;
}

bool escalartime() {
    const int op = C().estado.opsalvar;
    return (op == 1 || op == 2) && salvaautomatico();
}

// Each club with an unplayed fixture of today's type dated today, once, in fixture order; invalid
// indexes are dropped.
std::vector<int> clubesdodia() {
    const Carreira& c = carreira();
    const int tipo = c.estado.tipodia;
    std::vector<uint8_t> visto(c.clubes.size(), 0);
    std::vector<int> v;
    for (const jogo_& j : c.tabela) {
        if (j.tipo != tipo || j.jogado || j.data != c.hoje) continue;
        for (int cl : {j.mandante, j.visitante})
            if (clubevalido(cl) && !visto[static_cast<size_t>(cl)]) {
                visto[static_cast<size_t>(cl)] = 1;
                v.push_back(cl);
            }
    }
    return v;
}

// Refused with an empty list while a day is open. Returns the human clubs whose line-up has fewer
// than kLugares starters with a positive id.
std::vector<int> preparadiadejogo() {
    Carreira& c = C();
    if (diaaberto()) {
        recusa("preparar um dia de jogo com outro aberto");
        return {};
    }
    const int tipo = c.estado.tipodia;
    diajogo().tipo = tipo;
    const auto clubes = clubesdodia();
    // Limits first, so the line-ups are built from players in range.
    ajustarLimites();
    prepara_escalacoes(tipo, clubes);
    std::vector<int> faltam;
    for (int cl : clubes) {
        clube_& x = c.clubes[static_cast<size_t>(cl)];
        if (!x.humano) continue;
        const auto& d = diajogo();
        // A stored line-up is kept only when its index is in range and, where an owner is
        // recorded, it belongs to this club; otherwise a new one is built.
        const bool tem = x.escalacao >= 0 && static_cast<size_t>(x.escalacao) < d.escalacoes.size() &&
                         (static_cast<size_t>(x.escalacao) >= d.donos.size() || d.donos[static_cast<size_t>(x.escalacao)] == cl);
        if (!tem) monta_escalacao(cl);
        int n = 0;
        for (int p : diajogo().escalacoes[static_cast<size_t>(x.escalacao)].titulares) n += p > 0;
        if (n < kLugares) faltam.push_back(cl);
    }
    return faltam;
}

bool passeatualizado() { return marcadanatemporada(kMarcaPasse); }

// Refused while the day is still open or already processed. Later steps read the day type and
// counters set by earlier ones, so the order matters.
PosDia posdia() {
    Carreira& c = C();
    estado_& e = c.estado;
    PosDia r;
    if (c.etapadia == kDiaAberto || c.etapadia == kDiaProcessado) {
        recusa(c.etapadia == kDiaAberto ? "posdia com o dia ainda em jogo" : "posdia duas vezes para o mesmo dia");
        r.recusado = true;
        r.tipo = e.tipodia;
        return r;
    }
    // Marked first, so a second call for the same day is refused even when a later step returns
    // early.
    c.etapadia = kDiaProcessado;
    const int t = e.tipodia;
    // 1. The match day is over.
    estadodia().fase = FaseDia::fechado;
    registracaixa();
    const int diajogado = e.diaatual;  // confidence reads the date played
    // 2. The next day; the call-up day only restores energy.
    avancadia();
    int n = c.dia(e.diaatual).tipo;
    if (n == kConvocacao) {
        todosenergia100();
        avancadia();
        n = c.dia(e.diaatual).tipo;
    }
    // 3.
    devolveemprestimos();
    // 4. Tables and stages of the day just played, on the counters the
    // runner has already moved.
    switch (t) {
        case kLiga: atualizatabelasliga(); break;
        case kEstadual:
            atualizatabelasgrupos(kEstadual);
            progressoestadual();
            break;
        case kInter1:
        case kInter2:
            atualizatabelasgrupos(t);
            progressointer(t);
            break;
        case kMundial:
        case kRecopa: progressointer(t); break;
        case kCopaMundo:
        case kCopaAmerica:
        case kEurocopa:
            atualizatabelasgrupos(t);
            progressoselecoes(t);
            break;
        default: break;
    }
    confiancadia(t, c.dia(diajogado).data);
    // 5.
    if (n == kMundial && e.etapamundial == 1 && !escolhemundial()) {
        decisoes().mensagem("Erro no jogo, reinstale os times");
        n = kNada;
    }
    // 6, 7.
    humanojoga = humanojoganodia(n);
    // humanojoga is computed for the new type before tipodia switches to it, and recomputed below
    // wherever later steps change fixtures or coaches.
    e.tipodia = n;
    r.tipo = n;
    // 8.
    movimentospendentes();
    // 9. The day's line-ups and live matches go.
    for (const int32_t i : jogadoresativos()) {
        jogador_& j = c.jogadores[static_cast<size_t>(i)];
        j.emcampo = 0;
        j.golsdia = 0;
        j.r136 = 0;
    }
    limpadiajogo();
    // Reset so that preparadiadejogo builds fresh line-ups on the next match day.
    for (auto& cl : c.clubes) cl.escalacao = -1;
    // 10.
    sorteia_arbitros();
    // 11.
    if (selecoes(n) && !marcadanatemporada(kMarcaSelecoes)) {
        marcatemporada(kMarcaSelecoes);
        iniciaselecoes(n);
        todosenergia100();
        // The tournament's fixtures exist only now.
        humanojoga = humanojoganodia(n);
    }
    // 12. Once per season, when the league's second turn begins.
    if (e.rodadaliga == 1 && e.turnoliga == 2 && !passeatualizado()) {
        marcatemporada(kMarcaPasse);
        for (const int32_t i : jogadoresativos()) c.jogadores[static_cast<size_t>(i)].passe = din(calcularPasse(i));
    }
    // 13. The season is over.
    if (n == kNada) {
        // End-of-season offers run only in formato 2.
        if (e.formato == 2) ofertasfimtemporada();
        r.tela = r.depois = TelaSeguinte::fimtemporada;
        return r;
    }
    // 14.
    bool finalestadual = false;
    if (t == kLiga) {
        ofertasmeiotemporada();
        trocatecnicos();
        humanojoga = humanojoganodia(n);
        // The count uses the new current day, because avancadia has already moved diaatual.
        transferencias(transferenciasdodia(e.diaatual));
    } else if (t == kEstadual) {
        for (auto& s : c.estaduais) s.jogouhoje = 0;
        ofertasdesempregados();
        trocatecnicos();
        humanojoga = humanojoganodia(n);
        // At stage 8 the final's screen comes first, while r.depois keeps the screen that follows
        // it.
        finalestadual = e.etapaestadual == 8;
        humanojoga = humanojoganodia(n);
    }
    // 15.
    TelaSeguinte s;
    if (humanojoga && selecoes(n)) {
        s = TelaSeguinte::hubselecoes;
    } else if (humanojoga && n == kLiga) {
        // When any human club has fewer than 25 players, random(3) gives 0, 1 or 2 auctions; 0
        // falls back to the hub.
        bool poucos = false;
        for (int h = 0; h < std::min(e.nhumanos, kMaxHumanos); ++h) {
            const int cl = e.clubeshumanos[h];
            if (clubevalido(cl) && c.clubes[static_cast<size_t>(cl)].njogadores < 25) poucos = true;
        }
        r.leiloes = poucos ? random(3) : 0;
        s = r.leiloes > 0 ? TelaSeguinte::leilao : TelaSeguinte::hub;
    } else if (humanojoga) {
        s = TelaSeguinte::hub;
    } else {
        s = TelaSeguinte::diadejogo;
    }
    r.depois = s;
    r.tela = finalestadual ? TelaSeguinte::finalestadual : s;
    return r;
}

// --- Friendlies ------------------------------------------------------------

namespace {

// The date of the first league or state-championship day, with its type through tipo when given; 0
// when the calendar has neither.
tdata limitepretemporada(int* tipo) {
    const Carreira& c = carreira();
    for (int k = 1; k <= kDiasCalendario; ++k) {
        const data_& d = carreira().dia(k);
        if (d.tipo == kLiga || d.tipo == kEstadual) {
            if (tipo) *tipo = d.tipo;
            return d.data;
        }
    }
    (void)c;
    return 0;
}

}  // namespace

// Free days strictly after today and no later than the limit, minus dates the club already has a
// friendly on; in preseason with no league or state day the limit is 0, so none.
std::vector<tdata> datasamistoso(int clube, bool pretemporada) {
    Carreira& c = C();
    std::vector<tdata> v;
    const tdata limite = pretemporada ? limitepretemporada(nullptr) : c.dia(kDiasCalendario).data;
    for (int k = 1; k <= kDiasCalendario; ++k) {
        const data_& d = c.dia(k);
        if (d.tipo != kLivre || d.data <= c.hoje || d.data > limite) continue;
        if (temamistosoclube(clube, d.data)) continue;
        v.push_back(d.data);
    }
    return v;
}

std::string avisopretemporada() {
    int tipo = 0;
    const tdata d = limitepretemporada(&tipo);
    if (d == 0) return "";
    return std::string(tipo == kLiga ? "Camp. nacional se inicia em " : "Camp. estadual se inicia em ") + textodata(d);
}

std::vector<int> adversariosamistoso(int clube) {
    const Carreira& c = carreira();
    // Only clubs and extras, capped at the table size, are offered; the club itself is left out
    // and the rest are sorted by name.
    const int n = std::min<int>(c.estado.nclubes + c.estado.nextras, static_cast<int>(c.clubes.size()));
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        if (i != clube) v.push_back(i);
    ordenaclubespornome(v);
    return v;
}

// Same country: by the opponent's division; otherwise by its level. A foreign level-18 opponent
// away costs 80000; a division-2 compatriot at home, 100000.
int cotaamistoso(int clube, int adversario, bool emcasa) {
    if (!clubevalido(clube) || !clubevalido(adversario)) return 0;
    const clube_& o = carreira().clubes[static_cast<size_t>(clube)];
    const clube_& a = carreira().clubes[static_cast<size_t>(adversario)];
    auto par = [&](int casa, int fora) { return emcasa ? casa : fora; };
    if (a.pais == o.pais) {
        switch (a.divisao) {
            case 1: return par(150000, 50000);
            case 2: return par(100000, 40000);
            case 3: return par(40000, 20000);
            case 4: return par(15000, 10000);
            default: return par(20000, 10000);
        }
    }
    if (a.nivel <= 10) return par(60000, 20000);
    if (a.nivel <= 15) return par(80000, 20000);
    if (a.nivel <= 20) return par(200000, 80000);
    return par(300000, 100000);
}

// The first failure is returned: clubs, a free future date, a friendly already booked by either
// side, then reputation, where 5 refuses a club below 3 and 4 one below 2.
PedidoAmistoso pedeamistoso(int clube, int adversario, tdata data, bool emcasa) {
    Carreira& c = C();
    PedidoAmistoso p;
    if (!clubevalido(clube) || !clubevalido(adversario) || clube == adversario) {
        p.erro = "Escolha um adversário";
        return p;
    }
    bool diavalido = false;
    for (int k = 1; k <= kDiasCalendario; ++k)
        if (c.dia(k).tipo == kLivre && c.dia(k).data == data && data > c.hoje) diavalido = true;
    if (!diavalido) {
        p.erro = "Escolha uma data disponível";
        return p;
    }
    const clube_& o = c.clubes[static_cast<size_t>(clube)];
    const clube_& a = c.clubes[static_cast<size_t>(adversario)];
    if (temamistosoclube(clube, data)) {
        p.erro = nomeclube(clube) + " já tem amistoso nesta data";
        return p;
    }
    if (temamistosoclube(adversario, data)) {
        p.erro = nomeclube(adversario) + " já tem amistoso nesta data";
        return p;
    }
    if ((a.reputacao == 5 && o.reputacao < 3) || (a.reputacao == 4 && o.reputacao < 2)) {
        p.erro = nomeclube(adversario) + " rejeitou o amistoso.";
        return p;
    }
    p.humano = a.humano != 0;
    if (p.humano) {
        // Between two humans nobody pays.
        p.pergunta = kMsgAmistosoHumano;
        return p;
    }
    p.cota = cotaamistoso(clube, adversario, emcasa);
    if (unidades(o.caixa) < p.cota) {
        p.erro = "dinheiro insuficiente para a cota de " + textodinheiro(p.cota);
        return p;
    }
    p.pergunta = "O clube " + nomeclube(adversario) + " quer uma cota de " + textodinheiro(p.cota) + "\n" +
                 kMsgAmistosoDesconto;
    return p;
}

// Every check runs again, so a confirmation can still fail if the state changed; only a CPU
// opponent's fee is charged.
std::string confirmaamistoso(int clube, int adversario, tdata data, bool emcasa) {
    const PedidoAmistoso p = pedeamistoso(clube, adversario, data, emcasa);
    if (!p.erro.empty()) return p.erro;
    Carreira& c = C();
    if (!p.humano) c.clubes[static_cast<size_t>(clube)].caixa -= din(p.cota);
    amistoso_ a{};
    a.mandante = emcasa ? clube : adversario;
    a.visitante = emcasa ? adversario : clube;
    a.data = data;
    c.amistosos.push_back(a);
    adicionajogo(a.mandante, a.visitante, 0, data, -1, 0, 0, kLivre);
    return kMsgAmistosoMarcado;
}

// true only when the booking message comes back; each path ends with one message.
bool marcaramistoso(int clube, int adversario, tdata data, bool emcasa) {
    const PedidoAmistoso p = pedeamistoso(clube, adversario, data, emcasa);
    if (!p.erro.empty()) {
        decisoes().mensagem(p.erro);
        return false;
    }
    if (!decisoes().pergunta(p.pergunta)) {
        decisoes().mensagem(kMsgAmistosoRejeitado);
        return false;
    }
    const std::string r = confirmaamistoso(clube, adversario, data, emcasa);
    decisoes().mensagem(r);
    return r == kMsgAmistosoMarcado;
}

}  // namespace q12
