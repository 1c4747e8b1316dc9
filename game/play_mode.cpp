// Play mode and the move chain. A push sets the new cell's link to the head and makes
// the cell the head; every push and pop moves the ring to the new head.
#include "play_mode.h"

#include <cstdint>

#include "check_report.h"
#include "puzzle/binp_unit.h"

namespace game {

namespace {

binp_unit::TCell& cellAt(std::uint8_t position)
{
    return binp_unit::board[binp_unit::packedColumn(position)][binp_unit::packedRow(position)];
}

void clearAndDraw(TChanges& changes, int x, int y)
{
    binp_unit::clearCell(x, y);
    drawCell(changes, x, y);
}

// The head user cell goes 0 -> 1 -> empty; emptied, it leaves the chain.
void stepHead(TChanges& changes, int x, int y)
{
    binp_unit::TCell& cell = binp_unit::board[x][y];
    if (cell.digit == 0) {
        cell.digit = 1;
        binp_unit::updateLineMasks(x, y);
    } else {
        lastmove = cell.link;
        clearAndDraw(changes, x, y);
    }
    changes.ring = lastmove;
    checkAfterChange(changes);
}

}  // namespace

TChanges dropLastMove()
{
    TChanges changes;
    if (lastmove != 0) {
        drawCell(changes, binp_unit::packedColumn(lastmove), binp_unit::packedRow(lastmove));
        lastmove = 0;
    }
    return changes;
}

TChanges enterPlayMode()
{
    mode = mdPlay;
    // "play" pressed again in play mode cuts the chain; its head must not keep the ring.
    TChanges changes = dropLastMove();
    changes.controls = mdPlay;
    return changes;
}

TChanges enterEntryMode()
{
    TChanges changes = removeUserCells();
    mode = mdEntry;
    changes.controls = mdEntry;
    return changes;
}

TChanges switchMode(TMode pressed)
{
    if (pressed == mdEntry) {
        return enterEntryMode();
    }
    binp_unit::TCheckResult broken;
    if (binp_unit::boardCheck(broken)) {
        return enterPlayMode();
    }
    // The break was reported when it arose; the refusal itself says nothing.
    TChanges changes;
    changes.downButton = mdEntry;
    return changes;
}

TChanges playPress(int x, int y)
{
    TChanges changes;
    binp_unit::TCell& cell = binp_unit::board[x][y];
    const std::uint8_t position = binp_unit::packPosition(x, y);
    switch (cell.kind) {
    case binp_unit::ckEmpty:
        cell = {binp_unit::ckUser, 0, lastmove, 0};
        binp_unit::updateLineMasks(x, y);
        checkAfterChange(changes);
        lastmove = position;
        changes.ring = position;
        break;
    case binp_unit::ckUser:
        if (position == lastmove) {
            stepHead(changes, x, y);
        } else {
            changes.message = "use <BACK> button.";
        }
        break;
    case binp_unit::ckHint:
        changes.message = "cannot change hint";
        break;
    case binp_unit::ckGiven:
        break;
    }
    return changes;
}

TChanges goBack()
{
    TChanges changes;
    if (lastmove == 0) {
        return changes;
    }
    do {
        const std::uint8_t position = lastmove;
        lastmove = cellAt(position).link;
        clearAndDraw(changes, binp_unit::packedColumn(position), binp_unit::packedRow(position));
    } while (lastmove != 0 && cellAt(lastmove).kind != binp_unit::ckUser);
    changes.ring = lastmove;
    return changes;
}

TChanges backCommand()
{
    if (mode != mdPlay) {
        return {};
    }
    TChanges changes;
    changes.message = "";
    return changes += goBack();
}

TChanges backKey()
{
    return mode == mdPlay ? goBack() : TChanges{};
}

// Emptying the chain as well keeps every later push from linking to a cell emptied
// here: pressed again, such a cell would join the chain a second time, linked to itself.
TChanges removeUserCells()
{
    TChanges changes;
    for (int y = 1; y <= binp_unit::gamesize; ++y) {
        for (int x = 1; x <= binp_unit::gamesize; ++x) {
            const binp_unit::TCellKind kind = binp_unit::board[x][y].kind;
            if (kind == binp_unit::ckUser || kind == binp_unit::ckHint) {
                clearAndDraw(changes, x, y);
            }
        }
    }
    binp_unit::rebuildMasksFromGivens();
    return changes += dropLastMove();
}

TChanges orgCommand()
{
    if (mode != mdPlay) {
        return {};
    }
    TChanges changes = removeUserCells();
    changes.message = "";
    return changes;
}

}  // namespace game
