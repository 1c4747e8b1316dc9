// The digits of a warped grid, cell by cell, by a classifier of our own for the two
// symbols and the empty cell: a printed 0 encloses a hole (or, blurred shut, a lighter
// middle) and a 1 is a stroke that runs the digit's whole height. Both hold in every
// common font, serif or sans, bold or not, the 0 with a slash or a dot or without.
#pragma once

#include <cstdint>
#include <opencv2/core.hpp>
#include <vector>

namespace picture_reading {

// What a digit's build is, for comparing it with the board's other digits.
struct DigitBuild {
    double aspect = 0;       // the box's width to its height
    double middleWidth = 0;  // of the box's height, the ink on a line across its middle
    double inkShare = 0;     // of the cell's inside, the ink
};

struct CellReading {
    std::int8_t digit = -1;  // 0, 1, or -1 for an empty cell
    bool unsure = false;     // the evidence was weak or spoke for both
    DigitBuild build{};      // for a digit
};

// The cell of board at (column, row), board being a warped grid of
// warpedCellPixels-sided cells (grid_finding.h).
CellReading readDigitCell(const cv::Mat& board, int column, int row);

// The doubtful digits of one board's cells given again, each the digit whose sure
// cells' build it is nearest, as one board is printed in one face: a blur that shuts
// every 0's hole leaves its 0s wider than its 1s. Without sure cells of both digits,
// the board's digits fall in two groups of build, the wider in the middle being 0s.
// They stay unsure.
void settleDoubts(std::vector<CellReading>& cells);

}  // namespace picture_reading
