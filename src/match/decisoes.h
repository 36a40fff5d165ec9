// Every human decision taken inside the game's rules goes through this
// interface, so the rules never open a window. The Qt game installs its own
// implementation; the command line and the tests keep the automatic one,
// which decides as the computer would.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/historico.h"

namespace q12 {

// The death screen's text.
inline constexpr const char* kTextoFalecimento =
    "Temos o pesar de comunicar que o jogador faleceu após o treinamento de hoje, teve um infarto cardíaco. "
    "Sua idade avançada contribuiu pra isso.";

struct DisputaPenaltis;

struct Penalti {
    int batedor = -1;   // player index, -1 = no kick
    int resultado = 0;  // 1 scored, 2 or more missed, 0 no kick
};

class Decisoes {
public:
    virtual ~Decisoes() = default;
    // The in-match tactics screen for one side of a match (half time, a red
    // card, or at the manager's request). Changes go straight into the day.
    virtual void taticas(int jogo, int lado) = 0;
    // A player of side `lado` got hurt: the replacement from the bench, or
    // -1 for none. The engine has already taken him off.
    virtual int substitutocontusao(int jogo, int lado, int contundido) = 0;
    // A penalty in play for side `lado`; `humanobate` tells whether the human
    // takes it (else the human keeps goal).
    virtual Penalti penalti(int jogo, int lado, bool humanobate) = 0;
    virtual bool pergunta(const std::string& texto) = 0;  // UTF-8
    virtual void mensagem(const std::string& texto) = 0;  // UTF-8

    // --- Penalty shoot-outs (match/penaltis.h) ---
    // The takers' order of side `lado` (1 or 2), a human club: reorders
    // d.batedores[lado - 1] from the players it already holds.
    virtual void batedores(DisputaPenaltis& d, int lado) = 0;
    // The shoot-out: cobra(d) kick by kick until d.vencedor. Whatever is
    // left undecided on return the rules kick at once.
    virtual void disputapenaltis(DisputaPenaltis& d) = 0;
    // --- Transfer market: a human answers a club that wants his player.
    // `sugestao` is the computer's own answer, which the automatic decisions give.
    // Another human's club offers `valor` units for his player ("Sim"/"Não").
    virtual bool vendeaohumano(int jogador, int comprador, int64_t valor, bool sugestao);
    // A computer club's offer ("Proposta de compra").
    virtual bool propostacompra(int jogador, int comprador, int64_t valor, bool sugestao);
    // A computer club of division `divisao` asks to borrow the player ("Proposta de empréstimo").
    virtual bool pedidoemprestimo(int jogador, int clube, int divisao, bool sugestao);
    // --- Auctions: the human whose club is `clube` bids on `jogador` (the
    // starting price `inicial`, units): the amount typed in thousands, ""
    // for no bid. The automatic decisions do not bid.
    virtual std::string lanceleilao(int jogador, int clube, int64_t inicial) {
        (void)jogador, (void)clube, (void)inicial;
        return "";
    }
    // --- Saving: the career has no file name yet ("Salvar jogo"). The name
    // typed (UTF-8, without ".s12"), or "" to leave the career unsaved.
    virtual std::string nomesalvo() { return ""; }
    // --- Squad life cycle: a player of the human's club died after training
    // ("Falecimento do jogador"); he has already left the club.
    virtual void falecimento(int jogador);
    // --- Managers' careers.
    // "Convite para ser técnico" for manager `tecnico`: the offered clubs (-1
    // empty). Returns the slot taken ("Assumir time") or -1 ("Rejeitar
    // todos"); `sugestao` is the computer's choice.
    virtual int convite(int tecnico, const std::array<int, 4>& ofertas, int sugestao);
    // "Demitido!": the message and the successor's line (UTF-8).
    virtual void demitido(int tecnico, int clube, const std::string& texto, const std::string& sucessor);
    // "Troca de técnicos": the computer clubs' changes of the day.
    virtual void trocastecnicos(const std::vector<trocatecnico_>& trocas);
    // National-team invitation of manager `tecnico` for tournament `tipo`:
    // the row's teams (pseudo-clubs, -1 empty) and which may be taken. The
    // slot chosen, -1 none; `sugestao` is the automatic choice.
    virtual int conviteselecao(int tecnico, int tipo, const std::array<int, 8>& selecoes,
                               const std::array<bool, 8>& livres, int sugestao);
};

// The computer's choices; messages are dropped and questions answered yes.
class DecisoesAutomaticas : public Decisoes {
public:
    void taticas(int jogo, int lado) override;
    int substitutocontusao(int jogo, int lado, int contundido) override;
    Penalti penalti(int jogo, int lado, bool humanobate) override;
    bool pergunta(const std::string& texto) override;
    void mensagem(const std::string& texto) override;
    void batedores(DisputaPenaltis& d, int lado) override;
    void disputapenaltis(DisputaPenaltis& d) override;
};

// The current implementation; the automatic one until another is installed.
Decisoes& decisoes();
// Installs `d` (not owned; nullptr restores the automatic one) and returns
// the previous one.
Decisoes* poedecisoes(Decisoes* d);

}  // namespace q12
