// The penalty screens: the shoot-out's takers' selection and the shoot-out
// itself, and the penalty in play that a human club takes or faces. Each is
// modal and runs with the match clock stopped; the rules (who kicks, the
// odds, when a shoot-out is over) are the core's, the screens only show them.
// Closing a screen early never leaves a kick undecided.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "match/penaltis.h"

namespace q12::ui {

// One player as the penalty lists show him: position initial, name, force,
// energy and a star for `estrela`.
QString linhabatedor(int jogador);

// "Desempate por Penaltis - Seleção dos batedores" for side `lado` of `d`.
class DialogoBatedores : public QDialog {
    Q_OBJECT
public:
    DialogoBatedores(DisputaPenaltis& d, int lado, QWidget* pai = nullptr);
    QListWidget* disponiveis() const { return disponiveis_; }
    QListWidget* ordem() const { return ordem_; }
    QPushButton* botaoMove() const { return move_; }
    QPushButton* botaoAutomatico() const { return automatico_; }
    QPushButton* botaoProximo() const { return proximo_; }
    void done(int r) override;

private:
    void moveSelecionado();
    void automatico();
    void atualiza();

    DisputaPenaltis& d_;
    int lado_;
    QListWidget* disponiveis_;
    QListWidget* ordem_;
    QPushButton* move_;
    QPushButton* automatico_;
    QPushButton* proximo_;
};

// "Desempate por Penaltis": both clubs, their kicks ("Gol" / "Perdeu") and
// scores, kicked one by one on a timer until the winner " venceu.".
class TelaDisputaPenaltis : public QDialog {
    Q_OBJECT
public:
    TelaDisputaPenaltis(DisputaPenaltis& d, QWidget* pai = nullptr);
    // One kick now (the timer calls it); false once decided.
    bool chuta();
    void poeIntervalo(int ms) { timer_.setInterval(ms); }
    QLabel* placar(int lado) const { return placar_[lado - 1]; }
    QListWidget* chutes(int lado) const { return chutes_[lado - 1]; }
    QLabel* resultado() const { return resultado_; }
    QPushButton* botaoContinuar() const { return continuar_; }

private:
    DisputaPenaltis& d_;
    QTimer timer_;
    QLabel* placar_[2];
    QListWidget* chutes_[2];
    QLabel* resultado_;
    QPushButton* continuar_;
};

// The texts of the penalty in play, in the order the screens pick them
// (UTF-8 with "%1" for the taker's and "%2" for the keeper's name).
struct TextosPenalti {
    std::vector<const char*> preparo, corrida, gol, perdeu;
};
const TextosPenalti& textospenalti(bool humanobate);

// A penalty in play: the human's club takes it (`humanobate`) or faces it.
// "Bater" (or the computer's taker, when facing it) starts the kick; two
// ticks of commentary later the kick is decided and shown for 2.5 s.
class DialogoPenalti : public QDialog {
    Q_OBJECT
public:
    DialogoPenalti(int jogo, int lado, bool humanobate, QWidget* pai = nullptr);
    Penalti resultado() const { return resultado_; }
    // The next step of the kick (the timer calls it): preparation, run-up,
    // kick, close.
    void avanca();
    void poeIntervalos(int passo, int pausa);
    QListWidget* lista() const { return lista_; }
    QPushButton* botaoBater() const { return bater_; }
    QLabel* texto() const { return texto_; }
    void done(int r) override;

private:
    void bate();
    void decide(bool mostra);

    int jogo_, lado_;
    bool humanobate_;
    int batedor_ = -1;
    int etapa_ = 0;  // 0 choosing, 1 prepared, 2 running up, 3 decided
    int pausa_ = 2500;
    bool decidido_ = false;
    Penalti resultado_;
    QTimer timer_;
    QListWidget* lista_ = nullptr;
    QPushButton* bater_ = nullptr;
    QLabel* texto_;
};

}  // namespace q12::ui
