#include "given_puzzles.h"

#include <cstdint>
#include <optional>
#include <string>

#include "check_panel.h"
#include "entry_mode.h"
#include "game.h"
#include "puzzle/binp_unit.h"
#include "puzzle/generator.h"
#include "puzzle/grid.h"
#include "puzzle/puzzle_text.h"

namespace game {

namespace {

std::string sideBySide(int side)
{
    const std::string number = std::to_string(side);
    return number + " x " + number;
}

// The side of a square of cells cells, if it is one.
std::optional<int> squareSide(int cells)
{
    for (std::int64_t side = 1; side * side <= cells; ++side) {
        if (side * side == cells) {
            return narrow<int>(side);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string boardText(const Game& g)
{
    return binp_unit::puzzleText(binp_unit::filledCellsOfBoard(g));
}

std::string refusalWord(const binp_unit::TextProblem& problem)
{
    using Kind = binp_unit::TextProblem::Kind;
    switch (problem.kind) {
    case Kind::noCells:
        return "empty";
    case Kind::notACell:
        return binp_unit::characterName(problem.character);
    case Kind::oneLineNoBoard:
        if (const std::optional<int> side = squareSide(problem.cells)) {
            return sideBySide(*side);
        }
        return std::to_string(problem.cells) + " cells";
    case Kind::rowCount:
        return problem.cells == problem.rows ? sideBySide(problem.rows) : std::to_string(problem.rows) + " rows";
    case Kind::rowLength:
        return "row " + std::to_string(problem.line);
    case Kind::severalBoards:
        return std::to_string(problem.rows) + " puzzles";
    }
    return "empty";
}

TChanges pasteGivens(Game& g, std::string_view text)
{
    TChanges changes;
    if (g.mode != mdEntry) {
        return changes;
    }
    binp_unit::TextProblem problem;
    const std::optional<binp_unit::Grid> puzzle = binp_unit::readPuzzleText(text, problem);
    if (!puzzle) {
        changes.message = "clipboard holds no puzzle";
        changes.checkPanel = TCheckPanelText{"no puzzle", refusalWord(problem)};
        return changes;
    }
    return replaceGivens(g, *puzzle);
}

std::string gaveUpText(binp_unit::Level level, int size)
{
    const std::string side = std::to_string(size);
    return "no " + std::string(binp_unit::levelName(level)) + " puzzle was found at " + side + " x " + side +
           " in the attempts allowed; press random again";
}

TRandomGivens randomGivens(Game& g, binp_unit::Level level, const std::function<std::uint64_t()>& nextSeed,
                           TPuzzleMaker make)
{
    if (g.mode != mdEntry) {
        return {};
    }
    const int size = g.gamesize;
    if (!binp_unit::levelExistsAtSize(size, level)) {
        TChanges changes;
        changes.checkPanel = missingLevelText(level, size);
        return {TRandomOutcome::levelMissing, changes};
    }
    // Every puzzle comes in mirror images with other givens, so a level that can be
    // made at all offers more than the one on the board.
    const binp_unit::Grid onBoard = binp_unit::givensOfBoard(g);
    std::optional<binp_unit::Grid> puzzle;
    do {
        puzzle = make(size, level, nextSeed());
        if (!puzzle) {
            TChanges changes;
            changes.message = gaveUpText(level, size);
            return {TRandomOutcome::gaveUp, changes};
        }
    } while (*puzzle == onBoard);
    // The generator has settled what the live check would count again, which on the
    // largest boards can outrun the check's budget and come out undecided.
    TChanges changes = replaceGivens(g, *puzzle);
    changes.checkPanel = uniqueSolutionText(level);
    return {TRandomOutcome::placed, changes};
}

}  // namespace game
