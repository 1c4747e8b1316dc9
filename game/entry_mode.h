// Entry mode: its press, "clear", the choice of the board size, and the givens
// replaced by a puzzle from elsewhere.
//
// In entry mode the board holds only empty and given cells, the chain is empty and no
// cell is highlighted.
#pragma once

#include "changes.h"
#include "puzzle/grid.h"

namespace game {

// The entry-mode half of a press on cell (x, y) of the board (board_press.h): the
// cell moves along empty -> 0 -> 1 -> empty as a given and the whole board is checked;
// a user or hint cell stays as it is.
TChanges entryPress(Game& g, int x, int y);

// "clear": the caption without a name; in entry mode also every cell and line of the
// current size emptied, every cell drawn, and the message emptied.
TChanges clearCommand(Game& g);

// Sets gamesize to size, then applySize and clearBoard. size one of 4, 6, ..., 14; any other
// throws RangeError before anything changes. Runs at start-up and for the size list,
// which is enabled only in entry mode.
TChanges chooseSize(Game& g, int size);

// Valid-line table and fullmask for gamesize, which must be one of the six sizes.
void applySize(Game& g);

// Entry mode on a cleared board of grid's size with grid's filled cells as givens,
// checked as after an entry press: the chain emptied, "new" down, the caption without
// a name. A size that is not one of the six throws RangeError before anything changes.
TChanges replaceGivens(Game& g, const binp_unit::Grid& grid);

}  // namespace game
