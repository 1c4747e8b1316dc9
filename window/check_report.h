// The rule check's reports in the message line: the first broken rule, or the solved
// text with the number of hint cells. Every report replaces the whole line.
//
// The texts come from pure functions over plain values, so they can be read without a
// window; the procedures read the board and write the message line around them.
#pragma once

#include <string>

#include "puzzle/rule_check.h"

namespace Unit1 {

// "error in row 3: 000 detected" for codes 0 to 3, "error: duplicate columns 13 , 14"
// for code 4. result is a record that boardCheck filled when it returned false.
std::string checkErrorText(binp_unit::TCheckResult result);

// "Game Solved. Congratulations!" with no hint cell, else "Game Solved. Hints: 7".
std::string solvedText(int hintCount);

// Replaces the message line's text; the empty text empties it.
void showMessage(const std::string& text);

// Writes the text of the broken rule that result names.
void showCheckError(binp_unit::TCheckResult result);

// Writes the solved text, counting the ckHint cells of the current size whatever
// their highlight.
void showSolved();

// After a change of a cell: the first broken rule, else, on a complete board, the
// solved text; otherwise the message line keeps its text.
void checkAfterChange();

}  // namespace Unit1
