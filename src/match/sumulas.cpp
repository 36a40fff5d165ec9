/*
 * Turns each finished live match into an archived sheet and reads that archive back for the
 * screens. arquiva_grupo clears the week's candidates and calls arquiva_jogo for each slot with a
 * valid home club. arquiva_jogo appends an empty sumula_ first, so that its index s tags the
 * events copied into lancessumulas; it then fills the sheet and has avalia_jogo rate each player
 * from those archived events. The ratings feed atuacoes, substituidos, semana and the season
 * averages. On league days time_da_semana then builds one team per division from semana.
 * lancesdasumula depends on events being appended in increasing order of s, and achamedia keeps a
 * file-level hash index over carreira().medias that has to follow every change to that list.
 */
#include "match/sumulas.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/aleatorio.h"
#include "data/enums.h"
#include "data/pendentes.h"
#include "match/dia.h"
#include "match/estatisticas.h"
#include "match/partida.h"
#include "match/tabelas.h"

namespace q12 {

namespace {

// Player 0 is never valid, so the rating and the archive skip it.
bool jogadorvalido(int p) { return p > 0 && static_cast<size_t>(p) < carreira().jogadores.size(); }
const jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }

bool substituicao(const lancesumula_& l) { return l.tipo == kLanceSubstituicao || l.tipo == kLanceSubstituicaoContusao; }

// Inclusive at both ends.
bool entre(int v, int de, int ate) { return v >= de && v <= ate; }

// Default code of a position when the place is unknown.
int codigopadrao(int posicao) {
    // Positions outside the table fall back to code 15.
    constexpr int kPadrao[kNumPosicoes] = {1, 2, 7, 15, 23};
    return posicao >= 0 && posicao < kNumPosicoes ? kPadrao[posicao] : 15;
}

// Gives a base rating from the strength band and the result, seen from side lado0. The bands are
// up to 30, 31-60, 61-90 and above 90. Example: forca 75 with a win gives 6.0; forca 20 with a
// defeat gives 4.0.
double pelaforca(int forca, int lado0, const int32_t gols[2]) {
    const int own = gols[lado0], adv = gols[1 - lado0];
    const int faixa = forca <= 30 ? 0 : forca <= 60 ? 1 : forca <= 90 ? 2 : 3;
    constexpr double kVitoria[4] = {5.0, 5.5, 6.0, 6.0};
    constexpr double kEmpate[4] = {5.0, 5.0, 6.0, 6.0};
    constexpr double kDerrota[4] = {4.0, 4.5, 5.0, 5.5};
    return own > adv ? kVitoria[faixa] : own == adv ? kEmpate[faixa] : kDerrota[faixa];
}

// Side index builders for the season averages: a season rates every player
// of the world many times, so the (player, competition) search keeps a side
// index, rebuilt whenever the list moved behind it (season end, a load).
struct IndiceMedias {
    // Maps a chavemedia key to the entry's index in carreira().medias.
    std::unordered_map<uint64_t, int32_t> mapa;
    // Data pointer and size of the list when the index was built; a mismatch means the list was
    // reallocated or resized.
    const void* dados = nullptr;
    size_t tamanho = 0;
    uint64_t ultima = 0;  // key of the last entry: a list replaced in the same memory shows
};
IndiceMedias indicemedias;

uint64_t chavemedia(int32_t jogador, int32_t competicao) {
    // Puts the player in the high 32 bits and the competition in the low 32. Going through
    // uint32_t keeps a negative competition from sign-extending over the player half. Example:
    // player 5, competition 2 gives (5 << 32) | 2.
    return (static_cast<uint64_t>(static_cast<uint32_t>(jogador)) << 32) | static_cast<uint32_t>(competicao);
}

media_* achamedia(int jogador, int competicao) {
    auto& lista = carreira().medias;
    IndiceMedias& ind = indicemedias;
    // The index is rebuilt when the list moved, changed size or ends in a different key.
    if (ind.dados != lista.data() || ind.tamanho != lista.size() ||
        (!lista.empty() && chavemedia(lista.back().jogador, lista.back().competicao) != ind.ultima)) {
        ind.mapa.clear();
        ind.mapa.reserve(lista.size() * 2 + 1024);
        // Backwards, so the first entry of a key wins.
        for (size_t i = lista.size(); i-- > 0;) ind.mapa[chavemedia(lista[i].jogador, lista[i].competicao)] = static_cast<int32_t>(i);
        ind.dados = lista.data();
        ind.tamanho = lista.size();
        ind.ultima = lista.empty() ? 0 : chavemedia(lista.back().jogador, lista.back().competicao);
    }
    // The key is the pair itself, so a miss is final.
    auto it = ind.mapa.find(chavemedia(jogador, competicao));
    if (it == ind.mapa.end()) return nullptr;
    // A hit is checked against the entry itself. If edits in place left the index stale, the
    // linear scan in list order finds the first match, the same entry a rebuild would index.
    if (it->second >= 0 && static_cast<size_t>(it->second) < lista.size()) {
        media_& m = lista[static_cast<size_t>(it->second)];
        if (m.jogador == jogador && m.competicao == competicao) return &m;
    }
    for (media_& m : lista)
        if (m.jogador == jogador && m.competicao == competicao) return &m;
    return nullptr;
}

void acrescentamedia(const media_& m) {
    auto& lista = carreira().medias;
    IndiceMedias& ind = indicemedias;
    // Records whether the index matched the list before this push; only then can it be patched
    // instead of rebuilt.
    const bool emdia = ind.dados == lista.data() && ind.tamanho == lista.size();
    lista.push_back(m);
    // A reallocation changes data(), so the index is then dropped. emplace leaves an existing key
    // alone, so the earliest entry stays indexed, as it would after a rebuild.
    if (emdia && ind.dados == lista.data()) {
        ind.mapa.emplace(chavemedia(m.jogador, m.competicao), static_cast<int32_t>(lista.size() - 1));
        ind.tamanho = lista.size();
        ind.ultima = chavemedia(m.jogador, m.competicao);
    } else {
        ind.dados = nullptr;  // the next search rebuilds the index
    }
}

void atualizamedia(int jogador, int competicao, int codigo, float nota) {
    if (!jogadorvalido(jogador) || nota <= 0.0f) return;  // "s/n" is never averaged in
    const jogador_& j = J(jogador);
    // Only codes of his natural position count toward his average.
    if (!notacontaparamedia(codigo, j)) return;
    // An existing entry only accumulates; its clube and grupo stay as first recorded.
    if (media_* m = achamedia(jogador, competicao)) {
        m->soma += nota;
        m->partidas += 1.0f;
        return;
    }
    acrescentamedia({jogador, j.clube, competicao, nota, 1.0f, grupopremio(codigo, j)});
}

int contusoesde(int jogador, std::span<const lancesumula_> lances) {
    int n = 0;
    for (const auto& l : lances) n += l.tipo == kLanceContusao && l.jogador == jogador;
    return n;
}

jogodia_* partidadoslot(int jogo) {
    // Slots run from 1 to kMaxJogosDia - 1; anything else gives nullptr.
    if (jogo < 1 || jogo >= kMaxJogosDia) return nullptr;
    return &diajogo().jogos[static_cast<size_t>(jogo)];
}

const escalacao_* escalacaodolado(const jogodia_& m, int lado) {
    // lado 0 is home; an index outside escalacoes gives nullptr.
    const int esc = lado == 0 ? m.escmandante : m.escvisitante;
    const auto& escs = diajogo().escalacoes;
    return esc >= 0 && static_cast<size_t>(esc) < escs.size() ? &escs[static_cast<size_t>(esc)] : nullptr;
}

}  // namespace

// --- Rating --------------------------------------------------------------------

int passosemcampo(int jogador, std::span<const lancesumula_> lances) {
    int entrou = -1, saiu = -1;
    // entrou takes the first substitution that brings him on (valor), and saiu the last one that
    // takes him off (jogador).
    for (const auto& l : lances) {
        if (!substituicao(l)) continue;
        if (l.valor == jogador && entrou < 0) entrou = l.passo;
        if (l.jogador == jogador) saiu = l.passo;
    }
    // Off minus on, whichever of the two happened.
    const int de = entrou >= 0 ? entrou : 0;
    // A starter has de 0. A player never taken off, or taken off before he last came on, runs to
    // kTempoInteiro. Example: on at step 60 and never off gives kTempoInteiro - 60.
    const int ate = saiu >= 0 && saiu >= de ? saiu : kTempoInteiro;
    return std::max(0, ate - de);
}

int classecartao(int jogador, std::span<const lancesumula_> lances) {
    bool segundo = false, vermelho = false, amarelo = false;
    for (const auto& l : lances) {
        if (l.tipo != kLanceCartao || l.jogador != jogador) continue;
        segundo |= l.valor == kSegundoAmarelo;
        vermelho |= l.valor == kVermelho;
        amarelo |= l.valor == kAmarelo;
    }
    // Precedence: second yellow 3, then straight red 2, then yellow 1, none 0.
    return segundo ? 3 : vermelho ? 2 : amarelo ? 1 : 0;
}

float nota_jogador(int jogador, int jogo, int clube, int codigo, std::span<const lancesumula_> lances) {
    const jogodia_* pm = partidadoslot(jogo);
    // 0 is the "s/n" value, also returned for an invalid slot or player.
    if (!pm || !jogadorvalido(jogador)) return 0.0f;
    const jogodia_& m = *pm;
    const jogador_& j = J(jogador);
    // -1 asks for his position's default code.
    if (codigo == -1) codigo = codigopadrao(j.posicao);
    // Any club other than the home club is read as the away side.
    const int lado = clube == m.mandante ? 0 : 1, adv = 1 - lado;

    // 1, 2, 3.
    double r = pelaforca(j.forca, lado, m.gols);
    // A natural keeper's base ignores strength and result; an out-of-position code then costs 1.5.
    if (j.posicao == kGoleiro) r = 4.5;
    if (codigovalido(codigo) && j.posicao != infocodigo(codigo).posicao) r -= 1.5;
    // 4. Possession, for the midfield codes.
    if (entre(codigo, 10, 17)) {
        if (m.posse[lado] > m.posse[adv]) {
            r += random(3) == 1 ? 0.5 : 1.0;
            if (entre(codigo, 14, 17)) r += random(3) == 1 ? 1.0 : 0.5;
            if (j.funcao == 0) r += 0.5;
        } else if (m.posse[lado] < m.posse[adv]) {
            r -= random(3) == 1 ? 1.0 : 0.5;
            if (j.funcao == 0) r -= 0.5;
        }
    }
    // 5.
    r += 0.5 * j.golsdia;
    // 6. Balls won, for the defending codes.
    if (entre(codigo, 1, 13)) {
        if (m.roubadas[lado] > m.roubadas[adv]) {
            r += random(3) == 1 ? 1.0 : 0.5;
            if (random(4) == 1 && entre(codigo, 3, 8)) r += 0.5;
            if (random(4) == 1 && entre(codigo, 11, 13)) r += 0.5;
        } else if (m.roubadas[lado] < m.roubadas[adv]) {
            r -= 0.5;
            if (random(4) == 1 && entre(codigo, 3, 8)) r -= 0.5;
            if (random(4) == 1 && entre(codigo, 11, 13)) r -= 0.5;
        }
    }
    // 7. The goalkeeper's shots and goals against.
    const int S = m.finalizacoes[adv], G = m.gols[adv];
    // Example: S = 8, G = 1. The 7 saves beat arredonda(4.0) = 4, so +1; one goal against, -0.5;
    // more than five shots with under two goals, +0.5 or +1.
    if (codigo == 1) {
        r += S - G > arredonda(S * 0.5) ? 1.0 : -1.0;
        r += G >= 5 ? -3.0 : G == 4 ? -2.5 : G >= 2 ? -1.0 : G == 1 ? -0.5 : 1.0;
        if (S < 5) r -= 1.0;
        else if (S > 5 && G < 2) r += random(3) == 1 ? 1.0 : 0.5;
    }
    // 8. Forwards and midfielders who shot without scoring.
    if (entre(codigo, 14, 25)) {
        const int F = m.finalizacoes[lado], O = m.gols[lado];
        // There are two thresholds, each costing a point. With F = 20 and O = 1, O is below
        // arredonda(2.0) = 2 but not below arredonda(1.0) = 1, so one point is lost. Codes above
        // 17 may lose 0.5 more each time.
        for (double fracao : {0.1, 0.05}) {
            if (O < arredonda(F * fracao)) {
                r -= 1.0;
                if (codigo > 17 && random(3) == 1) r -= 0.5;
            }
        }
    }
    // 9. Goals conceded.
    if (entre(codigo, 1, 13)) {
        const int C = m.gols[adv];
        // The random extras follow the main sign: up after a clean sheet, down otherwise. Code 1
        // gets this on top of step 7.
        const double sinal = C == 0 ? 1.0 : -1.0;
        r += C == 0 ? 0.5 : -0.5 * C;
        if (random(3) == 1 && entre(codigo, 3, 8)) r += 0.5 * sinal;
        if (random(3) == 1 && entre(codigo, 11, 13)) r += 0.5 * sinal;
    }
    // 10. His own events.
    int gols = 0, contra = 0, perdidos = 0, amarelos = 0, vermelhos = 0;
    for (const auto& l : lances) {
        if (l.jogador != jogador) continue;
        gols += l.tipo == kLanceGol || l.tipo == kLanceGolFalta || l.tipo == kLanceGolPenalti;
        contra += l.tipo == kLanceGolContra;
        perdidos += l.tipo == kLancePenaltiPerdido;
        amarelos += l.tipo == kLanceCartao && l.valor == kAmarelo;
        vermelhos += l.tipo == kLanceCartao && (l.valor == kVermelho || l.valor == kSegundoAmarelo);
    }
    // Each goal is +1; each own goal, missed penalty and yellow is -1; a red or second yellow is
    // -2. The flat +2 follows.
    r += gols - contra - perdidos - amarelos - 2 * vermelhos;
    r += 2;
    // 11, 12.
    if (r < 6 && random(11) == 1) r = 8;
    if (r < 5) r = 3 + random(2);
    // 13. A keeper's quiet or busy day decides his rating.
    if (codigo == 1) {
        if (S < 3) r = 5 + random(3);
        if (S > 15 && G < 4) r = 6 + random(3);
        if (S > 20 && G < 2) r = 6 + random(4);
        if (S > 20 && G == 0) r = 7 + random(4);
    }
    // 14.
    if (r >= 10) r = random(8) == 1 ? 10 : 8 + random(2);
    // 15. Time on the pitch.
    const int T = passosemcampo(jogador, lances);
    // Under 30 steps without a goal leaves him unrated. With a goal, or with under 60 steps, he
    // loses one point instead.
    if (T < 30 && gols == 0) r = 0;
    else if (T < 60) r -= 1;
    return static_cast<float>(r);
}

// Rates from the live day's events for slot jogo before archiving; the copies carry sheet -1.
float nota_jogador(int jogador, int jogo, int clube, int codigo) {
    std::vector<lancesumula_> ls;
    for (const lance_& l : diajogo().lances)
        if (l.jogo == jogo) ls.push_back({l.tipo, l.clube, l.jogador, l.valor, l.passo, -1});
    return nota_jogador(jogador, jogo, clube, codigo, ls);
}

int grupopremio(int codigo, const jogador_& j) {
    // Groups by code: 1 gives 0, 2 and 10 give 5, 3-8 give 2, 9 and 17 give 1, 11-13 give 7, 14-16
    // give 3, anything else gives 4. Example: code 10 for a kMeioCampo player gives 5, which the
    // check below turns into 3.
    int g = codigo == 1 ? 0 : codigo == 2 || codigo == 10 ? 5 : entre(codigo, 3, 8) ? 2 : codigo == 9 || codigo == 17 ? 1
          : entre(codigo, 11, 13) ? 7 : entre(codigo, 14, 16) ? 3 : 4;
    if (g == 3 && j.funcao == 0) g = 7;
    if ((g == 5 || g == 1) && j.posicao == kMeioCampo) g = 3;
    return g;
}

bool notacontaparamedia(int codigo, const jogador_& j) {
    switch (j.posicao) {
        case kGoleiro: return codigo == 1;
        // A lateral's code depends on his side: lado 0 counts 9 or 17, any other lado counts 2 or
        // 10.
        case kLateral: return j.lado == 0 ? codigo == 9 || codigo == 17 : codigo == 2 || codigo == 10;
        case kZagueiro: return entre(codigo, 3, 8);
        case kMeioCampo: return entre(codigo, 10, 17);
        case kAtacante: return entre(codigo, 18, 25);
        default: return false;
    }
}

// --- Archiving -------------------------------------------------------------------

int rodadacorrida() {
    const estado_& e = carreira().estado;
    // Second-turn rounds continue the first turn's numbering. With formato 2, turnoliga 2 and
    // rodadaliga 3 this gives 22; other formats add 9.
    return e.turnoliga >= 2 ? e.rodadaliga + (e.formato == 2 ? 19 : 9) : e.rodadaliga;
}

int rodadasumula(int tipo) {
    const estado_& e = carreira().estado;
    switch (tipo) {
        case kLiga: return rodadacorrida();
        case kCopa: return e.etapacopa;
        // Second-turn stages are offset by 5 for the state championship and by 3 for the
        // continental ones.
        case kEstadual: return e.turnoestadual == 1 ? e.etapaestadual : e.etapaestadual + 5;
        case kInter1: return e.turnointer1 == 1 ? e.etapainter1 : e.etapainter1 + 3;
        case kInter2: return e.turnointer2 == 1 ? e.etapainter2 : e.etapainter2 + 3;
        case kMundial: return 1;
        case kCopaMundo:
        case kCopaAmerica:
        case kEurocopa: return etapaselecoes();
        default: return 0;
    }
}

// Returns the new sheet's index, or -1 before anything is appended when the slot is invalid.
int arquiva_jogo(int jogo, int grupo) {
    Carreira& c = carreira();
    jogodia_* pm = partidadoslot(jogo);
    if (!pm) return -1;
    const jogodia_& m = *pm;
    const auto& d = diajogo();
    const int tipo = d.tipo;
    // 1.
    const int s = static_cast<int>(c.sumulas.size());
    // The empty sheet goes in first so that its index s can tag the events appended next; each
    // sheet's events thus lie in one run, in order of s.
    c.sumulas.push_back(sumula_{});
    // 2.
    for (const lance_& l : d.lances)
        if (l.jogo == jogo) c.lancessumulas.push_back({l.tipo, l.clube, l.jogador, l.valor, l.passo, s});
    // 3.
    {
        sumula_& f = c.sumulas[static_cast<size_t>(s)];
        f.tipo = tipo;
        f.rodada = rodadasumula(tipo);
        f.turno = c.estado.turnoliga;
        f.data = c.hoje;
        const bool porgrupo = tipo == kLiga || tipo == kCopa || tipo == kInter1 || tipo == kInter2;
        // Only league, cup and continental sheets keep the group; state sheets are set just below,
        // and all others get 0.
        f.grupo = porgrupo ? grupo : 0;
        if (tipo == kEstadual) {
            // The state too: group numbers repeat from state to state.
            f.estado = grupo;
            // grupo then holds the home club's state group, or 0 for an invalid club.
            f.grupo = m.mandante >= 0 && static_cast<size_t>(m.mandante) < c.clubes.size()
                          ? c.clubes[static_cast<size_t>(m.mandante)].grupoestadual
                          : 0;
        }
        f.disputapenaltis = m.disputapenaltis;
        f.penmandante = m.penaltisdisputa[0];
        f.penvisitante = m.penaltisdisputa[1];
        f.renda = m.renda;
    }
    // 4.
    avalia_jogo(jogo, s);
    // 5.
    sumula_& f = c.sumulas[static_cast<size_t>(s)];
    f.mandante = m.mandante;
    f.visitante = m.visitante;
    f.golsmandante = m.gols[0];
    f.golsvisitante = m.gols[1];
    for (int lado = 0; lado < 2; ++lado) {
        const int clube = lado == 0 ? m.mandante : m.visitante;
        if (clube >= 0 && static_cast<size_t>(clube) < c.clubes.size()) {
            const clube_& cl = c.clubes[static_cast<size_t>(clube)];
            f.estilo[lado] = cl.estilo;
            f.foco[lado] = cl.foco;
            f.marcacao[lado] = cl.marcacao;
        }
        f.numeros[lado] = {m.posse[lado], m.roubadas[lado], m.finalizacoes[lado], m.passeserrados[lado], m.faltas[lado],
                           m.passes[lado]};
        for (int k = 0; k < kLugares; ++k) {
            f.escalados[lado][k] = m.escalados[lado][k];
            f.posicoesescaladas[lado][k] = m.posicoesescaladas[lado][k];
        }
        const FinalizacoesJogo& fj = d.finalizacoes[static_cast<size_t>(jogo)];
        for (int k = 0; k < fj.n[lado]; ++k) f.finalizacoespassos[lado][k] = fj.passos[lado][k];
    }
    f.publico = m.publico;
    for (int k = 0; k < 4; ++k) f.publicosetor[k] = m.publicosetor[k];
    return s;
}

void avalia_jogo(int jogo, int s) {
    Carreira& c = carreira();
    jogodia_* pm = partidadoslot(jogo);
    if (!pm) return;
    const jogodia_& m = *pm;
    const bool registra = diajogo().estatisticas;
    // Only other lists grow below, so the span stays valid.
    const std::span<const lancesumula_> lances = lancesdasumula(s);
    auto aparece = [&](int p) {
        // Appearances are counted only on days with diajogo().estatisticas set.
        if (registra && jogadorvalido(p)) registra_estatistica(p, J(p).clube, m.competicao, "j");
    };
    // 1. The replaced players, in event order.
    for (const auto& l : lances) {
        if (!substituicao(l) || !jogadorvalido(l.jogador)) continue;
        // The player taken off is rated with his position's default code (-1).
        const float nota = nota_jogador(l.jogador, jogo, l.clube, -1, lances);
        aparece(l.jogador);
        // Each entry pairs the player taken off (jogador) with the one brought on (valor) at that
        // step.
        c.substituidos.push_back(
            {l.jogador, l.valor, l.passo, nota, s, l.clube, classecartao(l.jogador, lances), contusoesde(l.jogador, lances)});
    }
    // 2. Everybody at a place at the final whistle, home side first; then
    // whoever took part and lost his place without being replaced (a keeper
    // sent off gives his place to the new keeper), with the code he started at.
    for (int lado = 0; lado < 2; ++lado) {
        const escalacao_* e = escalacaodolado(m, lado);
        if (!e) continue;
        const int clube = lado == 0 ? m.mandante : m.visitante;
        std::vector<std::pair<int, int>> jogaram;  // player, code
        // Starters come first with their places' codes, whether or not they are still on the
        // pitch.
        for (int k = 0; k < kLugares; ++k) jogaram.push_back({e->titulares[k], e->posicoes[k]});
        // A player counts as listed if he is already in jogaram, or if he was taken off by
        // substitution and so rated in step 1.
        auto listado = [&](int p) {
            for (const auto& x : jogaram)
                if (x.first == p) return true;
            for (const auto& l : lances)
                if (substituicao(l) && l.jogador == p) return true;
            return false;
        };
        // Players at a place at the final whistle but missing from titulares join with that
        // place's code.
        for (int k = 0; k < kLugares; ++k)
            if (const int p = m.escalados[lado][k]; jogadorvalido(p) && !listado(p))
                jogaram.push_back({p, m.posicoesescaladas[lado][k]});
        // Substitutes still unlisted join with their position's default code.
        for (const auto& l : lances)
            if (substituicao(l) && l.clube == clube && jogadorvalido(l.valor) && !listado(l.valor))
                jogaram.push_back({l.valor, codigopadrao(J(l.valor).posicao)});
        for (size_t i = 0; i < jogaram.size(); ++i) {
            const int p = jogaram[i].first;
            if (!jogadorvalido(p)) continue;
            const int codigo = jogaram[i].second;
            const int cartao = classecartao(p, lances), contusoes = contusoesde(p, lances);
            aparece(p);
            const float nota = nota_jogador(p, jogo, clube, codigo, lances);
            atuacao_ a{};
            a.sumula = s;
            a.jogador = p;
            // Code 10 is archived as 14, but the rating, the week's candidate and the average all
            // use the code as played.
            a.codigo = codigo == 10 ? 14 : codigo;
            a.nota = nota;
            a.emcampo = J(p).emcampo;
            a.clube = clube;
            a.cartao = cartao;
            a.contusoes = contusoes;
            c.atuacoes.push_back(a);
            // An unrated player ("s/n") is no candidate for the team of the round.
            if (nota > 0.0f) c.semana.push_back({p, nota, m.divisao, m.competicao, codigo, random(100), false});
            // atualizamedia itself drops a zero rating and any code off his position.
            atualizamedia(p, m.competicao, codigo, nota);
        }
    }
}

const std::array<FaixaCodigos, 11>& faixastimedasemana() {
    // Lists the 11 slots of the team of the week as code ranges. A range listed twice fills two
    // slots, and codes 10 and 17 fit none.
    static constexpr std::array<FaixaCodigos, 11> t = {
        {{1, 1}, {2, 2}, {3, 8}, {3, 8}, {9, 9}, {11, 13}, {11, 13}, {14, 16}, {14, 16}, {18, 25}, {18, 25}}};
    return t;
}

void time_da_semana(int pais) {
    Carreira& c = carreira();
    if (pais < 0 || static_cast<size_t>(pais) >= c.paises.size()) return;
    auto& w = c.semana;
    // Sorted by division, then best rating, then the random chave drawn in avalia_jogo, so equal
    // ratings fall by chance. The bound searches below need this order.
    std::sort(w.begin(), w.end(), [](const semana_& a, const semana_& b) {
        if (a.divisao != b.divisao) return a.divisao < b.divisao;
        if (a.nota != b.nota) return a.nota > b.nota;
        return a.chave < b.chave;
    });
    const int rodada = rodadacorrida();
    const int ndiv = c.paises[static_cast<size_t>(pais)].ndivisoes;
    for (int dv = 1; dv <= ndiv; ++dv) {
        timedasemana_ t{};
        const auto ini = std::lower_bound(w.begin(), w.end(), dv, [](const semana_& a, int v) { return a.divisao < v; });
        const auto fim = std::upper_bound(ini, w.end(), dv, [](int v, const semana_& a) { return v < a.divisao; });
        bool algum = false;
        // Each slot takes the best unused candidate of the division whose code fits; usado stops
        // one player from filling both slots of a doubled range.
        for (size_t slot = 0; slot < 11; ++slot) {
            const FaixaCodigos f = faixastimedasemana()[slot];
            for (auto it = ini; it != fim; ++it) {
                if (it->usado || !entre(it->codigo, f.de, f.ate)) continue;
                it->usado = true;
                // Season, round and competition come from the first pick. A division with no pick
                // still pushes an entry whose header was never assigned.
                if (!algum) {
                    algum = true;
                    t.temporada = c.estado.temporada;
                    t.rodada = rodada;
                    t.competicao = it->competicao;
                }
                t.escolhidos[slot] = it->jogador;
                t.clubesescolhidos[slot] = jogadorvalido(it->jogador) ? J(it->jogador).clube : -1;
                break;
            }
        }
        c.timesdasemana.push_back(t);
    }
}

void arquiva_grupo() {
    Carreira& c = carreira();
    // Candidates are kept per group, so they are cleared before this group's games are archived.
    c.semana.clear();
    const EstadoDia& e = estadodia();
    const int n = std::min(e.njogos, kMaxJogosDia - 1);
    int primeiro = -1;
    for (int i = 1; i <= n; ++i) {
        const jogodia_& m = diajogo().jogos[static_cast<size_t>(i)];
        // Slots without a valid home club are skipped.
        if (m.mandante < 0 || static_cast<size_t>(m.mandante) >= c.clubes.size()) continue;
        if (primeiro < 0) primeiro = m.mandante;
        arquiva_jogo(i, e.grupo);
    }
    if (diajogo().tipo != kLiga || primeiro < 0) return;
    // The country comes from the first archived home club; pais is a code matched against each
    // country entry, not an index.
    const int codigo = c.clubes[static_cast<size_t>(primeiro)].pais;
    for (size_t p = 0; p < c.paises.size(); ++p)
        if (c.paises[p].pais == codigo) return time_da_semana(static_cast<int>(p));
}

// --- Reading the archive -----------------------------------------------------------

std::span<const lancesumula_> lancesdasumula(int s) {
    const auto& ls = carreira().lancessumulas;
    // Sheets are archived in order, so their runs are sorted by sheet.
    const auto ini = std::lower_bound(ls.begin(), ls.end(), s, [](const lancesumula_& l, int v) { return l.sumula < v; });
    auto fim = ini;
    while (fim != ls.end() && fim->sumula == s) ++fim;
    // The span is empty when sheet s has no events. It points into lancessumulas and is
    // invalidated when that list grows.
    return {ls.data() + (ini - ls.begin()), static_cast<size_t>(fim - ini)};
}

int possemandante(const sumula_& s) {
    // Negative counts read as 0, and int64_t keeps 100 * h from overflowing. Example: 30 against
    // 20 gives 60; both zero gives 50.
    const int64_t h = std::max(0, s.numeros[0].posse), a = std::max(0, s.numeros[1].posse);
    if (h + a <= 0) return 50;
    return static_cast<int>(100 * h / (h + a));
}

std::vector<int> sumulasdodia(tdata data, int tipo, int grupo, int estado) {
    std::vector<int> r;
    const auto& ss = carreira().sumulas;
    for (size_t i = 0; i < ss.size(); ++i) {
        const sumula_& s = ss[i];
        if (s.data != data || s.tipo != tipo || s.grupo != grupo) continue;
        // A negative estado accepts every state.
        if (tipo == kEstadual && estado >= 0 && s.estado != estado) continue;
        r.push_back(static_cast<int>(i));
    }
    return r;
}

int sumuladapartida(const jogo_& j) {
    const auto& ss = carreira().sumulas;
    // Scans backwards, so the newest sheet matching date, type and clubs wins.
    for (size_t i = ss.size(); i-- > 0;) {
        const sumula_& s = ss[i];
        if (s.data == j.data && s.tipo == j.tipo && s.mandante == j.mandante && s.visitante == j.visitante)
            return static_cast<int>(i);
    }
    return -1;
}

const std::array<int, 25>& ordemexibicao() {
    // Display order of position codes; escalacaodasumula sorts by a code's index in this table.
    static constexpr std::array<int, 25> t = {1,  9,  3,  4,  5,  6,  7,  8,  2,  17, 13, 12, 11,
                                              16, 15, 14, 10, 25, 21, 20, 19, 24, 23, 22, 18};
    return t;
}

std::vector<LinhaEscalacao> escalacaodasumula(int s, int lado) {
    const Carreira& c = carreira();
    std::vector<LinhaEscalacao> r;
    if (s < 0 || static_cast<size_t>(s) >= c.sumulas.size() || lado < 0 || lado > 1) return r;
    const sumula_& f = c.sumulas[static_cast<size_t>(s)];
    const int clube = lado == 0 ? f.mandante : f.visitante;
    std::vector<int> meus, subs;
    for (size_t i = 0; i < c.atuacoes.size(); ++i)
        if (c.atuacoes[i].sumula == s && c.atuacoes[i].clube == clube) meus.push_back(static_cast<int>(i));
    for (size_t i = 0; i < c.substituidos.size(); ++i)
        if (c.substituidos[i].sumula == s && c.substituidos[i].clube == clube) subs.push_back(static_cast<int>(i));
    auto ordem = [](int codigo) {
        const auto& o = ordemexibicao();
        const auto it = std::find(o.begin(), o.end(), codigo);
        // A code absent from the table gets 25 and goes last.
        return static_cast<int>(it - o.begin());
    };
    // Stable, so players with equal codes keep archive order.
    std::stable_sort(meus.begin(), meus.end(), [&](int a, int b) {
        return ordem(c.atuacoes[static_cast<size_t>(a)].codigo) < ordem(c.atuacoes[static_cast<size_t>(b)].codigo);
    });
    for (int a : meus) {
        LinhaEscalacao l;
        l.atuacao = a;
        // Whom he replaced, then whom that one replaced.
        int quem = c.atuacoes[static_cast<size_t>(a)].jogador;
        while (l.substituidos.size() < 3) {
            int achou = -1;
            // The last substitution naming quem as substitute wins. An entry already in the chain
            // is never taken twice, and the chain stops at 3. Example: if C replaced B and B
            // replaced A, C's line lists B's entry, then A's.
            for (int k : subs)
                if (c.substituidos[static_cast<size_t>(k)].substituto == quem &&
                    std::find(l.substituidos.begin(), l.substituidos.end(), k) == l.substituidos.end())
                    achou = k;
            if (achou < 0) break;
            l.substituidos.push_back(achou);
            quem = c.substituidos[static_cast<size_t>(achou)].jogador;
        }
        r.push_back(std::move(l));
    }
    return r;
}

std::string textonota(float nota) {
    // Exactly 0 is the unrated mark; any other value prints with one decimal.
    if (nota == 0.0f) return "s/n";
    char b[16];
    std::snprintf(b, sizeof b, "%.1f", static_cast<double>(nota));
    return b;
}

std::string textominutometade(int passo) {
    // Steps below 93 are labelled first half.
    return std::to_string(minutodopasso(passo)) + (passo < 93 ? "/1º " : "/2º ");
}

int minutocorrido(int passo) { return minutodejogo(passo); }

// --- Ratings screen ----------------------------------------------------------------

int minimopartidas(int formato, int turno, int rodada) {
    // formato 4 uses the smaller thresholds. Example: another format in turno 2 at round 12 needs
    // 16 matches; in turno 1, up to round 9, none are needed.
    const bool dez = formato == 4;
    const bool inicio = rodada <= (dez ? 4 : 9);
    if (turno <= 1) return inicio ? 0 : dez ? 3 : 5;
    return inicio ? (dez ? 5 : 10) : (dez ? 9 : 16);
}

std::vector<media_> melhoresjogadores(int competicao, int rodada) {
    const Carreira& c = carreira();
    // Once the league is over the season end's minimum applies.
    const bool encerrada = c.estado.turnoliga > 2;
    // Once the league is over, turno 2 and round 19 give a minimum of 9 with formato 4 and 16
    // otherwise.
    const int minimo = minimopartidas(c.estado.formato, encerrada ? 2 : c.estado.turnoliga, encerrada ? 19 : rodada);
    std::vector<media_> r;
    for (const media_& m : c.medias)
        if (m.competicao == competicao && m.partidas > 0.0f && m.partidas >= static_cast<float>(minimo)) r.push_back(m);
    // Best average first, then more matches; stable sorting keeps list order for the rest.
    std::stable_sort(r.begin(), r.end(), [](const media_& a, const media_& b) {
        const float ma = a.soma / a.partidas, mb = b.soma / b.partidas;
        if (ma != mb) return ma > mb;
        return a.partidas > b.partidas;
    });
    return r;
}

std::vector<media_> melhoresdogrupo(const std::vector<media_>& candidatos, int grupo, size_t maximo) {
    std::vector<media_> r;
    for (const media_& m : candidatos) {
        // Keeps the candidates' order, so given melhoresjogadores it returns the group's best
        // maximo; grupo < 0 takes any group.
        if (r.size() >= maximo) break;
        if (grupo < 0 || m.grupo == grupo) r.push_back(m);
    }
    return r;
}

int divisoesdopais(int pais) {
    const Carreira& c = carreira();
    if (pais < 0 || static_cast<size_t>(pais) >= c.paises.size()) return 0;
    // Only divisions the country has, in either format.
    return std::clamp(c.paises[static_cast<size_t>(pais)].ndivisoes, 0, 4);
}

const timedasemana_* ultimotimedasemana(int competicao) {
    const auto& ts = carreira().timesdasemana;
    for (size_t i = ts.size(); i-- > 0;)
        if (ts[i].competicao == competicao && ts[i].temporada != 0) return &ts[i];
    return nullptr;
}

float notanarodada(int jogador, int rodada) {
    const Carreira& c = carreira();
    // Newest appearance first; only league sheets of that round count, from any season, and 0 is
    // returned when there are none.
    for (size_t i = c.atuacoes.size(); i-- > 0;) {
        const atuacao_& a = c.atuacoes[i];
        if (a.jogador != jogador || a.sumula < 0 || static_cast<size_t>(a.sumula) >= c.sumulas.size()) continue;
        const sumula_& s = c.sumulas[static_cast<size_t>(a.sumula)];
        if (s.tipo == kLiga && s.rodada == rodada) return a.nota;
    }
    return 0.0f;
}

}  // namespace q12
