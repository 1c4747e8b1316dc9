// The puzzles of the two pairs that the generator's attempts reach too rarely to wait
// for: 4 x 4 hard (one attempt in about 20 000) and 6 x 6 extreme (one in about
// 40 000). They were found once, by a search that may take its time
// (tools/rare_puzzles), and a seed chooses one of them and one of the sixteen ways to
// turn it. Pure: no module state.
#pragma once

#include <cstdint>
#include <optional>

#include "grid.h"
#include "level.h"

namespace binp_unit {

// For 4 x 4 hard and 6 x 6 extreme, the puzzle for seed: one solution, exactly that
// level, minimal, the same on every machine. Nothing for any other pair.
std::optional<Grid> rarePuzzle(int size, Level level, std::uint64_t seed);

}  // namespace binp_unit
