// The board on the screen, 14 x 14, in play mode in a shown window:
//
// - a press on a cell, from the mouse event to the redrawn cell on the screen: the
//   handler's move, rule check and drawing into the board's image, then the repaint
//   that shows the image. Three presses take the cell through 0, 1 and back to
//   empty, so the loop keeps its board. Counters: cells and pixels of the board's
//   image that a press changes, and pixels of the board that the screen repaints.
// - a full repaint of the board as the platform asks for it: ground, grid and every
//   cell into the image, then shown.
#include <benchmark/benchmark.h>

#include <QImage>
#include <array>
#include <string_view>

#include "bench_window.h"
#include "puzzle/binp_unit.h"

namespace {

constexpr std::array<std::string_view, 14> emptyBoard = {
    "______________", "______________", "______________", "______________", "______________",
    "______________", "______________", "______________", "______________", "______________",
    "______________", "______________", "______________", "______________",
};

// A board with every cell filled, so that a repaint draws 196 digits.
constexpr std::array<std::string_view, 14> solvedBoard = {
    "10100101100110", "01101010011010", "10010101010101", "11001001101001", "01101010101010",
    "00110110010101", "10010101100101", "01101001101010", "10100110010011", "10010101001101",
    "01011010110010", "10101101010100", "01010010101101", "01011010011010",
};

constexpr int pressedColumn = 7;
constexpr int pressedRow = 7;
constexpr int pressesPerCycle = 3;

void BM_PlayPressOnTheBoard(benchmark::State& state)
{
    const auto form = bench_window::playWindowOfFourteen(emptyBoard);
    if (!form) {
        state.SkipWithError("the empty 14 x 14 board is not accepted for play");
        return;
    }
    // One untimed cycle measures what each press changes in the image.
    bench_window::ImageChange changed;
    for (int press = 0; press < pressesPerCycle; ++press) {
        const QImage before = form->gamebox->image().copy();
        bench_window::pressCell(*form, pressedColumn, pressedRow);
        const bench_window::ImageChange one = bench_window::compareBoards(before, form->gamebox->image());
        changed.pixels += one.pixels;
        changed.cells += one.cells;
        if (press == 0 && form->game.board[pressedColumn][pressedRow].kind != binp_unit::ckUser) {
            state.SkipWithError("a press in play mode no longer places a user cell");
            return;
        }
    }

    const bench_window::RepaintCounter repainted(*form->gamebox);
    for (auto _ : state) {
        bench_window::pressCell(*form, pressedColumn, pressedRow);
    }
    state.counters["cells_changed"] = static_cast<double>(changed.cells) / pressesPerCycle;
    state.counters["pixels_changed"] = static_cast<double>(changed.pixels) / pressesPerCycle;
    state.counters["pixels_repainted"] =
        benchmark::Counter(static_cast<double>(repainted.pixels()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayPressOnTheBoard);

void BM_FullRepaintOfTheBoard(benchmark::State& state)
{
    const auto form = bench_window::playWindowOfFourteen(solvedBoard);
    if (!form) {
        state.SkipWithError("the solved 14 x 14 board is not accepted for play");
        return;
    }
    const bench_window::RepaintCounter repainted(*form->gamebox);
    for (auto _ : state) {
        form->gamebox->invalidate();
        form->gamebox->repaint();
    }
    state.counters["pixels_repainted"] =
        benchmark::Counter(static_cast<double>(repainted.pixels()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullRepaintOfTheBoard);

}  // namespace
