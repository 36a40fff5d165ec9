#include "data/pendentes.h"

namespace q12 {

// Empty until their features land; see the header for each one's place.
void esvaziarlistascarreira() {}
void classificaeurocopa() {}
void zeracontadoresselecoes() {}
void passossegundolote(int) {}
void progressoselecoes(int) {}
void movimentospendentes() {}
void iniciaselecoes(int) {}
void arquivagrupo() {}
void avancaetapaselecoes(int) {}
int etapaselecoes() { return 1; }

void novotorneioselecoes(int) {}

}  // namespace q12
