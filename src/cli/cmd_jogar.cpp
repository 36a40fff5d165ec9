// "jogar": a new career played headless, every human deciding as the computer
// would, up to the season's end or a number of match days.
#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <map>
#include <memory>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "career/ciclo.h"
#include "career/criacao.h"
#include "career/verificacao.h"
#include "club/financas.h"
#include "club/leilao.h"
#include "club/mercadocpu.h"
#include "club/tecnicos.h"
#include "cli/cmd_novo.h"
#include "cli/comandos.h"
#include "cli/tabelas_texto.h"
#include "competitions/classificacao.h"
#include "competitions/continentais.h"
#include "competitions/copa.h"
#include "competitions/estaduais.h"
#include "career/fimtemporada.h"
#include "competitions/registro.h"
#include "competitions/selecoes.h"
#include "data/caixa.h"
#include "data/datas.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/pastas.h"
#include "data/texto.h"
#include "match/decisoes.h"
#include "career/diadejogo.h"
#include "match/estatisticas.h"
#include "match/sumulas.h"
#include "saves/salvos.h"

namespace q12::cli {

namespace {

// Totals of one headless run, filled by jogatemporada and read by the text report, the JSON report
// and the season-end report.
struct Resumo {
    // Match days played, counted after each jogaumdia, so the run stops as soon as this reaches
    // maxdias.
    int dias = 0;
    // Sum of estadodia().jogosdodia over the days played.
    long jogos = 0;
    // True when the day type was kNada or posdia announced the season-end screen.
    bool fim = false;
    double cpu = 0;  // seconds of the game's own steps, checks left out
    long diarias = 0;  // computer daily trades
};

// Process CPU time in seconds from the POSIX per-process clock; it is only used as differences
// around the game's own steps.
double cpuagora() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // Seconds plus nanoseconds scaled by 1e-9, so 2 s and 500000000 ns give 2.5.
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One calendar day as the screens would run it, with automatic decisions.
void jogaumdia(bool hub) {
    // With the hub, each human turn from abrehub on gets its second batch, until proximoturno
    // returns a turn with no human (humano below 0).
    if (hub)
        for (Turno t = abrehub(); t.humano >= 0; t = proximoturno()) segundolotehub(t.lote);
    // The match day is prepared only after the hub turns, then the whole day is played.
    preparadiadejogo();
    joga_dia_inteiro(nullptr);
}

// With `trocas`, the market steps after each day are checked: every paid
// move there only hands money from buyer to seller.
Resumo jogatemporada(long maxdias, PrimeiraTela primeira, std::vector<std::string>* trocas = nullptr) {
    Resumo r;
    // Daily-trade count at the start, so diarias reports only this run's trades.
    const long diarias0 = contagemmercado().diarias;
    bool hub = primeira == PrimeiraTela::hub;
    // A negative maxdias plays until the season ends; 0 plays no day at all, so fim stays false.
    while (maxdias < 0 || r.dias < maxdias) {
        // A day type of kNada means no day is left to play, and counts as the season's end.
        if (carreira().estado.tipodia == kNada) {
            r.fim = true;
            break;
        }
        // Only jogaumdia and the post-day steps are timed; building the market snapshot and
        // running the checks fall outside.
        double t0 = cpuagora();
        jogaumdia(hub);
        ++r.dias;
        r.jogos += estadodia().jogosdodia;
        r.cpu += cpuagora() - t0;
        // The market snapshot is taken before posdia, which runs that day's market steps, and only
        // when checks were asked for.
        const RetratoMercado antes = trocas ? retratomercado() : RetratoMercado{};
        t0 = cpuagora();
        const PosDia p = posdia();
        // A state-championship final screen needs continuacampeoes before the run goes on.
        if (p.tela == TelaSeguinte::finalestadual) continuacampeoes();
        // Auctions run when the auction screen is either the next one or the one after it.
        if (p.tela == TelaSeguinte::leilao || p.depois == TelaSeguinte::leilao) leiloescomputador(p.leiloes, fatormercado());
        r.cpu += cpuagora() - t0;
        // Each finding is tagged with the current day so the season report can place it.
        if (trocas)
            for (const std::string& f : verificatrocas(antes))
                trocas->push_back("mercado do dia " + std::to_string(carreira().estado.diaatual) + ": " + f);
        // The season-end screen stops the loop; the turn itself is left to encerratemporada.
        if (p.tela == TelaSeguinte::fimtemporada) {
            r.fim = true;
            break;
        }
        // The next day opens the hub unless posdia goes straight on to another match day.
        hub = p.depois != TelaSeguinte::diadejogo;
    }
    // Trades made during this run only, as the difference from the starting count.
    r.diarias = contagemmercado().diarias - diarias0;
    return r;
}

std::string json(const std::string& s) {
    std::string o = "\"";
    for (unsigned char ch : s) {
        if (ch == '"' || ch == '\\') {
            o += '\\';
            o += static_cast<char>(ch);
        } else if (ch < 0x20) {
            char b[8];
            std::snprintf(b, sizeof b, "\\u%04x", ch);
            o += b;
        } else {
            o += static_cast<char>(ch);
        }
    }
    return o + "\"";
}

// Neither name helper checks its index; callers pass indexes taken from the career's own records.
std::string nomeclube(int c) { return utf8(carreira().clubes[static_cast<size_t>(c)].nome.str()); }
std::string nomejogador(int j) { return utf8(carreira().jogadores[static_cast<size_t>(j)].nome.str()); }

// --- The inbox (--caixa) ---------------------------------------------------------

// First message not printed yet; -1 without --caixa.
long desdecaixa = -1;

// The messages from `desde` on, by receiving club (a dismissed manager's,
// club -1, first), each club's in order of creation.
std::map<int, std::vector<size_t>> caixasnovas() {
    std::map<int, std::vector<size_t>> r;
    const auto& ms = carreira().mensagens;
    // The clamp lets a negative desdecaixa read from the first message; std::map keeps the clubs
    // in ascending order.
    for (size_t i = static_cast<size_t>(std::max(0L, desdecaixa)); i < ms.size(); ++i) r[ms[i].clube].push_back(i);
    return r;
}

// A club number outside the career, such as -1, is the inbox of a dismissed manager.
std::string nomecaixa(int clube) {
    return clube >= 0 && static_cast<size_t>(clube) < carreira().clubes.size() ? nomeclube(clube) : "(técnico demitido)";
}

// Groups the unseen messages by club, with one header carrying the count and one line per message,
// then moves desdecaixa past the last message so a later call prints only newer ones.
std::string textocaixa() {
    std::string s;
    const auto& ms = carreira().mensagens;
    for (const auto& [clube, v] : caixasnovas()) {
        s += "Caixa de emails - " + nomecaixa(clube) + ": " + quantidade(static_cast<long long>(v.size()), "mensagem", "mensagens") + "\n";
        for (const size_t i : v)
            s += "  " + textodata(ms[i].data) + " | " + remetentemensagem(ms[i]) + " | " + assuntomensagem(ms[i]) + " | " +
                 corpomensagem(ms[i]) + "\n";
    }
    // Moving the mark here means a message printed once is never printed again in this process.
    desdecaixa = static_cast<long>(ms.size());
    return s;
}

// Same grouping as textocaixa, as a JSON array; an out-of-range club becomes null and texto
// carries the message's numeric text field.
std::string jsoncaixa() {
    std::string s = "[";
    const auto& ms = carreira().mensagens;
    bool primeiro = true;
    for (const auto& [clube, v] : caixasnovas()) {
        s += std::string(primeiro ? "" : ", ") + "{\"clube\": " +
             (clube >= 0 && static_cast<size_t>(clube) < carreira().clubes.size() ? json(nomeclube(clube)) : std::string("null")) +
             ", \"mensagens\": [";
        primeiro = false;
        for (size_t k = 0; k < v.size(); ++k) {
            const mensagem_& m = ms[v[k]];
            s += std::string(k ? ", " : "") + "{\"data\": " + json(textodata(m.data)) + ", \"remetente\": " +
                 json(remetentemensagem(m)) + ", \"assunto\": " + json(assuntomensagem(m)) + ", \"corpo\": " +
                 json(corpomensagem(m)) + ", \"texto\": " + std::to_string(m.texto) + "}";
        }
        s += "]}";
    }
    // This advances the same mark as textocaixa, so whichever printer runs first consumes the
    // messages.
    desdecaixa = static_cast<long>(ms.size());
    return s + "]";
}

// The league competition of a country's first division.
int competicaoprincipal(const pais_& p) { return achacompeticao(kLiga, p.pais, 1); }

// Negative slots among the first vagasdivisao() entries are empty and left out; the rest are
// sorted by the league rules.
std::vector<timesort_> tabeladivisao(const pais_& p, int dv) {
    std::vector<int32_t> lista;
    for (int k = 0; k < vagasdivisao(); ++k)
        if (p.divisoes[dv][k] >= 0) lista.push_back(p.divisoes[dv][k]);
    return ordenatabela(lista, kLiga);
}

// Counts the fixtures of the whole career table that have jogado set, across all competitions.
long resultados() {
    long n = 0;
    for (const jogo_& j : carreira().tabela) n += j.jogado;
    return n;
}

// --- National cups: each country's bracket with its champion ---------------

bool clubevalido(int c) { return c >= 0 && c < static_cast<int>(carreira().clubes.size()); }
// Club name, or "-" for an index outside the career.
std::string nomeoupadrao(int c) { return clubevalido(c) ? nomeclube(c) : "-"; }

// Nothing is printed when the career has no national cup.
void imprimecopas() {
    const Carreira& c = carreira();
    if (!c.estado.copa) return;
    for (size_t i = 0; i < c.paises.size(); ++i) {
        const int ip = static_cast<int>(i);
        std::printf("\n%s\n", nomecompeticao(achacompeticao(kCopa, c.paises[i].pais)).c_str());
        int rodada = 0;
        for (const PosicaoCopa& p : chaveamentocopa(ip)) {
            // Bracket positions whose perna1 is negative are skipped entirely.
            if (p.perna1 < 0) continue;
            // A round header is printed whenever the round number changes; rodada starts at 0, so
            // the first listed round always gets one.
            if (p.rodada != rodada) std::printf("  %s\n", nomefasecopa(rodada = p.rodada));
            // Positions with neither club set still count for the round header but print no tie.
            if (p.clube1 < 0 && p.clube2 < 0) continue;
            std::printf("    %s x %s  %s\n", nomeoupadrao(p.clube1).c_str(), nomeoupadrao(p.clube2).c_str(),
                        p.resultado.c_str());
        }
        // The champion line appears only once campeaocopa returns a club.
        const int campeao = campeaocopa(ip);
        if (campeao >= 0) std::printf("  Campeão: %s\n", nomeclube(campeao).c_str());
    }
}

// Empty without a national cup, so the caller adds no "copas" member; otherwise the text opens
// with a comma because it follows the countries array.
std::string jsoncopas() {
    const Carreira& c = carreira();
    if (!c.estado.copa) return "";
    std::string s = ",\n  \"copas\": [";
    for (size_t i = 0; i < c.paises.size(); ++i) {
        const int ip = static_cast<int>(i);
        const int campeao = campeaocopa(ip);
        s += i ? ",\n" : "\n";
        s += "    {\"nome\": " + json(nomecompeticao(achacompeticao(kCopa, c.paises[i].pais))) +
             ", \"campeao\": " + (campeao >= 0 ? json(nomeclube(campeao)) : std::string("null")) + ", \"confrontos\": [";
        bool primeiro = true;
        const auto chave = chaveamentocopa(ip);
        for (size_t k = 0; k < chave.size(); ++k) {
            const PosicaoCopa& p = chave[k];
            if (p.perna1 < 0) continue;
            s += primeiro ? "\n      " : ",\n      ";
            primeiro = false;
            auto clube = [](int x) { return clubevalido(x) ? json(nomeclube(x)) : std::string("null"); };
            // posicao is the 1-based index in the whole bracket, skipped positions included, so
            // numbers can jump.
            s += "{\"posicao\": " + std::to_string(k + 1) + ", \"fase\": " + json(nomefasecopa(p.rodada)) +
                 ", \"mandante\": " + clube(p.clube1) + ", \"visitante\": " + clube(p.clube2) +
                 ", \"resultado\": " + json(p.resultado) + "}";
        }
        s += "]}";
    }
    return s + "\n  ]";
}

// State championships: champion, runner-up and group 1's top scorer.
std::string nomeestadual(int s) { return nomecompeticao(achacompeticao(kEstadual, kBrasil, 0, s, 1)); }
std::string nomeclubeou(int c) { return c >= 0 && c < static_cast<int>(carreira().clubes.size()) ? nomeclube(c) : "-"; }

// Prints nothing when there are no state champions yet.
void imprimeestaduais() {
    const auto campeoes = campeoesestaduais();
    if (campeoes.empty()) return;
    std::printf("\n%s\n", kTituloCampeoesEstaduais);
    for (const CampeaoEstadual& x : campeoes) {
        std::printf("  %s: %s", nomeestadual(x.estado).c_str(), nomeclube(x.campeao).c_str());
        // A negative vice means none is set.
        if (x.vice >= 0) std::printf(" - vice: %s", nomeclube(x.vice).c_str());
        // A top-scorer index of 0 or less means there is no scorer to show.
        if (x.artilheiro.jogador > 0)
            std::printf(" - artilheiro: %s (%s), %s", nomejogador(x.artilheiro.jogador).c_str(),
                        nomeclubeou(x.artilheiro.clube).c_str(), quantidade(x.artilheiro.gols, "gol", "gols").c_str());
        std::printf("\n");
    }
}

// The member always appears, as [] when there are no champions, and ends with a comma and newline
// for the member after it.
std::string jsonestaduais() {
    std::string s = "  \"estaduais\": [";
    const auto campeoes = campeoesestaduais();
    for (size_t k = 0; k < campeoes.size(); ++k) {
        const CampeaoEstadual& x = campeoes[k];
        s += k ? ",\n    " : "\n    ";
        s += "{\"estado\": " + json(std::string(nomeestado(x.estado))) + ", \"nome\": " + json(nomeestadual(x.estado)) +
             ", \"campeao\": " + json(nomeclube(x.campeao)) +
             ", \"vice\": " + (x.vice >= 0 ? json(nomeclube(x.vice)) : std::string("null")) + ", \"artilheiro\": ";
        // The same rule as the text view: a scorer index of 0 or less writes null.
        if (x.artilheiro.jogador > 0)
            s += "{\"jogador\": " + json(nomejogador(x.artilheiro.jogador)) + ", \"clube\": " +
                 json(nomeclubeou(x.artilheiro.clube)) + ", \"gols\": " + std::to_string(x.artilheiro.gols) + "}";
        else
            s += "null";
        s += "}";
    }
    return s + (campeoes.empty() ? "],\n" : "\n  ],\n");
}

// Per-country tables with the top five scorers of each first-division league; league champions,
// read as the top of each sorted table, appear only once the season has ended.
void imprimetexto(const Resumo& r) {
    const Carreira& c = carreira();
    std::printf("Dias de jogo: %d - partidas: %ld%s\n", r.dias, r.jogos, r.fim ? " - Fim da temporada" : "");
    for (size_t i = 0; i < c.paises.size(); ++i) {
        std::printf("\n%s\n", tabelaspaistexto(static_cast<int>(i)).c_str());
        const pais_& p = c.paises[i];
        const int comp = competicaoprincipal(p);
        const auto art = ranking(c.artilharia, comp, 5);
        // A country with no scorers yet skips the scorer list but still prints its tables.
        if (art.empty()) continue;
        std::printf("Artilheiros - %s\n", nomecompeticao(comp).c_str());
        for (const auto& a : art)
            std::printf("  %-3d %s (%s)\n", a.total, nomejogador(a.jogador).c_str(), nomeclube(a.clube).c_str());
    }
    imprimeestaduais();
    if (r.fim) {
        std::printf("\nCampeões:\n");
        for (const pais_& p : c.paises)
            for (int dv = 0; dv < p.ndivisoes; ++dv) {
                const auto t = tabeladivisao(p, dv);
                // An empty division, or one whose top entry has no club, has no champion line.
                if (!t.empty() && t[0].clube >= 0)
                    std::printf("  %s: %s\n", nomecompeticao(achacompeticao(kLiga, p.pais, dv + 1)).c_str(),
                                nomeclube(t[0].clube).c_str());
            }
    }
    imprimecopas();
}

// --- Money: each played club's cash and ledger lines -------------------------------

// Ledger keys for --json, in the ledger's own order.
const char* const kChavesEntradas[] = {"ingressos", "vendajogadores", "premios", "emprestimobanco", "patrocinio"};
const char* const kChavesSaidas[] = {"comprajogadores", "estadio", "salarios", "juros", "multarescisao", "diversos"};

// The played clubs, and the extra clubs whose money moved (they trade with
// the played ones, so sales and purchases only add up with them).
std::vector<int> clubescomfinancas() {
    const Carreira& c = carreira();
    std::vector<int> v;
    // The index stays below both the club list and the finance list.
    for (int i = 0; i < static_cast<int>(std::min(c.clubes.size(), c.financas.size())); ++i) {
        // Clubs from nclubes on are not played; they are listed only when their ledger shows money
        // in, money out or a manager settlement.
        if (i >= c.estado.nclubes) {
            const Livro l = livrocaixa(i);
            if (l.totalentradas == 0 && l.totalsaidas == 0 && l.acerto == 0) continue;
        }
        v.push_back(i);
    }
    return v;
}

// One row per club from clubescomfinancas with cash, totals and balance, followed by the ledger
// lines that are not zero.
void imprimefinancas() {
    std::printf("\nFinanças dos clubes:\n");
    std::printf("  %s %15s %13s %13s %13s\n", alinha("Clube", 25).c_str(), "Caixa", "Entradas", "Saídas", "Saldo");
    for (const int i : clubescomfinancas()) {
        const Livro l = livrocaixa(i);
        std::printf("  %s %15s %13s %13s %13s\n", alinha(nomeclube(i), 25).c_str(), textocifrao(l.caixa).c_str(),
                    textocifrao(l.totalentradas).c_str(), textocifrao(l.totalsaidas).c_str(),
                    textocifrao(l.saldo).c_str());
        // The lines that moved, entries first.
        std::string linhas;
        for (const auto* lista : {&l.entradas, &l.saidas})
            for (const LinhaLivro& x : *lista)
                if (x.valor != 0) linhas += std::string(linhas.empty() ? "" : ", ") + x.rotulo + " " + textocifrao(x.valor);
        // The manager settlement is listed after the ledger lines.
        if (l.acerto != 0)
            linhas += std::string(linhas.empty() ? "" : ", ") + "Acerto na contratação " + textocifrao(l.acerto);
        if (!linhas.empty()) std::printf("      %s\n", linhas.c_str());
    }
}

// Money as raw integers under fixed keys, for each club that clubescomfinancas lists.
std::string jsonfinancas() {
    const Carreira& c = carreira();
    std::string s = "  \"financas\": [";
    bool primeiro = true;
    for (const int i : clubescomfinancas()) {
        const Livro l = livrocaixa(i);
        s += primeiro ? "\n    " : ",\n    ";
        primeiro = false;
        // jogado separates played clubs (index below nclubes) from the extra ones.
        s += "{\"clube\": " + json(nomeclube(i)) + ", \"jogado\": " + (i < c.estado.nclubes ? "true" : "false") +
             ", \"caixa\": " + std::to_string(l.caixa);
        // Each ledger line becomes a member named by kChavesEntradas or kChavesSaidas at the same
        // position, so the ledger must not have more lines than these lists have keys.
        for (size_t k = 0; k < l.entradas.size(); ++k)
            s += std::string(", \"") + kChavesEntradas[k] + "\": " + std::to_string(l.entradas[k].valor);
        for (size_t k = 0; k < l.saidas.size(); ++k)
            s += std::string(", \"") + kChavesSaidas[k] + "\": " + std::to_string(l.saidas[k].valor);
        s += ", \"acertotecnico\": " + std::to_string(l.acerto);
        s += ", \"salariosemanal\": " + std::to_string(l.salariosemanal) + ", \"saldo\": " + std::to_string(l.saldo) +
             ", \"humano\": " + (c.clubes[static_cast<size_t>(i)].humano ? "true" : "false") + "}";
    }
    // Ends with a comma and newline for the next member.
    return s + "\n  ],\n";
}

// A division's team of the round of the last league day and its "Bola de
// Ouro" top ten.
std::string jsonpremios(int competicao) {
    const Carreira& c = carreira();
    std::string s = ",\n       \"timedarodada\": ";
    // null when the competition has no team of the round yet.
    const timedasemana_* t = ultimotimedasemana(competicao);
    if (!t) {
        s += "null";
    } else {
        s += "{\"rodada\": " + std::to_string(t->rodada) + ", \"jogadores\": [";
        // Always eleven slots; a player index of 0 or less writes null in its place.
        for (int k = 0; k < 11; ++k) {
            s += k ? ", " : "";
            const int p = t->escolhidos[k], cl = t->clubesescolhidos[k];
            if (p <= 0) {
                s += "null";
                continue;
            }
            // A club index outside the career writes null for the club but keeps the player.
            s += "{\"jogador\": " + json(nomejogador(p)) + ", \"clube\": " +
                 (cl >= 0 && static_cast<size_t>(cl) < c.clubes.size() ? json(nomeclube(cl)) : std::string("null")) + "}";
        }
        s += "]}";
    }
    s += ",\n       \"boladeouro\": [";
    const auto melhores = melhoresdogrupo(melhoresjogadores(competicao, c.estado.rodadaliga), -1, 10);
    for (size_t k = 0; k < melhores.size(); ++k) {
        const media_& m = melhores[k];
        char media[32];
        // The average is soma divided by partidas, written with two decimals.
        std::snprintf(media, sizeof media, "%.2f", static_cast<double>(m.soma / m.partidas));
        s += k ? ",\n         " : "\n         ";
        s += "{\"jogador\": " + json(nomejogador(m.jogador)) + ", \"clube\": " + json(nomeclube(m.clube)) +
             ", \"media\": " + media + ", \"jogos\": " + std::to_string(static_cast<int>(m.partidas)) + "}";
    }
    return s + "]";
}

// The moves recorded from index `desde` on, oldest first (loans at 0), one
// per line after `quebra`.
std::string jsontransferencias(size_t desde, const char* quebra) {
    const Carreira& c = carreira();
    std::string s = "[";
    for (size_t i = desde; i < c.ultimastransferencias.size(); ++i) {
        const transferencia_& t = c.ultimastransferencias[i];
        auto clube = [](int k) { return k >= 0 ? json(nomeclube(k)) : std::string("null"); };
        // The first item is preceded only by quebra, later ones by a comma and quebra.
        s += i > desde ? std::string(",") + quebra : std::string(quebra);
        s += "{\"jogador\": " + json(nomejogador(t.jogador)) + ", \"data\": " + json(textodata(t.data)) +
             ", \"de\": " + clube(t.de) + ", \"para\": " + clube(t.para) + ", \"valor\": " + std::to_string(t.valor) + "}";
    }
    // With a separator that starts with a line break the bracket closes on its own indented line;
    // with a space the list stays inline.
    return s + (quebra[0] == '\n' ? "\n  ]" : "]");
}

// Builds the whole report as one string and writes it to stdout in one call.
void imprimejson(const Resumo& r) {
    const Carreira& c = carreira();
    std::string s = "{\n";
    // Season index shown as a year: index 0 is 2011.
    s += "  \"temporada\": " + std::to_string(2011 + c.estado.temporada) + ",\n";
    s += "  \"dias\": " + std::to_string(r.dias) + ",\n";
    s += "  \"partidas\": " + std::to_string(r.jogos) + ",\n";
    // resultados counts played fixtures across the career, while partidas counts only this run's
    // matches.
    s += "  \"resultados\": " + std::to_string(resultados()) + ",\n";
    s += std::string("  \"fim\": ") + (r.fim ? "true" : "false") + ",\n";
    s += "  \"rodadaliga\": " + std::to_string(c.estado.rodadaliga) + ",\n";
    s += "  \"turnoliga\": " + std::to_string(c.estado.turnoliga) + ",\n";
    // jsonestaduais and jsonfinancas each end with a comma and newline, so no separator is added
    // before "paises".
    s += jsonestaduais();
    s += jsonfinancas();
    s += "  \"paises\": [";
    for (size_t i = 0; i < c.paises.size(); ++i) {
        const pais_& p = c.paises[i];
        s += i ? ",\n" : "\n";
        s += "    {\"pais\": " + json(std::string(nomepais(p.pais))) + ", \"divisoes\": [";
        for (int dv = 0; dv < p.ndivisoes; ++dv) {
            const auto t = tabeladivisao(p, dv);
            s += dv ? ",\n" : "\n";
            s += "      {\"nome\": " + json(nomecompeticao(achacompeticao(kLiga, p.pais, dv + 1))) + ", ";
            s += "\"campeao\": " + (t.empty() || t[0].clube < 0 ? std::string("null") : json(nomeclube(t[0].clube)));
            s += ", \"tabela\": [";
            for (size_t k = 0; k < t.size(); ++k) {
                const timesort_& x = t[k];
                // Slots without a club are not written.
                if (x.clube < 0) continue;
                s += k ? ",\n        " : "\n        ";
                s += "{\"clube\": " + json(nomeclube(x.clube)) + ", \"pontos\": " + std::to_string(x.pontos) +
                     ", \"jogos\": " + std::to_string(x.jogos) + ", \"vitorias\": " + std::to_string(x.vitorias) +
                     ", \"empates\": " + std::to_string(x.empates) + ", \"derrotas\": " + std::to_string(x.derrotas) +
                     ", \"golspro\": " + std::to_string(x.golspro) + ", \"golscontra\": " + std::to_string(x.golscontra) + "}";
            }
            // The division's team of the round and Bola de Ouro list follow its table inside the
            // same object.
            s += "]" + jsonpremios(achacompeticao(kLiga, p.pais, dv + 1)) + "}";
        }
        s += "],\n     \"artilheiros\": [";
        // Top ten scorers of each country's first-division league.
        const auto art = ranking(c.artilharia, competicaoprincipal(p), 10);
        for (size_t k = 0; k < art.size(); ++k) {
            s += k ? ", " : "";
            s += "{\"jogador\": " + json(nomejogador(art[k].jogador)) + ", \"clube\": " + json(nomeclube(art[k].clube)) +
                 ", \"gols\": " + std::to_string(art[k].total) + "}";
        }
        s += "]}";
    }
    // jsoncopas supplies its own leading comma, or nothing at all.
    s += "\n  ]" + jsoncopas() + ",\n";
    // Market: every transfer and loan move of the season, oldest first (loans at 0).
    s += "  \"transferencias\": " + jsontransferencias(0, "\n    ");
    // The inbox is added only with --caixa, which sets desdecaixa.
    if (desdecaixa >= 0) s += ",\n  \"caixa\": " + jsoncaixa();
    s += "\n}\n";
    std::fputs(s.c_str(), stdout);
}

// --- Several seasons: each season end opened headless, "Continuar >>" with
// the automatic answers, then day 1 of the next season ------------------------

std::string linharesumo(const LinhaResumo& l) {
    return l.competicao + ": " + l.campeao + " | vice: " + l.vice + " | artilheiro: " + l.artilheiro;
}

std::string jsonresumo(const std::vector<LinhaResumo>& v) {
    std::string s = "[";
    for (size_t k = 0; k < v.size(); ++k)
        s += std::string(k ? ", " : "") + "{\"competicao\": " + json(v[k].competicao) + ", \"campeao\": " +
             json(v[k].campeao) + ", \"vice\": " + json(v[k].vice) + ", \"artilheiro\": " + json(v[k].artilheiro) + "}";
    return s + "]";
}

// Clubs that changed division at the season end, by country index.
struct Mudanca {
    // Club index, division before the season end and division after it.
    int clube, de, para;
};
// Compares each club's division with the snapshot taken before the turn; a club is filed under the
// country whose pais matches its own, and a club matching no country is left out.
std::vector<std::vector<Mudanca>> mudancas(const std::vector<int32_t>& antes) {
    const Carreira& c = carreira();
    std::vector<std::vector<Mudanca>> v(c.paises.size());
    for (size_t i = 0; i < antes.size() && i < c.clubes.size(); ++i) {
        if (c.clubes[i].divisao == antes[i]) continue;
        for (size_t p = 0; p < c.paises.size(); ++p)
            if (c.paises[p].pais == c.clubes[i].pais) v[p].push_back({static_cast<int>(i), antes[i], c.clubes[i].divisao});
    }
    return v;
}
// Up when the new division is above zero and either the old one was 0 or the number fell: 3 to 2
// and 0 to 4 go up, 2 to 3 and 2 to 0 go down.
bool sobe(const Mudanca& m) { return m.para > 0 && (m.de == 0 || m.para < m.de); }

// --- The season's continental editions (before the season end clears the fixtures)

struct EdicaoContinental {
    int tipo, regiao;
    const char* nome;
};
// The four editions reported, in this order, in both the text and JSON season reports.
constexpr EdicaoContinental kEdicoes[] = {{kInter1, kRegiaoSul, "Taça Libertadores"},
                                          {kInter1, kRegiaoEuropa, "Liga dos Campeões"},
                                          {kInter2, kRegiaoSul, "Copa Sul-Americana"},
                                          {kInter2, kRegiaoEuropa, "Liga Europa da UEFA"}};

// Rounds other than 1 and 4 to 7 get an empty name.
const char* nomefasecontinental(int rodada) {
    switch (rodada) {
        case 1: return "1ª Fase";
        case 4: return "Oitavas de final";
        case 5: return "Quartas de final";
        case 6: return "Semi-final";
        case 7: return "Final";
        default: return "";
    }
}

// The ties of an edition in bracket order: the South American second
// competition's first round, then the 15 of the round of 16 onwards.
std::vector<ConfrontoContinental> confrontosedicao(const EdicaoContinental& x) {
    std::vector<ConfrontoContinental> v;
    // Only the South American second competition adds its first round, ahead of the bracket.
    if (x.tipo == kInter2 && x.regiao == kRegiaoSul)
        for (const auto& k : primeirafasesul()) v.push_back(k);
    for (const auto& k : chaveamentocontinental(x.tipo, x.regiao)) v.push_back(k);
    return v;
}

// Editions without groups are skipped; each group is read as exactly four entries, with empty
// slots printed as "-".
std::string textocontinentais() {
    std::string s;
    const int t = carreira().estado.temporada;
    for (const EdicaoContinental& x : kEdicoes) {
        const auto grupos = gruposcontinentais(x.tipo, x.regiao);
        if (grupos.empty()) continue;
        s += std::string("  ") + x.nome + "\n";
        for (size_t g = 0; g < grupos.size(); ++g) {
            s += "    Grupo " + std::to_string(g + 1) + ":";
            for (size_t m = 0; m < 4; ++m) s += std::string(m ? "," : "") + " " + nomeoupadrao(grupos[g][m]);
            s += "\n";
        }
        for (const ConfrontoContinental& k : confrontosedicao(x)) {
            // Ties of round 0 are left out, and a tie without a result shows "x" between the
            // clubs.
            if (k.rodada == 0) continue;
            s += std::string("    ") + nomefasecontinental(k.rodada) + ": " + nomeoupadrao(k.clube1) + " " +
                 (k.resultado.empty() ? "x" : k.resultado) + " " + nomeoupadrao(k.clube2) + "\n";
        }
        // Champion of the current season, or "-" when there is none yet.
        s += "    Campeão: " + nomeoupadrao(campeaocontinental(x.tipo, x.regiao, t)) + "\n";
    }
    return s;
}

// The same editions, groups, ties and champion as textocontinentais, with null for empty slots.
std::string jsoncontinentais() {
    std::string s = "[";
    const int t = carreira().estado.temporada;
    bool primeiro = true;
    auto clube = [](int x) { return clubevalido(x) ? json(nomeclube(x)) : std::string("null"); };
    for (const EdicaoContinental& x : kEdicoes) {
        const auto grupos = gruposcontinentais(x.tipo, x.regiao);
        if (grupos.empty()) continue;
        s += std::string(primeiro ? "" : ", ") + "{\"nome\": " + json(x.nome) + ", \"grupos\": [";
        primeiro = false;
        for (size_t g = 0; g < grupos.size(); ++g) {
            s += g ? ", [" : "[";
            for (size_t m = 0; m < 4; ++m) s += (m ? ", " : "") + clube(grupos[g][m]);
            s += "]";
        }
        s += "], \"confrontos\": [";
        bool pk = true;
        for (const ConfrontoContinental& k : confrontosedicao(x)) {
            if (k.rodada == 0) continue;
            s += std::string(pk ? "" : ", ") + "{\"fase\": " + json(nomefasecontinental(k.rodada)) + ", \"clube1\": " +
                 clube(k.clube1) + ", \"clube2\": " + clube(k.clube2) + ", \"resultado\": " + json(k.resultado) + "}";
            pk = false;
        }
        s += "], \"campeao\": " + clube(campeaocontinental(x.tipo, x.regiao, t)) + "}";
    }
    return s + "]";
}

// --- The season's national-team tournament (before the season end draws the next one)

std::string nometecnicoou(int t);

// Phase from the 1-based match number. World Cup: 1 to 8 round of 16, 9 to 12 quarter-finals, 13
// and 14 semi-finals, 15 final, 16 on third place. Other tournaments start at the quarter-finals:
// 1 to 4, then 5 and 6 semi-finals, 7 final, 8 on third place.
const char* fasetorneio(int tipo, int n) {
    const int f = tipo == kCopaMundo ? (n <= 8 ? 4 : n <= 12 ? 5 : n <= 14 ? 6 : n == 15 ? 7 : 8)
                                     : (n <= 4 ? 5 : n <= 6 ? 6 : n == 7 ? 7 : 8);
    switch (f) {
        case 4: return "Oitavas de final";
        case 5: return "Quartas de final";
        case 6: return "Semi-final";
        case 7: return "Final";
        default: return "Decisão 3º lugar";
    }
}

// A snapshot of this season's national-team tournament; tipo stays 0 when there is none, and both
// printers check that first.
struct EdicaoSelecoes {
    int tipo = 0;
    bool cancelada = false;
    std::string sede;
    std::vector<std::vector<timesort_>> grupos;
    std::vector<jogoselecao_> confrontos;
    // Places as colocacoestorneio gives them; index 0 is printed as champion, 1 as runner-up and 2
    // as third.
    std::array<int, 4> lugares{-1, -1, -1, -1};
    // Points into the career's goleadores, so it is valid only while that list is unchanged.
    const goleador_* artilheiro = nullptr;
    std::vector<std::pair<int, int>> humanos;  // (manager, national team)
};

EdicaoSelecoes edicaoselecoes() {
    EdicaoSelecoes x;
    const Carreira& c = carreira();
    const torneioselecoes_ t = torneio();
    // No tournament type, or one belonging to another season, leaves the empty snapshot.
    if (!torneioselecoes(t.tipo) || t.temporada != c.estado.temporada) return x;
    x.tipo = t.tipo;
    x.cancelada = t.cancelado;
    x.sede = std::string(nomepais(t.sede));
    // Each group is sorted with the tournament's own type as the rule set.
    for (const auto& g : gruposselecoes()) x.grupos.push_back(ordenatabela(g, t.tipo));
    // The first nconfrontosselecoes matches of jogosselecoes, copied in order, so position n+1 is
    // the match number fasetorneio expects.
    for (int n = 1; n <= nconfrontosselecoes(t.tipo); ++n) x.confrontos.push_back(c.jogosselecoes[static_cast<size_t>(n - 1)]);
    x.lugares = colocacoestorneio();
    // Up to six human slots; slots with a negative national team are skipped.
    for (int k = 0; k < 6; ++k)
        if (t.humanasedicao[k] >= 0) x.humanos.push_back({t.tecnicosedicao[k], t.humanasedicao[k]});
    const int comp = achacompeticao(t.tipo, -1);
    // If several scorer entries match this competition and season, the last one wins.
    for (const goleador_& g : c.goleadores)
        if (g.competicao == comp && g.temporada == c.estado.temporada) x.artilheiro = &g;
    return x;
}

std::string textoselecoes(const EdicaoSelecoes& x) {
    if (x.tipo == 0) return "";
    const std::string ano = std::to_string(2011 + carreira().estado.temporada);
    std::string s = "  " + nometorneio(x.tipo) + " " + ano + " - sede: " + x.sede + "\n";
    // A cancelled edition prints only its header and the reason.
    if (x.cancelada) return s + "    não disputada: faltam seleções para completar os grupos\n";
    for (size_t g = 0; g < x.grupos.size(); ++g) {
        // Groups are lettered from 'A' by position: the third group is "C".
        s += "    Grupo " + std::string(1, static_cast<char>('A' + g)) + ":";
        for (size_t k = 0; k < x.grupos[g].size(); ++k) {
            const timesort_& r = x.grupos[g][k];
            s += std::string(k ? "," : "") + " " + nomeoupadrao(r.clube) + " " + std::to_string(r.pontos) + " pts (" +
                 std::to_string(r.golspro) + "-" + std::to_string(r.golscontra) + ")";
        }
        s += "\n";
    }
    for (size_t n = 0; n < x.confrontos.size(); ++n) {
        const jogoselecao_& r = x.confrontos[n];
        // A match with no result shows "x" between the sides.
        s += std::string("    ") + fasetorneio(x.tipo, static_cast<int>(n + 1)) + ": " + nomeoupadrao(r.lado1) + " " +
             (r.resultado.view().empty() ? std::string("x") : utf8(r.resultado.str())) + " " + nomeoupadrao(r.lado2) + "\n";
    }
    s += "    Campeão: " + nomeoupadrao(x.lugares[0]) + " | 3º lugar: " + nomeoupadrao(x.lugares[2]);
    if (x.artilheiro)
        s += " | artilheiro: " + nomejogador(x.artilheiro->jogador) + " (" + nomeoupadrao(x.artilheiro->clube) + ") " +
             std::to_string(x.artilheiro->gols) + " gols";
    s += "\n";
    for (const auto& [tec, sel] : x.humanos) s += "    Técnico humano: " + nometecnicoou(tec) + " (" + nomeoupadrao(sel) + ")\n";
    return s;
}

// Same content as textoselecoes as JSON; "null" with no tournament, and disputada is the negation
// of cancelada.
std::string jsonselecoes(const EdicaoSelecoes& x) {
    if (x.tipo == 0) return "null";
    auto clube = [](int k) { return clubevalido(k) ? json(nomeclube(k)) : std::string("null"); };
    std::string s = "{\"nome\": " + json(nometorneio(x.tipo)) + ", \"ano\": " +
                    std::to_string(2011 + carreira().estado.temporada) + ", \"sede\": " + json(x.sede) +
                    ", \"disputada\": " + (x.cancelada ? "false" : "true") + ", \"grupos\": [";
    for (size_t g = 0; g < x.grupos.size(); ++g) {
        s += std::string(g ? ", " : "") + "{\"nome\": " + json("Grupo " + std::string(1, static_cast<char>('A' + g))) + ", \"tabela\": [";
        for (size_t k = 0; k < x.grupos[g].size(); ++k) {
            const timesort_& r = x.grupos[g][k];
            s += std::string(k ? ", " : "") + "{\"selecao\": " + clube(r.clube) + ", \"pontos\": " + std::to_string(r.pontos) +
                 ", \"jogos\": " + std::to_string(r.jogos) + ", \"vitorias\": " + std::to_string(r.vitorias) +
                 ", \"empates\": " + std::to_string(r.empates) + ", \"derrotas\": " + std::to_string(r.derrotas) +
                 ", \"golspro\": " + std::to_string(r.golspro) + ", \"golscontra\": " + std::to_string(r.golscontra) + "}";
        }
        s += "]}";
    }
    s += "], \"chaveamento\": [";
    for (size_t n = 0; n < x.confrontos.size(); ++n) {
        const jogoselecao_& r = x.confrontos[n];
        s += std::string(n ? ", " : "") + "{\"jogo\": " + std::to_string(n + 1) + ", \"fase\": " +
             json(fasetorneio(x.tipo, static_cast<int>(n + 1))) + ", \"selecao1\": " + clube(r.lado1) +
             ", \"selecao2\": " + clube(r.lado2) + ", \"resultado\": " + json(utf8(r.resultado.str())) +
             ", \"vencedor\": " + clube(r.vencedor) + "}";
    }
    s += "], \"campeao\": " + clube(x.lugares[0]) + ", \"vice\": " + clube(x.lugares[1]) + ", \"terceiro\": " +
         clube(x.lugares[2]) + ", \"artilheiro\": ";
    if (x.artilheiro)
        s += "{\"jogador\": " + json(nomejogador(x.artilheiro->jogador)) + ", \"selecao\": " + clube(x.artilheiro->clube) +
             ", \"gols\": " + std::to_string(x.artilheiro->gols) + "}";
    else
        s += "null";
    s += ", \"tecnicoshumanos\": [";
    for (size_t k = 0; k < x.humanos.size(); ++k)
        s += std::string(k ? ", " : "") + "{\"tecnico\": " + json(nometecnicoou(x.humanos[k].first)) + ", \"selecao\": " +
             clube(x.humanos[k].second) + "}";
    return s + "]}";
}

// A save of the new season read back into a scratch career and saved again
// gives the same bytes: nothing of the career is lost at the turn.
bool idaevoltaigual() {
    // The copy is a separate career, so the check leaves the live one untouched; a failed read
    // counts as a mismatch.
    const std::vector<uint8_t> a = serializajogo(carreira());
    auto copia = std::make_unique<Carreira>();
    if (!desserializajogo(a.data(), a.size(), *copia)) return false;
    return serializajogo(*copia) == a;
}

// Manager name converted from cp1252, or "-" for an index outside the list.
std::string nometecnicoou(int t) {
    const auto& ts = carreira().tecnicos;
    return t >= 0 && static_cast<size_t>(t) < ts.size() ? cp1252_para_utf8(ts[static_cast<size_t>(t)].nome.str()) : "-";
}

// Reasons 5, 6 and 7 get their own labels; any other reason goes through motivotroca.
const char* tipotroca(int motivo) {
    switch (motivo) {
        case 5: return "Demitido!";
        case 6: return "Se demitiu";
        case 7: return "Assumiu o time";
        default: return motivotroca(motivo);
    }
}

// A manager change: the club, who left, who came and why.
std::string linhatroca(const eventotecnico_& t) {
    return nomeclubeou(t.clube) + ": sai " + nometecnicoou(t.sai) + ", entra " + nometecnicoou(t.entra) + " (" +
           tipotroca(t.motivo) + ")";
}

std::string jsontrocas(const std::vector<eventotecnico_>& v) {
    std::string s = "[";
    for (size_t k = 0; k < v.size(); ++k)
        s += std::string(k ? ", " : "") + "{\"clube\": " + json(nomeclubeou(v[k].clube)) + ", \"sai\": " +
             json(nometecnicoou(v[k].sai)) + ", \"entra\": " + json(nometecnicoou(v[k].entra)) + ", \"motivo\": " +
             json(tipotroca(v[k].motivo)) + "}";
    return s + "]";
}

// The figures a long run follows, as key=value pairs: spreads are standard
// deviations, times are CPU seconds of the game's steps without the checks.
std::string textomedidas(int ano, const SaudeCarreira& s, const Resumo& r, long janela, double cpufim) {
    // The line is formatted into 512 bytes, and snprintf cuts anything longer; percentages fall to
    // 0 when there are no players.
    char b[512];
    std::snprintf(b, sizeof b,
                  "ano=%d jogadores=%d idade=%.2f idade_dp=%.2f veteranos_pct=%.2f forca=%.2f forca_dp=%.2f "
                  "forca100=%d forca100_pct=%.3f elenco_min=%d elenco_medio=%.2f elenco_max=%d elencos24=%d "
                  "diarias=%ld janela=%ld cpu_jogo=%.3f cpu_fim=%.3f",
                  ano, s.jogadores, s.idademedia, s.idadedesvio,
                  s.jogadores ? 100.0 * s.veteranos / s.jogadores : 0.0, s.forcamedia, s.forcadesvio, s.forca100,
                  s.jogadores ? 100.0 * s.forca100 / s.jogadores : 0.0, s.elencominimo, s.elencomedio,
                  s.elencomaximo, s.elencos24, r.diarias, janela, r.cpu, cpufim);
    return b;
}

// Ages of outfield players and goalkeepers and squad sizes by club level
// (below 15, 15..19, 20 and more), as "idade:n" lists; strengths by
// division, level and age ("ddllaa:count:sum:sum of squares"); the players
// at strength 100 by division and age ("daa:n"): the shape a new world is
// generated in.
std::string textodistribuicao() {
    const Carreira& c = carreira();
    // Played plus extra clubs, capped at the size of the club list.
    const int reais = std::min<int>(c.estado.nclubes + c.estado.nextras, static_cast<int>(c.clubes.size()));
    std::map<int, int> linha, goleiros, elencos[3];
    // Strengths by division, level and age: count, sum and sum of squares.
    std::map<int, std::array<long, 3>> forcas;
    std::map<int, int> cem;  // players at strength 100 by division and age
    for (int k = 0; k < reais; ++k) {
        const auto e = elenco(k);
        const int nivel = c.clubes[static_cast<size_t>(k)].nivel;
        // Division clamped to 0..9 so it fits the single d digit of the keys.
        const int divisao = std::clamp(c.clubes[static_cast<size_t>(k)].divisao, 0, 9);
        // Squad-size counters by level: below 15 goes to elencos0, 15 to 19 to elencos1, 20 and up
        // to elencos2; the key is the squad size.
        ++elencos[nivel < 15 ? 0 : nivel < 20 ? 1 : 2][static_cast<int>(e.size())];
        for (const int32_t p : e) {
            const jogador_& j = c.jogadores[static_cast<size_t>(p)];
            // Position 0 counts as goalkeeper and any other as outfield; ages are used as keys
            // unclamped here.
            ++(j.posicao == 0 ? goleiros : linha)[j.idade];
            // Key ddllaa: division 2, level 17, age 25 gives 2*10000 + 17*100 + 25 = 21725.
            auto& f = forcas[divisao * 10000 + std::clamp(nivel, 0, 99) * 100 + std::clamp(j.idade, 0, 99)];
            f[0] += 1;
            f[1] += j.forca;
            // Cast to long before multiplying, for the sum of squares.
            f[2] += static_cast<long>(j.forca) * j.forca;
            // Key daa: division 2, age 25 gives 225.
            if (j.forca >= 100) ++cem[divisao * 100 + std::clamp(j.idade, 0, 99)];
        }
    }
    auto lista = [](const std::map<int, int>& m) {
        std::string t;
        for (const auto& [k, v] : m) t += (t.empty() ? "" : " ") + std::to_string(k) + ":" + std::to_string(v);
        return t;
    };
    // The strength list is built by a lambda called in place, since its entries carry three
    // numbers instead of one.
    return "linha " + lista(linha) + " | goleiros " + lista(goleiros) + " | elencos0 " + lista(elencos[0]) +
           " | elencos1 " + lista(elencos[1]) + " | elencos2 " + lista(elencos[2]) + " | forcas " + [&] {
               std::string t;
               for (const auto& [k, f] : forcas)
                   t += (t.empty() ? "" : " ") + std::to_string(k) + ":" + std::to_string(f[0]) + ":" +
                        std::to_string(f[1]) + ":" + std::to_string(f[2]);
               return t;
           }() + " | forca100 " + lista(cem);
}

// A career begun here keeps its whole results history; a loaded one may
// come from a version that kept none.
bool historiadesdeoinicio = false;

// The season end of one season; false when --verificar found a broken invariant.
// `desde`: the first move not reported yet; the moves of the season, its end
// and window included, go into the JSON line and `desde` moves past them.
bool encerratemporada(const Resumo& r, bool emjson, bool verificar, bool commedidas, size_t& desde,
                      std::vector<std::string> falhas = {}) {
    Carreira& c = carreira();
    if (verificar) {
        // Checks on the ending season run first, before anything is turned.
        for (std::string& f : verificacarreira(true)) falhas.push_back(std::move(f));
        if (historiadesdeoinicio)
            for (std::string& f : verificahistoria()) falhas.push_back("história: " + std::move(f));
    }
    // Divisions are copied before the turn so mudancas can tell which clubs moved.
    std::vector<int32_t> antes(c.clubes.size());
    for (size_t i = 0; i < c.clubes.size(); ++i) antes[i] = c.clubes[i].divisao;
    // Continental and national-team reports are built here, before abrefimtemporada, since the
    // season end clears the fixtures and draws the next tournament.
    const std::string continentais = emjson ? jsoncontinentais() : textocontinentais();
    const EdicaoSelecoes edicao = edicaoselecoes();
    const std::string selecoes = emjson ? jsonselecoes(edicao) : textoselecoes(edicao);
    if (verificar)
        for (std::string& f : conferetorneio()) falhas.push_back(std::move(f));
    // Window-trade baseline, so janela counts only the trades of this turn.
    const long janela0 = contagemmercado().janela;
    double t0 = cpuagora();
    // A turn the game refuses leaves the next season to replay the last one.
    const int temporada = c.estado.temporada;
    // A refused step is recorded as a failure and the run goes on.
    if (!abrefimtemporada()) falhas.push_back("o fim da temporada foi recusado");
    double cpufim = cpuagora() - t0;
    // Read after the turn, when divisions hold their new values.
    const auto mud = mudancas(antes);
    const int ano = 2011 + temporadaencerrada();
    std::vector<std::vector<LinhaResumo>> resumos;
    // Summaries are read between abrefimtemporada and continuafimtemporada.
    for (size_t p = 0; p < c.paises.size(); ++p) resumos.push_back(resumonacional(static_cast<int>(p)));
    const auto inter = resumointernacional();
    t0 = cpuagora();
    if (continuafimtemporada().recusado) falhas.push_back("o fim da temporada não continuou");
    // The new season must start and be exactly one season after the ending one.
    if (iniciatemporada() < 0 || c.estado.temporada != temporada + 1) falhas.push_back("a nova temporada não começou");
    cpufim += cpuagora() - t0;
    const long janela = contagemmercado().janela - janela0;
    if (verificar) {
        // The same invariants are checked again on the new season's state.
        for (std::string& f : verificacarreira(false)) falhas.push_back("nova temporada: " + f);
        if (!idaevoltaigual()) falhas.push_back("nova temporada: salvar e carregar muda a carreira (" + motivorecusa() + ")");
    }
    // Health and figures are taken from the new season's state.
    const SaudeCarreira sc = saudecarreira();
    const std::string saude = textosaude(sc);
    const std::string medidas = textomedidas(ano, sc, r, janela, cpufim);
    std::vector<eventotecnico_> trocas;
    // The swap takes the manager changes and leaves the career's list empty for the next season.
    trocas.swap(eventostecnicos());
    // JSON mode prints one line per season, with the failures last.
    if (emjson) {
        std::string s = "{\"temporada\": " + std::to_string(ano) + ", \"dias\": " + std::to_string(r.dias) +
                        ", \"partidas\": " + std::to_string(r.jogos) + ", \"paises\": [";
        for (size_t p = 0; p < c.paises.size(); ++p) {
            s += std::string(p ? ", " : "") + "{\"pais\": " + json(std::string(nomepais(c.paises[p].pais))) +
                 ", \"resumo\": " + jsonresumo(resumos[p]);
            // Each country gets a "sobem" list, then a "descem" list, both filled by sobe.
            for (const bool subida : {true, false}) {
                s += subida ? ", \"sobem\": [" : ", \"descem\": [";
                bool primeiro = true;
                for (const Mudanca& m : mud[p])
                    if (sobe(m) == subida) {
                        s += std::string(primeiro ? "" : ", ") + "{\"clube\": " + json(nomeclube(m.clube)) +
                             ", \"de\": " + std::to_string(m.de) + ", \"para\": " + std::to_string(m.para) + "}";
                        primeiro = false;
                    }
                s += "]";
            }
            s += "}";
        }
        s += "], \"tecnicos\": " + jsontrocas(trocas);
        // Transfers from desde on cover this season, its end and window, all in one inline list.
        s += ", \"internacional\": " + jsonresumo(inter) + ", \"continentais\": " + continentais +
             ", \"selecoes\": " + selecoes +
             ", \"transferencias\": " + jsontransferencias(desde, " ") + ", \"saude\": " + json(saude) +
             (commedidas ? ", \"medidas\": " + json(medidas) : std::string()) +
             (desdecaixa >= 0 ? ", \"caixa\": " + jsoncaixa() : std::string()) + ", \"falhas\": [";
        for (size_t k = 0; k < falhas.size(); ++k) s += std::string(k ? ", " : "") + json(falhas[k]);
        std::printf("%s]}\n", s.c_str());
    } else {
        std::printf("=== Temporada %d - %d dias, %ld partidas\n", ano, r.dias, r.jogos);
        for (size_t p = 0; p < c.paises.size(); ++p) {
            std::printf("%s\n", std::string(nomepais(c.paises[p].pais)).c_str());
            for (const LinhaResumo& l : resumos[p]) std::printf("  %s\n", linharesumo(l).c_str());
            for (const bool subida : {true, false}) {
                std::string t;
                for (const Mudanca& m : mud[p])
                    if (sobe(m) == subida)
                        t += (t.empty() ? "" : ", ") + nomeclube(m.clube) + " (" + std::to_string(m.de) + "->" +
                             std::to_string(m.para) + ")";
                if (!t.empty()) std::printf("  %s %s\n", subida ? "Sobem:" : "Descem:", t.c_str());
            }
        }
        for (const LinhaResumo& l : inter) std::printf("  %s\n", linharesumo(l).c_str());
        std::printf("%s", continentais.c_str());
        std::printf("%s", selecoes.c_str());
        // In text mode the count of manager changes is printed only when there are any.
        if (!trocas.empty()) std::printf("Técnicos: %zu mudanças\n", trocas.size());
        for (const eventotecnico_& t : trocas) std::printf("  %s\n", linhatroca(t).c_str());
        std::printf("Saúde: %s\n", saude.c_str());
        // The distribution is printed only in text mode; the JSON line carries the figures alone.
        if (commedidas) std::printf("Medidas: %s\nDistribuição: %s\n", medidas.c_str(), textodistribuicao().c_str());
        if (verificar) {
            // Without --verificar no check summary is printed, though refused steps still count in
            // the result.
            std::printf("Verificação: %s\n", falhas.empty() ? "ok" : quantidade(static_cast<long long>(falhas.size()), "falha", "falhas").c_str());
            for (const std::string& f : falhas) std::printf("  %s\n", f.c_str());
        }
        // The inbox comes last, after the season's checks.
        if (desdecaixa >= 0) std::printf("%s", textocaixa().c_str());
    }
    // Flushed so each season's report appears as soon as it is done.
    std::fflush(stdout);
    // Later reports start after the moves just printed.
    desde = c.ultimastransferencias.size();
    // Failures include refused steps and market findings, so this can be false even without
    // --verificar.
    return falhas.empty();
}

// Plays n full seasons, each followed by encerratemporada.
int jogatemporadas(long n, PrimeiraTela primeira, bool emjson, bool verificar, bool commedidas) {
    bool ok = true;
    // Moves recorded before the first season are not reported.
    size_t desde = carreira().ultimastransferencias.size();
    for (long k = 0; k < n; ++k) {
        std::vector<std::string> trocas;
        // Market steps are checked only with --verificar.
        const Resumo r = jogatemporada(-1, primeira, verificar ? &trocas : nullptr);
        // A season that stops before its end aborts the run with 1.
        if (!r.fim) {
            std::fprintf(stderr, "A temporada %ld não terminou\n", k + 1);
            return 1;
        }
        // encerratemporada is called before && ok, so every season is reported even after a
        // failure.
        ok = encerratemporada(r, emjson, verificar, commedidas, desde, std::move(trocas)) && ok;
        // Every later season opens on the hub.
        primeira = PrimeiraTela::hub;
    }
    // 3 only when checks were asked for and something failed; otherwise 0.
    return ok || !verificar ? 0 : 3;
}

// A plain name (no '/') is a save of the user folder's sav/, as the game's
// load screen lists them; anything else is a path. Saving makes the user
// folder when it is made on first use.
std::string caminhosalvo(const std::string& arg, bool gravar) {
    // An empty argument is returned as it is.
    if (arg.find('/') != std::string::npos || arg.empty()) return arg;
    if (gravar) preparapastausuario();
    const bool comext = arg.size() > std::strlen(kExtensaoSalvo) &&
                        arg.compare(arg.size() - std::strlen(kExtensaoSalvo), std::string::npos, kExtensaoSalvo) == 0;
    return pastasalvos() + "/" + arg + (comext ? "" : kExtensaoSalvo);
}

// Plays on from the current career and prints as "jogar" does; --salvar
// writes the career afterwards. Returns the exit code.
int jogaeimprime(const Args& a, long dias, PrimeiraTela primeira, size_t desdemensagens) {
    // desdemensagens picks the first message to show: 0 for a new career, the message count at
    // load time for a loaded one.
    if (temopcao(a, "--caixa")) desdecaixa = static_cast<long>(desdemensagens);
    long long temporadas = 0;
    // leDias has already validated the value, so the result is not checked again.
    if (temopcao(a, "--temporadas")) opcaointeira(a, "--temporadas", temporadas);
    // Every human decides as the computer would.
    poedecisoes(nullptr);
    if (temporadas > 0) {
        const int rc = jogatemporadas(static_cast<long>(temporadas), primeira, temopcao(a, "--json"),
                                      temopcao(a, "--verificar"), temopcao(a, "--medidas"));
        // The career is saved only when every season passed; a failed save gives 1.
        if (rc == 0 && temopcao(a, "--salvar") && !salvaem(caminhosalvo(valoropcao(a, "--salvar"), true))) {
            std::fprintf(stderr, "%s (%s)\n", kMsgErroSalvar, valoropcao(a, "--salvar").c_str());
            return 1;
        }
        return rc;
    }
    // Wall time of the run, for --tempo.
    const auto inicio = std::chrono::steady_clock::now();
    const Resumo r = jogatemporada(dias, primeira);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    if (temopcao(a, "--json")) imprimejson(r);
    else imprimetexto(r);
    // In JSON mode finances are not printed and the inbox is already inside the JSON object.
    if (temopcao(a, "--financas") && !temopcao(a, "--json")) imprimefinancas();
    if (desdecaixa >= 0 && !temopcao(a, "--json")) std::printf("%s", textocaixa().c_str());
    if (temopcao(a, "--tempo"))
        std::fprintf(stderr, "%s, %s em %.3f s (%.0f partidas/s)\n", quantidade(r.dias, "dia", "dias").c_str(),
                     quantidade(r.jogos, "partida", "partidas").c_str(), s, s > 0 ? r.jogos / s : 0.0);
    if (temopcao(a, "--salvar")) {
        const std::string arq = caminhosalvo(valoropcao(a, "--salvar"), true);
        if (!salvaem(arq)) {
            std::fprintf(stderr, "%s (%s)\n", kMsgErroSalvar, arq.c_str());
            return 1;
        }
    }
    return 0;
}

// Far more seasons than anyone waits for, yet a count that ends.
constexpr int kMaxTemporadas = 1000;

// dias stays -1, meaning no limit, without --dias; each error prints the option's usage and
// returns false.
bool leDias(const Args& a, long long& dias) {
    if (temopcao(a, "--dias") && (!opcaointeira(a, "--dias", dias) || dias < 0)) {
        std::fprintf(stderr, "Use --dias N (N >= 0)\n");
        return false;
    }
    long long temporadas = 0;
    // --temporadas must lie in 1..kMaxTemporadas.
    if (temopcao(a, "--temporadas") &&
        (!opcaointeira(a, "--temporadas", temporadas) || temporadas < 1 || temporadas > kMaxTemporadas)) {
        std::fprintf(stderr, "Use --temporadas N (1 <= N <= %d)\n", kMaxTemporadas);
        return false;
    }
    // The checks run at each season's turn: without seasons they would never run.
    if (temopcao(a, "--verificar") && !temopcao(a, "--temporadas")) {
        std::fprintf(stderr, "--verificar só vale com --temporadas N\n");
        return false;
    }
    return true;
}

int jogar(const Args& a) {
    long long dias = -1;
    if (!leDias(a, dias)) return 2;
    // A failure here returns 1 with no message from this function.
    if (!preparanovojogo(a, true)) return 1;
    // The new world decides which screen the first day opens on.
    auto criado = criamundo();
    if (!criado.ok) {
        std::fprintf(stderr, "%s\n", criado.erro.c_str());
        return 1;
    }
    // A new career keeps its results from the start, so the history checks apply.
    historiadesdeoinicio = true;
    // The welcome messages of the new career belong to the run.
    return jogaeimprime(a, static_cast<long>(dias), criado.tela, 0);
}

int carregar(const Args& a) {
    long long dias = -1;
    if (!leDias(a, dias)) return 2;
    // Exactly one positional argument, the save, is allowed.
    const auto arqs = posicionais(a, {"--dias", "--temporadas", "--salvar", "--semente", "--pasta"});
    if (arqs.size() != 1) {
        std::fprintf(stderr, "Use: carregar ARQUIVO [--dias N] [--salvar ARQUIVO2]\n");
        return 2;
    }
    // Loading does not create the user folder.
    switch (carregaarquivo(caminhosalvo(arqs[0], false))) {
        case Carga::ok: break;
        case Carga::naoabre: std::fprintf(stderr, "%s: %s\n", kMsgErroCarregar, arqs[0].c_str()); return 1;
        case Carga::invalido: std::fprintf(stderr, "%s: %s\n", kMsgArquivoInvalido, arqs[0].c_str()); return 1;
    }
    // A loaded career opens the hub of the saved day.
    return jogaeimprime(a, static_cast<long>(dias), PrimeiraTela::hub, carreira().mensagens.size());
}

}  // namespace

REGISTRA_COMANDO("jogar",
                 "[opções de 'novo'] [--dias N] [--json] [--financas] [--tempo] [--temporadas N [--verificar] [--medidas]] [--caixa] [--salvar ARQ] "
                 "joga a temporada com decisões automáticas e mostra as tabelas finais, os artilheiros e (--financas) "
                 "as finanças dos clubes; com --temporadas, N temporadas com o resumo de cada fim de temporada "
                 "(--medidas: idades, forças, elencos, transferências e tempo de CPU de cada temporada); "
                 "--caixa mostra as mensagens recebidas pelos clubes humanos (data, remetente, assunto e texto); "
                 "--salvar grava a carreira no caminho ARQ ao fim (um nome sem '/' vai para a pasta sav/ do usuário)",
                 jogar, opcoesnovojogo({{"--dias", "N"}, {"--json"}, {"--financas"}, {"--tempo"}, {"--temporadas", "N"},
                                        {"--verificar"}, {"--medidas"}, {"--caixa"}, {"--salvar", "ARQ"}}));

REGISTRA_COMANDO("carregar",
                 "ARQ [--dias N] [--temporadas N [--verificar] [--medidas]] [--salvar ARQ2] [--json] [--financas] [--tempo] [--caixa] carrega o jogo salvo no caminho ARQ "
                 "(um arquivo .s12; um nome sem '/' é um jogo da pasta sav/ do usuário) e continua como 'jogar'; --salvar grava a "
                 "carreira no caminho ARQ2 ao fim",
                 carregar, Opcoes{{"--dias", "N"}, {"--json"}, {"--financas"}, {"--tempo"}, {"--temporadas", "N"},
                                  {"--verificar"}, {"--medidas"}, {"--caixa"}, {"--salvar", "ARQ"}}, 1);

}  // namespace q12::cli
