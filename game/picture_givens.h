// A puzzle read from a picture (a screenshot pasted, a photo dropped on the window or
// named to it) put on the board as the givens, as a pasted text is; the cells read
// with doubt are named, for the window to frame, until the next operation.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "changes.h"
#include "game.h"
#include "puzzle/grid.h"

namespace game {

// What the picture reading made of a picture.
struct TPictureReading {
    std::optional<binp_unit::Grid> puzzle;  // none when it holds no puzzle
    std::vector<int> unsure;                // cells read with doubt, row * size + column, from 0
    std::string problem;                    // without a puzzle: why, in a few words
};

// Entry mode: the puzzle read replaces the givens, as replaceGivens does, and the
// message reads "read 10 x 10 from the picture: 23 givens" (", 2 cells unsure" after,
// when some are, and those cells are doubted). A reading without a puzzle changes
// nothing but the message: "picture not read: " and the problem. In play mode nothing
// changes, as for a pasted text.
TChanges pictureGivens(Game& g, const TPictureReading& reading);

// The message of a reading with a puzzle of size cells a side.
std::string pictureReadText(int size, int givens, int unsure);

}  // namespace game
