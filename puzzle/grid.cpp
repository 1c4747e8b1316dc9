// A puzzle as a plain value, and the two ways to take one from a board.
//
// Cells outside the grid's size are refused with RangeError, as the board refuses
// positions outside 1..14, so a caller's slip shows at once instead of writing a bit
// that no line of the grid reads.
#include "grid.h"

#include <algorithm>
#include <string>

namespace binp_unit {

namespace {

void checkCell(const Grid& grid, int x, int y)
{
    const int side = std::min(grid.size, maxGameSize);  // a grid holds no more rows than that
    if (x < 1 || x > side || y < 1 || y > side) {
        throw RangeError("cell (" + std::to_string(x) + ", " + std::to_string(y) + ") outside a grid of " +
                         std::to_string(grid.size));
    }
}

std::uint16_t cellBit(int x) { return narrow<std::uint16_t>(1u << (x - 1)); }

// The cells of b at its size that takes keeps.
template <typename Takes>
Grid gridOfBoard(const TBoard& b, Takes takes)
{
    Grid grid;
    grid.size = b.gamesize;
    for (int y = 1; y <= b.gamesize; ++y) {
        for (int x = 1; x <= b.gamesize; ++x) {
            const TCell& cell = b.board[x][y];
            if (cell.kind != ckEmpty && takes(cell)) {
                setCellDigit(grid, x, y, cell.digit == 0 ? 0 : 1);
            }
        }
    }
    return grid;
}

}  // namespace

int cellDigit(const Grid& grid, int x, int y)
{
    checkCell(grid, x, y);
    const TLine& row = grid.rows[static_cast<std::size_t>(y - 1)];
    const std::uint16_t bit = cellBit(x);
    if ((row.known & bit) == 0) {
        return -1;
    }
    return (row.value & bit) != 0 ? 1 : 0;
}

void setCellDigit(Grid& grid, int x, int y, int digit)
{
    checkCell(grid, x, y);
    if (digit < -1 || digit > 1) {
        throw RangeError("digit " + std::to_string(digit) + " is neither 0, 1 nor empty");
    }
    TLine& row = grid.rows[static_cast<std::size_t>(y - 1)];
    const std::uint16_t bit = cellBit(x);
    const auto keep = static_cast<std::uint16_t>(~bit);
    row.known = static_cast<std::uint16_t>(digit < 0 ? row.known & keep : row.known | bit);
    row.value = static_cast<std::uint16_t>(digit == 1 ? row.value | bit : row.value & keep);
}

std::array<TLine, maxGameSize> gridColumns(const Grid& grid)
{
    if (grid.size < 0 || grid.size > maxGameSize) {
        throw RangeError("a grid of " + std::to_string(grid.size) + " has no columns");
    }
    std::array<TLine, maxGameSize> columns{};
    for (int y = 1; y <= grid.size; ++y) {
        const TLine& row = grid.rows[static_cast<std::size_t>(y - 1)];
        const std::uint16_t rowBit = cellBit(y);
        for (int x = 1; x <= grid.size; ++x) {
            const std::uint16_t bit = cellBit(x);
            TLine& column = columns[static_cast<std::size_t>(x - 1)];
            if ((row.known & bit) != 0) {
                column.known |= rowBit;
            }
            if ((row.value & row.known & bit) != 0) {
                column.value |= rowBit;
            }
        }
    }
    return columns;
}

Grid givensOfBoard(const TBoard& b)
{
    return gridOfBoard(b, [](const TCell& cell) { return cell.kind == ckGiven; });
}

Grid filledCellsOfBoard(const TBoard& b)
{
    return gridOfBoard(b, [](const TCell&) { return true; });
}

}  // namespace binp_unit
