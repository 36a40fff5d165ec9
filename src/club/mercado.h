// Transfer list hooks used while the world is built. The transfer market
// feature fills them; until then the world simply starts with nobody listed.
#pragma once

namespace q12 {

// Computer clubs of the played countries with 16 or more players list their surplus.
void listaexcedentes();
// Rebuilds the transfer list from every listed player of the first nclubes + nextras clubs.
void montalistatransferencias();

}  // namespace q12
