/*
 * Answers the player-search filters against the career's players. buscajogadores walks the clubs
 * in index order up to the count of playable and extra clubs. It skips clubs of another country
 * and tests each squad member with passa. passanabusca applies the same club range and country
 * checks to a single player. The FiltroBusca setters copy a band's bounds from the screen's lists.
 */
#include "club/busca.h"

#include <algorithm>

#include "data/elencos.h"
#include "data/estado.h"

namespace q12 {

namespace {

template <size_t N>
const faixabusca_& faixa(const std::array<faixabusca_, N>& faixas, size_t k) {
    // An index past the list falls back to its last entry, the "Qualquer" band; for example, k = 9
    // on the five strength bands gives 0..101.
    return faixas[k < N ? k : N - 1];
}

// Case-insensitive prefix match over Windows-1252 bytes. An empty search matches any name.
bool prefixo(std::string_view nome, std::string_view busca) {
    if (busca.size() > nome.size()) return false;
    for (size_t i = 0; i < busca.size(); ++i)
        if (minuscula1252(nome[i]) != minuscula1252(busca[i])) return false;
    return true;
}

// A characteristic left at -1 matches anyone; otherwise it must be one of the player's two.
bool temcaract(const jogador_& j, int c) { return c < 0 || j.caract1 == c || j.caract2 == c; }

bool passa(const jogador_& j, const FiltroBusca& f) {
    if (f.posicao >= 0 && j.posicao != f.posicao) return false;
    if (j.forca < f.forcamin || j.forca > f.forcamax) return false;
    if (j.idade < f.idademin || j.idade > f.idademax) return false;
    const int64_t v = unidades(j.passe);
    // Value bounds are exclusive, unlike the inclusive strength and age bounds: with valormin
    // 1,000, a player worth exactly 1,000 units fails.
    if (v <= f.valormin || v >= f.valormax) return false;
    if (f.nacionalidade >= 0 && j.nacionalidade != f.nacionalidade) return false;
    if (!temcaract(j, f.caract1) || !temcaract(j, f.caract2)) return false;
    if (f.lado >= 0 && j.lado != f.lado) return false;
    if (f.avenda && !j.avenda) return false;
    if (f.estrela && !j.estrela) return false;
    // Only emprestimo equal to 1 passes the loan filter; any other nonzero value fails.
    if (f.emprestimo && j.emprestimo != 1) return false;
    return f.nome.empty() || prefixo(j.nome.view(), f.nome);
}

// Clubs whose players are searched: the playable countries' and the extras,
// never the national teams' pseudo-clubs after them.
int clubesbuscados() {
    const Carreira& c = carreira();
    const int64_t n = static_cast<int64_t>(c.estado.nclubes) + c.estado.nextras;
    // Clamped to the club table's size, so a larger count in the state never indexes past the
    // table, and a negative sum gives 0.
    return static_cast<int>(std::clamp<int64_t>(n, 0, static_cast<int64_t>(c.clubes.size())));
}

}  // namespace

void FiltroBusca::poeforca(size_t k) {
    forcamin = static_cast<int>(faixa(kFaixasForca, k).minimo);
    forcamax = static_cast<int>(faixa(kFaixasForca, k).maximo);
}

void FiltroBusca::poeidade(size_t k) {
    idademin = static_cast<int>(faixa(kFaixasIdade, k).minimo);
    idademax = static_cast<int>(faixa(kFaixasIdade, k).maximo);
}

void FiltroBusca::poevalor(size_t k) {
    valormin = faixa(kFaixasValor, k).minimo;
    valormax = faixa(kFaixasValor, k).maximo;
}

bool passanabusca(int jogador, const FiltroBusca& f) {
    const Carreira& c = carreira();
    // Index 0 is refused, like out-of-range indices.
    if (jogador < 1 || static_cast<size_t>(jogador) >= c.jogadores.size()) return false;
    const jogador_& j = c.jogadores[static_cast<size_t>(jogador)];
    if (j.clube < 0 || j.clube >= clubesbuscados()) return false;
    if (f.pais >= 0 && c.clubes[static_cast<size_t>(j.clube)].pais != f.pais) return false;
    return passa(j, f);
}

std::vector<int32_t> buscajogadores(const FiltroBusca& f) {
    const Carreira& c = carreira();
    std::vector<int32_t> achados;
    const int n = clubesbuscados();
    for (int cl = 0; cl < n; ++cl) {
        if (f.pais >= 0 && c.clubes[static_cast<size_t>(cl)].pais != f.pais) continue;
        for (const int32_t p : elenco(cl))
            if (p >= 1 && passa(c.jogadores[static_cast<size_t>(p)], f)) achados.push_back(p);
    }
    return achados;
}

}  // namespace q12
