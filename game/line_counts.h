// How many zeros and ones a row or a column holds, as the board's line counts show it
// beside each line ("3 2": three zeros, two ones) and as the screen reader says it.
// Plain values in, so that the window counts the cells it shows.
#pragma once

#include <string>

#include "puzzle/board.h"

namespace game {

// Cells as a board holds them, cells[x][y]: column x, row y.
using BoardCells = CheckedArray<binp_unit::TBoardColumn, 1, binp_unit::maxGameSize>;

struct TLineCount {
    int zeros = 0;
    int ones = 0;
    friend constexpr bool operator==(const TLineCount&, const TLineCount&) = default;
};

// The filled cells of the row or column numbered line (1 to size) of cells, by digit.
TLineCount lineCountAt(const BoardCells& cells, int size, binp_unit::TOrientation orientation, int line);

// "3 2": the zeros, a space, the ones.
std::string lineCountText(const TLineCount& count);

}  // namespace game
