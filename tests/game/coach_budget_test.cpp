// The coach on a board whose counts would run past the budget that the test sets: it
// says that it cannot decide here, places nothing and marks nothing. With the window's
// own budget the same board, which once froze the window for minutes, gets its answer.
#include <gtest/gtest.h>

#include "game/check_panel.h"
#include "game/coach.h"
#include "game/coach_texts.h"
#include "game/entry_mode.h"
#include "game/game.h"
#include "game/play_mode.h"
#include "puzzle/puzzle_text.h"

namespace {

// A 14 x 14 board with a dozen givens and many solutions, on which counting to one took
// minutes.
constexpr const char* frozeTheWindow =
    "........0.....\n0.............\n..............\n..............\n..............\n"
    "..............\n...0..........\n........0.....\n..............\n.0............\n"
    "..0.......010.\n..............\n..............\n......0....0..\n";

game::Game playing(const char* text)
{
    game::Game g;
    game::replaceGivens(g, binp_unit::parsePuzzleText(text).value());
    game::switchMode(g, game::mdPlay);
    return g;
}

}  // namespace

TEST(CoachBudget, ACountPastTheBudgetSaysSoAndPlacesNothing)
{
    game::Game g = playing(frozeTheWindow);
    ASSERT_EQ(g.mode, game::mdPlay);
    const game::Game before = g;
    const game::TChanges changes = game::coachWithBudget(g, 50);
    EXPECT_EQ(changes.message, game::undecidedText);
    EXPECT_TRUE(changes.marks.empty());
    EXPECT_TRUE(g == before);
}

TEST(CoachBudget, TheBoardThatFrozeTheWindowIsAnsweredWithinTheWindowsBudget)
{
    game::Game g = playing(frozeTheWindow);
    EXPECT_EQ(game::coachCommand(g).message, game::noStepText);
    EXPECT_EQ(game::liveCheck(binp_unit::givensOfBoard(g)), (game::TCheckPanelText{"100+ solutions", ""}));
}
