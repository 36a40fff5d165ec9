#include "data/pendentes.h"

namespace q12 {

// Empty until their features land; see the header for each one's place.
void montaestaduais() {}
void leopcoesjogo() {}
void esvaziarlistascarreira() {}
void sorteiacopas() {}
void classificaeurocopa() {}
void mensagensboasvindas() {}
void listaexcedentes() {}
void montalistatransferencias() {}
void marcaestaduaishumanos() {}
void zeracontadoresselecoes() {}
void devolveemprestimos() {}
void concluiobras(int) {}
void passosprimeirolote(int) {}
void passossegundolote(int) {}
void progressoestadual() {}
void progressointer(int) {}
void progressoselecoes(int) {}
bool escolhemundial() { return true; }
void movimentospendentes() {}
void iniciaselecoes(int) {}
void ofertasfimtemporada() {}
void ofertasmeiotemporada() {}
void trocatecnicos() {}
void transferencias(int) {}
void ajustalimites() {}
void publicopartida(int, int32_t*) {}
void registrotecnico(int) {}
void registrahistorico(int) {}
void financaspartida(int) {}
void decideconfrontos(int, int) {}
void avancamatamata(int) {}
void desenvolvimento() {}
void avancaetapaselecoes(int) {}
int etapaselecoes() { return 1; }
void avisosuspensao(int, int, int) {}
void avisocontusao(int, int, tdata) {}
void registratitulo(int, int, int, int, int) {}
void registracampanha(int, int, int, int) {}
void pontostecnico(int, int) {}
void premiaartilheiro(int, int) {}
void tecnicoparanovato(int) {}
void avisotressemanas(int) {}
void avisoexpirado(int) {}
void avisosatisfeito(int) {}

}  // namespace q12
