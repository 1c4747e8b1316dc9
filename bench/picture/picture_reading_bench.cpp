// The picture reading from the picture's bytes to the puzzle, decoding included: a
// 12-megapixel photo, a clean printed board at the size of a 150 dpi page, and an
// app's screenshot of coloured squares.
#include <benchmark/benchmark.h>

#include "board_pictures.h"
#include "picture_reading/picture_reading.h"
#include "puzzle/generator.h"
#include "twelve_megapixel_photo.h"

namespace {

void readEach(benchmark::State& state, const std::string& bytes)
{
    for (auto _ : state) {
        const picture_reading::ReadOutcome outcome = picture_reading::readPicture(bytes);
        if (!outcome.reading) {
            state.SkipWithError(outcome.problem.c_str());
            return;
        }
        benchmark::DoNotOptimize(outcome.reading->digits.data());
    }
}

void BM_TwelveMegapixelPhoto(benchmark::State& state)
{
    static const std::string photo = bench_pictures::twelveMegapixelPhoto();
    readEach(state, photo);
}
BENCHMARK(BM_TwelveMegapixelPhoto)->Unit(benchmark::kMillisecond);

void BM_PrintedBoard14(benchmark::State& state)
{
    static const std::string page = board_pictures::pngOf(board_pictures::printedBoard(
        *binp_unit::generatePuzzle(14, binp_unit::Level::medium, 14), board_pictures::PrintStyle{}));
    readEach(state, page);
}
BENCHMARK(BM_PrintedBoard14)->Unit(benchmark::kMillisecond);

void BM_SquaresScreenshot14(benchmark::State& state)
{
    static const std::string shot = board_pictures::pngOf(board_pictures::squaresScreenshot(
        *binp_unit::generatePuzzle(14, binp_unit::Level::medium, 15), board_pictures::SquareStyle{}));
    readEach(state, shot);
}
BENCHMARK(BM_SquaresScreenshot14)->Unit(benchmark::kMillisecond);

}  // namespace
