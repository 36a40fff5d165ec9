// Shared by the match commands: the default world and club look-up.
#pragma once
#include <string>

namespace q12::cli {

// Loads every offered country of the game folder through the world loader;
// false with a message printed.
bool carregamundopartida();
// Club by short name (case-insensitive) or file name; -1 with a message.
int achaclube(const std::string& nome);
// Plays one league match between two clubs outside any calendar: fresh
// line-ups, no watching; the result is diajogo().jogos[1].
void jogapartidaisolada(int mandante, int visitante);
// Minute of a step as the scoreboard shows it, and its half.
int minutopasso(int passo);
int tempopasso(int passo);

}  // namespace q12::cli
