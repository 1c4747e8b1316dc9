// One-cell trials over the two hint strategies: an open cell whose one digit leads,
// by the strategies, to a broken rule takes the other digit, and the strategies go on
// from there. Pure: no module state.
#pragma once

#include "grid.h"
#include "hint_fixpoint.h"

namespace binp_unit {

// lines is closed under both strategies and agrees with solution, a complete board.
// Tries, cell by cell and again while any trial decides a cell, the digit that the
// solution does not hold: a digit that solution holds cannot break a rule, so on a
// puzzle whose only solution that is, the other trial could never decide anything.
// Returns true when the board ends complete; lines keeps every cell decided.
bool closeWithTrials(LineGrid& lines, const Grid& solution, LineCompletionMemo& memo);

// The same on a board closed under both strategies with no solution to go by: both
// digits of every open cell, 0 first. broken when a cell's trial decides a digit that
// breaks a rule in turn (so neither digit fits), with lines as the strategies left
// them; else complete or stuck, lines keeping every cell decided.
Closure closeWithTrials(LineGrid& lines, LineCompletionMemo& memo);

}  // namespace binp_unit
