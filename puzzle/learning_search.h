// Counting solutions by a search that learns from its conflicts: the solver's second
// engine, for the boards that the plain search of solver.cpp cannot finish in a few
// thousand steps. Pure: no module state.
#pragma once

#include <cstdint>

#include "grid.h"
#include "solver.h"

namespace binp_unit {

// Counts up to limit solutions of puzzle (0: all of them, each kept as a clause, so
// only for boards with few) within workBudget steps (0: no bound). A step costs about
// what one of the plain search costs, so that one budget bounds both. The count is
// exact when decided, and the solution is the first one found, the same on every run.
// Cells beyond the size, and value bits under empty cells, are not looked at; a size
// that is not one of the six throws RangeError. Safe to call from several threads.
SolutionCount countByLearning(const Grid& puzzle, std::uint64_t limit, std::uint64_t workBudget);

}  // namespace binp_unit
