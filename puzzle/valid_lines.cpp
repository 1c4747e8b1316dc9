// The valid-line table, enumerated once per size so that a hint makes one pass over at
// most 518 entries per line and never enumerates completions itself. The table is
// grown digit by digit, so a prefix that already breaks a rule is never extended: an
// open of a 14 x 14 game visits a few thousand prefixes, not all 16384 lines.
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

namespace {

// The line so far: the cells above `open` are filled, the last one with lastDigit at
// the end of a run of `run` equal digits.
struct Prefix {
    unsigned value = 0;
    int open = 0;
    int zeros = 0;
    int ones = 0;
    int lastDigit = -1;
    int run = 0;
};

// Appends every valid completion of prefix in ascending order: the highest open cell
// is the highest bit, so it takes 0 before 1.
void appendCompletions(const Prefix& prefix, int half)
{
    if (prefix.open == 0) {
        validlines[validcount + 1] = narrow<std::uint16_t>(prefix.value);
        ++validcount;
        return;
    }
    for (const int digit : {0, 1}) {
        Prefix longer = prefix;
        longer.open = prefix.open - 1;
        longer.run = digit == prefix.lastDigit ? prefix.run + 1 : 1;
        longer.lastDigit = digit;
        int& count = digit == 0 ? longer.zeros : longer.ones;
        ++count;
        if (count > half || longer.run > 2) {
            continue;
        }
        longer.value |= static_cast<unsigned>(digit) << longer.open;
        appendCompletions(longer, half);
    }
}

}  // namespace

// The same lines, in the same order, as testing every word of gamesize bits with
// isValidLine.
void buildValidLines()
{
    validcount = 0;
    appendCompletions({0, gamesize, 0, 0, -1, 0}, gamesize / 2);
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
