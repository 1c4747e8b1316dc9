// One hint request's search on 14 x 14 boards, in the order a request tries it: the
// line-completion deduction on rows 1..N, then columns 1..N, and only when no line
// yields anything the twin-line deduction on the rows, then the columns.
//
// Boards: an empty one (every deduction runs and finds nothing), one on which only the
// twin-line deduction applies, a puzzle solved to the end by repeated requests whose
// deduced cells are placed as the hint command places them, and that puzzle's solution,
// on which every line pass runs and the twin-line deduction tries every pair: the most
// a search can cost (a request stops at the solved text before it searches).
#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <string_view>

#include "tests/puzzle/deduction_pictures.h"

namespace {

using namespace binp_unit;
using namespace deduction_pictures;

using BoardPicture = std::array<std::string_view, 14>;  // rows 1..14, cell 1 first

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

struct Hint {
    char orientation;
    int line;  // the line that receives the cells
    TDeduction result;
};

std::optional<Hint> hintSearch()
{
    TDeduction result;
    for (const char orientation : {'H', 'V'}) {
        for (int line = 1; line <= gamesize; ++line) {
            lineDeduction(orientation, line, result);
            if (result.mask != 0) {
                return Hint{orientation, line, result};
            }
        }
    }
    for (const char orientation : {'H', 'V'}) {
        twinDeduction(orientation, result);
        if (result.line1 != 0) {
            return Hint{orientation, result.line2, result};
        }
    }
    return std::nullopt;
}

void place(const Hint& hint)
{
    for (int i = 0; i < gamesize; ++i) {
        if ((hint.result.mask >> i & 1) != 0) {
            const char digit = (hint.result.values >> i & 1) != 0 ? '1' : '0';
            if (hint.orientation == 'H') {
                setCell(i + 1, hint.line, digit);
            } else {
                setCell(hint.line, i + 1, digit);
            }
        }
    }
}

// Empties the board, keeping the size and its table, and fills it from the picture.
void fillBoard(const BoardPicture& picture)
{
    clearBoard();
    for (int y = 1; y <= 14; ++y) {
        fillRow(y, picture[y - 1]);
    }
}

// Hints until none is found; the number placed.
int solveByHints()
{
    int hints = 0;
    while (const std::optional<Hint> hint = hintSearch()) {
        place(*hint);
        ++hints;
    }
    return hints;
}

void searchRepeatedly(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(hintSearch());
    }
}

void BM_HintSearchEmptyBoard(benchmark::State& state)
{
    startBoard(14);
    searchRepeatedly(state);
}
BENCHMARK(BM_HintSearchEmptyBoard);

void BM_HintSearchTwinOnly(benchmark::State& state)
{
    startBoard(14);
    fillBoard(twinOnlyBoard);
    const std::optional<Hint> hint = hintSearch();
    if (!hint || hint->result.line1 != 5 || hint->line != 2) {
        state.SkipWithError("the board no longer leaves the twin pair of rows 5 and 2 alone");
        return;
    }
    searchRepeatedly(state);
}
BENCHMARK(BM_HintSearchTwinOnly);

// False, with the benchmark marked as failed, unless the hints solve the puzzle to a
// valid board.
bool solvePuzzleOnce(benchmark::State& state)
{
    startBoard(14);
    fillBoard(puzzleBoard);
    TCheckResult broken;
    if (solveByHints() == 0 || !isComplete() || !boardCheck(broken)) {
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
    searchRepeatedly(state);
}
BENCHMARK(BM_HintSearchSolvedBoard);

}  // namespace
