// Career lists that outlive a season (history, inbox, managers' records) and
// the fixed match blocks of the club and national-team tournaments. All are
// saved with the career byte for byte, so every record keeps its size.
#pragma once
#include <cstddef>
#include <cstdint>

#include "data/registros.h"

namespace q12 {

// 24 bytes: one finished match, for head-to-head records.
struct confronto_ {
    int32_t mandante, visitante, golsmandante, golsvisitante, temporada, tipo;
};
static_assert(sizeof(confronto_) == 24);

// 8 bytes: a player called up by a human-coached national team.
struct convocado_ {
    int32_t jogador, clube;
};
static_assert(sizeof(convocado_) == 8);

// 48 bytes: an inbox message.
struct mensagem_ {
    int32_t clube;      // 0: receiving club
    int32_t r4;         // 4
    tdata data;         // 8: day of creation
    int32_t texto;      // 16: body text 1..74
    int32_t remetente;  // 20: sender 1..5
    int32_t assunto;    // 24: subject 1..19
    int32_t jogador;    // 28
    int32_t outro;      // 32: a club or a second player, by subject
    int32_t valor;      // 36
    uint8_t lida;       // 40
    uint8_t multa;      // 41: the fine question is pending
    uint8_t r42[6];     // 42
};
static_assert(sizeof(mensagem_) == 48);
static_assert(offsetof(mensagem_, data) == 8 && offsetof(mensagem_, lida) == 40);

// 20 bytes: a placing won by a club.
struct historico_ {
    int32_t temporada, competicao, clube, colocacao, tecnico;
};
static_assert(sizeof(historico_) == 20);

// 28 bytes: a placing won by a manager.
struct titulotecnico_ {
    int32_t temporada, tipo, clube, tecnico, divisao, colocacao, local;
};
static_assert(sizeof(titulotecnico_) == 28);

// 28 bytes: the top scorer of a finished competition.
struct goleador_ {
    int32_t temporada, competicao, clube, jogador, r16, gols, r24;
};
static_assert(sizeof(goleador_) == 28);

// 20 bytes: how far a club went in a competition.
struct campanha_ {
    int32_t clube, temporada, tipo, etapa, complemento;
};
static_assert(sizeof(campanha_) == 20);

// 12 bytes: a manager hired by a club.
struct contratacaotecnico_ {
    int32_t tecnico, temporada, clube;
};
static_assert(sizeof(contratacaotecnico_) == 12);

// 32 bytes: a manager's season at a club.
struct temporadatecnico_ {
    int32_t tecnico, j, v, d, pr, tit, clube, temporada;
};
static_assert(sizeof(temporadatecnico_) == 32);

// 16 bytes, not saved: a computer club's manager change of the day.
struct trocatecnico_ {
    int32_t clube, sai, entra, motivo;  // motivo 0..4
};
static_assert(sizeof(trocatecnico_) == 16);

// 104 bytes: the team of the season of one league division.
struct timedoano_ {
    int32_t temporada;
    int32_t competicao;
    int32_t jogadores[11];  // -1 when a place stays empty
    int32_t clubes[11];
    int32_t melhor;         // best-rated player, -1 none
    int32_t clubemelhor;
};
static_assert(sizeof(timedoano_) == 104);
static_assert(offsetof(timedoano_, clubes) == 52 && offsetof(timedoano_, melhor) == 96);

// 48 bytes: a national-team tournament knock-out match.
struct jogoselecao_ {
    int32_t lado1, lado2, gols1, gols2, r16, r20, vencedor;
    str_<17> resultado;
    uint8_t r46[2];
};
static_assert(sizeof(jogoselecao_) == 48);
static_assert(offsetof(jogoselecao_, resultado) == 28);

// 48 bytes: a Club World Cup match.
struct jogomundial_ {
    int32_t clube1, clube2, gols1, gols2, r16, r20, r24, vencedor, r32, r36, r40, r44;
};
static_assert(sizeof(jogomundial_) == 48);

}  // namespace q12
