// Trying a guess and coming back without a window: "forward" after "back", the marks
// on the chain and "back to the mark", the coach's word on a mistake after a mark,
// and the line counts. A case is a start picture, named steps, and what the last step
// leaves (board, chain, highlight, marks) and says.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/game_files.h"
#include "game/line_counts.h"
#include "game_fixture.h"

namespace {

using Names = std::vector<std::string>;

// A row is filled by position, so a field added in the middle would shift the values of the rows
// below. The fields after the steps are what the test compares once the last step has run.
struct Guess {
    const char* name;
    // Digits are givens and an underscore is an empty cell. Each string is one row, read from the
    // top, so the cell (x, y) is character x of string y.
    Picture start;
    std::vector<std::string> steps;  // in play mode from an empty chain; the last one is judged
    // Here the player's cells show as o for 0 and i for 1, and hint cells as O and I. A cell with
    // the right digit but the wrong owner therefore fails the comparison too.
    Picture board;
    Names chain;                     // head first
    // Listed from left to right in these cases, while the chain lists the same cells head first:
    // one hint gives (2, 1), (3, 1) here and (3, 1), (2, 1) in the chain.
    Names highlighted;
    // The mark that "to mark" returns to first is the last one listed: with (1, 1), (2, 2) it
    // stops at (2, 2), and the next "to mark" takes that mark away before (1, 1) can be reached.
    Names marks;                     // bottom first, "-" for the empty chain's mark
    std::optional<std::string> message;
};

// Without givens no press is refused for landing on one, so a chain here is made of the player's
// moves alone.
const Picture open4 = {"____", "____", "____", "____"};
// Row 1 already holds its two 1s, so both gaps must be 0. One hint puts two cells on the chain,
// which shows whether back, forward and the marks treat them as one move.
const Picture rowOfHints = {"1__1", "____", "____", "____"};
// Two 1s stand on top of each other in column 1, so row 3 of it must be 0. The coach places that
// one cell, where a hint on row 1 would place two.
const Picture columnStep = {"1__1", "1___", "____", "____"};
// One solution; the coach's cases know its wrong cells: (1, 1) = 1 and (2, 3) = 1.
const Picture oneSolution = {"___1", "0_0_", "__10", "11__"};

// A press takes an empty cell to 0, the head from 0 to 1, and the head from 1 to empty, so two
// presses on a cell are one move with its digit changed. Take "hint, press 1 2, back, forward":
// the hint puts (2, 1) and (3, 1) on the chain, the press puts (1, 2) on top, back pops all three
// together, and forward reports 3 cells. A change to the chain or the board after "back" cuts the
// redo list; a press that is refused leaves it standing.
const Guess cases[] = {
    // "forward" puts back what "back" took away, exactly as it was.
    {"forward after one back puts the user cell back with the ring", open4,
     {"press 1 1", "press 2 2", "back", "forward"}, {"o___", "_o__", "____", "____"}, {"(2, 2)", "(1, 1)"}, {}, {},
     "forward: row 2 column 2 = 0 is back"},
    {"forward after several backs puts them back in their order and digits", open4,
     {"press 1 1", "press 2 1", "press 2 1", "press 3 3", "back", "back", "back", "forward", "forward"},
     {"oi__", "____", "____", "____"}, {"(2, 1)", "(1, 1)"}, {}, {}, "forward: row 1 column 2 = 1 is back"},
    {"Backspace takes back for forward as back does", open4, {"press 1 1", "backspace", "forward"},
     {"o___", "____", "____", "____"}, {"(1, 1)"}, {}, {}, "forward: row 1 column 1 = 0 is back"},
    {"forward puts a whole hint back with its highlight", rowOfHints, {"press 1 2", "hint", "back", "forward"},
     {"1OO1", "o___", "____", "____"}, {"(3, 1)", "(2, 1)", "(1, 2)"}, {"(2, 1)", "(3, 1)"}, {},
     "forward: 2 cells are back, up to row 1 column 3 = 0"},
    {"forward puts a user cell back with the hint beneath it", rowOfHints,
     {"hint", "press 1 2", "back", "forward"}, {"1OO1", "o___", "____", "____"}, {"(1, 2)", "(3, 1)", "(2, 1)"},
     {"(2, 1)", "(3, 1)"}, {}, "forward: 3 cells are back, up to row 2 column 1 = 0"},
    {"forward puts the coach's step back", columnStep, {"coach", "back", "forward"},
     {"1__1", "1___", "O___", "____"}, {"(1, 3)"}, {"(1, 3)"}, {}, "forward: row 3 column 1 = 0 is back"},
    {"forward that completes the board says it is solved", {"0101", "1010", "0110", "100_"},
     {"press 4 4", "press 4 4", "back", "forward"}, {"0101", "1010", "0110", "100i"}, {"(4, 4)"}, {}, {},
     "Game Solved. Congratulations!"},
    {"a refused press leaves forward its move", open4,
     {"press 1 1", "press 2 2", "press 3 3", "back", "press 1 1", "forward"}, {"o___", "_o__", "__o_", "____"},
     {"(3, 3)", "(2, 2)", "(1, 1)"}, {}, {}, "forward: row 3 column 3 = 0 is back"},
    {"nothing to redo before any back", open4, {"press 1 1", "forward"}, {"o___", "____", "____", "____"},
     {"(1, 1)"}, {}, {}, "nothing to redo"},
    {"nothing to redo once everything taken back is back", open4, {"press 1 1", "back", "forward", "forward"},
     {"o___", "____", "____", "____"}, {"(1, 1)"}, {}, {}, "nothing to redo"},
    {"a new move cuts the redo list", open4, {"press 1 1", "press 2 2", "back", "press 3 3", "forward"},
     {"o___", "____", "__o_", "____"}, {"(3, 3)", "(1, 1)"}, {}, {}, "nothing to redo"},
    {"a change of the head's digit cuts the redo list", open4, {"press 1 1", "press 2 2", "back", "press 1 1", "forward"},
     {"i___", "____", "____", "____"}, {"(1, 1)"}, {}, {}, "nothing to redo"},
    {"Esc cuts the redo list", open4, {"press 1 1", "press 2 2", "back", "esc", "forward"},
     {"o___", "____", "____", "____"}, {}, {}, {}, "nothing to redo"},
    {"org cuts the redo list", open4, {"press 1 1", "press 2 2", "back", "org", "forward"}, open4, {}, {}, {},
     "nothing to redo"},
    {"org cuts the redo list on a board it leaves as it was", open4, {"press 1 1", "back", "org", "forward"}, open4,
     {}, {}, {}, "nothing to redo"},
    {"a hint cuts the redo list", rowOfHints, {"press 1 3", "back", "hint", "forward"},
     {"1OO1", "____", "____", "____"}, {"(3, 1)", "(2, 1)"}, {"(2, 1)", "(3, 1)"}, {}, "nothing to redo"},
    {"a hint request that only clears the highlight cuts the redo list", rowOfHints,
     {"hint", "press 1 2", "press 4 4", "back", "hint", "forward"}, {"1OO1", "o___", "____", "____"},
     {"(1, 2)", "(3, 1)", "(2, 1)"}, {}, {}, "nothing to redo"},
    {"the coach's step cuts the redo list", columnStep, {"press 4 4", "back", "coach", "forward"},
     {"1__1", "1___", "O___", "____"}, {"(1, 3)"}, {"(1, 3)"}, {}, "nothing to redo"},
    {"play again cuts the redo list", open4, {"press 1 1", "back", "play", "forward"}, open4, {}, {}, {},
     "nothing to redo"},

    // Marks.
    {"a mark is set on the head", open4, {"press 1 1", "mark"}, {"o___", "____", "____", "____"}, {"(1, 1)"}, {},
     {"(1, 1)"}, "mark set at row 1 column 1"},
    {"a mark on the empty chain marks its start", open4, {"mark"}, open4, {}, {}, {"-"},
     "mark set at the start of the chain"},
    {"a second mark on the same head is refused", open4, {"press 1 1", "mark", "mark"},
     {"o___", "____", "____", "____"}, {"(1, 1)"}, {}, {"(1, 1)"}, "the mark stands at row 1 column 1 already"},
    {"back to the mark takes back every move since", open4,
     {"press 1 1", "mark", "press 2 2", "press 3 3", "press 3 3", "to mark"}, {"o___", "____", "____", "____"},
     {"(1, 1)"}, {}, {"(1, 1)"}, "back to the mark: 2 cells taken back"},
    {"back to the mark of the empty chain takes everything back", open4,
     {"mark", "press 1 1", "press 2 2", "to mark"}, open4, {}, {}, {"-"}, "back to the mark: 2 cells taken back"},
    {"a nested mark is returned to first", open4,
     {"press 1 1", "mark", "press 2 2", "mark", "press 3 3", "to mark"}, {"o___", "_o__", "____", "____"},
     {"(2, 2)", "(1, 1)"}, {}, {"(1, 1)", "(2, 2)"}, "back to the mark: 1 cell taken back"},
    {"back to the mark right at it takes the mark away", open4,
     {"press 1 1", "mark", "press 2 2", "mark", "press 3 3", "to mark", "to mark"}, {"o___", "_o__", "____", "____"},
     {"(2, 2)", "(1, 1)"}, {}, {"(1, 1)"}, "the mark at row 2 column 2 is taken away"},
    {"the next back to the mark returns to the outer mark", open4,
     {"press 1 1", "mark", "press 2 2", "mark", "press 3 3", "to mark", "to mark", "to mark"},
     {"o___", "____", "____", "____"}, {"(1, 1)"}, {}, {"(1, 1)"}, "back to the mark: 1 cell taken back"},
    {"back takes a mark away with its move", open4, {"press 1 1", "press 2 2", "mark", "back", "to mark"},
     {"o___", "____", "____", "____"}, {"(1, 1)"}, {}, {}, "no mark to go back to"},
    {"emptying the marked head takes its mark away", open4, {"press 1 1", "mark", "press 1 1", "press 1 1"}, open4,
     {}, {}, {}, ""},
    {"Esc takes every mark away", open4, {"press 1 1", "mark", "esc", "to mark"}, {"o___", "____", "____", "____"},
     {}, {}, {}, "no mark to go back to"},
    {"org takes every mark away", open4, {"mark", "press 1 1", "org", "to mark"}, open4, {}, {}, {},
     "no mark to go back to"},
    {"back to the mark takes a hint away with the moves", rowOfHints,
     {"press 1 2", "mark", "hint", "press 4 4", "to mark"}, {"1__1", "o___", "____", "____"}, {"(1, 2)"}, {},
     {"(1, 2)"}, "back to the mark: 3 cells taken back"},
    {"back to a mark on a hint cell stops inside the chain", rowOfHints, {"hint", "mark", "press 1 2", "to mark"},
     {"1OO1", "____", "____", "____"}, {"(3, 1)", "(2, 1)"}, {"(2, 1)", "(3, 1)"}, {"(3, 1)"},
     "back to the mark: 1 cell taken back"},
    {"back passes over a mark on a hint cell and takes it away", rowOfHints, {"press 1 2", "hint", "mark", "back"},
     {"1__1", "o___", "____", "____"}, {"(1, 2)"}, {}, {}, ""},
    {"forward puts back one move at a time after back to the mark", open4,
     {"press 1 1", "mark", "press 2 2", "press 3 3", "to mark", "forward"}, {"o___", "_o__", "____", "____"},
     {"(2, 2)", "(1, 1)"}, {}, {"(1, 1)"}, "forward: row 2 column 2 = 0 is back"},
    {"no mark to go back to without one", open4, {"press 1 1", "to mark"}, {"o___", "____", "____", "____"},
     {"(1, 1)"}, {}, {}, "no mark to go back to"},

    // The coach's mistake check and the marks.
    {"a mistake after the mark is taken away by back to the mark", oneSolution,
     {"press 2 2", "press 2 2", "mark", "press 1 1", "press 1 1", "coach"}, {"i__1", "0i0_", "__10", "11__"},
     {"(1, 1)", "(2, 2)"}, {}, {"(2, 2)"}, "mistake in row 1 column 1, after the mark: back to the mark takes it away"},
    {"a mistake below the mark is counted in presses of back", oneSolution,
     {"press 1 1", "press 1 1", "mark", "press 2 2", "press 2 2", "coach"}, {"i__1", "0i0_", "__10", "11__"},
     {"(2, 2)", "(1, 1)"}, {}, {"(1, 1)"}, "mistake in row 1 column 1: 2 presses of back take it away"},
    {"a mistake on the marked cell itself is not after the mark", oneSolution,
     {"press 1 1", "press 1 1", "mark", "coach"}, {"i__1", "0_0_", "__10", "11__"}, {"(1, 1)"}, {}, {"(1, 1)"},
     "mistake in row 1 column 1: 1 press of back takes it away"},
    {"the coach's mend takes the marks of the cells it takes away", oneSolution,
     {"press 1 1", "press 1 1", "esc", "press 2 3", "press 2 3", "mark", "press 3 4", "mark", "coach", "coach"},
     {"___1", "0_0_", "__10", "11o_"}, {"(3, 4)"}, {}, {"(3, 4)"}, "coach took 2 wrong cells away"},

    // The line counts.
    {"K shows the line counts", open4, {"counts"}, open4, {}, {}, {}, "line counts shown"},
    {"K again hides them", open4, {"counts", "counts"}, open4, {}, {}, {}, "line counts hidden"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Guess.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const Guess& c, std::ostream* out)
{
    *out << c.name;
}

// GameTest is a fixture in its own right, as the TEST_F cases below show, so only the parameter
// interface is added. Deriving from TestWithParam as well would bring in a second testing::Test
// base.
class Guesses : public GameTest, public ::testing::WithParamInterface<Guess> {
protected:
    // Reads the marks from the game itself, not from the changes a step returns, so marks set by
    // earlier steps are seen as well.
    Names marks() const
    {
        Names names;
        // The stored order is kept, bottom first, because the table checks the nesting and not
        // just which cells are marked.
        for (const std::uint8_t mark : g.guessMarks) {
            names.push_back(cellName(mark));
        }
        return names;
    }
};

// Plays one row from its start picture and compares the state it leaves. The checks are EXPECT, so
// one failing row shows all its differences in a single run.
TEST_P(Guesses, LeaveTheBoardChainAndMarksAndSayWhatHappened)
{
    const Guess& c = GetParam();
    lay(c.start, true);
    // The changes kept are those of the last step. A wrong message from an earlier step goes
    // unseen here, so a message worth checking needs a row that ends on its step.
    const game::TChanges changes = runAll(c.steps);
    EXPECT_EQ(boardPicture(g), picture(c.board));
    // The order counts: after presses on (1, 1) and then (2, 2) the chain must read (2, 2), (1,
    // 1).
    EXPECT_EQ(chain(), c.chain);
    EXPECT_EQ(highlighted(), c.highlighted);
    EXPECT_EQ(marks(), c.marks);
    // Both sides are optionals, so a step that says nothing does not match a row that expects a
    // text.
    EXPECT_EQ(changes.message, c.message);
}

// GoogleTest needs test names that are unique and made of letters, digits and underscores, so two
// rows must not have names that caseName turns into the same one.
INSTANTIATE_TEST_SUITE_P(Table, Guesses, ::testing::ValuesIn(cases), caseName<Guess>);

// The whole of what a stuck player does, in one run: a mark, a wrong guess that the
// coach finds after the mark, back to the mark, the other digit, a back by mistake
// and forward.
TEST_F(GameTest, APlayerMarksGuessesWrongGoesBackTriesTheOtherDigitAndRedoes)
{
    // The only solution has 0011 as its first row, so a 1 at (1, 1) is wrong although it breaks no
    // rule yet.
    lay(oneSolution, true);
    // The mark comes first, on the empty chain, so the wrong cell lies above it. The two presses
    // take (1, 1) to 0 and then to 1.
    for (const char* step : {"mark", "press 1 1", "press 1 1"}) {
        run(step);
    }
    EXPECT_EQ(run("coach").message, "mistake in row 1 column 1, after the mark: back to the mark takes it away");
    // Cells are counted and not presses: the two presses on (1, 1) made one move.
    EXPECT_EQ(run("to mark").message, "back to the mark: 1 cell taken back");
    // One press leaves the right digit 0 at (1, 1). Two presses bring (2, 2) to 1, and "back" pops
    // that cell, which gives "forward" something to restore.
    for (const char* step : {"press 1 1", "press 2 2", "press 2 2", "back"}) {
        run(step);
    }
    // The cell comes back as 1, the digit it had when it was popped, and not as the 0 that a fresh
    // press would give.
    EXPECT_EQ(run("forward").message, "forward: row 2 column 2 = 1 is back");
    EXPECT_EQ(boardPicture(g), picture({"o__1", "0i0_", "__10", "11__"}));
    EXPECT_EQ(chain(), (Names{"(2, 2)", "(1, 1)"}));
    // The coach runs last because it may place a cell of its own, which would upset the board and
    // chain checks above. Only the missing word is checked, so the test does not depend on which
    // step the coach picks.
    EXPECT_EQ(run("coach").message.value_or("").find("mistake"), std::string::npos);
}

// The game holds the marks (the empty chain's too) and the counts' showing, which the
// window draws from it; entry mode keeps no mark.
TEST_F(GameTest, TheGameHoldsTheMarksAndTheCountsShowing)
{
    lay({"1__1", "____", "____", "____"}, true);
    run("mark");
    run("press 2 2");
    run("mark");
    // The first mark was set before any move and is kept as an entry of its own, below the mark on
    // (2, 2).
    EXPECT_EQ(cellNames(g.guessMarks), (Names{"-", "(2, 2)"}));
    EXPECT_FALSE(g.lineCountsShown);
    run("counts");
    EXPECT_TRUE(g.lineCountsShown);
    EXPECT_EQ(run("mark").message, "the mark stands at row 2 column 2 already");
    // "new" goes back to entry mode and strips the player's cells, so the marks would have no
    // chain left to stand on.
    run("new");
    EXPECT_TRUE(g.guessMarks.empty());
    EXPECT_EQ(run("mark").message, "marks are set in play mode: press play");
    // In entry mode "forward" leaves the message line alone; in play mode with nothing to restore
    // it would say "nothing to redo".
    EXPECT_EQ(run("forward").message, std::nullopt);
    // The showing of the counts is not tied to a mode or a chain, so it outlasts the switch that
    // cleared the marks.
    EXPECT_TRUE(g.lineCountsShown);
}

// Neither the redo list nor the marks are in the puzzle file: a save writes the same
// bytes with and without them, and an open brings none back.
TEST_F(GameTest, NeitherTheRedoListNorTheMarksAreSaved)
{
    lay({"1__1", "____", "____", "____"}, true);
    // This leaves (4, 4) over (1, 2) on the chain, a mark on (1, 2), and (3, 3) waiting in the
    // redo list.
    for (const char* step : {"press 1 2", "mark", "press 4 4", "press 3 3", "back"}) {
        run(step);
    }
    // Both must be there before the save, or the comparison below would pass without testing
    // anything.
    ASSERT_TRUE(game::redoStands(g));
    ASSERT_FALSE(g.guessMarks.empty());
    // A copy with just these two parts emptied, so a difference in the saved bytes could come from
    // nothing else.
    game::Game without = g;
    without.redo = {};
    without.guessMarks.clear();
    const std::optional<std::vector<std::uint8_t>> saved = game::savedGame(g);
    // ASSERT and not EXPECT, since the optional is dereferenced further down.
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved, game::savedGame(without));
    // Opened into the same game, which still holds its redo list and marks, so the open itself has
    // to drop them.
    game::openBytes(g, *saved, "guess");
    EXPECT_FALSE(game::redoStands(g));
    EXPECT_TRUE(g.guessMarks.empty());
    // The chain does travel in the file. The cell (3, 3) had been taken back before the save, so
    // it is not on it.
    EXPECT_EQ(chain(), (Names{"(4, 4)", "(1, 2)"}));
}

// Every line's count of a board with every kind of cell: givens, the player's cells
// and hints all count, by digit.
TEST_F(GameTest, LineCountsNameTheZerosAndOnesOfEveryLine)
{
    // Row 1 holds a given 1, a given 0 and a hint 0, which makes two zeros and one 1, written "2
    // 1". Column 1 holds a given 1, the player's 1 and a given 0, written "1 2".
    lay({"1_0O", "io__", "____", "0oiI"}, true);
    const std::vector<std::string> rows = {"2 1", "1 1", "0 0", "2 2"};
    const std::vector<std::string> columns = {"1 2", "2 0", "1 1", "1 1"};
    // Lines are numbered from 1, as in the messages, and the expected texts from 0, hence line -
    // 1.
    for (int line = 1; line <= 4; ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(game::lineCountText(game::lineCountAt(g.board, 4, binp_unit::orRow, line)), rows[line - 1]);
        EXPECT_EQ(game::lineCountText(game::lineCountAt(g.board, 4, binp_unit::orColumn, line)), columns[line - 1]);
    }
    // A count of two digits is written out in full, without padding.
    EXPECT_EQ(game::lineCountText({14, 0}), "14 0");
}

}  // namespace
