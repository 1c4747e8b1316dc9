// The window under a scale factor the user asked for, on a screen of 192 dots per inch:
// the factor is the user's 2 alone, not doubled by the screen's density, and every
// pixel of the board becomes a square of 2 x 2 screen pixels of its one colour, the
// digits' edges as sharp as at 1.
#include <QImage>
#include <QPoint>

#include "window_fixture.h"

TEST_F(WindowTest, AScaleFactorOfTwoShowsEveryBoardPixelAsATwoByTwoSquareOfItsColour)
{
    ASSERT_EQ(form().devicePixelRatioF(), 2.0);
    pressBoard(60, 20);
    pressBoard(100, 60);
    pressBoard(100, 60);

    const QImage drawn = form().gamebox->image();
    const QImage shown = form().gamebox->grab().toImage();
    ASSERT_EQ(shown.size(), 2 * drawn.size());
    int mismatches = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                mismatches += shown.pixel(2 * x + corner.x(), 2 * y + corner.y()) != pixel ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}
