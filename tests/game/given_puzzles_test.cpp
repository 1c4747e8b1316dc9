// Whole puzzles as givens without a window: a pasted text and "random", each in entry
// mode and in play mode, with what they leave on the board and report.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/check_panel.h"
#include "game/given_puzzles.h"
#include "game_fixture.h"
#include "puzzle/generator.h"
#include "puzzle/grid.h"
#include "puzzle/puzzle_text.h"
#include "puzzle/solver.h"

namespace {

using binp_unit::Level;
using game::TRandomOutcome;

// The seeds of a list, one per call, and how many were asked for.
struct SeedList {
    // Seeds are handed out from the front, and each test lists just as many as it expects to be
    // used.
    std::vector<std::uint64_t> seeds;
    std::size_t taken = 0;
    // at() throws once the list is used up, so a caller that asks for more seeds than expected
    // fails the test instead of running on.
    std::uint64_t operator()() { return seeds.at(taken++); }
};

// User and hint cells read as empty here, because just the givens are taken from the board.
std::string givensText(const game::Game& g)
{
    return binp_unit::puzzleText(binp_unit::givensOfBoard(g));
}

}  // namespace

// A paste in entry mode replaces size and givens together, even when the puzzle breaks a rule. A
// text that is no puzzle, or a paste in play mode, leaves the board as it was.
TEST_F(GameTest, APastedPuzzleBecomesTheGivensOfItsSizeInEntryModeAlone)
{
    // An empty message clears the message line, while nullopt leaves it as it is. In the table
    // texts a tab ends a cell, so three tabs make a row of four. A single line is read as a
    // square, so 49 cells count as 7 x 7 and are refused like the 7 x 7 table.
    const struct {
        const char* what;
        bool play;
        std::string text;
        Picture board;
        std::optional<std::string> message;
        bool givensChanged;
        std::optional<game::TCheckPanelText> panel;  // what the operation says in the check panel itself
    } cases[] = {
        {"a 6 x 6 puzzle", false, "01....\n......\n..1...\n......\n......\n.....0\n",
         {"01____", "______", "__1___", "______", "______", "_____0"}, "", true, std::nullopt},
        {"a web page's table", false, "0\t1\t\t\n\t\t\t\n\t\t0\t\n\t\t\t1\n", {"01__", "____", "__0_", "___1"}, "",
         true, std::nullopt},
        {"a broken one", false, "0001\n....\n....\n....\n", {"0001", "____", "____", "____"},
         "error in row 1: 000 detected", true, std::nullopt},
        {"no puzzle", false, "01\n10\n", {"1___", "____", "__0_", "____"}, "clipboard holds no puzzle", false,
         game::TCheckPanelText{"no puzzle", "2 x 2"}},
        {"a table of 7 x 7", false,
         "0\t\t\t\t\t\t1\n\t\t\t\t\t\t\n\t\t\t\t\t\t\n\t\t\t\t\t\t\n\t\t\t\t\t\t\n\t\t\t\t\t\t\n\t\t\t\t\t\t\n",
         {"1___", "____", "__0_", "____"}, "clipboard holds no puzzle", false, game::TCheckPanelText{"no puzzle", "7 x 7"}},
        {"one line of 49 cells", false, std::string(49, '.'), {"1___", "____", "__0_", "____"},
         "clipboard holds no puzzle", false, game::TCheckPanelText{"no puzzle", "7 x 7"}},
        {"nothing", false, " \r\n", {"1___", "____", "__0_", "____"}, "clipboard holds no puzzle", false,
         game::TCheckPanelText{"no puzzle", "empty"}},
        {"a letter", false, "01..\n..a.\n", {"1___", "____", "__0_", "____"}, "clipboard holds no puzzle", false,
         game::TCheckPanelText{"no puzzle", "'a'"}},
        {"a row of its own length", false, "0...\n....\n.....\n....\n", {"1___", "____", "__0_", "____"},
         "clipboard holds no puzzle", false, game::TCheckPanelText{"no puzzle", "row 3"}},
        {"in play", true, "01....\n......\n..1...\n......\n......\n.....0\n", {"1___", "____", "__0_", "____"},
         std::nullopt, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The board is laid anew for each case and differs from every pasted puzzle, so a refused
        // paste can be told from one that was entered.
        lay({"1___", "____", "__0_", "____"}, c.play);
        const game::TChanges changes = game::pasteGivens(g, c.text);
        EXPECT_EQ(boardPicture(g), picture(c.board));
        EXPECT_EQ(changes.message, c.message);
        EXPECT_EQ(changes.givensChanged, c.givensChanged);
        EXPECT_EQ(changes.checkPanel, c.panel);
        // The mode is the one lay set: a paste neither leaves play mode nor enters it.
        EXPECT_EQ(g.mode, c.play ? game::mdPlay : game::mdEntry);
    }
}

TEST_F(GameTest, TheBoardIsCopiedWithEveryFilledCellAndPastedBackAsGivens)
{
    lay({"1o__", "_I__", "__0_", "____"}, true);
    const std::string copied = game::boardText(g);
    // The user 0 and the hint 1 are written as plain digits, so the text no longer tells them from
    // givens.
    EXPECT_EQ(copied, "10..\n.1..\n..0.\n....\n");
    // A paste is refused in play mode, so the game has to go back to entry mode first.
    run("new");
    game::pasteGivens(g, copied);
    // givensText reads just givens, so equal texts show that the former user and hint cells have
    // come back as givens.
    EXPECT_EQ(givensText(g), copied);
}

TEST_F(GameTest, RandomPutsTheGeneratedPuzzleOfTheSeedOnTheBoard)
{
    // The puzzle takes the size of the board that is there, here 10 x 10; the two givens are there
    // to be replaced.
    lay({"1_________", "__________", "__________", "__________", "__________", "__________", "__________",
         "__________", "__________", "_________0"},
        false);
    SeedList seeds{{41}};
    // std::ref keeps the count of seeds taken in this object; a copy passed on would count for
    // itself and leave this one at 0. The tests below that check the count depend on it.
    const game::TRandomGivens random = game::randomGivens(g, Level::medium, std::ref(seeds));
    EXPECT_EQ(random.outcome, TRandomOutcome::placed);
    // The generator gives the same puzzle for the same size, level and seed, so the board can be
    // compared with a direct call.
    EXPECT_EQ(binp_unit::givensOfBoard(g), binp_unit::generatePuzzle(10, Level::medium, 41).value());
    // If the filled cells equal the givens, no user or hint cell is left on the board.
    EXPECT_EQ(binp_unit::filledCellsOfBoard(g), binp_unit::givensOfBoard(g));
    // Counting up to 2 is enough to tell a unique solution from several.
    EXPECT_EQ(binp_unit::countSolutions(binp_unit::givensOfBoard(g), 2).count, 1u);
    EXPECT_EQ(random.changes.message, "");
    EXPECT_EQ(random.changes.caption, "Tavrel: ");
    EXPECT_TRUE(random.changes.givensChanged);
    // What the generator guarantees, not a count that could run out of budget.
    EXPECT_EQ(game::checkPanelAfter(g, random.changes), (game::TCheckPanelText{"1 solution", "medium"}));
    // A position of 0 stands for no cell, so the move chain is empty.
    EXPECT_EQ(g.lastmove, 0);
}

TEST_F(GameTest, RandomSkipsASeedWhosePuzzleIsAlreadyOnTheBoard)
{
    game::chooseSize(g, 4);
    const std::string first = binp_unit::puzzleText(binp_unit::generatePuzzle(4, Level::easy, 7).value());
    const std::string second = binp_unit::puzzleText(binp_unit::generatePuzzle(4, Level::easy, 8).value());
    // The test proves something just while seeds 7 and 8 give different puzzles, so this is
    // checked before the skip is tried.
    ASSERT_NE(first, second);
    // The first call uses one 7. The second draws the other 7, finds that puzzle already on the
    // board and goes on to 8, which makes three seeds taken in all.
    SeedList seeds{{7, 7, 8}};
    game::randomGivens(g, Level::easy, std::ref(seeds));
    ASSERT_EQ(givensText(g), first);
    game::randomGivens(g, Level::easy, std::ref(seeds));
    EXPECT_EQ(givensText(g), second);
    EXPECT_EQ(seeds.taken, 3u);
}

// A generator that gives up is answered as the command line answers it, in words on
// the message line, with the board and the panel as they were.
TEST_F(GameTest, RandomSaysOnTheMessageLineThatTheGeneratorGaveUpAndKeepsTheBoard)
{
    lay({"1___", "____", "__0_", "____"}, false);
    SeedList seeds{{1}};
    // This stands in for the generator and fails whatever it is asked, so giving up can be tested
    // without a search or a special seed.
    const auto givingUp = [](int, Level, std::uint64_t) -> std::optional<binp_unit::Grid> { return std::nullopt; };
    const game::TRandomGivens random = game::randomGivens(g, Level::hard, std::ref(seeds), givingUp);
    EXPECT_EQ(random.outcome, TRandomOutcome::gaveUp);
    EXPECT_EQ(random.changes.message, "no hard puzzle was found at 4 x 4 in the attempts allowed; press random again");
    EXPECT_EQ(boardPicture(g), picture({"1___", "____", "__0_", "____"}));
    EXPECT_FALSE(random.changes.givensChanged);
    // nullopt means that the check panel keeps what it shows, since the givens did not change.
    EXPECT_EQ(game::checkPanelAfter(g, random.changes), std::nullopt);
    // Giving up ends the call: no second seed is tried until the player presses again.
    EXPECT_EQ(seeds.taken, 1u);
}

// "random" runs the generator on the window's thread within its work budget: a seed
// that needs more attempts than it allows is answered as a generator that gave up.
TEST_F(GameTest, RandomGivesUpHonestlyOnASeedBeyondItsWorkBudget)
{
    const Picture before = {"1_______", "________", "________", "________",
                            "________", "________", "________", "_______0"};
    lay(before, false);
    // The case rests on seed 8 running out of attempts at this size and level. If a change to the
    // generator makes this line fail, another seed that gives up is needed.
    ASSERT_EQ(binp_unit::generateLivePuzzle(8, Level::extreme, 8), std::nullopt);
    SeedList seeds{{8}};
    // No generator is passed here, unlike in the test above, so this runs the default one with its
    // real budget.
    const game::TRandomGivens random = game::randomGivens(g, Level::extreme, std::ref(seeds));
    EXPECT_EQ(random.outcome, TRandomOutcome::gaveUp);
    EXPECT_EQ(random.changes.message,
              "no extreme puzzle was found at 8 x 8 in the attempts allowed; press random again");
    EXPECT_EQ(boardPicture(g), picture(before));
    EXPECT_FALSE(random.changes.givensChanged);
    EXPECT_EQ(game::checkPanelAfter(g, random.changes), std::nullopt);
}

TEST_F(GameTest, RandomChangesNothingInPlayModeOrForALevelTheSizeCannotHave)
{
    const struct {
        const char* what;
        bool play;
        Level level;
        TRandomOutcome outcome;
        std::optional<game::TCheckPanelText> panel;
    } cases[] = {
        {"extreme at 4 x 4", false, Level::extreme, TRandomOutcome::levelMissing,
         game::TCheckPanelText{"no extreme", "at 4 x 4"}},
        // lay leaves play mode standing
        {"play mode", true, Level::easy, TRandomOutcome::notInEntry, std::nullopt},
    };
    // The first case needs a level that this size really cannot have, so that is made sure of
    // first.
    ASSERT_FALSE(binp_unit::levelExistsAtSize(4, Level::extreme));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lay({"1___", "____", "__0_", "____"}, c.play);
        // One seed is on offer, so a count of 0 at the end shows that the refusal came before any
        // seed was asked for.
        SeedList seeds{{1}};
        const game::TRandomGivens random = game::randomGivens(g, c.level, std::ref(seeds));
        EXPECT_EQ(random.outcome, c.outcome);
        EXPECT_EQ(boardPicture(g), picture({"1___", "____", "__0_", "____"}));
        EXPECT_FALSE(random.changes.givensChanged);
        // Neither refusal touches the message line, unlike a generator that gives up, which
        // explains itself there.
        EXPECT_FALSE(random.changes.message.has_value());
        EXPECT_EQ(game::checkPanelAfter(g, random.changes), c.panel);
        EXPECT_EQ(seeds.taken, 0u);
    }
}
