// The rule reports' texts, from a check result and a hint count, and the report that
// follows a change.
#include <string>
#include <utility>

#include "game/check_report.h"
#include "game_fixture.h"

namespace {

struct ErrorText {
    binp_unit::TCheckResult result;
    std::string text;
};

}  // namespace

TEST(ReportText, ErrorTextNamesTheLinesAndTheRule)
{
    using namespace binp_unit;
    const ErrorText cases[] = {
        {{orRow, 3, 0, ccThreeZeros}, "error in row 3: 000 detected"},
        {{orColumn, 1, 0, ccThreeOnes}, "error in column 1: 111 detected"},
        {{orRow, 14, 9, ccTooManyZeros}, "error in row 14: too many zeros"},
        {{orColumn, 12, 0, ccTooManyOnes}, "error in column 12: too many ones"},
        {{orRow, 2, 5, ccDuplicateLines}, "error: duplicate rows 2 , 5"},
        {{orColumn, 13, 14, ccDuplicateLines}, "error: duplicate columns 13 , 14"},
    };
    for (const ErrorText& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(game::checkErrorText(c.result), c.text);
    }
}

TEST(ReportText, SolvedTextCongratulatesOnlyWithoutHints)
{
    const std::pair<int, std::string> cases[] = {
        {0, "Game Solved. Congratulations!"},
        {1, "Game Solved. Hints: 1"},
        {7, "Game Solved. Hints: 7"},
        {196, "Game Solved. Hints: 196"},
    };
    for (const auto& [hints, text] : cases) {
        EXPECT_EQ(game::solvedText(hints), text);
    }
}

// A change that breaks no rule and leaves the board open writes nothing: the message
// stays as the operation set it.
TEST_F(GameTest, CheckAfterChangeNamesTheBreakOrTheSolvedBoardOrNothing)
{
    const struct {
        Picture board;
        std::optional<std::string> message;
    } cases[] = {
        {{"00_0", "____", "____", "____"}, "error in row 1: too many zeros"},
        {{"0101", "1010", "0110", "1001"}, "Game Solved. Congratulations!"},
        {{"0101", "1010", "0II0", "1OO1"}, "Game Solved. Hints: 4"},
        {{"01__", "____", "____", "____"}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board.front());
        lay(c.board, true);
        game::TChanges changes;
        game::checkAfterChange(g, changes);
        EXPECT_EQ(changes.message, c.message);
    }
}
