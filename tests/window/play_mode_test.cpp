// Play mode and the move chain on the real window: "play" and "new", presses on every
// kind of cell, "back" and Backspace, "org", and keys that never reach a control.
#include <QApplication>
#include <QKeySequence>
#include <string>

#include "game/game.h"
#include "board_play.h"

namespace {

class PlayMode : public BoardTest {
protected:
    void expectMode(game::TMode mode) const
    {
        EXPECT_EQ(form().game.mode, mode);
        EXPECT_EQ(form().sizebox->isEnabled(), mode == game::mdEntry);
        EXPECT_EQ(form().hintBtn->isEnabled(), mode == game::mdPlay);
    }
};

enum class Back : std::uint8_t { button, backspace };

}  // namespace

TEST_F(PlayMode, ThreePressesCycleAUserCellAndItsRing)
{
    startPlay({"____", "____", "____", "____"});
    pressCell(2, 3);
    EXPECT_EQ(form().game.board[2][3], (binp_unit::TCell{binp_unit::ckUser, 0, 0, 0}));
    EXPECT_EQ(form().game.lastmove, at(2, 3));
    EXPECT_EQ(ringedCells(), ringOn(2, 3));
    EXPECT_TRUE(showsColour(2, 3, Unit1::colors::black));
    pressCell(2, 3);
    EXPECT_EQ(form().game.board[2][3].digit, 1);
    EXPECT_EQ(form().game.rows[3], (binp_unit::TLine{2, 2}));
    EXPECT_EQ(ringedCells(), ringOn(2, 3));
    pressCell(2, 3);
    EXPECT_EQ(form().game.board[2][3], binp_unit::TCell{});
    EXPECT_EQ(form().game.rows[3], binp_unit::TLine{});
    EXPECT_EQ(form().game.lastmove, 0);
    EXPECT_TRUE(ringedCells().empty());
    EXPECT_FALSE(showsColour(2, 3, Unit1::colors::black));
}

// A user's move is checked like a given: its rule report stands until the next press.
TEST_F(PlayMode, AUserMoveIsCheckedAndGivensStayFixed)
{
    startPlay({"00__", "____", "____", "____"});
    pressCell(3, 1);
    EXPECT_EQ(message(), "error in row 1: 000 detected");
    pressCell(1, 1);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(boardPicture(form().game), picture({"00o_", "____", "____", "____"}));
    EXPECT_EQ(ringedCells(), ringOn(3, 1));
}

struct PlayRequest {
    const char* name;
    Picture givens;
    bool accepted;
};

TEST_F(PlayMode, PlayAcceptsOnlyABoardThatBreaksNoRule)
{
    const PlayRequest cases[] = {
        {"empty", {"____", "____", "____", "____"}, true},
        {"partly filled", {"01__", "1___", "____", "___0"}, true},
        {"complete", {"0101", "1010", "0110", "1001"}, true},
        {"three ones in a row", {"____", "111_", "____", "____"}, false},
        {"equal rows", {"0101", "0101", "____", "____"}, false},
    };
    for (const PlayRequest& c : cases) {
        SCOPED_TRACE(c.name);
        enterGivens(c.givens);
        const std::string report = message();
        click(form().playBtn);
        expectMode(c.accepted ? game::mdPlay : game::mdEntry);
        EXPECT_EQ(form().playBtn->isDown(), c.accepted);
        EXPECT_EQ(form().newBtn->isDown(), !c.accepted);
        EXPECT_EQ(message(), report);
        EXPECT_EQ(boardPicture(form().game), picture(c.givens));
        if (c.accepted) {
            click(form().newBtn);
        }
        click(form().clearBtn);
    }
}

// "play" again in play mode empties the chain and keeps every cell; on a board that
// breaks a rule it only shows "new" down, and play goes on.
TEST_F(PlayMode, PlayAgainInPlayModeEmptiesTheChainOrPutsNewDown)
{
    startPlay({"0___", "____", "____", "____"});
    pressCell(2, 1);
    click(form().playBtn);
    click(form().playBtn);
    expectMode(game::mdPlay);
    EXPECT_EQ(form().game.lastmove, 0);
    EXPECT_EQ(boardPicture(form().game), picture({"0o__", "____", "____", "____"}));
    pressCell(2, 1);
    EXPECT_EQ(message(), "use <BACK> button.");

    pressCell(1, 2);
    pressCell(1, 3);
    ASSERT_EQ(message(), "error in column 1: 000 detected");
    click(form().playBtn);
    click(form().playBtn);
    expectMode(game::mdPlay);
    EXPECT_TRUE(form().newBtn->isDown());
    EXPECT_FALSE(form().playBtn->isDown());
    EXPECT_EQ(form().game.lastmove, at(1, 3));
}

TEST_F(PlayMode, OnlyTheLatestUserCellChangesAndHintsNever)
{
    startPlay({"1___", "____", "____", "____"});
    pressCell(2, 1);
    pressCell(3, 1);
    placeHint(4, 1, 0);
    pressCell(4, 1);
    EXPECT_EQ(message(), "cannot change hint");
    pressCell(2, 1);
    EXPECT_EQ(message(), "use <BACK> button.");
    EXPECT_EQ(boardPicture(form().game), picture({"1ooO", "____", "____", "____"}));
    EXPECT_EQ(ringedCells(), ringOn(4, 1));

    click(form().BackBtn);
    EXPECT_EQ(boardPicture(form().game), picture({"1oo_", "____", "____", "____"}));
    click(form().BackBtn);
    EXPECT_EQ(ringedCells(), ringOn(2, 1));
    pressCell(2, 1);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(boardPicture(form().game), picture({"1i__", "____", "____", "____"}));
}

// One "back" takes the latest user cell and every hint cell beneath it, down to the
// next user cell, which becomes the ringed head. The button empties the message line;
// Backspace leaves it.
TEST_F(PlayMode, BackPopsTheLatestCellWithTheHintsBeneathIt)
{
    for (const Back how : {Back::button, Back::backspace}) {
        SCOPED_TRACE(how == Back::button ? "back" : "Backspace");
        startPlay({"1___", "____", "____", "____"});
        pressCell(1, 2);
        placeHint(2, 2, 0);
        placeHint(3, 2, 1);
        pressCell(4, 3);
        EXPECT_EQ(form().game.board[4][3].link, at(3, 2));
        const auto goBack = [&] {
            form().msglabel->setCaption("game loaded");
            if (how == Back::button) {
                click(form().BackBtn);
            } else {
                pressKey(Qt::Key_Backspace);
            }
            EXPECT_EQ(message(), how == Back::button ? "" : "game loaded");
        };
        goBack();
        EXPECT_EQ(boardPicture(form().game), picture({"1___", "o___", "____", "____"}));
        EXPECT_EQ(form().game.rows[2], (binp_unit::TLine{0, 1}));
        EXPECT_EQ(form().game.lastmove, at(1, 2));
        EXPECT_EQ(ringedCells(), ringOn(1, 2));
        goBack();
        EXPECT_EQ(boardPicture(form().game), picture({"1___", "____", "____", "____"}));
        EXPECT_EQ(form().game.lastmove, 0);
        EXPECT_TRUE(ringedCells().empty());
        goBack();
        EXPECT_EQ(boardPicture(form().game), picture({"1___", "____", "____", "____"}));
        click(form().newBtn);
        click(form().clearBtn);
    }
}

TEST_F(PlayMode, BackDoesNothingInEntryMode)
{
    enterGivens({"1___", "____", "____", "____"});
    form().msglabel->setCaption("game loaded");
    click(form().BackBtn);
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(boardPicture(form().game), picture({"1___", "____", "____", "____"}));
    EXPECT_EQ(message(), "game loaded");
}

TEST_F(PlayMode, OrgStripsUserAndHintCellsAndKeepsTheGivens)
{
    startPlay({"1___", "____", "__0_", "____"});
    pressCell(2, 1);
    placeHint(3, 1, 0);
    pressCell(4, 1);
    form().msglabel->setCaption("game loaded");
    click(form().orggameBtn);
    expectMode(game::mdPlay);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(boardPicture(form().game), picture({"1___", "____", "__0_", "____"}));
    EXPECT_EQ(form().game.rows[1], (binp_unit::TLine{1, 1}));
    EXPECT_EQ(form().game.columns[3], (binp_unit::TLine{0, 4}));
    EXPECT_TRUE(ringedCells().empty());
    EXPECT_FALSE(showsColour(2, 1, Unit1::colors::black));
    EXPECT_FALSE(showsColour(3, 1, Unit1::colors::lightGrey));
    click(form().BackBtn);
    EXPECT_EQ(boardPicture(form().game), picture({"1___", "____", "__0_", "____"}));
    EXPECT_EQ(form().game.lastmove, 0);
}

// Regression: "org" used to leave lastmove naming a cell it had emptied, so the next
// cell pushed linked to it, and emptying that cell rang an empty cell whose next press
// linked it to itself.
TEST_F(PlayMode, OrgEmptiesTheChainSoNoLinkNamesAnEmptiedCell)
{
    startPlay({"1___", "____", "____", "____"});
    pressCell(2, 1);
    click(form().orggameBtn);
    EXPECT_EQ(form().game.lastmove, 0);
    pressCell(3, 3);
    EXPECT_EQ(form().game.board[3][3].link, 0);
    pressCell(3, 3);
    pressCell(3, 3);
    EXPECT_EQ(form().game.lastmove, 0);
    EXPECT_TRUE(ringedCells().empty());
    pressCell(2, 1);
    EXPECT_EQ(form().game.board[2][1], (binp_unit::TCell{binp_unit::ckUser, 0, 0, 0}));
}

TEST_F(PlayMode, NewReturnsToEntryModeWithTheGivensAlone)
{
    startPlay({"1___", "____", "____", "____"});
    pressCell(2, 1);
    placeHint(3, 1, 0);
    click(form().newBtn);
    expectMode(game::mdEntry);
    EXPECT_TRUE(form().newBtn->isDown());
    EXPECT_FALSE(form().playBtn->isDown());
    EXPECT_EQ(boardPicture(form().game), picture({"1___", "____", "____", "____"}));
    EXPECT_EQ(form().game.rows[1], (binp_unit::TLine{1, 1}));
    EXPECT_EQ(form().game.lastmove, 0);
    EXPECT_TRUE(ringedCells().empty());
    pressCell(2, 1);
    EXPECT_EQ(boardPicture(form().game), picture({"10__", "____", "____", "____"}));
}

// The window sees every key first and consumes it: the focused size list neither moves
// nor searches, focus stays, and the mode, the buttons and the board stay as they were.
// (The arrows and Home and End move the keyboard cursor; 2 is a digit of no command.)
TEST_F(PlayMode, NoKeyReachesAControl)
{
    enterGivens({"1___", "____", "____", "____"});
    form().sizebox->setFocus();
    processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form().sizebox);
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Down, Qt::NoModifier},   {Qt::Key_Up, Qt::NoModifier},      {Qt::Key_End, Qt::NoModifier},
        {Qt::Key_PageUp, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier},   {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Tab, Qt::NoModifier},    {Qt::Key_2, Qt::NoModifier},       {Qt::Key_N, Qt::AltModifier},
        {Qt::Key_F4, Qt::AltModifier},    {Qt::Key_Escape, Qt::NoModifier},  {Qt::Key_Backspace, Qt::NoModifier},
        {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Home, Qt::ShiftModifier},
    };
    for (const auto& [key, modifiers] : keys) {
        SCOPED_TRACE(QKeySequence(QKeyCombination(modifiers, key)).toString().toStdString());
        pressKey(key, modifiers);
        EXPECT_EQ(form().sizebox->itemIndex(), 0);
        EXPECT_EQ(form().game.gamesize, 4);
        EXPECT_EQ(QApplication::focusWidget(), form().sizebox);
        EXPECT_TRUE(form().isVisible());
        EXPECT_EQ(form().game.mode, game::mdEntry);
        EXPECT_TRUE(form().newBtn->isDown());
        EXPECT_EQ(boardPicture(form().game), picture({"1___", "____", "____", "____"}));
    }
}
