// The stadium: ticket prices, expansion quotes and works.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/estado.h"

namespace q12 {

inline constexpr const char* kMsgSemTecnologia =
    "Nossos engenheiros informaram que ainda não existe tecnologia suficiente para expandir o estádio com o número "
    "solicitado.";
inline constexpr const char* kMsgSemDinheiroObra = "Dinheiro insuficiente para esta obra.";
inline constexpr const char* kTextoObraAndamento = "Expansão em andamento, previsão de término:";
inline constexpr int kPrecoMaximo = 100;
inline constexpr int kCustoProjeto = 100'000;
// Digits an expansion box takes: geral, arquibancada and cadeira 6, camarote 4.
inline constexpr int kDigitosExpansao[4] = {6, 6, 6, 4};

// A whole number of at most `maxdigitos` digits (blanks around ignored):
// nothing for an empty box, a sign, any other character or too many digits.
std::optional<int64_t> leinteiro(std::string_view texto, int maxdigitos);

// --- Ticket prices ------------------------------------------------------------------
// Lowest price of a sector: 1 for geral, 0 for the others; the highest is 100.
int precominimo(int setor);
// Sets a price; false and nothing changes outside the sector's range.
bool poepreco(int clube, int setor, int64_t valor);
int32_t capacidadetotal(int clube);

// --- Expansion ------------------------------------------------------------------------
// Largest capacity of a sector in a season.
int32_t capacidademaxima(int temporada, int setor);
// Seats still allowed this season: the largest capacity minus the current one.
int32_t espacorestante(int clube, int setor);
// Price of a request of `adicao` seats that takes the sector to `nova`
// seats, for a club of `divisao`.
int64_t custosetor(int setor, int32_t nova, int32_t adicao, int divisao);

struct Orcamento {
    std::array<int32_t, 4> adicoes{};
    int64_t custo = 0;  // whole units, the initial project included
    tdata fim = 0;
};
enum class ResultadoOrcamento { pronto, semtecnologia, vazio };
// "Pedir orçamento": requests below 1 count as 0.
ResultadoOrcamento pedeorcamento(int clube, std::array<int64_t, 4> pedidos, Orcamento& o);
// The boxes as typed: empty, non-numeric or too long counts as 0.
ResultadoOrcamento pedeorcamentocaixas(int clube, const std::array<std::string_view, 4>& caixas, Orcamento& o);

enum class ResultadoObra { iniciada, semdinheiro, emandamento, invalida };
// "Iniciar construção": pays the quote and opens the work when the cash
// covers it and no work of the club is open.
ResultadoObra iniciaobra(int clube, const Orcamento& o);
// The club's open work, or null.
const obra_* obraaberta(int clube);
// Daily hub step: closes the club's first open work due by today and adds its
// seats. True when one was completed.
bool concluirObras(int clube);

}  // namespace q12
