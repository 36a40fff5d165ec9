// Sequences the career's screens: hub turns of the humans whose clubs play,
// the line-up, the match day, the round results and the post-day steps, to
// the end of the season. One screen is shown at a time.
#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "career/ciclo.h"
#include "career/criacao.h"

namespace q12::ui {

class TelaHub;
class TelaEscalacao;
class TelaDiaJogo;
class TelaResultados;

class Controlador : public QObject {
    Q_OBJECT
public:
    static Controlador& instancia();

    // After world creation: the hub, or the match day when no human plays.
    void inicia(PrimeiraTela primeira);
    // The hub of the first human whose club plays today (or the match day).
    void abreHub();
    void abreDiaJogo();
    // On a tournament day: the national-team hub of each human coaching a
    // team that plays, in turn from the k-th, then the match day.
    void abreHubSelecoes(size_t k = 0);
    // "Continuar >>" of the round results: posdia and the screen it names.
    void continuar();

    // "Jogar >>" was refused: with fewer than eleven players the line-up
    // screen accepts, no line-up can ever be confirmed, so the manager may
    // play with those he has (the computer lines them up). False when eleven
    // are available after all or he declines.
    bool jogaIncompleto(bool perguntar = true);

    QWidget* telaAtual() const { return atual_; }
    // Test seams: the board's pause after a final whistle and the delay of
    // the hub's second batch.
    void poePausaFinal(int ms) { pausafinal_ = ms; }
    void poeAtrasoLote(int ms) { atrasolote_ = ms; }
    int dias() const { return dias_; }

signals:
    // A new screen is on (the tests follow the career through it).
    void telaAberta(QWidget* tela);

private:
    Controlador() = default;
    void mostraTurno(const Turno& t);
    void abreEscalacao();
    void fechaEscalacao();
    void confirmaEscalacao();
    void abreResultados();
    void abreFimTemporada();
    // The state champions' screen, then the screen the day cycle named.
    void abreCampeoesEstaduais(TelaSeguinte depois);
    void segue(TelaSeguinte t);
    int leiloes_ = 0;  // computer auctions the last post-day step asked for
    void troca(QWidget* nova);

    QPointer<QWidget> atual_;
    QPointer<TelaHub> hub_;
    QPointer<QWidget> escalacaoselecao_;
    QPointer<TelaEscalacao> escalacao_;
    bool confirmado_ = false;
    int pausafinal_ = 1500;
    int atrasolote_ = 400;
    int dias_ = 0;
};

}  // namespace q12::ui
