// Attendance: how many come to each sector of the home club's stadium.
#pragma once
#include <array>
#include <cstdint>

namespace q12 {

enum Setor : int { kGeral = 0, kArquibancada, kCadeira, kCamarote };
constexpr int kSetores = 4;

// What the rules need of a fixture beyond its two clubs and its type.
struct ContextoPublico {
    // Cup round 1..5, continental stage (groups 1..3, then 4 round of 16 ..
    // 7 final), state-championship stage; 0 elsewhere.
    int etapa = 0;
    bool europeu = false;  // a continental fixture of the European edition
};

// The four sector attendances of H at home to V in a fixture of type `tipo`
// (friendlies, league, cup, state, both continental cups, Recopa).
std::array<int32_t, kSetores> publicoPartida(int mandante, int visitante, int tipo, const ContextoPublico& ctx);

// Reference ticket price of a sector for a division; 0 outside 0..4.
int32_t precoreferencia(int divisao, int setor);

}  // namespace q12
