// The coach's words. A step says what its technique saw; the digits are the step's own
// (d the cell's digit, e = 1 - d the digit that the proof counts or tries).
#include "coach_texts.h"

#include "puzzle/board.h"

namespace game {

namespace {

using binp_unit::LadderStep;
using binp_unit::Technique;

std::string lineName(const binp_unit::BoardLine& line)
{
    return (line.orientation == binp_unit::orRow ? "row " : "column ") + std::to_string(line.index);
}

// The cell's row, which a pair or a gap lies in when both its cells share it.
binp_unit::BoardLine lineOfCells(const LadderStep& step)
{
    // Only the first evidence cell is compared. For a step at row 3 column 5, a first cell in row
    // 3 gives row 3; one in row 2, or no cells at all, gives column 5. The empty test comes first
    // because front() on an empty vector is undefined.
    const std::vector<binp_unit::BoardCell>& cells = step.evidence.cells;
    const bool sameRow = !cells.empty() && cells.front().y == step.cell.y;
    return sameRow ? binp_unit::BoardLine{binp_unit::orRow, step.cell.y}
                   : binp_unit::BoardLine{binp_unit::orColumn, step.cell.x};
}

// A line listed in the evidence wins; a step without one has its line worked out from the
// positions of its cells.
std::string firstLine(const LadderStep& step)
{
    return step.evidence.lines.empty() ? lineName(lineOfCells(step)) : lineName(step.evidence.lines.front());
}

// Where a trial failed: "column 4 cannot be completed", "rows 2 and 6 become equal".
std::string failure(const LadderStep& step)
{
    const std::vector<binp_unit::BoardLine>& lines = step.evidence.lines;
    // Exactly two lines are read as a clash between equal lines, and the first one's orientation
    // names both. Any other count gives the text about a single line.
    if (lines.size() == 2) {
        const std::string kind = lines[0].orientation == binp_unit::orRow ? "rows " : "columns ";
        return kind + std::to_string(lines[0].index) + " and " + std::to_string(lines[1].index) + " become equal";
    }
    return firstLine(step) + " cannot be completed";
}

std::string proof(const LadderStep& step)
{
    // For digit 1 the proof counts 0s, for digit 0 it counts 1s. The trial texts take their digit
    // from the evidence instead.
    const std::string other = std::to_string(1 - step.digit);
    const std::string tried = std::to_string(step.evidence.triedDigit);
    switch (step.technique) {
    case Technique::pair:
        return "next to two " + other + "s side by side in " + firstLine(step);
    case Technique::gap:
        return "between two " + other + "s in " + firstLine(step);
    case Technique::full:
        return firstLine(step) + " has all its " + other + "s";
    case Technique::oneLeft:
        // The run repeats the step's own digit: for digit 1, a 0 here would force 111.
        return firstLine(step) + " lacks one " + other + ", and a " + other + " here would force " +
               std::string(3, static_cast<char>('0' + step.digit));
    case Technique::completion:
        return "every valid way to fill " + firstLine(step) + " has it";
    case Technique::twin:
        // A twin step must carry its lines in the evidence, the other line last, since back() on
        // an empty vector is undefined.
        return "else " + firstLine(step) + " would equal " + lineName(step.evidence.lines.back());
    case Technique::trial:
        return "a " + tried + " here fails: " + failure(step);
    case Technique::deepTrial:
        return "a " + tried + " here fails deeper: " + failure(step);
    case Technique::solution:
        break;
    }
    return "the only solution holds it";
}

void markLine(std::vector<std::uint8_t>& marks, const binp_unit::BoardLine& line, int size)
{
    for (int i = 1; i <= size; ++i) {
        const bool row = line.orientation == binp_unit::orRow;
        // Packed as (x, y): row 3 on a board of size 6 gives (1, 3) to (6, 3), column 3 gives (3,
        // 1) to (3, 6).
        marks.push_back(binp_unit::packPosition(row ? i : line.index, row ? line.index : i));
    }
}

}  // namespace

std::string cellName(int x, int y)
{
    // The arguments come x first but the text names y first, so cellName(5, 3) reads "row 3 column
    // 5".
    return "row " + std::to_string(y) + " column " + std::to_string(x);
}

std::string stepMessage(const LadderStep& step)
{
    return std::string(binp_unit::techniqueName(step.technique)) + ": " + cellName(step.cell.x, step.cell.y) +
           " = " + std::to_string(step.digit) + ": " + proof(step);
}

std::vector<std::uint8_t> stepMarks(const LadderStep& step, int size)
{
    std::vector<std::uint8_t> marks;
    for (const binp_unit::BoardCell& cell : step.evidence.cells) {
        marks.push_back(binp_unit::packPosition(cell.x, cell.y));
    }
    // Lines are marked only when no cell was, so evidence that holds both shows its cells alone.
    if (marks.empty()) {
        for (const binp_unit::BoardLine& line : step.evidence.lines) {
            markLine(marks, line, size);
        }
    }
    return marks;
}

std::string mistakeMessage(const TMistake& mistake)
{
    // Every finding other than onChain ends in one of the texts below, so a caller must deal with
    // noSolution before it calls this.
    if (mistake.finding == TMistake::TFinding::onChain) {
        const bool one = mistake.backPresses == 1;
        return "mistake in " + cellName(mistake.x, mistake.y) + ": " + std::to_string(mistake.backPresses) +
               (one ? " press of back takes it away" : " presses of back take it away");
    }
    // Cells count from 1, so x = 0 means that there is no cell to name.
    if (mistake.x == 0) {
        return "mistake before the chain; org starts the board again";
    }
    return "mistake before the chain: " + cellName(mistake.x, mistake.y) + "; coach again takes the wrong cells away";
}

std::string wrongCellsTakenText(int count)
{
    return "coach took " + std::to_string(count) + (count == 1 ? " wrong cell away" : " wrong cells away");
}

}  // namespace game
