// The game with the keyboard alone: the cursor's moves, edges and frame, the keys on
// the cursor's cell against the same presses by mouse, and every command on a key
// against a click on its control.
#include <QTest>
#include <QApplication>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board_play.h"
#include "window/board_view.h"

namespace {

// What a person sees of the game: board, chain, mode, texts, buttons, lists and the
// desktop's dialogs and pages.
struct Outcome {
    // The board as boardPicture gives it, one string for each row.
    std::vector<std::string> board;
    // Packed positions from the last move down its links, so the head of the chain comes first.
    std::vector<std::uint8_t> chain;
    game::TMode mode;
    std::string message;
    std::string caption;
    // The caption of checklabel, such as "1 solution".
    std::string verdict;
    std::string level;
    bool newDown;
    bool playDown;
    int size;
    int levelIndex;
    std::vector<platform::FileDialogKind> dialogs;
    std::vector<std::string> pages;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Googletest calls this when a comparison fails. The chain, the dialogs and the pages are printed
// by their length only, so two outcomes that differ just in the contents of these lists print
// alike.
void PrintTo(const Outcome& o, std::ostream* out)
{
    *out << "board";
    for (const std::string& row : o.board) {
        *out << " " << row;
    }
    *out << ", chain of " << o.chain.size() << ", mode " << static_cast<int>(o.mode) << ", message \""
         << o.message << "\", caption \"" << o.caption << "\", panel \"" << o.verdict << "\" \"" << o.level
         << "\", new " << o.newDown << ", play " << o.playDown << ", size " << o.size << ", level "
         << o.levelIndex << ", dialogs " << o.dialogs.size() << ", pages " << o.pages.size();
}

class Keyboard : public BoardTest {
protected:
    Outcome outcome() const
    {
        std::vector<std::uint8_t> chain;
        for (std::uint8_t p = form().game.lastmove; p != 0 && chain.size() <= 196;
             p = form().game.board[binp_unit::packedColumn(p)][binp_unit::packedRow(p)].link) {
            chain.push_back(p);
        }
        return {boardPicture(form().game),
                chain,
                form().game.mode,
                message(),
                caption(),
                form().checklabel->caption(),
                form().levellabel->caption(),
                form().newBtn->isDown(),
                form().playBtn->isDown(),
                form().game.gamesize,
                form().levelbox->itemIndex(),
                desktop.dialogsShown,
                desktop.openedUrls};
    }

    // A fresh window and a desktop that has shown nothing, as for a new test.
    void restart()
    {
        // Tears down and sets up by hand within one test, which lets a table of cases start each
        // case afresh. Ending with SetUp keeps the calls paired, as googletest runs its own
        // TearDown after the test body.
        TearDown();
        desktop.dialogsShown.clear();
        desktop.filtersShown.clear();
        desktop.questions.clear();
        desktop.errors.clear();
        desktop.openedUrls.clear();
        SetUp();
    }

    // The cursor shown, then taken to cell (x, y) by the arrow keys.
    void cursorTo(int x, int y)
    {
        pressKey(Qt::Key_Up);
        pressKey(Qt::Key_Home);
        for (int i = 0; i < form().game.gamesize; ++i) {
            pressKey(Qt::Key_Up);
        }
        for (int i = 1; i < x; ++i) {
            pressKey(Qt::Key_Right);
        }
        for (int i = 1; i < y; ++i) {
            pressKey(Qt::Key_Down);
        }
        ASSERT_EQ(form().view.cursorcell, at(x, y));
    }

    // The two-pixel frame just inside the grid lines of cell (x, y), in board pixels.
    static bool inFrame(int x, int y, int X, int Y)
    {
        const QRect cell = interior(x, y);
        // Two pixels less on each side turn the 39 x 39 interior into 35 x 35; the frame is what
        // lies between the two.
        const QRect inside = cell.adjusted(2, 2, -2, -2);
        return cell.contains(X, Y) && !inside.contains(X, Y);
    }
};

TEST_F(Keyboard, TheCursorMovesOneCellAStepStopsAtTheEdgesAndHomeAndEndReachTheRowsEnds)
{
    const struct {
        const char* name;
        std::vector<Qt::Key> keys;
        std::pair<int, int> cell;
    } cases[] = {
        {"the first arrow only shows it on the top-left cell", {Qt::Key_Right}, {1, 1}},
        {"so does Home", {Qt::Key_Home}, {1, 1}},
        {"one cell a step", {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}, {3, 2}},
        {"left and top edges stop it", {Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up}, {1, 1}},
        {"right and bottom edges stop it",
         {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down,
          Qt::Key_Down, Qt::Key_Down},
         {4, 4}},
        {"End goes to the last cell of the row", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_End}, {4, 2}},
        {"Home to the first", {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Home}, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        chooseSize(4);
        for (const Qt::Key key : c.keys) {
            pressKey(key);
        }
        EXPECT_EQ(form().view.cursorcell, at(c.cell.first, c.cell.second));
    }
}

TEST_F(Keyboard, TheFirstArrowShowsTheCursorOnTheHeadOfTheChain)
{
    startPlay({"1___", "____", "____", "____"});
    pressCell(3, 2);
    pressCell(2, 4);
    pressKey(Qt::Key_Up);
    EXPECT_EQ(form().view.cursorcell, at(2, 4));
    pressKey(Qt::Key_Up);
    EXPECT_EQ(form().view.cursorcell, at(2, 3));
}

// A mouse user never sees it: nothing but the arrow keys and Home and End shows it,
// and the keys on a cell do nothing while it is not shown.
TEST_F(Keyboard, NoCursorBeforeTheFirstCursorKey)
{
    enterGivens({"1___", "____", "____", "____"});
    const QImage before = boardImage();
    pressCell(2, 2);
    pressCell(2, 2);
    pressCell(2, 2);
    for (const Qt::Key key : {Qt::Key_0, Qt::Key_1, Qt::Key_Delete, Qt::Key_Period, Qt::Key_PageDown}) {
        pressKey(key);
    }
    EXPECT_EQ(form().view.cursorcell, 0);
    EXPECT_EQ(boardPicture(form().game), picture({"1___", "____", "____", "____"}));
    EXPECT_EQ(boardImage(), before);
}

// On a ringed, highlighted hint cell: the frame is the only change, all of it blue,
// and the digit, the yellow ground and the ring show as before; gone, it leaves the
// cell exactly as it was.
TEST_F(Keyboard, TheCursorIsABlueFrameThatCoversNothingElse)
{
    startPlay({"1__1", "____", "____", "____"});
    click(form().hintBtn);
    ASSERT_EQ(form().game.lastmove, at(3, 1));
    const QImage without = boardImage();
    pressKey(Qt::Key_Down);
    ASSERT_EQ(form().view.cursorcell, at(3, 1));
    const QImage with = boardImage();
    int framePixels = 0;
    for (int Y = 0; Y < with.height(); ++Y) {
        for (int X = 0; X < with.width(); ++X) {
            if (inFrame(3, 1, X, Y)) {
                EXPECT_EQ(with.pixelColor(X, Y), qt(Unit1::colors::blue)) << X << ", " << Y;
                ++framePixels;
            } else {
                ASSERT_EQ(with.pixelColor(X, Y), without.pixelColor(X, Y)) << X << ", " << Y;
            }
        }
    }
    EXPECT_EQ(framePixels, 39 * 39 - 35 * 35);
    EXPECT_EQ(ringedCells(), ringOn(3, 1));

    pressKey(Qt::Key_Left);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Up);
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Left);
    const QImage away = boardImage();
    EXPECT_EQ(away.copy(interior(3, 1)), without.copy(interior(3, 1)));
    EXPECT_EQ(countColour(away, interior(2, 1), qt(Unit1::colors::blue)), framePixels);
}

// The platform's own repaint draws the cursor again, and the ring where it stood.
TEST_F(Keyboard, ARepaintShowsTheCursorAndTheRingAsTheyStood)
{
    startPlay({"1___", "____", "____", "____"});
    // The ring goes to (2, 2). Down then shows the cursor on that cell and Right moves it to (3,
    // 2), so that ring and cursor stand on different cells and the repaint has to bring back both.
    pressCell(2, 2);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Right);
    const QImage before = boardImage();
    // Only asks for the repaint; processing the events lets it happen before the board is read.
    form().gamebox->invalidate();
    processEvents();
    EXPECT_EQ(boardImage(), before);
    EXPECT_EQ(ringedCells(), ringOn(2, 2));
}

TEST_F(Keyboard, AMousePressTakesTheShownCursorToItsCell)
{
    chooseSize(4);
    pressKey(Qt::Key_Down);
    pressCell(3, 2);
    EXPECT_EQ(form().view.cursorcell, at(3, 2));
    EXPECT_EQ(countColour(boardImage(), interior(1, 1), qt(Unit1::colors::blue)), 0);
    EXPECT_GT(countColour(boardImage(), interior(3, 2), qt(Unit1::colors::blue)), 0);
    pressBoard(4 * Unit1::cellPitch, 20);
    EXPECT_EQ(form().view.cursorcell, at(3, 2));
}

TEST_F(Keyboard, ANewSizePutsTheCursorBackOnTheTopLeftCell)
{
    chooseSize(8);
    cursorTo(7, 6);
    chooseSize(4);
    processEvents();
    EXPECT_EQ(form().view.cursorcell, at(1, 1));
    EXPECT_GT(countColour(boardImage(), interior(1, 1), qt(Unit1::colors::blue)), 0);
    pressKey(Qt::Key_End);
    EXPECT_EQ(form().view.cursorcell, at(4, 1));
}

// Each key against the presses by mouse that reach the same digit, on the same board.
TEST_F(Keyboard, TheKeysOnACellDoWhatThePressesThatReachItsDigitDo)
{
    const struct {
        const char* name;
        Picture givens;
        bool play;
        std::vector<std::pair<int, int>> before;  // presses by mouse first
        std::pair<int, int> cell;
        Qt::Key key;
        int presses;
    } cases[] = {
        {"1 on an empty cell in entry mode", {"1___", "____", "____", "____"}, false, {}, {2, 1}, Qt::Key_1, 2},
        {"0 on an empty cell in entry mode", {"1___", "____", "____", "____"}, false, {}, {2, 1}, Qt::Key_0, 1},
        {"0 on a given 1", {"1___", "____", "____", "____"}, false, {}, {1, 1}, Qt::Key_0, 2},
        {"Delete on a given 0", {"0___", "____", "____", "____"}, false, {}, {1, 1}, Qt::Key_Delete, 2},
        {"'.' on a given 1", {"1___", "____", "____", "____"}, false, {}, {1, 1}, Qt::Key_Period, 1},
        {"a given that breaks a rule", {"11__", "____", "____", "____"}, false, {}, {3, 1}, Qt::Key_1, 2},
        {"Delete on an empty cell in entry mode", {"1___", "____", "____", "____"}, false, {}, {3, 3},
         Qt::Key_Delete, 0},
        {"1 on an empty cell in play mode", {"1___", "____", "____", "____"}, true, {{4, 4}}, {2, 1}, Qt::Key_1, 2},
        {"0 on the head 1", {"1___", "____", "____", "____"}, true, {{4, 4}, {2, 1}, {2, 1}}, {2, 1}, Qt::Key_0, 2},
        {"Delete on the head 0", {"1___", "____", "____", "____"}, true, {{4, 4}, {2, 1}}, {2, 1}, Qt::Key_Delete,
         2},
        {"1 on the head 0", {"1___", "____", "____", "____"}, true, {{2, 1}}, {2, 1}, Qt::Key_1, 1},
        {"a user cell below the head", {"1___", "____", "____", "____"}, true, {{4, 4}, {2, 1}}, {4, 4}, Qt::Key_1,
         1},
        {"a given in play mode", {"1___", "____", "____", "____"}, true, {}, {1, 1}, Qt::Key_0, 1},
        {"the last cell of the board", {"0101", "1010", "0110", "100_"}, true, {}, {4, 4}, Qt::Key_1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto prepare = [&] {
            restart();
            desktop.confirmAnswers = {};
            if (c.play) {
                startPlay(c.givens);
            } else {
                enterGivens(c.givens);
            }
            for (const auto& [x, y] : c.before) {
                pressCell(x, y);
            }
        };
        prepare();
        for (int i = 0; i < c.presses; ++i) {
            pressCell(c.cell.first, c.cell.second);
        }
        const Outcome byMouse = outcome();

        prepare();
        cursorTo(c.cell.first, c.cell.second);
        pressKey(c.key);
        EXPECT_EQ(outcome(), byMouse);
        if (c.presses > 0) {
            EXPECT_EQ(ringedCells(), form().game.lastmove != 0 ? ringOn(binp_unit::packedColumn(form().game.lastmove),
                                                                 binp_unit::packedRow(form().game.lastmove))
                                                         : std::vector<std::uint8_t>{});
        }
    }
}

// Each command key against a click on its control, from the same start, in the mode
// where the control works and in the one where it refuses.
TEST_F(Keyboard, EveryCommandKeyDoesWhatItsControlDoes)
{
    const struct {
        const char* name;
        bool play;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<void()> control;
        int presses = 1;  // 2 where the key asks first, before it takes cells away
    } cases[] = {
        {"Ctrl+O opens", false, Qt::Key_O, Qt::ControlModifier,
         [this] { mouseUp(form().openBtn, Qt::LeftButton); }},
        {"Ctrl+S refuses in entry mode", false, Qt::Key_S, Qt::ControlModifier,
         [this] { mouseUp(form().saveBtn, Qt::LeftButton); }},
        {"Ctrl+S saves in play mode", true, Qt::Key_S, Qt::ControlModifier,
         [this] { mouseUp(form().saveBtn, Qt::LeftButton); }},
        {"F1 opens the manual", false, Qt::Key_F1, Qt::NoModifier, [this] { click(form().helpBtn); }},
        {"N in play mode", true, Qt::Key_N, Qt::NoModifier, [this] { click(form().newBtn); }, 2},
        {"N in entry mode", false, Qt::Key_N, Qt::NoModifier, [this] { click(form().newBtn); }},
        {"P in entry mode", false, Qt::Key_P, Qt::NoModifier, [this] { click(form().playBtn); }},
        {"P in play mode", true, Qt::Key_P, Qt::NoModifier, [this] { click(form().playBtn); }},
        {"X in entry mode", false, Qt::Key_X, Qt::NoModifier, [this] { click(form().clearBtn); }, 2},
        {"X in play mode", true, Qt::Key_X, Qt::NoModifier, [this] { click(form().clearBtn); }},
        {"O in play mode", true, Qt::Key_O, Qt::NoModifier, [this] { click(form().orggameBtn); }, 2},
        {"O in entry mode", false, Qt::Key_O, Qt::NoModifier, [this] { click(form().orggameBtn); }},
        {"R in play mode", true, Qt::Key_R, Qt::NoModifier, [this] { click(form().randomBtn); }},
        {"L", false, Qt::Key_L, Qt::NoModifier, [this] { clickListEntry(*form().levelbox, 2); }},
        {"Shift+L", true, Qt::Key_L, Qt::ShiftModifier,
         [this] { clickListEntry(*form().levelbox, 0); }},
        {"G", false, Qt::Key_G, Qt::NoModifier, [this] { clickSizeEntry(1); }},
        {"Shift+G", false, Qt::Key_G, Qt::ShiftModifier, [this] { chooseSize(4); }},
        {"G in play mode", true, Qt::Key_G, Qt::NoModifier, [this] { clickSizeEntry(1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto prepare = [&] {
            restart();
            desktop.fileAnswers = {std::nullopt};
            if (c.play) {
                startPlay({"1___", "____", "____", "____"});
                pressCell(2, 2);
            } else {
                enterGivens({"1___", "____", "____", "____"});
            }
        };
        prepare();
        c.control();
        const Outcome byControl = outcome();
        prepare();
        for (int press = 0; press < c.presses; ++press) {
            pressKey(c.key, c.modifiers);
        }
        EXPECT_EQ(outcome(), byControl);
    }
}

// O sits beside 0 and P, and one press of it took every cell of the player away with no
// way back: the keys that take cells away ask on the message line first, and only the
// same key again right after runs the command. The buttons never ask.
TEST_F(Keyboard, TheKeysOfNewClearAndOrgAskBeforeTheyTakeCellsAway)
{
    const struct {
        const char* name;
        bool play;
        Qt::Key key;
        const char* question;
    } cases[] = {
        {"org", true, Qt::Key_O, "press O again to remove your 2 cells"},
        {"new", true, Qt::Key_N, "press N again to remove your 2 cells"},
        {"clear", false, Qt::Key_X, "press X again to remove your 3 cells"},
    };
    const Picture givens = {"1___", "____", "__0_", "___1"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto prepare = [&] {
            restart();
            if (c.play) {
                startPlay(givens);
                pressCell(2, 2);
                pressCell(3, 2);
            } else {
                enterGivens(givens);
            }
        };
        prepare();
        const Outcome before = outcome();
        pressKey(c.key);
        Outcome asked = outcome();
        EXPECT_EQ(asked.message, c.question);
        asked.message = before.message;
        EXPECT_EQ(asked, before);  // nothing else changed

        // Another key, or a click anywhere, forgets the question.
        pressKey(Qt::Key_Right);
        pressKey(c.key);
        EXPECT_EQ(message(), c.question);
        QTest::mouseClick(form().Label1, Qt::LeftButton);
        pressKey(c.key);
        EXPECT_EQ(message(), c.question);
        pressKey(c.key, Qt::ShiftModifier);
        pressKey(c.key);
        EXPECT_EQ(message(), c.question);
        EXPECT_EQ(outcome().board, before.board);

        pressKey(c.key);
        const Outcome byKeys = outcome();
        prepare();
        click(c.key == Qt::Key_O ? form().orggameBtn : c.key == Qt::Key_N ? form().newBtn : form().clearBtn);
        EXPECT_EQ(byKeys, outcome());
        EXPECT_NE(byKeys.board, before.board);
    }
    // Nothing to take away: the key runs at once.
    restart();
    startPlay(givens);
    pressKey(Qt::Key_O);
    EXPECT_EQ(boardPicture(form().game), picture(givens));
    EXPECT_EQ(message(), "");
}

// The generator draws a new puzzle each time: what the key and the button share is a
// board of givens with one solution, in entry mode.
TEST_F(Keyboard, RInEntryModeMakesARandomPuzzleAsTheButtonDoes)
{
    chooseSize(6);
    pressKey(Qt::Key_R);
    EXPECT_EQ(form().game.mode, game::mdEntry);
    EXPECT_NE(boardPicture(form().game), picture({"______", "______", "______", "______", "______", "______"}));
    EXPECT_EQ(form().checklabel->caption(), "1 solution");
}

TEST_F(Keyboard, TheListKeysStopAtTheListsEnds)
{
    chooseSize(14);
    enterGivens({"1_____________", "______________", "______________", "______________", "______________",
                 "______________", "______________", "______________", "______________", "______________",
                 "______________", "______________", "______________", "______________"});
    pressKey(Qt::Key_G);
    EXPECT_EQ(form().game.gamesize, 14);
    EXPECT_EQ(form().game.board[1][1].kind, binp_unit::ckGiven);
    for (int i = 0; i < 6; ++i) {
        pressKey(Qt::Key_L, Qt::ShiftModifier);
    }
    EXPECT_EQ(form().levelbox->itemIndex(), 0);
    for (int i = 0; i < 6; ++i) {
        pressKey(Qt::Key_L);
    }
    EXPECT_EQ(form().levelbox->itemIndex(), 3);
}

// A command letter is the plain key: with Ctrl or Alt it does nothing.
TEST_F(Keyboard, ACommandLetterWithCtrlOrAltDoesNothing)
{
    startPlay({"1___", "____", "____", "____"});
    // With a user's cell on the board, a command that ran by mistake would show in the outcome.
    pressCell(2, 2);
    const Outcome before = outcome();
    // O is not among these letters, as Ctrl+O is a command of its own.
    for (const Qt::Key key : {Qt::Key_N, Qt::Key_X, Qt::Key_R, Qt::Key_G}) {
        pressKey(key, Qt::AltModifier);
        pressKey(key, Qt::ControlModifier);
    }
    EXPECT_EQ(outcome(), before);
}

// The whole game with the keyboard alone: a puzzle from the paper typed in, played to
// the end with hints, saved, and opened again.
TEST_F(Keyboard, APuzzleIsEnteredSolvedSavedAndOpenedWithKeysAlone)
{
    for (int i = 0; i < 3; ++i) {
        pressKey(Qt::Key_G, Qt::ShiftModifier);
    }
    ASSERT_EQ(form().game.gamesize, 4);
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_0);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_0);
    pressKey(Qt::Key_Home);
    pressKey(Qt::Key_0);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_End);
    pressKey(Qt::Key_1);
    EXPECT_EQ(boardPicture(form().game), picture({"_0__", "00__", "___1", "____"}));
    EXPECT_EQ(form().checklabel->caption(), "1 solution");

    pressKey(Qt::Key_P);
    ASSERT_EQ(form().game.mode, game::mdPlay);
    for (int i = 0; i < 16 && !message().starts_with("Game Solved"); ++i) {
        pressKey(Qt::Key_Return);
    }
    ASSERT_TRUE(message().starts_with("Game Solved. Hints: ")) << message();
    const std::vector<std::string> solved = boardPicture(form().game);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath("BIN_paper").toStdString();
    desktop.fileAnswers = {path, path};
    pressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(caption(), "Tavrel: paper");
    pressKey(Qt::Key_N);
    EXPECT_TRUE(message().starts_with("press N again to remove your ")) << message();
    pressKey(Qt::Key_N);
    ASSERT_EQ(form().game.mode, game::mdEntry);
    pressKey(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(form().game.mode, game::mdPlay);
    EXPECT_EQ(boardPicture(form().game), solved);
    EXPECT_EQ(caption(), "Tavrel: paper");
    // A key on a cell, as a press there, takes the name out of the caption.
    pressKey(Qt::Key_Up);
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(boardPicture(form().game), solved);
    EXPECT_EQ(caption(), "Tavrel: ");
}

}  // namespace
