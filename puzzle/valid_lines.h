// The valid complete lines of a size: the one module that builds them, once per size,
// and the board's table of the current size read from them; and bitCount.
#pragma once

#include <cstdint>
#include <span>

#include "checked.h"

namespace binp_unit {

inline constexpr int validLinesCapacity = 518;  // the count for N = 14, the largest size

extern CheckedArray<std::uint16_t, 1, validLinesCapacity> validlines;  // ascending, 1..validcount
extern std::uint16_t validcount;

// v read as a complete line of size cells (0 to 16): no three equal digits side by
// side and size/2 of each digit, so no line of an odd size is valid. Bits at size and
// above are not looked at.
bool isValidLine(std::uint16_t v, int size);

// The same for a line of the current gamesize.
bool isValidLine(std::uint16_t v);

// Every valid line of size cells (0 to 15) in ascending order: 6 entries for 4, 518
// for 14, none for an odd size. Built digit by digit on the first request for the size,
// then only read, so that any number of threads may share it; the board's table, the
// solver's line sets and the line completions of the levels all read this one value.
// Throws RangeError for a size outside 0..15.
std::span<const std::uint16_t> validLinesOfSize(int size);

// Fills validlines and validcount from validLinesOfSize(gamesize); entries beyond
// validcount keep what a larger size left there. Reads gamesize, not fullmask, which
// may still belong to the previous size. A gamesize above 15 throws RangeError before
// anything changes.
void buildValidLines();

std::uint8_t bitCount(std::uint16_t w);

// Start-up values: an empty table.
void resetValidLines();

}  // namespace binp_unit
