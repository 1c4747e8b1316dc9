// Hint requests on 14 x 14 boards in play mode, as the game runs them: the rule check,
// the line-completion search on rows 1..N, then columns 1..N, and only when no line
// yields anything the twin-line search on the rows, then the columns, and the placing.
//
// Boards: an empty one (every search runs and finds nothing), one on which only the
// twin-line deduction applies (its hint placed and taken back with "back"), a puzzle
// solved to the end by repeated requests, and that puzzle's solution, on which both
// searches run over every line and every pair: the most a search can cost (a request
// itself stops at the solved text before it searches).
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "game/hint_command.h"
#include "game/play_mode.h"
#include "tests/puzzle/deduction_pictures.h"

namespace {

using namespace binp_unit;
using namespace deduction_pictures;

using BoardPicture = std::array<std::string_view, 14>;  // rows 1..14, cell 1 first

game::Game g;

// A valid solution with cells emptied until no line-completion deduction is left;
// complete row 5 and row 2, with two open cells, still make a twin pair.
constexpr BoardPicture twinOnlyBoard = {
    "_____1___0_1__", "01101010__1010", "________0_____", "__0___________",
    "01101010101010", "____01____0___", "1001_______101", "__1__0______10",
    "__1__1___1____", "__0___0_______", "___1_0_____0__", "_010_1_____10_",
    "__01_010101___", "010110_____0__",
};

// 43 givens that repeated requests complete to a valid board.
constexpr BoardPicture puzzleBoard = {
    "_01_0_____0___", "_11___1__1____", "_____________1", "1_00_______00_",
    "____1___1_____", "0______0__0_0_", "_______11__1_1", "______________",
    "1_1____00__0__", "1_______0_1___", "____1________0", "_________1__00",
    "___1_0_0______", "___11__0______",
};

bool found(const game::TChanges& changes)
{
    return changes.message && changes.message->starts_with("Hint found");
}

// Empties the board, keeping the size and its table, fills it from the picture with
// givens and starts play mode.
void fillBoard(const BoardPicture& picture)
{
    clearBoard(g);
    for (int y = 1; y <= 14; ++y) {
        fillRow(g, y, picture[y - 1]);
    }
    game::enterPlayMode(g);
}

// Requests until one finds nothing; the number of hints placed.
int solveByHints()
{
    int hints = 0;
    while (found(game::hintCommand(g))) {
        ++hints;
    }
    return hints;
}

// False, with the benchmark marked as failed, unless the first request answers text.
bool answers(benchmark::State& state, const BoardPicture& picture, const std::string& text)
{
    startBoard(g, 14);
    fillBoard(picture);
    const game::TChanges changes = game::hintCommand(g);
    if (changes.message != text) {
        state.SkipWithError(("the request no longer answers \"" + text + "\"").c_str());
        return false;
    }
    return true;
}

void BM_HintSearchEmptyBoard(benchmark::State& state)
{
    if (!answers(state, BoardPicture{}, "No hints.")) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::hintCommand(g));
    }
}
BENCHMARK(BM_HintSearchEmptyBoard);

// The request places the pair's two cells; "back" takes them off for the next round.
void BM_HintSearchTwinOnlyAndBack(benchmark::State& state)
{
    if (!answers(state, twinOnlyBoard,
                 "Hint found comparing rows 5, 2 <SPACE> for next hint, <ECS> to cancel hint")) {
        return;
    }
    game::goBack(g);
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::hintCommand(g));
        benchmark::DoNotOptimize(game::goBack(g));
    }
}
BENCHMARK(BM_HintSearchTwinOnlyAndBack);

// False, with the benchmark marked as failed, unless the hints solve the puzzle to a
// valid board.
bool solvePuzzleOnce(benchmark::State& state)
{
    startBoard(g, 14);
    fillBoard(puzzleBoard);
    TCheckResult broken;
    if (solveByHints() == 0 || !isComplete(g) || !boardCheck(g, broken) ||
        !game::hintCommand(g).message->starts_with("Game Solved.")) {
        state.SkipWithError("the hints no longer solve the puzzle to a valid board");
        return false;
    }
    return true;
}

void BM_HintSolveWholePuzzle(benchmark::State& state)
{
    if (!solvePuzzleOnce(state)) {
        return;
    }
    std::int64_t hints = 0;
    for (auto _ : state) {
        fillBoard(puzzleBoard);
        hints += solveByHints();
    }
    state.counters["hints"] = benchmark::Counter(static_cast<double>(hints), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HintSolveWholePuzzle);

void BM_HintSearchSolvedBoard(benchmark::State& state)
{
    if (!solvePuzzleOnce(state)) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::findLineHint(g));
        benchmark::DoNotOptimize(game::findTwinHint(g));
    }
}
BENCHMARK(BM_HintSearchSolvedBoard);

}  // namespace
