// The table of every valid complete line for the current size, and bitCount.
#pragma once

#include <cstdint>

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

// Rebuilds validlines and validcount for the current gamesize (0 to 15), in ascending
// order; entries beyond validcount keep what a larger size left there. Reads gamesize,
// not fullmask, which may still belong to the previous size.
void buildValidLines();

std::uint8_t bitCount(std::uint16_t w);

// Start-up values: an empty table.
void resetValidLines();

}  // namespace binp_unit
