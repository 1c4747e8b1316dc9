// The one-off enumeration behind the valid-line table, for the largest size.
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
