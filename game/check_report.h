// The rule check's reports: the first broken rule, or the solved text with the number
// of hint cells. Every report replaces the message line's whole text.
//
// The texts come from pure functions over plain values; the procedures read the board
// and put the text into the changes of the operation that runs them.
#pragma once

#include <optional>
#include <string>

#include "changes.h"
#include "puzzle/grid.h"
#include "puzzle/rule_check.h"

namespace game {

// "error in row 3: 000 detected" for the runs and counts, "error: duplicate columns
// 13 , 14" for ccDuplicateLines. result is a record that boardCheck filled when it returned false.
std::string checkErrorText(binp_unit::TCheckResult result);

// The text of the first rule that puzzle breaks, as the message line says it of a
// board with those cells; nothing when it breaks none. The board is not looked at.
std::optional<std::string> puzzleCheckText(const binp_unit::Grid& puzzle);

// "Game Solved. Congratulations!" with no hint cell, else "Game Solved. Hints: 7".
std::string solvedText(int hintCount);

// The text of the broken rule that result names becomes the message.
void showCheckError(TChanges& changes, binp_unit::TCheckResult result);

// The solved text becomes the message, counting the ckHint cells of b at its size
// whatever their highlight.
void showSolved(const binp_unit::TBoard& b, TChanges& changes);

// After a change of a cell: the first broken rule, else, on a complete board, the
// solved text; otherwise the message is left as the operation set it.
void checkAfterChange(const binp_unit::TBoard& b, TChanges& changes);

}  // namespace game
