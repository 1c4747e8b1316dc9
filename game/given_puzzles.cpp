#include "given_puzzles.h"

#include <optional>

#include "check_panel.h"
#include "entry_mode.h"
#include "game_unit.h"
#include "puzzle/binp_unit.h"
#include "puzzle/generator.h"
#include "puzzle/grid.h"
#include "puzzle/puzzle_text.h"

namespace game {

TChanges pasteGivens(std::string_view text)
{
    TChanges changes;
    if (mode != mdEntry) {
        return changes;
    }
    const std::optional<binp_unit::Grid> puzzle = binp_unit::parsePuzzleText(text);
    if (!puzzle) {
        changes.message = "clipboard holds no puzzle";
        return changes;
    }
    return replaceGivens(*puzzle);
}

TRandomGivens randomGivens(binp_unit::Level level, const std::function<std::uint64_t()>& nextSeed)
{
    if (mode != mdEntry) {
        return {};
    }
    const int size = binp_unit::gamesize;
    if (!binp_unit::levelExistsAtSize(size, level)) {
        TChanges changes;
        changes.checkPanel = missingLevelText(level, size);
        return {TRandomOutcome::levelMissing, changes};
    }
    // Every puzzle comes in mirror images with other givens, so a level that can be
    // made at all offers more than the one on the board.
    const binp_unit::Grid onBoard = binp_unit::givensOfBoard();
    std::optional<binp_unit::Grid> puzzle;
    do {
        puzzle = binp_unit::generatePuzzle(size, level, nextSeed());
    } while (puzzle.value() == onBoard);
    // The generator has settled what the live check would count again, which on the
    // largest boards can outrun the check's budget and come out undecided.
    TChanges changes = replaceGivens(*puzzle);
    changes.checkPanel = uniqueSolutionText(level);
    return {TRandomOutcome::placed, changes};
}

}  // namespace game
