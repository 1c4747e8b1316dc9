// Each thread takes the next index from one shared counter, so a thread that drew hard
// puzzles does not hold up the others, and writes only its own slots of the result.
#include "puzzle_batch.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "puzzle/generator.h"

namespace puzzle_batch {

void forEachIndex(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next{0};
    const auto takeIndices = [&] {
        for (std::size_t at = next++; at < count; at = next++) {
            work(at);
        }
    };
    const std::size_t threads = std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 1U), count);
    // The helpers are joined when they go, before this returns.
    std::vector<std::jthread> helpers;
    for (std::size_t each = 1; each < threads; ++each) {
        helpers.emplace_back(takeIndices);
    }
    takeIndices();
}

std::optional<std::vector<binp_unit::Grid>> makePuzzles(int size, binp_unit::Level level, std::uint64_t runSeed,
                                                        std::uint64_t first, std::size_t count)
{
    std::vector<std::optional<binp_unit::Grid>> puzzles(count);
    forEachIndex(count, [&](std::size_t at) {
        puzzles[at] = binp_unit::generatePuzzle(size, level, binp_unit::puzzleSeed(runSeed, first + at));
    });
    std::vector<binp_unit::Grid> made;
    made.reserve(count);
    for (const std::optional<binp_unit::Grid>& puzzle : puzzles) {
        if (!puzzle) {
            return std::nullopt;
        }
        made.push_back(*puzzle);
    }
    return made;
}

}  // namespace puzzle_batch
