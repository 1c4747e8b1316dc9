// A search over cells, with line completion as its look-ahead: a drawn open cell takes
// a drawn digit, line completion carries it on, and a digit that breaks a rule is
// replaced by the other one; only when both break does the search go back to the
// cell before. Line completion only writes digits that every valid board with the
// cells so far holds, so it never cuts a valid board off, and it leaves so few dead
// ends that a 14 x 14 board takes some tens of steps.
//
// Some tens as a rule, but not always: about one draw in a thousand at 14 x 14 walks
// into a corner without a valid board that takes thousands of steps to leave, and a
// few in a million take millions (seconds). A draw that passes drawBudget steps is
// given up, and a new one starts where the random sequence stands, so the seed still
// decides the board, and a draw that never met the budget gives the board it always gave.
#include "solution_draw.h"

#include <array>
#include <string>

#include "hint_fixpoint.h"
#include "seeded_draw.h"

namespace binp_unit {

namespace {

// Steps of one draw before it is given up: fifty times what 999 draws in 1000 take at
// 14 x 14, a few milliseconds.
constexpr int drawBudget = 10'000;

// Fills lines, closed under line completion and without a broken rule, to a complete
// board; false, with lines unchanged, when it has none or stepsLeft runs out first
// (which leaves it at -1).
bool fillOpenCells(LineGrid& lines, std::mt19937_64& random, LineCompletionMemo& memo, int& stepsLeft)
{
    --stepsLeft;
    if (stepsLeft < 0) {
        return false;
    }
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
        if (closure == Closure::complete || (closure == Closure::stuck && fillOpenCells(next, random, memo, stepsLeft))) {
            lines = next;
            return true;
        }
        if (stepsLeft < 0) {
            return false;
        }
    }
    return false;
}

}  // namespace

Grid drawSolution(int size, std::mt19937_64& random, LineCompletionMemo& memo)
{
    for (;;) {
        LineGrid lines = lineGridOf(Grid{.size = size});
        int stepsLeft = drawBudget;
        if (fillOpenCells(lines, random, memo, stepsLeft)) {
            return gridOf(lines);
        }
        if (stepsLeft >= 0) {
            throw RangeError("no valid board of size " + std::to_string(size));
        }
    }
}

}  // namespace binp_unit
