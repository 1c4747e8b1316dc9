// The search that learns from its conflicts, alone: the counts of the brute-force
// counter on boards of sizes 4 and 6, the plain search's counts on boards of every
// size, and its budget. The solver hands it only the boards that the plain search
// cannot finish soon, so without these tests it would be tried on a few boards only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "brute_force_count.h"
#include "expect_solves.h"
#include "puzzle/learning_search.h"
#include "puzzle/puzzle_text.h"
#include "puzzle/solution_draw.h"
#include "puzzle/solver.h"
#include "random_boards.h"

using namespace binp_unit;

TEST(LearningSearch, AgreesWithBruteForceOnRandomBoardsOfFourAndSix)
{
    std::mt19937 random(20270103);
    for (const int size : {4, 6}) {
        const std::vector<brute_force::Digits> solutions = brute_force::Counter(emptyGrid(size)).solutions();
        std::uniform_int_distribution<std::size_t> pick(0, solutions.size() - 1);
        for (int round = 0; round < 300; ++round) {
            const Grid board = randomBoard(solutions[pick(random)], random);
            SCOPED_TRACE(puzzleText(board));
            const std::vector<brute_force::Digits> expected = brute_force::Counter(board).solutions();
            for (const std::uint64_t limit : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{0}}) {
                const SolutionCount counted = countByLearning(board, limit, 0);
                ASSERT_TRUE(counted.decided);
                ASSERT_EQ(counted.count, limit == 0 ? expected.size() : std::min<std::uint64_t>(limit, expected.size()));
                if (counted.count > 0) {
                    EXPECT_NE(std::find(expected.begin(), expected.end(), brute_force::digitsOf(counted.solution)),
                              expected.end());
                }
            }
        }
    }
}

TEST(LearningSearch, AgreesWithThePlainSearchOnBoardsOfEverySize)
{
    std::mt19937_64 random(20270103);
    for (const int size : {8, 10, 12, 14}) {
        LineCompletionMemo memo(size);
        for (int round = 0; round < 60; ++round) {
            const Grid board = randomBoard(brute_force::digitsOf(drawSolution(size, random, memo)), random);
            SCOPED_TRACE(puzzleText(board));
            for (const std::uint64_t limit : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{100}}) {
                const SolutionCount plain = countSolutions(board, limit);
                const SolutionCount counted = countByLearning(board, limit, 0);
                ASSERT_TRUE(counted.decided);
                ASSERT_EQ(counted.count, plain.count);
                if (counted.count > 0) {
                    expectSolves(counted.solution, board);
                }
            }
        }
    }
}

TEST(LearningSearch, BudgetStopsUndecidedWithTheSameLowerBoundEveryTime)
{
    const Grid board = emptyGrid(8);
    const SolutionCount first = countByLearning(board, 1000, 2000);
    EXPECT_FALSE(first.decided);
    EXPECT_GE(first.steps, 2000u);
    EXPECT_LT(first.count, 1000u);
    const SolutionCount again = countByLearning(board, 1000, 2000);
    EXPECT_EQ(again.count, first.count);
    EXPECT_EQ(again.solution, first.solution);
    EXPECT_TRUE(countByLearning(board, 1000, 0).decided);
}
