// The valid complete lines of every board size at once, for the code that works on
// plain grids of any size (the levels, the generator) rather than on the module's
// table of the current size. Built on first use, then only read, so any number of
// threads may share them.
#pragma once

#include <cstdint>
#include <span>

namespace binp_unit {

// Every valid line of size cells in ascending order: 6 entries for 4, 518 for 14.
// Throws RangeError unless size is one of the six board sizes.
std::span<const std::uint16_t> validLinesOfSize(int size);

}  // namespace binp_unit
