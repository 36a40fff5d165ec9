// Feeds arbitrary bytes to the saved-game loader and to the load screen's
// preview. A file the loader accepts becomes the running career and is
// rebuilt; saving it again and loading that must give the same bytes, and
// the game must play its next day from it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "career/ciclo.h"
#include "data/aleatorio.h"
#include "data/elencos.h"
#include "data/enums.h"
#include "career/diadejogo.h"
#include "data/estado.h"
#include "saves/salvos.h"

// Inputs the loader accepted (the deterministic driver checks it gets that far).
int g_salvosaceitos = 0;
int g_diasjogados = 0;  // accepted inputs whose next day was played

namespace {

void confere(bool ok, const char* oque) {
    if (!ok) {
        std::fprintf(stderr, "invariante violada: %s\n", oque);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    using namespace q12;
    Previa p;
    (void)previadebytes(dados, n, p);

    auto nova = std::make_unique<Carreira>();
    if (!desserializajogo(dados, n, *nova) || !instalacarreira(std::move(*nova))) return 0;
    ++g_salvosaceitos;
    const Carreira& c = carreira();
    confere(c.estado.diaatual >= 1 && c.estado.diaatual <= kDiasCalendario, "diaatual");
    size_t nosindices = 0;
    for (size_t k = 0; k < c.clubes.size(); ++k) nosindices += elenco(static_cast<int>(k)).size();
    size_t comclube = 0;
    for (size_t k = 1; k < c.jogadores.size(); ++k) comclube += c.jogadores[k].clube >= 0;  // 0 is the dummy
    confere(nosindices == comclube, "índice de elencos");

    const std::vector<uint8_t> uma = serializajogo(c);
    auto outra = std::make_unique<Carreira>();
    confere(desserializajogo(uma.data(), uma.size(), *outra), "o salvo de um jogo aceito é aceito");
    confere(serializajogo(*outra) == uma, "salvar, carregar e salvar dá os mesmos bytes");

    // The next day, as the screens run it after a load.
    semeiafixo(1);
    if (c.estado.tipodia != kNada) {
        for (Turno t = abrehub(); t.humano >= 0; t = proximoturno()) segundolotehub(t.lote);
        preparadiadejogo();
        joga_dia_inteiro(nullptr);
        (void)posdia();
        ++g_diasjogados;
    }
    return 0;
}
