// The game's one random generator. Results must be reproducible from a seed,
// so every rule draws from here; purely visual randomness uses the separate
// generator at the bottom so it never changes a result.
#pragma once
#include <cstdint>
#include <functional>

namespace q12 {

// Uniform integer 0..n-1; 0 when n <= 0.
int random(int n);
// Uniform double in [0, 1).
double randomreal();

void semeia(uint64_t semente);
// Seeds from the clock seam (the wall clock unless a test or --semente set it).
void semeiarelogio();
// Seed for tests and the CLI: fixes the generator and makes the clock seam
// deterministic too, so rules that reseed from the clock stay reproducible.
void semeiafixo(uint64_t semente);
// The clock seam; returns the previous one.
using Relogio = std::function<uint64_t()>;
Relogio poerelogio(Relogio r);
uint64_t lerelogio();

// Round half to even.
int64_t arredonda(double x);

// Visual-only randomness (animations, sounds, artwork variety).
int randomvisual(int n);

}  // namespace q12
