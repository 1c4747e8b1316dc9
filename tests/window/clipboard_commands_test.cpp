// Ctrl+C and Ctrl+V on the real window, the clipboard being the fixture's stand-in:
// the board as text in either mode, a pasted puzzle as givens of its own size, and
// text that is no puzzle, play mode and other key combinations changing nothing.
#include <QKeySequence>
#include <string>

#include "board_play.h"
#include "game/game.h"

namespace {

class ClipboardCommands : public BoardTest {
protected:
    void copy() { pressKey(Qt::Key_C, Qt::ControlModifier); }
    void paste() { pressKey(Qt::Key_V, Qt::ControlModifier); }
};

}  // namespace

TEST_F(ClipboardCommands, CtrlCCopiesEveryFilledCellInEitherMode)
{
    enterGivens({"1___", "____", "__0_", "____"});
    copy();
    EXPECT_EQ(clipboard.content, "1...\n....\n..0.\n....\n");
    click(form().playBtn);
    pressCell(2, 1);
    copy();
    EXPECT_EQ(clipboard.content, "10..\n....\n..0.\n....\n");
    EXPECT_EQ(message(), "");
    EXPECT_EQ(form().game.lastmove, at(2, 1));
}

TEST_F(ClipboardCommands, CtrlVInEntryModeMakesThePastedPuzzleTheGivensOfItsSize)
{
    enterGivens({"1_________", "__________", "__________", "__________", "__________", "__________", "__________",
                 "__________", "__________", "1_________"});
    clipboard.content = "# from a web page\n0 1 . . . .\n......\n\n..1...\n......\n.....0\n......\n";
    paste();
    EXPECT_EQ(form().game.gamesize, 6);
    EXPECT_EQ(form().sizebox->itemIndex(), 1);
    EXPECT_EQ(form().gamebox->size(), QSize(241, 241));
    EXPECT_EQ(boardPicture(form().game), picture({"01____", "______", "__1___", "______", "_____0", "______"}));
    EXPECT_EQ(message(), "");
    EXPECT_EQ(caption(), "Tavrel: ");
    EXPECT_EQ(form().game.mode, game::mdEntry);
    EXPECT_EQ(form().checklabel->caption(), "100+ solutions");
    // The line words follow the pasted givens: a press that makes three 1s reports at once.
    for (const int x : {3, 3, 4, 4}) {
        pressCell(x, 1);
    }
    EXPECT_EQ(message(), "error in row 1: 111 detected");
}

TEST_F(ClipboardCommands, APastedBoardIsCheckedAsAfterAnEntryPress)
{
    struct Case {
        const char* text;
        const char* message;
        const char* verdict;
    };
    const Case cases[] = {
        {"000.\n....\n....\n....\n", "error in row 1: 000 detected", "no solution"},
        {"0011\n0101\n1010\n1100\n", "Game Solved. Congratulations!", "1 solution"},
        {"0011010110101100", "Game Solved. Congratulations!", "1 solution"},
        {"1..1\n0.0.\n..10\n11..\n", "", "no solution"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        clipboard.content = c.text;
        paste();
        EXPECT_EQ(message(), c.message);
        EXPECT_EQ(form().checklabel->caption(), c.verdict);
    }
}

TEST_F(ClipboardCommands, CopyThenPasteGivesBackTheGivens)
{
    const Picture givens = {"__1___", "0_____", "______", "___1__", "______", "1____0"};
    enterGivens(givens);
    copy();
    click(form().clearBtn);
    clickSizeEntry(5);
    paste();
    EXPECT_EQ(boardPicture(form().game), picture(givens));
}

// The message line says what it always said; the check panel says why in a word, and
// goes back to counting the givens at their next change.
TEST_F(ClipboardCommands, TextThatIsNoPuzzleOfAKnownSizeChangesNothingAndThePanelSaysWhy)
{
    const Picture givens = {"1___", "____", "__0_", "____"};
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "empty"},
        {"hello", "'h'"},
        {"01\n10\n", "2 x 2"},
        {"0....\n.....\n.....\n.....\n.....\n", "5 x 5"},
        {"0...\n....\n....\n", "3 rows"},
        {"0..2\n....\n....\n....\n", "'2'"},
        {"0...............0", "17 cells"},
        {"1\t\t\t\t\t\t0\n\t\t\t\t\t\t\n\t\t\t\t\t\t\n\t\t\t\t\t\t\n\t\t\t\t\t\t\n\t\t\t\t\t\t\n"
         "0\t\t\t\t\t\t1\n",
         "7 x 7"},
        {"0...\n.....\n....\n....\n", "row 2"},
        // Two runs of generate joined by cat: the "# seed" line parts the boards.
        {"# seed 1\n1...\n....\n..0.\n....\n# seed 2\n.1..\n....\n....\n0...\n", "2 puzzles"},
    };
    enterGivens(givens);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        pressBoard(160, 160);  // the closing grid line: empties the message line alone
        clipboard.content = c.text;
        paste();
        EXPECT_EQ(message(), "clipboard holds no puzzle");
        EXPECT_EQ(form().game.gamesize, 4);
        EXPECT_EQ(boardPicture(form().game), picture(givens));
        EXPECT_EQ(form().checklabel->caption(), "no puzzle");
        EXPECT_EQ(form().levellabel->caption(), c.why);
    }
    pressCell(2, 2);
    EXPECT_EQ(form().checklabel->caption(), "8 solutions");
    EXPECT_EQ(form().levellabel->caption(), "");
}

// A table copied from a web page: its cells between tabs, an empty cell as nothing.
TEST_F(ClipboardCommands, CtrlVTakesATableFromAWebPageAsTheGivens)
{
    enterGivens({"1___", "____", "__0_", "____"});
    clipboard.content = "0\t\t\t\t\t1\r\n\t\t\t\t\t\r\n\t\t1\t\t\t\r\n\t\t\t\t\t\r\n\t\t\t\t\t\r\n\t\t\t\t\t0\r\n";
    paste();
    EXPECT_EQ(message(), "");
    EXPECT_EQ(form().game.gamesize, 6);
    EXPECT_EQ(boardPicture(form().game), picture({"0____1", "______", "__1___", "______", "______", "_____0"}));
    EXPECT_EQ(form().checklabel->caption(), "100+ solutions");
}

TEST_F(ClipboardCommands, CtrlVInPlayModeAndOtherCombinationsDoNothing)
{
    const Picture givens = {"1___", "____", "__0_", "____"};
    enterGivens(givens);
    clipboard.content = "......\n......\n......\n......\n......\n......\n";
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_V, Qt::NoModifier},
        {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_V, Qt::ControlModifier | Qt::AltModifier},
        {Qt::Key_V, Qt::AltModifier},
    };
    for (const auto& [key, modifiers] : keys) {
        SCOPED_TRACE(QKeySequence(QKeyCombination(modifiers, key)).toString().toStdString());
        pressKey(key, modifiers);
        EXPECT_EQ(form().game.gamesize, 4);
        EXPECT_EQ(boardPicture(form().game), picture(givens));
        EXPECT_EQ(message(), "");
    }
    click(form().playBtn);
    paste();
    EXPECT_EQ(form().game.gamesize, 4);
    EXPECT_EQ(boardPicture(form().game), picture(givens));
    EXPECT_EQ(message(), "");
    EXPECT_EQ(form().game.mode, game::mdPlay);
}
