// Name parts for the default world, grouped by language family, so every
// country's clubs, players and managers sound like they belong there.
// All texts are UTF-8 here; the generator converts them for the files.
#pragma once
#include <span>
#include <string_view>

namespace q12::nomes {

enum Idioma : int {
    kPt, kBr, kEs, kEn, kIt, kDe, kFr, kNl, kRu, kYu, kPl, kSc, kTr, kAr, kJa, kKo, kZh, kAf, kGr, kRo,
    kHu, kKa, kGenerico, kNumIdiomas
};

// "{c}" is the town; the short name is what the game shows everywhere.
struct Padrao {
    const char* completo;
    const char* curto;
};

using Lista = std::span<const char* const>;

struct Partes {
    Lista nomes;       // first names
    Lista sobrenomes;  // family names
    Lista cidadeA;     // town, one word: cidadeA + cidadeB
    Lista cidadeB;
    Lista cidadeC;     // town, two words: cidadeC + " " + cidadeD (may be empty)
    Lista cidadeD;
    std::span<const Padrao> clubes;
    Lista estadios;  // "{c}" town, "{p}" a person's full name, "{s}" a family name
};

const Partes& partes(Idioma i);
Idioma idiomapais(int pais);

// Brazilian one-word player names, used for a share of Brazil's players.
Lista apelidosbr();

// Names of real clubs, towns that would make one, and famous footballers and
// managers; a generated name equal to one of these is drawn again. Compared
// without case or accents.
bool nomeproibido(std::string_view utf8);

}  // namespace q12::nomes
