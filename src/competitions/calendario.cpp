#include "competitions/calendario.h"

#include <iterator>
#include <string_view>

#include "competitions/selecoes.h"
#include "data/datas.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12 {

namespace {

// Placement orders: pairs of weekday (D Sunday, T Tuesday, Q Wednesday,
// I Thursday) and day letter (L league, F free, C cup, S state, A first
// continental, B second continental, R Recopa, M club world cup,
// N tournament, U call-up, T seventh tournament Sunday).
constexpr std::string_view kOrdem20 =
    "DF DF DS QS DS QS DS QS DS QA DS QA DS QA DS QA DS DS QA DL QF DL QA DL QC DL QA DL QC IF "
    "DL QA DL QC DL QA IB DL QA IB DL QC DL QA IB DL QC DL QA IB DL QC IU DN QN DN QN DN QN DT "
    "DL QA IB DL QC DL QA IB DL QC DL QB IF DL QC DL QB IF DL QC DL QB IF DL QB IF DL TR IL DL "
    "QB IF DL QB DL QL IB DL TR IL DL QL IB DL QL DL QF DL QM IM DM";
constexpr std::string_view kOrdem10 =
    "DF DF DF DS QS DS QS DS QS DS QA DS QA DS QA DS QA DS DS QA DF QF DF QA DF QC DL QA DL QC "
    "DF QA DL QC DF QA IB DF QA IB DL QC DF QA IB DF QC DL QA IB DF QC IU DN QN DN QN DN QN DT "
    "DF QA IB DL QC DF QA IB DF QC DL QB IF DL QC DF QB IF DL QC DF QB IF DL QB IF DL DL QB IF "
    "DL QB DL IB DF QR DL IB DL QR DL QF DL QM IM DM";

// Indexed by competition type. A competition's own work switches it on.
constexpr bool kDisponivel[] = {
    true,   // friendlies
    true,   // league
    true,   // national cup
    true,   // state championships
    true,   // first continental competition
    true,   // club world cup
    true,   // second continental competition
    true,   // World Cup
    true,   // Copa América
    true,   // Eurocopa
    true,   // Recopa
};
static_assert(std::size(kDisponivel) == kRecopa + 1);

int semana(char c) {
    switch (c) {
        case 'T': return kTerca;
        case 'Q': return kQuarta;
        case 'I': return kQuinta;
        default: return kDomingo;
    }
}

}  // namespace

bool competicaodisponivel(int tipo) {
    // The call-up day belongs to the national-team tournaments.
    if (tipo == kConvocacao)
        return competicaodisponivel(kCopaMundo) || competicaodisponivel(kCopaAmerica) ||
               competicaodisponivel(kEurocopa);
    return tipo >= 0 && tipo < static_cast<int>(std::size(kDisponivel)) && kDisponivel[tipo];
}

int anotemporada() { return 2011 + carreira().estado.temporada; }

CodigosDias codigosdias() {
    const estado_& e = carreira().estado;
    const int t = e.temporada;
    const int ano = 2011 + t;
    CodigosDias c{};
    c.liga = kLiga;
    c.livre = kLivre;
    c.copa = e.copa ? kCopa : kReservado;
    c.estadual = e.estadual ? kEstadual : kReservado;
    c.inter1 = e.inter1 && t >= 2 ? kInter1 : kReservado;
    c.mundial = e.inter1 && t >= 2 ? kMundial : kReservado;
    c.inter2 = e.inter2 && t >= 2 ? kInter2 : kReservado;
    c.recopa = e.inter1 && e.inter2 && t >= 3 ? kRecopa : kReservado;
    c.selecoes = kReservado;
    if (e.copamundo && ano % 4 == 2) c.selecoes = kCopaMundo;
    if (e.copaamerica && ano % 4 == 3) c.selecoes = kCopaAmerica;
    if (e.eurocopa && ano % 4 == 0) c.selecoes = kEurocopa;
    c.convocacao = c.selecoes > 0 ? kConvocacao : kNada;
    c.setimo = c.selecoes == kCopaMundo ? kCopaMundo : kLivre;
    // A year whose tournament could not fill its groups keeps the days'
    // places (the league dates do not move) but plays none of them.
    const torneioselecoes_ tr = torneio();
    if (c.selecoes > 0 && tr.tipo == c.selecoes && tr.temporada == t && tr.cancelado) {
        if (c.setimo == kCopaMundo) c.setimo = kReservado;
        c.selecoes = kReservado;
    }
    return c;
}

int colocadia(int diasemana, int tipo) {
    Carreira& c = carreira();
    // The placement goes after the highest occupied day (reserved slots count).
    int inicio = 5;
    for (int k = kDiasCalendario; k >= 5; --k) {
        int t = c.dia(k).tipo;
        if (t >= 0 || t == kReservado) {
            inicio = k;
            break;
        }
    }
    for (int k = inicio; k <= kDiasCalendario; ++k) {
        data_& d = c.dia(k);
        if (d.tipo == kNada && diadasemana(d.data) == diasemana) {
            d.tipo = tipo;
            return k;
        }
    }
    return -1;
}

void montacalendario() {
    Carreira& c = carreira();
    const tdata primeiro = codificadata(anotemporada(), 1, 1);
    for (int k = 1; k <= kDiasCalendario; ++k) {
        data_& d = c.dia(k);
        d = data_{};
        d.dia = k;
        d.data = primeiro + (k - 1);
        d.tipo = kNada;
    }
    const CodigosDias cod = codigosdias();
    std::string_view ordem = c.estado.formato == 2 ? kOrdem20 : kOrdem10;
    for (size_t i = 0; i + 1 < ordem.size(); i += 3) {
        int tipo = kNada;
        switch (ordem[i + 1]) {
            case 'L': tipo = cod.liga; break;
            case 'F': tipo = cod.livre; break;
            case 'C': tipo = cod.copa; break;
            case 'S': tipo = cod.estadual; break;
            case 'A': tipo = cod.inter1; break;
            case 'M': tipo = cod.mundial; break;
            case 'B': tipo = cod.inter2; break;
            case 'R': tipo = cod.recopa; break;
            case 'N': tipo = cod.selecoes; break;
            case 'T': tipo = cod.setimo; break;
            case 'U':
                if (cod.convocacao != kConvocacao) continue;
                tipo = cod.convocacao;
                break;
        }
        colocadia(semana(ordem[i]), tipo);
    }
}

std::vector<tdata> datasdotipo(int tipo) {
    std::vector<tdata> r;
    Carreira& c = carreira();
    for (int k = 1; k <= kDiasCalendario; ++k)
        if (c.dia(k).tipo == tipo) r.push_back(c.dia(k).data);
    return r;
}

int primeirodiadotipo(int tipo) {
    Carreira& c = carreira();
    for (int k = 1; k <= kDiasCalendario; ++k)
        if (c.dia(k).tipo == tipo) return k;
    return -1;
}

int primeirodiacompeticao() {
    Carreira& c = carreira();
    for (int k = 1; k <= kDiasCalendario; ++k)
        if (c.dia(k).tipo > 0) return k;
    return -1;
}

void montajogosdatemporada() {
    Carreira& c = carreira();
    for (size_t i = 0; i < c.paises.size(); ++i) montajogos(kLiga, static_cast<int>(i));
    if (c.estado.estadual)
        for (int s = 0; s < kNumEstados; ++s)
            if (c.estaduais[static_cast<size_t>(s)].ativo) montajogos(kEstadual, s);
    if (c.estado.copa)
        for (size_t i = 0; i < c.paises.size(); ++i) montajogos(kCopa, static_cast<int>(i));
}

}  // namespace q12
