// The closure of a board under the two hint strategies: line completion on every row
// and column until no line yields a cell, then one twin-line deduction, and so on,
// until the board is complete, neither strategy finds a cell, or a rule is broken.
//
// Both strategies only ever write digits that every solution holds, so the closure
// does not depend on the order in which lines are visited: it is the board that
// repeated hint requests end on. The levels and the generator build on it. Pure: no
// module state; the valid lines come from the shared per-size tables.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "board.h"
#include "deduction.h"
#include "grid.h"

namespace binp_unit {

struct LineHalves;

// A board as the strategies see it: the rows and the columns as line words, in step.
struct LineGrid {
    int size = 0;
    std::uint16_t fullmask = 0;
    TLines rows{};     // rows[y]; bit x - 1 stands for column x
    TLines columns{};  // columns[x]; bit y - 1 stands for row y
};

// Throws RangeError unless grid.size is one of the six board sizes.
LineGrid lineGridOf(const Grid& grid);
Grid gridOf(const LineGrid& lines);

// Cell (x, y), both from 1 to size, is empty before and takes digit (0 or 1).
void fillCell(LineGrid& lines, int x, int y, int digit);

// Cell (x, y), both from 1 to size, becomes empty.
void emptyCell(LineGrid& lines, int x, int y);

// Lines still to be looked at: bit y - 1 for row y, bit 14 + x - 1 for column x.
using BoardLineSet = std::uint32_t;
inline constexpr BoardLineSet allLines = (BoardLineSet{1} << (2 * maxGameSize)) - 1;
constexpr BoardLineSet linesOfCell(int x, int y)
{
    return BoardLineSet{1} << (y - 1) | BoardLineSet{1} << (maxGameSize + x - 1);
}

// How a memo completes a line state it has not seen: by a pass over the valid lines, or
// from the tables by halves (line_halves.h), whose building once per size costs about
// what a few hundred passes do. A level or a hint fixpoint meets a few hundred new
// states; a generated puzzle some thousands.
enum class NewStates : std::uint8_t { byPass, byHalves };

// The line completions of one size that a run of closures has asked for. One generated
// puzzle runs thousands of closures over the same few hundred line states, so each
// state pays for its completion once. Answers are exactly deduceLine's.
class LineCompletionMemo {
public:
    // Throws RangeError unless size is one of the six board sizes.
    explicit LineCompletionMemo(int size, NewStates newStates = NewStates::byPass);

    int size() const { return size_; }
    // deduceLine of the line's words over the size's valid lines.
    TLineCompletion complete(TLine line);

private:
    struct Entry {
        std::uint32_t key = 0;  // 0 = empty, else 1 + the line's words side by side
        TLineCompletion completion;
    };
    int size_;
    std::uint16_t fullmask_;
    std::span<const std::uint16_t> table_;
    const LineHalves* halves_;  // none: by the pass
    std::vector<Entry> entries_;
};

enum class Strategies : std::uint8_t { lineCompletion, withTwin };

enum class Closure : std::uint8_t {
    complete,  // every cell filled, no rule broken
    stuck,     // no rule broken, and the strategies find no further cell
    broken,    // a line that no valid line agrees with, or two equal complete lines
    reached    // the cell waited for was filled, and the closure stopped there
};

// A cell whose filling ends a closure early; x = 0 waits for none.
struct WatchedCell {
    int x = 0;
    int y = 0;
};

struct StrategyRun {
    Closure closure = Closure::stuck;
    bool twinUsed = false;  // the twin-line deduction gave at least one pair of cells
};

// Line completion on the lines of pending and on every line that a deduced cell
// crosses, to its end; then, with the twin line, one twin pair at a time (rows
// before columns), each followed by line completion again. Every line that the lines
// already in pending could have changed must be in pending: a line outside it is
// taken as already closed. Stops at the first broken rule, with lines part filled.
// memo is of the board's size. With stopAt, the closure ends as reached as soon as
// that cell is filled: a caller that only asks whether a cell follows learns it
// without the rest of the board.
StrategyRun closeUnderStrategies(LineGrid& lines, Strategies strategies, BoardLineSet pending, LineCompletionMemo& memo,
                                 WatchedCell stopAt = {});

struct HintFixpoint {
    Grid board;              // the puzzle with every cell the two strategies fill
    Closure closure = Closure::stuck;
    bool twinUsed = false;   // line completion alone would have stopped short
};

// The two strategies on the puzzle, to their end.
HintFixpoint hintFixpoint(const Grid& puzzle);

}  // namespace binp_unit
