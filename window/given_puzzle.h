// A whole puzzle put on the board as givens at once, as the clipboard's paste and
// "random" do: the outcome is the one a person would reach by pressing its givens in.
#pragma once

#include "puzzle/grid.h"

namespace Unit1 {

// Entry mode only. The board takes the puzzle's size (the size list follows) and is
// cleared, the puzzle's digits become its givens, the caption is "Tavrel: ", the
// message line reports the rule check as after an entry press. puzzle.size must be one of the six sizes.
void replaceGivens(const binp_unit::Grid& puzzle);

}  // namespace Unit1
