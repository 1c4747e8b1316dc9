// The tables by halves, and the completion read from them. Every index below stays in
// its table by construction (a half's word is masked to its 7 bits, a state is below
// 3^7, a set of halves is read a byte at a time), so the look-ups go unchecked: a
// check per look-up would cost a good part of what the tables save.
#include "line_halves.h"

#include <array>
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
    const unsigned halfMask = halfWords - 1;
    std::array<std::uint64_t, halvesCapacity> lowsOf{};   // by high half: its valid low halves
    std::array<std::uint64_t, halvesCapacity> highsOf{};  // by low half: its valid high halves
    for (const std::uint16_t line : validLinesOfSize(size)) {
        const int low = numberOf.at(line & halfMask);
        const int high = numberOf.at(line >> table.half);
        lowsOf.at(static_cast<std::size_t>(high)) |= std::uint64_t{1} << low;
        highsOf.at(static_cast<std::size_t>(low)) |= std::uint64_t{1} << high;
    }
    // The halves with a 0, and with a 1, at each cell.
    std::array<std::uint64_t, 7> withZero{};
    std::array<std::uint64_t, 7> withOne{};
    for (std::size_t k = 0; k < halves.size(); ++k) {
        for (int i = 0; i < table.half; ++i) {
            ((halves.at(k) >> i & 1) != 0 ? withOne : withZero).at(static_cast<std::size_t>(i)) |= std::uint64_t{1}
                                                                                                       << k;
        }
    }
    // What each byte of a set of halves has beside it, a set at a time from the set
    // without its lowest half.
    struct Beside {
        std::uint64_t lows = 0;
        std::uint64_t highs = 0;
    };
    std::vector<std::array<Beside, 256>> besideOfByte(table.sums.size());
    for (std::size_t byte = 0; byte < besideOfByte.size(); ++byte) {
        for (unsigned set = 1; set < 256; ++set) {
            const Beside& rest = besideOfByte.at(byte).at(set & (set - 1));
            const std::size_t k = byte * 8 + static_cast<std::size_t>(std::countr_zero(set));
            const bool isHalf = k < halves.size();
            besideOfByte.at(byte).at(set) = {.lows = rest.lows | (isHalf ? lowsOf.at(k) : 0),
                                             .highs = rest.highs | (isHalf ? highsOf.at(k) : 0)};
        }
    }
    // A state from the one without its highest filled cell: digit 1 there is a filled
    // 0, digit 2 a filled 1.
    const std::size_t stateCount = static_cast<std::size_t>(table.weight.at(halfMask)) * 2 + 1;
    table.states.at(0).admitted = (std::uint64_t{1} << halves.size()) - 1;
    for (std::size_t state = 1, power = 1, cell = 0; state < stateCount; ++state) {
        if (state == power * 3) {
            power *= 3;
            ++cell;
        }
        const std::size_t digit = state / power;
        table.states.at(state).admitted =
            table.states.at(state - digit * power).admitted & (digit == 1 ? withZero : withOne).at(cell);
    }
    for (std::size_t state = 0; state < stateCount; ++state) {
        LineHalves::HalfState& next = table.states.at(state);
        for (std::size_t byte = 0; byte < besideOfByte.size(); ++byte) {
            const Beside& beside = besideOfByte.at(byte).at(next.admitted >> (byte * 8) & 0xFF);
            next.lowsBeside |= beside.lows;
            next.highsBeside |= beside.highs;
        }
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
    const LineHalves::HalfState& low = halves.states[halves.weight[known & halfMask] + halves.weight[filled & halfMask]];
    const LineHalves::HalfState& high =
        halves.states[halves.weight[known >> half & halfMask] + halves.weight[filled >> half & halfMask]];
    const std::uint64_t lowsTaken = low.admitted & high.lowsBeside;
    const std::uint64_t highsTaken = high.admitted & low.highsBeside;
    if (highsTaken == 0) {
        return lineCompletionOf(0, 0, known, halves.fullmask);
    }
    const LineHalves::Sum lowSum = sumOf(halves, lowsTaken);
    const LineHalves::Sum highSum = sumOf(halves, highsTaken);
    const auto someOne = static_cast<std::uint16_t>(lowSum.any | highSum.any << half);
    const auto every = static_cast<unsigned>((lowSum.every & halfMask) | (highSum.every & halfMask) << half);
    return lineCompletionOf(someOne, static_cast<std::uint16_t>(~every), known, halves.fullmask);
}

}  // namespace binp_unit
