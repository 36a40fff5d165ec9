/*
 * Adds to the career the strongest clubs of countries whose leagues are not played, so they can
 * enter the continental competitions. adicionaclubesextras marks the played countries, orders the
 * usable scanned headers by level, highest first, then walks the fixed priority list of countries.
 * Each unplayed country gets up to its quota of clubs. Each new club goes onto clubes and its file
 * onto arquivos in the same step, and is counted in estado.nextras.
 */
#include "career/extras.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "data/arquivos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/registros.h"

namespace q12 {

namespace {
// Countries whose strongest clubs may enter the continental competitions
// although their leagues are not played, in priority order.
constexpr std::array<int, 56> kPaisesExtras = {
    29,  11,  195, 150, 46,  42, 60, 26, 151, 198, 131, 104, 65,  3,   72,  97, 154, 162, 107,
    192, 159, 21,  160, 171, 78, 9,  51, 38,  68,  14,  57,  129, 1,   190, 43, 49,  143, 141,
    62,  193, 85,  15,  52,  31, 88, 179, 76, 142, 180, 27,  152, 54,  157, 59, 148, 44};

// Quota by place in the priority list: place 0 gets 14, places 1 to 10 get 12, and place 11
// onwards gets 10.
int cota(size_t posicao) { return posicao == 0 ? 14 : posicao <= 10 ? 12 : 10; }
}  // namespace

const std::array<int, 56>& paisesextras() { return kPaisesExtras; }

void adicionaclubesextras() {
    Carreira& c = carreira();
    const Varredura& v = varredura();
    // One flag per country number, set only for in-range countries of c.paises; those countries
    // get no extras.
    std::vector<uint8_t> jogado(kNumPaises, 0);
    for (const pais_& p : c.paises)
        if (p.pais >= 0 && p.pais < kNumPaises) jogado[static_cast<size_t>(p.pais)] = 1;

    std::vector<size_t> ordem;
    ordem.reserve(v.cabecalhos.size());
    for (size_t i = 0; i < v.cabecalhos.size(); ++i)
        if (cabecalhoutil(v.cabecalhos[i])) ordem.push_back(i);
    // Highest nivel first, ties by country number; the stable sort keeps scan order among equal
    // headers.
    std::stable_sort(ordem.begin(), ordem.end(), [&](size_t a, size_t b) {
        const cabecalho_& x = v.cabecalhos[a];
        const cabecalho_& y = v.cabecalhos[b];
        if (x.nivel != y.nivel) return x.nivel > y.nivel;
        return x.pais < y.pais;
    });

    for (size_t pos = 0; pos < kPaisesExtras.size(); ++pos) {
        const int pais = kPaisesExtras[pos];
        if (jogado[static_cast<size_t>(pais)]) continue;
        int falta = cota(pos);
        // Takes the country's first headers in that order until its quota runs out; a country with
        // fewer usable headers just gets fewer clubs.
        for (size_t i : ordem) {
            if (falta == 0) break;
            const cabecalho_& h = v.cabecalhos[i];
            if (h.pais != pais) continue;
            clube_ cl = clubevazio();
            cl.nome = h.nome;
            cl.pais = pais;
            c.clubes.push_back(cl);
            c.arquivos.push_back(v.arquivos[i]);
            ++c.estado.nextras;
            --falta;
        }
    }
}

}  // namespace q12
