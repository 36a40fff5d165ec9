// "partida": one match between two clubs of the default world, headless.
#include "cli/cmd_partida.h"

#include <cstdio>
#include <string>

#include "cli/comandos.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "career/mundo.h"
#include "match/escalacao.h"
#include "match/motor.h"
#include "match/sumulas.h"
#include "match/tabelas.h"

namespace q12::cli {

namespace {
std::string minusculas(std::string s) {
    // Lowercases byte by byte in code page 1252.
    for (auto& c : s) c = minuscula1252(c);
    return s;
}
std::string semextensao(const std::string& s) {
    // Cuts at the last dot only: "a.b.s11" becomes "a.b", and text without a dot is returned
    // unchanged.
    const auto p = s.rfind('.');
    return p == std::string::npos ? s : s.substr(0, p);
}
}  // namespace

// Loads every offered country with the same second argument mundo uses for 20-club divisions.
// Prints a hint and returns false when the folder scan or the load fails.
bool carregamundopartida() {
    if (!varrepasta()) {
        std::fprintf(stderr, "Gere um mundo com 'quadrela-cli gerar-mundo PASTA'\n");
        return false;
    }
    novacarreira();
    selecionapaises(paisesoferecidos(), 2);
    std::string erro;
    if (!carregamundo({}, &erro)) {
        std::fprintf(stderr, "Erro ao carregar o mundo: %s\n", erro.c_str());
        return false;
    }
    // Nobody plays the CLI's matches by hand.
    for (auto& c : carreira().clubes) c.humano = 0;
    return true;
}

// Case-insensitive after converting from UTF-8. It tries every club name first, then club file
// names with or without extension, relying on arquivos and clubes sharing indices. Prints a
// message and returns -1 when nothing matches.
int achaclube(const std::string& nome) {
    const auto& c = carreira();
    const std::string alvo = minusculas(utf8_para_cp1252(nome));
    for (size_t i = 0; i < c.clubes.size(); ++i)
        if (minusculas(c.clubes[i].nome.str()) == alvo) return static_cast<int>(i);
    for (size_t i = 0; i < c.arquivos.size() && i < c.clubes.size(); ++i)
        if (minusculas(c.arquivos[i]) == alvo || minusculas(semextensao(c.arquivos[i])) == alvo)
            return static_cast<int>(i);
    std::fprintf(stderr, "Clube não encontrado: %s\n", nome.c_str());
    return -1;
}

void jogapartidaisolada(int mandante, int visitante) {
    // The order is clear the day, set league type, build both line-ups, prepare the day, prepare
    // slot 1, then play. The result stays in diajogo().jogos[1] and diajogo().lances, where motor
    // and partida read it.
    limpadiajogo();
    diajogo().tipo = kLiga;
    monta_escalacao(mandante);
    monta_escalacao(visitante);
    prepara_dia(kLiga, false);
    prepara_partida(1, mandante, visitante);
    joga_partida(1);
}

// Steps are halved into minutes, and the count restarts after kPassoIntervalo. Step 10 gives
// minute 5, and kPassoIntervalo+4 gives minute 2 of the second half. Results never go below 1.
int minutopasso(int passo) {
    if (passo <= 1) return 1;
    if (passo <= kPassoIntervalo) return static_cast<int>(arredonda(passo / 2.0));
    return std::max(1, static_cast<int>(arredonda((passo - kPassoIntervalo) / 2.0)));
}
// Steps up to kPassoIntervalo belong to half 1, and later steps to half 2.
int tempopasso(int passo) { return passo <= kPassoIntervalo ? 1 : 2; }

namespace {

std::string nomejogador(int p) {
    const auto& js = carreira().jogadores;
    // Index 0 and out-of-range indices print "?".
    if (p <= 0 || static_cast<size_t>(p) >= js.size()) return "?";
    return utf8(js[static_cast<size_t>(p)].nome.str());
}

std::string textolance(const lance_& l) {
    const std::string clube = utf8(carreira().clubes[static_cast<size_t>(l.clube)].nome.str());
    std::string t;
    switch (l.tipo) {
        case kLanceGol: t = "Gol: " + nomejogador(l.jogador); break;
        case kLanceGolContra: t = "Gol: " + nomejogador(l.jogador) + " (contra)"; break;
        case kLanceGolFalta: t = "Gol: " + nomejogador(l.jogador) + " (de falta)"; break;
        case kLanceGolPenalti: t = "Gol: " + nomejogador(l.jogador) + " (de penalti)"; break;
        case kLancePenaltiPerdido: t = nomejogador(l.jogador) + " (perdeu penalti)"; break;
        // valor holds the card kind: kAmarelo, kVermelho, or any other value shown as a second
        // yellow.
        case kLanceCartao:
            t = std::string(l.valor == kAmarelo ? "Cartão amarelo: " : l.valor == kVermelho ? "Cartão vermelho: "
                                                                                              : "Segundo amarelo: ") +
                nomejogador(l.jogador);
            break;
        case kLanceContusao: t = "Contusão: " + nomejogador(l.jogador); break;
        case kLanceSubstituicao:
        case kLanceSubstituicaoContusao:
            // For substitutions, jogador and valor are both player indices, printed in parentheses
            // and after them.
            t = "Substituição: (" + nomejogador(l.jogador) + ") " + nomejogador(l.valor);
            break;
        // Unknown event types print their number rather than failing.
        default: t = "Lance " + std::to_string(l.tipo); break;
    }
    // Every line ends with the club the event belongs to.
    return t + " [" + clube + "]";
}

// The match report: events, statistics and both line-ups with the ratings.
void imprimesumula(int s) {
    const Carreira& c = carreira();
    const sumula_& f = c.sumulas[static_cast<size_t>(s)];
    const std::string nome[2] = {utf8(c.clubes[static_cast<size_t>(f.mandante)].nome.str()),
                                 utf8(c.clubes[static_cast<size_t>(f.visitante)].nome.str())};
    std::printf("\nSúmula: %s %d x %d %s\n", nome[0].c_str(), f.golsmandante, f.golsvisitante, nome[1].c_str());
    // Only goals and cards from the report's events are printed; other event types are skipped.
    for (const lancesumula_& l : lancesdasumula(s)) {
        const char* marca = l.tipo == kLanceGolContra ? " (C)" : l.tipo == kLanceGolFalta ? " (F)" : l.tipo == kLanceGolPenalti ? " (P)" : "";
        const bool gol = l.tipo == kLanceGol || l.tipo == kLanceGolContra || l.tipo == kLanceGolFalta || l.tipo == kLanceGolPenalti;
        if (gol)
            std::printf("  %s Gol: %s%s [%s]\n", textominutometade(l.passo).c_str(), nomejogador(l.jogador).c_str(), marca,
                        l.clube == f.mandante ? nome[0].c_str() : nome[1].c_str());
        else if (l.tipo == kLanceCartao)
            std::printf("  %s %s: %s\n", textominutometade(l.passo).c_str(),
                        l.valor == kAmarelo ? "Amarelo" : l.valor == kVermelho ? "Vermelho" : "Segundo amarelo",
                        nomejogador(l.jogador).c_str());
    }
    // The home side's possession share; the visitor's share is its complement to 100.
    const int posse = possemandante(f);
    std::printf("  %s %8d%% %8d%%\n", alinha("Posse de bola", 20).c_str(), posse, 100 - posse);
    // Takes a pointer to a member of numerossumula_, so one helper prints the same counter for
    // both sides.
    auto linha = [&](const char* rotulo, int32_t numerossumula_::*campo) {
        std::printf("  %s %9d %9d\n", alinha(rotulo, 20).c_str(), f.numeros[0].*campo, f.numeros[1].*campo);
    };
    linha("Finalizações", &numerossumula_::finalizacoes);
    linha("Roubadas bola", &numerossumula_::roubadas);
    linha("Passes errados", &numerossumula_::passeserrados);
    linha("Faltas cometidas", &numerossumula_::faltas);
    for (int lado = 0; lado < 2; ++lado) {
        std::printf("\n%s\n", nome[lado].c_str());
        for (const LinhaEscalacao& le : escalacaodasumula(s, lado)) {
            const atuacao_& a = c.atuacoes[static_cast<size_t>(le.atuacao)];
            std::printf("  %-2.2s %s %5s%s\n", std::string(letraposicao(infocodigo(a.codigo).posicao)).c_str(),
                        alinha(nomejogador(a.jogador), 24).c_str(), textonota(a.nota).c_str(), a.contusoes > 0 ? " (contundido)" : "");
            // Players replaced in this line-up position are listed under it, with the step they
            // left and their rating.
            for (int k : le.substituidos) {
                const substituido_& x = c.substituidos[static_cast<size_t>(k)];
                std::printf("       sai %s%s %5s\n", textominutometade(x.passo).c_str(), alinha(nomejogador(x.jogador), 20).c_str(),
                            textonota(x.nota).c_str());
            }
        }
    }
}

int partida(const Args& a) {
    // Needs exactly two club arguments. Wrong usage or the same club twice returns 2, and a world
    // or club lookup failure returns 1.
    const auto pos = posicionais(a, {"--semente", "--pasta"});
    if (pos.size() != 2) {
        std::fprintf(stderr, "Uso: quadrela-cli partida CLUBE_A CLUBE_B [--semente N] [--lances] [--sumula]\n");
        return 2;
    }
    if (!carregamundopartida()) return 1;
    const int ca = achaclube(pos[0]), cb = achaclube(pos[1]);
    if (ca < 0 || cb < 0) return 1;
    if (ca == cb) {
        std::fprintf(stderr, "Escolha dois clubes diferentes\n");
        return 2;
    }
    jogapartidaisolada(ca, cb);

    // Statistics come from slot 1, where jogapartidaisolada set up the match.
    const auto& m = diajogo().jogos[1];
    const auto& cls = carreira().clubes;
    const std::string nm = utf8(cls[static_cast<size_t>(ca)].nome.str());
    const std::string nv = utf8(cls[static_cast<size_t>(cb)].nome.str());
    std::printf("%s %d x %d %s\n", nm.c_str(), m.gols[0], m.gols[1], nv.c_str());
    if (temopcao(a, "--lances")) {
        for (const auto& l : diajogo().lances)
            std::printf("  %2d' %dº %s\n", minutopasso(l.passo), tempopasso(l.passo), textolance(l).c_str());
    }
    std::printf("\n%s %9s %9s\n", alinha("Estatística", 22).c_str(), "Mandante", "Visitante");
    auto linha = [](const char* nome, const int32_t v[2]) {
        std::printf("%s %9d %9d\n", alinha(nome, 22).c_str(), v[0], v[1]);
    };
    // Possession is computed from the raw possession counters of both sides.
    const int posse = percentualposse(m.posse[0], m.posse[1]);
    std::printf("%s %8d%% %8d%%\n", alinha("Posse de bola", 22).c_str(), posse, 100 - posse);
    linha("Finalizações", m.finalizacoes);
    linha("Passes certos", m.passes);
    linha("Passes errados", m.passeserrados);
    linha("Roubadas de bola", m.roubadas);
    linha("Faltas", m.faltas);
    linha("Pênaltis", m.penaltis);
    linha("Cartões amarelos", m.amarelos);
    linha("Expulsões", m.vermelhos);
    linha("Contusões", m.contusoes);
    std::printf("Último passo: %d\n", m.passofinal);
    // The match is archived into a report only when --sumula is given, and the returned report
    // index is printed.
    if (temopcao(a, "--sumula")) imprimesumula(arquiva_jogo(1, 0));
    return 0;
}

}  // namespace

// Registers "partida" with its two switches --lances and --sumula.
REGISTRA_COMANDO("partida",
                 "CLUBE_A CLUBE_B [--lances] [--sumula] joga uma partida entre dois clubes do mundo padrão; --sumula "
                 "mostra a súmula com as notas",
                 partida, {{"--lances"}, {"--sumula"}}, 2);

}  // namespace q12::cli
