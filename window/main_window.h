// The window's size follows the board, and its frames around controls.
#pragma once

#include <cstdint>

#include "platform/color.h"

class QWidget;

namespace Unit1 {

// Shows the size the game has applied: selects the size list's entry for gamesize (no
// size choice runs), gives the board 40 * gamesize + 1 pixels square and marks the
// whole window for repainting, which wipes the ring, and puts a shown cursor on the
// top-left cell. gamesize is one of 4, 6, ..., 14.
void showSize();

// A bevel w >= 1 pixels thick just outside control, on the window's surface: colour1
// on the top and left edges, colour2 on the bottom and right. Only inside FormPaint.
void drawFrame(const QWidget& control, std::uint8_t w, platform::Color colour1, platform::Color colour2);

}  // namespace Unit1
