// The order in which the search that learns decides cells: the cell that took part in
// a conflict most recently comes first, and cells that never did in the order of the
// board. A list with move to front, and a mark that only moves back over filled cells,
// so that finding the next open cell costs little more than the cells filled since the
// last look. Pure: a value of fixed size.
#pragma once

#include <cstdint>

#include "board.h"
#include "checked.h"

namespace binp_unit {

class DecisionQueue {
public:
    static constexpr int maxCells = maxGameSize * maxGameSize;

    // Cells 0 to cells - 1, cell 0 at the front; all open.
    explicit DecisionQueue(int cells);

    // cell took part in a conflict: it goes to the front. open says whether it is open.
    void bump(int cell, bool open);

    // cell, filled before, is open again.
    void reopened(int cell);

    // The frontmost cell for which isOpen(cell) holds, or -1 when none does.
    template <typename IsOpen>
    int frontmostOpen(IsOpen isOpen)
    {
        int cell = mark_;
        while (cell >= 0 && !isOpen(cell)) {
            cell = behind_[cell];
        }
        mark_ = cell;
        return cell;
    }

private:
    // Links towards the back and the front, -1 at either end; a cell's stamp says how
    // near the front it is, so that two cells can be compared without walking.
    CheckedArray<int, 0, maxCells - 1> behind_;
    CheckedArray<int, 0, maxCells - 1> ahead_;
    CheckedArray<std::uint64_t, 0, maxCells - 1> stamp_;
    std::uint64_t stamps_ = 0;
    int front_ = -1;
    // Every cell ahead of the mark is filled; -1 when every cell is.
    int mark_ = -1;
};

}  // namespace binp_unit
