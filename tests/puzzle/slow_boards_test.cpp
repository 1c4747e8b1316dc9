// The table of slow boards (slow_boards.h): every board counted to 1, to 2 and to the
// check panel's limit within the bound that the slowness fuzzer holds the solver to
// (the window's live budget), to what the board holds, with a solution that keeps the
// rules. The boards are too large for the brute-force counter; its line rules judge the
// solutions found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "expect_solves.h"
#include "puzzle/learning_search.h"
#include "puzzle/solver.h"
#include "slow_boards.h"

using namespace binp_unit;

TEST(SlowBoards, EachIsCountedWithinTheBoundToWhatItHolds)
{
    const std::vector<slow_boards::SlowBoard> boards = slow_boards::slowBoards();
    ASSERT_GE(boards.size(), 8u);
    for (const slow_boards::SlowBoard& board : boards) {
        for (const std::uint64_t limit : {1u, 2u, 100u}) {
            SCOPED_TRACE(board.name + ", limit " + std::to_string(limit));
            const SolutionCount counted = countSolutions(board.grid, limit, slow_boards::slowBoardWorkBound);
            ASSERT_TRUE(counted.decided);
            EXPECT_EQ(counted.count, std::min(limit, board.solutionsUpTo100));
            if (counted.count > 0) {
                expectSolves(counted.solution, board.grid);
            }
        }
    }
}

// The plain search gives every board of the table up to the search that learns, so
// the table is the learning search's test as much as the solver's; alone, it counts
// each board within the same bound, as the slowness fuzzer asks of every board.
TEST(SlowBoards, EachIsCountedWithinTheBoundByTheLearningSearchAlone)
{
    for (const slow_boards::SlowBoard& board : slow_boards::slowBoards()) {
        for (const std::uint64_t limit : {1u, 2u, 100u}) {
            SCOPED_TRACE(board.name + ", limit " + std::to_string(limit));
            const SolutionCount counted = countByLearning(board.grid, limit, slow_boards::slowBoardWorkBound);
            ASSERT_TRUE(counted.decided);
            EXPECT_EQ(counted.count, std::min(limit, board.solutionsUpTo100));
        }
    }
}
