// The marks' signs and the line counts, drawn from the view's record: the sign into
// the board's image with its cell, the counts on the window's surface when it paints.
#include "guess_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "board_size.h"
#include "colors.h"
#include "form1.h"
#include "game/line_counts.h"
#include "puzzle/binp_unit.h"
#include "board_view.h"
#include "window_faces.h"

namespace Unit1 {

namespace {

// The cursor's frame takes two pixels along the grid lines and the coach's mark the
// third; the ring's circle leaves the corner beyond free.
constexpr int signInset = 4;
constexpr int signSize = 6;

// A row's counts stand in a strip as wide as the one the largest board leaves beside
// it, right-aligned as the row numbers are, one pixel off the frame; a column's stand
// one pixel under the frame. The frame is two pixels wide.
constexpr int frameWidth = 2;
constexpr int rowCountsWidth = 13;
constexpr int zerosTop = 6;   // in the row, from its top grid line
constexpr int onesTop = 21;

bool contains(const std::vector<std::uint8_t>& cells, std::uint8_t position)
{
    return std::ranges::find(cells, position) != cells.end();
}

}  // namespace

bool BoardView::showsGuessMark(int x, int y) const
{
    return contains(guessMarks, binp_unit::packPosition(x, y));
}

void drawGuessMark(platform::Canvas& canvas, const platform::Rect& r)
{
    canvas.brush = {colors::guessMark, platform::BrushStyle::solid};
    for (int i = 0; i < signSize; ++i) {
        const int top = r.top + signInset + i;
        canvas.fillRect({r.left + signInset, top, r.left + signInset + signSize - i, top + 1});
    }
}

void BoardView::drawLineCounts() const
{
    if (!lineCounts) {
        return;
    }
    platform::Canvas& surface = form_.canvas();
    surface.font = platform::fontOf(faces::numbers, colors::black);
    const int left = form_.gamebox->x();
    const int top = form_.gamebox->y();
    const int board = cellPitch * shownsize + 1;
    const int rowCountsRight = left + board + frameWidth + rowCountsWidth;  // exclusive
    for (int n = 1; n <= shownsize; ++n) {
        const game::TLineCount row = game::lineCountAt(shownboard, shownsize, binp_unit::orRow, n);
        const int rowTop = top + cellPitch * (n - 1);
        for (const auto& [count, y] : {std::pair{row.zeros, rowTop + zerosTop}, std::pair{row.ones, rowTop + onesTop}}) {
            const std::string text = std::to_string(count);
            surface.textOut(rowCountsRight - surface.textWidth(text), y, text);
        }
        const std::string column =
            game::lineCountText(game::lineCountAt(shownboard, shownsize, binp_unit::orColumn, n));
        const int columnLeft = left + cellPitch * (n - 1) + 1;
        surface.textOut(columnLeft + (cellPitch - 1 - surface.textWidth(column)) / 2, top + board + frameWidth - 1,
                        column);
    }
}

}  // namespace Unit1
