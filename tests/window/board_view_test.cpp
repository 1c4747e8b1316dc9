// The board view's pictures: grid, cell grounds and digits, and the ring with what
// wipes it. Cells are set in the board directly and drawn with the view's operations.
#include <QApplication>
#include <QExposeEvent>
#include <QRegion>
#include <QWindow>
#include <algorithm>

#include "game/entry_mode.h"
#include "game/play_mode.h"
#include "pixels.h"
#include "puzzle/binp_unit.h"
#include "window/board_view.h"
#include "window/colors.h"
#include "window/game_operation.h"
#include "window_fixture.h"

namespace colors = Unit1::colors;
using binp_unit::TCell;

namespace {

class BoardView : public WindowTest {
protected:
    // Cropped to the board's place in the window, so pixel (0, 0) is the corner of the first grid
    // lines and interior() applies without an offset.
    QImage board() const
    {
        return windowImage().copy(form().gamebox->geometry());
    }

    void useSize(int size)
    {
        form().runOperation(game::chooseSize, size);
        processEvents();
    }

    // Reads the screen, not ringcell, which can still name a cell whose ring has been painted
    // over. Each call takes a new grab.
    int ringPixels(int x, int y) const { return countPixels(board(), interior(x, y), isRing); }

    static std::uint8_t at(int x, int y) { return binp_unit::packPosition(x, y); }

    // The head of the chain moves to (x, y), from nowhere: the view rings it.
    void ring(int x, int y)
    {
        // Passing through 0 makes the head change even if it already was (x, y), as it is when a
        // loop rings the same cell again. 0 can stand for no cell because columns and rows count
        // from 1.
        for (const std::uint8_t head : {std::uint8_t{0}, at(x, y)}) {
            form().runOperation([head](game::Game& g) {
                g.lastmove = head;
                return game::TChanges{};
            });
        }
    }
};

}  // namespace

TEST_F(BoardView, GridLinesLieOnTheFortyPixelPitchAroundWhiteCells)
{
    for (const int size : {4, 14}) {
        SCOPED_TRACE(size);
        useSize(size);
        const QImage image = board();
        // The extra pixel is the closing grid line: size 4 gives 161 pixels, with lines at 0, 40,
        // 80, 120 and 160.
        ASSERT_EQ(image.size(), QSize(40 * size + 1, 40 * size + 1));
        // The predicate receives a colour but no position, so it counts x and y itself. This holds
        // only while countPixels calls it once per pixel, row by row from the left.
        const int wrong = countPixels(image, image.rect(), [&, x = 0, y = 0](QColor c) mutable {
            const bool line = x % 40 == 0 || y % 40 == 0;
            const bool ok = c == (line ? QColor(Qt::black) : QColor(Qt::white));
            if (++x == image.width()) {
                x = 0;
                ++y;
            }
            return !ok;
        });
        EXPECT_EQ(wrong, 0);
    }
    // The left edge is 13 * 40 + 1 = 521 and the right edge 559, just before the closing line at
    // 560. QRect includes both corner points, which makes 39 pixels a side.
    EXPECT_EQ(interior(14, 14), QRect(QPoint(521, 521), QPoint(559, 559)));
}

// Each cell shows its ground in every pixel but the digit's, which are all of the
// kind's colour and start at (left + 12, top + 8).
TEST_F(BoardView, ACellShowsItsGroundAndItsDigitInTheColourOfItsKind)
{
    struct Case {
        const char* name;
        TCell cell;
        platform::Color ground;
        bool digitShown;
        platform::Color ink;
    };
    const Case cases[] = {
        {"empty", {binp_unit::ckEmpty, 0, 0, 0}, colors::white, false, colors::white},
        {"empty, highlighted", {binp_unit::ckEmpty, 0, 0, 1}, colors::yellow, false, colors::yellow},
        {"given 0", {binp_unit::ckGiven, 0, 0, 0}, colors::white, true, colors::maroon},
        {"given 1", {binp_unit::ckGiven, 1, 0, 0}, colors::white, true, colors::maroon},
        {"user 1", {binp_unit::ckUser, 1, 0, 0}, colors::white, true, colors::black},
        {"hint, highlighted", {binp_unit::ckHint, 0, 0, 1}, colors::yellow, true, colors::lightGrey},
        {"hint, highlight cleared", {binp_unit::ckHint, 0, 0, 0}, colors::white, true, colors::lightGrey},
        {"digit 2", {binp_unit::ckGiven, 2, 0, 0}, colors::white, true, colors::maroon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first index is the column, so this is column 3, row 2, in the same order as
        // drawCell's arguments.
        form().view.shownboard[3][2] = form().game.board[3][2] = c.cell;
        form().view.drawCell(3, 2);
        const QImage image = board();
        const QRect cell = interior(3, 2);
        const int ground = countColour(image, cell, qt(c.ground));
        // For an empty cell the table gives ink and ground the same colour, so counting ink there
        // would count the ground twice.
        const int ink = c.digitShown ? countColour(image, cell, qt(c.ink)) : 0;
        // The two colours must add up to all 1521 pixels, so a blended edge pixel or a remnant of
        // a ring would fail here.
        EXPECT_EQ(ground + ink, 39 * 39);
        EXPECT_EQ(ink > 0, c.digitShown);
        // Twelve full-height columns, left to left + 11, and below it eight full-width rows, top
        // to top + 7: 468 and 312 pixels that must be pure ground.
        const QRect beforeDigit(cell.topLeft(), QPoint(cell.left() + 11, cell.bottom()));
        const QRect aboveDigit(cell.topLeft(), QPoint(cell.right(), cell.top() + 7));
        EXPECT_EQ(countColour(image, beforeDigit, qt(c.ground)), beforeDigit.width() * beforeDigit.height());
        EXPECT_EQ(countColour(image, aboveDigit, qt(c.ground)), aboveDigit.width() * aboveDigit.height());
        EXPECT_EQ(image.pixelColor(cell.left() - 1, cell.top()), QColor(Qt::black));  // grid untouched
    }
}

TEST_F(BoardView, ADigitAboveOneIsDrawnAsTheCharacterFortyEightOn)
{
    // Both cells are givens without highlight, so ground and ink agree and only the shape of the
    // character can make the pictures differ.
    form().view.shownboard[1][1] = form().game.board[1][1] = {binp_unit::ckGiven, 1};
    form().view.shownboard[2][1] = form().game.board[2][1] = {binp_unit::ckGiven, 2};
    form().view.drawAllCells();
    const QImage image = board();
    EXPECT_NE(image.copy(interior(1, 1)), image.copy(interior(2, 1)));
}

TEST_F(BoardView, TheRingIsAnOrangeCircleInsideItsThirtyThreePixelBox)
{
    form().view.shownboard[2][3] = form().game.board[2][3] = {binp_unit::ckUser, 1};
    ring(2, 3);
    processEvents();
    const QImage image = board();
    const QRect cell = interior(2, 3);
    const QRect box = cell.adjusted(3, 3, -3, -3);
    ASSERT_EQ(box.size(), QSize(33, 33));
    // Equal counts mean that no ring pixel lies in the three-pixel margin between the box and the
    // grid lines.
    EXPECT_EQ(countPixels(image, cell, isRing), countPixels(image, box, isRing));
    const QPoint middle = box.center();
    // The circle's leftmost point may fall in the first or second column of the box; either is
    // accepted.
    EXPECT_TRUE(isRing(image.pixelColor(box.left(), middle.y())) || isRing(image.pixelColor(box.left() + 1, middle.y())));
    EXPECT_GT(countColour(image, box, qt(colors::orange)), 0);
    // This point is 8 pixels from the cell's left edge, inside the circle but short of the digit,
    // which starts at 12.
    EXPECT_EQ(image.pixelColor(box.left() + 5, middle.y()), QColor(Qt::white));  // not filled
    EXPECT_EQ(form().view.ringcell, at(2, 3));
}

TEST_F(BoardView, TheRingStaysUntilSomethingRedrawsItsCell)
{
    struct Case {
        const char* name;
        void (*act)(Unit1::TForm1& f);
        bool ringStays;
        std::uint8_t ringcell;
        std::uint8_t lastmove;
    };
    const std::uint8_t head = binp_unit::packPosition(4, 4);
    // Wiping the pixels and forgetting the cell are separate: drawCell and dropLastMove remove the
    // ring yet leave ringcell, while setRing(0) clears ringcell and leaves lastmove.
    const Case cases[] = {
        {"events alone", [](Unit1::TForm1&) {}, true, head, head},
        {"drawCell", [](Unit1::TForm1& f) { f.view.drawCell(4, 4); }, false, head, head},
        {"setRing(0)", [](Unit1::TForm1& f) { f.view.setRing(0); }, false, 0, head},
        {"setRing on the same cell", [](Unit1::TForm1& f) { f.view.setRing(f.game.lastmove); }, true, head, head},
        {"dropLastMove", [](Unit1::TForm1& f) { f.runOperation(game::dropLastMove); }, false, head, 0},
        {"full repaint", [](Unit1::TForm1& f) { f.invalidate(); }, true, head, head},
        {"board size shown anew", [](Unit1::TForm1& f) { f.view.showSize(); }, false, head, head},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form().view.shownboard[4][4] = form().game.board[4][4] = {binp_unit::ckUser, 0};
        ring(4, 4);
        processEvents();
        const QImage ringed = board();
        c.act(form());
        processEvents();
        EXPECT_EQ(ringPixels(4, 4) > 0, c.ringStays);
        if (c.ringStays) {
            EXPECT_EQ(board(), ringed);  // one ring, not two
        }
        EXPECT_EQ(form().view.ringcell, c.ringcell);
        EXPECT_EQ(form().game.lastmove, c.lastmove);
        // The ring is orange and interior() leaves out the grid lines, so black here can only come
        // from the digit.
        EXPECT_GT(countColour(board(), interior(4, 4), qt(colors::black)), 0);  // the digit stays
    }
}

TEST_F(BoardView, SetRingMovesTheRingAndShowsTheCellsAsTheyAreNow)
{
    form().view.shownboard[1][1] = form().game.board[1][1] = {binp_unit::ckUser, 0};
    ring(1, 1);
    form().view.shownboard[1][1] = form().game.board[1][1] = {};  // the caller has just emptied the ringed cell
    form().view.shownboard[2][1] = form().game.board[2][1] = {binp_unit::ckUser, 1, binp_unit::packPosition(1, 1)};
    ring(2, 1);
    processEvents();
    const QImage image = board();
    // A fully white cell shows that both the old ring and the old digit are gone.
    EXPECT_EQ(countColour(image, interior(1, 1), QColor(Qt::white)), 39 * 39);
    EXPECT_GT(ringPixels(2, 1), 0);
    EXPECT_EQ(form().view.ringcell, binp_unit::packPosition(2, 1));
}

TEST_F(BoardView, DropLastMoveWithAnEmptyChainDrawsNothing)
{
    form().view.shownboard[5][5] = form().game.board[5][5] = {binp_unit::ckUser, 1};
    form().view.drawCell(5, 5);
    // Set by hand with no ring drawn, so a drop that painted a ring or reset ringcell would be
    // noticed.
    form().view.ringcell = binp_unit::packPosition(5, 5);
    const QImage before = board();
    form().runOperation(game::dropLastMove);
    processEvents();
    EXPECT_EQ(board(), before);
    EXPECT_EQ(form().game.lastmove, 0);
    EXPECT_EQ(form().view.ringcell, binp_unit::packPosition(5, 5));
}

// A full repaint draws the board from its state: the ring stands again only where no
// drawing had wiped it.
TEST_F(BoardView, AFullRepaintShowsEveryCellAgainAndTheRingOnlyWhereItStood)
{
    for (const bool wiped : {false, true}) {
        SCOPED_TRACE(wiped ? "ring wiped before" : "ring standing");
        form().view.shownboard[1][2] = form().game.board[1][2] = {binp_unit::ckGiven, 1};
        form().view.shownboard[3][3] = form().game.board[3][3] = {binp_unit::ckHint, 0, 0, 1};
        ring(3, 3);
        if (wiped) {
            // Paints over the ring but keeps ringcell, so both rounds reach the repaint with the
            // same ringcell and it cannot alone decide whether the ring returns.
            form().view.drawCell(3, 3);
        }
        form().invalidate();
        processEvents();
        const QImage image = board();
        EXPECT_GT(countColour(image, interior(1, 2), qt(colors::maroon)), 0);
        EXPECT_GT(countColour(image, interior(3, 3), qt(colors::yellow)), 0);
        EXPECT_GT(countColour(image, interior(3, 3), qt(colors::lightGrey)), 0);
        EXPECT_EQ(ringPixels(3, 3) > 0, !wiped);
        EXPECT_EQ(form().view.ringcell, binp_unit::packPosition(3, 3));
    }
}

// Regression: the windowing system's repaint of the board after a dialog closed over it
// took the ring off the one cell that can still change.
TEST_F(BoardView, AnExposureOverTheRingedCellShowsTheRingAgain)
{
    form().view.shownboard[4][4] = form().game.board[4][4] = {binp_unit::ckUser, 1};
    ring(4, 4);
    processEvents();
    const QImage ringed = board();
    // A mark that only a full repaint of the board takes away again.
    form().gamebox->canvas().brush = {colors::black, platform::BrushStyle::solid};
    // Painted straight onto the canvas, outside the exposed cell and unknown to the game's board,
    // so its disappearance shows that more than the exposed region was redrawn.
    form().gamebox->canvas().fillRect(Unit1::cellRect(7, 7));
    // The event goes to the window, so the cell's rectangle is moved from board to window
    // coordinates.
    const QRect cell = interior(4, 4).translated(form().gamebox->pos());
    QExposeEvent exposure{QRegion(cell)};
    QApplication::sendEvent(form().windowHandle(), &exposure);
    processEvents();
    EXPECT_EQ(countColour(board(), interior(7, 7), qt(colors::black)), 0) << "the board was not repainted";
    EXPECT_GT(ringPixels(4, 4), 0);
    EXPECT_EQ(board(), ringed);
}

TEST_F(BoardView, ACellOutsideTheBoardIsARangeError)
{
    // Columns and rows run from 1 to 14; one call goes below the range and the other above it.
    EXPECT_THROW(Unit1::cellRect(0, 1), RangeError);
    EXPECT_THROW(Unit1::cellRect(1, 15), RangeError);
    // A packed position has room for values outside 1 to 14, so drawRing has to refuse such a cell
    // too.
    form().view.ringcell = 0x0F;  // column 15, row 0
    EXPECT_THROW(form().view.drawRing(), RangeError);
}
