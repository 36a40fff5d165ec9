/*
 * Handles every change of a club's money. Cash is a fixed-point `dinheiro` in clube_, and the
 * ledger lines are saturating int32 fields of a financas_ record per club. lancadinheiro is the
 * usual path: it adds an amount to the cash, adds its absolute value to one ledger line, then
 * calls the AvisoCaixa callback registered with poeavisocaixa. Match-day closing, prizes, loans
 * and the season start all go through it, or through debita when the line is set separately.
 * zeralivros and dinheiroiniciotemporada reset things for a season, and registracaixa and
 * pontoscaixa keep the per-day cash history that the money chart draws.
 */
#include "club/financas.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/datas.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {

namespace {

// Null until poeavisocaixa sets it, and avisa does nothing while it stays null.
AvisoCaixa avisocaixa = nullptr;

void avisa(int clube) {
    if (avisocaixa) avisocaixa(clube);
}

bool clubevalido(int clube) { return clube >= 0 && clube < static_cast<int>(carreira().clubes.size()); }

// The financas table is indexed like the club table but may be shorter, and in that case this
// gives null.
financas_* livro(int clube) {
    auto& f = carreira().financas;
    return clube >= 0 && clube < static_cast<int>(f.size()) ? &f[static_cast<size_t>(clube)] : nullptr;
}

// Cash saturates at the 64-bit range instead of wrapping round.
void somacaixa(dinheiro& caixa, int64_t valor) {
    // Clamping to kMax keeps din from overflowing when it scales the amount. The addition is then
    // checked with the GCC/Clang overflow builtin, and the result saturates in the direction of d.
    constexpr int64_t kMax = std::numeric_limits<dinheiro>::max() / kEscalaDinheiro;
    const dinheiro d = din(std::clamp(valor, -kMax, kMax));
    if (__builtin_add_overflow(caixa, d, &caixa))
        caixa = d > 0 ? std::numeric_limits<dinheiro>::max() : std::numeric_limits<dinheiro>::min();
}

// A payment whose line holds the latest figure, not a sum (interest), or a
// balance that goes down (loan repaid).
void debita(int clube, int64_t valor) {
    // Does no range check of its own and writes no ledger line; the callers set the juros or
    // emprestimobanco field themselves.
    somacaixa(carreira().clubes[static_cast<size_t>(clube)].caixa, -valor);
    avisa(clube);
}

void pagasalarios(int clube, bool juros) {
    financas_* f = livro(clube);
    if (!f) return;
    // A zero wage bill is skipped, so no callback fires for it.
    if (f->salariosemanal != 0) lancadinheiro(clube, &financas_::salarios, -static_cast<int64_t>(f->salariosemanal));
    if (juros && f->emprestimobanco > 0) {
        const int64_t j = jurossemanais(clube);
        debita(clube, j);
        // The juros line is overwritten with this week's figure rather than summed.
        f->juros = satura32(j);
    }
}

// Continental prizes go only to clubs of the played countries, which come
// first in the club table.
bool depaisjogado(int clube) { return clube >= 0 && clube < carreira().estado.nclubes; }

int64_t porcolocacao(int colocacao, int64_t campeao, int64_t vice) {
    // Only placings 1 and 2 pay, and any other placing, including 0 or a negative one, gives 0.
    return colocacao == 1 ? campeao : colocacao == 2 ? vice : 0;
}

void premia(int clube, int64_t valor) {
    // A zero or negative amount books nothing and fires no callback.
    if (valor > 0) lancadinheiro(clube, &financas_::premios, valor);
}

}  // namespace

int32_t satura32(int64_t valor) {
    if (valor > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (valor < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(valor);
}

// The remainder takes the sign of caixa under C++ division, so halves are detected by magnitude.
// For example, 2.5 units gives 2, 3.5 gives 4, -2.5 gives -2 and -3.5 gives -4.
int64_t unidadescaixa(dinheiro caixa) {
    int64_t q = caixa / kEscalaDinheiro;
    const int64_t r = caixa % kEscalaDinheiro;  // same sign as caixa
    const int64_t dobro = 2 * (r < 0 ? -r : r);
    if (dobro > kEscalaDinheiro || (dobro == kEscalaDinheiro && q % 2 != 0)) q += r < 0 ? -1 : 1;
    return q;
}

void lancadinheiro(int clube, int32_t financas_::*linha, int64_t valor) {
    Carreira& c = carreira();
    // An unknown club changes nothing and fires no callback.
    if (clube < 0 || clube >= static_cast<int>(c.clubes.size())) return;
    somacaixa(c.clubes[static_cast<size_t>(clube)].caixa, valor);
    if (clube >= static_cast<int>(c.financas.size())) {
        avisa(clube);
        return;
    }
    int32_t& campo = c.financas[static_cast<size_t>(clube)].*linha;
    // llabs makes the line grow for both income and payments. For example, -200000 booked to
    // salarios lowers the cash by 200000 and raises salarios by 200000.
    campo = satura32(static_cast<int64_t>(campo) + std::llabs(valor));
    avisa(clube);
}

void acertacaixa(int clube, int64_t novo) {
    Carreira& c = carreira();
    if (!clubevalido(clube)) return;
    dinheiro& caixa = c.clubes[static_cast<size_t>(clube)].caixa;
    // The correction uses unidades, not unidadescaixa, so the stored fraction is kept rather than
    // rounded away.
    int64_t acerto = novo - unidades(caixa);
    somacaixa(caixa, acerto);
    if (financas_* f = livro(clube)) {
        // The written-off loan is added to the correction because zeroing the "Empréstimo" income
        // line lowers saldo by the same amount, so saldo + acerto still equals the cash change.
        // For example, cash 300000, loan 1000000 and novo 2000000 add 2700000 to acertotecnico.
        acerto += f->emprestimobanco;
        f->emprestimobanco = 0;
        f->acertotecnico = satura32(static_cast<int64_t>(f->acertotecnico) + acerto);
    }
    avisa(clube);
}

// Returns the previous callback so the caller can put it back.
AvisoCaixa poeavisocaixa(AvisoCaixa aviso) {
    AvisoCaixa velho = avisocaixa;
    avisocaixa = aviso;
    return velho;
}

bool recebepremiocontinental(int clube) { return depaisjogado(clube); }

int64_t valorpremiocopa(int colocacao) { return porcolocacao(colocacao, 4'000'000, 2'000'000); }
// The runner-up is also paid more when campeaoeuropeu is set (4 million instead of 3).
int64_t valorpremiointer1(int colocacao, bool campeaoeuropeu) {
    return campeaoeuropeu ? porcolocacao(colocacao, 7'000'000, 4'000'000) : porcolocacao(colocacao, 5'000'000, 3'000'000);
}
int64_t valorpremiointer2(int colocacao) { return porcolocacao(colocacao, 3'000'000, 1'500'000); }
int64_t valorpremiorecopa(int colocacao) { return porcolocacao(colocacao, 1'000'000, 500'000); }
int64_t valorpremiomundial(int colocacao) { return porcolocacao(colocacao, 5'000'000, 3'000'000); }
int64_t valorpremioestadual(int colocacao) { return porcolocacao(colocacao, 1'000'000, 500'000); }
int64_t valorpremioartilheiro(int tipo) {
    switch (tipo) {
        case kLiga: return 1'500'000;
        case kCopa: return 1'000'000;
        case kEstadual: return 500'000;
        default: return 0;
    }
}

// The national cup, state and top-scorer prizes pay any club. Only the continental and world ones
// check depaisjogado.
void premiocopa(int clube, int colocacao) { premia(clube, valorpremiocopa(colocacao)); }
void premiointer1(int clube, int colocacao, bool campeaoeuropeu) {
    if (depaisjogado(clube)) premia(clube, valorpremiointer1(colocacao, campeaoeuropeu));
}
void premiointer2(int clube, int colocacao) {
    if (depaisjogado(clube)) premia(clube, valorpremiointer2(colocacao));
}
void premiorecopa(int clube, int colocacao) {
    if (depaisjogado(clube)) premia(clube, valorpremiorecopa(colocacao));
}
void premiomundial(int clube, int colocacao) {
    if (depaisjogado(clube)) premia(clube, valorpremiomundial(colocacao));
}
void premioestadual(int clube, int colocacao) { premia(clube, valorpremioestadual(colocacao)); }
void premioartilheiro(int clube, int tipo) { premia(clube, valorpremioartilheiro(tipo)); }

// --- The match day --------------------------------------------------------------

int64_t jurossemanais(int clube) {
    const financas_* f = livro(clube);
    // For example, a loan of 1500000 costs 45000 a week.
    return f && f->emprestimobanco > 0 ? arredonda(0.03 * f->emprestimobanco) : 0;
}

void fecharFinancasPartida(int partida) {
    Carreira& c = carreira();
    if (partida < 0 || partida >= static_cast<int>(c.tabela.size())) return;
    const jogo_& j = c.tabela[static_cast<size_t>(partida)];
    const int tipo = j.tipo;
    // Fixtures of these three national-team types book nothing at all, not even the gate.
    if (tipo == kCopaMundo || tipo == kCopaAmerica || tipo == kEurocopa) return;
    if (!clubevalido(j.mandante) || !clubevalido(j.visitante)) return;
    // 1. The gate.
    if (j.renda > 0) {
        if (tipo == kCopa) {
            // Integer halving drops an odd unit: a gate of 75001 gives 37500 to each club.
            lancadinheiro(j.mandante, &financas_::ingressos, j.renda / 2);
            lancadinheiro(j.visitante, &financas_::ingressos, j.renda / 2);
        } else {
            lancadinheiro(j.mandante, &financas_::ingressos, j.renda);
        }
    }
    // 2. Wages and interest.
    const bool domingo = diadasemana(j.data) == 0 && (tipo == kLiga || tipo == kEstadual);
    const bool inicio = tipo == kLivre && c.estado.diaatual >= 1 && c.estado.diaatual <= 9;
    if (domingo || inicio)
        for (int cl : {j.mandante, j.visitante}) pagasalarios(cl, domingo);
}

// --- Bank loan --------------------------------------------------------------------

int64_t tetoemprestimo(int divisao) {
    static constexpr int64_t kTeto[5] = {1'500'000, 5'000'000, 3'000'000, 2'000'000, 1'500'000};
    // Divisions outside 0..4 read the first entry.
    return kTeto[divisao >= 0 && divisao <= 4 ? divisao : 0];
}

bool podepegaremprestimo(int clube) {
    const financas_* f = livro(clube);
    // The check is strictly below the ceiling before the new installment is added. For example,
    // 1200000 owed under a 1500000 ceiling still allows one more installment, reaching 1700000.
    return f && clubevalido(clube) &&
           f->emprestimobanco < tetoemprestimo(carreira().clubes[static_cast<size_t>(clube)].divisao);
}

bool podepagaremprestimo(int clube) {
    const financas_* f = livro(clube);
    return f && clubevalido(clube) && f->emprestimobanco > 0;
}

bool pegaemprestimo(int clube) {
    if (!podepegaremprestimo(clube)) return false;
    // A positive amount both raises the cash and grows the emprestimobanco line, so that line
    // holds the outstanding balance.
    lancadinheiro(clube, &financas_::emprestimobanco, kParcelaEmprestimo);
    return true;
}

bool pagaemprestimo(int clube) {
    if (!podepagaremprestimo(clube)) return false;
    financas_* f = livro(clube);
    // Never below nothing owed, whatever left the loan at an odd figure.
    const int64_t parcela = std::min<int64_t>(kParcelaEmprestimo, f->emprestimobanco);
    f->emprestimobanco = satura32(f->emprestimobanco - parcela);
    // debita is used so that the repayment lowers the cash without llabs adding it back onto a
    // ledger line.
    debita(clube, parcela);
    return true;
}

// --- Season end -------------------------------------------------------------------

void zeralivros() {
    Carreira& c = carreira();
    for (financas_& f : c.financas) {
        // A value-initialised record clears every line, then the two kept fields are copied back
        // in.
        financas_ novo{};
        novo.emprestimobanco = f.emprestimobanco;
        novo.salariosemanal = f.salariosemanal;
        f = novo;
    }
    c.historicocaixa.clear();
}

int64_t patrocinio(int divisao) {
    static constexpr int64_t kPatrocinio[5] = {0, 3'000'000, 1'500'000, 1'000'000, 800'000};
    // Division 0 and out-of-range divisions get no sponsorship.
    return divisao >= 1 && divisao <= 4 ? kPatrocinio[divisao] : 0;
}

void dinheiroiniciotemporada() {
    Carreira& c = carreira();
    const bool estaduais = c.estado.estadual != 0;
    // Bases by division 0..4 and the spread drawn on top.
    static constexpr int64_t kBase[5] = {200'000, 10'000'000, 5'000'000, 2'000'000, 500'000};
    static constexpr int64_t kBaseEstaduais[5] = {200'000, 12'000'000, 9'000'000, 4'000'000, 1'000'000};
    static constexpr int kSorteio[5] = {200'000, 1'000'000, 1'000'000, 1'000'000, 500'000};
    // Covers the played clubs plus the extras, limited by the size of the club table.
    const int n = std::min<int>(c.estado.nclubes + c.estado.nextras, static_cast<int>(c.clubes.size()));
    for (int i = 0; i < n; ++i) {
        clube_& cl = c.clubes[static_cast<size_t>(i)];
        if (cl.humano) {
            // Human clubs keep their cash and only get their sponsorship added.
            if (const int64_t p = patrocinio(cl.divisao); p > 0) lancadinheiro(i, &financas_::patrocinio, p);
            continue;
        }
        const int d = cl.divisao >= 0 && cl.divisao <= 4 ? cl.divisao : 0;
        // A computer club's cash is replaced, not added to, with the base plus
        // random(kSorteio[d]). This bypasses the ledger, so only the callback is called.
        cl.caixa = din((estaduais ? kBaseEstaduais[d] : kBase[d]) + random(kSorteio[d]));
        avisa(i);
    }
}

// --- Ledger ---------------------------------------------------------------------------

Livro livrocaixa(int clube) {
    Livro l;
    const financas_* f = livro(clube);
    if (!f || !clubevalido(clube)) return l;
    // The loan line is the outstanding balance, so a loan that is still owed counts among the
    // income.
    l.entradas = {{"Ingressos", f->ingressos},
                  {"Venda jogadores", f->vendajogadores},
                  {"Prêmios", f->premios},
                  {"Empréstimo", f->emprestimobanco},
                  {"Patrocínio", f->patrocinio}};
    l.saidas = {{"Compra jogadores", f->comprajogadores},
                {"Estádio", f->estadio},
                {"Salários", f->salarios},
                {"Juros empréstimo", f->juros},
                {"Multa rescisão", f->multarescisao},
                {"Diversos", f->diversos}};
    for (const auto& x : l.entradas) l.totalentradas += x.valor;
    for (const auto& x : l.saidas) l.totalsaidas += x.valor;
    l.saldo = l.totalentradas - l.totalsaidas;
    l.juros = jurossemanais(clube);
    l.salariosemanal = f->salariosemanal;
    l.caixa = unidadescaixa(carreira().clubes[static_cast<size_t>(clube)].caixa);
    l.acerto = f->acertotecnico;
    return l;
}

std::string textocifrao(int64_t valor) {
    // Negating the int64 minimum would overflow, so it is shown as the maximum.
    if (valor < 0) return "-$" + formatonumero(valor == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -valor);
    return "$" + formatonumero(valor);
}

// --- The money chart ----------------------------------------------------------------

void registracaixa() {
    Carreira& c = carreira();
    const estado_& e = c.estado;
    auto& h = c.historicocaixa;
    // Covers the first nhumanos slots, capped at kMaxHumanos, and skips invalid clubs.
    for (int s = 0; s < std::min(e.nhumanos, kMaxHumanos); ++s) {
        const int clube = e.clubeshumanos[s];
        if (!clubevalido(clube)) continue;
        caixadia_ p{clube, e.diaatual, c.hoje, unidadescaixa(c.clubes[static_cast<size_t>(clube)].caixa)};
        // Today's points sit at the end of the list.
        auto it = std::find_if(h.rbegin(), h.rend(), [&](const caixadia_& x) { return x.data < c.hoje || x.clube == clube; });
        if (it != h.rend() && it->clube == clube && it->data == c.hoje) *it = p;
        else h.push_back(p);
    }
}

std::vector<caixadia_> pontoscaixa(int clube) {
    const Carreira& c = carreira();
    std::vector<caixadia_> v;
    if (!clubevalido(clube)) return v;
    for (const caixadia_& p : c.historicocaixa)
        if (p.clube == clube && p.data < c.hoje) v.push_back(p);
    v.push_back({clube, c.estado.diaatual, c.hoje, unidadescaixa(c.clubes[static_cast<size_t>(clube)].caixa)});
    return v;
}

}  // namespace q12
