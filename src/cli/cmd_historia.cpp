// "historia": a club's titles, season-by-season record and all-time counters
// read from a saved career; --json adds the club rankings.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cli/comandos.h"
#include "competitions/historia.h"
#include "competitions/registro.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/texto.h"
#include "saves/salvos.h"

namespace q12::cli {

namespace {

std::string json(const std::string& s) {
    std::string r = "\"";
    for (const char ch : s) {
        if (ch == '"' || ch == '\\') r += '\\';
        if (static_cast<unsigned char>(ch) < 0x20) {
            char b[8];
            std::snprintf(b, sizeof b, "\\u%04x", ch);
            r += b;
            continue;
        }
        r += ch;
    }
    return r + "\"";
}

// The index is not checked; callers pass indexes that come from the career's own tables or from
// achaclube.
std::string nomeclube(int c) { return utf8(carreira().clubes[static_cast<size_t>(c)].nome.str()); }
// A negative or out-of-range manager index prints as "-".
std::string nometecnico(int t) {
    const auto& v = carreira().tecnicos;
    return t >= 0 && static_cast<size_t>(t) < v.size() ? utf8(v[static_cast<size_t>(t)].nome.str()) : "-";
}

// A path with '/' is used as typed. A bare name is looked up in pastasalvos() and gets
// kExtensaoSalvo unless it already ends with it, so a name given with or without the extension
// resolves to the same file.
std::string caminho(const std::string& arg) {
    if (arg.find('/') != std::string::npos) return arg;
    const size_t n = std::strlen(kExtensaoSalvo);
    const bool comext = arg.size() > n && arg.compare(arg.size() - n, std::string::npos, kExtensaoSalvo) == 0;
    return pastasalvos() + "/" + arg + (comext ? "" : kExtensaoSalvo);
}

// A club by its name (any case, UTF-8 as typed) or its index.
int achaclube(const std::string& texto) {
    const Carreira& c = carreira();
    // std::tolower works byte by byte, so in the default C locale only ASCII letters fold and
    // accented letters must be typed in the club's own case.
    auto baixa = [](std::string s) {
        for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    };
    const std::string alvo = baixa(texto);
    // Names are tried before indexes, so a club whose name is a number is found by name first.
    for (size_t j = 0; j < c.clubes.size(); ++j)
        if (baixa(nomeclube(static_cast<int>(j))) == alvo) return static_cast<int>(j);
    // Then a whole-string decimal index: "3" picks club 3, "3x" stops at 'x' and fails, and an
    // empty string or a value outside 0..size-1 gives -1.
    char* fim = nullptr;
    const long v = std::strtol(texto.c_str(), &fim, 10);
    if (!texto.empty() && *fim == '\0' && v >= 0 && static_cast<size_t>(v) < c.clubes.size()) return static_cast<int>(v);
    return -1;
}

// Counter types, printed in this order; historico and pontosranking are indexed by type minus one,
// so these types start at 1.
constexpr int kTiposContador[] = {kLiga, kCopa, kEstadual, kInter1, kMundial, kInter2, kRecopa};

// Managers of the season line joined by commas, or "-" when the line has none.
std::string tecnicosdalinha(const LinhaRetrospecto& l) {
    std::string s;
    for (int32_t t : l.tecnicos) s += (s.empty() ? "" : ", ") + nometecnico(t);
    return s.empty() ? "-" : s;
}

// Seasons are stored from 0 and shown as 2011 plus the index, so season 3 prints as 2014.
void imprimetexto(int clube) {
    const clube_& cl = carreira().clubes[static_cast<size_t>(clube)];
    std::printf("%s\n", nomeclube(clube).c_str());
    std::printf("Reputação: %s (%d pts) - títulos estaduais: %d\n", nomereputacao(cl.reputacao), cl.pontosreputacao,
                cl.titulosestaduais);
    std::printf("Títulos:\n");
    const auto titulos = titulosdoclube(clube);
    if (titulos.empty()) std::printf("  (galeria de troféus vazia)\n");
    for (const TitulosCompeticao& t : titulos) {
        std::string anos;
        for (int32_t s : t.temporadas) anos += (anos.empty() ? "" : ", ") + std::to_string(2011 + s);
        std::printf("  %dx %s (%s)\n", static_cast<int>(t.temporadas.size()), nomecompeticao(t.competicao).c_str(),
                    anos.c_str());
    }
    // The header widths match the alinha widths below: 36 for the competition and 18 for the
    // placing.
    std::printf("Retrospecto:\n  %-4s  %-36s %-18s %3s %3s %3s %3s %3s %3s  %s\n", "Ano", "Campeonato", "Colocação", "J", "V",
                "E", "D", "GP", "GC", "Técnicos");
    for (const LinhaRetrospecto& l : retrospecto(clube))
        std::printf("  %-4d  %s %s %3d %3d %3d %3d %3d %3d  %s\n", 2011 + l.temporada,
                    alinha(nomecompeticao(l.competicao), 36).c_str(), alinha(textoetapa(l.tipo, l.etapa), 18).c_str(), l.j,
                    l.v, l.e, l.d, l.gp, l.gc, tecnicosdalinha(l).c_str());
    std::printf("Contadores (PG/GP/GC e pontos de ranking):\n");
    // Each counter row shows historico's points, goals for and goals against, then that type's
    // ranking points.
    for (int t : kTiposContador)
        std::printf("  %s %d/%d/%d - %d\n", alinha(std::string(nomecompeticao_tipo(t)), 24).c_str(), cl.historico[t - 1][0],
                    cl.historico[t - 1][1], cl.historico[t - 1][2], cl.pontosranking[t - 1]);
}

// One JSON object with the same four parts as the text view; each list resets primeiro so only its
// own later items get a leading comma.
std::string jsonclube(int clube) {
    const clube_& cl = carreira().clubes[static_cast<size_t>(clube)];
    std::string s = "{\"clube\": " + json(nomeclube(clube)) + ", \"reputacao\": " + json(nomereputacao(cl.reputacao)) +
                    ", \"pontosreputacao\": " + std::to_string(cl.pontosreputacao) +
                    ", \"titulosestaduais\": " + std::to_string(cl.titulosestaduais) + ", \"titulos\": [";
    bool primeiro = true;
    for (const TitulosCompeticao& t : titulosdoclube(clube)) {
        s += std::string(primeiro ? "" : ", ") + "{\"competicao\": " + json(nomecompeticao(t.competicao)) + ", \"anos\": [";
        for (size_t k = 0; k < t.temporadas.size(); ++k) s += (k ? ", " : "") + std::to_string(2011 + t.temporadas[k]);
        s += "]}";
        primeiro = false;
    }
    s += "], \"retrospecto\": [";
    primeiro = true;
    for (const LinhaRetrospecto& l : retrospecto(clube)) {
        s += std::string(primeiro ? "" : ", ") + "{\"ano\": " + std::to_string(2011 + l.temporada) +
             ", \"campeonato\": " + json(nomecompeticao(l.competicao)) + ", \"colocacao\": " + json(textoetapa(l.tipo, l.etapa)) +
             ", \"j\": " + std::to_string(l.j) + ", \"v\": " + std::to_string(l.v) + ", \"e\": " + std::to_string(l.e) +
             ", \"d\": " + std::to_string(l.d) + ", \"gp\": " + std::to_string(l.gp) + ", \"gc\": " + std::to_string(l.gc) +
             ", \"tecnicos\": " + json(tecnicosdalinha(l)) + "}";
        primeiro = false;
    }
    s += "], \"contadores\": {";
    primeiro = true;
    // Counters are keyed by the type number written as a string, because JSON keys must be
    // strings; type 2 gives "2".
    for (int t : kTiposContador) {
        s += std::string(primeiro ? "" : ", ") + "\"" + std::to_string(t) + "\": {\"pontos\": " +
             std::to_string(cl.historico[t - 1][0]) + ", \"golspro\": " + std::to_string(cl.historico[t - 1][1]) +
             ", \"golscontra\": " + std::to_string(cl.historico[t - 1][2]) +
             ", \"pontosranking\": " + std::to_string(cl.pontosranking[t - 1]) + "}";
        primeiro = false;
    }
    return s + "}}";
}

// The three international rankings; the reputation one yields club indexes, so points and level
// are read from the club itself.
std::string jsonrankings() {
    std::string s = "{\"colocacao\": [";
    bool primeiro = true;
    for (const LinhaColocacao& l : rankingcolocacao(kInternacional)) {
        s += std::string(primeiro ? "" : ", ") + "{\"clube\": " + json(nomeclube(l.clube)) + ", \"pontos\": [";
        for (size_t k = 0; k < l.pontos.size(); ++k) s += (k ? ", " : "") + std::to_string(l.pontos[k]);
        s += "], \"total\": " + std::to_string(l.total) + "}";
        primeiro = false;
    }
    s += "], \"pontoscorridos\": [";
    primeiro = true;
    for (const LinhaPontosCorridos& l : rankingpontoscorridos(kInternacional)) {
        s += std::string(primeiro ? "" : ", ") + "{\"clube\": " + json(nomeclube(l.clube)) + ", \"pg\": " +
             std::to_string(l.pontos) + ", \"gp\": " + std::to_string(l.golspro) + ", \"gc\": " + std::to_string(l.golscontra) + "}";
        primeiro = false;
    }
    s += "], \"reputacao\": [";
    primeiro = true;
    for (int32_t c : rankingreputacao(kInternacional)) {
        const clube_& cl = carreira().clubes[static_cast<size_t>(c)];
        s += std::string(primeiro ? "" : ", ") + "{\"clube\": " + json(nomeclube(c)) + ", \"pontos\": " +
             std::to_string(cl.pontosreputacao) + ", \"nivel\": " + json(nomereputacao(cl.reputacao)) + "}";
        primeiro = false;
    }
    return s + "]}";
}

// Exit code 2 for wrong usage, 1 when the save cannot be loaded or the club is unknown, and 0
// after printing.
int historia(const Args& a) {
    const auto p = posicionais(a, {"--semente", "--pasta"});
    if (p.size() != 2) {
        std::fprintf(stderr, "Use: historia ARQUIVO CLUBE [--json]\n");
        return 2;
    }
    // The save is loaded into the current career first, since achaclube and every printer read
    // carreira().
    switch (carregaarquivo(caminho(p[0]))) {
        case Carga::ok: break;
        case Carga::naoabre: std::fprintf(stderr, "%s: %s\n", kMsgErroCarregar, p[0].c_str()); return 1;
        case Carga::invalido: std::fprintf(stderr, "%s: %s\n", kMsgArquivoInvalido, p[0].c_str()); return 1;
    }
    const int clube = achaclube(p[1]);
    if (clube < 0) {
        std::fprintf(stderr, "Clube desconhecido: %s\n", p[1].c_str());
        return 1;
    }
    // --json prints one object holding the club history and the rankings; without it only the
    // club's text view is printed, with no rankings.
    if (temopcao(a, "--json")) std::printf("{\"historia\": %s, \"rankings\": %s}\n", jsonclube(clube).c_str(), jsonrankings().c_str());
    else imprimetexto(clube);
    return 0;
}

}  // namespace

REGISTRA_COMANDO("historia",
                 "ARQ CLUBE [--json] mostra os títulos, o retrospecto temporada a temporada e os contadores históricos "
                 "de um clube (nome ou número) do jogo salvo ARQ; --json traz também os rankings de clubes",
                 historia, Opcoes{{"--json"}}, 2);

}  // namespace q12::cli
