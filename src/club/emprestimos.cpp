/*
 * Loans between clubs. A player's emprestimo mark is 0 when not involved, 1 when his club offers
 * him, and 2 when he plays elsewhere on loan. The emprestimos records keep the owner and the end
 * date, and a record is closed by setting its player to -1, never by removing it.
 * porParaEmprestimo sets mark 1. pegarPorEmprestimo and pedidoEmprestimo move the player through
 * emprestarJogador and open a record. Cancelling, buying out and devolveemprestimos send him back
 * through devolve.
 */
#include "club/emprestimos.h"

#include <algorithm>

#include "club/mercado.h"
#include "club/movimento.h"
#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/caixa.h"
#include "data/elencos.h"
#include "data/estado.h"
#include "data/texto.h"
#include "match/decisoes.h"

namespace q12 {

using movimento::CL;
using movimento::clubevalido;
using movimento::J;
using movimento::jogadorvalido;

namespace {

Carreira& C() { return carreira(); }

void abreemprestimo(int jogador, tdata fim, int dono) {
    emprestimo_ e{};
    e.jogador = jogador;
    e.fim = fim;
    e.dono = dono;
    C().emprestimos.push_back(e);
}

}  // namespace

// Closed records hold -1 and so never match a valid player.
int registroemprestimo(int jogador) {
    const auto& l = C().emprestimos;
    // Newest first: an open record is recent far more often than not.
    for (size_t i = l.size(); i-- > 0;)
        if (l[i].jogador == jogador) return static_cast<int>(i);
    return -1;
}

void fechaemprestimo(int jogador) {
    if (!jogadorvalido(jogador) || J(jogador).emprestimo != 2) return;
    // Searches again after each hit, so every record of the player is closed, not only the newest.
    for (int i = registroemprestimo(jogador); i >= 0; i = registroemprestimo(jogador))
        C().emprestimos[static_cast<size_t>(i)].jogador = -1;
}

int emprestadosnoclube(int clube) {
    int n = 0;
    for (const int32_t p : elenco(clube)) n += J(p).emprestimo == 2;
    return n;
}

int cedidos(int clube) {
    int n = 0;
    for (const int32_t p : elenco(clube)) n += J(p).emprestimo == 1;
    // Open records owned by the club count players it has loaned out. Closed ones, with player -1,
    // are excluded.
    for (const emprestimo_& e : C().emprestimos) n += e.jogador > 0 && e.dono == clube;
    return n;
}

std::string porParaEmprestimo(int jogador) {
    if (!jogadorvalido(jogador) || !clubevalido(J(jogador).clube)) return kMsgNaoDisponivelEmprestimo;
    jogador_& j = J(jogador);
    if (j.emprestimo == 2) return kMsgJogadorEmprestado;
    // Offering an already offered player succeeds without testing the limit again.
    if (j.emprestimo == 1) return "";
    if (cedidos(j.clube) >= kMaxCedidos) return kMsgLimiteCedidos;
    j.emprestimo = 1;
    return "";
}

void naoPorParaEmprestimo(int jogador) {
    if (jogadorvalido(jogador) && J(jogador).emprestimo == 1) J(jogador).emprestimo = 0;
}

std::string podepegaremprestado(int jogador, int clube) {
    if (!jogadorvalido(jogador) || !clubevalido(clube)) return kMsgNaoDisponivelEmprestimo;
    const jogador_& j = J(jogador);
    if (j.emprestimo != 1 || !clubevalido(j.clube)) return kMsgNaoDisponivelEmprestimo;
    if (j.clube == clube) return kMsgMesmoClube;
    std::string m = podeadquirir(clube);
    if (!m.empty()) return m;
    if (emprestadosnoclube(clube) >= kMaxEmprestadosNoClube) return kMsgLimiteEmprestados;
    return "";
}

bool aceitaEmprestimo(int jogador, int clube) {
    if (!jogadorvalido(jogador) || !clubevalido(clube) || !clubevalido(J(jogador).clube)) return false;
    const clube_& dono = CL(J(jogador).clube);
    const int D = dono.divisao, H = CL(clube).divisao, N = dono.nivel;
    // Joining a club of the same or a lower-numbered division is always accepted.
    if (H <= D) return true;
    if (C().estado.formato == 2) return !(D == 1 && N > 20);
    // For example, from division 1 to 2 he refuses at N 20 but accepts at 19. From division 1 to 4
    // he always refuses.
    const bool recusa = (D == 1 && H == 2 && N >= 20) || (D == 1 && H == 3 && N > 20) || (D == 1 && H == 4) ||
                        (D == 2 && H == 3 && N > 20) || (D == 2 && H == 4 && N > 18);
    return !recusa;
}

std::string pegarPorEmprestimo(int jogador, int clube) {
    std::string m = podepegaremprestado(jogador, clube);
    if (!m.empty()) return m;
    if (!aceitaEmprestimo(jogador, clube))
        return cp1252_para_utf8(J(jogador).nome.str()) + kMsgModestoEmprestimo;
    // The owner is read before the move, which changes j.clube.
    const int dono = J(jogador).clube;
    const tdata fim = C().hoje + kDiasEmprestimo;
    emprestarJogador(jogador, clube, fim);
    abreemprestimo(jogador, fim, dono);
    return kMsgEmprestado;
}

void emprestarJogador(int jogador, int novo, tdata fim) {
    if (!jogadorvalido(jogador) || !clubevalido(novo) || J(jogador).clube == novo) return;
    jogador_& j = J(jogador);
    const int velho = movimento::mudadeclube(jogador, novo);
    j.fimcontrato = fim;
    j.avisocontrato = 0;
    j.emprestimo = 2;
    movimento::depoisdamudanca(jogador, velho, novo, 0);
    movimento::estrelasdemais(jogador, novo);
}

namespace {

// The player goes back to his owner with a contract of `dias` from today.
void devolve(int jogador, int dono, int dias) {
    emprestarJogador(jogador, dono, C().hoje + dias);
    // emprestarJogador marks him as on loan, so the return clears the mark afterwards.
    J(jogador).emprestimo = 0;
}

}  // namespace

std::string cancelarEmprestimo(int jogador) {
    const int r = jogadorvalido(jogador) && J(jogador).emprestimo == 2 ? registroemprestimo(jogador) : -1;
    if (r < 0) return kMsgNaoDisponivelEmprestimo;
    const int dono = C().emprestimos[static_cast<size_t>(r)].dono;
    if (!clubevalido(dono)) return kMsgNaoDisponivelEmprestimo;
    // The owner needs room for one more player.
    if (CL(dono).njogadores > kMaxElenco - 1) return kMsgDonoCompleto;
    devolve(jogador, dono, kDiasEmprestimo);
    return "";
}

std::string comprarEmprestado(int jogador) {
    const int r = jogadorvalido(jogador) && J(jogador).emprestimo == 2 ? registroemprestimo(jogador) : -1;
    if (r < 0) return kMsgNaoDisponivelEmprestimo;
    const int dono = C().emprestimos[static_cast<size_t>(r)].dono;
    const int clube = J(jogador).clube;
    if (!clubevalido(dono) || !clubevalido(clube)) return kMsgNaoDisponivelEmprestimo;
    // One figure for the check and the charge: his value.
    const int64_t preco = arredonda(static_cast<double>(J(jogador).passe) / kEscalaDinheiro);
    if (CL(clube).caixa < din(preco)) return kMsgCaixaInsuficiente;
    // He goes back to his owner first, so that the transfer moves him from the owner to the club
    // that held him, at his value in units.
    devolve(jogador, dono, kDiasEmprestimo);
    transferirJogador(jogador, clube, preco);
    return "";
}

void devolveemprestimos() {
    Carreira& c = C();
    for (size_t i = 0; i < c.emprestimos.size(); ++i) {
        emprestimo_& e = c.emprestimos[i];
        if (e.jogador <= 0 || e.fim > c.hoje) continue;
        const int jogador = e.jogador;
        if (!jogadorvalido(jogador) || J(jogador).emprestimo != 2 || !clubevalido(e.dono)) {
            // A record that no longer describes a loan: close it.
            e.jogador = -1;
            continue;
        }
        // When the owner is full the record stays open and is tried again on a later call. avisado
        // keeps the notice to one per record.
        if (CL(e.dono).njogadores > kMaxElenco - 1) {
            if (!e.avisado && CL(e.dono).humano) {
                avisodevolucaobloqueada(jogador, e.dono);
                e.avisado = 1;
            }
            continue;
        }
        // The returned player gets 120 days of contract.
        devolve(jogador, e.dono, 120);
    }
}

void pedidoEmprestimo(int clube) {
    if (!clubevalido(clube)) return;
    const Carreira& c = C();
    int jogador = 0;
    for (const int32_t p : elenco(clube))
        if (J(p).emprestimo == 1) {
            jogador = p;
            break;
        }
    if (jogador == 0) return;
    const clube_& h = CL(clube);
    const int ip = indicepais(h.pais);
    if (ip < 0) return;
    const int nd = c.paises[static_cast<size_t>(ip)].ndivisoes;
    const int d = h.divisao;
    int t;
    // A club outside the league asks from division 3 only if it has a state group. A
    // bottom-division club asks from its own division. A top-division club asks from division 1 or
    // 2, or from 3 for a weak player. Any other club asks from its own division one time in three,
    // or else from the one above.
    if (d == 0) {
        if (h.grupoestadual <= 0) return;
        t = 3;
    } else if (d == nd) {
        t = d;
    } else if (d == 1) {
        t = 1 + random(2);
        if (nd >= 3 && J(jogador).forca <= 20) t = 3;
        if (nd >= 4 && J(jogador).forca <= 15) t = 3;
    } else {
        t = random(3) == 0 ? d : d - 1;
    }
    if (t < 1 || t > nd || t > 4) return;
    const pais_& p = c.paises[static_cast<size_t>(ip)];
    const int vagas = c.estado.formato == 2 ? 20 : 10;
    int quem = -1;
    // Up to 200 random picks among the division's first 10 slots, or 20 in format 2. The first
    // valid computer club with under 25 players is taken, and if none is found no request is made.
    for (int k = 0; k < 200 && quem < 0; ++k) {
        const int x = p.divisoes[t - 1][random(vagas)];
        if (clubevalido(x) && !CL(x).humano && CL(x).njogadores < 25) quem = x;
    }
    if (quem < 0) return;
    if (!decisoes().pedidoemprestimo(jogador, quem, t, true)) return;
    const tdata fim = c.hoje + kDiasEmprestimo;
    emprestarJogador(jogador, quem, fim);
    abreemprestimo(jogador, fim, clube);
}

}  // namespace q12
