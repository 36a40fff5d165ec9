#include "match/estatisticas.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <unordered_map>

#include "data/aleatorio.h"
#include "data/caixa.h"
#include "data/enums.h"
#include "match/motor.h"
#include "match/partida.h"

namespace q12 {

namespace {

// The lists are searched as the rules say (first entry with the key), but a
// season has tens of thousands of appearances, so each list keeps a side
// index from key to position. Keys are unique in the lists, so the index
// finds the same entry; it is rebuilt whenever the list moved behind it
// (season end, load, a test that edits the list).
struct Indice {
    std::unordered_map<uint64_t, int32_t> mapa;
    const void* dados = nullptr;
    size_t tamanho = 0;
    uint64_t ultima = 0;  // key of the last entry: a list replaced in the same memory shows
    // The season list keeps every season: its index holds only the season
    // asked about, so that a season's cost does not grow with the career.
    int32_t temporada = INT32_MIN;
};

uint64_t chave(int32_t a, int32_t b, int32_t c = 0) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) ^
           (static_cast<uint64_t>(static_cast<uint32_t>(b)) << 12) ^ static_cast<uint32_t>(c) * 0x9E3779B1ull;
}

int32_t temporadade(const contagem_&) { return INT32_MIN; }
int32_t temporadade(const estatistica_& e) { return e.temporada; }

// `temporada`: INT32_MIN for the lists of one season, else the season asked.
template <class T, class K>
int32_t acha(std::vector<T>& lista, Indice& ind, uint64_t k, K igual, int32_t temporada = INT32_MIN) {
    if (ind.dados != lista.data() || ind.tamanho != lista.size() || ind.temporada != temporada ||
        (!lista.empty() && chave(lista.back()) != ind.ultima)) {
        ind.mapa.clear();
        ind.temporada = temporada;
        size_t n = 0;
        for (const T& x : lista) n += temporadade(x) == temporada;
        ind.mapa.reserve(n * 2 + 1024);
        for (size_t i = lista.size(); i-- > 0;) {
            // Walking backwards leaves the first entry of a key in the map.
            if (temporadade(lista[i]) == temporada) ind.mapa[chave(lista[i])] = static_cast<int32_t>(i);
        }
        ind.dados = lista.data();
        ind.tamanho = lista.size();
        ind.ultima = lista.empty() ? 0 : chave(lista.back());
    }
    auto it = ind.mapa.find(k);
    // The index holds the first entry of every key in the list, so a miss is
    // final: scanning the whole list for each new entry made a season's
    // appearances quadratic.
    if (it == ind.mapa.end()) return -1;
    if (it->second < static_cast<int32_t>(lista.size()) && igual(lista[static_cast<size_t>(it->second)]))
        return it->second;
    // Two records sharing a key: the plain search decides.
    for (size_t i = 0; i < lista.size(); ++i)
        if (igual(lista[i])) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace

uint64_t chave(const contagem_& c) { return chave(c.jogador, c.competicao); }
uint64_t chave(const estatistica_& e) { return chave(e.jogador, e.temporada, e.clube); }

namespace {

Indice indartilharia, indpresencas, indestatisticas;

template <class T>
void acrescenta(std::vector<T>& lista, Indice& ind, const T& r, uint64_t k) {
    const void* antes = lista.data();
    lista.push_back(r);
    if (antes == lista.data() && ind.dados == antes && ind.tamanho + 1 == lista.size()) {
        if (temporadade(r) == ind.temporada) ind.mapa.emplace(k, static_cast<int32_t>(lista.size() - 1));
        ind.tamanho = lista.size();
        ind.ultima = k;
    } else {
        ind.dados = nullptr;  // the next search rebuilds the index
    }
}

contagem_& contagem(std::vector<contagem_>& lista, Indice& ind, int jogador, int competicao, int clube) {
    const uint64_t k = chave(jogador, competicao);
    int32_t i = acha(lista, ind, k, [&](const contagem_& c) { return c.jogador == jogador && c.competicao == competicao; });
    if (i < 0) {
        acrescenta(lista, ind, contagem_{jogador, 0, competicao, clube}, k);
        i = static_cast<int32_t>(lista.size()) - 1;
    }
    return lista[static_cast<size_t>(i)];
}

estatistica_& linha(int jogador, int temporada, int clube) {
    auto& lista = carreira().estatisticas;
    const uint64_t k = chave(jogador, temporada, clube);
    int32_t i = acha(
        lista, indestatisticas, k,
        [&](const estatistica_& e) { return e.jogador == jogador && e.temporada == temporada && e.clube == clube; },
        temporada);
    if (i < 0) {
        estatistica_ e{};
        e.jogador = jogador;
        e.temporada = temporada;
        e.clube = clube;
        acrescenta(lista, indestatisticas, e, k);
        i = static_cast<int32_t>(lista.size()) - 1;
    }
    return lista[static_cast<size_t>(i)];
}

bool humano(int clube) {
    const auto& cls = carreira().clubes;
    return clube >= 0 && static_cast<size_t>(clube) < cls.size() && cls[static_cast<size_t>(clube)].humano;
}

int semanascontusao(const jogador_& j) {
    int w = j.energia < 50 ? 1 : 0;
    const int a = j.idade;
    if (a <= 25) w += 1;
    else if (a <= 30) w += 1 + random(3);
    else if (a <= 35) w += 2 + random(3);
    else if (a <= 40) w += 3 + random(4);
    else if (a <= 50) w += 4 + random(4);
    else if (a <= 60) w += 5 + random(4);
    else if (a <= 1200) w += 6 + random(4);
    return w;
}

int perdaforca(int idade) {
    if (idade >= 16 && idade <= 20) return 2;
    if (idade >= 21 && idade <= 25) return 3;
    if (idade >= 26 && idade <= 30) return 4;
    if (idade >= 31 && idade <= 35) return 5;
    if (idade >= 36 && idade <= 40) return 7;
    if (idade >= 61 && idade <= 1200) return 10;
    return 0;
}

}  // namespace

int jogossuspensao(int r) {
    if (r == 0) return 10;
    if (r <= 2) return 5;
    if (r <= 5) return 3;
    if (r <= 15) return 2;
    return 1;
}

void registra_estatistica(int jogador, int clube, int competicao, const char* tipo) {
    Carreira& c = carreira();
    if (jogador <= 0 || static_cast<size_t>(jogador) >= c.jogadores.size() || !tipo) return;
    jogador_& j = c.jogadores[static_cast<size_t>(jogador)];
    const int t = diajogo().tipo;
    const int temporada = c.estado.temporada;
    if (std::strcmp(tipo, "gol") == 0) {
        j.golsdia += 1;
        j.gols += 1;
        contagem(c.artilharia, indartilharia, jogador, competicao, clube).total += 1;
        linha(jogador, temporada, clube).gols += 1;
    } else if (std::strcmp(tipo, "j") == 0) {
        j.totaljogos += 1;
        contagem(c.presencas, indpresencas, jogador, competicao, clube).total += 1;
        linha(jogador, temporada, clube).partidas += 1;
    } else if (std::strcmp(tipo, "ca") == 0) {
        j.totalcartoes += 1;
        if (t >= 0 && t < 11) j.cartoes[t] += 1;
        linha(jogador, temporada, clube).amarelos += 1;
    } else if (std::strcmp(tipo, "cv") == 0) {
        j.totalcartoes += 1;
        linha(jogador, temporada, clube).vermelhos += 1;
        const int n = jogossuspensao(random(35));
        if (t >= 0 && t < 11) j.suspensao[t] += n;
        if (humano(clube) && n > 1) avisosuspensao(jogador, clube, n);
    } else if (std::strcmp(tipo, "ct") == 0) {
        linha(jogador, temporada, clube).contusoes += 1;
        int w = semanascontusao(j);
        j.forca = std::max(1, j.forca - perdaforca(j.idade));
        if (j.caract1 == kRes) j.forca += 2;
        else if (j.caract2 == kRes) j.forca += 1;
        if (w > 1 && j.caract1 == kRes) w -= 1;
        if (random(300) == 1) w = 15 + random(6);
        if (w > 0) j.lesaoate = c.hoje + 7 * w + 2;
        if ((t < kCopaMundo || t == kRecopa) && humano(clube) && w > 1) avisocontusao(jogador, clube, j.lesaoate);
    }
}

std::vector<contagem_> ranking(const std::vector<contagem_>& lista, int competicao, size_t maximo) {
    std::vector<contagem_> r;
    for (const auto& e : lista)
        if (competicao < 0 || e.competicao == competicao) r.push_back(e);
    std::stable_sort(r.begin(), r.end(), [](const contagem_& a, const contagem_& b) { return a.total > b.total; });
    if (r.size() > maximo) r.resize(maximo);
    return r;
}

const estatistica_* linhatemporada(int jogador, int temporada, int clube) {
    for (const auto& e : carreira().estatisticas)
        if (e.jogador == jogador && e.temporada == temporada && e.clube == clube) return &e;
    return nullptr;
}

}  // namespace q12
