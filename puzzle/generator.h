// New puzzles: for a size, a level and a seed, a puzzle with exactly one solution, of
// exactly that level, and minimal (taking away any one given leaves more than one
// solution or a puzzle of a higher level). The same seed gives the same puzzle on every
// machine. Pure: no module state.
#pragma once

#include <cstdint>
#include <optional>

#include "grid.h"
#include "level.h"

namespace binp_unit {

// Whether puzzles of level exist at size: at every size but extreme at 4 x 4, of which
// an exhaustive count finds none.
bool levelExistsAtSize(int size, Level level);

// The puzzle for (size, level, seed); nothing, at once, when levelExistsAtSize says no.
// The attempts it makes are bounded far beyond what any seed has needed, so nothing
// comes back only in theory.
std::optional<Grid> generatePuzzle(int size, Level level, std::uint64_t seed);

// The work of a generation is counted in steps, N^4 of them for each attempt at N x N:
// an attempt's carving costs about that at every size (17 to 23 ns a step, measured
// on extreme attempts at 8 x 8 to 14 x 14), and counting steps rather than time lets
// the seed alone decide the answer.
//
// The budget of "random", which runs on the window's thread: about a quarter of a
// second. Only 8 x 8 extreme comes near it (an attempt there ends extreme once in
// about 1 000, so some 2 seeds in 100 need more than the 3 900 attempts it allows);
// at 10 x 10 one seed in 2 000 does, and at the other sizes and levels none.
inline constexpr std::uint64_t liveGenerationWorkBudget = 16'000'000;

// generatePuzzle, giving up (nothing) before an attempt whose steps would take the
// work past workBudget; 0 is no budget. Within its budget it is the same puzzle as
// generatePuzzle's, since the attempts are the same.
std::optional<Grid> generatePuzzleWithin(int size, Level level, std::uint64_t seed, std::uint64_t workBudget);

// The generator as "random" runs it: generatePuzzleWithin liveGenerationWorkBudget.
std::optional<Grid> generateLivePuzzle(int size, Level level, std::uint64_t seed);

// The seed of puzzle index of a run seeded with runSeed, so that a run's puzzles do not
// depend on how many processors made them.
std::uint64_t puzzleSeed(std::uint64_t runSeed, std::uint64_t index);

// The seed of a run whose first puzzle is puzzle index of the run seeded with runSeed:
// puzzleSeed(remakingSeed(runSeed, index), 0) == puzzleSeed(runSeed, index), so that
// one puzzle of a long run can be made again alone.
std::uint64_t remakingSeed(std::uint64_t runSeed, std::uint64_t index);

}  // namespace binp_unit
