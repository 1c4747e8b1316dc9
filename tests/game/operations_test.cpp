// The rules of play without a window: a board, a run of operations, and what the last
// one leaves (board, chain, highlight, mode) and says (message, controls, button put
// down, the coach's marks). What the window draws of it, the window compares itself.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace {

using Names = std::vector<std::string>;
// The tail of the messages that report a found hint. Messages are compared whole, so it has to
// match character for character, the leading space included.
const std::string next = " <SPACE> for next hint, <ECS> to cancel hint";

// The last three fields have defaults, so a row names them only when its last step changes the
// controls, puts a button down or shows the coach's marks. To give the marks, a row must also fill
// the two fields before them.
struct Operations {
    const char* name;
    // Digits are givens and an underscore is an empty cell. Strings are rows from the top, so
    // "press 2 1" lands on the second character of the first string.
    Picture start;
    bool play;                          // play mode from the start, with an empty chain
    // "press x y" is one press on a cell. "key x y d" asks for a digit, or for empty with "del",
    // and may take several presses: "key 2 1 0" on a given 1 goes through empty to 0.
    std::vector<std::string> steps;     // the last one is judged
    // The player's cells show as o and i, hint cells as O and I, and givens as digits. In entry
    // mode a press therefore gives 0, and in play mode the same press gives o.
    Picture board;
    // Cells from before a cut are still on the board but no longer here: after "press 1 1" and
    // "esc" the board keeps its o and the chain is empty.
    Names chain;                        // head first
    // Not the same as being on the chain: a second hint that finds nothing clears the highlight,
    // while the hint cells keep their place on the chain.
    Names highlighted;
    std::optional<std::string> message; // nullopt: the message line keeps its text
    // Read from the game after the last step, so it is checked even when that step reports no
    // change of mode.
    game::TMode mode;
    // Set when the step switches the controls to a mode, as "play" and "new" do. A refused "play"
    // leaves it nullopt.
    std::optional<game::TMode> controls = std::nullopt;
    // The button to show as pressed. When "play" refuses the broken board 111_, this is the entry
    // button although the controls have not changed.
    std::optional<game::TMode> downButton = std::nullopt;
    // The cells that back up the coach's word: the two 1s (1, 1) and (1, 2) that prove a pair, or
    // the wrong cell when it names a mistake. By default none are expected.
    Names marks = {};                   // the coach's marks
};

// It has many solutions, which the last coach case needs: the coach gives no step there.
const Picture open4 = {"____", "____", "____", "____"};

// The coach cases on ___1/0_0_/__10/11__ rest on its only solution, 0011/0101/1010/1100. In the
// case where a second press mends the board, (1, 1) = 1 is off the chain after "esc", (2, 3) = 1
// is on it, and both are wrong, while (3, 4) = 0 is right. The first "coach" reports and the
// second removes both, so the chain closes down to (3, 4). Any move in between makes the next
// "coach" check afresh, so the two steps must stay next to each other.
const Operations cases[] = {
    // Entry mode: a press cycles a given and the whole board is checked.
    {"a press makes an empty cell a given 0", open4, false, {"press 2 1"},
     {"_0__", "____", "____", "____"}, {}, {}, "", game::mdEntry},
    {"the third press empties it again", open4, false, {"press 2 1", "press 2 1", "press 2 1"},
     open4, {}, {}, "", game::mdEntry},
    {"a run of three is reported at once", {"00__", "____", "____", "____"}, false, {"press 3 1"},
     {"000_", "____", "____", "____"}, {}, {}, "error in row 1: 000 detected",
     game::mdEntry},
    {"the closing grid line changes nothing", {"01__", "____", "____", "____"}, false, {"press 5 2"},
     {"01__", "____", "____", "____"}, {}, {}, "", game::mdEntry},
    {"clear empties the board in entry mode", {"01__", "____", "__1_", "____"}, false, {"clear"},
     open4, {}, {}, "", game::mdEntry},
    {"clear changes nothing in play mode", {"01__", "____", "____", "____"}, true, {"press 4 4", "clear"},
     {"01__", "____", "____", "___o"}, {"(4, 4)"}, {}, std::nullopt, game::mdPlay},
    {"Backspace does nothing in entry mode", {"01__", "____", "____", "____"}, false, {"backspace"},
     {"01__", "____", "____", "____"}, {}, {}, std::nullopt, game::mdEntry},

    // The switch between the modes.
    {"play accepts a board that breaks no rule", {"01__", "____", "____", "____"}, false, {"play"},
     {"01__", "____", "____", "____"}, {}, {}, std::nullopt, game::mdPlay, game::mdPlay},
    {"play refuses a broken board silently and puts new down", {"111_", "____", "____", "____"}, false,
     {"play"}, {"111_", "____", "____", "____"}, {}, {}, std::nullopt, game::mdEntry,
     std::nullopt, game::mdEntry},
    // Found by the window's soak: the cut chain's head kept its ring, a cell that no
    // press or "back" could change any more.
    {"play again cuts the chain and draws its head", {"0___", "____", "____", "____"}, true,
     {"press 2 2", "play"}, {"0___", "_o__", "____", "____"}, {}, {}, std::nullopt, game::mdPlay, game::mdPlay},
    {"new strips user and hint cells", {"1__1", "____", "____", "____"}, true, {"hint", "press 1 2", "new"},
     {"1__1", "____", "____", "____"}, {}, {}, std::nullopt, game::mdEntry, game::mdEntry},

    // The play-mode press and the chain.
    {"an empty cell becomes a user 0 with the ring", open4, true, {"press 2 3"},
     {"____", "____", "_o__", "____"}, {"(2, 3)"}, {}, "", game::mdPlay},
    {"the head goes to 1 and keeps the ring", open4, true, {"press 2 3", "press 2 3"},
     {"____", "____", "_i__", "____"}, {"(2, 3)"}, {}, "", game::mdPlay},
    {"the head emptied leaves the chain and the ring goes back", open4, true,
     {"press 1 1", "press 2 3", "press 2 3", "press 2 3"}, {"o___", "____", "____", "____"}, {"(1, 1)"}, {},
     "", game::mdPlay},
    {"a user cell below the head is refused", open4, true, {"press 1 1", "press 2 3", "press 1 1"},
     {"o___", "____", "_o__", "____"}, {"(2, 3)", "(1, 1)"}, {}, "use <BACK> button.",
     game::mdPlay},
    {"a hint cell is refused", {"1__1", "____", "____", "____"}, true, {"hint", "press 2 1"},
     {"1OO1", "____", "____", "____"}, {"(3, 1)", "(2, 1)"}, {"(2, 1)", "(3, 1)"}, "cannot change hint", game::mdPlay},
    {"a given stays as it is and nothing is reported", {"1___", "____", "____", "____"}, true,
     {"press 1 1"}, {"1___", "____", "____", "____"}, {}, {}, "", game::mdPlay},
    {"a press that breaks a rule is made and reported", {"11__", "____", "____", "____"}, true,
     {"press 3 1", "press 3 1"}, {"11i_", "____", "____", "____"}, {"(3, 1)"}, {}, "error in row 1: 111 detected", game::mdPlay},
    {"back pops the head with the hint beneath it", {"1__1", "____", "____", "____"}, true,
     {"press 1 2", "hint", "press 4 4", "back"}, {"1__1", "o___", "____", "____"}, {"(1, 2)"}, {}, "", game::mdPlay},
    {"back on the last user cell leaves no ring", open4, true, {"press 1 2", "back"}, open4, {}, {}, "", game::mdPlay},
    {"Backspace pops as back does but keeps the message", open4, true,
     {"press 1 1", "press 2 1", "press 3 1", "backspace"}, {"oo__", "____", "____", "____"}, {"(2, 1)", "(1, 1)"},
     {}, std::nullopt, game::mdPlay},
    {"back with an empty chain does nothing but empty the message", open4, true, {"back"}, open4, {}, {}, "", game::mdPlay},
    {"org strips user and hint cells and cuts the chain", {"1__1", "____", "____", "____"}, true,
     {"press 1 2", "hint", "org"}, {"1__1", "____", "____", "____"}, {}, {}, "", game::mdPlay},
    {"org does nothing in entry mode", {"1___", "____", "____", "____"}, false, {"org"},
     {"1___", "____", "____", "____"}, {}, {}, std::nullopt, game::mdEntry},

    // The keys on the cursor's cell: the presses that reach the digit asked for.
    {"key 1 on an empty cell in entry mode makes a given 1", open4, false, {"key 2 1 1"},
     {"_1__", "____", "____", "____"}, {}, {}, "", game::mdEntry},
    {"key 0 on a given 1 goes round through empty", {"_1__", "____", "____", "____"}, false, {"key 2 1 0"},
     {"_0__", "____", "____", "____"}, {}, {}, "", game::mdEntry},
    {"Delete on a given empties it", {"_0__", "____", "____", "____"}, false, {"key 2 1 del"},
     open4, {}, {}, "", game::mdEntry},
    {"a key that asks for what the cell holds does nothing", {"_0__", "____", "____", "____"}, false,
     {"key 2 1 0"}, {"_0__", "____", "____", "____"}, {}, {}, std::nullopt, game::mdEntry},
    {"the rule check after the last press decides the message", {"11__", "____", "____", "____"}, false,
     {"key 3 1 1"}, {"111_", "____", "____", "____"}, {}, {}, "error in row 1: 111 detected", game::mdEntry},
    {"key 1 on an empty cell in play mode is one new move", open4, true, {"press 1 1", "key 2 3 1"},
     {"o___", "____", "_i__", "____"}, {"(2, 3)", "(1, 1)"}, {}, "", game::mdPlay},
    {"key 0 on the head changes its digit and keeps its place on the chain", open4, true,
     {"press 1 1", "press 2 3", "press 2 3", "key 2 3 0"}, {"o___", "____", "_o__", "____"},
     {"(2, 3)", "(1, 1)"}, {}, "", game::mdPlay},
    {"Delete on the head takes it off the chain", open4, true, {"press 1 1", "press 2 3", "key 2 3 del"},
     {"o___", "____", "____", "____"}, {"(1, 1)"}, {}, "", game::mdPlay},
    {"a key on a user cell below the head gives the press's message", open4, true,
     {"press 1 1", "press 2 3", "key 1 1 1"}, {"o___", "____", "_o__", "____"}, {"(2, 3)", "(1, 1)"}, {},
     "use <BACK> button.", game::mdPlay},
    {"a key on a given in play mode changes nothing", {"1___", "____", "____", "____"}, true, {"key 1 1 del"},
     {"1___", "____", "____", "____"}, {}, {}, "", game::mdPlay},
    {"a key on a hint gives the press's message", {"1__1", "____", "____", "____"}, true,
     {"hint", "key 2 1 1"}, {"1OO1", "____", "____", "____"}, {"(3, 1)", "(2, 1)"}, {"(2, 1)", "(3, 1)"},
     "cannot change hint", game::mdPlay},
    {"Delete on an empty cell in play mode makes no move", open4, true, {"key 2 2 del"}, open4, {}, {},
     std::nullopt, game::mdPlay},
    {"the last cell put by a key reports the solved board", {"0101", "1010", "0110", "100_"}, true,
     {"key 4 4 1"}, {"0101", "1010", "0110", "100i"}, {"(4, 4)"}, {}, "Game Solved. Congratulations!", game::mdPlay},

    // Hints.
    {"a hint places highlighted cells on the chain", {"1__1", "____", "____", "____"}, true, {"hint"},
     {"1OO1", "____", "____", "____"}, {"(3, 1)", "(2, 1)"}, {"(2, 1)", "(3, 1)"}, "Hint found in row 1" + next, game::mdPlay},
    {"nothing more to find clears the highlight", {"1__1", "____", "____", "____"}, true, {"hint", "hint key"},
     {"1OO1", "____", "____", "____"}, {"(3, 1)", "(2, 1)"}, {}, "No hints.", game::mdPlay},
    {"the twin rule names the complete row first", {"0101", "1010", "01__", "10__"}, true, {"hint"},
     {"0101", "1010", "01IO", "10__"}, {"(4, 3)", "(3, 3)"}, {"(3, 3)", "(4, 3)"},
     "Hint found comparing rows 1, 3" + next, game::mdPlay},
    {"a line that cannot be completed is reported and left open",
     {"00_11_", "______", "______", "______", "______", "______"}, true, {"hint"},
     {"00_11_", "______", "______", "______", "______", "______"}, {}, {},
     "error in row 1: no valid completion", game::mdPlay},
    // Found by trying it as a new user would: a wrong 1 in row 1 breaks no rule, but
    // row 2's completions then agreed on a 0 that made 000 in column 3.
    {"a hint that would break a rule names the lines that disagree and places nothing",
     {"_1____", "_1_1__", "__0_1_", "0_____", "____0_", "____0_"}, true,
     {"press 1 1", "press 1 1", "hint key", "hint key"},
     {"i1O__O", "_1_1__", "__0_1_", "0_____", "____0_", "____0_"}, {"(6, 1)", "(3, 1)", "(1, 1)"}, {},
     "error: row 2 and column 3 disagree", game::mdPlay},
    {"a broken board is reported and keeps the highlight", {"1__1", "____", "____", "____"}, true,
     {"hint", "press 1 2", "press 1 3", "press 1 4", "hint"}, {"1OO1", "o___", "o___", "o___"},
     {"(1, 4)", "(1, 3)", "(1, 2)", "(3, 1)", "(2, 1)"}, {"(2, 1)", "(3, 1)"},
     "error in column 1: 000 detected", game::mdPlay},
    {"a complete board reports the hints it took", {"0101", "1010", "0110", "100_"}, true, {"hint", "hint"},
     {"0101", "1010", "0110", "100I"}, {"(4, 4)"}, {"(4, 4)"}, "Game Solved. Hints: 1",
     game::mdPlay},
    {"the hint picture in entry mode only checks", {"1__1", "____", "____", "____"}, false, {"hint"},
     {"1__1", "____", "____", "____"}, {}, {}, std::nullopt, game::mdEntry},
    {"the hint keys do nothing in entry mode", {"111_", "____", "____", "____"}, false, {"hint key"},
     {"111_", "____", "____", "____"}, {}, {}, std::nullopt, game::mdEntry},
    {"Esc takes the highlight away and cuts the chain", {"1__1", "____", "____", "____"}, true,
     {"hint", "esc"}, {"1OO1", "____", "____", "____"}, {}, {}, std::nullopt, game::mdPlay},
    {"Esc after a user move cuts the chain just the same", open4, true, {"press 1 1", "esc"},
     {"o___", "____", "____", "____"}, {}, {}, std::nullopt, game::mdPlay},

    // The coach.
    {"the coach in entry mode only says where it helps", {"1__1", "____", "____", "____"}, false, {"coach"},
     {"1__1", "____", "____", "____"}, {}, {}, "the coach helps in play mode: press play",
     game::mdEntry},
    {"the coach places its step as one hint cell and marks the proof", {"1__1", "1___", "____", "____"}, true,
     {"coach"}, {"1__1", "1___", "O___", "____"}, {"(1, 3)"}, {"(1, 3)"},
     "pair: row 3 column 1 = 0: next to two 1s side by side in column 1", game::mdPlay,
     std::nullopt, std::nullopt, {"(1, 1)", "(1, 2)"}},
    {"the coach clears the highlight of the hint before it", {"1__1", "____", "____", "____"}, true,
     {"press 1 2", "press 1 2", "hint", "coach"}, {"1OO1", "i___", "O___", "____"},
     {"(1, 3)", "(3, 1)", "(2, 1)", "(1, 2)"}, {"(1, 3)"},
     "pair: row 3 column 1 = 0: next to two 1s side by side in column 1",
     game::mdPlay, std::nullopt, std::nullopt, {"(1, 1)", "(1, 2)"}},
    {"one back takes the coach's step away", {"1__1", "____", "____", "____"}, true, {"press 1 2", "coach", "back"},
     {"1__1", "o___", "____", "____"}, {"(1, 2)"}, {}, "", game::mdPlay},
    {"the coach's steps count in the solved text", {"0101", "1010", "0110", "100_"}, true, {"coach", "coach"},
     {"0101", "1010", "0110", "100I"}, {"(4, 4)"}, {"(4, 4)"}, "Game Solved. Hints: 1",
     game::mdPlay},
    {"the coach reports a broken rule as a hint does", {"11__", "____", "____", "____"}, true,
     {"press 3 1", "press 3 1", "coach"}, {"11i_", "____", "____", "____"}, {"(3, 1)"}, {},
     "error in row 1: 111 detected", game::mdPlay},
    {"the coach names a wrong move on the chain and places nothing", {"___1", "0_0_", "__10", "11__"}, true,
     {"press 2 2", "press 2 2", "press 1 1", "press 1 1", "coach"}, {"i__1", "0i0_", "__10", "11__"},
     {"(1, 1)", "(2, 2)"}, {}, "mistake in row 1 column 1: 1 press of back takes it away",
     game::mdPlay, std::nullopt, std::nullopt, {"(1, 1)"}},
    {"the coach names a wrong cell before the chain", {"___1", "0_0_", "__10", "11__"}, true,
     {"press 1 1", "press 1 1", "esc", "press 2 2", "press 2 2", "coach"}, {"i__1", "0i0_", "__10", "11__"},
     {"(2, 2)"}, {}, "mistake before the chain: row 1 column 1; coach again takes the wrong cells away", game::mdPlay, std::nullopt, std::nullopt, {"(1, 1)"}},
    {"a second press takes every wrong cell away and closes the chain over them", {"___1", "0_0_", "__10", "11__"},
     true, {"press 1 1", "press 1 1", "esc", "press 2 3", "press 2 3", "press 3 4", "coach", "coach"},
     {"___1", "0_0_", "__10", "11o_"}, {"(3, 4)"}, {}, "coach took 2 wrong cells away", game::mdPlay},
    {"a second press after another move checks afresh", {"___1", "0_0_", "__10", "11__"}, true,
     {"press 1 1", "press 1 1", "esc", "coach", "press 2 1", "coach"}, {"io_1", "0_0_", "__10", "11__"},
     {"(2, 1)"}, {}, "mistake before the chain: row 1 column 1; coach again takes the wrong cells away", game::mdPlay, std::nullopt, std::nullopt, {"(1, 1)"}},
    {"the coach says when the givens have no solution", {"1__1", "0_0_", "__10", "11__"}, true, {"coach"},
     {"1__1", "0_0_", "__10", "11__"}, {}, {}, "the givens have no solution", game::mdPlay},
    {"the coach gives no step while several solutions remain", open4, true, {"coach"}, open4, {}, {},
     "no step: more than one solution remains", game::mdPlay},
};

// GoogleTest looks this up in the namespace of Operations, so the two must stay together. A
// failing case is then shown by its name and not as a dump of its bytes.
void PrintTo(const Operations& c, std::ostream* out)
{
    *out << c.name;
}

// The fixture already brings testing::Test with it, so only the parameter interface is added here.
// TestWithParam would add a second Test base.
class GameOperations : public GameTest, public ::testing::WithParamInterface<Operations> {};

// State is read from the game and what the step said from the changes it returned. A mismatch in
// either shows on its own line, because no check stops the test.
TEST_P(GameOperations, LeaveTheBoardAndReportWhatChanged)
{
    const Operations& c = GetParam();
    // The mode is set with the board, so a row that starts in play mode needs no "play" step,
    // which would report controls and a button of its own.
    lay(c.start, c.play);
    // Earlier steps only prepare the state, and their messages are dropped. The case of the second
    // "coach" press, for example, never checks what the first one said.
    const game::TChanges changes = runAll(c.steps);
    // Both sides are brought to the same picture form, so a failure shows the boards row by row.
    EXPECT_EQ(boardPicture(g), picture(c.board));
    EXPECT_EQ(chain(), c.chain);
    EXPECT_EQ(highlighted(), c.highlighted);
    // An optional is compared with an optional: a step that leaves the message line alone fails
    // against a row that expects a text, and the other way round.
    EXPECT_EQ(changes.message, c.message);
    EXPECT_EQ(g.mode, c.mode);
    // With nullopt in the row this also checks that the step reported no change of controls, so a
    // step that starts to switch them by mistake is caught.
    EXPECT_EQ(changes.controls, c.controls);
    EXPECT_EQ(changes.downButton, c.downButton);
    // The coach's marks belong to the changes of one step and are not read from the game, so they
    // must come from the step that is judged. Their order is compared too.
    EXPECT_EQ(cellNames(changes.marks), c.marks);
}

// Test names have to be unique and may hold letters, digits and underscores only, so no two rows
// may have names that caseName turns into the same one.
INSTANTIATE_TEST_SUITE_P(Table, GameOperations, ::testing::ValuesIn(cases), caseName<Operations>);

// Every press begins the same way, whatever it then does.
TEST_F(GameTest, EveryPressEmptiesTheMessageAndTakesTheNameOutOfTheCaption)
{
    // Both modes are tried, since the same cell takes a different path in each: a given is cycled
    // in entry mode and left as it is in play mode.
    for (const bool play : {false, true}) {
        // The board is laid once for each mode, so the four presses build on each other. That does
        // no harm, because what is checked does not depend on the cells.
        lay({"01__", "____", "____", "____"}, play);
        // On a board of 4 these are a given, an empty cell, and two places past the last column
        // and the last row. A press that changes no cell must still begin like the others. The
        // first pair is spelled out so that the type of the list can be deduced.
        for (const auto& [x, y] : {std::pair{1, 1}, {3, 3}, {5, 1}, {1, 5}}) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            // Called directly and not as a named step, so that the coordinates come straight from
            // the loop.
            const game::TChanges changes = game::boardPress(g, x, y);
            EXPECT_EQ(changes.caption, "Tavrel: ");
            // Only that there is a message is checked, because its text can differ from press to
            // press. A missing value would mean the line keeps its old text.
            EXPECT_TRUE(changes.message.has_value());
        }
    }
}

// The hook that the givens changed: after entry presses that change a cell, "clear"
// in entry mode and a size choice, and after nothing else here.
TEST_F(GameTest, TellsWhenTheGivensChanged)
{
    // Local to this test, where it hides the table of the same name above.
    const struct {
        std::string step;
        // The same step can differ by mode: "clear" changes the givens in entry mode and does
        // nothing in play mode.
        bool play;
        // This is about the givens alone. A press on (2, 2) in play mode does change the board,
        // but it adds a cell of the player's, so false is expected.
        bool changed;
    } cases[] = {
        {"press 1 1", false, true}, {"press 5 5", false, false}, {"clear", false, true},
        {"clear", true, false},     {"press 2 2", true, false},  {"hint", true, false},
        {"new", true, false},       {"play", false, false},      {"esc", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Laid afresh for each row, so the order of the rows does not matter. The given 1 at (1,
        // 1) gives both the first press and "clear" something to change.
        lay({"1___", "____", "____", "____"}, c.play);
        EXPECT_EQ(run(c.step).givensChanged, c.changed);
    }
    // Choosing a size goes through its own function and not a named step. It runs after the loop
    // because it takes the game away from the board of 4 that the rows use.
    EXPECT_TRUE(game::chooseSize(g, 6).givensChanged);
}

}  // namespace
