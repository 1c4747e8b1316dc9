// Entry mode and the press that both modes share. No entry-mode change is remembered
// for undoing: the move chain belongs to play mode.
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

void entryPress(TChanges& changes, int x, int y)
{
    if (!stepGiven(binp_unit::board[x][y])) {
        return;
    }
    drawCell(changes, x, y);
    binp_unit::updateLineMasks(x, y);
    checkAfterChange(changes);
    changes.givensChanged = true;
}

void requireGameSize(int size)
{
    if (!binp_unit::isGameSize(size)) {
        throw RangeError("no board of size " + std::to_string(size));
    }
}

}  // namespace

TChanges boardPress(int x, int y)
{
    TChanges changes;
    changes.message = "";
    changes.caption = std::string(captionPrefix);
    if (x < 1 || x > binp_unit::gamesize || y < 1 || y > binp_unit::gamesize) {
        return changes;
    }
    if (mode == mdEntry) {
        entryPress(changes, x, y);
    } else {
        changes += playPress(x, y);
    }
    return changes;
}

TChanges clearCommand()
{
    TChanges changes;
    changes.caption = std::string(captionPrefix);
    if (mode != mdEntry) {
        return changes;
    }
    binp_unit::clearBoard();
    drawAllCells(changes);
    changes.message = "";
    changes.givensChanged = true;
    return changes;
}

TChanges chooseSize(int size)
{
    requireGameSize(size);
    binp_unit::gamesize = narrow<std::uint8_t>(size);
    applySize();
    binp_unit::clearBoard();
    TChanges changes;
    changes.sizeApplied = true;
    changes.givensChanged = true;
    return changes;
}

void applySize()
{
    requireGameSize(binp_unit::gamesize);
    binp_unit::buildValidLines();
    binp_unit::fullmask = narrow<std::uint16_t>((1 << binp_unit::gamesize) - 1);
}

TChanges replaceGivens(const binp_unit::Grid& grid)
{
    requireGameSize(grid.size);
    TChanges changes = mode == mdEntry ? TChanges{} : enterEntryMode();
    changes.downButton = mdEntry;
    changes += chooseSize(grid.size);
    for (int y = 1; y <= grid.size; ++y) {
        for (int x = 1; x <= grid.size; ++x) {
            const int digit = binp_unit::cellDigit(grid, x, y);
            if (digit >= 0) {
                binp_unit::board[x][y] = {binp_unit::ckGiven, narrow<std::uint8_t>(digit), 0, 0};
                binp_unit::updateLineMasks(x, y);
            }
        }
    }
    drawAllCells(changes);
    changes.message = "";
    changes.caption = std::string(captionPrefix);
    checkAfterChange(changes);
    changes.givensChanged = true;
    return changes;
}

}  // namespace game
