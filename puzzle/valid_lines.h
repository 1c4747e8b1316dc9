// The valid complete lines of a size: the one module that builds them, once per size;
// and bitCount.
#pragma once

#include <cstdint>
#include <span>

#include "checked.h"

namespace binp_unit {

inline constexpr int validLinesCapacity = 518;  // the count for N = 14, the largest size

// v read as a complete line of size cells (0 to 16): no three equal digits side by
// side and size/2 of each digit, so no line of an odd size is valid. Bits at size and
// above are not looked at.
bool isValidLine(std::uint16_t v, int size);

// Every valid line of size cells (0 to 15) in ascending order: 6 entries for 4, 518
// for 14, none for an odd size. Built digit by digit on the first request for the size,
// then only read, so that any number of threads may share it; the board's table, the
// solver's line sets and the line completions of the levels all read this one value.
// Throws RangeError for a size outside 0..15.
std::span<const std::uint16_t> validLinesOfSize(int size);

std::uint8_t bitCount(std::uint16_t w);

}  // namespace binp_unit
