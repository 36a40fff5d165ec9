#include "match/decisoes.h"

#include "data/estado.h"
#include "data/texto.h"
#include "match/motor.h"
#include "match/penaltis.h"

namespace q12 {

void DecisoesAutomaticas::taticas(int, int) {}

int DecisoesAutomaticas::substitutocontusao(int jogo, int lado, int contundido) {
    if (jogo < 1 || jogo >= kMaxJogosDia || (lado != 1 && lado != 2)) return -1;
    const auto& m = diajogo().jogos[static_cast<size_t>(jogo)];
    // Looks only: the engine takes the chosen man off the bench itself.
    return substituto(lado == 1 ? m.escmandante : m.escvisitante, contundido, 5, false);
}

// The penalty screens' rules with the computer's taker.
Penalti DecisoesAutomaticas::penalti(int jogo, int lado, bool humanobate) {
    return humanobate ? penalti_humano(jogo, lado, batedorpenalti(jogo, lado)) : penalti_contra_humano(jogo, lado);
}

// The market's questions default to the computer's answer; the Qt decisions
// override them with their dialogs.
bool Decisoes::vendeaohumano(int, int, int64_t, bool sugestao) { return sugestao; }
bool Decisoes::propostacompra(int, int, int64_t, bool sugestao) { return sugestao; }
bool Decisoes::pedidoemprestimo(int, int, int, bool sugestao) { return sugestao; }
int Decisoes::convite(int, const std::array<int, 4>&, int sugestao) { return sugestao; }
void Decisoes::demitido(int, int, const std::string& texto, const std::string& sucessor) {
    mensagem("Demitido!\n\n" + texto + "\n" + sucessor);
}
void Decisoes::trocastecnicos(const std::vector<trocatecnico_>&) {}
int Decisoes::conviteselecao(int, int, const std::array<int, 8>&, const std::array<bool, 8>&, int sugestao) {
    return sugestao;
}

// Told as a message unless the program has a screen for it.
void Decisoes::falecimento(int jogador) {
    const auto& js = carreira().jogadores;
    if (jogador <= 0 || static_cast<size_t>(jogador) >= js.size()) return;
    mensagem("Falecimento do jogador " + cp1252_para_utf8(js[static_cast<size_t>(jogador)].nome.view()) + ". " +
             kTextoFalecimento);
}

bool DecisoesAutomaticas::pergunta(const std::string&) { return true; }
void DecisoesAutomaticas::mensagem(const std::string&) {}

// The "Automático" order the shoot-out already holds.
void DecisoesAutomaticas::batedores(DisputaPenaltis&, int) {}
void DecisoesAutomaticas::disputapenaltis(DisputaPenaltis& d) { completa(d); }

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
