// What the window shows of the player's guesses: the sign of a mark in the top-left
// corner of its cell, and the line counts around the board, each row's beside it (its
// zeros above its ones, the strip by the largest board being narrow) and each column's
// under it ("3 2": zeros, then ones). Both follow the window's record of what the
// operations reported (TForm1::shownGuessMarks, shownLineCounts, and shownboard).
#pragma once

#include <cstdint>
#include <vector>

#include "game/changes.h"
#include "platform/canvas.h"

namespace Unit1 {

// Cell (x, y) carries a mark's sign as last shown.
bool showsGuessMark(int x, int y);

// The sign, a small triangle in the top-left corner of the cell's interior r: inside
// the coach's mark and the cursor's frame, left of the digit and outside the ring.
void drawGuessMark(platform::Canvas& canvas, const platform::Rect& r);

// Takes the marks that completed changes name as shown, and returns the cells whose
// sign came or went, to be drawn again. Changes that no game completed name none and
// change nothing.
std::vector<std::uint8_t> showGuessMarks(const game::TChanges& changes);

// Takes the counts' showing that completed changes name, and repaints the window when
// the counts come or go, or, while shown, when a cell or the size changed.
void showLineCounts(const game::TChanges& changes);

// The counts of every line of shownboard, on the window's surface; nothing while
// they are hidden. Only inside FormPaint.
void drawLineCounts();

}  // namespace Unit1
