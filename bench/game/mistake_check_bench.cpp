// The mistake check on 14 x 14 boards of every level and stage of play, as the coach
// runs it on each press: the givens counted once per puzzle (givensSolutions keeps the
// count while the givens stay), then findMistake over the board and its chain.
//
// A board is a generated puzzle with a share of its open cells filled from its solution
// in reading order, every one a user move on the chain; "wrong" flips the move in the
// middle of the chain. Arguments: level (0 easy .. 3 extreme), the share filled in
// percent, wrong (0 or 1). The last benchmark takes half of the givens away, so that
// several solutions remain and the check counts the board itself, and bisects the
// chain when it is off track. The last measures a whole press's advice where the
// ladder has the most to try and finds nothing.
#include <benchmark/benchmark.h>

#include <map>
#include <utility>
#include <vector>

#include "game/coach.h"
#include "game/entry_mode.h"
#include "game/mistake_check.h"
#include "game/play_mode.h"
#include "puzzle/binp_unit.h"
#include "puzzle/generator.h"
#include "puzzle/level.h"

namespace {

using binp_unit::Grid;

constexpr int side = 14;

struct CheckedBoard {
    binp_unit::SolutionCount givens;
    Grid filled;
    std::vector<game::TChainMove> chain;
};

const Grid& puzzleOf(int level)
{
    static std::map<int, Grid> puzzles;
    if (!puzzles.contains(level)) {
        puzzles[level] = binp_unit::generatePuzzle(side, static_cast<binp_unit::Level>(level), 19).value();
    }
    return puzzles[level];
}

// Every second given of puzzle, in reading order.
Grid halfTheGivens(const Grid& puzzle)
{
    Grid half{side, {}};
    int given = 0;
    for (int y = 1; y <= side; ++y) {
        for (int x = 1; x <= side; ++x) {
            const int digit = binp_unit::cellDigit(puzzle, x, y);
            if (digit >= 0 && given++ % 2 == 1) {
                binp_unit::setCellDigit(half, x, y, digit);
            }
        }
    }
    return half;
}

CheckedBoard boardOf(const Grid& givens, const Grid& solution, int percent, bool wrong)
{
    CheckedBoard board{binp_unit::countSolutions(givens, 2), givens, {}};
    std::vector<std::pair<int, int>> open;
    for (int y = 1; y <= side; ++y) {
        for (int x = 1; x <= side; ++x) {
            if (binp_unit::cellDigit(givens, x, y) < 0) {
                open.emplace_back(x, y);
            }
        }
    }
    const std::size_t filled = open.size() * static_cast<std::size_t>(percent) / 100;
    for (std::size_t i = 0; i < filled; ++i) {
        const auto [x, y] = open[i];
        int digit = binp_unit::cellDigit(solution, x, y);
        if (wrong && i == filled / 2) {
            digit = 1 - digit;
        }
        binp_unit::setCellDigit(board.filled, x, y, digit);
        board.chain.push_back({x, y, digit, true});
    }
    return board;
}

void run(benchmark::State& state, const CheckedBoard& board, bool wrong)
{
    for (auto _ : state) {
        const game::TMistake mistake = game::findMistake(board.givens, board.filled, board.chain);
        benchmark::DoNotOptimize(mistake);
    }
    const game::TMistake mistake = game::findMistake(board.givens, board.filled, board.chain);
    if ((mistake.finding == game::TMistake::TFinding::onTrack) == wrong) {
        state.SkipWithError("the check no longer finds what the board holds");
    }
}

void MistakeCheckOnePuzzle(benchmark::State& state)
{
    const Grid& puzzle = puzzleOf(static_cast<int>(state.range(0)));
    const Grid solution = binp_unit::countSolutions(puzzle, 2).solution;
    const bool wrong = state.range(2) != 0;
    run(state, boardOf(puzzle, solution, static_cast<int>(state.range(1)), wrong), wrong);
}

void MistakeCheckSeveralSolutions(benchmark::State& state)
{
    const Grid& puzzle = puzzleOf(static_cast<int>(state.range(0)));
    const Grid solution = binp_unit::countSolutions(puzzle, 2).solution;
    const bool wrong = state.range(2) != 0;
    // A flipped move leaves no solution only when the cells around it say so: the
    // benchmark fills far enough for that.
    run(state, boardOf(halfTheGivens(puzzle), solution, static_cast<int>(state.range(1)), wrong), wrong);
}

// The cost the first press on a new puzzle adds: the givens counted.
void GivensCountedOnce(benchmark::State& state)
{
    const Grid& puzzle = puzzleOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(binp_unit::countSolutions(puzzle, 2));
    }
}

// The whole advice of a press on the game's board where no step exists: an open board
// of size N, several solutions, every rung tried on every cell before "no step".
void AdviceOnAnOpenBoard(benchmark::State& state)
{
    game::Game g;
    game::chooseSize(g, static_cast<int>(state.range(0)));
    game::enterPlayMode(g);
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::adviceOnBoard(g));
    }
    if (game::adviceOnBoard(g).kind != game::TAdvice::TKind::noStep) {
        state.SkipWithError("the open board has a step");
    }
}

}  // namespace

BENCHMARK(MistakeCheckOnePuzzle)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 25, 50, 75, 95}, {0}})
    ->ArgsProduct({{0, 1, 2, 3}, {25, 50, 75, 95}, {1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(MistakeCheckSeveralSolutions)
    ->ArgsProduct({{1, 3}, {0, 50, 95}, {0}})
    ->ArgsProduct({{1, 3}, {75, 95}, {1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(GivensCountedOnce)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(AdviceOnAnOpenBoard)->DenseRange(4, 14, 2)->Unit(benchmark::kMicrosecond);
