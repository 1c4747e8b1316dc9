// Rungs 1 to 5 read one line at a time: for each row and column, the cells the rung
// gives there, as two words; the first cell in reading order is then picked from those
// words, and only that cell's evidence is worked out. Rung 6 pairs lines of one
// orientation, rungs 7 and 8 run the strategies (and, for 8, one-cell trials) on a copy
// of the board that the hint strategies have closed, which gives the same verdict as
// running them from the board itself, since both only ever add cells every solution
// of the hypothesis holds.
#include "technique_ladder.h"

#include <array>
#include <bit>
#include <initializer_list>
#include <span>
#include <utility>

#include "cell_trials.h"
#include "hint_fixpoint.h"

namespace binp_unit {

namespace {

constexpr std::array<std::string_view, 9> techniqueNames = {
    "pair", "gap", "full", "one left", "completion", "twin", "trial", "deep trial", "solution"};

// Line positions are 0-based in this file: bit i of a line word is cell i + 1.
constexpr int cellOf(std::uint16_t word, int position) { return word >> position & 1; }

struct LineWords {
    std::uint16_t ones = 0;   // filled cells holding 1
    std::uint16_t zeros = 0;  // filled cells holding 0
    std::uint16_t open = 0;

    std::uint16_t holding(int digit) const { return digit == 0 ? zeros : ones; }
};

LineWords wordsOf(TLine line, std::uint16_t fullmask)
{
    return {.ones = static_cast<std::uint16_t>(line.value & line.known),
            .zeros = static_cast<std::uint16_t>(~line.value & line.known & fullmask),
            .open = static_cast<std::uint16_t>(~line.known & fullmask)};
}

// Cells a line rung gives in one line: mask the cells, values their digits.
struct LineCells {
    std::uint16_t mask = 0;
    std::uint16_t values = 0;
};

// The cells next to a pair of equal digits (distance 1) or between two (distance 2).
LineCells neighbourCells(const LineWords& words, int distance)
{
    LineCells found;
    for (const int digit : {0, 1}) {
        const std::uint16_t held = words.holding(digit);
        const auto twins = static_cast<std::uint16_t>(held & held >> distance);  // bit i: cells i, i + distance
        const auto next = static_cast<std::uint16_t>(
            distance == 1 ? (twins >> 1 | twins << 2) & words.open : (twins << 1) & words.open);
        found.mask |= next;
        if (digit == 0) {
            found.values |= next;
        }
    }
    return found;
}

// The ones of the complete line made by open cell p taking digit and the line's other
// open cells 1 - digit.
std::uint16_t filledOnesWith(const LineWords& words, int digit, int p)
{
    const auto others = static_cast<std::uint16_t>(words.open & ~(1u << p));
    const std::uint16_t pOne = digit == 0 ? 0 : static_cast<std::uint16_t>(1u << p);
    const std::uint16_t othersOne = digit == 0 ? others : 0;
    return static_cast<std::uint16_t>(words.ones | pOne | othersOne);
}

// Bit i: cells i, i + 1, i + 2 of a complete line of size cells hold one digit.
std::uint16_t threesOf(std::uint16_t ones, std::uint16_t fullmask)
{
    const auto zeros = static_cast<std::uint16_t>(~ones & fullmask);
    return static_cast<std::uint16_t>((ones & ones >> 1 & ones >> 2) | (zeros & zeros >> 1 & zeros >> 2));
}

// The digit d that a line lacks exactly one of, for rung 4, when the open cell p,
// taking d, would leave the line's other open cells 1 - d and three equal digits side
// by side; -1 when there is none.
int oneLeftDigit(const LineWords& words, int size, std::uint16_t fullmask, int p)
{
    for (const int digit : {0, 1}) {
        if (std::popcount(words.holding(digit)) == size / 2 - 1 &&
            threesOf(filledOnesWith(words, digit, p), fullmask) != 0) {
            return digit;
        }
    }
    return -1;
}

LineCells lineRungCells(Technique rung, TLine line, int size, std::uint16_t fullmask, LineCompletionMemo& memo)
{
    const LineWords words = wordsOf(line, fullmask);
    switch (rung) {
    case Technique::pair:
        return neighbourCells(words, 1);
    case Technique::gap:
        return neighbourCells(words, 2);
    case Technique::full:
        if (std::popcount(words.zeros) == size / 2) {
            return {.mask = words.open, .values = words.open};
        }
        if (std::popcount(words.ones) == size / 2) {
            return {.mask = words.open, .values = 0};
        }
        return {};
    case Technique::oneLeft: {
        LineCells found;
        for (std::uint16_t rest = words.open; rest != 0; rest &= static_cast<std::uint16_t>(rest - 1)) {
            const int p = std::countr_zero(rest);
            const int digit = oneLeftDigit(words, size, fullmask, p);
            if (digit >= 0) {
                found.mask |= static_cast<std::uint16_t>(1u << p);
                found.values |= static_cast<std::uint16_t>((1 - digit) << p);
            }
        }
        return found;
    }
    case Technique::completion: {
        const TLineCompletion completion = memo.complete(line);
        return completion.agreed ? LineCells{completion.mask, completion.values} : LineCells{};
    }
    default:
        return {};
    }
}

BoardCell cellOfLine(BoardLine line, int position)
{
    return line.orientation == orRow ? BoardCell{position + 1, line.index} : BoardCell{line.index, position + 1};
}

TLine wordsOfLine(const LineGrid& lines, BoardLine line)
{
    return line.orientation == orRow ? lines.rows[line.index] : lines.columns[line.index];
}

// The evidence of a line rung for the cell at position p of line, which it gives.
Evidence lineEvidence(Technique rung, const LineGrid& lines, BoardLine line, int p)
{
    const LineWords words = wordsOf(wordsOfLine(lines, line), lines.fullmask);
    const auto filled = static_cast<std::uint16_t>(words.ones | words.zeros);
    const std::uint16_t ones = words.ones;
    const auto equalFilled = [&](int a, int b) {
        return a >= 0 && b < lines.size && cellOf(filled, a) != 0 && cellOf(filled, b) != 0 &&
               cellOf(ones, a) == cellOf(ones, b);
    };
    const auto cellsAt = [&](std::initializer_list<int> positions) {
        Evidence evidence;
        for (const int position : positions) {
            evidence.cells.push_back(cellOfLine(line, position));
        }
        return evidence;
    };
    switch (rung) {
    case Technique::pair:
        return equalFilled(p - 2, p - 1) ? cellsAt({p - 2, p - 1}) : cellsAt({p + 1, p + 2});
    case Technique::gap:
        return cellsAt({p - 1, p + 1});
    case Technique::oneLeft: {
        const int digit = oneLeftDigit(words, lines.size, lines.fullmask, p);
        const int start = std::countr_zero(threesOf(filledOnesWith(words, digit, p), lines.fullmask));
        Evidence evidence = cellsAt({start, start + 1, start + 2});
        evidence.lines = {line};
        return evidence;
    }
    default:
        return {.lines = {line}, .cells = {}};
    }
}

// The first cell in reading order of the cells found per row and per column.
struct PerLine {
    std::array<LineCells, maxGameSize> rows{};     // rows[y - 1]
    std::array<LineCells, maxGameSize> columns{};  // columns[x - 1]
};

struct Pick {
    BoardLine line;  // the line that gives it: its row when both do
    int position = 0;
    int digit = 0;
};

std::optional<Pick> firstInReadingOrder(const PerLine& found, int size)
{
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            const LineCells& row = found.rows.at(static_cast<std::size_t>(y - 1));
            if (cellOf(row.mask, x - 1) != 0) {
                return Pick{{orRow, y}, x - 1, cellOf(row.values, x - 1)};
            }
            const LineCells& column = found.columns.at(static_cast<std::size_t>(x - 1));
            if (cellOf(column.mask, y - 1) != 0) {
                return Pick{{orColumn, x}, y - 1, cellOf(column.values, y - 1)};
            }
        }
    }
    return std::nullopt;
}

std::optional<LadderStep> lineRungStep(const LineGrid& lines, Technique rung, LineCompletionMemo& memo)
{
    PerLine found;
    for (int k = 1; k <= lines.size; ++k) {
        const auto slot = static_cast<std::size_t>(k - 1);
        found.rows.at(slot) = lineRungCells(rung, lines.rows[k], lines.size, lines.fullmask, memo);
        found.columns.at(slot) = lineRungCells(rung, lines.columns[k], lines.size, lines.fullmask, memo);
    }
    const std::optional<Pick> pick = firstInReadingOrder(found, lines.size);
    if (!pick) {
        return std::nullopt;
    }
    return LadderStep{cellOfLine(pick->line, pick->position), pick->digit, rung,
                      lineEvidence(rung, lines, pick->line, pick->position)};
}

// deduceTwin gives one pair, the first complete line's; the step needs every line's
// pair, to pick the first cell in reading order.
std::optional<LadderStep> twinStep(const LineGrid& lines)
{
    PerLine found;
    std::array<std::array<int, maxGameSize>, 2> completeLine{};  // [row/column][line - 1]: its twin
    for (const TOrientation orientation : {orRow, orColumn}) {
        const TLines& side = orientation == orRow ? lines.rows : lines.columns;
        auto& cells = orientation == orRow ? found.rows : found.columns;
        for (int j = 1; j <= lines.size; ++j) {
            const TLine partner = side[j];
            if (std::popcount(static_cast<unsigned>(partner.known ^ lines.fullmask)) != 2) {
                continue;
            }
            for (int i = 1; i <= lines.size; ++i) {
                const TLine complete = side[i];
                if (complete.known == lines.fullmask && ((partner.value ^ complete.value) & partner.known) == 0) {
                    const auto slot = static_cast<std::size_t>(j - 1);
                    cells.at(slot) = {.mask = static_cast<std::uint16_t>(partner.known ^ lines.fullmask),
                                      .values = static_cast<std::uint16_t>(complete.value ^ lines.fullmask)};
                    completeLine.at(static_cast<std::size_t>(orientation)).at(slot) = i;
                    break;
                }
            }
        }
    }
    const std::optional<Pick> pick = firstInReadingOrder(found, lines.size);
    if (!pick) {
        return std::nullopt;
    }
    const int twin = completeLine.at(static_cast<std::size_t>(pick->line.orientation))
                         .at(static_cast<std::size_t>(pick->line.index - 1));
    return LadderStep{cellOfLine(pick->line, pick->position), pick->digit, Technique::twin,
                      {.lines = {pick->line, {pick->line.orientation, twin}}, .cells = {}}};
}

// Where a broken board shows it: the first line, rows before columns, that no valid
// line agrees with; else the first two equal complete rows, then columns.
std::vector<BoardLine> brokenLines(const LineGrid& lines, LineCompletionMemo& memo)
{
    for (const TOrientation orientation : {orRow, orColumn}) {
        const TLines& side = orientation == orRow ? lines.rows : lines.columns;
        for (int k = 1; k <= lines.size; ++k) {
            if (!memo.complete(side[k]).agreed) {
                return {{orientation, k}};
            }
        }
    }
    for (const TOrientation orientation : {orRow, orColumn}) {
        const TLines& side = orientation == orRow ? lines.rows : lines.columns;
        for (int i = 1; i <= lines.size; ++i) {
            for (int j = i + 1; j <= lines.size && side[i].known == lines.fullmask; ++j) {
                if (side[j] == side[i]) {
                    return {{orientation, i}, {orientation, j}};
                }
            }
        }
    }
    return {};
}

// Whether digit at open cell (x, y) of closed, a board closed under both strategies,
// fails: the strategies (and for a deep trial, one-cell trials after them) end in a
// broken rule. On failure, the lines where it shows.
std::optional<std::vector<BoardLine>> trialFails(const LineGrid& closed, int x, int y, int digit, bool deep,
                                                 LineCompletionMemo& memo)
{
    LineGrid trial = closed;
    fillCell(trial, x, y, digit);
    Closure closure = closeUnderStrategies(trial, Strategies::withTwin, linesOfCell(x, y), memo).closure;
    if (deep && closure == Closure::stuck) {
        closure = closeWithTrials(trial, memo);
    }
    if (closure != Closure::broken) {
        return std::nullopt;
    }
    return brokenLines(trial, memo);
}

std::optional<LadderStep> trialStep(const LineGrid& lines, bool deep, const std::optional<Grid>& solution,
                                    LineCompletionMemo& memo)
{
    LineGrid closed = lines;
    if (closeUnderStrategies(closed, Strategies::withTwin, allLines, memo).closure == Closure::broken) {
        return std::nullopt;
    }
    const Technique technique = deep ? Technique::deepTrial : Technique::trial;
    for (int y = 1; y <= lines.size; ++y) {
        for (int x = 1; x <= lines.size; ++x) {
            if (cellOf(lines.rows[y].known, x - 1) != 0) {
                continue;
            }
            if (cellOf(closed.rows[y].known, x - 1) != 0) {
                // The strategies alone decide it: any trial of its other digit fails.
                const int digit = cellOf(closed.rows[y].value, x - 1);
                LineGrid trial = lines;
                fillCell(trial, x, y, 1 - digit);
                closeUnderStrategies(trial, Strategies::withTwin, allLines, memo);
                return LadderStep{{x, y},
                                  digit,
                                  technique,
                                  {.triedDigit = 1 - digit, .lines = brokenLines(trial, memo), .cells = {}}};
            }
            const std::array<int, 2> both = {0, 1};
            const std::span<const int> tried =
                solution ? std::span<const int>(&both.at(static_cast<std::size_t>(1 - cellDigit(*solution, x, y))), 1)
                         : std::span<const int>(both);
            for (const int digit : tried) {
                if (auto where = trialFails(closed, x, y, digit, deep, memo)) {
                    return LadderStep{
                        {x, y}, 1 - digit, technique, {.triedDigit = digit, .lines = std::move(*where), .cells = {}}};
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<LadderStep> solutionStep(const LineGrid& lines, const std::optional<Grid>& solution)
{
    if (!solution) {
        return std::nullopt;
    }
    for (int y = 1; y <= lines.size; ++y) {
        for (int x = 1; x <= lines.size; ++x) {
            if (cellOf(lines.rows[y].known, x - 1) == 0) {
                return LadderStep{{x, y}, cellDigit(*solution, x, y), Technique::solution, {}};
            }
        }
    }
    return std::nullopt;
}

std::optional<LadderStep> stepOfRung(const LineGrid& lines, Technique rung, const std::optional<Grid>& solution,
                                     LineCompletionMemo& memo)
{
    switch (rung) {
    case Technique::twin:
        return twinStep(lines);
    case Technique::trial:
    case Technique::deepTrial:
        return trialStep(lines, rung == Technique::deepTrial, solution, memo);
    case Technique::solution:
        return solutionStep(lines, solution);
    default:
        return lineRungStep(lines, rung, memo);
    }
}

constexpr std::array<Technique, 9> ladder = {
    Technique::pair,  Technique::gap,  Technique::full,      Technique::oneLeft,  Technique::completion,
    Technique::twin,  Technique::trial, Technique::deepTrial, Technique::solution};

std::optional<LadderStep> nextStepOf(const LineGrid& lines, const std::optional<Grid>& solution,
                                     LineCompletionMemo& memo)
{
    for (const Technique rung : ladder) {
        if (auto step = stepOfRung(lines, rung, solution, memo)) {
            return step;
        }
    }
    return std::nullopt;
}

std::string cellText(BoardCell cell)
{
    return "row " + std::to_string(cell.y) + " column " + std::to_string(cell.x);
}

std::string lineText(BoardLine line)
{
    return (line.orientation == orRow ? "row " : "column ") + std::to_string(line.index);
}

}  // namespace

std::string_view techniqueName(Technique technique)
{
    return techniqueNames.at(static_cast<std::size_t>(technique) - 1);
}

std::optional<LadderStep> rungStep(const Grid& board, Technique technique, const std::optional<Grid>& solution)
{
    const LineGrid lines = lineGridOf(board);
    LineCompletionMemo memo(board.size);
    return stepOfRung(lines, technique, solution, memo);
}

std::optional<LadderStep> nextStep(const Grid& board, const std::optional<Grid>& solution)
{
    const LineGrid lines = lineGridOf(board);
    LineCompletionMemo memo(board.size);
    return nextStepOf(lines, solution, memo);
}

std::vector<LadderStep> solvingPath(const Grid& puzzle, const Grid& solution)
{
    LineGrid lines = lineGridOf(puzzle);
    LineCompletionMemo memo(puzzle.size);
    const std::optional<Grid> known = solution;
    std::vector<LadderStep> path;
    while (auto step = nextStepOf(lines, known, memo)) {
        fillCell(lines, step->cell.x, step->cell.y, step->digit);
        path.push_back(std::move(*step));
    }
    return path;
}

std::string evidenceText(const LadderStep& step)
{
    std::string text = step.evidence.triedDigit >= 0 ? "if " + std::to_string(step.evidence.triedDigit) + ": " : "";
    std::string_view separator;
    for (const BoardLine line : step.evidence.lines) {
        text.append(separator).append(lineText(line));
        separator = ", ";
    }
    for (const BoardCell cell : step.evidence.cells) {
        text.append(separator).append(cellText(cell));
        separator = ", ";
    }
    return text;
}

std::string stepText(const LadderStep& step)
{
    std::string text = cellText(step.cell) + " = " + std::to_string(step.digit) + ": ";
    text.append(techniqueName(step.technique));
    if (step.technique != Technique::solution) {
        text.append(": ").append(evidenceText(step));
    }
    return text;
}

}  // namespace binp_unit
