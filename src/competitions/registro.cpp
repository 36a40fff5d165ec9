/*
 * Builds and queries the career's competition registry. montaregistro clears
 * carreira().competicoes and refills it from the played countries, the active state championships
 * and the option flags. achacompeticao turns a competition's type and its country, division, state
 * or group into an entry index. competicaodojogo finds those keys for a fixture, and
 * nomecompeticao turns an index back into a display name, using paiscomartigo for cup names.
 * Indices follow the order of appending, so they hold only while the registry is rebuilt from the
 * same countries, states and options.
 */
#include "competitions/registro.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/enums.h"
#include "data/estado.h"

namespace q12 {

namespace {
competicao_ entrada(int tipo, int local, int subtipo) { return competicao_{tipo, local, subtipo}; }

// Countries named without an article in "Copa de ...", and plural names.
constexpr std::array<int, 29> kSemArtigo = {4,   5,   6,   7,   13,  20,  35,  44,  45,  53,
                                            56,  69,  77,  86,  87,  103, 106, 121, 123, 128,
                                            133, 135, 144, 154, 163, 164, 173, 184, 188};
// Codes here take "dos". They are checked after kSemArtigo, so a code in both lists gets "de".
constexpr std::array<int, 2> kPluralMasc = {59, 68};
constexpr std::array<int, 8> kPluralFem = {8, 17, 24, 90, 91, 93, 94, 126};
}  // namespace

// Any confederation other than 1 maps to 0, so every non-South-American country shares the code-0
// entries of the continental competitions.
int continenteregistro(int pais) { return confederacao(pais) == 1 ? 1 : 0; }

std::string paiscomartigo(int codigo) {
    std::string nome(nomepais(codigo));
    // kPersonalizado returns before any list is checked, although nomepais has already been called
    // for it.
    if (codigo == kPersonalizado) return "Internacional";
    if (std::find(kSemArtigo.begin(), kSemArtigo.end(), codigo) != kSemArtigo.end()) return "de " + nome;
    if (std::find(kPluralMasc.begin(), kPluralMasc.end(), codigo) != kPluralMasc.end())
        return "dos " + nome;
    if (std::find(kPluralFem.begin(), kPluralFem.end(), codigo) != kPluralFem.end()) return "das " + nome;
    // Feminine names end in "a" (or "ia" with an accent before it).
    if (!nome.empty() && nome.back() == 'a') return "da " + nome;
    // Everything else falls through to "do", including an empty name.
    return "do " + nome;
}

// Appends in a fixed order: the dummy, then the leagues by country, cups, state groups,
// continental pairs, the Mundial, the Recopa and the national-team tournaments. An index depends
// on everything appended before it.
void montaregistro() {
    Carreira& c = carreira();
    const estado_& e = c.estado;
    auto& r = c.competicoes;
    r.clear();
    r.push_back(entrada(0, -1, -1));
    for (const pais_& p : c.paises) {
        int nd = p.ndivisoes;
        // Brazil with the seried option always gets four league entries, whatever ndivisoes says.
        if (p.pais == kBrasil && e.seried) nd = 4;
        // Divisions are capped at 4. A country with 6 divisions gets entries for divisions 1 to 4
        // only.
        for (int d = 1; d <= nd && d <= 4; ++d) r.push_back(entrada(kLiga, p.pais, d));
    }
    if (e.copa)
        for (const pais_& p : c.paises) r.push_back(entrada(kCopa, p.pais, -1));
    if (e.estadual)
        for (int s = 0; s < kNumEstados; ++s) {
            const estadual_& est = c.estaduais[static_cast<size_t>(s)];
            if (!est.ativo) continue;
            // Groups start at 1 and are capped at 4. An inactive state gets no entry.
            for (int g = 1; g <= est.ngrupos && g <= 4; ++g) r.push_back(entrada(kEstadual, s, g));
        }
    if (e.inter1) {
        // Subtype 0 is Europe and 1 is South America, matching continenteregistro.
        r.push_back(entrada(kInter1, -1, 0));
        r.push_back(entrada(kInter1, -1, 1));
        r.push_back(entrada(kMundial, -1, -1));
    }
    if (e.inter2) {
        r.push_back(entrada(kInter2, -1, 0));
        r.push_back(entrada(kInter2, -1, 1));
    }
    // The Recopa pair exists only when both continental tournaments are on.
    if (e.inter1 && e.inter2) {
        r.push_back(entrada(kRecopa, -1, 0));
        r.push_back(entrada(kRecopa, -1, 1));
    }
    if (e.copamundo) r.push_back(entrada(kCopaMundo, -1, -1));
    if (e.copaamerica) r.push_back(entrada(kCopaAmerica, -1, -1));
    if (e.eurocopa) r.push_back(entrada(kEurocopa, -1, -1));
}

int achacompeticao(int tipo, int pais, int divisao, int estado, int grupo) {
    const auto& r = carreira().competicoes;
    // Fields a type does not use stay -1, the same values montaregistro gave them, so an exact
    // triple match works.
    competicao_ alvo{tipo, -1, -1};
    switch (tipo) {
        case kInter1: case kInter2: case kRecopa: alvo.subtipo = continenteregistro(pais); break;
        case kMundial: case kCopaMundo: case kCopaAmerica: case kEurocopa: break;
        case kCopa: alvo.local = pais; break;
        case kLiga: alvo.local = pais; alvo.subtipo = divisao; break;
        case kEstadual: alvo.local = estado; alvo.subtipo = grupo; break;
        // An unknown type returns 0, which means not found, the same as a missed search.
        default: return 0;
    }
    // The search starts at 1 so the dummy is never matched. A league lookup with division 0 finds
    // nothing, because leagues start at division 1.
    for (size_t i = 1; i < r.size(); ++i)
        if (r[i].tipo == alvo.tipo && r[i].local == alvo.local && r[i].subtipo == alvo.subtipo)
            return static_cast<int>(i);
    return 0;
}

int competicaodojogo(const jogo_& j, int clube) {
    // Friendlies always return 0, the dummy's index.
    if (j.tipo == kLivre) return 0;
    const Carreira& c = carreira();
    auto valido = [&](int k) { return k >= 0 && k < static_cast<int>(c.clubes.size()); };
    // An invalid club falls back to the home side, then to the away side.
    if (!valido(clube)) clube = valido(j.mandante) ? j.mandante : j.visitante;
    if (!valido(clube)) return -1;
    const clube_& k = c.clubes[static_cast<size_t>(clube)];
    int pais = k.pais;
    // For a league or cup fixture, j.competicao indexes c.paises and overrides the club's own
    // country.
    if ((j.tipo == kLiga || j.tipo == kCopa) && j.competicao >= 0 && j.competicao < static_cast<int>(c.paises.size()))
        pais = c.paises[static_cast<size_t>(j.competicao)].pais;
    // Division and state group are always taken from the chosen club. The state is passed only for
    // state championships.
    const int i = achacompeticao(j.tipo, pais, k.divisao, j.tipo == kEstadual ? j.competicao : -1, k.grupoestadual);
    // A failed lookup becomes -1, so 0 is left for friendlies alone.
    return i > 0 ? i : -1;
}

std::string nomecompeticao(int indice) {
    const auto& r = carreira().competicoes;
    if (indice == 0) return "Amistoso";
    if (indice < 0 || indice >= static_cast<int>(r.size())) return "";
    const competicao_& x = r[static_cast<size_t>(indice)];
    // sul only matters for the continental types. For leagues, subtipo is the division.
    const bool sul = x.subtipo == 1;
    switch (x.tipo) {
        case kLiga: {
            static constexpr std::array<std::string_view, 6> kSufixo = {"", "", " - 2ª divisão", " - 3ª divisão",
                                                                        " - 4ª divisão", " - Regional"};
            // The subtype is clamped to 0..5. Subtype 3 adds " - 3ª divisão", 1 adds nothing, and
            // 5 or more adds " - Regional".
            const int d = std::clamp(x.subtipo, 0, 5);
            return "Camp. " + nomeliga(x.local) + std::string(kSufixo[static_cast<size_t>(d)]);
        }
        case kCopa: return "Copa " + paiscomartigo(x.local);
        // The group is ignored, so every group of one state shows the same name.
        case kEstadual: return "Camp. " + std::string(campeonatoestado(x.local));
        case kInter1: return sul ? "Libertadores" : "Liga dos Campeões";
        case kMundial: return "Mundial de Clubes";
        case kInter2: return sul ? "Sul-Americana" : "Liga Europa da UEFA";
        case kCopaMundo: return "Copa do Mundo";
        case kCopaAmerica: return "Copa América";
        case kEurocopa: return "Eurocopa";
        case kRecopa: return sul ? "Recopa Sul-Americana" : "Recopa Europeia";
        default: return "";
    }
}

}  // namespace q12
