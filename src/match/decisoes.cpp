#include "match/decisoes.h"

#include "match/motor.h"

namespace q12 {

void DecisoesAutomaticas::taticas(int, int) {}

int DecisoesAutomaticas::substitutocontusao(int jogo, int lado, int contundido) {
    if (jogo < 1 || jogo >= kMaxJogosDia || (lado != 1 && lado != 2)) return -1;
    const auto& m = diajogo().jogos[static_cast<size_t>(jogo)];
    // Looks only: the engine takes the chosen man off the bench itself.
    return substituto(lado == 1 ? m.escmandante : m.escvisitante, contundido, 5, false);
}

Penalti DecisoesAutomaticas::penalti(int jogo, int lado, bool) {
    if (jogo < 1 || jogo >= kMaxJogosDia || (lado != 1 && lado != 2)) return {};
    const auto& m = diajogo().jogos[static_cast<size_t>(jogo)];
    const int esco = lado == 1 ? m.escvisitante : m.escmandante;
    const auto& escs = diajogo().escalacoes;
    const int g = esco >= 0 && static_cast<size_t>(esco) < escs.size() ? escs[static_cast<size_t>(esco)].goleiro : 0;
    return cobranca_penalti(jogo, lado, g);
}

// The market's questions default to the computer's answer; the Qt decisions
// override them with their dialogs.
bool Decisoes::vendeaohumano(int, int, int64_t, bool sugestao) { return sugestao; }
bool Decisoes::propostacompra(int, int, int64_t, bool sugestao) { return sugestao; }
bool Decisoes::pedidoemprestimo(int, int, int, bool sugestao) { return sugestao; }

bool DecisoesAutomaticas::pergunta(const std::string&) { return true; }
void DecisoesAutomaticas::mensagem(const std::string&) {}

namespace {
DecisoesAutomaticas automaticas;
Decisoes* atual = &automaticas;
}  // namespace

Decisoes& decisoes() { return *atual; }

Decisoes* poedecisoes(Decisoes* d) {
    Decisoes* velho = atual;
    atual = d ? d : &automaticas;
    return velho;
}

}  // namespace q12
