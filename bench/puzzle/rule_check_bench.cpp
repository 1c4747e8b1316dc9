// The check that runs after every click, on a complete valid 14 x 14 board: every line
// is scanned and every pair of lines compared, the most work the check ever does.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "puzzle/binp_unit.h"

namespace {

using namespace binp_unit;

// A solved board, one row a line, column 1 first.
constexpr std::array<std::string_view, 14> solvedRows = {
    "10100101100110", "01101010011010", "10010101010101", "11001001101001", "01101010101010",
    "00110110010101", "10010101100101", "01101001101010", "10100110010011", "10010101001101",
    "01011010110010", "10101101010100", "01010010101101", "01011010011010",
};

TBoard g;

void placeSolvedBoard()
{
    g = {};
    g.gamesize = 14;
    g.fullmask = 16383;
    for (int y = 1; y <= 14; ++y) {
        for (int x = 1; x <= 14; ++x) {
            const char digit = solvedRows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
            g.board[x][y] = {ckGiven, narrow<std::uint8_t>(digit - '0')};
            updateLineMasks(g, x, y);
        }
    }
    TCheckResult result;
    if (!boardCheck(g, result) || !isComplete(g)) {
        throw std::logic_error("the benchmark's board is not a solved board");
    }
}

void BM_CheckSolvedBoardOfFourteen(benchmark::State& state)
{
    placeSolvedBoard();
    for (auto _ : state) {
        TCheckResult result;
        benchmark::DoNotOptimize(boardCheck(g, result));
        benchmark::DoNotOptimize(isComplete(g));
    }
}
BENCHMARK(BM_CheckSolvedBoardOfFourteen);

}  // namespace
