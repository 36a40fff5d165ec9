// World creation on the start-up progress screen, in its fixed order, and
// the first screen of the new career.
#pragma once
#include <functional>
#include <string>

namespace q12 {

enum class PrimeiraTela { hub, jogardia };

struct ResultadoCriacao {
    bool ok = false;
    std::string erro;
    PrimeiraTela tela = PrimeiraTela::hub;
};

// Runs every step after the club choice; progresso gets 10, 20, 30, 40, 60,
// 70, 80 and 100.
ResultadoCriacao criamundo(const std::function<void(int)>& progresso = {});

}  // namespace q12
