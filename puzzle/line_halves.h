// Line completion by halves: deduceLine's answers without a pass over the table, for
// the generator's memo, which meets some thousands of line states a puzzle that it
// has not seen before, and paid a pass over up to 518 entries for each.
//
// A valid line of N cells is a pair of halves of N / 2 cells, each with no three equal
// digits side by side; at 14 there are 42 such halves, so a set of halves is one
// 64-bit word. The filled cells of one half admit a set of halves; the valid lines are,
// for each high half, the set of low halves that complete it. The lines agreeing with
// a line state are the pairs of admitted halves that the valid lines hold, and what
// they share cell by cell is the OR and the AND of the halves that take part, read
// from tables built for every state of a half's cells.
// Pure: one value per size, built on first use and only read after that.
#pragma once

#include <array>
#include <cstdint>

#include "deduction.h"

namespace binp_unit {

inline constexpr int halvesCapacity = 42;       // halves of 7 cells with no three equal side by side
inline constexpr int halfStatesCapacity = 2187;  // 3^7: each cell of a half empty, 0 or 1

struct LineHalves {
    int half = 0;  // N / 2 cells
    std::uint16_t fullmask = 0;
    // By a half's cells: the sum over its filled cells of 3^i (bit i of the known word)
    // plus 3^i more for a 1 (bit i of the value word), so that state = weight[known] +
    // weight[value & known].
    std::array<std::uint16_t, 128> weight{};
    // What the state of a half's cells admits, and with what: the halves that agree
    // with it, and the low halves (for the state of the high half) or the high halves
    // (for that of the low half) that make a valid line with one of them. The halves
    // that take part in a line state are then each half's admitted ones that the
    // other half's state has beside it: two ANDs, without a loop.
    struct HalfState {
        std::uint64_t admitted = 0;
        std::uint64_t lowsBeside = 0;
        std::uint64_t highsBeside = 0;
    };
    std::array<HalfState, halfStatesCapacity> states{};
    // The OR and the AND of the halves in a set, eight halves to a look-up: by the
    // set's byte k, the halves 8k to 8k + 7.
    struct Sum {
        std::uint8_t any = 0;
        std::uint8_t every = 0;
    };
    std::array<std::array<Sum, 256>, (halvesCapacity + 7) / 8> sums{};
};

// Throws RangeError unless size is one of the six board sizes.
const LineHalves& lineHalvesOfSize(int size);

// deduceLine(value, known, halves.fullmask, the size's valid lines); value and known
// within fullmask.
TLineCompletion completeByHalves(const LineHalves& halves, std::uint16_t value, std::uint16_t known);

}  // namespace binp_unit
