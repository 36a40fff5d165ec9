// The club's money: every change of cash goes through here with its ledger line.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/estado.h"
#include "data/registros.h"

namespace q12 {

// Saturates a 64-bit amount into the 32-bit range of the stored fields.
int32_t satura32(int64_t valor);

// Cash in whole units, rounded half to even (not cut toward zero).
int64_t unidadescaixa(dinheiro caixa);

// Adds valor (whole units, negative for a payment) to the club's cash and the
// same amount, as a positive figure for payments, to the ledger line. Lines
// are 32-bit and saturate; cash is 64-bit fixed point. Out-of-range clubs are
// ignored.
void lancadinheiro(int clube, int32_t financas_::*linha, int64_t valor);

// A manager's hire sets the club's cash to `novo` whole units (the fraction
// stays) and writes off its bank loan; both go to `acertotecnico`, not to a
// ledger line, so every line keeps its meaning.
void acertacaixa(int clube, int64_t novo);

// --- Prizes and awards, booked on "Prêmios" ----------------------------------
// colocacao 1 is the champion, 2 the runner-up; other placings pay nothing.
// The continental ones pay only clubs of the played countries.
int64_t valorpremiocopa(int colocacao);
// Whether the club is paid the continental and Club World Cup prizes.
bool recebepremiocontinental(int clube);
// The first continental cup pays more when its champion is European.
int64_t valorpremiointer1(int colocacao, bool campeaoeuropeu);
int64_t valorpremiointer2(int colocacao);
int64_t valorpremiorecopa(int colocacao);
int64_t valorpremiomundial(int colocacao);
int64_t valorpremioestadual(int colocacao);
// Top scorer's club by competition type: league, national cup and state
// championship pay; other types pay nothing.
int64_t valorpremioartilheiro(int tipo);

void premiocopa(int clube, int colocacao);
void premiointer1(int clube, int colocacao, bool campeaoeuropeu);
void premiointer2(int clube, int colocacao);
void premiorecopa(int clube, int colocacao);
void premiomundial(int clube, int colocacao);
void premioestadual(int clube, int colocacao);
void premioartilheiro(int clube, int tipo);

// --- The match day --------------------------------------------------------------
// At the final whistle of fixture `partida` (index in the fixture list, its
// renda already written): the gate (halved between the clubs in the national
// cup, else the home club's), and on league and state Sundays each club's
// wages and loan interest; friendlies among the first nine calendar days pay
// wages only. National-team fixtures book nothing.
void fecharFinancasPartida(int partida);
// Interest on the outstanding bank loan: round(3 %).
int64_t jurossemanais(int clube);

// --- Bank loan --------------------------------------------------------------------
inline constexpr int64_t kParcelaEmprestimo = 500'000;
// Largest outstanding loan by division (0 outside the league).
int64_t tetoemprestimo(int divisao);
bool podepegaremprestimo(int clube);   // the loan is below the division's ceiling
bool podepagaremprestimo(int clube);   // a loan is outstanding
// "Pegar 500 mil emprestado" / "Pagar 500 mil": false and nothing changes
// outside those limits. Paying does not check the cash.
bool pegaemprestimo(int clube);
bool pagaemprestimo(int clube);

// --- Season end -------------------------------------------------------------------
// Ledgers cleared: every season line of every club to 0; the outstanding
// loan and the current weekly wage bill stay. The money chart starts anew.
void zeralivros();
// Start-of-season money: the human clubs' sponsorship by division, the
// computer clubs' cash set anew by division.
void dinheiroiniciotemporada();
int64_t patrocinio(int divisao);

// --- Ledger, as the screens and the command line show it ----------------------
struct LinhaLivro {
    const char* rotulo;  // UTF-8 caption, "Ingressos" ...
    int64_t valor;
};
struct Livro {
    std::vector<LinhaLivro> entradas, saidas;
    int64_t totalentradas = 0, totalsaidas = 0, saldo = 0;
    int64_t juros = 0;           // weekly interest; 0 without a loan
    int64_t salariosemanal = 0;
    int64_t caixa = 0;           // whole units
    // Set by a hire (no line of its own): saldo + acerto is the season's cash
    // change when the season began without a loan.
    int64_t acerto = 0;
};
Livro livrocaixa(int clube);
// "$" and digits grouped by blanks: "$1 500 000", "-$30 000".
std::string textocifrao(int64_t valor);

// --- The money chart ----------------------------------------------------------------
// Today's point for every human club (a later call the same day replaces it).
void registracaixa();
// The club's points this season in date order, today's with the cash now.
std::vector<caixadia_> pontoscaixa(int clube);

// The program's screens follow the cash through this (core calls out, like
// decisoes()): called with the club after every change of its cash.
using AvisoCaixa = void (*)(int clube);
AvisoCaixa poeavisocaixa(AvisoCaixa aviso);

}  // namespace q12
