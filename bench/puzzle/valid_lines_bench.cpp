// The board's valid lines for the largest size, taken from the lines that one
// enumeration per process made (the enumeration itself is counted by callgrind in a
// whole `tavrel solve`): what applying a size costs a board.
#include <benchmark/benchmark.h>

#include "puzzle/binp_unit.h"

namespace {

void BM_ValidLinesOfSizeFourteen(benchmark::State& state)
{
    binp_unit::TBoard b;
    for (auto _ : state) {
        b.validlines = binp_unit::validLinesOfSize(14);
        benchmark::DoNotOptimize(b.validlines);
    }
}
BENCHMARK(BM_ValidLinesOfSizeFourteen);

}  // namespace
