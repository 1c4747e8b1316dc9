// The title printed above the board comes from the caption: its puzzle name when it
// has one, the program's name alone when it has none; the print's file name is the
// title made one word.
#include <gtest/gtest.h>

#include "game/print_texts.h"

// The whole caption was once the title, and "Tavrel: tonight.pdf" the file offered.
TEST(PrintTitle, IsThePuzzlesNameOrTheProgramsNameAlone)
{
    EXPECT_EQ(game::printTitle("Tavrel: tonight"), "tonight");
    EXPECT_EQ(game::printTitle("Tavrel: my game"), "my game");
    EXPECT_EQ(game::printTitle("Tavrel: "), "Tavrel");
}

TEST(PrintDocumentName, HasNoColonSpaceOrSlash)
{
    EXPECT_EQ(game::printDocumentName("tonight"), "tonight");
    EXPECT_EQ(game::printDocumentName("Tavrel"), "Tavrel");
    EXPECT_EQ(game::printDocumentName("my game: week 2"), "my_game__week_2");
}

TEST(PrintFailedText, SaysWhyThePrintFailed)
{
    EXPECT_EQ(game::printFailedText("'/tmp/x/board.pdf': No space left on device"),
              "the board cannot be printed: '/tmp/x/board.pdf': No space left on device");
}
