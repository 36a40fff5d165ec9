/*
 * Renders the current career's league tables as aligned UTF-8 text. tabeladivisaotexto gathers a
 * division's clubs from the country's slots, has ordenatabela sort them as a league and
 * rotulaposicoes label the positions. It then prints a header row and one row per club.
 * tabelaspaistexto joins the tables of divisions 1 to 4 with blank lines.
 */
#include "cli/tabelas_texto.h"

#include <array>
#include <cstdio>

#include "competitions/classificacao.h"
#include "competitions/registro.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12::cli {

namespace {

// Pads record text (one byte per character) before it becomes UTF-8, so the
// columns line up on the terminal.
std::string coluna(std::string_view cp1252, size_t largura) {
    // Cuts or pads in bytes while the text is still one byte per character, so a 30-byte name
    // becomes exactly 25 columns. Padding after conversion would miscount accented letters.
    std::string s(cp1252.substr(0, largura));
    s.resize(largura, ' ');
    return cp1252_para_utf8(s);
}

}  // namespace

std::string tabeladivisaotexto(int indicepais, int divisao) {
    const Carreira& c = carreira();
    if (indicepais < 0 || indicepais >= static_cast<int>(c.paises.size())) return {};
    const pais_& p = c.paises[static_cast<size_t>(indicepais)];
    // At most four divisions are printed, even when the country declares more.
    if (divisao < 1 || divisao > p.ndivisoes || divisao > 4) return {};
    std::array<int32_t, 20> lista;
    int n = 0;
    for (int k = 0; k < vagasdivisao(); ++k)
        if (p.divisoes[divisao - 1][k] >= 0) lista[static_cast<size_t>(n++)] = p.divisoes[divisao - 1][k];
    std::array<timesort_, 20> t;
    ordenatabela(lista.data(), n, kLiga, t.data());
    rotulaposicoes(t.data(), n);

    std::string nome = nomecompeticao(achacompeticao(kLiga, p.pais, divisao));
    // When no competition name is registered, one is built from the league's name, with the
    // division number added from division 2 on, for example "... - 2ª divisão".
    if (nome.empty()) nome = "Camp. " + nomeliga(p.pais) + (divisao > 1 ? " - " + std::to_string(divisao) + "ª divisão" : "");
    std::string s = nome + "\n";
    char linha[160];
    std::snprintf(linha, sizeof linha, "%-4s %-25s %4s %3s %3s %3s %3s %4s %4s %4s\n", "", "Clube", "PG", "J", "V", "E",
                  "D", "GP", "GC", "SG");
    s += linha;
    for (int i = 0; i < n; ++i) {
        const timesort_& r = t[static_cast<size_t>(i)];
        const clube_& cl = c.clubes[static_cast<size_t>(r.clube)];
        std::snprintf(linha, sizeof linha, " %4d %3d %3d %3d %3d %4d %4d %4d\n", r.pontos, r.jogos, r.vitorias, r.empates,
                      r.derrotas, r.golspro, r.golscontra, r.saldo);
        // The label and the club name are padded to their own columns in front of the numeric
        // part, which snprintf has already aligned.
        s += coluna(r.rotulo.view(), 4) + " " + coluna(cl.nome.view(), 25) + linha;
    }
    return s;
}

std::string tabelaspaistexto(int indicepais) {
    const Carreira& c = carreira();
    if (indicepais < 0 || indicepais >= static_cast<int>(c.paises.size())) return {};
    std::string s;
    for (int d = 1; d <= c.paises[static_cast<size_t>(indicepais)].ndivisoes && d <= 4; ++d) {
        if (d > 1) s += "\n";
        s += tabeladivisaotexto(indicepais, d);
    }
    return s;
}

}  // namespace q12::cli
