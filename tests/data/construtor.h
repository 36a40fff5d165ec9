// Small club and national-team files built in code for the loading tests.
#pragma once
#include <string>

#include "data/arquivos.h"
#include "data/estado.h"

namespace q12::teste {

// A complete club: 1 goalkeeper + 17 outfield players, 11 starters.
inline arquivoclube_ clubeteste(int pais, const std::string& nome, int nivel = 15, int jogadores = 18) {
    // The header gets fixed values derived from nome. The player loop stops at kVagasElenco, so a
    // jogadores above the slot count is clamped.
    arquivoclube_ a;
    a.cab.pais = static_cast<uint8_t>(pais);
    a.cab.marcador = kMarcadorClube;
    a.cab.nivel = static_cast<uint8_t>(nivel);
    a.cab.nome.set(nome);
    a.cab.nomecompleto.set(nome + " FC");
    a.cab.estadio.set("Estadio " + nome);
    a.cab.escudo.set(nome);
    a.cab.tecnico.set("Tecnico " + nome);
    a.cab.estado = 25;
    a.cab.reputacao = 2;
    a.cab.corcamisa = 3;
    for (int k = 0; k < jogadores && k < kVagasElenco; ++k) {
        a.elenco.nome[k].set(nome.substr(0, 3) + " Jogador " + std::to_string(k));
        // Slot 0 is the only goalkeeper (position 0), and the rest cycle through positions 1 to 4;
        // for example k=5 gives 1+4%4=1.
        a.elenco.posicao[k] = static_cast<uint8_t>(k == 0 ? 0 : 1 + (k - 1) % 4);
        a.elenco.titular[k] = k < 11 ? 1 : 0;
        // Ages run from 20 to 31, and k=12 wraps back to 20.
        a.elenco.idade[k] = static_cast<uint8_t>(20 + k % 12);
        a.elenco.nacionalidade[k] = static_cast<uint8_t>(pais);
        // Outfield characteristics stay within 4..13, while the keeper gets a fixed 2 and 0.
        a.elenco.caract1[k] = static_cast<uint8_t>(k == 0 ? 2 : 4 + k % 10);
        a.elenco.caract2[k] = static_cast<uint8_t>(k == 0 ? 0 : 4 + (k + 3) % 10);
    }
    return a;
}

inline arquivoselecao_ selecaoteste(int pais, int nivel = 20, int jogadores = 23) {
    arquivoselecao_ a;
    a.reg.pais = pais;
    a.reg.marcador = kMarcadorSelecao;
    a.reg.nivel = nivel;
    a.reg.escudo.set("sel" + std::to_string(pais));
    a.reg.treinador.set("Treinador");
    // Clamped at kVagasSelecao, like the club builder.
    for (int i = 0; i < jogadores && i < kVagasSelecao; ++i) {
        a.reg.nome[i].set("Selecionado " + std::to_string(i));
        // The first two slots are goalkeepers, unlike the club's single one; i=2 gives 1+2%4=3.
        a.reg.posicao[i] = i < 2 ? 0 : 1 + i % 4;
        a.reg.titular[i] = i < 11 ? 1 : 0;
        a.reg.idade[i] = 27;
        a.reg.caract1[i] = i < 2 ? 1 : 9;
        a.reg.caract2[i] = i < 2 ? 2 : 8;
    }
    return a;
}

}  // namespace q12::teste
