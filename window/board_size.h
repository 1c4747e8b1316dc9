// The board's size on the screen: the pitch of its cells, and the window following a
// size the game has applied.
#pragma once

namespace Unit1 {

inline constexpr int cellPitch = 40;

// Shows the size the game has applied: selects the size list's entry for gamesize (no
// size choice runs), gives the board 40 * gamesize + 1 pixels square and marks the
// whole window for repainting, which wipes the ring, and puts a shown cursor on the
// top-left cell. gamesize is one of 4, 6, ..., 14.
void showSize();

}  // namespace Unit1
