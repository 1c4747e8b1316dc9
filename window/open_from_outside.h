// A puzzle file named from outside the window, by the command line, a file manager's
// double click or a drop on the window, opened as if the user had chosen it in the
// open dialog; a picture's file is read as a puzzle's picture instead
// (picture_command.h).
#pragma once

#include <string>

namespace Unit1 {

// Runs the open command on path: the same status text in the message line, caption,
// play mode and loaded game as after "open"; a file that fails to open leaves the game
// as it was. No dialog is shown. Needs Form1, shown: the loaded game's ring is drawn
// on the board as it stands.
void openFromOutside(const std::string& path);

}  // namespace Unit1
