// Without libFuzzer: a deterministic stream of damaged inputs (valid files
// cut, flipped and stretched, plus plain garbage) through the same entry point.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/arquivos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n);
extern int g_selecoescomjogadores;
q12::arquivoclube_ clubesadio(const std::string& nome);

namespace {
uint64_t g_estado = 0x2012;
uint32_t sorteio() {
    g_estado = g_estado * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(g_estado >> 33);
}

std::vector<uint8_t> clubevalido() { return q12::codificaclube(clubesadio("Teste")); }

std::vector<uint8_t> selecaovalida() {
    q12::arquivoselecao_ a;
    a.reg.pais = 29;
    a.reg.marcador = 11;
    a.reg.nivel = 20;
    for (int i = 0; i < 23; ++i) {
        a.reg.nome[i].set("Craque " + std::to_string(i));
        a.reg.posicao[i] = i == 0 ? 0 : 1 + i % 4;
        a.reg.titular[i] = i < 11;
    }
    return q12::codificaselecao(a);
}
}  // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000;
    // The entry point's layout: a club, a national team, another club.
    const auto base = [] {
        auto c = clubevalido();
        auto s = selecaovalida();
        c.insert(c.end(), s.begin(), s.end());
        auto e = clubevalido();
        c.insert(c.end(), e.begin(), e.end());
        return c;
    }();
    for (int i = 0; i < n; ++i) {
        std::vector<uint8_t> v = base;
        switch (i % 4) {
            case 0:  // flip bytes
                for (int k = 0; k < 1 + static_cast<int>(sorteio() % 64); ++k) v[sorteio() % v.size()] = static_cast<uint8_t>(sorteio());
                break;
            case 1:  // truncate
                v.resize(sorteio() % v.size());
                break;
            case 2:  // garbage of any size
                v.resize(sorteio() % 8000);
                for (auto& b : v) b = static_cast<uint8_t>(sorteio());
                break;
            default:  // stretch with garbage and flip
                v.resize(v.size() + sorteio() % 4000, 0xFF);
                for (int k = 0; k < 16; ++k) v[sorteio() % v.size()] = static_cast<uint8_t>(sorteio());
        }
        LLVMFuzzerTestOneInput(v.data(), v.size());
    }
    std::printf("%d entradas processadas sem falhas, %d com seleção carregada\n", n, g_selecoescomjogadores);
    // Damaged inputs that never reach the national-team reader test nothing there.
    return n >= 100 && g_selecoescomjogadores == 0 ? 1 : 0;
}
