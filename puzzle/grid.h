// A puzzle as a plain value: its size and, row by row, which cells are filled and
// which hold a 1. The solver, the levels, the generator and puzzles as text work on
// this value alone and never on a board of the game, so they run the same in the window,
// on the command line, in a benchmark or on several threads at once.
#pragma once

#include <array>
#include <cstdint>

#include "board.h"

namespace binp_unit {

struct Grid {
    int size = 0;                           // N: 4, 6, 8, 10, 12 or 14
    std::array<TLine, maxGameSize> rows{};  // rows[y - 1]; bit x - 1 stands for column x
    friend constexpr bool operator==(const Grid&, const Grid&) = default;
};

// One of the six board sizes: even, 4 to 14.
constexpr bool isGameSize(int size) { return size >= 4 && size <= maxGameSize && size % 2 == 0; }

// The digit of cell (x, y), x and y from 1 to size, or -1 for an empty cell.
int cellDigit(const Grid& grid, int x, int y);

// Cell (x, y) becomes digit (0 or 1), or empty for -1.
void setCellDigit(Grid& grid, int x, int y, int digit);

// The columns as line words, columns[x - 1]; bit y - 1 stands for row y.
std::array<TLine, maxGameSize> gridColumns(const Grid& grid);

// b at its size: its ckGiven cells alone, and every filled cell.
Grid givensOfBoard(const TBoard& b);
Grid filledCellsOfBoard(const TBoard& b);

}  // namespace binp_unit
