// The clipboard: the system's keeps a text whole, lines and UTF-8 included, and a
// stand-in takes its place until it is removed.
#include <gtest/gtest.h>

#include <string>

#include "platform/clipboard.h"

namespace {

class NoteClipboard final : public platform::Clipboard {
public:
    std::string note;
    std::string text() override { return note; }
    void setText(const std::string& text) override { note = text; }
};

}  // namespace

TEST(Clipboard, SystemClipboardGivesBackTheTextItWasGiven)
{
    const std::string text = "01..\n.10.\n# \xC3\xA9t\xC3\xA9\n";
    platform::clipboard().setText(text);
    EXPECT_EQ(platform::clipboard().text(), text);
}

TEST(Clipboard, StandInAnswersUntilTheSystemClipboardIsPutBack)
{
    platform::clipboard().setText("system");
    NoteClipboard standIn;
    platform::setClipboard(&standIn);
    platform::clipboard().setText("stand-in");
    EXPECT_EQ(standIn.note, "stand-in");
    platform::setClipboard(nullptr);
    EXPECT_EQ(platform::clipboard().text(), "system");
}
