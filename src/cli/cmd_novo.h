// Shared by "novo" and "calendario": the new-career options of the command line.
#pragma once
#include "cli/comandos.h"

namespace q12::cli {

// Applies --paises, --formato, the competition switches, --fantasia and the
// --tecnico choices up to the club choice. Returns false with a message
// printed when a choice is unknown or impossible.
bool preparanovojogo(const Args& a, bool escolhertimes);
// The options preparanovojogo reads, for the commands built on it.
Opcoes opcoesnovojogo(Opcoes mais = {});

}  // namespace q12::cli
