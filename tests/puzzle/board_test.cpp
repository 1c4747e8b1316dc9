// The line words follow the cells through every kind of change; positions outside the
// board are refused before anything changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle_fixture.h"

using namespace binp_unit;

using LineMasks = PuzzleTest;
using StartUp = PuzzleTest;

namespace {

// Every line record of the board, rows first.
std::vector<TLine> allLines(const TBoard& b)
{
    std::vector<TLine> lines(b.rows.begin(), b.rows.end());
    lines.insert(lines.end(), b.columns.begin(), b.columns.end());
    return lines;
}

// Size 4 with row 1 holding a given 1, a user 1, a hint 0 and a given 0, and words in
// two lines beyond the size that a rebuild must not touch.
const TLine wordsBeyond{5, 7};

void layOutRowOfEveryKind(TBoard& b)
{
    useSize(b, 4);
    b.board[1][1] = {ckGiven, 1};
    b.board[2][1] = {ckUser, 1, 0x11};
    b.board[3][1] = {ckHint, 0, 0x21, 1};
    b.board[4][1] = {ckGiven, 0};
    b.rows[5] = wordsBeyond;
    b.columns[14] = wordsBeyond;
}

}  // namespace

TEST_F(LineMasks, FollowEveryChangeOfKindAndDigit)
{
    useSize(b, 4);
    placeLines(b, {{orRow, 3, "1_1_"}});
    // Cell (2, 3) changes step by step; its neighbours in row 3 keep their bits.
    struct Step {
        TCellKind kind;
        std::uint8_t digit;
        std::string row3;
        std::string column2;
    };
    const Step steps[] = {
        {ckGiven, 1, "111_", "__1_"},
        {ckGiven, 0, "101_", "__0_"},
        {ckEmpty, 0, "1_1_", "____"},
        {ckUser, 2, "111_", "__1_"},  // any digit but 0 counts as a 1
        {ckEmpty, 1, "1_1_", "____"},  // an empty cell is empty whatever its digit
        {ckHint, 0, "101_", "__0_"},
        {ckHint, 1, "111_", "__1_"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "kind " << int{step.kind} << ", digit " << int{step.digit});
        b.board[2][3].kind = step.kind;
        b.board[2][3].digit = step.digit;
        updateLineMasks(b, 2, 3);
        EXPECT_EQ(pictureOf(b.rows[3], 4), step.row3);
        EXPECT_EQ(pictureOf(b.columns[2], 4), step.column2);
        EXPECT_EQ(pictureOf(b.columns[1], 4), "__1_");
        EXPECT_EQ(b.rows[2], TLine{});
        EXPECT_EQ(b.rows[4], TLine{});
    }
}

TEST_F(LineMasks, CornerOfTheLargestBoardIsBitThirteen)
{
    useSize(b, 14);
    b.board[14][14] = {ckGiven, 1};
    updateLineMasks(b, 14, 14);
    EXPECT_EQ(b.rows[14], (TLine{8192, 8192}));
    EXPECT_EQ(b.columns[14], (TLine{8192, 8192}));
    placeLines(b, {{orRow, 1, "01010101010101"}});
    EXPECT_EQ(b.rows[1].known, 16383);
}

TEST_F(LineMasks, ClearCellEmptiesEveryFieldAndItsTwoBits)
{
    useSize(b, 4);
    placeLines(b, {{orRow, 2, "0_1_"}, {orColumn, 2, "1___"}});
    b.board[2][2] = {ckUser, 1, 0x12, 1};
    updateLineMasks(b, 2, 2);
    clearCell(b, 2, 2);
    EXPECT_EQ(b.board[2][2], TCell{});
    EXPECT_EQ(pictureOf(b.rows[2], 4), "0_1_");
    EXPECT_EQ(pictureOf(b.columns[2], 4), "1___");
}

TEST_F(LineMasks, ClearBoardTouchesNothingBeyondTheCurrentSize)
{
    useSize(b, 14);
    for (int y = 1; y <= 14; ++y) {
        placeLines(b, {{orRow, y, "11111111111111"}});
    }
    const TCell beyond = b.board[5][1];
    const TLine lineBeyond = b.rows[5];
    useSize(b, 4);
    clearBoard(b);
    for (int x = 1; x <= 4; ++x) {
        for (int y = 1; y <= 4; ++y) {
            EXPECT_EQ(b.board[x][y], TCell{}) << x << ", " << y;
        }
        EXPECT_EQ(b.rows[x], TLine{});
        EXPECT_EQ(b.columns[x], TLine{});
    }
    EXPECT_EQ(b.board[5][1], beyond);
    EXPECT_EQ(b.board[1][5], beyond);
    EXPECT_EQ(b.board[14][14], beyond);
    EXPECT_EQ(b.rows[5], lineBeyond);
    EXPECT_EQ(b.columns[5], lineBeyond);
}

TEST_F(LineMasks, RebuildFromGivensLeavesOutOtherKindsAndLinesBeyondTheSize)
{
    layOutRowOfEveryKind(b);
    b.board[1][2] = {TCellKind{7}, 1};  // a kind only a file can bring
    const auto cells = b.board;
    b.rows[2] = {1, 1};  // stale words are rebuilt, not kept
    rebuildMasksFromGivens(b);
    EXPECT_EQ(b.board, cells);
    EXPECT_EQ(b.rows[1], (TLine{1, 9}));
    EXPECT_EQ(b.rows[2], TLine{});
    EXPECT_EQ(b.columns[1], (TLine{1, 1}));
    EXPECT_EQ(b.columns[2], TLine{});
    EXPECT_EQ(b.columns[3], TLine{});
    EXPECT_EQ(b.columns[4], (TLine{0, 1}));
    EXPECT_EQ(b.rows[5], wordsBeyond);
    EXPECT_EQ(b.columns[14], wordsBeyond);
}

// A loaded game goes on with its user and hint cells, so they count as much as givens.
TEST_F(LineMasks, RebuildFromCellsTakesInEveryFilledKindAndLeavesLinesBeyondTheSize)
{
    layOutRowOfEveryKind(b);
    b.board[2][3] = {ckEmpty, 1};  // an empty cell stays out whatever its digit
    const auto cells = b.board;
    b.rows[3] = {2, 2};  // stale words are rebuilt, not kept
    rebuildMasksFromCells(b);
    EXPECT_EQ(b.board, cells);
    EXPECT_EQ(pictureOf(b.rows[1], 4), "1100");
    EXPECT_EQ(b.rows[3], TLine{});
    const char* const columnPictures[] = {"1___", "1___", "0___", "0___"};
    for (int x = 1; x <= 4; ++x) {
        EXPECT_EQ(pictureOf(b.columns[x], 4), columnPictures[x - 1]) << "column " << x;
    }
    EXPECT_EQ(b.rows[5], wordsBeyond);
    EXPECT_EQ(b.columns[14], wordsBeyond);
}

TEST_F(LineMasks, PositionOutsideTheBoardIsRefusedBeforeAnythingChanges)
{
    useSize(b, 14);
    for (int y = 1; y <= 14; ++y) {
        placeLines(b, {{orRow, y, "10101010101010"}});
    }
    b.rows.fill({0xFFFF, 0xFFFF});  // any masking write would show in these words
    b.columns.fill({0xFFFF, 0xFFFF});
    const auto cells = b.board;
    const std::vector<TLine> lines = allLines(b);
    const std::pair<int, int> positions[] = {{0, 1}, {1, 0}, {15, 1}, {1, 15}, {15, 15}, {0, 0}};
    for (const auto& [x, y] : positions) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        EXPECT_THROW(updateLineMasks(b, x, y), RangeError);
        EXPECT_THROW(clearCell(b, x, y), RangeError);
        EXPECT_THROW(packPosition(x, y), RangeError);
        EXPECT_EQ(b.board, cells);
        EXPECT_EQ(allLines(b), lines);
    }
}

TEST_F(LineMasks, PackedPositionHoldsTheColumnLowAndTheRowHigh)
{
    EXPECT_EQ(packPosition(1, 1), 0x11);
    EXPECT_EQ(packPosition(2, 3), 0x32);
    EXPECT_EQ(packPosition(14, 14), 0xEE);
    for (int y = 1; y <= 14; ++y) {
        for (int x = 1; x <= 14; ++x) {
            const std::uint8_t position = packPosition(x, y);
            EXPECT_EQ(packedColumn(position), x);
            EXPECT_EQ(packedRow(position), y);
        }
    }
}

TEST_F(StartUp, ANewBoardHasSizeTenEmptyCellsAndNoValidLines)
{
    EXPECT_EQ(b.gamesize, 10);
    EXPECT_EQ(b.fullmask, 1023);
    EXPECT_EQ(b.board, decltype(b.board){});
    EXPECT_EQ(allLines(b), std::vector<TLine>(28));
    EXPECT_TRUE(b.validlines.empty());
}
