// Trying a guess in the window: "forward", "mark", "to mark" and "counts" where they
// stand and what their buttons and keys do, the mark's sign in its cell, and the line
// counts around the board: not drawn before they are asked for, drawn only in the
// free strips beside and under the board, and saying what each line holds.
#include <QRect>
#include <string>
#include <vector>

#include "board_play.h"
#include "platform/bitmap_face.h"
#include "window/colors.h"

namespace colors = Unit1::colors;

namespace {

// The 14 x 14 board at (32, 80) with its frame two pixels wide all round.
const QRect largestBoardFrame(30, 78, 565, 565);
const QRect hintFrame(606, 326, 84, 45);

std::vector<QWidget*> guessControls(Unit1::TForm1& form)
{
    return {form.forwardBtn, form.markBtn, form.tomarkBtn, form.countsBtn};
}

// The pixels where two pictures of the window differ.
std::vector<QPoint> differences(const QImage& a, const QImage& b)
{
    std::vector<QPoint> points;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                points.emplace_back(x, y);
            }
        }
    }
    return points;
}

class Guesses : public BoardTest {
protected:
    // The sign's purple in the cell's interior, as the screen shows it.
    int signPixels(int x, int y) const { return countColour(boardImage(), interior(x, y), qt(colors::guessMark)); }

    std::vector<std::uint8_t> signedCells() const
    {
        std::vector<std::uint8_t> cells;
        for (int y = 1; y <= form().game.gamesize; ++y) {
            for (int x = 1; x <= form().game.gamesize; ++x) {
                if (signPixels(x, y) > 0) {
                    cells.push_back(at(x, y));
                }
            }
        }
        return cells;
    }

    // Row n's counts, in the strip right of the board's frame.
    QImage rowCounts(int n) const
    {
        const int right = form().gamebox->x() + form().gamebox->width() + 2;
        return windowImage().copy(right, form().gamebox->y() + 40 * (n - 1), 13, 40);
    }

    // Column n's counts, in the strip under the board's frame.
    QImage columnCounts(int n) const
    {
        const int bottom = form().gamebox->y() + form().gamebox->height() + 2;
        return windowImage().copy(form().gamebox->x() + 40 * (n - 1), bottom, 40, 13);
    }
};

}  // namespace

TEST_F(Guesses, TheNewControlsStandInFreeSpaceAndTheirCaptionsFit)
{
    const struct {
        QWidget* control;
        QRect geometry;
        std::string caption;
    } cases[] = {
        {form().forwardBtn, {690, 384, 16, 25}, ">"},
        {form().markBtn, {643, 275, 62, 22}, "mark"},
        {form().tomarkBtn, {643, 300, 62, 22}, "to mark"},
        {form().countsBtn, {608, 44, 81, 25}, "counts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.control->geometry(), c.geometry);
        const auto* button = static_cast<platform::SpeedButton*>(c.control);
        EXPECT_EQ(button->caption(), c.caption);
        EXPECT_LE(platform::BitmapFace::of(platform::faceOf(button->font())).width(QString::fromStdString(c.caption)),
                  button->width());
    }
    chooseSize(14);
    const QRect client(0, 0, 706, 704);
    for (QWidget* added : guessControls(form())) {
        SCOPED_TRACE(added->geometry().x());
        EXPECT_TRUE(client.contains(added->geometry()));
        EXPECT_FALSE(added->geometry().intersects(largestBoardFrame));
        EXPECT_FALSE(added->geometry().intersects(hintFrame));
        for (QWidget* other : form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != added && other->isVisible()) {
                EXPECT_FALSE(added->geometry().intersects(other->geometry())) << other->metaObject()->className()
                                                                               << " at y " << other->y();
            }
        }
    }
}

// "forward" by its button and by both keys, each the same command.
TEST_F(Guesses, ForwardByItsButtonAndBothKeysPutsTheMoveBackWithTheRing)
{
    const std::vector<std::function<void()>> triggers = {
        [this] { click(form().forwardBtn); },
        [this] { pressKey(Qt::Key_Y, Qt::ControlModifier); },
        [this] { pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
    };
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        SCOPED_TRACE(i);
        startPlay({"1___", "____", "____", "____"});
        pressCell(2, 2);
        pressCell(3, 3);
        click(form().BackBtn);
        ASSERT_EQ(ringedCells(), ringOn(2, 2));
        triggers[i]();
        EXPECT_EQ(message(), "forward: row 3 column 3 = 0 is back");
        EXPECT_EQ(boardPicture(form().game), picture({"1___", "_o__", "__o_", "____"}));
        EXPECT_TRUE(showsColour(3, 3, colors::black));
        EXPECT_EQ(ringedCells(), ringOn(3, 3));
        triggers[i]();
        EXPECT_EQ(message(), "nothing to redo");
        click(form().newBtn);
        click(form().clearBtn);
    }
}

// Ctrl+Z alone stays a key without a command, and so do M and K with Ctrl or Alt.
TEST_F(Guesses, OnlyTheNamedModifiersMakeTheNewKeysCommands)
{
    startPlay({"1___", "____", "____", "____"});
    pressCell(2, 2);
    click(form().BackBtn);
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    pressKey(Qt::Key_Y);
    pressKey(Qt::Key_M, Qt::ControlModifier);
    pressKey(Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(form().game.guessMarks.empty());
    EXPECT_FALSE(form().game.lineCountsShown);
    pressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(message(), "forward: row 2 column 2 = 0 is back");
}

// M and "mark" set a mark, Shift+M and "to mark" go back to it; the sign shows on the
// marked cell only, beside the digit and the ring, and goes with its move.
TEST_F(Guesses, TheMarksSignShowsOnTheMarkedCellBesideTheDigitAndTheRingAndGoesWithItsMove)
{
    for (const bool keys : {true, false}) {
        SCOPED_TRACE(keys ? "keys" : "buttons");
        startPlay({"1___", "____", "____", "____"});
        pressCell(2, 2);
        EXPECT_EQ(signedCells(), std::vector<std::uint8_t>{});
        const QImage before = cellImage(2, 2);
        keys ? pressKey(Qt::Key_M) : click(form().markBtn);
        EXPECT_EQ(message(), "mark set at row 2 column 2");
        EXPECT_EQ(signedCells(), std::vector<std::uint8_t>{at(2, 2)});
        EXPECT_EQ(signPixels(2, 2), 21);  // a triangle six pixels a side
        // Only the corner changed: the digit, the ring and the ground stand as they stood.
        for (const QPoint& p : differences(before, cellImage(2, 2))) {
            EXPECT_TRUE(QRect(3, 3, 7, 7).contains(p)) << p.x() << ", " << p.y();
        }
        EXPECT_EQ(ringedCells(), ringOn(2, 2));
        pressCell(3, 3);
        pressCell(4, 4);
        EXPECT_EQ(signedCells(), std::vector<std::uint8_t>{at(2, 2)});
        keys ? pressKey(Qt::Key_M, Qt::ShiftModifier) : click(form().tomarkBtn);
        EXPECT_EQ(message(), "back to the mark: 2 cells taken back");
        EXPECT_EQ(boardPicture(form().game), picture({"1___", "_o__", "____", "____"}));
        EXPECT_EQ(ringedCells(), ringOn(2, 2));
        EXPECT_EQ(signedCells(), std::vector<std::uint8_t>{at(2, 2)});
        click(form().BackBtn);
        EXPECT_EQ(signedCells(), std::vector<std::uint8_t>{});
        click(form().newBtn);
        click(form().clearBtn);
    }
}

// Two marks nested show two signs; the sign keeps clear of a hint's ground, the
// cursor's frame and the coach's mark as well.
TEST_F(Guesses, NestedMarksShowASignEachOnAHintCellUnderTheCursorToo)
{
    startPlay({"1__1", "____", "____", "____"});
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_M);
    pressCell(1, 2);
    pressKey(Qt::Key_M);
    EXPECT_EQ(message(), "mark 2 set at row 2 column 1");
    EXPECT_EQ(signedCells(), (std::vector<std::uint8_t>{at(3, 1), at(1, 2)}));
    // The cursor on the hint cell: its frame and the sign both show, the ground between.
    pressKey(Qt::Key_Up);
    pressKey(Qt::Key_Up);
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Right);
    ASSERT_EQ(form().view.cursorcell, at(3, 1));
    const QImage cell = cellImage(3, 1);
    EXPECT_EQ(signPixels(3, 1), 21);
    EXPECT_EQ(cell.pixelColor(0, 0), qt(colors::blue));
    EXPECT_EQ(cell.pixelColor(3, 3), qt(colors::yellow));
    EXPECT_EQ(cell.pixelColor(10, 3), qt(colors::yellow));
    pressKey(Qt::Key_M, Qt::ShiftModifier);
    EXPECT_EQ(message(), "the mark at row 2 column 1 is taken away");
    EXPECT_EQ(signedCells(), std::vector<std::uint8_t>{at(3, 1)});
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(signedCells(), std::vector<std::uint8_t>{});
}

// Nothing of the counts is drawn before they are asked for, and hiding them again
// leaves the window as it was.
TEST_F(Guesses, TheLineCountsAreHiddenAtStartUpAndHideAgainWithoutATrace)
{
    startPlay({"1__1", "0___", "____", "____"});
    const QImage hidden = windowImage();
    pressKey(Qt::Key_K);
    EXPECT_EQ(message(), "line counts shown");
    EXPECT_FALSE(differences(hidden.copy(0, 0, 706, 650), windowImage().copy(0, 0, 706, 650)).empty());
    click(form().countsBtn);
    EXPECT_EQ(message(), "line counts hidden");
    const QImage again = windowImage();
    // The message line says so; everything else is as before.
    for (const QPoint& p : differences(hidden, again)) {
        EXPECT_TRUE(form().msglabel->geometry().contains(p)) << p.x() << ", " << p.y();
    }
}

// On the largest board, with counts of two digits, every pixel the counts draw lies
// in the strip right of the frame or under it: none on the frame, the numbers, a
// control or the message line.
TEST_F(Guesses, TheCountsDrawOnlyInTheFreeStripsBesideAndUnderTheLargestBoard)
{
    chooseSize(14);
    for (int x = 1; x <= 14; ++x) {
        pressCell(x, 1);
        pressCell(x, 1);
    }
    for (int y = 2; y <= 14; ++y) {
        pressCell(14, y);
    }
    const QImage hidden = windowImage();
    pressKey(Qt::Key_K);
    const std::vector<QPoint> drawn = differences(hidden, windowImage());
    const QRect rowStrip(595, 81, 13, 560);
    const QRect columnStrip(33, 643, 560, 13);
    int counted = 0;
    for (const QPoint& p : drawn) {
        if (form().msglabel->geometry().contains(p)) {
            continue;  // "line counts shown"
        }
        ++counted;
        EXPECT_TRUE(rowStrip.contains(p) || columnStrip.contains(p)) << p.x() << ", " << p.y();
    }
    EXPECT_GT(counted, 0);
}

// The counts say what each line holds and follow every change: a line's strip shows
// the same pixels as another line's with the same counts, and changes with its cells.
TEST_F(Guesses, TheCountsFollowEveryChangeAndSayTheSameForTheSameCounts)
{
    startPlay({"10__", "____", "____", "____"});
    pressKey(Qt::Key_K);
    EXPECT_EQ(rowCounts(2), rowCounts(3));      // "0 0" both
    EXPECT_NE(rowCounts(1), rowCounts(2));      // "1 1"
    EXPECT_EQ(columnCounts(3), columnCounts(4));
    EXPECT_NE(columnCounts(1), columnCounts(2));  // "0 1" and "1 0"
    const QImage secondColumn = columnCounts(2);
    pressCell(1, 2);
    pressCell(1, 2);
    pressCell(2, 2);
    EXPECT_EQ(rowCounts(2), rowCounts(1));      // "1 1" now
    EXPECT_NE(columnCounts(2), secondColumn);   // "2 0"
    click(form().BackBtn);
    EXPECT_EQ(columnCounts(2), secondColumn);   // "1 0" again
    EXPECT_NE(rowCounts(2), rowCounts(1));      // "0 1"
    EXPECT_NE(rowCounts(2), rowCounts(3));
}

// The widest of the new texts, on the largest board, fit the message line.
TEST_F(Guesses, TheWidestNewMessagesFitTheMessageLine)
{
    const platform::BitmapFace& face = platform::BitmapFace::of(platform::faceOf(form().msglabel->font()));
    for (const char* text : {"mistake in row 14 column 14, after the mark: back to the mark takes it away",
                             "forward: 196 cells are back, up to row 14 column 14 = 1",
                             "the mark stands at the start of the chain already", "mark 196 set at row 14 column 14",
                             "back to the mark: 196 cells taken back", "the mark at row 14 column 14 is taken away",
                             "marks are set in play mode: press play"}) {
        SCOPED_TRACE(text);
        EXPECT_LE(face.width(QString(text)), form().msglabel->width());
    }
}
