// Puzzles as text: N lines of N characters, '0', '1' and '.' for an empty cell ('_'
// and '-' are read as empty too); spaces, blank lines and lines that start with '#'
// are skipped, and a single line of N x N characters is read as the same board, row
// by row. Pure: no module state.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "grid.h"

namespace binp_unit {

// The grid that text holds, or nothing when it is not a puzzle of one of the six
// sizes; then error, when given, says in a few words what is wrong.
std::optional<Grid> parsePuzzleText(std::string_view text, std::string* error = nullptr);

// N lines of N characters '0', '1' and '.', each ended by '\n'.
std::string puzzleText(const Grid& grid);

}  // namespace binp_unit
