// A page has a margin of 15 mm all round, a heading band at its top (the title and the
// rules on the first page, "Solutions" on the solutions' pages) and its number below.
#include "page_layout.h"

#include <algorithm>

#include "puzzle/checked.h"

namespace page_layout {

namespace {

constexpr double pointsPerMillimetre = 72.0 / 25.4;
constexpr double margin = 15 * pointsPerMillimetre;
constexpr double headingHeight = 56;
// Must exceed the 16 points below the content area at which endPage sets the page number's
// baseline.
constexpr double footerHeight = 22;

}  // namespace

Area paperArea(command_line::Paper paper)
{
    if (paper == command_line::Paper::letter) {
        return {0, 0, 8.5 * 72, 11 * 72};
    }
    return {0, 0, 210 * pointsPerMillimetre, 297 * pointsPerMillimetre};
}

int puzzlesPerPage(int size)
{
    if (size <= 4) {
        return 12;
    }
    if (size <= 8) {
        return 6;
    }
    return size <= 12 ? 4 : 2;
}

int solutionsPerPage(int puzzlesPerPage)
{
    return 4 * puzzlesPerPage;
}

Area headingArea(const Area& page)
{
    return {page.x + margin, page.y + margin, page.width - 2 * margin, headingHeight};
}

Area contentArea(const Area& page)
{
    return {page.x + margin, page.y + margin + headingHeight, page.width - 2 * margin,
            page.height - 2 * margin - headingHeight - footerHeight};
}

// drawPart steps through the puzzles by the length of this list, so count must be at least 1.
std::vector<Area> places(const Area& area, int count, double captionHeight)
{
    int bestColumns = 1;
    double bestSide = 0;
    for (int columns = 1; columns <= count; ++columns) {
        // Rounded up, so that a partly filled last row still gets its height.
        const int rows = (count + columns - 1) / columns;
        // On A4, six places with a 28-point caption get about 198 points in two columns but 170 in
        // three, so two win.
        const double side = std::min(area.width / columns, area.height / rows - captionHeight);
        // Strict, so a tie keeps the fewer columns; a side of zero or less is passed over.
        if (side > bestSide) {
            bestSide = side;
            bestColumns = columns;
        }
    }
    const int rows = (count + bestColumns - 1) / bestColumns;
    const double width = area.width / bestColumns;
    const double height = area.height / rows;
    std::vector<Area> found;
    found.reserve(narrow<std::size_t>(count));
    for (int at = 0; at < count; ++at) {
        found.push_back({area.x + (at % bestColumns) * width, area.y + (at / bestColumns) * height, width, height});
    }
    return found;
}

}  // namespace page_layout
