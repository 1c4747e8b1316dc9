// Entry mode. No entry-mode change is remembered for undoing: the move chain belongs
// to play mode.
#include "entry_mode.h"

#include <string>

#include "check_report.h"
#include "play_mode.h"
#include "puzzle/binp_unit.h"

namespace game {

namespace {

// True when the press changed the cell; user and hint cells do not exist in entry mode.
bool stepGiven(binp_unit::TCell& cell)
{
    // A press on 0 gives 1, and a press on 1 resets the whole cell, so three presses bring an
    // empty cell back to empty.
    switch (cell.kind) {
    case binp_unit::ckEmpty:
        cell = {binp_unit::ckGiven, 0, 0, 0};
        return true;
    case binp_unit::ckGiven:
        if (cell.digit == 0) {
            cell.digit = 1;
        } else {
            cell = {};
        }
        return true;
    default:
        return false;
    }
}

}  // namespace

TChanges entryPress(Game& g, int x, int y)
{
    TChanges changes;
    if (!stepGiven(g.board[x][y])) {
        return changes;
    }
    // The line words have to follow the cell before the check looks at the board.
    binp_unit::updateLineMasks(g, x, y);
    checkAfterChange(g, changes);
    changes.givensChanged = true;
    return changes;
}

namespace {

void requireGameSize(int size)
{
    if (!binp_unit::isGameSize(size)) {
        throw RangeError("no board of size " + std::to_string(size));
    }
}

}  // namespace

TChanges clearCommand(Game& g)
{
    TChanges changes;
    changes.caption = std::string(captionPrefix);
    // In play mode only the caption changes; board and message are left alone.
    if (g.mode != mdEntry) {
        return changes;
    }
    binp_unit::clearBoard(g);
    changes.message = "";
    changes.givensChanged = true;
    return changes;
}

TChanges chooseSize(Game& g, int size)
{
    // Checked before the first write, so a refused size leaves g untouched.
    requireGameSize(size);
    g.gamesize = narrow<std::uint8_t>(size);
    // clearBoard works on the current size, so the new size has to be in force first.
    applySize(g);
    binp_unit::clearBoard(g);
    TChanges changes;
    changes.sizeApplied = true;
    changes.givensChanged = true;
    return changes;
}

void applySize(Game& g)
{
    requireGameSize(g.gamesize);
    g.validlines = binp_unit::validLinesOfSize(g.gamesize);
    // One low bit per cell of a line: size 6 gives 64 - 1 = 63, and size 14 gives 16383, which
    // still fits 16 bits.
    g.fullmask = narrow<std::uint16_t>((1 << g.gamesize) - 1);
}

TChanges replaceGivens(Game& g, const binp_unit::Grid& grid)
{
    // chooseSize checks too, but only after enterEntryMode could have changed the game.
    requireGameSize(grid.size);
    TChanges changes = g.mode == mdEntry ? TChanges{} : enterEntryMode(g);
    changes.downButton = mdEntry;
    changes += chooseSize(g, grid.size);
    for (int y = 1; y <= grid.size; ++y) {
        for (int x = 1; x <= grid.size; ++x) {
            const int digit = binp_unit::cellDigit(grid, x, y);
            // A negative digit means that the grid's cell is empty; chooseSize has already emptied
            // the board's.
            if (digit >= 0) {
                g.board[x][y] = {binp_unit::ckGiven, narrow<std::uint8_t>(digit), 0, 0};
                binp_unit::updateLineMasks(g, x, y);
            }
        }
    }
    // Set ahead of the check, so that nothing the check reports is overwritten.
    changes.message = "";
    changes.caption = std::string(captionPrefix);
    checkAfterChange(g, changes);
    changes.givensChanged = true;
    return changes;
}

}  // namespace game
