// The table of every valid complete line for the current size, and bitCount.
#pragma once

#include <cstdint>

#include "checked.h"

namespace binp_unit {

inline constexpr int validLinesCapacity = 518;  // the count for N = 14, the largest size

extern CheckedArray<std::uint16_t, 1, validLinesCapacity> validlines;  // ascending, 1..validcount
extern std::uint16_t validcount;

// v read as a complete line of gamesize cells: no three equal digits side by side and
// N/2 of each digit. Bits at N and above are not looked at.
bool isValidLine(std::uint16_t v);

// Rebuilds validlines and validcount for the current gamesize; entries beyond
// validcount keep what a larger size left there.
void buildValidLines();

std::uint8_t bitCount(std::uint16_t w);

// Start-up values: an empty table.
void resetValidLines();

}  // namespace binp_unit
