// The closure runs a work list of lines instead of sweeping the board: a line is looked
// at again only when a cell of it was filled from across, which with the memo keeps the
// generator's thousands of closures per puzzle cheap. A complete line is checked
// against the table by a binary search rather than a pass, and against the other
// complete lines of its orientation, which is how two equal lines made by line
// completion are caught.
#include "hint_fixpoint.h"

#include <algorithm>
#include <bit>
#include <span>
#include <string>

#include "deduction.h"
#include "line_halves.h"
#include "valid_lines.h"

namespace binp_unit {

namespace {

constexpr std::uint16_t bitOf(int cell) { return static_cast<std::uint16_t>(1u << (cell - 1)); }

// The words of line k of one orientation and the crossing lines it fills.
struct Orientation {
    TLines& lines;
    TLines& crossing;
    BoardLineSet crossingOffset;  // where the crossing lines sit in a BoardLineSet
};

// Line `index` takes the digits of values at the cells of mask, all open and within the
// board; the crossing lines follow and are put back on the work list. The crossing
// lines are reached through one checked index and then by the mask's bits, which the
// caller keeps within the board, instead of a check per cell.
void fillLine(const Orientation& side, int index, std::uint16_t mask, std::uint16_t values, BoardLineSet& pending)
{
    TLine& line = side.lines[index];
    line.known |= mask;
    line.value |= static_cast<std::uint16_t>(values & mask);
    const std::uint16_t bit = bitOf(index);
    TLine* const crossing = &side.crossing[1];
    pending |= BoardLineSet{mask} << side.crossingOffset;
    for (std::uint16_t rest = mask; rest != 0; rest &= static_cast<std::uint16_t>(rest - 1)) {
        const int cell = std::countr_zero(rest);
        TLine& cross = crossing[cell];
        cross.known |= bit;
        cross.value |= static_cast<std::uint16_t>((values >> cell & 1) * bit);
    }
}

// Without a branch per line: which lines are complete is as good as random to the
// processor. Lines beyond the board's size are empty, never complete.
bool hasEqualCompleteLine(const TLines& lines, int index, std::uint16_t fullmask)
{
    const std::uint16_t value = lines[index].value;
    bool equal = false;
    int k = TLines::first;
    for (const TLine& other : lines) {
        equal |= (k != index) & (other.known == fullmask) & (other.value == value);
        ++k;
    }
    return equal;
}

// Line completion on one line; false when the line breaks a rule.
bool closeLine(LineGrid& grid, const Orientation& side, int index, LineCompletionMemo& memo, BoardLineSet& pending)
{
    const TLine line = side.lines[index];
    if (line.known != grid.fullmask) {
        const TLineCompletion found = memo.complete(line);
        if (!found.agreed) {
            return false;
        }
        if (found.mask == 0) {
            return true;
        }
        fillLine(side, index, found.mask, found.values, pending);
        if (side.lines[index].known != grid.fullmask) {
            return true;
        }
    } else if (!memo.complete(line).agreed) {
        return false;
    }
    return !hasEqualCompleteLine(side.lines, index, grid.fullmask);
}

constexpr int memoBits = 14;  // 8192 entries: the line states of a few puzzles

int checkedGameSize(int size)
{
    if (!isGameSize(size)) {
        throw RangeError("no line completions for size " + std::to_string(size));
    }
    return size;
}

}  // namespace

LineCompletionMemo::LineCompletionMemo(int size, NewStates newStates)
    : size_(size),
      fullmask_(narrow<std::uint16_t>((1u << size) - 1)),
      table_(validLinesOfSize(checkedGameSize(size))),
      halves_(newStates == NewStates::byHalves ? &lineHalvesOfSize(size) : nullptr),
      entries_(std::size_t{1} << memoBits)
{
}

TLineCompletion LineCompletionMemo::complete(TLine line)
{
    // Two entries per hash, the one used last first: with one entry, two line states
    // of the same hash that a closure asks for by turns would each push the other out.
    const std::uint32_t key = (std::uint32_t{line.known} << 16 | line.value) + 1;
    Entry* const pair = &entries_[((key * 0x9E3779B1u) >> (32 - memoBits + 1)) * 2];
    if (pair[0].key == key) {
        return pair[0].completion;
    }
    if (pair[1].key == key) {
        std::swap(pair[0], pair[1]);
        return pair[0].completion;
    }
    pair[1] = pair[0];
    if (line.known == fullmask_) {
        pair[0] = {key, {.agreed = std::binary_search(table_.begin(), table_.end(), line.value)}};
    } else if (halves_ != nullptr) {
        pair[0] = {key, completeByHalves(*halves_, line.value, line.known)};
    } else {
        pair[0] = {key, deduceLine(line.value, line.known, fullmask_, table_)};
    }
    return pair[0].completion;
}

LineGrid lineGridOf(const Grid& grid)
{
    if (!isGameSize(grid.size)) {
        throw RangeError("no board of size " + std::to_string(grid.size));
    }
    LineGrid lines{.size = grid.size, .fullmask = narrow<std::uint16_t>((1u << grid.size) - 1)};
    const auto columns = gridColumns(grid);
    for (int k = 1; k <= grid.size; ++k) {
        lines.rows[k] = grid.rows.at(static_cast<std::size_t>(k - 1));
        lines.columns[k] = columns.at(static_cast<std::size_t>(k - 1));
    }
    return lines;
}

Grid gridOf(const LineGrid& lines)
{
    Grid grid{.size = lines.size};
    for (int y = 1; y <= lines.size; ++y) {
        grid.rows.at(static_cast<std::size_t>(y - 1)) = lines.rows[y];
    }
    return grid;
}

void fillCell(LineGrid& lines, int x, int y, int digit)
{
    TLine& row = lines.rows[y];
    TLine& column = lines.columns[x];
    const std::uint16_t columnBit = bitOf(x);
    const std::uint16_t rowBit = bitOf(y);
    row.known |= columnBit;
    column.known |= rowBit;
    if (digit != 0) {
        row.value |= columnBit;
        column.value |= rowBit;
    }
}

void emptyCell(LineGrid& lines, int x, int y)
{
    TLine& row = lines.rows[y];
    TLine& column = lines.columns[x];
    const auto keepColumn = static_cast<std::uint16_t>(~bitOf(x));
    const auto keepRow = static_cast<std::uint16_t>(~bitOf(y));
    row.known &= keepColumn;
    row.value &= keepColumn;
    column.known &= keepRow;
    column.value &= keepRow;
}

StrategyRun closeUnderStrategies(LineGrid& lines, Strategies strategies, BoardLineSet pending, LineCompletionMemo& memo,
                                 WatchedCell stopAt)
{
    if (memo.size() != lines.size) {
        throw RangeError("a memo of size " + std::to_string(memo.size()) + " for a board of size " +
                         std::to_string(lines.size));
    }
    // Lines beyond the board's size hold nothing and are never looked at.
    const auto boardLines = static_cast<BoardLineSet>((1u << lines.size) - 1);
    pending &= boardLines | boardLines << maxGameSize;
    const Orientation byRows{lines.rows, lines.columns, maxGameSize};
    const Orientation byColumns{lines.columns, lines.rows, 0};
    StrategyRun run;
    for (;;) {
        while (pending != 0) {
            const int slot = std::countr_zero(pending);
            pending &= pending - 1;
            const bool isRow = slot < maxGameSize;
            const int index = (isRow ? slot : slot - maxGameSize) + 1;
            if (!closeLine(lines, isRow ? byRows : byColumns, index, memo, pending)) {
                run.closure = Closure::broken;
                return run;
            }
            if (stopAt.x != 0 && (lines.rows[stopAt.y].known & bitOf(stopAt.x)) != 0) {
                run.closure = Closure::reached;
                return run;
            }
        }
        std::uint16_t open = 0;
        for (int k = 1; k <= lines.size; ++k) {
            open |= static_cast<std::uint16_t>(lines.rows[k].known ^ lines.fullmask);
        }
        if (open == 0) {
            run.closure = Closure::complete;
            return run;
        }
        if (strategies != Strategies::withTwin) {
            return run;
        }
        bool found = false;
        for (const Orientation& side : {byRows, byColumns}) {
            const TDeduction twin = deduceTwin(std::span(side.lines.data(), static_cast<std::size_t>(lines.size)),
                                               lines.fullmask);
            if (twin.line1 != 0) {
                fillLine(side, twin.line2, twin.mask, twin.values, pending);
                // The completed line meets the table and the other complete lines.
                pending |= BoardLineSet{1} << (maxGameSize - side.crossingOffset + twin.line2 - 1u);
                run.twinUsed = true;
                found = true;
                break;
            }
        }
        if (!found) {
            return run;
        }
    }
}

HintFixpoint hintFixpoint(const Grid& puzzle)
{
    LineGrid lines = lineGridOf(puzzle);
    LineCompletionMemo memo(puzzle.size);
    const StrategyRun run = closeUnderStrategies(lines, Strategies::withTwin, allLines, memo);
    return {gridOf(lines), run.closure, run.twinUsed};
}

}  // namespace binp_unit
