// The board on gamebox: a white square with a black grid on a 40-pixel pitch, each
// filled cell's digit in the colour of its kind, a yellow ground under highlighted
// cells, and an orange ring around the head of the move chain.
//
// Single cells are drawn at once and show without a repaint. Only setRing draws the
// ring; a full repaint (gameboxPaint) or any later drawing of the ringed cell wipes it.
#pragma once

#include <cstdint>

#include "platform/canvas.h"

namespace Unit1 {

inline constexpr int cellPitch = 40;

// The interior of cell (x, y), x and y from 1 to 14; right and bottom exclusive.
platform::Rect cellRect(int x, int y);

// Draws cell (x, y) from its state in board: ground, then digit. Wipes a ring on it.
void drawCell(int x, int y);

// The ring around the cell lastmove; nothing when lastmove is 0.
void drawRing();

// Wipes the ring off ringcell, then, for pos not 0, draws pos and rings it.
// Callers make lastmove equal to pos first.
void setRing(std::uint8_t pos);

// Redraws the head cell without its ring and empties the move chain's head;
// ringcell stays. Nothing when lastmove is 0.
void dropLastMove();

// Every cell of the current size, rows top to bottom, columns left to right.
void drawAllCells();

}  // namespace Unit1
