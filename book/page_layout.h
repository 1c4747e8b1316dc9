// Where a book's pages put their puzzles, in PDF points (1/72 inch) from a page's top
// left corner. Pure: no drawing, no module state.
#pragma once

#include <vector>

#include "cli/command_line.h"

namespace page_layout {

struct Area {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// A4 is 210 x 297 mm, US Letter 8.5 x 11 inches.
Area paperArea(command_line::Paper paper);

// The puzzles a page holds when the user does not say: as many as leave the cells
// large enough to write in at that board size (six 6 x 6, four 10 x 10, two 14 x 14).
int puzzlesPerPage(int size);

// The solutions a page holds: four times the puzzles, for boards half as wide.
int solutionsPerPage(int puzzlesPerPage);

// The band at the top of a page, inside its margins, for the heading.
Area headingArea(const Area& page);

// The part of a page between its margins, its heading band and its footer.
Area contentArea(const Area& page);

// count equal places on area, row by row, in the columns and rows that make each place's
// largest square (with a caption line of captionHeight above it) as large as it can be.
std::vector<Area> places(const Area& area, int count, double captionHeight);

}  // namespace page_layout
