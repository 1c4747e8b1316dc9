// Where a book's pages put their puzzles: how many a page holds at each size, and that
// the places fill the page's content in rows, each inside it and none over another.
#include <gtest/gtest.h>

#include "book/page_layout.h"

namespace {

using command_line::Paper;
using page_layout::Area;

// Checks page geometry as plain numbers, without making a PDF. Two predicates, one for containment
// and one for overlap, judge the rectangles that page_layout computes. The tests start from fixed
// counts per board size, go on to the columns of a few A4 layouts, and end with a sweep of all
// counts from 1 to maxPuzzlesPerPage on both papers.
bool inside(const Area& inner, const Area& outer)
{
    // Edges are sums and quotients of doubles, so a place that ends on the content's edge may come
    // out a rounding error beyond it.
    constexpr double slack = 1e-9;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// True only when the areas cross on both axes. Neighbours may share an edge: with a ending at 10
// and b starting there, 10 > 10 + slack is false.
bool overlap(const Area& a, const Area& b)
{
    constexpr double slack = 1e-9;
    return a.x + a.width > b.x + slack && b.x + b.width > a.x + slack && a.y + a.height > b.y + slack &&
           b.y + b.height > a.y + slack;
}

}  // namespace

TEST(PuzzlesPerPage, FollowTheSizeSoThatTheCellsStayLargeEnoughToWriteIn)
{
    const std::vector<std::pair<int, int>> cases = {{4, 12}, {6, 6}, {8, 6}, {10, 4}, {12, 4}, {14, 2}};
    for (const auto& [size, perPage] : cases) {
        EXPECT_EQ(page_layout::puzzlesPerPage(size), perPage) << size;
        EXPECT_EQ(page_layout::solutionsPerPage(perPage), 4 * perPage) << size;
    }
}

TEST(Places, LayTheDefaultCountsInTheColumnsThatSuitAnA4Page)
{
    const Area content = page_layout::contentArea(page_layout::paperArea(Paper::a4));
    // Places of one row share a top; the second row starts below the first.
    const std::vector<std::pair<int, int>> columnsOfCount = {{2, 1}, {4, 2}, {6, 2}, {12, 3}};
    for (const auto& [count, columns] : columnsOfCount) {
        SCOPED_TRACE(count);
        const std::vector<Area> places = page_layout::places(content, count, 28);
        ASSERT_EQ(places.size(), static_cast<std::size_t>(count));
        // With 6 places in 2 columns, places[1] ends the first row and places[2] begins the
        // second. Each count exceeds its columns, so both indexes exist.
        EXPECT_DOUBLE_EQ(places[static_cast<std::size_t>(columns - 1)].y, places[0].y);
        EXPECT_GT(places[static_cast<std::size_t>(columns)].y, places[0].y);
        EXPECT_DOUBLE_EQ(places[0].width, content.width / columns);
    }
}

TEST(Places, StayInsideTheContentWithoutOverlapOnEitherPaper)
{
    for (const Paper paper : {Paper::a4, Paper::letter}) {
        const Area page = page_layout::paperArea(paper);
        const Area content = page_layout::contentArea(page);
        ASSERT_TRUE(inside(content, page));
        EXPECT_FALSE(overlap(page_layout::headingArea(page), content));
        for (int count = 1; count <= command_line::maxPuzzlesPerPage; ++count) {
            SCOPED_TRACE(count);
            const std::vector<Area> places = page_layout::places(content, count, 28);
            ASSERT_EQ(places.size(), static_cast<std::size_t>(count));
            for (std::size_t one = 0; one < places.size(); ++one) {
                EXPECT_TRUE(inside(places[one], content));
                // Overlap is symmetric, so each pair is tested once.
                for (std::size_t other = one + 1; other < places.size(); ++other) {
                    EXPECT_FALSE(overlap(places[one], places[other])) << one << " " << other;
                }
            }
        }
    }
}
