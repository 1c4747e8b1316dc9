// Text set glyph by glyph from a face's whole pixels shows what the face itself draws
// for the whole text, smoothed or not, for characters in and beyond the printable
// ASCII range.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "platform/bitmap_face.h"
#include "platform/font.h"

namespace {

using platform::Face;
using platform::FontHeight;
using platform::FontStyle;
using platform::Smoothing;

QImage blank()
{
    QImage image(360, 48, QImage::Format_RGB32);
    image.fill(QColor(236, 236, 236));
    return image;
}

// The largest difference of any channel of any pixel.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

}  // namespace

TEST(BitmapFace, SetsTextInThePixelsTheFaceDrawsForIt)
{
    const Face faces[] = {
        {"Arial", 16, FontStyle::bold, FontHeight::character, Smoothing::antialiased},
        {"Arial", 13, FontStyle::regular, FontHeight::character, Smoothing::antialiased},
        {"Courier New", 13, FontStyle::regular, FontHeight::character, Smoothing::antialiased},
        {"Arial", 14, FontStyle::regular, FontHeight::cell, Smoothing::none},
        {"Courier New", 24, FontStyle::bold, FontHeight::character, Smoothing::none},
    };
    const QColor color(128, 0, 0);
    for (const Face& face : faces) {
        const QFont live = [&] {
            QFont font = platform::toQFont(platform::fontOf(face, platform::Color::windowText()));
            font.setStyleStrategy(face.smoothing == Smoothing::none ? QFont::NoAntialias : QFont::PreferAntialias);
            return font;
        }();
        const platform::BitmapFace& shown = platform::BitmapFace::of(face);
        EXPECT_EQ(shown.ascent(), QFontMetrics(live).ascent());
        EXPECT_EQ(shown.height(), QFontMetrics(live).height());
        for (const char* text : {"use <BACK> button.", "Tavrel: Ta AV To", "14 x 14", "caf\xC3\xA9 \xE2\x86\x92"}) {
            const QString characters = QString::fromUtf8(text);
            SCOPED_TRACE(testing::Message() << face.name << " " << face.height << " " << text);
            EXPECT_EQ(shown.width(characters), QFontMetrics(live).horizontalAdvance(characters));

            QImage drawn = blank();
            {
                QPainter painter(&drawn);
                platform::drawText(painter, {5, 6}, shown, characters, color);
            }
            QImage expected = blank();
            {
                QPainter painter(&expected);
                painter.setFont(live);
                painter.setPen(color);
                painter.drawText(QPoint(5, 6 + QFontMetrics(live).ascent()), characters);
            }
            if (face.smoothing == Smoothing::none) {
                EXPECT_EQ(drawn, expected);
            } else {
                // Smoothed pixels are blended twice over, glyph into text and text onto
                // the background, so a channel may round one step away.
                EXPECT_LE(largestDifference(drawn, expected), 1);
            }
        }
    }
}
