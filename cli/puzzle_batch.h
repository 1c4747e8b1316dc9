// Many puzzles of one run, made on several threads and handed over in index order.
// Puzzle i of a run seeded with runSeed is generatePuzzle(size, level,
// puzzleSeed(runSeed, i)) whichever thread makes it, so a run's puzzles are the same on
// any number of processors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "puzzle/grid.h"
#include "puzzle/level.h"

namespace puzzle_batch {

enum class RunEnd : std::uint8_t {
    done,     // every puzzle was taken
    gaveUp,   // the generator gave up on a puzzle (its attempts are bounded); those
              // before it were taken
    stopped,  // take asked to stop
};

// Makes puzzles 0 to count - 1 of the run on threads threads (at least 1) and hands
// each to take on the calling thread, in index order, as soon as it and every one
// before it are made; take returns false to stop the run there. Expects a level that
// levelExistsAtSize allows at size. The threads run at most a fixed number of puzzles
// ahead of take, so a long run holds few puzzles in memory, and every thread is joined
// before this returns.
RunEnd makePuzzles(int size, binp_unit::Level level, std::uint64_t runSeed, std::uint64_t count,
                   std::size_t threads, const std::function<bool(const binp_unit::Grid&)>& take);

// Runs work(index) once for every index below count, spread over the processors the
// process may run on, and returns when all are done. work must be safe to run on
// several threads at once.
void forEachIndex(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace puzzle_batch
