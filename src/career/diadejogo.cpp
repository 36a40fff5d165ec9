/*
 * Plays one match day: every group (country, continental region, state, or a single group) of
 * today's day type is visited in turn and either simulated at once or put on a clock the UI ticks.
 * A closed group's results go into the tables, the all-time counters, manager records, finances
 * and player recovery; after the last group the competition counters advance once. The shared
 * state is EstadoDia from estadodia() plus the diajogo() match slots 1..njogos, and an optional
 * observer receives clock, event, sound and group notices. The call order is abre_dia, then
 * proximo_grupo repeatedly, with tique called while the phase is relogio; joga_dia_inteiro runs
 * that same loop without a UI.
 */
#include "career/diadejogo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "club/ciclovida.h"
#include "club/financas.h"
#include "club/humor.h"
#include "club/publico.h"
#include "club/tecnicos.h"
#include "competitions/calendario.h"
#include "competitions/classificacao.h"
#include "competitions/continentais.h"
#include "competitions/matamata.h"
#include "competitions/estaduais.h"
#include "competitions/recordes.h"
#include "competitions/registro.h"
#include "competitions/selecoes.h"
#include "data/aleatorio.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/pendentes.h"
#include "data/texto.h"
#include "match/decisoes.h"
#include "match/escalacao.h"
#include "match/estatisticas.h"
#include "match/motor.h"
#include "match/penaltis.h"
#include "match/sumulas.h"

namespace q12 {

namespace {

// Every function here works on this one day state, bound once to estadodia().
EstadoDia& estado = estadodia();
// Returned by obs() when observadordia() is null, so notices need no null check.
ObservadorDia nulo;

ObservadorDia& obs() { return observadordia() ? *observadordia() : nulo; }
// Slots are numbered 1..njogos; the index is not checked here.
jogodia_& M(int i) { return diajogo().jogos[static_cast<size_t>(i)]; }

bool clubevalido(int c) { return c >= 0 && static_cast<size_t>(c) < carreira().clubes.size(); }
bool humano(int c) { return clubevalido(c) && carreira().clubes[static_cast<size_t>(c)].humano; }

// Day types other than league, cup, state and the two continental ones are one group: the
// fixture's competicao is not compared and abre_dia gives them the range 0..0.
bool grupounico(int tipo) {
    return !(tipo == kLiga || tipo == kCopa || tipo == kEstadual || tipo == kInter1 || tipo == kInter2);
}

// Sounds play only in watched groups and only with the sound option on.
bool somligado() { return !estado.instantaneo && carreira().estado.opsom; }

// A human's tactics screen off the clock; what he changes there (a
// substitution) reaches the board like the step's own events.
void decide(int jogo, int lado) {
    // The clock is stopped for the decision and restored to its previous state, then any event
    // added meanwhile (a substitution) is shown.
    const size_t antes = diajogo().lances.size();
    const bool ativo = estado.relogioativo;
    estado.relogioativo = false;
    decisoes().taticas(jogo, lado);
    estado.relogioativo = ativo;
    mostra_lances(antes);
}

void toca(const char* alias) {
    if (somligado()) obs().som(alias);
}

// The stage an attendance rule reads: the cup round, the continental or state
// stage. The South American second competition keeps no counter of its own
// and runs four dates ahead of the European one, so it takes the fixture's round.
ContextoPublico contextopublico(const jogo_& j) {
    const estado_& e = carreira().estado;
    ContextoPublico x;
    x.europeu = j.competicao == kRegiaoEuropa;
    switch (j.tipo) {
        // Each competition's own stage counter; other day types leave etapa at its default.
        case kCopa: x.etapa = e.etapacopa; break;
        case kEstadual: x.etapa = e.etapaestadual; break;
        case kInter1: x.etapa = e.etapainter1; break;
        case kInter2: x.etapa = x.europeu ? e.etapainter2 : j.rodada; break;
        default: break;
    }
    return x;
}

// Fixture j belongs to group g of today's day type.
bool dogrupo(const jogo_& j, int tipo, int g) {
    // Only today's unplayed fixtures of this type count; a knockout fixture whose clubs are not
    // yet drawn holds invalid indexes and is left out.
    if (j.tipo != tipo || j.jogado || j.data != carreira().hoje) return false;
    if (!clubevalido(j.mandante) || !clubevalido(j.visitante)) return false;  // not drawn yet
    return grupounico(tipo) || j.competicao == g;
}

int contagrupo(int tipo, int g) {
    int n = 0;
    for (const jogo_& j : carreira().tabela) n += dogrupo(j, tipo, g);
    return n;
}

bool escalacaodoclube(int clube) {
    const auto& d = diajogo();
    // The club's line-up counts when its index is in range and no owner is recorded for it, the
    // owner is this club, or the owner is negative.
    const int esc = carreira().clubes[static_cast<size_t>(clube)].escalacao;
    return esc >= 0 && static_cast<size_t>(esc) < d.escalacoes.size() &&
           (static_cast<size_t>(esc) >= d.donos.size() || d.donos[static_cast<size_t>(esc)] == clube ||
            d.donos[static_cast<size_t>(esc)] < 0);
}

int titulares(int esc) {
    const auto& e = diajogo().escalacoes[static_cast<size_t>(esc)];
    int n = 0;
    for (int p : e.titulares) n += p > 0;
    return n;
}

// A club reaching the kick-off without a line-up gets the computer's; a
// human is told when not even that finds eleven men.
void garanteescalacao(int clube) {
    if (!escalacaodoclube(clube)) monta_escalacao(clube);
    const int esc = carreira().clubes[static_cast<size_t>(clube)].escalacao;
    // Only human clubs are told, and only when the line-up has fewer than kLugares starters: with
    // 10 starters the message ends "disputada com 10.".
    if (esc < 0 || titulares(esc) >= kLugares || !humano(clube)) return;
    char msg[160];
    std::snprintf(msg, sizeof msg, "%s não tem 11 jogadores em condições de jogo: a partida será disputada com %d.",
                  cp1252_para_utf8(carreira().clubes[static_cast<size_t>(clube)].nome.str()).c_str(), titulares(esc));
    decisoes().mensagem(msg);
}

// Does a country or state of this group call for the clock?
bool grupoassistido(int tipo, int g) {
    const Carreira& c = carreira();
    // A human club in one of the group's fixtures always does.
    for (const jogo_& j : c.tabela)
        if (dogrupo(j, tipo, g) && (humano(j.mandante) || humano(j.visitante))) return true;
    // A continental group is watched when one of its fixtures has a club from a country that is
    // human or chosen for viewing.
    if (tipo == kInter1 || tipo == kInter2) {
        // Continental groups follow the countries chosen for display; with
        // none chosen (and no human country) every group is shown.
        auto marcado = [&](int pais) {
            for (const pais_& p : c.paises)
                if (p.pais == pais) return p.humano != 0 || p.verjogos != 0;
            return false;
        };
        bool algum = false;
        for (const pais_& p : c.paises) algum = algum || p.humano || p.verjogos;
        if (!algum) return true;
        for (const jogo_& j : c.tabela)
            if (dogrupo(j, tipo, g) &&
                (marcado(c.clubes[static_cast<size_t>(j.mandante)].pais) ||
                 marcado(c.clubes[static_cast<size_t>(j.visitante)].pais)))
                return true;
        return false;
    }
    // A state group is watched when that state has a human or is the state on display.
    if (tipo == kEstadual)
        return g >= 0 && g < kNumEstados && (c.estaduais[static_cast<size_t>(g)].humano || g == estadoexibido());
    if (tipo != kLiga && tipo != kCopa) return false;
    const int np = static_cast<int>(c.paises.size());
    if (g < 0 || g >= np) return false;
    const pais_& p = c.paises[static_cast<size_t>(g)];
    // A country group is watched when it is human or chosen; if any other country is, this one is
    // not, and only with none chosen does the display country decide.
    if (p.humano || p.verjogos) return true;
    for (const pais_& q : c.paises)
        if (q.humano || q.verjogos) return false;
    // Nobody asked: the display country is shown.
    const bool primeiracopa = tipo == kCopa && c.estado.etapacopa == 1;
    int exibe = c.paisexibicao >= 0 && c.paisexibicao < np ? c.paisexibicao : 0;
    // On the first cup stage the display country may have no first round; the first country that
    // has one is shown, and with none at all (exibe -1) no group is.
    if (primeiracopa && !temprimeirarodadacopa(exibe)) {
        exibe = -1;
        for (int i = 0; i < np && exibe < 0; ++i)
            if (temprimeirarodadacopa(i)) exibe = i;
    }
    return g == exibe;
}

void recupera(int jogador) {
    recuperarEnergia(jogador);
    carreira().jogadores[static_cast<size_t>(jogador)].escaladodia = 0;
}

// Both clubs' players in player-index order.
void recuperaclubes(int a, int b) {
    // Merges the two rosters so each player recovers once, in ascending index order when elenco()
    // lists indexes ascending; a club facing itself is walked once.
    const auto ea = elenco(a);
    const auto eb = a == b ? std::span<const int32_t>{} : elenco(b);
    size_t ia = 0, ib = 0;
    while (ia < ea.size() || ib < eb.size()) {
        if (ib >= eb.size() || (ia < ea.size() && ea[ia] < eb[ib])) recupera(ea[ia++]);
        else recupera(eb[ib++]);
    }
}

// A side whose line-up index is out of range keeps the slot's previous starters and positions.
void copiaescalacoes(jogodia_& m) {
    const auto& escs = diajogo().escalacoes;
    for (int lado = 0; lado < 2; ++lado) {
        const int esc = lado == 0 ? m.escmandante : m.escvisitante;
        if (esc < 0 || static_cast<size_t>(esc) >= escs.size()) continue;
        for (int k = 0; k < kLugares; ++k) {
            m.escalados[lado][k] = escs[static_cast<size_t>(esc)].titulares[k];
            m.posicoesescaladas[lado][k] = escs[static_cast<size_t>(esc)].posicoes[k];
        }
    }
}

// Must run before the first simula_passo of a group: tique calls it at step 0 and simula_grupo at
// its start, after clearing the predicted goals of the previous group.
void pontapeinicial() {
    auto& d = diajogo();
    d.golsprevistos.clear();
    d.passosprevistos = {};
    d.previstosindexados = 0;
    for (int i = 1; i <= estado.njogos; ++i) {
        copiaescalacoes(M(i));
        sorteia_resultado(i);
    }
}

// A match with a flagged line-up on either side gets no predicted goals marked in tique.
bool irregular(const jogodia_& m) {
    const auto& escs = diajogo().escalacoes;
    auto irr = [&](int esc) { return esc >= 0 && static_cast<size_t>(esc) < escs.size() && escs[static_cast<size_t>(esc)].irregular; };
    return irr(m.escmandante) || irr(m.escvisitante);
}

void marcaamistosojogado(const jogo_& j) {
    // Only the first unplayed friendly with the same date and clubs is marked, so a duplicate
    // stays open.
    for (auto& a : carreira().amistosos)
        if (!a.jogado && a.data == j.data && a.mandante == j.mandante && a.visitante == j.visitante) {
            a.jogado = 1;
            break;
        }
}

// The round bookkeeping of the day's competition, once per played day.
void avancacontadores(int tipo) {
    // Runs once per played day, from proximo_grupo after the last group.
    estado_& e = carreira().estado;
    switch (tipo) {
        case kLiga: {
            // Example: with vagasdivisao() 20 there are 19 rounds per turn; after round 19 comes
            // round 1 of turn 2, and after turn 2 turnoliga reaches 3.
            const int rodadas = vagasdivisao() - 1;
            e.rodadaliga += 1;
            if (e.rodadaliga > rodadas) {
                e.rodadaliga = 1;
                e.turnoliga += 1;
                // Past the second turn the league is over; the tables step
                // of the day cycle pays its prizes once.
                if (e.turnoliga > 2) ligaencerrada() = 1;
            }
            break;
        }
        case kCopa:
            // Cup ties have two legs: the knockout advances after the second leg (jogocopa 2),
            // then the stage moves on and jogocopa goes back to 1.
            if (e.jogocopa == 2) avancamatamata(kCopa);
            if (e.jogocopa == 1) {
                e.jogocopa = 2;
            } else {
                e.jogocopa = 1;
                e.etapacopa += 1;
            }
            break;
        case kEstadual:
            // State stages 1..5 run twice: stage 5 of turn 1 goes to stage 1 of turn 2, stage 5 of
            // turn 2 to 6, then 6 and 7 step up and 8 stays.
            if (e.etapaestadual < 6) {
                if (e.etapaestadual == 5 && e.turnoestadual == 1) {
                    e.etapaestadual = 1;
                    e.turnoestadual = 2;
                } else {
                    e.etapaestadual += 1;
                }
            } else if (e.etapaestadual < 8) {
                e.etapaestadual += 1;
            }
            break;
        case kInter1:
        case kInter2: {
            int& etapa = tipo == kInter1 ? e.etapainter1 : e.etapainter2;
            int& turno = tipo == kInter1 ? e.turnointer1 : e.turnointer2;
            int& jogo = tipo == kInter1 ? e.jogointer1 : e.jogointer2;
            // Continental group stages 1..3 run twice (3 of turn 1 goes to 1 of turn 2); from
            // stage 4 ties have two legs like the cup.
            if (etapa < 4) {
                if (etapa == 3 && turno == 1) {
                    etapa = 1;
                    turno = 2;
                } else {
                    etapa += 1;
                }
            } else {
                if (jogo == 2) avancamatamata(tipo);
                if (jogo == 1) {
                    jogo = 2;
                } else {
                    jogo = 1;
                    etapa += 1;
                }
            }
            break;
        }
        case kMundial: e.etapamundial += 1; break;
        case kCopaMundo:
        case kCopaAmerica:
        case kEurocopa:
            avancaetapaselecoes(tipo);
            break;
        default: break;
    }
    evolucaoJogadores(tipo);
}

// Visits group g: true when it is now on the clock.
bool visitagrupo(int g) {
    // Each group is set up with its own watched flag; instantaneo is set before prepara_grupo so
    // the observer's group notice reads it.
    const int tipo = estado.tipo;
    if (contagrupo(tipo, g) == 0) return false;
    const bool assistido = grupoassistido(tipo, g);
    prepara_dia(tipo, assistido);
    estado.instantaneo = !assistido;
    // A group that fails its setup (too many fixtures) is left unplayed and the walk goes on.
    if (!prepara_grupo(g)) return false;
    if (assistido) {
        ++estado.gruposassistidos;
        inicia_relogio();
        return true;
    }
    // An unwatched group is simulated and closed inside this call, so proximo_grupo keeps looping.
    simula_grupo();
    return false;
}

// Windows-1252 record text into a UTF-8 buffer without allocating.
void acrescentanome(char*& p, char* fim, const char* s, size_t n) {
    // Bytes below 0x80 are copied; 0xA0..0xFF equal their Unicode code points in Windows-1252 and
    // become two bytes (0xE9 gives C3 A9); 0x80..0x9F go through cp1252_para_utf8. The loop stops
    // four bytes before the end so a sequence and the terminator always fit.
    for (size_t i = 0; i < n && p < fim - 4; ++i) {
        const unsigned char ch = static_cast<unsigned char>(s[i]);
        if (ch < 0x80) {
            *p++ = static_cast<char>(ch);
        } else if (ch >= 0xA0) {
            *p++ = static_cast<char>(0xC0 | (ch >> 6));
            *p++ = static_cast<char>(0x80 | (ch & 0x3F));
        } else {
            const std::string u = cp1252_para_utf8(std::string_view(s + i, 1));  // short: no heap
            for (char x : u)
                if (p < fim - 1) *p++ = x;
        }
    }
    *p = '\0';
}

// Copies until the string ends or only the terminator's byte is left.
void acrescenta(char*& p, char* fim, const char* s) {
    while (*s && p < fim - 1) *p++ = *s++;
    *p = '\0';
}

void nomejogador(char*& p, char* fim, int jogador) {
    const auto& js = carreira().jogadores;
    // Index 0 or an index outside the player list prints "?".
    if (jogador <= 0 || static_cast<size_t>(jogador) >= js.size()) return acrescenta(p, fim, "?");
    const auto v = js[static_cast<size_t>(jogador)].nome.view();
    acrescentanome(p, fim, v.data(), v.size());
}

}  // namespace

bool diaaberto() {
    // A played day still counts as open, so no other day can open while etapadia stays in either
    // state.
    const int32_t e = carreira().etapadia;
    return e == kDiaAberto || e == kDiaJogado;
}

// Only logs the refused request to stderr; the caller returns.
void recusa(const char* pedido) { std::fprintf(stderr, "quadrela: recusado: %s\n", pedido); }

ApresentacaoLance apresentalance(const lance_& l) {
    ApresentacaoLance a;
    a.jogo = l.jogo;
    a.tipo = l.tipo;
    const bool jogook = l.jogo >= 1 && l.jogo < kMaxJogosDia;
    const jogodia_* m = jogook ? &M(l.jogo) : nullptr;
    // Side 1 is the home club; an away event, or one whose match index is out of range, is side 2.
    a.lado = m && l.clube == m->mandante ? 1 : 2;
    a.minuto = minutodopasso(l.passo);
    a.tempo = tempodopasso(l.passo);
    const bool cartao = l.tipo == kLanceCartao;
    switch (l.tipo) {
        case kLanceGol:
        case kLanceGolFalta:
        case kLanceGolPenalti: a.icone = "i_gol"; break;
        case kLanceGolContra:
        case kLancePenaltiPerdido: a.icone = "i_golv"; break;
        // Yellow and red values get their own icon; any other card value gets the third icon.
        case kLanceCartao: a.icone = l.valor == kAmarelo ? "i_ca" : l.valor == kVermelho ? "i_cv" : "i_cacv"; break;
        case kLanceContusao: a.icone = "i_ct"; break;
        case kLanceSubstituicao:
        case kLanceSubstituicaoContusao: a.icone = "i_sub"; break;
        default: break;
    }
    // Card values other than yellow and red, and the remaining event types, fall to "#DFDF00".
    if (l.tipo == kLanceGol || l.tipo == kLanceGolFalta || l.tipo == kLanceGolPenalti || l.tipo == kLanceSubstituicao)
        a.cor = "clwhite";
    else if (cartao && l.valor == kAmarelo)
        a.cor = "clyellow";
    else if ((cartao && l.valor >= kVermelho) || l.tipo == kLanceContusao || l.tipo == kLanceSubstituicaoContusao)
        a.cor = "clred";
    else
        a.cor = "#DFDF00";
    // Penalty goals play no goal sound.
    if (m && (l.tipo == kLanceGol || l.tipo == kLanceGolContra || l.tipo == kLanceGolFalta)) {
        // An own goal sounds "gol" when the club in the event is human, "goladv" when only the
        // other is; neither sounds for two computer clubs.
        const int outro = l.clube == m->mandante ? m->visitante : m->mandante;
        if (humano(l.clube)) a.som = "gol";
        else if (humano(outro)) a.som = "goladv";
    }
    // A human's red card replaces any goal sound.
    if (cartao && l.valor >= kVermelho && humano(l.clube)) a.som = "expulsao";
    // Bold applies only to home-side events and only with the option on.
    a.negrito = carreira().estado.opnegrito && a.lado == 1;
    char* p = a.texto;
    char* fim = a.texto + sizeof a.texto;
    // The event's player goes in parentheses, followed by the player held in valor.
    if (l.tipo == kLanceSubstituicao || l.tipo == kLanceSubstituicaoContusao) {
        acrescenta(p, fim, "(");
        nomejogador(p, fim, l.jogador);
        acrescenta(p, fim, ") ");
        nomejogador(p, fim, l.valor);
    } else {
        nomejogador(p, fim, l.jogador);
    }
    if (l.tipo == kLanceGolContra) acrescenta(p, fim, " (contra)");
    if (l.tipo == kLanceGolFalta) acrescenta(p, fim, " (de falta)");
    if (l.tipo == kLanceGolPenalti) acrescenta(p, fim, " (de penalti)");
    if (l.tipo == kLancePenaltiPerdido) acrescenta(p, fim, " (perdeu penalti)");
    return a;
}

bool abre_dia(ObservadorDia* o) {
    // Refused while a day is open or played.
    if (diaaberto()) {
        recusa("abrir um dia de jogo com outro aberto");
        return false;
    }
    poeobservador(o);
    estado = EstadoDia{};
    Carreira& c = carreira();
    const int tipo = c.estado.tipodia;
    estado.tipo = tipo;
    estado.intervalo = kIntervaloAbertura;
    estado.gols.reserve(1024);
    prepara_dia(tipo, false);
    diajogo().estatisticas = true;
    // League and cup groups are country indexes, continental ones run from kRegiaoSul to
    // kRegiaoEuropa, state ones cover every state.
    if (tipo == kLiga || tipo == kCopa) {
        estado.proximogrupo = 0;
        estado.ultimogrupo = static_cast<int>(c.paises.size()) - 1;
    } else if (tipo == kInter1 || tipo == kInter2) {
        estado.proximogrupo = kRegiaoSul;
        estado.ultimogrupo = kRegiaoEuropa;
    } else if (tipo == kEstadual) {
        estado.proximogrupo = 0;
        estado.ultimogrupo = kNumEstados - 1;
    } else if (tipo >= kLivre && tipo <= kRecopa) {
        estado.proximogrupo = 0;
        estado.ultimogrupo = 0;
    } else {
        estado.proximogrupo = 0;
        // An empty range sends the first proximo_grupo straight to the counters.
        estado.ultimogrupo = -1;  // call-up day, nothing: no group
    }
    // Starting at fimgrupo with encerrado set lets the first proximo_grupo walk groups without
    // closing a group that never ran.
    estado.fase = FaseDia::fimgrupo;
    estado.encerrado = true;
    c.etapadia = kDiaAberto;
    return true;
}

FaseDia proximo_grupo() {
    // Returns the phase unchanged while the clock runs, after the day ended or when closed.
    if (estado.fase == FaseDia::relogio || estado.fase == FaseDia::fimdia || estado.fase == FaseDia::fechado)
        return estado.fase;
    // The group that just finished on the clock is closed before the next one is visited.
    if (!estado.encerrado) encerra_jogos();
    while (estado.proximogrupo <= estado.ultimogrupo) {
        const int g = estado.proximogrupo++;
        // Stops at the first watched group; unwatched ones are simulated and closed inside
        // visitagrupo.
        if (visitagrupo(g)) {
            estado.fase = FaseDia::relogio;
            return estado.fase;
        }
    }
    // After the last group the counters advance once and the day is marked played.
    avancacontadores(estado.tipo);
    carreira().etapadia = kDiaJogado;
    estado.fase = FaseDia::fimdia;
    estado.relogioativo = false;
    return estado.fase;
}

void joga_dia_inteiro(ObservadorDia* o) {
    if (!abre_dia(o)) return;
    while (proximo_grupo() != FaseDia::fimdia)
        while (estado.fase == FaseDia::relogio) tique();
}

bool prepara_grupo(int grupo) {
    Carreira& c = carreira();
    auto& d = diajogo();
    const int tipo = estado.tipo;
    estado.grupo = grupo;
    estado.passo = 0;
    estado.tempo = 1;
    estado.meiotempo = false;
    estado.njogos = 0;
    estado.njogoshumanos = 0;
    estado.encerrado = false;
    d.njogos = 0;
    const int n = contagrupo(tipo, grupo);
    // An oversized group is not played: the error is kept and shown, and encerrado stays set so
    // encerra_jogos does nothing for it.
    if (n > kMaxJogosGrupo) {
        char msg[200];
        std::snprintf(msg, sizeof msg,
                      "O grupo %d do dia tem %d jogos, mais que os %d que uma rodada comporta; os jogos não foram disputados.",
                      grupo, n, kMaxJogosGrupo);
        estado.erro = msg;
        estado.encerrado = true;
        decisoes().mensagem(msg);
        return false;
    }
    for (size_t k = 0; k < c.tabela.size(); ++k) {
        // Slots are given in table order, 1 upward; jogoshumanos lists the slots where either club
        // is human.
        const jogo_ j = c.tabela[k];
        if (!dogrupo(j, tipo, grupo)) continue;
        garanteescalacao(j.mandante);
        garanteescalacao(j.visitante);
        const int slot = ++estado.njogos;
        prepara_jogo(slot, tipo, static_cast<int>(k), j.mandante, j.visitante);
        if (humano(j.mandante) || humano(j.visitante)) estado.jogoshumanos[static_cast<size_t>(estado.njogoshumanos++)] = slot;
    }
    d.njogos = estado.njogos;
    obs().grupo(grupo, !estado.instantaneo);
    return true;
}

void prepara_jogo(int slot, int tipo, int partida, int mandante, int visitante) {
    // An out-of-range slot or club leaves the slot untouched.
    if (slot < 1 || slot > kMaxJogosGrupo || !clubevalido(mandante) || !clubevalido(visitante)) return;
    prepara_partida(slot, mandante, visitante);
    jogodia_& m = M(slot);
    const clube_& h = carreira().clubes[static_cast<size_t>(mandante)];
    m.partida = partida;
    m.divisao = h.divisao;
    m.competicao = achacompeticao(tipo, h.pais, h.divisao, h.estado, h.grupoestadual);
    if (tipo == kMundial) m.local.set(localmundial(carreira().estado.temporada));
    if (torneioselecoes(tipo)) {
        const std::string local = localdapartida(partida);
        if (!local.empty()) m.local.set(utf8_para_cp1252(local));
    }
    const bool declubes = tipo == kLivre || tipo == kLiga || tipo == kCopa || tipo == kEstadual || tipo == kInter1 ||
                          tipo == kInter2 || tipo == kRecopa;
    m.publico = m.renda = 0;
    for (auto& s : m.publicosetor) s = 0;
    // Attendance and revenue only for club competitions; national-team days keep zero.
    if (declubes) {
        const auto& t = carreira().tabela;
        const ContextoPublico ctx =
            partida >= 0 && static_cast<size_t>(partida) < t.size() ? contextopublico(t[static_cast<size_t>(partida)]) : ContextoPublico{};
        const auto setores = publicoPartida(mandante, visitante, tipo, ctx);
        std::copy(setores.begin(), setores.end(), m.publicosetor);
        int64_t renda = 0;
        for (int i = 0; i < 4; ++i) {
            m.publico += m.publicosetor[i];
            // Revenue is each of the four sectors' attendance times the home club's price for it,
            // summed in 64 bits: 10000 fans at 300000 would give 3e9, clamped to INT32_MAX.
            renda += static_cast<int64_t>(m.publicosetor[i]) * h.precos[i];
        }
        m.renda = static_cast<int32_t>(std::clamp<int64_t>(renda, INT32_MIN, INT32_MAX));
    }
}

void inicia_relogio() {
    const estado_& e = carreira().estado;
    // Groups with a human match use opvelocidade, the rest opnhvelocidade; 0 or less falls back to
    // the built-in interval.
    const int ms = estado.njogoshumanos > 0 ? e.opvelocidade : e.opnhvelocidade;
    estado.intervalo = ms > 0 ? ms : (estado.njogoshumanos > 0 ? kVelocidadeHumano : kVelocidadeSemHumano);
    estado.passo = 0;
    estado.relogioativo = true;
    obs().velocidade(estado.intervalo);
}

FaseDia tique() {
    if (estado.fase != FaseDia::relogio) return estado.fase;
    // The timer is off while the tick runs, so ticks never overlap.
    estado.relogioativo = false;
    auto& d = diajogo();
    // Step 0 means kick-off: line-ups are copied and results drawn before the first step.
    if (estado.passo == 0) pontapeinicial();
    const int n = ++estado.passo;
    if (n == 1) {
        obs().relogio("1º tempo");
        obs().minuto(1);
    }
    for (int i = 1; i <= estado.njogos; ++i) {
        const jogodia_& m = M(i);
        const size_t antes = d.lances.size();
        // Up to kPassoAcrescimos every match steps; after it only matches whose passofinal reaches
        // this step.
        if (n <= kPassoAcrescimos || n <= m.passofinal) simula_passo(i);
        const size_t meio = d.lances.size();
        if (!irregular(m)) marca_gols_previstos(n, i);
        const size_t depois = d.lances.size();
        // The predicted goals' events are shown before the step's own events, although they were
        // added after them.
        for (size_t k = meio; k < depois; ++k) mostra_lance(static_cast<int>(k));
        for (size_t k = antes; k < meio; ++k) mostra_lance(static_cast<int>(k));
    }
    // The minute display changes on even steps only, below step 183.
    if (n % 2 == 0 && n < 183) obs().minuto(minutodopasso(n));
    if (n == kPassoIntervalo) {
        estado.meiotempo = true;
        obs().relogio("Intervalo");
        toca("intervalo");
        const size_t antes = d.lances.size();
        // With the half-time option on, each human match opens tactics for the human side or sides
        // only.
        if (carreira().estado.opintervalo && estado.njogoshumanos > 0)
            for (int h = 0; h < estado.njogoshumanos; ++h) {
                const int j = estado.jogoshumanos[static_cast<size_t>(h)];
                // Each human decides for his own side only.
                if (humano(M(j).mandante)) decisoes().taticas(j, 1);
                if (humano(M(j).visitante)) decisoes().taticas(j, 2);
            }
        obs().limpalances();
        // Half-time substitutions stay on the cleared board.
        mostra_lances(antes);
        estado.tempo = 2;
        obs().relogio("2º tempo");
        obs().minuto(0);
    }
    if (n == kPassoAcrescimos) obs().relogio("Acréscimos");
    // The whistle resets the step and leaves the clock off; the next proximo_grupo closes the
    // group.
    if (n >= kPassoMaximo) {
        // The whistle: the clock stays off; encerra_jogos runs outside the tick.
        obs().relogio("Fim de Jogo");
        estado.passo = 0;
        estado.fase = FaseDia::fimgrupo;
        return estado.fase;
    }
    estado.relogioativo = true;
    return estado.fase;
}

void mostra_lance(int indice) {
    auto& d = diajogo();
    if (indice < 0 || static_cast<size_t>(indice) >= d.lances.size()) return;
    const lance_ l = d.lances[static_cast<size_t>(indice)];
    ApresentacaoLance a = apresentalance(l);
    a.lance = indice;
    if (!somligado()) a.som = nullptr;
    if (a.som) obs().som(a.som);
    obs().lance(a);
    // A red card to a human club in a watched group opens his tactics screen for that side at
    // once.
    if (l.tipo == kLanceCartao && l.valor >= kVermelho && humano(l.clube) && !estado.instantaneo) decide(l.jogo, a.lado);
}

void mostra_lances(size_t desde) {
    for (size_t k = desde; k < diajogo().lances.size(); ++k) mostra_lance(static_cast<int>(k));
}

bool lancegol(const lance_& l) {
    return l.tipo == kLanceGol || l.tipo == kLanceGolContra || l.tipo == kLanceGolFalta || l.tipo == kLanceGolPenalti;
}

std::vector<lance_> lancesdojogo(int jogo) {
    std::vector<lance_> r;
    if (jogo < 1 || jogo > estado.njogos) return r;
    for (const lance_& l : diajogo().lances)
        if (l.jogo == jogo) r.push_back(l);
    // A step shows its predicted goals before its own events; the list keeps time order.
    std::stable_sort(r.begin(), r.end(), [](const lance_& a, const lance_& b) { return a.passo < b.passo; });
    return r;
}

std::vector<lance_> golsdapartida(int partida) {
    std::vector<lance_> r;
    // Filled when each group closes, so goals of every group of the day are found by fixture
    // index.
    for (const GolDia& g : estado.gols)
        if (g.partida == partida) r.push_back(g.lance);
    std::stable_sort(r.begin(), r.end(), [](const lance_& a, const lance_& b) { return a.passo < b.passo; });
    return r;
}

void encerra_jogos() {
    // Closes a group once: the flag makes a second call do nothing.
    if (estado.encerrado) return;
    estado.encerrado = true;
    estado.relogioativo = false;
    // The round results name the scorers after the group's events are gone.
    for (const lance_& l : diajogo().lances)
        if (lancegol(l) && l.jogo >= 1 && l.jogo <= estado.njogos) estado.gols.push_back({M(l.jogo).partida, l});
    Carreira& c = carreira();
    const int tipo = estado.tipo;
    auto& escs = diajogo().escalacoes;
    for (int i = 1; i <= estado.njogos; ++i) {
        jogodia_& m = M(i);
        if (m.partida < 0 || static_cast<size_t>(m.partida) >= c.tabela.size()) continue;
        // 1. The fixture, then the tables.
        jogo_& j = c.tabela[static_cast<size_t>(m.partida)];
        j.golsmandante = m.gols[0];
        j.golsvisitante = m.gols[1];
        j.renda = m.renda;
        j.publico = m.publicosetor[0] + m.publicosetor[1] + m.publicosetor[2] + m.publicosetor[3];
        j.jogado = 1;
        registraresultado(m.mandante, m.gols[0], m.gols[1], m.visitante, tipo);
        if (tipo == kLivre) marcaamistosojogado(j);
        // 2. All-time counters of the competition type.
        if ((tipo >= kLiga && tipo <= kInter2) || tipo == kRecopa) {
            auto soma = [&](int clube, int pro, int contra) {
                // historico per competition type (index tipo - 1) holds points, goals for and
                // goals against: a 2-1 home win adds 3, 2, 1 to the home club and 0, 1, 2 to the
                // visitors.
                auto& hst = c.clubes[static_cast<size_t>(clube)].historico[tipo - 1];
                hst[0] += pro > contra ? 3 : pro == contra ? 1 : 0;
                hst[1] += pro;
                hst[2] += contra;
            };
            soma(m.mandante, m.gols[0], m.gols[1]);
            soma(m.visitante, m.gols[1], m.gols[0]);
        }
        // 3. Benches emptied.
        for (int esc : {m.escmandante, m.escvisitante})
            if (esc >= 0 && static_cast<size_t>(esc) < escs.size())
                for (auto& r : escs[static_cast<size_t>(esc)].reservas) r = 0;
        // Heavy defeats and games sat out, while the line-up marks still stand.
        if (tipo > 0 && (tipo < kCopaMundo || tipo == kRecopa)) aposjogo(m.mandante, m.visitante, m.gols[0], m.gols[1]);
        // 4..6. Managers, history, money.
        if (tipo > 0) registrotecnico(i);
        registraconfronto(m.mandante, m.visitante, m.gols[0], m.gols[1], tipo);
        fecharFinancasPartida(m.partida);
        // 7. Shots.
        for (auto& f : m.finalizacoes)
            if (f == 0) f = 1;
        // 8. Possession.
        // Whole numerators over powers of ten: 45 x 0.7 in doubles falls
        // short of 31.5 and would round to 31.
        int64_t posse[2] = {m.posse[0], m.posse[1]}, escala[2] = {1, 1};
        auto reduz = [&](int lado, int pct) {
            posse[lado] *= pct;
            escala[lado] *= 100;
        };
        // The loser's opponent keeps 90% of its possession and a club of style 2 70%: home 50 that
        // lost with style 2 gives 50 × 90 × 70 = 315000 over 10000, exactly 31.5 before arredonda.
        if (m.gols[0] > m.gols[1]) reduz(1, 90);
        else if (m.gols[1] > m.gols[0]) reduz(0, 90);
        if (c.clubes[static_cast<size_t>(m.mandante)].estilo == 2) reduz(0, 70);
        if (c.clubes[static_cast<size_t>(m.visitante)].estilo == 2) reduz(1, 70);
        for (int l = 0; l < 2; ++l)
            m.posse[l] = static_cast<int32_t>(arredonda(static_cast<double>(posse[l]) / static_cast<double>(escala[l])));
        // 9. Recovery.
        recuperaclubes(m.mandante, m.visitante);
        ++estado.jogosdodia;
    }
    // After every match of the group: the whistle sound, the group's tie decisions, the archive,
    // then the observer's notice.
    toca("fimjogo");
    decideconfrontos(tipo, estado.grupo);
    // Appearances are recorded here too, once per player.
    arquiva_grupo();
    obs().fimgrupo(estado.grupo);
}

void simula_grupo() {
    auto& d = diajogo();
    d.assistido = false;
    estado.instantaneo = true;
    pontapeinicial();
    const int n = estado.njogos;
    // Same per-step order as tique, without clock or display: all matches up to kPassoAcrescimos,
    // then only matches whose passofinal reaches the step, with predicted goals marked for every
    // match.
    for (int p = 1; p <= kPassoAcrescimos; ++p)
        for (int i = 1; i <= n; ++i) {
            simula_passo(i);
            marca_gols_previstos(p, i);
        }
    for (int p = kPassoAcrescimos + 1; p <= kPassoMaximo; ++p)
        for (int i = 1; i <= n; ++i) {
            if (M(i).passofinal >= p) simula_passo(i);
            marca_gols_previstos(p, i);
        }
    encerra_jogos();
}

bool teclahumano() {
    // Only the first human match of the group is managed by this key, and only while the clock
    // runs.
    if (estado.njogoshumanos <= 0 || estado.fase != FaseDia::relogio) return false;
    const int j = estado.jogoshumanos[0];
    const bool casa = humano(M(j).mandante), fora = humano(M(j).visitante);
    // Two humans in one match: each manages his own side, one after the other.
    if (casa || !fora) decide(j, 1);
    if (fora) decide(j, 2);
    return true;
}

void teclavelocidade(int f) {
    if (f < 1 || f > static_cast<int>(kIntervalosTeclas.size())) return;
    // Keys 1..size pick an interval; out-of-range keys are ignored, and the choice is stored in
    // opvelocidade, which inicia_relogio reads for groups with a human match.
    estado.intervalo = kIntervalosTeclas[static_cast<size_t>(f - 1)];
    carreira().estado.opvelocidade = estado.intervalo;
    obs().velocidade(estado.intervalo);
}

}  // namespace q12
