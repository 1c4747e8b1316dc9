// The board on gamebox: a white square with a black grid on a 40-pixel pitch, each
// filled cell's digit in the colour of its kind, a yellow ground under highlighted
// cells, an orange ring around the head of the move chain, a thin green frame in
// each cell that the latest operation marked (the coach's proof or mistake), the
// sign of each of the player's marks (guess_view.h), a thin cyan frame in each cell
// that it read from a picture with doubt, and, once
// a cursor key has shown it, a blue frame just inside the keyboard cursor's cell
// (board_cursor.h).
//
// Single cells are drawn at once and show without a repaint. Only setRing puts the
// ring on; drawing the ringed cell again wipes it, and so does a new board size. A
// repaint that the platform asks for (the window exposed again, a dialog closed over
// it) shows the board as it stood, the ring included.
#pragma once

#include <cstdint>

#include "board_size.h"
#include "game/changes.h"
#include "platform/canvas.h"

namespace Unit1 {


// The interior of cell (x, y), x and y from 1 to 14; right and bottom exclusive.
platform::Rect cellRect(int x, int y);

// Draws cell (x, y) as shownboard holds it: ground, digit, the sign of a player's mark
// on it, then the coach's mark when the latest operation marked it, and the cursor's
// frame when the cursor is on it. Wipes a ring on it.
void drawCell(int x, int y);

// The two pixels just inside the grid lines of cell (x, y): in the cursor's blue when
// on, else in the cell's ground. The digit and the ring lie further in and stay.
void drawCursorFrame(int x, int y, bool on);

// The ring around ringcell; nothing when ringcell is 0.
void drawRing();

// Wipes the ring off ringcell, then, for pos not 0, draws pos and rings it.
// pos is the head of the chain that the operation reported.
void setRing(std::uint8_t pos);

// The head of the chain as the board shows it: the ring's cell while the ring stands
// there, else 0. After every operation it is the game's head: an operation that draws
// the head's cell rings it again, and one that cuts the chain draws it without the ring.
std::uint8_t shownHead();

// Every cell of shownsize, rows top to bottom, columns left to right.
void drawAllCells();

// Shows what an operation of the game changed: the board's size, the controls of the
// mode, the button put down, the marks (those of the operation before wiped), the
// cells, the ring, the message line and the caption, and the check panel's text
// (game::completeChanges settles it). A new mode, a new size, every new text of the
// message line and the check panel, and a change of what the cursor's cell holds are
// told to assistive technology (spoken_news.h).
void showChanges(const game::TChanges& changes);

}  // namespace Unit1
