// Levels: their names both ways, and small puzzles of each level.
#include <gtest/gtest.h>

#include <string>

#include "grid_pictures.h"
#include "puzzle/level.h"
#include "puzzle/solver.h"

using namespace binp_unit;

namespace {

TEST(LevelNames, ReadBackAsTheLevelTheyName)
{
    for (const Level level : {Level::easy, Level::medium, Level::hard, Level::extreme}) {
        EXPECT_EQ(levelFromName(levelName(level)), level);
    }
    EXPECT_EQ(levelName(Level::medium), "medium");
    // A name must match exactly: other case, a trailing blank or an empty name gives no level.
    for (const std::string_view name : {"", "Easy", "hardest", "medium "}) {
        EXPECT_EQ(levelFromName(name), std::nullopt) << name;
    }
}

struct LevelCase {
    std::string name;
    Grid puzzle;
    Level level;
};

TEST(PuzzleLevel, IsTheFirstStrategyThatFillsTheBoard)
{
    // In the second puzzle row 3, "01..", could end as 0101 or 0110, which share no open cell.
    // Only the ban on copying row 1 leaves 0110. The third puzzle also uses line completion, yet
    // counts by the harder strategy it needs.
    const LevelCase cases[] = {
        {"pairs and counts fill it", gridPicture({"0...", "....", ".00.", "00.."}), Level::easy},
        {"rows 3 and 4 would copy rows 1 and 2", gridPicture({"0101", "1010", "01..", "10.."}), Level::medium},
        {"the twin line after line completion", gridPicture({"1.0.", "...1", "1...", ".0.."}), Level::medium},
        {"stuck until a trial", gridPicture({"1.....", "....0.", "......", "1..1..", "..0...", "11..1."}),
         Level::hard},
        {"trials get stuck too", gridPicture({"...0.1.1.1..", "........00..", ".....1......", "............",
                                             ".........1..", "..0......1..", ".0.1......0.", "....00..11..",
                                             "00..........", "...1......0.", "00.......1..", ".00..1....0."}),
         Level::extreme},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A limit of 2 is enough to tell a single solution from several. The level is asked for
        // only after that, since it is judged against this one solution.
        const SolutionCount counted = countSolutions(c.puzzle, 2);
        ASSERT_EQ(counted.count, 1u);
        EXPECT_EQ(puzzleLevel(c.puzzle, counted.solution), c.level);
    }
}

TEST(LevelUpTo, SaysNothingAboveTheCeiling)
{
    const Grid hard = gridPicture({"1.....", "....0.", "......", "1..1..", "..0...", "11..1."});
    // Stopping at the first solution is enough: the same puzzle is shown above to have just one.
    const Grid solution = countSolutions(hard, 1).solution;
    // The memo is made for lines of 6 cells, the puzzle's side. All three calls share it, so
    // answers kept from one call must not change the next.
    LineCompletionMemo memo(6);
    // The ceiling is inclusive: medium is too low for this puzzle, hard just reaches it, and
    // extreme still reports hard, not the ceiling.
    EXPECT_EQ(levelUpTo(hard, solution, Level::medium, memo), std::nullopt);
    EXPECT_EQ(levelUpTo(hard, solution, Level::hard, memo), Level::hard);
    EXPECT_EQ(levelUpTo(hard, solution, Level::extreme, memo), Level::hard);
}

}  // namespace
