// The level of a puzzle, told by what the program's own hint strategies can do with it:
//   easy     repeated line-completion deductions alone fill the board;
//   medium   line completion and the twin-line deduction together fill it, the twin-line
//            deduction needed at least once;
//   hard     the two get stuck, but fill it once one-cell trials are added: a cell whose
//            one digit leads, by the two strategies, to a broken rule or a line without a
//            valid completion, takes the other digit;
//   extreme  only search finishes it (trials inside trials).
// Pure: no module state.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "grid.h"
#include "hint_fixpoint.h"

namespace binp_unit {

enum class Level : std::uint8_t { easy = 0, medium = 1, hard = 2, extreme = 3 };

// "easy", "medium", "hard", "extreme".
std::string_view levelName(Level level);
std::optional<Level> levelFromName(std::string_view name);

// The level of a puzzle whose only solution is solution: the caller has counted
// (countSolutions says so), and nothing here counts again. For any other puzzle the
// answer means nothing.
Level puzzleLevel(const Grid& puzzle, const Grid& solution);

// The level of a puzzle whose only solution is solution, when it is at most ceiling;
// nothing when it is higher. Stops at the first strategy that finishes, so a low
// ceiling never pays for trials. memo is of the puzzle's size.
std::optional<Level> levelUpTo(const Grid& puzzle, const Grid& solution, Level ceiling, LineCompletionMemo& memo);

}  // namespace binp_unit
