// The order of the cells that the search that learns decides: the latest bumped first,
// the others in the order of the board, filled cells passed over, and a cell opened
// again found again.
#include <gtest/gtest.h>

#include <array>

#include "puzzle/decision_queue.h"

using binp_unit::DecisionQueue;

namespace {

struct Cells {
    std::array<bool, 16> filled{};
    bool isOpen(int cell) const { return !filled[static_cast<std::size_t>(cell)]; }
};

int next(DecisionQueue& queue, const Cells& cells)
{
    return queue.frontmostOpen([&](int cell) { return cells.isOpen(cell); });
}

}  // namespace

TEST(DecisionQueue, CellsNeverBumpedComeInTheOrderOfTheBoardAndFilledOnesArePassedOver)
{
    DecisionQueue queue(16);
    Cells cells;
    EXPECT_EQ(next(queue, cells), 0);
    cells.filled[0] = cells.filled[1] = true;
    EXPECT_EQ(next(queue, cells), 2);
    cells.filled.fill(true);
    EXPECT_EQ(next(queue, cells), -1);
}

TEST(DecisionQueue, TheLatestBumpedCellComesFirstAndAFilledOneOpenedAgainIsFoundAgain)
{
    DecisionQueue queue(16);
    Cells cells;
    cells.filled[9] = cells.filled[4] = true;
    queue.bump(9, false);
    queue.bump(4, false);
    EXPECT_EQ(next(queue, cells), 0) << "both bumped cells are filled";
    cells.filled[0] = true;
    cells.filled[9] = false;
    queue.reopened(9);
    EXPECT_EQ(next(queue, cells), 9);
    cells.filled[4] = false;
    queue.reopened(4);
    EXPECT_EQ(next(queue, cells), 4) << "bumped after 9";
    queue.bump(12, true);
    EXPECT_EQ(next(queue, cells), 12);
}
