// Twin-line deduction: no two complete lines of one orientation may be equal, so a line
// with two open cells that agrees with a complete line takes the opposite digits there.
//
// Only a line with exactly N - 2 filled cells can be a partner; which lines those are,
// and which are complete, is worked out once per call without a branch per line, and
// each complete line visits only the partners. With the line
// words inside fullmask, N - 2 filled cells are exactly two set bits in the open cells,
// told apart without counting: on a plain x86-64 build a bit count is a library call,
// and a request that finds nothing would pay it for every line twice.
#include <bit>
#include <string>

#include "deduction.h"

namespace binp_unit {

namespace {

constexpr bool hasTwoBits(std::uint16_t word)
{
    const auto rest = static_cast<std::uint16_t>(word & (word - 1));  // without its lowest bit
    return rest != 0 && (rest & (rest - 1)) == 0;
}

}  // namespace

TDeduction deduceTwin(std::span<const TLine> lines, std::uint16_t fullmask)
{
    if (lines.size() > TLines::count) {
        throw RangeError(std::to_string(lines.size()) + " lines, more than a board has");
    }
    const auto size = static_cast<int>(lines.size());
    std::uint16_t twoOpen = 0;   // bit j - 1: line j has exactly two open cells
    std::uint16_t complete = 0;  // bit i - 1: line i has none
    for (int j = 1; j <= size; ++j) {
        const auto open = static_cast<std::uint16_t>(lines[j - 1].known ^ fullmask);
        const auto bit = static_cast<std::uint16_t>(1u << (j - 1));
        twoOpen |= static_cast<std::uint16_t>(hasTwoBits(open) * bit);
        complete |= static_cast<std::uint16_t>((open == 0) * bit);
    }
    if (twoOpen == 0) {
        return {};
    }
    for (auto completes = complete; completes != 0; completes &= static_cast<std::uint16_t>(completes - 1)) {
        const int i = std::countr_zero(completes) + 1;
        const TLine& line = lines[i - 1];
        // The partners in ascending order. Having open cells, none is line i itself.
        for (auto partners = twoOpen; partners != 0; partners &= static_cast<std::uint16_t>(partners - 1)) {
            const int j = std::countr_zero(partners) + 1;
            const TLine& partner = lines[j - 1];
            if (((partner.value ^ line.value) & partner.known) == 0) {
                return {
                    .values = static_cast<std::uint16_t>(line.value ^ fullmask),
                    .mask = static_cast<std::uint16_t>(partner.known ^ fullmask),
                    .line1 = narrow<std::uint8_t>(i),
                    .line2 = narrow<std::uint8_t>(j),
                };
            }
        }
    }
    return {};
}

void twinDeduction(const TBoard& b, TOrientation orientation, TDeduction& result)
{
    const TLines& lines = b.lines(orientation);
    if (b.gamesize > lines.count) {
        throw RangeError("gamesize " + std::to_string(b.gamesize) + " beyond the board's " +
                         std::to_string(lines.count) + " lines");
    }
    result = deduceTwin(std::span(lines.data(), b.gamesize), b.fullmask);
}

}  // namespace binp_unit
