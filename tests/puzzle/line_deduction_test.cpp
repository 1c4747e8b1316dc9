// The line-completion deduction, through the line words of rows and columns alike, and
// its pass over the table on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deduction_pictures.h"

namespace {

using namespace binp_unit;
using namespace deduction_pictures;

struct LineCase {
    int size;
    std::string line;
    std::string deduced;  // the deduced cells with their digits, '_' elsewhere
    bool agrees;          // some valid line agrees with the filled cells
};

const LineCase lineCases[] = {
    {4, "1__1", "_00_", true},
    {4, "11__", "__00", true},
    {4, "1___", "____", true},
    {6, "0_0___", "_1____", true},
    {6, "11____", "__0__0", true},
    {6, "1_1_1_", "_0_0_0", true},
    {6, "___110", "__0___", true},
    // Breaks no rule by itself, yet has no valid completion: every open cell reads 0.
    {6, "00_11_", "__0__0", false},
    {4, "1010", "____", true},
    {4, "1110", "____", false},
    // The first and the last entry of the largest table are each the only completion.
    {14, "1101101010010_", "_____________0", true},
    {14, "0010010101101_", "_____________1", true},
};

void expectDeduction(const TBoard& b, const LineCase& c, TOrientation orientation)
{
    TDeduction result{.values = 0xFFFF, .mask = 0xFFFF, .line1 = 7, .line2 = 9};
    EXPECT_EQ(lineDeduction(b, orientation, 2, result), c.agrees);
    EXPECT_EQ(result.mask, filled(c.deduced));
    EXPECT_EQ(result.values, ones(c.deduced));
    EXPECT_EQ(result.line1, 7);
    EXPECT_EQ(result.line2, 9);
}

TEST(LineDeduction, DeducesTheCellsThatEveryAgreeingValidLineShares)
{
    binp_unit::TBoard b;
    for (const LineCase& c : lineCases) {
        SCOPED_TRACE("N = " + std::to_string(c.size) + ", " + c.line);
        {
            SCOPED_TRACE("row 2");
            startBoard(b, c.size);
            fillRow(b, 2, c.line);
            expectDeduction(b, c, orRow);
        }
        {
            SCOPED_TRACE("column 2");
            startBoard(b, c.size);
            fillColumn(b, 2, c.line);
            expectDeduction(b, c, orColumn);
        }
    }
}

TEST(LineDeduction, EmptyLineYieldsNothingForEverySize)
{
    binp_unit::TBoard b;
    for (const int size : {4, 6, 8, 10, 12, 14}) {
        SCOPED_TRACE("N = " + std::to_string(size));
        startBoard(b, size);
        for (const TOrientation orientation : {orRow, orColumn}) {
            TDeduction result;
            EXPECT_TRUE(lineDeduction(b, orientation, size, result));
            EXPECT_EQ(result.mask, 0);
        }
    }
}

TEST(LineDeduction, ReadsOnlyTheValidLinesOfTheBoardsSize)
{
    binp_unit::TBoard b;
    // Lines of 14 cells, some of which agree with [1 _ _ 1] in their first four bits,
    // belong to the size before.
    startBoard(b, 14);
    b.gamesize = 4;
    b.fullmask = 15;
    b.validlines = validLinesOfSize(4);
    clearBoard(b);
    fillRow(b, 1, "1__1");
    TDeduction result;
    EXPECT_TRUE(lineDeduction(b, orRow, 1, result));
    EXPECT_EQ(result.mask, filled("_00_"));
    EXPECT_EQ(result.values, 0);
}

TEST(LineDeduction, OutOfRangeInputThrowsAndLeavesTheResult)
{
    binp_unit::TBoard b;
    startBoard(b, 4);
    TDeduction result{.values = 1, .mask = 2, .line1 = 3, .line2 = 4};
    const TDeduction before = result;
    EXPECT_THROW(lineDeduction(b, orRow, 0, result), RangeError);
    EXPECT_THROW(lineDeduction(b, orColumn, 15, result), RangeError);
    EXPECT_EQ(result, before);
}

// The pass runs in lanes over the table; an agreeing entry at any place in a table of
// any length, also in a tail shorter than one batch of lanes, must count.
TEST(LineDeduction, SeesAnAgreeingEntryAtEveryPlaceOfTheTable)
{
    binp_unit::TBoard b;
    constexpr std::uint16_t fullmask4 = 0b1111;
    for (std::size_t length = 1; length <= 40; ++length) {
        for (std::size_t place = 0; place < length; ++place) {
            SCOPED_TRACE("entry " + std::to_string(place) + " of " + std::to_string(length));
            std::vector<std::uint16_t> table(length, 0b0000);
            table[place] = 0b1111;
            const TLineCompletion found = deduceLine(ones("1___"), filled("1___"), fullmask4, table);
            EXPECT_EQ(found, (TLineCompletion{.values = 0b1110, .mask = 0b1110, .agreed = true}));
        }
    }
}

}  // namespace
