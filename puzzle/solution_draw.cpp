// A search over cells, with line completion as its look-ahead: a drawn open cell takes
// a drawn digit, line completion carries it on, and a digit that breaks a rule is
// replaced by the other one; only when both break does the search go back to the
// cell before. Line completion only writes digits that every valid board with the
// cells so far holds, so it never cuts a valid board off, and it leaves so few dead
// ends that a 14 x 14 board takes some tens of steps.
#include "solution_draw.h"

#include <array>
#include <string>

#include "hint_fixpoint.h"
#include "seeded_draw.h"

namespace binp_unit {

namespace {

// Fills lines, closed under line completion and without a broken rule, to a complete
// board; false, with lines unchanged, when it has none.
bool fillOpenCells(LineGrid& lines, std::mt19937_64& random, LineCompletionMemo& memo)
{
    std::array<int, maxGameSize * maxGameSize> open{};
    std::size_t count = 0;
    for (int y = 1; y <= lines.size; ++y) {
        for (int x = 1; x <= lines.size; ++x) {
            if ((lines.rows[y].known >> (x - 1) & 1) == 0) {
                open.at(count++) = (y - 1) * lines.size + x - 1;
            }
        }
    }
    const int cell = open.at(boundedDraw(random, count));
    const int x = cell % lines.size + 1;
    const int y = cell / lines.size + 1;
    const auto first = static_cast<int>(boundedDraw(random, 2));
    for (const int digit : {first, 1 - first}) {
        LineGrid next = lines;
        fillCell(next, x, y, digit);
        const Closure closure = closeUnderStrategies(next, Strategies::lineCompletion, linesOfCell(x, y), memo).closure;
        if (closure == Closure::complete || (closure == Closure::stuck && fillOpenCells(next, random, memo))) {
            lines = next;
            return true;
        }
    }
    return false;
}

}  // namespace

Grid drawSolution(int size, std::mt19937_64& random, LineCompletionMemo& memo)
{
    LineGrid lines = lineGridOf(Grid{.size = size});
    if (!fillOpenCells(lines, random, memo)) {
        throw RangeError("no valid board of size " + std::to_string(size));
    }
    return gridOf(lines);
}

}  // namespace binp_unit
