// Steps of features not built yet, all in one list. Each is called at its
// place in the fixed order of its caller and does nothing until its feature
// lands; then its body moves to that feature's folder and the callers
// include that header instead. They sit at the bottom layer because callers
// on every layer reach them (the match runner, the league end, the day
// cycle, world creation).
#pragma once
#include <cstdint>

#include "data/registros.h"

namespace q12 {

// --- World creation and the club choice --------------------------------------
void montaestaduais();            // state groups drawn before the club choice
void leopcoesjogo();              // options from quadrela.ini into the career
void esvaziarlistascarreira();    // friendlies and the 600-byte career list
void sorteiacopas();              // first cup round of every country
void classificaeurocopa();        // Eurocopa qualification
void mensagensboasvindas();       // one welcome message per human club
void listaexcedentes();           // computer clubs list their surplus players
void montalistatransferencias();  // the transfer list from every listed player
void marcaestaduaishumanos();     // state championships with a human club
void zeracontadoresselecoes();    // national-team tournament counters

// --- The day cycle -----------------------------------------------------------
void devolveemprestimos();             // loans ending by today
void concluiobras(int clube);          // stadium works
void passosprimeirolote(int clube);    // sales, moods, morale, call-up notice
void passossegundolote(int clube);     // offers, loan requests, deaths, call-ups
void progressoestadual();              // state championships' stage after their day
void progressointer(int tipo);         // continental competitions' stage (4, 6)
void progressoselecoes(int tipo);      // national-team tournaments' stage (8, 9)
bool escolhemundial();                 // the club world cup's clubs; false fails
void movimentospendentes();            // moves to and from national teams
void iniciaselecoes(int tipo);         // national-team tournament start
void ofertasfimtemporada();            // job offers at season end
void ofertasmeiotemporada();           // mid-season offers to humans
void trocatecnicos();                  // computer managers' changes
void transferencias(int quantas);      // computer-to-computer transfers

// --- Line-ups and the match day ----------------------------------------------
void ajustalimites();                                  // after the day's line-ups
void publicopartida(int partida, int32_t setores[4]);  // attendance per sector
void registrotecnico(int jogo);        // managers' records, heavy-defeat messages
void registrahistorico(int jogo);      // results history (types below 7 and 10)
void financaspartida(int jogo);        // gate split, wages and loan charges
void decideconfrontos(int tipo, int grupo);  // two-leg ties and shoot-outs
void avancamatamata(int tipo);         // knock-out advance after its day
void desenvolvimento();                // weekly development after league and state days
void avancaetapaselecoes(int tipo);    // national-team tournament stage after its day
int etapaselecoes();                   // stage of the current tournament: 1, the groups
void avisosuspensao(int jogador, int clube, int jogos);  // inbox: suspension over one game
void avisocontusao(int jogador, int clube, tdata ate);   // inbox: injury over one week

// --- League end and promotion ------------------------------------------------
void registratitulo(int tipo, int clube, int pais, int colocacao, int divisao);
void registracampanha(int clube, int etapa, int tipo, int complemento);
void pontostecnico(int tecnico, int pontos);   // a manager's season record
void premiaartilheiro(int indicepais, int divisao);
void tecnicoparanovato(int clube);             // a newcomer without a manager gets one

// --- Contracts: inbox notices ------------------------------------------------
void avisotressemanas(int jogador);
void avisoexpirado(int jogador);
void avisosatisfeito(int jogador);

}  // namespace q12
