// The transfer market: values, the one transfer primitive, the humans'
// purchases, offers and sales, the computer's daily reactions to the humans'
// squads and the latest-transfers list. Loans are in club/emprestimos.h.
//
// Every function that a screen calls checks its own preconditions and
// returns the text to show (UTF-8, "" when nothing needs saying); a refused
// deal changes nothing.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "club/valores.h"  // calcularPasse: the value shown and used everywhere

namespace q12 {

// --- Limits and texts --------------------------------------------------------

inline constexpr int kMaxElenco = 28;               // players a human club may hold
inline constexpr int kMinElencoVenda = 12;          // selling needs this many players
inline constexpr int kMinDisponiveisVenda = 11;     // ... and this many available
inline constexpr int kMaxDigitosMilhares = 6;       // money boxes, in thousands

inline constexpr const char* kMsgLimiteElenco =
    "Você não pode adquirir mais jogadores pois já têm o limite de 28 no seu elenco";
inline constexpr const char* kMsgComprado = "Jogador comprado com sucesso.";
inline constexpr const char* kMsgPropostaRecusada = "Sua proposta não foi aceita";
inline constexpr const char* kMsgSeRecusou = "se recusou a transferir para o seu time.";  // after name + " "
inline constexpr const char* kMsgModesto = " não demonstrou interesse em jogar no seu modesto time.";
inline constexpr const char* kMsgCaixaInsuficiente = "Dinheiro em caixa insuficiente para este valor.";
inline constexpr const char* kMsgPoucosJogadores =
    "Seu elenco precisa de pelo menos 12 jogadores e 11 disponíveis para vender um jogador.";
inline constexpr const char* kMsgJogadorEmprestado = "Jogador emprestado: não pode ser negociado.";
inline constexpr const char* kMsgValorInvalido = "Digite um valor positivo em milhares de $ (até 6 dígitos).";
inline constexpr const char* kMsgNaoEstaAVenda = "Este jogador não está à venda.";
inline constexpr const char* kMsgMesmoClube = "Este jogador já é do seu time.";

// --- Money entry boxes -------------------------------------------------------

// An entry in thousands: digits only (blanks around allowed), at most 6
// digits; the amount in units (entry x 1000) or nothing.
std::optional<int64_t> lermilhares(std::string_view texto);
// The sale dialog's box: empty counts as 100 (thousand); a non-number reads
// 1000 and disables the button (valido false).
struct EntradaVenda {
    int64_t valor = 0;  // units
    bool valido = false;
};
EntradaVenda entradavenda(std::string_view texto);

// --- Value, fine and the primitive ------------------------------------------

// Release fine in percent for the days of contract left: 12..30, 0 when none.
int multaRescisao(int dias);
// The fine percentage a human seller would pay today for this player (0 when
// his club is a computer's or his contract has ended).
int multaestimada(int jogador);
// Sets the one-shot switch: the next transferirJogador charges no fine.
void semmultanaproxima();
// Moves player j to club novo for `preco` units, in the fixed order: club,
// fine, contract, wage bills, money, waiting mark, latest transfers, star
// notice, player state, set-piece taker, squad counts, too-many-stars morale.
// Closes any loan record of j. Nothing happens for an invalid player or club.
void transferirJogador(int jogador, int novo, int64_t preco);

// --- The player's and the computer seller's answers --------------------------

enum class Vontade { aceita, recusa, aumento };
struct Aceite {
    Vontade vontade = Vontade::aceita;
    double fator = 0;  // raise factor when vontade is aumento
};
// Whether j joins club `comprador`: yes, no, or yes with a raise.
Aceite aceitaTransferir(int jogador, int comprador);
// The wage (units) after a raise of factor f: round(salario) + round(salario x f).
int64_t salarioaumentado(int jogador, double fator);

struct Avaliacao {
    bool aceita = false;
    double fator = 0;      // > 0: a raise demand withdrew the acceptance
    std::string recusa;    // the refusal text when neither
    bool reposicao = false;  // the seller buys a replacement after the sale
    int posicao = -1;
};
// The computer seller's decision on `oferta` (units) from the club `comprador`.
Avaliacao avaliarProposta(int jogador, int64_t oferta, int comprador);

// --- A human buys -------------------------------------------------------------

enum class Desfecho { comprado, recusado, aumento, bloqueado };
// The outcome of "Comprar" or "Propor compra". With `aumento` the answer
// dialog shows `mensagem` and, on "Aceitar", calls aceitaraumento(negocio).
struct Negocio {
    Desfecho desfecho = Desfecho::bloqueado;
    std::string mensagem;
    int jogador = 0;
    int comprador = -1;
    int64_t preco = 0;         // units
    double fator = 0;
    int64_t novosalario = 0;   // units
    bool reposicao = false;    // the seller asked to buy a replacement
    int posicaoreposicao = -1;
    int forcareposicao = 0;
    int vendedor = -1;
};
// Why club `comprador` cannot take one more player ("" when it can).
std::string podeadquirir(int comprador);
// Whether "Comprar" is enabled for j at club `comprador`: "" or the reason.
std::string podecomprar(int jogador, int comprador);
// "Comprar": a listed player at his sale price.
Negocio comprarListado(int jogador, int comprador);
// Whether "Fazer uma oferta" is enabled: "" or the reason.
std::string podeofertar(int jogador, int comprador);
// "Propor compra" with `oferta` units: the other human's decision (through
// the decision interface) or avaliarProposta, then the player's willingness.
Negocio fazerOferta(int jogador, int comprador, int64_t oferta);
// "Aceitar" in the answer dialog: the raise, the transfer, the replacement.
std::string aceitaraumento(const Negocio& n);
// The seller C buys a replacement in position p near strength s for at most
// `preco` (bounded searches). Returns the player bought, or 0.
int comprarReposicao(int clube, int posicao, int forca, int64_t preco);

// --- A human sells --------------------------------------------------------------

// Whether "Vender jogador" is enabled for j: "" or the reason.
std::string podevender(int jogador);
// "Colocar à venda": lists j at `preco` units.
std::string listarJogador(int jogador, int64_t preco);
// "Retirar da lista de venda".
void retirarDaLista(int jogador);
// Rebuilds listatransferencias from every listed player of the first
// nclubes + nextras clubs.
void montalistatransferencias();
// A human's player sold to computer club C at `preco`: the buyer's cash is
// restored (he does not pay). comaviso sends the sale notice to clubeatual.
void venderAoComputador(int jogador, int clube, bool commulta, bool comaviso, int64_t preco);

// --- Daily steps for the current human's club ------------------------------------

// Computer purchases of the club's listed players (hub's first batch).
void vendaListados(int clube);
// At most one computer offer for one of the club's players, answered by the
// human through the decision interface (hub's second batch).
void propostaRecebida(int clube);

// --- Latest transfers ---------------------------------------------------------------

// Indexes into ultimastransferencias, newest first: all (at most `maximo`),
// or those where `clube` is the club left or joined.
std::vector<int> transferenciasrecentes(int maximo = 200);
std::vector<int> transferenciasdoclube(int clube);

}  // namespace q12
