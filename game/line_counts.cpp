// A line's counts read from the cells alone, so that they agree with what is drawn.
#include "line_counts.h"

namespace game {

TLineCount lineCountAt(const BoardCells& cells, int size, binp_unit::TOrientation orientation, int line)
{
    TLineCount count;
    for (int i = 1; i <= size; ++i) {
        const binp_unit::TCell& cell = orientation == binp_unit::orRow ? cells[i][line] : cells[line][i];
        if (cell.kind != binp_unit::ckEmpty) {
            (cell.digit == 0 ? count.zeros : count.ones) += 1;
        }
    }
    return count;
}

std::string lineCountText(const TLineCount& count)
{
    return std::to_string(count.zeros) + " " + std::to_string(count.ones);
}

}  // namespace game
