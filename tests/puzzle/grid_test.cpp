// The puzzle as a plain value: its cells, its columns, and the grids taken from the
// module's board.
#include <gtest/gtest.h>

#include "grid_pictures.h"
#include "puzzle/grid.h"
#include "puzzle_fixture.h"

using namespace binp_unit;

using GridOfBoard = PuzzleTest;

TEST(Grid, CellTakesEachDigitAndEmptiesAgainWithoutTouchingItsNeighbours)
{
    binp_unit::TBoard b;
    Grid grid = gridPicture({"1.1.", "....", "....", "...."});
    // The digits take the cell from empty to 1, to 0, back to empty and to 0 again, so each write
    // has to replace both the digit and the filled state left by the one before.
    for (const int digit : {1, 0, -1, 0}) {
        SCOPED_TRACE(digit);
        setCellDigit(grid, 2, 1, digit);
        EXPECT_EQ(cellDigit(grid, 2, 1), digit);
        EXPECT_EQ(cellDigit(grid, 1, 1), 1);
        EXPECT_EQ(cellDigit(grid, 3, 1), 1);
        EXPECT_EQ(cellDigit(grid, 2, 2), -1);
    }
    // Comparing whole grids also catches a change in a cell not read above. The last write was 0,
    // so row 1 ends as "101.".
    EXPECT_EQ(grid, gridPicture({"101.", "....", "....", "...."}));
}

TEST(Grid, CellOutsideTheGridOrADigitBeyondOneIsRefusedUnchanged)
{
    binp_unit::TBoard b;
    Grid grid = gridPicture({"1...", "....", "....", "...."});
    const Grid before = grid;
    // Cells count from 1, so 0 and 5 are the nearest misses on a side of 4. One coordinate stays
    // valid each time, which proves that x and y are checked separately.
    const int cells[][2] = {{0, 1}, {1, 0}, {5, 1}, {1, 5}};
    for (const auto& cell : cells) {
        SCOPED_TRACE(testing::Message() << cell[0] << ", " << cell[1]);
        EXPECT_THROW(cellDigit(grid, cell[0], cell[1]), RangeError);
        EXPECT_THROW(setCellDigit(grid, cell[0], cell[1], 1), RangeError);
    }
    EXPECT_THROW(setCellDigit(grid, 1, 1, 2), RangeError);
    EXPECT_THROW(setCellDigit(grid, 1, 1, -2), RangeError);
    EXPECT_EQ(grid, before);
    // A size beyond the largest board does not reach past the grid's rows.
    Grid oversized{.size = 16};
    // Column and row 15 lie within the stated size of 16, so a check against size alone would let
    // them through to rows that do not exist.
    EXPECT_THROW(cellDigit(oversized, 15, 15), RangeError);
    EXPECT_THROW(setCellDigit(oversized, 15, 1, 1), RangeError);
    EXPECT_THROW(gridColumns(oversized), RangeError);
}

TEST(Grid, ColumnsHoldTheCellsTopDown)
{
    const Grid grid = gridPicture({"1.0...", "0.....", "......", "......", "......", ".....1"});
    // The columns are indexed from 0 while cells count from 1: columns[2] is column 3, whose top
    // cell is the 0 of "1.0...".
    const auto columns = gridColumns(grid);
    EXPECT_EQ(pictureOf(columns[0], 6), "10____");
    EXPECT_EQ(pictureOf(columns[1], 6), "______");
    EXPECT_EQ(pictureOf(columns[2], 6), "0_____");
    EXPECT_EQ(pictureOf(columns[5], 6), "_____1");
    EXPECT_EQ(columns[6], TLine{});
}

TEST_F(GridOfBoard, GivensAloneOrEveryFilledCellAtTheCurrentSize)
{
    useSize(b, 4);
    // The first index is the column and the second the row, so board[3][2] is the third cell of
    // row 2. The line words are not updated here; the grids must come from the cells themselves.
    b.board[1][1] = {ckGiven, 1};
    b.board[2][1] = {ckUser, 1, 0x11};
    b.board[3][2] = {ckHint, 0, 0x12, 1};
    b.board[4][4] = {ckGiven, 0};
    b.board[5][1] = {ckGiven, 1};  // beyond the size: not read
    b.board[1][2] = {ckEmpty, 1};  // an empty cell is empty whatever its digit field
    EXPECT_EQ(givensOfBoard(b), gridPicture({"1...", "....", "....", "...0"}));
    EXPECT_EQ(filledCellsOfBoard(b), gridPicture({"11..", "..0.", "....", "...0"}));
}
