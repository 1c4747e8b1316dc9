// The press on the board that both modes share: where a press of the mouse (and the
// digit keys, cell_keys.h) enters the game before entry or play mode takes it.
#pragma once

#include "changes.h"

namespace game {

// The press on cell (x, y) that the window found under the pointer. Every press first
// empties the message and takes the puzzle's name out of the caption; a press outside
// 1..gamesize (the closing grid line names gamesize + 1) changes nothing more. In
// entry mode the cell moves along empty -> 0 -> 1 -> empty as a given and the whole
// board is checked; in play mode the play-mode press runs (game/play_mode.h).
TChanges boardPress(Game& g, int x, int y);

}  // namespace game
