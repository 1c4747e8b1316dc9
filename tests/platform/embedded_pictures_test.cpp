// The pictures the window shows come from the table decoded at build time: each must
// be, pixel for pixel, what its PNG in the resources decodes to.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "assets/picture_paths.h"

TEST(EmbeddedPictures, EachShowsThePixelsItsPngDecodesTo)
{
    for (const char* path : {pictures::hintPicturePath, pictures::logoPicturePath, pictures::windowIconPath}) {
        SCOPED_TRACE(path);
        const QImage decoded = QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(pictures::loadPicture(path), decoded);
    }
}

TEST(EmbeddedPictures, APathOfNoPictureGivesANullImage)
{
    EXPECT_TRUE(pictures::loadPicture(":/pictures/none.png").isNull());
}
