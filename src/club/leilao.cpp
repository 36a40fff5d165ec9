/*
 * Runs player auctions. A lot comes from a computer club's listed players (escolhelote) or from a
 * human's own player (leilaohumano). Each eligible human then gives one sealed bid, in slot order,
 * through proximolicitante and lance, and resolveleilao weighs the best human bid against a random
 * computer buyer. The Leilao value holds all state between these calls: bids, the series counter
 * restantes, and ultimocomprador, which the first seller scan skips. leiloa drives one auction
 * with bids taken from decisoes(), and leiloescomputador repeats it until escolhelote fails.
 * Prices here are whole units, converted from fixed-point dinheiro by u and din.
 */
#include "club/leilao.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "club/mercado.h"
#include "club/mercadocpu.h"
#include "club/movimento.h"
#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/texto.h"
#include "match/decisoes.h"

namespace q12 {

using movimento::CL;
using movimento::clubevalido;
using movimento::J;
using movimento::jogadorvalido;

namespace {

// Divides by kEscalaDinheiro and rounds, so every auction price is in the same whole units as the
// typed bids.
int64_t u(dinheiro d) { return arredonda(static_cast<double>(d) / kEscalaDinheiro); }

// A bought player must fit and a sold one leave a squad the computer can field.
constexpr int kElencoMinimoComputador = 16;

// With licitante back at -1, proximolicitante starts the next round at slot 0; melhorlicitante -1
// means no human has the best bid.
void zeralances(Leilao& l) {
    l.melhorlance = 0;
    l.melhorlicitante = -1;
    l.licitante = -1;
    l.houvelicitante = false;
}

// Clamped into 0..kMaxHumanos, so a bad count cannot send the slot loops below outside that range.
int humanos() { return std::clamp(carreira().estado.nhumanos, 0, kMaxHumanos); }

std::string nomeclube(int k) { return cp1252_para_utf8(CL(k).nome.str()); }

}  // namespace

// Base and random spread grow with the price band. For example, a start of 300 000 falls in the
// 500 000 band and gets 10 000 + random(50000).
int64_t margemcomprador(int64_t s) {
    if (s <= 100000) return 1000 + random(10000);
    if (s <= 500000) return 10000 + random(50000);
    if (s <= 1000000) return 30000 + random(100000);
    if (s <= 2000000) return 50000 + random(200000);
    return 50000 + random(300000);
}

// A negative count becomes 0, so the first escolhelote of the series fails at once.
Leilao serieleiloes(int quantas, double fator) {
    Leilao l;
    l.restantes = std::max(quantas, 0);
    l.fator = fator;
    return l;
}

// The lot and bids are reset before any early return, so a failed pick leaves no stale lot.
// restantes is spent even when no seller or player is then found.
bool escolhelote(Leilao& l) {
    l.jogador = 0;
    l.vendedor = -1;
    l.humano = false;
    zeralances(l);
    if (l.restantes <= 0) return false;
    --l.restantes;
    const int last = ultimoclubemercado();
    if (last < 1) return false;
    int s = clubeinicialsorteado();
    // A random start past the last market club falls back to 0.
    if (s > last) s = 0;
    l.inicio = s;
    int vendedor = -1;
    // The first pass scans upward for a roomy computer squad and skips the previous auction's
    // buyer.
    for (int k = s; k <= last && vendedor < 0; ++k) {
        const clube_& x = CL(k);
        if (!x.humano && x.njogadores > 25 && x.disponiveis > 11 && k != l.ultimocomprador) vendedor = k;
    }
    // The fallback makes random draws with other size limits; `last > s` keeps the draw range last
    // - s positive.
    for (int t = 0; t < 250 && vendedor < 0 && last > s; ++t) {
        const int k = s + random(last - s);
        const clube_& x = CL(k);
        if (!x.humano && x.disponiveis > 15 && x.njogadores > kElencoMinimoComputador) vendedor = k;
    }
    if (vendedor < 0) return false;
    int jogador = 0;
    for (int t = 0; t < 250 && jogador == 0; ++t) {
        const int p = random(kNumPosicoes);
        // A position is only drawn from when the seller has at least 3 players there, so selling
        // one still leaves cover.
        if (CL(vendedor).nposicao[p] < 3) continue;
        for (const int32_t q : elenco(vendedor)) {
            const jogador_& j = J(q);
            if (j.posicao == p && j.avenda && j.emprestimo != 2) {
                jogador = q;
                break;
            }
        }
    }
    if (jogador == 0) return false;
    l.jogador = jogador;
    l.vendedor = vendedor;
    // Half the market value plus a random amount: a player worth 800 000 starts at 400 000 +
    // random(1000).
    l.inicial = arredonda(static_cast<double>(u(J(jogador).passe)) / 2) + random(1000);
    return true;
}

std::string leilaohumano(Leilao& l, int jogador, std::string_view precoinicial, double fator) {
    std::string m = podevender(jogador);
    if (!m.empty()) return m;
    const EntradaVenda e = entradavenda(precoinicial);
    if (!e.valido) return kMsgValorInvalido;
    // The whole Leilao is replaced, so restantes, ultimocomprador and every bid go back to their
    // defaults for this human auction.
    l = Leilao{};
    l.jogador = jogador;
    l.vendedor = J(jogador).clube;
    l.inicial = e.valor;
    l.humano = true;
    l.fator = fator;
    l.inicio = clubeinicialsorteado();
    return "";
}

bool podelicitar(const Leilao& l, int slot) {
    const estado_& e = carreira().estado;
    // A human may bid only when his club is valid and is not the seller, his squad has room, and
    // his cash (in fixed point) covers the starting price.
    if (slot < 0 || slot >= humanos() || !jogadorvalido(l.jogador)) return false;
    const int k = e.clubeshumanos[slot];
    if (!clubevalido(k) || k == l.vendedor) return false;
    const clube_& x = CL(k);
    return x.njogadores < kMaxElenco && x.caixa >= din(l.inicial);
}

int proximolicitante(Leilao& l) {
    // Resumes after the current slot. The first eligible human found also marks houvelicitante,
    // which later allows the forced sale to a human in resolveleilao.
    for (int h = l.licitante + 1; h < humanos(); ++h)
        if (podelicitar(l, h)) {
            l.licitante = h;
            l.houvelicitante = true;
            return h;
        }
    // Parking licitante at kMaxHumanos makes further calls find nobody and makes lance ignore any
    // bid.
    l.licitante = kMaxHumanos;
    return -1;
}

LanceLeilao lance(Leilao& l, std::string_view texto) {
    LanceLeilao r;
    if (l.licitante < 0 || l.licitante >= humanos()) return r;
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.front()))) texto.remove_prefix(1);
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.back()))) texto.remove_suffix(1);
    // An empty entry is a bid of 0. A non-number returns not-accepted with no message.
    int64_t valor = 0;
    if (!texto.empty()) {
        const auto v = lermilhares(texto);
        if (!v) return r;  // not a number: ignored
        valor = *v;
    }
    const int k = carreira().estado.clubeshumanos[l.licitante];
    const int64_t caixa = clubevalido(k) ? unidades(CL(k).caixa) : 0;
    // A club in the red still has its turn accepted, but with 0. A bid above positive cash is
    // refused with a message, so the caller asks again.
    if (caixa < 0) {
        valor = 0;
        r.mensagem = kMsgSaldoNegativo;
    } else if (valor > caixa) {
        r.mensagem = kMsgLanceAcimaCaixa;
        return r;
    }
    r.aceito = true;
    // Only a strictly higher bid takes the lead, so on a tie the earlier slot keeps it.
    if (valor > l.melhorlance) {
        l.melhorlance = valor;
        l.melhorlicitante = l.licitante;
    }
    return r;
}

ResultadoLeilao resolveleilao(Leilao& l) {
    ResultadoLeilao r;
    r.texto = kMsgSemCompradores;
    // The sale is off when the lot is no longer at the seller, for example after it was moved
    // elsewhere during the bidding.
    if (!jogadorvalido(l.jogador) || J(l.jogador).clube != l.vendedor || !clubevalido(l.vendedor)) return r;
    const estado_& e = carreira().estado;
    const int64_t B = l.melhorlicitante >= 0 ? l.melhorlance : 0;
    int64_t S = l.inicial;
    const int64_t V = u(J(l.jogador).passe);
    const int vencedor = l.melhorlicitante >= 0 ? e.clubeshumanos[l.melhorlicitante] : -1;

    // Once any human was eligible, a 1-in-4 draw hands the lot to the best bidder, provided he can
    // pay.
    const bool marcado = l.houvelicitante && random(4) == 1;
    const int64_t m = random(3) == 1 ? 2 : 3;
    auto vende = [&](int comprador, int64_t preco) {
        transferirJogador(l.jogador, comprador, preco);
        l.ultimocomprador = comprador;
        r.vendido = true;
        r.comprador = comprador;
        r.preco = preco;
        r.texto = "Vendido ao " + nomeclube(comprador) + " por $" + formatonumero(preco);
        return r;
    };
    const bool humanopode = vencedor >= 0 && clubevalido(vencedor) && B >= S && CL(vencedor).caixa >= din(B);
    // Otherwise the human wins early only when the bid beats the value and m times the start. With
    // S 400 000, V 800 000 and m 2, a bid of 900 000 wins, while 750 000 does not.
    if (humanopode && (marcado || (V < B && B > m * S))) return vende(vencedor, B);

    if (l.humano) {
        // A zero factor counts as 0.12. If a human seller asks more than the value plus that
        // share, the auction ends unsold, even when a human bid.
        const double f = l.fator == 0 ? 0.12 : l.fator;
        if (static_cast<double>(S) > static_cast<double>(V) + static_cast<double>(V) * f) return r;
    }
    // A computer buyer pays at least the best human bid, plus margemcomprador.
    S = std::max(S, B);
    const int last = ultimoclubemercado();
    const clube_& v = CL(l.vendedor);
    const bool forte = J(l.jogador).forca >= 25;
    const int confv = confederacao(v.pais);
    int comprador = -1;
    const int s = std::clamp(l.inicio, 0, std::max(last, 0));
    // Up to 500 draws from inicio onward. A strong lot (forca 25+) needs a ranked club of nivel
    // from seller-2 to seller+3. Any other lot needs nivel within 2 and the seller's
    // confederation.
    for (int t = 0; t < 500 && comprador < 0 && last > s; ++t) {
        const int k = s + random(last - s);
        if (k == l.vendedor) continue;
        const clube_& x = CL(k);
        if (x.humano || x.disponiveis >= 22 || x.njogadores >= kMaxElenco) continue;
        if (forte) {
            if (x.divisao <= 0 || x.nivel < v.nivel - 2 || x.nivel > v.nivel + 3) continue;
        } else if (std::abs(x.nivel - v.nivel) > 2 || confederacao(x.pais) != confv) {
            continue;
        }
        comprador = k;
    }
    // A computer buyer beats a human whose bid did not win early; that human only gets the lot
    // when no buyer turns up.
    if (comprador >= 0) return vende(comprador, S + margemcomprador(S));
    if (humanopode) return vende(vencedor, B);
    return r;
}

ResultadoLeilao leiloa(Leilao& l) {
    for (int h = proximolicitante(l); h >= 0; h = proximolicitante(l)) {
        // Each eligible human gets three tries. If every try is refused, no bid of his is
        // recorded.
        const int k = carreira().estado.clubeshumanos[h];
        // A bid refused (above the cash) is asked again, a few times at most.
        for (int t = 0; t < 3; ++t)
            if (lance(l, decisoes().lanceleilao(l.jogador, k, l.inicial)).aceito) break;
    }
    return resolveleilao(l);
}

int leiloescomputador(int quantas, double fator) {
    Leilao l = serieleiloes(quantas, fator);
    int vendidos = 0;
    while (escolhelote(l)) vendidos += leiloa(l).vendido;
    return vendidos;
}

}  // namespace q12
