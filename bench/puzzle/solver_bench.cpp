// Counting solutions to two on 14 x 14 boards of every kind, as the live check and the
// command line count them, with the median and the 99th percentile over the boards; the
// boards of the table of slow boards counted to 1, 2 and 100, the worst case; the empty
// 8 x 8 board counted to the end; and the time that a work budget takes, from which the
// live check's budget is chosen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "board_timing.h"
#include "count_board_set.h"
#include "puzzle/solver.h"
#include "tests/puzzle/slow_boards.h"

namespace {

using namespace binp_unit;

// Each iteration counts every board once; a board's time is the fastest of its counts
// over the run, which takes the other work of a shared machine out of a single board.
void BM_CountToTwoOverBoardSet(benchmark::State& state)
{
    static const std::vector<count_board_set::Board> boards = count_board_set::boardSet(14, 250);
    const std::vector<double> fastest = fastestMicroseconds(
        state, boards.size(), [&](std::size_t i) { benchmark::DoNotOptimize(countSolutions(boards[i].grid, 2)); });
    countSpread(state, fastest);
    for (std::size_t kind = 0; kind < std::size(count_board_set::kindNames); ++kind) {
        std::vector<double> ofKind;
        for (std::size_t i = 0; i < boards.size(); ++i) {
            if (static_cast<std::size_t>(boards[i].kind) == kind) {
                ofKind.push_back(fastest[i]);
            }
        }
        state.counters[std::string(count_board_set::kindNames[kind]) + "_median_us"] = percentile(ofKind, 0.5);
    }
}
BENCHMARK(BM_CountToTwoOverBoardSet)->Unit(benchmark::kMillisecond)->Iterations(5);

// Each board of the table counted to 1, to 2 and to the check panel's limit; a board's
// time is the slowest of its three counts, each the fastest over the run.
void BM_CountSlowBoards(benchmark::State& state)
{
    static const std::vector<slow_boards::SlowBoard> boards = slow_boards::slowBoards();
    constexpr std::uint64_t limits[] = {1, 2, 100};
    const std::vector<double> fastest = fastestMicroseconds(state, 3 * boards.size(), [&](std::size_t i) {
        benchmark::DoNotOptimize(countSolutions(boards[i / 3].grid, limits[i % 3]));
    });
    std::vector<double> slowest(boards.size());
    for (std::size_t i = 0; i < fastest.size(); ++i) {
        slowest[i / 3] = std::max(slowest[i / 3], fastest[i]);
    }
    countSpread(state, slowest);
}
BENCHMARK(BM_CountSlowBoards)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CountEmptyEightToTheEnd(benchmark::State& state)
{
    for (auto _ : state) {
        const SolutionCount counted = countSolutions(Grid{.size = 8}, 0);
        if (counted.count != 4'111'116) {
            state.SkipWithError("wrong count of the empty 8 x 8 board");
        }
    }
}
BENCHMARK(BM_CountEmptyEightToTheEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

// The empty 14 x 14 board counted to the end never finishes, so the count runs to its
// budget: the time of that many steps.
void BM_WorkBudgetOnEmptyFourteen(benchmark::State& state)
{
    const auto budget = static_cast<std::uint64_t>(state.range(0));
    for (auto _ : state) {
        const SolutionCount counted = countSolutions(Grid{.size = 14}, 0, budget);
        benchmark::DoNotOptimize(counted);
    }
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(budget), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WorkBudgetOnEmptyFourteen)->Arg(liveCheckWorkBudget)->Unit(benchmark::kMillisecond);

}  // namespace
