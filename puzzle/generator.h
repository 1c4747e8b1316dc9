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

// The seed of puzzle index of a run seeded with runSeed, so that a run's puzzles do not
// depend on how many processors made them.
std::uint64_t puzzleSeed(std::uint64_t runSeed, std::uint64_t index);

// The seed of a run whose first puzzle is puzzle index of the run seeded with runSeed:
// puzzleSeed(remakingSeed(runSeed, index), 0) == puzzleSeed(runSeed, index), so that
// one puzzle of a long run can be made again alone.
std::uint64_t remakingSeed(std::uint64_t runSeed, std::uint64_t index);

}  // namespace binp_unit
