// One hint request as the hint picture's click runs it, on a 14 x 14
// board in play mode in a shown window: the rule check, the search, the placing and
// the drawing of the cells into the board's image (the screen shows that image at the
// next paint, which is not timed).
//
// Boards: an empty one, on which every line and both twin passes run and find nothing;
// and one whose only deduction lies in column 14, the last line of the line search,
// whose two cells are placed, highlighted and ringed, then taken off again untimed.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "bench_window.h"
#include "game/game.h"

namespace {

using Rows = std::array<std::string_view, 14>;

constexpr std::string_view openRow = "______________";

constexpr Rows emptyBoard = {openRow, openRow, openRow, openRow, openRow, openRow, openRow,
                             openRow, openRow, openRow, openRow, openRow, openRow, openRow};

// Column 14 reads [_ 1 1 _ ...]: its cells 1 and 4 must be 0; no other line yields anything.
constexpr Rows lastColumnBoard = {openRow, "_____________1", "_____________1", openRow, openRow,
                                  openRow, openRow,          openRow,          openRow, openRow,
                                  openRow, openRow,          openRow,          openRow};

// False, with the benchmark marked as failed, unless the window is in play mode and a
// request writes the text.
bool answers(benchmark::State& state, Unit1::TForm1* form, const std::string& text)
{
    if (form == nullptr) {
        state.SkipWithError("the board no longer goes into play mode");
        return false;
    }
    form->hintBtnClick(nullptr);
    if (form->msglabel->caption() != text) {
        state.SkipWithError(("the request no longer answers \"" + text + "\"").c_str());
        return false;
    }
    return true;
}

void BM_HintCommandFindsNothing(benchmark::State& state)
{
    const auto form = bench_window::playWindowOfFourteen(emptyBoard);
    if (!answers(state, form.get(), "No hints.")) {
        return;
    }
    for (auto _ : state) {
        form->hintBtnClick(nullptr);
    }
}
BENCHMARK(BM_HintCommandFindsNothing);

void BM_HintCommandPlacesTheLastLinesHint(benchmark::State& state)
{
    const auto form = bench_window::playWindowOfFourteen(lastColumnBoard);
    if (!answers(state, form.get(), "Hint found in column 14 <SPACE> for next hint, <ECS> to cancel hint")) {
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        binp_unit::clearCell(form->game, 14, 1);
        binp_unit::clearCell(form->game, 14, 4);
        form->game.lastmove = 0;
        state.ResumeTiming();
        form->hintBtnClick(nullptr);
    }
}
BENCHMARK(BM_HintCommandPlacesTheLastLinesHint);

}  // namespace
