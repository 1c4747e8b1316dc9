// Ctrl+P and Ctrl+Shift+P on the real window, the print dialog answered by a stand-in
// that prints to a PDF file, which poppler's tools read back: the board on one page
// under the caption's name, the givens alone or with the player's cells as chosen, and
// a cancel or another key printing nothing.
#include <sys/mount.h>

#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "board_play.h"
#include "game/game.h"
#include "platform/printing.h"

namespace {

// Each test presses keys in the real window while a queued answer stands in for the print dialog,
// then reads the resulting PDF back through outside programs. The answer has to be queued before
// the key press, because an empty queue counts as a cancel. The fixture lends its own dialog to
// the platform layer for the length of one test. Prints made through printToPdf share one path in
// a temporary folder, so the text helpers read whatever was printed there last.
class FakePrintDialog final : public platform::PrintDialog {
public:
    // The answers for the next dialogs, first in first out; nullopt or none cancels.
    std::deque<std::optional<platform::PrintChoice>> answers;
    // Each offer is recorded before the answer is looked up, so cancelled dialogs count too and
    // the size tells how often the dialog was shown.
    std::vector<platform::PrintChoice> offered;

    std::optional<platform::PrintChoice> choose(const platform::PrintChoice& offer) override
    {
        offered.push_back(offer);
        if (answers.empty()) {
            return std::nullopt;
        }
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Failures here are non-fatal: a program that cannot start, or runs past ten seconds, marks the
// test failed, and the caller still gets whatever text there is.
std::string output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(10000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().toStdString();
}

class PrintCommand : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        platform::setPrintDialog(&dialog);
    }
    void TearDown() override
    {
        // The platform layer holds a pointer to a member of this fixture, so it must be cleared
        // before the fixture is destroyed.
        platform::setPrintDialog(nullptr);
        BoardTest::TearDown();
    }

    std::string pdf() const { return folder.filePath("board.pdf").toStdString(); }

    // Ctrl+P (or Ctrl+Shift+P), the dialog answered to print to the PDF, withPlayersCells as given.
    void printToPdf(bool withPlayersCells, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        dialog.answers.push_back(platform::PrintChoice{withPlayersCells, pdf()});
        pressKey(Qt::Key_P, modifiers);
    }

    std::string printedText() const
    {
        // "-raw" keeps the text in the order it was drawn, which printedDigits relies on; the
        // final "-" sends it to standard output.
        return output("pdftotext", {"-raw", QString::fromStdString(pdf()), "-"});
    }

    // The digits printed, in the order drawn.
    std::string printedDigits() const
    {
        std::string digits;
        const std::string text = printedText();
        // The caption line passes through this filter too, so the result is the board's digits
        // alone only while the caption has no 0 or 1.
        std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c == '0' || c == '1'; });
        return digits;
    }

    FakePrintDialog dialog;
    QTemporaryDir folder;
};

}  // namespace

TEST_F(PrintCommand, CtrlPInEntryModePrintsThePuzzleOnOnePageUnderTheCaptionsName)
{
    enterGivens({"1___", "_0__", "____", "___1"});
    printToPdf(false);
    ASSERT_EQ(dialog.offered.size(), 1U);
    EXPECT_FALSE(dialog.offered[0].withPlayersCells);
    ASSERT_TRUE(std::filesystem::exists(pdf()));
    const std::string info = output("pdfinfo", {QString::fromStdString(pdf())});
    const std::size_t pages = info.find("\nPages:");
    ASSERT_NE(pages, std::string::npos) << info;
    // The match starts at the newline and is 7 characters long, so the search for the value begins
    // just past the colon. Taking two characters, "1\n", keeps a count such as 10 from passing.
    EXPECT_EQ(info.substr(info.find_first_not_of(' ', pages + 7), 2), "1\n") << info;
    EXPECT_TRUE(printedText().starts_with("Tavrel\n")) << printedText();
    EXPECT_EQ(printedDigits(), "101");
    EXPECT_TRUE(desktop.errors.empty());
    EXPECT_EQ(message(), "");
}

TEST_F(PrintCommand, InPlayModeThePlayersCellsArePrintedOnlyWhenChosen)
{
    startPlay({"1___", "_0__", "____", "___1"});
    pressCell(2, 1);  // the player's 0
    printToPdf(false);
    EXPECT_EQ(printedDigits(), "101");
    printToPdf(true);
    EXPECT_EQ(printedDigits(), "1001");
    ASSERT_EQ(dialog.offered.size(), 2U);
    EXPECT_FALSE(dialog.offered[1].withPlayersCells);
    EXPECT_EQ(form().game.mode, game::mdPlay);
    EXPECT_EQ(form().game.lastmove, at(2, 1));
}

TEST_F(PrintCommand, CtrlShiftPOffersThePlayersCellsChosen)
{
    startPlay({"1___", "_0__", "____", "___1"});
    pressCell(2, 1);
    printToPdf(true, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(dialog.offered.size(), 1U);
    EXPECT_TRUE(dialog.offered[0].withPlayersCells);
    EXPECT_EQ(printedDigits(), "1001");
}

TEST_F(PrintCommand, ACancelOrAnotherCombinationPrintsNothing)
{
    enterGivens({"1___", "____", "____", "____"});
    pressKey(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialog.offered.size(), 1U);
    pressKey(Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(dialog.offered.size(), 1U);
    EXPECT_FALSE(std::filesystem::exists(pdf()));
    EXPECT_TRUE(desktop.errors.empty());
    EXPECT_EQ(boardPicture(form().game), picture({"1___", "____", "____", "____"}));
}

// A print to a full disk once left a PDF cut short, which a reader called damaged, and
// said nothing.
TEST_F(PrintCommand, APrintThatFailsSaysWhyInTheMessageLine)
{
    enterGivens({"1___", "____", "____", "____"});
    const std::string missing = folder.filePath("no/such/folder").toStdString();
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {missing + "/board.pdf", "the board cannot be printed: '" + missing + "/board.pdf': its folder '" + missing +
                                     "' cannot be written: No such file or directory"},
        {"/dev/full", "the board cannot be printed: '/dev/full': it cannot be written: No space left on device"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.file);
        dialog.answers.push_back(platform::PrintChoice{false, each.file});
        pressKey(Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(message(), each.message);
        EXPECT_TRUE(desktop.errors.empty());
    }
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

// A file system too small for the PDF: the print fails whole, and the PDF printed there
// before stays as it was, with no temporary file beside it.
TEST_F(PrintCommand, APrintToAFullDiskLeavesTheOldPdfWholeAndNoOtherFile)
{
    const std::string small = folder.filePath("small").toStdString();
    std::filesystem::create_directory(small);
    if (mount("tavrel-test", small.c_str(), "tmpfs", 0, "size=4k") != 0) {
        GTEST_SKIP() << "no small file system can be mounted here";
    }
    const std::unique_ptr<const std::string, void (*)(const std::string*)> mounted(
        &small, [](const std::string* path) { umount(path->c_str()); });
    const std::string old = small + "/board.pdf";
    const std::string oldContent = "%PDF-1.4 the board of last week";
    std::ofstream(old) << oldContent;
    enterGivens({"1___", "____", "____", "____"});
    dialog.answers.push_back(platform::PrintChoice{false, old});
    pressKey(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(message().starts_with("the board cannot be printed: '" + old + "': ")) << message();
    EXPECT_TRUE(message().ends_with("No space left on device")) << message();
    std::ifstream kept(old);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), oldContent);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(small), std::filesystem::directory_iterator()), 1);
}

// The whole caption was once the title, and "Tavrel: tonight.pdf" the file the dialog
// offered: the print's document name, which the PDF keeps as its title.
TEST_F(PrintCommand, ASavedGameIsPrintedUnderItsNameAndNamesTheFileAfterIt)
{
    startPlay({"1___", "_0__", "____", "___1"});
    const struct {
        const char* file;
        const char* title;
        const char* documentName;
    } cases[] = {{"BIN_tonight", "tonight", "tonight"}, {"BIN_my game", "my game", "my_game"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.file);
        desktop.fileAnswers.push_back(folder.filePath(each.file).toStdString());
        mouseUp(form().saveBtn, Qt::LeftButton);
        ASSERT_EQ(caption(), std::string("Tavrel: ") + each.title);
        printToPdf(false);
        EXPECT_TRUE(printedText().starts_with(each.title + std::string("\n"))) << printedText();
        const std::string info = output("pdfinfo", {QString::fromStdString(pdf())});
        const std::size_t title = info.find("Title:");
        ASSERT_NE(title, std::string::npos) << info;
        const std::size_t value = info.find_first_not_of(' ', title + 6);
        EXPECT_EQ(info.substr(value, info.find('\n', value) - value), each.documentName);
    }
}
