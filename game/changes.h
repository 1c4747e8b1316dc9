// What one operation of the game changed, for the window to show: the window draws
// the named cells from the board as the operation left it, then moves the ring, and sets the
// texts and controls that are named. Whatever is not named stays as it is on screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "check_panel.h"
#include "game.h"

namespace game {

// A cell as the window is to show it: its kind, digit and highlight (no link).
struct TShownCell {
    std::uint8_t position = 0;  // packed
    binp_unit::TCell cell;
    friend constexpr bool operator==(const TShownCell&, const TShownCell&) = default;
};

struct TChanges {
    // The board has taken a size (gamesize, fullmask and the valid-line table are
    // already its own): the window sizes the board and repaints it whole, ring wiped.
    bool sizeApplied = false;
    // Packed positions of the cells to draw, in this order; a cell may come twice.
    std::vector<std::uint8_t> drawn;
    // After the drawing: the ring leaves the cell it was last drawn around and goes
    // around this cell, the head of the chain; 0 takes it away. nullopt: not moved.
    std::optional<std::uint8_t> ring;
    std::optional<std::string> message;  // the message line's whole new text
    std::optional<std::string> caption;  // the window's whole new caption
    std::optional<TMode> controls;       // the size list and the hint picture as in this mode
    std::optional<TMode> downButton;     // "new" (entry) or "play" put down from code
    // The givens, or the size, may differ from what they were: after every entry
    // press that changes a cell, "clear", a size choice, a successful open and a
    // replacement of the givens.
    bool givensChanged = false;
    // The check panel's new text, when the operation knows it without a count (a new
    // puzzle from the generator, a level that cannot be made, the reason a paste was
    // refused); it stands instead of the count that givensChanged asks for, which
    // completeChanges puts here.
    std::optional<TCheckPanelText> checkPanel;
    // Packed positions of the cells the coach marks; the marks of the operation before
    // go, whatever this one names.
    std::vector<std::uint8_t> marks;
    // Packed positions of the cells read from a picture with doubt, framed as the
    // marks are in a colour of their own; like them, they go with the next operation.
    std::vector<std::uint8_t> doubted;
    // Settled by completeChanges from the game after the operation, for the window's
    // record of what it shows: what each cell of drawn and the ring's cell hold and,
    // when a size was applied, every cell of the board; and the board's size.
    std::vector<TShownCell> shown;
    std::uint8_t size = 0;
    // Settled by completeChanges too: the cells that carry the player's marks (the
    // empty chain's mark has none), and whether the line counts are shown.
    std::vector<std::uint8_t> guessMarks;
    bool lineCounts = false;
};

// Settles what only the game after the operation knows: the check panel's text, as
// checkPanelAfter decides it, what the drawn cells hold, the size, the marked cells
// and the line counts' showing. The window
// shows changes so completed and reads nothing else of the game to draw the board.
void completeChanges(const Game& g, TChanges& changes);

// b's changes after a's: b's cells drawn after a's, flags joined, and every other
// field that b names replacing a's. The ring is moved after all the drawing, so a
// must not move it when b still draws.
TChanges& operator+=(TChanges& a, const TChanges& b);

// Appends cell (x, y) to the cells to draw; x and y from 1 to 14.
void reportCell(TChanges& changes, int x, int y);

// Appends every cell of b's size, rows top to bottom, columns left to right.
void reportAllCells(TChanges& changes, const binp_unit::TBoard& b);

}  // namespace game
