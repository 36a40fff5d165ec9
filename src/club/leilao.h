// Auctions: a computer club's listed player or a human's own player under
// the hammer, sealed bids from the humans, then a computer buyer or nobody.
// The screen (or the command line) drives one auction as
//   escolhelote / leilaohumano -> proximolicitante, lance ... -> resolveleilao
// and a computer series repeats it while `restantes` lasts.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace q12 {

inline constexpr const char* kTituloLeilao = "Venda de jogador em leilão";
inline constexpr const char* kTextoLeiloando = " está leiloando o jogador:";
inline constexpr const char* kDicaLance =
    "Faça aqui sua oferta em milhares de $, por exemplo: 300 equivale à 300 "
    "mil, 1200 à 1 milhão e duzentos etc";
inline constexpr const char* kMsgLanceAcimaCaixa = "Valor maior que seu dinheiro em caixa";
inline constexpr const char* kMsgSaldoNegativo = "Saldo negativo, seu lance foi 0.";
inline constexpr const char* kMsgSemCompradores = "Não houve compradores";
inline constexpr int64_t kPrecoInicialPadrao = 100000;

struct Leilao {
    int jogador = 0;  // the lot; 0 none
    int vendedor = -1;
    int64_t inicial = 0;          // starting price, units
    int64_t melhorlance = 0;      // best human bid, units
    int melhorlicitante = -1;     // its human slot
    int licitante = -1;           // the slot bidding now, -1 before the first / after the last
    bool houvelicitante = false;  // some human was eligible
    int inicio = 0;               // first club of the buyer search
    int restantes = 0;            // computer auctions still to run after this one
    bool humano = false;          // started by a human
    int ultimocomprador = -1;     // the buyer of the previous auction of the series
    double fator = 0;             // fatormercado when the series began
};

struct ResultadoLeilao {
    bool vendido = false;
    int comprador = -1;
    int64_t preco = 0;  // units
    std::string texto;  // UTF-8: "Vendido ao ... por $..." or "Não houve compradores"
};

// A computer series of `quantas` auctions.
Leilao serieleiloes(int quantas, double fator);
// The next computer lot of the series (the bids reset): false when the
// series is used up or no listed player was found (the screen closes).
bool escolhelote(Leilao& l);
// A human puts his player up: `precoinicial` as typed in "Preço inicial:"
// (thousands; empty is 100 000). "" when started, else the reason.
std::string leilaohumano(Leilao& l, int jogador, std::string_view precoinicial, double fator);

// Whether the human of `slot` may bid on the current lot.
bool podelicitar(const Leilao& l, int slot);
// Moves to the next eligible human; his slot, or -1 when all have bid.
int proximolicitante(Leilao& l);

struct LanceLeilao {
    bool aceito = false;   // the bid counts; the next human bids
    std::string mensagem;  // UTF-8, "" when nothing needs saying
};
// "Ofertar" of the current bidder with the amount typed in thousands.
LanceLeilao lance(Leilao& l, std::string_view texto);
// The hammer falls: the sale (if any) is made.
ResultadoLeilao resolveleilao(Leilao& l);

// The whole auction with the bids asked of decisoes(); returns the result.
ResultadoLeilao leiloa(Leilao& l);
// A computer series headless; the number of players sold.
int leiloescomputador(int quantas, double fator);

// The price a computer buyer adds to the starting price (units).
int64_t margemcomprador(int64_t preco);

}  // namespace q12
