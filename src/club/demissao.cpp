#include "club/demissao.h"

#include "competitions/estaduais.h"
#include "data/aleatorio.h"
#include "data/elencos.h"
#include "data/estado.h"

namespace q12 {

void demitirTecnico(int clube, int tecnico) {
    Carreira& c = carreira();
    if (clube < 0 || clube >= static_cast<int>(c.clubes.size())) return;
    if (tecnico < 0 || tecnico >= static_cast<int>(c.tecnicos.size())) return;
    clube_& cl = c.clubes[static_cast<size_t>(clube)];
    tecnico_& t = c.tecnicos[static_cast<size_t>(tecnico)];
    if (cl.tecnico != tecnico) return;
    t.divisao = cl.divisao;
    t.clube = -1;
    t.ultimoclube = clube;
    t.ativo = 0;
    cl.tecnico = -1;
    if (!cl.humano) return;

    for (const int32_t j : elenco(clube)) {
        jogador_& p = c.jogadores[static_cast<size_t>(j)];
        p.avenda = 0;
        p.humor = 3;
        p.jogossemjogar = 1;
        if (p.emprestimo == 1) p.emprestimo = 0;
        p.fimcontrato = c.hoje + 7 * (10 + random(30));
    }
    cl.humano = 0;
    // The slot stays with its manager (turns pair humanos[k] with
    // clubeshumanos[k]); it just has no club now.
    for (auto& h : c.estado.clubeshumanos)
        if (h == clube) h = -1;
    for (pais_& p : c.paises) {
        if (p.pais != cl.pais) continue;
        bool outro = false;
        for (const int32_t h : c.estado.clubeshumanos)
            if (h >= 0 && h < static_cast<int>(c.clubes.size()) && c.clubes[static_cast<size_t>(h)].pais == p.pais)
                outro = true;
        p.humano = outro;
    }
    if (c.estado.estadual) marcaestaduaishumanos();
}

int novoTecnico(int clube, std::string_view nome) {
    Carreira& c = carreira();
    if (clube < 0 || clube >= static_cast<int>(c.clubes.size())) return -1;
    const clube_& cl = c.clubes[static_cast<size_t>(clube)];
    tecnico_ t = tecnicovazio();
    t.nome.set(nome);
    t.clube = -1;
    t.ultimoclube = clube;
    t.divisao = cl.divisao;
    t.pais = cl.pais;
    c.tecnicos.push_back(t);
    return static_cast<int>(c.tecnicos.size()) - 1;
}

}  // namespace q12
