/*
 * Contract terms for players. Offers go from exigenciacontrato through ofertacontrato to
 * assinacontrato, which sets the end date, mood and wage and then recomputes the club's wage bill.
 * The end date fimcontrato, where 0 means never set, is shared with the date helpers, the notice
 * check and the grid and detail texts. The notice check reads and writes the avisocontrato mark: 0
 * means no notice yet, 1 means the three-week notice was sent, and 2 means the expired notice was
 * sent.
 */
#include "club/contratos.h"

#include <algorithm>
#include <cmath>

#include "club/valores.h"
#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/caixa.h"
#include "data/datas.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {

namespace {

// Index 0 is never a valid player, only indexes 1 to size-1 are.
bool valido(int p) { return p > 0 && static_cast<size_t>(p) < carreira().jogadores.size(); }
jogador_& J(int p) { return carreira().jogadores[static_cast<size_t>(p)]; }
// Stored money divided by kEscalaDinheiro and rounded, giving whole units comparable with offers
// and demands.
int64_t unidadesredondas(dinheiro d) { return arredonda(static_cast<double>(d) / kEscalaDinheiro); }

int diasdomes(int ano, int mes) {
    static constexpr int dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mes == 2 && anobissexto(ano) ? 29 : dias[mes - 1];
}

void sobehumor(jogador_& j) { j.humor = std::min(j.humor + 1, 3); }

}  // namespace

int mesescontrato(int duracao) { return duracao == kSeisMeses ? 6 : duracao == kUmAno ? 12 : 24; }

// Months are counted from zero so the year carries over. For example, 31 Jan plus 1 month gives
// total 1 and month 2, and the day is clamped to 28, or 29 in a leap year.
tdata somameses(tdata d, int meses) {
    int ano = 0, mes = 0, dia = 0;
    decodificadata(d, ano, mes, dia);
    const int total = mes - 1 + meses;
    ano += total / 12;
    mes = total % 12 + 1;
    return codificadata(ano, mes, std::min(dia, diasdomes(ano, mes)));
}

bool contratoexpirado(const jogador_& j, tdata hoje) { return j.fimcontrato > 0 && j.fimcontrato < hoje; }

int diasdecontrato(const jogador_& j, tdata hoje) { return static_cast<int>(std::floor(j.fimcontrato - hoje)); }

tdata fimcontratotransferencia(tdata hoje, int formato) { return hoje + (formato == 2 ? 24 : 10) * 7; }
tdata fimcontratoretorno(tdata hoje) { return hoje + 120; }
tdata fimcontratocancelamento(tdata hoje) { return hoje + 180; }
tdata fimcontratorenovacao(tdata hoje) { return hoje + 12 * 7; }

int64_t exigenciacontrato(int jogador, int duracao) {
    if (!valido(jogador)) return 0;
    const Carreira& c = carreira();
    const jogador_& j = J(jogador);
    int64_t d = salarioPedido(jogador);
    int posicao = 0;
    if (j.clube >= 0 && static_cast<size_t>(j.clube) < c.clubes.size())
        posicao = c.clubes[static_cast<size_t>(j.clube)].contadores[kPosicao][kLiga];
    // r captures d by reference, so each call scales whatever d holds at that moment.
    auto r = [&](double f) { return arredonda(f * static_cast<double>(d)); };
    // A club placed 7th or lower asks less for six months or a year and more for two years.
    // Otherwise every length costs more. For example, with d 1000 at 3rd place and two years, the
    // demand is 1000 + 300 = 1300.
    if (posicao >= 7)
        d = duracao == kSeisMeses ? d - r(0.1) : duracao == kUmAno ? d - r(0.05) : d + r(0.1);
    else
        d = duracao == kSeisMeses ? d + r(0.1) : duracao == kUmAno ? d + r(0.2) : d + r(0.3);
    const int64_t atual = unidadesredondas(j.salario);
    // A well-paid player with a running contract wants a raise on what he has.
    if (atual >= d && j.fimcontrato - c.hoje > 30) d = atual + r(0.1);
    return d;
}

Oferta ofertacontrato(int jogador, int64_t w, int duracao) {
    Oferta o;
    o.exigido = exigenciacontrato(jogador, duracao);
    // The limit applies only above 100000 units. An offer of 90000 against a demand of 10000 still
    // signs.
    if (w > 100000 && w > 5 * o.exigido) {
        o.resultado = ResultadoOferta::acimadolimite;
        o.mensagem = std::string(kMsgLimiteSalario) + formatonumero(5 * o.exigido);
    } else if (w >= o.exigido) {
        o.resultado = ResultadoOferta::assinada;
        assinacontrato(jogador, w, duracao);
    } else {
        o.resultado = ResultadoOferta::recusada;
        o.mensagem = std::string(kMsgRecusaContrato) + "$" + formatonumero(o.exigido);
    }
    return o;
}

void assinacontrato(int jogador, int64_t w, int duracao) {
    if (!valido(jogador)) return;
    const tdata hoje = carreira().hoje;
    jogador_& j = J(jogador);
    // Signing takes him off the transfer list and resets the asking price to his value.
    if (j.avenda) {
        j.avenda = 0;
        j.precovenda = j.passe;
    }
    j.fimcontrato = somameses(hoje, mesescontrato(duracao));
    j.avisocontrato = 0;
    j.r240 = 0;
    // A kept promise raises mood once and clears the promise and its counter.
    if (j.promessa) {
        sobehumor(j);
        j.promessa = 0;
        j.contagemhumor = 0;
    }
    const int64_t atual = unidadesredondas(j.salario);
    // A raise of more than 30% raises mood again, capped at 3. For example, from 1000 to 1400, 400
    // > 300.
    if (w - atual > arredonda(0.3 * static_cast<double>(atual))) {
        sobehumor(j);
        avisosatisfeito(jogador);
    }
    j.salario = din(w);
    recalculafolha(j.clube);
}

void reajustesalarios() {
    Carreira& c = carreira();
    const tdata ultimo = c.dia(kDiasCalendario).data;
    for (const int32_t i : jogadoresativos()) {
        jogador_& j = c.jogadores[static_cast<size_t>(i)];
        if (j.clube < 0 || static_cast<size_t>(j.clube) >= c.clubes.size()) continue;
        if (c.clubes[static_cast<size_t>(j.clube)].humano && !(j.fimcontrato < ultimo)) continue;
        j.salario = din(salarioPedido(i));
    }
    recalculafolhas(static_cast<int>(c.clubes.size()));
}

void verificacontratos(int clube) {
    Carreira& c = carreira();
    const tdata hoje = c.hoje;
    // Renewal runs before the notices so that a renewed contract no longer counts as expired
    // below.
    const bool renova = c.estado.opcontrato != 0;
    const int o = c.estado.opemails;
    for (const int32_t i : elenco(clube)) {
        jogador_& j = c.jogadores[static_cast<size_t>(i)];
        if (j.fimcontrato <= 0) continue;
        if (renova && contratoexpirado(j, hoje)) {
            j.fimcontrato = fimcontratorenovacao(hoje);
            j.avisocontrato = 0;
        }
        // opemails 0 sends both notices, 1 sends only the expired one, and 2 sends only the
        // three-week one. Any other value, or a player already given the expired notice, gets
        // nothing.
        if (o < 0 || o >= 3 || j.avisocontrato >= 2) continue;
        const bool expirou = contratoexpirado(j, hoje);
        // With opemails 2 an expired contract also falls here: its negative day count is under 21,
        // so it gets the three-week notice if it has had none.
        if (!expirou || o == 2) {
            if (j.fimcontrato - hoje < 21 && j.avisocontrato == 0 && (o == 0 || o == 2)) {
                avisotressemanas(static_cast<int>(i));
                j.avisocontrato = 1;
            }
        } else {
            avisoexpirado(static_cast<int>(i));
            j.avisocontrato = 2;
        }
    }
}

bool contratoemfim(const jogador_& j, tdata hoje, int dias) {
    return j.fimcontrato > 0 && (contratoexpirado(j, hoje) || diasdecontrato(j, hoje) <= dias);
}

ContagemContratos contacontratos(int clube, tdata hoje, int dias) {
    ContagemContratos n;
    const auto& js = carreira().jogadores;
    for (const int32_t p : elenco(clube)) {
        const jogador_& j = js[static_cast<size_t>(p)];
        // The expired test comes first, so no contract is counted in both totals.
        if (contratoexpirado(j, hoje)) ++n.terminados;
        else if (contratoemfim(j, hoje, dias)) ++n.terminando;
    }
    return n;
}

std::string textogradecontrato(const jogador_& j, tdata hoje) {
    if (j.fimcontrato <= 0) return "";
    if (contratoexpirado(j, hoje)) return kContratoExpirado;
    // Days are floored, so 7.9 days left counts as 7 and shows the one-week text.
    const int dias = diasdecontrato(j, hoje);
    if (dias <= 7) return kContratoUmaSemana;
    if (dias <= 20) return kContratoTresSemanas;
    return "";
}

std::string textodetalhecontrato(const jogador_& j, tdata hoje) {
    // A loan is named before expiry is checked, so a loan past its date still shows its end.
    if (j.emprestimo == 2) return "Emprestado até " + textodata(j.fimcontrato);
    if (contratoexpirado(j, hoje)) return "Jogador com contrato expirado";
    return "Contrato até " + textodata(j.fimcontrato);
}

}  // namespace q12
