#include "data/pendentes.h"

namespace q12 {

// Empty until their features land; see the header for each one's place.
void esvaziarlistascarreira() {}
void classificaeurocopa() {}
void mensagensboasvindas() {}
void listaexcedentes() {}
void zeracontadoresselecoes() {}
void passosprimeirolote(int) {}
void passossegundolote(int) {}
void progressointer(int) {}
void progressoselecoes(int) {}
bool escolhemundial() { return true; }
void movimentospendentes() {}
void iniciaselecoes(int) {}
void transferencias(int) {}
void ajustalimites() {}
void registrahistorico(int) {}
void arquivagrupo() {}
void desenvolvimento() {}
void avancaetapaselecoes(int) {}
int etapaselecoes() { return 1; }
void avisosuspensao(int, int, int) {}
void avisocontusao(int, int, tdata) {}
void avisotressemanas(int) {}
void avisoexpirado(int) {}
void avisosatisfeito(int) {}
void avisocontratacaoestrela(int, int) {}
void avisoestrelasdemais(int) {}
void avisovenda(int, int) {}
void avisodevolucaobloqueada(int, int) {}

void renovarJogadores() {}
void envelhecerJogadores() {}

void janelatransferencias() {}
void novotorneioselecoes(int) {}
void continentaisnovatemporada() {}

}  // namespace q12
