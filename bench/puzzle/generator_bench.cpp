// New 14 x 14 puzzles: one puzzle per iteration, each from its own seed, so a figure
// is the mean over many different puzzles and the repetitions' median drops the runs
// that another process disturbed. The givens counter is the mean count of givens.
// Levels of finished puzzles: a set of puzzles of one level, one level per iteration.
#include <benchmark/benchmark.h>

#include <bit>
#include <vector>

#include "puzzle/generator.h"
#include "puzzle/solver.h"

namespace {

using binp_unit::Level;

int givenCount(const binp_unit::Grid& puzzle)
{
    int count = 0;
    for (const binp_unit::TLine& row : puzzle.rows) {
        count += std::popcount(row.known);
    }
    return count;
}

void BM_GenerateFourteen(benchmark::State& state, Level level)
{
    std::uint64_t seed = 0;
    double givens = 0;
    for (auto _ : state) {
        const auto puzzle = binp_unit::generatePuzzle(14, level, binp_unit::puzzleSeed(1, seed++));
        benchmark::DoNotOptimize(puzzle);
        givens += givenCount(puzzle.value());
    }
    state.counters["givens"] = benchmark::Counter(givens, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_GenerateFourteen, easy, Level::easy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateFourteen, medium, Level::medium)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateFourteen, hard, Level::hard)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateFourteen, extreme, Level::extreme)->Unit(benchmark::kMillisecond);

// The seed of "generate --size 14 --level extreme --seed 185389731478652647", whose
// solution draw once took 11 s.
void BM_GenerateUnluckySeed(benchmark::State& state)
{
    for (auto _ : state) {
        const std::uint64_t seed = binp_unit::puzzleSeed(185389731478652647u, 0);
        benchmark::DoNotOptimize(binp_unit::generatePuzzle(14, Level::extreme, seed));
    }
}
BENCHMARK(BM_GenerateUnluckySeed)->Unit(benchmark::kMillisecond);

// The longest "random" makes the window wait: seed 8 of 8 x 8 extreme needs more
// attempts than the window's work budget allows, so the generator spends all of it
// and gives up; beside it, the same seed without a budget.
void BM_GenerateLiveBeyondBudget(benchmark::State& state, bool budgeted)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(budgeted ? binp_unit::generateLivePuzzle(8, Level::extreme, 8)
                                          : binp_unit::generatePuzzle(8, Level::extreme, 8));
    }
}
BENCHMARK_CAPTURE(BM_GenerateLiveBeyondBudget, live, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateLiveBeyondBudget, unbudgeted, false)->Unit(benchmark::kMillisecond);

// The two pairs that come from the puzzles found once, beside attempts at 14 x 14.
void BM_GenerateRare(benchmark::State& state, int size, Level level)
{
    std::uint64_t seed = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(binp_unit::generatePuzzle(size, level, binp_unit::puzzleSeed(1, seed++)));
    }
}
BENCHMARK_CAPTURE(BM_GenerateRare, four_hard, 4, Level::hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateRare, six_extreme, 6, Level::extreme)->Unit(benchmark::kMicrosecond);

void BM_PuzzleLevelFourteen(benchmark::State& state, Level level)
{
    std::vector<binp_unit::Grid> puzzles;
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        puzzles.push_back(binp_unit::generatePuzzle(14, level, binp_unit::puzzleSeed(2, seed)).value());
    }
    std::size_t next = 0;
    for (auto _ : state) {
        // As the program asks: count first, then the level of the one solution.
        const binp_unit::SolutionCount counted = binp_unit::countSolutions(puzzles[next], 2);
        benchmark::DoNotOptimize(binp_unit::puzzleLevel(puzzles[next], counted.solution));
        next = (next + 1) % puzzles.size();
    }
}
BENCHMARK_CAPTURE(BM_PuzzleLevelFourteen, easy, Level::easy)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PuzzleLevelFourteen, medium, Level::medium)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PuzzleLevelFourteen, hard, Level::hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PuzzleLevelFourteen, extreme, Level::extreme)->Unit(benchmark::kMicrosecond);

}  // namespace
