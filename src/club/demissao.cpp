#include "club/demissao.h"

#include <vector>

#include "club/tecnicos.h"
#include "data/ajudantes.h"
#include "data/aleatorio.h"
#include "data/elencos.h"
#include "data/estado.h"

namespace q12 {

void renovaelenco(int clube) {
    Carreira& c = carreira();
    for (const int32_t j : elenco(clube)) {
        jogador_& p = c.jogadores[static_cast<size_t>(j)];
        p.avenda = 0;
        p.humor = 3;
        p.jogossemjogar = 1;
        if (p.emprestimo == 1) p.emprestimo = 0;
        p.fimcontrato = c.hoje + 7 * (10 + random(30));
    }
}

void demitirTecnico(int clube, int tecnico) {
    Carreira& c = carreira();
    if (clube < 0 || clube >= static_cast<int>(c.clubes.size())) return;
    if (tecnico < 0 || tecnico >= static_cast<int>(c.tecnicos.size())) return;
    clube_& cl = c.clubes[static_cast<size_t>(clube)];
    tecnico_& t = c.tecnicos[static_cast<size_t>(tecnico)];
    if (cl.tecnico != tecnico) return;
    t.divisao = cl.divisao;
    // A human of a two-division country of 10-club divisions starts his
    // search from the bottom level of the format.
    if (t.humano && c.estado.formato == 4 && cl.divisao == 2) {
        const int ip = indicepais(cl.pais);
        if (ip >= 0 && static_cast<size_t>(ip) < c.paises.size() && c.paises[static_cast<size_t>(ip)].ndivisoes == 2)
            t.divisao = 4;
    }
    t.clube = -1;
    t.ultimoclube = clube;
    t.ativo = 0;
    cl.tecnico = -1;
    if (!cl.humano) return;

    renovaelenco(clube);
    cl.humano = 0;
    // His friendlies still to play go (not on a free day: one may be under
    // way).
    if (c.estado.tipodia != 0) {
        auto dele = [&](int m, int v) { return m == clube || v == clube; };
        std::erase_if(c.tabela, [&](const jogo_& j) { return j.tipo == 0 && !j.jogado && dele(j.mandante, j.visitante); });
        std::erase_if(c.amistosos, [&](const amistoso_& a) { return !a.jogado && dele(a.mandante, a.visitante); });
    }
    // His messages leave with him: no screen lists them again.
    for (mensagem_& m : c.mensagens)
        if (m.clube == clube) m.clube = -1;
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

}  // namespace q12
