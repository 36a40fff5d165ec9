// The world's records. Their byte layout is the saved game's, so every size
// and offset below is binding; unnamed slots belong to later features and
// are named after their offset.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>

#include "data/texto.h"

namespace q12 {

// Records are copied to and from saves as raw bytes, so their multi-byte fields keep the host byte
// order and only little-endian hosts match the file.
static_assert(std::endian::native == std::endian::little, "records are copied raw");

// Money: amount x 10 000 in a signed 64-bit integer.
using dinheiro = int64_t;
// Four implied decimal places: din(3) is 30000 and 0.5 units is 5000.
constexpr dinheiro kEscalaDinheiro = 10000;
constexpr dinheiro din(int64_t unidades) { return unidades * kEscalaDinheiro; }
// Integer division truncates toward zero: unidades(15000) is 1 and unidades(-15000) is -1.
constexpr int64_t unidades(dinheiro d) { return d / kEscalaDinheiro; }

// Dates: whole days since 30 December 1899, as a double.
using tdata = double;

using cor_ = int32_t;  // 0x00BBGGRR

// Rows of clube_::contadores.
enum Contador : int { kPontos = 0, kPartidas, kVitorias, kDerrotas, kGolsPro, kGolsContra, kPosicao };

// Slots of clube_::participa.
enum Participa : int { kPartCopa = 0, kPartSelecao, kPartEstadual, kPartInter1, kPartInter2, kPartMundial };

// 744 bytes
struct clube_ {
    // From the offsets, str_<N> takes N + 1 bytes: nome covers bytes 0..25 and escudo 26..56.
    str_<25> nome;               // 0
    str_<30> escudo;             // 26
    uint8_t humano;              // 57
    // Padding so that pais starts on a 4-byte boundary at 60.
    uint8_t r58[2];              // 58
    int32_t pais;                // 60
    int32_t estado;              // 64
    // -1 in a fresh record (clubevazio) means the club has no manager.
    int32_t tecnico;             // 68
    // 8-byte aligned at 72, and scaled by kEscalaDinheiro.
    dinheiro caixa;              // 72
    int32_t diretoria;           // 80
    int32_t torcida;             // 84
    int32_t reputacao;           // 88
    int32_t lugargrupo;          // 92
    // -1 in a fresh record. capitao and batedor below start the same way.
    int32_t escalacao;           // 96
    int32_t njogadores;          // 100
    int32_t nposicao[5];         // 104
    int32_t divisao;             // 124
    int32_t grupoestadual;       // 128
    int32_t grupolib;            // 132
    int32_t gruposul;            // 136
    int32_t grupocopa;           // 140
    int32_t nivel;               // 144
    int32_t r148;                // 148
    int32_t disponiveis;         // 152
    int32_t capitao;             // 156
    int32_t batedor;             // 160
    cor_ corfundo;               // 164
    cor_ cortexto;               // 168
    // 7 x 10 int32 = 280 bytes, ending at 452. Read and write it through lecontador, poecontador
    // and somacontador, whose bounds match these sizes.
    int32_t contadores[7][10];   // 172: [row][competition type 0..9]
    int32_t ultimoresultado;     // 452
    str_<30> estadio;            // 456
    // estadio ends at byte 486, so this byte lines r488 up on a 4-byte boundary.
    uint8_t r487;                // 487
    int32_t r488;                // 488
    int32_t precos[4];           // 492
    int32_t capacidades[4];      // 508
    // One byte per Participa slot, 0..5. r530 pads it to estilo at 536.
    uint8_t participa[6];        // 524
    uint8_t r530[6];             // 530
    int32_t estilo;              // 536
    int32_t marcacao;            // 540
    int32_t foco;                // 544
    int32_t moral;               // 548
    int32_t recuperacaomoral;    // 552
    int32_t r556;                // 556
    int32_t goleada;             // 560
    int32_t titulosestaduais;    // 564
    // 10 x 3 x 4 = 120 bytes, 568..687. Type 1 sits at row 0, so the type 0 that contadores allows
    // has no row here.
    int32_t historico[10][3];    // 568: type t=1..10 at [t-1]: points, goals for, goals against
    int32_t pontosranking[10];   // 688: type t=1..10 at [t-1]
    int32_t pontosreputacao;     // 728
    int32_t corcamisa;           // 732
    // Starts at 1 in clubevazio, unlike the zeroed fields around it.
    int32_t uniforme;            // 736
    int32_t r740;                // 740
};
// Sizes and offsets are checked at compile time, so moving or resizing a field fails the build
// instead of corrupting saves.
static_assert(sizeof(clube_) == 744);
static_assert(offsetof(clube_, escudo) == 26);
static_assert(offsetof(clube_, humano) == 57);
static_assert(offsetof(clube_, pais) == 60);
static_assert(offsetof(clube_, estado) == 64);
static_assert(offsetof(clube_, tecnico) == 68);
static_assert(offsetof(clube_, caixa) == 72);
static_assert(offsetof(clube_, diretoria) == 80);
static_assert(offsetof(clube_, torcida) == 84);
static_assert(offsetof(clube_, reputacao) == 88);
static_assert(offsetof(clube_, lugargrupo) == 92);
static_assert(offsetof(clube_, escalacao) == 96);
static_assert(offsetof(clube_, njogadores) == 100);
static_assert(offsetof(clube_, nposicao) == 104);
static_assert(offsetof(clube_, divisao) == 124);
static_assert(offsetof(clube_, grupoestadual) == 128);
static_assert(offsetof(clube_, grupolib) == 132);
static_assert(offsetof(clube_, gruposul) == 136);
static_assert(offsetof(clube_, grupocopa) == 140);
static_assert(offsetof(clube_, nivel) == 144);
static_assert(offsetof(clube_, disponiveis) == 152);
static_assert(offsetof(clube_, capitao) == 156);
static_assert(offsetof(clube_, batedor) == 160);
static_assert(offsetof(clube_, corfundo) == 164);
static_assert(offsetof(clube_, cortexto) == 168);
static_assert(offsetof(clube_, contadores) == 172);
static_assert(offsetof(clube_, ultimoresultado) == 452);
static_assert(offsetof(clube_, estadio) == 456);
static_assert(offsetof(clube_, precos) == 492);
static_assert(offsetof(clube_, capacidades) == 508);
static_assert(offsetof(clube_, participa) == 524);
static_assert(offsetof(clube_, estilo) == 536);
static_assert(offsetof(clube_, marcacao) == 540);
static_assert(offsetof(clube_, foco) == 544);
static_assert(offsetof(clube_, moral) == 548);
static_assert(offsetof(clube_, recuperacaomoral) == 552);
static_assert(offsetof(clube_, goleada) == 560);
static_assert(offsetof(clube_, titulosestaduais) == 564);
static_assert(offsetof(clube_, historico) == 568);
static_assert(offsetof(clube_, pontosranking) == 688);
static_assert(offsetof(clube_, pontosreputacao) == 728);
static_assert(offsetof(clube_, corcamisa) == 732);
static_assert(offsetof(clube_, uniforme) == 736);

// 288 bytes
struct jogador_ {
    // 21 bytes, so estrela at 21 follows it directly.
    str_<20> nome;               // 0
    uint8_t estrela;             // 21
    uint8_t r22[2];              // 22
    int32_t idade;               // 24
    int32_t nacionalidade;       // 28
    // -1 in a fresh record (jogadorvazio).
    int32_t clube;               // 32
    int32_t posicao;             // 36
    int32_t forca;               // 40
    int32_t lado;                // 44
    int32_t extraarquivo;        // 48: the club file's extra byte, kept as read
    // Keeps salario on an 8-byte boundary at 56.
    int32_t r52;                 // 52
    // This and the next two fields are scaled by kEscalaDinheiro.
    dinheiro salario;            // 56
    dinheiro passe;              // 64
    dinheiro precovenda;         // 72
    int32_t titular;             // 80
    int32_t r84;                 // 84: transfer bookkeeping
    int32_t funcao;              // 88
    int32_t caract1;             // 92
    int32_t caract2;             // 96
    // Keeps lesaoate, a double, 8-byte aligned at 104.
    int32_t r100;                // 100
    // Day 0 is 30 December 1899, so 2.0 is 1 January 1900. Fractions count as part of a day.
    tdata lesaoate;              // 104
    tdata fimcontrato;           // 112
    int32_t energia;             // 120
    uint8_t escaladodia;         // 124
    uint8_t avenda;              // 125
    uint8_t r126[2];             // 126
    // A 4-byte float, so the byte flags that follow start at 132.
    float evolucao;              // 128
    uint8_t jogoudia;            // 132: played in the current match day (growth bonus)
    uint8_t aguardajogo;         // 133
    uint8_t emcampo;             // 134
    uint8_t r135;                // 135
    int32_t r136;                // 136
    // 11 entries of 4 bytes, 140..183, and suspensao follows at 184.
    int32_t cartoes[11];         // 140
    int32_t suspensao[11];       // 184
    int32_t humor;               // 228
    int32_t jogossemjogar;       // 232
    uint8_t insatisfeito;        // 236
    uint8_t r237[3];             // 237
    int32_t r240;                // 240: cleared on a new contract
    uint8_t promessa;            // 244
    uint8_t r245;                // 245: transfer bookkeeping
    uint8_t r246[2];             // 246
    int32_t contagemhumor;       // 248
    int32_t avisocontrato;       // 252
    int32_t emprestimo;          // 256
    int32_t gols;                // 260
    int32_t totalcartoes;        // 264
    int32_t totaljogos;          // 268
    uint8_t transferidojanela;   // 272
    uint8_t r273[3];             // 273
    int32_t contratadojanela;    // 276
    int32_t golsdia;             // 280
    int32_t r284;                // 284
};
static_assert(sizeof(jogador_) == 288);
static_assert(offsetof(jogador_, estrela) == 21);
static_assert(offsetof(jogador_, idade) == 24);
static_assert(offsetof(jogador_, nacionalidade) == 28);
static_assert(offsetof(jogador_, clube) == 32);
static_assert(offsetof(jogador_, posicao) == 36);
static_assert(offsetof(jogador_, forca) == 40);
static_assert(offsetof(jogador_, lado) == 44);
static_assert(offsetof(jogador_, extraarquivo) == 48);
static_assert(offsetof(jogador_, salario) == 56);
static_assert(offsetof(jogador_, passe) == 64);
static_assert(offsetof(jogador_, precovenda) == 72);
static_assert(offsetof(jogador_, titular) == 80);
static_assert(offsetof(jogador_, funcao) == 88);
static_assert(offsetof(jogador_, caract1) == 92);
static_assert(offsetof(jogador_, caract2) == 96);
static_assert(offsetof(jogador_, lesaoate) == 104);
static_assert(offsetof(jogador_, fimcontrato) == 112);
static_assert(offsetof(jogador_, energia) == 120);
static_assert(offsetof(jogador_, escaladodia) == 124);
static_assert(offsetof(jogador_, avenda) == 125);
static_assert(offsetof(jogador_, evolucao) == 128);
static_assert(offsetof(jogador_, jogoudia) == 132);
static_assert(offsetof(jogador_, aguardajogo) == 133);
static_assert(offsetof(jogador_, emcampo) == 134);
static_assert(offsetof(jogador_, cartoes) == 140);
static_assert(offsetof(jogador_, suspensao) == 184);
static_assert(offsetof(jogador_, humor) == 228);
static_assert(offsetof(jogador_, jogossemjogar) == 232);
static_assert(offsetof(jogador_, insatisfeito) == 236);
static_assert(offsetof(jogador_, promessa) == 244);
static_assert(offsetof(jogador_, contagemhumor) == 248);
static_assert(offsetof(jogador_, avisocontrato) == 252);
static_assert(offsetof(jogador_, emprestimo) == 256);
static_assert(offsetof(jogador_, gols) == 260);
static_assert(offsetof(jogador_, totalcartoes) == 264);
static_assert(offsetof(jogador_, totaljogos) == 268);
static_assert(offsetof(jogador_, transferidojanela) == 272);
static_assert(offsetof(jogador_, contratadojanela) == 276);
static_assert(offsetof(jogador_, golsdia) == 280);

// 128 bytes
struct tecnico_ {
    // 26 bytes, with r26 padding clube to 28.
    str_<25> nome;               // 0
    uint8_t r26[2];              // 26
    // -1 in a fresh record (tecnicovazio), as is ultimoclube.
    int32_t clube;               // 28
    int32_t ultimoclube;         // 32
    int32_t divisao;             // 36
    int32_t pontos;              // 40
    int32_t pontosgeral;         // 44
    uint8_t novohumano;          // 48
    uint8_t humano;              // 49
    uint8_t r50[2];              // 50
    int32_t contratado;          // 52
    uint8_t selecaoatual;        // 56
    uint8_t r57[3];              // 57
    int32_t pais;                // 60
    uint8_t ativo;               // 64
    uint8_t r65[3];              // 65
    int32_t r68;                 // 68: career counter
    int32_t nacional;            // 72
    int32_t copa;                // 76
    int32_t estadual;            // 80
    int32_t lib;                 // 84
    int32_t mundial;             // 88
    int32_t sul;                 // 92
    int32_t r96[3];              // 96
    // Three entries: index 0 is division 2, so division 1 has no slot in this array.
    int32_t titulosdivisao[3];   // 108: league titles in divisions 2, 3 and 4
    int32_t r120;                // 120
    int32_t nacionalidade;       // 124
};
// The whole record is binding at 128 bytes. nacionalidade fills the last four.
static_assert(sizeof(tecnico_) == 128);
static_assert(offsetof(tecnico_, clube) == 28);
static_assert(offsetof(tecnico_, ultimoclube) == 32);
static_assert(offsetof(tecnico_, divisao) == 36);
static_assert(offsetof(tecnico_, pontos) == 40);
static_assert(offsetof(tecnico_, pontosgeral) == 44);
static_assert(offsetof(tecnico_, novohumano) == 48);
static_assert(offsetof(tecnico_, humano) == 49);
static_assert(offsetof(tecnico_, contratado) == 52);
static_assert(offsetof(tecnico_, selecaoatual) == 56);
static_assert(offsetof(tecnico_, pais) == 60);
static_assert(offsetof(tecnico_, ativo) == 64);
static_assert(offsetof(tecnico_, nacional) == 72);
static_assert(offsetof(tecnico_, sul) == 92);
static_assert(offsetof(tecnico_, titulosdivisao) == 108);
static_assert(offsetof(tecnico_, nacionalidade) == 124);

// 48 bytes
struct selecao_ {
    int32_t pais;                // 0
    int32_t continente;          // 4
    // 31 bytes, 8..38, and r39 aligns nivel at 40.
    str_<30> treinador;          // 8
    uint8_t r39;                 // 39
    int32_t nivel;               // 40
    int32_t clube;               // 44
};
static_assert(sizeof(selecao_) == 48);
static_assert(offsetof(selecao_, treinador) == 8);
static_assert(offsetof(selecao_, nivel) == 40);
static_assert(offsetof(selecao_, clube) == 44);

// 660 bytes
struct pais_ {
    // 4 x 20 = 80 entries of 4 bytes, 0..319. paisvazio fills them all with -1.
    int32_t divisoes[4][20];       // 0
    int32_t pais;                  // 320
    int32_t ndivisoes;             // 324
    int32_t nclubespais;           // 328
    uint8_t humano;                // 332
    uint8_t r333[3];               // 333
    // Same shape as divisoes, 336..655, and also -1 in a fresh record.
    int32_t classificacao[4][20];  // 336
    uint8_t verjogos;              // 656
    uint8_t r657[3];               // 657
};
static_assert(sizeof(pais_) == 660);
static_assert(offsetof(pais_, pais) == 320);
static_assert(offsetof(pais_, ndivisoes) == 324);
static_assert(offsetof(pais_, nclubespais) == 328);
static_assert(offsetof(pais_, humano) == 332);
static_assert(offsetof(pais_, classificacao) == 336);
static_assert(offsetof(pais_, verjogos) == 656);

// Per-club money record, 56 bytes, whole units.
struct financas_ {
    // Unlike dinheiro, these are int32 whole units, so each line holds at most about 2.1 billion
    // units.
    int32_t r0;
    int32_t salariosemanal;
    int32_t salarios;
    // The cash a manager's hire set anew this season, with the bank loan it
    // wrote off (signed): no ledger line books it, yet the lines and this sum
    // to the cash change.
    int32_t acertotecnico;
    int32_t ingressos;
    int32_t estadio;
    int32_t vendajogadores;
    int32_t comprajogadores;
    int32_t emprestimobanco;
    int32_t premios;
    int32_t juros;
    int32_t patrocinio;
    int32_t diversos;
    int32_t multarescisao;
};
// 14 int32 fields, no padding.
static_assert(sizeof(financas_) == 56);

// Fresh records: all bytes zero, then the index fields that mean "none".
clube_ clubevazio();
// Each factory returns a value. Assigning it resets every byte, including the reserved slots.
jogador_ jogadorvazio();
tecnico_ tecnicovazio();
pais_ paisvazio();

// Table counters are indexed by competition type 0..9; anything else reads 0
// and writes nothing.
int32_t lecontador(const clube_& c, int linha, int tipo);
// Same bounds as lecontador. An out-of-range linha or tipo is ignored without error.
void poecontador(clube_& c, int linha, int tipo, int32_t valor);
void somacontador(clube_& c, int linha, int tipo, int32_t delta);

}  // namespace q12
