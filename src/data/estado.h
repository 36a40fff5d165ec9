// The career: one process-wide game state read and written in place by every
// part of the game. Tests install a fresh one with novacarreira().
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/competicoes.h"
#include "data/historico.h"
#include "data/registros.h"
#include "data/transferencias.h"

namespace q12 {

constexpr int kMaxHumanos = 6;
constexpr int32_t kVersaoEstado = 12;

// 16 bytes: a referee. The name is an index into the fixed referee table
// (match/arbitros.h), so the record stays plain.
struct arbitro_ {
    int32_t nome;     // 0
    int32_t tecnica;  // 4: 1..5
    int32_t rigor;    // 8: 1..5
    int32_t pais;     // 12: country code
};
static_assert(sizeof(arbitro_) == 16);

// 5 352 bytes, saved byte for byte.
struct estado_ {
    int32_t r0;                    // 0
    int32_t versao;                // 4
    int32_t clubeatual;            // 8
    int32_t r12;                   // 12
    int32_t tecnicoevento;         // 16
    int32_t humanos[kMaxHumanos];  // 20
    int32_t nclubes;               // 44
    int32_t nextras;               // 48
    int32_t contadorselecoes;      // 52: national-team counter
    int32_t r56;                   // 56
    int32_t rodadaliga;            // 60
    int32_t turnoliga;             // 64
    uint8_t r68[52];               // 68
    int32_t tipodia;               // 120
    str_<50> nomejogo;             // 124
    uint8_t r175;                  // 175
    int32_t temporada;             // 176
    int32_t pais;                  // 180
    int32_t opvelocidade;          // 184
    int32_t opnhvelocidade;        // 188
    int32_t opsalvar;              // 192
    uint8_t opvertrocatecnicos;    // 196
    uint8_t opintervalo;           // 197
    uint8_t op_verpenalty;         // 198
    uint8_t opcornalista;          // 199
    uint8_t opsom;                 // 200
    uint8_t opnegrito;             // 201
    uint8_t opescalacao;           // 202
    uint8_t r203;                  // 203
    int32_t opemails;              // 204
    cor_ cor[5];                   // 208: cor0..cor4
    int32_t r228;                  // 228
    int32_t opver41;               // 232
    int32_t opver42;               // 236
    int32_t opver61;               // 240
    int32_t opver62;               // 244
    uint8_t opcontrato;            // 248
    uint8_t copa;                  // 249
    uint8_t r250[2];               // 250
    int32_t etapacopa;             // 252
    int32_t copa256;               // 256: national cup bookkeeping, 1 at world creation
    int32_t jogocopa;              // 260
    str_<30> nomecopa;             // 264
    uint8_t r295;                  // 295
    int32_t nhumanos;              // 296
    int32_t clubeshumanos[kMaxHumanos];  // 300
    int32_t formato;               // 324: 4 = divisions of 10, 2 = divisions of 20
    int32_t diaatual;              // 328
    uint8_t estadual;              // 332
    uint8_t inter1;                // 333
    uint8_t inter2;                // 334
    uint8_t r335[4];               // 335
    uint8_t copamundo;             // 339
    uint8_t eurocopa;              // 340
    uint8_t copaamerica;           // 341
    uint8_t r342[2];               // 342
    int32_t turnoestadual;         // 344
    int32_t etapaestadual;         // 348
    int32_t temporadaencerrada;    // 352: the season the last season end closed, 0 none
    int32_t turnointer1;           // 356
    int32_t etapainter1;           // 360
    int32_t jogointer1;            // 364
    int32_t turnointer2;           // 368
    int32_t etapainter2;           // 372
    int32_t jogointer2;            // 376
    int32_t etapamundial;          // 380
    uint8_t r384[3584];            // 384
    arbitro_ arbitros[12];         // 3968: the day's referee slots 1..12 (sorteia_arbitros)
    uint8_t tabelasinter[532];     // 4160: continental group tables
    uint8_t tabelasselecoes[320];  // 4692: national-team tournament tables
    uint8_t convocacao[188];       // 5012: national-team selection and invitations
    uint8_t r5200;                 // 5200
    str_<25> nometecnico;          // 5201
    str_<25> nomeclube;            // 5227
    uint8_t r5253[3];              // 5253
    uint8_t posdia[8];             // 5256: post-day and season-end bookkeeping, one meaning per byte:
                                   //   5256 league over (ligaencerrada)
                                   //   5257 season mark: mid-season player values updated
                                   //   5258 season mark: national-team tournament started
                                   //   5259 season mark: league-end prizes paid
                                   //   5260 season mark: state champions decided
                                   //   5261 season end: 0 none, 1 open, 2 continued (day 1 not started)
                                   //   5262..5263 reserved
                                   // A season mark is 0 (never) or temporada % 255 + 1.
    uint8_t selecoes5264[4];       // 5264: national-team bookkeeping
    uint8_t diajogo[80];           // 5268: match-day and hub bookkeeping
    uint8_t seried;                // 5348
    uint8_t r5349[3];              // 5349
};
static_assert(sizeof(estado_) == 5352);
static_assert(offsetof(estado_, versao) == 4);
static_assert(offsetof(estado_, clubeatual) == 8);
static_assert(offsetof(estado_, tecnicoevento) == 16);
static_assert(offsetof(estado_, humanos) == 20);
static_assert(offsetof(estado_, nclubes) == 44);
static_assert(offsetof(estado_, nextras) == 48);
static_assert(offsetof(estado_, rodadaliga) == 60);
static_assert(offsetof(estado_, turnoliga) == 64);
static_assert(offsetof(estado_, tipodia) == 120);
static_assert(offsetof(estado_, nomejogo) == 124);
static_assert(offsetof(estado_, temporada) == 176);
static_assert(offsetof(estado_, pais) == 180);
static_assert(offsetof(estado_, opvelocidade) == 184);
static_assert(offsetof(estado_, opnhvelocidade) == 188);
static_assert(offsetof(estado_, opsalvar) == 192);
static_assert(offsetof(estado_, opvertrocatecnicos) == 196);
static_assert(offsetof(estado_, opescalacao) == 202);
static_assert(offsetof(estado_, opemails) == 204);
static_assert(offsetof(estado_, cor) == 208);
static_assert(offsetof(estado_, opver41) == 232);
static_assert(offsetof(estado_, opver62) == 244);
static_assert(offsetof(estado_, opcontrato) == 248);
static_assert(offsetof(estado_, copa) == 249);
static_assert(offsetof(estado_, etapacopa) == 252);
static_assert(offsetof(estado_, copa256) == 256);
static_assert(offsetof(estado_, jogocopa) == 260);
static_assert(offsetof(estado_, nomecopa) == 264);
static_assert(offsetof(estado_, nhumanos) == 296);
static_assert(offsetof(estado_, clubeshumanos) == 300);
static_assert(offsetof(estado_, formato) == 324);
static_assert(offsetof(estado_, diaatual) == 328);
static_assert(offsetof(estado_, estadual) == 332);
static_assert(offsetof(estado_, inter1) == 333);
static_assert(offsetof(estado_, inter2) == 334);
static_assert(offsetof(estado_, copamundo) == 339);
static_assert(offsetof(estado_, eurocopa) == 340);
static_assert(offsetof(estado_, copaamerica) == 341);
static_assert(offsetof(estado_, turnoestadual) == 344);
static_assert(offsetof(estado_, etapaestadual) == 348);
static_assert(offsetof(estado_, turnointer1) == 356);
static_assert(offsetof(estado_, jogointer2) == 376);
static_assert(offsetof(estado_, etapamundial) == 380);
static_assert(offsetof(estado_, temporadaencerrada) == 352);
static_assert(offsetof(estado_, arbitros) == 3968);
static_assert(offsetof(estado_, tabelasinter) == 4160);
static_assert(offsetof(estado_, tabelasselecoes) == 4692);
static_assert(offsetof(estado_, convocacao) == 5012);
static_assert(offsetof(estado_, r5200) == 5200);
static_assert(offsetof(estado_, nometecnico) == 5201);
static_assert(offsetof(estado_, nomeclube) == 5227);
static_assert(offsetof(estado_, posdia) == 5256);
static_assert(offsetof(estado_, selecoes5264) == 5264);
static_assert(offsetof(estado_, diajogo) == 5268);
static_assert(offsetof(estado_, seried) == 5348);

// 120 bytes, saved with the career: a human club's line-up as last confirmed.
struct escalacaosalva_ {
    int32_t clube;
    int32_t codigos[11];         // shirt 1 is the goalkeeper's
    int32_t atletas[18];         // shirts 1..11 starters, 12..18 bench; 0 empty
};
static_assert(sizeof(escalacaosalva_) == 120);

// Season marks in estado_::posdia.
inline constexpr int kMarcaPasse = 1;
inline constexpr int kMarcaSelecoes = 2;
inline constexpr int kMarcaPremiosLiga = 3;
inline constexpr int kMarcaEstaduais = 4;
// Byte of posdia that follows the season-end screen (not a season mark).
inline constexpr int kFimTemporada = 5;
// Whether mark `byte` of posdia holds the current season; marcatemporada sets it.
bool marcadanatemporada(int byte);
void marcatemporada(int byte);

// A human slot chosen at new-game time, before the world exists.
struct humanonovo_ {
    std::string nome;       // Windows-1252
    int32_t nacionalidade = 29;
    int32_t clube = -1;     // club index in clubes
};

// Player statistics, saved with the career in list order.
// 16 bytes: one per (player, competition) in artilharia and presencas.
struct contagem_ {
    int32_t jogador;     // 0
    int32_t total;       // 4: goals or games
    int32_t competicao;  // 8: registry index
    int32_t clube;       // 12: the player's club when created
};
static_assert(sizeof(contagem_) == 16);

// 32 bytes: one season line per (player, season, club); never emptied.
struct estatistica_ {
    int32_t jogador;     // 0
    int32_t gols;        // 4
    int32_t amarelos;    // 8
    int32_t vermelhos;   // 12
    int32_t partidas;    // 16
    int32_t contusoes;   // 20
    int32_t temporada;   // 24
    int32_t clube;       // 28
};
static_assert(sizeof(estatistica_) == 32);

// 24 bytes: a friendly, also entered in the fixture list as a type-0 fixture.
struct amistoso_ {
    int32_t mandante;    // 0
    int32_t visitante;   // 4
    uint8_t jogado;      // 8
    uint8_t r9[3];       // 9
    int32_t r12;         // 12
    tdata data;          // 16
};
static_assert(sizeof(amistoso_) == 24);
static_assert(offsetof(amistoso_, jogado) == 8);
static_assert(offsetof(amistoso_, data) == 16);

// 40 bytes, saved with the career: a stadium expansion, open while it runs.
struct obra_ {
    int32_t clube;        // 0
    int32_t r4;           // 4
    tdata fim;            // 8: end date
    int32_t adicoes[4];   // 16: seats added, geral, arquibancada, cadeira, camarote
    uint8_t aberta;       // 32
    uint8_t r33[7];       // 33
};
static_assert(sizeof(obra_) == 40);
static_assert(offsetof(obra_, fim) == 8);
static_assert(offsetof(obra_, adicoes) == 16);
static_assert(offsetof(obra_, aberta) == 32);

// 24 bytes: a human club's cash as a day ended, the points of the money chart.
struct caixadia_ {
    int32_t clube;   // 0
    int32_t dia;     // 4: calendar day 1..366
    tdata data;      // 8
    int64_t caixa;   // 16: whole units
};
static_assert(sizeof(caixadia_) == 24);
static_assert(offsetof(caixadia_, data) == 8);
static_assert(offsetof(caixadia_, caixa) == 16);
// The season's match archive. Records are stored as they are.
constexpr int kFinalizacoesSumula = 88;  // shot steps kept per side

struct numerossumula_ {
    int32_t posse;
    int32_t roubadas;
    int32_t finalizacoes;
    int32_t passeserrados;
    int32_t faltas;
    int32_t passes;
};
static_assert(sizeof(numerossumula_) == 24);

// 600 bytes: one match sheet per archived match.
struct sumula_ {
    int32_t mandante;                 // 0
    int32_t visitante;                // 4
    int32_t golsmandante;             // 8
    int32_t golsvisitante;            // 12
    int32_t renda;                    // 16
    int32_t publico;                  // 20
    int32_t publicosetor[4];          // 24: geral, arquibancada, cadeira, camarote
    int32_t estado;                   // 40: state index of a state-championship match, else 0
    int32_t r44;                      // 44
    int32_t tipo;                     // 48
    int32_t rodada;                   // 52
    int32_t turno;                    // 56
    int32_t grupo;                    // 60
    tdata data;                       // 64
    uint8_t disputapenaltis;          // 72
    uint8_t r73[3];                   // 73
    int32_t penmandante;              // 76: side 1 of the live match
    int32_t penvisitante;             // 80
    int32_t escalados[2][11];         // 84
    // 172: each side's shot steps in order (0 = none), for the match chart.
    uint8_t finalizacoespassos[2][kFinalizacoesSumula];
    int32_t posicoesescaladas[2][11]; // 348
    int32_t r436[2][11];              // 436
    numerossumula_ numeros[2];        // 524: home, away
    int32_t estilo[2];                // 572
    int32_t foco[2];                  // 580
    int32_t marcacao[2];              // 588
    int32_t r596;                     // 596
};
static_assert(sizeof(sumula_) == 600);
static_assert(offsetof(sumula_, publicosetor) == 24);
static_assert(offsetof(sumula_, estado) == 40);
static_assert(offsetof(sumula_, tipo) == 48);
static_assert(offsetof(sumula_, grupo) == 60);
static_assert(offsetof(sumula_, data) == 64);
static_assert(offsetof(sumula_, disputapenaltis) == 72);
static_assert(offsetof(sumula_, penmandante) == 76);
static_assert(offsetof(sumula_, escalados) == 84);
static_assert(offsetof(sumula_, finalizacoespassos) == 172);
static_assert(offsetof(sumula_, posicoesescaladas) == 348);
static_assert(offsetof(sumula_, numeros) == 524);
static_assert(offsetof(sumula_, estilo) == 572);
static_assert(offsetof(sumula_, foco) == 580);
static_assert(offsetof(sumula_, marcacao) == 588);

// 24 bytes: an event of an archived match (the day's lance_ with the sheet's index).
struct lancesumula_ {
    int32_t tipo;
    int32_t clube;
    int32_t jogador;
    int32_t valor;
    int32_t passo;
    int32_t sumula;
};
static_assert(sizeof(lancesumula_) == 24);

// 32 bytes: a player at a place at the final whistle, or one who lost his
// place without being replaced (a keeper sent off).
struct atuacao_ {
    int32_t sumula;      // 0
    int32_t jogador;     // 4
    int32_t codigo;      // 8: the place's code, 10 stored as 14
    float nota;          // 12: 0 = not rated ("s/n")
    uint8_t emcampo;     // 16
    uint8_t r17[3];      // 17
    int32_t clube;       // 20
    int32_t cartao;      // 24: 3 second yellow, 2 red, 1 yellow, 0 none
    int32_t contusoes;   // 28
};
static_assert(sizeof(atuacao_) == 32);
static_assert(offsetof(atuacao_, nota) == 12);
static_assert(offsetof(atuacao_, emcampo) == 16);
static_assert(offsetof(atuacao_, clube) == 20);

// 32 bytes: a player replaced during a match.
struct substituido_ {
    int32_t jogador;     // 0
    int32_t substituto;  // 4
    int32_t passo;       // 8
    float nota;          // 12
    int32_t sumula;      // 16
    int32_t clube;       // 20
    int32_t cartao;      // 24
    int32_t contusoes;   // 28
};
static_assert(sizeof(substituido_) == 32);
static_assert(offsetof(substituido_, nota) == 12);
static_assert(offsetof(substituido_, sumula) == 16);

// 24 bytes: a player's season ratings in one competition.
struct media_ {
    int32_t jogador;     // 0
    int32_t clube;       // 4: his club when created
    int32_t competicao;  // 8
    float soma;          // 12
    float partidas;      // 16
    int32_t grupo;       // 20: award group 0..7
};
static_assert(sizeof(media_) == 24);
static_assert(offsetof(media_, soma) == 12);
static_assert(offsetof(media_, grupo) == 20);

// 100 bytes: a division's team of the round.
struct timedasemana_ {
    int32_t temporada;             // 0
    int32_t rodada;                // 4
    int32_t competicao;            // 8
    int32_t escolhidos[11];        // 12: 0 = slot empty
    int32_t clubesescolhidos[11];  // 56
};
static_assert(sizeof(timedasemana_) == 100);
static_assert(offsetof(timedasemana_, escolhidos) == 12);
static_assert(offsetof(timedasemana_, clubesescolhidos) == 56);

// A rated finisher of the group being archived (not saved).
struct semana_ {
    int32_t jogador;
    float nota;
    int32_t divisao;
    int32_t competicao;
    int32_t codigo;
    int32_t chave;  // random(100) tie-break
    bool usado;
};

struct Carreira {
    // World tables.
    std::vector<clube_> clubes;
    std::vector<jogador_> jogadores;   // entry 0 is the dummy
    std::vector<tecnico_> tecnicos;
    std::vector<selecao_> selecoes;
    std::vector<pais_> paises;
    std::vector<std::string> arquivos; // per club: file name with extension
    std::vector<financas_> financas;   // per club
    estado_ estado{};

    // Ticket prices by division 0..4, copied at world creation.
    int32_t precosdivisao[5][4]{};

    // Choices of the new-game setup that world loading reads.
    bool fantasia = false;                // custom-championship mode
    std::vector<humanonovo_> humanosnovos; // one per human slot, in turn order

    // The season: calendar (rebuilt after a load), fixtures and the
    // competition registry. Read calendar days through dia(k), k = 1..366.
    std::array<data_, kDiasCalendario> calendario{};
    std::vector<jogo_> tabela;
    std::vector<competicao_> competicoes;
    std::array<estadual_, 27> estaduais{};
    data_& dia(int k) { return calendario[static_cast<size_t>(k < 1 ? 0 : k > kDiasCalendario ? kDiasCalendario - 1 : k - 1)]; }
    // State championships: fourth-division candidates, managers dismissed at their end.
    std::vector<candidatoestadual_> candidatos;
    std::vector<demitido_> demitidos;
    // Stadium works, and the human clubs' cash day by day this season.
    std::vector<obra_> obras;
    std::vector<caixadia_> historicocaixa;

    // Player statistics and friendlies.
    std::vector<contagem_> artilharia;
    std::vector<contagem_> presencas;
    std::vector<estatistica_> estatisticas;
    std::vector<amistoso_> amistosos;
    std::vector<escalacaosalva_> escalacoessalvas;  // option "opescalacao"

    // Transfer market: moves and loans (saved), listed players (rebuilt after a load).
    std::vector<transferencia_> ultimastransferencias;
    std::vector<emprestimo_> emprestimos;
    std::vector<int32_t> listatransferencias;  // listed players in index order
    bool semmulta = false;                     // one-shot: the next transfer charges no fine
    // Match archive, ratings and teams of the round (the week list is not saved).
    std::vector<sumula_> sumulas;
    std::vector<lancesumula_> lancessumulas;
    std::vector<atuacao_> atuacoes;
    std::vector<substituido_> substituidos;
    std::vector<timedasemana_> timesdasemana;
    std::vector<media_> medias;
    std::vector<semana_> semana;

    // History, inbox and managers' records (never emptied by a season end,
    // except where their features say so), and the fixed tournament blocks.
    std::vector<confronto_> confrontos;
    std::vector<convocado_> convocados;
    std::vector<mensagem_> mensagens;
    std::vector<historico_> titulos;
    std::vector<titulotecnico_> titulostecnicos;
    std::vector<goleador_> goleadores;
    std::vector<campanha_> campanhas;
    std::vector<contratacaotecnico_> contratacoestecnicos;
    std::vector<temporadatecnico_> temporadastecnicos;
    std::vector<timedoano_> timesdoano;
    std::array<jogoselecao_, 16> jogosselecoes{};
    std::array<jogomundial_, 6> jogosmundial{};

    // Per club, its players in index order (data/elencos.h keeps them).
    std::vector<std::vector<int32_t>> elencos;
    // Every player with a club, in index order: the union of the lists above.
    std::vector<int32_t> ativos;
    size_t elencosjogadores = 0;  // players the lists were built for

    // Values kept only while the program runs.
    int32_t proximohumano = 0;
    int32_t diasemsalvar = 0;
    bool primeirohub = false;
    // A new season began: with "Início do ano" its first hub saves. Not in the
    // file: a loaded career is already saved.
    bool inicioano = false;
    tdata hoje = 0;  // current calendar date; the calendar sets it
    int32_t paisexibicao = -1;  // country index of the club a human last left; -1 none
    // Where the current day's match day stands, so that no screen can play a
    // day twice: 0 none yet, 1 open (abre_dia ran), 2 played (its results
    // wait for posdia), 3 posdia ran.
    int32_t etapadia = 0;
};
inline constexpr int32_t kDiaNenhum = 0, kDiaAberto = 1, kDiaJogado = 2, kDiaProcessado = 3;

// The engine asks for the career millions of times a second: the accessor
// is inline, and the first call creates it.
namespace detalhe {
extern Carreira* carreiraatual;  // constant-initialised to nullptr
Carreira& criacarreira();
}  // namespace detalhe
inline Carreira& carreira() { return detalhe::carreiraatual ? *detalhe::carreiraatual : detalhe::criacarreira(); }
// Replaces the career with an empty one (program start, tests).
void novacarreira();

// Fixed tables set up at program start.
const std::array<std::array<const char*, 4>, 14>& cidadessede();  // UTF-8
// Referee names and inbox texts are filled by their own features.
std::vector<std::string>& nomesarbitros();
std::vector<std::string>& textosmensagens();

// The game folder (teams/, img/, sons/, sav/, quadrela.ini); no trailing '/'.
const std::string& pastajogo();
void poepastajogo(std::string pasta);
std::string caminhojogo(std::string_view relativo);  // pastajogo() + "/" + relativo
// The player's folder (sav/, quadrela.ini): the game folder unless set after
// it; `criar` when it is made on first use (see data/pastas.h).
const std::string& pastausuario();
void poepastausuario(std::string pasta, bool criar);
bool pastausuariocriada();
std::string caminhousuario(std::string_view relativo);

}  // namespace q12
