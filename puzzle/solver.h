// Counting the solutions of a puzzle: the complete grids that keep every filled cell
// and all three rules (no three equal digits side by side, N/2 of each digit in every
// line, no two equal rows and no two equal columns). Pure: no module state.
#pragma once

#include <cstdint>

#include "grid.h"

namespace binp_unit {

struct SolutionCount {
    std::uint64_t count = 0;  // solutions found; equal to the limit when the limit stopped the count
    bool decided = true;      // false: the work budget ran out first, and count is a lower bound
    Grid solution{};          // one of the solutions, when count is at least 1
    std::uint64_t steps = 0;  // the work the count took, in the steps of the work budget
};

// A step is one look at one row or column, or a piece of the search that learns of
// about that cost (a cell chosen, a conflict traced back): 35 to 55 ns on the 15-core
// EPYC the benchmarks ran on, by the day, whatever the board. A board that the plain
// search does not finish soon is counted by the search that learns from its conflicts
// (solver.cpp), so a count takes a few hundred steps as a rule, and no board known
// takes more than about 60 000.
//
// The budget of the window's live check: 6 to 10 ms there, so that no count freezes
// the window.
inline constexpr std::uint64_t liveCheckWorkBudget = 180'000;

// Counts up to limit solutions (0 = all of them). workBudget, when not 0, bounds the
// search in steps, so the same puzzle and budget give the same answer on every
// machine; the caller picks a budget that fits its time. A grid that breaks a rule, or
// whose filled cells cannot be completed, has 0 solutions. The solution is the first
// one found, the same on every run. Cells and lines beyond the grid's size, and value
// bits under empty cells, are not looked at; a size that is not one of the six throws
// RangeError. Safe to call from several threads at once.
SolutionCount countSolutions(const Grid& puzzle, std::uint64_t limit, std::uint64_t workBudget = 0);

}  // namespace binp_unit
