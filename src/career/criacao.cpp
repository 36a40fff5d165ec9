/*
 * Builds a new career after the club choice, in a fixed order where each step reads what the
 * earlier ones set. It loads the world, stops with an error when a human's club has fewer than
 * eleven players, reads the options and resets every progress counter to 1. It then builds the
 * calendar, the fixtures, the registry and the cup draws, moves to the first competition day and
 * draws contract ends. The anonymous helpers decide the first screen: on a state or cup opening
 * day where no human takes part, the career starts on the match day instead of the hub.
 */
#include "career/criacao.h"

#include "club/tecnicos.h"
#include "competitions/calendario.h"
#include "competitions/copa.h"
#include "competitions/estaduais.h"
#include "competitions/registro.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/caixa.h"
#include "data/enums.h"
#include "data/estado.h"
#include "career/mundo.h"
#include "data/opcoes.h"
#include "competitions/selecoes.h"
#include "data/pendentes.h"
#include "data/texto.h"
#include "match/arbitros.h"

namespace q12 {

namespace {

// True when a country marked human has a first cup round, looked up by its index in paises.
bool humanonacopa(const Carreira& c) {
    for (size_t i = 0; i < c.paises.size(); ++i)
        if (c.paises[i].humano && temprimeirarodadacopa(static_cast<int>(i))) return true;
    return false;
}

bool algumacopa(const Carreira& c) {
    for (size_t i = 0; i < c.paises.size(); ++i)
        if (temprimeirarodadacopa(static_cast<int>(i))) return true;
    return false;
}

// Club and state indexes out of range are skipped; a human counts only when his state's
// championship is active and his group lies in 1..ngrupos.
bool humanonoestadual(const Carreira& c) {
    for (int h : c.estado.clubeshumanos) {
        if (h < 0 || h >= static_cast<int>(c.clubes.size())) continue;
        const clube_& cl = c.clubes[static_cast<size_t>(h)];
        if (cl.estado < 0 || cl.estado >= kNumEstados) continue;
        const estadual_& e = c.estaduais[static_cast<size_t>(cl.estado)];
        if (e.ativo && cl.grupoestadual > 0 && cl.grupoestadual <= e.ngrupos) return true;
    }
    return false;
}

}  // namespace

ResultadoCriacao criamundo(const std::function<void(int)>& progresso) {
    Carreira& c = carreira();
    estado_& e = c.estado;
    // The progress callback is optional; an empty std::function is never called.
    auto avanca = [&](int p) {
        if (progresso) progresso(p);
    };
    ResultadoCriacao r;

    // 1. World loading adds the extra foreign clubs itself (once).
    avanca(10);
    // On failure r.ok stays false and r.erro carries the loader's message.
    if (!carregamundo(progresso, &r.erro)) return r;
    if (e.estadual) marcaestaduaishumanos();
    // A human's club whose file lost its squad after the choice could never
    // field a team: he hears it now, not at the first kick-off.
    for (int h : e.humanos) {
        if (h < 0 || h >= static_cast<int>(c.arquivos.size())) continue;
        const clube_& cl = c.clubes[static_cast<size_t>(h)];
        // Example: a club with 1 player gets "tem 1 jogador", with 9 "tem 9 jogadores"; the first
        // such human ends creation.
        if (cl.njogadores >= 11) continue;
        r.erro = "O time " + cp1252_para_utf8(cl.nome.str()) + " tem " + std::to_string(cl.njogadores) +
                 (cl.njogadores == 1 ? " jogador" : " jogadores") + " e não pode entrar em campo (arquivo " +
                 c.arquivos[static_cast<size_t>(h)] + "). Escolha outro time.";
        return r;
    }

    // 2. Options.
    avanca(40);
    leopcoesjogo();

    // 3. Progress counters.
    e.diaatual = 1;
    e.rodadaliga = 1;
    e.turnoliga = 1;
    e.etapacopa = 1;
    e.copa256 = 1;
    e.jogocopa = 1;
    e.temporada = 1;
    e.etapaestadual = 1;
    e.turnoestadual = 1;
    e.tecnicoevento = e.clubeatual;
    e.versao = kVersaoEstado;
    if (c.fantasia) e.nextras = 0;

    // 4.
    esvaziarlistascarreira();
    e.tipodia = e.estadual ? kEstadual : kLiga;

    // 5. The scan is no longer needed.
    avanca(60);
    varredura() = Varredura{};
    // Player 0 is detached from every club; the contract loop below also starts at index 1.
    if (!c.jogadores.empty()) c.jogadores[0].clube = -1;

    // 6. Calendar. The fourth division formed from the state championships
    // joins during the season.
    if (e.seried) {
        const int ip = [&] {
            for (size_t i = 0; i < c.paises.size(); ++i)
                if (c.paises[i].pais == kBrasil) return static_cast<int>(i);
            return -1;
        }();
        // Brazil starts with three divisions; the fourth joins during the season.
        if (ip >= 0) c.paises[static_cast<size_t>(ip)].ndivisoes = 3;
    }
    montacalendario();

    // 7. Fixtures.
    avanca(70);
    c.tabela.clear();
    montajogosdatemporada();

    // 8. Registry.
    montaregistro();

    // 9. Cup draws.
    avanca(80);
    if (e.copa) sorteiacopas();

    // 10. First competition day.
    e.diaatual = std::max(1, primeirodiacompeticao());
    e.tipodia = c.dia(e.diaatual).tipo;
    c.hoje = c.dia(e.diaatual).data;

    // 11. Contracts.
    for (size_t i = 1; i < c.jogadores.size(); ++i) {
        jogador_& j = c.jogadores[i];
        // The contract ends a whole number of weeks after today: with random(30) giving 5, 7 × 15
        // = 105 days.
        j.fimcontrato = c.hoje + 7 * (10 + random(30));
        j.avisocontrato = 0;
    }

    // 12.
    if (e.eurocopa) classificaeurocopa();
    sorteia_arbitros();
    c.diasemsalvar = 0;
    c.primeirohub = true;
    c.inicioano = false;
    mensagensboasvindas();

    // 13. First screen.
    r.tela = PrimeiraTela::hub;
    // A hub with nobody to manage is skipped: the first screen becomes the match day.
    if (e.tipodia == kEstadual && !humanonoestadual(c)) r.tela = PrimeiraTela::jogardia;
    if (e.tipodia == kCopa && !humanonacopa(c)) {
        if (algumacopa(c)) {
            r.tela = PrimeiraTela::jogardia;
        } else {
            // No first round anywhere: go on to the first league day after the cup day.
            e.etapacopa += 1;
            // Takes the first league day after the cup day; the cup stage was already moved past
            // the empty first round.
            for (int k = e.diaatual + 1; k <= kDiasCalendario; ++k)
                if (c.dia(k).tipo == kLiga) {
                    e.diaatual = k;
                    break;
                }
            e.tipodia = kLiga;
            c.hoje = c.dia(e.diaatual).data;
        }
    }
    avanca(100);
    r.ok = true;
    return r;
}

}  // namespace q12
