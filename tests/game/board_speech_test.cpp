// What a screen reader hears of the board: cells and lines as texts.
#include <string>

#include "game/board_speech.h"
#include "game_fixture.h"

namespace {

TEST(BoardSpeech, ACellIsNamedByItsRowItsColumnAndWhatItHolds)
{
    const struct {
        binp_unit::TCell cell;
        bool ringed;
        std::string speech;
    } cases[] = {
        {{binp_unit::ckGiven, 1, 0, 0}, false, "row 3, column 5, 1, given"},
        {{binp_unit::ckEmpty, 0, 0, 0}, false, "row 3, column 5, empty"},
        {{binp_unit::ckUser, 0, 0, 0}, false, "row 3, column 5, 0, yours"},
        {{binp_unit::ckHint, 1, 0, 1}, false, "row 3, column 5, 1, hint"},
        {{binp_unit::ckUser, 1, 0, 0}, true, "row 3, column 5, 1, yours, ringed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speech);
        EXPECT_EQ(game::cellSpeech(3, 5, c.cell, c.ringed), c.speech);
    }
}

TEST(BoardSpeech, ALineCountsItsDigitsInWordsOutOfTheHalf)
{
    EXPECT_EQ(game::lineSpeech(binp_unit::orRow, 3, 4, 2, 7), "row 3, four zeros, two ones of seven");
    EXPECT_EQ(game::lineSpeech(binp_unit::orColumn, 12, 0, 1, 2), "column 12, no zeros, one one of two");
    EXPECT_EQ(game::lineSpeech(binp_unit::orRow, 1, 1, 0, 5), "row 1, one zero, no ones of five");
}

// What the window shows names two keys in angle brackets, which a screen reader would
// read out as signs; everything else is heard as shown.
TEST(BoardSpeech, AShownTextIsHeardWithItsKeyNamesAsWords)
{
    const struct {
        std::string shown;
        std::string heard;
    } cases[] = {
        {"Hint found in row 3 <SPACE> for next hint, <ECS> to cancel hint",
         "Hint found in row 3 space for next hint, escape to cancel hint"},
        {"<SPACE><SPACE>", "spacespace"},
        {"error in row 1: 000 detected", "error in row 1: 000 detected"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(game::spokenText(c.shown), c.heard);
    }
}

TEST(BoardSpeech, CountWordsReachFourteenAndNoFurther)
{
    EXPECT_EQ(game::countWord(0), "no");
    EXPECT_EQ(game::countWord(14), "fourteen");
    EXPECT_THROW(game::countWord(15), RangeError);
    EXPECT_THROW(game::countWord(-1), RangeError);
}

// A board's cells read out: every kind of cell counts by its digit, and the head of
// the chain is ringed.
TEST_F(GameTest, TheBoardIsReadAsItStands)
{
    lay({"1o__", "_I__", "____", "____"}, true);
    run("press 3 1");
    EXPECT_EQ(game::lineSpeechAt(g.board, g.gamesize, binp_unit::orRow, 1), "row 1, two zeros, one one of two");
    EXPECT_EQ(game::lineSpeechAt(g.board, g.gamesize, binp_unit::orColumn, 2), "column 2, one zero, one one of two");
    EXPECT_EQ(game::cellSpeechAt(g.board, g.lastmove, 3, 1), "row 1, column 3, 0, yours, ringed");
    EXPECT_EQ(game::cellSpeechAt(g.board, g.lastmove, 2, 1), "row 1, column 2, 0, yours");
    EXPECT_EQ(game::cellSpeechAt(g.board, g.lastmove, 1, 2), "row 2, column 1, empty");
}

TEST_F(GameTest, AKeyOutsideTheBoardIsRefusedBeforeAnythingChanges)
{
    lay({"____", "____", "____", "____"}, false);
    // Cells count from 1, so column 5 is one past this 4 x 4 board and row 0 one short of it.
    EXPECT_THROW(game::cellKey(g, 5, 1, 0), RangeError);
    EXPECT_THROW(game::cellKey(g, 1, 0, std::nullopt), RangeError);
}

}  // namespace
