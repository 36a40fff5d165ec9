/*
 * Shared helpers for the career data: money and number text, asset paths for crests, shirts and
 * flags (each returned only when the file exists), club ordering by name, country lookups, squad
 * position counts, a player's role from position and traits, and the choice of captain and penalty
 * taker. Flag paths are read once per game folder into a static cache and reread when pastajogo()
 * changes; esquecebandeiras() empties that cache. The other functions read carreira() directly and
 * keep no state of their own.
 */
#include "data/ajudantes.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <utility>

#include "data/elencos.h"
#include "data/arquivos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/texto.h"

namespace q12 {

namespace {
bool existe(const std::string& caminho) {
    // The error_code overload does not throw, so an unreadable path counts as missing.
    std::error_code ec;
    return std::filesystem::is_regular_file(caminho, ec);
}
}  // namespace

// Clamps to the int32 range, then picks the digit slices of the decimal string by magnitude. For
// example, 12345 gives "12 mil" and 1234567 gives "1 milhão 234 mil". Values from -999 to 999,
// values below -99999999, and the clamped extremes outside the listed bands are returned as plain
// digits.
std::string textodinheiro(int64_t valor64) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    const int64_t v = valor64 < lo ? lo : (valor64 > hi ? hi : valor64);
    const std::string s = std::to_string(v);
    // s[i..j], 1-based and inclusive.
    auto p = [&](size_t i, size_t j) { return s.substr(i - 1, j - i + 1); };
    std::string r;
    if (v == 0) r = "0 mil";
    else if (v >= -999 && v <= 999) r = s;
    else if (v >= 1000 && v <= 9999) r = p(1, 1) + " mil";
    else if (v >= 10000 && v <= 99999) r = p(1, 2) + " mil";
    else if (v >= 100000 && v <= 999999) r = p(1, 3) + " mil";
    else if (v >= 1000000 && v <= 1999999) r = p(1, 1) + " milhão " + p(2, 4) + " mil";
    else if (v >= 2000000 && v <= 9999999) r = p(1, 1) + " milhões " + p(2, 4) + " mil";
    else if (v >= 10000000 && v <= 99999999) r = p(1, 2) + " milhões " + p(3, 5) + " mil";
    else if (v >= 100000000 && v <= 999999999) r = p(1, 3) + " milhões " + p(4, 6) + " mil";
    else if (v >= 1000000000 && v <= 1999999999) r = p(1, 1) + " bilhão " + p(2, 4) + " milhões " + p(5, 7) + " mil";
    else if (v >= 2000000000) r = p(1, 1) + " bilhões " + p(2, 4) + " milhões " + p(5, 7) + " mil";
    else if (v >= -9999 && v <= -1000) r = p(1, 2) + " mil";
    else if (v >= -99999 && v <= -10000) r = p(1, 3) + " mil";
    else if (v >= -999999 && v <= -100000) r = p(1, 4) + " mil";
    else if (v >= -1999999 && v <= -1000000) r = p(1, 2) + " milhão " + p(3, 5) + " mil";
    else if (v >= -9999999 && v <= -2000000) r = p(1, 2) + " milhões " + p(3, 5) + " mil";
    else if (v >= -99999999 && v <= -10000000) r = p(1, 3) + " milhões " + p(4, 6) + " mil";
    else r = s;
    // Removes a trailing "000 mil", so 2000000 ends after "milhões" instead of showing zero
    // thousands. "0 mil" does not match, so it is kept.
    constexpr std::string_view fim = "000 mil";
    if (r.size() >= fim.size() && r.compare(r.size() - fim.size(), fim.size(), fim) == 0)
        r.erase(r.size() - fim.size());
    return r;
}

std::string quantidade(long long n, const char* singular, const char* plural) {
    // Portuguese takes the singular for one only; zero is plural.
    return std::to_string(n) + " " + (n == 1 || n == -1 ? singular : plural);
}

std::string formatonumero(int64_t valor) {
    // Negating in unsigned arithmetic also covers INT64_MIN, whose magnitude does not fit in
    // int64_t.
    const uint64_t magnitude = valor < 0 ? 0 - static_cast<uint64_t>(valor) : static_cast<uint64_t>(valor);
    const std::string digitos = std::to_string(magnitude);
    std::string r;
    int n = static_cast<int>(digitos.size());
    // A space goes before every digit that starts a group of three counted from the right. For
    // example, 1234567 becomes "1 234 567".
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) r += ' ';
        r += digitos[static_cast<size_t>(i)];
    }
    return valor < 0 ? "-" + r : r;
}

std::string caminhoescudo(int clube) {
    const Carreira& c = carreira();
    if (clube < 0 || clube >= static_cast<int>(c.clubes.size())) return {};
    const std::string escudo = c.clubes[static_cast<size_t>(clube)].escudo.str();
    // Indices at or past nclubes + nextras are national teams, whose art lives under
    // teams/selecoes.
    const bool selecao = clube >= c.estado.nclubes + c.estado.nextras;
    std::string p = caminhojogo(selecao ? "teams/selecoes/" + escudo + ".png" : "teams/escudos/" + escudo + ".png");
    return existe(p) ? p : std::string{};
}

std::string caminhocamisa(int clube, int uniforme) {
    const Carreira& c = carreira();
    if (clube < 0 || clube >= static_cast<int>(c.clubes.size())) return {};
    const std::string escudo = c.clubes[static_cast<size_t>(clube)].escudo.str();
    const bool selecao = clube >= c.estado.nclubes + c.estado.nextras;
    static const char* pastas[3] = {"teams/camisas/", "teams/camisas2/", "teams/camisas3/"};
    static const char* prefixos[3] = {"c_", "c2_", "c3_"};
    // Any uniforme outside 1..3 falls back to the first kit.
    int u = uniforme >= 1 && uniforme <= 3 ? uniforme - 1 : 0;
    // National teams keep all three kits in one folder and tell them apart by prefix, while clubs
    // use one folder per kit.
    std::string p = selecao ? caminhojogo(std::string("teams/selecoes/") + prefixos[u] + escudo + ".png")
                            : caminhojogo(std::string(pastas[u]) + escudo + ".png");
    return existe(p) ? p : std::string{};
}

namespace {
// Flag paths per country code, for the folder they were read from.
struct Bandeiras {
    // The game folder the paths were read from. It is compared against pastajogo() to detect a
    // change of folder.
    std::string pasta;
    bool lidas = false;
    std::array<std::string, kNumPaises> caminho;
};

Bandeiras& bandeiras() {
    static Bandeiras b;
    return b;
}

void lebandeiras(Bandeiras& b) {
    // Resets every path first, so a country whose file disappeared does not keep a stale entry.
    b = Bandeiras{};
    b.pasta = pastajogo();
    b.lidas = true;
    const std::string sel = caminhojogo("teams/selecoes");
    std::array<bool, kNumPaises> visto{};
    for (const std::string& nome : listaarquivos(sel, ".s11")) {
        arquivoselecao_ a;
        if (leselecao(sel + "/" + nome, a) != Leitura::ok) continue;
        const registroselecao_& r = a.reg;
        // Skipped records are not national teams; the first file of a country wins.
        if (r.marcador != kMarcadorSelecao || r.pais < 0 || r.pais >= kNumPaises || r.escudo.vazio()) continue;
        if (visto[static_cast<size_t>(r.pais)]) continue;
        visto[static_cast<size_t>(r.pais)] = true;
        // A .png is preferred over a .gif of the same crest name. A country with neither keeps an
        // empty path.
        for (const char* ext : {".png", ".gif"}) {
            std::string p = sel + "/" + r.escudo.str() + ext;
            if (existe(p)) {
                b.caminho[static_cast<size_t>(r.pais)] = std::move(p);
                break;
            }
        }
    }
}
}  // namespace

std::string caminhobandeira(int pais) {
    Bandeiras& b = bandeiras();
    // Reads lazily on first use and again whenever the game folder differs from the cached one.
    if (!b.lidas || b.pasta != pastajogo()) lebandeiras(b);
    return pais >= 0 && pais < kNumPaises ? b.caminho[static_cast<size_t>(pais)] : std::string{};
}

void esquecebandeiras() { bandeiras() = Bandeiras{}; }

// Sorts in place by the collation key of each club's name. Out-of-range indices get an empty key
// and so come first. Equal keys fall back to the club index, because the pairs compare their
// second member.
void ordenaclubespornome(std::vector<int>& clubes) {
    const auto& cl = carreira().clubes;
    std::vector<std::pair<std::string, int>> chaves;
    chaves.reserve(clubes.size());
    for (int j : clubes)
        chaves.emplace_back(j >= 0 && j < static_cast<int>(cl.size()) ? chaveordem1252(cl[static_cast<size_t>(j)].nome.view())
                                                                       : std::string{},
                            j);
    std::sort(chaves.begin(), chaves.end());
    for (size_t i = 0; i < clubes.size(); ++i) clubes[i] = chaves[i].second;
}

// Linear search of carreira().paises by country code. Returns the position in that vector, or -1.
int indicepais(int codigo) {
    const auto& ps = carreira().paises;
    for (size_t i = 0; i < ps.size(); ++i)
        if (ps[i].pais == codigo) return static_cast<int>(i);
    return -1;
}

int contaclubespais(int codigo) {
    const Carreira& c = carreira();
    // Counts only ordinary clubs and extras, never national-team pseudo-clubs. The bound is
    // clamped to 0 and to the size of the clubs vector.
    size_t n = std::min(c.clubes.size(), static_cast<size_t>(std::max(0, c.estado.nclubes + c.estado.nextras)));
    int total = 0;
    for (size_t i = 0; i < n; ++i)
        if (c.clubes[i].pais == codigo) ++total;
    return total;
}

// Rebuilds the counters from the squad list. A player whose position is outside 0..kNumPosicoes-1
// adds to njogadores but to no position.
void contaposicoes(int clube) {
    Carreira& c = carreira();
    if (clube < 0 || clube >= static_cast<int>(c.clubes.size())) return;
    clube_& cl = c.clubes[static_cast<size_t>(clube)];
    cl.njogadores = 0;
    for (auto& n : cl.nposicao) n = 0;
    for (const int32_t j : elenco(clube)) {
        const jogador_& p = c.jogadores[static_cast<size_t>(j)];
        ++cl.njogadores;
        if (p.posicao >= 0 && p.posicao < kNumPosicoes) ++cl.nposicao[p.posicao];
    }
}

// Resets the first n clubs, then makes one pass over the active players. This is cheaper than
// calling contaposicoes per club. Players at clubs outside 0..n-1 are ignored.
void contaposicoestodos(int n) {
    Carreira& c = carreira();
    n = std::min(n, static_cast<int>(c.clubes.size()));
    for (int i = 0; i < n; ++i) {
        clube_& cl = c.clubes[static_cast<size_t>(i)];
        cl.njogadores = 0;
        for (auto& x : cl.nposicao) x = 0;
    }
    for (const int32_t j : jogadoresativos()) {
        const jogador_& p = c.jogadores[static_cast<size_t>(j)];
        if (p.clube < 0 || p.clube >= n) continue;
        clube_& cl = c.clubes[static_cast<size_t>(p.clube)];
        ++cl.njogadores;
        if (p.posicao >= 0 && p.posicao < kNumPosicoes) ++cl.nposicao[p.posicao];
    }
}

// Returns 0, 1 or 2 from position and traits. For a kLateral, caract1 is checked before caract2.
// For example, caract1 kArm with caract2 kVel gives 1 from the caract2 test. A kAtacante looks
// only at caract1, so kDes or kMar gives 0. Any other position gives 0.
int derivafuncao(const jogador_& j) {
    const int c1 = j.caract1, c2 = j.caract2;
    auto um = [](int c, std::initializer_list<int> l) {
        for (int x : l)
            if (c == x) return true;
        return false;
    };
    switch (j.posicao) {
        case kLateral:
            if (um(c1, {kCru, kVel})) return 1;
            if (um(c1, {kDes, kMar})) return 0;
            if (um(c2, {kCru, kVel})) return 1;
            if (um(c2, {kDes, kMar})) return 0;
            if (um(c1, {kArm, kDri, kFin, kPas})) return 1;
            return 0;
        case kMeioCampo:
            if (um(c1, {kArm, kDri, kFin, kPas})) return 1;
            if (um(c1, {kDes, kMar})) return 0;
            if (um(c2, {kArm, kDri, kFin, kPas})) return 1;
            if (um(c2, {kDes, kMar})) return 0;
            return 1;
        case kAtacante:
            if (um(c1, {kDes, kMar})) return 0;
            if (um(c1, {kDri, kVel, kCru})) return 2;
            return 1;
        default:
            return 0;
    }
}

// Out-of-range indices give 0 rather than touching the vector.
int derivafuncao(int jogador) {
    const auto& js = carreira().jogadores;
    if (jogador < 0 || jogador >= static_cast<int>(js.size())) return 0;
    return derivafuncao(js[static_cast<size_t>(jogador)]);
}

namespace {
// The choice over the club's players, which `lista` visits in index order.
template <class Lista>
void escolhe(int clube, Lista lista) {
    Carreira& c = carreira();
    if (clube < 0 || clube >= static_cast<int>(c.clubes.size())) return;
    clube_& cl = c.clubes[static_cast<size_t>(clube)];
    int primeiro = -1, primeirotitular = -1;
    int achou[5] = {-1, -1, -1, -1, -1};
    lista([&](size_t j) {
        const jogador_& p = c.jogadores[j];
        const int idx = static_cast<int>(j);
        if (primeiro < 0) primeiro = idx;
        if (p.titular != 1) return;
        if (primeirotitular < 0) primeirotitular = idx;
        if (achou[0] < 0 && p.nome == kGoleiroBatedor) achou[0] = idx;
        if (achou[1] < 0 && p.caract1 == kFin) achou[1] = idx;
        if (achou[2] < 0 && p.caract1 == kArm) achou[2] = idx;
        if (achou[3] < 0 && p.caract1 == kPas) achou[3] = idx;
        if (achou[4] < 0) achou[4] = idx;
    });
    // A club without players must not point at player 0, which is no one.
    cl.capitao = primeirotitular >= 0 ? primeirotitular : primeiro;
    if (primeiro < 0) {
        cl.batedor = -1;
        return;
    }
    // If players exist but none is a starter, achou stays all -1 and batedor keeps its previous
    // value.
    for (int t : achou)
        if (t >= 0) {
            cl.batedor = t;
            break;
        }
}

}  // namespace

// Visits the players in the order elenco(clube) returns them.
void escolhecapitaobatedor(int clube) {
    escolhe(clube, [&](auto visita) {
        for (const int32_t j : elenco(clube)) visita(static_cast<size_t>(j));
    });
}

// Scans player indices from max(de, 1) up to min(ate, size), skipping index 0, and visits only
// those whose clube matches.
void escolhecapitaobatedor(int clube, size_t de, size_t ate) {
    const auto& js = carreira().jogadores;
    escolhe(clube, [&](auto visita) {
        for (size_t j = std::max<size_t>(de, 1); j < std::min(ate, js.size()); ++j)
            if (js[j].clube == clube) visita(j);
    });
}

}  // namespace q12
