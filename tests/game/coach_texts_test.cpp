// What the coach says of a step of each technique, and which cells it marks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/coach_texts.h"
#include "puzzle/board.h"

namespace {

using binp_unit::BoardCell;
using binp_unit::BoardLine;
using binp_unit::LadderStep;
using binp_unit::Technique;

const BoardLine row3{binp_unit::orRow, 3};
const BoardLine column2{binp_unit::orColumn, 2};

// The marks are compared as a whole vector, so a case fixes their order as well as which cells are
// marked.
struct StepCase {
    LadderStep step;
    const char* message;
    std::vector<std::uint8_t> marks;
};

// The column comes first here and in the braces of the cells below, while the messages name the
// row first: {5, 3} reads as "row 3 column 5".
std::uint8_t at(int x, int y) { return binp_unit::packPosition(x, y); }

// A step built by a call rather than nested braces, which GCC 12 at -O3 takes for
// vectors that may be used uninitialized.
LadderStep step(binp_unit::BoardCell cell, int digit, Technique technique, int tried,
                std::vector<binp_unit::BoardLine> lines, std::vector<binp_unit::BoardCell> cells)
{
    LadderStep made;
    made.cell = cell;
    made.digit = digit;
    made.technique = technique;
    // -1 stands for a step that tried no digit. The two trial cases pass the digit opposite to the
    // one placed: the trial places 1 because 0 failed, the deep trial places 0 because 1 failed.
    made.evidence.triedDigit = tried;
    made.evidence.lines = std::move(lines);
    made.evidence.cells = std::move(cells);
    return made;
}

}  // namespace

TEST(CoachTexts, EveryTechniqueNamesTheCellItsDigitAndItsProofInWords)
{
    // Each case holds a step, its message and its marks. Where a step has evidence cells, those
    // are the marks, even when a line is given too: "one left" carries row 3 but marks just its
    // three cells. Where it has lines alone, whole lines are marked in the order given, so "twin"
    // lists row 3 before row 1. The "solution" step has no evidence and so marks nothing.
    const std::vector<StepCase> cases = {
        {step({5, 3}, 1, Technique::pair, -1, {}, {{3, 3}, {4, 3}}),
         "pair: row 3 column 5 = 1: next to two 0s side by side in row 3", {at(3, 3), at(4, 3)}},
        {step({2, 4}, 0, Technique::pair, -1, {}, {{2, 2}, {2, 3}}),
         "pair: row 4 column 2 = 0: next to two 1s side by side in column 2", {at(2, 2), at(2, 3)}},
        {step({5, 3}, 0, Technique::gap, -1, {}, {{4, 3}, {6, 3}}), "gap: row 3 column 5 = 0: between two 1s in row 3",
         {at(4, 3), at(6, 3)}},
        {step({1, 2}, 1, Technique::full, -1, {column2}, {}), "full: row 2 column 1 = 1: column 2 has all its 0s",
         {at(2, 1), at(2, 2), at(2, 3), at(2, 4)}},
        {step({2, 3}, 0, Technique::oneLeft, -1, {row3}, {{3, 3}, {4, 3}, {5, 3}}),
         "one left: row 3 column 2 = 0: row 3 lacks one 1, and a 1 here would force 000", {at(3, 3), at(4, 3), at(5, 3)}},
        {step({4, 3}, 1, Technique::completion, -1, {row3}, {}),
         "completion: row 3 column 4 = 1: every valid way to fill row 3 has it", {at(1, 3), at(2, 3), at(3, 3), at(4, 3)}},
        {step({4, 3}, 1, Technique::twin, -1, {row3, {binp_unit::orRow, 1}}, {}),
         "twin: row 3 column 4 = 1: else row 3 would equal row 1",
         {at(1, 3), at(2, 3), at(3, 3), at(4, 3), at(1, 1), at(2, 1), at(3, 1), at(4, 1)}},
        {step({4, 3}, 1, Technique::trial, 0, {column2}, {}),
         "trial: row 3 column 4 = 1: a 0 here fails: column 2 cannot be completed",
         {at(2, 1), at(2, 2), at(2, 3), at(2, 4)}},
        {step({4, 3}, 0, Technique::deepTrial, 1, {{binp_unit::orRow, 1}, {binp_unit::orRow, 4}}, {}),
         "deep trial: row 3 column 4 = 0: a 1 here fails deeper: rows 1 and 4 become equal",
         {at(1, 1), at(2, 1), at(3, 1), at(4, 1), at(1, 4), at(2, 4), at(3, 4), at(4, 4)}},
        {step({4, 3}, 0, Technique::solution, -1, {}, {}), "solution: row 3 column 4 = 0: the only solution holds it", {}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(game::stepMessage(c.step), c.message);
        // The 4 is the board size and sets how many cells a marked line has. Evidence cells are
        // taken as they stand, which is why the cases with cells in column 5 or 6 still work here.
        EXPECT_EQ(game::stepMarks(c.step, 4), c.marks);
    }
}

// The braces hold the finding, the column, the row and the presses of "back" needed.
TEST(CoachTexts, AMistakeSaysWhereItLiesAndHowToTakeItAway)
{
    using TFinding = game::TMistake::TFinding;
    EXPECT_EQ(game::mistakeMessage({TFinding::onChain, 5, 3, 1}),
              "mistake in row 3 column 5: 1 press of back takes it away");
    // With more than one press both the noun and the verb change: "1 press takes", "4 presses
    // take".
    EXPECT_EQ(game::mistakeMessage({TFinding::onChain, 5, 3, 4}),
              "mistake in row 3 column 5: 4 presses of back take it away");
    // A cell outside the chain cannot be reached by "back", so the presses are 0 and the message
    // points to the coach instead.
    EXPECT_EQ(game::mistakeMessage({TFinding::beforeChain, 5, 3, 0}),
              "mistake before the chain: row 3 column 5; coach again takes the wrong cells away");
    // Column 0 and row 0 mean that no single cell can be named, and the message then offers "org".
    EXPECT_EQ(game::mistakeMessage({TFinding::beforeChain, 0, 0, 0}),
              "mistake before the chain; org starts the board again");
    EXPECT_EQ(game::wrongCellsTakenText(1), "coach took 1 wrong cell away");
    EXPECT_EQ(game::wrongCellsTakenText(6), "coach took 6 wrong cells away");
}
