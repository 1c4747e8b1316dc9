// A seeded random driver of the real window: presses on and beside the board with any
// button, every button and picture, the keys, hints, the coach, forward, the marks and
// the line counts, saves and opens in a folder of
// its own, with damaged files, cancelled dialogs and overwrite questions answered
// both ways, and copies and pastes of the board and of other texts. "random" stays
// out: its seeds come from the system, and a replayed seed would go another way. After every step the game must still be sound: line words mirror the
// cells, the chain ends on filled user and hint cells, only the latest hint is
// highlighted, entry mode holds givens alone, the message line holds one of the
// program's texts, ring pixels lie only in the head cell, and marks' signs only in the
// marked cells.
//
// TAVREL_SOAK_STEPS sets the steps per seed; TAVREL_SOAK_SEED replays one seed.
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "board_play.h"
#include "files/io_unit.h"
#include "game/game.h"
#include "platform/picture.h"
#include "tests/game/soak_record.h"

namespace {

using soak::Positions;

class Soak : public BoardTest, public ::testing::WithParamInterface<int> {
protected:
    void run(unsigned seed, int steps)
    {
        random_.seed(seed);
        logo_ = logoPicture();
        ASSERT_NE(logo_, nullptr);
        for (int step = 0; step < steps; ++step) {
            const std::string action = takeStep();
            SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step) + " (" + action +
                         "); replay with TAVREL_SOAK_SEED=" + std::to_string(seed) +
                         " TAVREL_SOAK_STEPS=" + std::to_string(step + 1));
            checkGame();
            EXPECT_EQ(record_.problem(form().game, message()), "");
            if (HasFailure()) {
                return;
            }
        }
    }

private:
    int below(int n) { return soak::below(random_, n); }

    platform::Picture* logoPicture()
    {
        for (platform::Picture* picture : form().findChildren<platform::Picture*>()) {
            if (picture != form().hintBtn) {
                return picture;
            }
        }
        return nullptr;
    }

    Qt::MouseButton anyButton()
    {
        static constexpr Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                                      Qt::MiddleButton};
        return buttons[below(4)];
    }

    std::string path(const std::string& name) const { return folder_.filePath(QString::fromStdString(name)).toStdString(); }

    std::string takeStep()
    {
        const int n = form().game.gamesize;
        const int edge = Unit1::cellPitch * n;
        switch (below(22)) {
        case 0: {
            // Anywhere near the board, the closing grid lines and the ground beside it included.
            const int X = below(edge + 40) - 20;
            const int Y = below(edge + 40) - 20;
            pressBoard(X, Y, anyButton());
            return "press at " + std::to_string(X) + ", " + std::to_string(Y);
        }
        case 1:
            pressBoard(edge, below(edge + 1), anyButton());
            return "press on the closing grid line";
        case 2:
        case 3:
        case 4:
        case 5: {
            const int x = below(n) + 1;
            const int y = below(n) + 1;
            pressBoard((x - 1) * Unit1::cellPitch + 1 + below(39), (y - 1) * Unit1::cellPitch + 1 + below(39),
                       anyButton());
            return "press on cell " + invariants::cellName(x, y);
        }
        case 6:
            return askForHint();
        case 7: {
            // The cursor keys and the keys on the cursor's cell among them.
            static constexpr Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Left,   Qt::Key_Up,
                                               Qt::Key_Right,  Qt::Key_Down,      Qt::Key_A,      Qt::Key_Q,
                                               Qt::Key_Tab,    Qt::Key_Backspace, Qt::Key_Home,   Qt::Key_End,
                                               Qt::Key_0,      Qt::Key_1,         Qt::Key_Delete, Qt::Key_Period};
            const Qt::Key key = keys[below(16)];
            pressKey(key);
            if (key == Qt::Key_Escape) {
                record_.hintCancelled();
            }
            return "key " + std::to_string(key);
        }
        case 8:
            click(form().BackBtn);
            return "back";
        case 9: {
            platform::SpeedButton* buttons[] = {form().newBtn, form().playBtn, form().clearBtn, form().orggameBtn};
            platform::SpeedButton* button = buttons[below(4)];
            click(button);
            return button->caption();
        }
        case 10:
            clickSizeEntry(below(6));
            return "size list";
        case 11:
            click(below(2) == 0 ? static_cast<QWidget*>(form().helpBtn) : logo_);
            return "help or logo";
        case 12:
        case 13:
            return save();
        case 14:
        case 15:
            return open();
        case 16:
            return damageAFile();
        case 17:
            return copyOrPaste();
        case 18:
            return askTheCoach();
        case 19:
            return tryAGuess();
        default:
            click(form().playBtn);
            return "play";
        }
    }

    std::string askForHint()
    {
        record_.beforeHint(form().game);
        const bool picture = below(2) == 0;
        if (picture) {
            click(form().hintBtn);
        } else {
            pressKey(below(2) == 0 ? Qt::Key_Return : Qt::Key_Space);
        }
        record_.afterHint(form().game, message());
        return picture ? "hint picture" : "hint key";
    }

    // Forward, the marks and the line counts, by button or by key.
    std::string tryAGuess()
    {
        record_.beforeHint(form().game);
        const struct {
            platform::SpeedButton* button;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } commands[] = {
            {form().forwardBtn, Qt::Key_Y, Qt::ControlModifier},
            {form().forwardBtn, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
            {form().markBtn, Qt::Key_M, Qt::NoModifier},
            {form().tomarkBtn, Qt::Key_M, Qt::ShiftModifier},
            {form().countsBtn, Qt::Key_K, Qt::NoModifier},
        };
        const auto& command = commands[below(5)];
        const bool button = below(2) == 0;
        if (button) {
            click(command.button);
        } else {
            pressKey(command.key, command.modifiers);
        }
        record_.afterForward(form().game);
        return command.button->caption() + (button ? " button" : " key");
    }

    std::string askTheCoach()
    {
        record_.beforeHint(form().game);
        const bool button = below(2) == 0;
        if (button) {
            click(form().coachBtn);
        } else {
            pressKey(Qt::Key_C);
        }
        record_.afterCoach(form().game);
        return button ? "coach button" : "coach key";
    }

    std::string save()
    {
        static const char* names[] = {"BIN_a", "b", "BIN_c", "missing/BIN_d"};
        const int choice = below(5);
        desktop.fileAnswers = {choice == 4 ? std::nullopt : std::optional(path(names[choice]))};
        desktop.confirmAnswers = {below(2) == 0};
        mouseUp(form().saveBtn, anyButton());
        if (message() == "puzzle saved") {
            record_.saved(form().game, io_unit::savePathFor(path(names[choice])));
        }
        desktop.fileAnswers.clear();
        desktop.confirmAnswers.clear();
        return choice == 4 ? "save cancelled" : std::string("save as ") + names[choice];
    }

    std::string open()
    {
        std::vector<std::string> choices = {path("BIN_none"), folder_.path().toStdString()};
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path().toStdString())) {
            choices.push_back(entry.path().string());
        }
        const int choice = below(static_cast<int>(choices.size()) + 1);
        const std::optional<std::string> chosen =
            choice == 0 ? std::nullopt : std::optional(choices[static_cast<std::size_t>(choice - 1)]);
        desktop.fileAnswers = {chosen};
        mouseUp(form().openBtn, anyButton());
        desktop.fileAnswers.clear();
        if (message() == "game loaded") {
            EXPECT_EQ(record_.loaded(form().game, *chosen), "");
        }
        return chosen ? "open " + *chosen : "open cancelled";
    }

    // Ctrl+C, or Ctrl+V of what was copied last, of a puzzle of another size, or of a text
    // that is no puzzle.
    std::string copyOrPaste()
    {
        static const char* texts[] = {"0..1\n....\n1...\n...0\n", "......\n.1....\n......\n......\n....0.\n......\n",
                                      "not a puzzle"};
        const int choice = below(5);
        if (choice == 0) {
            pressKey(Qt::Key_C, Qt::ControlModifier);
            return "copy";
        }
        if (choice > 1) {
            clipboard.content = texts[choice - 2];
        }
        pressKey(Qt::Key_V, Qt::ControlModifier);
        return "paste " + clipboard.content;
    }

    // A copy of a saved file cut short, with a byte changed, or a text file.
    std::string damageAFile()
    {
        const std::optional<std::string> source = record_.anySavedFile(random_);
        if (!source || below(4) == 0) {
            std::ofstream(path("BIN_notes")) << "not a puzzle\n";
            return "write a text file";
        }
        std::ifstream in(*source, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.empty()) {
            return "nothing to damage";
        }
        std::ofstream(path("BIN_damaged" + std::to_string(below(3))), std::ios::binary)
            << soak::damagedCopy(bytes, random_);
        return "damage " + *source;
    }

    // Beyond the record's invariants: ring pixels lie only in the head cell, and no
    // error box was shown.
    // The cells that show a mark's purple sign, in packed order.
    std::vector<std::uint8_t> signedCells() const
    {
        const QImage image = boardImage();
        std::vector<std::uint8_t> cells;
        for (int y = 1; y <= form().game.gamesize; ++y) {
            for (int x = 1; x <= form().game.gamesize; ++x) {
                if (countColour(image, interior(x, y), qt(Unit1::colors::guessMark)) > 0) {
                    cells.push_back(at(x, y));
                }
            }
        }
        std::ranges::sort(cells);
        return cells;
    }

    void checkGame()
    {
        const std::vector<std::uint8_t> ringed = ringedCells();
        for (std::uint8_t cell : ringed) {
            EXPECT_EQ(cell, form().game.lastmove) << "ring pixels in " << int{cell};
        }
        std::vector<std::uint8_t> marked;
        for (const std::uint8_t mark : form().game.guessMarks) {
            if (mark != 0) {
                marked.push_back(mark);
            }
        }
        std::ranges::sort(marked);
        EXPECT_EQ(signedCells(), marked);
        // The view draws only the cells that differ: its record holds the game's cells,
        // and whatever it left undrawn, a full repaint of the board would bring to light.
        const game::Game& g = form().game;
        for (int y = 1; y <= g.gamesize; ++y) {
            for (int x = 1; x <= g.gamesize; ++x) {
                binp_unit::TCell cell = g.board[x][y];
                cell.link = 0;
                EXPECT_TRUE(form().view.shownboard[x][y] == cell) << "the view shows another cell at " << x << ", " << y;
            }
        }
        const QImage drawn = boardImage();
        form().gamebox->invalidate();
        processEvents();
        EXPECT_TRUE(boardImage() == drawn) << "a full repaint shows cells the view did not draw";
        EXPECT_TRUE(desktop.errors.empty()) << desktop.errors.front();
    }

    std::mt19937 random_;
    QTemporaryDir folder_;
    platform::Picture* logo_ = nullptr;
    soak::Record record_;
};

TEST_P(Soak, KeepsTheGameSoundUnderLongRandomUse)
{
    const int replay = soak::fromEnvironment("TAVREL_SOAK_SEED", -1);
    if (replay >= 0 && GetParam() != 1) {
        GTEST_SKIP() << "replaying seed " << replay << " in the first instance only";
    }
    run(static_cast<unsigned>(replay >= 0 ? replay : GetParam()), soak::fromEnvironment("TAVREL_SOAK_STEPS", 1000));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Values(1, 2, 3, 4));

}  // namespace

namespace {

class SoakRegression : public BoardTest {
protected:
    std::string path(const std::string& name) const { return folder_.filePath(QString::fromStdString(name)).toStdString(); }

    QTemporaryDir folder_;
};

// Found by the soak: "play" pressed in play mode cut the chain but left the ring on
// the old head, a cell that no press or "back" could change any more.
TEST_F(SoakRegression, PlayPressedAgainTakesTheRingOffTheCutChain)
{
    startPlay({"____", "____", "____", "____"});
    pressCell(2, 3);
    ASSERT_EQ(ringedCells(), ringOn(2, 3));
    click(form().playBtn);
    EXPECT_EQ(form().game.lastmove, 0);
    EXPECT_EQ(ringedCells(), std::vector<std::uint8_t>{});
}

// Found by the soak (seeds 11, 13 and 14): a file could highlight a cell that is not a
// hint. Esc, "org" and a press take the highlight off hint cells only, so such a cell
// stayed yellow for good, through Esc and every later hint.
TEST_F(SoakRegression, AFileCannotHighlightACellThatIsNotAHint)
{
    startPlay({"1___", "____", "____", "____"});
    pressCell(2, 1);
    desktop.fileAnswers = {path("BIN_saved")};
    mouseUp(form().saveBtn, Qt::LeftButton);
    ASSERT_EQ(message(), "puzzle saved");
    std::ifstream in(path("BIN_saved"), std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto board = form().game.board;
    const struct {
        const char* what;
        int x;
        int y;
    } cells[] = {{"a given", 1, 1}, {"a user cell", 2, 1}, {"an empty cell", 3, 1}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.what);
        std::string bytes = saved;
        bytes[static_cast<std::size_t>(8 + 4 * ((c.y - 1) * 4 + c.x - 1) + 3)] = 1;
        std::ofstream(path("BIN_marked"), std::ios::binary) << bytes;
        desktop.fileAnswers = {path("BIN_marked")};
        mouseUp(form().openBtn, Qt::LeftButton);
        EXPECT_EQ(message(), "data error");
        EXPECT_EQ(soak::highlightedCells(form().game), Positions{});
        EXPECT_EQ(form().game.board, board);
    }
}

}  // namespace
