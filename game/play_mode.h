// Play mode and the move chain: "new" and "play", the play-mode press, "back", "org".
//
// The move chain is a stack threaded through the cells' link fields: lastmove names
// the head, each chain cell's link the cell pushed before it, 0 the bottom. Only
// ckUser and ckHint cells are on it, and no link on it ever names an emptied cell.
// The givens are fixed in play mode; only the head can change. The mode follows these
// operations, not the down state of "new" and "play".
#pragma once

#include "changes.h"

namespace game {

// Play mode with an empty chain: the size list disabled, the hint picture enabled.
// A head from before is drawn again, without its ring.
TChanges enterPlayMode(Game& g);

// Entry mode: removeUserCells, then the hint picture disabled and the size list
// enabled. The givens stay.
TChanges enterEntryMode(Game& g);

// "new" (mdEntry) or "play" (mdPlay) pressed, in either mode. "play" on a board that
// breaks a rule leaves the mode as it is, reports nothing and puts "new" down.
TChanges switchMode(Game& g, TMode pressed);

// The play-mode branch of a press on cell (x, y), 1 to gamesize each, behind the
// front half of boardPress: an empty cell becomes a user 0 pushed on the chain; the
// head user cell goes 0 -> 1 -> empty, popped when emptied; any other user cell is
// refused with "use <BACK> button.", a hint cell with "cannot change hint"; a given
// stays as it is.
TChanges playPress(Game& g, int x, int y);

// Pops the head and every non-user cell beneath it, down to the next user cell, which
// becomes the head with the ring; "forward" can put them back (game/guesses.h).
// Nothing with an empty chain; no check, no message.
TChanges goBack(Game& g);

// "back": in play mode the message emptied and goBack; nothing in entry mode.
TChanges backCommand(Game& g);

// Backspace: goBack in play mode, the message untouched; nothing in entry mode.
TChanges backKey(Game& g);

// Empties and draws every user and hint cell, rebuilds the line words from the givens
// and empties the chain, drawing its head again without the ring.
TChanges removeUserCells(Game& g);

// "org": in play mode removeUserCells and the message emptied; nothing in entry mode.
TChanges orgCommand(Game& g);

// Cuts the move chain: its head is drawn again without the ring and lastmove becomes 0;
// the marks and what "forward" could put back go. Nothing drawn with an empty chain.
TChanges dropLastMove(Game& g);

}  // namespace game
