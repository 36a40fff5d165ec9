// Small club databases written with the game's own writer, for the career tests.
#pragma once
#include <functional>
#include <string>

#include "data/arquivos.h"
#include "data/estado.h"

namespace q12::teste {

// n complete clubs of a country, files "<pais>_<i>.q12"; nivel(i) gives the level.
inline void criaclubes(int pais, int n, const std::function<int(int)>& nivel = [](int) { return 10; },
                       int estado = 25, const std::string& prefixo = "") {
    for (int i = 0; i < n; ++i) {
        // The record is value-initialised, so every field not set below starts zeroed.
        arquivoclube_ a{};
        a.cab.pais = static_cast<uint8_t>(pais);
        a.cab.nivel = static_cast<uint8_t>(nivel(i));
        a.cab.estado = static_cast<uint8_t>(estado);
        // The prefix keeps names from separate calls distinct: prefix "sp", country 25, index 3
        // gives "spC25_3", reused for the crest and the manager.
        const std::string nome = prefixo + "C" + std::to_string(pais) + "_" + std::to_string(i);
        a.cab.nome.set(nome);
        a.cab.escudo.set(nome);
        a.cab.tecnico.set("Tec " + nome);
        for (int k = 0; k < 16; ++k) {
            a.elenco.nome[k].set("J" + std::to_string(k) + " " + nome);
            // Slots 0 and 15 take position 0; the rest cycle through 1 + k % 4, so k=1 gives 2 and
            // k=4 gives 1. The first eleven are starters.
            a.elenco.posicao[k] = static_cast<uint8_t>(k == 0 || k == 15 ? 0 : 1 + k % 4);
            a.elenco.idade[k] = 25;
            a.elenco.titular[k] = k < 11;
            a.elenco.nacionalidade[k] = static_cast<uint8_t>(pais);
            a.elenco.caract1[k] = k == 0 ? 1 : 9;
            a.elenco.caract2[k] = k == 0 ? 2 : 8;
        }
        char buf[64];
        // Country is zero-padded to three digits and index to four: prefix "sp", country 25, index
        // 3 gives "sp025_0003.q12".
        std::snprintf(buf, sizeof buf, "%s%03d_%04d.q12", prefixo.c_str(), pais, i);
        gravaclube(caminhojogo(std::string("teams/") + buf), a);
    }
}

}  // namespace q12::teste
