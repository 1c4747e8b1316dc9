// The two deductions behind a hint, over the line words and the valid-line table.
//
// Each is a pure function over plain words (deduceLine, deduceTwin) under a thin
// procedure that reads a board and writes the caller's record. Neither reads
// the cells, allocates or keeps state between calls.
#pragma once

#include <cstdint>
#include <span>

#include "board.h"

namespace binp_unit {

// Cells deduced in one line; bit i stands for cell i + 1 of the line.
struct TDeduction {
    std::uint16_t values = 0;  // deduced digits, meaningful under mask
    std::uint16_t mask = 0;    // deduced cells; 0 = nothing deduced
    std::uint8_t line1 = 0;    // twin-line only: the complete line compared against, 0 = none
    std::uint8_t line2 = 0;    // twin-line only: the line whose two open cells are deduced
    friend constexpr bool operator==(const TDeduction&, const TDeduction&) = default;
};

// What one pass over a table of complete lines says about one line.
struct TLineCompletion {
    std::uint16_t values = 0;  // open cells that every agreeing entry has as 1
    std::uint16_t mask = 0;    // open cells on which every agreeing entry has one digit
    bool agreed = false;       // some entry holds the line's digit in every filled cell
    friend constexpr bool operator==(const TLineCompletion&, const TLineCompletion&) = default;
};

// The completion of a line from what its agreeing valid lines hold: someOne, the cells
// where some has a 1; someZero, the cells where some has a 0, with every bit outside
// fullmask set too; both 0 when none agrees.
constexpr TLineCompletion lineCompletionOf(std::uint16_t someOne, std::uint16_t someZero, std::uint16_t known,
                                           std::uint16_t fullmask)
{
    const auto open = static_cast<std::uint16_t>(fullmask ^ known);
    // A filled cell must not read as one where no agreeing entry has a 1.
    const auto some = static_cast<std::uint16_t>(someOne | known);
    const auto every = static_cast<std::uint16_t>(~someZero & open);
    return {
        .values = static_cast<std::uint16_t>(every & some),
        .mask = static_cast<std::uint16_t>(((fullmask ^ some) | every) & open),
        .agreed = (someOne | someZero) != 0,
    };
}

// value and known within fullmask, value inside known. An open cell is deduced 0 when no
// agreeing entry has a 1 there and 1 when every agreeing entry has. A complete line gives
// mask 0; when no entry agrees, mask is every open cell and values 0. The entries may
// come in any order; bits outside fullmask are not looked at.
TLineCompletion deduceLine(std::uint16_t value, std::uint16_t known, std::uint16_t fullmask,
                           std::span<const std::uint16_t> table);

// Line 1..N of b's rows or columns against b's valid lines. Overwrites values and mask
// only. Returns false when no valid line agrees with the line's filled cells; result
// then holds mask = the open cells and values = 0. Throws RangeError, with result
// untouched, for a line outside 1..14.
bool lineDeduction(const TBoard& b, TOrientation orientation, int line, TDeduction& result);

// lines[k] is line k + 1 of one orientation, N = lines.size() lines, at most 14, their
// words within fullmask = 2^N - 1. The first complete line, in ascending order,
// that has a partner with exactly N - 2 filled cells agreeing with it, paired with its
// lowest-numbered partner (which may come before it): values = the complement of the
// complete line, mask = the partner's open cells. All four fields 0 when there is no
// such pair. Throws RangeError for more than 14 lines.
TDeduction deduceTwin(std::span<const TLine> lines, std::uint16_t fullmask);

// b's rows or columns. Overwrites all four fields; line1 = 0 when no complete line has
// a partner with exactly two open cells agreeing with it. Throws RangeError, with
// result untouched, when gamesize is above 14.
void twinDeduction(const TBoard& b, TOrientation orientation, TDeduction& result);

}  // namespace binp_unit
