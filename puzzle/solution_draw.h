// The complete board a new puzzle is carved from. Pure: no module state.
#pragma once

#include <random>

#include "grid.h"
#include "hint_fixpoint.h"

namespace binp_unit {

// A complete board of size (one of the six) that keeps every rule, drawn from
// random's sequence. Every valid board of that size can come up: each open cell drawn
// takes either digit, the first one tried drawn too, and only digits that no valid
// board with the cells so far holds are ever left out. memo is of size size.
Grid drawSolution(int size, std::mt19937_64& random, LineCompletionMemo& memo);

}  // namespace binp_unit
