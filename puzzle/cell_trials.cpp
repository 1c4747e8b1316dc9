// A trial runs on a copy of the line words (a few hundred bytes) from the two lines of
// its cell only, and stops at the first broken rule, so a trial that decides costs
// only as much of the strategies as it takes to fail.
#include "cell_trials.h"

namespace binp_unit {

bool closeWithTrials(LineGrid& lines, const Grid& solution, LineCompletionMemo& memo)
{
    for (bool decided = true; decided;) {
        decided = false;
        for (int y = 1; y <= lines.size; ++y) {
            for (int x = 1; x <= lines.size; ++x) {
                if ((lines.rows[y].known >> (x - 1) & 1) != 0) {
                    continue;
                }
                const int digit = cellDigit(solution, x, y);
                LineGrid trial = lines;
                fillCell(trial, x, y, 1 - digit);
                if (closeUnderStrategies(trial, Strategies::withTwin, linesOfCell(x, y), memo).closure != Closure::broken) {
                    continue;
                }
                fillCell(lines, x, y, digit);
                if (closeUnderStrategies(lines, Strategies::withTwin, linesOfCell(x, y), memo).closure == Closure::complete) {
                    return true;
                }
                decided = true;
            }
        }
    }
    return false;
}

}  // namespace binp_unit
