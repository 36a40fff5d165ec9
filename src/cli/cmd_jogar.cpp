// "jogar": a new career played headless, every human deciding as the computer
// would, up to the season's end or a number of match days.
#include <chrono>
#include <cstdio>
#include <string>

#include "career/ciclo.h"
#include "career/criacao.h"
#include "cli/cmd_novo.h"
#include "cli/comandos.h"
#include "cli/tabelas_texto.h"
#include "competitions/classificacao.h"
#include "competitions/registro.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/texto.h"
#include "match/decisoes.h"
#include "match/diadejogo.h"
#include "match/estatisticas.h"
#include "match/sumulas.h"

namespace q12::cli {

namespace {

struct Resumo {
    int dias = 0;
    long jogos = 0;
    bool fim = false;
};

// One calendar day as the screens would run it, with automatic decisions.
void jogaumdia(bool hub) {
    if (hub)
        for (Turno t = abrehub(); t.humano >= 0; t = proximoturno()) segundolotehub(t.lote);
    preparadiadejogo();
    joga_dia_inteiro(nullptr);
}

Resumo jogatemporada(long maxdias, PrimeiraTela primeira) {
    Resumo r;
    bool hub = primeira == PrimeiraTela::hub;
    while (maxdias < 0 || r.dias < maxdias) {
        if (carreira().estado.tipodia == kNada) {
            r.fim = true;
            break;
        }
        jogaumdia(hub);
        ++r.dias;
        r.jogos += estadodia().jogosdodia;
        const PosDia p = posdia();
        if (p.tela == TelaSeguinte::fimtemporada) {
            r.fim = true;
            break;
        }
        hub = p.depois != TelaSeguinte::diadejogo;
    }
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

std::string nomeclube(int c) { return utf8(carreira().clubes[static_cast<size_t>(c)].nome.str()); }
std::string nomejogador(int j) { return utf8(carreira().jogadores[static_cast<size_t>(j)].nome.str()); }

// The league competition of a country's first division.
int competicaoprincipal(const pais_& p) { return achacompeticao(kLiga, p.pais, 1); }

std::vector<timesort_> tabeladivisao(const pais_& p, int dv) {
    std::vector<int32_t> lista;
    for (int k = 0; k < vagasdivisao(); ++k)
        if (p.divisoes[dv][k] >= 0) lista.push_back(p.divisoes[dv][k]);
    return ordenatabela(lista, kLiga);
}

long resultados() {
    long n = 0;
    for (const jogo_& j : carreira().tabela) n += j.jogado;
    return n;
}

void imprimetexto(const Resumo& r) {
    const Carreira& c = carreira();
    std::printf("Dias de jogo: %d - partidas: %ld%s\n", r.dias, r.jogos, r.fim ? " - Fim da temporada" : "");
    for (size_t i = 0; i < c.paises.size(); ++i) {
        std::printf("\n%s\n", tabelaspaistexto(static_cast<int>(i)).c_str());
        const pais_& p = c.paises[i];
        const int comp = competicaoprincipal(p);
        const auto art = ranking(c.artilharia, comp, 5);
        if (art.empty()) continue;
        std::printf("Artilheiros - %s\n", nomecompeticao(comp).c_str());
        for (const auto& a : art)
            std::printf("  %-3d %s (%s)\n", a.total, nomejogador(a.jogador).c_str(), nomeclube(a.clube).c_str());
    }
    if (r.fim) {
        std::printf("\nCampeões:\n");
        for (const pais_& p : c.paises)
            for (int dv = 0; dv < p.ndivisoes; ++dv) {
                const auto t = tabeladivisao(p, dv);
                if (!t.empty() && t[0].clube >= 0)
                    std::printf("  %s: %s\n", nomecompeticao(achacompeticao(kLiga, p.pais, dv + 1)).c_str(),
                                nomeclube(t[0].clube).c_str());
            }
    }
}

// A division's team of the round of the last league day and its "Bola de
// Ouro" top ten.
std::string jsonpremios(int competicao) {
    const Carreira& c = carreira();
    std::string s = ",\n       \"timedarodada\": ";
    const timedasemana_* t = ultimotimedasemana(competicao);
    if (!t) {
        s += "null";
    } else {
        s += "{\"rodada\": " + std::to_string(t->rodada) + ", \"jogadores\": [";
        for (int k = 0; k < 11; ++k) {
            s += k ? ", " : "";
            const int p = t->escolhidos[k], cl = t->clubesescolhidos[k];
            if (p <= 0) {
                s += "null";
                continue;
            }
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
        std::snprintf(media, sizeof media, "%.2f", static_cast<double>(m.soma / m.partidas));
        s += k ? ",\n         " : "\n         ";
        s += "{\"jogador\": " + json(nomejogador(m.jogador)) + ", \"clube\": " + json(nomeclube(m.clube)) +
             ", \"media\": " + media + ", \"jogos\": " + std::to_string(static_cast<int>(m.partidas)) + "}";
    }
    return s + "]";
}

void imprimejson(const Resumo& r) {
    const Carreira& c = carreira();
    std::string s = "{\n";
    s += "  \"temporada\": " + std::to_string(2011 + c.estado.temporada) + ",\n";
    s += "  \"dias\": " + std::to_string(r.dias) + ",\n";
    s += "  \"partidas\": " + std::to_string(r.jogos) + ",\n";
    s += "  \"resultados\": " + std::to_string(resultados()) + ",\n";
    s += std::string("  \"fim\": ") + (r.fim ? "true" : "false") + ",\n";
    s += "  \"rodadaliga\": " + std::to_string(c.estado.rodadaliga) + ",\n";
    s += "  \"turnoliga\": " + std::to_string(c.estado.turnoliga) + ",\n";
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
                if (x.clube < 0) continue;
                s += k ? ",\n        " : "\n        ";
                s += "{\"clube\": " + json(nomeclube(x.clube)) + ", \"pontos\": " + std::to_string(x.pontos) +
                     ", \"jogos\": " + std::to_string(x.jogos) + ", \"vitorias\": " + std::to_string(x.vitorias) +
                     ", \"empates\": " + std::to_string(x.empates) + ", \"derrotas\": " + std::to_string(x.derrotas) +
                     ", \"golspro\": " + std::to_string(x.golspro) + ", \"golscontra\": " + std::to_string(x.golscontra) + "}";
            }
            s += "]" + jsonpremios(achacompeticao(kLiga, p.pais, dv + 1)) + "}";
        }
        s += "],\n     \"artilheiros\": [";
        const auto art = ranking(c.artilharia, competicaoprincipal(p), 10);
        for (size_t k = 0; k < art.size(); ++k) {
            s += k ? ", " : "";
            s += "{\"jogador\": " + json(nomejogador(art[k].jogador)) + ", \"clube\": " + json(nomeclube(art[k].clube)) +
                 ", \"gols\": " + std::to_string(art[k].total) + "}";
        }
        s += "]}";
    }
    s += "\n  ]\n}\n";
    std::fputs(s.c_str(), stdout);
}

int jogar(const Args& a) {
    long long dias = -1;
    if (temopcao(a, "--dias") && (!opcaointeira(a, "--dias", dias) || dias < 0)) {
        std::fprintf(stderr, "Use --dias N (N >= 0)\n");
        return 2;
    }
    if (!preparanovojogo(a, true)) return 1;
    auto criado = criamundo();
    if (!criado.ok) {
        std::fprintf(stderr, "%s\n", criado.erro.c_str());
        return 1;
    }
    // Every human decides as the computer would.
    poedecisoes(nullptr);
    const auto inicio = std::chrono::steady_clock::now();
    const Resumo r = jogatemporada(static_cast<long>(dias), criado.tela);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    if (temopcao(a, "--json")) imprimejson(r);
    else imprimetexto(r);
    if (temopcao(a, "--tempo"))
        std::fprintf(stderr, "%s, %s em %.3f s (%.0f partidas/s)\n", quantidade(r.dias, "dia", "dias").c_str(),
                     quantidade(r.jogos, "partida", "partidas").c_str(), s, s > 0 ? r.jogos / s : 0.0);
    return 0;
}

}  // namespace

REGISTRA_COMANDO("jogar",
                 "[opções de 'novo'] [--dias N] [--json] [--tempo] joga a temporada com decisões automáticas e "
                 "mostra as tabelas finais e os artilheiros",
                 jogar, opcoesnovojogo({{"--dias", "N"}, {"--json"}, {"--tempo"}}));

}  // namespace q12::cli
