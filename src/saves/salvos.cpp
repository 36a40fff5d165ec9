#include "saves/salvos.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <span>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "club/mercado.h"
#include "club/valores.h"
#include "competitions/calendario.h"
#include "competitions/registro.h"
#include "data/ajudantes.h"
#include "data/arquivos.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/pastas.h"
#include "data/texto.h"
#include "match/decisoes.h"

namespace q12 {

static_assert(std::endian::native == std::endian::little, "records are copied byte for byte");

namespace fs = std::filesystem;

namespace {

constexpr int32_t kPalavraFormato = 1;
// No list of a career comes near this; the bytes left bound every count anyway.
constexpr int64_t kMaxRegistros = int64_t{1} << 24;
constexpr size_t kMaxNomeArquivo = 50;
// What a season can reach: the stage counters, the season number, money.
constexpr int64_t kMaxClubesDivisao = 20, kMaxEtapa = 16, kMaxTemporada = 100000;
constexpr int64_t kMaxSalario = din(50'000'000), kMaxValor = din(2'000'000'000), kMaxCaixa = din(5'000'000'000);
constexpr int64_t kMaxEmprestimo = 10'000'000;
// Temporary files of a save name the process that writes them.
constexpr const char* kPrefixoTemporario = ".q12tmp-";

// --- Writing -----------------------------------------------------------------

bool escritorpadrao(std::FILE* f, const void* p, size_t n) { return std::fwrite(p, 1, n, f) == n; }
Escritor escritoratual = escritorpadrao;

// Bytes into memory, or streamed into a file through the writer in pieces of
// at most kPedaco (so a failing writer fails part-way through a file).
struct Saida {
    static constexpr size_t kPedaco = size_t{1} << 20;
    std::vector<uint8_t> b;
    std::FILE* f = nullptr;
    bool ok = true;

    void descarrega() {
        if (f && !b.empty()) {
            ok = ok && escritoratual(f, b.data(), b.size());
            b.clear();
        }
    }
    void bytes(const void* p, size_t n) {
        const auto* u = static_cast<const uint8_t*>(p);
        if (f && b.size() + n > kPedaco) {
            descarrega();
            for (; n >= kPedaco; u += kPedaco, n -= kPedaco) ok = ok && escritoratual(f, u, kPedaco);
        }
        b.insert(b.end(), u, u + n);
    }
    void int32(int32_t v) { bytes(&v, 4); }
};

// --- Reading: one reader for untrusted bytes ---------------------------------

struct Leitor {
    const uint8_t* p;
    size_t n;
    size_t pos = 0;
    size_t resta() const { return n - pos; }
    bool bytes(void* d, size_t k) {
        if (k > resta()) return false;
        if (k) std::memcpy(d, p + pos, k);
        pos += k;
        return true;
    }
    bool int32(int32_t& v) { return bytes(&v, 4); }
    // A list's count: never negative, never more records than bytes left.
    bool contagem(size_t tamanho, size_t& saida) {
        int32_t k = 0;
        if (!int32(k) || k < 0 || k > kMaxRegistros) return false;
        if (static_cast<uint64_t>(k) * tamanho > resta()) return false;
        saida = static_cast<size_t>(k);
        return true;
    }
};

// --- Index checks, one table per record type -----------------------------------

// What an int32 field points into. Every index may also be -1 ("none").
enum class Alvo : uint8_t { clube, jogador, tecnico, sumula, estado, codigopais, competicao };

struct Campo {
    uint16_t offset;
    uint8_t n;  // consecutive int32 fields
    Alvo alvo;
};

int64_t limite(const Carreira& c, Alvo a) {
    switch (a) {
        case Alvo::clube: return static_cast<int64_t>(c.clubes.size());
        case Alvo::jogador: return static_cast<int64_t>(c.jogadores.size());
        case Alvo::tecnico: return static_cast<int64_t>(c.tecnicos.size());
        case Alvo::sumula: return static_cast<int64_t>(c.sumulas.size());
        case Alvo::estado: return kNumEstados;
        case Alvo::codigopais: return kNumPaises;
        case Alvo::competicao: return static_cast<int64_t>(c.competicoes.size());
    }
    return 0;
}

bool confere(const Carreira& c, const uint8_t* registro, std::span<const Campo> campos) {
    for (const Campo& f : campos) {
        const int64_t lim = limite(c, f.alvo);
        for (int k = 0; k < f.n; ++k) {
            int32_t v;
            std::memcpy(&v, registro + f.offset + 4 * k, 4);
            // A statistic always belongs to a competition: no "none" there.
            if (v < (f.alvo == Alvo::competicao ? 0 : -1) || v >= lim) return false;
        }
    }
    return true;
}

template <typename T>
bool conferetodos(const Carreira& c, std::span<const T> v, std::span<const Campo> campos) {
    if (campos.empty()) return true;
    for (const T& r : v)
        if (!confere(c, reinterpret_cast<const uint8_t*>(&r), campos)) return false;
    return true;
}

#define CAMPO(T, membro, n, alvo) Campo{static_cast<uint16_t>(offsetof(T, membro)), n, Alvo::alvo}

const Campo kCamposJogador[] = {CAMPO(jogador_, clube, 1, clube), CAMPO(jogador_, nacionalidade, 1, codigopais)};
// estado: a state for a club, the national-team record for a national team (checked apart).
const Campo kCamposClube[] = {CAMPO(clube_, tecnico, 1, tecnico), CAMPO(clube_, pais, 1, codigopais),
                              CAMPO(clube_, capitao, 1, jogador),
                              CAMPO(clube_, batedor, 1, jogador)};
const Campo kCamposSelecao[] = {CAMPO(selecao_, pais, 1, codigopais), CAMPO(selecao_, clube, 1, clube)};
const Campo kCamposTecnico[] = {CAMPO(tecnico_, clube, 1, clube), CAMPO(tecnico_, ultimoclube, 1, clube),
                                CAMPO(tecnico_, pais, 1, codigopais), CAMPO(tecnico_, nacionalidade, 1, codigopais)};
const Campo kCamposConfronto[] = {CAMPO(confronto_, mandante, 2, clube)};
const Campo kCamposMundial[] = {CAMPO(jogomundial_, clube1, 2, clube), CAMPO(jogomundial_, vencedor, 1, clube)};
const Campo kCamposEstadual[] = {CAMPO(estadual_, grupos, 30, clube), CAMPO(estadual_, finalista1, 2, clube)};
const Campo kCamposSumula[] = {CAMPO(sumula_, mandante, 2, clube), CAMPO(sumula_, escalados, 22, jogador)};
const Campo kCamposConvocado[] = {CAMPO(convocado_, jogador, 1, jogador), CAMPO(convocado_, clube, 1, clube)};
const Campo kCamposMensagem[] = {CAMPO(mensagem_, clube, 1, clube), CAMPO(mensagem_, jogador, 1, jogador)};
const Campo kCamposAmistoso[] = {CAMPO(amistoso_, mandante, 2, clube)};
const Campo kCamposPais[] = {CAMPO(pais_, divisoes, 80, clube), CAMPO(pais_, pais, 1, codigopais),
                             CAMPO(pais_, classificacao, 80, clube)};
// A fixture's competicao means a country, a state or nothing by its type; its readers check it.
const Campo kCamposJogo[] = {CAMPO(jogo_, mandante, 2, clube)};
const Campo kCamposLance[] = {CAMPO(lancesumula_, clube, 1, clube), CAMPO(lancesumula_, jogador, 1, jogador),
                              CAMPO(lancesumula_, sumula, 1, sumula)};
const Campo kCamposTitulo[] = {CAMPO(historico_, clube, 1, clube), CAMPO(historico_, tecnico, 1, tecnico),
                               CAMPO(historico_, competicao, 1, competicao)};
const Campo kCamposTituloTecnico[] = {CAMPO(titulotecnico_, clube, 1, clube), CAMPO(titulotecnico_, tecnico, 1, tecnico)};
const Campo kCamposGoleador[] = {CAMPO(goleador_, clube, 1, clube), CAMPO(goleador_, jogador, 1, jogador),
                                 CAMPO(goleador_, competicao, 1, competicao)};
const Campo kCamposCampanha[] = {CAMPO(campanha_, clube, 1, clube)};
const Campo kCamposTransferencia[] = {CAMPO(transferencia_, jogador, 1, jogador), CAMPO(transferencia_, de, 2, clube)};
const Campo kCamposContratacao[] = {CAMPO(contratacaotecnico_, tecnico, 1, tecnico),
                                    CAMPO(contratacaotecnico_, clube, 1, clube)};
const Campo kCamposObra[] = {CAMPO(obra_, clube, 1, clube)};
const Campo kCamposEmprestimo[] = {CAMPO(emprestimo_, jogador, 1, jogador), CAMPO(emprestimo_, dono, 1, clube)};
const Campo kCamposCandidato[] = {CAMPO(candidatoestadual_, clube, 1, clube),
                                  CAMPO(candidatoestadual_, estado, 1, estado)};
const Campo kCamposAtuacao[] = {CAMPO(atuacao_, sumula, 1, sumula), CAMPO(atuacao_, jogador, 1, jogador),
                                CAMPO(atuacao_, clube, 1, clube)};
const Campo kCamposSubstituido[] = {CAMPO(substituido_, jogador, 2, jogador), CAMPO(substituido_, sumula, 1, sumula),
                                    CAMPO(substituido_, clube, 1, clube)};
const Campo kCamposEstatistica[] = {CAMPO(estatistica_, jogador, 1, jogador), CAMPO(estatistica_, clube, 1, clube)};
const Campo kCamposContagem[] = {CAMPO(contagem_, jogador, 1, jogador), CAMPO(contagem_, clube, 1, clube),
                                 CAMPO(contagem_, competicao, 1, competicao)};
const Campo kCamposTemporadaTecnico[] = {CAMPO(temporadatecnico_, tecnico, 1, tecnico),
                                         CAMPO(temporadatecnico_, clube, 1, clube)};
const Campo kCamposEscalacao[] = {CAMPO(escalacaosalva_, clube, 1, clube), CAMPO(escalacaosalva_, atletas, 18, jogador)};
const Campo kCamposDemitido[] = {CAMPO(demitido_, tecnico, 1, tecnico), CAMPO(demitido_, clube, 1, clube)};
const Campo kCamposTimeDaSemana[] = {CAMPO(timedasemana_, escolhidos, 11, jogador),
                                     CAMPO(timedasemana_, clubesescolhidos, 11, clube)};
const Campo kCamposMedia[] = {CAMPO(media_, jogador, 1, jogador), CAMPO(media_, clube, 1, clube),
                              CAMPO(media_, competicao, 1, competicao)};
const Campo kCamposTimeDoAno[] = {CAMPO(timedoano_, jogadores, 11, jogador), CAMPO(timedoano_, clubes, 11, clube),
                                  CAMPO(timedoano_, melhor, 1, jogador), CAMPO(timedoano_, clubemelhor, 1, clube),
                                  CAMPO(timedoano_, competicao, 1, competicao)};
const Campo kCamposCaixa[] = {CAMPO(caixadia_, clube, 1, clube)};

#undef CAMPO

// Short strings: the length byte never exceeds the capacity.
template <int N>
void cortastr(str_<N>& s) {
    if (s.len > N) s.len = static_cast<uint8_t>(N);
}

// --- The blocks ----------------------------------------------------------------

using Grava = void (*)(const Carreira&, Saida&);
using Le = bool (*)(Leitor&, Carreira&);
using Valida = bool (*)(const Carreira&);

struct Bloco {
    const char* nome;
    Grava grava;
    Le le;
    Valida valida;  // run after every block was read; nullptr: nothing points out
    FormaBloco forma = FormaBloco::bruto;
    uint32_t tamanho = 0;    // bytes per record
    uint32_t registros = 0;  // records of a fixed or raw block
};

template <auto M>
using Tipolista = typename std::remove_reference_t<decltype(std::declval<Carreira&>().*M)>::value_type;

template <auto M>
void gravalista(const Carreira& c, Saida& s) {
    const auto& v = c.*M;
    s.int32(static_cast<int32_t>(v.size()));
    s.bytes(v.data(), v.size() * sizeof(Tipolista<M>));
}

template <auto M>
bool lelista(Leitor& l, Carreira& c) {
    auto& v = c.*M;
    size_t n = 0;
    if (!l.contagem(sizeof(Tipolista<M>), n)) return false;
    v.resize(n);
    return l.bytes(v.data(), n * sizeof(Tipolista<M>));
}

template <auto M, const auto& Campos>
bool validalista(const Carreira& c) {
    const auto& v = c.*M;
    return conferetodos<Tipolista<M>>(c, std::span(v.data(), v.size()), Campos);
}

template <auto M>
constexpr Bloco lista(const char* nome, Valida valida) {
    return {nome, gravalista<M>, lelista<M>, valida, FormaBloco::lista, sizeof(Tipolista<M>), 0};
}
template <auto M, const auto& Campos>
constexpr Bloco lista(const char* nome) {
    return lista<M>(nome, validalista<M, Campos>);
}
template <auto M>
constexpr Bloco lista(const char* nome) {
    return lista<M>(nome, nullptr);
}

// Fixed blocks: a word that is written but never read back, then the records.
template <auto M, int32_t Palavra>
void gravafixo(const Carreira& c, Saida& s) {
    s.int32(Palavra);
    s.bytes(&(c.*M), sizeof(c.*M));
}

template <auto M>
bool lefixo(Leitor& l, Carreira& c) {
    int32_t palavra;
    return l.int32(palavra) && l.bytes(&(c.*M), sizeof(c.*M));
}

// The records of a fixed block: a C array or a std::array member.
template <auto M>
constexpr uint32_t nregistros() {
    using T = std::remove_cvref_t<decltype(std::declval<Carreira&>().*M)>;
    if constexpr (std::is_array_v<T>) return static_cast<uint32_t>(std::extent_v<T>);
    else return static_cast<uint32_t>(std::tuple_size_v<T>);
}

template <auto M, int32_t Palavra>
constexpr Bloco fixo(const char* nome, Valida valida) {
    using T = std::remove_cvref_t<decltype(std::declval<Carreira&>().*M)>;
    return {nome, gravafixo<M, Palavra>, lefixo<M>, valida, FormaBloco::fixo,
            static_cast<uint32_t>(sizeof(T) / nregistros<M>()), nregistros<M>()};
}

template <auto M, const auto& Campos>
bool validafixo(const Carreira& c) {
    const auto& v = c.*M;
    using T = typename std::remove_cvref_t<decltype(v)>::value_type;
    return conferetodos<T>(c, std::span(v.data(), v.size()), Campos);
}

void gravaformato(const Carreira&, Saida& s) { s.int32(kPalavraFormato); }
bool leformato(Leitor& l, Carreira&) {
    int32_t palavra;
    return l.int32(palavra);
}

void gravaestado(const Carreira& c, Saida& s) { s.bytes(&c.estado, sizeof c.estado); }
bool leestado(Leitor& l, Carreira& c) { return l.bytes(&c.estado, sizeof c.estado) && c.estado.versao == kVersaoEstado; }

bool tipodiavalido(int32_t t) { return (t >= kReservado && t <= kRecopa) || t == kConvocacao; }
bool clubeounenhum(const Carreira& c, int32_t v) { return v >= -1 && v < static_cast<int64_t>(c.clubes.size()); }

bool entre(int64_t v, int64_t a, int64_t b) { return v >= a && v <= b; }
bool umouzero(uint8_t b) { return b <= 1; }

// The counters a season walks, each within what a season can reach: the
// day's code adds to them, so an absurd value would overflow or skip a stage.
bool contadoresvalidos(const estado_& e) {
    return entre(e.rodadaliga, 0, 2 * kMaxClubesDivisao) && entre(e.turnoliga, 0, 3) &&
           entre(e.etapacopa, 0, kMaxEtapa) && entre(e.jogocopa, 0, 2) && entre(e.etapaestadual, 0, kMaxEtapa) &&
           entre(e.turnoestadual, 0, 2) && entre(e.etapainter1, 0, kMaxEtapa) && entre(e.turnointer1, 0, 2) &&
           entre(e.jogointer1, 0, 2) && entre(e.etapainter2, 0, kMaxEtapa) && entre(e.turnointer2, 0, 2) &&
           entre(e.jogointer2, 0, 2) && entre(e.etapamundial, 0, kMaxEtapa);
}

// The post-day bytes: each holds one of the values the game writes there.
bool posdiavalido(const estado_& e) {
    const uint8_t marca = static_cast<uint8_t>(e.temporada % 255 + 1);
    if (!umouzero(e.posdia[0])) return false;
    if (e.posdia[0] == 1 && e.turnoliga <= 2) return false;  // a league not over marked over
    for (int b : {kMarcaPasse, kMarcaSelecoes, kMarcaPremiosLiga, kMarcaEstaduais})
        if (e.posdia[b] != 0 && e.posdia[b] != marca) return false;
    // The season end opens only after the last day.
    if (e.posdia[kFimTemporada] > 2 || (e.posdia[kFimTemporada] != 0 && e.tipodia != kNada)) return false;
    return e.posdia[6] == 0 && e.posdia[7] == 0;
}

bool validaestado(const Carreira& c) {
    const estado_& e = c.estado;
    const int64_t nclubes = static_cast<int64_t>(c.clubes.size());
    if (e.diaatual < 1 || e.diaatual > kDiasCalendario) return false;
    if (e.nclubes < 0 || e.nextras < 0 || int64_t{e.nclubes} + e.nextras > nclubes) return false;
    if (e.nhumanos < 0 || e.nhumanos > kMaxHumanos) return false;
    if (e.formato != 2 && e.formato != 4) return false;
    if (e.temporada < 1 || e.temporada > kMaxTemporada) return false;
    if (e.temporadaencerrada < 0 || e.temporadaencerrada > e.temporada) return false;
    if (!tipodiavalido(e.tipodia)) return false;
    if (!contadoresvalidos(e) || !posdiavalido(e)) return false;
    for (uint8_t b : {e.copa, e.estadual, e.inter1, e.inter2, e.copamundo, e.eurocopa, e.copaamerica})
        if (!umouzero(b)) return false;
    if (!clubeounenhum(c, e.clubeatual)) return false;
    if (e.tecnicoevento < -1 || e.tecnicoevento >= static_cast<int64_t>(c.tecnicos.size())) return false;
    for (int k = 0; k < kMaxHumanos; ++k) {
        if (e.humanos[k] < -1 || e.humanos[k] >= static_cast<int64_t>(c.tecnicos.size())) return false;
        if (!clubeounenhum(c, e.clubeshumanos[k])) return false;
    }
    // A human at a club takes his turns there, and the club has him as its
    // manager. A dismissed human's slot may keep naming his last club.
    for (int k = 0; k < e.nhumanos; ++k) {
        const int cl = e.clubeshumanos[k], t = e.humanos[k];
        if (cl < 0) continue;
        if (t < 0) return false;
        const int onde = c.tecnicos[static_cast<size_t>(t)].clube;
        if (onde < 0) continue;
        if (onde != cl || c.clubes[static_cast<size_t>(cl)].tecnico != t) return false;
    }
    return true;
}

bool validajogadores(const Carreira& c) {
    if (c.jogadores.size() < 200) return false;
    for (const jogador_& j : c.jogadores) {
        if (j.posicao < 0 || j.posicao >= kNumPosicoes) return false;
        // Money the game adds up in 64 bits without overflow.
        if (!entre(j.salario, 0, kMaxSalario) || !entre(j.passe, 0, kMaxValor) || !entre(j.precovenda, 0, kMaxValor))
            return false;
    }
    return validalista<&Carreira::jogadores, kCamposJogador>(c);
}

bool validaclubes(const Carreira& c) {
    const int64_t reais = static_cast<int64_t>(c.estado.nclubes) + c.estado.nextras;
    for (size_t i = 0; i < c.clubes.size(); ++i) {
        const clube_& x = c.clubes[i];
        if (!umouzero(x.humano) || !entre(x.caixa, -kMaxCaixa, kMaxCaixa) || !entre(x.divisao, -1, 4)) return false;
        const int64_t teto = static_cast<int64_t>(i) < reais ? kNumEstados : static_cast<int64_t>(c.clubes.size());
        if (x.estado < -1 || x.estado >= teto) return false;
    }
    return c.clubes.size() >= 20 && validalista<&Carreira::clubes, kCamposClube>(c);
}

bool validafinancas(const Carreira& c) {
    for (const financas_& f : c.financas)
        if (!entre(f.emprestimobanco, 0, kMaxEmprestimo)) return false;
    // Every club of the played countries and the extras has its ledger.
    return c.financas.size() >= static_cast<size_t>(c.estado.nclubes + c.estado.nextras) &&
           c.financas.size() <= c.clubes.size();
}

bool validatabela(const Carreira& c) {
    for (const jogo_& j : c.tabela)
        if (!umouzero(j.jogado)) return false;
    return validalista<&Carreira::tabela, kCamposJogo>(c);
}

bool validaamistosos(const Carreira& c) {
    for (const amistoso_& a : c.amistosos)
        if (!umouzero(a.jogado)) return false;
    return validalista<&Carreira::amistosos, kCamposAmistoso>(c);
}

bool validapaises(const Carreira& c) {
    for (const pais_& p : c.paises)
        if (p.ndivisoes < 0 || p.ndivisoes > 4) return false;
    return validalista<&Carreira::paises, kCamposPais>(c);
}

bool validaestaduais(const Carreira& c) {
    if (!validafixo<&Carreira::estaduais, kCamposEstadual>(c)) return false;
    // A club plays in one group of one state at most.
    std::vector<uint8_t> visto(c.clubes.size(), 0);
    for (const estadual_& e : c.estaduais) {
        if (e.ngrupos < 0 || e.ngrupos > 4) return false;
        // Rows 0..ngrupos: the groups played and the waiting group.
        for (int g = 0; e.ngrupos > 0 && g <= e.ngrupos; ++g)
            for (int32_t x : e.grupos[g])
                if (x >= 0 && visto[static_cast<size_t>(x)]++) return false;
    }
    return true;
}

bool validacompeticoes(const Carreira& c) {
    for (const competicao_& x : c.competicoes)
        if (!tipodiavalido(x.tipo)) return false;
    return true;
}

// The file's blocks in order; writer and reader walk the same table.
const Bloco kBlocos[] = {
    {"formato", gravaformato, leformato, nullptr, FormaBloco::bruto, 4, 1},
    {"estado", gravaestado, leestado, validaestado, FormaBloco::bruto, sizeof(estado_), 1},
    lista<&Carreira::jogadores>("jogadores", validajogadores),
    lista<&Carreira::clubes>("clubes", validaclubes),
    lista<&Carreira::selecoes, kCamposSelecao>("selecoes"),
    lista<&Carreira::tecnicos, kCamposTecnico>("tecnicos"),
    fixo<&Carreira::precosdivisao, 4>("precos", nullptr),
    lista<&Carreira::financas>("financas", validafinancas),
    lista<&Carreira::confrontos, kCamposConfronto>("confrontos"),
    fixo<&Carreira::jogosselecoes, 16>("jogosselecoes", nullptr),
    fixo<&Carreira::jogosmundial, 6>("jogosmundial", validafixo<&Carreira::jogosmundial, kCamposMundial>),
    fixo<&Carreira::estaduais, 27>("estaduais", validaestaduais),
    lista<&Carreira::sumulas, kCamposSumula>("sumulas"),
    lista<&Carreira::convocados, kCamposConvocado>("convocados"),
    lista<&Carreira::mensagens, kCamposMensagem>("mensagens"),
    lista<&Carreira::amistosos>("amistosos", validaamistosos),
    lista<&Carreira::paises>("paises", validapaises),
    lista<&Carreira::tabela>("tabela", validatabela),
    lista<&Carreira::lancessumulas, kCamposLance>("lancessumulas"),
    lista<&Carreira::titulos, kCamposTitulo>("titulos"),
    lista<&Carreira::titulostecnicos, kCamposTituloTecnico>("titulostecnicos"),
    lista<&Carreira::goleadores, kCamposGoleador>("goleadores"),
    lista<&Carreira::campanhas, kCamposCampanha>("campanhas"),
    lista<&Carreira::ultimastransferencias, kCamposTransferencia>("ultimastransferencias"),
    lista<&Carreira::contratacoestecnicos, kCamposContratacao>("contratacoestecnicos"),
    lista<&Carreira::obras, kCamposObra>("obras"),
    lista<&Carreira::emprestimos, kCamposEmprestimo>("emprestimos"),
    lista<&Carreira::candidatos, kCamposCandidato>("candidatos"),
    lista<&Carreira::atuacoes, kCamposAtuacao>("atuacoes"),
    lista<&Carreira::substituidos, kCamposSubstituido>("substituidos"),
    lista<&Carreira::estatisticas, kCamposEstatistica>("estatisticas"),
    lista<&Carreira::artilharia, kCamposContagem>("artilharia"),
    lista<&Carreira::presencas, kCamposContagem>("presencas"),
    lista<&Carreira::competicoes>("competicoes", validacompeticoes),
    lista<&Carreira::temporadastecnicos, kCamposTemporadaTecnico>("temporadastecnicos"),
    lista<&Carreira::escalacoessalvas, kCamposEscalacao>("escalacoessalvas"),
    lista<&Carreira::demitidos, kCamposDemitido>("demitidos"),
    lista<&Carreira::timesdasemana, kCamposTimeDaSemana>("timesdasemana"),
    lista<&Carreira::medias, kCamposMedia>("medias"),
    lista<&Carreira::timesdoano, kCamposTimeDoAno>("timesdoano"),
};
static_assert(std::size(kBlocos) == 40);

// --- The extension: career state the forty blocks do not hold ----------------
// Each entry: int32 tag, int32 byte length, payload. Unknown tags are skipped,
// so a file ending after block 40 loads with every entry at its default.

void gravapaisexibicao(const Carreira& c, Saida& s) { s.int32(c.paisexibicao); }
bool lepaisexibicao(Leitor& l, Carreira& c) { return l.int32(c.paisexibicao); }
bool validapaisexibicao(const Carreira& c) {
    return c.paisexibicao >= -1 && c.paisexibicao < static_cast<int64_t>(c.paises.size());
}

template <auto M>
void gravabyte(const Carreira& c, Saida& s) {
    const uint8_t b = (c.*M) ? 1 : 0;
    s.bytes(&b, 1);
}
template <auto M>
bool lebyte(Leitor& l, Carreira& c) {
    uint8_t b;
    if (!l.bytes(&b, 1) || b > 1) return false;
    c.*M = b != 0;
    return true;
}

// The club files' names: int32 count, then per name a length byte and its bytes.
void gravaarquivos(const Carreira& c, Saida& s) {
    s.int32(static_cast<int32_t>(c.arquivos.size()));
    for (const std::string& a : c.arquivos) {
        const uint8_t n = static_cast<uint8_t>(std::min<size_t>(a.size(), 255));
        s.bytes(&n, 1);
        s.bytes(a.data(), n);
    }
}
bool learquivos(Leitor& l, Carreira& c) {
    size_t n = 0;
    if (!l.contagem(1, n)) return false;
    c.arquivos.assign(n, {});
    for (std::string& a : c.arquivos) {
        uint8_t k;
        if (!l.bytes(&k, 1) || k > l.resta()) return false;
        a.assign(reinterpret_cast<const char*>(l.p + l.pos), k);
        l.pos += k;
    }
    return true;
}
bool validaarquivos(const Carreira& c) { return c.arquivos.size() <= c.clubes.size(); }

struct Extensao {
    int32_t tag;
    Bloco bloco;
};
const Extensao kExtensoes[] = {
    {1, lista<&Carreira::historicocaixa, kCamposCaixa>("historicocaixa")},
    {2, {"paisexibicao", gravapaisexibicao, lepaisexibicao, validapaisexibicao}},
    {3, {"fantasia", gravabyte<&Carreira::fantasia>, lebyte<&Carreira::fantasia>, nullptr}},
    {4, {"semmulta", gravabyte<&Carreira::semmulta>, lebyte<&Carreira::semmulta>, nullptr}},
    {5, {"arquivos", gravaarquivos, learquivos, validaarquivos}},
};

void cortatextos(Carreira& c) {
    cortastr(c.estado.nomejogo);
    cortastr(c.estado.nomecopa);
    cortastr(c.estado.nometecnico);
    cortastr(c.estado.nomeclube);
    for (clube_& x : c.clubes) {
        cortastr(x.nome);
        cortastr(x.escudo);
        cortastr(x.estadio);
    }
    for (jogador_& x : c.jogadores) cortastr(x.nome);
    for (tecnico_& x : c.tecnicos) cortastr(x.nome);
    for (selecao_& x : c.selecoes) cortastr(x.treinador);
    for (jogoselecao_& x : c.jogosselecoes) cortastr(x.resultado);
}

// --- Writing files -------------------------------------------------------------

bool nomesimples(const std::string& nome) {
    return !nome.empty() && nome.size() <= 255 && nome.find('/') == std::string::npos &&
           nome.find('\\') == std::string::npos && nome != "." && nome != ".." && nome.find('\0') == std::string::npos;
}

std::string nomedocaminho(const std::string& caminho) { return fs::path(caminho).filename().string(); }

// Opens a regular file for reading; anything else (a FIFO would block the
// open itself, a device would never end) is refused before a byte is read.
std::FILE* abreregular(const std::string& caminho, struct stat& st) {
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return nullptr;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) ::close(fd);
    return f;
}

bool learquivointeiro(const std::string& caminho, std::vector<uint8_t>& saida) {
    struct stat st {};
    std::FILE* f = abreregular(caminho, st);
    if (!f) return false;
    bool ok = true;
    {
        // One read of the announced size, then whatever a growing file added.
        saida.resize(static_cast<size_t>(st.st_size));
        size_t k = std::fread(saida.data(), 1, saida.size(), f);
        saida.resize(k);
        uint8_t buf[1 << 12];
        while (ok && (k = std::fread(buf, 1, sizeof buf, f)) > 0) saida.insert(saida.end(), buf, buf + k);
        ok = !std::ferror(f);
    }
    std::fclose(f);
    return ok;
}

// The national team a manager coaches, by his name.
int selecaodotecnico(const Carreira& c, int t) {
    if (t < 0 || static_cast<size_t>(t) >= c.tecnicos.size()) return -1;
    for (const selecao_& s : c.selecoes)
        if (s.clube >= 0 && static_cast<size_t>(s.clube) < c.clubes.size() &&
            c.clubes[static_cast<size_t>(s.clube)].humano && c.clubes[static_cast<size_t>(s.clube)].tecnico == t)
            return s.clube;
    // A team whose record names him as its coach.
    const auto nome = c.tecnicos[static_cast<size_t>(t)].nome.view();
    for (const selecao_& s : c.selecoes)
        if (!nome.empty() && s.treinador.view() == nome && s.clube >= 0 && static_cast<size_t>(s.clube) < c.clubes.size())
            return s.clube;
    return -1;
}

// The human whose career the preview names: the one at clubeatual, else the
// first human with a club. clubeatual is set when a turn opens, so the
// computer's decisions after it (a human hired elsewhere) can leave it stale;
// the manager and his club are read from where he is now.
void humanodasalva(const Carreira& c, int& tecnico, int& clube) {
    const estado_& e = c.estado;
    const auto clubedo = [&](int t) {
        if (t < 0 || static_cast<size_t>(t) >= c.tecnicos.size()) return -1;
        const int cl = c.tecnicos[static_cast<size_t>(t)].clube;
        return cl >= 0 && static_cast<size_t>(cl) < c.clubes.size() ? cl : -1;
    };
    tecnico = clube = -1;
    const int n = std::clamp(e.nhumanos, 0, kMaxHumanos);
    for (int s = 0; s < n && tecnico < 0; ++s)
        if (clubedo(e.humanos[s]) >= 0 && clubedo(e.humanos[s]) == e.clubeatual) tecnico = e.humanos[s];
    for (int s = 0; s < n && tecnico < 0; ++s)
        if (clubedo(e.humanos[s]) >= 0) tecnico = e.humanos[s];
    if (tecnico >= 0) {
        clube = clubedo(tecnico);
        return;
    }
    // No human at a club: the club of the turn and its manager.
    if (e.clubeatual >= 0 && static_cast<size_t>(e.clubeatual) < c.clubes.size()) {
        clube = e.clubeatual;
        const int t = c.clubes[static_cast<size_t>(clube)].tecnico;
        tecnico = t >= 0 && static_cast<size_t>(t) < c.tecnicos.size() ? t : -1;
    }
}

void nomeiasalvo(Carreira& c) {
    estado_& e = c.estado;
    int t = -1, clube = -1;
    humanodasalva(c, t, clube);
    if (t >= 0) e.nometecnico.set(c.tecnicos[static_cast<size_t>(t)].nome.view());
    else e.nometecnico.limpa();
    const std::string nomeclube = clube >= 0 ? c.clubes[static_cast<size_t>(clube)].nome.str() : std::string();
    const bool selecoes = e.tipodia == kCopaMundo || e.tipodia == kCopaAmerica || e.tipodia == kEurocopa;
    const int sel = selecoes ? selecaodotecnico(c, t) : -1;
    if (sel >= 0) e.nomeclube.set(c.clubes[static_cast<size_t>(sel)].nome.str() + " (" + nomeclube + ")");
    else e.nomeclube.set(nomeclube);
}

}  // namespace

// --- Serialising -----------------------------------------------------------------

namespace {

void escreve(const Carreira& c, Saida& s) {
    for (const Bloco& b : kBlocos) b.grava(c, s);
    Saida x;
    for (const Extensao& e : kExtensoes) {
        x.b.clear();
        e.bloco.grava(c, x);
        s.int32(e.tag);
        s.int32(static_cast<int32_t>(x.b.size()));
        s.bytes(x.b.data(), x.b.size());
    }
}

}  // namespace

std::vector<LayoutBloco> layoutsalvo() {
    std::vector<LayoutBloco> r;
    for (const Bloco& b : kBlocos) r.push_back({b.nome, b.forma, b.tamanho, b.registros});
    return r;
}

std::vector<uint8_t> serializajogo(const Carreira& c) {
    Saida s;
    s.b.reserve(4 + sizeof(estado_) + c.jogadores.size() * sizeof(jogador_) + c.clubes.size() * sizeof(clube_) +
                c.sumulas.size() * sizeof(sumula_) + c.atuacoes.size() * sizeof(atuacao_) +
                c.lancessumulas.size() * sizeof(lancesumula_) + c.tabela.size() * sizeof(jogo_) +
                c.paises.size() * sizeof(pais_) + (size_t{1} << 16));
    escreve(c, s);
    return std::move(s.b);
}

namespace {
std::string& recusa() {
    static std::string r;
    return r;
}
bool recusa(const std::string& motivo) {
    recusa() = motivo;
    return false;
}
}  // namespace

const std::string& motivorecusa() { return recusa(); }

bool desserializajogo(const uint8_t* p, size_t n, Carreira& d) {
    recusa().clear();
    if (!p && n) return recusa("sem dados");
    Leitor l{p, n};
    for (const Bloco& b : kBlocos)
        if (!b.le(l, d)) return recusa(std::string("leitura: ") + b.nome);
    while (l.resta() > 0) {
        int32_t tag = 0, tamanho = 0;
        if (!l.int32(tag) || !l.int32(tamanho) || tamanho < 0 || static_cast<size_t>(tamanho) > l.resta())
            return recusa("extensão");
        Leitor sub{l.p + l.pos, static_cast<size_t>(tamanho)};
        l.pos += static_cast<size_t>(tamanho);
        for (const Extensao& x : kExtensoes) {
            if (x.tag != tag) continue;
            // A known entry must fill its length exactly.
            if (!x.bloco.le(sub, d) || sub.resta() != 0) return recusa(std::string("leitura: ") + x.bloco.nome);
        }
    }
    cortatextos(d);
    for (const Bloco& b : kBlocos)
        if (b.valida && !b.valida(d)) return recusa(std::string("índices: ") + b.nome);
    for (const Extensao& x : kExtensoes)
        if (x.bloco.valida && !x.bloco.valida(d)) return recusa(std::string("índices: ") + x.bloco.nome);
    return true;
}

// --- Files -----------------------------------------------------------------------

std::string pastasalvos() { return caminhousuario("sav"); }

bool criapastasalvos() {
    std::error_code ec;
    fs::create_directories(pastasalvos(), ec);
    return fs::is_directory(pastasalvos(), ec);
}

std::string arquivodesalvo(const std::string& nome, std::string* motivo) {
    auto recusa = [&](const char* m) {
        if (motivo) *motivo = m;
        return std::string();
    };
    if (nome.empty()) return recusa("Digite um nome para o arquivo.");
    for (unsigned char ch : nome)
        if (ch < 0x20 || ch == 0x7f || ch == '/' || ch == '\\')
            return recusa("O nome não pode ter barras nem caracteres de controle.");
    const std::string cp = utf8_para_cp1252(nome);
    if (cp1252_para_utf8(cp) != nome)
        return recusa("O nome tem caracteres que não podem ser gravados: use letras, números e sinais comuns.");
    if (cp.size() + std::strlen(kExtensaoSalvo) > kMaxNomeArquivo) return recusa("O nome é longo demais.");
    const std::string arquivo = nome + kExtensaoSalvo;
    if (!nomesimples(arquivo)) return recusa("Esse nome não pode ser usado.");
    if (motivo) motivo->clear();
    return arquivo;
}

bool existesalvo(const std::string& nome) {
    const std::string arquivo = arquivodesalvo(nome);
    if (arquivo.empty()) return false;
    std::error_code ec;
    return fs::exists(fs::symlink_status(pastasalvos() + "/" + arquivo, ec));
}

void limpatemporarios(const std::string& pasta) {
    const size_t nprefixo = std::strlen(kPrefixoTemporario);
    const auto agora = fs::file_time_type::clock::now();
    std::error_code ec;
    for (fs::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec)) {
        const std::string nome = it->path().filename().string();
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        bool velho = false;
        if (nome.compare(0, nprefixo, kPrefixoTemporario) == 0) {
            // Stale once the process that wrote it is gone.
            const long pid = std::strtol(nome.c_str() + nprefixo, nullptr, 10);
            velho = pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        } else {
            // Earlier builds wrote "<name>.s12.tmpXXXXXX" and named no
            // process: an hour-old one is no save in progress.
            const size_t k = nome.rfind(".s12.tmp");
            const auto quando = it->last_write_time(e2);
            velho = k != std::string::npos && k > 0 && nome.size() == k + 8 + 6 && !e2 &&
                    agora - quando > std::chrono::hours(1);
        }
        if (velho) fs::remove(it->path(), e2);
    }
}

void defineescritor(Escritor e) { escritoratual = e ? e : escritorpadrao; }

namespace {

// Writes through `enche` into a fresh temporary file beside the target, then
// renames it over the target once everything is on disk.
// A file the user made read-only: no write permission for us, or no write
// bit at all (which also keeps a privileged user from replacing it).
bool somenteleitura(const std::string& caminho) {
    struct stat st {};
    if (::stat(caminho.c_str(), &st) != 0) return false;
    return (st.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, caminho.c_str(), W_OK, AT_EACCESS) != 0;
}

template <typename F>
bool gravaatomico(const std::string& caminho, F&& enche) {
    // The folder would let a rename replace it; the file says no.
    if (somenteleitura(caminho)) return false;
    const fs::path alvo(caminho);
    const std::string pasta = alvo.has_parent_path() ? alvo.parent_path().string() : std::string(".");
    limpatemporarios(pasta);
    // Short whatever the target's name, so any name that fits fits with it.
    std::string tmp = pasta + "/" + kPrefixoTemporario + std::to_string(::getpid()) + "-XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    ::fchmod(fd, 0644);  // as any file the game writes, not the temporary file's 0600
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    Saida s;
    s.f = f;
    s.b.reserve(Saida::kPedaco);
    enche(s);
    s.descarrega();
    bool ok = s.ok && std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
    ok = std::fclose(f) == 0 && ok;
    ok = ok && std::rename(tmp.c_str(), caminho.c_str()) == 0;
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

}  // namespace

bool gravaarquivo(const std::string& caminho, const std::vector<uint8_t>& bytes) {
    return gravaatomico(caminho, [&](Saida& s) { s.bytes(bytes.data(), bytes.size()); });
}

namespace {
// The nomejogo (Windows-1252) a career from `arquivo` takes: its name when a
// save under that name writes this very file again, else none (the next save
// asks for a name rather than writing beside the file under another one).
std::string nomejogodoarquivo(const std::string& arquivo) {
    const size_t n = std::strlen(kExtensaoSalvo);
    if (arquivo.size() <= n || arquivo.compare(arquivo.size() - n, n, kExtensaoSalvo) != 0) return {};
    if (arquivodesalvo(arquivo.substr(0, arquivo.size() - n)) != arquivo) return {};
    return utf8_para_cp1252(arquivo);
}
}  // namespace

bool salvaem(const std::string& caminho) {
    Carreira& c = carreira();
    nomeiasalvo(c);
    if (c.estado.nomejogo.vazio()) c.estado.nomejogo.set(nomejogodoarquivo(nomedocaminho(caminho)));
    return gravaatomico(caminho, [&](Saida& s) { escreve(c, s); });
}

bool salvacarreira() {
    // Records hold Windows-1252; names on disk are UTF-8 like every other path.
    const std::string nome = cp1252_para_utf8(carreira().estado.nomejogo.view());
    if (!nomesimples(nome)) return false;
    // A fresh game folder has no saves folder yet.
    if (!preparapastausuario() || !criapastasalvos()) return false;
    return salvaem(pastasalvos() + "/" + nome);
}

bool salvajogo() {
    Carreira& c = carreira();
    if (c.estado.nomejogo.vazio()) {
        const std::string nome = decisoes().nomesalvo();  // UTF-8, without the extension
        if (nome.empty()) return false;
        std::string motivo;
        const std::string arquivo = arquivodesalvo(nome, &motivo);
        if (arquivo.empty()) {
            decisoes().mensagem(motivo);
            return false;
        }
        c.estado.nomejogo.set(utf8_para_cp1252(arquivo));
    }
    if (salvacarreira()) return true;
    decisoes().mensagem(kMsgErroSalvar);
    return false;
}

namespace {
// The day the career stands on is the day its calendar has there.
bool diacoerente(const Carreira& c) {
    const estado_& e = c.estado;
    // Nothing left to play: the day driver stands on the calendar's last day.
    if (e.tipodia == kNada) return e.diaatual == kDiasCalendario || recusa("dia: temporada acabada antes do fim");
    if (e.tipodia == c.calendario[static_cast<size_t>(e.diaatual - 1)].tipo) return true;
    return recusa("dia: tipo " + std::to_string(e.tipodia) + " no dia " + std::to_string(e.diaatual));
}
}  // namespace

void reconstroicarreira() {
    Carreira& c = carreira();
    estado_& e = c.estado;
    montacalendario();
    c.hoje = c.dia(e.diaatual).data;
    c.semana.clear();
    c.humanosnovos.clear();
    // What the game derives is derived again, never taken from the file.
    indexaelencos();
    contaposicoestodos(static_cast<int>(c.clubes.size()));
    recalculafolhas(static_cast<int>(c.financas.size()));
    montalistatransferencias();
    c.proximohumano = 0;
    c.diasemsalvar = 0;
    c.primeirohub = true;
    c.inicioano = false;
    c.etapadia = kDiaNenhum;
}

Carga carregaarquivo(const std::string& caminho) {
    std::vector<uint8_t> bytes;
    auto nova = std::make_unique<Carreira>();
    // Memory is the one limit the checks cannot see: a file too big to hold
    // is refused like any other bad file, before the career is touched.
    try {
        if (!learquivointeiro(caminho, bytes)) return Carga::naoabre;
        if (!desserializajogo(bytes.data(), bytes.size(), *nova)) return Carga::invalido;
    } catch (const std::bad_alloc&) {
        recusa("memória");
        return Carga::invalido;
    }
    nova->estado.nomejogo.set(nomejogodoarquivo(nomedocaminho(caminho)));
    return instalacarreira(std::move(*nova)) ? Carga::ok : Carga::invalido;
}

bool instalacarreira(Carreira&& nova) {
    // Some checks need the rebuilt calendar: the new career goes in, and the
    // old one comes back if it fails them.
    auto antiga = std::make_unique<Carreira>(std::move(carreira()));
    carreira() = std::move(nova);
    reconstroicarreira();
    if (!diacoerente(carreira())) {
        carreira() = std::move(*antiga);
        return false;
    }
    return true;
}

Carga carregajogo(const std::string& nomearquivo) {
    if (!nomesimples(nomearquivo)) return Carga::naoabre;
    return carregaarquivo(pastasalvos() + "/" + nomearquivo);
}

// --- The load screen -----------------------------------------------------------

std::string textoproximojogo(int tipodia, int rodadaliga, int turnoliga, int pais) {
    switch (tipodia) {
        case kLivre: return "Amistoso";
        case kLiga:
            return "Campeonato Nacional " + std::to_string(rodadaliga) + "ª rodada - " + std::to_string(turnoliga) +
                   "º turno";
        case kCopa: return "Copa " + paiscomartigo(pais);
        case kEstadual: return "Campeonato estadual";
        case kInter1: return "Libertadores/Liga Campeões";
        case kMundial: return "Mundial Interclubes";
        case kInter2: return "Sul-Americana/Liga Europa";
        case kCopaMundo: return "Copa do Mundo";
        case kCopaAmerica: return "Copa América";
        case kEurocopa: return "Eurocopa";
        case kRecopa: return "Recopa";
        default: return "";
    }
}

bool previadebytes(const uint8_t* p, size_t n, Previa& previa) {
    if (!p || n < 4 + sizeof(estado_)) return false;
    auto e = std::make_unique<estado_>();
    std::memcpy(e.get(), p + 4, sizeof(estado_));
    Previa r;
    // A season number the loader refuses makes no year to show.
    if (e->versao == kVersaoEstado && e->temporada >= 1 && e->temporada <= kMaxTemporada) {
        r.valido = true;
        r.tecnico = cp1252_para_utf8(e->nometecnico.view());
        r.time = cp1252_para_utf8(e->nomeclube.view());
        r.ano = 2011 + e->temporada;
        r.proximojogo = textoproximojogo(e->tipodia, e->rodadaliga, e->turnoliga, e->pais);
    }
    previa = std::move(r);
    return true;
}

bool leprevia_caminho(const std::string& caminho, Previa& p) {
    struct stat st {};
    std::FILE* f = abreregular(caminho, st);
    if (!f) return false;
    std::vector<uint8_t> b(4 + sizeof(estado_));
    const size_t k = std::fread(b.data(), 1, b.size(), f);
    std::fclose(f);
    return previadebytes(b.data(), k, p);
}

bool leprevia(const std::string& nomearquivo, Previa& p) {
    if (!nomesimples(nomearquivo)) return false;
    return leprevia_caminho(pastasalvos() + "/" + nomearquivo, p);
}

std::vector<std::string> listasalvos() {
    limpatemporarios(pastasalvos());
    std::vector<std::string> r;
    std::error_code ec;
    for (fs::directory_iterator it(pastasalvos(), ec), fim; !ec && it != fim; it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        std::string nome = it->path().filename().string();
        if (nome.size() > 4 && nome.compare(nome.size() - 4, 4, kExtensaoSalvo) == 0) r.push_back(std::move(nome));
    }
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

bool apagasalvo(const std::string& nomearquivo) {
    if (!nomesimples(nomearquivo)) return false;
    std::error_code ec;
    return fs::remove(pastasalvos() + "/" + nomearquivo, ec);
}

}  // namespace q12
