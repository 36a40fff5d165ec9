/*
 * Sets up a new career in three steps that must run in this order. First, iniciajogo checks the
 * chosen countries, clears the career's clubs, files and countries, writes the state flags and
 * fills every played country through escolheclubes. Then preparaescolhatimes sizes the humans'
 * table and, with state championships on, may turn Brazil's fourth division into a regional list.
 * Last, escolhetime records each human's club, and it refuses a turn number beyond the table that
 * preparaescolhatimes sized. The remaining functions answer the choice screen: which clubs it
 * lists and whether a club can be picked, all read from the shared carreira() and varredura()
 * objects.
 */
#include "career/novojogo.h"

#include <algorithm>
#include <numeric>

#include "competitions/calendario.h"
#include "competitions/estaduais.h"
#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/pendentes.h"
#include "data/texto.h"

namespace q12 {

namespace {

// Slots per division are 20 for formato 2 and 10 for anything else; iniciajogo stores only 2 or 4.
int tamanhodivisao(int formato) { return formato == 2 ? 20 : 10; }

// Puts the usable scanned clubs of one played country into clubes and fills
// its divisions by level, ties broken by a random value.
void escolheclubes(size_t indice, bool fantasia) {
    Carreira& c = carreira();
    Varredura& v = varredura();
    const int codigo = c.paises[indice].pais;
    // cab holds indexes into the scanned headers; the sorting and trimming below work on positions
    // into cab, not on header indexes.
    std::vector<size_t> cab;
    for (size_t i = 0; i < v.cabecalhos.size(); ++i)
        if (cabecalhoutil(v.cabecalhos[i]) && v.cabecalhos[i].pais == codigo) cab.push_back(i);

    std::vector<int> desempate(cab.size());
    // There is one draw per club, made before sorting so the comparator stays consistent; clubs of
    // equal level end up in a random order.
    for (auto& d : desempate) d = random(50);
    std::vector<size_t> ordem(cab.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    // The highest level comes first. Example: levels 5, 7, 5 with draws 9, 1, 3 give the positions
    // 1, 2, 0.
    std::stable_sort(ordem.begin(), ordem.end(), [&](size_t a, size_t b) {
        const int na = v.cabecalhos[cab[a]].nivel, nb = v.cabecalhos[cab[b]].nivel;
        if (na != nb) return na > nb;
        return desempate[a] < desempate[b];
    });
    // The custom championship keeps its strongest 1000 clubs.
    if (fantasia && ordem.size() > static_cast<size_t>(kLimitePersonalizado)) {
        // Only the first 1000 sorted positions survive. cab is compacted in scan order, and novo
        // maps each kept old position to its new one so ordem still points at the same clubs.
        // Example: keeping old positions 4, 0, 2 out of five gives novo 0→0, 2→1, 4→2, and ordem
        // becomes 2, 0, 1.
        std::vector<uint8_t> fica(cab.size(), 0);
        ordem.resize(kLimitePersonalizado);
        for (size_t k : ordem) fica[k] = 1;
        std::vector<size_t> cab2;
        std::vector<size_t> novo(cab.size(), 0);
        for (size_t k = 0; k < cab.size(); ++k)
            if (fica[k]) {
                novo[k] = cab2.size();
                cab2.push_back(cab[k]);
            }
        for (auto& k : ordem) k = novo[k];
        cab.swap(cab2);
    }

    // Clubs of this country are appended in scan order after those of earlier countries, so
    // position k in cab becomes club primeiro + k.
    const int32_t primeiro = static_cast<int32_t>(c.clubes.size());
    for (size_t i : cab) {
        const cabecalho_& h = v.cabecalhos[i];
        clube_ cl = clubevazio();
        cl.nome = h.nome;
        cl.nivel = h.nivel;
        cl.estado = h.estado;
        cl.pais = h.pais;
        cl.escudo.set(h.escudo.view());
        c.clubes.push_back(cl);
        c.arquivos.push_back(v.arquivos[i]);
    }
    // nclubes is the running total over all countries filled so far.
    c.estado.nclubes = static_cast<int32_t>(c.clubes.size());

    pais_& p = c.paises[indice];
    const int tam = tamanhodivisao(c.estado.formato);
    // When there are more clubs than the divisions hold, the lowest-sorted ones get no slot.
    p.ndivisoes = numerodivisoes(static_cast<int>(cab.size()), c.estado.formato, fantasia);
    for (size_t pos = 0; pos < ordem.size(); ++pos) {
        // Example with divisions of 10: sorted position 23 goes to division index 2 (the third
        // division), slot 3, and the club's divisao is set to 3.
        const int d = static_cast<int>(pos) / tam, slot = static_cast<int>(pos) % tam;
        const int32_t clube = primeiro + static_cast<int32_t>(ordem[pos]);
        if (d >= p.ndivisoes) break;  // the rest stay in the world without a division
        p.divisoes[d][slot] = clube;
        // The standings start in the same order as the division list.
        p.classificacao[d][slot] = clube;
        c.clubes[static_cast<size_t>(clube)].divisao = d + 1;
    }
}

// -1 marks an empty slot. All 4x20 slots are cleared because escolheclubes fills only as many
// divisions and slots as the format gives.
void limpapais(pais_& p) {
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 20; ++s) p.divisoes[d][s] = p.classificacao[d][s] = -1;
}

// Returns true only when the club's state index is in range, its group is positive, and that
// state's championship is active with at least that many groups.
bool grupoestadualjogado(const clube_& cl) {
    if (cl.estado < 0 || cl.estado >= kNumEstados || cl.grupoestadual <= 0) return false;
    const estadual_& e = carreira().estaduais[static_cast<size_t>(cl.estado)];
    return e.ativo && cl.grupoestadual <= e.ngrupos;
}

// With 20-club divisions, four Brazilian divisions and enough state clubs
// outside the league, the fourth division is formed from the state
// championships instead: it starts empty and its clubs leave the league.
void verificaquartadivisao() {
    Carreira& c = carreira();
    estado_& e = c.estado;
    if (e.formato != 2 || !e.estadual) return;
    const int ip = indicepais(kBrasil);
    if (ip < 0 || c.paises[static_cast<size_t>(ip)].ndivisoes != 4) return;
    // The count that must reach 32 covers only Brazilian clubs with divisao 0 whose state group is
    // played.
    int fora = 0;
    for (int j = 0; j < e.nclubes; ++j) {
        const clube_& cl = c.clubes[static_cast<size_t>(j)];
        if (cl.pais == kBrasil && cl.divisao == 0 && grupoestadualjogado(cl)) ++fora;
    }
    if (fora < 32) return;
    pais_& p = c.paises[static_cast<size_t>(ip)];
    // The fourth division's slots are emptied and its clubs get divisao 0, so clubesregionais and
    // timeoferecido offer them with the others; ndivisoes stays 4.
    for (int s = 0; s < 20; ++s) {
        const int32_t j = p.divisoes[3][s];
        if (j >= 0 && j < static_cast<int32_t>(c.clubes.size())) c.clubes[static_cast<size_t>(j)].divisao = 0;
        p.divisoes[3][s] = -1;
        p.classificacao[3][s] = -1;
    }
    // seried is what lets timeoferecido accept clubs outside any division.
    e.seried = 1;
}

}  // namespace

// The club count sets the number of divisions, which is then capped by how many full divisions n
// fills. Example: formato 2 with 70 clubs gives 3 (70 ≥ 62, 70/20 = 3); formato 4 with 15 clubs
// gives 2 by count, but 15/10 = 1, so the result is 1.
int numerodivisoes(int n, int formato, bool fantasia) {
    int d;
    if (formato == 2) d = n >= 82 ? 4 : n >= 62 ? 3 : n >= 42 ? 2 : 1;
    else d = n >= 42 ? 4 : n >= 32 ? 3 : 2;
    if (fantasia && formato == 2) d = std::min(d, 2);
    return std::min(d, n / tamanhodivisao(formato));
}

int clubesnopais(int codigo) {
    // Unknown codes count as zero; the count comes from the scan's per-country completos table.
    if (codigo < 0 || codigo >= kNumPaises) return 0;
    return varredura().completos[static_cast<size_t>(codigo)];
}

std::vector<int> paisescomclubes() {
    std::vector<int> r;
    // The loop stops before kPersonalizado, so the custom pseudo-country is never listed.
    for (int p = 0; p < kPersonalizado; ++p)
        if (clubesnopais(p) > 0) r.push_back(p);
    return r;
}

std::string iniciajogo(const OpcoesNovoJogo& o) {
    Carreira& c = carreira();
    estado_& e = c.estado;
    std::vector<int> sel;
    // Duplicates are dropped, and the first-seen order is kept.
    for (int p : o.paises)
        if (std::find(sel.begin(), sel.end(), p) == sel.end()) sel.push_back(p);
    if (sel.empty()) return kMsgSemLiga;

    // All validation comes before the first write, so a refusal leaves the career as it was.
    if (o.fantasia) {
        int total = 0;
        for (int p : sel) {
            if (clubesnopais(p) == 0) return "País sem clubes: " + std::to_string(p);
            total += clubesnopais(p);
        }
        if (total < kMinimoPersonalizado)
            return "Selecione pelo menos " + std::to_string(kMinimoPersonalizado) + " clubes";
    } else {
        // Real mode accepts only countries that paisesoferecidos lists, and that includes the main
        // country.
        const auto ofer = paisesoferecidos();
        auto oferecido = [&](int p) { return std::find(ofer.begin(), ofer.end(), p) != ofer.end(); };
        for (int p : sel)
            if (!oferecido(p)) return "País não disponível: " + std::to_string(p);
        if (!oferecido(o.pais)) return "País principal não disponível: " + std::to_string(o.pais);
        // The main country is always played.
        if (std::find(sel.begin(), sel.end(), o.pais) == sel.end()) sel.push_back(o.pais);
        std::sort(sel.begin(), sel.end());  // grid order
    }

    c.clubes.clear();
    c.arquivos.clear();
    c.paises.clear();
    e.nclubes = 0;
    e.nextras = 0;
    e.seried = 0;
    // Any format other than 2 becomes 4.
    e.formato = o.formato == 2 ? 2 : 4;
    e.nhumanos = std::clamp(o.nhumanos, 1, kMaxHumanos);
    c.fantasia = o.fantasia;

    if (o.fantasia) {
        Varredura& v = varredura();
        // Every scanned header of a selected country is relabelled kPersonalizado, so
        // escolheclubes for the single custom country collects all of them.
        for (auto& h : v.cabecalhos)
            if (std::find(sel.begin(), sel.end(), static_cast<int>(h.pais)) != sel.end())
                h.pais = static_cast<uint8_t>(kPersonalizado);
        e.pais = kPersonalizado;
        e.copa = o.copa && competicaodisponivel(kCopa);
        // The custom championship plays no state, continental or international tournaments; only
        // the cup may stay.
        e.estadual = e.inter1 = e.inter2 = 0;
        e.copamundo = e.eurocopa = e.copaamerica = 0;
        e.nomecopa.set("Copa Internacional");
        pais_ p = paisvazio();
        limpapais(p);
        p.pais = kPersonalizado;
        p.humano = 1;
        c.paises.push_back(p);
    } else {
        e.pais = o.pais;
        // A competition not built yet is left out, whatever was asked.
        e.copa = o.copa && competicaodisponivel(kCopa);
        // State championships require Brazil as the main country.
        e.estadual = o.estadual && o.pais == kBrasil && competicaodisponivel(kEstadual);
        e.inter1 = o.inter1 && competicaodisponivel(kInter1);
        // The second international tournament requires the first.
        e.inter2 = e.inter1 && o.inter2 && competicaodisponivel(kInter2);
        e.copamundo = o.copamundo && competicaodisponivel(kCopaMundo);
        e.eurocopa = o.eurocopa && competicaodisponivel(kEurocopa);
        e.copaamerica = o.copaamerica && competicaodisponivel(kCopaAmerica);
        // Brazil's cup has a fixed name; any other cup is named after the main country, with the
        // text passed through utf8_para_cp1252.
        e.nomecopa.set(o.pais == kBrasil ? std::string("Copa do Brasil")
                                         : utf8_para_cp1252("Copa " + std::string(nomepais(o.pais))));
        for (int p : sel) {
            pais_ x = paisvazio();
            limpapais(x);
            x.pais = p;
            c.paises.push_back(x);
        }
    }
    // Countries are filled in c.paises order, so each country's clubs take one consecutive block
    // of indexes.
    for (size_t i = 0; i < c.paises.size(); ++i) escolheclubes(i, o.fantasia);
    return "";
}

void preparaescolhatimes() {
    Carreira& c = carreira();
    estado_& e = c.estado;
    // Every human slot starts with no club, and nationality -1 marks a choice not yet made.
    for (auto& h : e.clubeshumanos) h = -1;
    c.humanosnovos.assign(static_cast<size_t>(std::clamp(e.nhumanos, 1, kMaxHumanos)), humanonovo_{});
    for (auto& h : c.humanosnovos) h.nacionalidade = -1;
    if (e.estadual) {
        // verificaquartadivisao counts clubs by their state groups, so it runs after
        // montaestaduais has built them.
        montaestaduais();
        verificaquartadivisao();
    }
}

bool timehumano(int clube) {
    const auto& cl = carreira().clubes;
    return clube >= 0 && clube < static_cast<int>(cl.size()) && cl[static_cast<size_t>(clube)].humano;
}

bool timeoferecido(int clube) {
    const Carreira& c = carreira();
    // Indexes at or beyond nclubes are never offered.
    if (clube < 0 || clube >= c.estado.nclubes) return false;
    if (c.clubes[static_cast<size_t>(clube)].divisao > 0) return true;
    // Outside a division, a club is offered only in fourth-division mode and only if it is in the
    // regional list, which is rebuilt on each call.
    if (!c.estado.seried) return false;
    const auto r = clubesregionais();
    return std::find(r.begin(), r.end(), clube) != r.end();
}

std::string escolhetime(int n, int clube, const std::string& nome, int nacionalidade) {
    Carreira& c = carreira();
    estado_& e = c.estado;
    // The checks run in this order and the first failure is returned; nothing changes until all of
    // them pass.
    if (n < 0 || n >= e.nhumanos || n >= static_cast<int>(c.humanosnovos.size())) return "Treinador inválido";
    if (clube < 0 || clube >= e.nclubes) return "Time inválido";
    if (nome.empty()) return "Digite o seu nome";
    if (timehumano(clube)) return kMsgTimeHumano;
    if (!timeoferecido(clube)) return "Este time não está em nenhuma divisão";
    clube_& cl = c.clubes[static_cast<size_t>(clube)];
    // Taking the club marks it human, so timehumano refuses it to the humans that follow.
    cl.humano = 1;
    e.clubeshumanos[n] = clube;
    e.clubeatual = clube;
    // In real mode the club's country is marked as having a human; the custom championship's
    // single country was already marked in iniciajogo.
    if (!c.fantasia) {
        const int ip = indicepais(cl.pais);
        if (ip >= 0) c.paises[static_cast<size_t>(ip)].humano = 1;
    }
    humanonovo_& h = c.humanosnovos[static_cast<size_t>(n)];
    // The name is cut to 25 bytes, and a nationality out of range falls back to kBrasil.
    h.nome = nome.substr(0, 25);
    h.nacionalidade = nacionalidade >= 0 && nacionalidade < kNumPaises ? nacionalidade : kBrasil;
    h.clube = clube;
    return "";
}

std::vector<int> clubesregionais() {
    std::vector<int> r;
    const Carreira& c = carreira();
    for (int j = 0; j < c.estado.nclubes; ++j) {
        const clube_& cl = c.clubes[static_cast<size_t>(j)];
        // Division 4 clubs count too. After verificaquartadivisao that division is empty, so the
        // list holds the clubs it released plus the other state-group clubs without a division.
        if (cl.pais == kBrasil && (cl.divisao == 0 || cl.divisao == 4) && grupoestadualjogado(cl)) r.push_back(j);
    }
    ordenaclubespornome(r);
    return r;
}

std::vector<int> clubesdadivisao(int indicepais, int divisao) {
    const Carreira& c = carreira();
    // Division 0 ignores indicepais and returns the regional list; a bad index or division gives
    // an empty list, and empty slots are skipped.
    if (divisao == 0) return clubesregionais();
    std::vector<int> r;
    if (indicepais < 0 || indicepais >= static_cast<int>(c.paises.size()) || divisao < 1 || divisao > 4) return r;
    const pais_& p = c.paises[static_cast<size_t>(indicepais)];
    for (int s = 0; s < 20; ++s)
        if (p.divisoes[divisao - 1][s] >= 0) r.push_back(p.divisoes[divisao - 1][s]);
    ordenaclubespornome(r);
    return r;
}

}  // namespace q12
