// What the window shows of the player's guesses: the sign of a mark in the top-left
// corner of its cell, and the line counts around the board, each row's beside it (its
// zeros above its ones, the strip by the largest board being narrow) and each column's
// under it ("3 2": zeros, then ones). Both follow the view's record (board_view.h):
// BoardView::showsGuessMark and BoardView::drawLineCounts live in guess_view.cpp.
#pragma once

#include "platform/canvas.h"

namespace Unit1 {

// The sign, a small triangle in the top-left corner of the cell's interior r: inside
// the coach's mark and the cursor's frame, left of the digit and outside the ring.
void drawGuessMark(platform::Canvas& canvas, const platform::Rect& r);

}  // namespace Unit1
