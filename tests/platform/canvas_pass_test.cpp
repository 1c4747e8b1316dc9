// A paint pass draws through one painter: the pixels must be those that every
// operation drawing with a painter of its own gives, whatever the one before set.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include "platform/canvas.h"
#include "platform/font.h"

namespace {

// An antialiased ellipse first, so that a hint it left on the shared painter would
// show in the line, the fill and the text after it.
void drawScene(platform::Canvas& canvas)
{
    canvas.pen = {platform::Color::bgr(0x0000FF), 3};
    canvas.brush = {platform::Color::bgr(0x00FFFF), platform::BrushStyle::solid};
    canvas.ellipse({2, 2, 30, 30});
    canvas.pen = {platform::Color::bgr(0x000000), 1};
    canvas.moveTo(0, 35);
    canvas.lineTo(39, 20);
    canvas.brush = {platform::Color::bgr(0x808080), platform::BrushStyle::hollow};
    canvas.fillRect({5, 36, 20, 39});
    canvas.font = {"Courier New", 13, platform::FontStyle::bold, platform::Color::bgr(0x000080)};
    canvas.textOut(20, 2, "10");
    canvas.brush = {platform::Color::bgr(0xFFFFFF), platform::BrushStyle::hollow};
    canvas.ellipse({20, 20, 38, 38});
}

QImage drawn(bool inOnePass)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    platform::Canvas canvas;
    canvas.setDevice(&image);
    if (inOnePass) {
        const platform::Canvas::Pass pass(canvas);
        drawScene(canvas);
    } else {
        drawScene(canvas);
    }
    return image;
}

}  // namespace

TEST(CanvasPass, DrawsTheSamePixelsAsAPainterPerOperation)
{
    EXPECT_EQ(drawn(true), drawn(false));
}

// The proportion of a cell height to its em size is measured once per face; it must
// give the em size that measuring the face at the large size itself gives.
TEST(Font, ACellHeightGivesTheEmSizeOfAFreshMeasurement)
{
    constexpr int probePixels = 1000;
    for (const char* name : {"Arial", "Courier New"}) {
        for (const platform::FontStyle style : {platform::FontStyle::regular, platform::FontStyle::bold}) {
            QFont fresh(QString::fromLatin1(name));
            fresh.setBold(style == platform::FontStyle::bold);
            fresh.setPixelSize(probePixels);
            const QFontMetricsF metrics(fresh);
            for (int height = 6; height <= 60; ++height) {
                SCOPED_TRACE(testing::Message() << name << " " << static_cast<int>(style) << " cell " << height);
                const platform::Font cell{name, height, style, platform::Color::windowText(),
                                          platform::FontHeight::cell};
                EXPECT_EQ(platform::toQFont(cell).pixelSize(),
                          qRound(height * probePixels / (metrics.ascent() + metrics.descent())));
            }
        }
    }
}
