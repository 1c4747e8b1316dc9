// The valid lines, enumerated once per size so that a hint makes one pass over at most
// 518 entries per line and never enumerates completions itself. The lines are grown
// digit by digit, so a prefix that already breaks a rule is never extended: the lines
// of 14 cells take a few thousand prefixes, not a rule check of all 16384 words.
#include "valid_lines.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "board.h"
#include "built_once.h"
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
void appendCompletions(const Prefix& prefix, int half, std::vector<std::uint16_t>& lines)
{
    if (prefix.open == 0) {
        lines.push_back(narrow<std::uint16_t>(prefix.value));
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
        appendCompletions(longer, half, lines);
    }
}

// The same lines, in the same order, as testing every word of size bits with
// isValidLine.
std::vector<std::uint16_t> enumerateValidLines(int size)
{
    std::vector<std::uint16_t> lines;
    appendCompletions({0, size, 0, 0, -1, 0}, size / 2, lines);
    return lines;
}

}  // namespace

std::span<const std::uint16_t> validLinesOfSize(int size)
{
    static BuiltOncePerSize<std::vector<std::uint16_t>, 16> tables;
    return tables.get(size, enumerateValidLines);
}

void buildValidLines()
{
    const std::span<const std::uint16_t> lines = validLinesOfSize(gamesize);
    std::copy(lines.begin(), lines.end(), validlines.begin());
    validcount = narrow<std::uint16_t>(lines.size());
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
