// The commands below "org" on a shown 14 x 14 window in entry mode:
//
// - an entry press, from the mouse event to the redrawn cell and the check panel's new
//   text: the press, the rule check, and the count of the solutions the givens leave
//   (to 100, within the live check's budget) with the level when there is one. Three
//   presses take an empty cell through 0, 1 and back to empty, so the loop keeps its
//   board. Boards: empty, a generated medium and a generated hard puzzle.
// - "random": a new puzzle of the chosen level generated and put on the board, at
//   every level.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdint>
#include <memory>

#include "bench_window.h"
#include "game/entry_mode.h"
#include "puzzle/binp_unit.h"
#include "puzzle/generator.h"
#include "window/board_view.h"
#include "window/form1.h"
#include "window/game_operation.h"

namespace {

using binp_unit::Level;

constexpr int pressesPerCycle = 3;
constexpr std::uint64_t puzzleSeed = 1;

// range(0): 0 the empty board, else 1 + the level of a generated puzzle.
void BM_EntryPressWithTheLiveCheck(benchmark::State& state)
{
    const auto form = bench_window::entryWindowOfFourteen();
    if (state.range(0) > 0) {
        const auto level = static_cast<Level>(state.range(0) - 1);
        form->runOperation(game::replaceGivens, binp_unit::generatePuzzle(14, level, puzzleSeed).value());
        QApplication::processEvents();
    }
    int x = 1;
    int y = 1;
    while (form->game.board[x][y].kind != binp_unit::ckEmpty) {
        x = x % 14 + 1;
        y += x == 1 ? 1 : 0;
    }
    for (auto _ : state) {
        bench_window::pressCell(*form, x, y);
    }
}
BENCHMARK(BM_EntryPressWithTheLiveCheck)
    ->ArgName("board")
    ->Arg(0)
    ->Arg(1 + static_cast<int>(Level::medium))
    ->Arg(1 + static_cast<int>(Level::hard))
    ->Iterations(pressesPerCycle * 200);

void BM_RandomPress(benchmark::State& state)
{
    const auto form = bench_window::entryWindowOfFourteen();
    form->levelbox->setItemIndex(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench_window::click(*form->randomBtn);
    }
}
BENCHMARK(BM_RandomPress)
    ->ArgName("level")
    ->Arg(static_cast<int>(Level::easy))
    ->Arg(static_cast<int>(Level::medium))
    ->Arg(static_cast<int>(Level::hard))
    ->Arg(static_cast<int>(Level::extreme));

}  // namespace
