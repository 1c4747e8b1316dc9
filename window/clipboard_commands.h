// Puzzles as text through the clipboard: Ctrl+C copies the board, Ctrl+V in entry
// mode pastes a puzzle as the givens, from a picture when the clipboard holds one.
#pragma once

#include <cstdint>

#include "platform/input.h"

namespace Unit1 {

// Runs the clipboard command that key with shift names, if any: Ctrl+C (in either
// mode) puts every filled cell on the clipboard as text; Ctrl+V hands the clipboard's
// picture to readPictureGivens, or else its text to game::pasteGivens. Every other key does nothing here.
void clipboardCommand(std::uint16_t key, platform::ShiftState shift);

}  // namespace Unit1
