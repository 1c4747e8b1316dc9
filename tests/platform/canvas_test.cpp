// The canvas's pixel rules, drawn into an image.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include "platform/canvas.h"
#include "platform/font.h"

namespace {

// Draws with a canvas into a small white image and reads the pixels back. Surface holds the image
// and a canvas aimed at it, and the line, rectangle and ellipse tests count or probe the pixels
// that are no longer white. The text test swaps in a larger yellow image, while the colour and
// font tests check conversions to Qt's types without drawing.
constexpr platform::Color black = platform::Color::bgr(0x000000);

// The image is declared before the canvas, so it is built first and destroyed last, and the
// pointer given to setDevice stays good while the canvas lives.
struct Surface {
    QImage image{20, 20, QImage::Format_RGB32};
    platform::Canvas canvas;

    Surface()
    {
        image.fill(Qt::white);
        canvas.setDevice(&image);
        canvas.pen = {black, 1};
    }

    // Anything but pure white is ink, a faint smoothed edge included. Keep x and y inside the
    // image: outside it pixelColor gives an invalid colour, which would count as ink.
    bool ink(int x, int y) const { return image.pixelColor(x, y) != QColor(Qt::white); }

    int inkCount() const
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += ink(x, y) ? 1 : 0;
            }
        }
        return count;
    }
};

}  // namespace

TEST(Canvas, ALineCoversItsStartPixelAndLeavesOutItsEndPixel)
{
    struct Case {
        QPoint from;
        QPoint to;
        int pixels;
    };
    // From (2,5) to (9,5) the columns 2 to 8 are inked, 7 pixels; leftwards it is 9 down to 3,
    // again 7.
    const Case cases[] = {
        {{2, 5}, {9, 5}, 7},  // rightwards
        {{9, 5}, {2, 5}, 7},  // leftwards
        {{5, 2}, {5, 9}, 7},  // downwards
        {{5, 9}, {5, 2}, 7},  // upwards
        {{2, 2}, {8, 8}, 6},  // diagonal
        {{4, 4}, {5, 4}, 1},  // one pixel long
        {{4, 4}, {4, 4}, 0},  // no length
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x() << "," << c.from.y() << " to " << c.to.x() << "," << c.to.y());
        Surface surface;
        surface.canvas.moveTo(c.from.x(), c.from.y());
        surface.canvas.lineTo(c.to.x(), c.to.y());
        EXPECT_EQ(surface.inkCount(), c.pixels);
        EXPECT_FALSE(surface.ink(c.to.x(), c.to.y()));
        // A line of no length starts on its end pixel, which must stay blank.
        if (c.pixels > 0) {
            EXPECT_TRUE(surface.ink(c.from.x(), c.from.y()));
        }
    }
}

TEST(Canvas, LinesFollowOnFromThePenPosition)
{
    Surface surface;
    surface.canvas.moveTo(2, 2);
    surface.canvas.lineTo(6, 2);
    surface.canvas.lineTo(6, 6);
    EXPECT_TRUE(surface.ink(6, 2));  // the second line's start
    EXPECT_FALSE(surface.ink(6, 6));
    // The first line inks columns 2 to 5 and the second rows 2 to 5, so 4 + 4 = 8, with the corner
    // (6,2) drawn by the second alone.
    EXPECT_EQ(surface.inkCount(), 8);
}

TEST(Canvas, AFilledRectangleLeavesOutItsRightAndBottomEdges)
{
    Surface surface;
    surface.canvas.brush = {black, platform::BrushStyle::solid};
    // The numbers are left, top, right and bottom: columns 2 to 5 and rows 3 to 4.
    surface.canvas.fillRect({2, 3, 6, 5});
    EXPECT_EQ(surface.inkCount(), 4 * 2);
    EXPECT_TRUE(surface.ink(2, 3));
    EXPECT_TRUE(surface.ink(5, 4));
    EXPECT_FALSE(surface.ink(6, 4));
    EXPECT_FALSE(surface.ink(5, 5));

    surface.canvas.fillRect({8, 8, 8, 12});  // no width
    surface.canvas.fillRect({8, 8, 4, 12});  // right before left
    EXPECT_EQ(surface.inkCount(), 4 * 2);
}

TEST(Canvas, AnEllipseStaysInsideItsRectanglePenIncluded)
{
    for (const int width : {1, 2, 3}) {
        SCOPED_TRACE(width);
        Surface surface;
        surface.canvas.pen = {black, width};
        surface.canvas.brush.style = platform::BrushStyle::hollow;
        surface.canvas.ellipse({3, 3, 17, 17});
        int outside = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const bool inBox = x >= 3 && x < 17 && y >= 3 && y < 17;
                outside += (!inBox && surface.ink(x, y)) ? 1 : 0;
            }
        }
        EXPECT_EQ(outside, 0);
        // The box covers rows 3 to 16, whose middle lies between 9 and 10, so either row may hold
        // the leftmost point.
        EXPECT_TRUE(surface.ink(3, 10) || surface.ink(3, 9));
        EXPECT_FALSE(surface.ink(10, 10));  // hollow
    }
}

TEST(Canvas, TextHasNoBackgroundBoxAndStartsAtItsTopLeftCorner)
{
    Surface surface;
    surface.image = QImage(60, 40, QImage::Format_RGB32);
    surface.image.fill(Qt::yellow);
    // The assignment replaced the pixels and size behind the same address, so the canvas is given
    // the image again before it draws.
    surface.canvas.setDevice(&surface.image);
    surface.canvas.font = {"Courier New", 24, platform::FontStyle::bold, platform::Color::bgr(0x000080)};
    surface.canvas.textOut(10, 5, "0");
    int ink = 0;
    int other = 0;
    for (int y = 0; y < surface.image.height(); ++y) {
        for (int x = 0; x < surface.image.width(); ++x) {
            const QColor c = surface.image.pixelColor(x, y);
            if (c == QColor(128, 0, 0)) {
                ++ink;
                EXPECT_GE(x, 10);
                EXPECT_GE(y, 5);
            } else if (c != QColor(Qt::yellow)) {
                ++other;
            }
        }
    }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(other, 0);  // no antialiasing, no box
    EXPECT_GT(surface.canvas.textWidth("10"), surface.canvas.textWidth("1"));
}

TEST(Canvas, ColoursAreReadAsBlueGreenRed)
{
    // The lowest byte is red: FF gives 255, 80 gives green 128 and 00 gives blue 0.
    EXPECT_EQ(platform::Color::bgr(0x0080FF).toQColor(), QColor(255, 128, 0));
    EXPECT_EQ(platform::Color::bgr(0x00E0FF).toQColor(), QColor(255, 224, 0));
    EXPECT_EQ(platform::Color::bgr(0x800000).toQColor(), QColor(0, 0, 128));
}

TEST(Font, HeightsArePixelsOfTheCharacterOrOfTheCell)
{
    const QFont character = platform::toQFont({"Arial", 16, platform::FontStyle::bold});
    EXPECT_EQ(character.pixelSize(), 16);
    EXPECT_TRUE(character.bold());

    const QFont cell = platform::toQFont({"Arial", 14, platform::FontStyle::regular, platform::Color::windowText(),
                                          platform::FontHeight::cell});
    const QFontMetrics metrics(cell);
    EXPECT_LT(cell.pixelSize(), 14);
    // The em size is a whole number of pixels, so the cell can miss 14 by a rounding step.
    EXPECT_NEAR(metrics.ascent() + metrics.descent(), 14, 1);
}
