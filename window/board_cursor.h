// The keyboard cursor: the cell that the cursor keys move over and that the digit and
// Delete keys act on, drawn as a blue frame inside it (board_view.h).
//
// Nothing shows it before the first cursor key, so a window used with the mouse alone
// looks as it always has. The first cursor key puts it on the head of the move chain,
// or on the top-left cell with an empty chain; from then on it stays shown: the cursor
// keys move it and stop at the edges, a press of the mouse on a cell takes it there,
// and a new board size puts it back on the top-left cell. Each of these moves is
// told to assistive technology as the board's focused cell (spoken_news.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Unit1 {

enum class CursorMove : std::uint8_t { left, right, up, down, rowStart, rowEnd };

// The packed position that move leads to from the packed position from on a board of
// size cells square: one cell over, or the first or last cell of the row, and from
// itself where the edge stops it.
std::uint8_t cursorTarget(std::uint8_t from, CursorMove move, int size);

// A cursor key: shows the cursor when it is not shown, else moves it.
void moveCursor(CursorMove move);

// A press of the mouse on cell (x, y): the cursor, while shown, goes there. A press
// beyond the last cell leaves it.
void cursorToPress(int x, int y);

// A new board size: the cursor, while shown, on the top-left cell.
void cursorToTopLeft();

// The digit key (0 or 1) or, for nullopt, the emptying key on the cursor's cell,
// through game::cellKey; nothing while the cursor is not shown.
void cursorCellKey(std::optional<std::uint8_t> digit);

// What a screen reader says of the cursor's cell (game::cellSpeechAt); the cursor
// must be shown.
std::string cursorCellSpeech();

// The cursor's cell as the board's accessible table counts its cells, row by row from
// 0; the cursor must be shown.
int cursorCellIndex();

// What a screen reader says after the name of the cursor's cell: what the row, the
// column or both hold that the cursor's last move entered, ". " between them.
std::string cursorLinesSpeech();

}  // namespace Unit1
