// Steps of world creation and of the club choice that belong to features of
// their own (cup draws, state championships, national-team qualification,
// referees, inbox, options file). Each keeps its place in the fixed order;
// a feature fills its step in when it lands.
#pragma once

namespace q12 {

void montaestaduais();          // state groups drawn before the club choice
void leopcoesjogo();            // options from quadrela.ini into the career
void esvaziarlistascarreira();  // friendlies and the 600-byte career list
void sorteiacopas();            // first cup round of every country
void classificaeurocopa();      // Eurocopa qualification
void sorteiaarbitros();         // referee pool
void mensagensboasvindas();     // one welcome message per human club

}  // namespace q12
