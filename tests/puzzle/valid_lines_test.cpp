// The valid-line table for every size, isValidLine and bitCount.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "puzzle_fixture.h"

using namespace binp_unit;

using ValidLines = PuzzleTest;
using BitCount = PuzzleTest;

// Checks the table of valid lines from two sides: known counts and end values, and a sweep that
// puts each possible word of a size through isValidLine. The fixture tests work on shared state,
// where useSize sets the size and fills validlines up to validcount; validLinesOfSize gives the
// same lines for a size passed in, without that state. Lines are words whose lowest bit is the
// first cell.
TEST_F(ValidLines, TableOfEverySizeIsAscendingFromItsFirstToItsLastLine)
{
    struct Case {
        int size;
        std::uint16_t count;
        std::uint16_t first;
        std::uint16_t last;
    };
    // Swapping 0 and 1 keeps a line valid, so the first and last entries are complements: 3 + 12 =
    // 15 for size 4 and 11 + 52 = 63 for size 6.
    const Case cases[] = {
        {4, 6, 3, 12},        {6, 14, 11, 52},       {8, 34, 43, 212},
        {10, 84, 155, 868},   {12, 208, 603, 3492},  {14, 518, 2395, 13988},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        useSize(c.size);
        ASSERT_EQ(validcount, c.count);
        EXPECT_EQ(validlines[1], c.first);
        EXPECT_EQ(validlines[validcount], c.last);
        for (int i = 2; i <= validcount; ++i) {
            // Strictly ascending also rules out duplicates.
            EXPECT_LT(validlines[i - 1], validlines[i]) << "entry " << i;
        }
    }
}

// The table is grown digit by digit; it must hold exactly the words that the rule
// check passes as complete lines, in ascending order, for any size the header allows.
TEST_F(ValidLines, TableHoldsExactlyTheWordsThatIsValidLineAccepts)
{
    for (int size = 0; size <= 15; ++size) {
        SCOPED_TRACE(size);
        useSize(size);
        std::vector<std::uint16_t> accepted;
        // The sweep takes 2 to the power of size words, 32768 at size 15, and in ascending order,
        // so accepted needs no sorting.
        for (unsigned v = 0; v < (1u << size); ++v) {
            if (isValidLine(static_cast<std::uint16_t>(v))) {
                accepted.push_back(static_cast<std::uint16_t>(v));
            }
        }
        // Entries are numbered from 1, but begin() already points at entry 1, so begin() +
        // validcount is just past the last valid one.
        EXPECT_EQ(std::vector<std::uint16_t>(validlines.begin(), validlines.begin() + validcount), accepted);
    }
}

// The one value behind the board's table, the solver's sets and the line completions.
TEST(ValidLinesOfSize, HoldsExactlyTheWordsThatIsValidLineAcceptsInAscendingOrder)
{
    for (int size = 0; size <= 15; ++size) {
        SCOPED_TRACE(size);
        std::vector<std::uint16_t> accepted;
        for (unsigned v = 0; v < (1u << size); ++v) {
            // The size is passed along here, so the result does not depend on the size of the
            // current board.
            if (isValidLine(static_cast<std::uint16_t>(v), size)) {
                accepted.push_back(static_cast<std::uint16_t>(v));
            }
        }
        const std::span<const std::uint16_t> lines = validLinesOfSize(size);
        EXPECT_EQ(std::vector<std::uint16_t>(lines.begin(), lines.end()), accepted);
    }
}

TEST(ValidLinesOfSize, IsBuiltOnceAndSharedByEveryCaller)
{
    const std::span<const std::uint16_t> first = validLinesOfSize(12);
    const std::span<const std::uint16_t> again = validLinesOfSize(12);
    // Equal addresses prove shared storage; equal contents alone would also fit two separate
    // tables.
    EXPECT_EQ(first.data(), again.data());
    EXPECT_EQ(first.size(), again.size());
}

TEST(ValidLinesOfSize, RefusesASizeBeyondSixteenBits)
{
    // Size 15 is still built above, so 16 is the first one refused at the upper end.
    for (const int size : {-1, 16, 17}) {
        SCOPED_TRACE(size);
        EXPECT_THROW(validLinesOfSize(size), RangeError);
    }
}

TEST_F(ValidLines, SizeBeyondFifteenThrowsWithTheTableAsItWas)
{
    useSize(6);
    // A full copy, so that the comparison also covers entries beyond validcount.
    const auto before = validlines;
    // Set directly, so that the throw comes from the call being tested.
    gamesize = 16;
    EXPECT_THROW(buildValidLines(), RangeError);
    EXPECT_EQ(validlines, before);
    EXPECT_EQ(validcount, 14);
}

TEST_F(ValidLines, TableOfFourHoldsExactlyTheSixLines)
{
    useSize(4);
    ASSERT_EQ(validcount, 6);
    const std::vector<std::uint16_t> table(validlines.begin(), validlines.begin() + validcount);
    // With four cells, two of each digit already exclude a run of three, so these are the 6 ways
    // to set two bits out of four.
    EXPECT_EQ(table, (std::vector<std::uint16_t>{3, 5, 6, 9, 10, 12}));
}

TEST_F(ValidLines, SmallerSizeLeavesTheLargerSizesEntriesBehind)
{
    useSize(14);
    const auto largest = validlines;
    useSize(4);
    EXPECT_EQ(validcount, 6);
    EXPECT_EQ(validlines[1], 3);
    // Only the first 6 entries are rewritten, and the rest still belong to size 14. Code that
    // reads the table must stop at validcount.
    for (int i = 7; i <= validLinesCapacity; ++i) {
        EXPECT_EQ(validlines[i], largest[i]) << "entry " << i;
    }
}

TEST_F(ValidLines, OddSizeGivesAnEmptyTable)
{
    // An odd number of cells cannot be split into equal halves, so no line qualifies.
    for (const int size : {5, 15}) {
        SCOPED_TRACE(size);
        useSize(size);
        EXPECT_EQ(validcount, 0);
    }
}

TEST_F(ValidLines, LineIsValidWithNoRunOfThreeAndHalfOfEachDigit)
{
    struct Case {
        int size;
        std::uint16_t line;
        bool valid;
    };
    // Bits above the size are ignored: 133 is 128 + 5, and at size 4 only the 5 counts. 13989 is
    // 13988 with the first cell turned to 1, which gives eight ones instead of seven.
    const Case cases[] = {
        {4, 5, true},     // [1 0 1 0]
        {4, 133, true},   // the same low four bits, bit 7 set
        {4, 7, false},    // [1 1 1 0]
        {4, 13, false},   // [1 0 1 1]
        {4, 1, false},    // [1 0 0 0]
        {6, 11, true},    // [1 1 0 1 0 0]
        {6, 7, false},    // [1 1 1 0 0 0]
        {14, 13988, true},
        {14, 13989, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << ": " << c.line);
        EXPECT_EQ(isValidLine(c.line, c.size), c.valid);
    }
    // Without a size argument the board's current size applies: at 8 cells bit 7 counts, and 133
    // has three ones, one short of half.
    useSize(4);
    EXPECT_TRUE(isValidLine(133));
    useSize(8);
    EXPECT_FALSE(isValidLine(133));
}

TEST_F(BitCount, CountsTheSetBitsOfAWord)
{
    // 86 is 64 + 16 + 4 + 2, hence four bits; 32768 and 65535 make sure that the top bit is
    // counted.
    const std::pair<std::uint16_t, int> cases[] = {{0, 0}, {1, 1}, {32768, 1}, {86, 4}, {16383, 14}, {65535, 16}};
    for (const auto& [word, count] : cases) {
        SCOPED_TRACE(word);
        EXPECT_EQ(bitCount(word), count);
    }
}
