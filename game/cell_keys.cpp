// A cell goes round a cycle of three states under presses in both modes (empty, 0, 1;
// in play mode the head's return to empty pops it and the next press pushes it again
// on the same cell below), so three presses reach any state there is to reach.
#include "cell_keys.h"

#include <string>

#include "board_press.h"
#include "entry_mode.h"
#include "puzzle/binp_unit.h"

namespace game {

namespace {

constexpr int cyclePresses = 3;

bool holds(const binp_unit::TCell& cell, std::optional<std::uint8_t> digit)
{
    if (!digit) {
        return cell.kind == binp_unit::ckEmpty;
    }
    return cell.kind != binp_unit::ckEmpty && cell.digit == *digit;
}

}  // namespace

TChanges cellKey(Game& g, int x, int y, std::optional<std::uint8_t> digit)
{
    if (x < 1 || x > g.gamesize || y < 1 || y > g.gamesize) {
        throw RangeError("cell (" + std::to_string(x) + ", " + std::to_string(y) + ") outside the board");
    }
    const binp_unit::TCell& cell = g.board[x][y];
    TChanges changes;
    for (int press = 0; press < cyclePresses && !holds(cell, digit); ++press) {
        const binp_unit::TCell before = cell;
        changes += boardPress(g, x, y);
        // A refused press (a given in play mode, a hint, a user cell below the head)
        // has said why; pressing again would say it again.
        if (cell == before) {
            break;
        }
    }
    return changes;
}

}  // namespace game
