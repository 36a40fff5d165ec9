// The game's one random generator. Results must be reproducible from a seed,
// so every rule draws from here; purely visual randomness uses the separate
// generator at the bottom so it never changes a result.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace q12 {

// Uniform integer 0..n-1; 0 when n <= 0.
int random(int n);
// Uniform double in [0, 1).
double randomreal();

void semeia(uint64_t semente);
// Seeds from the clock seam (the wall clock unless a test or --semente set it):
// once, at start-up.
void semeiarelogio();
// A fresh seed drawn from the generator itself, for the rules that reseed
// before drawing. Never from the clock: a coarse clock read inside a step
// would hand consecutive draws the same seed.
void ressemeia();
// Seed for tests and the CLI: fixes the generator and makes the clock seam
// deterministic too, and drops any scripted draws.
void semeiafixo(uint64_t semente);
// The clock seam; returns the previous one.
using Relogio = std::function<uint64_t()>;
Relogio poerelogio(Relogio r);
uint64_t lerelogio();

// Test seam: the next draws of random() are taken from `sorteios` in order,
// each clamped into its call's range; then the generator takes over again.
// Reseeding consumes none of them.
void poesorteios(std::vector<int> sorteios);
// Scripted draws not yet taken.
size_t sorteiospendentes();

// Round half to even.
int64_t arredonda(double x);

// Visual-only randomness (animations, sounds, artwork variety).
int randomvisual(int n);

}  // namespace q12
