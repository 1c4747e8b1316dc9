// What one operation of the game says besides the game it leaves: the texts, the
// controls, the marks of the coach. The window compares the game with what it shows
// and draws the cells that differ and the ring on the head of the chain by itself; an
// operation names no cell it changed. Whatever is not named here stays as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "check_panel.h"
#include "game.h"

namespace game {

struct TChanges {
    // The board has taken a size (gamesize, fullmask and the valid-line table are
    // already its own): the window sizes the board and repaints it whole, ring wiped.
    bool sizeApplied = false;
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
};

// Settles what only the game after the operation knows: the check panel's text, as
// checkPanelAfter decides it.
void completeChanges(const Game& g, TChanges& changes);

// b's changes after a's: flags and marks joined, and every other field that b names
// replacing a's.
TChanges& operator+=(TChanges& a, const TChanges& b);

}  // namespace game
