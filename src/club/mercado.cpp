/*
 * Runs the transfer market. It reads typed amounts, judges whether a computer seller and the
 * player accept a human's offer, and moves players with their money, fines and records. It keeps
 * the sorted transfer list in step with each player's avenda flag and draws the daily chances of
 * computer clubs buying a human's players. Every move goes through transfere, which calls
 * mudadeclube, posts the money, then depoisdamudanca and estrelasdemais. A human purchase passes
 * podenegociar, then the price (aceitapreco or avaliarProposta), then the player's will
 * (aceitaTransferir), and may stop at a wage question that aceitaraumento later settles.
 * semmultanaproxima waives the fine of the next transfere only.
 */
#include "club/mercado.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#include "club/contratos.h"
#include "club/emprestimos.h"
#include "club/financas.h"
#include "club/movimento.h"
#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/caixa.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/texto.h"
#include "match/decisoes.h"
#include "match/escalacao.h"

namespace q12 {

using movimento::CL;
using movimento::clubevalido;
using movimento::J;
using movimento::jogadorvalido;

namespace {

Carreira& C() { return carreira(); }
// Whole units of a fixed-point amount, rounded as every price in the market is.
int64_t u(dinheiro d) { return arredonda(static_cast<double>(d) / kEscalaDinheiro); }
int64_t r(double x) { return arredonda(x); }
// Clubs a market search may pick: the playable countries' and the extras.
int clubesdomercado() {
    const estado_& e = carreira().estado;
    // Clamped to the clubes loaded, so market loops indexing clubes stay in bounds.
    return std::clamp(e.nclubes + e.nextras, 0, static_cast<int>(carreira().clubes.size()));
}
std::string nome(int p) { return cp1252_para_utf8(J(p).nome.str()); }

// Five fixed country codes. aceitaTransferir lowers the buyer's reputation by one when the selling
// club's country is among them and the buyer's confederation is not 0.
bool grandesligas(int pais) { return pais == 3 || pais == 65 || pais == 97 || pais == 104 || pais == 154; }

void tiradalista(int p) {
    auto& l = C().listatransferencias;
    // The list is kept sorted, so a binary search finds the player; a player who is absent leaves
    // it unchanged.
    const auto it = std::lower_bound(l.begin(), l.end(), p);
    if (it != l.end() && *it == p) l.erase(it);
}
void poenalista(int p) {
    auto& l = C().listatransferencias;
    const auto it = std::lower_bound(l.begin(), l.end(), p);
    // Inserts at the sorted place and skips a duplicate, so listing twice keeps a single entry.
    if (it == l.end() || *it != p) l.insert(it, p);
}

// The price factor a computer seller asks, in tenths, by position and count.
int fatorvendedor(int posicao, int n) {
    static constexpr int kTabela[5][4] = {
        {25, 20, 15, 15}, {22, 20, 20, 12}, {22, 20, 20, 12}, {22, 22, 12, 20}, {22, 20, 13, 13}};
    static constexpr int kOutro[5] = {15, 12, 12, 12, 13};
    const int p = std::clamp(posicao, 0, 4);
    // n counts the seller's players at the position. Counts 1 to 4 read the row and any other
    // count uses kOutro. Position 0 with one player gives 25, that is 2.5 times the value.
    return n >= 1 && n <= 4 ? kTabela[p][n - 1] : kOutro[p];
}

// Steps 1 and 2 of the computer seller's decision: the price alone.
bool aceitapreco(const jogador_& j, int64_t oferta, bool* reposicao) {
    const int64_t V = u(j.passe);
    if (reposicao) *reposicao = false;
    // A listed player goes for his value or more, whatever the seller's cover at his position.
    if (j.avenda && oferta >= V) return true;
    const int n = clubevalido(j.clube) ? CL(j.clube).nposicao[std::clamp(j.posicao, 0, 4)] : 0;
    // oferta x 10 >= factor x V without multiplying the offer (any int64 may come in).
    const int64_t fv = static_cast<int64_t>(fatorvendedor(j.posicao, n)) * V;
    // A ceiling division, fv/10 rounded up. V 1 000 000 with factor 22 gives fv 22 000 000, so the
    // threshold is 2 200 000.
    const bool aceita = oferta >= fv / 10 + (fv % 10 > 0 ? 1 : 0);
    // An accepted deal that takes the seller's only player at the position flags a replacement
    // purchase for him.
    if (aceita && reposicao) *reposicao = n == 1;
    return aceita;
}

// The common move; `compradorpaga` false for a computer buyer of a human's
// player, whose cash is left as it was.
void transfere(int jogador, int novo, int64_t preco, bool compradorpaga) {
    Carreira& c = C();
    if (!jogadorvalido(jogador) || !clubevalido(novo) || J(jogador).clube == novo) {
        // Even a refused move clears semmulta, so a waiver never carries over to a later transfer.
        c.semmulta = false;
        return;
    }
    jogador_& j = J(jogador);
    const int velho = movimento::mudadeclube(jogador, novo);
    j.emprestimo = 0;
    int64_t multa = 0;
    // Only a human seller pays a fine, as a share of the price set by the contract days left. With
    // 45 days left and a price of 1 000 000, 15 % is 150 000.
    if (!c.semmulta && clubevalido(velho) && CL(velho).humano) {
        const int d = static_cast<int>(r(j.fimcontrato - c.hoje));
        if (d > 0) multa = r(static_cast<double>(preco) * multaRescisao(d) / 100.0);
    }
    j.fimcontrato = fimcontratotransferencia(c.hoje, c.estado.formato);
    j.avisocontrato = 0;
    // The seller is always credited. The buyer is charged only when compradorpaga is set, and the
    // fine is debited from the seller.
    lancadinheiro(velho, &financas_::vendajogadores, preco);
    if (compradorpaga) lancadinheiro(novo, &financas_::comprajogadores, -preco);
    if (multa > 0) lancadinheiro(velho, &financas_::multarescisao, -multa);
    movimento::depoisdamudanca(jogador, velho, novo, preco);
    movimento::estrelasdemais(jogador, novo);
    c.semmulta = false;
}

}  // namespace

// --- Shared move steps ---------------------------------------------------------

namespace movimento {

int mudadeclube(int jogador, int novo) {
    jogador_& j = J(jogador);
    const int velho = j.clube;
    // Any loan is closed before the move. The player also leaves the transfer list, so a sold
    // player is never still offered.
    fechaemprestimo(jogador);
    movejogador(jogador, novo);
    tiradalista(jogador);
    return velho;
}

void depoisdamudanca(int jogador, int velho, int novo, int64_t valor) {
    Carreira& c = C();
    jogador_& j = J(jogador);
    recalculafolha(velho);
    recalculafolha(novo);
    // A move between two human clubs sets aguardajogo.
    if (clubevalido(velho) && CL(velho).humano && CL(novo).humano) j.aguardajogo = 1;
    transferencia_ t{};
    t.jogador = jogador;
    t.data = c.hoje;
    t.de = velho;
    t.para = novo;
    // The record stores the value saturated to 32 bits.
    t.valor = satura32(valor);
    c.ultimastransferencias.push_back(t);
    // The star notice goes to the current human when another club of nivel above 22 signs a star.
    if (j.estrela && novo != c.estado.clubeatual && CL(novo).nivel > 22) avisocontratacaoestrela(jogador, c.estado.clubeatual);
    // A transferred player starts content and unlisted: mood 3, counters zeroed and asking price
    // back to the market value.
    j.humor = 3;
    j.jogossemjogar = 0;
    j.insatisfeito = 0;
    j.contagemhumor = 0;
    j.avenda = 0;
    j.precovenda = j.passe;
    // If the seller's penalty taker left, a new one is chosen. Both squads then recount positions
    // and available players.
    if (clubevalido(velho) && CL(velho).batedor == jogador) reescolhe_batedor(velho);
    for (const int cl : {velho, novo}) {
        if (!clubevalido(cl)) continue;
        contaposicoes(cl);
        conta_disponiveis(cl);
    }
}

void estrelasdemais(int jogador, int novo) {
    if (!J(jogador).estrela || !CL(novo).humano) return;
    int estrelas = 0;
    for (const int32_t p : elenco(novo)) estrelas += J(p).estrela != 0;
    // The count includes the newcomer. With more than three stars and random(100) above 20, the
    // human squad loses a point of morale.
    if (estrelas > 3 && random(100) > 20) {
        CL(novo).moral -= 1;
        avisoestrelasdemais(jogador, novo);
    }
}

}  // namespace movimento

// --- Entry boxes -----------------------------------------------------------------

std::optional<int64_t> lermilhares(std::string_view texto) {
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.front()))) texto.remove_prefix(1);
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.back()))) texto.remove_suffix(1);
    // Input is trimmed, holds digits only with no inner spaces or separators, and is at most
    // kMaxDigitosMilhares long. The result is thousands, so "300" gives 300 000.
    if (texto.empty() || texto.size() > static_cast<size_t>(kMaxDigitosMilhares)) return std::nullopt;
    int64_t v = 0;
    for (const char ch : texto) {
        if (ch < '0' || ch > '9') return std::nullopt;
        v = v * 10 + (ch - '0');
    }
    return v * 1000;
}

EntradaVenda entradavenda(std::string_view texto) {
    const bool vazio = std::all_of(texto.begin(), texto.end(), [](char ch) { return std::isspace(static_cast<unsigned char>(ch)); });
    // A blank or empty box means the default 100 000. A non-number is invalid, and so is "0",
    // since a price must be positive.
    if (vazio) return {100000, true};
    const auto v = lermilhares(texto);
    if (!v) return {1000000, false};
    return {*v, *v > 0};
}

// --- Value, fine and the primitive ------------------------------------------------

int multaRescisao(int dias) {
    // Fine percent by days left: 45 days gives 15, 400 days gives 30, and an expired contract
    // gives 0.
    if (dias <= 0) return 0;
    if (dias <= 30) return 12;
    if (dias <= 60) return 15;
    if (dias <= 90) return 20;
    if (dias <= 180) return 22;
    if (dias <= 360) return 25;
    return 30;
}

int multaestimada(int jogador) {
    if (!jogadorvalido(jogador)) return 0;
    const jogador_& j = J(jogador);
    if (!clubevalido(j.clube) || !CL(j.clube).humano) return 0;
    // Only a human club's player has a fine. semmulta is not considered here.
    return multaRescisao(static_cast<int>(r(j.fimcontrato - C().hoje)));
}

void semmultanaproxima() { C().semmulta = true; }

// The buyer pays, unlike venderAoComputador.
void transferirJogador(int jogador, int novo, int64_t preco) { transfere(jogador, novo, preco, true); }

// --- Answers ----------------------------------------------------------------------

Aceite aceitaTransferir(int jogador, int comprador) {
    if (!jogadorvalido(jogador) || !clubevalido(comprador)) return {Vontade::recusa, 0};
    const jogador_& j = J(jogador);
    if (!clubevalido(j.clube)) return {};
    const clube_& v = CL(j.clube);
    const clube_& b = CL(comprador);
    // The seller's reputation R is set against the buyer's rb. If rb reaches R, or R has no case,
    // a default Aceite is returned. concluicompra completes any answer that is neither recusa nor
    // aumento.
    const int R = v.reputacao;
    int rb = b.reputacao;
    if (grandesligas(v.pais) && confederacao(b.pais) != 0) rb -= 1;
    if (rb >= R) return {};
    auto aumento = [](double f) { return Aceite{Vontade::aumento, f}; };
    const Aceite recusa{Vontade::recusa, 0};
    switch (R) {
        case 5:
            if (rb < 3) return recusa;
            // For example, R 5 and rb 3 with a 28-year-old asks a factor of 2, a 200 % raise. R 4
            // with rb 2 asks 0.5.
            if (rb == 3) return aumento(j.idade < 30 ? 2 : 1);
            return aumento(j.idade < 25 ? 0.9 : j.idade < 30 ? 0.7 : 1);
        case 4:
            if (rb <= 0) return recusa;
            if (rb <= 2) return aumento(0.5);
            return {};
        case 3:
            if (rb <= -1) return recusa;
            if (rb <= 1) return aumento(0.2);
            return {};
        case 2:
            if (rb <= -1) return aumento(0.2);
            return {};
        default: return {};
    }
}

int64_t salarioaumentado(int jogador, double fator) {
    if (!jogadorvalido(jogador)) return 0;
    const jogador_& j = J(jogador);
    // Wage plus wage times factor, in units: 10 000 with factor 0.5 gives 15 000.
    return u(j.salario) + r(static_cast<double>(j.salario) / kEscalaDinheiro * fator);
}

Avaliacao avaliarProposta(int jogador, int64_t oferta, int comprador) {
    Avaliacao a;
    a.recusa = kMsgPropostaRecusada;
    if (!jogadorvalido(jogador) || !clubevalido(comprador)) return a;
    const jogador_& j = J(jogador);
    if (!clubevalido(j.clube) || j.emprestimo == 2) return a;
    // The price is checked first. Only an accepted price goes on to the player's view of a lower
    // division.
    a.aceita = aceitapreco(j, oferta, &a.reposicao);
    if (a.reposicao) a.posicao = j.posicao;
    if (!a.aceita) return a;
    const clube_& v = CL(j.clube);
    const int D = v.divisao, H = CL(comprador).divisao;
    // H <= D, a buyer in the same or a higher division, needs no further consent here.
    if (H <= D) return a;
    const bool facil = j.avenda != 0;
    auto aumento = [&](double f) {
        a.aceita = false;
        a.fator = f;
    };
    auto recusa = [&] {
        a.aceita = false;
        a.recusa = nome(jogador) + kMsgModesto;
    };
    if (C().estado.formato == 2) {
        if (D != 1) return a;
        if (v.nivel < 20 || facil) aumento(3);
        else recusa();
    } else if (D == 1 && H == 2) {
        if (v.nivel < 20 || facil) aumento(j.forca > 50 ? 4 : 3);
        else recusa();
    } else if (D == 1 && H == 3) {
        // For example, leaving division 1 for 3 from a club of nivel 15, with forca 45, asks a
        // raise factor of 5.
        if (v.nivel < 20 || facil) aumento(j.forca > 40 ? 5 : 3);
        else recusa();
    } else if (D == 1 && H == 4) {
        recusa();
    } else if (D == 2 && H == 3) {
        if (v.nivel < 20 || facil) aumento(2);
        else recusa();
    } else if (D == 2 && H == 4) {
        if (v.nivel < 18 || facil) aumento(3);
        else recusa();
    }
    // A raise or refusal drops the replacement, so the seller is not compensated for a deal that
    // did not happen.
    if (!a.aceita) {
        a.reposicao = false;
        a.posicao = -1;
    }
    return a;
}

// --- A human buys ------------------------------------------------------------------

std::string podeadquirir(int comprador) {
    if (!clubevalido(comprador)) return kMsgPropostaRecusada;
    if (CL(comprador).njogadores >= kMaxElenco) return kMsgLimiteElenco;
    return "";
}

namespace {

// What every purchase by a human needs of the player and the buyer.
std::string podenegociar(int jogador, int comprador) {
    if (!jogadorvalido(jogador) || !clubevalido(comprador)) return kMsgPropostaRecusada;
    const jogador_& j = J(jogador);
    if (!clubevalido(j.clube)) return kMsgPropostaRecusada;
    // The checks run in order and the first failing reason is returned.
    if (j.clube == comprador) return kMsgMesmoClube;
    if (j.emprestimo == 2) return kMsgJogadorEmprestado;
    return podeadquirir(comprador);
}

// Compared in fixed point via din, so whole-unit prices match the stored cash.
bool temcaixa(int clube, int64_t preco) { return CL(clube).caixa >= din(preco); }

Negocio negocio(int jogador, int comprador, int64_t preco) {
    Negocio n;
    n.jogador = jogador;
    n.comprador = comprador;
    n.preco = preco;
    n.vendedor = J(jogador).clube;
    return n;
}

// The player's willingness decides the last step of a purchase.
void concluicompra(Negocio& n) {
    // The player's own will is asked even after the seller accepted. A raise stops here as a
    // question with no money moved.
    const Aceite a = aceitaTransferir(n.jogador, n.comprador);
    if (a.vontade == Vontade::recusa) {
        n.desfecho = Desfecho::recusado;
        n.mensagem = nome(n.jogador) + " " + kMsgSeRecusou;
        return;
    }
    if (a.vontade == Vontade::aumento) {
        n.desfecho = Desfecho::aumento;
        n.fator = a.fator;
        n.novosalario = salarioaumentado(n.jogador, a.fator);
        n.mensagem = "Para jogar no seu clube " + nome(n.jogador) + " quer um aumento de salário de " +
                     std::to_string(r(100 * a.fator)) + "%, passando seu salário para $" + formatonumero(n.novosalario) +
                     ". Deseja aceitar?";
        return;
    }
    transferirJogador(n.jogador, n.comprador, n.preco);
    // The replacement goes to the seller at the same price, bought from another computer club.
    if (n.reposicao) comprarReposicao(n.vendedor, n.posicaoreposicao, n.forcareposicao, n.preco);
    n.desfecho = Desfecho::comprado;
    n.mensagem = kMsgComprado;
}

}  // namespace

std::string podecomprar(int jogador, int comprador) {
    std::string m = podenegociar(jogador, comprador);
    if (!m.empty()) return m;
    const jogador_& j = J(jogador);
    // Requires a listed player and cash for the asking price. The seller's price rules are not
    // asked.
    if (!j.avenda) return kMsgNaoEstaAVenda;
    if (!temcaixa(comprador, u(j.precovenda))) return kMsgCaixaInsuficiente;
    return "";
}

Negocio comprarListado(int jogador, int comprador) {
    Negocio n;
    n.mensagem = podecomprar(jogador, comprador);
    if (!n.mensagem.empty()) return n;
    // The price is the asking price; only the player's will is still checked.
    n = negocio(jogador, comprador, u(J(jogador).precovenda));
    concluicompra(n);
    return n;
}

std::string podeofertar(int jogador, int comprador) { return podenegociar(jogador, comprador); }

Negocio fazerOferta(int jogador, int comprador, int64_t oferta) {
    Negocio n;
    n.mensagem = podeofertar(jogador, comprador);
    if (!n.mensagem.empty()) return n;
    if (oferta <= 0) {
        n.mensagem = kMsgValorInvalido;
        return n;
    }
    // One figure for the check and the charge.
    if (!temcaixa(comprador, oferta)) {
        n.mensagem = kMsgCaixaInsuficiente;
        return n;
    }
    n = negocio(jogador, comprador, oferta);
    const jogador_& j = J(jogador);
    Avaliacao a;
    // A human seller's answer comes from decisoes, with aceitapreco's verdict passed as a
    // suggestion. A computer seller judges through avaliarProposta.
    if (CL(j.clube).humano) {
        const bool sugestao = aceitapreco(j, oferta, nullptr);
        a.aceita = decisoes().vendeaohumano(jogador, comprador, oferta, sugestao);
        a.recusa = kMsgPropostaRecusada;
    } else {
        a = avaliarProposta(jogador, oferta, comprador);
    }
    if (!a.aceita) {
        // A positive fator means the player wants a raise, which becomes a question for
        // aceitaraumento.
        if (a.fator > 0) {
            n.desfecho = Desfecho::aumento;
            n.fator = a.fator;
            n.novosalario = salarioaumentado(jogador, a.fator);
            n.mensagem = "Para jogar no seu clube " + nome(jogador) + " quer um aumento de salário de " +
                         std::to_string(r(100 * a.fator)) + "%, passando seu salário para $" +
                         formatonumero(n.novosalario) + ". Deseja aceitar?";
        } else {
            n.desfecho = Desfecho::recusado;
            n.mensagem = a.recusa;
        }
        return n;
    }
    // The replacement data rides in the Negocio, so concluicompra now, or aceitaraumento later,
    // can buy it.
    n.reposicao = a.reposicao;
    n.posicaoreposicao = a.posicao;
    n.forcareposicao = j.forca;
    concluicompra(n);
    return n;
}

std::string aceitaraumento(const Negocio& n) {
    if (n.desfecho != Desfecho::aumento) return kMsgPropostaRecusada;
    std::string m = podenegociar(n.jogador, n.comprador);
    if (!m.empty()) return m;
    // Everything is checked again, since the player or the cash may have changed between the
    // question and the answer.
    if (J(n.jogador).clube != n.vendedor) return kMsgPropostaRecusada;
    if (!temcaixa(n.comprador, n.preco)) return kMsgCaixaInsuficiente;
    transferirJogador(n.jogador, n.comprador, n.preco);
    // The raise after the move, so the seller's bill loses the old wage and
    // the buyer's carries the new one.
    J(n.jogador).salario = din(n.novosalario);
    recalculafolha(n.comprador);
    if (n.reposicao) comprarReposicao(n.vendedor, n.posicaoreposicao, n.forcareposicao, n.preco);
    return kMsgComprado;
}

int comprarReposicao(int clube, int posicao, int forca, int64_t preco) {
    if (!clubevalido(clube) || posicao < 0 || posicao >= kNumPosicoes) return 0;
    const Carreira& c = C();
    const int n = clubesdomercado();
    // Strength window ±10 around the sold player; at forca 10 or less the floor is 5, so forca 30
    // searches 20..40.
    const int lo = forca > 10 ? forca - 10 : 5, hi = forca + 10;
    // Saturates instead of overflowing when the price is huge.
    const int64_t triplo = preco > INT64_MAX / 3 ? INT64_MAX : 3 * preco;
    std::vector<int32_t> perto, qualquer;
    for (int k = 0; k < n; ++k) {
        const clube_& x = c.clubes[static_cast<size_t>(k)];
        // A source club must keep at least one player at the position, or two when it is the
        // goalkeeper position.
        if (k == clube || x.humano || x.nposicao[posicao] <= (posicao == kGoleiro ? 2 : 1)) continue;
        for (const int32_t p : elenco(k)) {
            const jogador_& j = c.jogadores[static_cast<size_t>(p)];
            if (j.posicao != posicao || j.emprestimo == 2) continue;
            const int64_t v = u(j.passe);
            if (j.forca >= lo && j.forca <= hi && v <= preco) perto.push_back(p);
            if (v <= triplo) qualquer.push_back(p);
        }
    }
    // Near matches within the price are preferred; otherwise anything up to three times the price.
    // Sorting by index, then keeping the first 50 or 30, bounds the random draw.
    std::vector<int32_t>& lista = perto.empty() ? qualquer : perto;
    if (lista.empty()) return 0;
    std::sort(lista.begin(), lista.end());
    lista.resize(std::min<size_t>(lista.size(), perto.empty() ? 30 : 50));
    const int p = lista[static_cast<size_t>(random(static_cast<int>(lista.size())))];
    // The seller pays the replacement's market value. The result is the bought player, or 0 when
    // none fitted.
    transferirJogador(p, clube, u(J(p).passe));
    return p;
}

// --- A human sells --------------------------------------------------------------------

std::string podevender(int jogador) {
    if (!jogadorvalido(jogador)) return kMsgPropostaRecusada;
    const jogador_& j = J(jogador);
    if (!clubevalido(j.clube)) return kMsgPropostaRecusada;
    if (j.emprestimo == 2) return kMsgJogadorEmprestado;
    const clube_& cl = CL(j.clube);
    // Refused when the squad or the available players would fall below the selling minimums.
    if (cl.njogadores < kMinElencoVenda || cl.disponiveis < kMinDisponiveisVenda) return kMsgPoucosJogadores;
    return "";
}

std::string listarJogador(int jogador, int64_t preco) {
    std::string m = podevender(jogador);
    if (!m.empty()) return m;
    // The price must lie between 1 and 999 999 thousand units.
    if (preco <= 0 || preco > 999999LL * 1000) return kMsgValorInvalido;
    jogador_& j = J(jogador);
    j.avenda = 1;
    j.precovenda = din(preco);
    poenalista(jogador);
    return "";
}

void retirarDaLista(int jogador) {
    if (!jogadorvalido(jogador)) return;
    jogador_& j = J(jogador);
    j.avenda = 0;
    j.precovenda = 0;
    tiradalista(jogador);
}

void montalistatransferencias() {
    Carreira& c = C();
    // Rebuilt from scratch from avenda, limited to clubs inside the market range.
    c.listatransferencias.clear();
    const int n = clubesdomercado();
    for (const int32_t i : jogadoresativos()) {
        const jogador_& j = c.jogadores[static_cast<size_t>(i)];
        if (j.avenda && j.clube >= 0 && j.clube < n) c.listatransferencias.push_back(i);
    }
}

void venderAoComputador(int jogador, int clube, bool commulta, bool comaviso, int64_t preco) {
    if (!jogadorvalido(jogador) || !clubevalido(clube) || J(jogador).emprestimo == 2) return;
    // The market value is set to the sale price before the move, so the record and any fine use
    // that figure. The computer buyer's cash is left as it was.
    J(jogador).passe = din(preco);
    if (!commulta) semmultanaproxima();
    transfere(jogador, clube, preco, false);
    if (comaviso) avisovenda(jogador, C().estado.clubeatual, preco);
}

// --- Daily steps ----------------------------------------------------------------------

namespace {

bool aparececomprador(int64_t diff, int64_t V) {
    // diff is asking price minus value. At or below the value a buyer appears, and within 1000
    // above it does when random(100) > 10. With V 1 000 000 and asking 1 080 000, diff falls in
    // the 10 % band, so random(100) > 70. Above half the value no buyer appears.
    if (diff < 1000) return diff <= 0 || random(100) > 10;
    if (diff <= r(0.05 * static_cast<double>(V))) return random(100) > 30;
    if (diff <= r(0.1 * static_cast<double>(V))) return random(100) > 70;
    if (diff < r(0.2 * static_cast<double>(V))) return random(100) > 60;
    if (diff <= r(0.3 * static_cast<double>(V))) return random(100) > 85;
    if (diff <= r(0.4 * static_cast<double>(V))) return random(100) > 90;
    if (diff <= r(0.5 * static_cast<double>(V))) return random(100) > 95;
    return false;
}

// A computer club with fewer than `limite` players in division `div` of the
// country, by up to `tentativas` draws of a slot; -1 slots are passed over.
int clubenadivisao(int indicepais, int div, int limite, int tentativas) {
    const Carreira& c = C();
    if (indicepais < 0 || static_cast<size_t>(indicepais) >= c.paises.size() || div < 1 || div > 4) return -1;
    const pais_& p = c.paises[static_cast<size_t>(indicepais)];
    // A division has 20 club slots in format 2 and 10 otherwise. Each try draws one slot.
    const int vagas = c.estado.formato == 2 ? 20 : 10;
    for (int t = 0; t < tentativas; ++t) {
        const int k = p.divisoes[div - 1][random(vagas)];
        if (!clubevalido(k)) continue;
        const clube_& x = CL(k);
        if (!x.humano && x.njogadores < limite) return k;
    }
    return -1;
}

}  // namespace

void vendaListados(int clube) {
    if (!clubevalido(clube)) return;
    const Carreira& c = C();
    const clube_& h = CL(clube);
    const int ip = indicepais(h.pais);
    if (ip < 0) return;
    int div = h.divisao;
    const int nd = c.paises[static_cast<size_t>(ip)].ndivisoes;
    // An unranked or out-of-range division falls back to the country's lowest.
    if (div <= 0 || div > nd) div = nd;
    // The squad is copied because each sale changes the club's squad while the loop runs.
    const std::vector<int32_t> listados(elenco(clube).begin(), elenco(clube).end());
    for (const int32_t p : listados) {
        const jogador_& j = J(p);
        if (!j.avenda || j.emprestimo == 2 || j.clube != clube) continue;
        const int64_t V = u(j.passe);
        if (!aparececomprador(u(j.precovenda) - V, V)) continue;
        // The buyer comes from the same country and division, has fewer than 23 players, and is
        // found in up to 30 draws.
        const int comprador = clubenadivisao(ip, div, 23, 30);
        if (comprador >= 0) venderAoComputador(p, comprador, true, true, u(j.precovenda));
    }
}

void propostaRecebida(int clube) {
    if (!clubevalido(clube)) return;
    const Carreira& c = C();
    const clube_& h = CL(clube);
    if (h.njogadores < 15) return;
    // About 30 % of the time the buyer pool is the whole market, otherwise the playable countries'
    // clubs. The offer is then made only on a 1-in-25 draw.
    const int N = random(100) <= 30 ? clubesdomercado() : std::min(c.estado.nclubes, clubesdomercado());
    if (N < 2 || random(25) != 1) return;
    std::vector<int32_t> candidatos;
    for (const int32_t p : elenco(clube))
        if (J(p).emprestimo == 0) candidatos.push_back(p);
    // Half of the offers come only from clubs in the human's own division.
    const bool restrito = random(100) > 50;
    int comprador = -1;
    for (int t = 0; t < 200 && comprador < 0; ++t) {
        const int k = random(N - 1);
        const clube_& x = CL(k);
        if (x.humano || x.njogadores >= 23 || x.divisao < h.divisao || x.nivel <= 8 || x.divisao <= 0) continue;
        if (restrito && x.divisao != h.divisao) continue;
        comprador = k;
    }
    if (comprador < 0 || candidatos.empty()) return;
    static constexpr int64_t kLimite[6] = {200000, 15000000, 5000000, 3000000, 800000, 200000};
    // The buyer's division caps the target's value, and 28 draws look for a player under it.
    const int64_t limite = kLimite[std::clamp(CL(comprador).divisao, 0, 5)];
    int alvo = 0;
    for (int t = 0; t < 28 && alvo == 0; ++t) {
        const int32_t p = candidatos[static_cast<size_t>(random(static_cast<int>(candidatos.size())))];
        if (u(J(p).passe) <= limite) alvo = p;
    }
    if (alvo == 0) return;
    const jogador_& j = J(alvo);
    const int64_t V = u(j.passe);
    const int x = random(100);
    const double k = x <= 40 ? 0.25 : x <= 70 ? 0.35 : x <= 85 ? 0.45 : x <= 95 ? 0.5 : 0.6;
    // The offer is the value plus 25 % to 60 %. With V 1 000 000 and draw 50, the offer is 1 350
    // 000. If the player is listed at 1 200 000 or less, it becomes the asking price minus 20 %,
    // so 960 000.
    int64_t valor = V + r(static_cast<double>(V) * k);
    const int64_t pv = u(j.precovenda);
    if (j.avenda && pv <= valor) valor = pv - r(0.2 * static_cast<double>(pv));
    if (valor == 0) valor = V;
    const bool sugestao = aceitapreco(j, valor, nullptr);
    // The human decides. A yes sells with no fine, no notice and no charge to the buyer.
    if (decisoes().propostacompra(alvo, comprador, valor, sugestao)) venderAoComputador(alvo, comprador, false, false, valor);
}

// --- Latest transfers --------------------------------------------------------------------

std::vector<int> transferenciasrecentes(int maximo) {
    const auto& t = C().ultimastransferencias;
    std::vector<int> v;
    // Indexes into ultimastransferencias, newest first, at most maximo of them; a maximo of 0 or
    // less gives none.
    for (int i = static_cast<int>(t.size()) - 1; i >= 0 && static_cast<int>(v.size()) < maximo; --i) v.push_back(i);
    return v;
}

std::vector<int> transferenciasdoclube(int clube) {
    const auto& t = C().ultimastransferencias;
    std::vector<int> v;
    // Every record where the club sold or bought, newest first.
    for (int i = static_cast<int>(t.size()) - 1; i >= 0; --i)
        if (t[static_cast<size_t>(i)].de == clube || t[static_cast<size_t>(i)].para == clube) v.push_back(i);
    return v;
}

}  // namespace q12
