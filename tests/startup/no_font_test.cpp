// The window shows every text of start-up and of a game from the faces baked into
// the program, so it loads no font: neither the font configuration, whose caches
// would be mapped into the process, nor a font file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/bitmap_face.h"
#include "window/form1.h"
#include "window_fixture.h"

namespace {

// The mapping of a font file or of the font configuration's caches.
std::string fontMapping()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        for (const char* sign : {"/fontconfig/", ".ttf", ".otf", ".ttc", ".pfb"}) {
            if (line.find(sign) != std::string::npos) {
                return line;
            }
        }
    }
    return {};
}

}  // namespace

TEST_F(WindowTest, ShowsAndPlaysWithoutLoadingAFont)
{
    windowImage();
    EXPECT_EQ(fontMapping(), "");

    // Every kind of text: messages, both digits on the board, the numbers of the
    // largest board, the list with an entry chosen and the focus on it, buttons down.
    click(form().saveBtn);
    chooseSize(14);
    pressBoard(20, 20);
    pressBoard(60, 20);
    pressBoard(60, 20);
    click(form().playBtn);
    click(form().hintBtn);
    pressBoard(100, 20);
    windowImage();
    EXPECT_EQ(fontMapping(), "");

    // The check sees a font once one is loaded: a character that no baked table holds.
    platform::BitmapFace::of(platform::faceOf(form().msglabel->font())).glyph(U'\u00e9');
    EXPECT_NE(fontMapping(), "");
}
