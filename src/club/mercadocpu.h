// The computer clubs' own market: trades among them after league days, the
// surplus they list once a season and the season-end transfer window. Every
// move goes through transferirJogador, so the buyer pays what the seller is
// paid. A player on loan is never moved, listed or offered here.
#pragma once

namespace q12 {

// Buyer limits by position: a buyer needs fewer players than this.
inline constexpr int kMaximoPorPosicao[5] = {3, 4, 4, 8, 5};

// `quantas` computer-to-computer transfers (the day cycle counts them).
void transferencias(int quantas);
// One computer-to-computer transfer; the player moved, or 0 when a bounded
// search found no seller, player or buyer.
int transferenciaComputador();

// Every computer club's listing and loan offers cleared, then each club lists
// its surplus (world creation and the season end).
void listaexcedentes();
// One club's surplus listing (the offers already cleared).
void listarJogadoresComputador(int clube);

// The season-end window among computer clubs. Returns the players moved.
int janelatransferencias();

// Moves the computer market has made since the program started; read by the
// long headless runs, never by a rule.
struct ContagemMercado {
    long diarias = 0;  // daily computer-to-computer trades
    long janela = 0;   // season-end window moves
};
ContagemMercado& contagemmercado();

// The first club (lowest index) of a playable country drawn at random; 0
// with fewer than two countries.
int clubeinicialsorteado();
// Last club a market search may pick (nclubes + nextras - 1), -1 when none.
int ultimoclubemercado();

}  // namespace q12
