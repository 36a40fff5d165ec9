// Without libFuzzer: a real saved career, generated here from the default
// world (no committed binaries), then damaged in many ways through the same
// entry point: bytes flipped, counts and indexes overwritten at the block
// boundaries, cuts anywhere, garbage appended.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "career/ciclo.h"
#include "career/criacao.h"
#include "career/novojogo.h"
#include "data/aleatorio.h"
#include "data/arquivos.h"
#include "data/enums.h"
#include "data/estado.h"
#include "editor/gerarmundo.h"
#include "career/diadejogo.h"
#include "saves/salvos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n);
extern int g_salvosaceitos;
extern int g_diasjogados;

namespace {

uint64_t g_estado = 0x5a1;
uint32_t sorteio() {
    g_estado = g_estado * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(g_estado >> 33);
}

// A few days into a career of one country, as the command line plays it.
std::vector<uint8_t> salvoreal() {
    using namespace q12;
    const auto pasta = std::filesystem::temp_directory_path() / ("q12fuzzsalvos-" + std::to_string(getpid()));
    if (!gerarmundo(pasta.string(), 2012)) std::exit(2);
    poepastajogo(pasta.string());
    semeiafixo(3);
    varrecabecalhos();
    OpcoesNovoJogo o;
    o.paises = {kBrasil};
    o.formato = 4;
    o.estadual = false;
    if (!iniciajogo(o).empty()) std::exit(2);
    preparaescolhatimes();
    if (!escolhetime(0, clubesdadivisao(0, 1).at(0), "Fuzz", kBrasil).empty()) std::exit(2);
    const ResultadoCriacao r = criamundo();
    if (!r.ok) std::exit(2);
    bool hub = r.tela == PrimeiraTela::hub;
    for (int d = 0; d < 4 && carreira().estado.tipodia != kNada; ++d) {
        if (hub)
            for (Turno t = abrehub(); t.humano >= 0; t = proximoturno()) segundolotehub(t.lote);
        preparadiadejogo();
        joga_dia_inteiro(nullptr);
        const PosDia p = posdia();
        hub = p.depois != TelaSeguinte::diadejogo;
    }
    std::error_code ec;
    std::filesystem::remove_all(pasta, ec);
    return serializajogo(carreira());
}

// Block starts of the forty blocks (record size; negative: fixed bytes).
constexpr int kLayout[40] = {-4,  -5352, 288, 744, 48, 128, -(4 + 5 * 16), 56, 24, -(4 + 16 * 48), -(4 + 6 * 48),
                             -(4 + 27 * 152), 600, 8, 48, 24, 660, 72, 24, 20, 28, 28, 20, 32, 12, 40, 24, 28,
                             32, 32, 32, 16, 16, 12, 32, 120, 8, 100, 24, 104};
std::vector<size_t> inicios(const std::vector<uint8_t>& b) {
    std::vector<size_t> r;
    size_t pos = 0;
    for (int t : kLayout) {
        r.push_back(pos);
        int32_t k = 0;
        if (t > 0) std::memcpy(&k, b.data() + pos, 4);
        pos += t < 0 ? static_cast<size_t>(-t) : 4 + static_cast<size_t>(k) * static_cast<size_t>(t);
    }
    r.push_back(pos);
    return r;
}

void poe(std::vector<uint8_t>& v, size_t em, int32_t x) {
    if (em + 4 <= v.size()) std::memcpy(v.data() + em, &x, 4);
}

}  // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 200;
    const std::vector<uint8_t> base = salvoreal();
    const auto fronteira = inicios(base);
    const int32_t valores[] = {-1, -2, 0, 1, 19, 199, 366, 367, 0x7fffffff, INT32_MIN, 1 << 20};
    for (int i = 0; i < n; ++i) {
        std::vector<uint8_t> v = base;
        switch (i % 5) {
            case 0:  // flip bytes anywhere
                for (int k = 0; k < 1 + static_cast<int>(sorteio() % 32); ++k) v[sorteio() % v.size()] = static_cast<uint8_t>(sorteio());
                break;
            case 1:  // a count or an early field of a block
                poe(v, fronteira[sorteio() % fronteira.size()] + 4 * (sorteio() % 12), valores[sorteio() % std::size(valores)]);
                break;
            case 2:  // cut near a block boundary or anywhere
                v.resize(i % 10 == 2 ? fronteira[sorteio() % fronteira.size()] + sorteio() % 8 : sorteio() % v.size());
                if (v.size() > base.size()) v.resize(base.size());
                break;
            case 3:  // an int32 anywhere in the state or the first records
                poe(v, 4 * (sorteio() % 4000), valores[sorteio() % std::size(valores)]);
                break;
            default:  // garbage after the end
                for (uint32_t k = sorteio() % 64; k > 0; --k) v.push_back(static_cast<uint8_t>(sorteio()));
        }
        LLVMFuzzerTestOneInput(v.data(), v.size());
    }
    LLVMFuzzerTestOneInput(base.data(), base.size());
    std::printf("%d entradas processadas sem falhas, %d aceitas, %d com o dia seguinte jogado\n", n + 1,
                g_salvosaceitos, g_diasjogados);
    // Damaged inputs that are never accepted test nothing past the checks.
    return g_salvosaceitos < 2 || g_diasjogados < 2 ? 1 : 0;
}
