// What the keys of "new", "clear" and "org" ask before taking cells away: the cells a
// command would empty, counted on a copy, and the question's words.
#include "game/removal_question.h"

#include "game_fixture.h"

namespace {

class RemovalQuestion : public GameTest {
protected:
    int takenBy(game::TChanges (*command)(game::Game&)) const
    {
        game::Game trial = g;
        command(trial);
        return game::cellsTakenAway(g, trial);
    }
};

TEST_F(RemovalQuestion, CountsTheCellsThatACommandWouldEmpty)
{
    const auto toEntry = [](game::Game& game) { return game::switchMode(game, game::mdEntry); };
    lay({"1_oO", "____", "i___", "___0"}, true);
    EXPECT_EQ(takenBy(game::orgCommand), 3);  // two of the player's, one hint
    EXPECT_EQ(takenBy(toEntry), 3);
    EXPECT_EQ(takenBy(game::clearCommand), 0);  // in play mode, clear keeps the board
}

TEST_F(RemovalQuestion, CountsTheGivensThatClearWouldEmptyInEntryMode)
{
    const auto toEntry = [](game::Game& game) { return game::switchMode(game, game::mdEntry); };
    lay({"1___", "____", "____", "___0"}, false);
    EXPECT_EQ(takenBy(game::clearCommand), 2);  // the givens typed in entry mode
    EXPECT_EQ(takenBy(toEntry), 0);
}

TEST(RemovalQuestionText, NamesTheKeyAndTheCells)
{
    EXPECT_EQ(game::removalQuestionText('O', 23), "press O again to remove your 23 cells");
    EXPECT_EQ(game::removalQuestionText('X', 1), "press X again to remove your 1 cell");
}

}  // namespace
