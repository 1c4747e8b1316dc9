// The hint command and its cancel.
//
// A request checks the board first and reports a broken rule or the solved text; only
// then, and only in play mode, it searches. A hint's cells become highlighted ckHint
// cells pushed on the move chain, the last one the new head with the ring. Every
// request starts the search afresh from row 1; nothing is kept between requests but
// the cells on the board.
#pragma once

#include <cstdint>
#include <string>

#include "changes.h"
#include "puzzle/deduction.h"

namespace game {

// What the search of one half of a request found on the board as it stands; it places
// nothing and reads the line words alone.
struct THint {
    enum class TFound : std::uint8_t { nothing, deduction, noCompletion };
    TFound found = TFound::nothing;
    binp_unit::TOrientation orientation = binp_unit::orRow;
    int line = 0;            // the line that receives the cells, or that cannot be completed
    binp_unit::TDeduction result;
};

// One hint request, from the hint picture in either mode. On a board that breaks a
// rule: that rule's text, nothing placed, highlights kept. On a complete board: the
// solved text. In entry mode nothing more. In play mode lineHintSearch, then
// twinHintSearch; with neither answering, the message reads "No hints.".
TChanges hintCommand(Game& g);

// Enter and Space: hintCommand in play mode; nothing in entry mode.
TChanges hintKey(Game& g);

// The line-completion search: rows 1..N, then columns 1..N, stopping at the first line
// that no valid line agrees with (found noCompletion) or that has a deduction.
THint findLineHint(const Game& g);

// The twin-line search: the rows, then the columns; line is the line with the two
// open cells, result.line1 the complete line it would copy.
THint findTwinHint(const Game& g);

// clearHighlights, then findLineHint. A line that cannot be completed is reported as
// "error in row K: no valid completion" (or column) and nothing is placed, since
// filling its open cells can only break a rule; a deduction is placed and its line
// named, unless its cells would break a rule together with the board: then the board
// has no solution, that is reported with disagreementText and nothing is placed.
// False when neither: the highlights stay cleared.
bool lineHintSearch(Game& g, TChanges& changes);

// findTwinHint; a pair found is placed in the line with the two open cells and named
// with the complete line first, or, when it would break a rule, reported as a line
// hint is. It clears no highlight: it runs only right after
// lineHintSearch.
bool twinHintSearch(Game& g, TChanges& changes);

// "error: row 2 and column 3 disagree": the line a hint was found in, and the line
// whose rule its cells would break (for a twin that breaks its own line, the complete
// line it was compared with).
std::string disagreementText(const std::string& line, const std::string& other);

// The deduced cells of one line, left to right in a row and top to bottom in a column,
// each through placeHintCell.
void applyDeduction(Game& g, binp_unit::TOrientation orientation, int line, const binp_unit::TDeduction& result);

// Cell (x, y) becomes a highlighted hint cell holding digit, pushed on the move chain,
// whatever it held.
void placeHintCell(Game& g, int x, int y, std::uint8_t digit);

// Takes the highlight off every highlighted cell. The head keeping its place while
// its highlight goes, the window wipes the ring with it.
void clearHighlights(Game& g);

// Esc, in either mode: the highlight off every hint cell, each drawn again, and the
// chain cut (dropLastMove). The hint cells stay.
TChanges cancelHint(Game& g);

}  // namespace game
