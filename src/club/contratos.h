// Contracts of a human's players: the offer and its acceptance, signing,
// the checks each time the hub fills the squad, and the contract dates that
// other moves give.
#pragma once
#include <cstdint>
#include <string>

#include "data/registros.h"

namespace q12 {

// "Contrato por:" choices, in the dialog's order.
enum DuracaoContrato : int { kSeisMeses = 0, kUmAno = 1, kDoisAnos = 2 };
int mesescontrato(int duracao);  // 6, 12, 24

inline constexpr const char* kMsgLimiteSalario = "Salário maior que o limite para este jogador que é $";
inline constexpr const char* kMsgRecusaContrato = "Jogador recusou, exige um mínimo de: ";
inline constexpr const char* kContratoExpirado = "Contrato expirado";
inline constexpr const char* kContratoUmaSemana = "Contrato expira em 1 semana";
inline constexpr const char* kContratoTresSemanas = "Contrato expira em menos de 3 semanas";

// Bounds of the "Novo salário:" arrows.
inline constexpr int64_t kPassoSalario = 500;
inline constexpr int64_t kMaxSobeSalario = 9999499;

// --- Dates -----------------------------------------------------------------

// Same day `meses` calendar months later, clamped to that month's last day.
tdata somameses(tdata d, int meses);
// A contract date of 0 was never set and does not count as expired.
bool contratoexpirado(const jogador_& j, tdata hoje);
// Whole days from `hoje` to the contract end (negative once it passed).
int diasdecontrato(const jogador_& j, tdata hoje);
// New contract dates from other moves.
tdata fimcontratotransferencia(tdata hoje, int formato);  // 10 weeks, 24 with formato 2
tdata fimcontratoretorno(tdata hoje);                      // loan return: 120 days
tdata fimcontratocancelamento(tdata hoje);                 // cancelled loan: 180 days
tdata fimcontratorenovacao(tdata hoje);                    // automatic renewal: 12 weeks

// --- The offer -------------------------------------------------------------

// The wage (units) the player requires for a contract of this length at his
// club, after the club standing and his present wage.
int64_t exigenciacontrato(int jogador, int duracao);

enum class ResultadoOferta { assinada, recusada, acimadolimite };
struct Oferta {
    ResultadoOferta resultado = ResultadoOferta::recusada;
    int64_t exigido = 0;    // d, units
    std::string mensagem;   // UTF-8: the limit or refusal text, "" when signed
};
// "Oferecer" with offer `w` (units): signs when w covers the demand.
Oferta ofertacontrato(int jogador, int64_t w, int duracao);
// Signs at wage `w` (units) for `duracao`: contract date, mood, wage, wage bill.
void assinacontrato(int jogador, int64_t w, int duracao);

// --- Season end ------------------------------------------------------------

// Yearly wage reset, after the new values are set: computer clubs' players
// get their asked wage, human clubs' only when the contract ends before the
// season's last calendar day; then every wage bill is recomputed.
void reajustesalarios();

// --- Checks when the hub fills the squad -----------------------------------

// Automatic renewal (opcontrato) and the notices (opemails) for every player
// of the club.
void verificacontratos(int clube);
// A club's contracts that end within `dias` days (still running) and those
// that have ended; dates never set count in neither.
struct ContagemContratos {
    int terminando = 0;
    int terminados = 0;
};
inline constexpr int kDiasAvisoContrato = 30;
ContagemContratos contacontratos(int clube, tdata hoje, int dias = kDiasAvisoContrato);
// The player's contract ends within `dias` days or has ended.
bool contratoemfim(const jogador_& j, tdata hoje, int dias = kDiasAvisoContrato);
// The squad grid's wage cell: expired, one week, under three weeks, or "".
std::string textogradecontrato(const jogador_& j, tdata hoje);
// The detail panel: "Contrato até ", "Emprestado até " or expired.
std::string textodetalhecontrato(const jogador_& j, tdata hoje);

}  // namespace q12
