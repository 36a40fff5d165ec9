// Match-day records: line-ups, live matches, events and scheduled goals, and
// the day's lists that hold them. Places and zones are 1-based in the rules;
// the arrays here are 0-based (place k is titulares[k - 1], zone z is
// ataque[z - 1]), and per-side pairs hold the home side at [0].
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/estado.h"
#include "data/texto.h"

namespace q12 {

constexpr int kLugares = 11;       // place 11 is the goalkeeper's
constexpr int kReservas = 7;
constexpr int kZonas = 12;
constexpr int kCodigos = 25;       // formation position codes 1..25
constexpr int kMaxJogosDia = 41;   // index 0 unused
constexpr int kSubstituicoes = 3;
constexpr int kPassoIntervalo = 92;
constexpr int kPassoAcrescimo = 180;
constexpr int kPassoMaximo = 190;

// 248 bytes
struct escalacao_ {
    int32_t titulares[kLugares];   // 0: places 1..11, <= 0 empty
    int32_t reservado[5];          // 44: always 0
    int32_t reservas[kReservas];   // 64: 0 or -1 = empty slot
    int32_t posicoes[kLugares];    // 92: codes of places 1..11
    int32_t ataque[kZonas];        // 136: own zones 1..12
    int32_t defesa[kZonas];        // 184
    int32_t goleiro;               // 232
    int32_t somaataque;            // 236
    int32_t somadefesa;            // 240
    uint8_t irregular;             // 244
    uint8_t r245[3];               // 245
};
static_assert(sizeof(escalacao_) == 248);
static_assert(offsetof(escalacao_, reservas) == 64);
static_assert(offsetof(escalacao_, posicoes) == 92);
static_assert(offsetof(escalacao_, ataque) == 136);
static_assert(offsetof(escalacao_, defesa) == 184);
static_assert(offsetof(escalacao_, goleiro) == 232);
static_assert(offsetof(escalacao_, irregular) == 244);

// Live record of one match, 432 bytes. Never saved; the layout is ours.
struct jogodia_ {
    int32_t mandante;              // 0
    int32_t visitante;             // 4
    int32_t escmandante;           // 8
    int32_t escvisitante;          // 12
    int32_t substituicoes[2];      // 16
    int32_t gols[2];               // 24
    int32_t posse[2];              // 32
    int32_t finalizacoes[2];       // 40
    int32_t roubadas[2];           // 48
    int32_t passeserrados[2];      // 56
    int32_t faltas[2];             // 64
    int32_t penaltis[2];           // 72
    int32_t passes[2];             // 80
    int32_t passofinal;            // 88
    int32_t zona;                  // 92: home numbering, 0 at kick-off
    int32_t ladobola;              // 96: 1 home, 2 away, 0 at kick-off
    int32_t ultimolance;           // 100
    int32_t passo;                 // 104
    int32_t amarelos[2];           // 108
    int32_t vermelhos[2];          // 116
    int32_t contusoes[2];          // 124
    int32_t competicao;            // 132
    int32_t divisao;               // 136
    int32_t renda;                 // 140
    int32_t publico;               // 144
    int32_t publicosetor[4];       // 148
    str_<50> local;                // 164
    uint8_t disputapenaltis;       // 215
    int32_t escalados[2][kLugares];          // 216
    int32_t posicoesescaladas[2][kLugares];  // 304
    int32_t penaltisdisputa[2];    // 392
    int32_t partida;               // 400
    int32_t r404[7];               // 404
};
static_assert(sizeof(jogodia_) == 432);
static_assert(offsetof(jogodia_, passofinal) == 88);
static_assert(offsetof(jogodia_, contusoes) == 124);
static_assert(offsetof(jogodia_, local) == 164);
static_assert(offsetof(jogodia_, escalados) == 216);
static_assert(offsetof(jogodia_, partida) == 400);

// Event types of lance_::tipo.
enum TipoLance : int32_t {
    kLanceGol = 4, kLanceGolContra = 8, kLanceCartao = 13, kLanceGolFalta = 14,
    kLanceGolPenalti = 15, kLancePenaltiPerdido = 16, kLanceContusao = 18,
    kLanceSubstituicao = 19, kLanceSubstituicaoContusao = 20
};
// Card kinds (lance_::valor of a card).
enum TipoCartao : int32_t { kAmarelo = 1, kVermelho = 2, kSegundoAmarelo = 3 };

// 24 bytes
struct lance_ {
    int32_t tipo;
    int32_t clube;
    int32_t jogador;
    int32_t valor;
    int32_t passo;
    int32_t jogo;
};
static_assert(sizeof(lance_) == 24);

// 12 bytes
struct golprevisto_ {
    int32_t jogo;
    int32_t lado;
    int32_t passo;
};
static_assert(sizeof(golprevisto_) == 12);

// When each side shot, for the match chart: steps in order, the first
// kFinalizacoesSumula of each side.
struct FinalizacoesJogo {
    uint8_t n[2];
    uint8_t passos[2][kFinalizacoesSumula];
};

// The match day's lists. Reserved generously at the start of a day so the
// step loop never allocates.
struct DiaJogo {
    std::vector<escalacao_> escalacoes;
    std::vector<int32_t> donos;  // club of each line-up, parallel to escalacoes
    std::array<jogodia_, kMaxJogosDia> jogos{};
    int32_t njogos = 0;          // matches in use, 1..njogos
    std::vector<lance_> lances;
    std::vector<golprevisto_> golsprevistos;
    // Steps that carry a scheduled goal, per match: spares the step loop a
    // scan of the whole list. Rebuilt whenever the list's length moves
    // behind the engine's back.
    std::array<std::array<uint64_t, 3>, kMaxJogosDia> passosprevistos{};
    size_t previstosindexados = 0;
    std::vector<int32_t> advertidos;
    std::array<FinalizacoesJogo, kMaxJogosDia> finalizacoes{};
    bool assistido = false;      // watched: human decisions go to the screens
    // A career day records the players' statistics; an isolated match (the
    // command line's engine runs, benchmarks) leaves the career untouched.
    bool estatisticas = false;
    int32_t tipo = 1;            // the day's competition type
};

// Notes `quantas` shots of side `lado` (0 home, 1 away) of match `jogo` at `passo`.
inline void anotafinalizacoes(DiaJogo& d, int jogo, int lado, int passo, int quantas) {
    if (jogo < 0 || jogo >= kMaxJogosDia || lado < 0 || lado > 1) return;
    FinalizacoesJogo& f = d.finalizacoes[static_cast<size_t>(jogo)];
    for (; quantas > 0 && f.n[lado] < kFinalizacoesSumula; --quantas)
        f.passos[lado][f.n[lado]++] = static_cast<uint8_t>(passo < 1 ? 1 : passo > 255 ? 255 : passo);
}

// Constant-initialised, so it is ready before any other static needs it.
inline DiaJogo diajogo_;
inline DiaJogo& diajogo() { return diajogo_; }
// Empties the day: line-ups, matches, events, scheduled goals, bookings.
void limpadiajogo();
// Empties the matches, events and bookings before a group (line-ups stay).
void limpajogos();

}  // namespace q12
