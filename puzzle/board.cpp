// The board, the line words and the four operations that keep them in step.
//
// Every operation takes its references into board, rows and columns before it writes
// anything, so a position outside 1..14 throws RangeError with the state unchanged.
#include "board.h"

namespace binp_unit {

CheckedArray<TBoardColumn, 1, maxGameSize> board;
TLines rows;
TLines columns;
std::uint8_t gamesize = 10;
std::uint16_t fullmask = 1023;

namespace {

// Makes one line's bit follow the cell. Masking with fullmask also drops any bit at
// gamesize or above.
void followCell(TLine& line, std::uint16_t bit, const TCell& cell)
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

void clearLineWords()
{
    for (int i = 1; i <= gamesize; ++i) {
        rows[i] = TLine{};
        columns[i] = TLine{};
    }
}

// Lines 1..N anew from the cells that counts takes in.
template <typename Counts>
void rebuildMasks(Counts counts)
{
    clearLineWords();
    for (int y = 1; y <= gamesize; ++y) {
        for (int x = 1; x <= gamesize; ++x) {
            if (counts(board[x][y])) {
                updateLineMasks(x, y);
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

void updateLineMasks(int x, int y)
{
    const TCell& cell = board[x][y];
    TLine& row = rows[y];
    TLine& column = columns[x];
    followCell(row, narrow<std::uint16_t>(1 << (x - 1)), cell);
    followCell(column, narrow<std::uint16_t>(1 << (y - 1)), cell);
}

void clearCell(int x, int y)
{
    board[x][y] = TCell{};
    updateLineMasks(x, y);
}

void clearBoard()
{
    clearLineWords();
    for (int y = 1; y <= gamesize; ++y) {
        for (int x = 1; x <= gamesize; ++x) {
            clearCell(x, y);
        }
    }
}

void rebuildMasksFromGivens()
{
    rebuildMasks([](const TCell& cell) { return cell.kind == ckGiven; });
}

// An empty cell clears bits that clearLineWords has cleared already, so every cell
// may pass.
void rebuildMasksFromCells()
{
    rebuildMasks([](const TCell&) { return true; });
}

void resetBoardState()
{
    board = {};
    rows = {};
    columns = {};
    gamesize = 10;
    fullmask = 1023;
}

}  // namespace binp_unit
