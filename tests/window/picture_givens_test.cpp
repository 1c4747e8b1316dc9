// A puzzle read from a picture on the real window, through the real picture module:
// pasted with Ctrl+V, dropped on the window as a file, or named to it as tavrel IMAGE
// names it. The givens are the picture's, the message says what was read, the cells
// read with doubt are framed in cyan until the next operation, and a picture of no
// puzzle, or play mode, leaves the board as it was.
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <fstream>
#include <opencv2/imgproc.hpp>

#include "board_pictures.h"
#include "board_play.h"
#include "game/game.h"
#include "puzzle/generator.h"
#include "puzzle/grid.h"
#include "window/colors.h"

namespace colors = Unit1::colors;

namespace {

binp_unit::Grid puzzleOfSize(int size)
{
    return *binp_unit::generatePuzzle(size, binp_unit::Level::medium, 7);
}

int givensOf(const binp_unit::Grid& puzzle)
{
    int givens = 0;
    for (int y = 1; y <= puzzle.size; ++y) {
        for (int x = 1; x <= puzzle.size; ++x) {
            givens += binp_unit::cellDigit(puzzle, x, y) >= 0 ? 1 : 0;
        }
    }
    return givens;
}

std::string readText(const binp_unit::Grid& puzzle, const std::string& unsure = "")
{
    const std::string side = std::to_string(puzzle.size);
    return "read " + side + " x " + side + " from the picture: " + std::to_string(givensOf(puzzle)) + " givens" + unsure;
}

class PictureGivens : public BoardTest {
protected:
    void paste() { pressKey(Qt::Key_V, Qt::ControlModifier); }

    binp_unit::Grid givensOnBoard() const { return binp_unit::givensOfBoard(form().game); }

    int doubtPixels(int x, int y) const
    {
        return countColour(boardImage(), interior(x, y), qt(colors::doubtCyan));
    }

    std::string pictureFile(const std::string& bytes) const
    {
        const std::string path = testing::TempDir() + "tavrel-picture-givens.png";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // A real drop of the file at path on the window, as a file manager makes it.
    bool drop(const std::string& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        const QPoint place(form().width() / 2, form().height() / 2);
        QDragEnterEvent enter(place, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form(), &enter);
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent dropped(QPointF(place), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form(), &dropped);
        processEvents();
        return dropped.isAccepted();
    }
};

}  // namespace

TEST_F(PictureGivens, CtrlVWithAPictureMakesItsPuzzleTheGivensOfItsSize)
{
    enterGivens({"1___", "____", "__0_", "____"});
    const binp_unit::Grid puzzle = puzzleOfSize(10);
    clipboard.content = "0...\n....\n....\n....\n";  // the picture goes before a text beside it
    clipboard.picture = board_pictures::pngOf(board_pictures::printedBoard(puzzle, {}));
    paste();
    EXPECT_EQ(givensOnBoard(), puzzle);
    EXPECT_EQ(form().sizebox->itemIndex(), 3);
    EXPECT_EQ(message(), readText(puzzle));
    EXPECT_EQ(caption(), "Tavrel: ");
    EXPECT_EQ(form().checklabel->caption(), "1 solution");
}

TEST_F(PictureGivens, AScreenshotOfColouredSquaresIsReadToo)
{
    const binp_unit::Grid puzzle = puzzleOfSize(6);
    clipboard.picture = board_pictures::pngOf(board_pictures::squaresScreenshot(puzzle, {}));
    paste();
    EXPECT_EQ(form().game.gamesize, 6);
    EXPECT_EQ(givensOf(givensOnBoard()), givensOf(puzzle));
    EXPECT_EQ(message(), readText(puzzle));
}

TEST_F(PictureGivens, UnsureCellsAreFramedUntilTheNextOperation)
{
    const binp_unit::Grid puzzle = puzzleOfSize(8);
    board_pictures::PrintStyle style;
    cv::Mat page = board_pictures::printedBoard(puzzle, style);
    // A blot in row 2, column 3, of a grid 2 cells from the page's left and 3 from its top.
    cv::circle(page, cv::Point((2 + 2.5) * style.cellPixels, (3 + 1.5) * style.cellPixels), style.cellPixels / 4,
               cv::Scalar::all(0), cv::FILLED);
    clipboard.picture = board_pictures::pngOf(page);
    paste();
    EXPECT_EQ(message(), readText(givensOnBoard(), ", 1 cell unsure"));
    EXPECT_GT(doubtPixels(3, 2), 0);
    EXPECT_EQ(doubtPixels(4, 2), 0);
    pressCell(8, 8);
    EXPECT_EQ(doubtPixels(3, 2), 0);
}

TEST_F(PictureGivens, APictureOfNoPuzzleChangesNothingButTheMessage)
{
    const Picture givens = {"1___", "____", "__0_", "____"};
    enterGivens(givens);
    const struct {
        std::string bytes;
        const char* message;
    } cases[] = {
        {board_pictures::pngOf(cv::Mat(300, 300, CV_8UC3, cv::Scalar::all(255))),
         "picture not read: no puzzle grid in the picture"},
        {std::string("\x89PNG\r\n\x1a\n", 8) + "cut short", "picture not read: a truncated PNG picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        clipboard.picture = c.bytes;
        paste();
        EXPECT_EQ(message(), c.message);
        EXPECT_EQ(boardPicture(form().game), picture(givens));
    }
}

TEST_F(PictureGivens, InPlayModeAPastedPictureChangesNothing)
{
    startPlay({"1___", "____", "__0_", "____"});
    clipboard.picture = board_pictures::pngOf(board_pictures::printedBoard(puzzleOfSize(6), {}));
    paste();
    EXPECT_EQ(form().game.mode, game::mdPlay);
    EXPECT_EQ(form().game.gamesize, 4);
    EXPECT_EQ(message(), "");
}

TEST_F(PictureGivens, APictureFileDroppedOnTheWindowIsRead)
{
    const binp_unit::Grid puzzle = puzzleOfSize(12);
    const std::string path = pictureFile(board_pictures::pngOf(board_pictures::printedBoard(puzzle, {})));
    ASSERT_TRUE(drop(path));
    EXPECT_EQ(givensOnBoard(), puzzle);
    EXPECT_EQ(message(), readText(puzzle));
}

// tavrel IMAGE and a file manager's "Open with" name the file as a puzzle file is named.
TEST_F(PictureGivens, APictureFileNamedToTheWindowIsRead)
{
    const binp_unit::Grid puzzle = puzzleOfSize(14);
    const std::string path = pictureFile(board_pictures::photographed(
        board_pictures::printedBoard(puzzle, {}), board_pictures::Photo{15, 5, 1, 4, true, 60, 1}, 3));
    form().openFromOutside(path);
    EXPECT_EQ(givensOnBoard(), puzzle);
    EXPECT_EQ(message(), readText(puzzle));
}

// The window's own board, its row and column numbers around it, read back from a
// screenshot of the whole window.
TEST_F(PictureGivens, AScreenshotOfTheWindowReadsBackItsGivens)
{
    const Picture givens = {"1_0___", "______", "__1__0", "0_____", "___1__", "_1___0"};
    enterGivens(givens);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(windowImage().save(&buffer, "PNG"));
    click(form().clearBtn);
    clipboard.picture = png.toStdString();
    paste();
    EXPECT_EQ(boardPicture(form().game), picture(givens));
    EXPECT_EQ(message(), "read 6 x 6 from the picture: 8 givens");
}
