// "novo": a new career from the command line, up to its first competition day.
#include "cli/cmd_novo.h"

#include <cstdio>
#include <map>
#include <sstream>

#include "career/criacao.h"
#include "career/novojogo.h"
#include "competitions/calendario.h"
#include "competitions/registro.h"
#include "data/arquivos.h"
#include "data/datas.h"
#include "data/enums.h"
#include "data/estado.h"
#include "data/texto.h"

namespace q12::cli {

namespace {

// Unlike lepaises, accepts any code from 0 up to kPersonalizado-1 without checking the offered
// list. It returns true for text with no items, so the caller must check for an empty result.
bool lecodigos(const std::string& texto, std::vector<int>& saida) {
    std::stringstream ss(texto);
    std::string item;
    while (std::getline(ss, item, ',')) {
        char* fim = nullptr;
        long v = std::strtol(item.c_str(), &fim, 10);
        if (item.empty() || *fim != '\0' || v < 0 || v >= kPersonalizado) {
            std::fprintf(stderr, "País desconhecido: '%s'\n", item.c_str());
            return false;
        }
        saida.push_back(static_cast<int>(v));
    }
    return true;
}

std::string maiusculas(std::string s) {
    // Uppercases byte by byte in code page 1252, so accented club names compare
    // case-insensitively.
    for (char& c : s) c = maiuscula1252(c);
    return s;
}

// A club by its name (any case) or its index among the played clubs.
int achaclube(const std::string& texto1252) {
    // A name match wins over an index: the text "12" picks a club named "12" before club 12. Only
    // clubs below nclubes are searched.
    const auto& c = carreira();
    const std::string alvo = maiusculas(texto1252);
    for (int j = 0; j < c.estado.nclubes; ++j)
        if (maiusculas(c.clubes[static_cast<size_t>(j)].nome.str()) == alvo) return j;
    char* fim = nullptr;
    long v = std::strtol(texto1252.c_str(), &fim, 10);
    // An index is accepted only when the whole text is numeric and within 0..nclubes-1; otherwise
    // -1.
    if (!texto1252.empty() && *fim == '\0' && v >= 0 && v < c.estado.nclubes) return static_cast<int>(v);
    return -1;
}

std::string nomedia(int tipo) {
    // kReservado days get a fixed label instead of a competition name.
    if (tipo == kReservado) return "(reservado)";
    return std::string(nomecompeticao_tipo(tipo));
}

const char* semana(tdata d) {
    static const char* const k[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
    // The table starts on Sunday, so diadasemana must return 0..6 with 0 as Sunday.
    return k[diadasemana(d)];
}

// Builds the career with club choice, then prints the first day, each country's divisions, fixture
// counts per competition and each human's club with its next match. Returns 1 on any setup
// failure.
int novo(const Args& a) {
    if (!preparanovojogo(a, true)) return 1;
    auto r = criamundo();
    if (!r.ok) {
        std::fprintf(stderr, "%s\n", r.erro.c_str());
        return 1;
    }
    const Carreira& c = carreira();
    const estado_& e = c.estado;
    const data_& d = carreira().dia(e.diaatual);
    std::printf("Temporada %d - primeiro dia: %s (%s, dia %d) - %s\n", anotemporada(), textodata(d.data).c_str(),
                semana(d.data), e.diaatual, nomedia(e.tipodia).c_str());
    std::printf("Primeira tela: %s\n", r.tela == PrimeiraTela::hub ? "hub" : "rodada sem humanos");
    for (size_t i = 0; i < c.paises.size(); ++i) {
        const pais_& p = c.paises[i];
        std::printf("\n%s - %s%s\n", std::string(nomepais(p.pais)).c_str(),
                    quantidade(p.ndivisoes, "divisão", "divisões").c_str(),
                    p.pais == kBrasil && e.seried ? " (4ª divisão formada pelos estaduais)" : "");
        // estado.formato 2 means 20 clubs per division and anything else 10, matching
        // preparanovojogo's mapping of "20" to 2 and "10" to 4.
        const int tam = e.formato == 2 ? 20 : 10;
        for (int dv = 0; dv < p.ndivisoes; ++dv) {
            std::printf("  %dª divisão:", dv + 1);
            for (int s = 0; s < tam; ++s) {
                const int j = p.divisoes[dv][s];
                // A negative slot is an empty place in the division and is shown as "-".
                std::printf("%s %s", s ? "," : "", j >= 0 ? utf8(c.clubes[static_cast<size_t>(j)].nome.str()).c_str() : "-");
            }
            std::printf("\n");
        }
        int fora = 0;
        // Counts the country's clubs that were loaded but placed in no division.
        for (int j = 0; j < e.nclubes; ++j)
            if (c.clubes[static_cast<size_t>(j)].pais == p.pais && c.clubes[static_cast<size_t>(j)].divisao == 0) ++fora;
        if (fora) std::printf("  sem divisão: %s\n", quantidade(fora, "clube", "clubes").c_str());
    }
    std::printf("\nClubes extras: %d\n", e.nextras);

    // Fixtures per competition instance, in registry order.
    std::map<std::pair<int, int>, int> porcompeticao;
    // std::map keeps keys ordered by type and then instance, so the listing is sorted that way.
    for (const jogo_& j : c.tabela) porcompeticao[{j.tipo, j.competicao}]++;
    std::printf("\nJogos por competição:\n");
    for (auto [chave, n] : porcompeticao) {
        auto [tipo, comp] = chave;
        std::string nome;
        // For leagues and cups the instance number is an index into paises, and the name is looked
        // up through that country's code.
        if ((tipo == kLiga || tipo == kCopa) && comp >= 0 && comp < static_cast<int>(c.paises.size())) {
            const int pais = c.paises[static_cast<size_t>(comp)].pais;
            nome = nomecompeticao(achacompeticao(tipo, pais, 1));
        } else if (tipo == kEstadual) {
            // For state championships the instance number is passed to campeonatoestado for the
            // state's name.
            nome = "Camp. " + std::string(campeonatoestado(comp));
        } else {
            nome = nomedia(tipo);
        }
        std::printf("  %s %d\n", alinha(nome, 40).c_str(), n);
    }
    std::printf("  %s %zu\n", alinha("Total", 40).c_str(), c.tabela.size());
    // Entry 0 of competicoes is not counted.
    std::printf("\nCompetições registradas: %zu\n", c.competicoes.size() - 1);

    std::printf("\nTécnicos:\n");
    for (int h = 0; h < e.nhumanos; ++h) {
        const int j = e.clubeshumanos[h];
        // Human slots without a club (negative index) are skipped.
        if (j < 0) continue;
        const clube_& cl = c.clubes[static_cast<size_t>(j)];
        std::printf("  %s - %s (%dª divisão)", utf8(c.humanosnovos[static_cast<size_t>(h)].nome).c_str(),
                    utf8(cl.nome.str()).c_str(), cl.divisao);
        int prox = -1;
        // Linear search for the earliest fixture on or after today involving the club as home or
        // away. With the strict < on dates, a tie keeps the first one in the table.
        for (size_t i = 0; i < c.tabela.size(); ++i)
            if ((c.tabela[i].mandante == j || c.tabela[i].visitante == j) && c.tabela[i].data >= c.hoje &&
                (prox < 0 || c.tabela[i].data < c.tabela[static_cast<size_t>(prox)].data))
                prox = static_cast<int>(i);
        if (prox >= 0) {
            const jogo_& jg = c.tabela[static_cast<size_t>(prox)];
            std::printf(" - próximo jogo %s: %s x %s\n", textodata(jg.data).c_str(),
                        utf8(c.clubes[static_cast<size_t>(jg.mandante)].nome.str()).c_str(),
                        utf8(c.clubes[static_cast<size_t>(jg.visitante)].nome.str()).c_str());
        } else {
            std::printf("\n");
        }
    }
    return 0;
}

}  // namespace

bool preparanovojogo(const Args& a, bool escolhertimes) {
    // Checks run in this order: common options, folder scan, countries, format, switch
    // consistency, availability, technician count, iniciajogo, then optionally the club choice.
    // The first failure prints and returns false.
    if (!opcoescomuns(a)) return false;
    if (!varrepasta()) return false;
    OpcoesNovoJogo o;
    o.fantasia = temopcao(a, "--fantasia");
    o.paises.clear();
    // Without --paises the single code 29 is used. The first code listed becomes the main country.
    if (!lecodigos(temopcao(a, "--paises") ? valoropcao(a, "--paises") : "29", o.paises)) return false;
    // An empty --paises value yields no codes and is refused here.
    if (o.paises.empty()) {
        std::fprintf(stderr, "%s\n", kMsgSemLiga);
        return false;
    }
    o.pais = o.paises.front();
    if (temopcao(a, "--formato")) {
        const std::string f = valoropcao(a, "--formato");
        if (f != "10" && f != "20") {
            std::fprintf(stderr, "Formato inválido: '%s' (use 10 ou 20 times por divisão)\n", f.c_str());
            return false;
        }
        // Without --formato, o.formato keeps the OpcoesNovoJogo default.
        o.formato = f == "20" ? 2 : 4;
    }
    o.copa = temopcao(a, "--copa");
    o.estadual = temopcao(a, "--estaduais");
    o.inter1 = temopcao(a, "--libertadores");
    o.inter2 = temopcao(a, "--sulamericana");
    o.copamundo = temopcao(a, "--copa-do-mundo");
    o.eurocopa = temopcao(a, "--eurocopa");
    o.copaamerica = temopcao(a, "--copa-america");
    // A fantasy championship accepts only --copa among the competition switches.
    if (o.fantasia && (o.estadual || o.inter1 || o.inter2 || o.copamundo || o.eurocopa || o.copaamerica)) {
        std::fprintf(stderr, "O campeonato personalizado só aceita --copa\n");
        return false;
    }
    // State championships need Brazil as the main country, which is the first code, not any code
    // in the list.
    if (o.estadual && o.pais != kBrasil) {
        std::fprintf(stderr, "Os estaduais só existem com o Brasil como país principal (o primeiro de --paises)\n");
        return false;
    }
    // The second continental cup needs the first one to be switched on too.
    if (o.inter2 && !o.inter1) {
        std::fprintf(stderr, "A Copa Sul-Americana só é jogada com a Libertadores (--libertadores)\n");
        return false;
    }
    // Switches of competitions not built yet are refused rather than ignored.
    static constexpr std::pair<const char*, int> kSwitches[] = {
        {"--copa", kCopa},           {"--estaduais", kEstadual},  {"--libertadores", kInter1},
        {"--sulamericana", kInter2}, {"--copa-do-mundo", kCopaMundo}, {"--eurocopa", kEurocopa},
        {"--copa-america", kCopaAmerica}};
    // Checked after the consistency rules, so a contradictory combination is reported before an
    // unavailable competition.
    for (auto [opcao, tipo] : kSwitches)
        if (temopcao(a, opcao) && !competicaodisponivel(tipo)) {
            std::fprintf(stderr, "%s: a competição %s ainda não pode ser jogada (em breve)\n", opcao,
                         std::string(nomecompeticao_tipo(tipo)).c_str());
            return false;
        }
    const auto tecnicos = valoresopcao(a, "--tecnico");
    // At most six --tecnico values. With none there is still one human, who gets default values
    // below.
    if (tecnicos.size() > 6) {
        std::fprintf(stderr, "No máximo 6 técnicos humanos\n");
        return false;
    }
    o.nhumanos = tecnicos.empty() ? 1 : static_cast<int>(tecnicos.size());
    const std::string msg = iniciajogo(o);
    if (!msg.empty()) {
        std::fprintf(stderr, "%s\n", msg.c_str());
        return false;
    }
    // Callers that pass false stop after iniciajogo and must make the club choice themselves.
    if (!escolhertimes) return true;
    preparaescolhatimes();
    // max(1, size) runs the loop once with the defaults "Técnico" and no club when no --tecnico is
    // given.
    for (size_t h = 0; h < std::max<size_t>(1, tecnicos.size()); ++h) {
        std::string nome = "Técnico", clube;
        if (!tecnicos.empty()) {
            // Splits at the first colon, and both sides must be non-empty. "A:B" gives name A and
            // club B, "A:B:C" gives club "B:C", and ":B" or "A:" is refused.
            const auto p = tecnicos[h].find(':');
            if (p == std::string::npos || p == 0 || p + 1 == tecnicos[h].size()) {
                std::fprintf(stderr, "Use --tecnico NOME:CLUBE ('%s')\n", tecnicos[h].c_str());
                return false;
            }
            nome = tecnicos[h].substr(0, p);
            clube = tecnicos[h].substr(p + 1);
        }
        int j;
        if (clube.empty()) {
            // Without a club, the human gets the first club of division 1 of the main country. ip
            // stays 0 when no country matches estado.pais.
            int ip = 0;
            for (size_t i = 0; i < carreira().paises.size(); ++i)
                if (carreira().paises[i].pais == carreira().estado.pais) ip = static_cast<int>(i);
            const auto lista = clubesdadivisao(ip, 1);
            j = lista.empty() ? -1 : lista.front();
        } else {
            // Club text from the command line is UTF-8 and is converted to code page 1252 before
            // matching names.
            j = achaclube(utf8_para_cp1252(clube));
        }
        if (j < 0) {
            std::fprintf(stderr, "Clube desconhecido: '%s'\n", clube.c_str());
            return false;
        }
        // The human index h selects which technician slot gets this club and name.
        const std::string erro = escolhetime(static_cast<int>(h), j, utf8_para_cp1252(nome), o.pais);
        if (!erro.empty()) {
            std::fprintf(stderr, "%s\n", erro.c_str());
            return false;
        }
    }
    return true;
}

Opcoes opcoesnovojogo(Opcoes mais) {
    // Base options of the new-career commands, with the caller's extras appended after them.
    // --tecnico is the only one marked true and is read with valoresopcao.
    Opcoes o = {{"--paises", "29,11"},     {"--formato", "10|20"}, {"--copa"},          {"--estaduais"},
                {"--libertadores"},        {"--sulamericana"},     {"--copa-do-mundo"}, {"--eurocopa"},
                {"--copa-america"},        {"--fantasia"},         {"--tecnico", "NOME:CLUBE", true}};
    o.insert(o.end(), mais.begin(), mais.end());
    return o;
}

// Registers "novo" with the full new-career option set.
REGISTRA_COMANDO("novo",
                 "[--paises 29,11] [--formato 10|20] [--copa] [--estaduais] [--libertadores] [--sulamericana] "
                 "[--copa-do-mundo] [--eurocopa] [--copa-america] [--fantasia] [--tecnico NOME:CLUBE]... "
                 "cria uma carreira e mostra o primeiro dia, as divisões e os jogos",
                 novo, opcoesnovojogo());

}  // namespace q12::cli
