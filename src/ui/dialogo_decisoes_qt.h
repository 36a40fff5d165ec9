// The human decisions of the rules as modal dialogs.
#pragma once
#include <QWidget>

#include "match/decisoes.h"

namespace q12::ui {

class DecisoesQt : public Decisoes {
public:
    explicit DecisoesQt(QWidget* pai = nullptr) : pai_(pai) {}
    void taticas(int jogo, int lado) override;
    int substitutocontusao(int jogo, int lado, int contundido) override;
    Penalti penalti(int jogo, int lado, bool humanobate) override;
    bool pergunta(const std::string& texto) override;
    void mensagem(const std::string& texto) override;
    void batedores(DisputaPenaltis& d, int lado) override;
    void disputapenaltis(DisputaPenaltis& d) override;
    // Transfer market: another club's offer or loan request to this human.
    bool vendeaohumano(int jogador, int comprador, int64_t valor, bool sugestao) override;
    bool propostacompra(int jogador, int comprador, int64_t valor, bool sugestao) override;
    bool pedidoemprestimo(int jogador, int clube, int divisao, bool sugestao) override;
    void falecimento(int jogador) override;

private:
    QWidget* pai_;
};

}  // namespace q12::ui
