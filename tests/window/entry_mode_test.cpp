// Entry mode on the real window: presses cycle given cells, every press first empties
// the message line and resets the caption, and "clear" empties the board.
#include <string>

#include "game/game.h"
#include "board_play.h"

class EntryMode : public BoardTest {};

// Each step shows on screen: a maroon digit, another digit, then the empty cell again.
TEST_F(EntryMode, ThreePressesCycleAGivenThroughZeroOneAndEmpty)
{
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{10, 10}, std::pair{3, 7}}) {
        SCOPED_TRACE(testing::Message() << "cell (" << x << ", " << y << ")");
        const QImage empty = cellImage(x, y);
        pressCell(x, y);
        EXPECT_EQ(form().game.board[x][y], (binp_unit::TCell{binp_unit::ckGiven, 0, 0, 0}));
        EXPECT_TRUE(showsColour(x, y, Unit1::colors::maroon));
        const QImage zero = cellImage(x, y);
        EXPECT_NE(zero, empty);
        pressCell(x, y);
        EXPECT_EQ(form().game.board[x][y], (binp_unit::TCell{binp_unit::ckGiven, 1, 0, 0}));
        EXPECT_EQ(form().game.rows[y].value, 1u << (x - 1));
        EXPECT_TRUE(showsColour(x, y, Unit1::colors::maroon));
        EXPECT_NE(cellImage(x, y), zero);
        pressCell(x, y);
        EXPECT_EQ(form().game.board[x][y], binp_unit::TCell{});
        EXPECT_EQ(form().game.rows[y], binp_unit::TLine{});
        EXPECT_EQ(form().game.columns[x], binp_unit::TLine{});
        EXPECT_EQ(cellImage(x, y), empty);
        EXPECT_EQ(message(), "");
    }
}

TEST_F(EntryMode, TheNextPressOnARunOfThreeTakesItsReportAway)
{
    enterGivens({"000_", "____", "____", "____"});
    EXPECT_EQ(message(), "error in row 1: 000 detected");
    pressCell(3, 1);
    EXPECT_EQ(message(), "");
}

// Any press, also one that changes nothing, starts by emptying the message line and
// taking the puzzle's name out of the caption. A press on the closing grid line names
// a cell outside the puzzle and changes nothing else, in either mode.
TEST_F(EntryMode, EveryPressEmptiesTheMessageAndResetsTheCaptionFirst)
{
    enterGivens({"1___", "____", "____", "____"});
    const int edge = 4 * Unit1::cellPitch;
    const std::pair<int, int> closingLine[] = {{edge, 20}, {20, edge}, {edge, edge}};
    for (const bool play : {false, true}) {
        SCOPED_TRACE(play ? "play mode" : "entry mode");
        if (play) {
            click(form().playBtn);
            pressCell(2, 1);
        }
        const std::vector<std::string> before = boardPicture(form().game);
        const binp_unit::TLines rows = form().game.rows;
        const binp_unit::TLines columns = form().game.columns;
        const std::uint8_t head = form().game.lastmove;
        for (const auto& [X, Y] : closingLine) {
            SCOPED_TRACE(testing::Message() << "pixel (" << X << ", " << Y << ")");
            form().setCaption("Tavrel: sample");
            form().msglabel->setCaption("game loaded");
            pressBoard(X, Y);
            EXPECT_EQ(caption(), "Tavrel: ");
            EXPECT_EQ(message(), "");
            EXPECT_EQ(boardPicture(form().game), before);
            EXPECT_EQ(form().game.rows, rows);
            EXPECT_EQ(form().game.columns, columns);
            EXPECT_EQ(form().game.lastmove, head);
        }
        form().setCaption("Tavrel: sample");
        form().msglabel->setCaption("game loaded");
        if (play) {
            pressCell(1, 1);  // a given: nothing changes
        } else {
            pressCell(3, 3);
        }
        EXPECT_EQ(caption(), "Tavrel: ");
        EXPECT_EQ(message(), "");
    }
}

// "clear" always resets the caption, but empties the board and the message line only
// in entry mode.
TEST_F(EntryMode, ClearEmptiesTheBoardOnlyInEntryMode)
{
    const Picture givens = {"1_0_", "____", "__1_", "____"};
    for (const bool play : {false, true}) {
        SCOPED_TRACE(play ? "play mode" : "entry mode");
        enterGivens(givens);
        if (play) {
            click(form().playBtn);
            pressCell(2, 1);
        }
        const std::vector<std::string> before = boardPicture(form().game);
        const QImage image = boardImage();
        form().setCaption("Tavrel: sample");
        form().msglabel->setCaption("game loaded");
        click(form().clearBtn);
        EXPECT_EQ(caption(), "Tavrel: ");
        if (play) {
            EXPECT_EQ(boardPicture(form().game), before);
            EXPECT_EQ(message(), "game loaded");
            EXPECT_EQ(boardImage(), image);
        } else {
            EXPECT_EQ(boardPicture(form().game), picture({"____", "____", "____", "____"}));
            EXPECT_EQ(form().game.rows[1], binp_unit::TLine{});
            EXPECT_EQ(form().game.columns[3], binp_unit::TLine{});
            EXPECT_EQ(message(), "");
            EXPECT_EQ(countColour(boardImage(), QRect(1, 1, 159, 159), qt(Unit1::colors::maroon)), 0);
        }
    }
}
