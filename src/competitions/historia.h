// Rankings and history read from the career's records (titles, campaigns,
// results history, all-time counters), for the history screens and the
// command line. Nothing here writes the career.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/enums.h"

namespace q12 {

// The country selector's "Internacional": every played country.
inline constexpr int kInternacional = -1;

// Clubs of the played countries; with a country id, of that country only.
std::vector<int32_t> clubesdoranking(int pais);

// "Ranking por Colocação": columns "Nacional", "Copa", "Estadual",
// "Libertadores", "Sul-Americana", "Mundial" hold the placing points of
// these types.
inline constexpr std::array<int, 6> kTiposRanking = {kLiga, kCopa, kEstadual, kInter1, kInter2, kMundial};
struct LinhaColocacao {
    int32_t clube = -1;
    std::array<int32_t, 6> pontos{};  // kTiposRanking order
    int64_t total = 0;                // without the state column internationally
};
std::vector<LinhaColocacao> rankingcolocacao(int pais);

// "Ranking por pontos corridos": all-time points, goals for and against of
// types 1..6 (state left out internationally).
struct LinhaPontosCorridos {
    int32_t clube = -1;
    std::array<std::array<int32_t, 3>, 6> portipo{};  // [type - 1]: points, goals for, goals against
    int64_t pontos = 0, golspro = 0, golscontra = 0;
};
std::vector<LinhaPontosCorridos> rankingpontoscorridos(int pais);

// "Ranking por reputação": clubs by renown points, descending.
std::vector<int32_t> rankingreputacao(int pais);
// "Municipal" .. "Mundial"; "" outside 0..5.
const char* nomereputacao(int nivel);

// The manager ranking: a country view (managers of its clubs, or of that
// nationality without a club) or kInternacional (every named manager).
struct LinhaRankingTecnico {
    int32_t tecnico = -1;
    int32_t n = 0, c = 0, e = 0, l = 0, s = 0, m = 0;  // titles by competition
    int32_t pontos = 0;
};
std::vector<LinhaRankingTecnico> rankingtecnicos(int pais);

// Results between two clubs, in either order, oldest first (indexes into
// the results history).
std::vector<size_t> confrontosentre(int a, int b);
struct TotaisConfronto {
    int jogos = 0;
    std::array<int, 2> vitorias{}, derrotas{}, golspro{}, golscontra{};  // [0] club a, [1] club b
};
TotaisConfronto totaisconfrontos(int a, int b);
// The competition of a result, named by the first chosen club: "Amistoso",
// "Campeonato Brasileiro", "Copa do Brasil", "Estadual", "Libertadores"...
std::string competicaodoconfronto(int tipo, int primeiro);
// "3 jogos" / "1 jogo"; "" with none.
std::string textojogos(const TotaisConfronto& t);
// "2v 1d 5gp 3gc " for club 0 or 1; "" with no game.
std::string textototais(const TotaisConfronto& t, int lado);

// "Retrospecto": one row per season and competition the club took part in,
// from its campaigns, with its matches counted from the results history.
struct LinhaRetrospecto {
    int32_t temporada = 0, tipo = 0, etapa = 0, complemento = -1;
    int32_t competicao = -1;  // registry index, -1 when unknown
    int32_t j = 0, v = 0, e = 0, d = 0, gp = 0, gc = 0;
    std::vector<int32_t> tecnicos;  // managers of that season at the club
};
std::vector<LinhaRetrospecto> retrospecto(int clube);
// "Campeão", "3º lugar", "Quartas de final"...
std::string textoetapa(int tipo, int etapa);

// The club's league place each season; `nivel` stacks the divisions
// (division d, place p: (d - 1) x clubs per division + p), so a promotion
// shows as a climb.
struct PosicaoLiga {
    int32_t temporada = 0, divisao = 0, lugar = 0, nivel = 0;
};
std::vector<PosicaoLiga> posicoesliga(int clube);

// Placings of a club by competition (registry index), seasons ascending;
// ordered by competition type, then registry index.
struct TitulosCompeticao {
    int32_t competicao = -1;
    std::vector<int32_t> temporadas;
};
std::vector<TitulosCompeticao> titulosdoclube(int clube, int colocacao = 1);

// The top scorers of every finished competition, most goals first (at most
// `maximo` rows; "mostrando apenas os 100 primeiros").
std::vector<size_t> melhoresgoleadores(size_t maximo = 100);

}  // namespace q12
