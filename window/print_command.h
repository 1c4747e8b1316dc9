// Ctrl+P prints the board as it stands through the desktop's print dialog: in entry
// mode the puzzle, in play mode the givens and, as the person chooses in the dialog,
// the player's cells; Ctrl+Shift+P opens the dialog with the player's cells chosen.
#pragma once

#include <cstdint>

#include "platform/input.h"

namespace Unit1 {

// Runs the print command that key with shift names, if any; every other key does
// nothing here. A failed print shows an error box; a cancel changes nothing.
void printCommand(std::uint16_t key, platform::ShiftState shift);

}  // namespace Unit1
