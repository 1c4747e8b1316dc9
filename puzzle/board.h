// The puzzle's state as one value, TBoard: the board size, the cells, for every row
// and column the two 16-bit words that mirror which cells are filled and which hold a
// 1, and the valid lines of the size.
//
// Invariant for lines 1..gamesize: bit x-1 of rows[y].known and bit y-1 of
// columns[x].known are set exactly when board[x][y] is not empty, and the same bits
// of the value words exactly when its digit is also not 0; no bit at gamesize or
// above is set, and value never has a bit that known lacks. Whoever changes a cell's
// kind or digit calls updateLineMasks for it at once. rebuildMasksFromGivens is the
// one operation that makes the words mirror the given cells alone;
// rebuildMasksFromCells restores the invariant from the cells as they stand.
#pragma once

#include <cstdint>
#include <span>

#include "checked.h"

namespace binp_unit {

inline constexpr int maxGameSize = 14;

enum TCellKind : std::uint8_t { ckEmpty = 0, ckGiven = 1, ckUser = 2, ckHint = 3 };

// One cell, four bytes in the order a puzzle file stores them.
struct TCell {
    TCellKind kind = ckEmpty;
    std::uint8_t digit = 0;      // 0 or 1 in a filled cell, 0 in an empty one
    std::uint8_t link = 0;       // packed position of the cell pushed on the move chain before this one
    std::uint8_t highlight = 0;  // 1 = placed by the latest hint
    friend constexpr bool operator==(const TCell&, const TCell&) = default;
};

// One row or column; bit i stands for cell i + 1 of the line.
struct TLine {
    std::uint16_t value = 0;  // set = the cell holds 1
    std::uint16_t known = 0;  // set = the cell is filled
    friend constexpr bool operator==(const TLine&, const TLine&) = default;
};

using TBoardColumn = CheckedArray<TCell, 1, maxGameSize>;
using TLines = CheckedArray<TLine, 1, maxGameSize>;

// A row line or a column line.
enum class TOrientation : std::uint8_t { orRow = 0, orColumn = 1 };
using enum TOrientation;

struct TBoard {
    CheckedArray<TBoardColumn, 1, maxGameSize> board;  // board[x][y]: column x, row y
    TLines rows;                                       // rows[y]
    TLines columns;                                    // columns[x]
    std::uint8_t gamesize = 10;                        // N: 4, 6, 8, 10, 12 or 14
    std::uint16_t fullmask = 1023;                     // 2^N - 1: the bits of one complete line
    // validLinesOfSize(gamesize) once a size is applied, shared read-only; empty before.
    std::span<const std::uint16_t> validlines;

    // The lines of one orientation: rows or columns.
    const TLines& lines(TOrientation orientation) const { return orientation == orRow ? rows : columns; }

    friend bool operator==(const TBoard& a, const TBoard& b)
    {
        return a.board == b.board && a.rows == b.rows && a.columns == b.columns && a.gamesize == b.gamesize &&
               a.fullmask == b.fullmask && a.validlines.data() == b.validlines.data() &&
               a.validlines.size() == b.validlines.size();
    }
};

// Packed position: 16 * y + x, column in the low four bits; 0 names no cell.
// Throws RangeError unless 1 <= x, y <= 14.
std::uint8_t packPosition(int x, int y);
constexpr int packedColumn(std::uint8_t position) { return position & 15; }
constexpr int packedRow(std::uint8_t position) { return position >> 4; }

// x and y from 1 to 14; a position outside throws RangeError before anything changes.
void updateLineMasks(TBoard& b, int x, int y);  // rows[y] and columns[x] follow cell (x, y); no cell changes
void clearCell(TBoard& b, int x, int y);        // empties cell (x, y) and updates its two lines; draws nothing
void clearBoard(TBoard& b);                     // empties the N x N cells and lines 1..N; nothing beyond N
void rebuildMasksFromGivens(TBoard& b);         // lines 1..N from the ckGiven cells alone; no cell changes
void rebuildMasksFromCells(TBoard& b);          // lines 1..N from every filled cell, whatever its kind; no cell changes

}  // namespace binp_unit
