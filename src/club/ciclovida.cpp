/*
 * Runs the daily and yearly life of club players. This covers energy recovery after a day, growth
 * and decline of strength, season-end resets, ageing, retirement with a youth player taking the
 * retiree's place, and a death in the human club's squad. Strength moves through the float
 * evolucao: each growth or decline step adds to it, and every whole unit becomes one point of
 * forca up or down. recuperarEnergia turns escaladodia into jogoudia, which evoluirJogador reads,
 * and ajustarLimites clears it again. Retirement and death both go through saidoclube and then
 * depoisdasaida, which recounts the club's positions and available players, its wage bill and, if
 * needed, its batedor.
 */
#include "club/ciclovida.h"

#include <algorithm>
#include <span>
#include <vector>

#include "club/demissao.h"
#include "club/contratos.h"
#include "club/mercado.h"
#include "club/tecnicos.h"
#include "club/movimento.h"
#include "club/valores.h"
#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/texto.h"
#include "match/decisoes.h"
#include "match/escalacao.h"

namespace q12 {

using movimento::CL;
using movimento::clubevalido;
using movimento::J;
using movimento::jogadorvalido;

namespace {

Carreira& C() { return carreira(); }

// Clubs of the played countries and the extra foreign clubs: national-team
// pseudo-clubs neither grow nor decline.
bool clubededesenvolvimento(int clube) {
    // The bound nclubes + nextras leaves out the national-team pseudo-clubs that follow in the
    // table.
    const estado_& e = C().estado;
    return clube >= 0 && clube < e.nclubes + e.nextras && clubevalido(clube);
}

// Growth divisor by club strength, format and state championships.
float divisorcrescimento(const clube_& cl) {
    const estado_& e = C().estado;
    // The column adds 2 when state championships are on and 1 for formato 4, so both together give
    // column 3.
    const int coluna = (e.estadual ? 2 : 0) + (e.formato == 4 ? 1 : 0);
    static constexpr float kDivisor[3][4] = {
        {28, 15, 35, 22},  // computer club, nivel 21 or more
        {30, 18, 37, 24},  // computer club, nivel 19..20
        {35, 20, 43, 25},  // any other club
    };
    // A human club always uses the last row, whatever its nivel. Example: a computer club of nivel
    // 20 with no state championships and formato 4 is row 1, column 1, giving a divisor of 18.
    const int linha = cl.humano ? 2 : cl.nivel >= 21 ? 0 : cl.nivel >= 19 ? 1 : 2;
    return kDivisor[linha][coluna];
}

// Age term numerator; 0 outside 17..31.
int termoidade(int idade, int nivel) {
    // Rows: 17, 18, 19, 20, 21, 22, 23-24, 25, 26-28, 29-31.
    static constexpr int kK[10][4] = {
        {11, 10, 9, 4}, {10, 9, 8, 3}, {9, 7, 7, 2}, {8, 6, 6, 1}, {7, 6, 6, 1},
        {6, 6, 6, 1},   {5, 6, 6, 1},  {5, 5, 6, 1}, {5, 5, 5, 1}, {4, 5, 5, 1},
    };
    if (idade < 17 || idade > 31) return 0;
    // Example: age 27 falls in row 8 (26-28), and nivel 16 gives column 1, so the numerator is 5.
    const int linha = idade <= 22 ? idade - 17 : idade <= 24 ? 6 : idade == 25 ? 7 : idade <= 28 ? 8 : 9;
    const int coluna = nivel >= 18 ? 0 : nivel >= 15 ? 1 : nivel >= 11 ? 2 : 3;
    return kK[linha][coluna];
}

// Subtracted from each growth step, so stronger players grow more slowly; from forca 71 on, it
// cancels the 0.05 bonus for having played.
float freioforca(int forca) {
    if (forca >= 71) return 0.05f;
    if (forca >= 51) return 0.04f;
    if (forca >= 41) return 0.03f;
    if (forca >= 30) return 0.02f;
    return 0.0f;
}

// The retirement draw of a computer club's player of 36 or more.
bool aposenta(int idade, bool goleiro, int r) {
    // The first band whose upper age covers the player decides. An outfield player retires when r
    // reaches linha, a goalkeeper only when r exceeds goleiro. Example: at 39 with r 25, an
    // outfield player retires (25 ≥ 21) but a goalkeeper does not (25 ≤ 50).
    if (idade >= 49) return true;
    struct Faixa {
        int ate, linha, goleiro;
    };
    static constexpr Faixa kFaixas[] = {
        {36, 51, 70}, {38, 31, 60}, {40, 21, 50}, {42, 11, 25}, {44, 6, 20}, {46, 5, 5}, {48, 4, 1},
    };
    for (const Faixa& f : kFaixas)
        if (idade <= f.ate) return goleiro ? r > f.goleiro : r >= f.linha;
    return false;
}

int idadejuvenil() {
    const int r = random(100);
    // An r of 34 or less gives 20, up to 74 gives 19, up to 88 gives 18, and anything above gives
    // 17.
    return r <= 34 ? 20 : r <= 74 ? 19 : r <= 88 ? 18 : 17;
}

int forcajuvenil(const clube_& cl) {
    struct Sorteio {
        int base, faixa;
    };
    // Rows by f: 0-9, 10-29, 30-34, 35-39, 40-59, 60-79, 80-98, 99.
    static constexpr Sorteio kTabela[3][8] = {
        {{2, 5}, {2, 5}, {2, 5}, {4, 8}, {4, 8}, {4, 8}, {7, 5}, {10, 5}},           // human, or nivel below 18
        {{8, 2}, {8, 4}, {8, 4}, {8, 4}, {8, 4}, {8, 4}, {10, 5}, {10, 7}},          // nivel 18..19
        {{10, 2}, {10, 4}, {12, 4}, {12, 4}, {14, 4}, {15, 4}, {15, 5}, {20, 7}},    // nivel 20 or more
    };
    const int f = random(100);
    // Example: f = 50 lands in row 4, and a computer club of nivel 20 reads column 2, giving base
    // 14 plus random(4).
    const int linha = f <= 9 ? 0 : f <= 29 ? 1 : f <= 34 ? 2 : f <= 39 ? 3 : f <= 59 ? 4 : f <= 79 ? 5 : f <= 98 ? 6 : 7;
    const int coluna = cl.humano || cl.nivel < 18 ? 0 : cl.nivel <= 19 ? 1 : 2;
    const Sorteio s = kTabela[coluna][linha];
    return s.base + random(s.faixa);
}

int heranca(int forca) {
    static constexpr int kBonus[4][3] = {{30, 20, 10}, {20, 15, 10}, {10, 7, 5}, {5, 3, 2}};
    // Below strength 35 the retiree passes nothing on. Otherwise one of his row's three bonuses is
    // drawn; for example, strength 75 gives 20, 15 or 10.
    const int linha = forca >= 90 ? 0 : forca >= 70 ? 1 : forca >= 50 ? 2 : forca >= 35 ? 3 : -1;
    if (linha < 0) return 0;
    return kBonus[linha][random(3)];
}

void caracteristicas(jogador_& j, int posicao) {
    struct Par {
        int a, b;
    };
    static constexpr Par kGoleiro[] = {{0, 2}, {2, 3}, {3, 0}};
    static constexpr Par kLateral[] = {{6, 10}, {6, 13}, {10, 11}};
    static constexpr Par kZagueiro[] = {{7, 10}, {7, 12}, {7, 5}};
    static constexpr Par kMeio[] = {{7, 10}, {7, 11}, {4, 11}, {4, 9}};
    static constexpr Par kAtacante[] = {{9, 5}, {13, 9}, {8, 9}};
    const Par* pares[5] = {kGoleiro, kLateral, kZagueiro, kMeio, kAtacante};
    // Midfielders (position 3) have four pairs to draw from, the others three.
    const int n = posicao == 3 ? 4 : 3;
    const Par p = pares[posicao][random(n)];
    j.posicao = posicao;
    j.caract1 = p.a;
    j.caract2 = p.b;
}

// What a club does after losing a player to retirement or death.
void depoisdasaida(int clube, int jogador) {
    contaposicoes(clube);
    conta_disponiveis(clube);
    recalculafolha(clube);
    // The batedor is chosen again only when the leaving player held it.
    if (CL(clube).batedor == jogador) reescolhe_batedor(clube);
}

// The player leaves the world of clubs; his record stays (history).
void saidoclube(int jogador) {
    // Unlinks him from his club first (club -1); the record stays at its index.
    movimento::mudadeclube(jogador, -1);
    jogador_& j = J(jogador);
    j.avenda = 0;
    j.precovenda = 0;
    j.emprestimo = 0;
    j.escaladodia = 0;
    j.jogoudia = 0;
    // The daily and window steps no longer visit him to clear these.
    j.emcampo = 0;
    j.golsdia = 0;
    j.r136 = 0;
    j.transferidojanela = 0;
    j.contratadojanela = 0;
}

}  // namespace

// --- Recovery -----------------------------------------------------------------

void recuperarEnergia(int jogador) {
    Carreira& c = carreira();
    // Index 0 is never treated as a player.
    if (jogador <= 0 || jogador >= static_cast<int>(c.jogadores.size())) return;
    jogador_& j = c.jogadores[static_cast<size_t>(jogador)];
    const int a = j.idade;
    int ganho;
    if (j.escaladodia) {
        static constexpr int kLinha[5] = {10, 20, 30, 40, 50};
        static constexpr int kGoleiro[5] = {5, 10, 14, 18, 20};
        // A player used that day recovers less, and a goalkeeper less than an outfield player.
        // Example: at age 30 an outfield player gains 20 and a goalkeeper 10, while a rested
        // 30-year-old gains 40.
        const int faixa = a <= 26 ? 0 : a <= 33 ? 1 : a <= 45 ? 2 : a <= 55 ? 3 : a <= 170 ? 4 : -1;
        ganho = faixa < 0 ? 0 : (j.posicao != 0 ? kLinha[faixa] : kGoleiro[faixa]);
    } else {
        ganho = a <= 25 ? 55 : a <= 35 ? 40 : a <= 45 ? 30 : a <= 55 ? 20 : a <= 70 ? 10 : a <= 170 ? 5 : 0;
    }
    if (j.estrela) ganho += 3;
    j.energia += ganho;
    const bool computador = j.clube >= 0 && j.clube < static_cast<int>(c.clubes.size()) &&
                            !c.clubes[static_cast<size_t>(j.clube)].humano;
    // A computer club's player still under 30 is reset to 20 + random(20).
    if (computador && j.energia < 30) j.energia = 20 + random(20);
    if (j.energia > 100) j.energia = 100;
    // Negative energy becomes 5, not 1.
    if (j.energia < 0) j.energia = 5;
    // The range the engine relies on: never 0.
    if (j.energia < 1) j.energia = 1;
    // The development step after the last whistle of the day still needs to
    // know he played; escaladodia itself is gone by then.
    j.jogoudia = j.escaladodia ? 1 : 0;
    j.escaladodia = 0;
}

// --- Growth and decline ----------------------------------------------------------

bool podeEvoluir(int jogador) {
    if (!jogadorvalido(jogador)) return false;
    const jogador_& j = J(jogador);
    if (!clubevalido(j.clube)) return true;
    static constexpr int kTeto[6] = {0, 0, 80, 60, 40, 30};  // by division; 0: none
    const int d = CL(j.clube).divisao;
    if (d < 2 || d > 5) return true;
    // In divisions 2 to 5, growth stops once forca passes the division's ceiling; for example, 61
    // in division 3 stops. Division 1, other divisions and clubless players have no ceiling.
    return j.forca <= kTeto[d];
}

void evoluirJogador(int jogador) {
    if (!jogadorvalido(jogador) || !clubevalido(J(jogador).clube)) return;
    jogador_& j = J(jogador);
    const clube_& cl = CL(j.clube);
    // Example: age 20 at a computer club of nivel 18, with no state championships and a formato
    // other than 4: 8/35 ≈ 0.229. Adding 0.05 for playing and 0.01 for humor 3, then subtracting
    // 0.04 for forca 55, gives about 0.249.
    float e = static_cast<float>(termoidade(j.idade, cl.nivel)) / divisorcrescimento(cl);
    if (j.jogoudia) e += 0.05f;
    if (j.humor == 3) e += 0.01f;
    e -= freioforca(j.forca);
    // Growth never reaches zero or below: a non-positive (or NaN) e becomes 0.01.
    if (!(e > 0.0f)) e = 0.01f;
    j.evolucao += e;
    // At most one point is gained per call, and the remainder stays in evolucao. While the ceiling
    // blocks growth, evolucao keeps accumulating.
    if (j.evolucao >= 1.0f && j.forca < 100 && podeEvoluir(jogador)) {
        j.forca += 1;
        j.evolucao -= 1.0f;
    }
    if (j.forca < 1) j.forca = 1;
}

void declinarJogador(int jogador) {
    if (!jogadorvalido(jogador) || !clubevalido(J(jogador).clube)) return;
    jogador_& j = J(jogador);
    const int d = CL(j.clube).divisao;
    // Weak players in the top three divisions are spared decline: forca 30 or less in division 1,
    // 20 in division 2, 10 in division 3.
    if ((d == 1 && j.forca <= 30) || (d == 2 && j.forca <= 20) || (d == 3 && j.forca <= 10)) return;
    const float m = j.forca >= 71 ? 1.5f : j.forca >= 51 ? 1.2f : 0.8f;
    // Example: age 34 with forca 60 gives (34-31)·1.2 = 3.6, which adds 3.6/30 = 0.12 with formato
    // 4 and no state championships. Age 32 with forca 40 gives 0.8, below 1, so there is no
    // decline.
    const float x = static_cast<float>(j.idade - 31) * m;
    if (x < 1.0f) return;
    const estado_& e = C().estado;
    const float divisor = e.formato == 4 ? (e.estadual ? 50.0f : 30.0f) : (e.estadual ? 70.0f : 60.0f);
    j.evolucao += x / divisor;
    if (j.evolucao >= 1.0f && j.forca > 1) {
        j.forca -= 1;
        j.evolucao -= 1.0f;
    }
    if (j.forca < 1) j.forca = 1;
}

void evolucaoJogadores(int tipo) {
    // Only league and state-championship days develop players. On league days, clubs with divisao
    // 0 or less are also left out.
    if (tipo != kLiga && tipo != kEstadual) return;
    for (const int32_t i : jogadoresativos()) {
        const jogador_& j = J(i);
        if (!clubededesenvolvimento(j.clube)) continue;
        if (tipo == kLiga && CL(j.clube).divisao <= 0) continue;
        // Age 32 is the split: younger players grow, and the rest decline.
        if (j.idade < 32) evoluirJogador(i);
        else declinarJogador(i);
    }
}

void ajustarLimites() {
    Carreira& c = C();
    const int nclubes = static_cast<int>(c.clubes.size());
    for (const int32_t i : jogadoresativos()) {
        jogador_& j = c.jogadores[static_cast<size_t>(i)];
        if (j.clube < 0 || j.clube >= nclubes) continue;
        j.aguardajogo = 0;
        j.jogoudia = 0;
        // Clamps forca to 1..100 and idade to 16..70.
        j.forca = j.forca > 100 ? 100 : j.forca <= 0 ? 1 : j.forca;
        j.idade = std::clamp(j.idade, 16, 70);
    }
}

// --- Season end -------------------------------------------------------------------

void renovarJogadores() {
    Carreira& c = C();
    const int nclubes = static_cast<int>(c.clubes.size());
    for (const int32_t i : jogadoresativos()) {
        jogador_& j = c.jogadores[static_cast<size_t>(i)];
        if (j.clube < 0 || j.clube >= nclubes) continue;
        // Resets cards and suspensions in slots 1..9 only; slot 0 is left as it is.
        for (int t = 1; t <= 9; ++t) {
            j.cartoes[t] = 0;
            j.suspensao[t] = 0;
        }
        j.energia = 100;
        // The value is recomputed from the reset state before reajustesalarios runs.
        j.passe = din(calcularPasse(i));
    }
    reajustesalarios();
}

void envelhecerJogadores() {
    // A copy: retirements change the list, and the youth players they append
    // are not in it and wait a season.
    const std::span<const int32_t> agora = jogadoresativos();
    const std::vector<int32_t> vez(agora.begin(), agora.end());
    for (const int32_t i : vez) {
        jogador_& j = J(i);
        if (!clubevalido(j.clube)) continue;
        j.idade += 1;
        const bool humano = CL(j.clube).humano != 0;
        if (!humano) {
            // Computer clubs withdraw sale listings and clear any emprestimo other than 2, which
            // is kept.
            if (j.avenda) retirarDaLista(i);
            if (j.emprestimo != 2) j.emprestimo = 0;
        }
        // Human clubs' players, players under 36 and those with emprestimo 2 never retire here.
        if (humano || j.idade < 36 || j.emprestimo == 2) continue;
        if (!aposenta(j.idade, j.posicao == 0, random(100))) continue;
        aposentarJogador(i);
    }
}

// --- Retirement -----------------------------------------------------------------

std::string podeAposentar(int jogador) {
    // Returns an empty string when retirement is allowed; otherwise, the message to show.
    if (!jogadorvalido(jogador) || !clubevalido(J(jogador).clube) || !CL(J(jogador).clube).humano)
        return "Escolha um jogador do seu time.";
    const jogador_& j = J(jogador);
    if (j.emprestimo == 2) return kMsgJogadorEmprestado;
    if (j.idade < 32) return "Só jogadores com 32 anos ou mais podem se aposentar.";
    return "";
}

int aposentarJogador(int jogador, std::string_view nome, int posicao) {
    Carreira& c = C();
    if (!jogadorvalido(jogador) || !clubevalido(J(jogador).clube)) return -1;
    // A loan is the owner's and the borrower's business: he stays as he is.
    if (J(jogador).emprestimo == 2) return -1;
    const int clube = J(jogador).clube;
    // A copy of the old record, taken before saidoclube clears its fields, seeds the new player.
    const jogador_ velho = J(jogador);

    // A club of the played countries may see him again on the bench.
    if (clube < c.estado.nclubes) {
        static constexpr int kChance[6] = {120, 25, 50, 60, 70, 80};
        const int d = CL(clube).divisao;
        // q is the range of the draw: a star uses 3, others use their division's entry, and
        // divisions outside 0..5 use the first entry.
        const int q = velho.estrela ? 3 : kChance[d >= 0 && d <= 5 ? d : 0];
        if (random(q) == 1) novoTecnico(clube, velho.nome.view());
    }

    saidoclube(jogador);

    // The youth player starts from the retiree's record, keeping the name unless one is given and
    // the position and characteristics unless a position is given, and every career mark is then
    // reset below.
    jogador_ novo = velho;
    if (!nome.empty()) novo.nome.set(nome);
    novo.idade = idadejuvenil();
    // Example: a club of nivel 20 drawing 14+2, plus a retiree of 75 drawing 15, gives 31.
    novo.forca = forcajuvenil(CL(clube)) + heranca(velho.forca);
    novo.estrela = 0;
    // A star's successor becomes a star on random(2) == 1, anyone else's on random(70) == 1, and a
    // star gains 10 + random(10) more strength.
    if (velho.estrela ? random(2) == 1 : random(70) == 1) {
        novo.estrela = 1;
        novo.forca += 10 + random(10);
    }
    if (posicao >= 0 && posicao <= 4) caracteristicas(novo, posicao);
    novo.funcao = derivafuncao(novo);

    // A new man: nothing of the old one's market, loan, match or career marks.
    novo.clube = clube;
    novo.titular = 0;
    novo.avenda = 0;
    novo.precovenda = 0;
    novo.emprestimo = 0;
    novo.r84 = 0;
    novo.r245 = 0;
    novo.r240 = 0;
    novo.transferidojanela = 0;
    novo.contratadojanela = 0;
    novo.aguardajogo = 0;
    novo.escaladodia = 0;
    novo.jogoudia = 0;
    novo.emcampo = 0;
    novo.lesaoate = c.hoje;
    novo.energia = 100;
    novo.humor = 3;
    // The contract ends 28 past hoje.
    novo.fimcontrato = c.hoje + 28;
    novo.avisocontrato = 0;
    novo.evolucao = 0;
    novo.gols = 0;
    novo.golsdia = 0;
    novo.totalcartoes = 0;
    novo.totaljogos = 0;
    novo.jogossemjogar = 0;
    novo.insatisfeito = 0;
    novo.promessa = 0;
    novo.contagemhumor = 0;
    for (int t = 0; t <= 10; ++t) {
        novo.cartoes[t] = 0;
        novo.suspensao[t] = 0;
    }
    // Appended at a new index, while the retiree's index keeps the old record.
    const int p = acrescentajogador(novo);
    // Value and wage of the man he is, position included.
    J(p).passe = din(calcularPasse(p));
    J(p).salario = din(salarioPedido(p));

    // Runs after the new player is added, so the recounts and the wage bill include him.
    depoisdasaida(clube, jogador);
    return p;
}

int falecimentoJogador() {
    Carreira& c = C();
    // Only on league days, and only for the human club in clubeatual.
    if (c.estado.tipodia != kLiga) return -1;
    const int clube = c.estado.clubeatual;
    if (!clubevalido(clube) || !CL(clube).humano) return -1;
    int morto = -1;
    for (const int32_t p : elenco(clube)) {
        const jogador_& j = J(p);
        // A borrowed player goes back to his owner as he left.
        if (j.emprestimo == 2 || j.idade <= 52) continue;
        // The first squad member over 52 who is not on loan and either draws random(3) == 1 or is
        // over 60 dies; at most one player per call.
        if (random(3) == 1 || j.idade > 60) {
            morto = p;
            break;
        }
    }
    if (morto < 0) return -1;
    saidoclube(morto);
    depoisdasaida(clube, morto);
    // The club loses 5 on its league kPontos counter.
    somacontador(CL(clube), kPontos, kLiga, -5);
    decisoes().falecimento(morto);
    return morto;
}

}  // namespace q12
