// The two deductions behind a hint, over the line words and the valid-line table.
#pragma once

#include <cstdint>

namespace binp_unit {

// Cells deduced in one line; bit i stands for cell i + 1 of the line.
struct TDeduction {
    std::uint16_t values = 0;  // deduced digits, meaningful under mask
    std::uint16_t mask = 0;    // deduced cells; 0 = nothing deduced
    std::uint8_t line1 = 0;    // twin-line only: the complete line compared against, 0 = none
    std::uint8_t line2 = 0;    // twin-line only: the line whose two open cells are deduced
    friend constexpr bool operator==(const TDeduction&, const TDeduction&) = default;
};

// orientation 'H' (row line) or 'V' (column line); line 1..N. Overwrites values and
// mask only. Returns false when no valid line agrees with the line's filled cells;
// result then holds mask = the open cells and values = 0.
bool lineDeduction(char orientation, int line, TDeduction& result);

// orientation 'H' (rows) or 'V' (columns). Overwrites all four fields; line1 = 0
// when no complete line has a partner with exactly two open cells agreeing with it.
void twinDeduction(char orientation, TDeduction& result);

}  // namespace binp_unit
