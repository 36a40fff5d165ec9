#include "data/pendentes.h"

namespace q12 {

// Empty until their features land; see the header for each one's place.
void esvaziarlistascarreira() {}
void classificaeurocopa() {}
void mensagensboasvindas() {}
void zeracontadoresselecoes() {}
void passosprimeirolote(int) {}
void passossegundolote(int) {}
void progressoselecoes(int) {}
void movimentospendentes() {}
void iniciaselecoes(int) {}
void arquivagrupo() {}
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

void novotorneioselecoes(int) {}

}  // namespace q12
