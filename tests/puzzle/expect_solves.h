// A check for the solver's tests: that a grid the solver gives is a solution of its
// puzzle, judged by the brute-force counter's own line rules.
#pragma once

#include <gtest/gtest.h>

#include "brute_force_count.h"
#include "puzzle/grid.h"

// solution is complete, keeps the three rules and holds every filled cell of puzzle.
inline void expectSolves(const binp_unit::Grid& solution, const binp_unit::Grid& puzzle)
{
    ASSERT_EQ(solution.size, puzzle.size);
    const brute_force::Digits rows = brute_force::digitsOf(solution);
    const brute_force::Digits givens = brute_force::digitsOf(puzzle);
    brute_force::Digits columns(rows.size());
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows.size(); ++x) {
            ASSERT_NE(rows[y][x], -1) << "cell " << x + 1 << ", " << y + 1;
            if (givens[y][x] >= 0) {
                ASSERT_EQ(rows[y][x], givens[y][x]) << "cell " << x + 1 << ", " << y + 1;
            }
            columns[x].push_back(rows[y][x]);
        }
    }
    for (const brute_force::Digits& lines : {rows, columns}) {
        for (std::size_t k = 0; k < lines.size(); ++k) {
            EXPECT_TRUE(brute_force::keepsLineRules(lines[k], lines.size() / 2)) << "line " << k + 1;
            for (std::size_t l = k + 1; l < lines.size(); ++l) {
                EXPECT_NE(lines[k], lines[l]) << "lines " << k + 1 << " and " << l + 1;
            }
        }
    }
}
