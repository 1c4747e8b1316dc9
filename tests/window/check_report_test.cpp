// The rule reports as the window shows them: what the message line reads after a
// press on a board entered by real presses.
#include <string>

#include "board_play.h"

class RuleReport : public BoardTest {};
namespace {

struct AfterPress {
    Picture rows;
    std::string message;
};

}  // namespace

// The last press of the entry decides the text: the first broken rule in the order
// row 1, column 1, row 2, ..., then equal rows, then equal columns.
TEST_F(RuleReport, APressReportsTheFirstBrokenRuleOrTheSolvedBoard)
{
    const AfterPress cases[] = {
        {{"00_0", "____", "____", "____"}, "error in row 1: too many zeros"},
        {{"____", "111_", "____", "____"}, "error in row 2: 111 detected"},
        {{"0___", "111_", "0___", "0___"}, "error in column 1: too many zeros"},
        {{"010101", "010101", "______", "______", "______", "111___"}, "error in row 6: 111 detected"},
        {{"0101", "1010", "1010", "0101"}, "error: duplicate rows 1 , 4"},
        {{"____", "____", "0101", "0101"}, "error: duplicate rows 3 , 4"},
        {{"__00", "__11", "__00", "__11"}, "error: duplicate columns 3 , 4"},
        {{"0101", "010_", "____", "____"}, ""},
        {{"0101", "1010", "0110", "1001"}, "Game Solved. Congratulations!"},
        {{"______________", "______________", "______________", "______________", "______________",
          "______________", "______________", "______________", "______________", "______________",
          "______________", "______________", "01101001011001", "01101001011001"},
         "error: duplicate rows 13 , 14"},
    };
    for (const AfterPress& c : cases) {
        SCOPED_TRACE(c.message);
        enterGivens(c.rows);
        EXPECT_EQ(boardPicture(form().game), picture(c.rows));
        EXPECT_EQ(message(), c.message);
        click(form().clearBtn);
    }
}

// The solved text counts the hint cells on the board.
TEST_F(RuleReport, SolvedTextCountsTheHintCells)
{
    const std::pair<int, std::string> cases[] = {{0, "Game Solved. Congratulations!"}, {3, "Game Solved. Hints: 3"}};
    for (const auto& [hints, text] : cases) {
        SCOPED_TRACE(text);
        startPlay({"_101", "1010", "0110", "1001"});
        for (int x = 2; x < 2 + hints; ++x) {
            placeHint(x, 1, form().game.board[x][1].digit);
        }
        pressCell(1, 1);
        EXPECT_EQ(message(), text);
        click(form().newBtn);
        click(form().clearBtn);
    }
}
