#include "competitions/estaduais.h"

namespace q12 {

void marcaestaduaishumanos() {}

}  // namespace q12
