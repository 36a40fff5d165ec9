#include "data/pendentes.h"

namespace q12 {

// Empty until their features land; see the header for each one's place.
void leopcoesjogo() {}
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
void ofertasfimtemporada() {}
void ofertasmeiotemporada() {}
void trocatecnicos() {}
void transferencias(int) {}
void registrotecnico(int) {}
void registrahistorico(int) {}
void arquivagrupo() {}
void avancaetapaselecoes(int) {}
int etapaselecoes() { return 1; }
void avisosuspensao(int, int, int) {}
void avisocontusao(int, int, tdata) {}
void pontostecnico(int, int) {}
void tecnicoparanovato(int) {}
void avisotressemanas(int) {}
void avisoexpirado(int) {}
void avisosatisfeito(int) {}
void avisocontratacaoestrela(int, int) {}
void avisoestrelasdemais(int) {}
void avisovenda(int, int) {}
void avisodevolucaobloqueada(int, int) {}

void liberatecnicosofertas() {}
void janelatransferencias() {}
void novotorneioselecoes(int) {}
void continentaisnovatemporada() {}
void ofertaclubedemitido(int, int) {}

}  // namespace q12
