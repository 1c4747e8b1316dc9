// Trying a guess and coming back: "forward" puts back what "back" took away, a mark
// remembers the head of the move chain so that "back to the mark" takes back every
// move since in one command, and the line counts are shown or hidden beside the board.
//
// The redo list lasts only while the board and the chain stand as the latest
// take-back or put-back left them: any other change of the board, of a highlight or
// of the head ends it, and so does every cut of the chain (dropLastMove). A mark goes
// when its cell leaves the chain. Neither is saved: the puzzle file keeps the board
// and the head alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "changes.h"
#include "mistake_check.h"

namespace game {

// Pops the head and every hint cell beneath it, down to the next user cell or to the
// cell stop (0: no such cell), each emptied; the marks on them go, and the
// cells join what "forward" can put back as one move. Returns how many it popped.
// The chain must not be empty.
int popMove(Game& g, std::uint8_t stop);

// "forward" can put a move back: there is one, and the board and the head stand as
// the latest take-back or put-back left them.
bool redoStands(const Game& g);

// "forward", Ctrl+Y and Ctrl+Shift+Z, in play mode: the latest move that "back" took
// away comes back exactly as it was, its cells, digits, highlights and links, the
// ring on its head, and the message says what came back (or the broken rule or the
// solved text the board then shows); "nothing to redo" without one. Nothing in
// entry mode.
TChanges forwardCommand(Game& g);

// M, in play mode: a mark on the head of the chain (or on the empty chain), nested in
// the marks before it; a second mark on the same head is refused. In entry mode the
// message says that marks are set in play mode.
TChanges setMark(Game& g);

// Shift+M, in play mode: every move above the latest mark taken back, the marked head
// ringed, and the number of cells taken back said; "forward" can put them back one
// press at a time. Right at the mark, the mark itself goes, so that the next press
// returns to the one before it.
TChanges backToMark(Game& g);

// The marks whose cells are no longer on the chain go, the others keep their order.
void keepMarksOnChain(Game& g);

// The coach's text for a mistake on the chain that lies above the latest mark, which
// one "back to the mark" takes away; nothing for any other mistake.
std::optional<std::string> mistakeAfterMarkText(const Game& g, const TMistake& mistake);

// K, in either mode: the line counts shown when hidden, hidden when shown.
TChanges toggleLineCounts(Game& g);

}  // namespace game
