// The pictures as the window receives them: loaded from the resources that
// tavrel_pictures links in, with the sizes the layout leaves for them and the
// bottom-left key colours that decide what shows through.
#include "assets/picture_paths.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QSize>

namespace {

QImage loadRgb(const char* path)
{
    return QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_RGB32);
}

QRgb bottomLeft(const QImage& image)
{
    return image.pixel(0, image.height() - 1);
}

QSet<QRgb> coloursOf(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

int pixelsOfColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

} // namespace

TEST(Pictures, EveryPictureLoadsFromTheResourcesAtItsSize)
{
    struct Case {
        const char* path;
        QSize size;
    };
    for (const Case& c : {Case{pictures::hintPicturePath, {80, 41}}, Case{pictures::logoPicturePath, {79, 19}},
                          Case{pictures::windowIconPath, {133, 136}}}) {
        SCOPED_TRACE(c.path);
        const QImage image(QString::fromLatin1(c.path));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), c.size);
    }
}

// The key colour is dropped when the picture is shown; anywhere else it would punch
// a hole into the hint picture.
TEST(Pictures, HintPictureHasItsKeyColourInTheBottomLeftPixelOnly)
{
    const QImage hint = loadRgb(pictures::hintPicturePath);
    ASSERT_FALSE(hint.isNull());
    EXPECT_EQ(bottomLeft(hint), qRgb(193, 193, 220));
    EXPECT_EQ(pixelsOfColour(hint, qRgb(193, 193, 220)), 1);
}

TEST(Pictures, LogoStandsOnANearWhiteGroundThatIsItsKeyColour)
{
    const QImage logo = loadRgb(pictures::logoPicturePath);
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(bottomLeft(logo), qRgb(253, 253, 253));
    EXPECT_GT(coloursOf(logo).size(), 1) << "the logo shows no lettering";
}

TEST(Pictures, WindowIconUsesAtMostSixteenColours)
{
    const QImage icon = loadRgb(pictures::windowIconPath);
    ASSERT_FALSE(icon.isNull());
    const auto colours = coloursOf(icon);
    EXPECT_LE(colours.size(), 16);
    EXPECT_TRUE(colours.contains(qRgb(0, 0, 0)));
    EXPECT_TRUE(colours.contains(qRgb(255, 255, 255)));
}
