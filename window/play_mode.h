// The two modes and the move chain.
//
// The move chain is a stack threaded through the cells' link fields: lastmove names
// the head, each chain cell's link the cell pushed before it, 0 the bottom. Only
// ckUser and ckHint cells are on it, and no link on it ever names an emptied cell.
#pragma once

namespace Unit1 {

// Play mode with an empty chain: the size list disabled, the hint picture enabled.
// A head from before is redrawn without its ring.
void enterPlayMode();

// Entry mode: every user and hint cell stripped and the chain emptied (as
// removeUserCells does), the hint picture disabled, the size list enabled. The givens stay.
void enterEntryMode();

// A press in play mode on cell (x, y), 1 to gamesize each: an empty cell becomes a
// user 0 pushed on the chain; the head user cell goes 0 -> 1 -> empty, popped when
// emptied; any other user cell is refused with "use <BACK> button.", a hint cell
// with "cannot change hint"; a given stays as it is.
void playPress(int x, int y);

// Pops the head and every non-user cell beneath it, down to the next user cell,
// which becomes the head with the ring. Nothing with an empty chain; no check, no message.
void goBack();

// Empties and redraws every user and hint cell, rebuilds the line words from the
// givens and empties the chain, wiping the ring off its head.
void removeUserCells();

}  // namespace Unit1
