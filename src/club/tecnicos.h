// Managers' careers: confidence after results, sackings and replacements,
// hires, job offers to the human managers, resignation and the managers'
// season records. Screens are reached only through decisoes().
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/historico.h"

namespace q12 {

// --- Confidence ----------------------------------------------------------------

// A club's table position for a competition type; types outside 0..9 read 0.
int posicaotabela(int clube, int tipo);
// Board and supporters' confidence of both clubs after one result.
void confiancaPartida(int tipo, int mandante, int visitante, int golsmandante, int golsvisitante);
// Every played fixture of type `tipo` on `data` (league, state and the two
// continental competitions; other types change nothing).
void confiancadia(int tipo, tdata data);

// --- Hire, replacement, sacking -------------------------------------------------

// The manager takes the club. A manager still at another club leaves it
// first, and a club's previous manager becomes idle.
void contratarTecnico(int clube, int tecnico);
// Computer club: the incoming manager and the club he was taken from (-1).
struct Substituto {
    int entra = -1;
    int clubeanterior = -1;
};
Substituto buscarSubstituto(int clube);
// A manager for a human's club; never -1 for a valid club (a new manager is
// created when every search fails). `deoutroclube` allows taking the manager
// of a computer club outside the league.
int substitutoHumano(int clube, bool deoutroclube = true);
// The sackings after a league or state day (the day type has already moved on).
void demissoes();
// Text of a change's reason (0..4).
const char* motivotroca(int motivo);

// "Demitido!" for the human managing `clube`: the message, the successor,
// the dismissal and the hire. Returns the successor.
int demitehumano(int clube, bool renuncia);
std::string textodemissao(int clube, bool renuncia);  // UTF-8
inline constexpr const char* kPerguntaDemitir = "Deseja mesmo se demitir do time atual?";
// "Se demitir" for the human in `slot`: asks, then dismisses. True when he left.
bool sedemitir(int slot);

// --- Job offers --------------------------------------------------------------

using Ofertas = std::array<int, 4>;  // club indexes, -1 empty
void ofertasFimTemporada(int clube, Ofertas& o);
void ofertasMeioTemporada(int clube, Ofertas& o);
void ofertasDesempregado(int pais, int tecnico, Ofertas& o);
// The offers screen for a human manager: true when he took a club.
bool mostraofertas(int tecnico, const Ofertas& o);
// The computer's choice among offers (index 0..3), -1 to reject them all:
// an unemployed manager takes the best club, an employed one stays.
int escolhaautomatica(int tecnico, const Ofertas& o);
// "Assumir time": human manager takes club `oferta`.
void assumirtime(int tecnico, int oferta);
// Offers to every unemployed human (chance 2 in 3 each).
void ofertasdesempregados();

// --- Records -------------------------------------------------------------------

// codes: "j", "v", "d", "pr", "tit"
void registroTecnico(int tecnico, int clube, int valor, const char* codigo);
// novoTecnico: a retiring player of `clube` turns manager. An idle computer
// manager is appended (name in Windows-1252, cut to 25 characters; a name is
// made up when empty) with the club as his last and its division and
// country. Returns his index, or -1 for an unknown club.
int novoTecnico(int clube, std::string_view nome1252);

// Sackings and hires of the running program, for headless reports; not saved.
struct eventotecnico_ {
    int temporada;
    int clube;
    int sai;
    int entra;
    int motivo;  // 0..4 computer changes, 5 human sacked, 6 resignation, 7 human hired
};
std::vector<eventotecnico_>& eventostecnicos();

// --- Steps called by the match day, the day cycle and the season end ---------
void registrotecnico(int jogo);              // both managers' records after a final whistle
void pontostecnico(int tecnico, int pontos); // a title: "tit" and its points
// A club without a manager gets one; with `sai` (the human dismissed because
// the club left the league) the change is recorded. Returns the new manager.
int tecnicoparanovato(int clube, int sai = -1);
void ofertasfimtemporada();                  // employed humans, after the last day
void ofertasmeiotemporada();                 // employed humans mid-season, then the unemployed
void trocatecnicos();                        // the computer managers' sackings
void liberatecnicosofertas();                // season end: every manager available for offers
void ofertaclubedemitido(int tecnico, int clube);  // the offers screen with that club alone

// The has-human flag of every state (a human took or left a club): a human club in one of its played groups.
void marcaestaduaishumanos();

}  // namespace q12
