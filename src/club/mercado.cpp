#include "club/mercado.h"

namespace q12 {

void listaexcedentes() {}
void montalistatransferencias() {}

}  // namespace q12
