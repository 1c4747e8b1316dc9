// The mistake check over plain values: a board of givens and the player's cells, its
// move chain bottom first ('u' a user move, 'h' a hint cell), and where the check finds
// the move after which no solution agreed any more.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string_view>
#include <thread>
#include <vector>

#include "game/mistake_check.h"
#include "tests/puzzle/grid_pictures.h"

namespace {

using game::TChainMove;
using game::TMistake;
using TFinding = TMistake::TFinding;

// 0011 / 0101 / 1010 / 1100 is its only solution.
const std::initializer_list<std::string_view> uniqueGivens = {"...1", "0.0.", "..10", "11.."};
// An empty board has many solutions, so the check cannot compare the cells with a single one and
// has to ask whether any solution still agrees.
const std::initializer_list<std::string_view> openFour = {"....", "....", "....", "...."};

// The last field marks a move of the player. It matters for counting presses, because "back" stops
// at user moves and runs through hint cells.
TChainMove user(int x, int y, int digit) { return {x, y, digit, true}; }
TChainMove hint(int x, int y, int digit) { return {x, y, digit, false}; }

// A case gives the same board three times over: the givens, all filled cells, and the moves that
// made some of them. A cell that is filled but neither a given nor in the chain counts as lying
// before the chain.
struct MistakeCase {
    const char* name;
    std::initializer_list<std::string_view> givens;
    std::initializer_list<std::string_view> filled;  // the givens and every player and hint cell
    std::vector<TChainMove> chain;
    // Empty braces stand for the default result, a board on track. Otherwise the fields are the
    // finding, the column, the row and the presses of "back".
    TMistake expected;
};

// In the second case the solution has 0 at (2, 1), where the player put 1. One press removes the
// hint above it, the next removes the move itself, hence 2. In the third case the wrong hint (1,
// 1) lies under a user move, and a single press takes both.
const MistakeCase mistakeCases[] = {
    {"a board that agrees with the only solution is on track", uniqueGivens, {"0..1", "0.0.", "..10", "11.."},
     {user(1, 1, 0)}, {}},
    {"the first move that the only solution disagrees with is named", uniqueGivens,
     {"01.1", "0.0.", ".010", "11.."}, {user(1, 1, 0), user(2, 1, 1), hint(2, 3, 0)},
     {TFinding::onChain, 2, 1, 2}},
    {"a wrong hint cell goes with the user move above it", uniqueGivens, {"10.1", "0101", "..10", "11.."},
     {user(2, 2, 1), hint(4, 2, 1), hint(1, 1, 1), user(2, 1, 0)}, {TFinding::onChain, 1, 1, 1}},
    {"a wrong cell off the chain comes before any on it", uniqueGivens, {"11.1", "0.0.", "..10", "11.."},
     {user(2, 1, 1)}, {TFinding::beforeChain, 1, 1, 0}},
    {"of several wrong cells off the chain the first in reading order is named", uniqueGivens,
     {"...1", "0.00", "0.10", "11.."}, {}, {TFinding::beforeChain, 4, 2, 0}},
    {"givens without a solution are said to have none", {"1..1", "0.0.", "..10", "11.."},
     {"1..1", "0.0.", "..10", "11.."}, {}, {TFinding::noSolution, 0, 0, 0}},
    {"with several solutions a board that some solution agrees with is on track", openFour,
     {"00..", "0...", "....", "...."}, {user(1, 1, 0), hint(2, 1, 0), user(1, 2, 0)}, {}},
    // Rows 1 and 2 both begin 00 and so both end 11: equal rows, though no rule breaks yet.
    {"with several solutions the move that left none is found below later moves", openFour,
     {"00..", "00..", "....", "...1"},
     {user(1, 1, 0), hint(2, 1, 0), user(1, 2, 0), hint(2, 2, 0), user(4, 4, 1)}, {TFinding::onChain, 2, 2, 1}},
    {"with several solutions the head can be the mistake", openFour, {"00..", "00..", "....", "...."},
     {user(2, 2, 0), user(1, 1, 0), user(2, 1, 0), user(1, 2, 0)}, {TFinding::onChain, 1, 2, 1}},
    {"with several solutions the bottom move can be the mistake", openFour, {"00..", "00..", "....", "...1"},
     {user(2, 2, 0), user(4, 4, 1)}, {TFinding::onChain, 2, 2, 2}},
    {"with several solutions cells off the chain that leave none say so without a cell", openFour,
     {"00..", "00..", "....", "...1"}, {user(4, 4, 1)}, {TFinding::beforeChain, 0, 0, 0}},
};

// GoogleTest finds this function by its name and prints the case's words on a failure instead of
// the raw bytes of the struct.
void PrintTo(const MistakeCase& c, std::ostream* out)
{
    *out << c.name;
}

class MistakeCheck : public ::testing::TestWithParam<MistakeCase> {};

TEST_P(MistakeCheck, NamesTheMoveAfterWhichNoSolutionAgreed)
{
    const MistakeCase& c = GetParam();
    // A limit of 2 is enough to tell no solution, one and several apart, which are the situations
    // the table covers. The chain goes in bottom first.
    EXPECT_EQ(game::findMistake(binp_unit::countSolutions(gridPicture(c.givens), 2), gridPicture(c.filled), c.chain),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, MistakeCheck, ::testing::ValuesIn(mistakeCases));

// The coach runs the check on the window's thread: a count that runs out of its budget
// is owned up to, never taken for an answer.
TEST(MistakeCheck, ACountThatRunsOutOfItsBudgetLeavesTheCheckUndecided)
{
    const binp_unit::Grid filled = gridPicture({"00..", "00..", "....", "...1"});
    const std::vector<TChainMove> chain = {user(1, 1, 0), hint(2, 1, 0), user(1, 2, 0), hint(2, 2, 0), user(4, 4, 1)};
    const TMistake undecided{TFinding::undecided, 0, 0, 0};
    EXPECT_EQ(game::findMistake({0, false, {}}, filled, chain), undecided) << "the givens' count undecided";
    EXPECT_EQ(game::findMistake(binp_unit::countSolutions(gridPicture(openFour), 2), filled, chain, 1), undecided)
        << "the board's own count undecided";
    EXPECT_EQ(game::findMistake(binp_unit::countSolutions(gridPicture(openFour), 2), filled, chain, 0),
              (TMistake{TFinding::onChain, 2, 2, 1}))
        << "no bound";
}

TEST(MistakeCheck, EachBackPopsTheHeadAndTheHintCellsBeneathItDownToAUserMove)
{
    // The head is the last entry. The first press takes the hint at index 5, the second the user
    // move at 4. The third takes the user move at 3 together with the hints at 2 and 1, and the
    // fourth the move at 0.
    const std::vector<TChainMove> chain = {user(1, 1, 0), hint(2, 1, 0), hint(3, 1, 1), user(1, 2, 1),
                                           user(2, 2, 0), hint(3, 2, 1)};
    // Presses of "back" that take away move 0, 1, ... 5.
    const int presses[] = {4, 3, 3, 3, 2, 1};
    for (std::size_t i = 0; i < chain.size(); ++i) {
        SCOPED_TRACE(i);
        // The index counts from the bottom of the chain, so the presses fall or stay equal as it
        // rises, and hints share the number of the user move above them.
        EXPECT_EQ(game::backPressesToRemove(chain, i), presses[i]);
    }
}

// Regression: the memo of the givens' count was one for the whole program, handed out
// by reference, so a thread asking about other givens changed another thread's answer.
TEST(MistakeCheck, ThreadsAskingAboutOtherGivensEachGetTheirOwnCount)
{
    const binp_unit::Grid unique = gridPicture(uniqueGivens);
    const binp_unit::Grid open = gridPicture(openFour);
    const auto ask = [](const binp_unit::Grid& givens, std::uint64_t expected, int& wrong) {
        for (int round = 0; round < 20000; ++round) {
            wrong += game::givensSolutions(givens, 0).count == expected ? 0 : 1;
            wrong += game::givensSolutions(givens, 1000).count == expected ? 0 : 1;
        }
    };
    int wrongUnique = 0;
    int wrongOpen = 0;
    std::thread first(ask, std::cref(unique), 1, std::ref(wrongUnique));
    std::thread second(ask, std::cref(open), 2, std::ref(wrongOpen));
    first.join();
    second.join();
    EXPECT_EQ(wrongUnique, 0);
    EXPECT_EQ(wrongOpen, 0);
}

}  // namespace
