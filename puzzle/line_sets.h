// Sets of valid lines: for one size, one bit per entry of its table of valid complete
// lines, so that the lines still open to a row or column are narrowed by a cell with
// one AND per word. The solver keeps one set per line. Pure: the tables are built once,
// on first use, and only read after that.
#pragma once

#include <bit>
#include <cstdint>

#include "board.h"
#include "checked.h"
#include "valid_lines.h"

namespace binp_unit {

namespace line_sets {

inline constexpr int setWords = (validLinesCapacity + 63) / 64;

// One bit per entry of a size's valid-line table. Loops run over all words: those
// beyond a small size's table stay 0, and a fixed length lets the compiler unroll.
using ValidLineSet = CheckedArray<std::uint64_t, 0, setWords - 1>;

inline bool intersects(const ValidLineSet& a, const ValidLineSet& b)
{
    auto bWord = b.begin();
    for (const std::uint64_t aWord : a) {
        if ((aWord & *bWord++) != 0) {
            return true;
        }
    }
    return false;
}

// How many entries a set holds, as far as propagation needs to know.
enum class Entries { none, one, many };

inline Entries entriesOf(const ValidLineSet& set)
{
    bool seen = false;
    for (const std::uint64_t word : set) {
        if (word == 0) {
            continue;
        }
        if (seen || (word & (word - 1)) != 0) {
            return Entries::many;
        }
        seen = true;
    }
    return seen ? Entries::one : Entries::none;
}

// The bits of a word counted in the word itself: the processors the program is built
// for need not have a counting instruction, and std::popcount would then call the
// run-time library once per word, which cost the search a third of its time.
constexpr int bitsSet(std::uint64_t word)
{
    word -= (word >> 1) & 0x5555555555555555;
    word = (word & 0x3333333333333333) + ((word >> 2) & 0x3333333333333333);
    word = (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int>((word * 0x0101010101010101) >> 56);
}

inline int setSize(const ValidLineSet& set)
{
    int size = 0;
    for (const std::uint64_t word : set) {
        size += bitsSet(word);
    }
    return size;
}

inline int firstEntry(const ValidLineSet& set)
{
    for (int w = 0; w < setWords; ++w) {
        if (set[w] != 0) {
            return 64 * w + std::countr_zero(set[w]);
        }
    }
    return -1;
}

inline void removeEntry(ValidLineSet& set, int entry) { set[entry / 64] &= ~(std::uint64_t{1} << (entry % 64)); }
inline bool holdsEntry(const ValidLineSet& set, int entry) { return ((set[entry / 64] >> (entry % 64)) & 1) != 0; }

// The valid lines of one size, in ascending order, and for every cell the entries
// that hold a 1 or a 0 there.
struct LineTable {
    int size = 0;
    std::uint16_t full = 0;
    int count = 0;
    CheckedArray<std::uint16_t, 0, validLinesCapacity - 1> lines;
    ValidLineSet every;
    CheckedArray<ValidLineSet, 0, maxGameSize - 1> withOne;
    CheckedArray<ValidLineSet, 0, maxGameSize - 1> withZero;
};

// The table of size, one of the six sizes. Safe to call from several threads at once.
const LineTable& lineTable(int size);

}  // namespace line_sets

}  // namespace binp_unit
