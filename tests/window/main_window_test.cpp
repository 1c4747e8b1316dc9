// The main window as it starts, its frames and numbers, the choice of size and the
// two web commands, driven through the real window.
#include <QApplication>
#include <QFontInfo>
#include <functional>
#include <string>
#include <string_view>

#include "game/game.h"
#include "pixels.h"
#include "puzzle/binp_unit.h"
#include "window/colors.h"
#include "window/game_operation.h"
#include "window_fixture.h"

using Unit1::TForm1;
namespace colors = Unit1::colors;

namespace {

// Only speed buttons and labels carry a caption here. A control of another class gives an empty
// string, which is what the table below expects of the pictures, the size list and the board.
std::string textOf(const QWidget* control)
{
    if (const auto* button = qobject_cast<const platform::SpeedButton*>(control)) {
        return button->caption();
    }
    if (const auto* label = qobject_cast<const platform::Label*>(control)) {
        return label->caption();
    }
    return {};
}

// Finds the logo by elimination: the first picture below the form that is not the hint picture.
// This holds as long as the form has no third picture. Without a logo the result is null, so a
// caller checks it before use.
platform::Picture* logoPicture(TForm1& form)
{
    for (platform::Picture* picture : form.findChildren<platform::Picture*>()) {
        if (picture != form.hintBtn) {
            return picture;
        }
    }
    return nullptr;
}

}  // namespace

TEST_F(WindowTest, ControlsStandWhereTheyBelongWithTheirTextsAndFonts)
{
    struct Case {
        const char* name;
        std::function<QWidget*(TForm1&)> control;
        QRect geometry;  // an empty size: sized to its text
        std::string text;
        // Null for a control whose font and text colour are not compared; pixels, bold and colour
        // then go unread.
        const char* face;
        int pixels;
        bool bold;
        platform::Color colour;
        bool handCursor;
    };
    const Case cases[] = {
        {"openBtn", [](TForm1& f) { return f.openBtn; }, {16, 8, 65, 25}, "open", "Arial", 16, true, colors::blue, true},
        {"saveBtn", [](TForm1& f) { return f.saveBtn; }, {96, 8, 65, 25}, "save", "Arial", 16, true, colors::blue, true},
        {"helpBtn", [](TForm1& f) { return f.helpBtn; }, {176, 8, 65, 25}, "help", "Arial", 16, true, colors::green, true},
        {"newBtn", [](TForm1& f) { return f.newBtn; }, {288, 8, 65, 25}, "new", "Arial", 16, true, colors::maroon, false},
        {"playBtn", [](TForm1& f) { return f.playBtn; }, {368, 8, 65, 25}, "play", "Arial", 16, true, colors::windowText,
         false},
        {"Label6", [](TForm1& f) { return f.Label6; }, {552, 8, 0, 0}, "Tavrel ", "Arial", 11, true, colors::windowText,
         false},
        {"Label7", [](TForm1& f) { return f.Label7; }, {552, 25, 0, 0}, "version 1.0", "Arial", 11, true,
         colors::windowText, false},
        {"msglabel", [](TForm1& f) { return f.msglabel; }, {32, 656, 665, 25}, "", "Arial", 16, false,
         colors::windowText, false},
        {"Label2", [](TForm1& f) { return f.Label2; }, {608, 80, 0, 0}, "new", "Arial", 16, true, colors::maroon, false},
        {"Label1", [](TForm1& f) { return f.Label1; }, {608, 107, 0, 0}, "game size", "Arial", 13, false,
         colors::windowText, false},
        {"sizebox", [](TForm1& f) { return f.sizebox; }, {608, 128, 81, 105}, "", "Courier New", 13, false,
         colors::windowText, false},
        {"clearBtn", [](TForm1& f) { return f.clearBtn; }, {608, 248, 81, 25}, "clear", "Arial", 16, true, colors::red,
         false},
        {"Label3", [](TForm1& f) { return f.Label3; }, {608, 296, 0, 0}, "play", "Arial", 16, true, colors::black, false},
        {"BackBtn", [](TForm1& f) { return f.BackBtn; }, {608, 384, 81, 25}, "back", "Arial", 16, true, colors::black,
         false},
        {"orggameBtn", [](TForm1& f) { return f.orggameBtn; }, {608, 416, 81, 25}, "org", "Arial", 16, true,
         colors::maroon, false},
        {"hintBtn", [](TForm1& f) { return f.hintBtn; }, {608, 328, 80, 41}, "", nullptr, 0, false, colors::black, true},
        {"Image1", logoPicture, {456, 8, 79, 19}, "", nullptr, 0, false, colors::black, true},
        {"gamebox", [](TForm1& f) { return f.gamebox; }, {32, 80, 401, 401}, "", nullptr, 0, false, colors::black,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* control = c.control(form());
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->pos(), c.geometry.topLeft());
        // A rectangle such as {552, 8, 0, 0} counts as empty but still has its top left corner, so
        // the position is compared for every case and only the size falls back to the control's
        // own hint.
        if (c.geometry.isEmpty()) {
            EXPECT_EQ(control->size(), control->sizeHint());
        } else {
            EXPECT_EQ(control->size(), c.geometry.size());
        }
        EXPECT_EQ(textOf(control), c.text);
        // A widget without a cursor of its own takes its parent's, so the arrow is also what a
        // control shows when nothing was set on it.
        EXPECT_EQ(control->cursor().shape(), c.handCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (c.face != nullptr) {
            EXPECT_EQ(control->font().family().toStdString(), c.face);
            EXPECT_EQ(control->font().pixelSize(), c.pixels);
            EXPECT_EQ(control->font().bold(), c.bold);
            // The active group is named outright, so the result does not depend on whether the
            // test window is the active one.
            EXPECT_EQ(control->palette().color(QPalette::Active, QPalette::WindowText), qt(c.colour));
        }
    }
}

TEST_F(WindowTest, StartsInEntryModeOnAnEmptyTenByTenBoard)
{
    EXPECT_EQ(caption(), "Tavrel: ");
    EXPECT_EQ(message(), "");
    EXPECT_EQ(form().game.mode, game::mdEntry);
    EXPECT_EQ(form().game.lastmove, 0);
    EXPECT_EQ(form().view.ringcell, 0);
    EXPECT_EQ(form().game.gamesize, 10);
    EXPECT_EQ(form().game.fullmask, 1023);
    EXPECT_EQ(form().game.validlines.size(), 84);

    EXPECT_TRUE(form().newBtn->isDown());
    EXPECT_FALSE(form().playBtn->isDown());
    EXPECT_EQ(form().newBtn->tag(), 1);
    EXPECT_EQ(form().playBtn->tag(), 2);
    EXPECT_TRUE(form().hintBtn->isEnabled());
    EXPECT_TRUE(form().sizebox->isEnabled());
    EXPECT_EQ(form().sizebox->itemIndex(), 3);
    const char* entries[] = {" 4 x  4", " 6 x  6", " 8 x  8", "10 x 10", "12 x 12", "14 x 14"};
    ASSERT_EQ(form().sizebox->count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(form().sizebox->item(i)->text().toStdString(), entries[i]);
    }
    EXPECT_EQ(form().OpenDialog1.filter().description, "Binary puzzles");
    EXPECT_EQ(form().SaveDialog1.filter().description, "Binary puzzle");
    EXPECT_EQ(form().SaveDialog1.filter().pattern, "BIN_*");

    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(form().size(), QSize(706, 704));
    EXPECT_EQ(form().minimumSize(), form().maximumSize());
    EXPECT_EQ(form().pos(), QPoint(1168, 106));
    EXPECT_FALSE(form().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form().windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(windowPixel(300, 600), QApplication::palette().color(QPalette::Button));
}

// Two rings each, the outer first: top and left edges in the first colour, bottom
// and right in the second, corner pixels as the edge drawn last leaves them.
TEST_F(WindowTest, FramesLieJustOutsideTheBoardAndTheHintPicture)
{
    struct Case {
        const char* name;
        QRect outer;  // x1, y1 to x2, y2 inclusive
        platform::Color second;
    };
    // Each outer ring lies two pixels beyond its control. The board covers x 32 to 432 and y 80 to
    // 480, which gives 30 to 434 and 78 to 482; the hint picture covers 608 to 687 and 328 to 368.
    const Case cases[] = {
        {"board", QRect(QPoint(30, 78), QPoint(434, 482)), colors::darkGrey},
        {"hint picture", QRect(QPoint(606, 326), QPoint(689, 370)), colors::grey},
    };
    const QImage image = windowImage();
    const QColor background = QApplication::palette().color(QPalette::Button);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QColor first = qt(colors::black);
        const QColor second = qt(c.second);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            // Step 0 is the outer ring and step 1 the one inside it, which touches the control:
            // for the board 31, 79 to 433, 481.
            const QRect ring = c.outer.adjusted(i, i, -i, -i);
            const QPoint middle = ring.center();
            EXPECT_EQ(image.pixelColor(middle.x(), ring.top()), first);
            EXPECT_EQ(image.pixelColor(ring.left(), middle.y()), first);
            EXPECT_EQ(image.pixelColor(middle.x(), ring.bottom()), second);
            EXPECT_EQ(image.pixelColor(ring.right(), middle.y()), second);
            EXPECT_EQ(image.pixelColor(ring.topLeft()), first);
            EXPECT_EQ(image.pixelColor(ring.topRight()), first);
            EXPECT_EQ(image.pixelColor(ring.bottomLeft()), second);
            EXPECT_EQ(image.pixelColor(ring.bottomRight()), second);
        }
        // One pixel further out the ground must show again, which proves that the frame is no
        // wider than two rings.
        const QRect outside = c.outer.adjusted(-1, -1, 1, 1);
        EXPECT_EQ(image.pixelColor(outside.center().x(), outside.top()), background);
        EXPECT_EQ(image.pixelColor(outside.left(), outside.center().y()), background);
        EXPECT_EQ(image.pixelColor(outside.center().x(), outside.bottom()), background);
        EXPECT_EQ(image.pixelColor(outside.right(), outside.center().y()), background);
    }
    // The board's own edge is its grid, not the frame.
    EXPECT_EQ(image.pixelColor(33, 81), QColor(Qt::white));
}

// Row numbers end 10 pixels left of the board, column numbers 15 pixels left of the
// grid line that closes their column; only the current size's numbers are drawn.
TEST_F(WindowTest, ChoosingASmallerSizeRepaintsTheWholeWindow)
{
    // Counts exact black only; the blended edges of the digits do not add to it.
    const auto inkIn = [](const QImage& image, const QRect& rect) {
        return countColour(image, rect, qt(colors::black));
    };
    // The board starts at x = 32 and a cell takes 40 pixels. For column 1 the closing grid line is
    // at 72, and its number is looked for from x = 37 to 56.
    const auto columnNumber = [](int n) { return QRect(QPoint(32 + 40 * n - 35, 60), QPoint(32 + 40 * n - 16, 73)); };
    const auto rowNumber = [](int n) { return QRect(QPoint(0, 55 + 40 * n), QPoint(22, 55 + 40 * n + 13)); };

    clickSizeEntry(5);
    QImage image = windowImage();
    for (int n = 1; n <= 14; ++n) {
        SCOPED_TRACE(n);
        EXPECT_GT(inkIn(image, columnNumber(n)), 0);
        EXPECT_GT(inkIn(image, rowNumber(n)), 0);
        // The gap after each number must hold no ink: x 57 to 62 for column 1, and x 22 to 29 for
        // the rows. Together with the checks above this pins the right alignment for one and two
        // digits alike.
        EXPECT_EQ(inkIn(image, QRect(QPoint(17 + 40 * n, 60), QPoint(22 + 40 * n, 73))), 0);
        EXPECT_EQ(inkIn(image, QRect(QPoint(22, 55 + 40 * n), QPoint(29, 68 + 40 * n))), 0);
    }
    // The board of size 14 is 561 pixels wide and ends at x = 592, so its frame's outer ring is at
    // 594; downwards it ends at 640, with the ring at 642.
    EXPECT_EQ(image.pixelColor(594, 300), qt(colors::darkGrey));
    EXPECT_EQ(image.pixelColor(300, 642), qt(colors::darkGrey));

    clickSizeEntry(0);
    image = windowImage();
    for (int n = 1; n <= 14; ++n) {
        SCOPED_TRACE(n);
        // The same fourteen places are searched again, so numbers 5 to 14 left over from the
        // larger board would be found.
        EXPECT_EQ(inkIn(image, columnNumber(n)) > 0, n <= 4);
        EXPECT_EQ(inkIn(image, rowNumber(n)) > 0, n <= 4);
    }
    EXPECT_EQ(image.pixelColor(194, 160), qt(colors::darkGrey));
    const QColor background = QApplication::palette().color(QPalette::Button);
    // The small frame ends at x = 194. The strip from there to the old frame's right edge, over
    // the old board's full height, must be plain ground, with no remains of the larger board.
    EXPECT_EQ(countPixels(image, QRect(QPoint(196, 78), QPoint(594, 642)), [&](QColor c) { return c != background; }),
              0);
}

TEST_F(WindowTest, ASizeChoiceClearsTheBoardOfTheNewSizeAndTouchesNothingElse)
{
    struct Case {
        int entry;
        int size;
        int pixels;
        std::uint16_t fullmask;
        std::uint16_t validcount;
    };
    const Case cases[] = {
        {0, 4, 161, 15, 6},        {1, 6, 241, 63, 14},        {2, 8, 321, 255, 34},
        {3, 10, 401, 1023, 84},    {4, 12, 481, 4095, 208},    {5, 14, 561, 16383, 518},
        {5, 14, 561, 16383, 518},  // the entry already selected clears the board all the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        form().game.board[1][1] = {binp_unit::ckGiven, 1};
        binp_unit::updateLineMasks(form().game, 1, 1);
        form().setCaption("Tavrel: kept");
        form().msglabel->setCaption("kept");
        form().game.mode = game::mdPlay;
        form().game.lastmove = 0x11;

        clickSizeEntry(c.entry);

        EXPECT_EQ(form().game.gamesize, c.size);
        EXPECT_EQ(form().sizebox->itemIndex(), c.entry);
        EXPECT_EQ(form().gamebox->size(), QSize(c.pixels, c.pixels));
        EXPECT_EQ(form().game.fullmask, c.fullmask);
        EXPECT_EQ(form().game.validlines.size(), c.validcount);
        EXPECT_EQ(form().game.board[1][1], binp_unit::TCell{});
        EXPECT_EQ(form().game.rows[1], binp_unit::TLine{});
        EXPECT_EQ(caption(), "Tavrel: kept");
        EXPECT_EQ(message(), "kept");
        EXPECT_EQ(form().game.mode, game::mdPlay);
        EXPECT_EQ(form().game.lastmove, 0x11);
        EXPECT_EQ(QApplication::focusWidget(), nullptr);
    }
}

TEST_F(WindowTest, ASelectionFromTheProgramRunsNoSizeChoice)
{
    form().view.shownsize = form().game.gamesize = 6;
    form().game.board[2][2] = {binp_unit::ckGiven, 0};
    form().view.showSize();
    processEvents();
    EXPECT_EQ(form().sizebox->itemIndex(), 1);
    EXPECT_EQ(form().game.board[2][2].kind, binp_unit::ckGiven);
    EXPECT_EQ(form().game.gamesize, 6);
}

TEST_F(WindowTest, NewAndPlayAreOneGroupThatAllowsBothUp)
{
    click(form().playBtn);
    EXPECT_TRUE(form().playBtn->isDown());
    EXPECT_FALSE(form().newBtn->isDown());
    // Setting one button down from the program releases the other, just as a click does.
    form().newBtn->setDown(true);
    EXPECT_FALSE(form().playBtn->isDown());
    // A click on the button that is already down raises it, which leaves the group with none down.
    click(form().newBtn);
    EXPECT_FALSE(form().newBtn->isDown());
    EXPECT_FALSE(form().playBtn->isDown());
}

TEST_F(WindowTest, HelpAndLogoOpenTheirPagesOnTheWebHost)
{
    // The host is fixed when the program is built, and without one there are no web addresses to
    // compare.
    if (std::string_view(TAVREL_WEB_HOST).empty()) {
        GTEST_SKIP() << "a build without a web host opens the manual (HelpPages)";
    }
    const std::string host = std::string("https://") + TAVREL_WEB_HOST;
    click(form().helpBtn);
    click(logoPicture(form()));
    // The addresses are recorded in the order of the clicks, help first and the logo second.
    const std::vector<std::string> expected{host + "/math/tavrel.html", host + "/math/index.html"};
    EXPECT_EQ(desktop.openedUrls, expected);
    EXPECT_EQ(message(), "");
}

// A size beyond the board's arrays makes the board's paint fail on a range check;
// the error box shows it, and the window paints again once the size is sound.
TEST_F(WindowTest, AnErrorInAHandlerIsShownInAnErrorBoxAndTheProgramGoesOn)
{
    form().view.shownsize = 15;
    form().invalidate();
    processEvents();
    ASSERT_EQ(desktop.errors.size(), 1u);
    EXPECT_NE(desktop.errors.front().find("15"), std::string::npos);

    form().view.shownsize = 10;
    form().invalidate();
    processEvents();
    EXPECT_EQ(desktop.errors.size(), 1u);
    EXPECT_EQ(boardPixel(20, 20), QColor(Qt::white));
    mouseUp(form().openBtn, Qt::LeftButton);
    EXPECT_EQ(desktop.dialogsShown.size(), 1u);
    EXPECT_EQ(message(), "Load cancelled");
}

// The window runs every operation on a copy of its game: one that throws after it
// changed cells, the chain and the mode leaves the game and the screen as they were.
TEST_F(WindowTest, AnOperationThatThrowsPartWayLeavesTheGameAsItWasBefore)
{
    pressBoard(60, 20);
    const game::Game before = form().game;
    const QColor shown = boardPixel(60, 20);
    const auto failing = [](game::Game& g) -> game::TChanges {
        g.board[1][1] = {binp_unit::ckUser, 1, 0, 0};
        binp_unit::updateLineMasks(g, 1, 1);
        g.lastmove = binp_unit::packPosition(1, 1);
        g.mode = game::mdPlay;
        throw RangeError("part-way");
    };
    EXPECT_THROW(form().runOperation(failing), RangeError);
    EXPECT_EQ(form().game, before);
    processEvents();
    EXPECT_EQ(boardPixel(60, 20), shown);
    EXPECT_EQ(message(), "");
    pressBoard(60, 20);
    EXPECT_EQ(form().game.board[2][1].digit, 1);
}
