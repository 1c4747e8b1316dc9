// The puzzle module: the board value and its line masks, the rule check, the valid
// lines, the deductions. Uses the C++ standard library only.
#pragma once

#include "board.h"
#include "deduction.h"
#include "rule_check.h"
#include "valid_lines.h"
