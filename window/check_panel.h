// The check panel below "org": how many solutions the givens leave, and the level of
// a puzzle that has exactly one, so that a wrong given shows the moment it is typed
// and not as a dead end in play.
//
// The panel follows the givens alone, never the player's cells: in play mode it keeps
// what it said for the givens when play began, and after a refused paste it says why
// the text is no puzzle until the givens change. The count stops at a work budget that
// keeps the window responsive, and then says so instead of guessing.
#pragma once

#include <cstdint>
#include <string>

#include "puzzle/grid.h"
#include "puzzle/level.h"
#include "puzzle/solver.h"

namespace Unit1 {

class TForm1;

// Counts past this many solutions say "100+ solutions".
inline constexpr std::uint64_t liveCheckLimit = 100;

// The panel's two lines: the verdict, and under it the level or nothing.
struct CheckPanelText {
    std::string verdict;
    std::string level;
    friend bool operator==(const CheckPanelText&, const CheckPanelText&) = default;
};

// "no solution", "1 solution", "N solutions" below liveCheckLimit, "100+ solutions"
// at it, or "not decided" when the work budget stopped the count first.
std::string verdictText(const binp_unit::SolutionCount& count);

// What the panel says of puzzle: its count with the level when the solution is unique.
CheckPanelText liveCheck(const binp_unit::Grid& puzzle);

// What the panel says of a puzzle known to have one solution, of level.
CheckPanelText uniqueSolutionText(binp_unit::Level level);

// Says that no puzzle of level can be made at size.
CheckPanelText missingLevelText(binp_unit::Level level, int size);

// Creates the panel's two labels on form, as checklabel and levellabel.
void createCheckPanel(TForm1& form);

void showCheckPanel(const CheckPanelText& text);

// The panel says what the givens on the board leave. Run after every change of the givens.
void showLiveCheck();

}  // namespace Unit1
