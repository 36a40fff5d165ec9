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

// Block starts of the forty blocks, from the game's own layout table, then
// where block 40 ends.
std::vector<size_t> inicios(const std::vector<uint8_t>& b) {
    std::vector<size_t> r;
    size_t pos = 0;
    for (const q12::LayoutBloco& l : q12::layoutsalvo()) {
        r.push_back(pos);
        switch (l.forma) {
            case q12::FormaBloco::bruto: pos += size_t{l.registros} * l.tamanho; break;
            case q12::FormaBloco::fixo: pos += 4 + size_t{l.registros} * l.tamanho; break;
            case q12::FormaBloco::lista: {
                int32_t k = 0;
                if (pos + 4 <= b.size()) std::memcpy(&k, b.data() + pos, 4);
                pos += 4 + static_cast<size_t>(k) * l.tamanho;
            }
        }
    }
    r.push_back(pos);
    return r;
}

// Fields of estado_ whose absurd values a loader once let through: the
// stage counters, the day type, the post-day bytes, a human's club.
constexpr size_t kCamposEstado[] = {60, 64, 120, 176, 252, 260, 300, 344, 348, 352, 356, 360, 364, 372, 380};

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
                if (i % 10 == 3) poe(v, 4 * (sorteio() % 4000), valores[sorteio() % std::size(valores)]);
                else if (i % 20 == 8) v[4 + 5256 + sorteio() % 8] = static_cast<uint8_t>(sorteio());  // posdia
                else poe(v, 4 + kCamposEstado[sorteio() % std::size(kCamposEstado)], valores[sorteio() % std::size(valores)]);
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
