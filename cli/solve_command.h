// tavrel solve [--limit K] [--explain] [FILE]: the solutions of one puzzle, counted.
//
//   size N
//   solutions C                (C below the limit, or any C when the limit is 0)
//   solutions at least K       (the count reached the limit K)
// then, for no solution because the givens break a rule, that rule as the window's
// message line says it ("error in row 1: 000 detected"); and only for exactly one
// solution:
//   level L
//   solution
//   the N lines of the solution, as text
// and with --explain, then, the path a solver takes from the givens, one line a step:
//   step K: row R column C = D: TECHNIQUE: EVIDENCE
#pragma once

#include <cstdint>
#include <string>

#include "cli/command_line.h"
#include "puzzle/grid.h"

namespace solve_command {

// The report above for puzzle, counted up to limit (0 = all), with the path when explain.
std::string solveReport(const binp_unit::Grid& puzzle, std::uint64_t limit, bool explain);

// Reads the puzzle of request.file ("-" = standard input) and prints its report;
// exitDone whenever the puzzle was read, whatever its count. exitFailed, after one line
// naming the file and what is wrong, when it cannot be read or holds no puzzle.
int runSolve(const command_line::Solve& request);

}  // namespace solve_command
