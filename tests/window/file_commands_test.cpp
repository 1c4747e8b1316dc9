// "save" and "open" on the real window, the dialogs answered by the stand-in desktop
// with paths in a temporary folder of each test's own: the texts, the caption and the
// name, what a failure leaves alone, and a loaded game that goes on as it was saved.
#include <sys/stat.h>

#include <QTest>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "cli/puzzle_file.h"
#include "game/game.h"
#include "files/io_unit.h"
#include "pixels.h"
#include "platform/file_access.h"
#include "puzzle/binp_unit.h"
#include "puzzle/generator.h"
#include "puzzle/solver.h"
#include "tests/files/failing_writes.h"
#include "window/board_view.h"
#include "window/colors.h"
#include "window_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace colors = Unit1::colors;
using binp_unit::ckGiven;
using binp_unit::ckHint;
using binp_unit::ckUser;
using binp_unit::TCell;
using Bytes = std::vector<std::uint8_t>;

std::uint8_t at(int x, int y)
{
    return binp_unit::packPosition(x, y);
}

// One cell of a puzzle file; every cell not named is empty.
struct PlacedCell {
    int x;
    int y;
    TCell cell;
};

// The bytes of a puzzle file: "BIN_", size, chain head, 0, 10, the cells row by row,
// the terminator.
Bytes puzzleFile(int size, std::uint8_t head, const std::vector<PlacedCell>& cells)
{
    std::vector<TCell> grid(static_cast<std::size_t>(size * size));
    for (const PlacedCell& placed : cells) {
        grid[static_cast<std::size_t>((placed.y - 1) * size + placed.x - 1)] = placed.cell;
    }
    Bytes bytes = {'B', 'I', 'N', '_', static_cast<std::uint8_t>(size), head, 0, 10};
    for (const TCell& c : grid) {
        bytes.insert(bytes.end(), {c.kind, c.digit, c.link, c.highlight});
    }
    bytes.insert(bytes.end(), {0, 0, 0, 0xFF});
    return bytes;
}

// A 6 x 6 game in play: two givens, then the chain from its bottom up: a user 0 at
// (1, 2), an earlier hint at (3, 6) no longer highlighted, a user 0 at (2, 2), the
// latest hint (5, 5) and (6, 5), and a user 1 at (4, 4) on top. No rule is broken.
const std::vector<PlacedCell> gameInPlay = {
    {1, 1, {ckGiven, 1}},
    {6, 1, {ckGiven, 0}},
    {1, 2, {ckUser, 0, 0}},
    {3, 6, {ckHint, 1, 0x21}},
    {2, 2, {ckUser, 0, 0x63}},
    {5, 5, {ckHint, 1, 0x22, 1}},
    {6, 5, {ckHint, 0, 0x55, 1}},
    {4, 4, {ckUser, 1, 0x56}},
};
constexpr std::uint8_t gameInPlayHead = 0x44;

Bytes gameInPlayFile()
{
    return puzzleFile(6, gameInPlayHead, gameInPlay);
}

// The picture of a line's words over size cells: '_' empty, else its digit.
std::string pictureOf(const binp_unit::TLine& line, int size)
{
    std::string picture;
    for (int i = 0; i < size; ++i) {
        const unsigned bit = 1u << i;
        picture += (line.known & bit) == 0 ? '_' : (line.value & bit) != 0 ? '1' : '0';
    }
    return picture;
}

// Everything a failed command must leave as it was, the screen included.
struct GameState {
    std::uint8_t gamesize;
    std::uint16_t fullmask;
    decltype(game::Game::board) board;
    binp_unit::TLines rows;
    binp_unit::TLines columns;
    game::TMode mode;
    std::uint8_t lastmove;
    std::uint8_t ringcell;
    int sizeIndex;
    bool sizeboxEnabled;
    bool hintEnabled;
    bool newDown;
    bool playDown;
    QImage screen;  // the board with its frame and numbers
};

void expectSameGame(const GameState& before, const GameState& after)
{
    EXPECT_EQ(after.gamesize, before.gamesize);
    EXPECT_EQ(after.fullmask, before.fullmask);
    EXPECT_TRUE(after.board == before.board);
    EXPECT_TRUE(after.rows == before.rows);
    EXPECT_TRUE(after.columns == before.columns);
    EXPECT_EQ(after.mode, before.mode);
    EXPECT_EQ(after.lastmove, before.lastmove);
    EXPECT_EQ(after.ringcell, before.ringcell);
    EXPECT_EQ(after.sizeIndex, before.sizeIndex);
    EXPECT_EQ(after.sizeboxEnabled, before.sizeboxEnabled);
    EXPECT_EQ(after.hintEnabled, before.hintEnabled);
    EXPECT_EQ(after.newDown, before.newDown);
    EXPECT_EQ(after.playDown, before.playDown);
    EXPECT_TRUE(after.screen == before.screen);
}

class FileButtons : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        folder_ = fs::temp_directory_path() / ("tavrel-window-files-" + std::to_string(std::random_device{}()));
        fs::create_directory(folder_);
    }

    void TearDown() override
    {
        platform::setFileAccess(nullptr);
        EXPECT_EQ(desktop.errors, std::vector<std::string>{});
        WindowTest::TearDown();
        fs::remove_all(folder_);
    }

    std::string pathOf(const std::string& name) const { return (folder_ / name).string(); }

    void writeFile(const std::string& name, const Bytes& bytes) const
    {
        std::ofstream(folder_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    Bytes contentOf(const std::string& name) const
    {
        std::ifstream in(folder_ / name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::vector<std::string> filesInFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // The next file dialog chooses name in the test's folder.
    void answerWith(const std::string& name) { desktop.fileAnswers.push_back(pathOf(name)); }

    void save(Qt::MouseButton button = Qt::LeftButton) { mouseUp(form().saveBtn, button); }
    void open(Qt::MouseButton button = Qt::LeftButton) { mouseUp(form().openBtn, button); }

    // Opens a file written from bytes under name, as the user would.
    void openFile(const std::string& name, const Bytes& bytes)
    {
        writeFile(name, bytes);
        answerWith(name);
        open();
    }

    // The press on cell (x, y), in its middle.
    void pressCell(int x, int y) { pressBoard(40 * x - 20, 40 * y - 20); }

    QImage board() const { return windowImage().copy(form().gamebox->geometry()); }

    GameState current() const
    {
        const Unit1::TForm1& f = form();
        return {form().game.gamesize,
                form().game.fullmask,
                form().game.board,
                form().game.rows,
                form().game.columns,
                form().game.mode,
                form().game.lastmove,
                form().view.ringcell,
                f.sizebox->itemIndex(),
                f.sizebox->isEnabled(),
                f.hintBtn->isEnabled(),
                f.newBtn->isDown(),
                f.playBtn->isDown(),
                windowImage().copy(0, 40, 600, 610)};
    }

private:
    fs::path folder_;
};

}  // namespace

// Each row starts from the 6 x 6 game in play, opened from BIN_base, with the caption
// reset as a press on the board resets it; afterwards the game and the screen are as
// they were, and no file but those the row laid out is in the folder.
TEST_F(FileButtons, EveryFailureReportsItsTextCaptionAndNameAndLeavesTheGameAlone)
{
    FailingWrites failingDisk;
    const Bytes oldContent = {'o', 'l', 'd'};
    Bytes cutShort = puzzleFile(4, 0, {{1, 1, {ckGiven, 1}}});
    cutShort.pop_back();
    const Bytes badDigit = puzzleFile(8, 0, {{2, 2, {ckGiven, 2}}});
    const Bytes textFile = {'s', 'h', 'o', 'p', 'p', 'i', 'n', 'g', '\n'};
    struct Case {
        const char* event;
        std::function<void()> prepare;
        bool isSave;
        std::string fileName;    // the dialog's answer; "" cancels it
        std::string existing;    // a file laid out before the command that must stay as it is
        Bytes existingContent;
        const char* message;
        const char* caption;
        const char* puzzlename;
        bool showsDialog;
        bool asksOverwrite;
    };
    const Case cases[] = {
        {"save in entry mode", [&] { click(form().newBtn); }, true, "", "", {},
         "select PLAY for game saving", "Tavrel: ", "base", false, false},
        {"save dialog cancelled", {}, true, "", "", {}, "Save cancelled", "Tavrel: base", "base", true, false},
        {"overwrite not answered with OK", {}, true, "taken", "BIN_taken", oldContent, "Save cancelled",
         "Tavrel: base", "base", true, true},
        {"file cannot be written", [&] {
             platform::setFileAccess(&failingDisk);
             desktop.confirmAnswers.push_back(true);
         },
         true, "broken", "BIN_broken", oldContent, "write error", "Tavrel: broken", "broken", true, true},
        {"open dialog cancelled", {}, false, "", "", {}, "Load cancelled", "Tavrel: ", "", true, false},
        {"file cannot be read", {}, false, "BIN_missing", "", {}, "read error", "Tavrel: ", "", true, false},
        {"not a puzzle file", {}, false, "BIN_notes", "BIN_notes", textFile, "wrong filetype", "Tavrel: notes",
         "notes", true, false},
        {"cut short by one byte", {}, false, "BIN_short", "BIN_short", cutShort, "data error", "Tavrel: short",
         "short", true, false},
        {"a digit no save writes", {}, false, "BIN_digit", "BIN_digit", badDigit, "data error", "Tavrel: digit",
         "digit", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        for (const std::string& name : filesInFolder()) {
            fs::remove(pathOf(name));
        }
        openFile("BIN_base", gameInPlayFile());
        ASSERT_EQ(message(), "game loaded");
        form().setCaption("Tavrel: ");
        if (!c.existing.empty()) {
            writeFile(c.existing, c.existingContent);
        }
        if (c.prepare) {
            c.prepare();
        }
        const std::vector<std::string> files = filesInFolder();
        desktop.dialogsShown.clear();
        desktop.questions.clear();
        if (!c.fileName.empty()) {
            answerWith(c.fileName);
        }
        const GameState before = current();

        c.isSave ? save() : open();

        EXPECT_EQ(message(), c.message);
        EXPECT_EQ(caption(), c.caption);
        EXPECT_EQ(form().game.puzzlename, c.puzzlename);
        expectSameGame(before, current());
        EXPECT_EQ(filesInFolder(), files);
        if (!c.existing.empty()) {
            EXPECT_EQ(contentOf(c.existing), c.existingContent);
        }
        EXPECT_EQ(desktop.questions,
                  c.asksOverwrite ? std::vector<std::string>{"file exists. Overwrite?"} : std::vector<std::string>{});
        EXPECT_EQ(desktop.dialogsShown.size(), c.showsDialog ? 1u : 0u);
        platform::setFileAccess(nullptr);
        desktop.fileAnswers.clear();
        desktop.confirmAnswers.clear();
    }
}

TEST_F(FileButtons, SaveWritesTheGameUnderANameThatBeginsWithBin)
{
    struct Case {
        const char* typed;
        const char* file;
        const char* shown;
    };
    const Case cases[] = {
        {"test", "BIN_test", "test"},
        {"BIN_test", "BIN_test", "test"},
        {"bin_test", "BIN_bin_test", "bin_test"},  // the prefix is compared case by case
    };
    openFile("BIN_base", gameInPlayFile());
    fs::remove(pathOf("BIN_base"));
    const GameState before = current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        answerWith(c.typed);
        save();
        EXPECT_EQ(message(), "puzzle saved");
        EXPECT_EQ(caption(), std::string("Tavrel: ") + c.shown);
        EXPECT_EQ(filesInFolder(), std::vector<std::string>{c.file});
        EXPECT_EQ(contentOf(c.file), gameInPlayFile());
        fs::remove(pathOf(c.file));
    }
    expectSameGame(before, current());
    EXPECT_TRUE(desktop.questions.empty());
    ASSERT_FALSE(desktop.filtersShown.empty());
    EXPECT_EQ(desktop.dialogsShown.back(), platform::FileDialogKind::save);
    EXPECT_EQ(desktop.filtersShown.back().description, "Binary puzzle");
    EXPECT_EQ(desktop.filtersShown.back().pattern, "BIN_*");
}

TEST_F(FileButtons, SaveReplacesAnExistingFileOnlyAfterOK)
{
    const Bytes oldContent = {'o', 'l', 'd'};
    openFile("BIN_base", gameInPlayFile());
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        writeFile("BIN_taken", oldContent);
        form().game.puzzlename = "before";
        desktop.questions.clear();
        desktop.confirmAnswers.push_back(ok);
        answerWith("taken");
        save();
        EXPECT_EQ(desktop.questions, std::vector<std::string>{"file exists. Overwrite?"});
        EXPECT_EQ(message(), ok ? "puzzle saved" : "Save cancelled");
        EXPECT_EQ(caption(), ok ? "Tavrel: taken" : "Tavrel: before");
        EXPECT_EQ(contentOf("BIN_taken"), ok ? gameInPlayFile() : oldContent);
    }
}

TEST_F(FileButtons, OpeningASixBySixGameWhileEnteringTenByTenPlaysItAsLoaded)
{
    pressCell(1, 1);
    pressCell(10, 10);
    ASSERT_EQ(form().game.board[10][10].kind, ckGiven);
    // Three given 1s side by side: the loaded board goes through no rule check.
    const Bytes brokenRule =
        puzzleFile(6, 0, {{1, 3, {ckGiven, 1}}, {2, 3, {ckGiven, 1}}, {3, 3, {ckGiven, 1}}, {6, 6, {ckGiven, 0}}});
    openFile("BIN_six", brokenRule);
    EXPECT_EQ(message(), "game loaded");
    EXPECT_EQ(caption(), "Tavrel: six");
    EXPECT_EQ(form().game.puzzlename, "six");
    EXPECT_EQ(form().game.gamesize, 6);
    EXPECT_EQ(form().game.fullmask, 63);
    EXPECT_EQ(form().game.validlines.size(), 14);
    EXPECT_EQ(form().gamebox->size(), QSize(241, 241));
    EXPECT_EQ(form().sizebox->itemIndex(), 1);
    EXPECT_EQ(form().sizebox->item(1)->text().toStdString(), " 6 x  6");
    EXPECT_FALSE(form().sizebox->isEnabled());
    EXPECT_TRUE(form().hintBtn->isEnabled());
    EXPECT_EQ(form().game.mode, game::mdPlay);
    EXPECT_TRUE(form().playBtn->isDown());
    EXPECT_FALSE(form().newBtn->isDown());
    EXPECT_EQ(form().game.lastmove, 0);
    EXPECT_EQ(pictureOf(form().game.rows[3], 6), "111___");
    const QImage image = board();
    EXPECT_GT(countColour(image, interior(6, 6), qt(colors::maroon)), 0);
    EXPECT_EQ(countColour(image, interior(1, 1), qt(colors::white)), 39 * 39);  // the entered given is gone
    ASSERT_FALSE(desktop.filtersShown.empty());
    EXPECT_EQ(desktop.dialogsShown.back(), platform::FileDialogKind::open);
    EXPECT_EQ(desktop.filtersShown.back().description, "Binary puzzles");
    EXPECT_EQ(desktop.filtersShown.back().pattern, "BIN_*");
}

// A loaded game's user and hint cells count in the rule check and its chain goes on
// from the head the file carries, as in the game that was saved.
TEST_F(FileButtons, ALoadedGameGoesOnFromWhereItWasSaved)
{
    openFile("BIN_base", gameInPlayFile());
    ASSERT_EQ(message(), "game loaded");
    EXPECT_EQ(form().game.lastmove, gameInPlayHead);
    EXPECT_EQ(form().view.ringcell, gameInPlayHead);
    const char* const rowPictures[] = {"1____0", "00____", "______", "___1__", "____10", "__1___"};
    const char* const columnPictures[] = {"10____", "_0____", "_____1", "___1__", "____1_", "0___0_"};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(pictureOf(form().game.rows[i], 6), rowPictures[i - 1]) << "row " << i;
        EXPECT_EQ(pictureOf(form().game.columns[i], 6), columnPictures[i - 1]) << "column " << i;
    }

    struct Look {
        int x;
        int y;
        platform::Color ground;
        platform::Color ink;
    };
    const Look looks[] = {
        {1, 1, colors::white, colors::maroon},     {1, 2, colors::white, colors::black},
        {3, 6, colors::white, colors::lightGrey},  {5, 5, colors::yellow, colors::lightGrey},
        {6, 5, colors::yellow, colors::lightGrey}, {4, 4, colors::white, colors::black},
    };
    QImage image = board();
    for (const Look& look : looks) {
        SCOPED_TRACE(testing::Message() << "cell " << look.x << ", " << look.y);
        const QRect cell = interior(look.x, look.y);
        EXPECT_EQ(image.pixelColor(cell.topLeft()), qt(look.ground));
        EXPECT_GT(countColour(image, cell, qt(look.ink)), 0);
        EXPECT_EQ(countPixels(image, cell, isRing) > 0, look.x == 4 && look.y == 4);
    }

    // One "back" takes the head and the hint beneath it, down to the user cell (2, 2).
    click(form().BackBtn);
    EXPECT_EQ(form().game.lastmove, at(2, 2));
    image = board();
    const std::pair<int, int> taken[] = {{4, 4}, {6, 5}, {5, 5}};
    for (const auto& [x, y] : taken) {
        EXPECT_EQ(form().game.board[x][y], TCell{}) << x << ", " << y;
        EXPECT_EQ(countColour(image, interior(x, y), qt(colors::white)), 39 * 39) << x << ", " << y;
    }
    EXPECT_GT(countPixels(image, interior(2, 2), isRing), 0);

    // A user 0 beside the loaded user 0s at (1, 2) and (2, 2).
    pressCell(3, 2);
    EXPECT_EQ(message(), "error in row 2: 000 detected");
    EXPECT_EQ(form().game.board[3][2], (TCell{ckUser, 0, at(2, 2), 0}));
}

// A puzzle file as tavrel generate --out writes it: play mode with the givens alone
// and an empty chain, and for a medium puzzle the hints alone fill the board to its
// one solution.
TEST_F(FileButtons, AGeneratedPuzzleFilePlaysFromItsGivensAndTheHintsSolveAMediumOne)
{
    const binp_unit::Grid puzzle = binp_unit::generatePuzzle(8, binp_unit::Level::medium, 5).value();
    openFile("BIN_generated", puzzle_file::puzzleFileBytes(puzzle));
    ASSERT_EQ(message(), "game loaded");
    EXPECT_EQ(form().game.mode, game::mdPlay);
    EXPECT_EQ(form().game.lastmove, 0);
    EXPECT_EQ(form().game.gamesize, 8);
    EXPECT_EQ(binp_unit::givensOfBoard(form().game), puzzle);
    EXPECT_EQ(binp_unit::filledCellsOfBoard(form().game), puzzle);

    for (int hint = 0; hint < 64 && !message().starts_with("Game Solved"); ++hint) {
        pressKey(Qt::Key_Space);
        ASSERT_TRUE(message().starts_with("Hint found") || message().starts_with("Game Solved")) << message();
    }
    EXPECT_TRUE(message().starts_with("Game Solved. Hints: ")) << message();
    EXPECT_EQ(binp_unit::filledCellsOfBoard(form().game), binp_unit::countSolutions(puzzle, 2).solution);
}

TEST_F(FileButtons, AnyMouseButtonReleasedOverTheButtonsRunsTheirCommands)
{
    openFile("BIN_base", gameInPlayFile());
    struct Case {
        const char* name;
        bool isSave;
        Qt::MouseButton button;
        const char* message;
    };
    const Case cases[] = {
        {"right on save", true, Qt::RightButton, "Save cancelled"},
        {"middle on save", true, Qt::MiddleButton, "Save cancelled"},
        {"right on open", false, Qt::RightButton, "Load cancelled"},
        {"middle on open", false, Qt::MiddleButton, "Load cancelled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.dialogsShown.clear();
        form().msglabel->setCaption("");
        c.isSave ? save(c.button) : open(c.button);
        EXPECT_EQ(desktop.dialogsShown,
                  std::vector{c.isSave ? platform::FileDialogKind::save : platform::FileDialogKind::open});
        EXPECT_EQ(message(), c.message);
    }
}

// Nothing of a game lives in the window: a new window in a new run, given the saved
// file, holds the same game and takes the next move as the old one would have.
TEST_F(FileButtons, AGameSavedBeforeTheWindowClosesGoesOnInANewWindow)
{
    // The fixture's window stays shown but idle; the game is played in a window of its own.
    auto window = std::make_unique<Unit1::TForm1>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const auto pressAt = [&](int x, int y) {
        QTest::mouseClick(window->gamebox, Qt::LeftButton, {}, QPoint(40 * x - 20, 40 * y - 20));
        processEvents();
    };
    platform::ListBox& list = *window->sizebox;
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
    processEvents();
    ASSERT_EQ(window->game.gamesize, 6);
    // Givens 1 1 at the start of row 1, a 0 at (4, 3) and (6, 6); then a user 0 and a
    // user 1, the hint (row 1: 0 at cells 3 and 6), and a user 0 on top.
    const std::tuple<int, int, int> presses[] = {{1, 1, 2}, {2, 1, 2}, {4, 3, 1}, {6, 6, 1}};
    for (const auto& [x, y, times] : presses) {
        for (int i = 0; i < times; ++i) {
            pressAt(x, y);
        }
    }
    click(window->playBtn);
    ASSERT_EQ(window->game.mode, game::mdPlay);
    pressAt(2, 3);
    pressAt(5, 4);
    pressAt(5, 4);
    click(window->hintBtn);
    ASSERT_EQ(window->game.board[3][1].kind, ckHint);
    pressAt(5, 2);
    const auto savedBoard = window->game.board;
    const auto savedRows = window->game.rows;
    const auto savedColumns = window->game.columns;
    const std::uint8_t savedHead = window->game.lastmove;
    const QImage savedPicture = window->grab(window->gamebox->geometry()).toImage();
    ASSERT_NE(savedHead, 0);
    answerWith("journey");
    mouseUp(window->saveBtn, Qt::LeftButton);
    ASSERT_EQ(window->msglabel->caption(), "puzzle saved");
    window.reset();
    window = std::make_unique<Unit1::TForm1>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    answerWith("BIN_journey");
    mouseUp(window->openBtn, Qt::LeftButton);
    EXPECT_EQ(window->msglabel->caption(), "game loaded");
    EXPECT_EQ(window->caption(), "Tavrel: journey");
    EXPECT_EQ(window->game.gamesize, 6);
    EXPECT_TRUE(window->game.board == savedBoard);
    EXPECT_TRUE(window->game.rows == savedRows);
    EXPECT_TRUE(window->game.columns == savedColumns);
    EXPECT_EQ(window->game.lastmove, savedHead);
    EXPECT_TRUE(window->grab(window->gamebox->geometry()).toImage() == savedPicture);

    // The head is still the latest cell: a press flips it to 1.
    pressAt(5, 2);
    EXPECT_EQ(window->game.board[5][2].digit, 1);
    EXPECT_EQ(window->game.lastmove, savedHead);
}

// "tavrel FILE", as a file manager runs it on a double click: the file goes through
// the open command as a file chosen in its dialog does, and no dialog shows; the next
// "open" asks again.
TEST_F(FileButtons, AFileNamedFromOutsideOpensAsIfChosenInTheOpenDialog)
{
    writeFile("BIN_base", gameInPlayFile());
    form().openFromOutside(pathOf("BIN_base"));
    processEvents();
    EXPECT_EQ(message(), "game loaded");
    EXPECT_EQ(caption(), "Tavrel: base");
    EXPECT_EQ(form().game.mode, game::mdPlay);
    EXPECT_TRUE(form().playBtn->isDown());
    EXPECT_FALSE(form().sizebox->isEnabled());
    EXPECT_EQ(form().game.gamesize, 6);
    EXPECT_TRUE(form().game.board[4][4] == (TCell{ckUser, 1, 0x56}));
    EXPECT_EQ(form().game.lastmove, gameInPlayHead);
    EXPECT_GT(countPixels(board(), interior(4, 4), isRing), 0);
    EXPECT_TRUE(desktop.dialogsShown.empty());

    open();
    EXPECT_EQ(desktop.dialogsShown.size(), 1u);
    EXPECT_EQ(message(), "Load cancelled");
}

// A file named from outside need not begin with "BIN_": the caption keeps the whole
// name then, and takes "BIN_" away in whatever case it is written.
TEST_F(FileButtons, TheCaptionLosesOnlyABinPrefixOfAFileNamedFromOutside)
{
    const struct {
        const char* name;
        const char* caption;
    } cases[] = {
        {"tonight.bin", "Tavrel: tonight.bin"}, {"pass", "Tavrel: pass"},   {"BIN_base", "Tavrel: base"},
        {"bin_tonight", "Tavrel: tonight"},     {"Bin_x", "Tavrel: x"},     {"BIN_", "Tavrel: "},
        {"BINgo", "Tavrel: BINgo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.name, gameInPlayFile());
        form().openFromOutside(pathOf(c.name));
        processEvents();
        EXPECT_EQ(message(), "game loaded");
        EXPECT_EQ(caption(), c.caption);
    }
}

TEST_F(FileButtons, AFileNamedFromOutsideThatFailsToOpenLeavesTheGameAsItWas)
{
    Bytes cutShort = gameInPlayFile();
    cutShort.pop_back();
    struct Case {
        const char* name;
        std::optional<Bytes> content;  // nullopt: no such file
        const char* message;
        const char* caption;
    };
    const Case cases[] = {
        {"BIN_none", std::nullopt, "read error", "Tavrel: "},
        {"BIN_notes", Bytes{'t', 'o', ' ', 'd', 'o', '\n'}, "wrong filetype", "Tavrel: notes"},
        {"BIN_short", cutShort, "data error", "Tavrel: short"},
    };
    pressCell(2, 3);
    pressCell(5, 5);
    pressCell(5, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.content) {
            writeFile(c.name, *c.content);
        }
        const GameState before = current();
        form().openFromOutside(pathOf(c.name));
        processEvents();
        EXPECT_EQ(message(), c.message);
        EXPECT_EQ(caption(), c.caption);
        expectSameGame(before, current());
    }
    EXPECT_TRUE(desktop.dialogsShown.empty());
}

// A FIFO would hold the window until some program wrote to it, and a device may never
// end: the window opens regular files alone and answers anything else at once as a
// file it cannot read, whether the dialog chose it or it was named from outside.
TEST_F(FileButtons, AFifoOrADeviceIsAReadErrorAtOnceChosenOrNamedFromOutside)
{
    const std::string fifo = pathOf("BIN_fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    openFile("BIN_base", gameInPlayFile());
    const struct {
        const char* what;
        std::string path;
        bool fromOutside;
    } cases[] = {
        {"a FIFO chosen in the dialog", fifo, false},
        {"a FIFO named from outside", fifo, true},
        {"a device chosen in the dialog", "/dev/zero", false},
        {"a device named from outside", "/dev/zero", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const GameState before = current();
        if (c.fromOutside) {
            form().openFromOutside(c.path);
            processEvents();
        } else {
            desktop.fileAnswers.push_back(c.path);
            open();
        }
        EXPECT_EQ(message(), "read error");
        EXPECT_EQ(caption(), "Tavrel: ");
        EXPECT_EQ(form().game.puzzlename, "");
        expectSameGame(before, current());
    }
}
