// The tables by halves, and the completion read from them. Every index below stays in
// its table by construction (a half's word is masked to its 7 bits, a state is below
// 3^7, a half's number below 42), so the look-ups go unchecked: a check per look-up
// would cost what the tables save.
#include "line_halves.h"

#include <bit>
#include <string>
#include <vector>

#include "built_once.h"
#include "grid.h"
#include "valid_lines.h"

namespace binp_unit {

namespace {

bool hasNoThreeEqual(unsigned word, int cells)
{
    for (int i = 0; i + 2 < cells; ++i) {
        const unsigned three = word >> i & 7u;
        if (three == 0 || three == 7) {
            return false;
        }
    }
    return true;
}

LineHalves buildLineHalves(int size)
{
    LineHalves table;
    table.half = size / 2;
    table.fullmask = narrow<std::uint16_t>((1u << size) - 1);
    const unsigned halfWords = 1u << table.half;
    for (unsigned word = 0; word < halfWords; ++word) {
        std::uint16_t weight = 0;
        for (int i = 0, power = 1; i < table.half; ++i, power *= 3) {
            weight = narrow<std::uint16_t>(weight + ((word >> i & 1) != 0 ? power : 0));
        }
        table.weight.at(word) = weight;
    }
    std::vector<unsigned> halves;
    std::vector<int> numberOf(halfWords, -1);
    for (unsigned word = 0; word < halfWords; ++word) {
        if (hasNoThreeEqual(word, table.half)) {
            numberOf.at(word) = static_cast<int>(halves.size());
            halves.push_back(word);
        }
    }
    for (unsigned known = 0; known < halfWords; ++known) {
        for (unsigned value = known;; value = (value - 1) & known) {
            std::uint64_t& admitted = table.admitted.at(table.weight.at(known) + table.weight.at(value));
            for (std::size_t k = 0; k < halves.size(); ++k) {
                if ((halves.at(k) & known) == value) {
                    admitted |= std::uint64_t{1} << k;
                }
            }
            if (value == 0) {
                break;
            }
        }
    }
    const unsigned halfMask = halfWords - 1;
    for (const std::uint16_t line : validLinesOfSize(size)) {
        const int low = numberOf.at(line & halfMask);
        const int high = numberOf.at(line >> table.half);
        table.lowsOf.at(static_cast<std::size_t>(high)) |= std::uint64_t{1} << low;
    }
    for (std::size_t byte = 0; byte < table.sums.size(); ++byte) {
        for (unsigned set = 0; set < 256; ++set) {
            LineHalves::Sum sum{.any = 0, .every = narrow<std::uint8_t>(halfMask)};
            for (std::size_t k = byte * 8; k < byte * 8 + 8 && k < halves.size(); ++k) {
                if ((set >> (k - byte * 8) & 1) != 0) {
                    sum.any = narrow<std::uint8_t>(sum.any | halves.at(k));
                    sum.every = narrow<std::uint8_t>(sum.every & halves.at(k));
                }
            }
            table.sums.at(byte).at(set) = sum;
        }
    }
    return table;
}

LineHalves::Sum sumOf(const LineHalves& table, std::uint64_t set)
{
    LineHalves::Sum sum{.any = 0, .every = 0xFF};
    for (const auto& bytes : table.sums) {
        const LineHalves::Sum part = bytes[set & 0xFF];
        sum.any |= part.any;
        sum.every &= part.every;
        set >>= 8;
    }
    return sum;
}

}  // namespace

const LineHalves& lineHalvesOfSize(int size)
{
    if (!isGameSize(size)) {
        throw RangeError("no line halves for size " + std::to_string(size));
    }
    static BuiltOncePerSize<LineHalves, maxGameSize + 1> tables;
    return tables.get(size, buildLineHalves);
}

TLineCompletion completeByHalves(const LineHalves& halves, std::uint16_t value, std::uint16_t known)
{
    const int half = halves.half;
    const unsigned halfMask = (1u << half) - 1;
    const unsigned filled = value & known;
    const std::uint64_t lows =
        halves.admitted[halves.weight[known & halfMask] + halves.weight[filled & halfMask]];
    const std::uint64_t highs =
        halves.admitted[halves.weight[known >> half & halfMask] + halves.weight[filled >> half & halfMask]];
    std::uint64_t lowsTaken = 0;
    std::uint64_t highsTaken = 0;
    for (std::uint64_t rest = highs; rest != 0; rest &= rest - 1) {
        const int high = std::countr_zero(rest);
        const std::uint64_t withHigh = halves.lowsOf[static_cast<std::size_t>(high)] & lows;
        lowsTaken |= withHigh;
        highsTaken |= std::uint64_t{withHigh != 0} << high;
    }
    if (highsTaken == 0) {
        return lineCompletionOf(0, 0, known, halves.fullmask);
    }
    const LineHalves::Sum low = sumOf(halves, lowsTaken);
    const LineHalves::Sum high = sumOf(halves, highsTaken);
    const auto someOne = static_cast<std::uint16_t>(low.any | high.any << half);
    const auto every = static_cast<unsigned>((low.every & halfMask) | (high.every & halfMask) << half);
    return lineCompletionOf(someOne, static_cast<std::uint16_t>(~every), known, halves.fullmask);
}

}  // namespace binp_unit
