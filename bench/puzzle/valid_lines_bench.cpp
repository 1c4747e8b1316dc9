// The board's valid-line table for the largest size, filled from the lines that one
// enumeration per process made (the enumeration itself is counted by callgrind in a
// whole `tavrel solve`).
#include <benchmark/benchmark.h>

#include "puzzle/binp_unit.h"

namespace {

void BM_BuildValidLinesFourteen(benchmark::State& state)
{
    binp_unit::startUp();
    binp_unit::gamesize = 14;
    for (auto _ : state) {
        binp_unit::buildValidLines();
        benchmark::DoNotOptimize(binp_unit::validcount);
    }
}
BENCHMARK(BM_BuildValidLinesFourteen);

}  // namespace
