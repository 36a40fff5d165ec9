// The default world: a complete fictional club and national-team database,
// written through the same writers the team editor uses.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace q12 {

// Writes <pasta>/teams/*.q12 and <pasta>/teams/selecoes/*.s11 (folders are
// created). Same seed, same files. All or nothing: false with a message in
// *erro, and the folder as it was, on failure. Files of an earlier run that
// the user changed since, and the user's own files, are never overwritten
// nor removed; their names go to *mantidos.
bool gerarmundo(const std::string& pasta, uint64_t semente, std::string* erro = nullptr,
                std::vector<std::string>* mantidos = nullptr);

}  // namespace q12
