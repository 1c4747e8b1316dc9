// The rule check: the report code of one line, the order in which the board's broken
// rules are reported, and what the result record keeps; the check of a puzzle that
// is not on the board reports as the board's check of the same cells.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "puzzle/grid.h"
#include "puzzle/rule_check.h"
#include "puzzle_fixture.h"

using namespace binp_unit;

using LineCheck = PuzzleTest;
using BoardCheck = PuzzleTest;
using Completeness = PuzzleTest;

TEST_F(LineCheck, ReportsTheFirstBrokenRuleOfALine)
{
    struct Case {
        int size;
        std::string_view line;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {4, "____", 0},
        {4, "00_0", 130},  // the empty cell ends the run, but three zeros are too many
        {4, "111_", 129},
        {4, "1_11", 131},
        {6, "000111", 128},  // the first run met from cell 1 decides
        {6, "111000", 129},
        {6, "110111", 129},  // a run outranks the count
        {6, "010010", 130},
        {6, "00100_", 130},  // counts include an unfinished line's filled cells
        {6, "011001", 0},
        {14, "01101001011001", 0},
        {14, "01101001011000", 128},
        {14, "11011011______", 0},
        {4, "10100", 0},  // cells beyond the size are not looked at
        {4, "1001111", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << ": " << c.line);
        const TLine line = linePicture(c.line);
        EXPECT_EQ(lineCheck(line.value, line.known, c.size), c.expected);
    }
}

TEST_F(BoardCheck, ReportsTheFirstBrokenRuleInItsOrder)
{
    struct Case {
        std::string_view name;
        int size;
        std::vector<PicturedLine> lines;
        TCheckResult expected;  // line2 99: left as it was
    };
    const Case cases[] = {
        {"row i before column i", 4, {{orRow, 1, "000_"}, {orColumn, 1, "0111"}}, {orRow, 1, 99, ccThreeZeros}},
        {"column i before row i + 1", 4, {{orColumn, 1, "0100"}, {orRow, 2, "111_"}}, {orColumn, 1, 99, ccTooManyZeros}},
        {"a column's count", 4, {{orColumn, 3, "1_11"}}, {orColumn, 3, 99, ccTooManyOnes}},
        {"line rules before equal lines",
         6,
         {{orRow, 1, "010101"}, {orRow, 2, "010101"}, {orRow, 6, "111___"}},
         {orRow, 6, 99, ccThreeOnes}},
        {"lowest pair of b.rows before any column",
         4,
         {{orRow, 1, "0101"}, {orRow, 2, "1010"}, {orRow, 3, "1010"}, {orRow, 4, "0101"}},
         {orRow, 1, 4, ccDuplicateLines}},
        {"two b.rows of four", 4, {{orRow, 3, "0101"}, {orRow, 4, "0101"}}, {orRow, 3, 4, ccDuplicateLines}},
        {"two b.columns of four", 4, {{orColumn, 3, "0101"}, {orColumn, 4, "0101"}}, {orColumn, 3, 4, ccDuplicateLines}},
        {"the last two rows",
         14,
         {{orRow, 13, "01101001011001"}, {orRow, 14, "01101001011001"}},
         {orRow, 13, 14, ccDuplicateLines}},
        {"the last two columns",
         14,
         {{orColumn, 13, "01101001011001"}, {orColumn, 14, "01101001011001"}},
         {orColumn, 13, 14, ccDuplicateLines}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b = {};
        useSize(b, c.size);
        placeLines(b, c.lines);
        TCheckResult result{static_cast<TOrientation>(9), 9, 99, ccThreeOnes};
        EXPECT_FALSE(boardCheck(b, result));
        EXPECT_EQ(result, c.expected);
        const Grid puzzle = filledCellsOfBoard(b);
        b = {};
        TCheckResult ofPuzzle{static_cast<TOrientation>(9), 9, 99, ccThreeOnes};
        EXPECT_FALSE(gridCheck(puzzle, ofPuzzle));
        EXPECT_EQ(ofPuzzle, c.expected);
    }
}

TEST_F(BoardCheck, WritesNothingWhenNoRuleIsBroken)
{
    struct Case {
        std::string_view name;
        std::vector<PicturedLine> lines;
    };
    const Case cases[] = {
        {"empty board", {}},
        {"solved board", {{orRow, 1, "0101"}, {orRow, 2, "1010"}, {orRow, 3, "0110"}, {orRow, 4, "1001"}}},
        {"equal in every filled cell, one line open", {{orRow, 1, "0101"}, {orRow, 2, "01_1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b = {};
        useSize(b, 4);
        placeLines(b, c.lines);
        const TCheckResult before{static_cast<TOrientation>(9), 9, 99, ccTooManyOnes};
        TCheckResult result = before;
        EXPECT_TRUE(boardCheck(b, result));
        EXPECT_EQ(result, before);
        EXPECT_TRUE(gridCheck(filledCellsOfBoard(b), result));
        EXPECT_EQ(result, before);
    }
}

TEST_F(Completeness, NeedsEveryRowAndEveryColumnOfTheSizeFull)
{
    useSize(b, 4);
    EXPECT_FALSE(isComplete(b));
    placeLines(b, {{orRow, 1, "0101"}, {orRow, 2, "1010"}, {orRow, 3, "0110"}, {orRow, 4, "1001"}});
    EXPECT_TRUE(isComplete(b));
    b.rows[5] = TLine{};  // lines beyond the size do not count
    EXPECT_TRUE(isComplete(b));
    // Both families are read, even where they no longer mirror each other.
    b.columns[3].known = 0b0111;
    EXPECT_FALSE(isComplete(b));
    b.columns[3].known = 0b1111;
    b.rows[4].known = 0b1110;
    EXPECT_FALSE(isComplete(b));
}
