// "random" on the real window: a new puzzle of the chosen level as givens in entry
// mode, exactly as if pressed in; nothing in play mode; never the same puzzle twice in
// a row; and a level the size cannot have is said in the panel alone.
#include <cstdint>
#include <string>

#include "board_play.h"
#include "game/game.h"
#include "puzzle/generator.h"
#include "puzzle/level.h"
#include "puzzle/puzzle_text.h"
#include "puzzle/solver.h"

namespace {

using binp_unit::Level;

class RandomCommand : public BoardTest {
protected:
    void chooseLevel(Level level) { clickListEntry(*form().levelbox, static_cast<int>(level)); }

    // Fills the message line and changes nothing else: the clipboard is empty.
    void pasteNothing() { pressKey(Qt::Key_V, Qt::ControlModifier); }

    std::string givensText() const { return binp_unit::puzzleText(binp_unit::givensOfBoard(form().game)); }
};

}  // namespace

TEST_F(RandomCommand, PutsAUniquePuzzleOfTheChosenLevelOnTheBoardAsGivens)
{
    struct Case {
        int size;
        Level level;
    };
    const Case cases[] = {
        {4, Level::easy}, {6, Level::medium}, {10, Level::medium}, {14, Level::hard}, {14, Level::extreme},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " " + std::string(binp_unit::levelName(c.level)));
        chooseSize(c.size);
        chooseLevel(c.level);
        pasteNothing();
        form().setCaption("Tavrel: before");
        click(form().randomBtn);
        const binp_unit::Grid givens = binp_unit::givensOfBoard(form().game);
        EXPECT_EQ(binp_unit::filledCellsOfBoard(form().game), givens);  // givens alone
        const binp_unit::SolutionCount count = binp_unit::countSolutions(givens, 2);
        EXPECT_EQ(count.count, 1u);
        EXPECT_EQ(binp_unit::puzzleLevel(givens, count.solution), c.level);
        EXPECT_EQ(form().game.gamesize, c.size);
        EXPECT_EQ(form().checklabel->caption(), "1 solution");
        EXPECT_EQ(form().levellabel->caption(), binp_unit::levelName(c.level));
        EXPECT_EQ(form().game.lastmove, 0);
        EXPECT_EQ(message(), "");
        EXPECT_EQ(caption(), "Tavrel: ");
        EXPECT_EQ(form().game.mode, game::mdEntry);
        // The line words follow the new givens: "play" accepts them.
        click(form().playBtn);
        EXPECT_EQ(form().game.mode, game::mdPlay);
        click(form().newBtn);
    }
}

TEST_F(RandomCommand, NeverShowsTheSamePuzzleTwiceInARow)
{
    chooseSize(4);
    chooseLevel(Level::easy);
    click(form().randomBtn);
    for (int press = 0; press < 20; ++press) {
        SCOPED_TRACE(press);
        const std::string before = givensText();
        click(form().randomBtn);
        EXPECT_NE(givensText(), before);
    }
}

TEST_F(RandomCommand, DoesNothingInPlayMode)
{
    const Picture givens = {"1_____", "______", "__0___", "______", "______", "______"};
    enterGivens(givens);
    click(form().playBtn);
    pressCell(2, 2);
    const std::string panel = form().checklabel->caption();
    click(form().randomBtn);
    EXPECT_EQ(boardPicture(form().game), picture({"1_____", "_o____", "__0___", "______", "______", "______"}));
    EXPECT_EQ(form().game.lastmove, at(2, 2));
    EXPECT_EQ(form().checklabel->caption(), panel);
    EXPECT_EQ(form().game.mode, game::mdPlay);
}

TEST_F(RandomCommand, ALevelTheSizeCannotHaveIsSaidInThePanelAndChangesNothing)
{
    ASSERT_FALSE(binp_unit::levelExistsAtSize(4, Level::extreme));
    const Picture givens = {"1___", "____", "__0_", "____"};
    enterGivens(givens);
    pasteNothing();
    form().setCaption("Tavrel: kept");
    chooseLevel(Level::extreme);
    click(form().randomBtn);
    EXPECT_EQ(boardPicture(form().game), picture(givens));
    EXPECT_EQ(form().checklabel->caption(), "no extreme");
    EXPECT_EQ(form().levellabel->caption(), "at 4 x 4");
    EXPECT_EQ(message(), "clipboard holds no puzzle");
    EXPECT_EQ(caption(), "Tavrel: kept");
}
