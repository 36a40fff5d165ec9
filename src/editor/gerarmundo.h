// The default world: a complete fictional club and national-team database,
// written through the same writers the team editor uses.
#pragma once
#include <cstdint>
#include <string>

namespace q12 {

// Writes <pasta>/teams/*.q12 and <pasta>/teams/selecoes/*.s11 (folders are
// created). Same seed, same files. False with a message in *erro on failure.
bool gerarmundo(const std::string& pasta, uint64_t semente, std::string* erro = nullptr);

}  // namespace q12
