// The check panel's decisions without a window: what a count says, and the level under
// a unique solution alone.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/check_panel.h"
#include "puzzle/puzzle_text.h"

namespace {

// A text that does not parse makes value() throw, so a mistyped case fails its test instead of
// checking some other board.
binp_unit::Grid grid(const char* text)
{
    return binp_unit::parsePuzzleText(text).value();
}

}  // namespace

TEST(CheckPanelText, VerdictCountsUpToTheLimitAndOwnsUpToAnUndecidedCount)
{
    struct Case {
        std::uint64_t count;
        bool decided;
        const char* verdict;
    };
    // A decided 99 is exact, while a decided 100 has hit the limit and gets a plus sign. An
    // undecided count is just what was found so far, so even 1 must not read as a unique solution.
    const Case cases[] = {
        {0, true, "no solution"},     {1, true, "1 solution"},       {2, true, "2 solutions"},
        {99, true, "99 solutions"},   {100, true, "100+ solutions"}, {0, false, "not decided"},
        {1, false, "not decided"},    {57, false, "not decided"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verdict);
        EXPECT_EQ(game::verdictText({c.count, c.decided, {}}), c.verdict);
    }
}

TEST(CheckPanelText, LevelStandsUnderAUniqueSolutionAlone)
{
    struct Case {
        const char* puzzle;
        game::TCheckPanelText text;
    };
    // The fourth puzzle is forced into a break: row 1 must be 1001, row 2 0101 and row 4 1100.
    // Column 1 then needs a 0 in row 3, which makes that row 0110, and column 2 reads 0111.
    const Case cases[] = {
        {"....\n....\n....\n....\n", {"72 solutions", ""}},
        {"0011\n0101\n1010\n110.\n", {"1 solution", "easy"}},
        {"000.\n....\n....\n....\n", {"no solution", ""}},  // breaks a rule
        {"1..1\n0.0.\n..10\n11..\n", {"no solution", ""}},  // breaks none, but leads nowhere
        {"......\n......\n......\n......\n......\n......\n", {"100+ solutions", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.puzzle);
        EXPECT_EQ(game::liveCheck(grid(c.puzzle)), c.text);
    }
}

TEST(CheckPanelText, ACountBeyondItsBudgetIsNotDecided)
{
    // The same empty board reads "100+ solutions" above under the default budget; here the budget
    // of 10 runs out first.
    EXPECT_EQ(game::liveCheck(grid("......\n......\n......\n......\n......\n......\n"), 10),
              (game::TCheckPanelText{"not decided", ""}));
}

TEST(CheckPanelText, AMissingLevelIsNamedWithTheSize)
{
    EXPECT_EQ(game::missingLevelText(binp_unit::Level::extreme, 4), (game::TCheckPanelText{"no extreme", "at 4 x 4"}));
    EXPECT_EQ(game::missingLevelText(binp_unit::Level::hard, 14), (game::TCheckPanelText{"no hard", "at 14 x 14"}));
}
