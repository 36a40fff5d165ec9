/*
 * Runs the stadium: ticket prices per sector, seat limits that rise with the season, expansion
 * quotes and building works. Typed boxes go through pedeorcamentocaixas to pedeorcamento, which
 * checks each request against espacorestante, prices it with custosetor and fills an Orcamento
 * with the cost and the finish date. iniciaobra charges that quote to the club's "estadio" ledger
 * line and appends an open obra_ to the career's works list. concluirObras later closes a due work
 * and adds its seats. A club has at most one open work, because iniciaobra refuses while
 * obraaberta finds one.
 */
#include "club/estadio.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "club/financas.h"
#include "club/publico.h"
#include "data/aleatorio.h"

namespace q12 {

namespace {

// Returns null for an index outside the club table, and every caller here checks for null before
// using the result.
clube_* clube(int c) {
    auto& cs = carreira().clubes;
    return c >= 0 && c < static_cast<int>(cs.size()) ? &cs[static_cast<size_t>(c)] : nullptr;
}

bool setorvalido(int setor) { return setor >= 0 && setor < kSetores; }

}  // namespace

// Rejecting more than 18 digits keeps v inside int64 (18 nines is below the int64 maximum). For
// example, "  120 " gives 120, while "-5" and "1 2" give nothing because a sign or an inner blank
// is not a digit.
std::optional<int64_t> leinteiro(std::string_view texto, int maxdigitos) {
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.front()))) texto.remove_prefix(1);
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.back()))) texto.remove_suffix(1);
    if (texto.empty() || static_cast<int>(texto.size()) > maxdigitos || maxdigitos > 18) return std::nullopt;
    int64_t v = 0;
    for (char ch : texto) {
        if (ch < '0' || ch > '9') return std::nullopt;
        v = v * 10 + (ch - '0');
    }
    return v;
}

int precominimo(int setor) { return setor == kGeral ? 1 : 0; }

bool poepreco(int clube, int setor, int64_t valor) {
    clube_* cl = q12::clube(clube);
    // The range check runs on the 64-bit value, so a huge typed price is rejected before the
    // narrowing cast below.
    if (!cl || !setorvalido(setor) || valor < precominimo(setor) || valor > kPrecoMaximo) return false;
    cl->precos[setor] = static_cast<int32_t>(valor);
    return true;
}

int32_t capacidadetotal(int clube) {
    const clube_* cl = q12::clube(clube);
    if (!cl) return 0;
    int64_t t = 0;
    // Negative sector capacities count as 0, and the sum is taken in 64 bits before it is
    // saturated.
    for (int32_t c : cl->capacidades) t += std::max(c, 0);
    return satura32(t);
}

int32_t capacidademaxima(int temporada, int setor) {
    static constexpr int32_t kMaximos[5][4] = {
        {18000, 80000, 9000, 500}, {20000, 100000, 10000, 500}, {22000, 110000, 10000, 600},
        {25000, 120000, 10000, 700}, {30000, 125000, 10000, 800}};
    if (!setorvalido(setor)) return 0;
    // Season 1 or less uses row 0, seasons 2–5 row 1, 6–9 row 2, 10–19 row 3, and 20 on row 4. For
    // example, season 7 with sector 1 reads 110000.
    const int linha = temporada <= 1 ? 0 : temporada <= 5 ? 1 : temporada <= 9 ? 2 : temporada <= 19 ? 3 : 4;
    return kMaximos[linha][setor];
}

int32_t espacorestante(int clube, int setor) {
    const clube_* cl = q12::clube(clube);
    if (!cl || !setorvalido(setor)) return 0;
    // Clamped at 0, so a sector already above this season's cap reports no room instead of a
    // negative figure.
    return std::max(0, capacidademaxima(carreira().estado.temporada, setor) - cl->capacidades[setor]);
}

// One per-seat price, taken from the band of the resulting size `nova`, applies to every added
// seat, and the total is then scaled by division. For example, a geral request of 2000 seats
// reaching 12000 uses the 75 band, giving 150000, and division 2 triples that to 450000.
int64_t custosetor(int setor, int32_t nova, int32_t adicao, int divisao) {
    if (adicao <= 0 || !setorvalido(setor)) return 0;
    struct Faixa { int32_t abaixo, preco; };
    // The last band of each sector takes every larger stadium as well (geral
    // reaches exactly 30 000 seats from season 20 on).
    static constexpr Faixa kGer[] = {{10000, 50}, {15000, 75}, {20000, 100}, {std::numeric_limits<int32_t>::max(), 200}};
    static constexpr Faixa kArq[] = {{10000, 80}, {20000, 85}, {40000, 100}, {60000, 150}, {80000, 250},
                                     {std::numeric_limits<int32_t>::max(), 300}};
    static constexpr Faixa kCad[] = {{10000, 150}, {15000, 200}, {20000, 250}, {std::numeric_limits<int32_t>::max(), 300}};
    static constexpr Faixa kCam[] = {{100, 800}, {200, 1200}, {400, 1500}, {std::numeric_limits<int32_t>::max(), 2000}};
    auto preco = [nova](const auto& faixas) {
        for (const Faixa& f : faixas)
            if (nova < f.abaixo) return f.preco;
        // Reached only when `nova` equals the int32 maximum, and it falls back to the last band.
        return std::end(faixas)[-1].preco;
    };
    int32_t porlugar = 0;
    switch (setor) {
        case kGeral: porlugar = preco(kGer); break;
        case kArquibancada: porlugar = preco(kArq); break;
        case kCadeira: porlugar = preco(kCad); break;
        // setorvalido has already passed, so the one remaining sector uses the kCam bands.
        default: porlugar = preco(kCam); break;
    }
    const int64_t c = static_cast<int64_t>(adicao) * porlugar;
    switch (divisao) {
        case 1: return c * 4;
        case 2: return c * 3;
        case 3: return arredonda(static_cast<double>(c) * 1.5);
        default: return c;
    }
}

// The room check runs before the empty check, so an over-limit request reports semtecnologia even
// when the other boxes are zero. Negative requests are zeroed first, so they can never lower a
// sector.
ResultadoOrcamento pedeorcamento(int clube, std::array<int64_t, 4> pedidos, Orcamento& o) {
    const clube_* cl = q12::clube(clube);
    if (!cl) return ResultadoOrcamento::vazio;
    for (auto& p : pedidos) p = std::max<int64_t>(p, 0);
    // 1. Room left this season.
    for (int i = 0; i < kSetores; ++i)
        if (pedidos[static_cast<size_t>(i)] > espacorestante(clube, i)) return ResultadoOrcamento::semtecnologia;
    // 2. Nothing asked.
    if (std::all_of(pedidos.begin(), pedidos.end(), [](int64_t p) { return p == 0; })) return ResultadoOrcamento::vazio;
    // 3, 4. Cost.
    Orcamento r;
    r.custo = kCustoProjeto;
    int64_t lugares = 0;
    for (int i = 0; i < kSetores; ++i) {
        // The cast cannot lose data, because each request has already been shown to be at most
        // espacorestante, which is an int32.
        const auto a = static_cast<int32_t>(pedidos[static_cast<size_t>(i)]);
        r.adicoes[static_cast<size_t>(i)] = a;
        r.custo += custosetor(i, cl->capacidades[i] + a, a, cl->divisao);
        lugares += a;
    }
    // 5. Duration.
    const int64_t dias = lugares <= 1000 ? 1 : arredonda(static_cast<double>(lugares) / 1000.0);
    r.fim = carreira().hoje + 3 + static_cast<double>(dias);
    // `o` is written only on success, so a failed quote leaves the caller's previous Orcamento as
    // it was.
    o = r;
    return ResultadoOrcamento::pronto;
}

ResultadoOrcamento pedeorcamentocaixas(int clube, const std::array<std::string_view, 4>& caixas, Orcamento& o) {
    std::array<int64_t, 4> pedidos{};
    // A bad box counts as 0 for its own sector only, so the other boxes are still quoted.
    for (size_t i = 0; i < pedidos.size(); ++i) pedidos[i] = leinteiro(caixas[i], kDigitosExpansao[i]).value_or(0);
    return pedeorcamento(clube, pedidos, o);
}

ResultadoObra iniciaobra(int clube, const Orcamento& o) {
    const clube_* cl = q12::clube(clube);
    const bool algum = std::any_of(o.adicoes.begin(), o.adicoes.end(), [](int32_t a) { return a > 0; });
    const bool negativo = std::any_of(o.adicoes.begin(), o.adicoes.end(), [](int32_t a) { return a < 0; });
    // The quote itself is checked first, then an open work, then the cash, and no state changes
    // until all three pass.
    if (!cl || !algum || negativo || o.custo <= 0) return ResultadoObra::invalida;
    if (obraaberta(clube)) return ResultadoObra::emandamento;
    // Cash is kept in fixed point, so the whole-unit cost is converted with din before the
    // comparison.
    if (cl->caixa < din(o.custo)) return ResultadoObra::semdinheiro;
    obra_ w{};
    w.clube = clube;
    w.fim = o.fim;
    std::copy(o.adicoes.begin(), o.adicoes.end(), w.adicoes);
    w.aberta = 1;
    carreira().obras.push_back(w);
    // A negative amount books a payment, so the cash goes down and the "estadio" line goes up by
    // the cost.
    lancadinheiro(clube, &financas_::estadio, -o.custo);
    return ResultadoObra::iniciada;
}

// The returned pointer points into the career's works list, so any growth of that list, such as
// iniciaobra's push_back, can invalidate it.
const obra_* obraaberta(int clube) {
    for (const obra_& w : carreira().obras)
        if (w.clube == clube && w.aberta) return &w;
    return nullptr;
}

bool concluirObras(int clube) {
    Carreira& c = carreira();
    clube_* cl = q12::clube(clube);
    if (!cl) return false;
    for (obra_& w : c.obras) {
        // A work is due once its finish date is on or before today. Closed works stay in the list
        // with aberta at 0.
        if (w.clube != clube || !w.aberta || w.fim > c.hoje) continue;
        w.aberta = 0;
        for (int i = 0; i < kSetores; ++i)
            cl->capacidades[i] = satura32(static_cast<int64_t>(cl->capacidades[i]) + std::max(w.adicoes[i], 0));
        // At most one work is completed per call.
        return true;
    }
    return false;
}

}  // namespace q12
