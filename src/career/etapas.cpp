#include "career/etapas.h"

namespace q12 {

// Not built yet: each of these is filled in by its own feature.
void montaestaduais() {}
void leopcoesjogo() {}
void esvaziarlistascarreira() {}
void sorteiacopas() {}
void classificaeurocopa() {}
void sorteiaarbitros() {}
void mensagensboasvindas() {}

}  // namespace q12
