// The keys on the keyboard cursor's cell: 0 and 1 put that digit there, Delete and
// '.' empty it.
//
// A key is the presses on its cell that reach what it asks for, and nothing else: in
// entry mode the given steps on to the digit with the rule check after each press; in
// play mode an empty cell becomes a new move, the head of the chain changes its digit
// or leaves the chain, and any other cell gives the message a press there gives.
#pragma once

#include <cstdint>
#include <optional>

#include "changes.h"

namespace game {

// Presses cell (x, y), 1 to gamesize each, through boardPress until it holds digit
// (0 or 1), or is empty for nullopt, or a press leaves it as it was. A cell that
// already holds what the key asks for is not pressed, and nothing is reported. A cell
// outside the board throws RangeError before anything changes.
TChanges cellKey(Game& g, int x, int y, std::optional<std::uint8_t> digit);

}  // namespace game
