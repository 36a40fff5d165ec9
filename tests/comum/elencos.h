// The per-club player lists, and the list of every player with a club,
// checked against a full scan of the players.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/elencos.h"
#include "data/estado.h"

namespace q12::teste {

// Builds the expected lists by scanning players from index 1 upward. It then compares
// jogadoresativos() and each elenco(cl) against them element by element, and the first mismatch
// fails with both sizes.
inline ::testing::AssertionResult elencosconferem() {
    const Carreira& c = carreira();
    std::vector<std::vector<int32_t>> varredura(c.clubes.size());
    std::vector<int32_t> comclube;
    for (size_t i = 1; i < c.jogadores.size(); ++i) {
        const int cl = c.jogadores[i].clube;
        // A club index below zero, or at or past the club count, means no club: such players are
        // in neither expected list.
        if (cl < 0 || static_cast<size_t>(cl) >= c.clubes.size()) continue;
        varredura[static_cast<size_t>(cl)].push_back(static_cast<int32_t>(i));
        comclube.push_back(static_cast<int32_t>(i));
    }
    const auto ativos = jogadoresativos();
    // The four-iterator std::equal also fails on different lengths, and order counts: lists must
    // be in ascending player index, as the scan produces them.
    if (!std::equal(ativos.begin(), ativos.end(), comclube.begin(), comclube.end()))
        return ::testing::AssertionFailure() << ativos.size() << " players listed with a club, " << comclube.size()
                                             << " found by the scan";
    for (size_t cl = 0; cl < c.clubes.size(); ++cl) {
        const auto e = elenco(static_cast<int>(cl));
        if (!std::equal(e.begin(), e.end(), varredura[cl].begin(), varredura[cl].end()))
            return ::testing::AssertionFailure() << "club " << cl << ": " << e.size() << " listed, " << varredura[cl].size()
                                                 << " found by the scan";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace q12::teste
