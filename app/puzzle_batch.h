// Many puzzles at once, made on every processor. Puzzle i of a run seeded with runSeed
// is generatePuzzle(size, level, puzzleSeed(runSeed, i)) whichever thread makes it, so
// a run's puzzles are the same on any number of processors.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "puzzle/grid.h"
#include "puzzle/level.h"

namespace puzzle_batch {

// Puzzles first to first + count - 1 of the run, in index order. Expects a level that
// levelExistsAtSize allows at size; nothing when the generator gave up on any of them
// (its attempts are bounded), so the caller can say so instead of losing the process.
// Runs work(index) once for every index below count, spread over every processor, and
// returns when all are done. work must be safe to run on several threads at once.
void forEachIndex(std::size_t count, const std::function<void(std::size_t)>& work);

std::optional<std::vector<binp_unit::Grid>> makePuzzles(int size, binp_unit::Level level, std::uint64_t runSeed,
                                         std::uint64_t first, std::size_t count);

}  // namespace puzzle_batch
