// The check panel's decisions: how many solutions the givens leave, and the level of a
// puzzle that has exactly one, so that a wrong given shows the moment it is typed and
// not as a dead end in play.
//
// The panel follows the givens alone, never the player's cells: in play mode it keeps
// what it said for the givens when play began. The count stops at a work budget that
// keeps the window responsive, and then says so instead of guessing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "puzzle/grid.h"
#include "puzzle/level.h"
#include "puzzle/solver.h"

namespace game {

struct Game;
struct TChanges;

// Counts past this many solutions say "100+ solutions".
inline constexpr std::uint64_t liveCheckLimit = 100;

// The panel's two lines: the verdict, and under it the level or nothing.
struct TCheckPanelText {
    std::string verdict;
    std::string level;
    friend bool operator==(const TCheckPanelText&, const TCheckPanelText&) = default;
};

// "no solution", "1 solution", "N solutions" below liveCheckLimit, "100+ solutions"
// at it, or "not decided" when the work budget stopped the count first.
std::string verdictText(const binp_unit::SolutionCount& count);

// What the panel says of puzzle: its count with the level when the solution is unique,
// the count bounded by workBudget.
TCheckPanelText liveCheck(const binp_unit::Grid& puzzle, std::uint64_t workBudget = binp_unit::liveCheckWorkBudget);

// What the panel says of a puzzle known to have one solution, of level.
TCheckPanelText uniqueSolutionText(binp_unit::Level level);

// Says that no puzzle of level can be made at size: "no extreme" over "at 4 x 4".
TCheckPanelText missingLevelText(binp_unit::Level level, int size);

// What the panel shows after an operation: the text the operation named, else, when
// the givens changed, liveCheck of the givens on the board; nothing when neither.
std::optional<TCheckPanelText> checkPanelAfter(const Game& g, const TChanges& changes);

}  // namespace game
