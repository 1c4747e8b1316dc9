// The canvas's text: the pixels of its face without antialiasing, where the text's
// top-left corner is put, and the colour of the moment even where the same text was
// drawn before in another.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "platform/canvas.h"
#include "platform/font.h"

namespace {

// Compares what the canvas's textOut draws with pixels known by other means. One test draws the
// same text with a plain QPainter and wants two identical images; the other draws one text twice
// through one canvas, in two colours, and sorts the pixels by colour and side. The images start
// from the same white 80 by 40 canvas size, so a difference can come only from the text.
QImage blank()
{
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

}  // namespace

TEST(CanvasText, ShowsThePixelsOfItsFaceWithoutAntialiasing)
{
    const platform::Font faces[] = {
        {"Arial", 14, platform::FontStyle::regular, platform::Color::bgr(0x000000), platform::FontHeight::cell},
        {"Courier New", 24, platform::FontStyle::bold, platform::Color::bgr(0x000080)},
        {"Arial", 13, platform::FontStyle::bold, platform::Color::bgr(0xA0A0A0)},
    };
    for (const platform::Font& face : faces) {
        for (const char* text : {"0", "1", "10", "14"}) {
            SCOPED_TRACE(testing::Message() << face.name << " " << face.height << " " << text);
            QImage drawn = blank();
            platform::Canvas canvas;
            canvas.setDevice(&drawn);
            canvas.font = face;
            canvas.textOut(7, 3, text);

            QImage expected = blank();
            QFont plain = platform::toQFont(face);
            plain.setStyleStrategy(QFont::NoAntialias);
            {
                // The inner scope ends this painter before the images are compared.
                QPainter painter(&expected);
                painter.setFont(plain);
                painter.setPen(face.color.toQColor());
                // QPainter takes the baseline where textOut takes the top-left corner, so the
                // ascent is added: with an ascent of 12 the baseline would be at 3 + 12 = 15.
                painter.drawText(QPoint(7, 3 + QFontMetrics(plain).ascent()), QString::fromLatin1(text));
            }
            EXPECT_EQ(drawn, expected);
        }
    }
}

TEST(CanvasText, DrawsATextDrawnBeforeInTheColourOfTheMoment)
{
    QImage image = blank();
    platform::Canvas canvas;
    canvas.setDevice(&image);
    canvas.font = {"Courier New", 24, platform::FontStyle::bold, platform::Color::bgr(0x000080)};
    canvas.textOut(2, 2, "1");
    // Face, size and text stay the same, so a drawing kept from the first call would show up here
    // in the old colour.
    canvas.font.color = platform::Color::bgr(0x000000);
    canvas.textOut(40, 2, "1");
    int maroonLeft = 0;
    int blackRight = 0;
    int other = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Maroon from column 40 on, or black before it, falls through to other and fails the
            // test.
            if (c == QColor(128, 0, 0) && x < 40) {
                ++maroonLeft;
            } else if (c == QColor(Qt::black) && x >= 40) {
                ++blackRight;
            } else if (c != QColor(Qt::white)) {
                ++other;
            }
        }
    }
    EXPECT_GT(maroonLeft, 0);
    EXPECT_EQ(blackRight, maroonLeft);
    EXPECT_EQ(other, 0);
}
