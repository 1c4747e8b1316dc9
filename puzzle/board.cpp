// The board, the line words and the four operations that keep them in step.
//
// Every operation takes its references into board, rows and columns before it writes
// anything, so a position outside 1..14 throws RangeError with the board unchanged.
#include "board.h"

namespace binp_unit {

namespace {

// Makes one line's bit follow the cell. Masking with fullmask also drops any bit at
// gamesize or above.
void followCell(TLine& line, std::uint16_t bit, const TCell& cell, std::uint16_t fullmask)
{
    const std::uint16_t keep = fullmask ^ bit;
    if (cell.kind == ckEmpty) {
        line.value &= keep;
        line.known &= keep;
        return;
    }
    line.known |= bit;
    if (cell.digit == 0) {
        line.value &= keep;
    } else {
        line.value |= bit;
    }
}

void clearLineWords(TBoard& b)
{
    for (int i = 1; i <= b.gamesize; ++i) {
        b.rows[i] = TLine{};
        b.columns[i] = TLine{};
    }
}

// Lines 1..N anew from the cells that counts takes in.
template <typename Counts>
void rebuildMasks(TBoard& b, Counts counts)
{
    clearLineWords(b);
    for (int y = 1; y <= b.gamesize; ++y) {
        for (int x = 1; x <= b.gamesize; ++x) {
            if (counts(b.board[x][y])) {
                updateLineMasks(b, x, y);
            }
        }
    }
}

}  // namespace

std::uint8_t packPosition(int x, int y)
{
    // Both coordinates are checked on their own: (15, 15) would still fit the byte.
    TLines::slot(x);
    TLines::slot(y);
    return narrow<std::uint8_t>(16 * y + x);
}

void updateLineMasks(TBoard& b, int x, int y)
{
    const TCell& cell = b.board[x][y];
    TLine& row = b.rows[y];
    TLine& column = b.columns[x];
    followCell(row, narrow<std::uint16_t>(1 << (x - 1)), cell, b.fullmask);
    followCell(column, narrow<std::uint16_t>(1 << (y - 1)), cell, b.fullmask);
}

void clearCell(TBoard& b, int x, int y)
{
    b.board[x][y] = TCell{};
    updateLineMasks(b, x, y);
}

void clearBoard(TBoard& b)
{
    clearLineWords(b);
    for (int y = 1; y <= b.gamesize; ++y) {
        for (int x = 1; x <= b.gamesize; ++x) {
            clearCell(b, x, y);
        }
    }
}

void rebuildMasksFromGivens(TBoard& b)
{
    rebuildMasks(b, [](const TCell& cell) { return cell.kind == ckGiven; });
}

// An empty cell clears bits that clearLineWords has cleared already, so every cell
// may pass.
void rebuildMasksFromCells(TBoard& b)
{
    rebuildMasks(b, [](const TCell&) { return true; });
}

}  // namespace binp_unit
