// "calendario": the season's calendar for a set of new-career options.
#include <cstdio>

#include "cli/cmd_novo.h"
#include "competitions/calendario.h"
#include "data/datas.h"
#include "data/enums.h"
#include "data/estado.h"

namespace q12::cli {

namespace {

// Prepares a new career from the same options 'novo' takes, sets the season and prints every
// calendar day that holds something. Returns 1 when the options or the season are rejected, 0
// otherwise.
int calendario(const Args& a) {
    if (!preparanovojogo(a, false)) return 1;
    // The season defaults to 1. A given --temporada must read as an integer from 1 to 100, checked
    // before the narrowing cast below.
    long long t = 1;
    if (temopcao(a, "--temporada") && (!opcaointeira(a, "--temporada", t) || t < 1 || t > 100)) {
        std::fprintf(stderr, "Temporada inválida\n");
        return 1;
    }
    Carreira& c = carreira();
    c.estado.temporada = static_cast<int32_t>(t);
    // Runs after the season is stored, so the calendar is built from the career state that now
    // holds it.
    montacalendario();
    static const char* const semana[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
    std::printf("Calendário de %d\n", anotemporada());
    int n = 0;
    for (int k = 1; k <= kDiasCalendario; ++k) {
        const data_& d = c.dia(k);
        // Days of type kNada are neither printed nor counted. kReservado days print "(reservado)"
        // instead of a competition name.
        if (d.tipo == kNada) continue;
        ++n;
        // The weekday array starts at Sunday, so index 0 prints "dom".
        std::printf("%3d  %s %s  %4d  %s\n", k, textodata(d.data).c_str(), semana[diadasemana(d.data)], d.tipo,
                    d.tipo == kReservado ? "(reservado)" : std::string(nomecompeticao_tipo(d.tipo)).c_str());
    }
    std::printf("%s; primeiro dia com competição: %d\n", quantidade(n, "dia marcado", "dias marcados").c_str(),
                primeirodiacompeticao());
    return 0;
}

}  // namespace

REGISTRA_COMANDO("calendario", "[opções de 'novo'] [--temporada N] mostra o calendário da temporada", calendario,
                 opcoesnovojogo({{"--temporada", "N"}}));

}  // namespace q12::cli
