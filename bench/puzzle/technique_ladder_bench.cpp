// The coach's next step on 14 x 14 boards of every level and stage of play, with the
// median and the 99th percentile over the boards, and the whole path that
// tavrel solve --explain prints for a 14 x 14 hard puzzle.
//
// The boards: generated puzzles of each level (fixed seeds), and from each, every board
// a player who follows the steps meets from the givens to the last empty cell, and the
// boards of a player who fills cells in another order: the givens and a random share
// of the solution's other cells, a tenth to nine tenths.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "board_timing.h"
#include "puzzle/generator.h"
#include "puzzle/level.h"
#include "puzzle/solver.h"
#include "puzzle/technique_ladder.h"

namespace {

using namespace binp_unit;

constexpr int boardSize = 14;
constexpr std::uint64_t puzzlesPerLevel = 5;
constexpr Level levels[] = {Level::easy, Level::medium, Level::hard, Level::extreme};

struct PlayBoard {
    Level level;
    bool onPath;  // met by following the steps, rather than by filling cells in another order
    Grid board;
    Grid solution;
};

std::vector<PlayBoard> playBoards()
{
    std::vector<PlayBoard> boards;
    for (const Level level : levels) {
        for (std::uint64_t seed = 1; seed <= puzzlesPerLevel; ++seed) {
            const Grid puzzle = generatePuzzle(boardSize, level, seed).value();
            const Grid solution = countSolutions(puzzle, 1).solution;
            Grid board = puzzle;
            std::vector<std::pair<int, int>> open;
            for (const LadderStep& step : solvingPath(puzzle, solution)) {
                boards.push_back({level, true, board, solution});
                setCellDigit(board, step.cell.x, step.cell.y, step.digit);
                open.emplace_back(step.cell.x, step.cell.y);
            }
            std::mt19937_64 random(seed);
            for (int tenths = 1; tenths <= 9; ++tenths) {
                std::shuffle(open.begin(), open.end(), random);
                Grid filled = puzzle;
                for (std::size_t i = 0; i < open.size() * static_cast<std::size_t>(tenths) / 10; ++i) {
                    const auto [x, y] = open[i];
                    setCellDigit(filled, x, y, cellDigit(solution, x, y));
                }
                boards.push_back({level, false, filled, solution});
            }
        }
    }
    return boards;
}

// Each iteration asks for the step of every board once.
void BM_NextStepOverPlayBoards(benchmark::State& state)
{
    static const std::vector<PlayBoard> boards = playBoards();
    const std::vector<double> fastest = fastestMicroseconds(state, boards.size(), [&](std::size_t i) {
        benchmark::DoNotOptimize(nextStep(boards[i].board, boards[i].solution));
    });
    countSpread(state, fastest);
    for (const Level level : levels) {
        std::vector<double> ofLevel;
        for (std::size_t i = 0; i < boards.size(); ++i) {
            if (boards[i].level == level) {
                ofLevel.push_back(fastest[i]);
            }
        }
        const std::string name(levelName(level));
        state.counters[name + "_median_us"] = percentile(ofLevel, 0.5);
        state.counters[name + "_p99_us"] = percentile(ofLevel, 0.99);
    }
    std::vector<double> offPath;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        if (!boards[i].onPath) {
            offPath.push_back(fastest[i]);
        }
    }
    state.counters["other_order_median_us"] = percentile(offPath, 0.5);
}
BENCHMARK(BM_NextStepOverPlayBoards)->Unit(benchmark::kMillisecond)->Iterations(5);

// What --explain adds to reading the puzzle: the count, the level and the path.
void BM_ExplainFourteenHard(benchmark::State& state)
{
    const Grid puzzle = generatePuzzle(boardSize, Level::hard, static_cast<std::uint64_t>(state.range(0))).value();
    for (auto _ : state) {
        const SolutionCount counted = countSolutions(puzzle, 2);
        benchmark::DoNotOptimize(puzzleLevel(puzzle, counted.solution));
        const std::vector<LadderStep> path = solvingPath(puzzle, counted.solution);
        benchmark::DoNotOptimize(path.data());
    }
}
BENCHMARK(BM_ExplainFourteenHard)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

}  // namespace
