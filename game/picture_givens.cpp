/*
 * Puts a grid read from a picture on the board through replaceGivens, then adds the doubted cells
 * and a message with the number of filled cells to the changes it returns.
 */
#include "picture_givens.h"

#include "entry_mode.h"
#include "puzzle/binp_unit.h"
#include "puzzle/checked.h"

namespace game {

std::string pictureReadText(int size, int givens, int unsure)
{
    const std::string side = std::to_string(size);
    std::string text = "read " + side + " x " + side + " from the picture: " + std::to_string(givens) + " givens";
    if (unsure > 0) {
        text += ", " + std::to_string(unsure) + (unsure == 1 ? " cell unsure" : " cells unsure");
    }
    return text;
}

TChanges pictureGivens(Game& g, const TPictureReading& reading)
{
    TChanges changes;
    if (g.mode != mdEntry) {
        return changes;
    }
    if (!reading.puzzle) {
        changes.message = "picture not read: " + reading.problem;
        return changes;
    }
    const binp_unit::Grid& puzzle = *reading.puzzle;
    // This overwrites the whole of changes, so doubted and message must be filled in after it.
    changes = replaceGivens(g, puzzle);
    int givens = 0;
    for (int y = 1; y <= puzzle.size; ++y) {
        for (int x = 1; x <= puzzle.size; ++x) {
            // An empty cell reads as a negative digit, so a 0 counts too.
            givens += binp_unit::cellDigit(puzzle, x, y) >= 0 ? 1 : 0;
        }
    }
    for (const int cell : reading.unsure) {
        if (cell < 0 || cell >= puzzle.size * puzzle.size) {
            throw RangeError("an unsure cell outside the board read");
        }
        // Indexes run from 0 along the rows, coordinates from 1: at size 10, cell 23 is column 4,
        // row 3.
        changes.doubted.push_back(binp_unit::packPosition(cell % puzzle.size + 1, cell / puzzle.size + 1));
    }
    changes.message = pictureReadText(puzzle.size, givens, narrow<int>(reading.unsure.size()));
    return changes;
}

}  // namespace game
