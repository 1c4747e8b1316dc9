// Play mode and the move chain. A push sets the new cell's link to the head and makes
// the cell the head; every push and pop moves the ring to the new head.
#include "play_mode.h"

#include <algorithm>
#include <cstdint>

#include "check_report.h"
#include "guesses.h"
#include "puzzle/binp_unit.h"

namespace game {

namespace {

// The head user cell goes 0 -> 1 -> empty; emptied, it leaves the chain.
void stepHead(Game& g, TChanges& changes, int x, int y)
{
    binp_unit::TCell& cell = g.board[x][y];
    if (cell.digit == 0) {
        cell.digit = 1;
        binp_unit::updateLineMasks(g, x, y);
    } else {
        g.lastmove = cell.link;
        binp_unit::clearCell(g, x, y);
        std::erase(g.guessMarks, binp_unit::packPosition(x, y));
    }
    checkAfterChange(g, changes);
}

}  // namespace

// Nothing taken back before the cut can come back, and no mark can be returned to.
TChanges dropLastMove(Game& g)
{
    TChanges changes;
    g.redo = {};
    g.guessMarks.clear();
    g.lastmove = 0;
    return changes;
}

TChanges enterPlayMode(Game& g)
{
    g.mode = mdPlay;
    // "play" pressed again in play mode cuts the chain; its head must not keep the ring.
    TChanges changes = dropLastMove(g);
    changes.controls = mdPlay;
    return changes;
}

TChanges enterEntryMode(Game& g)
{
    TChanges changes = removeUserCells(g);
    g.mode = mdEntry;
    changes.controls = mdEntry;
    return changes;
}

TChanges switchMode(Game& g, TMode pressed)
{
    if (pressed == mdEntry) {
        return enterEntryMode(g);
    }
    binp_unit::TCheckResult broken;
    if (binp_unit::boardCheck(g, broken)) {
        return enterPlayMode(g);
    }
    // The break was reported when it arose; the refusal itself says nothing.
    TChanges changes;
    changes.downButton = mdEntry;
    return changes;
}

TChanges playPress(Game& g, int x, int y)
{
    TChanges changes;
    binp_unit::TCell& cell = g.board[x][y];
    const std::uint8_t position = binp_unit::packPosition(x, y);
    switch (cell.kind) {
    case binp_unit::ckEmpty:
        cell = {binp_unit::ckUser, 0, g.lastmove, 0};
        binp_unit::updateLineMasks(g, x, y);
        checkAfterChange(g, changes);
        g.lastmove = position;
        break;
    case binp_unit::ckUser:
        if (position == g.lastmove) {
            stepHead(g, changes, x, y);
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

TChanges goBack(Game& g)
{
    TChanges changes;
    if (g.lastmove == 0) {
        return changes;
    }
    popMove(g, 0);
    return changes;
}

TChanges backCommand(Game& g)
{
    if (g.mode != mdPlay) {
        return {};
    }
    TChanges changes;
    changes.message = "";
    return changes += goBack(g);
}

TChanges backKey(Game& g)
{
    return g.mode == mdPlay ? goBack(g) : TChanges{};
}

// Emptying the chain as well keeps every later push from linking to a cell emptied
// here: pressed again, such a cell would join the chain a second time, linked to itself.
TChanges removeUserCells(Game& g)
{
    TChanges changes;
    for (int y = 1; y <= g.gamesize; ++y) {
        for (int x = 1; x <= g.gamesize; ++x) {
            const binp_unit::TCellKind kind = g.board[x][y].kind;
            if (kind == binp_unit::ckUser || kind == binp_unit::ckHint) {
                binp_unit::clearCell(g, x, y);
            }
        }
    }
    binp_unit::rebuildMasksFromGivens(g);
    return changes += dropLastMove(g);
}

TChanges orgCommand(Game& g)
{
    if (g.mode != mdPlay) {
        return {};
    }
    TChanges changes = removeUserCells(g);
    changes.message = "";
    return changes;
}

}  // namespace game
