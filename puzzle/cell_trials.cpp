// A trial runs on a copy of the line words (a few hundred bytes) from the two lines of
// its cell only, and stops at the first broken rule, so a trial that decides costs
// only as much of the strategies as it takes to fail.
#include "cell_trials.h"

#include <array>
#include <span>

namespace binp_unit {

namespace {

// triedDigits(x, y): the digits to try at open cell (x, y), in order.
template <typename TriedDigits>
Closure closeUnderTrials(LineGrid& lines, LineCompletionMemo& memo, TriedDigits triedDigits)
{
    for (bool decided = true; decided;) {
        decided = false;
        for (int y = 1; y <= lines.size; ++y) {
            for (int x = 1; x <= lines.size; ++x) {
                if ((lines.rows[y].known >> (x - 1) & 1) != 0) {
                    continue;
                }
                for (const int tried : triedDigits(x, y)) {
                    LineGrid trial = lines;
                    fillCell(trial, x, y, tried);
                    if (closeUnderStrategies(trial, Strategies::withTwin, linesOfCell(x, y), memo).closure !=
                        Closure::broken) {
                        continue;
                    }
                    fillCell(lines, x, y, 1 - tried);
                    const Closure after =
                        closeUnderStrategies(lines, Strategies::withTwin, linesOfCell(x, y), memo).closure;
                    if (after == Closure::complete || after == Closure::broken) {
                        return after;
                    }
                    decided = true;
                    break;
                }
            }
        }
    }
    return Closure::stuck;
}

constexpr std::array<int, 2> bothDigits = {0, 1};
constexpr std::array<int, 2> oneDigitEach = {1, 0};  // the digit a solution's 0 or 1 rules out

}  // namespace

bool closeWithTrials(LineGrid& lines, const Grid& solution, LineCompletionMemo& memo)
{
    return closeUnderTrials(lines, memo, [&solution](int x, int y) {
               return std::span(&oneDigitEach.at(static_cast<std::size_t>(cellDigit(solution, x, y))), 1);
           }) == Closure::complete;
}

Closure closeWithTrials(LineGrid& lines, LineCompletionMemo& memo)
{
    return closeUnderTrials(lines, memo, [](int, int) { return std::span(bothDigits); });
}

}  // namespace binp_unit
