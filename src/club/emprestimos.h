// Loans: offering a player, borrowing one, the loan move, returns,
// cancellation and buy-out, and the computer's loan requests.
#pragma once
#include <string>

#include "data/registros.h"

namespace q12 {

inline constexpr int kMaxEmprestadosNoClube = 2;  // players on loan at a human club
inline constexpr int kMaxCedidos = 2;             // own players offered or loaned out
inline constexpr int kDiasEmprestimo = 180;
inline constexpr const char* kMsgLimiteEmprestados = "Você pode ter no máximo 2 jogadores emprestados no seu time.";
inline constexpr const char* kMsgModestoEmprestimo =
    " não demonstrou interesse em jogar, por empréstimo, no seu modesto time.";
inline constexpr const char* kMsgNaoDisponivelEmprestimo = "Este jogador não está disponível para empréstimo.";
inline constexpr const char* kMsgLimiteCedidos = "Você já tem 2 jogadores emprestados ou para empréstimo.";
inline constexpr const char* kMsgEmprestado = "Jogador emprestado ao seu time.";
// Cancelling cannot send a player back to a club that already has 28.
inline constexpr const char* kMsgDonoCompleto = "O clube dono do jogador está com o elenco completo (28 jogadores).";

// The open loan record of j (index into emprestimos), or -1.
int registroemprestimo(int jogador);
// Players on loan at the club (open records whose player belongs to it).
int emprestadosnoclube(int clube);
// The club's own players offered for loan or loaned out.
int cedidos(int clube);

// "Pôr para empréstimo": "" when done, or the reason.
std::string porParaEmprestimo(int jogador);
// "Não pôr para empréstimo".
void naoPorParaEmprestimo(int jogador);
// Whether "Pegar por empréstimo" is enabled for j at `clube`: "" or the reason.
std::string podepegaremprestado(int jogador, int clube);
// Whether j accepts to join `clube` on loan.
bool aceitaEmprestimo(int jogador, int clube);
// "Pegar por empréstimo": kMsgEmprestado when done, else the refusal.
std::string pegarPorEmprestimo(int jogador, int clube);
// The loan move: like a transfer without money, fine or new contract.
void emprestarJogador(int jogador, int novo, tdata fim);
// "Cancelar Empréstimo": j goes back to his owner; "" or the reason.
std::string cancelarEmprestimo(int jogador);
// "Comprar jogador" on a player on loan at the human's club: back to his
// owner, then bought at his value; "" or the reason.
std::string comprarEmprestado(int jogador);
// Returns every loan ending by today whose owner has room; an owner without
// room is told once (human owners only).
void devolveemprestimos();
// A computer club asks to borrow the club's first offered player (hub's
// second batch), answered through the decision interface.
void pedidoEmprestimo(int clube);
// Closes j's open loan record, if any (every move or departure of j).
void fechaemprestimo(int jogador);

}  // namespace q12
