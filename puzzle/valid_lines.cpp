// The valid-line table, enumerated once per size so that a hint makes one pass over at
// most 518 entries per line and never enumerates completions itself.
#include "valid_lines.h"

#include <bit>

#include "board.h"
#include "rule_check.h"

namespace binp_unit {

CheckedArray<std::uint16_t, 1, validLinesCapacity> validlines;
std::uint16_t validcount = 0;

bool isValidLine(std::uint16_t v, int size)
{
    // A complete line that passes the rule check holds at most size/2 of each digit,
    // hence exactly size/2 of each; an odd size can never pass.
    const auto complete = narrow<std::uint16_t>((1u << size) - 1);
    return lineCheck(v, complete, size) == 0;
}

bool isValidLine(std::uint16_t v)
{
    return isValidLine(v, gamesize);
}

void buildValidLines()
{
    validcount = 0;
    const unsigned end = 1u << gamesize;
    for (unsigned v = 0; v < end; ++v) {
        const auto line = narrow<std::uint16_t>(v);
        if (isValidLine(line)) {
            validlines[validcount + 1] = line;
            ++validcount;
        }
    }
}

std::uint8_t bitCount(std::uint16_t w)
{
    return narrow<std::uint8_t>(std::popcount(w));
}

void resetValidLines()
{
    validlines = {};
    validcount = 0;
}

}  // namespace binp_unit
