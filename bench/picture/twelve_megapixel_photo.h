// A 12-megapixel photo of a printed 14 x 14 puzzle, as a phone takes one: the page
// leaning away and turned, in a shadow, slightly blurred and noisy, a JPEG.
#pragma once

#include <string>

#include "board_pictures.h"
#include "puzzle/generator.h"

namespace bench_pictures {

inline std::string twelveMegapixelPhoto()
{
    const binp_unit::Grid puzzle = *binp_unit::generatePuzzle(14, binp_unit::Level::medium, 12);
    board_pictures::PrintStyle style;
    style.cellPixels = 110;
    style.lineWidth = 3;
    style.frameWidth = 7;
    // The page of 1980 x 2200 pixels lies on a table half as wide again around it:
    // 2970 x 3300, taken 1.13 times as large: 3356 x 3605, 12.1 megapixels.
    return board_pictures::photographed(board_pictures::printedBoard(puzzle, style),
                                        board_pictures::Photo{15, 8, 2.5, 6, true, 85, 1.13}, 12);
}

}  // namespace bench_pictures
