// The puzzle module: board and line masks, rule check, valid-line table, deductions.
// Uses the C++ standard library only.
#pragma once

#include "board.h"
#include "deduction.h"
#include "rule_check.h"
#include "valid_lines.h"

namespace binp_unit {

// Sets every variable of the module to its start-up value.
void startUp();

}  // namespace binp_unit
