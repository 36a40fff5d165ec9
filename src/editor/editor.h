// The team editor's rules: its own copy of every club and national-team file
// of the game folder, the lists the screens show, and every change, each
// checked and then written to its file at once. The Qt screens and
// `quadrela-cli editor` both work through these functions.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/arquivos.h"

namespace q12 {

constexpr int kNumSelecoes = 202;       // national-team codes 0..201
constexpr int kMaxListados = 25;        // "Adicionar jogador" stops here, also for national teams
constexpr int kMaxTitulares = 11;
constexpr int kIdadeMinima = 16;
constexpr int kIdadeMaxima = 42;
constexpr int kMaxNivelClube = 25;
constexpr int kNivelNovoClube = 10;
constexpr int kNivelNovaSelecao = 15;
constexpr int kMaxCorCamisa = 6;
constexpr int kTamanhoNomeArquivo = 21;  // "Nome do arquivo:"

// One club file: its real name on disk (without ".q12") and its bytes.
struct ClubeEditor {
    std::string arquivo;
    arquivoclube_ dados;
    // Why the file on disk is damaged (UTF-8; empty when sound): it is never
    // written over until the user confirms (aceitadanificado).
    std::string defeito;
};

// One national team: the file it came from (without ".s11"; empty until it
// exists) and its record.
struct SelecaoEditor {
    std::string arquivo;
    arquivoselecao_ dados;
};

struct Editor {
    std::vector<ClubeEditor> clubes;  // folder-listing order
    std::array<SelecaoEditor, kNumSelecoes> selecoes{};
    int ultimopais = 29;              // offered first by the next "Adicionar jogador"
    std::vector<std::string> avisos;  // files that could not be read (UTF-8)
};

// A club (table index) or a national team (country code).
struct Alvo {
    bool selecao = false;
    int indice = -1;
};

// What an action gives back: ok, or the message for the user (UTF-8).
struct Resposta {
    bool ok = true;
    std::string erro;
    static Resposta falha(std::string m) { return {false, std::move(m)}; }
};

// Reads every teams/*.q12 and teams/selecoes/*.s11 of the game folder;
// progresso(lidos, total) after each club file. Files that cannot be read are
// left out (named in avisos) and are never written. False only when the
// folder exists but cannot be listed.
bool carregaeditor(Editor& e, const std::function<void(int, int)>& progresso = {}, std::string* erro = nullptr);

bool selecaoemuso(const registroselecao_& r);  // marker 11 and a coach

// Club list: table indexes of the headers with marker 12.
std::vector<int> listaclubes(const Editor& e);
enum class ColunaClubes { nome, pais, nivel };
// In place; by country: code up, level down, short name up.
void ordenaclubes(const Editor& e, std::vector<int>& lista, ColunaClubes coluna, bool decrescente = false);
std::vector<int> listaselecoes(const Editor& e);  // codes in use, ascending
// A club by its file name (as typed, without ".q12"), -1 when none.
int achaclube(const Editor& e, std::string_view arquivo);

// One player as the forms show and take him. Texts are Windows-1252.
struct JogadorEditor {
    std::string nome;
    int posicao = 0;
    int pais = 29;
    int idade = 25;
    int estrela = 0;
    int lado = 0;
    int caract1 = 0;
    int caract2 = 0;
    int titular = 0;
};

bool alvovalido(const Editor& e, Alvo a);
// Slots that hold a player (club 0..24, national team 0..27), goalkeepers
// first, then by position, then slot order.
std::vector<int> jogadoreslistados(const Editor& e, Alvo a);
int contatitulares(const Editor& e, Alvo a);
JogadorEditor lejogador(const Editor& e, Alvo a, int vaga);
// "Carac." column: the full name when both are equal, else "Fin/Dri".
std::string textocaracteristicas(int c1, int c2);
// Characteristics a position may take: 0..3 for goalkeepers, 4..13 otherwise.
int primeiracaract(int posicao);
int ultimacaract(int posicao);

// The player actions. Every one checks its input, writes the file and only
// then changes the editor's copy: a refused or failed action changes nothing.
Resposta adicionajogador(Editor& e, Alvo a, const JogadorEditor& j);
// An empty name keeps the old one.
Resposta editajogador(Editor& e, Alvo a, int vaga, const JogadorEditor& j);
Resposta removejogador(Editor& e, Alvo a, int vaga);
Resposta marcatitular(Editor& e, Alvo a, int vaga, bool titular);
Resposta envelhece(Editor& e, int clube, int vaga);  // F5: age + 1, up to 42
Resposta poelado(Editor& e, int clube, int vaga, int lado);
// Moves a club player into the first free slot of another club.
Resposta transfere(Editor& e, int origem, int vaga, int destino);
// Copies a club player into his country's national team (he stays at the club).
Resposta convoca(Editor& e, int clube, int vaga);

// The club forms. Texts Windows-1252; the file name is what goes on disk.
struct DadosClube {
    std::string nomecompleto, nome, tecnico, estadio, arquivo, escudo;
    int pais = 29;
    int estado = 0;
    int nivel = kNivelNovoClube;
    int reputacao = 0;
    int32_t corfundo = 0x00FFFFFF;
    int32_t cortexto = 0;
};
DadosClube ledadosclube(const Editor& e, int clube);
// The checks of "Adicionar" in their order; the new club becomes table entry 0.
Resposta adicionaclube(Editor& e, const DadosClube& d);
// Empty texts keep the old ones; nothing changed writes nothing.
Resposta editaclube(Editor& e, int clube, const DadosClube& d);
Resposta excluiclube(Editor& e, int clube);
Resposta poecorcamisa(Editor& e, int clube, int classe);
// Crest base name from the picture chooser (empty clears it).
Resposta poeescudo(Editor& e, int clube, const std::string& escudo);
Resposta salvaclube(Editor& e, int clube);  // F2: rewrites the file as it is
// The user confirmed that the damaged club file may be written over as a
// whole club file. False for an unknown club.
bool aceitadanificado(Editor& e, int clube);

struct DadosSelecao {
    int pais = 0;
    int nivel = kNivelNovaSelecao;
    std::string tecnico, simbolo;  // Windows-1252
    int32_t corfundo = 0x00FFFFFF;
    int32_t cortexto = 0;
};
DadosSelecao ledadosselecao(const Editor& e, int pais);
Resposta adicionaselecao(Editor& e, const DadosSelecao& d);
Resposta editaselecao(Editor& e, int pais, const DadosSelecao& d);
Resposta poesimbolo(Editor& e, int pais, const std::string& simbolo);

// Pictures (full paths; empty when missing). Crest: ".png", ".gif", ".bmp",
// then "nullescudo.gif".
std::string figuraescudo(std::string_view escudo);
std::string figuracamisa(std::string_view escudo, int uniforme);  // 1 or 2
std::string figurasimbolo(std::string_view simbolo);              // national team
// The picture chooser's files: "*.gif", then "*.bmp", then "*.png" of
// teams/escudos (or teams/selecoes), names with their extension.
std::vector<std::string> listafiguras(bool selecoes);

// A typed number: the whole text must be an integer within [minimo, maximo];
// otherwise false with the message naming the field.
bool lenumero(std::string_view texto, int minimo, int maximo, const char* campo, int& valor, std::string* erro);

}  // namespace q12
