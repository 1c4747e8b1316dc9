// The ladder of techniques: the next cell of a board with the technique that finds it
// and the cells or lines that prove it, ordered from what a person sees at a glance to
// what only a solver finds. Every rung gives only cells that every solution of the
// board holds, so a step can be placed as a hint is.
//
//   1 pair        two side-by-side equal digits of a line; the empty cell next to them
//                 in that line takes the other digit
//   2 gap         two equal digits of a line with one empty cell between them
//   3 full        a line holds N/2 of a digit; its empty cells take the other
//   4 one left    a line lacks one digit d; were an empty cell p to take it, the line's
//                 other empty cells would all take 1 - d and three equal digits would
//                 stand side by side, so p takes 1 - d
//   5 completion  every valid completion of a line agrees on the cell (the hint's first
//                 strategy; it covers rungs 1 to 4)
//   6 twin        a line with two empty cells that one filling would make equal to a
//                 complete line of its orientation takes the other filling (the hint's
//                 second strategy)
//   7 trial       the cell's other digit, followed by rungs 1 to 6 to their end, breaks a
//                 rule or leaves a line without a valid completion
//   8 deep trial  as 7, with rung 7 trials inside the trial
//   9 solution    the digit of the puzzle's only solution, when no rung above gives a cell
//
// Pure: no module state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grid.h"
#include "rule_check.h"

namespace binp_unit {

enum class Technique : std::uint8_t {
    pair = 1,
    gap = 2,
    full = 3,
    oneLeft = 4,
    completion = 5,
    twin = 6,
    trial = 7,
    deepTrial = 8,
    solution = 9
};

// "pair", "gap", "full", "one left", "completion", "twin", "trial", "deep trial",
// "solution".
std::string_view techniqueName(Technique technique);

// Cell (x, y): column x, row y, both from 1.
struct BoardCell {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const BoardCell&, const BoardCell&) = default;
};

// Row or column `index`, from 1.
struct BoardLine {
    TOrientation orientation = orRow;
    int index = 0;
    friend constexpr bool operator==(const BoardLine&, const BoardLine&) = default;
};

// What proves a step, by technique:
//   pair, gap     cells: the two equal cells, in line order
//   full          lines: the line
//   completion    lines: the line
//   one left      lines: the line; cells: the three equal cells the other digit would
//                 make, in line order
//   twin          lines: the line with two empty cells, then the complete line
//   trial,        triedDigit: the cell's other digit; lines: the line without a valid
//   deep trial    completion, or the two equal complete lines, lower first, where the
//                 trial fails
//   solution      nothing
struct Evidence {
    int triedDigit = -1;  // trial and deep trial only; -1 otherwise
    std::vector<BoardLine> lines;
    std::vector<BoardCell> cells;
    friend bool operator==(const Evidence&, const Evidence&) = default;
};

struct LadderStep {
    BoardCell cell;
    int digit = 0;  // 0 or 1
    Technique technique = Technique::solution;
    Evidence evidence;
    friend bool operator==(const LadderStep&, const LadderStep&) = default;
};

// The first cell in reading order (rows top to bottom, each left to right) that rung
// technique alone gives on board, with its evidence; nothing when it gives none. When
// both the cell's row and its column prove it, the row is the evidence; within a line,
// the pair or gap before the cell comes before the one after it. For trial and deep
// trial with a solution, only the digit the solution does not hold is tried (the other
// cannot fail on a board that agrees with it); without one, 0 is tried before 1.
// solution (the puzzle's only solution, agreeing with every filled cell) is read by the
// trials and by rung 9 alone; rung 9 without it gives nothing. board breaks no rule and
// some solution agrees with it: otherwise what the rungs say means nothing. Throws
// RangeError unless board.size is one of the six board sizes.
std::optional<LadderStep> rungStep(const Grid& board, Technique technique,
                                   const std::optional<Grid>& solution = std::nullopt);

// The next step of board: the lowest rung that gives any cell, and its first cell in
// reading order (rungStep of that rung). Nothing when board is complete, or when rungs
// 1 to 8 give no cell and solution is not given. The same contract as rungStep.
std::optional<LadderStep> nextStep(const Grid& board, const std::optional<Grid>& solution = std::nullopt);

// The whole path from the givens of a puzzle whose only solution is solution: the next
// step, placed, again and again until the board is complete. Ends at the board's last
// empty cell, so the path holds one step per empty cell of puzzle.
std::vector<LadderStep> solvingPath(const Grid& puzzle, const Grid& solution);

// The evidence as the command line says it: cells as "row R column C", lines as "row R"
// or "column C", separated by ", "; a trial's begins "if D: ". pair: "row 2 column 3,
// row 2 column 4"; twin: "row 5, row 2"; trial: "if 0: row 3"; "" for solution.
std::string evidenceText(const LadderStep& step);

// "row R column C = D: TECHNIQUE: EVIDENCE", or "row R column C = D: solution".
std::string stepText(const LadderStep& step);

}  // namespace binp_unit
