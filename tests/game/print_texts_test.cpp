// The title printed above the board comes from the caption: its puzzle name when it
// has one, the program's name alone when it has none.
#include <gtest/gtest.h>

#include "game/print_texts.h"

TEST(PrintTitle, IsTheCaptionWithItsNameOrTheProgramsNameAlone)
{
    EXPECT_EQ(game::printTitle("Tavrel: tonight"), "Tavrel: tonight");
    EXPECT_EQ(game::printTitle("Tavrel: "), "Tavrel");
}

TEST(PrintFailedText, SaysWhereThePrintFailed)
{
    EXPECT_EQ(game::printFailedText("/tmp/x/board.pdf"), "The board cannot be printed: /tmp/x/board.pdf");
}
