// The ladder of techniques: for each rung a small board on which it is the lowest that
// gives a cell, with the cell, the digit and the evidence; the whole path of generated
// puzzles, checked against their solution, the rungs below each step and the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "grid_pictures.h"
#include "puzzle/cell_trials.h"
#include "puzzle/generator.h"
#include "puzzle/solver.h"
#include "puzzle/technique_ladder.h"

using namespace binp_unit;

namespace {

// Tests the ladder from single steps up to whole solving paths. The step cases pair a small board
// with the technique and text that nextStep must give, and ask rungStep for the same step
// directly. The path test replays solvingPath on generated puzzles, keeping a board in the state
// before each step, so that lower rungs can be shown to find nothing and expectEvidenceHolds can
// read the claimed evidence off that board. Solutions come from countSolutions and serve both as
// the last rung's input and as the yardstick.
struct StepCase {
    std::string name;
    Grid board;
    Technique technique;
    std::string text;  // the step as the command line says it
};

std::optional<Grid> onlySolution(const Grid& board)
{
    // Two solutions are enough to know that the board is ambiguous, so the count stops there. None
    // and several both give nullopt, which leaves nextStep with the deductions alone.
    const SolutionCount found = countSolutions(board, 2);
    return found.count == 1 ? std::optional<Grid>(found.solution) : std::nullopt;
}

// A board with one solution on which no rung but the last gives a cell; rare: found
// once in the paths of some 37 000 random 14 x 14 puzzles.
Grid beyondDeepTrials()
{
    return gridPicture({"0110.......0..", "11010.....01..", ".01....01.....", ".01...........", "1100110....1..",
                        "0.........1..0", "0.......01...1", "10..0101.0..01", "01..1010100110", "10.......1..10",
                        "010.......1001", ".0...01...0..1", ".010110...1..0", "110..101010010"});
}

TEST(NextStep, IsTheFirstCellInReadingOrderOfTheLowestRungThatGivesOne)
{
    // Two cases worked out. One left: column 5 is .1...1 and needs one more 1; placed in row 1 it
    // would leave 0 for rows 3 to 5, a run of three, so row 1 is 0. Completion: column 6 is
    // 1..0...1; a 1 in row 7 leaves a single 1 for rows 2, 3, 5 and 6, but both 00 in rows 2 and 3
    // and 00 in rows 5 and 6 would make 000 with row 4, so row 7 is 0.
    const StepCase cases[] = {
        {"a pair in a row gives the cell before it",
         gridPicture({"......", "......", "......", "......", "......", "..11.."}), Technique::pair, "row 6 column 2 = 0: pair: row 6 column 3, row 6 column 4"},
        {"a pair in a column gives the cell above it", gridPicture({"....", "....", ".0..", ".0.."}), Technique::pair,
         "row 2 column 2 = 1: pair: row 3 column 2, row 4 column 2"},
        {"the pair before the cell is its evidence rather than the one after",
         gridPicture({"00.00.....", "..........", "..........", "..........", "..........", "..........",
                      "..........", "..........", "..........", ".........."}),
         Technique::pair, "row 1 column 3 = 1: pair: row 1 column 1, row 1 column 2"},
        {"the row is the evidence when the column proves the cell too", gridPicture({".00.", "0...", "0...", "...."}),
         Technique::pair, "row 1 column 1 = 1: pair: row 1 column 2, row 1 column 3"},
        {"a gap in a row", gridPicture({"...0.0", "......", "......", "......", "......", "......"}), Technique::gap,
         "row 1 column 5 = 1: gap: row 1 column 4, row 1 column 6"},
        {"a gap in a column", gridPicture({"....", "...0", "....", "...0"}), Technique::gap,
         "row 3 column 4 = 1: gap: row 2 column 4, row 4 column 4"},
        {"a column with its ones all placed", gridPicture({"...1", "....", "....", "...1"}), Technique::full,
         "row 2 column 4 = 0: full: column 4"},
        {"a row with its zeros all placed", gridPicture({"0101.0", "......", "......", "......", "......", "......"}),
         Technique::full, "row 1 column 5 = 1: full: row 1"},
        {"a column one 1 short, whose last 1 on top would leave 000 below",
         gridPicture({"......", "....1.", "......", "......", "......", "....1."}), Technique::oneLeft,
         "row 1 column 5 = 0: one left: column 5, row 3 column 5, row 4 column 5, row 5 column 5"},
        {"only the completions of a column agree",
         gridPicture({".....1..", "........", "........", ".....0..", "........", "........", "........",
                      ".....1.."}),
         Technique::completion, "row 7 column 6 = 0: completion: column 6"},
        {"row 3 would copy row 6", gridPicture({".....1", "101100", "0..011", ".....0", ".....0", "010011"}),
         Technique::twin, "row 3 column 2 = 0: twin: row 3, row 6"},
        {"a trial that breaks one column", gridPicture({"...0", ".1..", "..0.", "1..."}), Technique::trial,
         "row 1 column 3 = 1: trial: if 0: column 2"},
        {"a trial that makes two rows equal",
         gridPicture({".....1", "0.....", "..1...", ".0....", "....1.", "......"}), Technique::trial,
         "row 2 column 2 = 1: trial: if 0: row 1, row 4"},
        {"a trial inside the trial", gridPicture({"...1.0", "1.....", "......", "......", "1.....", "..0..."}),
         Technique::deepTrial, "row 6 column 6 = 1: deep trial: if 0: row 2, row 5"},
        {"one solution that no trial inside a trial reaches",
         beyondDeepTrials(), Technique::solution, "row 1 column 5 = 0: solution"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One solution is enough here, and many of these sparse boards have several. A board
        // without any would let a rung prove a digit that means nothing.
        ASSERT_GE(countSolutions(c.board, 1).count, 1u) << "the board is on track";
        const std::optional<LadderStep> step = nextStep(c.board, onlySolution(c.board));
        ASSERT_TRUE(step.has_value());
        EXPECT_EQ(step->technique, c.technique);
        EXPECT_EQ(stepText(*step), c.text);
        // Asking for the rung by itself must give the same cell, digit and evidence as the climb
        // from the bottom, not just the same technique.
        EXPECT_EQ(rungStep(c.board, c.technique, onlySolution(c.board)), step);
    }
}

TEST(NextStep, KeepsTheEvidenceAsValues)
{
    const Grid oneLeft = gridPicture({"......", "....1.", "......", "......", "......", "....1."});
    // A cell is written column first, so {5, 1} is row 1 column 5 in the step text. The tried
    // digit is -1 because this rung tries nothing.
    const LadderStep expected{{5, 1},
                              0,
                              Technique::oneLeft,
                              {.triedDigit = -1, .lines = {{orColumn, 5}}, .cells = {{5, 3}, {5, 4}, {5, 5}}}};
    EXPECT_EQ(nextStep(oneLeft), expected);

    const Grid twoEqualRows = gridPicture({".....1", "0.....", "..1...", ".0....", "....1.", "......"});
    const std::optional<LadderStep> trial = nextStep(twoEqualRows);
    ASSERT_TRUE(trial.has_value());
    // The trial of 0 ends in two equal rows, so the evidence names both lines and no cells.
    EXPECT_EQ(trial->evidence, (Evidence{.triedDigit = 0, .lines = {{orRow, 1}, {orRow, 4}}, .cells = {}}));
}

TEST(NextStep, GivesTheSolutionsDigitOnlyWhenTheSolutionIsKnown)
{
    const Grid board = beyondDeepTrials();
    // The board has one solution, but without being handed it the ladder has no rung left that
    // gives a cell.
    EXPECT_EQ(nextStep(board), std::nullopt);
    // A limit of 1 is enough because this board is known to have a single solution.
    const Grid solution = countSolutions(board, 1).solution;
    const std::optional<LadderStep> step = nextStep(board, solution);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::solution);
    EXPECT_EQ(step->digit, cellDigit(solution, 5, 1));
    EXPECT_EQ(step->evidence, Evidence{});

    // Every cell of an empty board takes either digit in some solution: no rung
    // decides one.
    EXPECT_EQ(nextStep(Grid{.size = 4}), std::nullopt);
}

TEST(RungStep, FindsWithATrialWhatALowerRungFindsToo)
{
    // The pair 00 already proves the third cell, yet rungStep looks at the requested rung alone:
    // trying 0 there makes 000 in row 1, so the trial proves 1 as well.
    const Grid pair = gridPicture({"00..", "....", "....", "...."});
    const std::optional<LadderStep> step = rungStep(pair, Technique::trial);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(stepText(*step), "row 1 column 3 = 1: trial: if 0: row 1");
    EXPECT_EQ(rungStep(pair, Technique::deepTrial)->cell, (BoardCell{3, 1}));

    // The strategies alone fill this one, so its trials start from its first open cell.
    const Grid easy = gridPicture({"..11", ".0..", "....", "..1."});
    const std::optional<LadderStep> first = rungStep(easy, Technique::trial);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->cell, (BoardCell{1, 1}));
    // Row 1 already holds both of its ones in columns 3 and 4, so its first cell can only be 0.
    EXPECT_EQ(first->digit, 0);
}

TEST(NextStep, SaysNothingOnACompleteBoard)
{
    const Grid complete = gridPicture({"0110", "1001", "1010", "0101"});
    // The solution is handed over too, so this also shows that the last rung needs an open cell
    // and does not repeat a filled one.
    EXPECT_EQ(nextStep(complete, complete), std::nullopt);
}

bool inLine(BoardLine line, BoardCell cell)
{
    // A row is numbered by y and a column by x.
    return line.orientation == orRow ? cell.y == line.index : cell.x == line.index;
}

// Passing -1 as the digit counts the open cells, which the twin check relies on.
int digitsInLine(const Grid& board, BoardLine line, int digit)
{
    int count = 0;
    for (int k = 1; k <= board.size; ++k) {
        // k runs along the line: it is the column number within a row and the row number within a
        // column.
        const BoardCell cell = line.orientation == orRow ? BoardCell{k, line.index} : BoardCell{line.index, k};
        count += cellDigit(board, cell.x, cell.y) == digit ? 1 : 0;
    }
    return count;
}

// Steps across plus steps down: neighbours are 1 apart, and two cells of one line with a single
// cell between them are 2 apart.
int distance(BoardCell a, BoardCell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

// What the evidence of a step claims, read off the board before it; the rungs' own
// search is not used.
void expectEvidenceHolds(const Grid& board, const LadderStep& step)
{
    const Evidence& evidence = step.evidence;
    // Evidence rests on the opposite digit: two 0s force a 1, and a trial of 0 that fails proves
    // 1.
    const int other = 1 - step.digit;
    const auto holdsOther = [&](BoardCell cell) { return cellDigit(board, cell.x, cell.y) == other; };
    switch (step.technique) {
    case Technique::pair:
    case Technique::gap: {
        ASSERT_EQ(evidence.cells.size(), 2u);
        const BoardCell a = evidence.cells[0];
        const BoardCell b = evidence.cells[1];
        EXPECT_TRUE(holdsOther(a) && holdsOther(b));
        EXPECT_TRUE(a.x == b.x || a.y == b.y);
        if (step.technique == Technique::pair) {
            EXPECT_EQ(distance(a, b), 1);
            // For a pair the nearer cell is 1 away and the farther one 2, as column 2 is from a
            // pair in columns 3 and 4.
            EXPECT_EQ(std::min(distance(step.cell, a), distance(step.cell, b)), 1);
            EXPECT_EQ(std::max(distance(step.cell, a), distance(step.cell, b)), 2);
        } else {
            // With a and b 2 apart in one line, being 1 away from both leaves just the cell
            // between them.
            EXPECT_EQ(distance(step.cell, a), 1);
            EXPECT_EQ(distance(step.cell, b), 1);
            EXPECT_EQ(distance(a, b), 2);
        }
        break;
    }
    case Technique::full:
        ASSERT_EQ(evidence.lines.size(), 1u);
        EXPECT_TRUE(inLine(evidence.lines[0], step.cell));
        // Half of the line is the most a digit may take; in a line of 6 the other digit is used up
        // at 3, so the open cells take the step's digit.
        EXPECT_EQ(digitsInLine(board, evidence.lines[0], other), board.size / 2);
        break;
    case Technique::oneLeft:
        ASSERT_EQ(evidence.lines.size(), 1u);
        ASSERT_EQ(evidence.cells.size(), 3u);
        EXPECT_TRUE(inLine(evidence.lines[0], step.cell));
        // One short of half: in a line of 6 the other digit stands twice and has a single place
        // left.
        EXPECT_EQ(digitsInLine(board, evidence.lines[0], other), board.size / 2 - 1);
        for (const BoardCell cell : evidence.cells) {
            EXPECT_TRUE(inLine(evidence.lines[0], cell));
        }
        // The three cells lie in one line, and 2 between the outer ones means that they are
        // adjacent and listed in order. They are the run that would break the rule.
        EXPECT_EQ(distance(evidence.cells[0], evidence.cells[2]), 2);
        break;
    case Technique::completion:
        ASSERT_EQ(evidence.lines.size(), 1u);
        // The evidence names just the line, so this checks the cell's place in it; the digit is
        // compared with the solution by the path test.
        EXPECT_TRUE(inLine(evidence.lines[0], step.cell));
        break;
    case Technique::twin:
        ASSERT_EQ(evidence.lines.size(), 2u);
        EXPECT_TRUE(inLine(evidence.lines[0], step.cell));
        EXPECT_EQ(evidence.lines[0].orientation, evidence.lines[1].orientation);
        // The order of the two lines matters: the first receives the digit and has two open cells,
        // the second is the complete line that it must not copy.
        EXPECT_EQ(digitsInLine(board, evidence.lines[1], -1), 0);
        EXPECT_EQ(digitsInLine(board, evidence.lines[0], -1), 2);
        break;
    case Technique::trial:
    case Technique::deepTrial:
        EXPECT_EQ(evidence.triedDigit, other);
        // A broken line is named alone, while two lines that became equal are named together.
        EXPECT_TRUE(evidence.lines.size() == 1 || evidence.lines.size() == 2);
        break;
    case Technique::solution:
        EXPECT_EQ(evidence, Evidence{});
        break;
    }
}

// The level's numeric value indexes the two tables below, so they have to keep this order and grow
// with the enumeration.
constexpr Level levels[] = {Level::easy, Level::medium, Level::hard, Level::extreme};

// The highest rung a path of each level may take, and the lowest it must reach.
constexpr Technique highestRung[] = {Technique::completion, Technique::twin, Technique::trial, Technique::solution};
// Together with the table above this gives each level a range: a medium path must peak exactly at
// twin and a hard one exactly at trial, an easy one anywhere from pair to completion, an extreme
// one at deep trial or solution.
constexpr Technique lowestHighestRung[] = {Technique::pair, Technique::twin, Technique::trial, Technique::deepTrial};

TEST(SolvingPath, FillsGeneratedPuzzlesWithTheSolutionRungByRungUpToTheirLevel)
{
    // The comparisons and the maximum below use the order of the enumeration, which must therefore
    // run from the easiest rung to the hardest.
    constexpr Technique rungs[] = {Technique::pair,  Technique::gap,       Technique::full,
                                   Technique::oneLeft, Technique::completion, Technique::twin,
                                   Technique::trial, Technique::deepTrial, Technique::solution};
    for (const int size : {6, 8, 10, 14}) {
        for (const Level level : levels) {
            // Some combinations of size and level do not exist and are passed over instead of
            // being reported as failures.
            if (!levelExistsAtSize(size, level)) {
                continue;
            }
            for (const std::uint64_t seed : {1u, 2u}) {
                SCOPED_TRACE(std::to_string(size) + " " + std::string(levelName(level)) + " seed " +
                             std::to_string(seed));
                const std::optional<Grid> puzzle = generatePuzzle(size, level, seed);
                ASSERT_TRUE(puzzle.has_value());
                const Grid solution = countSolutions(*puzzle, 1).solution;
                // This copy is replayed step by step, because each step's claims hold for the
                // board just before it and not for the starting puzzle.
                Grid board = *puzzle;
                Technique highest = Technique::pair;
                for (const LadderStep& step : solvingPath(*puzzle, solution)) {
                    SCOPED_TRACE(stepText(step));
                    ASSERT_EQ(cellDigit(board, step.cell.x, step.cell.y), -1);
                    EXPECT_EQ(step.digit, cellDigit(solution, step.cell.x, step.cell.y));
                    for (const Technique lower : rungs) {
                        // A twin step, for instance, is right only if pair, gap, full, one left
                        // and completion all come back empty on the same board.
                        if (lower < step.technique) {
                            EXPECT_EQ(rungStep(board, lower, solution), std::nullopt) << techniqueName(lower);
                        }
                    }
                    // This has to run before the digit is placed; afterwards a twin's receiving
                    // line would show one open cell instead of two.
                    expectEvidenceHolds(board, step);
                    highest = std::max(highest, step.technique);
                    setCellDigit(board, step.cell.x, step.cell.y, step.digit);
                }
                // Each step was checked on its own; equality here also shows that the path does
                // not stop before the board is full.
                EXPECT_EQ(board, solution);
                const auto index = static_cast<std::size_t>(level);
                EXPECT_LE(highest, highestRung[index]);
                EXPECT_GE(highest, lowestHighestRung[index]);
            }
        }
    }
}

TEST(TechniqueName, IsTheRungsWord)
{
    EXPECT_EQ(techniqueName(Technique::pair), "pair");
    // Names of two words carry a space, as in the step texts expected above.
    EXPECT_EQ(techniqueName(Technique::oneLeft), "one left");
    EXPECT_EQ(techniqueName(Technique::completion), "completion");
    EXPECT_EQ(techniqueName(Technique::deepTrial), "deep trial");
    EXPECT_EQ(techniqueName(Technique::solution), "solution");
}

TEST(CloseWithTrials, WithoutTheSolutionDecidesWhatTrialsWithItDecide)
{
    const Grid hard = gridPicture({"1.....", "....0.", "......", "1..1..", "..0...", "11..1."});
    LineCompletionMemo memo(6);
    LineGrid lines = lineGridOf(hard);
    // The strategies fill what they can in lines and must get stuck, otherwise the trials below
    // would have nothing left to prove.
    ASSERT_EQ(closeUnderStrategies(lines, Strategies::withTwin, allLines, memo).closure, Closure::stuck);
    // This carries on from the partly filled lines with the same memo, and no solution is passed
    // in. Ending complete means that the trials alone closed the rest.
    EXPECT_EQ(closeWithTrials(lines, memo), Closure::complete);
    EXPECT_EQ(gridOf(lines), countSolutions(hard, 1).solution);
}

}  // namespace
