// The window's faces as the build baked them are the faces as the fonts here draw
// them: the same metrics, and for every baked character the same advance, place and
// coverage.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "platform/bitmap_face.h"
#include "window/baked_faces.h"
#include "window/window_faces.h"

// Compares the tables made by the build with the same faces rendered afresh by
// BitmapFace::rendered(). Each face of the window is looked up by all five of its properties, then
// its metrics and its characters are compared in turn. A font that draws differently on the
// machine running the test fails it just as an outdated table does.
TEST(BakedFaces, HoldEveryFaceOfTheWindowAsItsFontDrawsIt)
{
    const std::span<const platform::BakedFace> baked = Unit1::bakedFaces();
    ASSERT_EQ(baked.size(), Unit1::faces::all.size());
    for (const platform::Face& face : Unit1::faces::all) {
        SCOPED_TRACE(testing::Message() << face.name << " " << face.height);
        const auto table = std::find_if(baked.begin(), baked.end(), [&](const platform::BakedFace& each) {
            return each.name == face.name && each.height == face.height && each.style == face.style &&
                   each.measure == face.measure && each.smoothing == face.smoothing;
        });
        ASSERT_NE(table, baked.end());
        EXPECT_EQ(table->first, U' ');
        // Counted from the blank, code 32, the last of 95 characters is 32 + 94 = 126, the tilde.
        EXPECT_EQ(table->glyphCount, 95);

        const platform::BitmapFace live = platform::BitmapFace::rendered(face);
        EXPECT_EQ(table->ascent, live.ascent());
        EXPECT_EQ(table->descent, live.descent());
        for (int index = 0; index < table->glyphCount; ++index) {
            const char32_t code = table->first + static_cast<char32_t>(index);
            SCOPED_TRACE(testing::Message() << "character " << static_cast<int>(code));
            const platform::BakedGlyph& stored = table->glyphs[index];
            const platform::BitmapFace::Glyph& drawn = live.glyph(code);
            ASSERT_EQ(stored.advance, drawn.advance);
            ASSERT_EQ(stored.left, drawn.left);
            ASSERT_EQ(stored.top, drawn.top);
            ASSERT_EQ(stored.width, drawn.width);
            ASSERT_EQ(stored.height, drawn.height);
            // The glyph stores an offset into the face's coverage array, one byte for each pixel.
            // Width and height are asserted before, since the length compared comes from the
            // stored glyph and must fit the drawn one.
            const std::uint8_t* coverage = table->coverage + stored.coverage;
            ASSERT_TRUE(std::equal(coverage, coverage + stored.width * stored.height, drawn.coverage));
        }
    }
}
