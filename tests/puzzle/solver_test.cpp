// Counting solutions: the empty boards' known counts, a brute-force counter on random
// boards of sizes 4 and 6, limits, work budgets and boards that cannot be solved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "brute_force_count.h"
#include "expect_solves.h"
#include "grid_pictures.h"
#include "puzzle/solver.h"
#include "random_boards.h"

using namespace binp_unit;

// A limit of 0 means no limit, so the count must be the full total: 72 for size 4 and 4140 for
// size 6. No work budget is passed, and the count must still come back decided.
TEST(CountSolutions, EmptyBoardsCountedToTheEnd)
{
    struct Case {
        int size;
        std::uint64_t count;
    };
    for (const Case c : {Case{4, 72}, Case{6, 4140}}) {
        SCOPED_TRACE(c.size);
        const SolutionCount counted = countSolutions(emptyGrid(c.size), 0);
        EXPECT_EQ(counted.count, c.count);
        EXPECT_TRUE(counted.decided);
        expectSolves(counted.solution, emptyGrid(c.size));
    }
}

// Compares the solver with a counter that lists every solution of the board. Both must count to
// the end, hence limit 0: a count cut short could not be held against the length of the list.
TEST(CountSolutions, AgreesWithBruteForceOnRandomBoardsOfFourAndSix)
{
    // The fixed seed repeats the same boards on every run with the same standard library.
    std::mt19937 random(20261222);
    for (const int size : {4, 6}) {
        const std::vector<brute_force::Digits> solutions = brute_force::Counter(emptyGrid(size)).solutions();
        ASSERT_FALSE(solutions.empty());
        // Both bounds of the distribution are inclusive, so the top is size() - 1. For an empty
        // list that would wrap around, which the assertion above rules out.
        std::uniform_int_distribution<std::size_t> pick(0, solutions.size() - 1);
        for (int round = 0; round < 300; ++round) {
            const Grid board = randomBoard(solutions[pick(random)], random);
            SCOPED_TRACE(puzzleText(board));
            const std::vector<brute_force::Digits> expected = brute_force::Counter(board).solutions();
            const SolutionCount counted = countSolutions(board, 0);
            ASSERT_EQ(counted.count, expected.size());
            ASSERT_TRUE(counted.decided);
            if (counted.count > 0) {
                expectSolves(counted.solution, board);
                EXPECT_NE(std::find(expected.begin(), expected.end(), brute_force::digitsOf(counted.solution)),
                          expected.end());
            }
        }
    }
}

TEST(CountSolutions, UniquePuzzleGivesItsSolution)
{
    // The clues force every cell: row 3 can only be 1100, so column 3 needs ones in rows 1 and 4.
    // Row 4 becomes 1010, column 4 then needs ones in rows 1 and 2, row 1 becomes 0011, and column
    // 1 leaves 0101 for row 2.
    const Grid puzzle = gridPicture({"....", "..0.", "..00", "1..."});
    // A limit of 2 is the smallest that tells a single solution from several.
    const SolutionCount counted = countSolutions(puzzle, 2);
    EXPECT_EQ(counted.count, 1u);
    EXPECT_TRUE(counted.decided);
    EXPECT_EQ(counted.solution, gridPicture({"0011", "0101", "1100", "1010"}));
}

TEST(CountSolutions, LimitStopsTheCountAtTheLimit)
{
    struct Case {
        int size;
        std::uint64_t limit;
        std::uint64_t count;
    };
    // On size 4, limit 72 equals the total and limit 100 lies above it, so both give 72. Size 14
    // is stopped after two solutions.
    const Case cases[] = {
        {6, 1, 1}, {6, 2, 2}, {6, 100, 100}, {4, 72, 72}, {4, 100, 72}, {14, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " limit " << c.limit);
        const SolutionCount counted = countSolutions(emptyGrid(c.size), c.limit);
        EXPECT_EQ(counted.count, c.count);
        // Stopping at the limit still counts as decided; a spent budget does not.
        EXPECT_TRUE(counted.decided);
        expectSolves(counted.solution, emptyGrid(c.size));
    }
}

TEST(CountSolutions, BudgetStopsUndecidedWithTheSameLowerBoundEveryTime)
{
    const Grid board = emptyGrid(8);
    const SolutionCount first = countSolutions(board, 0, 5000);
    const SolutionCount again = countSolutions(board, 0, 5000);
    EXPECT_FALSE(first.decided);
    EXPECT_GT(first.count, 0u);
    // 4111116 is the full count of the empty 8 by 8 board, so an undecided count has to stay below
    // it.
    EXPECT_LT(first.count, 4111116u);
    EXPECT_EQ(first.count, again.count);
    EXPECT_EQ(first.solution, again.solution);
    // A budget that suffices changes nothing.
    const SolutionCount unbounded = countSolutions(emptyGrid(6), 0);
    const SolutionCount bounded = countSolutions(emptyGrid(6), 0, 10'000'000);
    EXPECT_TRUE(bounded.decided);
    EXPECT_EQ(bounded.count, unbounded.count);
    EXPECT_EQ(bounded.solution, unbounded.solution);
}

TEST(CountSolutions, BoardThatBreaksARuleOrCannotBeCompletedHasNone)
{
    struct Case {
        const char* what;
        Grid board;
    };
    // In "00.11." the third cell makes 000 with a 0 and 111 with a 1. In the case of lines that
    // fail only together, row 2 must be 1100 and row 3 must be 1010, which puts three zeros in
    // column 4 under the 0 of row 1. The last board's first column reads 0100.
    const Case cases[] = {
        {"three zeros in a row", gridPicture({"000.", "....", "....", "...."})},
        {"three ones in a column", gridPicture({"1...", "1...", "1...", "...."})},
        {"too many zeros", gridPicture({"0.00", "....", "....", "...."})},
        {"two equal complete rows", gridPicture({"0101", "0101", "....", "...."})},
        {"two equal complete columns", gridPicture({"00..", "11..", "00..", "11.."})},
        {"a row without a valid completion", gridPicture({"00.11.", "......", "......", "......", "......", "......"})},
        {"lines that each can be completed, but not together",
         gridPicture({"...0", "11..", "1.1.", "...."})},
        {"a complete board with a broken column", gridPicture({"0101", "1010", "0110", "0101"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SolutionCount counted = countSolutions(c.board, 0);
        EXPECT_EQ(counted.count, 0u);
        // Finding no solution is a decided answer, which sets it apart from a spent budget.
        EXPECT_TRUE(counted.decided);
    }
}

TEST(CountSolutions, SolvedBoardIsItsOnlySolution)
{
    const Grid solved = gridPicture({"010101", "101010", "011001", "100110", "001011", "110100"});
    const SolutionCount counted = countSolutions(solved, 0);
    EXPECT_EQ(counted.count, 1u);
    EXPECT_EQ(counted.solution, solved);
}

TEST(CountSolutions, SizeOutsideTheSixIsRefused)
{
    // One size below the range, one odd, and one even but above 14.
    for (const int size : {0, 5, 16}) {
        SCOPED_TRACE(size);
        EXPECT_THROW(countSolutions(emptyGrid(size), 2), RangeError);
    }
}

TEST(CountSolutions, WordsBeyondTheSizeOrUnderNoFilledCellAreNotLookedAt)
{
    const Grid clean = gridPicture({"....", "..0.", "..00", "1..."});
    Grid cluttered = clean;
    cluttered.rows[0] = {0b1111'0000, 0b1111'0000};  // cells beyond column 4
    cluttered.rows[1].value |= 0b0001;                // a 1 under an empty cell
    cluttered.rows[6] = {0b0111, 0b0111};             // a row beyond the size
    const SolutionCount counted = countSolutions(cluttered, 0);
    EXPECT_EQ(counted.count, 1u);
    EXPECT_EQ(counted.solution, countSolutions(clean, 0).solution);
}
